// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "session.h"
#include "layout.h"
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
class QScrollArea;
class ImageView;
class InfoWindow;

// The main window: the input table, the commands, the value table, the
// message box and the two diagrams. Every edit, command, help popup entry and
// dialog answer goes the same way: the session of commands/session.h, which
// holds what the window shows, takes it, and render() writes what changed
// into the widgets. The widgets, their places, texts and object names come from
// the layout table (layout/layout.h).
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const motion::Separators &separators, QWidget *parent = nullptr);
    ~MainWindow() override;

    // What the commands work on.
    const motion::MotionState &motionState() const { return m_session.state(); }
    const motion::MessageList &messages() const { return m_session.messages(); }
    const diagrams::Canvas &velocityCanvas() const { return m_session.canvas(commands::Bitmap::Velocity); }
    const diagrams::Canvas &accelerationCanvas() const { return m_session.canvas(commands::Bitmap::Acceleration); }
    // Created hidden with the main window; "Infofenster öffnen" shows it.
    InfoWindow &infoWindow() const { return *m_infoWindow; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    // Makes the widget of one row of the layout table on `content`.
    QWidget *createControl(const layout::Control &control, QWidget *content, int contentTop);
    void createMenus();
    void createPopups();
    QMenu *createHelpPopup(const layout::HelpPopup &help);
    void connectHandlers();
    void scrollToOpeningPosition();
    void scrollIntoView(QWidget *focused);

    // A button's or a menu entry's command.
    void runCommand(layout::Command command);
    // The user changed the text of a field or a unit box, or switched a
    // phase; `control` is the widget, named as in the layout table.
    void edited(const QObject *control, const QString &text);
    void phaseSwitched(const QObject *control, bool on);
    // Writes what changed into the widgets, and opens the dialog or the
    // window the session names.
    void render(const commands::WindowUpdate &update);
    void renderControls(const commands::WindowUpdate &update);
    void showInfoWindow();

    commands::Session m_session;

    QScrollArea *m_clientArea = nullptr;
    // The input table in the order of the fields' indices, the phase
    // switches by phase (element 0 unused).
    std::array<QLineEdit *, motion::kInputFieldCount> m_inputFields{};
    std::array<QComboBox *, motion::kInputFieldCount> m_inputUnitBoxes{};
    std::array<QCheckBox *, motion::kPointCount> m_phaseSwitches{};
    // The value table in the order of motion::kValueCells; an acceleration
    // has no display unit box.
    std::array<QLabel *, motion::kValueLabelCount> m_valueLabels{};
    std::array<QComboBox *, motion::kValueLabelCount> m_displayBoxes{};
    QPlainTextEdit *m_messageBox = nullptr;
    // By commands::Bitmap.
    std::array<ImageView *, commands::kBitmapCount> m_bitmapViews{};

    std::unique_ptr<InfoWindow> m_infoWindow;
    bool m_shown = false;
    // Set while render() writes into the widgets, whose signals then
    // report no edit.
    bool m_rendering = false;
};
