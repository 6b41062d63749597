// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainwindow.h"

#include "announcement.h"
#include "imageview.h"
#include "infowindow.h"
#include "modalboxes.h"
#include "qtext.h"
#include "windowplacement.h"
#include "windowfont.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScrollArea>

namespace {

// The palette's shade for a system colour of the table.
QColor systemColour(layout::SystemColour colour)
{
    switch (colour) {
    case layout::SystemColour::ButtonShadow:
        break;
    }
    return QApplication::palette().color(QPalette::Dark);
}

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
    // in the system colour the rules name.
    render(m_session.open(systemColour(layout::windowRules().tableLineColour).rgb() & 0xFFFFFF));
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
    render(m_session.run(command));
}

void MainWindow::edited(const QObject *control, const QString &text)
{
    if (!m_rendering)
        render(m_session.edit(control->objectName().toStdString(), text.toStdString()));
}

void MainWindow::phaseSwitched(const QObject *control, bool on)
{
    if (!m_rendering)
        render(m_session.switchPhase(control->objectName().toStdString(), on));
}

void MainWindow::render(const commands::WindowUpdate &update)
{
    // What the session shows is no edit of the user's.
    {
        const QScopedValueRollback<bool> rendering(m_rendering, true);
        renderControls(update);
    }
    if (update.openWindow == layout::name::kInfoWindow)
        showInfoWindow();
    if (update.closeWindow == layout::name::kInfoWindow)
        m_infoWindow->close();
    else if (update.closeWindow == layout::name::kMainWindow)
        close();
    // A control takes the focus now, or when its window next becomes
    // active; a window named gets it back where it was, which the window
    // system does as it activates the window again.
    if (!update.focus.empty()) {
        const QString name = qs(update.focus);
        if (auto *control = findChild<QWidget *>(name))
            control->setFocus();
        else if (auto *infoControl = m_infoWindow->findChild<QWidget *>(name))
            infoControl->setFocus();
    }
    if (update.dialog) {
        const layout::Dialog &dialog = *layout::findDialog(update.dialog->name);
        // Owned by the main window, or by none and placed on the screen;
        // each blocks every window.
        QWidget *owner = dialog.placement == layout::Placement::CentreOnMainWindow ? this : nullptr;
        render(m_session.answer(dialog.name, showModalBox(owner, dialog, qs(update.dialog->text))));
    }
}

void MainWindow::renderControls(const commands::WindowUpdate &update)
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
        if (update.phaseSwitches[phase])
            m_phaseSwitches[phase]->setChecked(*update.phaseSwitches[phase]);
    }
    for (int cell = 0; cell < motion::kValueLabelCount; ++cell) {
        if (update.valueTexts[cell])
            setTextAndFit(m_valueLabels[cell], qs(*update.valueTexts[cell]));
        if (update.displayUnitTexts[cell] && m_displayBoxes[cell])
            m_displayBoxes[cell]->setEditText(qs(*update.displayUnitTexts[cell]));
    }
    if (update.messageText)
        m_messageBox->setPlainText(qs(*update.messageText));
    if (update.announcement)
        announceMessages(m_messageBox, qs(*update.announcement));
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
}
