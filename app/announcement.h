// SPDX-FileCopyrightText: 2027 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class QWidget;

// Tells screen readers once what a command wrote into the message box, as
// the page's status region does. Qt 6.4 has no announcement event, and a
// screen reader speaks a text change only in the control that has the
// focus; so the text goes out as a notification beside the box, which only
// assistive technology meets: over AT-SPI an object of role notification,
// named by the text, whose showing state turns on. Orca speaks such a
// notification wherever the focus is. Nothing is told before the window is
// on the screen, nor for an empty text.
void announceMessages(QWidget *messageBox, const QString &text);
