// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mainwindow.h"
#include "valuetable.h"

#include <array>

// A control of the main window by its member and its design name.
template <typename W>
struct Named {
    W *TForm1::*member = nullptr;
    const char *name = nullptr;
    constexpr explicit operator bool() const { return member != nullptr; }
};
#define CONTROL(n) {&TForm1::n, #n}

// The value table's controls in the order of motion::kValueCells, which says
// what each label shows: the label and its display unit box (none for an
// acceleration).
struct ValueLabelControls {
    Named<QLabel> label;
    Named<QComboBox> box;
};

inline constexpr std::array<ValueLabelControls, motion::kValueLabelCount> kValueLabelControls = {{
    {CONTROL(Label40), CONTROL(ComboBox4)},
    {CONTROL(Label71), CONTROL(ComboBox8)},
    {CONTROL(Label73), CONTROL(ComboBox12)},
    {CONTROL(Label85), CONTROL(ComboBox16)},
    {CONTROL(Label86), CONTROL(ComboBox20)},
    {CONTROL(Label87), CONTROL(ComboBox24)},
    {CONTROL(Label88), {}},
    {CONTROL(Label89), CONTROL(ComboBox32)},
    {CONTROL(Label90), CONTROL(ComboBox36)},
    {CONTROL(Label91), CONTROL(ComboBox40)},
    {CONTROL(Label92), {}},
    {CONTROL(Label93), CONTROL(ComboBox48)},
    {CONTROL(Label94), CONTROL(ComboBox49)},
    {CONTROL(Label95), CONTROL(ComboBox50)},
    {CONTROL(Label96), {}},
    {CONTROL(Label97), CONTROL(ComboBox52)},
    {CONTROL(Label98), CONTROL(ComboBox53)},
    {CONTROL(Label99), CONTROL(ComboBox54)},
    {CONTROL(Label100), {}},
    {CONTROL(Label101), CONTROL(ComboBox56)},
    {CONTROL(Label102), CONTROL(ComboBox57)},
    {CONTROL(Label103), CONTROL(ComboBox58)},
    {CONTROL(Label104), {}},
}};
