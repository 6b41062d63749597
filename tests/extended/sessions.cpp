// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays seeded random sessions through the window's commands and writes one
// line per session: its number and a hash of everything the session showed or
// stored: the value table's texts, the message lines, the field readings, every
// double of the motion state, the diagrams' reports and pixels, and the value
// labels in every display unit. Built once on native long double and once on
// the software extended type, the two programs must write the same lines; on
// another processor, the same lines as on x86-64; and on every build, the
// lines kept in known-sessions.txt.
//
//   sessions [count [seed]]        one line per session, then the total
//   sessions --list number [seed]  everything session `number` showed, after
//                                  the separators it used
//
// The sessions mix school exercises, accelerations on a display tie (t = 0,3 s,
// s = 0,02248875 m shows a = 0,49975 m/s² rounded to four decimals), values at
// the double range's ends, subnormals, zero times, empty and malformed fields.

#include "commands.h"
#include "diagramframe.h"
#include "valuetable.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

using motion::kInputFieldCount;

constexpr std::uint64_t kFnvOffsetBasis = 0xCBF29CE484222325u;
constexpr std::uint64_t kFnvPrime = 0x100000001B3u;
using motion::kLastPhase;

// The same numbers from the same seed on every processor and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) { }
    std::uint64_t next()
    {
        // splitmix64
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }

private:
    std::uint64_t m_state;
};

std::string decimal(std::uint64_t digits, int decimals, bool negative, char separator)
{
    std::string text = std::to_string(digits);
    if (decimals > 0) {
        if (text.size() <= std::size_t(decimals))
            text.insert(0, std::size_t(decimals) + 1 - text.size(), '0');
        text.insert(text.size() - decimals, 1, separator);
    }
    return negative ? "-" + text : text;
}

const char *const kExtremes[] = {
    "1E300",     "-1E300",     "1,7976931348623157E308", "-1,7976931348623157E308", "4,9E-324", "-4,9E-324",
    "2,2250738585072014E-308", "2,225073858507201E-308", "1E-300", "1E-320", "0", "-0", "1E308", "9,9E307",
    "1E-10",     "1E15",       "123456789012345678", "0,1", "3,6", "1E154", "1E-154",
};

// One input table; a session edits it between clicks.
struct Table {
    std::array<std::string, kInputFieldCount> fields;
    std::array<std::string, kInputFieldCount> units;
    motion::PhaseSwitches phaseSwitches{};
};

class SessionMaker {
public:
    SessionMaker(Random &random, char separator) : r(random), m_separator(separator) { }

    // A value a student might type: up to four integer digits, up to three
    // decimals.
    std::string school(bool mayBeNegative)
    {
        static const std::uint64_t scale[] = {1, 10, 100, 1000};
        // One draw after the other: the order of a call's arguments differs
        // between compilers and processors.
        const int decimals = r.below(4);
        const std::uint64_t digits = r.next() % (10000 * scale[decimals]);
        const bool negative = mayBeNegative && r.chance(10);
        return decimal(digits, decimals, negative, m_separator);
    }

    std::string extreme()
    {
        std::string text = kExtremes[r.below(static_cast<int>(std::size(kExtremes)))];
        if (m_separator != ',') {
            for (char &c : text)
                c = c == ',' ? m_separator : c;
        }
        return text;
    }

    std::string anyField(bool mayBeNegative)
    {
        const int kind = r.below(100);
        if (kind < 70)
            return school(mayBeNegative);
        if (kind < 88)
            return extreme();
        if (kind < 94)
            return "";
        return kind < 97 ? "abc" : std::string(1, m_separator);
    }

    void chooseUnits(Table &t)
    {
        for (int field = 0; field < kInputFieldCount; ++field) {
            const motion::Quantity quantity = field == motion::kStartSpeedField ? motion::Quantity::Speed
                                              : field < motion::kStartDistanceField ? motion::Quantity::Time
                                                                                : motion::Quantity::Distance;
            const motion::UnitNames names = motion::unitNames(quantity);
            t.units[field] = std::string(r.chance(70) ? names.base : names.alternative);
        }
    }

    // Phase times mostly rising, so most phases are ready.
    void exercise(Table &t)
    {
        chooseUnits(t);
        std::uint64_t time = r.chance(80) ? 0 : r.next() % 100;
        t.fields[motion::kStartTimeField] = std::to_string(time);
        t.fields[motion::kStartDistanceField] = school(true);
        t.fields[motion::kStartSpeedField] = school(true);
        const int phases = 1 + r.below(kLastPhase);
        for (int k = 1; k <= kLastPhase; ++k) {
            t.phaseSwitches[k] = k <= phases || r.chance(10);
            time += 1 + r.next() % 600;
            t.fields[motion::endTimeField(k)] = r.chance(90) ? decimal(time * 10 + r.below(10), 1, false, m_separator)
                                                             : anyField(false);
            t.fields[motion::endDistanceField(k)] = r.chance(85) ? school(true) : anyField(true);
        }
    }

