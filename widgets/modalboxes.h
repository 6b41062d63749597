// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "layout.h"

#include <QString>

class QWidget;

// The program's modal boxes, as the layout table's dialogs describe them:
// captioned with the application title where the table gives no caption,
// with German standard buttons in the order Yes, No, Cancel whatever the
// desktop.

// Shows `dialog` over `parent` and returns the answer; Escape and closing
// the box give the dialog's escape answer. Without a parent the box blocks
// every window of the program and stands centred on the screen. `text`
// stands in for a dialog without a text of its own.
layout::Answer showModalBox(QWidget *parent, const layout::Dialog &dialog, const QString &text = {});
