// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <string>

class QWidget;

// What screen readers say about the main window's controls. The names and
// descriptions that never change stand in the layout table; the window sets
// them where it makes each control.

// Sets a control's accessible name and, when given, its description. An
// editable box's text field, which takes the focus, gets the box's name too.
void setAccessibleText(QWidget *widget, const QString &name, const QString &description = {});
