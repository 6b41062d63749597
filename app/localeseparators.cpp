// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "localeseparators.h"

#include <QLocale>

namespace {

// Goes through UCS-4 so that a character stored as two UTF-16 units comes back whole; the fallback
// serves only an empty text.
char32_t firstCharacter(const QString &text, char32_t fallback)
{
    const QList<uint> ucs4 = text.toUcs4();
    return ucs4.isEmpty() ? fallback : static_cast<char32_t>(ucs4.first());
}

} // namespace

motion::Separators separatorsFromLocale(const QLocale &locale)
{
    return {firstCharacter(locale.decimalPoint(), U'.'), firstCharacter(locale.groupSeparator(), 0)};
}
