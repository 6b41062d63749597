// The menu bar of the main window.

#include "unit1.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// Fills the window's menu bar with two menus and one entry directly on the bar, in the order of
// the calls. Each item is stored in a member of the window and gets that member's name as its
// object name, so findChild() can reach it too. No signals are connected here; that has to happen
// after this call, once the actions exist.
void TForm1::createMenus()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    // The pointer to member lets one lambda fill any QAction field of the window; the menu owns
    // the action.
    const auto action = [this](QMenu *menu, QAction *TForm1::*member, const char *name, const QString &caption) {
        QAction *item = menu->addAction(caption);
        item->setObjectName(QLatin1String(name));
        this->*member = item;
        return item;
    };
    const auto separator = [this](QMenu *menu, QAction *TForm1::*member, const char *name) {
        QAction *item = menu->addSeparator();
        item->setObjectName(QLatin1String(name));
        this->*member = item;
    };

    Datei1 = MainMenu1->addMenu(QStringLiteral("Datei"));
    Datei1->setObjectName(QStringLiteral("Datei1"));
    action(Datei1, &TForm1::Berechnen2, "Berechnen2", QStringLiteral("Berechnen"));
    action(Datei1, &TForm1::Berechnen1, "Berechnen1", QStringLiteral("Diagramme Zeichnen"));
    separator(Datei1, &TForm1::N7, "N7");
    action(Datei1, &TForm1::AllesLschen1, "AllesLschen1", QStringLiteral("Alles löschen"));
    action(Datei1, &TForm1::Diagrammelschen1, "Diagrammelschen1", QStringLiteral("Diagramme löschen"));
    separator(Datei1, &TForm1::N8, "N8");
    action(Datei1, &TForm1::Schlieen1, "Schlieen1", QStringLiteral("Schließen"));

    Info1 = MainMenu1->addMenu(QStringLiteral("Info"));
    Info1->setObjectName(QStringLiteral("Info1"));
    action(Info1, &TForm1::Inofensterffnen1, "Inofensterffnen1", QStringLiteral("Infofenster öffnen"));

    // Has no submenu, so choosing it on the bar triggers the action at once.
    Hintergrundfarbe1 = MainMenu1->addAction(QStringLiteral("Hintergrundfarbe"));
    Hintergrundfarbe1->setObjectName(QStringLiteral("Hintergrundfarbe1"));
}
