// SPDX-FileCopyrightText: 2027 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcement.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QString>
#include <QWidget>

namespace {

const QString kAnnouncementName = QStringLiteral("messageAnnouncement");

// The notification as assistive technology reads it: a child of the
// message box that the box does not list among its children, so that
// nothing walking the window meets it twice, and that has no place on the
// screen.
class AccessibleAnnouncement : public QAccessibleObject
{
public:
    explicit AccessibleAnnouncement(QObject *object) : QAccessibleObject(object) {}

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
    QString text(QAccessible::Text which) const override
    {
        return which == QAccessible::Name ? m_text : QString();
    }

    void setText(const QString &text) { m_text = text; }

private:
    QString m_text;
};

} // namespace

void announceMessages(QWidget *messageBox, const QString &text)
{
    if (text.isEmpty() || !messageBox->isVisible() || !QAccessible::isActive())
        return;
    QObject *announcement = messageBox->findChild<QObject *>(kAnnouncementName, Qt::FindDirectChildrenOnly);
    if (!announcement) {
        announcement = new QObject(messageBox);
        announcement->setObjectName(kAnnouncementName);
        // The cache owns the interface and drops it with the object.
        QAccessible::registerAccessibleInterface(new AccessibleAnnouncement(announcement));
    }
    auto *accessible = static_cast<AccessibleAnnouncement *>(QAccessible::queryAccessibleInterface(announcement));
    accessible->setText(text);
    // Shown anew for every message: each is spoken once, also the same
    // message after the next command.
    QAccessibleEvent hidden(accessible, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hidden);
    QAccessibleEvent shown(accessible, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
