// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's commands without widgets. The input gives the locale, the
// thirteen field texts, the thirteen input unit texts, the five phase switches
// and then the user's actions, one per line; each action runs the command
// that the window's handler runs, on one motion state, one message list and
// the two diagram bitmaps, and the invariants are checked after every action.
//
// Input, lines separated by '\n' (missing lines are empty):
//   line 0       locale: 'e' English, 'n' decimal comma without grouping,
//                'u' separators of several bytes, anything else German
//   lines 1-13   field texts, in reading order (start time, end times 1-5,
//                start distance, end distances 1-5, start speed)
//   lines 14-26  input unit box texts, in the same order
//   line 27      phase switches: byte k-1 odd ('1') ticks phase k
//   then         actions, the first byte naming the action:
//     B  Berechnen             D  Diagramme           L  Diagramme löschen
//     A  Alles Löschen
//     U<box><text>  display unit box 'a'..'r' (start t, s, v, then t, s, v
//                   of each phase) gets <text>
//     C<q><text>    start time ('t') or start distance (other) unit box gets
//                   <text>, which it passes on to the five phase boxes
//     F<field><text>  field 'a'..'m' gets <text>
//     N<field><text>  input unit box 'a'..'m' gets <text>
//     T<phase>        phase '1'..'5' ticked or unticked

#include "commands.h"
#include "backdrop.h"
#include "commandtexts.h"
#include "diagramframe.h"
#include "numbertextcheck.h"
#include "plots.h"
#include "texts.h"
#include "units.h"
#include "valuetable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using diagrams::Canvas;
using fuzz::require;
using motion::kFirstPhase;
using motion::kInputFieldCount;
using motion::kLastPhase;
using motion::Quantity;
using motion::Separators;

// Enough for several calculations and drawings in one input, few enough to
// keep an input quick.
constexpr int kMaxActions = 32;
constexpr int kDisplayBoxCount = 18;
constexpr int kMaxMessagesPerCalculation = 8;

// Where a message line may stand: the start fields' lines first, then the
// negative start time, then one line per phase in phase order.
const std::map<std::string, int> &messageRanks()
{
    static const std::map<std::string, int> ranks = [] {
        namespace text = motion::text;
        std::map<std::string, int> r{
            {std::string(text::kMissingStartTime), 0},     {std::string(text::kMalformedStartTime), 0},
            {std::string(text::kMissingStartDistance), 1}, {std::string(text::kMalformedStartDistance), 1},
            {std::string(text::kMissingStartSpeed), 2},    {std::string(text::kMalformedStartSpeed), 2},
            {std::string(text::kNegativeStartTime), 3},
        };
        for (int phase = kFirstPhase; phase <= kLastPhase; ++phase) {
            r.emplace(text::bothEntriesMissing(phase), 3 + phase);
            r.emplace(text::oneEntryMissing(phase), 3 + phase);
            r.emplace(text::noTimePassed(phase), 3 + phase);
            if (phase > kFirstPhase)
                r.emplace(text::previousPhaseNotActive(phase), 3 + phase);
        }
        return r;
    }();
    return ranks;
}

