# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page printed by headless Chromium or Firefox on A4, upright and across: one
sheet with the whole window's content, every phase column of both tables,
"Fehler und Hinweise:" and both diagrams to their right ends, pixel for
pixel as the desktop draws them; no menu bar, licence note or open popup.
The sheet is read back with poppler: its pages, its text, the place of
each diagram's frame on the sheet rendered, and the diagrams' images."""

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
# The sheet is rendered at this many dots per inch to find the diagrams.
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


def type_exercise(p, desktop):
    shadow = p.b.call("return getComputedStyle(document.documentElement).getPropertyValue('--shadow').trim()")
    desktop.open(shadow)
    for step in EXERCISE:
        page.play(p, desktop, step)
    return desktop.bitmaps()


def sheet_text(pdf):
    return subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True, capture_output=True, text=True).stdout


def pages(pdf):
    info = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True, text=True).stdout
    return int(next(line.split()[1] for line in info.splitlines() if line.startswith("Pages:")))


def diagram_frame(pdf, folder, zoom, left, top, width, height):
    """Where the sheet shows the black frame of a diagram at content place
    (left, top), in dots at DPI: its outermost dark columns and rows, found
    near where the margin and the zoom put it; None when it is not whole
    there."""
    scale = zoom * DPI / 96
    origin = MARGIN * DPI
    slack = 4 * scale
    crop = [int(origin + left * scale - slack), int(origin + top * scale - slack),
            int(width * scale + 2 * slack), int(height * scale + 2 * slack)]
    out = os.path.join(folder, "crop")
    subprocess.run(["pdftoppm", "-r", str(DPI), "-x", str(crop[0]), "-y", str(crop[1]), "-W", str(crop[2]),
                    "-H", str(crop[3]), "-png", "-singlefile", pdf, out], check=True)
    dark = Image.open(out + ".png").convert("L").point(lambda v: 255 if v < 64 else 0)
    columns = [sum(1 for v in dark.crop((x, 0, x + 1, dark.height)).getdata() if v) for x in range(dark.width)]
    rows = [sum(1 for v in dark.crop((0, y, dark.width, y + 1)).getdata() if v) for y in range(dark.height)]
    frame_columns = [x for x, n in enumerate(columns) if n > 0.9 * height * scale]
    frame_rows = [y for y, n in enumerate(rows) if n > 0.9 * width * scale]
    if not frame_columns or not frame_rows:
        return None
    return (crop[0] + frame_columns[0], crop[1] + frame_rows[0],
            crop[0] + frame_columns[-1] + 1, crop[1] + frame_rows[-1] + 1)


def embedded_images(pdf, folder):
    """The images the sheet holds, in their own pixels, each with whether
    a viewer is asked to smooth it."""
    listing = subprocess.run(["pdfimages", "-list", pdf], check=True, capture_output=True, text=True).stdout
    smoothed = [line.split()[9] == "yes" for line in listing.splitlines()[2:] if line.strip()]
    subprocess.run(["pdfimages", "-png", pdf, os.path.join(folder, "image")], check=True)
    names = sorted(n for n in os.listdir(folder) if n.startswith("image-"))
    return [(Image.open(os.path.join(folder, n)).convert("RGB"), s) for n, s in zip(names, smoothed)]


def print_to_pdf(b, orientation):
    """The browser's print of the page on A4 as PDF, in base64."""
    if b.name == "chromium":
        return b.cdp("Page.printToPDF", {"landscape": orientation == "across", "paperWidth": A4[0],
                                         "paperHeight": A4[1], "printBackground": True})["data"]
    return b.send("browsingContext.print", {
        "context": b.context, "orientation": "landscape" if orientation == "across" else "portrait",
        "background": True, "page": {"width": 21.0, "height": 29.7}})["data"]


def check_sheet(b, p, bitmaps, orientation, folder, checks):
    what = f"A4 {orientation}"
    data = print_to_pdf(b, orientation)
    pdf = os.path.join(folder, orientation + ".pdf")
    with open(pdf, "wb") as f:
        f.write(base64.b64decode(data))
    checks.equal(pages(pdf), 1, f"{what}: sheets")
    text = sheet_text(pdf)
    checks.equal([t for t in SHOWN if t not in text], [], f"{what}: texts missing from the sheet")
    checks.equal([t for t in HIDDEN if t in text], [], f"{what}: texts on the sheet that do not belong there")
    places = b.call("""
        const content = document.querySelector('.clientContent').getBoundingClientRect();
        return arguments[0].map((id) => {
            const r = document.getElementById(id).getBoundingClientRect();
            return [r.left - content.left, r.top - content.top, r.width, r.height];
        });""", [page.by_index("diagram")[0], page.by_index("diagram")[1]])
    zoom = ZOOM[orientation]
    for (left, top, width, height), kind in zip(places, ("velocity", "acceleration")):
        frame = diagram_frame(pdf, folder, zoom, left, top, width, height)
        if not checks.true(frame is not None, f"{what}: no whole frame of the {kind} diagram on the sheet"):
            continue
        # Whole to its right end, as large as the zoom makes it.
        size = (frame[2] - frame[0], frame[3] - frame[1])
        expected = (width * zoom * DPI / 96, height * zoom * DPI / 96)
        checks.true(all(abs(a - b) <= 0.01 * b for a, b in zip(size, expected)),
                    f"{what}: the {kind} diagram is {size} dots on the sheet, not about {expected}")
    # And sharp: each diagram in the sheet as an image of its own pixels, the
    # desktop's, which no viewer is asked to smooth.
    diagrams = [(image, smoothed) for image, smoothed in embedded_images(pdf, folder) if image.size == (1000, 230)]
    checks.equal(len(diagrams), 2, f"{what}: diagram images on the sheet")
    for (image, smoothed), kind in zip(diagrams, ("velocity", "acceleration")):
        count, first = page.differing_pixels(image, bitmaps[kind])
        checks.true(count == 0, f"{what}: the {kind} diagram differs in {count} pixels, first {first}")
        checks.equal(smoothed, False, f"{what}: the {kind} diagram smoothed")


def main():
    engine = sys.argv[1] if len(sys.argv) > 1 else "chromium"
    checks = page.Checks(f"printing in {engine}")
    with browsers.SiteServer(page.SITE) as site, browsers.ENGINES[engine](width=1280, height=900) as b, \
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
