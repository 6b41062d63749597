// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's entry to the core: the JSON it reads and the answers it gives,
// which the page's script takes as they are.

#include "coreentry.h"

#include "commands.h"
#include "diagramframe.h"
#include "layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Phase 1 from rest: 100 m in 10 s; `field1` is the end time's text as JSON.
std::string phaseOne(const std::string &field1 = "\"10\"", const std::string &separators = R"("decimal":",","group":".")")
{
    // Both arguments are pasted in as they are, so field1 brings its own quotes and can carry a
    // JSON escape, and separators is a pair of members without braces. The fields are six times,
    // six distances and the start speed, in the same order as the units.
    return R"({"fields":["0",)" + field1 + R"(,"","","","","0","100","","","","","0"],)"
           R"("units":["s","s","s","s","s","s","m","m","m","m","m","m","m/s"],)"
           R"("ticks":[true,false,false,false,false],)" + separators + "}";
}

// 23 cells: three for the start, which has no acceleration, then four for each of the five phases.
const std::string kZeroTable = R"(["0,0000 s","0,0000 m","0,0000 m/s",)"
                               R"("0,0000 s","0,0000 m","0,0000 m/s","0,0000 m/s²",)"
                               R"("0,0000 s","0,0000 m","0,0000 m/s","0,0000 m/s²",)"
                               R"("0,0000 s","0,0000 m","0,0000 m/s","0,0000 m/s²",)"
                               R"("0,0000 s","0,0000 m","0,0000 m/s","0,0000 m/s²",)"
                               R"("0,0000 s","0,0000 m","0,0000 m/s","0,0000 m/s²"])";

} // namespace

// The numbers in fieldLooks are positions in the looks list, with null for an empty field, so a
// look shared by several fields is sent once.
const std::string kNumberLook = R"({"malformed":false,"colour":null,"description":""})";
const std::string kMalformedLook =
    R"({"malformed":true,"colour":"#ff0000","description":"Eingabe ungültig: die Zahl konnte nicht gelesen werden."})";

TEST(CoreEntry, OpensAndCalculatesAsTheWindow)
{
    EXPECT_EQ(tp_open(0xA0A0A0), R"({"fields":["0","","","","","","0","","","","","","0"],)"
                                 R"("ticks":[false,false,false,false,false],"valueTable":)" + kZeroTable +
                                     R"(,"messages":[""],"descriptions":{"velocity":"Das Diagramm ist leer.",)"
                                     R"("acceleration":"Das Diagramm ist leer."}})");
    // From rest, 100 m in 10 s gives an end speed of 2 * 100 / 10 = 20 m/s and an acceleration of
    // 20 / 10 = 2 m/s². Searching kZeroTable from position 40 passes the seconds cells of the
    // start and of phase 1, at 1 and 36, so the spliced rest begins with phase 2.
    EXPECT_EQ(tp_calculate(phaseOne().c_str()),
              R"({"fieldLooks":[0,0,null,null,null,null,0,0,null,null,null,null,0],"looks":[)" + kNumberLook +
                  R"(],"valueTable":["0,0000 s","0,0000 m","0,0000 m/s","10,0000 s","100,0000 m","20,0000 m/s",)"
                  R"("2,0000 m/s²",)" + kZeroTable.substr(kZeroTable.find("\"0,0000 s\"", 40)) +
                  R"(,"messages":[],"dialog":null})");
}

