// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drives the built program from inside on a Wayland compositor, where the
// headless compositor has no seat to type on: a generic Qt plugin, loaded
// into the unchanged program when QT_QPA_GENERIC_PLUGINS names it (see
// driven.sh). Once the main window is shown, it types into the fields,
// presses "Berechnen" from the keyboard, reads the value table, restores the
// maximized window as the title bar's button does and as the program's own
// code would, opens and closes the info window, and ends the program through
// "Schließen".
// Controls are found by their accessible names, as a screen reader finds
// them. Every mismatch goes to stdout; the last line says PASS or FAIL, and
// a failure ends the program with code 1.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The whole run, from the start-up to the end of the event loop.
constexpr auto kWatchdog = 90s;

// How long the compositor may take to agree to a new window state (in ms):
// on a busy machine weston answers in seconds, not milliseconds.
constexpr int kCompositorAnswer = 15000;

void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// Waits until the compositor has shown the frames that `window` has drawn so
// far: the toolkit hands a window the next update request only once the
// compositor has shown its last frame. The first request may still draw a
// frame (of a size the window has just taken), the second waits for it.
bool waitForShownFrames(QWindow *window)
{
    class UpdateWatch : public QObject {
    public:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::UpdateRequest)
                ++requests;
            return false;
        }
        int requests = 0;
    } watch;
    window->installEventFilter(&watch);
    bool shown = true;
    for (int round = 1; round <= 2 && shown; ++round) {
        window->requestUpdate();
        shown = QTest::qWaitFor([&watch, round] { return watch.requests >= round; }, kCompositorAnswer);
    }
    window->removeEventFilter(&watch);
    return shown;
}

// The first control below `root` whose accessible text `kind` reads `text`;
// menu entries, which may read the same, are passed over.
QAccessibleInterface *findAccessible(QAccessibleInterface *root, QAccessible::Text kind, const QString &text)
{
    if (!root)
        return nullptr;
    if (root->text(kind) == text && root->object() && root->object()->isWidgetType())
        return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface *found = findAccessible(root->child(i), kind, text))
            return found;
    }
    return nullptr;
}

QWidget *control(QWidget *window, const QString &name)
{
    QAccessibleInterface *found =
        findAccessible(QAccessible::queryAccessibleInterface(window), QAccessible::Name, name);
    return found ? qobject_cast<QWidget *>(found->object()) : nullptr;
}

// What a value label of the table reads, found by what it shows.
QString valueText(QWidget *window, const QString &description)
{
    QAccessibleInterface *found =
        findAccessible(QAccessible::queryAccessibleInterface(window), QAccessible::Description, description);
    return found ? found->text(QAccessible::Name) : QStringLiteral("<no label described so>");
}

void typeInto(QWidget *field, const QString &text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

void press(QWidget *button)
{
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
}

QAction *menuEntry(const QWidget &window, const QString &text)
{
    for (QAction *action : window.findChildren<QAction *>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

QWidget *topLevel(const QString &title)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->windowTitle() == title)
            return window;
    }
    return nullptr;
}

// The shown main window: the window that holds "Berechnen".
QWidget *shownMainWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && control(window, QStringLiteral("Berechnen")))
            return window;
    }
    return nullptr;
}

class Driver : public QObject {
public:
    Driver() : m_watchdog([this] { watch(); })
    {
        m_poll.setInterval(50);
        connect(&m_poll, &QTimer::timeout, this, &Driver::poll);
        m_poll.start();
    }

