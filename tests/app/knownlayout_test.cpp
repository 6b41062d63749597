// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the desktop windows show, compared with the committed list of it
// (tests/layout/known-layout.txt), control by control.

#include "apptitle.h"
#include "knownlayoutfile.h"
#include "modalboxes.h"
#include "openwindow.h"
#include "qtprinters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

// The widget that takes part in the tab order: a combo box for its line edit.
QWidget *tabStop(QWidget *widget)
{
    // Null is passed through, since there may be no focus widget to ask about. Only the direct
    // parent is looked at, which is enough for a combo box's line edit.
    if (widget && qobject_cast<QComboBox *>(widget->parentWidget()))
        return widget->parentWidget();
    return widget;
}

// Line edits, combo boxes and other kinds not handled here give an empty text, so their caption
// cell in the file has to be empty too.
QString shownCaption(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *edit = qobject_cast<QPlainTextEdit *>(widget))
        return edit->toPlainText();
    return {};
}

// Builds the text in the order the file uses: a 16 pixel font that is bold and underlined reads
// "16 bold underline". A font set in points has a pixel size of -1 and so matches no sensible row.
QString shownFont(const QFont &font)
{
    QString out = QString::number(font.pixelSize());
    if (font.bold())
        out += QStringLiteral(" bold");
    if (font.underline())
        out += QStringLiteral(" underline");
    return out;
}

// Checks each control of `section` in `window`: place relative to `origin`
// (moved down by `top`), caption, font, background, accessible texts and
// unit list. Returns the tab stops in their order.
QList<QWidget *> checkControls(const QWidget &window, const QWidget *origin, int top, const QString &section)
{
    // Keyed by the tab number and therefore sorted by it, so the rows of a section need not stand
    // in tab order.
    QMap<int, QWidget *> tabStops;
    const KnownSection rows = knownSection(section);
    EXPECT_FALSE(rows.isEmpty());
    for (const KnownRow &row : rows) {
        const QString name = row["name"];
        SCOPED_TRACE(name.toStdString());
        QWidget *widget = window.findChild<QWidget *>(name);
        // A missing widget is reported and skipped, so the remaining rows are still checked. It is
        // also absent from the returned stops.
        if (!widget) {
            ADD_FAILURE() << "no widget " << name.toStdString();
            continue;
        }
        const QPoint at = widget->mapTo(origin, QPoint(0, 0));
        // With a top of 10, a row that lists y = 46 expects the control at y = 56 on the origin
        // widget.
        EXPECT_EQ(at, QPoint(row.number("x"), row.number("y") + top)) << "place";
        // A width of zero, or a cell that is not a number and so reads as zero, leaves the size
        // unchecked.
        if (row.number("width") > 0) {
            EXPECT_EQ(widget->size(), QSize(row.number("width"), row.number("height"))) << "size";
        }
        // A value label shows the value the commands wrote, not a caption.
        if (row["kind"] != QLatin1String("valueLabel")) {
            EXPECT_EQ(shownCaption(widget), row["caption"]) << "caption";
        }
        EXPECT_EQ(shownFont(widget->font()), row["font"]) << "font";
        // Only labels and check boxes are held to the "opaque" column; for other controls that
        // cell is not read.
        if (qobject_cast<QLabel *>(widget) || qobject_cast<QCheckBox *>(widget)) {
            EXPECT_EQ(widget->autoFillBackground() ? "yes" : "no", row["opaque"]) << "background";
        }
        EXPECT_EQ(widget->accessibleName(), row["accessibleName"]) << "accessible name";
        // A diagram's description tells what it shows, written as it is drawn.
        if (row["kind"] != QLatin1String("diagram")) {
            EXPECT_EQ(widget->accessibleDescription(), row["accessibleDescription"]) << "accessible description";
        }
        // Stays empty for anything but a combo box, so a unit list written beside another kind of
        // control fails as well. The order of the items counts.
        QStringList units;
        if (auto *box = qobject_cast<QComboBox *>(widget))
            for (int i = 0; i < box->count(); ++i)
                units << box->itemText(i);
        EXPECT_EQ(units, row.list("units")) << "unit list";
        // A dash marks a control that Tab must pass over. It may still take the focus by a click,
        // as only the Tab part of the policy is tested.
        if (row["tab"] == QLatin1String("-")) {
            EXPECT_FALSE(widget->focusPolicy() & Qt::TabFocus) << "takes the focus by Tab";
        } else {
            EXPECT_TRUE(widget->focusPolicy() & Qt::TabFocus) << "takes no focus by Tab";
            // Inserting a number a second time would replace the earlier control and silently
            // shorten the chain, so a repeated number is reported first.
            EXPECT_FALSE(tabStops.contains(row.number("tab"))) << "tab stop twice";
            tabStops.insert(row.number("tab"), widget);
        }
    }
    return tabStops.values();
}

