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

// Operates the main window with keys and mouse clicks and checks the message box, the value labels
// and the motion state behind them. The helpers build on type(), which replaces the text of one
// field; enterPhase() and chooseUnit() send their texts through it. Input takes effect only at the
// click on the calculate button, so a test enters its values, clicks and then reads. A display
// unit box, by contrast, rewrites its label at once.
struct Calculation : OpenedWindow {
    // Selecting everything first makes the typed keys replace the old text instead of adding to
    // it. An empty text needs its own key press, because typing an empty string sends no key and
    // would leave the old text in place.
    static void type(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        else
            QTest::keyClicks(field, text);
    }
    // Types into the box's own line edit, so the text need not be an entry of the list; the tests
    // below also use "xy" and "S".
    static void chooseUnit(QComboBox *box, const QString &text) { type(box->lineEdit(), text); }

    // The click toggles the switch, so call this at most once per phase in a test; a second call
    // would switch the phase off again.
    void enterPhase(QCheckBox *tick, QLineEdit *time, QLineEdit *distance, const QString &t, const QString &s)
    {
        // Aims at the indicator at the left edge. A check box reacts only over its indicator and
        // caption, so the centre of a wide one could miss.
        QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(5, tick->height() / 2));
        type(time, t);
        type(distance, s);
    }

    void clickBerechnen() { QTest::mouseClick(calculateButton(), Qt::LeftButton); }

    // Picks eleven labels from points 0, 1, 2 and 5. The expected lists below follow this order,
    // so a change here must be made in them too.
    QStringList valueTexts() const
    {
        QStringList texts;
        const std::pair<int, ValueRow> shown[] = {
            {0, ValueRow::Time},  {0, ValueRow::Distance}, {0, ValueRow::Speed}, {1, ValueRow::Time},
            {1, ValueRow::Distance}, {1, ValueRow::Speed}, {1, ValueRow::Acceleration}, {2, ValueRow::Time},
            {2, ValueRow::Acceleration}, {5, ValueRow::Speed},    {5, ValueRow::Acceleration},
        };
        for (const auto &[point, row] : shown)
            texts << value(point, row)->text();
        return texts;
    }
};

} // namespace

TEST_F(Calculation, TypedPhasesFillTheValueTable)
{
    // End times and distances count from the start of the motion, not from the start of the phase:
    // phase 2 lasts from 10 s to 20 s and covers 300 - 100 = 200 m.
    enterPhase(phaseSwitch(1), field(endTimeField(1)), field(endDistanceField(1)), "10", "100");
    enterPhase(phaseSwitch(2), field(endTimeField(2)), field(endDistanceField(2)), "20", "300");
    enterPhase(phaseSwitch(3), field(endTimeField(3)), field(endDistanceField(3)), "30", "450");
    enterPhase(phaseSwitch(4), field(endTimeField(4)), field(endDistanceField(4)), "40", "500");
    enterPhase(phaseSwitch(5), field(endTimeField(5)), field(endDistanceField(5)), "50", "500");
    clickBerechnen();

    EXPECT_EQ(messageBox()->toPlainText(), "");
    // With uniform acceleration, end speed is twice the mean speed less the starting speed. Phase
    // 1: 2 * 100 / 10 - 0 = 20 m/s, so a = 20 / 10 = 2 m/s². Phase 2: 2 * 200 / 10 - 20 = 20 m/s,
    // so a = 0. Phase 5 covers no distance from standstill, so both its values are 0.
    EXPECT_EQ(valueTexts(), QStringList({"0,0000 s", "0,0000 m", "0,0000 m/s", "10,0000 s", "100,0000 m",
                                         "20,0000 m/s", "2,0000 m/s²", "20,0000 s", "0,0000 m/s²",
                                         "0,0000 m/s", "0,0000 m/s²"}));
    // Phase 3 covers 150 m in 10 s: 2 * 150 / 10 - 20 = 10 m/s, and (10 - 20) / 10 = -1 m/s².
    EXPECT_EQ(value(3, ValueRow::Acceleration)->text(), "-1,0000 m/s²");
    EXPECT_EQ(value(1, ValueRow::Distance)->width(), value(1, ValueRow::Distance)->sizeHint().width())
        << "labels fit their text";

    // Hours and kilometres for phase 1 through its unit boxes.
    chooseUnit(unitBox(endTimeField(1)), "h");
    chooseUnit(unitBox(endDistanceField(1)), "km");
    // The comma is the decimal sign: 0,5 h is 1800 s and 1,5 km is 1500 m. The labels show these
    // in base units, with a dot between groups of three digits.
    type(field(endTimeField(1)), "0,5");
    type(field(endDistanceField(1)), "1,5");
    // Phase 2 would otherwise still end at 20 s, before the new end of phase 1 at 1800 s.
    type(field(endTimeField(2)), "4000");
    clickBerechnen();
    EXPECT_EQ(value(1, ValueRow::Time)->text(), "1.800,0000 s");
    EXPECT_EQ(value(1, ValueRow::Distance)->text(), "1.500,0000 m");
    EXPECT_EQ(window->motionState().time[1], 1800);
}

