// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The caption of the program's modal boxes: the program file's name without
// its extension, its first character as it is and the rest in lower case.
QString applicationTitle();
