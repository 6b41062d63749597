// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs.h"

#include "apptitle.h"
#include "qtext.h"
#include "windowplacement.h"
#include "windowtexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QProxyStyle>

namespace {

// Lays out dialog buttons in Windows order (Yes, No, Cancel) on every desktop.
class ButtonOrderStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // Changes a single hint, the order of the buttons; everything else goes on to the base style,
    // so the look stays the desktop's.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_DialogButtonLayout)
            return QDialogButtonBox::WinLayout;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// One style serves all boxes. It is made on the first call, so it keeps the base style the
// application had at that moment.
QStyle *buttonOrderStyle()
{
    static QStyle *style = [] {
        // Built from the style's name, not its pointer: a QProxyStyle takes ownership of a style
        // object handed to it, and this one belongs to the application.
        auto *created = new ButtonOrderStyle(QApplication::style()->name());
        // QWidget::setStyle() takes no ownership, so the application object deletes the style.
        created->setParent(qApp);
        return created;
    }();
    return style;
}

// Blocks until the box is closed and returns the pressed standard button as an int, which
// askQuestion() casts back.
int exec(QMessageBox &box)
{
    const struct {
        QMessageBox::StandardButton button;
        const char *text;
    } germanTexts[] = {{QMessageBox::Yes, windowtext::kYes},
                       {QMessageBox::No, windowtext::kNo},
                       {QMessageBox::Cancel, windowtext::kCancel},
                       {QMessageBox::Ok, windowtext::kOk}};
    for (const auto &german : germanTexts) {
        // button() gives null for a button the box lacks, so an error box gets only the Ok text
        // from this table.
        if (QAbstractButton *button = box.button(german.button))
            button->setText(qs(german.text));
    }
    if (auto *buttons = box.findChild<QDialogButtonBox *>())
        buttons->setStyle(buttonOrderStyle());
    return box.exec();
}

} // namespace

void showErrorBox(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok, parent);
    exec(box);
}

void showHelpBox(const QString &text)
{
    // Without a parent the box blocks every window of the program. It is
    // centred by its outer size, which Qt's own placement only guesses.
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok);
    // Must come before exec(), which returns only after the box has closed.
    keepCentred(&box, screenArea);
    exec(box);
}

QMessageBox::StandardButton askQuestion(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Question, caption, text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    return static_cast<QMessageBox::StandardButton>(exec(box));
}
