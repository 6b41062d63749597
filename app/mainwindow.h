// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "canvas.h"
#include "commands.h"
#include "layout.h"
#include "messagelist.h"
#include "motionstate.h"
#include "separators.h"
#include "units.h"
#include "valuetable.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class ImageView;
class InfoWindow;

// The main window: the input table, the commands, the value table, the
// message box and the two diagrams. Each command handler reads its widgets,
// runs one command of commands/ and writes the results back into the
// widgets. The widgets, their places, texts and object names come from the
// layout table (layout/layout.h).
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const motion::Separators &separators, QWidget *parent = nullptr);
    ~MainWindow() override;

    // What the commands work on.
    const motion::MotionState &motionState() const { return m_state; }
    const motion::MessageList &messages() const { return m_messages; }
    const diagrams::Canvas &velocityCanvas() const { return m_velocityCanvas; }
    const diagrams::Canvas &accelerationCanvas() const { return m_accelerationCanvas; }
    // Created hidden with the main window; "Infofenster öffnen" shows it.
    InfoWindow &infoWindow() const { return *m_infoWindow; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void calculate();        // "Berechnen"
    void drawDiagrams();     // "Diagramme"
    void clearAll();         // "Alles Löschen"
    void clearDiagrams();    // "Diagramme löschen"
    void openInfoWindow();   // menu Info, "Infofenster öffnen"
    void askAboutBackdrop(); // menu bar entry "Hintergrundfarbe"

private:
    void createControls();
    // Makes the widget of one row of the layout table on `content`.
    QWidget *createControl(const layout::Control &control, QWidget *content, int contentTop);
    // The button that runs `command`.
    QPushButton *&commandButton(layout::Command command);
    void createMenus();
    // Runs a menu entry's command.
    void runCommand(layout::Command command);
    void createPopups();
    QMenu *createHelpPopup(const layout::HelpPopup &help);
    void connectHandlers();
    void scrollToOpeningPosition();
    void scrollIntoView(QWidget *focused);

    // The unit box of the start time or start distance (`field`) changed.
    void startUnitChanged(int field);
    // The display unit box beside value label `cell` (an index into
    // motion::kValueCells) changed.
    void displayUnitChanged(int cell);

    void showTables(const commands::BlankTables &tables);
    void showFieldReadings(const motion::FieldReadings &readings);
    void showValueTable(const motion::ValueTableTexts &texts);
    void showDiagram(ImageView *image, const std::string &description);
    void showMessages();

    motion::Separators m_separators;
    motion::MotionState m_state{};
    motion::MessageList m_messages;
    diagrams::Canvas m_velocityCanvas;
    diagrams::Canvas m_accelerationCanvas;
    diagrams::Canvas m_backdropCanvas;

    QScrollArea *m_clientArea = nullptr;
    // The input table in the order of the fields' indices, the phase
    // switches by phase (element 0 unused).
    std::array<QLineEdit *, motion::kInputFieldCount> m_inputFields{};
    std::array<QComboBox *, motion::kInputFieldCount> m_inputUnitBoxes{};
    std::array<QCheckBox *, motion::kPointCount> m_phaseSwitches{};
    // The value table in the order of motion::kValueCells; an acceleration
    // has no display unit box.
    std::array<QLabel *, motion::kValueLabelCount> m_valueLabels{};
    std::array<QComboBox *, motion::kValueLabelCount> m_displayUnitBoxes{};
    QPushButton *m_calculateButton = nullptr;
    QPushButton *m_clearAllButton = nullptr;
    QPushButton *m_drawButton = nullptr;
    QPushButton *m_clearDiagramsButton = nullptr;
    QPlainTextEdit *m_messageBox = nullptr;
    ImageView *m_backdropView = nullptr;
    ImageView *m_velocityView = nullptr;
    ImageView *m_accelerationView = nullptr;

    std::unique_ptr<InfoWindow> m_infoWindow;
    bool m_shown = false;
};
