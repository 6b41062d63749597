// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Construction of the main window's controls: places, sizes, texts, fonts,
// unit lists, stacking and tab order.

#include "mainwindow.h"

#include "accessibility.h"
#include "backdrop.h"
#include "diagramdescription.h"
#include "diagramframe.h"
#include "formfont.h"
#include "imageview.h"
#include "qtext.h"
#include "texts.h"
#include "unitbox.h"
#include "widgetnames.h"
#include "windowtexts.h"
#include "units.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <limits>
#include <optional>
#include <vector>

namespace {

// The view opens scrolled down by 10 pixels: a control listed at y stands at
// content y + 10. The content reaches the right edge of the message box and the
// bottom edge of the a(t) diagram.
constexpr int kContentTop = 10;
constexpr int kContentWidth = 1005;
constexpr int kContentHeight = 934;
constexpr int kScrollArrowStep = 8;

// Both tables share one column grid; column 0 holds the start values and
// column k phase k.
constexpr int kLetterX[] = {16, 184, 352, 520, 688, 856};
constexpr int kFieldX[] = {32, 200, 368, 536, 704, 872};
constexpr int kInputBoxX[] = {96, 264, 432, 600, 768, 936};
constexpr int kDisplayBoxX[] = {112, 280, 448, 616, 776, 944};
constexpr int kCheckBoxX[] = {0, 208, 376, 544, 712, 880};
constexpr int kColumnCount = 6;

constexpr int kCheckBoxY = 6;
constexpr int kInputHeaderY = 30;
constexpr int kInputRowY[] = {46, 70, 94};        // t, s, v
constexpr int kValueHeaderY[] = {166, 182};
constexpr int kValueRowY[] = {206, 230, 254, 278}; // t, s, v, a

enum class TextStyle { Regular, Bold, ValueTable, ColumnHeader, InputLetter, CheckBox, Title };

QFont styleFont(TextStyle style)
{
    switch (style) {
    case TextStyle::Regular:
        return formFont(11);
    case TextStyle::Bold:
        return formFont(11, true);
    case TextStyle::ValueTable:
        return formFont(12);
    case TextStyle::ColumnHeader:
        return formFont(13);
    case TextStyle::InputLetter:
        return formFont(15, true);
    case TextStyle::CheckBox:
        return formFont(16, true);
    case TextStyle::Title:
        break;
    }
    return formFont(16, true, true);
}

constexpr motion::Quantity kRowQuantity[] = {motion::Quantity::Time, motion::Quantity::Distance,
                                             motion::Quantity::Speed};

// The input field in column `column` and row `row` (t, s and, in the start
// column only, v), or -1 where the table has none.
int inputFieldAt(int column, int row)
{
    switch (row) {
    case 0:
        return motion::endTimeField(column);
    case 1:
        return motion::endDistanceField(column);
    default:
        return column == 0 ? motion::kStartSpeedField : -1;
    }
}

struct LabelEntry {
    const char *name;
    int x, y;
    const char *text;
    TextStyle style;
};

const LabelEntry kSingleLabels[] = {
    {"inputTableTitle", 16, 6, windowtext::kInputTableTitle, TextStyle::Title},
    {"phaseHint1", 664, 104, windowtext::kPhaseHint1, TextStyle::Regular},
    {"phaseHint2", 704, 120, windowtext::kPhaseHint2, TextStyle::Regular},
    {"valueTableTitle", 16, 142, windowtext::kValueTableTitle, TextStyle::Title},
    {"messagesTitle", 8, 310, windowtext::kMessagesTitle, TextStyle::Bold},
    {"velocityTitle", 8, 406, windowtext::kVelocityTitle, TextStyle::Title},
    {"accelerationTitle", 8, 670, windowtext::kAccelerationTitle, TextStyle::Title},
};

// The axis letters stand on the diagrams and let them show through.
const LabelEntry kAxisLetters[] = {
    {"velocityAxisLetter", 16, 430, "v", TextStyle::Bold},
    {"accelerationAxisLetter", 16, 694, "a", TextStyle::Bold},
};

class Builder {
public:
    explicit Builder(QWidget *content) : m_content(content) {}

    template <typename W>
    W *add(const QString &name, W *widget)
    {
        widget->setObjectName(name);
        return widget;
    }

    QLabel *label(const QString &name, int x, int y, const QString &text, TextStyle style, bool opaque = true)
    {
        auto *label = add(name, new QLabel(text, m_content));
        label->setFont(styleFont(style));
        label->setAutoFillBackground(opaque);
        label->move(x, y + kContentTop);
        label->adjustSize();
        return label;
    }

    QComboBox *unitBox(const QString &name, int x, int y, motion::Quantity quantity)
    {
        const motion::UnitNames units = motion::unitNames(quantity);
        auto *box = add<QComboBox>(name, new UnitBox({qs(units.base), qs(units.alternative)}, m_content));
        box->setGeometry(x, y + kContentTop, 49, 21);
        return box;
    }

