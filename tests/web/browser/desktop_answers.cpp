// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the desktop window shows for the inputs the page's tests type: one
// window's commands run natively, driven by one request per line on
// standard input, each answered by one line of JSON on standard output.
//
//   separators D G               decimal and grouping separator ("-" for none)
//   open RRGGBB                  the window opening, table lines in that colour
//   calculate\tF*13\tU*13\tTICKS "Berechnen" with 13 field texts, 13 unit box
//                                texts and the ticks of phases 1..5 as "01100"
//   draw                         "Diagramme"
//   clearDiagrams                "Diagramme löschen"
//   clearAll                     "Alles Löschen"
//   display LABEL BOXTEXT        a display unit box of label LABEL set to BOXTEXT
//   coupled FIELD                the unit boxes that take over the text of
//                                start field FIELD's unit box
//   pixels DIR                   the three bitmaps as raw RGBA files in DIR
//   layout                       the layout table

#include "backdrop.h"
#include "commands.h"
#include "diagramdescription.h"
#include "diagramframe.h"
#include "texts.h"
#include "json.h"
#include "layout.h"
#include "utf8.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string jsonText(std::string_view text)
{
    std::string out;
    json::appendString(out, text);
    return out;
}

template <typename Strings>
std::string jsonList(const Strings &texts)
{
    std::string out = "[";
    for (const auto &text : texts) {
        if (out.size() > 1)
            out += ',';
        out += jsonText(text);
    }
    out += ']';
    return out;
}

std::vector<std::string> split(const std::string &line, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(line);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    if (!line.empty() && line.back() == separator)
        parts.emplace_back();
    return parts;
}

char32_t separator(const std::string &text)
{
    if (text.empty() || text == "-")
        return 0;
    // The first character of the UTF-8 text.
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    const int length = bytes[0] < 0x80 ? 1 : bytes[0] < 0xE0 ? 2 : bytes[0] < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? bytes[0] : bytes[0] & (0x3F >> (length - 1));
    for (int i = 1; i < length && i < int(text.size()); ++i)
        c = (c << 6) | (bytes[i] & 0x3F);
    return c;
}

void writeRgba(const diagrams::Canvas &canvas, const std::string &path)
{
    std::string bytes;
    bytes.reserve(canvas.pixels().size() * 4);
    for (const std::uint32_t pixel : canvas.pixels()) {
        bytes += static_cast<char>((pixel >> 16) & 0xFF);
        bytes += static_cast<char>((pixel >> 8) & 0xFF);
        bytes += static_cast<char>(pixel & 0xFF);
        bytes += static_cast<char>(0xFF);
    }
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string tables(const commands::BlankTables &blank)
{
    std::string ticks;
    for (int k = 1; k <= motion::kLastPhase; ++k) {
        ticks += k > 1 ? "," : "[";
        ticks += blank.ticks[k] ? "true" : "false";
    }
    return "{\"fields\":" + jsonList(blank.fields) + ",\"ticks\":" + ticks + "],\"valueTable\":"
           + jsonList(blank.valueTable);
}

} // namespace

int main()
{
    motion::MotionState state{};
    motion::MessageList messages;
    motion::Separators separators = motion::kGermanSeparators;
    diagrams::Canvas velocity(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
    diagrams::Canvas acceleration(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
    diagrams::Canvas backdrop(diagrams::kBackdropWidth, diagrams::kBackdropHeight);

    std::string line;
    while (std::getline(std::cin, line)) {
        const std::vector<std::string> words = split(line, line.rfind("calculate\t", 0) == 0 ? '\t' : ' ');
        const std::string &command = words.empty() ? line : words[0];
        std::string answer;
        if (command == "separators" && words.size() == 3) {
            separators = {separator(words[1]), separator(words[2])};
            answer = "{}";
        } else if (command == "open" && words.size() == 2) {
            const auto colour = static_cast<diagrams::Colour>(std::stoul(words[1], nullptr, 16));
            answer = tables(commands::openWindow(state, velocity, acceleration, backdrop, colour)) + "}";
        } else if (command == "calculate" && words.size() == 2 + 2 * motion::kInputFieldCount) {
            commands::InputTable input;
            for (int i = 0; i < motion::kInputFieldCount; ++i) {
                input.fields[i] = words[1 + i];
                input.units[i] = words[1 + motion::kInputFieldCount + i];
            }
            const std::string &ticks = words.back();
            for (int k = 1; k <= motion::kLastPhase; ++k)
                input.ticks[k] = ticks.size() >= std::size_t(k) && ticks[k - 1] == '1';
            const commands::CalculationResult result = commands::calculate(state, messages, input, separators);
            std::vector<std::string> names;
            for (const motion::FieldReading reading : result.readings)
                names.emplace_back(reading == motion::FieldReading::Number  ? "number"
                                   : reading == motion::FieldReading::Empty ? "empty"
                                                                            : "malformed");
            answer = "{\"readings\":" + jsonList(names) + ",\"valueTable\":"
                     + (result.valueTable ? jsonList(*result.valueTable) : "null") + ",\"overflow\":"
                     + (result.overflow != commands::Overflow::None ? jsonText(motion::text::kFloatingPointOverflow)
                                                                     : "null")
                     + ",\"messages\":" + jsonList(messages.lines()) + "}";
        } else if (command == "draw") {
            const auto drawn = commands::drawDiagrams(state, messages, velocity, acceleration);
            answer = std::string("{\"drawn\":") + (drawn ? "true" : "false")
                     + ",\"messages\":" + jsonList(messages.lines()) + ",\"descriptions\":{\"velocity\":"
                     + jsonText(drawn ? diagrams::diagramDescription(drawn->velocity, separators)
                                  : diagrams::emptyDiagramDescription())
                     + ",\"acceleration\":"
                     + jsonText(drawn ? diagrams::diagramDescription(drawn->acceleration, separators)
                                  : diagrams::emptyDiagramDescription())
                     + "}}";
        } else if (command == "clearDiagrams") {
            commands::clearDiagrams(velocity, acceleration);
            answer = "{}";
        } else if (command == "clearAll") {
            const commands::BlankTables blank = commands::clearAll(state, messages, velocity, acceleration);
            answer = tables(blank) + ",\"messages\":" + jsonList(messages.lines()) + "}";
        } else if (command == "display" && words.size() >= 2) {
            // The box text is the rest of the line, blanks and all.
            const std::size_t start = line.find(' ', line.find(' ') + 1);
            const std::string boxText = start == std::string::npos ? "" : line.substr(start + 1);
            answer = "{\"text\":"
                     + jsonText(commands::changeDisplayUnit(state, std::stoi(words[1]), boxText, separators)) + "}";
        } else if (command == "coupled" && words.size() == 2) {
            answer = "[";
            for (const int field : commands::coupledUnitFields(std::stoi(words[1]))) {
                if (answer.size() > 1)
                    answer += ',';
                answer += std::to_string(field);
            }
            answer += ']';
        } else if (command == "layout") {
            // On one line: a line break in JSON text can only be white space.
            answer = layout::toJson();
            std::erase(answer, '\n');
        } else if (command == "pixels" && words.size() == 2) {
            writeRgba(velocity, words[1] + "/velocity.rgba");
            writeRgba(acceleration, words[1] + "/acceleration.rgba");
            writeRgba(backdrop, words[1] + "/backdrop.rgba");
            answer = "{}";
        } else {
            answer = "{\"error\":" + jsonText("cannot read: " + line) + "}";
        }
        std::cout << answer << std::endl;
    }
    return 0;
}
