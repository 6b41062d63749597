/*
 * Holds the texts as inline constexpr arrays, so the files that include the header share one copy
 * and nothing is built at start-up. The compiler joins adjacent literals with nothing between
 * them, so each piece that is continued ends in its own space.
 */
#pragma once

// The German help and question texts of the main window.
namespace helptext {

inline constexpr char kBerechnen[] =
    "Mit diesem Button starten Sie die Berechnung. Dabei werden alle Werte der aktivierten Phasen "
    "eingelesen und v bzw. a errechnet. Diese Werte werden in die Wertetabelle eingetragen. Dorthin "
    "werden auch die Werte von deaktivierten Phasen übernommen.";
inline constexpr char kReset[] =
    "Mit diesem Button löschen Sie alle eingegebenen und errechnete Werte. Außerdem werden die "
    "Diagramme zurückgesetzt und die Phasen deaktiviert (Zum Aktivieren einer Phase setzen Sie den "
    "Haken links von \"Phase ...\").";
// States an order of use: enter values for at least the first phase, calculate, then draw. It has
// to change together with that rule.
inline constexpr char kZeichnen[] =
    "Mit diesem Button zeichnen Sie die Diagramme. Beachten Sie, dass vorher mindestens für die erste "
    "Phase Werte eingegeben werden mussten und diese über den Button \"Berechnen\" errechnet worden "
    "sind.";
inline constexpr char kDiagrammeLoeschen[] =
    "Mit diesen Button löschen Sie die gezeichneten Diagramme. Die berechneten Werte bleiben erhalten.";
inline constexpr char kLaterPhase[] =
    "Wenn Sie hier den Haken setzen, wird diese Phase aktiviert, d.h. die Werte der Phase werden "
    "eingelesen und die Geschwindigkeit und Beschleunigung berechnet. Allerdings wird die "
    "Geschwindigkeit nur berechnet, wenn die vorhergehenden Phasen aktiviert wurden";
// Lacks the last sentence of kLaterPhase, since the first phase has no preceding phases its speed
// could depend on.
inline constexpr char kPhase1[] =
    "Wenn Sie hier den Haken setzen, wird diese Phase aktiviert, d.h. die Werte der Phase werden "
    "eingelesen und die Geschwindigkeit und Beschleunigung berechnet.";

inline constexpr char kBackdropCaption[] = "Hintergrundfehler";
// Worded so that yes means the colours differ; turning the question round would swap the meaning
// of the answers.
inline constexpr char kBackdropQuestion[] =
    "Da die Hintergrundfarbe der Programme von der Windowsversion und deren Einstellungen abhängt, "
    "kann es vorkommen, dass die Tabelle eine andere Hintergrundfarbe als das übrige Programm "
    "aufweist. Hat die Tabelle eine andere Hintergrundfarbe?";

} // namespace helptext
