// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

class QLineEdit;
class QWidget;
class TForm1;

// What screen readers say about the main window's controls.

// Gives every control that takes input, the message box, the diagram images
// and the info window's controls a German accessible name, and the value
// labels a description of what they show. The value labels keep their text
// as their name. Call once, when the window's controls and the info window
// exist.
void setAccessibleTexts(TForm1 &form);

// Announces a field whose text could not be read as a number, or takes the
// announcement back when it reads again.
void describeFieldReading(QLineEdit *field, bool malformed);

// The German description of what a diagram image shows.
void describeDiagram(QWidget *image, const std::string &description);
