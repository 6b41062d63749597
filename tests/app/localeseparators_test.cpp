// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "localeseparators.h"

#include <QLocale>

#include <gtest/gtest.h>

// Checks that separatorsFromLocale turns a locale's decimal and group separators into single code
// points, for German, US English, French and the C locale. The French group separator is U+202F, a
// narrow no-break space, so a separator need not be ASCII.
TEST(LocaleSeparators, TakeTheFirstCharacterOfEachSeparator)
{
    const struct {
        QLocale locale;
        char32_t decimal, thousands;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), U',', U'.'},
        {QLocale(QLocale::English, QLocale::UnitedStates), U'.', U','},
        {QLocale(QLocale::French, QLocale::France), U',', U'\u202F'},
        {QLocale::c(), U'.', U','},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        const motion::Separators separators = separatorsFromLocale(c.locale);
        EXPECT_EQ(separators.decimal, c.decimal);
        EXPECT_EQ(separators.thousands, c.thousands);
    }
}
