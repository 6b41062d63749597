// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "apptitle.h"
#include "windowtexts.h"
#include "imageview.h"
#include "modalboxes.h"
#include "openwindow.h"
#include "qtprinters.h"
#include "mainwindow.h"
#include "infowindow.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

// Drives the main window as a user would, through menu entries, clicks, right clicks and keys, and
// checks the message boxes, popups, palette colours and info window that result. The test
// framework calls SetUp() before each case, and some cases call it again to get a new window after
// changing the palette, filling in values or closing the old one. A command that opens a modal box
// does not return until the box is answered, so the answering code is scheduled on a timer before
// the command is triggered. Widget pointers taken from one window are dead after the next SetUp(),
// which is why the loops look their controls up again.
struct Shell : OpenedWindow {
    // The state a user sees after a command: messages and value labels.
    QStringList visibleResult() const
    {
        // The message box is a text edit and not a label, so its text goes in separately. Two
        // windows built alike list their labels in the same order, which lets whole results be
        // compared.
        QStringList result{messageBox()->toPlainText()};
        for (QLabel *label : window->findChildren<QLabel *>())
            result << label->text();
        return result;
    }

    // Opens a control's popup as a right click does and returns it.
    static QMenu *rightClick(QWidget *control, QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse)
    {
        // The event carries the same point in both the control's and the screen's coordinates. It
        // is delivered before sendEvent() returns, so a popup it opens is already the active one
        // below. The cast gives null if there is none or if it is not a QMenu.
        QContextMenuEvent event(reason, QPoint(3, 3), control->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(control, &event);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }
};

QString german(const char *text) { return QString::fromUtf8(text); }

} // namespace

TEST_F(Shell, BackdropQuestionHidesAndShowsTheBackdrop)
{
    // A deep copy, so that the comparison at the end is with the pixels as they were before the
    // first question.
    const QImage before = backdrop()->image().copy();
    struct Step {
        QMessageBox::StandardButton answer;
        bool visibleAfter;
    };
    // The steps build on each other in one window. Cancel is asked for once while the backdrop is
    // hidden and once while it is shown, and must leave either state alone. Yes and No are each
    // repeated too, so hiding a hidden backdrop or showing a shown one changes nothing.
    const Step steps[] = {{QMessageBox::Yes, false}, {QMessageBox::Cancel, false}, {QMessageBox::Yes, false},
                          {QMessageBox::No, true},   {QMessageBox::Cancel, true},  {QMessageBox::No, true}};
    for (const Step &step : steps) {
        // If no box opens, `seen` keeps its empty title and the first check below fails.
        const SeenModalBox seen =
            answerModalBox([this] { menuEntry(widgetname::kBackdropAction)->trigger(); }, step.answer);
        EXPECT_EQ(seen.title, "Hintergrundfehler");
        EXPECT_EQ(seen.text, german(windowtext::kBackdropQuestion));
        EXPECT_EQ(seen.icon, QMessageBox::Question);
        EXPECT_EQ(backdrop()->isVisible(), step.visibleAfter);
    }
    EXPECT_EQ(backdrop()->image(), before) << "hiding keeps the bitmap";
}

TEST_F(Shell, QuestionButtonsAreGermanInWindowsOrderAndEscapeCancels)
{
    // Starting hidden gives the last check its meaning: if Escape counted as No, the backdrop
    // would come back.
    backdrop()->hide();
    QStringList buttons;
    QString defaultButton;
    // The timer is queued before the command and fires inside the box's own event loop. The locals
    // captured by reference are still alive then, because trigger() has not returned.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QList<QAbstractButton *> list = box->findChild<QDialogButtonBox *>()->buttons();
        // Sorting by x gives the order seen on the screen from left to right, whatever order the
        // button box lists them in.
        std::sort(list.begin(), list.end(), [](auto *a, auto *b) { return a->x() < b->x(); });
        for (QAbstractButton *button : list)
            buttons << button->text();
        defaultButton = box->defaultButton()->text();
        // This also closes the box. Without it trigger() below would wait forever.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    menuEntry(widgetname::kBackdropAction)->trigger();
    EXPECT_EQ(buttons, QStringList({"Ja", "Nein", "Abbrechen"}));
    EXPECT_EQ(defaultButton, "Ja");
    EXPECT_FALSE(backdrop()->isVisible());
}

