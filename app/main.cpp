// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "localeseparators.h"
#include "startup.h"
#include "mainwindow.h"

#include <QLocale>

int main(int, char *argv[])
{
    Application application(argv[0]);
    // The main window creates the hidden info window after its own controls.
    MainWindow window(separatorsFromLocale(QLocale::system()));
    window.showMaximized();
    return application.exec();
}
