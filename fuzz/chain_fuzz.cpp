// The main window's commands without widgets. The input gives the locale, the
// thirteen field texts, the thirteen input unit texts, the five phase ticks
// and then the user's actions, one per line; each action runs the same core
// calls in the same order as the window's handler, on one motion state, one
// message box and the two diagram bitmaps, and the invariants are checked
// after every action.
//
// Input, lines separated by '\n' (missing lines are empty):
//   line 0       locale: 'e' English, 'n' decimal comma without grouping,
//                'u' separators of several bytes, anything else German
//   lines 1-13   field texts, in reading order (start time, end times 1-5,
//                start distance, end distances 1-5, start speed)
//   lines 14-26  input unit box texts, in the same order
//   line 27      phase ticks: byte k-1 odd ('1') ticks phase k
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

#include "diagramframe.h"
#include "diagramtexts.h"
#include "displayunits.h"
#include "inputreading.h"
#include "kinematics.h"
#include "messagebox.h"
#include "numbertextcheck.h"
#include "phasechecks.h"
#include "plots.h"
#include "reset.h"
#include "scales.h"
#include "texts.h"
#include "units.h"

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
using motion::Outcome;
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
        for (int k = kFirstPhase; k <= kLastPhase; ++k) {
            r.emplace(text::bothEntriesMissing(k), 3 + k);
            r.emplace(text::oneEntryMissing(k), 3 + k);
            r.emplace(text::noTimePassed(k), 3 + k);
            if (k > kFirstPhase)
                r.emplace(text::previousPhaseNotActive(k), 3 + k);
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

// Runs over every pixel, so it stays out of the coverage feedback, which
// would only slow it down.
__attribute__((no_sanitize("coverage"))) void requireDiagramColours(const Canvas &canvas)
{
    require(canvas.width() == diagrams::kDiagramWidth && canvas.height() == diagrams::kDiagramHeight,
            "a diagram bitmap changed its size");
    bool onlyDiagramColours = true;
    for (const std::uint32_t word : canvas.pixels()) {
        // Opaque white, black or red.
        onlyDiagramColours &= word == 0xFFFFFFFF || word == 0xFF000000 || word == 0xFFFF0000;
    }
    require(onlyDiagramColours, "a diagram pixel is neither white, black nor red");
}

// The bitmaps as the window's creation leaves them. The creation reads no
// input, so it runs once, and every input starts from copies.
const Canvas &createdDiagram()
{
    static const Canvas created = [] {
        Canvas canvas(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
        diagrams::prepareDiagram(canvas);
        diagrams::drawValueAxis(canvas);
        return canvas;
    }();
    return created;
}

motion::ValueTableTexts zeroLabels()
{
    namespace text = motion::text;
    const std::string_view zero[] = {text::kZeroTime, text::kZeroDistance, text::kZeroSpeed, text::kZeroAccel};
    motion::ValueTableTexts labels;
    for (int i = 0; i < motion::kValueLabelCount; ++i)
        labels[i] = zero[i < 3 ? i : (i - 3) % 4];
    return labels;
}

// What the main window holds: the widgets' texts and ticks, and the core
// objects its handlers work on. One instance serves every input, so that the
// bitmaps are not allocated afresh each time.
struct Window {
    // As the window is after its creation.
    void create(const Separators &s)
    {
        separators = s;
        for (std::string &field : fields)
            field.clear();
        for (std::string &unit : units)
            unit.clear();
        ticks.fill(false);
        state = {};
        motion::clearPhaseReady(state);
        box = motion::MessageBox();
        velocity = createdDiagram();
        acceleration = createdDiagram();
        labels = zeroLabels();
        linesBeforeMessages = 1;
    }

    Separators separators;
    std::array<std::string, kInputFieldCount> fields;
    std::array<std::string, kInputFieldCount> units;
    motion::PhaseTicks ticks{};
    motion::MotionState state{};
    motion::MessageBox box;
    Canvas velocity{0, 0};
    Canvas acceleration{0, 0};
    motion::ValueTableTexts labels;
    // The box starts with one empty line, which is no message; once emptied,
    // every line in it is one.
    int linesBeforeMessages = 1;
};

void requireLabel(std::string_view label, int precision, std::string_view unit, const Separators &separators,
                  long double value)
{
    const std::string number = fuzz::checkNumberText(value, precision, separators);
    require(label.size() == number.size() + 1 + unit.size() && label.starts_with(number)
                && label[number.size()] == ' ' && label.ends_with(unit),
            "a value label is not the number text of its value and its unit", label);
}

// "Berechnen"
void calculate(Window &w)
{
    w.box.clear();
    motion::clearPhaseReady(w.state);
    motion::InputTexts texts;
    std::copy(w.fields.begin(), w.fields.end(), texts.begin());
    motion::readInputs(w.state, w.box, texts, w.separators);
    w.linesBeforeMessages = 0;

    motion::UnitTexts units;
    std::copy(w.units.begin(), w.units.end(), units.begin());
    bool tableWritten = false;
    if (motion::normalizeUnits(w.state, units) == Outcome::Done) {
        motion::checkPhases(w.state, w.box, w.ticks);
        if (motion::computePhases(w.state) == Outcome::Done) {
            w.labels = motion::valueTableTexts(w.state, w.separators);
            tableWritten = true;
        }
    }

    require(w.box.lineCount() <= kMaxMessagesPerCalculation, "more than eight messages from one calculation");
    require(w.state.MessageCount == w.box.lineCount(), "MessageCount differs from the lines of the calculation");
    int previousRank = -1;
    for (const std::string &line : w.box.lines()) {
        const auto rank = messageRanks().find(line);
        require(rank != messageRanks().end(), "unknown message line", line);
        require(rank->second > previousRank, "message lines out of order or repeated", line);
        previousRank = rank->second;
    }
    for (int k = kFirstPhase; k <= kLastPhase; ++k)
        require(!w.state.PhaseReady[k] || w.ticks[k], "a phase that is not switched on is ready");

    if (tableWritten) {
        const std::string_view s = motion::unitNames(Quantity::Time).base;
        const std::string_view m = motion::unitNames(Quantity::Distance).base;
        const std::string_view mps = motion::unitNames(Quantity::Speed).base;
        const motion::MotionState &st = w.state;
        requireLabel(w.labels[0], 5, s, w.separators, st.Time[0]);
        requireLabel(w.labels[1], 5, m, w.separators, st.Distance[0]);
        requireLabel(w.labels[2], 5, mps, w.separators, st.Speed[0]);
        for (int k = kFirstPhase; k <= kLastPhase; ++k) {
            const int first = 3 + 4 * (k - 1);
            requireLabel(w.labels[first], 5, s, w.separators, st.Time[k]);
            requireLabel(w.labels[first + 1], 5, m, w.separators, st.Distance[k]);
            requireLabel(w.labels[first + 2], 5, mps, w.separators, st.Speed[k]);
            requireLabel(w.labels[first + 3], 5, motion::kAccelerationUnit, w.separators, st.Accel[k]);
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
    const bool mayDraw = w.box.line(0).empty() && w.state.PhaseReady[kFirstPhase];

    if (diagrams::mayDrawDiagrams(w.state, w.box)) {
        diagrams::clearDiagram(w.velocity);
        diagrams::clearDiagram(w.acceleration);
        diagrams::computeTimeScale(w.state);
        diagrams::drawVelocityDiagram(w.state, w.velocity);
        diagrams::drawAccelerationDiagram(w.state, w.acceleration);
        require(mayDraw, "Diagramme draws after a calculation that was not clean");
        require(w.box.lines() == linesBefore, "Diagramme writes a message and draws");

        // Every drawing starts from the empty diagram: the same values drawn
        // on other bitmaps, whatever they showed, give the same pictures.
        static Canvas velocity(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
        static Canvas acceleration(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
        motion::MotionState state = w.state;
        diagrams::drawDiagrams(state, velocity, acceleration);
        require(samePixels(velocity, w.velocity) && samePixels(acceleration, w.acceleration),
                "the same values give different diagrams");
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
                && w.box.line(0) == diagrams::text::kNothingComputed1
                && w.box.line(1) == diagrams::text::kNothingComputed2,
            "the hint why nothing is drawn is not on top of the box");
}

// "Diagramme löschen"
void clearDiagrams(Window &w)
{
    diagrams::clearDiagram(w.velocity);
    diagrams::clearDiagram(w.acceleration);
    require(samePixels(w.velocity, emptyDiagram()) && samePixels(w.acceleration, emptyDiagram()),
            "a cleared diagram differs from the empty diagram");
}

// "Alles Löschen"
void clearAll(Window &w)
{
    motion::startMessages(w.state, w.box);
    w.linesBeforeMessages = 0;
    diagrams::clearDiagram(w.velocity);
    diagrams::clearDiagram(w.acceleration);
    w.ticks.fill(false);
    for (int i = 0; i < kInputFieldCount; ++i) {
        const bool start = i == motion::kStartTimeField || i == motion::kStartDistanceField
                           || i == motion::kStartSpeedField;
        w.fields[i] = start ? "0" : "";
    }
    motion::resetValues(w.state);
    w.labels = zeroLabels();

    require(w.box.lineCount() == 0, "Alles Löschen leaves message lines");
    require(samePixels(w.velocity, emptyDiagram()) && samePixels(w.acceleration, emptyDiagram()),
            "Alles Löschen leaves a diagram that is not empty");
}

// A display unit box of the value table changed its text.
void showInDisplayUnit(Window &w, int box, std::string_view boxText)
{
    const int column = box / 3;
    const auto quantity = static_cast<Quantity>(box % 3);
    const motion::MotionState &st = w.state;
    const double value = quantity == Quantity::Time       ? st.Time[column]
                         : quantity == Quantity::Distance ? st.Distance[column]
                                                          : st.Speed[column];
    const int label = column == 0 ? box : 3 + 4 * (column - 1) + box % 3;
    w.labels[label] = motion::displayUnitText(quantity, boxText, value, w.separators);

    const motion::UnitNames names = motion::unitNames(quantity);
    const bool base = boxText == names.base;
    requireLabel(w.labels[label], 4, base ? names.base : names.alternative, w.separators,
                 base ? value : motion::toAlternativeUnit(quantity, value));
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
    for (const auto *values : {&st.EnteredTime, &st.EnteredDistance, &st.Time, &st.Distance, &st.Speed,
                               &st.Accel, &st.SortedTimes, &st.SortedSpeeds, &st.SortedAccels})
        requireFinite(*values);
    requireFinite(std::array{st.EnteredSpeed, st.TimeScale, st.SpeedScale, st.AccelScale});
    for (int k = 0; k <= kLastPhase; ++k) {
        require(st.TimePresent[k] == 0 || st.TimePresent[k] == 1, "a presence flag is neither 0 nor 1");
        require(st.DistancePresent[k] == 0 || st.DistancePresent[k] == 1, "a presence flag is neither 0 nor 1");
    }
    require(st.SpeedPresent == 0 || st.SpeedPresent == 1, "a presence flag is neither 0 nor 1");
    require(st.MessageCount == w.box.lineCount() - w.linesBeforeMessages,
            "MessageCount differs from the number of messages");
    require(std::ranges::count(w.box.lines(), std::string()) <= w.linesBeforeMessages, "an empty message line");
    require(std::ranges::count(w.box.lines(), diagrams::text::kNothingComputed2) <= 1,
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
    for (int i = 0; i < kInputFieldCount; ++i) {
        w.fields[i] = line(1 + i);
        w.units[i] = line(1 + kInputFieldCount + i);
    }
    const std::string_view ticks = line(1 + 2 * kInputFieldCount);
    for (int k = kFirstPhase; k <= kLastPhase; ++k)
        w.ticks[k] = std::size_t(k - 1) < ticks.size() && (ticks[k - 1] & 1);
    static const bool createdEmpty = [] {
        requireDiagramColours(emptyDiagram());
        return samePixels(createdDiagram(), emptyDiagram());
    }();
    require(createdEmpty, "the diagrams do not start as the empty diagram");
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
        case 'C': {
            const int start = argument == 't' ? motion::kStartTimeField : motion::kStartDistanceField;
            for (int k = 0; k <= kLastPhase; ++k)
                w.units[start + k] = text;
            break;
        }
        case 'F':
            w.fields[indexOf(argument, kInputFieldCount)] = text;
            break;
        case 'N':
            w.units[indexOf(argument, kInputFieldCount)] = text;
            break;
        case 'T': {
            const int k = kFirstPhase + static_cast<unsigned char>(argument - '1') % kLastPhase;
            w.ticks[k] = !w.ticks[k];
            break;
        }
        default:
            break;
        }
        checkWindow(w);
    }
    return 0;
}