    // Deleted with the application object, once the program has left its
    // event loop.
    ~Driver() override
    {
        {
            std::lock_guard lock(m_mutex);
            m_ended = true;
        }
        m_wake.notify_all();
        m_watchdog.join();
        if (m_closing && m_mismatches == 0)
            say(QStringLiteral("PASS: typed input, Berechnen, the info window and Schließen on Wayland"));
    }

private:
    // Ends the run, the program included, when it is not done in time: a
    // nested event loop or a hang would keep the driver from reporting.
    void watch()
    {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, kWatchdog, [this] { return m_ended; }))
            return;
        say(QStringLiteral("FAIL: the program was not done within %1 s").arg(kWatchdog.count()));
        std::_Exit(1);
    }

    void poll()
    {
        QWidget *window = shownMainWindow();
        if (!window)
            return;
        m_poll.stop();
        drive(window);
        if (m_mismatches > 0) {
            say(QStringLiteral("FAIL: %1 mismatch(es)").arg(m_mismatches));
            QCoreApplication::exit(1);
        }
    }

    void expect(bool holds, const QString &what)
    {
        if (!holds) {
            ++m_mismatches;
            say(QStringLiteral("mismatch: ") + what);
        }
    }

    void expectText(const QString &actual, const QString &expected, const QString &what)
    {
        expect(actual == expected, QStringLiteral("%1 reads \"%2\", not \"%3\"").arg(what, actual, expected));
    }

    // The window, once the compositor has restored it, is shown and smaller
    // than when maximized.
    void expectRestored(QWidget *form, QSize maximized, const QString &how)
    {
        const bool resized =
            QTest::qWaitFor([form, maximized] { return form->frameGeometry().size() != maximized; }, kCompositorAnswer);
        const QSize restored = form->frameGeometry().size();
        expect(resized && restored.width() < maximized.width() && restored.height() < maximized.height(),
               QStringLiteral("the main window restored %1 is %2 x %3, maximized %4 x %5")
                   .arg(how)
                   .arg(restored.width())
                   .arg(restored.height())
                   .arg(maximized.width())
                   .arg(maximized.height()));
        expect(form->isVisible(), QStringLiteral("the main window is gone after restoring %1").arg(how));
    }

    // False, after saying so, where nothing can go on without `found`.
    template <typename T> bool require(T *found, const QString &what)
    {
        expect(found != nullptr, what + QStringLiteral(" not found"));
        return found != nullptr;
    }

    void drive(QWidget *form)
    {
        expectText(QGuiApplication::platformName(), QStringLiteral("wayland"), QStringLiteral("the platform"));
        expect(QTest::qWaitForWindowExposed(form), QStringLiteral("the main window is not exposed"));
        // A compositor without a keyboard makes no window active, and nothing
        // may pretend it did: Qt would look for the keyboard's text input.
        // The keys go to the controls straight away.

        QWidget *phase = control(form, QStringLiteral("Phase 1 aktivieren"));
        QWidget *endTime = control(form, QStringLiteral("Endzeit Phase 1"));
        QWidget *endDistance = control(form, QStringLiteral("Endweg Phase 1"));
        QWidget *berechnen = control(form, QStringLiteral("Berechnen"));
        if (!require(phase, QStringLiteral("Phase 1 aktivieren")) || !require(endTime, QStringLiteral("Endzeit"))
            || !require(endDistance, QStringLiteral("Endweg")) || !require(berechnen, QStringLiteral("Berechnen")))
            return;
        press(phase);
        typeInto(endTime, QStringLiteral("10"));
        typeInto(endDistance, QStringLiteral("100"));
        press(berechnen);
        const struct {
            const char *description;
            const char *text;
        } values[] = {
            {"Berechnete Endzeit Phase 1", "10,0000 s"},
            {"Berechneter Endweg Phase 1", "100,0000 m"},
            {"Berechnete Endgeschwindigkeit Phase 1", "20,0000 m/s"},
            {"Berechnete Beschleunigung Phase 1", "2,0000 m/s²"},
        };
        for (const auto &value : values) {
            const QString description = QString::fromUtf8(value.description);
            expectText(valueText(form, description), QString::fromUtf8(value.text), description);
        }

        // Restored from maximized twice. First as the title bar's button
        // restores it: through the window, whose state changes once the
        // compositor has agreed. Then as the program's own code would, by
        // showNormal(): the widget is normal at once, and a frame drawn at
        // once still belongs to the maximized state, so nothing may resize
        // the window before the compositor has answered. The outer frame
        // cannot be placed there. The compositor ends the program where a
        // frame breaks its rules; the info window's openings below let the
        // last frames reach it.
        expect(form->isMaximized(), QStringLiteral("the main window does not start maximized"));
        const QSize maximized = form->frameGeometry().size();
        form->windowHandle()->setWindowStates(Qt::WindowNoState);
        expect(QTest::qWaitFor([form] { return !form->isMaximized(); }, kCompositorAnswer),
               QStringLiteral("the main window stays maximized"));
        expectRestored(form, maximized, QStringLiteral("through the window"));

        form->showMaximized();
        expect(QTest::qWaitFor([form, maximized] { return form->frameGeometry().size() == maximized; },
                               kCompositorAnswer),
               QStringLiteral("the main window does not maximize again"));
        // Once the frames drawn so far are shown, the next one goes to the
        // compositor as soon as it is drawn.
        expect(waitForShownFrames(form->windowHandle()),
               QStringLiteral("the compositor does not show the maximized window's frames"));
        form->showNormal();
        form->repaint();
        expectRestored(form, maximized, QStringLiteral("by showNormal()"));

        // Opened twice and closed by its button each time: shown again after
        // hiding, though nothing places it.
        QAction *openInfo = menuEntry(*form, QStringLiteral("Infofenster öffnen"));
        if (!require(openInfo, QStringLiteral("Infofenster öffnen")))
            return;
        for (int opening = 1; opening <= 2; ++opening) {
            openInfo->trigger();
            QWidget *info = topLevel(QStringLiteral("Infos zum Tachoplan " TACHOPLAN_VERSION));
            if (!require(info, QStringLiteral("the info window")))
                return;
            expect(QTest::qWaitForWindowExposed(info),
                   QStringLiteral("the info window is not exposed at opening %1").arg(opening));
            QWidget *closeButton = control(info, QStringLiteral("Fenster schließen"));
            if (!require(closeButton, QStringLiteral("Fenster schließen")))
                return;
            press(closeButton);
            expect(!info->isVisible(), QStringLiteral("the info window stays open at opening %1").arg(opening));
        }

        // "Schließen" must end the event loop, and with it the program, with
        // code 0; the watchdog fails the run where it does not.
        QAction *close = menuEntry(*form, QStringLiteral("Schließen"));
        if (!require(close, QStringLiteral("Schließen")) || m_mismatches > 0)
            return;
        m_closing = true;
        QTimer::singleShot(0, close, &QAction::trigger);
    }

    QTimer m_poll;
    int m_mismatches = 0;
    bool m_closing = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_ended = false;
    std::thread m_watchdog;
};

} // namespace

class WaylandDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "wayland_driver.json")

public:
    QObject *create(const QString &, const QString &) override { return new Driver; }
};

#include "wayland_driver.moc"
