// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagramtexts.h"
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

struct DiagramButtons : OpenedWindow {
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // What the window shows of a diagram, read back from the screen.
    static QImage shown(ImageView *view) { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

} // namespace

TEST_F(DiagramButtons, DrawAfterBerechnenAndClearAgain)
{
    const QImage empty = shown(form->Imagevt);
    EXPECT_EQ(empty.size(), QSize(1000, 230));
    EXPECT_EQ(empty.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(empty.pixelColor(500, 100), QColor(Qt::white));
    EXPECT_EQ(empty.pixelColor(5, 100), QColor(Qt::black)) << "the value axis";

    form->CheckBox1->setChecked(true);
    form->Edit5->setText(QStringLiteral("10"));
    form->Edit6->setText(QStringLiteral("100"));
    click(form->Button1);
    click(form->Button3);
    const QImage velocity = shown(form->Imagevt);
    const QImage acceleration = shown(form->Imageat);
    EXPECT_EQ(velocity.pixelColor(985, 220), QColor(Qt::black)) << "the phase-end mark";
    EXPECT_EQ(velocity.pixelColor(500, 225), QColor(Qt::black)) << "the time axis";
    EXPECT_EQ(velocity.pixelColor(495, 120), QColor(Qt::red)) << "v rises from 0 to 20 m/s";
    EXPECT_EQ(acceleration.pixelColor(500, 15), QColor(Qt::red)) << "a = 2 m/s² throughout";

    click(form->Button3);
    EXPECT_EQ(shown(form->Imagevt), velocity) << "drawing again gives the same pixels";

    click(form->Button4);
    EXPECT_EQ(shown(form->Imagevt), empty);
    EXPECT_EQ(shown(form->Imageat), empty);
    EXPECT_EQ(form->Label88->text(), "2,0000 m/s²") << "values stay";

    click(form->Button3);
    click(form->Button2);
    EXPECT_EQ(shown(form->Imagevt), empty) << "reset clears the diagrams";
}

TEST_F(DiagramButtons, HintWhenNothingWasComputed)
{
    const QString hint =
        qs(diagrams::text::kNothingComputed1) + QLatin1Char('\n') + qs(diagrams::text::kNothingComputed2);
    click(form->Button3);
    EXPECT_EQ(form->Memo1->toPlainText(), hint + QLatin1Char('\n')) << "above the box's first empty line";
    click(form->Button3);
    EXPECT_EQ(form->motionState().MessageCount, 2);

    click(form->Button2);
    click(form->Button3);
    EXPECT_EQ(form->Memo1->toPlainText(), hint);
}