// A dark desktop colour scheme for the application, light text on dark
// grey, as long as the object lives.
struct DarkPalette {
    // Members are initialised before the constructor's body runs, so this holds the palette from
    // before the change.
    const QPalette saved = QApplication::palette();

    DarkPalette()
    {
        QPalette dark;
        // The first entry spells out std::pair so that the list's type can be deduced from it; the
        // braced entries after it convert to that type. Called without a colour group, setColor()
        // covers active, inactive and disabled widgets alike.
        for (const auto &[role, colour] : {std::pair{QPalette::Window, QColor(45, 45, 45)},
                                          {QPalette::WindowText, QColor(240, 240, 240)},
                                          {QPalette::Base, QColor(30, 30, 30)},
                                          {QPalette::Text, QColor(240, 240, 240)},
                                          {QPalette::Button, QColor(55, 55, 55)},
                                          {QPalette::ButtonText, QColor(240, 240, 240)},
                                          {QPalette::Dark, QColor(20, 20, 20)}})
            dark.setColor(role, colour);
        QApplication::setPalette(dark);
    }
    // The palette belongs to the whole application, so leaving it dark would carry over into later
    // tests of the same run.
    ~DarkPalette() { QApplication::setPalette(saved); }
};

// Every label and phase switch on the table backdrop shows as a box of the
// window colour, so its light caption never stands on the light backdrop.
TEST_F(Shell, CaptionsOnTheBackdropStandOnBoxesOfTheWindowColourUnderADarkPalette)
{
    // The palette has to be set before SetUp() so that the new window is built under it. The
    // window made for the start of the test was built under the default palette and is replaced.
    const DarkPalette dark;
    SetUp();
    const QColor backdropColour(236, 233, 216);
    auto *content = part<QWidget>(*window, widgetname::kClientContent);
    const QImage picture = content->grab().toImage();
    // Equal sizes mean one picture pixel for each widget pixel, so widget coordinates can be used
    // below to read the picture.
    ASSERT_EQ(picture.size(), content->size());

    QList<QWidget *> captions;
    for (int phase = 1; phase <= 5; ++phase)
        captions << phaseSwitch(phase);
    // Labels that do not fill their own background, such as the axis letters on the diagrams, are
    // meant to let the ground show through and are left out.
    for (QLabel *label : content->findChildren<QLabel *>())
        if (label->autoFillBackground())
            captions << label;
    // The five phase switches are in the list already, so more than five proves that at least one
    // label passed the filter.
    ASSERT_GT(captions.size(), 5);
    for (QWidget *caption : captions) {
        SCOPED_TRACE(caption->objectName().toStdString());
        const QRgb windowColour = caption->palette().color(QPalette::Window).rgb();
        // If the two colours were equal, the pixels could not tell a filled box from the bare
        // backdrop.
        ASSERT_NE(windowColour, backdropColour.rgb());
        // The box's own colour is the one most of its pixels have.
        std::map<QRgb, int> colours;
        // geometry() is in the parent's coordinates, which match the picture for a caption placed
        // directly on the content widget.
        const QRect box = caption->geometry();
        // QRect's bottom() and right() are the last row and column inside the box, hence <=. A box
        // with top 10 and height 20 has bottom 29.
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                ++colours[picture.pixel(x, y)];
        const auto mostPixels = std::max_element(colours.begin(), colours.end(),
                                                 [](const auto &a, const auto &b) { return a.second < b.second; });
        EXPECT_EQ(QColor(mostPixels->first), QColor(windowColour));
        // A single pixel in the backdrop's colour is enough to fail, even when the box's own
        // colour has the majority.
        EXPECT_EQ(colours.count(backdropColour.rgb()), 0U) << "the backdrop shows through";
    }
}

