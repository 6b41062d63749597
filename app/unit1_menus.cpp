// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu bar of the main window and its commands.

#include "unit1.h"

#include "qtext.h"
#include "windowtexts.h"
#include "imageview.h"
#include "dialogs.h"
#include "unit2.h"
#include "windowplacement.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

void TForm1::createMenus()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    const auto action = [this](QMenu *menu, QAction *TForm1::*member, const char *name, const QString &caption,
                               void (TForm1::*handler)()) {
        QAction *item = menu->addAction(caption);
        item->setObjectName(QLatin1String(name));
        connect(item, &QAction::triggered, this, handler);
        this->*member = item;
        return item;
    };
    const auto separator = [this](QMenu *menu, QAction *TForm1::*member, const char *name) {
        QAction *item = menu->addSeparator();
        item->setObjectName(QLatin1String(name));
        this->*member = item;
    };

    Datei1 = MainMenu1->addMenu(qs(windowtext::kDateiMenu));
    Datei1->setObjectName(QStringLiteral("Datei1"));
    action(Datei1, &TForm1::Berechnen2, "Berechnen2", qs(windowtext::kBerechnenEntry), &TForm1::Berechnen2Click);
    action(Datei1, &TForm1::Berechnen1, "Berechnen1", qs(windowtext::kDiagrammeZeichnenEntry),
           &TForm1::Berechnen1Click);
    separator(Datei1, &TForm1::N7, "N7");
    action(Datei1, &TForm1::AllesLschen1, "AllesLschen1", qs(windowtext::kAllesLoeschenEntry),
           &TForm1::AllesLschen1Click);
    action(Datei1, &TForm1::Diagrammelschen1, "Diagrammelschen1", qs(windowtext::kDiagrammeLoeschenEntry),
           &TForm1::Diagrammelschen1Click);
    separator(Datei1, &TForm1::N8, "N8");
    action(Datei1, &TForm1::Schlieen1, "Schlieen1", qs(windowtext::kSchliessenEntry), &TForm1::Schlieen1Click);
    // Alt+F4 also reaches the command from the info window, but not while a
    // modal box is open.
    Schlieen1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    Schlieen1->setShortcutContext(Qt::ApplicationShortcut);

    Info1 = MainMenu1->addMenu(qs(windowtext::kInfoMenu));
    Info1->setObjectName(QStringLiteral("Info1"));
    action(Info1, &TForm1::Inofensterffnen1, "Inofensterffnen1", qs(windowtext::kInfofensterEntry),
           &TForm1::Inofensterffnen1Click);

    Hintergrundfarbe1 = MainMenu1->addAction(qs(windowtext::kHintergrundfarbeEntry));
    Hintergrundfarbe1->setObjectName(QStringLiteral("Hintergrundfarbe1"));
    connect(Hintergrundfarbe1, &QAction::triggered, this, &TForm1::Hintergrundfarbe1Click);
}

// The menu repeats the buttons through their clicks, so each button's
// handler runs exactly as for a mouse click.
void TForm1::Berechnen2Click() { Button1->click(); }
void TForm1::Berechnen1Click() { Button3->click(); }
void TForm1::AllesLschen1Click() { Button2->click(); }
void TForm1::Diagrammelschen1Click() { Button4->click(); }
void TForm1::Schlieen1Click() { close(); }

// Shows the info window, centred on the desktop of all screens every time,
// also when it is open and was dragged aside. A hidden window is placed
// before it is shown, so that the window manager maps it where it belongs.
void TForm1::Inofensterffnen1Click()
{
    keepCentred(Form2.get(), desktopArea);
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

void TForm1::Hintergrundfarbe1Click()
{
    const QMessageBox::StandardButton answer = askQuestion(
        this, qs(windowtext::kBackdropCaption), qs(windowtext::kBackdropQuestion));
    if (answer == QMessageBox::Yes)
        Image1->hide();
    else if (answer == QMessageBox::No)
        Image1->show();
}
