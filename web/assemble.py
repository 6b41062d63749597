#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Puts the page together from web/, the core module and the fonts: the site
folder (index.html with its files, manifest and service worker) and the one
file that holds everything. Does nothing when no input changed since the
last run. Fails when a text of the program holds a character that the first
files of the page's font lack."""

import argparse
import base64
import hashlib
import html
import json
import pathlib
import re
import shutil
import subprocess
import sys

import fonts

ROOT = pathlib.Path(__file__).resolve().parent.parent
WEB = ROOT / "web"
# The core's sources, whose texts the page may show.
CORE_SOURCE_DIRS = [ROOT / "motion", ROOT / "diagrams", ROOT / "commands"]

# The licences the page carries, in the order of their titles in the layout
# table, with the file each text comes from.
LICENCES = [
    ("GPL-3.0-or-later.txt", ROOT / "LICENSES/GPL-3.0-or-later.txt"),
    ("LGPL-3.0.txt", pathlib.Path("/usr/share/common-licenses/LGPL-3")),
    ("LiberationSans-OFL-1.1.txt", pathlib.Path("/usr/share/doc/fonts-liberation2/copyright")),
]

ESBUILD = "/usr/bin/esbuild"
RSVG_CONVERT = "/usr/bin/rsvg-convert"

# The program's icon: the drawing, the sizes rendered from it and committed
# (packaging/icons/render.sh), and the desktop entry whose comment describes
# the program.
ICONS = ROOT / "packaging/icons"
ICON_SVG = ICONS / "de.tachoplan.Tachoplan.svg"
ICON_PNGS = {"icon-256.png": ICONS / "256x256/de.tachoplan.Tachoplan.png",
             "icon-48.png": ICONS / "48x48/de.tachoplan.Tachoplan.png"}
DESKTOP_ENTRY = ROOT / "packaging/de.tachoplan.Tachoplan.desktop"
# Where the style sheet gets the font's rules.
FONT_FACES_MARKER = "/* The font's faces. */"

SITE_CSP = ("default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
            "font-src 'self'; img-src 'self'; connect-src 'self'; manifest-src 'self'; "
            "worker-src 'self'; base-uri 'none'; form-action 'none'")


