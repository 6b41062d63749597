// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A real click through the main window on the offscreen platform: from the
// mouse click on "Berechnen" or "Diagramme" through the handler to the labels
// and images updated and the whole window painted again. The repaint alone
// is measured beside them as the floor the clicks stand on.

#include "mainwindow.h"
#include "widgetnames.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

template <typename W>
W *find(const MainWindow &window, const QString &name)
{
    return window.findChild<W *>(name);
}

template <typename W>
W *find(const MainWindow &window, const char *name)
{
    return find<W>(window, QLatin1String(name));
}

// The five-phase exercise in mixed units of the core's "Berechnen"
// benchmark, typed into the window.
std::unique_ptr<MainWindow> openExercise()
{
    auto window = std::make_unique<MainWindow>(motion::kGermanSeparators);
    window->showMaximized();
    QApplication::setActiveWindow(window.get());
    (void)QTest::qWaitForWindowExposed(window.get());

    // By field index: start time, end times, start distance, end distances,
    // start speed.
    const char *const fields[motion::kInputFieldCount] = {
        "0", "10", "0,02", "30", "40,5", "1E2", "0", "100", "0,3", "450", "500", "500,25", "3,6",
    };
    for (int field = 0; field < motion::kInputFieldCount; ++field)
        find<QLineEdit>(*window, widgetname::inputField(field))->setText(QString::fromUtf8(fields[field]));
    const std::pair<int, const char *> units[] = {
        {motion::kStartTimeField, "s"},      {motion::kStartDistanceField, "m"}, {motion::endTimeField(2), "h"},
        {motion::endDistanceField(2), "km"}, {motion::kStartSpeedField, "km/h"},
    };
    for (const auto &[field, unit] : units)
        find<QComboBox>(*window, widgetname::inputUnitBox(field))->setEditText(QString::fromUtf8(unit));
    for (int phase = motion::kFirstPhase; phase <= motion::kLastPhase; ++phase)
        find<QCheckBox>(*window, widgetname::phaseSwitch(phase))->setChecked(true);
    QApplication::processEvents();
    return window;
}

void window_berechnen(benchmark::State &run)
{
    const auto window = openExercise();
    QLineEdit *const startSpeed = find<QLineEdit>(*window, widgetname::inputField(motion::kStartSpeedField));
    QPushButton *const calculate = find<QPushButton>(*window, widgetname::kCalculateButton);
    // Two start speeds in turn, so every click rewrites the value labels.
    const QString speeds[] = {QStringLiteral("3,6"), QStringLiteral("7,2")};
    int turn = 0;
    for (auto _ : run) {
        run.PauseTiming();
        startSpeed->setText(speeds[turn ^= 1]);
        run.ResumeTiming();
        QTest::mouseClick(calculate, Qt::LeftButton);
        window->repaint();
    }
}
BENCHMARK(window_berechnen)->Unit(benchmark::kMicrosecond);

void window_diagramme(benchmark::State &run)
{
    const auto window = openExercise();
    QTest::mouseClick(find<QPushButton>(*window, widgetname::kCalculateButton), Qt::LeftButton);
    QPushButton *const draw = find<QPushButton>(*window, widgetname::kDrawButton);
    for (auto _ : run) {
        QTest::mouseClick(draw, Qt::LeftButton);
        window->repaint();
    }
}
BENCHMARK(window_diagramme)->Unit(benchmark::kMicrosecond);

void window_repaint(benchmark::State &run)
{
    const auto window = openExercise();
    for (auto _ : run)
        window->repaint();
}
BENCHMARK(window_repaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
