// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu bar of the main window and its commands.

#include "mainwindow.h"

#include "dialogs.h"
#include "imageview.h"
#include "infowindow.h"
#include "qtext.h"
#include "widgetnames.h"
#include "windowplacement.h"
#include "windowtexts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

void MainWindow::createMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));

    const auto entry = [](QMenu *menu, const char *name, const char *caption) {
        QAction *item = menu->addAction(qs(caption));
        item->setObjectName(QLatin1String(name));
        return item;
    };
    // The menu repeats the buttons through their clicks, so each button's
    // handler runs exactly as for a mouse click.
    QMenu *file = bar->addMenu(qs(windowtext::kDateiMenu));
    file->setObjectName(QLatin1String(widgetname::kFileMenu));
    connect(entry(file, widgetname::kCalculateAction, windowtext::kBerechnenEntry), &QAction::triggered, this,
            [this] { m_calculateButton->click(); });
    connect(entry(file, widgetname::kDrawAction, windowtext::kDiagrammeZeichnenEntry), &QAction::triggered, this,
            [this] { m_drawButton->click(); });
    file->addSeparator();
    connect(entry(file, widgetname::kClearAllAction, windowtext::kAllesLoeschenEntry), &QAction::triggered, this,
            [this] { m_clearAllButton->click(); });
    connect(entry(file, widgetname::kClearDiagramsAction, windowtext::kDiagrammeLoeschenEntry), &QAction::triggered,
            this, [this] { m_clearDiagramsButton->click(); });
    file->addSeparator();
    QAction *closeItem = entry(file, widgetname::kCloseAction, windowtext::kSchliessenEntry);
    connect(closeItem, &QAction::triggered, this, &QWidget::close);
    // Alt+F4 also reaches the command from the info window, but not while a
    // modal box is open.
    closeItem->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    closeItem->setShortcutContext(Qt::ApplicationShortcut);

    QMenu *info = bar->addMenu(qs(windowtext::kInfoMenu));
    info->setObjectName(QLatin1String(widgetname::kInfoMenu));
    connect(entry(info, widgetname::kOpenInfoWindowAction, windowtext::kInfofensterEntry), &QAction::triggered, this,
            &MainWindow::openInfoWindow);

    QAction *backdrop = bar->addAction(qs(windowtext::kHintergrundfarbeEntry));
    backdrop->setObjectName(QLatin1String(widgetname::kBackdropAction));
    connect(backdrop, &QAction::triggered, this, &MainWindow::askAboutBackdrop);
}

// Shows the info window, centred on the desktop of all screens every time,
// also when it is open and was dragged aside. A hidden window is placed
// before it is shown, so that the window manager maps it where it belongs.
void MainWindow::openInfoWindow()
{
    keepCentred(m_infoWindow.get(), desktopArea);
    m_infoWindow->show();
    m_infoWindow->raise();
    m_infoWindow->activateWindow();
}

void MainWindow::askAboutBackdrop()
{
    const QMessageBox::StandardButton answer = askQuestion(
        this, qs(windowtext::kBackdropCaption), qs(windowtext::kBackdropQuestion));
    if (answer == QMessageBox::Yes)
        m_backdropView->hide();
    else if (answer == QMessageBox::No)
        m_backdropView->show();
}
