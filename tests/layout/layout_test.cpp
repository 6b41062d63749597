// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inputfields.h"
#include "layout.h"
#include "valuetable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

std::vector<const layout::Control *> ofKind(const layout::Window &window, layout::Kind kind)
{
    std::vector<const layout::Control *> found;
    for (const layout::Control &control : window.controls)
        if (control.kind == kind)
            found.push_back(&control);
    return found;
}

} // namespace

// The desktop window stores each control in an array by its index and finds
// popups and tab stops by name: a gap or a double breaks it.
TEST(LayoutTable, NamesTabStopsAndIndicesAreWhole)
{
    for (const layout::Window *window : {&layout::mainWindow(), &layout::infoWindow()}) {
        SCOPED_TRACE(window->name);
        std::set<std::string> names;
        std::set<int> tabStops;
        for (const layout::Control &control : window->controls) {
            EXPECT_TRUE(names.insert(control.name).second) << "twice: " << control.name;
            if (control.tabOrder >= 0) {
                EXPECT_TRUE(tabStops.insert(control.tabOrder).second) << control.name;
            }
            if (!control.helpPopup.empty()) {
                EXPECT_NE(layout::findHelpPopup(control.helpPopup), nullptr) << control.name;
            }
            const bool unitBox = control.kind == layout::Kind::UnitBox
                                 || control.kind == layout::Kind::DisplayBox;
            EXPECT_EQ(control.units.has_value(), unitBox) << control.name;
        }
        ASSERT_FALSE(tabStops.empty());
        EXPECT_EQ(*tabStops.rbegin(), static_cast<int>(tabStops.size()) - 1) << "a gap in the tab order";
    }

    const layout::Window &main = layout::mainWindow();
    const struct {
        layout::Kind kind;
        std::set<int> indices;
    } indexed[] = {
        {layout::Kind::Field, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {layout::Kind::UnitBox, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {layout::Kind::PhaseSwitch, {1, 2, 3, 4, 5}},
        {layout::Kind::ValueLabel, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
        {layout::Kind::DisplayBox, {0, 1, 2, 3, 4, 5, 7, 8, 9, 11, 12, 13, 15, 16, 17, 19, 20, 21}},
        {layout::Kind::Diagram, {0, 1}},
    };
    for (const auto &kind : indexed) {
        std::multiset<int> indices;
        for (const layout::Control *control : ofKind(main, kind.kind))
            indices.insert(control->index);
        EXPECT_EQ(indices, std::multiset<int>(kind.indices.begin(), kind.indices.end()))
            << "kind " << static_cast<int>(kind.kind);
    }
    // The window finds each button's handler by its command.
    std::set<layout::Command> commands;
    for (const layout::Control *button : ofKind(main, layout::Kind::Button))
        commands.insert(button->command);
    EXPECT_EQ(commands, (std::set<layout::Command>{layout::Command::Calculate, layout::Command::ClearAll,
                                                   layout::Command::Draw, layout::Command::ClearDiagrams}));

    // Each input unit box lists the units of its field's quantity.
    for (const layout::Control *box : ofKind(main, layout::Kind::UnitBox))
        EXPECT_EQ(*box->units, static_cast<motion::Quantity>(motion::inputCell(box->index).row)) << box->name;
}
