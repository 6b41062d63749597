// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A real click through the main window on the offscreen platform: from the
// mouse click on "Berechnen" or "Diagramme" through the handler to the labels
// and images updated and the whole window painted again. The repaint alone
// is measured beside them as the floor the clicks stand on.

#include "mainwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The five-phase exercise in mixed units of the core's "Berechnen"
// benchmark, typed into the window.
std::unique_ptr<TForm1> openExercise()
{
    auto form = std::make_unique<TForm1>(motion::kGermanSeparators);
    form->showMaximized();
    QApplication::setActiveWindow(form.get());
    (void)QTest::qWaitForWindowExposed(form.get());

    const std::pair<QLineEdit *, const char *> fields[] = {
        {form->Edit1, "0"},    {form->Edit5, "10"},   {form->Edit9, "0,02"},  {form->Edit13, "30"},
        {form->Edit17, "40,5"}, {form->Edit21, "1E2"}, {form->Edit2, "0"},    {form->Edit6, "100"},
        {form->Edit10, "0,3"},  {form->Edit14, "450"}, {form->Edit18, "500"}, {form->Edit22, "500,25"},
        {form->Edit3, "3,6"},
    };
    for (const auto &[field, text] : fields)
        field->setText(QString::fromUtf8(text));
    form->ComboBox1->setEditText(QStringLiteral("s"));
    form->ComboBox2->setEditText(QStringLiteral("m"));
    form->ComboBox9->setEditText(QStringLiteral("h"));
    form->ComboBox10->setEditText(QStringLiteral("km"));
    form->ComboBox3->setEditText(QStringLiteral("km/h"));
    for (QCheckBox *box : {form->CheckBox1, form->CheckBox2, form->CheckBox3, form->CheckBox4, form->CheckBox5})
        box->setChecked(true);
    QApplication::processEvents();
    return form;
}

void window_berechnen(benchmark::State &run)
{
    const auto form = openExercise();
    // Two start speeds in turn, so every click rewrites the value labels.
    const QString speeds[] = {QStringLiteral("3,6"), QStringLiteral("7,2")};
    int turn = 0;
    for (auto _ : run) {
        run.PauseTiming();
        form->Edit3->setText(speeds[turn ^= 1]);
        run.ResumeTiming();
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        form->repaint();
    }
}
BENCHMARK(window_berechnen)->Unit(benchmark::kMicrosecond);

void window_diagramme(benchmark::State &run)
{
    const auto form = openExercise();
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    for (auto _ : run) {
        QTest::mouseClick(form->Button3, Qt::LeftButton);
        form->repaint();
    }
}
BENCHMARK(window_diagramme)->Unit(benchmark::kMicrosecond);

void window_repaint(benchmark::State &run)
{
    const auto form = openExercise();
    for (auto _ : run)
        form->repaint();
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
