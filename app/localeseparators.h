// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "separators.h"

class QLocale;

// The first character of the locale's decimal and group separators; a full
// stop when it has no decimal separator, none when it groups no digits.
motion::Separators separatorsFromLocale(const QLocale &locale);
