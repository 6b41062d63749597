// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow.h"

#include "accessibility.h"
#include "backdrop.h"
#include "diagramdescription.h"
#include "diagramframe.h"
#include "dialogs.h"
#include "imageview.h"
#include "infowindow.h"
#include "plots.h"
#include "qtext.h"
#include "windowplacement.h"
#include "windowfont.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace {

const QColor kMalformedFieldColour(layout::kMalformedFieldColour.red, layout::kMalformedFieldColour.green,
                                   layout::kMalformedFieldColour.blue);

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
        for (int field = 0; field < motion::kInputFieldCount; ++field) {
            fieldTexts[field] = fields[field]->text().toStdString();
            unitTexts[field] = unitBoxes[field]->currentText().toStdString();
            table.fields[field] = fieldTexts[field];
            table.units[field] = unitTexts[field];
        }
        for (int phase = motion::kFirstPhase; phase <= motion::kLastPhase; ++phase)
            table.ticks[phase] = phaseSwitches[phase]->isChecked();
    }

    // The views point into the storage.
    InputTableTexts(const InputTableTexts &) = delete;
    InputTableTexts &operator=(const InputTableTexts &) = delete;

    std::array<std::string, motion::kInputFieldCount> fieldTexts;
    std::array<std::string, motion::kInputFieldCount> unitTexts;
    commands::InputTable table;
};

} // namespace


MainWindow::MainWindow(const motion::Separators &separators, QWidget *parent)
    : QMainWindow(parent),
      m_separators(separators),
      m_velocityCanvas(diagrams::kDiagramWidth, diagrams::kDiagramHeight),
      m_accelerationCanvas(diagrams::kDiagramWidth, diagrams::kDiagramHeight),
      m_backdropCanvas(diagrams::kBackdropWidth, diagrams::kBackdropHeight)
{
    const layout::Window &table = layout::mainWindow();
    setObjectName(qs(table.name));
    setWindowTitle(qs(table.title));
    setFont(windowFont());
    // Where the window stands when not maximized. Before a window manager
    // has framed it, the frame is unknown and this is the client area; once
    // framed, the restored window's outer frame has this place and size.
    // On Wayland the compositor places the window, and restored it gets back
    // this client size.
    const QRect restored(table.restored.x, table.restored.y, table.restored.width, table.restored.height);
    move(restored.topLeft());
    resize(restored.size());
    keepRestoredOuterGeometry(this, restored);

    createMenus();
    createControls();
    createPopups();
    connectHandlers();

    // The content is larger than a small screen: a control that takes the
    // focus is scrolled into view.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { scrollIntoView(now); });

    // The opening picture and the start texts; the tables' lines are drawn
    // in the palette's dark shade.
    const diagrams::Colour lineColour = QApplication::palette().color(QPalette::Dark).rgb() & 0xFFFFFF;
    showTables(
        commands::openWindow(m_state, m_velocityCanvas, m_accelerationCanvas, m_backdropCanvas, lineColour));

    m_infoWindow = std::make_unique<InfoWindow>();
}

MainWindow::~MainWindow()
{
    // Deleting the child widgets moves the focus after this object is no
    // longer a MainWindow; the scroll handler must not see that.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The program ends with its main window; the info window goes with it.
    m_infoWindow->close();
    QMainWindow::closeEvent(event);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        scrollToOpeningPosition();
    }
}

void MainWindow::scrollIntoView(QWidget *focused)
{
    if (focused && m_clientArea->widget()->isAncestorOf(focused))
        m_clientArea->ensureWidgetVisible(focused, 0, 0);
}

void MainWindow::showDiagram(ImageView *image, const std::string &description)
{
    image->update();
    describeDiagram(image, description);
}

