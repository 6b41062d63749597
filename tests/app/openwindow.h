// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mainwindow.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A freshly built main window with German separators, opened maximized and
// active as the program opens it. Calling SetUp() again starts over with a
// new window.
struct OpenedWindow : testing::Test {
    std::unique_ptr<TForm1> form;

    void SetUp() override
    {
        form = std::make_unique<TForm1>(motion::kGermanSeparators);
        form->showMaximized();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
};
