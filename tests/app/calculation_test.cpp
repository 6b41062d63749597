// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the Qt window does with the texts of a calculation beyond showing
// them. What a calculation shows, typed and clicked as a user does, is the
// window exercises' (tests/exercises/window.exercises, played by
// exercise_window.cpp).

#include "openwindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Calculation : OpenedWindow {
    static void type(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }
};

} // namespace

TEST_F(Calculation, ValueLabelsFitTheirTexts)
{
    QTest::mouseClick(phaseSwitch(1), Qt::LeftButton, {}, QPoint(5, phaseSwitch(1)->height() / 2));
    type(field(endTimeField(1)), "1");
    type(field(endDistanceField(1)), "123456");
    QTest::mouseClick(calculateButton(), Qt::LeftButton);

    for (QLabel *label : {value(1, ValueRow::Time), value(1, ValueRow::Distance), value(1, ValueRow::Acceleration)}) {
        SCOPED_TRACE(label->objectName().toStdString());
        ASSERT_NE(label->text(), "0,0000 m") << "the table was rewritten";
        EXPECT_EQ(label->width(), label->sizeHint().width());
    }
    EXPECT_GT(value(1, ValueRow::Distance)->width(), value(1, ValueRow::Time)->width());
}
