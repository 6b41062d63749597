// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help popups: a right click, or the context-menu key, on a command
// button or a phase switch offers "?", which shows a help text.

#include "mainwindow.h"

#include "qtext.h"
#include "windowtexts.h"
#include "dialogs.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>

namespace {

// Opens a control's popup on its context-menu event: at the mouse pointer, or
// from the keyboard at the control's top left corner. The control itself
// never sees the event, so a button is not clicked and a check box not
// toggled.
class PopupOpener : public QObject {
public:
    using QObject::QObject;

    void attach(QWidget *control, QMenu *popup)
    {
        m_popups.insert(control, popup);
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        auto *control = static_cast<QWidget *>(watched);
        const auto *menuEvent = static_cast<QContextMenuEvent *>(event);
        const QPoint at = menuEvent->reason() == QContextMenuEvent::Keyboard
                              ? control->mapToGlobal(QPoint(0, 0))
                              : menuEvent->globalPos();
        m_popups.value(control)->popup(at);
        return true;
    }

private:
    QHash<QWidget *, QMenu *> m_popups;
};


} // namespace

void TForm1::createPopups()
{
    const auto popup = [this](QMenu *TForm1::*menu, const char *menuName, QAction *TForm1::*item,
                              const char *itemName, void (TForm1::*handler)()) {
        QMenu *created = new QMenu(this);
        created->setObjectName(QLatin1String(menuName));
        QAction *action = created->addAction(qs(windowtext::kHelpItem));
        action->setObjectName(QLatin1String(itemName));
        connect(action, &QAction::triggered, this, handler);
        this->*menu = created;
        this->*item = action;
    };
    popup(&TForm1::Popupberechnen, "Popupberechnen", &TForm1::N1, "N1", &TForm1::N1Click);
    popup(&TForm1::Popupreset, "Popupreset", &TForm1::N2, "N2", &TForm1::N2Click);
    popup(&TForm1::Popupzeichnen, "Popupzeichnen", &TForm1::N3, "N3", &TForm1::N3Click);
    // Kept with its text, but no control opens it: "Diagramme löschen"
    // shares the popup of "Alles Löschen".
    popup(&TForm1::Popupdiagrammeloeschen, "Popupdiagrammeloeschen", &TForm1::N4, "N4", &TForm1::N4Click);
    popup(&TForm1::Popupcheckboxen, "Popupcheckboxen", &TForm1::N5, "N5", &TForm1::N5Click);
    popup(&TForm1::Popupcheckbox1, "Popupcheckbox1", &TForm1::N6, "N6", &TForm1::N6Click);

    auto *opener = new PopupOpener(this);
    opener->attach(Button1, Popupberechnen);
    opener->attach(Button2, Popupreset);
    opener->attach(Button3, Popupzeichnen);
    opener->attach(Button4, Popupreset);
    opener->attach(CheckBox1, Popupcheckbox1);
    for (QCheckBox *box : {CheckBox2, CheckBox3, CheckBox4, CheckBox5})
        opener->attach(box, Popupcheckboxen);
}

void TForm1::N1Click() { showHelpBox(qs(windowtext::kBerechnen)); }
void TForm1::N2Click() { showHelpBox(qs(windowtext::kReset)); }
void TForm1::N3Click() { showHelpBox(qs(windowtext::kZeichnen)); }
void TForm1::N4Click() { showHelpBox(qs(windowtext::kDiagrammeLoeschen)); }
void TForm1::N5Click() { showHelpBox(qs(windowtext::kLaterPhase)); }
void TForm1::N6Click() { showHelpBox(qs(windowtext::kPhase1)); }
