// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowplacement.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QWidget>
#include <QWindow>

#include <xcb/xproto.h>

#include <algorithm>

namespace {

QMargins frameMargins(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// Sets the client area inside the frame as the toolkit knows it now. Not
// move(), which places the frame too, but through the frame the toolkit knew
// when it last heard from the window manager, which may be none yet.
void placeOuterFrame(QWidget *window, const QRect &outer)
{
    window->setGeometry(outer.marginsRemoved(frameMargins(window)));
}

// Whether the platform lets a client place its own windows. A Wayland
// compositor places them itself and gives a window the size it configured:
// a resize before the compositor has confirmed a state change (a maximized
// window restored from inside the program) draws a frame that breaks its
// rules, and the compositor ends the connection. Restored there, a window
// gets back from the toolkit the size it had before it was maximized.
bool clientPlacesWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

class FrameWatch;

// On X11 the toolkit learns a window's frame anew at each ConfigureNotify,
// but tells the window nothing when its geometry stays as it was and only
// the frame changed: when the window manager has framed a new window, or
// given a restored window its borders back. So each such notice makes the
// watches of that window check their placement again, once the toolkit has
// handled it.
class ConfigureNotices : public QAbstractNativeEventFilter {
public:
    static ConfigureNotices &instance()
    {
        static ConfigureNotices *notices = [] {
            auto *created = new ConfigureNotices;
            QCoreApplication::instance()->installNativeEventFilter(created);
            return created;
        }();
        return *notices;
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override;

    QSet<FrameWatch *> watches;
};

// Watches one top-level window and places it whenever its outer frame may
// have changed.
class FrameWatch : public QObject {
public:
    explicit FrameWatch(QWidget *window) : QObject(window), m_window(window)
    {
        window->installEventFilter(this);
        ConfigureNotices::instance().watches.insert(this);
    }
    ~FrameWatch() override { ConfigureNotices::instance().watches.remove(this); }

    QWidget *window() const { return m_window; }
    virtual void check() = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            handle(event->type());
            break;
        case QEvent::Hide:
            hidden();
            break;
        default:
            break;
        }
        return false;
    }

    virtual void handle(QEvent::Type) { check(); }
    virtual void hidden() {}

    QWidget *m_window;
};

bool ConfigureNotices::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_CONFIGURE_NOTIFY)
        return false;
    const auto *configure = static_cast<const xcb_configure_notify_event_t *>(message);
    for (FrameWatch *watch : std::as_const(watches)) {
        if (watch->window()->internalWinId() == configure->window)
            QMetaObject::invokeMethod(watch, [watch] { watch->check(); }, Qt::QueuedConnection);
    }
    return false;
}

// Centres a shown window again whenever its size or frame changes; a move
// alone is the user's and stays. A frame the toolkit still knows from an
// earlier showing is only a guess: the window is placed again once the
// window manager's notice tells a different one.
class CentringWatch : public FrameWatch {
public:
    CentringWatch(QWidget *window, std::function<QRect()> area) : FrameWatch(window), m_area(std::move(area)) {}

    void place()
    {
        m_placedForSize = m_window->size();
        m_placedForFrame = frameMargins(m_window);
        const QSize outer = outerSize(m_window);
        placeOuterFrame(m_window, QRect(centredCorner(outer, m_area()), outer));
    }

    void check() override
    {
        if (m_window->isVisible()
            && (m_window->size() != m_placedForSize || frameMargins(m_window) != m_placedForFrame))
            place();
    }

protected:
    void hidden() override
    {
        m_window->removeEventFilter(this);
        deleteLater();
    }

private:
    std::function<QRect()> m_area;
    QSize m_placedForSize;
    QMargins m_placedForFrame;
};

// Gives a window its outer geometry each time it returns to the normal state,
// and again while the frame it was placed for turns out different.
class RestoreWatch : public FrameWatch {
public:
    RestoreWatch(QWidget *window, const QRect &outer) : FrameWatch(window), m_outer(outer) {}

    void check() override
    {
        if (m_restored && normal() && frameMargins(m_window) != m_placedFor)
            place();
    }

protected:
    void handle(QEvent::Type type) override
    {
        if (type == QEvent::WindowStateChange) {
            m_restored = normal();
            if (m_restored)
                place();
        } else {
            check();
        }
    }

private:
    bool normal() const
    {
        return !(m_window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    }

    void place()
    {
        m_placedFor = frameMargins(m_window);
        placeOuterFrame(m_window, m_outer);
    }

    QRect m_outer;
    bool m_restored = false;
    QMargins m_placedFor;
};

} // namespace

QPoint centredCorner(QSize outer, const QRect &area)
{
    return area.topLeft()
           + QPoint(std::max(0, (area.width() - outer.width()) / 2),
                    std::max(0, (area.height() - outer.height()) / 2));
}

QSize outerSize(const QWidget *window)
{
    return window->size().grownBy(frameMargins(window));
}

void keepCentred(QWidget *window, std::function<QRect()> area)
{
    if (!clientPlacesWindows())
        return;
    const QString name = QStringLiteral("CentringWatch");
    delete window->findChild<QObject *>(name, Qt::FindDirectChildrenOnly);
    auto *watch = new CentringWatch(window, std::move(area));
    watch->setObjectName(name);
    watch->place();
}

void keepRestoredOuterGeometry(QWidget *window, const QRect &outer)
{
    if (!clientPlacesWindows())
        return;
    new RestoreWatch(window, outer);
}

QRect desktopArea()
{
    QRect desktop;
    for (const QScreen *screen : QGuiApplication::screens())
        desktop |= screen->geometry();
    // Centred by the desktop's width and height alone, from the origin.
    return QRect(QPoint(0, 0), desktop.size());
}

QRect screenArea()
{
    const QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}
