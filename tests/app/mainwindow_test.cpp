// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "openwindow.h"
#include "qtext.h"
#include "qtprinters.h"
#include "texts.h"
#include "mainwindow.h"
#include "valuelabels.h"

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

const QColor kRed(255, 0, 0);

// The opened window, with ways to find and type into its controls.
struct OpenWindow : OpenedWindow {
    template <typename W>
    W *control(const char *name) const
    {
        W *widget = form->findChild<W *>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QColor windowColour() const { return QApplication::palette(form->Edit1).color(QPalette::Base); }

    void type(QLineEdit *field, const QString &text)
    {
        field->clear();
        QTest::keyClicks(field, text);
    }

    void clickBerechnen() { QTest::mouseClick(form->Button1, Qt::LeftButton); }

    QStringList memoLines() const
    {
        const QString text = form->Memo1->toPlainText();
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    }
};

// The widget that takes part in the tab order: a combo box for its line edit.
QWidget *tabStop(QWidget *widget)
{
    if (widget && qobject_cast<QComboBox *>(widget->parentWidget()))
        return widget->parentWidget();
    return widget;
}

} // namespace

TEST_F(OpenWindow, ShowsItsStartingContents)
{
    EXPECT_EQ(form->windowTitle(), "Tachoplan");
    EXPECT_TRUE(form->isMaximized());
    EXPECT_EQ(QApplication::focusWidget(), form->Edit1);

    for (const char *name : {"Edit1", "Edit2", "Edit3"})
        EXPECT_EQ(control<QLineEdit>(name)->text(), "0") << name;
    for (const char *name : {"Edit5", "Edit6", "Edit9", "Edit10", "Edit13", "Edit14", "Edit17", "Edit18",
                             "Edit21", "Edit22"})
        EXPECT_EQ(control<QLineEdit>(name)->text(), "") << name;
    for (int k = 1; k <= 5; ++k) {
        QCheckBox *box = control<QCheckBox>(qPrintable(QStringLiteral("CheckBox%1").arg(k)));
        EXPECT_FALSE(box->isChecked());
        EXPECT_EQ(box->text(), QStringLiteral("Phase %1").arg(k));
    }

    const QList<QComboBox *> boxes = form->findChildren<QComboBox *>();
    EXPECT_EQ(boxes.size(), 13 + 18);
    for (QComboBox *box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_TRUE(box->isEditable());
        ASSERT_EQ(box->count(), 2);
        EXPECT_EQ(box->currentText(), box->itemText(0));
        EXPECT_TRUE(box->itemText(0) == "s" || box->itemText(0) == "m" || box->itemText(0) == "m/s");
    }
    EXPECT_EQ(form->ComboBox3->itemText(1), "km/h");
    EXPECT_EQ(form->ComboBox21->itemText(1), "h");
    EXPECT_EQ(form->ComboBox57->itemText(1), "km");

    const struct {
        const char *label;
        std::string_view text;
    } values[] = {{"Label40", motion::text::kZeroTime},   {"Label71", motion::text::kZeroDistance},
                  {"Label73", motion::text::kZeroSpeed},  {"Label85", motion::text::kZeroTime},
                  {"Label88", motion::text::kZeroAccel},  {"Label99", motion::text::kZeroSpeed},
                  {"Label102", motion::text::kZeroDistance}, {"Label104", motion::text::kZeroAccel}};
    for (const auto &v : values)
        EXPECT_EQ(control<QLabel>(v.label)->text(), qs(v.text)) << v.label;
    EXPECT_EQ(control<QLabel>("Label54")->text(),
              "\"Phase ...\" gesetzt werden. Dadurch wird die Phase aktiviert");
    EXPECT_EQ(control<QPushButton>("Button4")->text(), "Diagramme löschen");

    EXPECT_TRUE(form->Memo1->isReadOnly());
    EXPECT_EQ(form->Memo1->toPlainText(), "");
    EXPECT_EQ(form->messages().lineCount(), 1);
    EXPECT_EQ(form->messages().line(0), "");
}

