// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The German texts of the main window and its dialogs, in UTF-8. The texts
// of the calculation and the diagrams stand in motion/texts.h and
// diagrams/diagramtexts.h.
namespace windowtext {

inline constexpr char kTitle[] = "Tachoplan";

// Captions of the controls.
inline constexpr char kInputTableTitle[] = "Eingabetabelle:";
// This sentence runs on into kPhaseHint2: the line ends at "links von" and the next one opens with
// the quoted caption. Reword both together, or the hint no longer reads as one sentence.
inline constexpr char kPhaseHint1[] = "Hinweis: um eine Phase zu berechnen, muss der Haken links von";
inline constexpr char kPhaseHint2[] = "\"Phase ...\" gesetzt werden. Dadurch wird die Phase aktiviert";
inline constexpr char kValueTableTitle[] = "Wertetabelle:";
inline constexpr char kMessagesTitle[] = "Fehler und Hinweise:";
inline constexpr char kVelocityTitle[] = "Geschwindigkeits-Zeit-Diagramm ( v(t)-Diagramm ):";
inline constexpr char kAccelerationTitle[] = "Beschleunigungs-Zeit-Diagramm ( a(t)-Diagramm ):";
// Indexed by row in the order time, distance, speed, acceleration, the same order as kEndValue and
// kComputed below. Reordering one of them alone would put a wrong name to a value.
inline constexpr const char *kRowLetter[] = {"t:", "s:", "v:", "a:"};
inline constexpr char kStartColumn[] = "Anfangswerte:";
inline constexpr char kEndColumn[] = "Endwerte:";
// Four short lines that read as one heading, "Berechnete Werte: umrechnen in:". The hyphen in
// "umrech-" is a word break, so the third and fourth entries belong together.
inline constexpr const char *kValueHeader[] = {"Berechnete", "Werte:", "umrech-", "nen in:"};
// %1 is a place marker in the style of QString::arg: filled with 3, the caption reads "Phase 3".
// The marker has to survive a rewording.
inline constexpr char kPhaseSwitch[] = "Phase %1";
inline constexpr char kBerechnenButton[] = "Berechnen";
// Spelled with a capital L, unlike the menu entry kAllesLoeschenEntry and the spoken
// kAllesLoeschenName, so sharing one constant would change a visible text. The "ö" takes two bytes
// in UTF-8, which makes the array size a count of bytes, not of letters.
inline constexpr char kAllesLoeschenButton[] = "Alles Löschen";
inline constexpr char kDiagrammeButton[] = "Diagramme";
inline constexpr char kDiagrammeLoeschenButton[] = "Diagramme löschen";

// The menu bar.
inline constexpr char kDateiMenu[] = "Datei";
inline constexpr char kBerechnenEntry[] = "Berechnen";
inline constexpr char kDiagrammeZeichnenEntry[] = "Diagramme Zeichnen";
inline constexpr char kAllesLoeschenEntry[] = "Alles löschen";
inline constexpr char kDiagrammeLoeschenEntry[] = "Diagramme löschen";
inline constexpr char kSchliessenEntry[] = "Schließen";
inline constexpr char kInfoMenu[] = "Info";
inline constexpr char kInfofensterEntry[] = "Infofenster öffnen";
inline constexpr char kHintergrundfarbeEntry[] = "Hintergrundfarbe";

// The dialogs' standard buttons.
inline constexpr char kYes[] = "Ja";
inline constexpr char kNo[] = "Nein";
inline constexpr char kCancel[] = "Abbrechen";
inline constexpr char kOk[] = "OK";

// What screen readers say. The values of both tables by row (time, distance,
// speed, acceleration), at the start and at the end of a phase, plain and in
// the genitive with their article.
inline constexpr const char *kStartValue[] = {"Anfangszeit", "Anfangsweg", "Anfangsgeschwindigkeit"};
inline constexpr const char *kStartValueGenitive[] = {"der Anfangszeit", "des Anfangsweges",
                                                      "der Anfangsgeschwindigkeit"};
// Row 3, the acceleration, stands only here; the genitive list below ends at row 2 and must not be
// indexed with it.
inline constexpr const char *kEndValue[] = {"Endzeit", "Endweg", "Endgeschwindigkeit", "Beschleunigung"};
inline constexpr const char *kEndValueGenitive[] = {"der Endzeit", "des Endweges", "der Endgeschwindigkeit"};
// The adjective agrees with the noun of the same row in kEndValue: row 1 gives "Berechneter
// Endweg", since "Weg" is masculine, while the other three nouns are feminine. A changed noun may
// need a changed ending here.
inline constexpr const char *kComputed[] = {"Berechnete", "Berechneter", "Berechnete", "Berechnete"};
inline constexpr char kOfPhase[] = "Phase";
inline constexpr char kUnitBox[] = "Einheit";
inline constexpr char kDisplayUnitBox[] = "Anzeigeeinheit";
inline constexpr char kSwitchPhase[] = "Phase %1 aktivieren";
inline constexpr char kBerechnenName[] = "Berechnen";
inline constexpr char kAllesLoeschenName[] = "Alles löschen";
inline constexpr char kDiagrammeName[] = "Diagramme zeichnen";
inline constexpr char kDiagrammeLoeschenName[] = "Diagramme löschen";
// The same words as the caption kMessagesTitle, but without its colon.
inline constexpr char kMessagesName[] = "Fehler und Hinweise";
inline constexpr char kVelocityName[] = "v(t)-Diagramm";
inline constexpr char kAccelerationName[] = "a(t)-Diagramm";
inline constexpr char kMalformedField[] = "Eingabe ungültig: die Zahl konnte nicht gelesen werden.";

// The help popups and their texts.
inline constexpr char kHelpItem[] = "?";

// The compiler joins the adjacent literals with nothing between them, so each piece but the last
// ends in a space of its own. Without it two words would run together, as in "Phasen" and
// "eingelesen" here.
inline constexpr char kBerechnen[] =
    "Mit diesem Button starten Sie die Berechnung. Dabei werden alle Werte der aktivierten Phasen "
    "eingelesen und v bzw. a errechnet. Diese Werte werden in die Wertetabelle eingetragen. Dorthin "
    "werden auch die Werte von deaktivierten Phasen übernommen.";
inline constexpr char kReset[] =
    "Mit diesem Button löschen Sie alle eingegebenen und errechnete Werte. Außerdem werden die "
    "Diagramme zurückgesetzt und die Phasen deaktiviert (Zum Aktivieren einer Phase setzen Sie den "
    "Haken links von \"Phase ...\").";
// The condition told here is the one that mayDrawDiagrams in commands/commands.cpp tests through
// the ready flag of phase 1. The text also quotes the caption kBerechnenButton word for word, so a
// renamed button has to be renamed here as well.
inline constexpr char kZeichnen[] =
    "Mit diesem Button zeichnen Sie die Diagramme. Beachten Sie, dass vorher mindestens für die erste "
    "Phase Werte eingegeben werden mussten und diese über den Button \"Berechnen\" errechnet worden "
    "sind.";
// Differs from kPhase1 by its last sentence: the end speed of a phase builds on the phases before
// it, and phase 1 has none before it.
inline constexpr char kLaterPhase[] =
    "Wenn Sie hier den Haken setzen, wird diese Phase aktiviert, d.h. die Werte der Phase werden "
    "eingelesen und die Geschwindigkeit und Beschleunigung berechnet. Allerdings wird die "
    "Geschwindigkeit nur berechnet, wenn die vorhergehenden Phasen aktiviert wurden";
inline constexpr char kPhase1[] =
    "Wenn Sie hier den Haken setzen, wird diese Phase aktiviert, d.h. die Werte der Phase werden "
    "eingelesen und die Geschwindigkeit und Beschleunigung berechnet.";

inline constexpr char kBackdropCaption[] = "Hintergrundfehler";
// Worded to be answered with yes or no, so a rewording must keep what "Ja" stands for: the table's
// background does differ.
inline constexpr char kBackdropQuestion[] =
    "Da die Hintergrundfarbe der Programme von der Windowsversion und deren Einstellungen abhängt, "
    "kann es vorkommen, dass die Tabelle eine andere Hintergrundfarbe als das übrige Programm "
    "aufweist. Hat die Tabelle eine andere Hintergrundfarbe?";

} // namespace windowtext
