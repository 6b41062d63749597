// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>

class QWidget;

// The program's message boxes: captioned with the application title, with
// German standard buttons in the order Yes, No, Cancel whatever the desktop.

// An error box over `parent` with one OK button.
void showErrorBox(QWidget *parent, const QString &text);

// A help text, without icon, centred on the screen.
void showHelpBox(const QString &text);

// A question with Yes (the default), No and Cancel. Escape and closing the
// box answer Cancel.
QMessageBox::StandardButton askQuestion(QWidget *parent, const QString &caption, const QString &text);
