// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help popups: a right click, or the context-menu key, on a command
// button or a phase switch offers "?", which shows a help text.

#include "mainwindow.h"

#include "qtext.h"
#include "windowtexts.h"
#include "dialogs.h"
#include "widgetnames.h"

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

QMenu *MainWindow::createHelpPopup(const char *name, const char *text)
{
    auto *popup = new QMenu(this);
    popup->setObjectName(QLatin1String(name));
    QAction *item = popup->addAction(qs(windowtext::kHelpItem));
    item->setObjectName(QLatin1String(widgetname::kHelpItem));
    connect(item, &QAction::triggered, this, [text] { showHelpBox(qs(text)); });
    return popup;
}

void MainWindow::createPopups()
{
    using namespace widgetname;
    QMenu *const clearHelp = createHelpPopup(kClearHelp, windowtext::kReset);
    QMenu *const laterPhaseHelp = createHelpPopup(kLaterPhaseHelp, windowtext::kLaterPhase);

    auto *opener = new PopupOpener(this);
    opener->attach(m_calculateButton, createHelpPopup(kCalculateHelp, windowtext::kBerechnen));
    opener->attach(m_clearAllButton, clearHelp);
    opener->attach(m_drawButton, createHelpPopup(kDrawHelp, windowtext::kZeichnen));
    opener->attach(m_clearDiagramsButton, clearHelp);
    opener->attach(m_phaseSwitches[motion::kFirstPhase], createHelpPopup(kFirstPhaseHelp, windowtext::kPhase1));
    for (int k = motion::kFirstPhase + 1; k <= motion::kLastPhase; ++k)
        opener->attach(m_phaseSwitches[k], laterPhaseHelp);
}
