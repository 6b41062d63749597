// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messagelist.h"
#include "phasechecks.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using motion::MotionState;
using Lines = std::vector<std::string>;

// Each row fills a fresh state, runs checkPhases once and compares message lines, their count and
// readiness. The rows also pin precedence: a negative start time ends the check with a single
// line, and an unticked predecessor or an end time not after the previous one outranks missing
// entries.
TEST(CheckPhases, MessagesAndReadyPhases)
{
    namespace t = motion::text;
    struct Phase {
        bool ticked;
        // End time, not duration: in the last row phase 4 ends at 4 and phase 5 at 3, hence
        // noTimePassed(5).
        double time;
        int timePresent, distancePresent;
    };
    struct Case {
        const char *name;
        double startTime;
        int startPresent; // how many of the three start fields read
        Phase phases[5];
        Lines lines;
        // Index 0 stands for phase 1; an empty initializer expects no phase to be ready, {false,
        // true} only phase 2.
        std::array<bool, 5> ready;
    };
    // Unticked phases must stay silent even though their time of 0 lies before the previous end
    // time.
    const Phase off{false, 0, 0, 0};
    // In the last row phase 3 is unticked and gets no line itself; phase 4 is reported because of
    // it, and its two missing entries go unmentioned.
    const Case cases[] = {
        {"negative start time examines no phase", -3, 3,
         {{true, 0, 0, 0}, {true, 5, 1, 1}, off, off, off},
         {std::string(t::kNegativeStartTime)}, {}},
        {"negative zero start time passes", -0.0, 3, {{true, 5, 1, 1}, off, off, off, off}, {}, {true}},
        {"phase 2 without phase 1", 0, 3, {{false, 5, 1, 1}, {true, 10, 1, 1}, off, off, off},
         {t::previousPhaseNotActive(2)}, {}},
        {"the tick counts, not the readiness", 0, 3, {{true, 0, 1, 1}, {true, 10, 1, 1}, off, off, off},
         {t::noTimePassed(1)}, {false, true}},
        {"end time below the start", 7, 3, {{true, 5, 1, 1}, off, off, off, off}, {t::noTimePassed(1)}, {}},
        {"one entry missing", 0, 3, {{true, 5, 1, 0}, off, off, off, off}, {t::oneEntryMissing(1)}, {}},
        {"both missing, old end time passes", 0, 3, {{true, 5, 0, 0}, off, off, off, off},
         {t::bothEntriesMissing(1)}, {}},
        {"both missing right after start", 0, 3, {{true, 0, 0, 0}, off, off, off, off},
         {t::noTimePassed(1)}, {}},
        {"missing start field: not ready, no message", 0, 2, {{true, 5, 1, 1}, off, off, off, off}, {}, {}},
        {"all five ready", 0, 3,
         {{true, 1, 1, 1}, {true, 2, 1, 1}, {true, 3, 1, 1}, {true, 4, 1, 1}, {true, 5, 1, 1}},
         {}, {true, true, true, true, true}},
        {"one line per phase", 0, 3,
         {{true, 0, 1, 1}, {true, 2, 0, 1}, {false, 3, 1, 1}, {true, 4, 0, 0}, {true, 3, 1, 1}},
         {t::noTimePassed(1), t::oneEntryMissing(2), t::previousPhaseNotActive(4), t::noTimePassed(5)},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MotionState state{};
        motion::MessageList box;
        box.clear();
        state.time[0] = c.startTime;
        state.timePresent[0] = 1;
        // The start fields fill up in the order time, distance, speed, so a startPresent of 2
        // leaves only the speed unread.
        state.distancePresent[0] = c.startPresent >= 2;
        state.speedPresent = c.startPresent >= 3;
        motion::PhaseSwitches ticks{};
        // The state and the ticks count phases from 1, with index 0 of the state holding the start
        // values, while the table's arrays count from 0.
        for (int k = 1; k <= 5; ++k) {
            const Phase &p = c.phases[k - 1];
            ticks[k] = p.ticked;
            state.time[k] = p.time;
            state.timePresent[k] = p.timePresent;
            state.distancePresent[k] = p.distancePresent;
        }
        motion::checkPhases(state, box, ticks);
        EXPECT_EQ(box.lines(), c.lines);
        EXPECT_EQ(box.messageCount(), static_cast<int>(c.lines.size()));
        // Checked apart from the lines, since a phase can be unready without a message, as when
        // the start speed is missing.
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(state.phaseReady[k], c.ready[k - 1]) << "phase " << k;
    }
}

// The argument is the phase being checked, but previousPhaseNotActive names the one before it: 2
// gives "Phase 1".
TEST(CheckPhases, MessageTextsNameTheirPhase)
{
    namespace t = motion::text;
    EXPECT_EQ(t::bothEntriesMissing(1),
              "Es fehlen für die Zeit (t) und den zurückgelegten Weg (s) die Einträge in der Phase 1.");
    EXPECT_EQ(t::oneEntryMissing(4),
              "Es fehlt ein Eintrag in der Phase 4. Es müssen beide Werte für Zeit (t) und Weg (s) "
              "eingetragen werden");
    EXPECT_EQ(t::noTimePassed(5), "Es ist keine Zeit während der Phase 5 vergangen. Daher kann weder "
                                  "Geschwindigkeit noch Beschleunigung berechnet werden.");
    EXPECT_EQ(t::previousPhaseNotActive(2),
              "Die Phase 1 ist nicht aktiviert. Bitte setzen Sie den Haken links von \"Phase 1\".");
    EXPECT_EQ(t::previousPhaseNotActive(5),
              "Die Phase 4 ist nicht aktiviert. Bitte setzen Sie den Haken links von \"Phase 4\".");
}