// Tab from each stop reaches the next, and from the last the first.
void checkTabChain(const QList<QWidget *> &stops)
{
    // An empty list would run no step at all and pass without having checked anything.
    ASSERT_FALSE(stops.isEmpty());
    for (qsizetype i = 0; i < stops.size(); ++i) {
        QWidget *from = stops[i];
        // The remainder closes the ring: with three stops, index 2 is followed by (2 + 1) % 3 = 0.
        QWidget *to = stops[(i + 1) % stops.size()];
        // The focus is set anew for each step, so one wrong link is reported once and does not
        // shift all the steps after it.
        from->setFocus(Qt::TabFocusReason);
        // Has to hold before the key is sent. Otherwise the key would go to another widget, or to
        // none, and the result would say nothing about this stop.
        ASSERT_EQ(tabStop(QApplication::focusWidget()), from) << from->objectName().toStdString();
        // The key goes to the widget that really has the focus, which for a combo box can be its
        // line edit and not the stop itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(tabStop(QApplication::focusWidget()), to)
            << "Tab from " << from->objectName().toStdString() << " reaches "
            << (QApplication::focusWidget() ? tabStop(QApplication::focusWidget())->objectName().toStdString()
                                           : std::string("nothing"));
    }
}

// An unknown name is reported and gives an empty row. Reading any column of that row reports a
// further failure, so the first message is the one to look at.
KnownRow windowRow(const QString &name)
{
    for (const KnownRow &row : knownSection(QStringLiteral("windows")))
        if (row["name"] == name)
            return row;
    ADD_FAILURE() << "no window " << name.toStdString();
    return {};
}

// Like windowRow() it returns the first match, so a second row of the same name in a section would
// not be reached.
KnownRow namedRow(const QString &section, const QString &name)
{
    for (const KnownRow &row : knownSection(section))
        if (row["name"] == name)
            return row;
    ADD_FAILURE() << "no row " << name.toStdString() << " in " << section.toStdString();
    return {};
}

// What a modal message box showed: caption, text, icon, its buttons' texts
// left to right and the texts of its default and escape buttons.
struct SeenBox {
    // Remains false when the action opened no box, which expectDialog() tells apart from a box
    // without texts.
    bool shown = false;
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton, escapeButton;
};

// Runs `action` and reads the first message box it opens, then closes it.
SeenBox seenBox(const std::function<void()> &action)
{
    SeenBox seen;
    // The reader fills a local variable by reference, so this relies on the handler having run, if
    // at all, by the time handleModalBox() returns.
    handleModalBox(action, [&seen](QMessageBox *box) {
        seen.shown = true;
        seen.caption = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        QList<QAbstractButton *> buttons = box->buttons();
        // The button list need not follow the order on screen, which depends on the platform's
        // style. The positions are mapped to the box because the buttons can sit inside a nested
        // widget.
        std::sort(buttons.begin(), buttons.end(), [box](QAbstractButton *a, QAbstractButton *b) {
            return a->mapTo(box, QPoint(0, 0)).x() < b->mapTo(box, QPoint(0, 0)).x();
        });
        for (QAbstractButton *button : buttons)
            seen.buttons << button->text();
        // A box may have neither a default nor an escape button; its text then stays empty.
        if (box->defaultButton())
            seen.defaultButton = box->defaultButton()->text();
        if (box->escapeButton())
            seen.escapeButton = box->escapeButton()->text();
        // Must come last, when everything is read. The box ends with the Cancel result whether or
        // not it has such a button, so no question is answered with yes.
        box->done(QMessageBox::Cancel);
    });
    return seen;
}