def sha256_source(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def script_sources():
    return sorted((WEB / "src").glob("*.js"))


def inputs(core_dir):
    files = sorted(p for p in WEB.iterdir() if p.is_file() and p.suffix in {".html", ".js", ".css", ".webmanifest", ".py"})
    files += script_sources()
    files.append(pathlib.Path(ESBUILD))
    files += core_inputs(core_dir)
    files += [path for path, _ in fonts.FACES.values()]
    files += core_sources()
    files += [path for _, path in LICENCES]
    files += [*ICON_PNGS.values(), ICON_SVG, DESKTOP_ENTRY, pathlib.Path(RSVG_CONVERT)]
    return files


def digest(files):
    h = hashlib.sha256()
    for path in files:
        h.update(str(path).encode() + b"\0" + path.read_bytes() + b"\0")
    return h.hexdigest()


def core_sources():
    return sorted(p for d in CORE_SOURCE_DIRS for p in d.iterdir() if p.suffix in {".h", ".cpp"}) \
        + [WEB / "coreentry.h", WEB / "coreentry.cpp"]


# Comments, raw strings, strings and character literals of C++, in the order
# in which one may hide the others.
CPP_TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\((.*?)\)\1"|"((?:[^"\\\n]|\\.)*)"|\'(?:[^\'\\\n]|\\.)*\'', re.S)


def string_literals(source):
    """The text of the string literals in a C++ source, \\u escapes read."""
    texts = []
    for match in CPP_TOKEN.finditer(source):
        text = match.group(2) if match.group(2) is not None else match.group(3)
        if text is not None:
            texts.append(re.sub(r"\\u([0-9A-Fa-f]{4})|\\U([0-9A-Fa-f]{8})",
                                lambda m: chr(int(m.group(1) or m.group(2), 16)), text))
    return texts


def json_strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for key, item in value.items():
            yield key
            yield from json_strings(item)
    elif isinstance(value, list):
        for item in value:
            yield from json_strings(item)


def check_texts(table, in_font):
    """Fails the build when a text of the layout table, of the core or of the
    page holds a character outside the first files of the page's font, which
    would make the page load the second ones at its start."""
    sources = [("the layout table", "".join(json_strings(table)))]
    sources += [(str(path.relative_to(ROOT)), "".join(string_literals(path.read_text()))) for path in core_sources()]
    sources += [(str(path.relative_to(ROOT)), path.read_text()) for path in [WEB / "index.html", *script_sources()]]
    missing = {}
    for where, text in sources:
        for char in text:
            if ord(char) >= 0x20 and ord(char) not in in_font:
                missing.setdefault(char, set()).add(where)
    if missing:
        lines = [f"  {char!r} U+{ord(char):04X} in {', '.join(sorted(where))}" for char, where in sorted(missing.items())]
        sys.exit("the first files of the page's font lack characters of the program's texts"
                 " (add them to fonts.TEXT_RANGES):\n" + "\n".join(lines))


def font_faces(faces, url):
    """The style's @font-face rules: two per face, each file for the
    characters it holds, so that the browser loads the second file of a face
    only for a text that needs it."""
    rules = []
    for weight, parts in faces.values():
        for name, codepoints in parts:
            rules.append(f'@font-face {{\n  font-family: "{fonts.FAMILY}";\n  src: url("{url(name)}") format("woff2");\n'
                         f"  font-weight: {weight};\n  font-style: normal;\n"
                         f"  unicode-range: {fonts.unicode_range(codepoints)};\n}}")
    return "\n".join(rules)


def page_script():
    """The page's modules as the one classic script both pages carry: a file
    of the site cannot be imported by the one-file page from file://."""
    done = subprocess.run([ESBUILD, "main.js", "--bundle", "--format=iife", "--minify", "--target=es2020",
                           "--charset=utf8", "--log-level=warning"],
                          cwd=WEB / "src", capture_output=True, text=True)
    if done.returncode:
        sys.exit(f"the page's script did not bundle:\n{done.stderr}")
    return done.stdout


def with_font_faces(css, rules):
    if css.count(FONT_FACES_MARKER) != 1:
        sys.exit(f"the style sheet needs the line {FONT_FACES_MARKER!r} once")
    return css.replace(FONT_FACES_MARKER, rules)


# -- The core module: which file it is and how each page carries it. All
# that knows how the module is built stands here; its loader, web/src/core.js,
# is one of the page's modules and goes into the page's script.

CORE_WASM = "tachoplan-core.wasm"
CORE_LOADER = WEB / "src" / "core.js"


def core_inputs(core_dir):
    return [core_dir / CORE_WASM]


def layout_table(core_dir):
    """The layout table as the module answers tp_layout, loaded as the page
    loads it."""
    read = ("const [{loadCore}, fs] = await Promise.all([import(process.argv[1]), import('node:fs')]);"
            "const core = await loadCore(fs.readFileSync(process.argv[2]));"
            "process.stdout.write(JSON.stringify(core.call('tp_layout')));")
    done = subprocess.run(["/usr/bin/node", "--input-type=module", "-e", read, CORE_LOADER.as_uri(),
                           str(core_dir / CORE_WASM)], capture_output=True, text=True)
    if done.returncode:
        sys.exit(f"the module gave no layout table:\n{done.stdout}{done.stderr}")
    return json.loads(done.stdout)


class CoreModule:
    """The module as the site and the one file carry it."""

    def __init__(self, core_dir):
        self.wasm = (core_dir / CORE_WASM).read_bytes()

    def site_files(self):
        return {CORE_WASM: self.wasm}

    def site_head(self):
        return [f'<link rel="preload" href="{CORE_WASM}" as="fetch" type="application/wasm" crossorigin>']

    def site_scripts(self):
        return []

    def inline(self):
        """The one file's blocks, and the scripts among them, which its
        policy allows by their hashes: the wasm as a data block that the
        page's script decodes, its bytes in base64 as data-encoding says."""
        wasm = base64.b64encode(self.wasm).decode()
        return [f'<script type="application/octet-stream" data-encoding="base64" id="coreWasm">{wasm}</script>'], []


# -- The page.

def layout_block(table):
    """The layout table as a data block of the page, so that the page need
    not ask the module for it at every start."""
    table = json.dumps(table, ensure_ascii=False, separators=(",", ":"))
    # "</" could end the element early; "<\/" reads as the same JSON.
    table = table.replace("</", "<\\/")
    return f'<script type="application/json" id="layoutTable">{table}</script>'


def licence_note(texts, items):
    """The note at the menu bar's end, which stands in the page's banner, and
    its box: the table's texts, and the licences as `items` (links on the
    site, the texts in the one file)."""
    def paragraph(text):
        # `web/` shows as code.
        parts = html.escape(text).split("`")
        return "<p>" + "".join(f"<code>{part}</code>" if i % 2 else part for i, part in enumerate(parts)) + "</p>"
    caption = html.escape(texts["caption"])
    note = f'<div id="licenceNote">\n<button id="licenceButton" type="button">{caption}</button>\n</div>'
    return note, "\n".join([
        '<dialog id="licenceDialog" aria-labelledby="licenceCaption">',
        f'<div class="titleBar"><span id="licenceCaption">{caption}</span></div>',
        '<div class="licenceBody">', *map(paragraph, texts["paragraphs"]), items, "</div>",
        f'<div class="buttons"><button id="licenceClose" type="button">{html.escape(texts["close"])}</button></div>',
        "</dialog>"])


def licences(table):
    """The licences as (file name, title, path)."""
    titles = table["licences"]["titles"]
    if len(titles) != len(LICENCES):
        sys.exit(f"the layout table names {len(titles)} licences, the page carries {len(LICENCES)}")
    return [(name, title, path) for (name, path), title in zip(LICENCES, titles)]


def fill(template, **parts):
    for key, value in parts.items():
        template = template.replace("{{" + key + "}}", value)
    left = re.findall(r"\{\{[A-Z]+\}\}", template)
    if left:
        sys.exit(f"unfilled places in the page: {left}")
    return template


def inline_script(text):
    # Nothing in a script may end its element early.
    if "</script" in text.lower():
        sys.exit("a script holds '</script'")
    return text


def service_worker(files):
    """sw.js for the site's `files` (name to bytes): the worker with a first
    line naming the version and every file's SHA-256, the document also as
    the folder "./"."""
    cached = ["./"] + sorted(name for name in files if not name.startswith("licences/")) \
        + sorted(name for name in files if name.startswith("licences/"))
    version = hashlib.sha256(b"".join(files[name] for name in sorted(files))).hexdigest()[:16]
    hashes = {name: hashlib.sha256(files["index.html" if name == "./" else name]).hexdigest() for name in cached}
    build = json.dumps({"version": version, "files": hashes}, separators=(",", ":"))
    return f"self.BUILD = {build};\n".encode() + (WEB / "sw.js").read_bytes()


# -- The installed app: its manifest and icons.

# The safe zone of a maskable icon is the circle of 80 % of its width about
# its middle: the drawing, a rounded square whose corners reach 57 % of its
# width from its middle, shrunk to 62.5 % keeps them at 36 %, on a full
# square of the window's face.
MASKABLE_SCALE = 0.625
MASKABLE_BACKGROUND = "#efefef"


def render_icon(svg, size):
    done = subprocess.run([RSVG_CONVERT, "-w", str(size), "-h", str(size)], input=svg, capture_output=True)
    if done.returncode:
        sys.exit(f"the icon did not render at {size} px:\n{done.stderr.decode()}")
    return done.stdout


def maskable_drawing(svg):
    """The icon's drawing smaller on a full square, for launchers that cut
    it to a circle or another shape."""
    text = svg.decode()
    inner = re.search(r"<svg\b[^>]*>(.*)</svg>", text, re.S).group(1)
    viewbox = re.search(r'<svg\b[^>]*\bviewBox="([^"]+)"', text).group(1)
    width = float(viewbox.split()[2])
    side = width * MASKABLE_SCALE
    offset = (width - side) / 2
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{viewbox}">'
            f'<rect width="100%" height="100%" fill="{MASKABLE_BACKGROUND}"/>'
            f'<svg x="{offset:g}" y="{offset:g}" width="{side:g}" height="{side:g}" viewBox="{viewbox}">'
            f"{inner}</svg></svg>").encode()


def app_icons():
    """The page's icons by file name: the committed sizes, and those that the
    browsers want for an installed app rendered from the drawing."""
    svg = ICON_SVG.read_bytes()
    icons = {name: path.read_bytes() for name, path in ICON_PNGS.items()}
    icons["icon-192.png"] = render_icon(svg, 192)
    icons["icon-512.png"] = render_icon(svg, 512)
    icons["icon-maskable-512.png"] = render_icon(maskable_drawing(svg), 512)
    return icons


def desktop_comment():
    """The desktop entry's German comment, which says what the program does."""
    for line in DESKTOP_ENTRY.read_text().splitlines():
        if line.startswith("Comment="):
            return line.removeprefix("Comment=")
    sys.exit(f"{DESKTOP_ENTRY} has no Comment")


def manifest():
    """web/manifest.webmanifest with the description and the icons."""
    data = json.loads((WEB / "manifest.webmanifest").read_text())
    data["description"] = desktop_comment()
    data["icons"] = [
        {"src": name, "sizes": f"{size}x{size}", "type": "image/png", "purpose": purpose}
        for name, size, purpose in (("icon-48.png", 48, "any"), ("icon-192.png", 192, "any"),
                                    ("icon-256.png", 256, "any"), ("icon-512.png", 512, "any"),
                                    ("icon-maskable-512.png", 512, "maskable"))]
    return (json.dumps(data, ensure_ascii=False, indent=2) + "\n").encode()


class Parts:
    """What both pages are made of."""

    def __init__(self, core_dir, out):
        self.template = (WEB / "index.html").read_text()
        self.css = (WEB / "tachoplan.css").read_text()
        self.script = page_script()
        self.core = CoreModule(core_dir)
        try:
            self.faces = fonts.build(out / "fonts")
        except fonts.FontError as error:
            sys.exit(str(error))
        self.font_files = {name: (out / "fonts" / name).read_bytes()
                           for _, parts in self.faces.values() for name, _ in parts}
        self.table = layout_table(core_dir)
        check_texts(self.table, set.intersection(*(set(parts[0][1]) for _, parts in self.faces.values())))
        self.layout = layout_block(self.table)
        self.title = html.escape(self.table["applicationTitle"])
        self.licences = licences(self.table)


def build_site(parts, site):
    if site.exists():
        shutil.rmtree(site)
    (site / "licences").mkdir(parents=True)
    files = {
        "tachoplan.css": with_font_faces(parts.css, font_faces(parts.faces, lambda name: name)).encode(),
        "tachoplan.js": parts.script.encode(),
        **parts.core.site_files(),
        **app_icons(),
        **parts.font_files,
    }
    licence_links = []
    for file_name, title, path in parts.licences:
        files["licences/" + file_name] = path.read_bytes()
        licence_links.append(f'<li><a href="licences/{file_name}">{html.escape(title)}</a></li>')
    # The first file of each face, which the page needs at its start.
    first_files = [faces[0][0] for _, faces in parts.faces.values()]
    head = "\n".join([
        '<link rel="manifest" href="manifest.webmanifest">',
        # A small picture the browser decodes off the page's thread; the
        # drawing would be parsed as a document of its own.
        '<link rel="icon" href="icon-48.png" type="image/png" sizes="48x48">',
        *parts.core.site_head(),
        *(f'<link rel="preload" href="{name}" as="font" type="font/woff2" crossorigin>' for name in first_files),
        '<link rel="stylesheet" href="tachoplan.css">',
    ])
    scripts = "\n".join([parts.layout, *parts.core.site_scripts(), '<script src="tachoplan.js" defer></script>'])
    note, dialog = licence_note(parts.table["licences"], "<ul>" + "".join(licence_links) + "</ul>")
    files["index.html"] = fill(parts.template, CSP=SITE_CSP, HEAD=head, SCRIPTS=scripts, TITLE=parts.title,
                               LICENCENOTE=note, LICENCES=dialog).encode()
    files["manifest.webmanifest"] = manifest()
    files["sw.js"] = service_worker(files)
    for name, data in files.items():
        (site / name).write_bytes(data)


def build_one_file(parts, path):
    """The style with the fonts inside (all of them, so that a typed
    character of the second files shows without a request), the module's
    blocks and every script inline, allowed by its hash."""
    css = with_font_faces(parts.css, font_faces(
        parts.faces, lambda name: "data:font/woff2;base64," + base64.b64encode(parts.font_files[name]).decode()))
    core_blocks, core_scripts = parts.core.inline()
    script = inline_script(parts.script)
    allowed = " ".join(sha256_source(text) for text in [*core_scripts, script])
    csp = (f"default-src 'none'; script-src {allowed} 'wasm-unsafe-eval'; style-src {sha256_source(css)}"
           "; font-src data:; base-uri 'none'; form-action 'none'")
    licence_texts = "".join(
        f"<details><summary>{html.escape(title)}</summary><pre>{html.escape(file.read_text())}</pre></details>"
        for _, title, file in parts.licences)
    note, dialog = licence_note(parts.table["licences"], licence_texts)
    path.write_text(fill(
        parts.template, CSP=csp, HEAD=f"<style>{css}</style>",
        SCRIPTS="\n".join([parts.layout, *core_blocks, f"<script>{script}</script>"]),
        TITLE=parts.title, LICENCENOTE=note, LICENCES=dialog))


def build(core_dir, out):
    parts = Parts(core_dir, out)
    build_site(parts, out / "site")
    build_one_file(parts, out / "tachoplan.html")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--core", required=True, type=pathlib.Path, help="folder of tachoplan-core.js and .wasm")
    parser.add_argument("--out", required=True, type=pathlib.Path, help="build-web/")
    args = parser.parse_args()
    stamp = args.out / "page.stamp"
    state = digest(inputs(args.core))
    if stamp.exists() and stamp.read_text() == state and (args.out / "tachoplan.html").exists() \
            and (args.out / "site/index.html").exists():
        print("page: up to date")
        return
    build(args.core, args.out)
    stamp.write_text(state)
    print(f"page: {args.out / 'site'} and {args.out / 'tachoplan.html'}")


if __name__ == "__main__":
    main()
