// SPDX-FileCopyrightText: 2027 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the window exercises (tests/exercises/README.md) on the Qt window
// with real key and mouse events: each exercise on a new main window, each
// step done as a user does it, each expectation read from the widgets.
//
//   exercise_window FILE [NAME]    the exercise NAME, or all of them

#include "exercisefile.h"

#include "infowindow.h"
#include "layout.h"
#include "mainwindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>

#include <iostream>
#include <memory>
#include <string>

namespace {

using exercises::Action;
using exercises::Line;
using exercises::Seen;

// What a malformed field shows, as the format gives it.
const QColor kMalformedColour(0xff, 0x00, 0x00);
// Compared as a whole with the field's accessible description, so a malformed field must show both
// this text and the colour above.
const QString kMalformedDescription = QString::fromUtf8("Eingabe ungültig: die Zahl konnte nicht gelesen werden.");

// The German buttons of the modal boxes, by the answers' names.
QString buttonText(const std::string &answer)
{
    if (answer == "ok")
        return QStringLiteral("OK");
    if (answer == "yes")
        return QStringLiteral("Ja");
    if (answer == "no")
        return QStringLiteral("Nein");
    if (answer == "cancel")
        return QStringLiteral("Abbrechen");
    // An unknown name gives an empty text, which answer() refuses to match with a button.
    return {};
}

QString qs(const std::string &text) { return QString::fromStdString(text); }
std::string str(const QString &text) { return text.toStdString(); }

// Plays one exercise on one main window. play() opens the window and calls playNext() until no
// line is left. Steps go to act() and expectations to check(). While a modal box blocks a step,
// playWhileOpen() goes on from within it. Both share the cursor m_next, so a line is taken once,
// whichever of them reaches it.
class Player {
public:
    // Keeps only a reference, so the exercise must outlive the player.
    explicit Player(const exercises::Exercise &exercise) : m_exercise(exercise) {}

    // Returns true only if the window became active and no line failed.
    bool play()
    {
        m_window = std::make_unique<MainWindow>(motion::kGermanSeparators);
        m_window->showMaximized();
        QApplication::setActiveWindow(m_window.get());
        // Key presses and the focus depend on an active window, so nothing is played without one.
        if (!QTest::qWaitForWindowActive(m_window.get())) {
            std::cout << "the main window never became active\n";
            return false;
        }
        // One call may use up several lines, because those played while a box is open advance the
        // same cursor.
        while (m_next < m_exercise.lines.size())
            playNext();
        const bool passed = m_failures == 0;
        // Whatever the exercise left open goes with the window.
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
        // Destroyed here, so the next exercise does not meet this window again.
        m_window.reset();
        return passed;
    }

private:
    // Records the failure and returns; the exercise goes on, so one run can report several failing
    // lines.
    void fail(const Line &line, const std::string &why)
    {
        ++m_failures;
        std::cout << "line " << line.number << ": " << exercises::describe(line) << "\n    " << why << '\n';
    }

