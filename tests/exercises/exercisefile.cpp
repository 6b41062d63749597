// SPDX-FileCopyrightText: 2027 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercisefile.h"

#include <fstream>
#include <iostream>
#include <set>
#include <string_view>
#include <utility>

namespace exercises {

namespace {

// Reads exercise scripts, writes their lines back as text, and plays them through a callback. The
// parser goes line by line: a heading opens an exercise, and the lines after it become
// expectations if they start with "= " and steps otherwise. Both kinds share one line structure,
// and a table of action words governs both reading and describing steps. Format errors are thrown
// with their line number, and the player turns them into a message and an exit code.
struct ActionWord {
    std::string_view word;
    Action action;
    bool named;    // a name follows
    bool withText; // the rest of the line after the name is a text
};

// Reading and describing both follow these flags, so a changed row changes both directions at
// once. Each action has one row, and a text is only looked at after a name.
constexpr ActionWord kActions[] = {
    {"type", Action::Type, true, true},       {"unit", Action::Unit, true, true},
    {"pick", Action::Pick, true, true},       {"tick", Action::Tick, true, false},
    {"untick", Action::Untick, true, false},  {"press", Action::Press, true, false},
    {"choose", Action::Choose, true, false},  {"help", Action::Help, true, false},
    {"answer", Action::Answer, true, false},  {"escape", Action::Escape, false, false},
};

// Splits off the first word of `rest`, up to a blank or the end.
std::string_view firstWord(std::string_view &rest)
{
    // Only one blank is taken off, so of "a  b" the remainder is " b" and the next word comes out
    // empty; callers then report a missing name. The word is a view into the caller's line, not a
    // copy.
    const std::size_t blank = rest.find(' ');
    const std::string_view word = rest.substr(0, blank);
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    return word;
}

// A text in double quotes with the escapes \" \\ \n, and nothing after it.
std::string unquoted(int number, std::string_view rest)
{
    // The size check comes first because a lone quote is both front and back of the text.
    if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"')
        throw FormatError(number, "a text stands in double quotes");
    std::string text;
    for (std::size_t at = 1; at + 1 < rest.size(); ++at) {
        const char c = rest[at];
        if (c == '"')
            throw FormatError(number, "a double quote in a text is written \\\"");
        if (c != '\\') {
            text += c;
            continue;
        }
        // Keeps the closing quote from being consumed as an escaped one: in "a\" the backslash is
        // the last character before it, so the text never ends.
        if (at + 2 >= rest.size())
            throw FormatError(number, "a backslash ends the text");
        const char escaped = rest[++at];
        if (escaped == 'n')
            text += '\n';
        else if (escaped == '"' || escaped == '\\')
            text += escaped;
        else
            throw FormatError(number, std::string("no escape \\") + escaped);
    }
    return text;
}

// Takes the line without its leading "= ". The subjects dialog, window and backdrop are reserved
// words with their own forms; any other subject is the name of something whose look or text is
// expected.
Line expectation(int number, std::string_view rest)
{
    Line line;
    line.number = number;
    const std::string_view subject = firstWord(rest);
    if (subject.empty())
        throw FormatError(number, "an expectation names what it sees");
    line.name = subject;
    if (subject == "dialog") {
        const std::string_view name = firstWord(rest);
        // Only a bare none means that no dialog is expected. With a text after it, none is taken
        // as a dialog's name.
        if (name == "none" && rest.empty()) {
            line.expectation = Seen::NoDialog;
            line.name.clear();
            return line;
        }
        if (name.empty())
            throw FormatError(number, "= dialog NAME \"TEXT\" or = dialog none");
        line.expectation = Seen::Dialog;
        line.name = name;
        line.text = unquoted(number, rest);
        return line;
    }
    if (subject == "window") {
        line.name = firstWord(rest);
        if (line.name.empty() || (rest != "open" && rest != "closed"))
            throw FormatError(number, "= window NAME open or = window NAME closed");
        line.expectation = Seen::Window;
        line.open = rest == "open";
        return line;
    }
    if (subject == "backdrop") {
        if (rest != "shown" && rest != "hidden")
            throw FormatError(number, "= backdrop shown or = backdrop hidden");
        line.expectation = Seen::Backdrop;
        line.name.clear();
        line.open = rest == "shown";
        return line;
    }
    // These words count only when they are the whole remainder without quotes. A text that reads
    // ticked is written "ticked" and falls through to the text case below.
    const std::pair<std::string_view, Seen> looks[] = {{"malformed", Seen::Malformed},
                                                       {"wellformed", Seen::Wellformed},
                                                       {"ticked", Seen::Ticked},
                                                       {"unticked", Seen::Unticked}};
    for (const auto &[word, seen] : looks) {
        if (rest == word) {
            line.expectation = seen;
            return line;
        }
    }
    line.expectation = Seen::Text;
    line.text = unquoted(number, rest);
    return line;
}

Line step(int number, std::string_view rest)
{
    const std::string_view word = firstWord(rest);
    for (const ActionWord &known : kActions) {
        if (known.word != word)
            continue;
        Line line;
        line.number = number;
        line.action = known.action;
        if (!known.named) {
            if (!rest.empty())
                throw FormatError(number, std::string(word) + " stands alone");
            return line;
        }
        line.name = firstWord(rest);
        if (line.name.empty())
            throw FormatError(number, std::string(word) + " names what it acts on");
        if (!known.withText && !rest.empty())
            throw FormatError(number, std::string(word) + " takes a name and nothing more");
        // The text of a step is the raw remainder of the line, blanks included and without quotes
        // or escapes, unlike that of an expectation. It may be empty.
        line.text = rest;
        return line;
    }
    throw FormatError(number, "no step \"" + std::string(word) + "\"");
}

} // namespace

FormatError::FormatError(int line, const std::string &why)
    : std::runtime_error("line " + std::to_string(line) + ": " + why), line(line)
{
}

std::vector<Exercise> parse(std::istream &in)
{
    std::vector<Exercise> exercises;
    std::set<std::string> names;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        // A carriage return would otherwise end up in names and step texts.
        if (!text.empty() && text.back() == '\r')
            throw FormatError(number, "lines end in a line feed alone");
        const std::string_view line(text);
        if (line.empty() || line.front() == '#')
            continue;
        if (line.starts_with("exercise ")) {
            Exercise exercise{std::string(line.substr(9)), number, {}};
            if (exercise.name.empty() || exercise.name.front() == ' ' || exercise.name.back() == ' ')
                throw FormatError(number, "an exercise's name neither starts nor ends with a blank");
            // Names must be unique because playFile picks an exercise by its name.
            if (!names.insert(exercise.name).second)
                throw FormatError(number, "a second exercise named \"" + exercise.name + "\"");
            exercises.push_back(std::move(exercise));
            continue;
        }
        // Guards the calls of back() below, which need at least one exercise.
        if (exercises.empty())
            throw FormatError(number, "the first line that is no comment starts an exercise");
        // The blank belongs to the marker: "=x" is read as a step and refused as an unknown word.
        if (line.starts_with("= "))
            exercises.back().lines.push_back(expectation(number, line.substr(2)));
        else
            exercises.back().lines.push_back(step(number, line));
    }
    return exercises;
}