// The axis letters stand on the diagrams, which are black on white whatever
// the palette: they keep the diagrams' ink, pixel for pixel as under the
// default palette, and never turn light on the white bitmap.
TEST_F(Shell, AxisLettersKeepTheDiagramsInkUnderADarkPalette)
{
    // `window` is looked up on each call, so the same lambda photographs the old window first and
    // the new one after SetUp().
    const auto letterPictures = [this] {
        const QImage content = part<QWidget>(*window, widgetname::kClientContent)->grab().toImage();
        std::map<QString, QImage> pictures;
        for (const char *name : {"velocityAxisLetter", "accelerationAxisLetter"}) {
            auto *letter = part<QLabel>(*window, name);
            EXPECT_FALSE(letter->autoFillBackground()) << "the diagram shows through";
            // Cut from the picture of the whole content, so the piece includes the diagram under
            // the letter. Using one pixel format for both runs keeps the comparison to the
            // colours.
            pictures[name] = content.copy(letter->geometry()).convertToFormat(QImage::Format_RGB32);
        }
        return pictures;
    };
    // Taken before the palette changes. The images are copies and outlive the window they show,
    // which SetUp() destroys below.
    const std::map<QString, QImage> underDefault = letterPictures();
    const DarkPalette dark;
    SetUp();
    const std::map<QString, QImage> underDark = letterPictures();
    for (const auto &[name, picture] : underDefault) {
        SCOPED_TRACE(name.toStdString());
        // Guards against two equal but meaningless pieces: some pixel must be the diagram's pure
        // white, or the cut did not land on a diagram.
        bool onWhite = false;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                onWhite = onWhite || picture.pixel(x, y) == qRgb(255, 255, 255);
        EXPECT_TRUE(onWhite) << "grabbed on its diagram";
        EXPECT_TRUE(underDark.at(name) == picture) << "the letter changes with the palette";
    }
}

TEST_F(Shell, MenuCommandsRunTheirButtonsHandlers)
{
    // Phase 2 is given an end time of 5, which lies before phase 1's end at 10, and no distance.
    // That leaves the window with a hint on show before the command under test runs.
    const auto fill = [this] {
        phaseSwitch(1)->setChecked(true);
        phaseSwitch(2)->setChecked(true);
        field(endTimeField(1))->setText(QStringLiteral("10"));
        field(endDistanceField(1))->setText(QStringLiteral("100"));
        field(endTimeField(2))->setText(QStringLiteral("5"));
    };
    const struct {
        const char *name;
        const char *item;
        const char *button;
    } commands[] = {
        {"Berechnen", widgetname::kCalculateAction, widgetname::kCalculateButton},
        {"Diagramme Zeichnen", widgetname::kDrawAction, widgetname::kDrawButton},
        {"Alles löschen", widgetname::kClearAllAction, widgetname::kClearAllButton},
        {"Diagramme löschen", widgetname::kClearDiagramsAction, widgetname::kClearDiagramsButton},
    };
    for (const auto &command : commands) {
        SCOPED_TRACE(command.name);
        std::array<QStringList, 2> results;
        std::array<QImage, 2> pictures;
        // Index 0 is the run with the button, index 1 the run with the menu entry. Each starts
        // from a new window with the same input, so any difference comes from the way the command
        // was given.
        for (int viaMenu = 0; viaMenu < 2; ++viaMenu) {
            SetUp();
            fill();
            calculateButton()->click();
            drawButton()->click(); // the hint about phase 2 keeps the diagrams empty
            // The results on show still come from the 5, so a command that calculates again has
            // changed input to work on.
            field(endTimeField(2))->setText(QStringLiteral("20"));
            if (viaMenu)
                menuEntry(command.item)->trigger();
            else
                QTest::mouseClick(part<QPushButton>(*window, command.button), Qt::LeftButton);
            results[viaMenu] = visibleResult();
            pictures[viaMenu] = velocityDiagram()->grab().toImage();
        }
        EXPECT_EQ(results[1], results[0]);
        EXPECT_EQ(pictures[1], pictures[0]);
    }
}