    QLineEdit *field(const QString &name, int x, int y)
    {
        auto *edit = add(name, new QLineEdit(m_content));
        edit->setGeometry(x, y + kContentTop, 57, 21);
        // A pasted text stays whole: no limit beyond what memory allows.
        edit->setMaxLength(std::numeric_limits<int>::max());
        return edit;
    }

    QPushButton *button(const char *name, int x, int y, const char *caption)
    {
        auto *button = add(QLatin1String(name), new QPushButton(qs(caption), m_content));
        button->setFont(styleFont(TextStyle::Bold));
        button->setGeometry(x, y + kContentTop, 121, 25);
        // Enter and Escape trigger no command.
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    }

    ImageView *image(const char *name, int x, int y, int width, int height)
    {
        auto *view = add(QLatin1String(name), new ImageView(m_content));
        view->setGeometry(x, y + kContentTop, width, height);
        return view;
    }

private:
    QWidget *m_content;
};

} // namespace

void MainWindow::createControls()
{
    auto *content = new QWidget;
    content->setObjectName(QLatin1String(widgetname::kClientContent));
    content->setFixedSize(kContentWidth, kContentHeight);
    Builder build(content);

    // Creation order is stacking order: the backdrop beneath everything, then
    // the diagrams, the labels and, on top, the controls that take input.
    // The views show the canvases as they are drawn.
    m_backdropView = build.image(widgetname::kBackdrop, 0, -18, 1001, 321);
    m_backdropView->showCanvas(m_backdropCanvas);
    m_velocityView = build.image(widgetname::kVelocityDiagram, 4, 430, diagrams::kDiagramWidth,
                                 diagrams::kDiagramHeight);
    m_velocityView->showCanvas(m_velocityCanvas);
    m_accelerationView = build.image(widgetname::kAccelerationDiagram, 4, 694, diagrams::kDiagramWidth,
                                     diagrams::kDiagramHeight);
    m_accelerationView->showCanvas(m_accelerationCanvas);
    setAccessibleText(m_velocityView, qs(windowtext::kVelocityName));
    setAccessibleText(m_accelerationView, qs(windowtext::kAccelerationName));
    for (ImageView *view : {m_velocityView, m_accelerationView})
        describeDiagram(view, diagrams::emptyDiagramDescription());

    for (const LabelEntry &entry : kSingleLabels)
        build.label(QLatin1String(entry.name), entry.x, entry.y, qs(entry.text), entry.style);
    for (const LabelEntry &entry : kAxisLetters)
        build.label(QLatin1String(entry.name), entry.x, entry.y, qs(entry.text), entry.style, false);

    for (int c = 0; c < kColumnCount; ++c) {
        build.label(QStringLiteral("inputHeader%1").arg(c), kFieldX[c], kInputHeaderY,
                    qs(c == 0 ? windowtext::kStartColumn : windowtext::kEndColumn), TextStyle::ColumnHeader);
        for (int row = 0; row < 3 && inputFieldAt(c, row) >= 0; ++row)
            build.label(widgetname::ofCell(motion::inputCell(inputFieldAt(c, row)), "Letter"), kLetterX[c],
                        kInputRowY[row], qs(windowtext::kRowLetter[row]), TextStyle::InputLetter);

        for (int line = 0; line < 4; ++line) {
            const int x = line < 2 ? kLetterX[c] : kDisplayBoxX[c];
            build.label(QStringLiteral("valueHeader%1Line%2").arg(c).arg(line + 1), x, kValueHeaderY[line % 2],
                        qs(windowtext::kValueHeader[line]), TextStyle::ColumnHeader);
        }
        for (int i = 0; i < motion::kValueLabelCount; ++i) {
            const motion::ValueCell cell = motion::kValueCells[i];
            if (cell.point != c)
                continue;
            const int row = static_cast<int>(cell.row);
            m_valueLabels[i] =
                build.label(widgetname::valueLabel(i), kFieldX[c], kValueRowY[row], {}, TextStyle::ValueTable);
            setAccessibleText(m_valueLabels[i], {}, valueLabelDescription(i));
            build.label(widgetname::ofCell(cell, "ValueLetter"), kLetterX[c], kValueRowY[row],
                        qs(windowtext::kRowLetter[row]), TextStyle::ValueTable);
        }
    }

    for (int c = 0; c < kColumnCount; ++c) {
        if (c >= motion::kFirstPhase) {
            auto *box = build.add(widgetname::phaseSwitch(c),
                                  new QCheckBox(qs(windowtext::kPhaseSwitch).arg(c), content));
            box->setFont(styleFont(TextStyle::CheckBox));
            box->setGeometry(kCheckBoxX[c], kCheckBoxY + kContentTop, 89, 17);
            setAccessibleText(box, phaseSwitchName(c));
            m_phaseSwitches[c] = box;
        }
        for (int row = 0; row < 3 && inputFieldAt(c, row) >= 0; ++row) {
            const int field = inputFieldAt(c, row);
            m_inputFields[field] = build.field(widgetname::inputField(field), kFieldX[c], kInputRowY[row]);
            setAccessibleText(m_inputFields[field], inputFieldName(field));
            m_inputUnitBoxes[field] = build.unitBox(widgetname::inputUnitBox(field), kInputBoxX[c],
                                                    kInputRowY[row], kRowQuantity[row]);
            setAccessibleText(m_inputUnitBoxes[field], inputUnitBoxName(field));
        }
        for (int i = 0; i < motion::kValueLabelCount; ++i) {
            const motion::ValueCell cell = motion::kValueCells[i];
            const std::optional<motion::Quantity> quantity = motion::displayQuantity(cell.row);
            if (cell.point != c || !quantity)
                continue;
            m_displayUnitBoxes[i] = build.unitBox(widgetname::displayUnitBox(i), kDisplayBoxX[c],
                                                  kValueRowY[static_cast<int>(cell.row)], *quantity);
            setAccessibleText(m_displayUnitBoxes[i], displayUnitBoxName(i));
        }
    }

    m_calculateButton = build.button(widgetname::kCalculateButton, 368, 102, windowtext::kBerechnenButton);
    m_clearAllButton = build.button(widgetname::kClearAllButton, 368, 134, windowtext::kAllesLoeschenButton);
    m_drawButton = build.button(widgetname::kDrawButton, 520, 102, windowtext::kDiagrammeButton);
    m_clearDiagramsButton =
        build.button(widgetname::kClearDiagramsButton, 520, 134, windowtext::kDiagrammeLoeschenButton);
    setAccessibleText(m_calculateButton, qs(windowtext::kBerechnenName));
    setAccessibleText(m_clearAllButton, qs(windowtext::kAllesLoeschenName));
    setAccessibleText(m_drawButton, qs(windowtext::kDiagrammeName));
    setAccessibleText(m_clearDiagramsButton, qs(windowtext::kDiagrammeLoeschenName));

    m_messageBox = build.add(QLatin1String(widgetname::kMessageBox), new QPlainTextEdit(content));
    m_messageBox->setGeometry(8, 326 + kContentTop, 997, 73);
    m_messageBox->setReadOnly(true);
    m_messageBox->setFocusPolicy(Qt::StrongFocus);
    m_messageBox->setTabChangesFocus(true);
    m_messageBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_messageBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_messageBox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_messageBox->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setAccessibleText(m_messageBox, qs(windowtext::kMessagesName));

    // Tab runs through the input table column by column: the fields, their
    // unit boxes, the phase switches; then "Berechnen", "Alles Löschen", the
    // display unit boxes, the message box, "Diagramme" and "Diagramme
    // löschen".
    std::vector<QWidget *> tabOrder;
    for (int c = 0; c < kColumnCount; ++c)
        for (int row = 0; row < 3 && inputFieldAt(c, row) >= 0; ++row)
            tabOrder.push_back(m_inputFields[inputFieldAt(c, row)]);
    for (int c = 0; c < kColumnCount; ++c)
        for (int row = 0; row < 3 && inputFieldAt(c, row) >= 0; ++row)
            tabOrder.push_back(m_inputUnitBoxes[inputFieldAt(c, row)]);
    for (int k = motion::kFirstPhase; k <= motion::kLastPhase; ++k)
        tabOrder.push_back(m_phaseSwitches[k]);
    tabOrder.push_back(m_calculateButton);
    tabOrder.push_back(m_clearAllButton);
    for (QComboBox *box : m_displayUnitBoxes)
        if (box)
            tabOrder.push_back(box);
    tabOrder.insert(tabOrder.end(), {m_messageBox, m_drawButton, m_clearDiagramsButton});
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    m_clientArea = new QScrollArea;
    m_clientArea->setObjectName(QLatin1String(widgetname::kClientArea));
    m_clientArea->setFrameShape(QFrame::NoFrame);
    m_clientArea->setFocusPolicy(Qt::NoFocus);
    m_clientArea->setBackgroundRole(QPalette::Window);
    m_clientArea->setWidget(content);
    for (QScrollBar *bar : {m_clientArea->horizontalScrollBar(), m_clientArea->verticalScrollBar()}) {
        bar->setSingleStep(kScrollArrowStep);
        // The view follows a dragged scroll box only when it is released.
        bar->setTracking(false);
    }
    setCentralWidget(m_clientArea);
    m_inputFields[motion::kStartTimeField]->setFocus();
}

void MainWindow::scrollToOpeningPosition()
{
    // Reduced to what the window allows: the scroll bar clamps the value.
    m_clientArea->verticalScrollBar()->setValue(kContentTop);
}
