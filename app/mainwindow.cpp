// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow.h"

#include "announcement.h"
#include "dialogs.h"
#include "imageview.h"
#include "infowindow.h"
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

void showLook(QLineEdit *field, const commands::FieldLook &look)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, look.colour ? QColor(look.colour->red, look.colour->green, look.colour->blue)
                                                 : QApplication::palette(field).color(QPalette::Base));
    field->setPalette(palette);
    field->setAccessibleDescription(qs(look.description));
}

} // namespace

MainWindow::MainWindow(const motion::Separators &separators, QWidget *parent)
    : QMainWindow(parent), m_session(separators)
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
    m_infoWindow = std::make_unique<InfoWindow>();
    connectHandlers();

    // The content is larger than a small screen: a control that takes the
    // focus is scrolled into view.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { scrollIntoView(now); });

    // The opening picture and the start texts; the tables' lines are drawn
    // in the palette's dark shade.
    render(m_session.open(QApplication::palette().color(QPalette::Dark).rgb() & 0xFFFFFF));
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

void MainWindow::runCommand(layout::Command command)
{
    const InputTableTexts input(m_inputFields, m_inputUnitBoxes, m_phaseSwitches);
    render(m_session.run(command, input.table));
}

void MainWindow::render(const commands::WindowUpdate &update)
{
    for (int field = 0; field < motion::kInputFieldCount; ++field) {
        if (const std::optional<std::string> &text = update.fieldTexts[field]) {
            // Emptied like a user would, so that Undo brings the text back
            // after "Alles Löschen".
            if (text->empty())
                m_inputFields[field]->clear();
            else
                m_inputFields[field]->setText(qs(*text));
        }
        if (update.looks[field])
            showLook(m_inputFields[field], *update.looks[field]);
    }
    for (int field = 0; field < motion::kInputFieldCount; ++field) {
        if (update.unitTexts[field])
            m_inputUnitBoxes[field]->setEditText(qs(*update.unitTexts[field]));
    }
    for (int phase = motion::kFirstPhase; phase <= motion::kLastPhase; ++phase) {
        if (update.ticks[phase])
            m_phaseSwitches[phase]->setChecked(*update.ticks[phase]);
    }
    for (int cell = 0; cell < motion::kValueLabelCount; ++cell) {
        if (update.valueTexts[cell])
            setTextAndFit(m_valueLabels[cell], qs(*update.valueTexts[cell]));
    }
    if (update.messageText)
        m_messageBox->setPlainText(qs(*update.messageText));
    announceMessages(m_messageBox, update.messageText ? qs(*update.messageText) : QString());
    for (int which = 0; which < commands::kBitmapCount; ++which) {
        if (update.bitmapChanged[which])
            m_bitmapViews[which]->update();
    }
    for (int diagram = 0; diagram < commands::kDiagramCount; ++diagram) {
        if (update.diagramDescriptions[diagram])
            m_bitmapViews[diagram]->setAccessibleDescription(qs(*update.diagramDescriptions[diagram]));
    }
    if (update.backdropShown)
        m_bitmapViews[static_cast<int>(commands::Bitmap::Backdrop)]->setVisible(*update.backdropShown);
    if (update.openWindow == layout::name::kInfoWindow)
        showInfoWindow();
    if (update.closeWindow == layout::name::kInfoWindow)
        m_infoWindow->close();
    else if (update.closeWindow == layout::name::kMainWindow)
        close();
    if (update.dialog) {
        const layout::Dialog &dialog = *layout::findDialog(update.dialog->name);
        // A help box comes from a popup, not from the window: it stands
        // centred on the screen and blocks every window.
        QWidget *parent = dialog.name == layout::dialog::kHelp ? nullptr : this;
        render(m_session.answer(dialog.name, showDialog(parent, dialog, qs(update.dialog->text))));
    }
}
