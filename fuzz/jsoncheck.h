// SPDX-FileCopyrightText: 2027 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A strict JSON reader for the fuzz targets (RFC 8259): one value and
// nothing after it but white space, no trailing commas, no leading zeros,
// escapes only the ten of the grammar, a \u escape of a surrogate only as a
// pair, no control character unescaped in a string, and no key twice in one
// object. Texts must be UTF-8 unless the caller allows other bytes, where
// an input it passed on was none.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fuzz::json {

struct Member;

struct Value {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    // A string's decoded bytes; a number's text as it stands.
    std::string text;
    std::vector<Value> elements;
    std::vector<Member> members;
    // Where the value stands in the text read, [begin, end).
    std::size_t begin = 0;
    std::size_t end = 0;

    // The member named `key` of an object, or nullptr.
    const Value *member(std::string_view key) const;
};

struct Member {
    std::string key;
    Value value;
};

struct Reading {
    std::optional<Value> value;
    // Why the text is no JSON, and where.
    std::string error;
    std::size_t at = 0;
};

// Reads `text`; `utf8Only` rejects bytes that are no UTF-8 in strings.
Reading read(std::string_view text, bool utf8Only = true);

// The length of the UTF-8 character at the start of `text`, 0 if none
// stands there.
std::size_t utf8Length(std::string_view text);

// Whether `text` is UTF-8: no stray continuation byte, no overlong form, no
// surrogate, nothing above U+10FFFF.
bool isUtf8(std::string_view text);

} // namespace fuzz::json