// A dialog's row of the file against what a box showed.
void expectDialog(const SeenBox &seen, const QString &name, const QString &givenText = {})
{
    SCOPED_TRACE(name.toStdString());
    const KnownRow row = namedRow(QStringLiteral("dialogs"), name);
    // Without a box the other members hold only their starting values, and comparing them would
    // bury the real cause.
    ASSERT_TRUE(seen.shown);
    // An empty caption is the program's title, taken from its file name,
    // which is the test program's here.
    EXPECT_EQ(seen.caption, row["caption"].isEmpty() ? applicationTitle() : row["caption"]);
    // The given text counts only where the row leaves its own text empty, as for a box whose text
    // differs from one use to the next.
    EXPECT_EQ(seen.text, row["text"].isEmpty() ? givenText : row["text"]);
    const QHash<QString, QMessageBox::Icon> icons{{QStringLiteral("none"), QMessageBox::NoIcon},
                                                  {QStringLiteral("question"), QMessageBox::Question},
                                                  {QStringLiteral("critical"), QMessageBox::Critical}};
    // An icon word that is not in the table is taken as a warning. The word is printed on failure,
    // so a misspelt cell shows itself.
    EXPECT_EQ(seen.icon, icons.value(row["icon"], QMessageBox::Warning)) << row["icon"].toStdString();
    QStringList buttons;
    QHash<QString, QString> byAnswer;
    for (const QString &button : row.list("buttons")) {
        // Each entry reads answer=caption. From "yes=Ja, no=Nein" come the captions Ja and Nein in
        // this order, and a default cell of "yes" then stands for the button Ja. Only the first
        // equals sign separates, so a caption may contain another.
        const QString answer = button.section(u'=', 0, 0), caption = button.section(u'=', 1);
        buttons << caption;
        byAnswer.insert(answer, caption);
    }
    EXPECT_EQ(seen.buttons, buttons);
    // An answer that is not among the buttons looks up as an empty text, which matches a box
    // without a default button. The escape button below works the same way.
    EXPECT_EQ(seen.defaultButton, byAnswer.value(row["default"])) << "default button";
    EXPECT_EQ(seen.escapeButton, byAnswer.value(row["escape"])) << "escape button";
}

} // namespace

TEST_F(OpenedWindow, MainWindowShowsTheKnownLayout)
{
    const KnownRow known = windowRow(QStringLiteral("mainWindow"));
    EXPECT_EQ(window->objectName(), known["name"]);
    EXPECT_EQ(window->windowTitle(), known["title"]);
    EXPECT_EQ(shownFont(window->font()), known["font"]);
    auto *area = part<QScrollArea>(*window, known["clientArea"]);
    // The content widget and the scroll bars are all reached through this area, so nothing below
    // can run without it.
    ASSERT_NE(area, nullptr);
    QWidget *content = area->widget();
    EXPECT_EQ(content->objectName(), known["clientContent"]);
    EXPECT_EQ(content->size(), QSize(known.number("contentWidth"), known.number("contentHeight")));
    QScrollBar *vertical = area->verticalScrollBar();
    // A scroll bar cannot go past its maximum. If the whole content fitted the screen, the opening
    // position checked next could not be reached.
    ASSERT_GT(vertical->maximum(), known.number("contentTop")) << "the offscreen screen is smaller than the content";
    EXPECT_EQ(vertical->value(), known.number("contentTop")) << "opens scrolled down";
    EXPECT_EQ(vertical->singleStep(), known.number("scrollStep"));
    EXPECT_EQ(area->horizontalScrollBar()->singleStep(), known.number("scrollStep"));
    EXPECT_EQ(window->menuBar()->objectName(), known["menuBar"]);
    // The place and size it takes when restored, before a frame is around it.
    const MainWindow unshown(motion::kGermanSeparators);
    // A second window is made and never shown, since the fixture's window is already open and no
    // longer has the place and size it was constructed with.
    EXPECT_EQ(QRect(unshown.pos(), unshown.size()),
              QRect(known.number("x"), known.number("y"), known.number("width"), known.number("height")));

    // The section name is put together from the window's own name, which gives "controls
    // mainWindow" here.
    const QList<QWidget *> stops = checkControls(*window, content, known.number("contentTop"),
                                                 QStringLiteral("controls ") + known["name"]);
    checkTabChain(stops);
}

TEST_F(OpenedWindow, InfoWindowShowsTheKnownLayout)
{
    const KnownRow known = windowRow(QStringLiteral("infoWindow"));
    InfoWindow &info = window->infoWindow();
    EXPECT_EQ(info.objectName(), known["name"]);
    EXPECT_EQ(info.windowTitle(), known["title"]);
    EXPECT_EQ(shownFont(info.font()), known["font"]);
    const QSize size(known.number("contentWidth"), known.number("contentHeight"));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(info.minimumSize(), size);
    EXPECT_EQ(info.maximumSize(), size);
    // Where it stands until its first opening centres it.
    EXPECT_EQ(info.pos(), QPoint(known.number("x"), known.number("y")));

    // Comes after the check of the position, because the opening moves the window.
    menuEntry("openInfoWindowAction")->trigger();
    QApplication::setActiveWindow(&info);
    // Only an active window gives its widgets the focus, so the tab chain further down depends on
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&info));
    EXPECT_EQ(info.size(), size);
    // The window is its own origin here, as it has no scrolled content of the main window's kind
    // between it and its controls.
    const QList<QWidget *> stops = checkControls(info, &info, known.number("contentTop"),
                                                 QStringLiteral("controls ") + known["name"]);
    checkTabChain(stops);
}

