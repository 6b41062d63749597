// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow.h"

#include "accessibility.h"
#include "backdrop.h"
#include "diagramdescription.h"
#include "diagramframe.h"
#include "dialogs.h"
#include "formfont.h"
#include "imageview.h"
#include "plots.h"
#include "qtext.h"
#include "texts.h"
#include "infowindow.h"
#include "valuelabels.h"
#include "windowplacement.h"
#include "windowtexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace {

const QColor kMalformedFieldColour(255, 0, 0);

void setFieldColour(QLineEdit *field, const QColor &colour)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, colour);
    field->setPalette(palette);
}

// The input table's texts in UTF-8 for the core, which reads them through
// the views of `table`.
struct InputTableTexts {
    InputTableTexts(const std::array<QLineEdit *, motion::kInputFieldCount> &fields,
                    const std::array<QComboBox *, motion::kInputFieldCount> &unitBoxes,
                    const std::array<QCheckBox *, motion::kPointCount> &phaseSwitches)
    {
        for (int i = 0; i < motion::kInputFieldCount; ++i) {
            fieldTexts[i] = fields[i]->text().toStdString();
            unitTexts[i] = unitBoxes[i]->currentText().toStdString();
            table.fields[i] = fieldTexts[i];
            table.units[i] = unitTexts[i];
        }
        for (int k = motion::kFirstPhase; k <= motion::kLastPhase; ++k)
            table.ticks[k] = phaseSwitches[k]->isChecked();
    }

    // The views point into the storage.
    InputTableTexts(const InputTableTexts &) = delete;
    InputTableTexts &operator=(const InputTableTexts &) = delete;

    std::array<std::string, motion::kInputFieldCount> fieldTexts;
    std::array<std::string, motion::kInputFieldCount> unitTexts;
    commands::InputTable table;
};

// Labels size themselves to their text, as they did when created.
void setCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

} // namespace


TForm1::TForm1(const motion::Separators &separators, QWidget *parent)
    : QMainWindow(parent),
      m_separators(separators),
      m_velocityCanvas(diagrams::kDiagramWidth, diagrams::kDiagramHeight),
      m_accelerationCanvas(diagrams::kDiagramWidth, diagrams::kDiagramHeight),
      m_backdrop(diagrams::kBackdropWidth, diagrams::kBackdropHeight)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(qs(windowtext::kTitle));
    setFont(formFont(11));
    // Where the window stands when not maximized. Before a window manager
    // has framed it, the frame is unknown and this is the client area; once
    // framed, the restored window's outer frame has this place and size.
    const QRect restored(190, 187, 1035, 636);
    move(restored.topLeft());
    resize(restored.size());
    keepRestoredOuterGeometry(this, restored);

    createMenus();
    createControls();
    createPopups();
    connectHandlers();

    // Like a scrolling form, bring a control that takes the focus into view.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { scrollIntoView(now); });

    FormCreate();

    Form2 = std::make_unique<TForm2>();
    setAccessibleTexts(*this);
}

TForm1::~TForm1()
{
    // Deleting the child widgets moves the focus after this object is no
    // longer a TForm1; the scroll handler must not see that.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // The program ends with its main window; the info window goes with it.
    Form2->close();
    QMainWindow::closeEvent(event);
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        scrollToOpeningPosition();
    }
}

void TForm1::scrollIntoView(QWidget *focused)
{
    if (focused && m_clientArea->widget()->isAncestorOf(focused))
        m_clientArea->ensureWidgetVisible(focused, 0, 0);
}

void TForm1::FormCreate()
{
    motion::clearPhaseReady(m_state);
    Imagevt->showCanvas(m_velocityCanvas);
    Imageat->showCanvas(m_accelerationCanvas);
    diagrams::prepareDiagram(m_velocityCanvas);
    diagrams::prepareDiagram(m_accelerationCanvas);
    diagrams::drawBackdropLines(m_backdrop, QApplication::palette().color(QPalette::Dark).rgb() & 0xFFFFFF);
    diagrams::drawValueAxis(m_velocityCanvas);
    diagrams::drawValueAxis(m_accelerationCanvas);
    Imagevt->update();
    Imageat->update();
}

