// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modalboxes.h"

#include "apptitle.h"
#include "qtext.h"
#include "windowplacement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QDialogButtonBox>
#include <QProxyStyle>

namespace {

// Lays out dialog buttons in Windows order (Yes, No, Cancel) on every desktop.
class ButtonOrderStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_DialogButtonLayout)
            return QDialogButtonBox::WinLayout;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle *buttonOrderStyle()
{
    // One instance serves every box, since a widget does not own the style set on it; the
    // application object deletes it. It is built from the style's name because a proxy given the
    // application's own style object would take ownership of it.
    static QStyle *style = [] {
        auto *created = new ButtonOrderStyle(QApplication::style()->name());
        created->setParent(qApp);
        return created;
    }();
    return style;
}

QMessageBox::StandardButton standardButton(layout::Answer answer)
{
    switch (answer) {
    case layout::Answer::Ok:
        return QMessageBox::Ok;
    case layout::Answer::Yes:
        return QMessageBox::Yes;
    case layout::Answer::No:
        return QMessageBox::No;
    case layout::Answer::Cancel:
        // Leaves the switch for the return below, which also covers values outside the
        // enumeration.
        break;
    }
    return QMessageBox::Cancel;
}

QMessageBox::Icon messageIcon(layout::Icon icon)
{
    switch (icon) {
    case layout::Icon::None:
        return QMessageBox::NoIcon;
    case layout::Icon::Question:
        return QMessageBox::Question;
    case layout::Icon::Critical:
        break;
    }
    return QMessageBox::Critical;
}

} // namespace

// Answers become Qt buttons on the way in and the pressed button becomes an answer on the way out,
// so standardButton() must map each answer to a different button.
layout::Answer showModalBox(QWidget *parent, const layout::Dialog &dialog, const QString &text)
{
    QMessageBox::StandardButtons buttons;
    for (const layout::Answer answer : dialog.buttons)
        buttons |= standardButton(answer);
    const QString caption = dialog.caption.empty() ? applicationTitle() : qs(dialog.caption);
    QMessageBox box(messageIcon(dialog.icon), caption, dialog.text.empty() ? text : qs(dialog.text), buttons,
                    parent);
    // The buttons exist only once the box is constructed, so their texts are replaced here.
    for (const layout::Answer answer : dialog.buttons)
        box.button(standardButton(answer))->setText(qs(layout::answerText(answer)));
    box.setDefaultButton(standardButton(dialog.defaultButton));
    // Left to itself, Qt picks an escape button by role and may find none, and then Escape and
    // closing do nothing.
    box.setEscapeButton(standardButton(dialog.escapeButton));
    // Only the button row gets the other style; the rest of the box keeps the desktop's look.
    if (auto *buttonBox = box.findChild<QDialogButtonBox *>())
        buttonBox->setStyle(buttonOrderStyle());
    // A box on the screen is centred by its outer size, which Qt's own
    // placement only guesses; one with an owner Qt centres on it.
    if (dialog.placement == layout::Placement::CentreOnScreen || !parent)
        keepCentred(&box, screenArea);
    // Blocks until the box closes and gives the pressed standard button's value.
    const int pressed = box.exec();
    for (const layout::Answer answer : dialog.buttons)
        if (pressed == standardButton(answer))
            return answer;
    // Reached when the result matches none of the dialog's buttons.
    return dialog.escapeButton;
}
