// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Construction of the main window's controls: places, sizes, texts, fonts,
// unit lists, stacking and tab order.

#include "mainwindow.h"

#include "backdrop.h"
#include "diagramframe.h"
#include "formfont.h"
#include "imageview.h"
#include "qtext.h"
#include "texts.h"
#include "unitbox.h"
#include "valuelabels.h"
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

namespace {

// The view opens scrolled down by 10 pixels: a control listed at y stands at
// content y + 10. The content reaches the right edge of Memo1 and the bottom
// edge of Imageat.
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

struct InputColumn {
    Named<QLabel> header;
    Named<QCheckBox> checkBox;
    Named<QLineEdit> field[3];
    Named<QComboBox> box[3];
    Named<QLabel> letter[3];
};

// Rows t, s and, in the start column only, v.
const InputColumn kInputColumns[kColumnCount] = {
    {CONTROL(Label1), {}, {CONTROL(Edit1), CONTROL(Edit2), CONTROL(Edit3)},
     {CONTROL(ComboBox1), CONTROL(ComboBox2), CONTROL(ComboBox3)},
     {CONTROL(Label2), CONTROL(Label3), CONTROL(Label4)}},
    {CONTROL(Label31), CONTROL(CheckBox1), {CONTROL(Edit5), CONTROL(Edit6)},
     {CONTROL(ComboBox5), CONTROL(ComboBox6)}, {CONTROL(Label6), CONTROL(Label7)}},
    {CONTROL(Label32), CONTROL(CheckBox2), {CONTROL(Edit9), CONTROL(Edit10)},
     {CONTROL(ComboBox9), CONTROL(ComboBox10)}, {CONTROL(Label14), CONTROL(Label15)}},
    {CONTROL(Label33), CONTROL(CheckBox3), {CONTROL(Edit13), CONTROL(Edit14)},
     {CONTROL(ComboBox13), CONTROL(ComboBox14)}, {CONTROL(Label18), CONTROL(Label19)}},
    {CONTROL(Label34), CONTROL(CheckBox4), {CONTROL(Edit17), CONTROL(Edit18)},
     {CONTROL(ComboBox17), CONTROL(ComboBox18)}, {CONTROL(Label10), CONTROL(Label11)}},
    {CONTROL(Label35), CONTROL(CheckBox5), {CONTROL(Edit21), CONTROL(Edit22)},
     {CONTROL(ComboBox21), CONTROL(ComboBox22)}, {CONTROL(Label22), CONTROL(Label23)}},
};

// The headers and row letters of the value table; its values and display unit
// boxes stand in kValueLabelControls.
struct ValueColumn {
    Named<QLabel> header[4]; // "Berechnete", "Werte:", "umrech-", "nen in:"
    Named<QLabel> letter[4]; // t, s, v and, in phase columns, a
};

const ValueColumn kValueColumns[kColumnCount] = {
    {{CONTROL(Label8), CONTROL(Label20), CONTROL(Label38), CONTROL(Label45)},
     {CONTROL(Label125), CONTROL(Label126), CONTROL(Label127)}},
    {{CONTROL(Label9), CONTROL(Label21), CONTROL(Label39), CONTROL(Label46)},
     {CONTROL(Label124), CONTROL(Label123), CONTROL(Label122), CONTROL(Label121)}},
    {{CONTROL(Label12), CONTROL(Label24), CONTROL(Label41), CONTROL(Label47)},
     {CONTROL(Label117), CONTROL(Label118), CONTROL(Label119), CONTROL(Label120)}},
    {{CONTROL(Label13), CONTROL(Label25), CONTROL(Label42), CONTROL(Label48)},
     {CONTROL(Label116), CONTROL(Label115), CONTROL(Label114), CONTROL(Label113)}},
    {{CONTROL(Label16), CONTROL(Label36), CONTROL(Label43), CONTROL(Label49)},
     {CONTROL(Label105), CONTROL(Label106), CONTROL(Label107), CONTROL(Label108)}},
    {{CONTROL(Label17), CONTROL(Label37), CONTROL(Label44), CONTROL(Label50)},
     {CONTROL(Label109), CONTROL(Label110), CONTROL(Label111), CONTROL(Label112)}},
};

struct LabelEntry {
    Named<QLabel> label;
    int x, y;
    const char *text;
    TextStyle style;
};

const LabelEntry kSingleLabels[] = {
    {CONTROL(Label27), 16, 6, windowtext::kInputTableTitle, TextStyle::Title},
    {CONTROL(Label53), 664, 104, windowtext::kPhaseHint1, TextStyle::Regular},
    {CONTROL(Label54), 704, 120, windowtext::kPhaseHint2, TextStyle::Regular},
    {CONTROL(Label51), 16, 142, windowtext::kValueTableTitle, TextStyle::Title},
    {CONTROL(Label5), 8, 310, windowtext::kMessagesTitle, TextStyle::Bold},
    {CONTROL(Label28), 8, 406, windowtext::kVelocityTitle, TextStyle::Title},
    {CONTROL(Label29), 8, 670, windowtext::kAccelerationTitle, TextStyle::Title},
};

// The axis letters stand on the diagrams and let them show through.
const LabelEntry kAxisLetters[] = {
    {CONTROL(Label30), 16, 430, "v", TextStyle::Bold},
    {CONTROL(Label52), 16, 694, "a", TextStyle::Bold},
};

struct ButtonEntry {
    Named<QPushButton> button;
    int x, y;
    const char *caption;
};

const ButtonEntry kButtons[] = {
    {CONTROL(Button1), 368, 102, windowtext::kBerechnenButton},
    {CONTROL(Button2), 368, 134, windowtext::kAllesLoeschenButton},
    {CONTROL(Button3), 520, 102, windowtext::kDiagrammeButton},
    {CONTROL(Button4), 520, 134, windowtext::kDiagrammeLoeschenButton},
};

class Builder {
public:
    Builder(TForm1 *form, QWidget *content) : m_form(form), m_content(content) {}

