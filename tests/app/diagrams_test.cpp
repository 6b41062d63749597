// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandtexts.h"
#include "imageview.h"
#include "openwindow.h"
#include "qtext.h"
#include "qtprinters.h"
#include "mainwindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Clicks the window's buttons and judges the diagrams by what is on the screen, grabbed as images.
// Single pixels show whether axes, marks and curves are where they belong. Whole images are
// compared to show that drawing can be repeated and that clearing restores the blank diagram.
struct DiagramButtons : OpenedWindow {
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // What the window shows of a diagram, read back from the screen.
    static QImage shown(ImageView *view) { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

} // namespace

TEST_F(DiagramButtons, DrawAfterBerechnenAndClearAgain)
{
    // Grabbed before anything is drawn; later steps compare with this image to prove that a
    // diagram is blank again.
    const QImage empty = shown(velocityDiagram());
    // The pixel positions below hold only for this size.
    EXPECT_EQ(empty.size(), QSize(1000, 230));
    EXPECT_EQ(empty.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(empty.pixelColor(500, 100), QColor(Qt::white));
    EXPECT_EQ(empty.pixelColor(5, 100), QColor(Qt::black)) << "the value axis";

    phaseSwitch(1)->setChecked(true);
    field(endTimeField(1))->setText(QStringLiteral("10"));
    field(endDistanceField(1))->setText(QStringLiteral("100"));
    click(calculateButton());
    click(drawButton());
    const QImage velocity = shown(velocityDiagram());
    const QImage acceleration = shown(accelerationDiagram());
    EXPECT_EQ(velocity.pixelColor(985, 220), QColor(Qt::black)) << "the phase-end mark";
    EXPECT_EQ(velocity.pixelColor(500, 225), QColor(Qt::black)) << "the time axis";
    // The curve runs from the value axis at x = 5 to the phase end at x = 985. Its middle is x =
    // 495, where v = 10 m/s, half the final speed.
    EXPECT_EQ(velocity.pixelColor(495, 120), QColor(Qt::red)) << "v rises from 0 to 20 m/s";
    // The acceleration is constant, so the curve is level and the column chosen does not matter.
    EXPECT_EQ(acceleration.pixelColor(500, 15), QColor(Qt::red)) << "a = 2 m/s² throughout";

    click(drawButton());
    EXPECT_EQ(shown(velocityDiagram()), velocity) << "drawing again gives the same pixels";

    click(clearDiagramsButton());
    EXPECT_EQ(shown(velocityDiagram()), empty);
    EXPECT_EQ(shown(accelerationDiagram()), empty);
    EXPECT_EQ(value(1, ValueRow::Acceleration)->text(), "2,0000 m/s²") << "values stay";

    // Without a fresh drawing the diagrams would already be blank and the reset would have nothing
    // to clear.
    click(drawButton());
    click(clearAllButton());
    EXPECT_EQ(shown(velocityDiagram()), empty) << "reset clears the diagrams";
}

TEST_F(DiagramButtons, HintWhenNothingWasComputed)
{
    const QString hint =
        qs(commands::text::kNothingComputed[0]) + QLatin1Char('\n') + qs(commands::text::kNothingComputed[1]);
    click(drawButton());
    EXPECT_EQ(messageBox()->toPlainText(), hint + QLatin1Char('\n')) << "above the box's first empty line";
    click(drawButton());
    // The two lines of the hint count as one message, and the repeated hint counts again.
    EXPECT_EQ(window->messages().messageCount(), 2);

    click(clearAllButton());
    click(drawButton());
    // After the reset the box has no empty line left for the hint to stand above, so the trailing
    // line break is gone.
    EXPECT_EQ(messageBox()->toPlainText(), hint);
}
