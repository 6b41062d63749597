// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "imageview.h"
#include "qtext.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

namespace {

// A named image is a diagram and is offered as a graphic. The backdrop image
// has no name and stays an anonymous area, so screen readers pass over it.
// The role is looked up each time: the interface may be made, and kept, before
// the name is set.
class ImageInterface : public QAccessibleWidget {
public:
    explicit ImageInterface(QWidget *image) : QAccessibleWidget(image) {}

    QAccessible::Role role() const override
    {
        return widget()->accessibleName().isEmpty() ? QAccessible::Client : QAccessible::Graphic;
    }
};

QAccessibleInterface *imageInterface(const QString &, QObject *object)
{
    auto *image = qobject_cast<ImageView *>(object);
    return image ? new ImageInterface(image) : nullptr;
}

// Before any window exists, since an interface once made is kept for the
// widget's lifetime.
void installImageInterface() { QAccessible::installFactory(imageInterface); }
Q_COREAPP_STARTUP_FUNCTION(installImageInterface)

} // namespace

void setAccessibleText(QWidget *widget, const QString &name, const QString &description)
{
    if (!name.isEmpty())
        widget->setAccessibleName(name);
    if (!description.isEmpty())
        widget->setAccessibleDescription(description);
    // The focus goes to an editable box's text field, so a screen reader
    // announces that field, and on Linux Qt reports the box's text as the
    // box's name: the field carries the box's name too.
    if (auto *box = qobject_cast<QComboBox *>(widget); box && box->lineEdit())
        box->lineEdit()->setAccessibleName(name);
}
