// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "apptitle.h"
#include "modalboxes.h"
#include "openwindow.h"
#include "qtprinters.h"
#include "texts.h"
#include "mainwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Calculation : OpenedWindow {
    static void type(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        else
            QTest::keyClicks(field, text);
    }
    static void chooseUnit(QComboBox *box, const QString &text) { type(box->lineEdit(), text); }

    void enterPhase(QCheckBox *tick, QLineEdit *time, QLineEdit *distance, const QString &t, const QString &s)
    {
        QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(5, tick->height() / 2));
        type(time, t);
        type(distance, s);
    }

    void clickBerechnen() { QTest::mouseClick(form->Button1, Qt::LeftButton); }

    QStringList valueTexts() const
    {
        QStringList texts;
        for (QLabel *label : {form->Label40, form->Label71, form->Label73, form->Label85, form->Label86,
                              form->Label87, form->Label88, form->Label89, form->Label92, form->Label103,
                              form->Label104})
            texts << label->text();
        return texts;
    }
};

} // namespace

TEST_F(Calculation, TypedPhasesFillTheValueTable)
{
    enterPhase(form->CheckBox1, form->Edit5, form->Edit6, "10", "100");
    enterPhase(form->CheckBox2, form->Edit9, form->Edit10, "20", "300");
    enterPhase(form->CheckBox3, form->Edit13, form->Edit14, "30", "450");
    enterPhase(form->CheckBox4, form->Edit17, form->Edit18, "40", "500");
    enterPhase(form->CheckBox5, form->Edit21, form->Edit22, "50", "500");
    clickBerechnen();

    EXPECT_EQ(form->Memo1->toPlainText(), "");
    EXPECT_EQ(valueTexts(), QStringList({"0,0000 s", "0,0000 m", "0,0000 m/s", "10,0000 s", "100,0000 m",
                                         "20,0000 m/s", "2,0000 m/s²", "20,0000 s", "0,0000 m/s²",
                                         "0,0000 m/s", "0,0000 m/s²"}));
    EXPECT_EQ(form->Label96->text(), "-1,0000 m/s²");
    EXPECT_EQ(form->Label86->width(), form->Label86->sizeHint().width()) << "labels fit their text";

    // Hours and kilometres for phase 1 through its unit boxes.
    chooseUnit(form->ComboBox5, "h");
    chooseUnit(form->ComboBox6, "km");
    type(form->Edit5, "0,5");
    type(form->Edit6, "1,5");
    type(form->Edit9, "4000");
    clickBerechnen();
    EXPECT_EQ(form->Label85->text(), "1.800,0000 s");
    EXPECT_EQ(form->Label86->text(), "1.500,0000 m");
    EXPECT_EQ(form->motionState().Time[1], 1800);
}

TEST_F(Calculation, MessagesOfReadingAndChecksInOrder)
{
    type(form->Edit1, "-1");
    type(form->Edit2, "x");
    type(form->Edit3, "y");
    enterPhase(form->CheckBox1, form->Edit5, form->Edit6, "5", "");
    clickBerechnen();
    EXPECT_EQ(form->Memo1->toPlainText().split('\n'),
              QStringList({"Falsche Eingabe des Anfangsweges.", "Falsche Eingabe der Anfangsgeschwindigkeit.",
                           "Die Anfangszeit ist negativ. Die Anfangszeit muss mindestens 0 sein."}));
    EXPECT_EQ(form->Label40->text(), "-1,0000 s") << "the value table is still rewritten";
}

TEST_F(Calculation, OverflowInAConversionStopsTheClick)
{
    enterPhase(form->CheckBox1, form->Edit5, form->Edit6, "1E305", "1");
    chooseUnit(form->ComboBox5, "h");
    type(form->Edit1, "");

    const SeenMessageBox seen = answerMessageBox([this] { clickBerechnen(); });
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, "Gleitkommaüberlauf.");
    EXPECT_EQ(seen.title, applicationTitle());
    EXPECT_EQ(seen.icon, QMessageBox::Critical);

    // The reading's message stands; nothing after the overflow ran.
    EXPECT_EQ(form->Memo1->toPlainText(), "Fehlende Anfangszeit.");
    EXPECT_EQ(form->motionState().Time[1], 0);
    EXPECT_EQ(form->motionState().Distance[1], 0);
    EXPECT_FALSE(form->motionState().PhaseReady[1]);
    EXPECT_EQ(form->Label85->text(), "0,0000 s");

    // The program goes on normally.
    chooseUnit(form->ComboBox5, "s");
    type(form->Edit1, "0");
    clickBerechnen();
    EXPECT_EQ(form->Label85->text(), "1E0305 s");
    EXPECT_TRUE(form->motionState().PhaseReady[1]);
}

