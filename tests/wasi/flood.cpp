// SPDX-FileCopyrightText: 2027 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes 1 MiB to the standard output, or with the argument "err" to the
// standard error: 16384 numbered lines of 64 bytes, "00000 ....", the first
// half in a single write, the rest line by line through the C library's
// buffer.
//   flood [err]

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kLines = 16384;
constexpr int kLineLength = 64;

void putLine(char *at, int number)
{
    std::snprintf(at, kLineLength, "%05d ", number);
    std::memset(at + 6, '.', kLineLength - 7);
    at[kLineLength - 1] = '\n';
}

} // namespace

int main(int argc, char **argv)
{
    std::FILE *stream = argc > 1 && std::strcmp(argv[1], "err") == 0 ? stderr : stdout;
    std::string half(kLines / 2 * kLineLength, '\0');
    for (int number = 0; number < kLines / 2; ++number)
        putLine(half.data() + number * kLineLength, number);
    std::fwrite(half.data(), 1, half.size(), stream);
    char line[kLineLength];
    for (int number = kLines / 2; number < kLines; ++number) {
        putLine(line, number);
        std::fwrite(line, 1, kLineLength, stream);
    }
    return std::fflush(stream) == 0 ? 0 : 1;
}
