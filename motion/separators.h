// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace motion {

// The user's number separators, read once from the locale by the window and
// handed to parsing and formatting. A thousands separator of 0 means the
// locale groups no digits.
struct Separators {
    char32_t decimal = U'.';
    char32_t thousands = 0;
};

inline constexpr Separators kGermanSeparators{U',', U'.'};
inline constexpr Separators kEnglishSeparators{U'.', U','};

} // namespace motion