TEST_F(Calculation, OverflowInAPhaseResultKeepsTheTable)
{
    enterPhase(form->CheckBox1, form->Edit5, form->Edit6, "1E-200", "1E200");
    const SeenMessageBox seen = answerMessageBox([this] { clickBerechnen(); });
    EXPECT_EQ(seen.text, "Gleitkommaüberlauf.");
    EXPECT_EQ(form->motionState().Time[1], 1e-200);
    EXPECT_EQ(form->motionState().Accel[1], 0);
    EXPECT_EQ(form->Label85->text(), "0,0000 s") << "the value table is not rewritten";
}

TEST_F(Calculation, DisplayUnitsRewriteTheirLabelOnly)
{
    enterPhase(form->CheckBox1, form->Edit5, form->Edit6, "5400", "100");
    type(form->Edit3, "10");
    clickBerechnen();

    chooseUnit(form->ComboBox16, "h");
    EXPECT_EQ(form->Label85->text(), "1,5000 h");
    chooseUnit(form->ComboBox12, "km/h");
    EXPECT_EQ(form->Label73->text(), "36,0000 km/h");
    form->ComboBox12->setCurrentIndex(0); // picked from the list
    EXPECT_EQ(form->Label73->text(), "10,0000 m/s");
    chooseUnit(form->ComboBox16, "S");
    EXPECT_EQ(form->Label85->text(), "1,5000 h");
    chooseUnit(form->ComboBox16, "s");
    EXPECT_EQ(form->Label85->text(), "5.400,0000 s") << "four significant digits";
    EXPECT_EQ(form->Label86->text(), "100,0000 m");

    // "Berechnen" writes base units whatever the boxes show.
    chooseUnit(form->ComboBox16, "h");
    clickBerechnen();
    EXPECT_EQ(form->Label85->text(), "5.400,0000 s");
    EXPECT_EQ(form->ComboBox16->currentText(), "h");
}

TEST_F(Calculation, StartUnitsCarryOverToThePhases)
{
    chooseUnit(form->ComboBox1, "h");
    for (QComboBox *box : {form->ComboBox5, form->ComboBox9, form->ComboBox13, form->ComboBox17, form->ComboBox21})
        EXPECT_EQ(box->currentText(), "h") << box->objectName().toStdString();
    chooseUnit(form->ComboBox9, "s");
    EXPECT_EQ(form->ComboBox5->currentText(), "h");
    EXPECT_EQ(form->ComboBox13->currentText(), "h");

    chooseUnit(form->ComboBox2, "xy");
    for (QComboBox *box : {form->ComboBox6, form->ComboBox10, form->ComboBox14, form->ComboBox18, form->ComboBox22})
        EXPECT_EQ(box->currentText(), "xy") << box->objectName().toStdString();

    chooseUnit(form->ComboBox3, "km/h");
    EXPECT_EQ(form->ComboBox9->currentText(), "s");
    EXPECT_EQ(form->Label85->text(), "0,0000 s") << "nothing is recomputed";
}

TEST_F(Calculation, ResetReturnsToABlankExercise)
{
    enterPhase(form->CheckBox1, form->Edit5, form->Edit6, "10", "100");
    enterPhase(form->CheckBox3, form->Edit13, form->Edit14, "10x", "100");
    type(form->Edit2, "");
    chooseUnit(form->ComboBox20, "km");
    clickBerechnen();
    ASSERT_FALSE(form->Memo1->toPlainText().isEmpty());
    const QColor red(255, 0, 0);
    ASSERT_EQ(form->Edit13->palette().color(QPalette::Base), red);

    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        EXPECT_EQ(form->Memo1->toPlainText(), "");
        EXPECT_EQ(form->motionState().MessageCount, 0);
        for (QCheckBox *box : {form->CheckBox1, form->CheckBox3})
            EXPECT_FALSE(box->isChecked());
        EXPECT_EQ(form->Edit1->text(), "0");
        EXPECT_EQ(form->Edit2->text(), "0");
        EXPECT_EQ(form->Edit5->text(), "");
        EXPECT_EQ(form->Edit13->palette().color(QPalette::Base), red) << "colours stay";
        EXPECT_EQ(form->ComboBox20->currentText(), "km") << "unit boxes stay";
        EXPECT_EQ(valueTexts(), QStringList({"0,0000 s", "0,0000 m", "0,0000 m/s", "0,0000 s", "0,0000 m",
                                             "0,0000 m/s", "0,0000 m/s²", "0,0000 s", "0,0000 m/s²",
                                             "0,0000 m/s", "0,0000 m/s²"}));
        const motion::MotionState &state = form->motionState();
        EXPECT_EQ(state.Time[1], 0);
        EXPECT_EQ(state.Accel[1], 0);
        EXPECT_FALSE(state.PhaseReady[1]);
        EXPECT_EQ(state.TimePresent[1], 1) << "presence flags stay";
        EXPECT_EQ(state.DistancePresent[0], 0);
    }
    // The label follows its box again when the box changes.
    chooseUnit(form->ComboBox20, "m");
    chooseUnit(form->ComboBox20, "km");
    EXPECT_EQ(form->Label86->text(), "0,0000 km");
}