TEST_F(Shell, MenuBarEntries)
{
    QStringList entries;
    // The menus are flattened into one list: top entries as they are, their items indented by two
    // spaces and separators as "-". A top entry without a menu, such as the last one, adds just
    // its own line.
    for (QAction *top : window->menuBar()->actions()) {
        entries << top->text();
        if (QMenu *menu = top->menu())
            for (QAction *item : menu->actions())
                entries << (item->isSeparator() ? QStringLiteral("-") : QStringLiteral("  ") + item->text());
    }
    EXPECT_EQ(entries, QStringList({"Datei", "  Berechnen", "  Diagramme Zeichnen", "-", "  Alles löschen",
                                    "  Diagramme löschen", "-", "  Schließen", "Info", "  Infofenster öffnen",
                                    "Hintergrundfarbe"}));
    EXPECT_EQ(menuEntry(widgetname::kCloseAction)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
}

TEST_F(Shell, HelpPopupsShowTheirTexts)
{
    const struct {
        QWidget *control;
        const char *text;
    } popups[] = {
        {calculateButton(), windowtext::kCalculateHelp},   {clearAllButton(), windowtext::kClearHelp},
        {drawButton(), windowtext::kDrawHelp},    {clearDiagramsButton(), windowtext::kClearHelp},
        {phaseSwitch(1), windowtext::kFirstPhaseHelp},    {phaseSwitch(3), windowtext::kLaterPhaseHelp},
        {phaseSwitch(5), windowtext::kLaterPhaseHelp},
    };
    // The table holds pointers into the current window, so the loop must not call SetUp().
    for (const auto &p : popups) {
        SCOPED_TRACE(p.control->objectName().toStdString());
        QMenu *menu = rightClick(p.control);
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions().first()->text(), "?");
        // trigger() returns after the box is answered, and only then is the menu closed. It must
        // be gone before the next round, because rightClick() reports whichever popup is active.
        const SeenModalBox seen = answerModalBox([menu] {
            menu->actions().first()->trigger();
            menu->close();
        });
        EXPECT_EQ(seen.text, german(p.text));
        EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
        EXPECT_EQ(seen.title, applicationTitle());
    }
    EXPECT_FALSE(phaseSwitch(5)->isChecked()) << "opening a popup does not toggle";
    EXPECT_EQ(messageBox()->toPlainText(), "") << "nor click a button";
    // The table above names five different texts for its seven controls, and the window holds as
    // many popups.
    EXPECT_EQ(window->findChildren<QMenu *>(QRegularExpression("Help$")).size(), 5)
        << "both clearing buttons share one popup";
}

TEST_F(Shell, ContextMenuKeyOpensThePopupAtTheTopLeftCorner)
{
    QMenu *menu = rightClick(drawButton(), QContextMenuEvent::Keyboard);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), widgetname::kDrawHelp);
    // The event itself points at (3, 3), so this shows that for the keyboard the event's position
    // is ignored in favour of the control's corner.
    EXPECT_EQ(menu->pos(), drawButton()->mapToGlobal(QPoint(0, 0)));
    menu->close();
}

TEST_F(Shell, OtherControlsShowNoPopupOfTheProgram)
{
    for (QWidget *control :
         std::initializer_list<QWidget *>{value(1, ValueRow::Acceleration), velocityDiagram(), messageBox()}) {
        // Null is fine here, and so is a menu that Qt supplies itself, such as a text edit's; what
        // must be absent is the program's help item.
        QMenu *menu = rightClick(control);
        if (menu) {
            EXPECT_EQ(menu->findChild<QAction *>(widgetname::kHelpItem), nullptr);
            menu->close();
        }
    }
    // Also catches a help popup that was opened without being the active one rightClick()
    // returned.
    for (QMenu *popup : window->findChildren<QMenu *>()) {
        if (popup->objectName().endsWith("Help")) {
            EXPECT_FALSE(popup->isVisible()) << popup->objectName().toStdString();
        }
    }
}

