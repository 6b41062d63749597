// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's entry to the core: its replies as the page receives them, each
// naming only what changed, its refusals and its bitmaps. What a user sees
// after each step is the window exercises' (tests/exercises/).

#include "coreentry.h"

#include "diagramframe.h"
#include "layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>

namespace {

// A bitmap's address differs from run to run.
std::string withoutAddresses(const char *answer)
{
    static const std::regex address(R"("at":[0-9]+)");
    return std::regex_replace(answer, address, R"("at":@)");
}

// Phase 1 from rest: 100 m in 10 s, in the units the boxes open with.
void typePhaseOne(const char *endTime = "10")
{
    ASSERT_STREQ(tp_edit("endTimeField1", endTime), "{}");
    ASSERT_STREQ(tp_edit("endDistanceField1", "100"), "{}");
    ASSERT_STREQ(tp_switchPhase("phaseSwitch1", 1), "{}");
}

const std::string kZeroPhases =
    R"("endTimeValue2":"0,0000 s","endDistanceValue2":"0,0000 m","endSpeedValue2":"0,0000 m/s",)"
    R"("accelerationValue2":"0,0000 m/s²","endTimeValue3":"0,0000 s","endDistanceValue3":"0,0000 m",)"
    R"("endSpeedValue3":"0,0000 m/s","accelerationValue3":"0,0000 m/s²","endTimeValue4":"0,0000 s",)"
    R"("endDistanceValue4":"0,0000 m","endSpeedValue4":"0,0000 m/s","accelerationValue4":"0,0000 m/s²",)"
    R"("endTimeValue5":"0,0000 s","endDistanceValue5":"0,0000 m","endSpeedValue5":"0,0000 m/s",)"
    R"("accelerationValue5":"0,0000 m/s²")";

// A field's look as a number's.
const std::string kNumberLook = R"({"malformed":false,"colour":null,"description":""})";

const std::string kOpened =
    R"({"texts":{"startTimeField":"0","endTimeField1":"","endTimeField2":"","endTimeField3":"","endTimeField4":"",)"
    R"("endTimeField5":"","startDistanceField":"0","endDistanceField1":"","endDistanceField2":"",)"
    R"("endDistanceField3":"","endDistanceField4":"","endDistanceField5":"","startSpeedField":"0",)"
    R"("startTimeUnitBox":"s","endTimeUnitBox1":"s","endTimeUnitBox2":"s","endTimeUnitBox3":"s",)"
    R"("endTimeUnitBox4":"s","endTimeUnitBox5":"s","startDistanceUnitBox":"m","endDistanceUnitBox1":"m",)"
    R"("endDistanceUnitBox2":"m","endDistanceUnitBox3":"m","endDistanceUnitBox4":"m","endDistanceUnitBox5":"m",)"
    R"("startSpeedUnitBox":"m/s",)"
    R"("startTimeValue":"0,0000 s","startDistanceValue":"0,0000 m","startSpeedValue":"0,0000 m/s",)"
    R"("endTimeValue1":"0,0000 s","endDistanceValue1":"0,0000 m","endSpeedValue1":"0,0000 m/s",)"
    R"("accelerationValue1":"0,0000 m/s²",)" + kZeroPhases + ","
    R"("startTimeDisplayBox":"s","startDistanceDisplayBox":"m","startSpeedDisplayBox":"m/s",)"
    R"("endTimeDisplayBox1":"s","endDistanceDisplayBox1":"m","endSpeedDisplayBox1":"m/s",)"
    R"("endTimeDisplayBox2":"s","endDistanceDisplayBox2":"m","endSpeedDisplayBox2":"m/s",)"
    R"("endTimeDisplayBox3":"s","endDistanceDisplayBox3":"m","endSpeedDisplayBox3":"m/s",)"
    R"("endTimeDisplayBox4":"s","endDistanceDisplayBox4":"m","endSpeedDisplayBox4":"m/s",)"
    R"("endTimeDisplayBox5":"s","endDistanceDisplayBox5":"m","endSpeedDisplayBox5":"m/s",)"
    R"("messageBox":""},)"
    R"("phaseSwitches":{"phaseSwitch1":false,"phaseSwitch2":false,"phaseSwitch3":false,"phaseSwitch4":false,)"
    R"("phaseSwitch5":false},)"
    R"("looks":{"startTimeField":)" + kNumberLook + R"(,"endTimeField1":)" + kNumberLook +
    R"(,"endTimeField2":)" + kNumberLook + R"(,"endTimeField3":)" + kNumberLook + R"(,"endTimeField4":)" +
    kNumberLook + R"(,"endTimeField5":)" + kNumberLook + R"(,"startDistanceField":)" + kNumberLook +
    R"(,"endDistanceField1":)" + kNumberLook + R"(,"endDistanceField2":)" + kNumberLook +
    R"(,"endDistanceField3":)" + kNumberLook + R"(,"endDistanceField4":)" + kNumberLook +
    R"(,"endDistanceField5":)" + kNumberLook + R"(,"startSpeedField":)" + kNumberLook + "},"
    R"("descriptions":{"velocityDiagram":"Das Diagramm ist leer.","accelerationDiagram":"Das Diagramm ist leer."},)"
    R"("bitmaps":{"velocityDiagram":{"width":1000,"height":230,"at":@},)"
    R"("accelerationDiagram":{"width":1000,"height":230,"at":@},)"
    R"("backdrop":{"width":500,"height":400,"at":@}},"shown":{"backdrop":true},"focus":"startTimeField"})";

// The session outlives a test; each starts with the German separators.
class CoreEntry : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_STREQ(tp_setSeparators(',', '.'), "{}"); }
};

} // namespace

