// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "openwindow.h"
#include "mainwindow.h"
#include "infowindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// How the user ends typing into a unit box.
enum class Ending { Tab, Enter, Escape, ClickElsewhere, Berechnen, MenuBerechnen, OtherWindow };

const char *describe(Ending ending)
{
    switch (ending) {
    case Ending::Tab: return "Tab";
    case Ending::Enter: return "Enter";
    case Ending::Escape: return "Escape";
    case Ending::ClickElsewhere: return "a click into the start time";
    case Ending::Berechnen: return "a click on Berechnen";
    case Ending::MenuBerechnen: return "Datei > Berechnen";
    case Ending::OtherWindow: return "the info window taking the focus";
    }
    return "";
}

struct TypedUnits : OpenedWindow {
    // Phase 1 from 0 s and 0 m to 2 s and 3 m: ends at 3 m/s.
    void calculatePhase1()
    {
        QTest::mouseClick(phaseSwitch(1), Qt::LeftButton, {}, QPoint(5, phaseSwitch(1)->height() / 2));
        for (auto [edit, text] : {std::pair{field(endTimeField(1)), "2"}, std::pair{field(endDistanceField(1)), "3"}}) {
            QTest::mouseClick(edit, Qt::LeftButton);
            QTest::keyClicks(QApplication::focusWidget(), text);
        }
        QTest::mouseClick(calculateButton(), Qt::LeftButton);
    }

    void typeInto(QComboBox *box, const QString &text)
    {
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
        QWidget *focused = QApplication::focusWidget();
        ASSERT_TRUE(focused == box || focused == box->lineEdit());
        QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focused, text);
    }

    void end(Ending ending)
    {
        QWidget *focused = QApplication::focusWidget();
        switch (ending) {
        case Ending::Tab: QTest::keyClick(focused, Qt::Key_Tab); break;
        case Ending::Enter: QTest::keyClick(focused, Qt::Key_Return); break;
        case Ending::Escape: QTest::keyClick(focused, Qt::Key_Escape); break;
        case Ending::ClickElsewhere: QTest::mouseClick(field(kStartTimeField), Qt::LeftButton); break;
        case Ending::Berechnen: QTest::mouseClick(calculateButton(), Qt::LeftButton); break;
        case Ending::MenuBerechnen: menuEntry(widgetname::kCalculateAction)->trigger(); break;
        case Ending::OtherWindow:
            menuEntry(widgetname::kOpenInfoWindowAction)->trigger();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window->infoWindow()));
            break;
        }
    }
};

} // namespace

// A unit box keeps exactly what the user typed, whatever ends the edit; only
// a prefix in the same case completes from the list while typing. An input
// box's text decides the unit at the next "Berechnen" (only the exact
// alternative unit converts), a display box's text the unit of its label at
// once (only the exact base unit shows it).
TEST_F(TypedUnits, BoxesKeepTheTypedTextAndItsMeaning)
{
    const struct {
        const char *box;
        const char *typed;
        Ending ending;
        const char *boxText;
        const char *label;
        const char *labelText;
    } cases[] = {
        // Input boxes of phase 1 and the start boxes that pass their text on.
        {"endTimeUnitBox1", "H", Ending::Tab, "H", "endTimeValue1", "2,0000 s"},
        {"endTimeUnitBox1", "h", Ending::Enter, "h", "endTimeValue1", "7.200,0000 s"},
        {"endTimeUnitBox1", "h ", Ending::OtherWindow, "h ", "endTimeValue1", "2,0000 s"},
        {"startTimeUnitBox", "H", Ending::Berechnen, "H", "endTimeValue1", "2,0000 s"},
        {"endDistanceUnitBox1", "KM", Ending::ClickElsewhere, "KM", "endDistanceValue1", "3,0000 m"},
        {"endDistanceUnitBox1", "Km", Ending::MenuBerechnen, "Km", "endDistanceValue1", "3,0000 m"},
        {"endDistanceUnitBox1", "k", Ending::Tab, "km", "endDistanceValue1", "3.000,0000 m"},
        {"startDistanceUnitBox", " km", Ending::Escape, " km", "endDistanceValue1", "3,0000 m"},
        {"startDistanceUnitBox", "K", Ending::Enter, "K", "endDistanceValue1", "3,0000 m"},
        // Display boxes of phase 1.
        {"endTimeDisplayBox1", "S", Ending::Tab, "S", "endTimeValue1", "0,0006 h"},
        {"endTimeDisplayBox1", "s", Ending::Enter, "s", "endTimeValue1", "2,0000 s"},
        {"endTimeDisplayBox1", " s", Ending::ClickElsewhere, " s", "endTimeValue1", "0,0006 h"},
        {"endDistanceDisplayBox1", "M", Ending::OtherWindow, "M", "endDistanceValue1", "0,0030 km"},
        {"endDistanceDisplayBox1", "k", Ending::Escape, "km", "endDistanceValue1", "0,0030 km"},
        {"endSpeedDisplayBox1", "M/s", Ending::Enter, "M/s", "endSpeedValue1", "10,8000 km/h"},
        {"endSpeedDisplayBox1", "m", Ending::Tab, "m/s", "endSpeedValue1", "3,0000 m/s"},
    };
    for (const auto &c : cases) {
        SetUp();
        calculatePhase1();
        auto *box = part<QComboBox>(*window, c.box);
        SCOPED_TRACE(testing::Message() << "typed \"" << c.typed << "\" into " << box->objectName().toStdString()
                                        << ", then " << describe(c.ending));
        typeInto(box, QString::fromUtf8(c.typed));
        end(c.ending);
        EXPECT_EQ(box->currentText(), QString::fromUtf8(c.boxText));
        // An input unit takes effect at the next calculation.
        if (QLatin1String(c.box).contains(QLatin1String("UnitBox")))
            QTest::mouseClick(calculateButton(), Qt::LeftButton);
        EXPECT_EQ(box->currentText(), QString::fromUtf8(c.boxText)) << "after Berechnen";
        EXPECT_EQ(part<QLabel>(*window, c.label)->text(), QString::fromUtf8(c.labelText));
    }
}

// Qt cuts a line edit's text at 32 767 characters unless told otherwise.
TEST_F(TypedUnits, PastedTextsStayWhole)
{
    const QString pasted(40000, QLatin1Char('7'));
    QApplication::clipboard()->setText(pasted);
    for (QLineEdit *edit : {field(endTimeField(1)), unitBox(endTimeField(1))->lineEdit(),
                            displayBox(0, ValueRow::Time)->lineEdit()}) {
        SCOPED_TRACE(edit->objectName().isEmpty() ? edit->parentWidget()->objectName().toStdString()
                                                  : edit->objectName().toStdString());
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text().size(), pasted.size());
    }
}
