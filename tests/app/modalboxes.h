// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

// What a modal box showed before the test answered it.
struct SeenModalBox {
    bool shown = false;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Runs `action` and hands the first modal box it opens to `handle`, which
// answers it.
inline void handleModalBox(const std::function<void()> &action, const std::function<void(QMessageBox *)> &handle)
{
    bool handled = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || handled)
            return;
        handled = true;
        handle(box);
    });
    poll.start();
    action();
}

// Runs `action` and answers the first modal box it opens with `answer`.
inline SeenModalBox answerModalBox(const std::function<void()> &action,
                                       QMessageBox::StandardButton answer = QMessageBox::Ok)
{
    SeenModalBox seen;
    handleModalBox(action, [&](QMessageBox *box) {
        seen = {true, box->windowTitle(), box->text(), box->icon()};
        if (QAbstractButton *button = box->button(answer))
            button->click();
    });
    return seen;
}
