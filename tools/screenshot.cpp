// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves a picture of the main window after a worked example: three phases
// typed in, "Berechnen" and "Diagramme" clicked, so the value table and both
// diagrams are filled. The README and the AppStream metadata show it.
//
//   QT_QPA_PLATFORM=offscreen screenshot OUTPUT.png
//
// scripts/screenshot.sh builds and runs it.

#include "mainwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>

#include <cstdio>

namespace {

struct Phase {
    QCheckBox *tick;
    QLineEdit *endTime;
    QLineEdit *endDistance;
    const char *time;
    const char *distance;
};

// The whole content without scroll bars: the client area's content under the
// menu bar.
QSize fullSize(TForm1 &form)
{
    if (auto *area = qobject_cast<QScrollArea *>(form.centralWidget()); area && area->widget())
        return area->widget()->size() + QSize(0, form.menuBar()->sizeHint().height());
    return {1040, 1000};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: screenshot OUTPUT.png\n");
        return 2;
    }

    TForm1 form(motion::kGermanSeparators);
    form.resize(fullSize(form));
    form.show();
    QApplication::processEvents();

    // Start at 0 s, 0 m, 0 m/s (the fields' defaults); speed up, cruise,
    // brake.
    const Phase phases[] = {
        {form.CheckBox1, form.Edit5, form.Edit6, "10", "100"},
        {form.CheckBox2, form.Edit9, form.Edit10, "20", "300"},
        {form.CheckBox3, form.Edit13, form.Edit14, "30", "450"},
    };
    for (const Phase &phase : phases) {
        if (!phase.tick->isChecked())
            phase.tick->click();
        phase.endTime->setText(QString::fromLatin1(phase.time));
        phase.endDistance->setText(QString::fromLatin1(phase.distance));
    }
    // As with the mouse: the clicked button takes the focus, so no text
    // cursor blinks in an input field.
    form.Button1->setFocus(Qt::MouseFocusReason);
    form.Button1->click();
    form.Button3->setFocus(Qt::MouseFocusReason);
    form.Button3->click();
    QApplication::processEvents();

    const QString output = arguments.at(1);
    if (!form.grab().save(output, "PNG")) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
