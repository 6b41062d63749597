// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's own texts in the windows, on a real X display: the context
// menus that Qt builds for edit fields, unit boxes, text boxes and scroll
// bars. Started like the program, through the same application object.

#include "separators.h"
#include "startup.h"
#include "mainwindow.h"
#include "infowindow.h"
#include "windowparts.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

void addEntries(const QMenu *menu, QStringList &entries)
{
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        // "&Kopieren\tCtrl+C" reads "Kopieren".
        entries << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        if (action->menu())
            addEntries(action->menu(), entries);
    }
}

// The entries of the context menu that a right click on `widget` opens,
// submenus included; none when it opens no menu. Some widgets run their menu
// in a loop of its own, others leave it open: it is read and closed either
// way.
QStringList contextMenuEntries(QWidget *widget)
{
    QStringList entries;
    const auto readAndClose = [&entries] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            addEntries(menu, entries);
            menu->close();
        }
    };
    QTimer inLoop;
    inLoop.setSingleShot(true);
    QObject::connect(&inLoop, &QTimer::timeout, readAndClose);
    inLoop.start(0);
    const QPoint at = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    readAndClose();
    return entries;
}

// Qt's English texts of the context menus it builds.
const QStringList kEnglishEntries = {
    "Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All", "Copy Link Location",
    "Insert Unicode control character", "Scroll here", "Left edge", "Top", "Right edge", "Bottom",
    "Page left", "Page up", "Page right", "Page down", "Scroll left", "Scroll up", "Scroll right",
    "Scroll down"};

struct Windows : testing::Test {
    MainWindow window{motion::kGermanSeparators};

    void SetUp() override
    {
        window.showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.infoWindow().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window.infoWindow()));
    }
};

} // namespace

TEST_F(Windows, ContextMenusOfFieldsAndBoxesAreGerman)
{
    const struct {
        const char *name;
        QWidget *widget;
        QStringList entries;
    } cases[] = {
        {"edit field", inputField(window, kStartTimeField),
         {"Rückgängig", "Kopieren", "Einfügen", "Alles auswählen"}},
        {"unit box", inputUnitBox(window, kStartTimeField)->lineEdit(),
         {"Rückgängig", "Kopieren", "Alles auswählen"}},
        {"display unit box", displayBoxOf(window, 1, ValueRow::Time)->lineEdit(),
         {"Rückgängig", "Kopieren", "Alles auswählen"}},
        {"message box", messageBox(window)->viewport(), {"Kopieren", "Alles auswählen"}},
        {"info text", infoText(window.infoWindow())->viewport(), {"Kopieren", "Alles auswählen"}},
        {"scroll bar", messageBox(window)->verticalScrollBar(), {"Hierher scrollen"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList entries = contextMenuEntries(c.widget);
        for (const QString &entry : c.entries)
            EXPECT_TRUE(entries.contains(entry)) << entry.toStdString() << " not in: "
                                                 << entries.join(", ").toStdString();
    }
}

TEST_F(Windows, NoContextMenuOfEitherWindowSpeaksEnglish)
{
    QList<QWidget *> widgets{&window, &window.infoWindow()};
    widgets += window.findChildren<QWidget *>();
    widgets += window.infoWindow().findChildren<QWidget *>();
    int menus = 0;
    for (QWidget *widget : widgets) {
        const QStringList entries = contextMenuEntries(widget);
        menus += !entries.isEmpty();
        for (const QString &entry : entries)
            EXPECT_FALSE(kEnglishEntries.contains(entry))
                << entry.toStdString() << " in the menu of " << widget->metaObject()->className() << " "
                << widget->objectName().toStdString();
    }
    // Edit fields, unit boxes, both text boxes, scroll bars and help popups.
    EXPECT_GT(menus, 40);
}

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    Application application(argv[0]);
    return RUN_ALL_TESTS();
}