void MainWindow::showFieldReadings(const motion::FieldReadings &readings)
{
    const QColor windowColour = QApplication::palette(m_inputFields[0]).color(QPalette::Base);
    for (int field = 0; field < motion::kInputFieldCount; ++field) {
        if (readings[field] == motion::FieldReading::Number) {
            setFieldColour(m_inputFields[field], windowColour);
            describeFieldReading(m_inputFields[field], false);
        } else if (readings[field] == motion::FieldReading::Malformed) {
            setFieldColour(m_inputFields[field], kMalformedFieldColour);
            describeFieldReading(m_inputFields[field], true);
        }
    }
}

void MainWindow::showValueTable(const motion::ValueTableTexts &texts)
{
    for (int cell = 0; cell < motion::kValueLabelCount; ++cell)
        setTextAndFit(m_valueLabels[cell], qs(texts[cell]));
}

void MainWindow::showMessages()
{
    QStringList lines;
    for (const std::string &line : m_messages.lines())
        lines << qs(line);
    m_messageBox->setPlainText(lines.join(QLatin1Char('\n')));
}

void MainWindow::showTables(const commands::BlankTables &tables)
{
    for (int phase = motion::kFirstPhase; phase <= motion::kLastPhase; ++phase)
        m_phaseSwitches[phase]->setChecked(tables.ticks[phase]);
    for (int field = 0; field < motion::kInputFieldCount; ++field) {
        // Emptied like a user would, so that Undo brings the text back after
        // "Alles Löschen".
        if (tables.fields[field].empty())
            m_inputFields[field]->clear();
        else
            m_inputFields[field]->setText(qs(tables.fields[field]));
    }
    showValueTable(tables.valueTable);
}

// Read, convert, check, compute and fill the value table. An overflow stops
// the command where it happens and is reported in a box.
void MainWindow::calculate()
{
    const InputTableTexts input(m_inputFields, m_inputUnitBoxes, m_phaseSwitches);
    const commands::CalculationResult result =
        commands::calculate(m_state, m_messages, input.table, m_separators);
    showFieldReadings(result.readings);
    if (result.valueTable)
        showValueTable(*result.valueTable);
    showMessages();
    if (result.overflow != commands::Overflow::None)
        showDialog(this, *layout::findDialog(layout::dialog::kOverflow));
}

void MainWindow::drawDiagrams()
{
    if (const std::optional<diagrams::DrawnDiagrams> drawn =
            commands::drawDiagrams(m_state, m_messages, m_velocityCanvas, m_accelerationCanvas)) {
        showDiagram(m_velocityView, diagrams::diagramDescription(drawn->velocity, m_separators));
        showDiagram(m_accelerationView, diagrams::diagramDescription(drawn->acceleration, m_separators));
    }
    showMessages();
}

void MainWindow::clearDiagrams()
{
    commands::clearDiagrams(m_velocityCanvas, m_accelerationCanvas);
    showDiagram(m_velocityView, diagrams::emptyDiagramDescription());
    showDiagram(m_accelerationView, diagrams::emptyDiagramDescription());
}

// A blank exercise.
void MainWindow::clearAll()
{
    const commands::BlankTables tables =
        commands::clearAll(m_state, m_messages, m_velocityCanvas, m_accelerationCanvas);
    showMessages();
    showDiagram(m_velocityView, diagrams::emptyDiagramDescription());
    showDiagram(m_accelerationView, diagrams::emptyDiagramDescription());
    showTables(tables);
}

// The start units carry over to all five phases; nothing is recomputed.
void MainWindow::startUnitChanged(int field)
{
    const QString unit = m_inputUnitBoxes[field]->currentText();
    for (const int follower : commands::coupledUnitFields(field))
        m_inputUnitBoxes[follower]->setEditText(unit);
}

void MainWindow::displayUnitChanged(int cell)
{
    const QString boxText = m_displayUnitBoxes[cell]->currentText();
    setTextAndFit(m_valueLabels[cell],
               qs(commands::changeDisplayUnit(m_state, cell, boxText.toStdString(), m_separators)));
}
