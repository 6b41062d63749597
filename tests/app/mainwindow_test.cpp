// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "openwindow.h"
#include "qtext.h"
#include "qtprinters.h"
#include "texts.h"
#include "mainwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The fill expected behind a field whose text could not be read as a number.
const QColor kRed(255, 0, 0);

// The opened window, with ways to type into its controls.
struct OpenWindow : OpenedWindow {
    // Asks the application for the palette of this kind of widget, not the field for its own,
    // because a field's own palette can already be coloured red.
    QColor windowColour() const { return QApplication::palette(field(kStartTimeField)).color(QPalette::Base); }

    // Sends key presses as a user would, so that validators and signals of the field take part. An
    // empty text just leaves the field cleared.
    void type(QLineEdit *field, const QString &text)
    {
        field->clear();
        QTest::keyClicks(field, text);
    }

    void clickBerechnen() { QTest::mouseClick(calculateButton(), Qt::LeftButton); }

    // Splitting an empty text would give one empty line, so the empty box is handled apart; the
    // tests can then compare with an empty list when nothing was reported.
    QStringList memoLines() const
    {
        const QString text = messageBox()->toPlainText();
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    }
};

// The widget that takes part in the tab order: a combo box for its line edit.
QWidget *tabStop(QWidget *widget)
{
    // Without this step a focused line edit inside a combo box would show up in the order as an
    // unnamed widget. Null comes back as null.
    if (widget && qobject_cast<QComboBox *>(widget->parentWidget()))
        return widget->parentWidget();
    return widget;
}

} // namespace

TEST_F(OpenWindow, ShowsItsStartingContents)
{
    EXPECT_EQ(window->windowTitle(), "Tachoplan");
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(QApplication::focusWidget(), field(kStartTimeField));

    for (const int index : {kStartTimeField, kStartDistanceField, kStartSpeedField})
        EXPECT_EQ(field(index)->text(), "0") << index;
    // The end fields open empty, unlike the start fields with their zero, so a phase has no end
    // values until some are typed.
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(field(endTimeField(k))->text(), "") << k;
        EXPECT_EQ(field(endDistanceField(k))->text(), "") << k;
    }
    for (int k = 1; k <= 5; ++k) {
        QCheckBox *box = phaseSwitch(k);
        EXPECT_FALSE(box->isChecked());
        EXPECT_EQ(box->text(), QStringLiteral("Phase %1").arg(k));
    }

    const QList<QComboBox *> boxes = window->findChildren<QComboBox *>();
    // A unit box per input field, a display unit box per value cell but the
    // five accelerations.
    EXPECT_EQ(boxes.size(), motion::kInputFieldCount + motion::kValueLabelCount - motion::kLastPhase);
    // The tab order tested further down names 13 unit boxes and 18 display boxes, which makes 31
    // boxes passing through here.
    for (QComboBox *box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_TRUE(box->isEditable());
        // Asserted because the first item is read next and the second one after the loop.
        ASSERT_EQ(box->count(), 2);
        // Each box opens on its base unit, the first item; the alternative such as km/h is the
        // second.
        EXPECT_EQ(box->currentText(), box->itemText(0));
        EXPECT_TRUE(box->itemText(0) == "s" || box->itemText(0) == "m" || box->itemText(0) == "m/s");
    }
    EXPECT_EQ(unitBox(kStartSpeedField)->itemText(1), "km/h");
    EXPECT_EQ(unitBox(endTimeField(5))->itemText(1), "h");
    EXPECT_EQ(displayBox(5, ValueRow::Distance)->itemText(1), "km");

    const struct {
        const char *label;
        std::string_view text;
    } values[] = {{"startTimeValue", motion::text::kZeroTime},
                  {"startDistanceValue", motion::text::kZeroDistance},
                  {"startSpeedValue", motion::text::kZeroSpeed},
                  {"endTimeValue1", motion::text::kZeroTime},
                  {"accelerationValue1", motion::text::kZeroAcceleration},
                  {"endSpeedValue4", motion::text::kZeroSpeed},
                  {"endDistanceValue5", motion::text::kZeroDistance},
                  {"accelerationValue5", motion::text::kZeroAcceleration}};
    for (const auto &v : values)
        EXPECT_EQ(part<QLabel>(*window, v.label)->text(), qs(v.text)) << v.label;
    EXPECT_EQ(part<QLabel>(*window, "phaseHint2")->text(),
              "\"Phase ...\" gesetzt werden. Dadurch wird die Phase aktiviert");
    EXPECT_EQ(part<QPushButton>(*window, "clearDiagramsButton")->text(), "Diagramme löschen");

    EXPECT_TRUE(messageBox()->isReadOnly());
    EXPECT_EQ(messageBox()->toPlainText(), "");
    // The message buffer counts an empty box as one empty line, whereas memoLines() gives no line
    // for it.
    EXPECT_EQ(window->messages().lineCount(), 1);
    EXPECT_EQ(window->messages().line(0), "");
}