TEST_F(OpenWindow, ControlsStandAtTheirPlacesInTheScrolledView)
{
    auto *area = control<QScrollArea>("ClientArea");
    QScrollBar *vertical = area->verticalScrollBar();
    ASSERT_GT(vertical->maximum(), 10) << "the offscreen screen is smaller than the content";
    EXPECT_EQ(vertical->value(), 10);
    EXPECT_EQ(vertical->singleStep(), 8);
    EXPECT_EQ(area->widget()->size(), QSize(1005, 934));

    const struct {
        const char *name;
        QRect listed; // relative to the client area scrolled down by 10
    } places[] = {
        {"Edit1", {32, 46, 57, 21}},        {"ComboBox22", {936, 70, 49, 21}},
        {"ComboBox53", {776, 230, 49, 21}}, {"CheckBox5", {880, 6, 89, 17}},
        {"Button4", {520, 134, 121, 25}},   {"Memo1", {8, 326, 997, 73}},
        {"Imageat", {4, 694, 1000, 230}},   {"Image1", {0, -18, 1001, 321}},
    };
    for (const auto &p : places) {
        QWidget *widget = control<QWidget>(p.name);
        const QRect inViewport(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
        EXPECT_EQ(inViewport, p.listed) << p.name;
    }
    EXPECT_EQ(control<QLabel>("Label88")->pos(), QPoint(200, 288));
    EXPECT_EQ(control<QLabel>("Label30")->autoFillBackground(), false);
    EXPECT_EQ(control<QLabel>("Label27")->font().pixelSize(), 16);
    EXPECT_TRUE(control<QLabel>("Label27")->font().underline());
}

TEST_F(OpenWindow, TabVisitsTheControlsInOrder)
{
    const QStringList expected = QStringLiteral(
        "Edit1 Edit2 Edit3 Edit5 Edit6 Edit9 Edit10 Edit13 Edit14 Edit17 Edit18 Edit21 Edit22 "
        "ComboBox1 ComboBox2 ComboBox3 ComboBox5 ComboBox6 ComboBox9 ComboBox10 ComboBox13 ComboBox14 "
        "ComboBox17 ComboBox18 ComboBox21 ComboBox22 CheckBox1 CheckBox2 CheckBox3 CheckBox4 CheckBox5 "
        "Button1 Button2 ComboBox4 ComboBox8 ComboBox12 ComboBox16 ComboBox20 ComboBox24 ComboBox32 "
        "ComboBox36 ComboBox40 ComboBox48 ComboBox49 ComboBox50 ComboBox52 ComboBox53 ComboBox54 "
        "ComboBox56 ComboBox57 ComboBox58 Memo1 Button3 Button4 Edit1").split(QLatin1Char(' '));
    QStringList visited{tabStop(QApplication::focusWidget())->objectName()};
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << tabStop(QApplication::focusWidget())->objectName();
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(OpenWindow, BerechnenReportsTheStartFields)
{
    namespace t = motion::text;
    enum Colour { Window, Red };
    struct Case {
        const char *name;
        QString time, distance, speed;
        QStringList lines;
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
        SetUp();
        QLineEdit *fields[] = {form->Edit1, form->Edit2, form->Edit3};
        type(form->Edit1, c.time);
        type(form->Edit2, c.distance);
        type(form->Edit3, c.speed);
        clickBerechnen();
        EXPECT_EQ(memoLines(), c.lines);
        EXPECT_EQ(form->motionState().MessageCount, c.lines.size());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(fields[i]->palette().color(QPalette::Base), c.colours[i] == Red ? kRed : windowColour())
                << "field " << i;
    }
}

TEST_F(OpenWindow, BerechnenReadsEveryFieldAndRecolours)
{
    type(form->Edit1, "1,5");
    type(form->Edit5, "3");
    type(form->Edit22, "7,25");
    type(form->Edit14, "3x");
    clickBerechnen();
    const motion::MotionState &state = form->motionState();
    EXPECT_EQ(state.EnteredTime[0], 1.5);
    EXPECT_EQ(state.EnteredTime[1], 3.0);
    EXPECT_EQ(state.EnteredDistance[5], 7.25);
    EXPECT_EQ(state.DistancePresent[3], 0);
    EXPECT_EQ(form->Edit14->palette().color(QPalette::Base), kRed);
    EXPECT_TRUE(memoLines().isEmpty());

    // A red field turns back when it reads, and stays red when emptied.
    type(form->Edit14, "4");
    type(form->Edit5, "3y");
    clickBerechnen();
    EXPECT_EQ(form->Edit14->palette().color(QPalette::Base), windowColour());
    EXPECT_EQ(form->Edit5->palette().color(QPalette::Base), kRed);
    EXPECT_EQ(state.EnteredTime[1], 3.0);
    EXPECT_EQ(state.TimePresent[1], 1);

    type(form->Edit5, "");
    clickBerechnen();
    EXPECT_EQ(form->Edit5->palette().color(QPalette::Base), kRed);
    EXPECT_EQ(state.TimePresent[1], 0);
}

TEST(MainWindowLocale, FullStopLocaleReadsFullStops)
{
    TForm1 form(motion::kEnglishSeparators);
    form.show();
    form.Edit1->setText(QStringLiteral("12.5"));
    form.Edit2->setText(QStringLiteral("12,5"));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_EQ(form.motionState().EnteredTime[0], 12.5);
    EXPECT_EQ(form.Memo1->toPlainText(), qs(motion::text::kMalformedStartDistance));
}

TEST_F(OpenWindow, UnitBoxesCompleteFromTheirListAndKeepTwoItems)
{
    QComboBox *box = form->ComboBox2;
    ASSERT_NE(box->completer(), nullptr);
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), "k");
    EXPECT_EQ(box->currentText(), "km");

    // Any text may stand in a unit box; Enter does not add it to the list.
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), "xyz");
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(box->currentText(), "xyz");
    EXPECT_EQ(box->count(), 2);
}

