// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The escapes a character by character writer would put in.
std::string escapedOneByOne(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (byte < 0x20) {
            static const char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out + '"';
}

} // namespace

// Texts are passed over eight bytes at a time, so each character that needs
// an escape stands at every place of a word, at the end of a text and after
// UTF-8 bytes, which never need one.
TEST(JsonString, EscapesWhereverTheCharacterStands)
{
    const std::string plain = "-12,5480 m/s² über 0x7f \x7f";
    for (const std::string &special :
         {std::string("\""), std::string("\\"), std::string("\n"), std::string(1, '\0'), std::string("\x1f"),
          std::string("\t")}) {
        for (std::size_t at = 0; at <= plain.size(); ++at) {
            std::string text = plain;
            text.insert(at, special);
            std::string out;
            json::appendString(out, text);
            ASSERT_EQ(out, escapedOneByOne(text)) << "at " << at;
        }
    }
    for (const char *text : {"", "x", "12345678", "1234567\x80", "Es ist keine Zeit während der Phase 3"}) {
        std::string out;
        json::appendString(out, text);
        EXPECT_EQ(out, escapedOneByOne(text));
    }
}
