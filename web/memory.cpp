// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The memory the page lends for the texts it passes in (web/src/core.js):
// the C library's, under names the module exports.

#include "coreentry.h"

#include <cstdlib>

extern "C" {

TACHOPLAN_EXPORT void *tp_alloc(std::size_t size)
{
    return std::malloc(size);
}

TACHOPLAN_EXPORT void tp_free(void *at)
{
    std::free(at);
}
}