TEST_F(Calculation, MessagesOfReadingAndChecksInOrder)
{
    // A readable number, so reading accepts it and only the later range check objects. That is why
    // its message comes last although this field is filled first.
    type(field(kStartTimeField), "-1");
    type(field(kStartDistanceField), "x");
    type(field(kStartSpeedField), "y");
    enterPhase(phaseSwitch(1), field(endTimeField(1)), field(endDistanceField(1)), "5", "");
    clickBerechnen();
    // The whole list is compared, so it also shows that the empty end distance of phase 1 adds no
    // message here.
    EXPECT_EQ(messageBox()->toPlainText().split('\n'),
              QStringList({"Falsche Eingabe des Anfangsweges.", "Falsche Eingabe der Anfangsgeschwindigkeit.",
                           "Die Anfangszeit ist negativ. Die Anfangszeit muss mindestens 0 sein."}));
    EXPECT_EQ(value(0, ValueRow::Time)->text(), "-1,0000 s") << "the value table is still rewritten";
}

TEST_F(Calculation, OverflowInAConversionStopsTheClick)
{
    // 1E305 h times 3600 is 3.6E308 s, above the largest double of about 1.8E308. The number
    // itself can be read; only the conversion overflows.
    enterPhase(phaseSwitch(1), field(endTimeField(1)), field(endDistanceField(1)), "1E305", "1");
    chooseUnit(unitBox(endTimeField(1)), "h");
    // Provokes a message from the reading that comes before the overflow, so the test can tell
    // whether it survives.
    type(field(kStartTimeField), "");

    // The modal box holds up the click until it is answered, so the click is handed over as a
    // function and not made directly.
    const SeenModalBox seen = answerModalBox([this] { clickBerechnen(); });
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, "Gleitkommaüberlauf.");
    EXPECT_EQ(seen.title, applicationTitle());
    EXPECT_EQ(seen.icon, QMessageBox::Critical);

    // The reading's message stands; nothing after the overflow ran.
    EXPECT_EQ(messageBox()->toPlainText(), "Fehlende Anfangszeit.");
    EXPECT_EQ(window->motionState().time[1], 0);
    // The end distance 1 was valid, yet it is not stored either: the overflow leaves the state of
    // the whole phase untouched.
    EXPECT_EQ(window->motionState().distance[1], 0);
    EXPECT_FALSE(window->motionState().phaseReady[1]);
    EXPECT_EQ(value(1, ValueRow::Time)->text(), "0,0000 s");

    // The program goes on normally.
    chooseUnit(unitBox(endTimeField(1)), "s");
    type(field(kStartTimeField), "0");
    clickBerechnen();
    // In seconds the factor is 1 and the value fits. Numbers this large are shown with an exponent
    // of four digits, hence 0305.
    EXPECT_EQ(value(1, ValueRow::Time)->text(), "1E0305 s");
    EXPECT_TRUE(window->motionState().phaseReady[1]);
}

TEST_F(Calculation, OverflowInAPhaseResultKeepsTheTable)
{
    // Both inputs fit a double, but the speed 2 * 1E200 / 1E-200 = 2E400 does not, so the overflow
    // comes after the reading.
    enterPhase(phaseSwitch(1), field(endTimeField(1)), field(endDistanceField(1)), "1E-200", "1E200");
    const SeenModalBox seen = answerModalBox([this] { clickBerechnen(); });
    EXPECT_EQ(seen.text, "Gleitkommaüberlauf.");
    // Unlike an overflow in a conversion, this one finds the inputs already stored; only the
    // results are absent.
    EXPECT_EQ(window->motionState().time[1], 1e-200);
    EXPECT_EQ(window->motionState().acceleration[1], 0);
    EXPECT_EQ(value(1, ValueRow::Time)->text(), "0,0000 s") << "the value table is not rewritten";
}

TEST_F(Calculation, DisplayUnitsRewriteTheirLabelOnly)
{
    enterPhase(phaseSwitch(1), field(endTimeField(1)), field(endDistanceField(1)), "5400", "100");
    type(field(kStartSpeedField), "10");
    clickBerechnen();

    // 5400 / 3600 = 1,5 h. Choosing the unit is enough; no new calculation is needed.
    chooseUnit(displayBox(1, ValueRow::Time), "h");
    EXPECT_EQ(value(1, ValueRow::Time)->text(), "1,5000 h");
    // 10 m/s times 3,6 is 36 km/h.
    chooseUnit(displayBox(0, ValueRow::Speed), "km/h");
    EXPECT_EQ(value(0, ValueRow::Speed)->text(), "36,0000 km/h");
    displayBox(0, ValueRow::Speed)->setCurrentIndex(0); // picked from the list
    EXPECT_EQ(value(0, ValueRow::Speed)->text(), "10,0000 m/s");
    // Unit names are case-sensitive. The capital S is no unit, so the label keeps its last valid
    // text in hours.
    chooseUnit(displayBox(1, ValueRow::Time), "S");
    EXPECT_EQ(value(1, ValueRow::Time)->text(), "1,5000 h");
    chooseUnit(displayBox(1, ValueRow::Time), "s");
    EXPECT_EQ(value(1, ValueRow::Time)->text(), "5.400,0000 s") << "four significant digits";
    EXPECT_EQ(value(1, ValueRow::Distance)->text(), "100,0000 m");

    // "Berechnen" writes base units whatever the boxes show.
    chooseUnit(displayBox(1, ValueRow::Time), "h");
    clickBerechnen();
    EXPECT_EQ(value(1, ValueRow::Time)->text(), "5.400,0000 s");
    EXPECT_EQ(displayBox(1, ValueRow::Time)->currentText(), "h");
}

