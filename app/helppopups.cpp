// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help popups: a right click, or the context-menu key, on a command
// button or a phase switch offers "?", which shows a help text.

#include "mainwindow.h"

#include "qtext.h"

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
        // The table's keyboard anchor is the control's top left corner.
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

QMenu *MainWindow::createHelpPopup(const layout::HelpPopup &help)
{
    auto *popup = new QMenu(this);
    popup->setObjectName(qs(help.name));
    QAction *item = popup->addAction(qs(help.itemCaption));
    item->setObjectName(qs(help.itemName));
    connect(item, &QAction::triggered, this, [this, name = help.name] { render(m_session.chooseHelp(name)); });
    return popup;
}

void MainWindow::createPopups()
{
    QHash<QString, QMenu *> popups;
    for (const layout::HelpPopup &help : layout::helpPopups())
        popups.insert(qs(help.name), createHelpPopup(help));

    auto *opener = new PopupOpener(this);
    for (const layout::Control &control : layout::mainWindow().controls) {
        if (!control.helpPopup.empty())
            opener->attach(findChild<QWidget *>(qs(control.name)), popups.value(qs(control.helpPopup)));
    }
}
