// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the desktop window shows for the inputs the page's tests type: the
// page's own entry to the core (web/coreentry.h), linked natively and driven
// by one request per line on standard input. Each request gets one
// line on standard output: the entry's JSON reply as the page receives it,
// byte for byte, except that a bitmap's "at" is an address in this process
// (read the pixels with "pixels").
//
//   edit NAME<TAB>TEXT           tp_edit: the user changed a field's, a unit
//                                box's or a display unit box's text to TEXT,
//                                the rest of the line, blanks and all
//   switch NAME 0|1              tp_switchPhase: a phase switch
//   separators D G               tp_setSeparators: the decimal and grouping
//                                separator as characters ("-" for none)
//   open RRGGBB                  tp_open: the window opening, the tables'
//                                lines in that colour (hexadecimal)
//   run COMMAND                  tp_run: "calculate", "draw", "clearAll", ...
//   help POPUP                   tp_chooseHelp: the entry of a help popup
//   answer DIALOG ANSWER         tp_answer: "ok", "yes", "no" or "cancel"
//   pixels DIR                   the three bitmaps as raw RGBA files in DIR:
//                                velocity.rgba, acceleration.rgba,
//                                backdrop.rgba; replies {}
//   layout                       tp_layout, on one line
//
// A request it cannot read replies {"error":"cannot read: ..."}.
// desktop_answers.requests with desktop_answers.expected is a worked example.

#include "coreentry.h"

#include "json.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

// The first character of a UTF-8 text; 0 for "-" or nothing.
int separator(std::string_view text)
{
    if (text.empty() || text == "-")
        return 0;
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    const int length = bytes[0] < 0x80 ? 1 : bytes[0] < 0xE0 ? 2 : bytes[0] < 0xF0 ? 3 : 4;
    int c = length == 1 ? bytes[0] : bytes[0] & (0x3F >> (length - 1));
    for (int i = 1; i < length && i < static_cast<int>(text.size()); ++i)
        c = (c << 6) | (bytes[i] & 0x3F);
    return c;
}

void writeRgba(const diagrams::Canvas &canvas, const std::string &path)
{
    std::string bytes;
    bytes.reserve(canvas.pixels().size() * 4);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const diagrams::Colour colour = canvas.pixel(x, y);
            bytes += static_cast<char>((colour >> 16) & 0xFF);
            bytes += static_cast<char>((colour >> 8) & 0xFF);
            bytes += static_cast<char>(colour & 0xFF);
            bytes += static_cast<char>(0xFF);
        }
    }
    std::ofstream(path, std::ios::binary) << bytes;
}

// The request's word and the rest of the line after its blank.
struct Request {
    std::string_view word;
    std::string_view rest;
};

Request requestOf(std::string_view line)
{
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos)
        return {line, {}};
    return {line.substr(0, blank), line.substr(blank + 1)};
}

// "A<separator>B" split at the first separator; false without one.
bool splitAt(std::string_view text, char separator, std::string &first, std::string &second)
{
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return false;
    first = text.substr(0, at);
    second = text.substr(at + 1);
    return true;
}

const char *respond(std::string_view line)
{
    const auto [word, rest] = requestOf(line);
    std::string first;
    std::string second;
    if (word == "edit" && splitAt(rest, '\t', first, second))
        return tp_edit(first.c_str(), second.c_str());
    if (word == "switch" && splitAt(rest, ' ', first, second) && (second == "0" || second == "1"))
        return tp_switchPhase(first.c_str(), second == "1");
    if (word == "separators" && splitAt(rest, ' ', first, second))
        return tp_setSeparators(separator(first), separator(second));
    if (word == "open") {
        unsigned colour = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), colour, 16);
        if (error == std::errc() && end == rest.data() + rest.size())
            return tp_open(static_cast<int>(colour));
    }
    if (word == "run")
        return tp_run(std::string(rest).c_str());
    if (word == "help")
        return tp_chooseHelp(std::string(rest).c_str());
    if (word == "answer" && splitAt(rest, ' ', first, second))
        return tp_answer(first.c_str(), second.c_str());
    return nullptr;
}

} // namespace

int main()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        const auto [word, rest] = requestOf(line);
        std::string answer;
        if (word == "layout") {
            // On one line: a line break in JSON text can only be white space.
            answer = tp_layout();
            std::erase(answer, '\n');
        } else if (word == "pixels" && !rest.empty()) {
            const std::string dir(rest);
            const commands::Session &session = coreentry::session();
            writeRgba(session.canvas(commands::Bitmap::Velocity), dir + "/velocity.rgba");
            writeRgba(session.canvas(commands::Bitmap::Acceleration), dir + "/acceleration.rgba");
            writeRgba(session.canvas(commands::Bitmap::Backdrop), dir + "/backdrop.rgba");
            answer = "{}";
        } else if (const char *answered = respond(line)) {
            answer = answered;
        } else {
            json::Writer(answer).open('{').key("error").value("cannot read: " + line).close('}');
        }
        std::cout << answer << std::endl;
    }
    return 0;
}