TEST_F(OpenWindow, ControlsStandAtTheirPlacesInTheScrolledView)
{
    auto *area = part<QScrollArea>(*window, "clientArea");
    QScrollBar *vertical = area->verticalScrollBar();
    // If the content fitted the screen there would be nothing to scroll, and the position of 10
    // expected next could not be reached.
    ASSERT_GT(vertical->maximum(), 10) << "the offscreen screen is smaller than the content";
    EXPECT_EQ(vertical->value(), 10);
    EXPECT_EQ(vertical->singleStep(), 8);
    EXPECT_EQ(area->widget()->size(), QSize(1005, 934));

    const struct {
        const char *name;
        QRect listed; // relative to the client area scrolled down by 10
    } places[] = {
        {"startTimeField", {32, 46, 57, 21}},          {"endDistanceUnitBox5", {936, 70, 49, 21}},
        {"endDistanceDisplayBox4", {776, 230, 49, 21}}, {"phaseSwitch5", {880, 6, 89, 17}},
        {"clearDiagramsButton", {520, 134, 121, 25}},   {"messageBox", {8, 326, 997, 73}},
        {"accelerationDiagram", {4, 694, 1000, 230}},   {"backdrop", {0, -18, 1001, 321}},
    };
    for (const auto &p : places) {
        QWidget *widget = part<QWidget>(*window, p.name);
        // Mapping to the viewport takes the scrolling into account: the backdrop, listed at y =
        // -18, stands at y = -8 on the content, and its top rows are scrolled out of view.
        const QRect inViewport(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
        EXPECT_EQ(inViewport, p.listed) << p.name;
    }
    // pos() counts from the label's parent widget, so unlike the places above this one does not
    // change with the scroll position.
    EXPECT_EQ(part<QLabel>(*window, "accelerationValue1")->pos(), QPoint(200, 288));
    EXPECT_EQ(part<QLabel>(*window, "velocityAxisLetter")->autoFillBackground(), false);
    EXPECT_EQ(part<QLabel>(*window, "inputTableTitle")->font().pixelSize(), 16);
    EXPECT_TRUE(part<QLabel>(*window, "inputTableTitle")->font().underline());
}

TEST_F(OpenWindow, TabVisitsTheControlsInOrder)
{
    // The first name comes again at the end, so the list also covers the step from the last
    // control back to the first: 55 names for 54 key presses.
    const QStringList expected = QStringLiteral(
        "startTimeField startDistanceField startSpeedField endTimeField1 endDistanceField1 endTimeField2 "
        "endDistanceField2 endTimeField3 endDistanceField3 endTimeField4 endDistanceField4 endTimeField5 "
        "endDistanceField5 "
        "startTimeUnitBox startDistanceUnitBox startSpeedUnitBox endTimeUnitBox1 endDistanceUnitBox1 "
        "endTimeUnitBox2 endDistanceUnitBox2 endTimeUnitBox3 endDistanceUnitBox3 endTimeUnitBox4 "
        "endDistanceUnitBox4 endTimeUnitBox5 endDistanceUnitBox5 "
        "phaseSwitch1 phaseSwitch2 phaseSwitch3 phaseSwitch4 phaseSwitch5 calculateButton clearAllButton "
        "startTimeDisplayBox startDistanceDisplayBox startSpeedDisplayBox endTimeDisplayBox1 "
        "endDistanceDisplayBox1 endSpeedDisplayBox1 endTimeDisplayBox2 endDistanceDisplayBox2 "
        "endSpeedDisplayBox2 endTimeDisplayBox3 endDistanceDisplayBox3 endSpeedDisplayBox3 "
        "endTimeDisplayBox4 endDistanceDisplayBox4 endSpeedDisplayBox4 endTimeDisplayBox5 "
        "endDistanceDisplayBox5 endSpeedDisplayBox5 messageBox drawButton clearDiagramsButton "
        "startTimeField").split(QLatin1Char(' '));
    // Starts from whatever has the focus after opening, without setting it, so the opening focus
    // is part of what is checked.
    QStringList visited{tabStop(QApplication::focusWidget())->objectName()};
    for (int i = 1; i < expected.size(); ++i) {
        // The walk includes messageBox, a plain text edit, which must hand the Tab key on and not
        // keep it as input.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << tabStop(QApplication::focusWidget())->objectName();
    }
    // Compared as a whole, so that a failure shows the complete order and not just the first wrong
    // step.
    EXPECT_EQ(visited, expected);
}

TEST_F(OpenWindow, BerechnenReportsTheStartFields)
{
    namespace t = motion::text;
    // Names the two fills a case can expect; the loop below turns them into real colours, as the
    // window colour is known only once the window is open.
    enum Colour { Window, Red };
    struct Case {
        const char *name;
        QString time, distance, speed;
        QStringList lines;
        // In the order of the texts: time, distance, speed.
        Colour colours[3];
    };
    // Which texts read how stands in the core's tables; here the typed texts
    // reach the core, and its readings and messages reach the colours and
    // the box.
    const Case cases[] = {
        {"as opened", "0", "0", "0", {}, {Window, Window, Window}},
        {"all malformed", "a", "   ", "1E400",
         {qs(t::kMalformedStartTime), qs(t::kMalformedStartDistance), qs(t::kMalformedStartSpeed)},
         {Red, Red, Red}},
        {"mixed: an empty field keeps its colour", "", "x", "",
         {qs(t::kMissingStartTime), qs(t::kMalformedStartDistance), qs(t::kMissingStartSpeed)},
         {Window, Red, Window}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh window. An emptied field keeps its colour, so in the last case
        // the fields for time and speed would still be red from the case before.
        SetUp();
        // Fetched after SetUp() and inside the loop, since the pointers belong to the window of
        // this case.
        QLineEdit *fields[] = {field(kStartTimeField), field(kStartDistanceField), field(kStartSpeedField)};
        type(field(kStartTimeField), c.time);
        type(field(kStartDistanceField), c.distance);
        // The 1E400 of the second case has the form of a number but lies beyond the largest
        // double, about 1.8E308, and is expected to count as malformed.
        type(field(kStartSpeedField), c.speed);
        clickBerechnen();
        EXPECT_EQ(memoLines(), c.lines);
        // The number of messages is checked apart from the text, and there is one line in the box
        // for each message.
        EXPECT_EQ(window->messages().messageCount(), c.lines.size());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(fields[i]->palette().color(QPalette::Base), c.colours[i] == Red ? kRed : windowColour())
                << "field " << i;
    }
}

TEST_F(OpenWindow, BerechnenReadsEveryFieldAndRecolours)
{
    // The comma is the decimal separator of this window, so the text has to arrive as 1.5.
    type(field(kStartTimeField), "1,5");
    type(field(endTimeField(1)), "3");
    type(field(endDistanceField(5)), "7,25");
    type(field(endDistanceField(3)), "3x");
    clickBerechnen();
    // Held as a reference, so the checks after the later clicks see the state as it is then and
    // not a copy from the first run.
    const motion::MotionState &state = window->motionState();
    EXPECT_EQ(state.enteredTime[0], 1.5);
    EXPECT_EQ(state.enteredTime[1], 3.0);
    EXPECT_EQ(state.enteredDistance[5], 7.25);
    // This field has not held a readable value before, so a malformed text leaves it not present.
    EXPECT_FALSE(state.distancePresent[3]);
    EXPECT_EQ(field(endDistanceField(3))->palette().color(QPalette::Base), kRed);
    // A malformed end field of a phase that is not switched on turns red but writes no message,
    // unlike the start fields.
    EXPECT_TRUE(memoLines().isEmpty());

    // A red field turns back when it reads, and stays red when emptied.
    type(field(endDistanceField(3)), "4");
    type(field(endTimeField(1)), "3y");
    clickBerechnen();
    EXPECT_EQ(field(endDistanceField(3))->palette().color(QPalette::Base), windowColour());
    EXPECT_EQ(field(endTimeField(1))->palette().color(QPalette::Base), kRed);
    // A malformed text does not overwrite the earlier reading: "3y" leaves both the 3.0 read from
    // "3" and its mark as present.
    EXPECT_EQ(state.enteredTime[1], 3.0);
    EXPECT_TRUE(state.timePresent[1]);

    // Emptying differs from mistyping: the mark as present goes, while the colour stays as the
    // last malformed text left it.
    type(field(endTimeField(1)), "");
    clickBerechnen();
    EXPECT_EQ(field(endTimeField(1))->palette().color(QPalette::Base), kRed);
    EXPECT_FALSE(state.timePresent[1]);
}

// Builds its own window, as the separators are fixed on construction. The comma that the German
// window reads as a decimal separator is malformed here.
TEST(MainWindowLocale, FullStopLocaleReadsFullStops)
{
    MainWindow window(motion::kEnglishSeparators);
    window.show();
    inputField(window, kStartTimeField)->setText(QStringLiteral("12.5"));
    inputField(window, kStartDistanceField)->setText(QStringLiteral("12,5"));
    QTest::mouseClick(calculateButton(window), Qt::LeftButton);
    EXPECT_EQ(window.motionState().enteredTime[0], 12.5);
    // The box holds this one message and nothing else, which also shows that the start time with
    // its full stop was accepted.
    EXPECT_EQ(messageBox(window)->toPlainText(), qs(motion::text::kMalformedStartDistance));
}

TEST_F(OpenWindow, UnitBoxesCompleteFromTheirListAndKeepTwoItems)
{
    QComboBox *box = unitBox(kStartDistanceField);
    ASSERT_NE(box->completer(), nullptr);
    box->setFocus();
    box->lineEdit()->selectAll();
    // The selected text is replaced by the typed letter, and the completer fills in the rest from
    // the list: "k" becomes "km".
    QTest::keyClicks(box->lineEdit(), "k");
    EXPECT_EQ(box->currentText(), "km");

    // Any text may stand in a unit box; Enter does not add it to the list.
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), "xyz");
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(box->currentText(), "xyz");
    // An editable combo box would by default append the entered text on Enter, which would make
    // three items.
    EXPECT_EQ(box->count(), 2);
}

