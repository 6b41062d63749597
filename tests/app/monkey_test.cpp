// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A seeded random user: types anything into fields and unit boxes, ticks,
// clicks every button and menu entry, changes display units and answers
// every box, checking after each action that the window is alive and
// consistent. TACHOPLAN_MONKEY_SEED and TACHOPLAN_MONKEY_STEPS run it longer
// or differently by hand.

#include "qtprinters.h"
#include "mainwindow.h"
#include "infowindow.h"
#include "windowparts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

namespace {

// Drives one window through a long run of actions from a single seed. The test's loop alternates
// act(), which does one thing to the window, with check(), which compares the window's parts with
// each other. act() leaves two flags that tell check() which further conditions hold after this
// action, and check() takes them back. Meanwhile a timer answers the message boxes that actions
// open. The helper here reads the settings from the environment and takes the fallback when a
// variable is unset or not an unsigned number.
unsigned environmentNumber(const char *name, unsigned fallback)
{
    bool ok = false;
    const unsigned value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// Texts a student might type, and some no student would.
const char *const kFieldTexts[] = {
    "",     "0",     "1",      "10",    "-3",     "2,5",    "12.5",  " 7 ",  ",",     "-,",     "1e3",
    "5E-",  "1E305", "1E-305", "1E400", "1E-400", "1E5000", "9,99E307", "abc", "   ", "+-1",   "0,000001",
    "17976931348623157E292",   "1E300", "4,9E-324", "100",  "450",   "1000", "1E-200", "1E200", "3600",
};
// Real unit names stand beside near misses such as a capital, a trailing space and a bare "k",
// which the completer can extend when it is typed.
const char *const kUnitTexts[] = {"s", "h", "m", "km", "m/s", "km/h", "H", "", "sec", "m ", "k", "x"};

// The lists hold plain pointers to controls that belong to m_window, so they are usable only as
// long as that window lives. check() must follow each act(), because the flags describe the last
// action.
class Monkey {
public:
    explicit Monkey(unsigned seed) : m_random(seed), m_answers(seed ^ 0x5eedu)
    {
        m_window = std::make_unique<MainWindow>(motion::kGermanSeparators);
        m_window->show();
        QApplication::setActiveWindow(m_window.get());

        // Answers every message box the program opens, whenever it opens.
        m_answerer.setInterval(1);
        // A modal box runs its own event loop, and the timer goes on firing in it. Without that,
        // the action that opened the box would not return and the run would hang.
        QObject::connect(&m_answerer, &QTimer::timeout, [this] { answerOpenBox(); });
        m_answerer.start();

        // The patterns match object names, so nameless line edits inside the combo boxes are not
        // taken for input fields.
        m_fields = m_window->findChildren<QLineEdit *>(QRegularExpression("Field\\d*$"));
        m_boxes = m_window->findChildren<QComboBox *>(QRegularExpression("(UnitBox|DisplayBox)\\d*$"));
        for (int k = motion::kFirstPhase; k <= motion::kLastPhase; ++k)
            m_ticks << phaseSwitch(*m_window, k);
        // The calculate button has to stay first, and so does the calculate entry in the menu list
        // below: act() recognises a calculation by comparing with first().
        m_buttons = {calculateButton(*m_window), clearAllButton(*m_window), drawButton(*m_window),
                     clearDiagramsButton(*m_window)};
        using namespace widgetname;
        for (const char *entry : {kCalculateAction, kDrawAction, kClearAllAction, kClearDiagramsAction,
                                  kOpenInfoWindowAction, kBackdropAction})
            m_menu << menuEntry(*m_window, entry);
        for (int cell = 0; cell < motion::kValueLabelCount; ++cell)
            m_valueLabels << part<QLabel>(*m_window, widgetname::valueLabel(cell));
        m_popupOwners = {calculateButton(*m_window), clearAllButton(*m_window), drawButton(*m_window),
                         clearDiagramsButton(*m_window), phaseSwitch(*m_window, 1), phaseSwitch(*m_window, 4)};
    }

    // One random action; returns a description for failure messages.
    QString act()
    {
        // pick(100) gives 0 to 99, so the limits are shares: 30 % fields, 15 % unit boxes, 10 %
        // ticks, 30 % buttons, 10 % menu entries and the remaining 5 % context help.
        const int kind = pick(100);
        if (kind < 30) {
            QLineEdit *field = m_fields[pick(m_fields.size())];
            const QString text = randomText(kFieldTexts, std::size(kFieldTexts));
            type(field, text);
            return field->objectName() + " := " + text;
        }
        if (kind < 45) {
            QComboBox *box = m_boxes[pick(m_boxes.size())];
            const QString text = randomText(kUnitTexts, std::size(kUnitTexts));
            box->setFocus();
            type(box->lineEdit(), text);
            return box->objectName() + " := " + text;
        }
        if (kind < 55) {
            QCheckBox *tick = m_ticks[pick(m_ticks.size())];
            tick->click();
            return tick->objectName() + " clicked";
        }
        if (kind < 85) {
            QPushButton *button = m_buttons[pick(m_buttons.size())];
            QTest::mouseClick(button, Qt::LeftButton);
            // Set for every button, since clearing and resetting change the canvases just as
            // drawing does.
            m_drawn = true;
            if (button == m_buttons.first())
                m_calculated = true;
            return button->text();
        }
        if (kind < 95) {
            QAction *item = m_menu[pick(m_menu.size())];
            item->trigger();
            m_drawn = true;
            if (item == m_menu.first())
                m_calculated = true;
            return "menu " + item->text();
        }
        QWidget *owner = m_popupOwners[pick(m_popupOwners.size())];
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), owner->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(owner, &event);
        // The help menu is still open when sendEvent returns, so it can be found as the active
        // popup. Closing it keeps it from catching the input of the next action; if none opened,
        // the step does nothing more.
        if (auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            popup->actions().first()->trigger();
            popup->close();
        }
        return "help on " + owner->objectName();
    }

    // The invariants the program relies on.
    void check(const QString &action)
    {
        SCOPED_TRACE(action.toStdString());
        ASSERT_TRUE(m_window->isVisible());
        const motion::MotionState &state = m_window->motionState();
        const motion::MessageList &box = m_window->messages();

        QStringList lines;
        for (const std::string &line : box.lines())
            lines << QString::fromStdString(line);
        ASSERT_EQ(messageBox(*m_window)->toPlainText(), lines.join('\n')) << "the box shows its lines";
        // The two may differ, as the empty line of an untouched box counts as a line but not as a
        // message.
        ASSERT_LE(box.messageCount(), box.lineCount());
        if (m_calculated) {
            // Reading, checks and computing write at most eight lines.
            ASSERT_LE(box.lineCount(), 8);
            // Calculating also removes the empty starting line, so without any message both counts
            // are 0.
            ASSERT_EQ(box.messageCount(), box.lineCount());
            // Later actions may add hints below these lines, so the limits hold only directly
            // after a calculation.
            m_calculated = false;
        }

        for (int k = 0; k <= motion::kLastPhase; ++k) {
            // Inputs such as 1E305 and 1E-305 can drive intermediate results past the range of a
            // double; no infinity or NaN may reach the state.
            ASSERT_TRUE(std::isfinite(state.time[k]) && std::isfinite(state.distance[k])
                        && std::isfinite(state.speed[k]) && std::isfinite(state.acceleration[k]))
                << "phase " << k;
        }

        // Two forms are allowed: four decimals with grouped thousands, as in "-1.234,5000 m", or
        // an exponent of at least four digits, as in "1,5E0012 h". The exponent takes no minus
        // sign, so tiny values have to appear in the first form.
        static const QRegularExpression valueText(
            "^-?(\\d{1,3}(\\.\\d{3})*,\\d{4}|\\d(,\\d+)?E\\d{4,}) (s|h|m|km|m/s|km/h|m/s²)$");
        for (const QLabel *label : m_valueLabels) {
            ASSERT_TRUE(valueText.match(label->text()).hasMatch())
                << label->objectName().toStdString() << ": " << label->text().toStdString();
            // A small negative value such as -0,00001 rounds to zero at four decimals and must
            // then lose its sign.
            ASSERT_NE(label->text().left(7), "-0,0000");
        }

        if (m_drawn) {
            m_drawn = false;
            for (const diagrams::Canvas *canvas : {&m_window->velocityCanvas(), &m_window->accelerationCanvas()}) {
                for (const std::uint32_t word : canvas->pixels()) {
                    // Opaque white, black and red are the only words allowed, so a blended edge or
                    // an unset pixel fails.
                    ASSERT_TRUE(word == 0xFFFFFFFF || word == 0xFF000000 || word == 0xFFFF0000)
                        << std::hex << word;
                }
            }
        }
    }

private:
    // n must be at least 1, or the range 0 to n - 1 would be empty; an empty list of controls must
    // not get here.
    int pick(qsizetype n) { return std::uniform_int_distribution<int>(0, int(n) - 1)(m_random); }

    QString randomText(const char *const *pool, std::size_t size)
    {
        if (pick(10) > 0)
            return QString::fromUtf8(pool[pick(qsizetype(size))]);
        // Now and then anything at all, up to a dozen printable characters.
        QString text;
        // pick(13) gives 0 to 12 characters, so the text may be empty. 0x20 plus at most 0x5e ends
        // at 0x7e, the last printable ASCII character.
        for (int i = pick(13); i > 0; --i)
            text += QChar(char16_t(0x20 + pick(0x5f)));
        return text;
    }

    void type(QLineEdit *edit, const QString &text)
    {
        // Half the texts are set in one go and half arrive key by key, where the completer can
        // take part. A unit box may then hold more than the text named in the failure message.
        if (pick(2)) {
            edit->setText(text);
            return;
        }
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    void answerOpenBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        const QList<QAbstractButton *> buttons = box->buttons();
        // The upper bound is included on purpose: with two buttons the choice is 0, 1 or 2, and 2
        // means Escape instead of a button.
        const int choice = std::uniform_int_distribution<int>(0, int(buttons.size()))(m_answers);
        if (choice == buttons.size())
            QTest::keyClick(box, Qt::Key_Escape);
        else
            buttons[choice]->click();
    }

    std::mt19937 m_random;
    // Kept apart from m_random because the timer decides when answers are drawn; from a shared
    // generator their timing would shift all later actions and a seed would not repeat a run.
    std::mt19937 m_answers;
    QTimer m_answerer;
    std::unique_ptr<MainWindow> m_window;
    QList<QLineEdit *> m_fields;
    QList<QComboBox *> m_boxes;
    QList<QCheckBox *> m_ticks;
    QList<QLabel *> m_valueLabels;
    QList<QPushButton *> m_buttons;
    QList<QAction *> m_menu;
    QList<QWidget *> m_popupOwners;
    bool m_calculated = false;
    bool m_drawn = false;
};

} // namespace

TEST(Monkey, ThousandsOfRandomActionsKeepTheWindowConsistent)
{
    const unsigned seed = environmentNumber("TACHOPLAN_MONKEY_SEED", 20261215);
    const unsigned steps = environmentNumber("TACHOPLAN_MONKEY_STEPS", 3000);
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Monkey monkey(seed);
    for (unsigned step = 0; step < steps; ++step) {
        const QString action = monkey.act();
        monkey.check(QStringLiteral("step %1: %2").arg(step).arg(action));
        // A fatal assertion leaves only check(), so the loop has to end the run itself; otherwise
        // thousands of further steps would work on a window already found inconsistent.
        if (testing::Test::HasFatalFailure())
            return;
    }
}
