// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "knownlayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

} // namespace

// Every place, size, caption, font, name and text of both windows as the
// committed file lists them: a change shows here until the file is renewed
// on purpose (the target renew_known_layout; see the file's header).
TEST(KnownLayout, TheTableIsTheCommittedFile)
{
    std::ifstream file(TACHOPLAN_KNOWN_LAYOUT, std::ios::binary);
    ASSERT_TRUE(file) << "cannot read " << TACHOPLAN_KNOWN_LAYOUT;
    std::ostringstream read;
    read << file.rdbuf();
    const std::vector<std::string> known = lines(read.str());
    const std::vector<std::string> now = lines(knownLayoutText());
    for (std::size_t i = 0; i < std::max(known.size(), now.size()); ++i) {
        const std::string knownLine = i < known.size() ? known[i] : "(no line)";
        const std::string nowLine = i < now.size() ? now[i] : "(no line)";
        if (nowLine != knownLine)
            FAIL() << "first difference in line " << i + 1 << " of " << TACHOPLAN_KNOWN_LAYOUT
                   << "\n  known: " << knownLine << "\n  now:   " << nowLine
                   << "\nIf the change is meant: cmake --build build --target renew_known_layout";
    }
}