TEST_F(Shell, InfoWindowOpensCentredAndHides)
{
    // The info window exists from the start, hidden. The same object is used through the whole
    // test, so this pointer stays good across opening and closing.
    InfoWindow *info = &window->infoWindow();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->isVisible());
    EXPECT_EQ(info->windowTitle(), "Infos zum Tachoplan " TACHOPLAN_VERSION);
    const QStringList lines = infoText(*info)->toPlainText().split('\n');
    // Stops the test here if lines are missing, since the checks below index up to 30.
    ASSERT_EQ(lines.size(), 31);
    EXPECT_EQ(lines[0], "Herzlich Willkommen beim Tachoplan!");
    EXPECT_EQ(lines[2], "Sinn und Zweck dieses Programmes ist es, die Geschwindigkeit und ");
    EXPECT_EQ(lines[11], "Phase ermittelt werden, wenn Sie auf den Button \"Berechnen\" klicken.");
    EXPECT_EQ(lines[26], "Im Feld \"Fehler und Hinweise\" werden Angaben gemacht, warum ");
    EXPECT_EQ(lines[30], "werden.");
    EXPECT_TRUE(infoText(*info)->isReadOnly());
    EXPECT_EQ(infoCloseButton(*info)->text(), "Fenster schließen");

    // The offscreen desktop is one screen of 800 × 800 pixels, where the
    // 388 × 625 window has a frame of 2 pixels all round. Its outer size of
    // 392 × 629 stands (800 - 392) / 2 = 204 from the left and
    // (800 - 629) / 2 = 85.5, taken toward zero, from the top.
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    // The expected position holds for this screen size alone, so a different one ends the test
    // before it is compared.
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
    const QPoint centred(204, 85);

    menuEntry(widgetname::kOpenInfoWindowAction)->trigger();
    EXPECT_TRUE(info->isVisible());
    // Read after showing, because the frame's margins are not known for a window that has not been
    // shown.
    EXPECT_EQ(info->frameGeometry().size(), QSize(392, 629));
    EXPECT_EQ(info->frameGeometry().topLeft(), centred);

    info->move(10, 20); // dragged aside
    menuEntry(widgetname::kOpenInfoWindowAction)->trigger();
    EXPECT_EQ(info->frameGeometry().topLeft(), centred);
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Opening it a second time must reuse the window already on show and not add another.
    EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                            [info](QWidget *w) { return qobject_cast<InfoWindow *>(w) && w->isVisible(); }),
              1);

    QTest::mouseClick(infoCloseButton(*info), Qt::LeftButton);
    EXPECT_FALSE(info->isVisible());
    EXPECT_TRUE(window->isVisible());

    // Moved while hidden this time, so reopening must centre it again and not return to the last
    // position.
    info->move(10, 20);
    menuEntry(widgetname::kOpenInfoWindowAction)->trigger();
    EXPECT_EQ(info->frameGeometry().topLeft(), centred);
    info->close(); // the title bar's close only hides it
    EXPECT_FALSE(info->isVisible());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(Shell, AltF4EndsTheProgramFromEitherWindow)
{
    // Closing hides the window, but the fixture still owns it, so its visibility can be asked for
    // afterwards.
    QTest::keyClick(window.get(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(window->isVisible());

    SetUp();
    menuEntry(widgetname::kOpenInfoWindowAction)->trigger();
    // Shortcuts are matched against the active window, so the info window must be active before
    // the key is sent to it.
    QApplication::setActiveWindow(&window->infoWindow());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window->infoWindow()));
    QTest::keyClick(&window->infoWindow(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->infoWindow().isVisible());

    // Not while a modal box is open.
    SetUp();
    bool boxSeen = false;
    bool stillOpen = false;
    // Runs inside the box's event loop, as trigger() below blocks. If no box is up it returns
    // early, and `boxSeen` stays false and fails the test.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxSeen = true;
        QTest::keyClick(box, Qt::Key_F4, Qt::AltModifier);
        // Read while the box is still open, to catch the key closing the window at that moment.
        // The check at the end covers the time after the box has gone.
        stillOpen = window->isVisible();
        box->button(QMessageBox::Ok)->click();
    });
    // The help item is triggered directly, without opening its popup, so the modal box is all that
    // stands between the key and the window.
    part<QMenu>(*window, widgetname::kCalculateHelp)->actions().first()->trigger();
    EXPECT_TRUE(boxSeen);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(window->isVisible());
}