    template <typename W>
    W *add(Named<W> named, W *widget)
    {
        widget->setObjectName(QLatin1String(named.name));
        m_form->*named.member = widget;
        return widget;
    }

    QLabel *label(Named<QLabel> named, int x, int y, const QString &text, TextStyle style,
                  bool opaque = true)
    {
        auto *label = add(named, new QLabel(text, m_content));
        label->setFont(styleFont(style));
        label->setAutoFillBackground(opaque);
        label->move(x, y + kContentTop);
        label->adjustSize();
        return label;
    }

    QComboBox *unitBox(Named<QComboBox> named, int x, int y, motion::Quantity quantity)
    {
        const motion::UnitNames units = motion::unitNames(quantity);
        auto *box = add<QComboBox>(named, new UnitBox({qs(units.base), qs(units.alternative)}, m_content));
        box->setGeometry(x, y + kContentTop, 49, 21);
        return box;
    }

    QLineEdit *field(Named<QLineEdit> named, int x, int y, const QString &text)
    {
        auto *edit = add(named, new QLineEdit(text, m_content));
        edit->setGeometry(x, y + kContentTop, 57, 21);
        // A pasted text stays whole: no limit beyond what memory allows.
        edit->setMaxLength(std::numeric_limits<int>::max());
        return edit;
    }

    ImageView *image(ImageView *TForm1::*member, const char *name, int x, int y, int width, int height)
    {
        auto *view = add(Named<ImageView>{member, name}, new ImageView(m_content));
        view->setGeometry(x, y + kContentTop, width, height);
        return view;
    }

private:
    TForm1 *m_form;
    QWidget *m_content;
};

} // namespace