std::vector<Exercise> parseFile(const std::string &path)
{
    // Binary mode keeps the platform from translating line ends, so that parse can see and refuse
    // a carriage return.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return parse(in);
}

// The inverse of unquoted: it escapes the same three characters, so a quoted text reads back
// unchanged.
std::string quoted(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else
            out += c;
    }
    return out + '"';
}

std::string describe(const Line &line)
{
    if (line.isStep()) {
        // Every action needs its row in the table, since only a match returns from here and the
        // switch below reads the expectation.
        for (const ActionWord &known : kActions) {
            if (known.action != line.action)
                continue;
            std::string text(known.word);
            if (known.named)
                text += ' ' + line.name;
            if (known.withText)
                text += ' ' + line.text;
            return text;
        }
    }
    switch (*line.expectation) {
    case Seen::Text:
        return "= " + line.name + ' ' + quoted(line.text);
    case Seen::Malformed:
        return "= " + line.name + " malformed";
    case Seen::Wellformed:
        return "= " + line.name + " wellformed";
    case Seen::Ticked:
        return "= " + line.name + " ticked";
    case Seen::Unticked:
        return "= " + line.name + " unticked";
    case Seen::Dialog:
        return "= dialog " + line.name + ' ' + quoted(line.text);
    case Seen::NoDialog:
        return "= dialog none";
    case Seen::Window:
        return "= window " + line.name + (line.open ? " open" : " closed");
    case Seen::Backdrop:
        return std::string("= backdrop ") + (line.open ? "shown" : "hidden");
    }
    return {};
}

// Returns 0 if all played exercises passed, 1 if at least one failed, and 2 if the arguments or
// the file were unusable or no exercise was played. A failure does not stop the exercises after
// it.
int playFile(int argc, char **argv, const std::function<bool(const Exercise &)> &play)
{
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: " << argv[0] << " FILE [EXERCISE]\n";
        return 2;
    }
    std::vector<Exercise> all;
    try {
        // The whole file is parsed before anything is played, so a format error in the last
        // exercise keeps the first from running too.
        all = parseFile(argv[1]);
    } catch (const std::exception &error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 2;
    }
    bool found = false;
    int failed = 0;
    for (const Exercise &exercise : all) {
        if (argc == 3 && exercise.name != argv[2])
            continue;
        found = true;
        if (!play(exercise)) {
            ++failed;
            std::cout << argv[1] << ":" << exercise.number << ": exercise " << exercise.name << " FAILED\n";
        }
    }
    // An empty file or a mistyped name must not pass for success, which a failure count of 0 would
    // otherwise report.
    if (!found) {
        std::cerr << "no exercise named " << (argc == 3 ? argv[2] : "at all") << '\n';
        return 2;
    }
    return failed == 0 ? 0 : 1;
}

} // namespace exercises