TEST(CoreEntry, ReportsMalformedFieldsMessagesAndOverflow)
{
    // The tp_ functions take no session argument and work on shared state, so each test opens
    // anew.
    tp_open(0);
    // A JSON escape reads like the character itself.
    const std::string malformed = tp_calculate(phaseOne(R"("1\u0030x")").c_str());
    EXPECT_NE(malformed.find(R"("fieldLooks":[0,1,null,null,null,null,0,0,null,null,null,null,0],"looks":[)"
                             + kNumberLook + "," + kMalformedLook + "]"),
              std::string::npos)
        << malformed;
    // A malformed field does not stop the calculation; the same answer carries its messages.
    EXPECT_NE(malformed.find(R"("messages":["Es ist keine Zeit während der Phase 1 vergangen.)"), std::string::npos)
        << malformed;

    // The acceleration would be 2 * 100 / (1e-300)², about 2e602, far beyond the range of a
    // double.
    const std::string overflow = tp_calculate(phaseOne(R"("1E-300")").c_str());
    EXPECT_NE(overflow.find(R"("valueTable":null)"), std::string::npos) << overflow;
    EXPECT_NE(overflow.find(R"("dialog":"overflow")"), std::string::npos) << overflow;

    // The std::string makes this compare characters; two char pointers would be compared by
    // address.
    EXPECT_EQ(tp_calculate("{\"fields\":[]}"), std::string(R"({"error":"input needs 13 fields, 13 units and 5 ticks"})"));
    EXPECT_EQ(tp_calculate("{\"fields\":"), std::string(R"({"error":"input is not JSON"})"));
}

TEST(CoreEntry, DrawsTheCommandsPixelsAndConvertsDisplayUnits)
{
    tp_open(0x123456);
    tp_calculate(phaseOne(R"("10")", R"("decimal":".","group":",")").c_str());
    const std::string drawn = tp_draw(R"({"decimal":".","group":","})");
    EXPECT_NE(drawn.find(R"({"drawn":true,"messages":[],"descriptions":{"velocity":"Geschwindigkeit über der Zeit.)"),
              std::string::npos)
        << drawn;
    EXPECT_NE(drawn.find("20.0000 m/s"), std::string::npos) << drawn;

    // The same session straight on the commands.
    motion::MotionState state{};
    motion::MessageList messages;
    diagrams::Canvas velocity(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
    diagrams::Canvas acceleration(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
    // The backdrop drawn here is not compared, so a single pixel is enough.
    diagrams::Canvas backdrop(1, 1);
    commands::openWindow(state, velocity, acceleration, backdrop, 0);
    commands::InputTable input;
    input.fields = {"0", "10", "", "", "", "", "0", "100", "", "", "", "", "0"};
    input.units = {"s", "s", "s", "s", "s", "s", "m", "m", "m", "m", "m", "m", "m/s"};
    // Indexed by phase number, so this matches the first entry of the ticks list in phaseOne.
    input.ticks[1] = true;
    commands::calculate(state, messages, input, motion::kEnglishSeparators);
    ASSERT_TRUE(commands::drawDiagrams(state, messages, velocity, acceleration));
    for (const auto &[which, canvas] : {std::pair{0, &velocity}, std::pair{1, &acceleration}}) {
        // Both sizes must agree before the loops, since the canvas's width and height index the
        // buffer from tp_pixels.
        ASSERT_EQ(tp_width(which), canvas->width());
        ASSERT_EQ(tp_height(which), canvas->height());
        const std::uint8_t *rgba = tp_pixels(which);
        for (int y = 0; y < canvas->height(); ++y)
            for (int x = 0; x < canvas->width(); ++x) {
                const diagrams::Colour colour = canvas->pixel(x, y);
                const std::uint8_t *at = rgba + 4 * (y * canvas->width() + x);
                ASSERT_EQ((at[0] << 16 | at[1] << 8 | at[2]), static_cast<int>(colour)) << x << ", " << y;
                ASSERT_EQ(at[3], 0xFF);
            }
    }
    // The backdrop's lines in the colour tp_open was given.
    EXPECT_EQ(tp_width(2), 500);
    // Row 24, column 100 of an image 500 wide is pixel 12100; at four bytes each it starts at byte
    // 48400.
    const std::uint8_t *line = tp_pixels(2) + 4 * (24 * 500 + 100);
    EXPECT_EQ((line[0] << 16 | line[1] << 8 | line[2]), 0x123456);

    // The end distance of phase 1 in kilometres; cell 6, phase 1's
    // acceleration, has no display unit box.
    EXPECT_EQ(tp_changeDisplayUnit(4, "km", R"({"decimal":",","group":"."})"),
              std::string(R"({"cell":4,"text":"0,1000 km"})"));
    EXPECT_EQ(tp_changeDisplayUnit(6, "min", "{}"), std::string(R"({"error":"no display unit box at this cell"})"));
    // Field 6 is the start distance; its unit box passes its text on to the end distances of
    // phases 1 to 5.
    EXPECT_EQ(tp_coupledUnitFields(6), std::string("[7,8,9,10,11]"));
    EXPECT_EQ(tp_layout(), layout::toJson());
}