TEST_F(CoreEntry, OpensAndClearsToTheBlankExercise)
{
    EXPECT_EQ(withoutAddresses(tp_open(0xA0A0A0)), kOpened);
    // Opened again, the window shows all of it once more.
    EXPECT_EQ(withoutAddresses(tp_open(0xA0A0A0)), kOpened);

    typePhaseOne();
    tp_run("calculate");
    // Only what the blank exercise changes: phase 1's fields, values and
    // switch, and the diagrams' pictures; the looks and unit boxes stay.
    EXPECT_EQ(withoutAddresses(tp_run("clearAll")),
              R"({"texts":{"endTimeField1":"","endDistanceField1":"","endTimeValue1":"0,0000 s",)"
              R"("endDistanceValue1":"0,0000 m","endSpeedValue1":"0,0000 m/s","accelerationValue1":"0,0000 m/s²"},)"
              R"("phaseSwitches":{"phaseSwitch1":false},)"
              R"("bitmaps":{"velocityDiagram":{"width":1000,"height":230,"at":@},)"
              R"("accelerationDiagram":{"width":1000,"height":230,"at":@}}})");
    // Cleared already: nothing changes.
    EXPECT_STREQ(tp_run("clearDiagrams"), "{}");
    EXPECT_STREQ(tp_run("clearAll"), "{}");
}

TEST_F(CoreEntry, CalculatesAndDrawsPhaseOne)
{
    tp_open(0);
    typePhaseOne();
    // The start values read 0 already.
    EXPECT_STREQ(tp_run("calculate"),
              R"({"texts":{"endTimeValue1":"10,0000 s","endDistanceValue1":"100,0000 m","endSpeedValue1":"20,0000 m/s",)"
              R"("accelerationValue1":"2,0000 m/s²"}})");
    // The same again changes nothing.
    EXPECT_STREQ(tp_run("calculate"), "{}");
    EXPECT_EQ(withoutAddresses(tp_run("draw")),
              R"({"descriptions":{"velocityDiagram":"Geschwindigkeit über der Zeit. )"
              R"(Anfang bei 0,0000 s: 0,0000 m/s. Ende von Phase 1 bei 10,0000 s: 20,0000 m/s.",)"
              R"("accelerationDiagram":"Beschleunigung über der Zeit, in jeder Phase gleichbleibend. )"
              R"(Phase 1 von 0,0000 s bis 10,0000 s: 2,0000 m/s²."},)"
              R"("bitmaps":{"velocityDiagram":{"width":1000,"height":230,"at":@},)"
              R"("accelerationDiagram":{"width":1000,"height":230,"at":@}}})");

    // In English the descriptions read the numbers as the table would.
    tp_setSeparators('.', ',');
    const std::string english = tp_run("draw");
    EXPECT_NE(english.find(R"(Ende von Phase 1 bei 10.0000 s: 20.0000 m/s.")"), std::string::npos) << english;
}

