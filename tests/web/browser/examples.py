# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""School exercises and awkward inputs, typed into the page as a user types
them and given to the desktop's commands alike. Only the inputs stand here:
what the window shows for them comes from the desktop's own commands.

Input fields by index: 0 start time, 1..5 end times, 6 start distance,
7..11 end distances, 12 start speed. Value cells: 0 start time, 1 start
distance, 2 start speed, then four per phase k from 3 + 4 (k - 1): end time,
end distance, end speed, acceleration."""

START_TIME, START_DISTANCE, START_SPEED = 0, 6, 12


def T(k):
    return k


def S(k):
    return 6 + k


def end_time_cell(k):
    return 3 + 4 * (k - 1)


def phases(*ends, start=("0", "0", "0")):
    """Steps that type the start values and tick and fill the given phases,
    each end given as (time, distance)."""
    steps = [("field", START_TIME, start[0]), ("field", START_DISTANCE, start[1]), ("field", START_SPEED, start[2])]
    for k, (time, distance) in enumerate(ends, start=1):
        steps += [("tick", k, True), ("field", T(k), time), ("field", S(k), distance)]
    return steps


CALC = ("calculate",)
DRAW = ("draw",)

# (name, steps). The first few also run in Firefox and WebKit.
EXAMPLES = [
    ("five phases, drawn", phases(("10", "100"), ("20", "300"), ("30", "450"), ("40", "500"), ("50", "500"))
     + [CALC, DRAW, ("clearDiagrams",), DRAW]),
    ("reading: German separators, blanks, malformed start fields",
     [("field", START_TIME, " 12,5 "), CALC, ("field", START_TIME, "12.5"), ("field", START_DISTANCE, "   "),
      ("field", START_SPEED, "1E400"), CALC, ("field", START_DISTANCE, "1e3"), ("field", START_SPEED, "-"), CALC]),
    ("units: hours, km/h and coupled unit boxes",
     [("unit", START_TIME, "h"), ("field", START_TIME, "2"), ("tick", 1, True), ("field", T(1), "3"),
      ("field", S(1), "5"), ("unit", START_DISTANCE, "km"), ("field", START_SPEED, "36"), ("unit", START_SPEED, "km/h"),
      CALC, DRAW]),
    ("display units", phases(("5400", "8100"), start=("0", "0", "10"))
     + [CALC, ("display", end_time_cell(1), "h"), ("display", 2, "km/h"), ("display", 2, "m/s"),
        ("display", 0, "S"), ("display", 1, "k"), CALC]),
    ("v(t) and a(t): up, steady, down", phases(("10", "50"), ("20", "150"), ("30", "200")) + [CALC, DRAW]),
    ("reading: a red field stays red when emptied",
     [("tick", 1, True), ("field", T(1), "3"), ("field", S(1), "9"), CALC, ("field", T(1), "3x"), CALC,
      ("field", T(1), ""), CALC]),
    ("phase checks", [("tick", 2, True), ("field", T(2), "4"), ("field", S(2), "8"), CALC,
                      ("tick", 1, True), ("field", T(1), "5"), CALC, ("field", T(1), "0"), ("field", S(1), "1"), CALC,
                      ("field", START_TIME, "-3"), CALC]),
    ("phase from a start time of 5 s", phases(("15", "100"), start=("5", "0", "0")) + [CALC, DRAW]),
    ("number texts", phases(("1", "1234,5678"), ("2", "99999,99"), ("3", "123456")) + [CALC, DRAW]),
    ("diagrams: nothing to draw, then reset", [DRAW, DRAW, ("clearAll",), DRAW, CALC, DRAW]),
    ("diagrams: a body at rest", phases(("10", "0")) + [CALC, DRAW]),
    ("diagrams: uniform motion", phases(("10", "50"), start=("0", "0", "5")) + [CALC, DRAW]),
    ("diagrams: braking at 2 m/s²", phases(("10", "100"), start=("0", "0", "20")) + [CALC, DRAW]),
    ("diagrams: 2 m/s², then -1 m/s²", phases(("10", "100"), ("20", "250")) + [CALC, DRAW]),
    ("diagrams: switched-off phase with a time", phases(("10", "50")) + [("field", T(3), "25"), CALC, DRAW]),
    ("diagrams: all speeds negative", phases(("1", "-5,5"), ("2", "-10"), start=("0", "0", "-6")) + [CALC, DRAW]),
    ("overflow", [("field", START_DISTANCE, "1E308"), ("tick", 1, True), ("field", T(1), "1E-300"),
                  ("field", S(1), "-1E308"), CALC]),
]

# How many of EXAMPLES the other engines type.
IN_EVERY_ENGINE = 5

# Typed into an English browser, whose separators are the other way round.
IN_ENGLISH = [
    # A display unit changed before any other command writes the separators.
    ("display unit first", [("display", 2, "km/h"), ("field", START_SPEED, "10"), CALC, ("display", 2, "m/s")]),
    ("number texts", phases(("1", "1234.5678"), ("2", "99999.99"), ("3", "123456")) + [CALC, DRAW]),
    ("reading: separators", [("field", START_TIME, "12,5"), ("field", START_DISTANCE, "1,234.5"), CALC,
                             ("field", START_TIME, "12.5"), CALC]),
]