TEST_F(OpenWindow, EachDisplayBoxStandsBesideItsLabelAndRewritesOnlyIt)
{
    // One calculated phase puts numbers other than zero into some cells: 7200 s and 3000 m, which
    // are 2 h and 3 km in the alternative units.
    phaseSwitch(1)->setChecked(true);
    type(field(endTimeField(1)), "7200");
    type(field(endDistanceField(1)), "3000");
    clickBerechnen();

    const auto label = [this](int cell) { return part<QLabel>(*window, widgetname::valueLabel(cell)); };
    for (int cell = 0; cell < motion::kValueLabelCount; ++cell) {
        SCOPED_TRACE(widgetname::valueLabel(cell).toStdString());
        QLabel *const shown = label(cell);
        // Searched for without requiring a result, because null is the expected answer for the
        // acceleration cells.
        auto *box = window->findChild<QComboBox *>(widgetname::displayBox(cell));
        EXPECT_EQ(box == nullptr, motion::kValueCells[cell].row == ValueRow::Acceleration);
        if (!box)
            continue;
        EXPECT_EQ(box->y(), shown->y());
        EXPECT_GT(box->x(), shown->x());
        EXPECT_LT(box->x() - shown->x(), 120) << "in the label's column";

        // Taken anew for each cell, before its unit is changed, so that only the effect of this
        // one box is measured.
        QStringList before;
        for (int other = 0; other < motion::kValueLabelCount; ++other)
            before << label(other)->text();
        // Changes the text without the mouse or the list, so the label has to follow the box's
        // text itself.
        box->setEditText(box->itemText(1));
        const motion::ValueCell valueCell = motion::kValueCells[cell];
        // The quantity may be dereferenced here because the acceleration rows, which have no
        // display box, were left by the continue above.
        const std::string_view alternative = motion::unitNames(*motion::displayQuantity(valueCell.row)).alternative;
        // The space belongs to the comparison: a bare "h" would also be found at the end of
        // "km/h".
        EXPECT_TRUE(shown->text().endsWith(u' ' + qs(alternative))) << shown->text().toStdString();
        for (int other = 0; other < motion::kValueLabelCount; ++other) {
            if (other != cell) {
                EXPECT_EQ(label(other)->text(), before[other]);
            }
        }
        // Below 10 000 the display and the table show the same digits.
        box->setEditText(box->itemText(0));
        // Switching back has to restore the very text from before, which also gives the next cell
        // its usual starting point.
        EXPECT_EQ(shown->text(), before[cell]);
    }
}
