// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

#include <functional>

class QWidget;

// Places top-level windows by their outer size, frame included. A window
// manager frames a window only after it is shown, so right after show() the
// toolkit knows the window's client size alone; these helpers place the
// window again once the frame is known. Without a window manager the outer
// size is the client size and a window is placed once.
// On Wayland, where the compositor places every window, keepCentred and
// keepRestoredOuterGeometry leave the window alone.

// The top left corner that centres a window of outer size `outer` in `area`:
// half the room left over on each axis, taken toward zero and never below
// the area's edge.
QPoint centredCorner(QSize outer, const QRect &area);

// The window's outer size as far as it is known now.
QSize outerSize(const QWidget *window);

// Centres `window` by its outer size in the area that `area` names, now, and
// again whenever its size or frame changes while it stays shown (the window
// manager's frame arriving, a dialog sizing itself to its text). A move by
// the user is left as it is. Hiding the window ends the watch.
// Call it before showing a hidden window, so that the window manager maps it
// where it belongs. Placed just after show(), the window may end where it
// was first placed instead of where it belongs once its frame is known: the
// window manager carries out the first move late, after reporting the window
// at its old place, and Qt sends no second move to a place it thinks the
// window already has.
void keepCentred(QWidget *window, std::function<QRect()> area);

// Makes the outer frame of `window` stand at `outer` whenever it returns to
// the normal state from maximized, minimized or full screen (the window
// manager remembers the client size only), placing it again if the frame
// turns out to differ from the one it was placed for.
void keepRestoredOuterGeometry(QWidget *window, const QRect &outer);

// The size of the area spanned by all screens, from the origin; and the
// screen under the mouse pointer.
QRect desktopArea();
QRect screenArea();
