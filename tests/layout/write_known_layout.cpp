// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes known-layout.txt anew from the layout table: run by the target
// renew_known_layout, only when a change of what the windows show is meant.

#include "knownlayout.h"

#include <fstream>
#include <iostream>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: write_known_layout FILE\n";
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << knownLayoutText();
    if (!file.flush()) {
        std::cerr << "cannot write " << argv[1] << '\n';
        return 1;
    }
    std::cout << "Wrote " << argv[1] << "; commit it on its own, giving the reason\n";
    return 0;
}
