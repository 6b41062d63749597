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
    case Ending::ClickElsewhere: return "a click into Edit1";
    case Ending::Berechnen: return "a click on Berechnen";
    case Ending::MenuBerechnen: return "Datei > Berechnen";
    case Ending::OtherWindow: return "the info window taking the focus";
    }
    return "";
}

QComboBox *TForm1::*const kInputBoxes[] = {&TForm1::ComboBox1, &TForm1::ComboBox2, &TForm1::ComboBox5,
                                            &TForm1::ComboBox6};

struct TypedUnits : OpenedWindow {
    // Phase 1 from 0 s and 0 m to 2 s and 3 m: ends at 3 m/s.
    void calculatePhase1()
    {
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton, {}, QPoint(5, form->CheckBox1->height() / 2));
        for (auto [field, text] : {std::pair{form->Edit5, "2"}, std::pair{form->Edit6, "3"}}) {
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClicks(QApplication::focusWidget(), text);
        }
        QTest::mouseClick(form->Button1, Qt::LeftButton);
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
        case Ending::ClickElsewhere: QTest::mouseClick(form->Edit1, Qt::LeftButton); break;
        case Ending::Berechnen: QTest::mouseClick(form->Button1, Qt::LeftButton); break;
        case Ending::MenuBerechnen: form->Berechnen2->trigger(); break;
        case Ending::OtherWindow:
            form->Inofensterffnen1->trigger();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form->Form2.get()));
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
        QComboBox *TForm1::*box;
        const char *typed;
        Ending ending;
        const char *boxText;
        QLabel *TForm1::*label;
        const char *labelText;
    } cases[] = {
        // Input boxes of phase 1 and the start boxes that pass their text on.
        {&TForm1::ComboBox5, "H", Ending::Tab, "H", &TForm1::Label85, "2,0000 s"},
        {&TForm1::ComboBox5, "h", Ending::Enter, "h", &TForm1::Label85, "7.200,0000 s"},
        {&TForm1::ComboBox5, "h ", Ending::OtherWindow, "h ", &TForm1::Label85, "2,0000 s"},
        {&TForm1::ComboBox1, "H", Ending::Berechnen, "H", &TForm1::Label85, "2,0000 s"},
        {&TForm1::ComboBox6, "KM", Ending::ClickElsewhere, "KM", &TForm1::Label86, "3,0000 m"},
        {&TForm1::ComboBox6, "Km", Ending::MenuBerechnen, "Km", &TForm1::Label86, "3,0000 m"},
        {&TForm1::ComboBox6, "k", Ending::Tab, "km", &TForm1::Label86, "3.000,0000 m"},
        {&TForm1::ComboBox2, " km", Ending::Escape, " km", &TForm1::Label86, "3,0000 m"},
        {&TForm1::ComboBox2, "K", Ending::Enter, "K", &TForm1::Label86, "3,0000 m"},
        // Display boxes of phase 1.
        {&TForm1::ComboBox16, "S", Ending::Tab, "S", &TForm1::Label85, "0,0006 h"},
        {&TForm1::ComboBox16, "s", Ending::Enter, "s", &TForm1::Label85, "2,0000 s"},
        {&TForm1::ComboBox16, " s", Ending::ClickElsewhere, " s", &TForm1::Label85, "0,0006 h"},
        {&TForm1::ComboBox20, "M", Ending::OtherWindow, "M", &TForm1::Label86, "0,0030 km"},
        {&TForm1::ComboBox20, "k", Ending::Escape, "km", &TForm1::Label86, "0,0030 km"},
        {&TForm1::ComboBox24, "M/s", Ending::Enter, "M/s", &TForm1::Label87, "10,8000 km/h"},
        {&TForm1::ComboBox24, "m", Ending::Tab, "m/s", &TForm1::Label87, "3,0000 m/s"},
    };
    for (const auto &c : cases) {
        SetUp();
        calculatePhase1();
        QComboBox *box = form.get()->*c.box;
        SCOPED_TRACE(testing::Message() << "typed \"" << c.typed << "\" into " << box->objectName().toStdString()
                                        << ", then " << describe(c.ending));
        typeInto(box, QString::fromUtf8(c.typed));
        end(c.ending);
        EXPECT_EQ(box->currentText(), QString::fromUtf8(c.boxText));
        // An input unit takes effect at the next calculation.
        if (std::find(std::begin(kInputBoxes), std::end(kInputBoxes), c.box) != std::end(kInputBoxes))
            QTest::mouseClick(form->Button1, Qt::LeftButton);
        EXPECT_EQ(box->currentText(), QString::fromUtf8(c.boxText)) << "after Berechnen";
        EXPECT_EQ((form.get()->*c.label)->text(), QString::fromUtf8(c.labelText));
    }
}

// Qt cuts a line edit's text at 32 767 characters unless told otherwise.
TEST_F(TypedUnits, PastedTextsStayWhole)
{
    const QString pasted(40000, QLatin1Char('7'));
    QApplication::clipboard()->setText(pasted);
    for (QWidget *field : {static_cast<QWidget *>(form->Edit5), static_cast<QWidget *>(form->ComboBox5->lineEdit()),
                           static_cast<QWidget *>(form->ComboBox4->lineEdit())}) {
        SCOPED_TRACE(field->objectName().isEmpty() ? field->parentWidget()->objectName().toStdString()
                                                   : field->objectName().toStdString());
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(qobject_cast<QLineEdit *>(field)->text().size(), pasted.size());
    }
}