// What the user then sees is the window exercises' (tests/exercises/),
// which the page's module plays under node; here, that a reply names
// nothing that stays as it was.
TEST_F(CoreEntry, ExplainsWhyNothingCanBeDrawnOnce)
{
    tp_open(0);
    const std::string hint = R"("Die Diagramme können nicht gezeichnet werden, da weder )"
                             R"(Geschwindigkeit noch Beschleunigung berechnet wurde. Geben Sie mindestens die Werte )"
                             R"(für Zeit und Weg der ersten Phase ein und klicken Sie\nanschließend auf den Button )"
                             R"(\"Zeichnen\". Überprüfen Sie außerdem, ob mindestens die erste Phase aktiviert ist.\n")";
    EXPECT_EQ(tp_run("draw"), R"({"texts":{"messageBox":)" + hint + R"(},"announce":{"messageBox":)" + hint + "}}");
    // The hint stands once: the second click changes nothing on the screen,
    // and a screen reader hears the box again.
    EXPECT_EQ(tp_run("draw"), R"({"announce":{"messageBox":)" + hint + "}}");
}

TEST_F(CoreEntry, RepliesNothingWhereNothingChanges)
{
    tp_open(0);
    EXPECT_NE(std::string(tp_edit("startTimeUnitBox", "h")).find(R"("endTimeUnitBox5":"h")"), std::string::npos);
    EXPECT_STREQ(tp_edit("endTimeUnitBox2", "s"), "{}") << "a phase's unit box is followed by none";
    EXPECT_STREQ(tp_edit("startSpeedUnitBox", "km/h"), "{}");
    EXPECT_STREQ(tp_edit("startDistanceUnitBox", "m"), "{}") << "the followers hold it already";

    EXPECT_STREQ(tp_chooseHelp("clearHelp"),
                 R"({"dialog":{"name":"help","text":"Mit diesem Button löschen Sie alle eingegebenen und errechnete )"
                 R"(Werte. Außerdem werden die Diagramme zurückgesetzt und die Phasen deaktiviert (Zum Aktivieren )"
                 R"(einer Phase setzen Sie den Haken links von \"Phase ...\")."}})");
    EXPECT_STREQ(tp_answer("help", "ok"), "{}");
    EXPECT_STREQ(tp_run("askAboutBackdrop"), R"({"dialog":{"name":"backdropQuestion"}})")
        << "the table has the question's text";
    EXPECT_STREQ(tp_answer("backdropQuestion", "no"), "{}");
    EXPECT_STREQ(tp_answer("backdropQuestion", "yes"), R"({"shown":{"backdrop":false}})");
    EXPECT_STREQ(tp_answer("backdropQuestion", "yes"), "{}");
    EXPECT_STREQ(tp_answer("backdropQuestion", "cancel"), "{}");
    EXPECT_STREQ(tp_answer("overflow", "ok"), "{}");
}

TEST_F(CoreEntry, OpensAndClosesTheWindows)
{
    tp_open(0);
    // The info window takes the focus, and gives it back to the main
    // window.
    EXPECT_STREQ(tp_run("openInfoWindow"), R"({"openWindow":"infoWindow","focus":"infoText"})");
    EXPECT_EQ(tp_replyLength(), 46);
    EXPECT_STREQ(tp_run("closeInfoWindow"), R"({"closeWindow":"infoWindow","focus":"mainWindow"})");
    EXPECT_STREQ(tp_run("close"), R"({"closeWindow":"mainWindow"})");
}

