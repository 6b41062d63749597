// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "infowindow.h"

#include "layout.h"
#include "qtext.h"
#include "windowfont.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QRect placeOf(const layout::Control &control)
{
    return {control.place.x, control.place.y, control.place.width, control.place.height};
}

} // namespace

InfoWindow::InfoWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
{
    const layout::Window &table = layout::infoWindow();
    setObjectName(qs(table.name));
    setWindowTitle(qs(table.title));
    setFont(windowFont());
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    move(table.restored.x, table.restored.y);
    // `restored` gives this window only its place: the table leaves its width and height at 0. The
    // size is the content's, 388 by 625, and stays fixed because nothing here rearranges the
    // controls.
    setFixedSize(table.contentWidth, table.contentHeight);
    // The main window alone decides when the program ends.
    setAttribute(Qt::WA_QuitOnClose, false);

    // Its two controls: the text and the button that closes the window.
    QWidget *tabOrder[2] = {};
    for (const layout::Control &control : table.controls) {
        QWidget *widget = nullptr;
        if (control.kind == layout::Kind::InfoText) {
            auto *text = new QPlainTextEdit(this);
            text->setAccessibleName(qs(control.accessibleName));
            text->setGeometry(placeOf(control));
            text->setReadOnly(true);
            text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            // Without scroll bars the box has to hold the whole wrapped text, so a longer text
            // needs a larger place in the table.
            text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            text->setWordWrapMode(QTextOption::WordWrap);
            // Tab goes on to the button instead of staying with the text.
            text->setTabChangesFocus(true);
            text->setPlainText(qs(control.caption));
            widget = text;
        } else {
            auto *button = new QPushButton(qs(control.caption), this);
            button->setGeometry(placeOf(control));
            button->setFont(windowFont(control.font));
            button->setAutoDefault(layout::windowRules().enterPressesButton);
            // The command is captured by value, as the reference `control` ends with its turn of
            // the loop. The window only passes the command on; whoever is connected to
            // commandChosen carries it out.
            connect(button, &QPushButton::clicked, this,
                    [this, command = control.command] { emit commandChosen(command); });
            widget = button;
        }
        widget->setObjectName(qs(control.name));
        // makeInfoWindow gives the text order 0 and the button order 1. The array has room for
        // just these two, so a third control needs a larger one and a second setTabOrder call.
        tabOrder[control.tabOrder] = widget;
    }
    setTabOrder(tabOrder[0], tabOrder[1]);
}
