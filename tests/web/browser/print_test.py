# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page printed by headless Chromium on A4, upright and across: one
sheet with the whole window's content, every phase column of both tables,
"Fehler und Hinweise:" and both diagrams to their right ends, pixel for
pixel as the desktop draws them; no menu bar, licence note or open popup.
The sheet is read back with poppler: its pages, its text, and its pixels
rendered finely enough that each diagram pixel covers more than four."""

import base64
import os
import subprocess
import sys
import tempfile

from PIL import Image

import browsers
import examples
import page

EXERCISE = examples.phases(("10", "100"), ("20", "300"), ("30", "450"), ("40", "500"), ("50", "500")) \
    + [examples.CALC, examples.DRAW]

MM = 1 / 25.4
A4 = (210 * MM, 297 * MM)
# The sheet's margin and the zoom of the window's content, upright and across.
MARGIN = 10 * MM
ZOOM = {"upright": 0.71, "across": 0.76}
# Rendered at this many dots per inch, each diagram pixel is more than four
# dots wide, where poppler draws an image's pixels as they are.
DPI = 600

# What the sheet must show: the headings, each phase's column in both
# tables (the fifth column's values as the exercise gives them), the
# messages' heading and the diagrams' titles.
SHOWN = ["Eingabetabelle:", "Anfangswerte:", "Phase 1", "Phase 2", "Phase 3", "Phase 4", "Phase 5",
         "Wertetabelle:", "t: 40,0000 s", "t: 50,0000 s", "s: 500,0000 m", "a: -1,0000 m/s²", "a: 0,0000 m/s²",
         "Berechnen", "Diagramme löschen", "Fehler und Hinweise:",
         "Geschwindigkeits-Zeit-Diagramm ( v(t)-Diagramm ):", "Beschleunigungs-Zeit-Diagramm ( a(t)-Diagramm ):"]
# What it must not: the menu bar's menus, the licence note, and the open
# help popup's item.
HIDDEN = ["Datei", "Hintergrundfarbe", "Lizenzen", "Quelltext", "?"]
# The diagram columns compared at each diagram's right end.
RIGHT_END = 120


def type_exercise(p, desktop):
    shadow = p.b.call("return getComputedStyle(document.documentElement).getPropertyValue('--shadow').trim()")
    table = page.Table(desktop.ask("open " + shadow.lstrip("#")))
    for step in EXERCISE:
        if step[0] == "field":
            p.type_field(step[1], step[2])
            table.fields[step[1]] = step[2]
        elif step[0] == "tick":
            p.set_tick(step[1], step[2])
            table.ticks[step[1] - 1] = step[2]
        else:
            p.press(step[0])
    desktop.calculate(table)
    desktop.ask("draw")
    return desktop.bitmaps()


def sheet_text(pdf):
    return subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True, capture_output=True, text=True).stdout


def pages(pdf):
    info = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True, text=True).stdout
    return int(next(line.split()[1] for line in info.splitlines() if line.startswith("Pages:")))


def printed_diagram(pdf, folder, zoom, left, top, width, height):
    """A diagram at content place (left, top) as the sheet shows it, one
    sample at the middle of each of its pixels. The place on the sheet is
    found from the diagram's black frame, its outermost rows and columns,
    which the browser may have put a fraction of a dot apart from where the
    zoom alone would."""
    scale = zoom * DPI / 96
    origin = MARGIN * DPI
    slack = 4 * scale
    crop = [int(origin + left * scale - slack), int(origin + top * scale - slack),
            int(width * scale + 2 * slack), int(height * scale + 2 * slack)]
    out = os.path.join(folder, "crop")
    subprocess.run(["pdftoppm", "-r", str(DPI), "-x", str(crop[0]), "-y", str(crop[1]), "-W", str(crop[2]),
                    "-H", str(crop[3]), "-png", "-singlefile", pdf, out], check=True)
    rendered = Image.open(out + ".png").convert("RGB")
    dark = rendered.convert("L").point(lambda v: 255 if v < 64 else 0)
    columns = [sum(1 for v in dark.crop((x, 0, x + 1, dark.height)).getdata() if v) for x in range(dark.width)]
    rows = [sum(1 for v in dark.crop((0, y, dark.width, y + 1)).getdata() if v) for y in range(dark.height)]
    frame_columns = [x for x, n in enumerate(columns) if n > 0.9 * height * scale]
    frame_rows = [y for y, n in enumerate(rows) if n > 0.9 * width * scale]
    if not frame_columns or not frame_rows:
        return None
    x0, x1 = frame_columns[0], frame_columns[-1] + 1
    y0, y1 = frame_rows[0], frame_rows[-1] + 1
    sx, sy = (x1 - x0) / width, (y1 - y0) / height
    sampled = Image.new("RGB", (width, height))
    sampled.putdata([rendered.getpixel((int(x0 + (x + 0.5) * sx), int(y0 + (y + 0.5) * sy)))
                     for y in range(height) for x in range(width)])
    return sampled


def check_sheet(b, p, bitmaps, orientation, folder, checks):
    what = f"A4 {orientation}"
    data = b.cdp("Page.printToPDF", {"landscape": orientation == "across", "paperWidth": A4[0],
                                     "paperHeight": A4[1], "printBackground": True})["data"]
    pdf = os.path.join(folder, orientation + ".pdf")
    with open(pdf, "wb") as f:
        f.write(base64.b64decode(data))
    checks.equal(pages(pdf), 1, f"{what}: sheets")
    text = sheet_text(pdf)
    checks.equal([t for t in SHOWN if t not in text], [], f"{what}: texts missing from the sheet")
    checks.equal([t for t in HIDDEN if t in text], [], f"{what}: texts on the sheet that do not belong there")
    names = [page.by_index("diagram")[0], page.by_index("diagram")[1]]
    places = b.call("""
        const content = document.querySelector('.clientContent').getBoundingClientRect();
        return arguments[0].map((id) => {
            const r = document.getElementById(id).getBoundingClientRect();
            return [r.left - content.left, r.top - content.top, r.width, r.height];
        });""", names)
    for name, (left, top, width, height), kind in zip(names, places, ("velocity", "acceleration")):
        printed = printed_diagram(pdf, folder, ZOOM[orientation], left, top, width, height)
        if not checks.true(printed is not None, f"{what}: no frame of the {kind} diagram on the sheet"):
            continue
        # The right end first: what a sheet at screen size loses.
        end = (width - RIGHT_END, 0, width, height)
        count, first = page.differing_pixels(printed.crop(end), bitmaps[kind].crop(end))
        checks.true(count == 0, f"{what}: the right end of the {kind} diagram differs in {count} pixels, first {first}")
        # The axis letter lies over the diagram, on the sheet as on the screen.
        covered = p.covering(name)
        count, first = page.differing_pixels(page.masked(printed, covered), page.masked(bitmaps[kind], covered))
        checks.true(count == 0, f"{what}: the {kind} diagram differs in {count} pixels, first {first}")


def main():
    checks = page.Checks("printing in chromium")
    with browsers.SiteServer(page.SITE) as site, browsers.Chromium(width=1280, height=900) as b, \
            page.Desktop() as desktop, tempfile.TemporaryDirectory() as folder:
        p = page.Page(b, site.url("index.html"))
        p.open()
        bitmaps = type_exercise(p, desktop)
        # Printed with a help popup open, which stays off the sheet.
        b.click(p.buttons["calculate"], button=2)
        b.wait_for("return [...document.querySelectorAll('.menu')].some((m) => !m.hidden)", "the help popup")
        for orientation in ("upright", "across"):
            with checks.step(orientation):
                check_sheet(b, p, bitmaps, orientation, folder, checks)
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