TEST_F(Calculation, StartUnitsCarryOverToThePhases)
{
    chooseUnit(unitBox(kStartTimeField), "h");
    for (int k = 1; k <= 5; ++k) {
        QComboBox *box = unitBox(endTimeField(k));
        EXPECT_EQ(box->currentText(), "h") << box->objectName().toStdString();
    }
    // The carry-over goes one way, from the start box to the phases: changing one phase's box
    // leaves its neighbours alone.
    chooseUnit(unitBox(endTimeField(2)), "s");
    EXPECT_EQ(unitBox(endTimeField(1))->currentText(), "h");
    EXPECT_EQ(unitBox(endTimeField(3))->currentText(), "h");

    // The text is copied as it stands, even when it is no unit.
    chooseUnit(unitBox(kStartDistanceField), "xy");
    for (int k = 1; k <= 5; ++k) {
        QComboBox *box = unitBox(endDistanceField(k));
        EXPECT_EQ(box->currentText(), "xy") << box->objectName().toStdString();
    }

    // The speed unit does not touch the time boxes, so the "s" chosen for phase 2 stays.
    chooseUnit(unitBox(kStartSpeedField), "km/h");
    EXPECT_EQ(unitBox(endTimeField(2))->currentText(), "s");
    EXPECT_EQ(value(1, ValueRow::Time)->text(), "0,0000 s") << "nothing is recomputed";
}

TEST_F(Calculation, ResetReturnsToABlankExercise)
{
    enterPhase(phaseSwitch(1), field(endTimeField(1)), field(endDistanceField(1)), "10", "100");
    // "10x" cannot be read, which colours the field red; the reset below is expected to leave that
    // colour.
    enterPhase(phaseSwitch(3), field(endTimeField(3)), field(endDistanceField(3)), "10x", "100");
    // The missing start distance clears its presence flag, which is checked after the reset.
    type(field(kStartDistanceField), "");
    chooseUnit(displayBox(1, ValueRow::Distance), "km");
    clickBerechnen();
    // Stops the test if there is no message or red field to begin with, since the checks after the
    // reset would then prove nothing.
    ASSERT_FALSE(messageBox()->toPlainText().isEmpty());
    const QColor red(255, 0, 0);
    ASSERT_EQ(field(endTimeField(3))->palette().color(QPalette::Base), red);

    // The second round resets a window that is already blank and must find the same state.
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(clearAllButton(), Qt::LeftButton);
        EXPECT_EQ(messageBox()->toPlainText(), "");
        EXPECT_EQ(window->messages().messageCount(), 0);
        for (QCheckBox *box : {phaseSwitch(1), phaseSwitch(3)})
            EXPECT_FALSE(box->isChecked());
        // The start fields go back to "0", while the end fields of the phases become empty.
        EXPECT_EQ(field(kStartTimeField)->text(), "0");
        EXPECT_EQ(field(kStartDistanceField)->text(), "0");
        EXPECT_EQ(field(endTimeField(1))->text(), "");
        EXPECT_EQ(field(endTimeField(3))->palette().color(QPalette::Base), red) << "colours stay";
        EXPECT_EQ(displayBox(1, ValueRow::Distance)->currentText(), "km") << "unit boxes stay";
        // The table is back in base units, so the distance of phase 1 reads "m" although its box
        // still shows "km".
        EXPECT_EQ(valueTexts(), QStringList({"0,0000 s", "0,0000 m", "0,0000 m/s", "0,0000 s", "0,0000 m",
                                             "0,0000 m/s", "0,0000 m/s²", "0,0000 s", "0,0000 m/s²",
                                             "0,0000 m/s", "0,0000 m/s²"}));
        const motion::MotionState &state = window->motionState();
        EXPECT_EQ(state.time[1], 0);
        EXPECT_EQ(state.acceleration[1], 0);
        EXPECT_FALSE(state.phaseReady[1]);
        EXPECT_TRUE(state.timePresent[1]) << "presence flags stay";
        // Still false from the calculation with the empty field, although that field now shows
        // "0".
        EXPECT_FALSE(state.distancePresent[0]);
    }
    // The label follows its box again when the box changes.
    chooseUnit(displayBox(1, ValueRow::Distance), "m");
    chooseUnit(displayBox(1, ValueRow::Distance), "km");
    // Zero is zero in either unit, so only the "km" in the text shows that the label was
    // rewritten.
    EXPECT_EQ(value(1, ValueRow::Distance)->text(), "0,0000 km");
}