TEST_F(CoreEntry, RefusesWhatTheTableDoesNotName)
{
    tp_open(0);
    // Each answer is valid only until the next call: each is copied before
    // the next one is asked for.
    for (const auto &[call, expected] : std::initializer_list<std::pair<std::string (*)(), const char *>>{
             {[] { return std::string(tp_edit("endTimeValue1", "1")); },
              R"({"error":"no input field or unit box of that name"})"},
             {[] { return std::string(tp_edit(nullptr, "1")); },
              R"({"error":"no input field or unit box of that name"})"},
             {[] { return std::string(tp_edit("phaseSwitch1", "1")); },
              R"({"error":"no input field or unit box of that name"})"},
             {[] { return std::string(tp_switchPhase("startTimeField", 1)); },
              R"({"error":"no phase switch of that name"})"},
             {[] { return std::string(tp_setSeparators(0, 0)); },
              R"({"error":"a decimal separator is a character, a group separator a character or 0"})"},
             {[] { return std::string(tp_run("print")); }, R"({"error":"no command of that name"})"},
             {[] { return std::string(tp_run("")); }, R"({"error":"no command of that name"})"},
             {[] { return std::string(tp_edit("accelerationDisplayBox1", "h")); },
              R"({"error":"no input field or unit box of that name"})"},
             {[] { return std::string(tp_chooseHelp("helpItem")); }, R"({"error":"no such help popup"})"},
             {[] { return std::string(tp_answer("backdropQuestion", "maybe")); },
              R"({"error":"no answer of that name"})"},
             {[] { return std::string(tp_answer("infoWindow", "ok")); }, R"({"error":"no such dialog"})"},
         })
        EXPECT_EQ(call(), expected);
    // The table as the page reads it, one line.
    const std::string table = tp_layout();
    EXPECT_TRUE(table.starts_with(R"({"fontFamilies":["Liberation Sans","Arial","Helvetica","DejaVu Sans"],)"))
        << table.substr(0, 80);
    EXPECT_NE(table.find(R"("applicationTitle":"Tachoplan")"), std::string::npos);
    EXPECT_EQ(table.find('\n'), std::string::npos);
    EXPECT_EQ(tp_replyLength(), static_cast<int>(table.size()));
}

TEST_F(CoreEntry, LendsTheBitmapsAsRgbaBytes)
{
    const std::string opened = tp_open(0x123456);
    std::smatch at;
    ASSERT_TRUE(std::regex_search(opened, at, std::regex(R"("backdrop":\{"width":500,"height":400,"at":([0-9]+)\})")));
    const auto *backdrop = reinterpret_cast<const std::uint8_t *>(std::stoull(at[1]));
    // The table's lines in the colour tp_open was given, on the backdrop's
    // colour.
    const std::uint8_t *line = backdrop + 4 * (24 * 500 + 100);
    EXPECT_EQ((std::array{line[0], line[1], line[2], line[3]}), (std::array<std::uint8_t, 4>{0x12, 0x34, 0x56, 0xFF}));

    typePhaseOne();
    tp_run("calculate");
    const std::string drawn = tp_run("draw");
    ASSERT_TRUE(std::regex_search(drawn, at, std::regex(R"("velocityDiagram":\{"width":1000,"height":230,"at":([0-9]+)\})")));
    const auto *velocity = reinterpret_cast<const std::uint8_t *>(std::stoull(at[1]));
    const diagrams::Canvas &canvas = coreentry::session().canvas(commands::Bitmap::Velocity);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const diagrams::Colour colour = canvas.pixel(x, y);
            const std::uint8_t *pixel = velocity + 4 * (y * canvas.width() + x);
            ASSERT_EQ((pixel[0] << 16 | pixel[1] << 8 | pixel[2]), static_cast<int>(colour)) << x << ", " << y;
            ASSERT_EQ(pixel[3], 0xFF);
        }
    }
}
