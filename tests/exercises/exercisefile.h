// SPDX-FileCopyrightText: 2027 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A file of window exercises (README.md in this folder): each exercise a
// list of steps a user takes and of expectations about the screen the user
// then sees, in the order they stand in the file.

#include <functional>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace exercises {

enum class Action {
    Type,    // type CONTROL TEXT
    Unit,    // unit CONTROL TEXT
    Pick,    // pick CONTROL TEXT
    Tick,    // tick CONTROL
    Untick,  // untick CONTROL
    Press,   // press CONTROL
    Choose,  // choose ACTION
    Help,    // help CONTROL
    Answer,  // answer ANSWER
    Escape,  // escape
};

enum class Seen {
    Text,       // = CONTROL "TEXT"
    Malformed,  // = CONTROL malformed
    Wellformed, // = CONTROL wellformed
    Ticked,     // = CONTROL ticked
    Unticked,   // = CONTROL unticked
    Dialog,     // = dialog NAME "TEXT"
    NoDialog,   // = dialog none
    Window,     // = window NAME open|closed; `open` tells which
    Backdrop,   // = backdrop shown|hidden; `open` tells which
};

// One line of an exercise: a step when `expectation` is empty.
struct Line {
    int number = 0; // in the file, from 1
    std::optional<Seen> expectation;
    Action action = Action::Type;
    // The control, menu entry, dialog, window or answer named.
    std::string name;
    // A step's text, an expected text.
    std::string text;
    // An expected window is open, the backdrop shown.
    bool open = false;

    bool isStep() const { return !expectation; }
};

struct Exercise {
    std::string name;
    int number = 0; // the line of `exercise NAME`
    std::vector<Line> lines;
};

// A line that does not follow the format.
struct FormatError : std::runtime_error {
    FormatError(int line, const std::string &why);
    int line;
};

std::vector<Exercise> parse(std::istream &in);
// Reads a file; throws FormatError, or std::runtime_error when it cannot be
// read.
std::vector<Exercise> parseFile(const std::string &path);

// The line again as it stands in the file, for messages.
std::string describe(const Line &line);
// A text in double quotes with the file's escapes.
std::string quoted(const std::string &text);

// A player's main: `FILE [EXERCISE]` on the command line, each exercise of
// the file (or the one named) played by `play`, which answers whether it
// passed. Returns 0 when all passed, 1 when one failed, 2 for a wrong call
// or file.
int playFile(int argc, char **argv, const std::function<bool(const Exercise &)> &play);

} // namespace exercises