const Canvas &emptyDiagram()
{
    static const Canvas empty = [] {
        Canvas canvas(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
        diagrams::clearDiagram(canvas);
        return canvas;
    }();
    return empty;
}

bool samePixels(const Canvas &a, const Canvas &b)
{
    return a.pixels().size() == b.pixels().size()
           && std::memcmp(a.bits(), b.bits(), a.pixels().size_bytes()) == 0;
}

// The window as its construction leaves it: new core objects and canvases,
// and what the opening draws and writes on them. The opening reads no input,
// so it runs once, and every input starts from copies.
struct Opening {
    motion::MotionState state{};
    Canvas velocity{diagrams::kDiagramWidth, diagrams::kDiagramHeight};
    Canvas acceleration{diagrams::kDiagramWidth, diagrams::kDiagramHeight};
    Canvas backdrop{diagrams::kBackdropWidth, diagrams::kBackdropHeight};
    commands::BlankTables tables;
};

const Opening &opening()
{
    static const Opening opened = [] {
        Opening o;
        // Any colour stands in for the desktop palette's.
        o.tables = commands::openWindow(o.state, o.velocity, o.acceleration, o.backdrop, 0xA0A0A0);
        return o;
    }();
    return opened;
}

// Runs over every pixel, so it stays out of the coverage feedback, which
// would only slow it down.
__attribute__((no_sanitize("coverage"))) void requireDiagramColours(const Canvas &canvas)
{
    require(canvas.width() == diagrams::kDiagramWidth && canvas.height() == diagrams::kDiagramHeight,
            "a diagram bitmap changed its size");
    bool onlyDiagramColours = true;
    for (const std::uint32_t word : canvas.pixels()) {
        // Opaque white, black or red.
        onlyDiagramColours &= word == diagrams::storedPixel(diagrams::kWhite)
                              || word == diagrams::storedPixel(diagrams::kBlack)
                              || word == diagrams::storedPixel(diagrams::kRed);
    }
    require(onlyDiagramColours, "a diagram pixel is neither white, black nor red");
}

// The value table lists time, distance and speed of every point and the
// acceleration of every phase, once each, point by point.
bool valueCellsComplete()
{
    int next = 0;
    for (int point = 0; point <= kLastPhase; ++point) {
        for (const motion::ValueRow row : {motion::ValueRow::Time, motion::ValueRow::Distance, motion::ValueRow::Speed,
                                           motion::ValueRow::Acceleration}) {
            if (point == 0 && row == motion::ValueRow::Acceleration)
                continue;
            const motion::ValueCell cell = motion::kValueCells[next++];
            if (cell.point != point || cell.row != row)
                return false;
        }
    }
    return next == motion::kValueLabelCount;
}

// The value cells that have a display unit box, in the order of the boxes.
std::array<int, kDisplayBoxCount> displayBoxCells()
{
    std::array<int, kDisplayBoxCount> cells{};
    int box = 0;
    for (int cell = 0; cell < motion::kValueLabelCount; ++cell) {
        if (motion::displayQuantity(motion::kValueCells[cell].row))
            cells[box++] = cell;
    }
    require(box == kDisplayBoxCount, "not eighteen display unit boxes");
    return cells;
}

bool zeroLabels(const motion::ValueTableTexts &labels)
{
    const std::string_view zero[] = {motion::text::kZeroTime, motion::text::kZeroDistance,
                                     motion::text::kZeroSpeed, motion::text::kZeroAcceleration};
    for (int cell = 0; cell < motion::kValueLabelCount; ++cell) {
        if (labels[cell] != zero[static_cast<int>(motion::kValueCells[cell].row)])
            return false;
    }
    return true;
}

// What the main window holds: the widgets' texts and ticks, and the core
// objects its handlers work on. One instance serves every input, so that the
// bitmaps are not allocated afresh each time.
struct Window {
    // As the window is after its creation.
    void create(const Separators &s)
    {
        separators = s;
        for (std::string &unit : units)
            unit.clear();
        const Opening &opened = opening();
        state = opened.state;
        scales = {};
        box = motion::MessageList();
        velocity = opened.velocity;
        acceleration = opened.acceleration;
        std::copy(opened.tables.fields.begin(), opened.tables.fields.end(), fields.begin());
        phaseSwitches = opened.tables.phaseSwitches;
        labels = opened.tables.valueTable;
        linesBeforeMessages = 1;
    }

    Separators separators;
    std::array<std::string, kInputFieldCount> fields;
    std::array<std::string, kInputFieldCount> units;
    motion::PhaseSwitches phaseSwitches{};
    motion::MotionState state{};
    diagrams::Scales scales{};
    motion::MessageList box;
    Canvas velocity{0, 0};
    Canvas acceleration{0, 0};
    motion::ValueTableTexts labels;
    // The box starts with one empty line, which is no message; once emptied,
    // every line in it is one.
    int linesBeforeMessages = 1;
};

void requireLabel(std::string_view label, int precision, std::string_view unit, const Separators &separators,
                  motion::Extended value)
{
    const std::string number = fuzz::checkNumberText(value, precision, separators);
    require(label.size() == number.size() + 1 + unit.size() && label.starts_with(number)
                && label[number.size()] == ' ' && label.ends_with(unit),
            "a value label is not the number text of its value and its unit", label);
}

// "Berechnen"
void calculate(Window &w)
{
    commands::InputTable input;
    std::copy(w.fields.begin(), w.fields.end(), input.fields.begin());
    std::copy(w.units.begin(), w.units.end(), input.units.begin());
    input.phaseSwitches = w.phaseSwitches;
    const commands::CalculationResult result = commands::calculate(w.state, w.box, input, w.separators);
    w.linesBeforeMessages = 0;
    const bool tableWritten = result.valueTable.has_value();
    if (tableWritten)
        w.labels = *result.valueTable;
    require(tableWritten == (result.overflow == commands::Overflow::None),
            "the value table is rewritten although the chain stopped, or not rewritten although it ran through");
    for (int field = 0; field < kInputFieldCount; ++field) {
        require((result.readings[field] == motion::FieldReading::Empty) == w.fields[field].empty(),
                "a field reads empty although it holds a text, or the other way round", w.fields[field]);
    }

    require(w.box.lineCount() <= kMaxMessagesPerCalculation, "more than eight messages from one calculation");
    require(w.box.messageCount() == w.box.lineCount(), "the message count differs from the lines of the calculation");
    int previousRank = -1;
    for (const std::string &line : w.box.lines()) {
        const auto rank = messageRanks().find(line);
        require(rank != messageRanks().end(), "unknown message line", line);
        require(rank->second > previousRank, "message lines out of order or repeated", line);
        previousRank = rank->second;
    }
    for (int phase = kFirstPhase; phase <= kLastPhase; ++phase)
        require(!w.state.phaseReady[phase] || w.phaseSwitches[phase], "a phase that is not switched on is ready");

    if (tableWritten) {
        const std::string_view unit[] = {motion::unitNames(Quantity::Time).base,
                                         motion::unitNames(Quantity::Distance).base,
                                         motion::unitNames(Quantity::Speed).base, motion::kAccelerationUnit};
        for (int cell = 0; cell < motion::kValueLabelCount; ++cell) {
            const motion::ValueCell valueCell = motion::kValueCells[cell];
            requireLabel(w.labels[cell], 5, unit[static_cast<int>(valueCell.row)], w.separators,
                         motion::cellValue(w.state, valueCell));
        }
    }
}

// "Diagramme"
void drawDiagrams(Window &w)
{
    static Canvas velocityBefore(0, 0), accelerationBefore(0, 0);
    velocityBefore = w.velocity;
    accelerationBefore = w.acceleration;
    const std::vector<std::string> linesBefore = w.box.lines();
    const bool mayDraw = w.box.line(0).empty() && w.state.phaseReady[kFirstPhase];

    if (const std::optional<diagrams::DrawnDiagrams> drawn =
            commands::drawDiagrams(w.state, w.scales, w.box, w.velocity, w.acceleration)) {
        require(mayDraw, "Diagramme draws after a calculation that was not clean");
        require(w.box.lines() == linesBefore, "Diagramme writes a message and draws");

        // Every drawing starts from the empty diagram: the same values drawn
        // on other bitmaps, whatever they showed, give the same pictures.
        static Canvas velocity(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
        static Canvas acceleration(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
        diagrams::Scales scales{};
        const diagrams::DrawnDiagrams again = diagrams::drawDiagrams(w.state, scales, velocity, acceleration);
        require(samePixels(velocity, w.velocity) && samePixels(acceleration, w.acceleration),
                "the same values give different diagrams");
        require(again.velocity == drawn->velocity && again.acceleration == drawn->acceleration,
                "the same values give different reports of what was drawn");
        // The next clearing draws the frame with the pen the drawing left.
        for (const Canvas *canvas : {&w.velocity, &w.acceleration})
            require(canvas->penColour() == diagrams::kBlack && canvas->penWidth() == 1,
                    "a drawing leaves a pen other than black and one pixel wide");
        requireDiagramColours(w.velocity);
        requireDiagramColours(w.acceleration);
        return;
    }

    require(!mayDraw, "Diagramme does not draw after a clean calculation of phase 1");
    require(samePixels(velocityBefore, w.velocity) && samePixels(accelerationBefore, w.acceleration),
            "Diagramme changes the pictures without drawing");
    if (!linesBefore.empty() && !linesBefore.front().empty()) {
        require(w.box.lines() == linesBefore, "Diagramme writes below earlier messages");
        return;
    }
    // Nothing computed and nothing reported: the two lines of the hint on top.
    require(w.box.lineCount() == static_cast<int>(linesBefore.size()) + 2
                && w.box.line(0) == commands::text::kNothingComputed[0]
                && w.box.line(1) == commands::text::kNothingComputed[1],
            "the hint why nothing is drawn is not on top of the box");
}

// "Diagramme löschen"
void clearDiagrams(Window &w)
{
    commands::clearDiagrams(w.velocity, w.acceleration);
    require(samePixels(w.velocity, emptyDiagram()) && samePixels(w.acceleration, emptyDiagram()),
            "a cleared diagram differs from the empty diagram");
}

// "Alles Löschen"
void clearAll(Window &w)
{
    const commands::BlankTables tables = commands::clearAll(w.state, w.box, w.velocity, w.acceleration);
    w.linesBeforeMessages = 0;
    w.phaseSwitches = tables.phaseSwitches;
    std::copy(tables.fields.begin(), tables.fields.end(), w.fields.begin());
    w.labels = tables.valueTable;

    for (int field = 0; field < kInputFieldCount; ++field) {
        const bool start = field == motion::kStartTimeField || field == motion::kStartDistanceField
                           || field == motion::kStartSpeedField;
        require(w.fields[field] == (start ? "0" : ""), "Alles Löschen leaves a field other than 0 or empty");
    }
    require(std::ranges::none_of(w.phaseSwitches, [](bool tick) { return tick; }), "Alles Löschen leaves a phase ticked");
    require(zeroLabels(w.labels), "Alles Löschen leaves a value label other than its zero text");
    for (const auto *values : {&w.state.time, &w.state.distance, &w.state.speed, &w.state.acceleration})
        require(std::ranges::all_of(*values, [](double v) { return v == 0.0; }), "Alles Löschen leaves a value");
    require(std::ranges::none_of(w.state.phaseReady, [](bool ready) { return ready; }),
            "Alles Löschen leaves a phase ready");
    require(w.box.lineCount() == 0, "Alles Löschen leaves message lines");
    require(samePixels(w.velocity, emptyDiagram()) && samePixels(w.acceleration, emptyDiagram()),
            "Alles Löschen leaves a diagram that is not empty");
}

// A display unit box of the value table changed its text.
void showInDisplayUnit(Window &w, int box, std::string_view boxText)
{
    static const std::array<int, kDisplayBoxCount> cells = displayBoxCells();
    const int cell = cells[box];
    w.labels[cell] = commands::changeDisplayUnit(w.state, cell, boxText, w.separators);

    const motion::ValueCell valueCell = motion::kValueCells[cell];
    const Quantity quantity = *motion::displayQuantity(valueCell.row);
    const double value = motion::cellValue(w.state, valueCell);
    const motion::UnitNames names = motion::unitNames(quantity);
    const bool base = boxText == names.base;
    requireLabel(w.labels[cell], 4, base ? names.base : names.alternative, w.separators,
                 base ? value : motion::toAlternativeUnit(quantity, value));
}

// The start time's or start distance's unit box got `text`, which the five
// phase boxes of the same quantity take over.
void coupleStartUnit(Window &w, int startField, std::string_view text)
{
    w.units[startField] = text;
    const std::array<int, kLastPhase> followers = commands::coupledUnitFields(startField);
    for (int phase = kFirstPhase; phase <= kLastPhase; ++phase) {
        const int field = followers[phase - 1];
        const int expected =
            startField == motion::kStartTimeField ? motion::endTimeField(phase) : motion::endDistanceField(phase);
        require(field == expected, "a start unit box passes its text to a box other than its phases'");
        w.units[field] = text;
    }
}

void requireFinite(std::span<const double> values)
{
    for (const double value : values)
        require(std::isfinite(value), "a value of the motion state is not finite");
}

// What holds after every action.
void checkWindow(const Window &w)
{
    const motion::MotionState &st = w.state;
    const diagrams::Scales &sc = w.scales;
    for (const auto *values : {&st.enteredTime, &st.enteredDistance, &st.time, &st.distance, &st.speed,
                               &st.acceleration, &sc.sortedTimes, &sc.sortedSpeeds, &sc.sortedAccelerations})
        requireFinite(*values);
    requireFinite(std::array{st.enteredSpeed, sc.timeScale, sc.speedScale, sc.accelerationScale});
    require(w.box.messageCount() == w.box.lineCount() - w.linesBeforeMessages,
            "the message count differs from the number of messages");
    require(std::ranges::count(w.box.lines(), std::string()) <= w.linesBeforeMessages, "an empty message line");
    require(std::ranges::count(w.box.lines(), commands::text::kNothingComputed[1]) <= 1,
            "the hint why nothing is drawn is repeated");
}

std::vector<std::string_view> splitLines(std::string_view input)
{
    std::vector<std::string_view> lines;
    while (true) {
        const std::size_t end = input.find('\n');
        lines.push_back(input.substr(0, end));
        if (end == std::string_view::npos)
            return lines;
        input.remove_prefix(end + 1);
    }
}

Separators separatorsOf(std::string_view line)
{
    switch (line.empty() ? 'd' : line[0]) {
    case 'e':
        return motion::kEnglishSeparators;
    case 'n':
        return Separators{U',', 0};
    case 'u':
        return Separators{U'\u066B', U'\u202F'};
    default:
        return motion::kGermanSeparators;
    }
}

// A letter from 'a' on chooses one of `count`; any byte chooses something.
int indexOf(char c, int count)
{
    return static_cast<unsigned char>(c - 'a') % count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::vector<std::string_view> lines =
        splitLines(std::string_view(reinterpret_cast<const char *>(data), size));
    const auto line = [&lines](std::size_t i) { return i < lines.size() ? lines[i] : std::string_view(); };

    static Window w;
    w.create(separatorsOf(line(0)));
    for (int field = 0; field < kInputFieldCount; ++field) {
        w.fields[field] = line(1 + field);
        w.units[field] = line(1 + kInputFieldCount + field);
    }
    const std::string_view ticks = line(1 + 2 * kInputFieldCount);
    for (int phase = kFirstPhase; phase <= kLastPhase; ++phase)
        w.phaseSwitches[phase] = std::size_t(phase - 1) < ticks.size() && (ticks[phase - 1] & 1);
    static const bool openedEmpty = [] {
        requireDiagramColours(emptyDiagram());
        return samePixels(opening().velocity, emptyDiagram()) && samePixels(opening().acceleration, emptyDiagram());
    }();
    require(openedEmpty, "the diagrams do not start as the empty diagram");
    static const bool cellsComplete = valueCellsComplete();
    require(cellsComplete, "the value table misses a value or lists one twice or out of order");
    require(zeroLabels(w.labels), "a value label does not start with its zero text");
    checkWindow(w);

    const std::size_t firstAction = 2 + 2 * kInputFieldCount;
    for (std::size_t i = firstAction; i < lines.size() && i < firstAction + kMaxActions; ++i) {
        const std::string_view action = lines[i];
        if (action.empty())
            continue;
        const char argument = action.size() > 1 ? action[1] : 'a';
        const std::string_view text = action.size() > 2 ? action.substr(2) : std::string_view();
        switch (action[0]) {
        case 'B':
            calculate(w);
            break;
        case 'D':
            drawDiagrams(w);
            break;
        case 'L':
            clearDiagrams(w);
            break;
        case 'A':
            clearAll(w);
            break;
        case 'U':
            showInDisplayUnit(w, indexOf(argument, kDisplayBoxCount), text);
            break;
        case 'C':
            coupleStartUnit(w, argument == 't' ? motion::kStartTimeField : motion::kStartDistanceField, text);
            break;
        case 'F':
            w.fields[indexOf(argument, kInputFieldCount)] = text;
            break;
        case 'N':
            w.units[indexOf(argument, kInputFieldCount)] = text;
            break;
        case 'T': {
            const int k = kFirstPhase + static_cast<unsigned char>(argument - '1') % kLastPhase;
            w.phaseSwitches[k] = !w.phaseSwitches[k];
            break;
        }
        default:
            break;
        }
        checkWindow(w);
    }
    return 0;
}