TEST_F(OpenWindow, EachDisplayBoxStandsBesideItsLabelAndRewritesOnlyIt)
{
    form->CheckBox1->setChecked(true);
    type(form->Edit5, "7200");
    type(form->Edit6, "3000");
    clickBerechnen();

    for (int i = 0; i < motion::kValueLabelCount; ++i) {
        const ValueLabelControls &controls = kValueLabelControls[i];
        QLabel *label = form.get()->*controls.label.member;
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(label->objectName(), QLatin1String(controls.label.name));
        if (!controls.box)
            continue;
        QComboBox *box = form.get()->*controls.box.member;
        EXPECT_EQ(box->objectName(), QLatin1String(controls.box.name));
        EXPECT_EQ(box->y(), label->y());
        EXPECT_GT(box->x(), label->x());
        EXPECT_LT(box->x() - label->x(), 120) << "in the label's column";

        QStringList before;
        for (const ValueLabelControls &other : kValueLabelControls)
            before << (form.get()->*other.label.member)->text();
        box->setEditText(box->itemText(1));
        const motion::ValueCell cell = motion::kValueCells[i];
        const std::string_view alternative = motion::unitNames(*motion::displayQuantity(cell.row)).alternative;
        EXPECT_TRUE(label->text().endsWith(u' ' + qs(alternative))) << label->text().toStdString();
        for (int j = 0; j < motion::kValueLabelCount; ++j) {
            if (j != i) {
                EXPECT_EQ((form.get()->*kValueLabelControls[j].label.member)->text(), before[j]);
            }
        }
        // Below 10 000 the display and the table show the same digits.
        box->setEditText(box->itemText(0));
        EXPECT_EQ(label->text(), before[i]);
    }
}