void TForm1::showDiagram(ImageView *image, const std::string &description)
{
    image->update();
    describeDiagram(image, description);
}

void TForm1::showFieldReadings(const motion::FieldReadings &readings)
{
    const QColor windowColour = QApplication::palette(Edit1).color(QPalette::Base);
    for (int i = 0; i < motion::kInputFieldCount; ++i) {
        if (readings[i] == motion::FieldReading::Number) {
            setFieldColour(m_inputFields[i], windowColour);
            describeFieldReading(m_inputFields[i], false);
        } else if (readings[i] == motion::FieldReading::Malformed) {
            setFieldColour(m_inputFields[i], kMalformedFieldColour);
            describeFieldReading(m_inputFields[i], true);
        }
    }
}

void TForm1::showValueTable(const motion::ValueTableTexts &texts)
{
    for (int i = 0; i < motion::kValueLabelCount; ++i)
        setCaption(this->*kValueLabelControls[i].label.member, qs(texts[i]));
}

void TForm1::showMessages()
{
    QStringList lines;
    for (const std::string &line : m_messages.lines())
        lines << qs(line);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

// "Berechnen": read, convert, check, compute and fill the value table. An
// overflow stops the chain where it happens and is reported in a box.
void TForm1::Button1Click()
{
    const InputTableTexts input(m_inputFields, m_inputUnitBoxes, m_phaseSwitches);
    const commands::CalculationResult result =
        commands::calculate(m_state, m_messages, input.table, m_separators);
    showFieldReadings(result.readings);
    if (result.valueTable)
        showValueTable(*result.valueTable);
    showMessages();
    if (result.overflow != commands::Overflow::None)
        showErrorBox(this, qs(motion::text::kFloatingPointOverflow));
}

// "Diagramme"
void TForm1::Button3Click()
{
    if (const std::optional<diagrams::DrawnDiagrams> drawn =
            commands::drawDiagrams(m_state, m_messages, m_velocityCanvas, m_accelerationCanvas)) {
        showDiagram(Imagevt, diagrams::diagramDescription(drawn->velocity, m_separators));
        showDiagram(Imageat, diagrams::diagramDescription(drawn->acceleration, m_separators));
    }
    showMessages();
}

// "Diagramme löschen"
void TForm1::Button4Click()
{
    commands::clearDiagrams(m_velocityCanvas, m_accelerationCanvas);
    showDiagram(Imagevt, diagrams::emptyDiagramDescription());
    showDiagram(Imageat, diagrams::emptyDiagramDescription());
}

// "Alles Löschen": a blank exercise.
void TForm1::Button2Click()
{
    const commands::ClearedTables tables =
        commands::clearAll(m_state, m_messages, m_velocityCanvas, m_accelerationCanvas);
    showMessages();
    showDiagram(Imagevt, diagrams::emptyDiagramDescription());
    showDiagram(Imageat, diagrams::emptyDiagramDescription());
    for (int k = motion::kFirstPhase; k <= motion::kLastPhase; ++k)
        m_phaseSwitches[k]->setChecked(tables.ticks[k]);
    for (int i = 0; i < motion::kInputFieldCount; ++i) {
        // Emptied like a user would, so that Undo brings the text back.
        if (tables.fields[i].empty())
            m_inputFields[i]->clear();
        else
            m_inputFields[i]->setText(qs(tables.fields[i]));
    }
    showValueTable(tables.valueTable);
}

// The start units carry over to all five phases; nothing is recomputed.
void TForm1::ComboBox1Change()
{
    for (const int field : commands::coupledUnitFields(motion::kStartTimeField))
        m_inputUnitBoxes[field]->setEditText(ComboBox1->currentText());
}

void TForm1::ComboBox2Change()
{
    for (const int field : commands::coupledUnitFields(motion::kStartDistanceField))
        m_inputUnitBoxes[field]->setEditText(ComboBox2->currentText());
}

void TForm1::DisplayUnitChange(int label)
{
    const ValueLabelControls &controls = kValueLabelControls[label];
    const QString boxText = (this->*controls.box.member)->currentText();
    setCaption(this->*controls.label.member,
               qs(commands::changeDisplayUnit(m_state, label, boxText.toStdString(), m_separators)));
}
