// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu bar of the main window, and where the info window opens.

#include "mainwindow.h"

#include "infowindow.h"
#include "qtext.h"
#include "windowplacement.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

void MainWindow::createMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(qs(layout::mainWindow().menuBar));

    const auto addCommand = [this](QWidget *menu, const layout::MenuItem &item) {
        auto *action = new QAction(qs(item.caption), menu);
        menu->addAction(action);
        action->setObjectName(qs(item.name));
        connect(action, &QAction::triggered, this, [this, what = item.command] { runCommand(what); });
        if (!item.shortcut.empty()) {
            action->setShortcut(QKeySequence(qs(item.shortcut)));
            // Also from the info window, but not while a modal box is open.
            action->setShortcutContext(Qt::ApplicationShortcut);
        }
    };
    for (const layout::MenuItem &top : layout::menuBar()) {
        if (top.kind != layout::MenuKind::Menu) {
            addCommand(bar, top);
            continue;
        }
        QMenu *menu = bar->addMenu(qs(top.caption));
        menu->setObjectName(qs(top.name));
        for (const layout::MenuItem &item : top.entries) {
            if (item.kind == layout::MenuKind::Separator)
                menu->addSeparator();
            else
                addCommand(menu, item);
        }
    }
}

// Shows the info window where the table places it: centred on the desktop
// of all screens every time, also when it is open and was dragged aside. A
// hidden window is placed before it is shown, so that the window manager
// maps it where it belongs.
void MainWindow::showInfoWindow()
{
    const layout::Window &table = layout::infoWindow();
    if (table.placement == layout::Placement::CentreOnDesktop)
        keepCentred(m_infoWindow.get(), desktopArea);
    else if (table.placement == layout::Placement::CentreOnScreen)
        keepCentred(m_infoWindow.get(), screenArea);
    m_infoWindow->show();
    m_infoWindow->raise();
    m_infoWindow->activateWindow();
}