TEST_F(OpenedWindow, MenuBarHoldsTheKnownEntries)
{
    // The file lists each menu's entries after its own row.
    QStringList known, shown;
    // Each entry becomes one line of menu, kind, name, caption and shortcut, so the single
    // comparison at the end also finds missing, extra and misplaced entries.
    for (const KnownRow &row : knownSection(QStringLiteral("menus")))
        known << row["menu"] + u' ' + row["kind"] + u' ' + row["name"] + u' ' + row["caption"] + u' '
                     + row["shortcut"];
    QMenuBar *bar = window->menuBar();
    const auto add = [&shown](const QString &menu, QAction *action) {
        // The submenu is asked for first. Its entry is then named after the menu object, not after
        // the action that opens it.
        const QString kind = action->menu()          ? QStringLiteral("menu")
                             : action->isSeparator() ? QStringLiteral("separator")
                                                     : QStringLiteral("command");
        const QString name = action->menu() ? action->menu()->objectName() : action->objectName();
        // The portable form writes a shortcut the same way on every platform and in every
        // language, so the file can hold one spelling.
        shown << menu + u' ' + kind + u' ' + name + u' ' + action->text() + u' '
                     + action->shortcut().toString(QKeySequence::PortableText);
    };
    // Walks two levels, the bar and the entries of its menus, each menu following its own entry.
    // What a nested submenu contains is not visited.
    for (QAction *top : bar->actions()) {
        add(bar->objectName(), top);
        if (QMenu *menu = top->menu())
            for (QAction *entry : menu->actions())
                add(menu->objectName(), entry);
    }
    EXPECT_EQ(shown, known);
}

TEST_F(OpenedWindow, HelpPopupsAndTheirBoxesAreKnown)
{
    for (const KnownRow &row : knownSection(QStringLiteral("help popups"))) {
        SCOPED_TRACE(row["name"].toStdString());
        const QStringList controls = row.list("controls");
        // A popup row without controls would skip the inner loop and pass untested.
        EXPECT_FALSE(controls.isEmpty());
        for (const QString &name : controls) {
            SCOPED_TRACE(name.toStdString());
            QWidget *control = part<QWidget>(*window, name);
            ASSERT_NE(control, nullptr);
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(0, 0), control->mapToGlobal(QPoint(0, 0)));
            // The event is delivered directly and handled before this returns. The popup therefore
            // has to be open right away, without blocking in a loop of its own.
            QApplication::sendEvent(control, &event);
            auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            ASSERT_NE(popup, nullptr) << "no popup opened";
            EXPECT_EQ(popup->objectName(), row["name"]);
            // Asserted because front() needs at least one action.
            ASSERT_EQ(popup->actions().size(), 1);
            QAction *item = popup->actions().front();
            EXPECT_EQ(item->text(), row["item"]);
            EXPECT_EQ(item->objectName(), row["itemName"]);
            // The popup is closed before its item is triggered, so that it is out of the way of
            // the message box. The item has to outlive the closing, as it is used on the next
            // line.
            popup->close();
            const SeenBox seen = seenBox([item] { item->trigger(); });
            // All the popups share the one "help" row for caption, icon and buttons; the text
            // comes from the popup's own row.
            expectDialog(seen, QStringLiteral("help"), row["text"]);
        }
    }
}

TEST_F(OpenedWindow, DialogsAreKnown)
{
    expectDialog(seenBox([this] { menuEntry("backdropAction")->trigger(); }), QStringLiteral("backdropQuestion"));

    // A phase too short for its distance overflows the acceleration.
    phaseSwitch(1)->setChecked(true);
    // Both inputs are ordinary doubles by themselves, but distance over time squared is 1E200 /
    // 1E-400 = 1E600, far above the largest double of about 1.8E308.
    field(endTimeField(1))->setText(QStringLiteral("1E-200"));
    field(endDistanceField(1))->setText(QStringLiteral("1E200"));
    expectDialog(seenBox([this] { calculateButton()->click(); }), QStringLiteral("overflow"));
}