    void playNext()
    {
        // The cursor moves on before the line is played, so that playWhileOpen() starts at the
        // line after the step that opened the box.
        const Line &line = m_exercise.lines[m_next++];
        if (!line.isStep()) {
            check(line);
            return;
        }
        // playWhileOpen() takes the answers that belong to an open box. One that arrives here has
        // no box to answer.
        if (line.action == Action::Answer || line.action == Action::Escape) {
            fail(line, "no modal box is open");
            return;
        }
        // A step that opens a modal box returns only when the box is
        // answered: the lines up to its answer are played from within.
        bool handled = false;
        // The modal box runs its own event loop inside act(), and the timer goes on firing there.
        // That is the only way back into the player while the step is blocked.
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Waits until the box is really shown; before that it could not be clicked and its
            // expectations would fail.
            if (!box || handled || !box->isVisible())
                return;
            // Set before playing on, because the clicks and checks can process events and let the
            // timer fire again, which would enter the same box twice.
            handled = true;
            playWhileOpen(line, box);
        });
        // Has to start before the step, since act() does not return while a box is open.
        poll.start();
        act(line);
        poll.stop();
        // Lets events that the step left in the queue take effect before the next line reads the
        // widgets.
        QApplication::processEvents();
    }

    // For a press, an expected dialog and an answer, playNext() takes the press, and this method
    // takes the other two lines before the press returns.
    void playWhileOpen(const Line &opening, QMessageBox *box)
    {
        // These expectations describe the window while the box is still open, so they must be
        // checked before it is answered.
        while (m_next < m_exercise.lines.size() && !m_exercise.lines[m_next].isStep())
            check(m_exercise.lines[m_next++]);
        if (m_next < m_exercise.lines.size()) {
            const Line &line = m_exercise.lines[m_next];
            if (line.action == Action::Answer || line.action == Action::Escape) {
                // Only an answer is used up here. Any other step stays under the cursor and is
                // played by playNext() once the box is gone.
                ++m_next;
                answer(line, box);
                return;
            }
        }
        fail(opening, "it opened a modal box that the exercise does not answer: " + str(box->text()));
        // Closes the box even so; otherwise the step that opened it would never return and the
        // player would hang.
        box->reject();
    }

    void answer(const Line &line, QMessageBox *box)
    {
        if (line.action == Action::Escape) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        const QString text = buttonText(line.name);
        for (QAbstractButton *button : box->buttons()) {
            // The second condition keeps an unknown answer name from matching a button without a
            // text.
            if (button->text() == text && !text.isEmpty()) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        fail(line, "the box has no button " + str(text));
        // As with an unanswered box, rejecting it releases the step that is waiting.
        box->reject();
    }

    // Searches the main window first and then the info window, at any depth. The result is null
    // both when the name is absent and when it belongs to a widget of another type; check() uses
    // this to find out what kind of control a name stands for.
    template <typename W>
    W *widget(const Line &line) const
    {
        W *found = m_window->findChild<W *>(qs(line.name));
        if (!found)
            found = m_window->infoWindow().findChild<W *>(qs(line.name));
        return found;
    }

    // Select all and type, as a user replaces a text.
    static void replaceText(QLineEdit *edit, const std::string &text)
    {
        // The click gives the field the focus; Ctrl+A then selects the whole text, wherever the
        // click put the cursor.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() / 2, edit->height() / 2));
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        // Typing an empty string sends no key, so the selected text has to be deleted explicitly.
        if (text.empty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, qs(text));
    }

    // Chooses from the opened list with the mouse, whereas the unit step types into the box.
    void pick(const Line &line, QComboBox *box)
    {
        // The style places the arrow by this option. It must know that the box is editable,
        // because a click on the text part would only set the cursor.
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        const QRect arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, arrow.center());
        QAbstractItemView *list = box->view();
        if (!QTest::qWaitFor([list] { return list->isVisible(); }, 1000)) {
            fail(line, "the unit list does not open");
            return;
        }
        // An exact match keeps "m" from finding "km" or "m/s".
        const int row = box->findText(qs(line.text), Qt::MatchExactly);
        if (row < 0) {
            fail(line, "the unit list holds no " + line.text);
            // A list left open would catch the clicks of the following steps.
            box->hidePopup();
            return;
        }
        // The list takes no release of the button that opened it until a
        // double click's time has passed.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20);
        // The rectangle is in the coordinates of the viewport, so the mouse events go there and
        // not to the list itself.
        const QRect item = list->visualRect(list->model()->index(row, box->modelColumn(), list->rootIndex()));
        QTest::mouseMove(list->viewport(), item.center());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        // The list closes when it accepts the click, so a list still open means that the click had
        // no effect.
        if (!QTest::qWaitFor([list] { return !list->isVisible(); }, 1000))
            fail(line, "the unit list stays open");
    }

    // Handles entries that stand directly in the menu bar and entries one level down in one of its
    // menus; deeper submenus are not searched.
    void choose(const Line &line)
    {
        QMenuBar *bar = m_window->menuBar();
        QAction *entry = m_window->findChild<QAction *>(qs(line.name));
        if (!entry) {
            fail(line, "no menu entry of that name");
            return;
        }
        if (bar->actions().contains(entry)) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
            return;
        }
        for (QAction *top : bar->actions()) {
            QMenu *menu = top->menu();
            if (!menu || !menu->actions().contains(entry))
                continue;
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
            // The entry is clicked only once the menu is visible, as a user would have to do it.
            if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000)) {
                fail(line, "the menu " + str(top->text()) + " does not open");
                return;
            }
            const QPoint at = menu->actionGeometry(entry).center();
            QTest::mouseMove(menu, at);
            QTest::mouseClick(menu, Qt::LeftButton, {}, at);
            return;
        }
        fail(line, "no menu of the menu bar holds the entry");
    }

    void help(const Line &line, QWidget *control)
    {
        // Scrolled into view, then a right click where the user sees it.
        if (auto *area = m_window->findChild<QScrollArea *>(qs(layout::mainWindow().clientArea)))
            area->ensureWidgetVisible(control, 0, 0);
        // The click goes to the native window, so its position must be in window coordinates. Qt
        // then finds the control itself and produces the context menu event, which a mouse event
        // sent straight to the widget would not do.
        const QPoint at = control->mapTo(m_window.get(), QPoint(control->width() / 2, control->height() / 2));
        QTest::mouseClick(m_window->windowHandle(), Qt::RightButton, {}, at);
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!popup) {
            fail(line, "no popup opens");
            return;
        }
        for (QAction *item : popup->actions()) {
            if (item->text() == QStringLiteral("?")) {
                const QPoint on = popup->actionGeometry(item).center();
                QTest::mouseMove(popup, on);
                QTest::mouseClick(popup, Qt::LeftButton, {}, on);
                return;
            }
        }
        fail(line, "the popup has no entry ?");
        // An open popup would catch the next click, so it is closed before the exercise goes on.
        popup->close();
    }

    // Performs one step. If it opens a modal box, the call returns only after playWhileOpen() has
    // closed that box.
    void act(const Line &line)
    {
        // The window object lives until play() ends, so a closed window can still be asked. Steps
        // on it fail, but expectations may still be checked.
        if (!m_window->isVisible()) {
            fail(line, "the program has ended");
            return;
        }
        switch (line.action) {
        case Action::Type:
            if (auto *field = widget<QLineEdit>(line); field && field->objectName() == qs(line.name))
                replaceText(field, line.text);
            else
                fail(line, "no input field of that name");
            return;
        case Action::Unit:
            if (auto *box = widget<QComboBox>(line))
                replaceText(box->lineEdit(), line.text);
            else
                fail(line, "no unit box of that name");
            return;
        case Action::Pick:
            if (auto *box = widget<QComboBox>(line))
                pick(line, box);
            else
                fail(line, "no unit box of that name");
            return;
        case Action::Tick:
        case Action::Untick:
            // Tick and untick name the wanted state. The click toggles, so it is made only when
            // the state differs.
            if (auto *phaseSwitch = widget<QCheckBox>(line)) {
                // The box left of the caption.
                if (phaseSwitch->isChecked() != (line.action == Action::Tick))
                    QTest::mouseClick(phaseSwitch, Qt::LeftButton, {}, QPoint(6, phaseSwitch->height() / 2));
            } else {
                fail(line, "no phase switch of that name");
            }
            return;
        case Action::Press:
            if (auto *button = widget<QPushButton>(line)) {
                // A user could not press a hidden button, so this is a failure and not a click.
                if (!button->isVisible())
                    fail(line, "the button is not shown");
                else
                    QTest::mouseClick(button, Qt::LeftButton);
            } else {
                fail(line, "no button of that name");
            }
            return;
        case Action::Choose:
            choose(line);
            return;
        case Action::Help:
            if (auto *control = widget<QWidget>(line))
                help(line, control);
            else
                fail(line, "no control of that name");
            return;
        // playNext() and playWhileOpen() deal with these before act() is called.
        case Action::Answer:
        case Action::Escape:
            return;
        }
    }

    void compare(const Line &line, const QString &shown)
    {
        if (str(shown) != line.text)
            fail(line, "the window shows " + exercises::quoted(str(shown)));
    }

    // The modal box, if it is the table's dialog `name`: its icon and its
    // buttons tell one from the other.
    static bool isDialog(const QMessageBox *box, const std::string &name)
    {
        const layout::Dialog *dialog = layout::findDialog(name);
        if (!dialog)
            return false;
        // Indexed by the value of the dialog's icon, so the order here must follow that
        // enumeration: value 2, for example, selects Critical.
        const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Question, QMessageBox::Critical};
        if (box->icon() != icons[static_cast<int>(dialog->icon)])
            return false;
        QStringList wanted, shown;
        for (const layout::Answer answer : dialog->buttons)
            wanted << buttonText(layout::answerName(answer));
        for (const QAbstractButton *button : box->buttons())
            shown << button->text();
        // The order of the buttons in a box depends on the platform's style, so both lists are
        // sorted and only their contents count.
        wanted.sort();
        shown.sort();
        return wanted == shown;
    }

    // Only reads the widgets, so it works the same between steps and while a modal box is open.
    void check(const Line &line)
    {
        // Null when no modal widget is active or when it is not a message box.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        switch (*line.expectation) {
        case Seen::Text:
            // A diagram has no text of its own, so its accessible description is compared. The
            // names are tested first because a search for a plain QWidget would match any control.
            if (line.name == layout::name::kVelocityDiagram || line.name == layout::name::kAccelerationDiagram) {
                if (auto *diagram = widget<QWidget>(line))
                    compare(line, diagram->accessibleDescription());
                else
                    fail(line, "no diagram of that name");
            } else if (auto *messages = widget<QPlainTextEdit>(line)) {
                // From here on the type of the control decides where its text is read; a branch is
                // passed over when widget() finds no control of its type.
                compare(line, messages->toPlainText());
            } else if (auto *combo = widget<QComboBox>(line)) {
                compare(line, combo->currentText());
            } else if (auto *field = widget<QLineEdit>(line)) {
                compare(line, field->text());
            } else if (auto *label = widget<QLabel>(line)) {
                compare(line, label->text());
            } else {
                fail(line, "no control of that name shows a text");
            }
            return;
        case Seen::Malformed:
        case Seen::Wellformed: {
            auto *field = widget<QLineEdit>(line);
            if (!field) {
                fail(line, "no input field of that name");
                return;
            }
            const QColor base = field->palette().color(QPalette::Base);
            const QString description = field->accessibleDescription();
            const bool malformed = *line.expectation == Seen::Malformed;
            // A well-formed field must have the application's normal background for such a field,
            // not merely some colour other than red.
            const QColor wanted = malformed ? kMalformedColour : QApplication::palette(field).color(QPalette::Base);
            if (base != wanted || description != (malformed ? kMalformedDescription : QString()))
                fail(line, "the field's background is " + str(base.name()) + ", its description " +
                               exercises::quoted(str(description)));
            return;
        }
        case Seen::Ticked:
        case Seen::Unticked:
            if (auto *phaseSwitch = widget<QCheckBox>(line)) {
                if (phaseSwitch->isChecked() != (*line.expectation == Seen::Ticked))
                    fail(line, phaseSwitch->isChecked() ? "it is ticked" : "it is unticked");
            } else {
                fail(line, "no phase switch of that name");
            }
            return;
        case Seen::Dialog:
            // Checked in this order: a box is open, it is the expected dialog, its text matches.
            // The report thus names the first thing that differs.
            if (!box || !box->isVisible())
                fail(line, "no modal box is open");
            else if (!isDialog(box, line.name))
                fail(line, "the open box is another: " + str(box->text()));
            else
                compare(line, box->text());
            return;
        case Seen::NoDialog:
            if (box && box->isVisible())
                fail(line, "a modal box is open: " + str(box->text()));
            return;
        case Seen::Window: {
            bool open = false;
            if (line.name == layout::name::kMainWindow) {
                // Reads the window's visibility, so an exercise can expect it closed after the
                // program has ended.
                open = m_window->isVisible();
            } else if (line.name == layout::name::kInfoWindow) {
                open = m_window->infoWindow().isVisible();
            } else {
                fail(line, "no window of that name");
                return;
            }
            if (open != line.open)
                fail(line, open ? "the window is open" : "the window is closed");
            return;
        }
        case Seen::Backdrop: {
            auto *backdrop = m_window->findChild<QWidget *>(qs(layout::name::kBackdrop));
            // Visibility is asked relative to the main window, so the backdrop's own state counts
            // even when the main window is hidden.
            if (!backdrop)
                fail(line, "no backdrop");
            else if (backdrop->isVisibleTo(m_window.get()) != line.open)
                fail(line, backdrop->isVisibleTo(m_window.get()) ? "the backdrop is shown" : "the backdrop is hidden");
            return;
        }
        }
    }

    const exercises::Exercise &m_exercise;
    std::unique_ptr<MainWindow> m_window;
    // Index of the next line not yet taken, advanced by playNext() and playWhileOpen() alike.
    std::size_t m_next = 0;
    int m_failures = 0;
};

} // namespace

int main(int argc, char **argv)
{
    // Runs without a screen unless the caller has chosen a platform. This must be set before the
    // QApplication is created, because Qt loads the platform plugin there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The exercise that ends the program must not end the player.
    QApplication::setQuitOnLastWindowClosed(false);
    // A unit list takes no release of the button that opened it until a
    // double click's time has passed: a player that waits it out for each
    // pick needs no more than a quick user's.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(100);
    // Each exercise gets a new Player and so a new main window; its result goes back to playFile()
    // as true or false.
    return exercises::playFile(argc, argv,
                               [](const exercises::Exercise &exercise) { return Player(exercise).play(); });
}
