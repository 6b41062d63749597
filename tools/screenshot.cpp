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
#include "widgetnames.h"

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
    const char *time;
    const char *distance;
};

template <typename W>
W *find(const MainWindow &window, const QString &name)
{
    return window.findChild<W *>(name);
}

// The whole content without scroll bars: the client area's content under the
// menu bar.
QSize fullSize(MainWindow &window)
{
    if (auto *area = qobject_cast<QScrollArea *>(window.centralWidget()); area && area->widget())
        return area->widget()->size() + QSize(0, window.menuBar()->sizeHint().height());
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

    MainWindow window(motion::kGermanSeparators);
    window.resize(fullSize(window));
    window.show();
    QApplication::processEvents();

    // Start at 0 s, 0 m, 0 m/s (the fields' defaults); speed up, cruise,
    // brake.
    const Phase phases[] = {{"10", "100"}, {"20", "300"}, {"30", "450"}};
    for (int k = 1; k <= 3; ++k) {
        const Phase &phase = phases[k - 1];
        auto *phaseSwitch = find<QCheckBox>(window, widgetname::phaseSwitch(k));
        if (!phaseSwitch->isChecked())
            phaseSwitch->click();
        find<QLineEdit>(window, widgetname::inputField(motion::endTimeField(k)))
            ->setText(QString::fromLatin1(phase.time));
        find<QLineEdit>(window, widgetname::inputField(motion::endDistanceField(k)))
            ->setText(QString::fromLatin1(phase.distance));
    }
    // As with the mouse: the clicked button takes the focus, so no text
    // cursor blinks in an input field.
    for (const char *name : {widgetname::kCalculateButton, widgetname::kDrawButton}) {
        auto *button = find<QPushButton>(window, QLatin1String(name));
        button->setFocus(Qt::MouseFocusReason);
        button->click();
    }
    QApplication::processEvents();

    const QString output = arguments.at(1);
    if (!window.grab().save(output, "PNG")) {
        std::fprintf(stderr, "screenshot: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
