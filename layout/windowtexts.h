// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The German texts of the two windows and their dialogs, in UTF-8. The
// layout table (layout.h) hands them to every front; the texts of the
// calculation, the diagrams and the commands stand in motion/texts.h,
// diagrams/diagramtexts.h and commandtexts.h.
namespace windowtext {

inline constexpr char kTitle[] = "Tachoplan";

// Captions of the main window's controls.
inline constexpr char kInputTableTitle[] = "Eingabetabelle:";
// The phase hint, by line.
inline constexpr const char *kPhaseHint[] = {"Hinweis: um eine Phase zu berechnen, muss der Haken links von",
                                             "\"Phase ...\" gesetzt werden. Dadurch wird die Phase aktiviert"};
inline constexpr char kValueTableTitle[] = "Wertetabelle:";
inline constexpr char kMessagesTitle[] = "Fehler und Hinweise:";
inline constexpr char kVelocityTitle[] = "Geschwindigkeits-Zeit-Diagramm ( v(t)-Diagramm ):";
inline constexpr char kAccelerationTitle[] = "Beschleunigungs-Zeit-Diagramm ( a(t)-Diagramm ):";
inline constexpr char kVelocityAxisLetter[] = "v";
inline constexpr char kAccelerationAxisLetter[] = "a";
// By row: time, distance, speed, acceleration.
inline constexpr const char *kRowLetter[] = {"t:", "s:", "v:", "a:"};
inline constexpr char kStartColumn[] = "Anfangswerte:";
inline constexpr char kEndColumn[] = "Endwerte:";
// The value table's header, by line: two at the row letters, two at the
// display unit boxes.
inline constexpr const char *kValueHeader[] = {"Berechnete", "Werte:", "umrech-", "nen in:"};
// A phase switch reads the word and its phase's digit: "Phase 3".
inline constexpr char kPhase[] = "Phase";
inline constexpr char kCalculateButton[] = "Berechnen";
inline constexpr char kClearAllButton[] = "Alles Löschen";
inline constexpr char kDrawButton[] = "Diagramme";
inline constexpr char kClearDiagramsButton[] = "Diagramme löschen";

// The menu bar.
inline constexpr char kFileMenu[] = "Datei";
inline constexpr char kCalculateEntry[] = "Berechnen";
inline constexpr char kDrawEntry[] = "Diagramme Zeichnen";
inline constexpr char kClearAllEntry[] = "Alles löschen";
inline constexpr char kClearDiagramsEntry[] = "Diagramme löschen";
inline constexpr char kCloseEntry[] = "Schließen";
inline constexpr char kCloseShortcut[] = "Alt+F4";
inline constexpr char kInfoMenu[] = "Info";
inline constexpr char kOpenInfoWindowEntry[] = "Infofenster öffnen";
inline constexpr char kBackdropEntry[] = "Hintergrundfarbe";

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
inline constexpr const char *kEndValue[] = {"Endzeit", "Endweg", "Endgeschwindigkeit", "Beschleunigung"};
inline constexpr const char *kEndValueGenitive[] = {"der Endzeit", "des Endweges", "der Endgeschwindigkeit"};
inline constexpr const char *kComputed[] = {"Berechnete", "Berechneter", "Berechnete", "Berechnete"};
inline constexpr char kUnitBox[] = "Einheit";
inline constexpr char kDisplayBox[] = "Anzeigeeinheit";
// Follows "Phase 3" in a phase switch's name.
inline constexpr char kSwitchOn[] = "aktivieren";
inline constexpr char kCalculateName[] = "Berechnen";
inline constexpr char kClearAllName[] = "Alles löschen";
inline constexpr char kDrawName[] = "Diagramme zeichnen";
inline constexpr char kClearDiagramsName[] = "Diagramme löschen";
inline constexpr char kMessagesName[] = "Fehler und Hinweise";
inline constexpr char kVelocityName[] = "v(t)-Diagramm";
inline constexpr char kAccelerationName[] = "a(t)-Diagramm";
inline constexpr char kMalformedField[] = "Eingabe ungültig: die Zahl konnte nicht gelesen werden.";

// The help popups and their texts.
inline constexpr char kHelpItem[] = "?";

inline constexpr char kCalculateHelp[] =
    "Mit diesem Button starten Sie die Berechnung. Dabei werden alle Werte der aktivierten Phasen "
    "eingelesen und v bzw. a errechnet. Diese Werte werden in die Wertetabelle eingetragen. Dorthin "
    "werden auch die Werte von deaktivierten Phasen übernommen.";
inline constexpr char kClearHelp[] =
    "Mit diesem Button löschen Sie alle eingegebenen und errechnete Werte. Außerdem werden die "
    "Diagramme zurückgesetzt und die Phasen deaktiviert (Zum Aktivieren einer Phase setzen Sie den "
    "Haken links von \"Phase ...\").";
inline constexpr char kDrawHelp[] =
    "Mit diesem Button zeichnen Sie die Diagramme. Beachten Sie, dass vorher mindestens für die erste "
    "Phase Werte eingegeben werden mussten und diese über den Button \"Berechnen\" errechnet worden "
    "sind.";
inline constexpr char kLaterPhaseHelp[] =
    "Wenn Sie hier den Haken setzen, wird diese Phase aktiviert, d.h. die Werte der Phase werden "
    "eingelesen und die Geschwindigkeit und Beschleunigung berechnet. Allerdings wird die "
    "Geschwindigkeit nur berechnet, wenn die vorhergehenden Phasen aktiviert wurden";
inline constexpr char kFirstPhaseHelp[] =
    "Wenn Sie hier den Haken setzen, wird diese Phase aktiviert, d.h. die Werte der Phase werden "
    "eingelesen und die Geschwindigkeit und Beschleunigung berechnet.";

inline constexpr char kBackdropCaption[] = "Hintergrundfehler";
inline constexpr char kBackdropQuestion[] =
    "Da die Hintergrundfarbe der Programme von der Windowsversion und deren Einstellungen abhängt, "
    "kann es vorkommen, dass die Tabelle eine andere Hintergrundfarbe als das übrige Programm "
    "aufweist. Hat die Tabelle eine andere Hintergrundfarbe?";

// The info window. Its title ends in the program's version.
inline constexpr char kInfoTitle[] = "Infos zum Tachoplan";
// One entry per line; several lines end in a blank on purpose.
inline constexpr const char *kInfoLines[] = {
    "Herzlich Willkommen beim Tachoplan!",
    "",
    "Sinn und Zweck dieses Programmes ist es, die Geschwindigkeit und ",
    "Beschleunigung eines Körpers in einem v(t)-Diagramm und einem ",
    "a(t)-Diagramm darzustellen. Dabei kann der Bewegungsablauf des ",
    "Körpers maximal in 5 nacheinander folgenden Phasen dargestellt werden. ",
    "Auf der Zeitachse der Diagramme wird das Ende einer Phase mit einem",
    "senkrechten Strich markiert.",
    "Für jede aktivierte Phase muss der Endwert der Zeit und des Weges ",
    "der jeweiligen Phase eingegeben werden. Anschließend kann die ",
    "Beschleunigung wärend dieser Phase und die Endgeschwindigkeit der",
    "Phase ermittelt werden, wenn Sie auf den Button \"Berechnen\" klicken.",
    "Es gibt keine Maximalwerte für Zeit, Geschwindigkeit oder ",
    "Beschleunigung, die nicht dargestellt werden können, da sich die ",
    "Diagramme automatisch am jeweiligen Maximalwert skalieren. Allerdings",
    "sollte der Maximalwert einer Größe nicht das 200-fache des kleinsten ",
    "Intervalls der Größe überschreiten. ",
    "Bsp: die erste Phase dauert 2 Sekunden. Die zweite Phase endet nach",
    "400 Sekunden. Das kleinste Intervall beträgt also 2 Sekunden, ",
    "gegenüber einem Maximalwert von 400 Sekunden. Wird der ",
    "Maximalwert noch größer, werden die Diagramme aufgrund der ",
    "beschränkten Bildschirmauflösung ungenau gezeichnet.",
    "",
    "Das Programm ist für eine Bildschirmauflösung von mindestens",
    "1024*768 Pixel ausgelegt.",
    "",
    "Im Feld \"Fehler und Hinweise\" werden Angaben gemacht, warum ",
    "bestimmte Programmabläufe nicht durchgeführt werden konnten. ",
    "Außerdem kann mit der rechten Maustaste eine Hilfefunktion ",
    "für die Buttons und Aktivierungsfelder der Phasen abgerufen ",
    "werden.",
};
inline constexpr char kInfoTextName[] = "Infotext zum Tachoplan";
inline constexpr char kInfoCloseButton[] = "Fenster schließen";

// Where the program cannot end its process (in a browser), it says that it
// has ended and offers to start again.
inline constexpr char kEnded[] = "Tachoplan wurde beendet.";
inline constexpr char kStartAgain[] = "Tachoplan neu starten";

// The page's note on its licences and sources. A text between backquotes
// names a folder or a package and shows as code.
inline constexpr char kLicences[] = "Lizenzen und Quelltext";
inline constexpr const char *kLicenceParagraphs[] = {
    "Tachoplan steht unter der GNU General Public License, Version 3 oder neuer (GPL-3.0-or-later). "
    "Diese Seite enthält die GNU-MP-Bibliothek (GMP) und die GNU-MPFR-Bibliothek, beide unter der "
    "GNU Lesser General Public License (LGPL), sowie die Schrift Tachoplan Sans, eine geänderte Fassung "
    "(Auszug, umbenannt) der Schrift Liberation Sans, unter der SIL Open Font License 1.1 (OFL-1.1).",
    "Quelltext: das Tachoplan-Repository, aus dem diese Seite gebaut ist (Ordner `web/` für die Seite, "
    "`motion/`, `diagrams/`, `layout/` und `commands/` für den Rechenkern); GMP und MPFR aus den "
    "Debian-12-Quellpaketen `gmp` und `mpfr4`, unverändert gebaut; die Schrift aus dem Debian-Paket "
    "`fonts-liberation2`, zugeschnitten und umbenannt von `web/fonts.py`.",
};
// The licences' titles: Tachoplan's, GMP's and MPFR's, the font's.
inline constexpr const char *kLicenceTitles[] = {
    "Tachoplan: GNU General Public License 3",
    "GMP und MPFR: GNU Lesser General Public License 3",
    "Schrift Tachoplan Sans, geänderte Fassung (Auszug, umbenannt) von Liberation Sans: SIL Open Font License 1.1",
};

} // namespace windowtext