    // One phase from rest whose acceleration a = 2s/t² lies exactly halfway
    // between two four-decimal texts: a = (2j + 1) / 20000, t = T / 10,
    // s = (2j + 1)·T² / 4 000 000, written exactly with eight decimals.
    void displayTie(Table &t)
    {
        t = Table{};
        t.units = {"s", "s", "s", "s", "s", "s", "m", "m", "m", "m", "m", "m", "m/s"};
        const std::uint64_t odd = 2 * r.next() % 40000 + 1;
        const std::uint64_t tenths = 1 + r.below(100);
        t.fields[motion::kStartTimeField] = "0";
        t.fields[motion::kStartDistanceField] = "0";
        t.fields[motion::kStartSpeedField] = "0";
        t.fields[motion::endTimeField(1)] = decimal(tenths, 1, false, m_separator);
        t.fields[motion::endDistanceField(1)] = decimal(odd * tenths * tenths * 25, 8, false, m_separator);
        t.phaseSwitches[1] = true;
    }

    // Values at the ends of the ranges in every field.
    void extremes(Table &t)
    {
        chooseUnits(t);
        for (int field = 0; field < kInputFieldCount; ++field)
            t.fields[field] = r.chance(60) ? extreme() : anyField(true);
        for (int k = 1; k <= kLastPhase; ++k)
            t.phaseSwitches[k] = r.chance(70);
    }

    // Some fields, units or ticks changed for the next click.
    void edit(Table &t)
    {
        for (int n = 1 + r.below(3); n > 0; --n) {
            const int field = r.below(kInputFieldCount);
            switch (r.below(4)) {
            case 0:
                t.phaseSwitches[1 + r.below(kLastPhase)] ^= true;
                break;
            case 1:
                chooseUnits(t);
                break;
            default:
                t.fields[field] = anyField(field != motion::kStartTimeField);
            }
        }
    }

private:
    Random &r;
    char m_separator;
};

// FNV-1a, 64 bits, over the bytes of a text or over whole pixels (a quarter
// of the work of their bytes).
class Hash {
public:
    void add(std::string_view bytes)
    {
        for (const char c : bytes)
            step(static_cast<unsigned char>(c));
    }
    void addPixel(std::uint32_t pixel) { step(pixel); }
    std::uint64_t value() const { return m_value; }

private:
    void step(std::uint64_t unit) { m_value = (m_value ^ unit) * kFnvPrime; }

    std::uint64_t m_value = kFnvOffsetBasis;
};

std::string hex(std::uint64_t value)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// A double by its bits, so -0 and every last bit count.
std::string bits(double value)
{
    std::uint64_t b;
    std::memcpy(&b, &value, sizeof b);
    return hex(b);
}

class Listing {
public:
    void line(const std::string &text)
    {
        m_text += text;
        m_text += '\n';
    }
    const std::string &text() const { return m_text; }

private:
    std::string m_text;
};

template <std::size_t N>
std::string doubles(const std::array<double, N> &values)
{
    std::string text;
    for (const double v : values)
        text += bits(v) + " ";
    return text;
}

void listState(const motion::MotionState &s, const diagrams::Scales &scales, const motion::MessageList &messages,
               Listing &out)
{
    out.line("entered " + doubles(s.enteredTime) + doubles(s.enteredDistance) + bits(s.enteredSpeed));
    out.line("time " + doubles(s.time));
    out.line("distance " + doubles(s.distance));
    out.line("speed " + doubles(s.speed));
    out.line("accel " + doubles(s.acceleration));
    out.line("sorted " + doubles(scales.sortedTimes) + doubles(scales.sortedSpeeds)
             + doubles(scales.sortedAccelerations));
    out.line("scales " + bits(scales.timeScale) + " " + bits(scales.speedScale) + " "
             + bits(scales.accelerationScale));
    std::string flags;
    for (int k = 0; k <= kLastPhase; ++k)
        flags += std::to_string(s.timePresent[k]) + std::to_string(s.distancePresent[k])
                 + (s.phaseReady[k] ? "r" : "-");
    out.line("flags " + flags + std::to_string(s.speedPresent) + " messages "
             + std::to_string(messages.messageCount()));
}

void listMessages(const motion::MessageList &messages, Listing &out)
{
    for (const std::string &line : messages.lines())
        out.line("message " + line);
}

void listDiagram(const char *name, const diagrams::DrawnDiagram &d, const diagrams::Canvas &canvas, Listing &out)
{
    std::string text = std::string(name) + " from " + bits(d.startTime) + " to " + bits(d.latestTime) + " start "
                       + bits(d.startValue) + (d.zeroScale ? " zero scale" : "");
    for (const diagrams::DrawnPhase &p : d.phases)
        text += " | " + std::to_string(p.phase) + " " + bits(p.endTime) + " " + bits(p.value);
    if (d.brokenOffAt)
        text += " | broken off at " + std::to_string(*d.brokenOffAt);
    Hash pixels;
    // The colours as the words 0xFFRRGGBB, however the build stores them.
    for (const std::uint32_t pixel : canvas.pixels())
        pixels.addPixel(0xFF000000u | diagrams::colourOf(pixel));
    out.line(text + " | pixels " + hex(pixels.value()));
}