void TForm1::createControls()
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("ClientContent"));
    content->setFixedSize(kContentWidth, kContentHeight);
    Builder build(this, content);

    // Creation order is stacking order: the backdrop beneath everything, then
    // the diagrams, the labels and, on top, the controls that take input.
    m_backdrop.fill(diagrams::kBackdropColour);
    build.image(&TForm1::Image1, "Image1", 0, -18, 1001, 321)->showCanvas(m_backdrop);
    build.image(&TForm1::Imagevt, "Imagevt", 4, 430, diagrams::kDiagramWidth, diagrams::kDiagramHeight);
    build.image(&TForm1::Imageat, "Imageat", 4, 694, diagrams::kDiagramWidth, diagrams::kDiagramHeight);

    for (const LabelEntry &entry : kSingleLabels)
        build.label(entry.label, entry.x, entry.y, qs(entry.text), entry.style);
    for (const LabelEntry &entry : kAxisLetters)
        build.label(entry.label, entry.x, entry.y, qs(entry.text), entry.style, false);

    for (int c = 0; c < kColumnCount; ++c) {
        const InputColumn &in = kInputColumns[c];
        build.label(in.header, kFieldX[c], kInputHeaderY,
                    qs(c == 0 ? windowtext::kStartColumn : windowtext::kEndColumn), TextStyle::ColumnHeader);
        for (int row = 0; row < 3 && in.letter[row]; ++row)
            build.label(in.letter[row], kLetterX[c], kInputRowY[row], qs(windowtext::kRowLetter[row]),
                        TextStyle::InputLetter);

        const ValueColumn &out = kValueColumns[c];
        for (int line = 0; line < 4; ++line) {
            const int x = line < 2 ? kLetterX[c] : kDisplayBoxX[c];
            build.label(out.header[line], x, kValueHeaderY[line % 2],
                        qs(windowtext::kValueHeader[line]), TextStyle::ColumnHeader);
        }
        for (int i = 0; i < motion::kValueLabelCount; ++i) {
            const motion::ValueCell cell = motion::kValueCells[i];
            if (cell.point != c)
                continue;
            const int row = static_cast<int>(cell.row);
            build.label(kValueLabelControls[i].label, kFieldX[c], kValueRowY[row], qs(motion::zeroText(cell.row)),
                        TextStyle::ValueTable);
            build.label(out.letter[row], kLetterX[c], kValueRowY[row],
                        qs(windowtext::kRowLetter[row]), TextStyle::ValueTable);
        }
    }

    for (int c = 0; c < kColumnCount; ++c) {
        const InputColumn &in = kInputColumns[c];
        if (in.checkBox) {
            auto *box = build.add(in.checkBox, new QCheckBox(qs(windowtext::kPhaseSwitch).arg(c), content));
            box->setFont(styleFont(TextStyle::CheckBox));
            box->setGeometry(kCheckBoxX[c], kCheckBoxY + kContentTop, 89, 17);
        }
        for (int row = 0; row < 3 && in.field[row]; ++row) {
            build.field(in.field[row], kFieldX[c], kInputRowY[row], c == 0 ? QStringLiteral("0") : QString());
            build.unitBox(in.box[row], kInputBoxX[c], kInputRowY[row], kRowQuantity[row]);
        }
        for (int i = 0; i < motion::kValueLabelCount; ++i) {
            const motion::ValueCell cell = motion::kValueCells[i];
            if (cell.point == c && kValueLabelControls[i].box)
                build.unitBox(kValueLabelControls[i].box, kDisplayBoxX[c], kValueRowY[static_cast<int>(cell.row)],
                              *motion::displayQuantity(cell.row));
        }
    }

    for (const ButtonEntry &entry : kButtons) {
        auto *button = build.add(entry.button, new QPushButton(qs(entry.caption), content));
        button->setFont(styleFont(TextStyle::Bold));
        button->setGeometry(entry.x, entry.y + kContentTop, 121, 25);
        // Enter and Escape trigger no command.
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    Memo1 = new QPlainTextEdit(content);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 326 + kContentTop, 997, 73);
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::StrongFocus);
    Memo1->setTabChangesFocus(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    m_inputFields = {Edit1, Edit5, Edit9, Edit13, Edit17, Edit21, Edit2,
                     Edit6, Edit10, Edit14, Edit18, Edit22, Edit3};
    m_inputUnitBoxes = {ComboBox1, ComboBox5,  ComboBox9,  ComboBox13, ComboBox17, ComboBox21, ComboBox2,
                        ComboBox6, ComboBox10, ComboBox14, ComboBox18, ComboBox22, ComboBox3};
    m_phaseSwitches = {nullptr, CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5};

    QWidget *const tabOrder[] = {
        Edit1,      Edit2,      Edit3,      Edit5,      Edit6,      Edit9,      Edit10,
        Edit13,     Edit14,     Edit17,     Edit18,     Edit21,     Edit22,     ComboBox1,
        ComboBox2,  ComboBox3,  ComboBox5,  ComboBox6,  ComboBox9,  ComboBox10, ComboBox13,
        ComboBox14, ComboBox17, ComboBox18, ComboBox21, ComboBox22, CheckBox1,  CheckBox2,
        CheckBox3,  CheckBox4,  CheckBox5,  Button1,    Button2,    ComboBox4,  ComboBox8,
        ComboBox12, ComboBox16, ComboBox20, ComboBox24, ComboBox32, ComboBox36, ComboBox40,
        ComboBox48, ComboBox49, ComboBox50, ComboBox52, ComboBox53, ComboBox54, ComboBox56,
        ComboBox57, ComboBox58, Memo1,      Button3,    Button4,
    };
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    m_clientArea = new QScrollArea;
    m_clientArea->setObjectName(QStringLiteral("ClientArea"));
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
    Edit1->setFocus();
}

void TForm1::scrollToOpeningPosition()
{
    // Reduced to what the window allows: the scroll bar clamps the value.
    m_clientArea->verticalScrollBar()->setValue(kContentTop);
}
