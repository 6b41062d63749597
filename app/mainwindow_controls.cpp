// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Construction of the main window's controls from the layout table, and what
// only the desktop adds: the widgets' own behaviour and the scrolled view.

#include "mainwindow.h"

#include "accessibility.h"
#include "imageview.h"
#include "layout.h"
#include "qtext.h"
#include "unitbox.h"
#include "windowfont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <limits>
#include <vector>

namespace {

QRect placeOf(const layout::Control &control, int contentTop)
{
    const layout::Rect &place = control.place;
    return {place.x, place.y + contentTop, place.width, place.height};
}

} // namespace

QWidget *MainWindow::createControl(const layout::Control &control, QWidget *content, int contentTop)
{
    const QRect place = placeOf(control, contentTop);
    switch (control.kind) {
    case layout::Kind::Backdrop: {
        auto *backdrop = new ImageView(content);
        backdrop->setGeometry(place);
        m_bitmapViews[static_cast<int>(commands::Bitmap::Backdrop)] = backdrop;
        backdrop->showCanvas(m_session.canvas(commands::Bitmap::Backdrop));
        return backdrop;
    }
    case layout::Kind::Diagram: {
        // The views show the canvases as they are drawn.
        auto *view = new ImageView(content);
        view->setGeometry(place);
        m_bitmapViews[control.index] = view;
        view->showCanvas(m_session.canvas(static_cast<commands::Bitmap>(control.index)));
        return view;
    }
    case layout::Kind::Label:
    case layout::Kind::ValueLabel: {
        auto *label = new QLabel(qs(control.caption), content);
        label->setFont(windowFont(control.font));
        label->setAutoFillBackground(control.opaque);
        if (!control.opaque) {
            // The labels that let what lies beneath show through are the
            // axis letters on the diagrams, which are black on white whatever
            // the palette: they write in the diagrams' ink, not in the
            // palette's text colour, which a dark scheme makes light.
            const layout::Rgb ink = layout::windowRules().seeThroughLabelInk;
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, QColor(ink.red, ink.green, ink.blue));
            label->setPalette(palette);
        }
        label->move(place.topLeft());
        label->adjustSize();
        if (control.kind == layout::Kind::ValueLabel)
            m_valueLabels[control.index] = label;
        return label;
    }
    case layout::Kind::Field: {
        auto *field = new QLineEdit(content);
        field->setGeometry(place);
        // A pasted text stays whole: no limit beyond what memory allows.
        field->setMaxLength(std::numeric_limits<int>::max());
        m_inputFields[control.index] = field;
        return field;
    }
    case layout::Kind::UnitBox:
    case layout::Kind::DisplayBox: {
        const motion::UnitNames units = motion::unitNames(*control.units);
        auto *box = new UnitBox({qs(units.base), qs(units.alternative)}, content);
        box->setGeometry(place);
        if (control.kind == layout::Kind::UnitBox)
            m_inputUnitBoxes[control.index] = box;
        else
            m_displayBoxes[control.index] = box;
        return box;
    }
    case layout::Kind::PhaseSwitch: {
        auto *phaseSwitch = new QCheckBox(qs(control.caption), content);
        phaseSwitch->setFont(windowFont(control.font));
        phaseSwitch->setGeometry(place);
        // Opaque in the window colour as the labels are, not in the
        // buttons' colour that a check box would take.
        phaseSwitch->setBackgroundRole(QPalette::Window);
        phaseSwitch->setAutoFillBackground(control.opaque);
        m_phaseSwitches[control.index] = phaseSwitch;
        return phaseSwitch;
    }
    case layout::Kind::Button: {
        auto *button = new QPushButton(qs(control.caption), content);
        button->setFont(windowFont(control.font));
        button->setGeometry(place);
        // Escape triggers no command, nor Enter unless the rules say so.
        button->setAutoDefault(layout::windowRules().enterPressesButton);
        button->setDefault(false);
        return button;
    }
    case layout::Kind::MessageBox:
    case layout::Kind::InfoText:
        break;
    }
    m_messageBox = new QPlainTextEdit(content);
    m_messageBox->setGeometry(place);
    m_messageBox->setReadOnly(true);
    m_messageBox->setFocusPolicy(Qt::StrongFocus);
    m_messageBox->setTabChangesFocus(true);
    m_messageBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_messageBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_messageBox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_messageBox->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return m_messageBox;
}

void MainWindow::createControls()
{
    const layout::Window &table = layout::mainWindow();
    auto *content = new QWidget;
    content->setObjectName(qs(table.clientContent));
    content->setFixedSize(table.contentWidth, table.contentHeight);

    // The table lists the controls in stacking order, so creating them in its
    // order stacks them.
    std::vector<QWidget *> tabOrder;
    for (const layout::Control &control : table.controls) {
        QWidget *widget = createControl(control, content, table.contentTop);
        widget->setObjectName(qs(control.name));
        if (!control.accessibleName.empty() || !control.accessibleDescription.empty())
            setAccessibleText(widget, qs(control.accessibleName), qs(control.accessibleDescription));
        if (control.tabOrder >= 0) {
            if (tabOrder.size() <= static_cast<std::size_t>(control.tabOrder))
                tabOrder.resize(control.tabOrder + 1);
            tabOrder[control.tabOrder] = widget;
        }
    }
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    m_clientArea = new QScrollArea;
    m_clientArea->setObjectName(qs(table.clientArea));
    m_clientArea->setFrameShape(QFrame::NoFrame);
    m_clientArea->setFocusPolicy(Qt::NoFocus);
    m_clientArea->setBackgroundRole(QPalette::Window);
    m_clientArea->setWidget(content);
    for (QScrollBar *bar : {m_clientArea->horizontalScrollBar(), m_clientArea->verticalScrollBar()}) {
        bar->setSingleStep(table.scrollStep);
        // The view follows a dragged scroll box only when it is released.
        bar->setTracking(false);
    }
    setCentralWidget(m_clientArea);
    tabOrder.front()->setFocus();
}

void MainWindow::scrollToOpeningPosition()
{
    // Reduced to what the window allows: the scroll bar clamps the value.
    m_clientArea->verticalScrollBar()->setValue(layout::mainWindow().contentTop);
}