// A field's reading as one letter: number, empty, malformed.
char readingLetter(motion::FieldReading reading)
{
    switch (reading) {
    case motion::FieldReading::Number:
        return 'N';
    case motion::FieldReading::Empty:
        return 'E';
    case motion::FieldReading::Malformed:
        return 'M';
    }
    std::abort();
}

// The step that overflowed as one digit: 0 none, 1 the unit conversion, 2 the
// phases.
char overflowDigit(commands::Overflow overflow)
{
    switch (overflow) {
    case commands::Overflow::None:
        return '0';
    case commands::Overflow::NormalizeUnits:
        return '1';
    case commands::Overflow::ComputePhases:
        return '2';
    }
    std::abort();
}

// One click of "Berechnen", then "Diagramme", then every display unit of
// the value table in both its units.
void click(const Table &t, const motion::Separators &separators, motion::MotionState &state,
           diagrams::Scales &scales, motion::MessageList &messages, diagrams::Canvas &velocity,
           diagrams::Canvas &acceleration, Listing &out)
{
    commands::InputTable input;
    std::string fields = "fields";
    for (int field = 0; field < kInputFieldCount; ++field) {
        input.fields[field] = t.fields[field];
        input.units[field] = t.units[field];
        fields += " [" + t.fields[field] + " " + t.units[field] + "]";
    }
    input.phaseSwitches = t.phaseSwitches;
    for (int k = 1; k <= kLastPhase; ++k)
        fields += t.phaseSwitches[k] ? " x" : " o";
    out.line(fields);

    const commands::CalculationResult result = commands::calculate(state, messages, input, separators);
    std::string readings = "readings ";
    for (const motion::FieldReading reading : result.readings)
        readings += readingLetter(reading);
    out.line(readings + " overflow " + overflowDigit(result.overflow));
    if (result.valueTable) {
        for (const std::string &label : *result.valueTable)
            out.line("label " + label);
    }
    listMessages(messages, out);

    const auto drawn = commands::drawDiagrams(state, scales, messages, velocity, acceleration);
    if (drawn) {
        listDiagram("v(t)", drawn->velocity, velocity, out);
        listDiagram("a(t)", drawn->acceleration, acceleration, out);
    } else {
        out.line("no diagrams");
        listMessages(messages, out);
    }

    for (int cell = 0; cell < motion::kValueLabelCount; ++cell) {
        const std::optional<motion::Quantity> quantity = motion::displayQuantity(motion::kValueCells[cell].row);
        if (!quantity)
            continue;
        const motion::UnitNames names = motion::unitNames(*quantity);
        out.line("display " + commands::changeDisplayUnit(state, cell, names.alternative, separators) + " / "
                 + commands::changeDisplayUnit(state, cell, names.base, separators));
    }
    listState(state, scales, messages, out);
}

// The session's listing; `used`, when given, receives its separators.
std::string session(std::uint64_t seed, int number, motion::Separators *used = nullptr)
{
    // The FNV prime spreads the seeds apart.
    Random r(seed * kFnvPrime + static_cast<std::uint64_t>(number));
    const bool english = r.chance(12);
    const motion::Separators separators = english ? motion::kEnglishSeparators : motion::kGermanSeparators;
    if (used)
        *used = separators;
    SessionMaker make(r, english ? '.' : ',');

    Table table;
    const int kind = r.below(100);
    if (kind < 50)
        make.exercise(table);
    else if (kind < 75)
        make.displayTie(table);
    else
        make.extremes(table);

    motion::MotionState state{};
    diagrams::Scales scales{};
    motion::MessageList messages;
    diagrams::Canvas velocity(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
    diagrams::Canvas acceleration(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
    commands::clearDiagrams(velocity, acceleration);
    Listing out;
    for (int clicks = 1 + r.below(3); clicks > 0; --clicks) {
        click(table, separators, state, scales, messages, velocity, acceleration, out);
        make.edit(table);
    }
    return out.text();
}

} // namespace

int main(int argc, char **argv)
{
    const bool list = argc > 1 && std::strcmp(argv[1], "--list") == 0;
    const int first = list ? 2 : 1;
    const long count = argc > first ? std::atol(argv[first]) : 5000;
    const std::uint64_t seed = argc > first + 1 ? std::strtoull(argv[first + 1], nullptr, 10) : 20260101;
    if (list) {
        // The separators first, for a player of the listing elsewhere.
        motion::Separators separators;
        const std::string text = session(seed, static_cast<int>(count), &separators);
        std::printf("separators %c %c\n", static_cast<char>(separators.decimal), static_cast<char>(separators.thousands));
        std::fputs(text.c_str(), stdout);
        return 0;
    }
    Hash all;
    for (int number = 0; number < count; ++number) {
        Hash one;
        one.add(session(seed, number));
        const std::string line = std::to_string(number) + " " + hex(one.value());
        all.add(line);
        std::printf("%s\n", line.c_str());
    }
    std::printf("all %s\n", hex(all.value()).c_str());
    return 0;
}
