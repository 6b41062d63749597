// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "diagramdescription.h"
#include "imageview.h"
#include "mainwindow.h"
#include "inputreading.h"
#include "qtext.h"
#include "infowindow.h"
#include "valuelabels.h"
#include "windowtexts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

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

namespace {

// The value of table row `row` at point `point`, from `start` and `end`
// (plain or genitive): "Anfangszeit", "des Endweges Phase 2".
QString valueName(const char *const *start, const char *const *end, int row, int point)
{
    if (point == 0)
        return qs(start[row]);
    return qs(end[row]) + u' ' + qs(windowtext::kOfPhase) + u' ' + QString::number(point);
}

QString joined(const char *first, const QString &second) { return qs(first) + u' ' + second; }

void setAccessibleText(QWidget *widget, const QString &name, const QString &description = {})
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

} // namespace

void setAccessibleTexts(TForm1 &form)
{
    using namespace windowtext;
    // Input table: each field and its unit box by the value it takes.
    for (int field = 0; field < motion::kInputFieldCount; ++field) {
        const motion::ValueCell cell = motion::inputCell(field);
        const int row = static_cast<int>(cell.row);
        setAccessibleText(form.inputFields()[field], valueName(kStartValue, kEndValue, row, cell.point));
        setAccessibleText(form.inputUnitBoxes()[field],
                          joined(kUnitBox, valueName(kStartValueGenitive, kEndValueGenitive, row, cell.point)));
    }
    for (int k = motion::kFirstPhase; k <= motion::kLastPhase; ++k)
        setAccessibleText(form.phaseSwitches()[k], qs(kSwitchPhase).arg(k));

    const std::pair<QWidget *, const char *> commands[] = {
        {form.Button1, kBerechnenName},          {form.Button2, kAllesLoeschenName},
        {form.Button3, kDiagrammeName},          {form.Button4, kDiagrammeLoeschenName},
        {form.Memo1, kMessagesName},             {form.Imagevt, kVelocityName},
        {form.Imageat, kAccelerationName},       {form.Form2->Memo1, kInfoTextName},
    };
    for (const auto &[widget, name] : commands)
        setAccessibleText(widget, qs(name));

    // Value table: the labels keep their text as their name and are described
    // by what they show; the display unit boxes are named after it.
    for (int i = 0; i < motion::kValueLabelCount; ++i) {
        const motion::ValueCell cell = motion::kValueCells[i];
        const int row = static_cast<int>(cell.row);
        setAccessibleText(form.*kValueLabelControls[i].label.member, {},
                          joined(kComputed[row], valueName(kStartValue, kEndValue, row, cell.point)));
        if (const Named<QComboBox> box = kValueLabelControls[i].box)
            setAccessibleText(form.*box.member, joined(kDisplayUnitBox, valueName(kStartValueGenitive,
                                                                                  kEndValueGenitive, row, cell.point)));
    }

    describeDiagram(form.Imagevt, diagrams::emptyDiagramDescription());
    describeDiagram(form.Imageat, diagrams::emptyDiagramDescription());
}

void describeFieldReading(QLineEdit *field, bool malformed)
{
    field->setAccessibleDescription(
        malformed ? qs(windowtext::kMalformedField) : QString());
}

void describeDiagram(QWidget *image, const std::string &description)
{
    image->setAccessibleDescription(qs(description));
}
