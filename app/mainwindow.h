// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "canvas.h"
#include "commands.h"
#include "messagelist.h"
#include "motionstate.h"
#include "separators.h"
#include "units.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class ImageView;
class TForm2;

// The main window. Its members carry the controls' design names, which are
// also their objectNames. Each command handler reads its widgets, runs one
// command of commands/ and writes the results back into the widgets.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(const motion::Separators &separators, QWidget *parent = nullptr);
    ~TForm1() override;

    const motion::MotionState &motionState() const { return m_state; }
    const motion::MessageList &messages() const { return m_messages; }
    const diagrams::Canvas &velocityCanvas() const { return m_velocityCanvas; }
    const diagrams::Canvas &accelerationCanvas() const { return m_accelerationCanvas; }
    // The thirteen input fields in reading order, their unit boxes in the same
    // order, the phase switches by phase (element 0 unused).
    const std::array<QLineEdit *, motion::kInputFieldCount> &inputFields() const { return m_inputFields; }
    const std::array<QComboBox *, motion::kInputFieldCount> &inputUnitBoxes() const { return m_inputUnitBoxes; }
    const std::array<QCheckBox *, motion::kPointCount> &phaseSwitches() const { return m_phaseSwitches; }

    ImageView *Image1 = nullptr, *Imagevt = nullptr, *Imageat = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    QLabel *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr;
    QLabel *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr;
    QLabel *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr, *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr;
    QLabel *Label25 = nullptr, *Label27 = nullptr, *Label28 = nullptr, *Label29 = nullptr, *Label30 = nullptr, *Label31 = nullptr;
    QLabel *Label32 = nullptr, *Label33 = nullptr, *Label34 = nullptr, *Label35 = nullptr, *Label36 = nullptr, *Label37 = nullptr;
    QLabel *Label38 = nullptr, *Label39 = nullptr, *Label40 = nullptr, *Label41 = nullptr, *Label42 = nullptr, *Label43 = nullptr;
    QLabel *Label44 = nullptr, *Label45 = nullptr, *Label46 = nullptr, *Label47 = nullptr, *Label48 = nullptr, *Label49 = nullptr;
    QLabel *Label50 = nullptr, *Label51 = nullptr, *Label52 = nullptr, *Label53 = nullptr, *Label54 = nullptr, *Label71 = nullptr;
    QLabel *Label73 = nullptr, *Label85 = nullptr, *Label86 = nullptr, *Label87 = nullptr, *Label88 = nullptr, *Label89 = nullptr;
    QLabel *Label90 = nullptr, *Label91 = nullptr, *Label92 = nullptr, *Label93 = nullptr, *Label94 = nullptr, *Label95 = nullptr;
    QLabel *Label96 = nullptr, *Label97 = nullptr, *Label98 = nullptr, *Label99 = nullptr, *Label100 = nullptr, *Label101 = nullptr;
    QLabel *Label102 = nullptr, *Label103 = nullptr, *Label104 = nullptr, *Label105 = nullptr, *Label106 = nullptr, *Label107 = nullptr;
    QLabel *Label108 = nullptr, *Label109 = nullptr, *Label110 = nullptr, *Label111 = nullptr, *Label112 = nullptr, *Label113 = nullptr;
    QLabel *Label114 = nullptr, *Label115 = nullptr, *Label116 = nullptr, *Label117 = nullptr, *Label118 = nullptr, *Label119 = nullptr;
    QLabel *Label120 = nullptr, *Label121 = nullptr, *Label122 = nullptr, *Label123 = nullptr, *Label124 = nullptr, *Label125 = nullptr;
    QLabel *Label126 = nullptr, *Label127 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr;
    QLineEdit *Edit13 = nullptr, *Edit14 = nullptr, *Edit17 = nullptr, *Edit18 = nullptr, *Edit21 = nullptr, *Edit22 = nullptr;
    // Input unit boxes.
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox5 = nullptr, *ComboBox6 = nullptr, *ComboBox9 = nullptr, *ComboBox10 = nullptr;
    QComboBox *ComboBox13 = nullptr, *ComboBox14 = nullptr, *ComboBox17 = nullptr, *ComboBox18 = nullptr, *ComboBox21 = nullptr, *ComboBox22 = nullptr;
    // Display unit boxes of the value table (see kValueLabelControls).
    QComboBox *ComboBox4 = nullptr, *ComboBox8 = nullptr, *ComboBox12 = nullptr, *ComboBox16 = nullptr, *ComboBox20 = nullptr, *ComboBox24 = nullptr;
    QComboBox *ComboBox32 = nullptr, *ComboBox36 = nullptr, *ComboBox40 = nullptr, *ComboBox48 = nullptr, *ComboBox49 = nullptr, *ComboBox50 = nullptr;
    QComboBox *ComboBox52 = nullptr, *ComboBox53 = nullptr, *ComboBox54 = nullptr, *ComboBox56 = nullptr, *ComboBox57 = nullptr, *ComboBox58 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr,
              *CheckBox4 = nullptr, *CheckBox5 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;

    QMenu *Popupberechnen = nullptr, *Popupreset = nullptr, *Popupzeichnen = nullptr,
          *Popupdiagrammeloeschen = nullptr, *Popupcheckboxen = nullptr, *Popupcheckbox1 = nullptr;
    QAction *N1 = nullptr, *N2 = nullptr, *N3 = nullptr, *N4 = nullptr, *N5 = nullptr, *N6 = nullptr;

    QMenuBar *MainMenu1 = nullptr;
    QMenu *Datei1 = nullptr, *Info1 = nullptr;
    QAction *Berechnen2 = nullptr, *Berechnen1 = nullptr, *N7 = nullptr, *AllesLschen1 = nullptr,
            *Diagrammelschen1 = nullptr, *N8 = nullptr, *Schlieen1 = nullptr,
            *Inofensterffnen1 = nullptr, *Hintergrundfarbe1 = nullptr;

    // The info window, created hidden after the main window's controls.
    std::unique_ptr<TForm2> Form2;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void Berechnen2Click();        // menu Datei, "Berechnen"
    void Berechnen1Click();        // menu Datei, "Diagramme Zeichnen"
    void AllesLschen1Click();      // menu Datei, "Alles löschen"
    void Diagrammelschen1Click();  // menu Datei, "Diagramme löschen"
    void Schlieen1Click();         // menu Datei, "Schließen"
    void Inofensterffnen1Click();  // menu Info, "Infofenster öffnen"
    void Hintergrundfarbe1Click(); // menu bar entry "Hintergrundfarbe"
    // The "?" of the help popups.
    void N1Click(); // Popupberechnen: Button1 "Berechnen"
    void N2Click(); // Popupreset: Button2 "Alles Löschen" and Button4 "Diagramme löschen"
    void N3Click(); // Popupzeichnen: Button3 "Diagramme"
    void N4Click(); // Popupdiagrammeloeschen: no control opens it
    void N5Click(); // Popupcheckboxen: CheckBox2 to CheckBox5, "Phase 2" to "Phase 5"
    void N6Click(); // Popupcheckbox1: CheckBox1 "Phase 1"
    void Button1Click(); // "Berechnen"
    void Button2Click(); // "Alles Löschen"
    void Button3Click(); // "Diagramme"
    void Button4Click(); // "Diagramme löschen"
    void ComboBox1Change(); // unit box of the start time
    void ComboBox2Change(); // unit box of the start distance
    // The display unit box of value label `label` (an index into
    // motion::kValueCells): ComboBox4 to ComboBox58.
    void DisplayUnitChange(int label);

private:
    void createControls();
    void createMenus();
    void createPopups();
    void connectHandlers();
    void scrollToOpeningPosition();
    void scrollIntoView(QWidget *focused);
    void FormCreate();

    void showFieldReadings(const motion::FieldReadings &readings);
    void showValueTable(const motion::ValueTableTexts &texts);
    void showDiagram(ImageView *image, const std::string &description);
    void showMessages();

    motion::Separators m_separators;
    motion::MotionState m_state{};
    motion::MessageList m_messages;
    // The bitmaps that Imagevt and Imageat show.
    diagrams::Canvas m_velocityCanvas;
    diagrams::Canvas m_accelerationCanvas;
    // The bitmap that Image1 shows.
    diagrams::Canvas m_backdrop;
    QScrollArea *m_clientArea = nullptr;
    std::array<QLineEdit *, motion::kInputFieldCount> m_inputFields{};
    std::array<QComboBox *, motion::kInputFieldCount> m_inputUnitBoxes{};
    std::array<QCheckBox *, motion::kPointCount> m_phaseSwitches{};
    bool m_shown = false;
};
