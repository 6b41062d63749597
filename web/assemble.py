#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Puts the page together from web/, the core module and the fonts: the site
folder (index.html with its files, manifest and service worker) and the one
file that holds everything. Does nothing when no input changed since the
last run."""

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

ROOT = pathlib.Path(__file__).resolve().parent.parent
WEB = ROOT / "web"
FONT_DIR = pathlib.Path("/usr/share/fonts/truetype/liberation2")
FONTS = ["LiberationSans-Regular", "LiberationSans-Bold"]

# The licences the page names, with the file each text comes from.
LICENCES = [
    ("GPL-3.0-or-later.txt", "Tachoplan: GNU General Public License 3", ROOT / "LICENSES/GPL-3.0-or-later.txt"),
    ("LGPL-3.0.txt", "GMP und MPFR: GNU Lesser General Public License 3", pathlib.Path("/usr/share/common-licenses/LGPL-3")),
    ("LiberationSans-OFL-1.1.txt", "Liberation Sans: SIL Open Font License 1.1",
     pathlib.Path("/usr/share/doc/fonts-liberation2/copyright")),
]

SITE_CSP = ("default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
            "font-src 'self'; img-src 'self'; connect-src 'self'; manifest-src 'self'; "
            "worker-src 'self'; base-uri 'none'; form-action 'none'")


def sha256_source(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def inputs(core_dir):
    files = sorted(p for p in WEB.iterdir() if p.is_file() and p.suffix in {".html", ".js", ".css", ".webmanifest", ".py"})
    files += [core_dir / "tachoplan-core.js", core_dir / "tachoplan-core.wasm"]
    files += [FONT_DIR / (name + ".ttf") for name in FONTS]
    files += [path for _, _, path in LICENCES]
    files += [ROOT / "packaging/icons/de.tachoplan.Tachoplan.svg",
              ROOT / "packaging/icons/256x256/de.tachoplan.Tachoplan.png",
              ROOT / "packaging/icons/48x48/de.tachoplan.Tachoplan.png"]
    return files


def digest(files):
    h = hashlib.sha256()
    for path in files:
        h.update(str(path).encode() + b"\0" + path.read_bytes() + b"\0")
    return h.hexdigest()


def woff2(ttf, out_dir):
    """The font as WOFF2: a lossless repacking of Debian's file."""
    out_dir.mkdir(parents=True, exist_ok=True)
    copy = out_dir / ttf.name
    shutil.copyfile(ttf, copy)
    done = subprocess.run(["woff2_compress", str(copy)], capture_output=True, text=True)
    if done.returncode:
        sys.exit(f"woff2_compress failed on {ttf}:\n{done.stdout}{done.stderr}")
    copy.unlink()
    return out_dir / (ttf.stem + ".woff2")


def layout_block(core_dir):
    """The layout table as the module answers tp_layout, as a data block of
    the page, so that the page need not ask the module for it at every
    start."""
    read = ("require(process.argv[1])({print() {}, printErr() {}})"
            ".then((core) => process.stdout.write(core.ccall('tp_layout', 'string', [], [])))")
    done = subprocess.run(["/usr/bin/node", "--no-experimental-fetch", "-e", read, str((core_dir / "tachoplan-core.js").resolve())],
                          capture_output=True, text=True)
    if done.returncode:
        sys.exit(f"the module gave no layout table:\n{done.stdout}{done.stderr}")
    table = json.dumps(json.loads(done.stdout), ensure_ascii=False, separators=(",", ":"))
    # "</" could end the element early; "<\/" reads as the same JSON.
    table = table.replace("</", "<\\/")
    return f'<script type="application/json" id="layoutTable">{table}</script>'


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


def build(core_dir, out):
    template = (WEB / "index.html").read_text()
    css = (WEB / "tachoplan.css").read_text()
    page_js = (WEB / "tachoplan.js").read_text()
    core_js = (core_dir / "tachoplan-core.js").read_text()
    wasm = (core_dir / "tachoplan-core.wasm").read_bytes()
    fonts = {name: woff2(FONT_DIR / (name + ".ttf"), out / "fonts").read_bytes() for name in FONTS}

    # The site.
    site = out / "site"
    if site.exists():
        shutil.rmtree(site)
    (site / "licences").mkdir(parents=True)
    files = {
        "tachoplan.css": css.encode(),
        "tachoplan.js": page_js.encode(),
        "tachoplan-core.js": core_js.encode(),
        "tachoplan-core.wasm": wasm,
        "manifest.webmanifest": (WEB / "manifest.webmanifest").read_bytes(),
        "icon.svg": (ROOT / "packaging/icons/de.tachoplan.Tachoplan.svg").read_bytes(),
        "icon-256.png": (ROOT / "packaging/icons/256x256/de.tachoplan.Tachoplan.png").read_bytes(),
        "icon-48.png": (ROOT / "packaging/icons/48x48/de.tachoplan.Tachoplan.png").read_bytes(),
    }
    for name, data in fonts.items():
        files[name + ".woff2"] = data
    licence_links = []
    for file_name, title, path in LICENCES:
        files["licences/" + file_name] = path.read_bytes()
        licence_links.append(f'<li><a href="licences/{file_name}">{html.escape(title)}</a></li>')
    head = "\n".join([
        '<link rel="manifest" href="manifest.webmanifest">',
        # A small picture the browser decodes off the page's thread; the
        # drawing would be parsed as a document of its own.
        '<link rel="icon" href="icon-48.png" type="image/png" sizes="48x48">',
        '<link rel="preload" href="tachoplan-core.wasm" as="fetch" type="application/wasm" crossorigin>',
        *(f'<link rel="preload" href="{name}.woff2" as="font" type="font/woff2" crossorigin>' for name in FONTS),
        '<link rel="stylesheet" href="tachoplan.css">',
    ])
    layout = layout_block(core_dir)
    scripts = (layout + '\n<script src="tachoplan-core.js" defer></script>\n'
               '<script src="tachoplan.js" defer></script>')
    index = fill(template, CSP=SITE_CSP, HEAD=head, SCRIPTS=scripts,
                 LICENCES="<ul>" + "".join(licence_links) + "</ul>")
    files["index.html"] = index.encode()

    cached = ["./"] + sorted(name for name in files if not name.startswith("licences/")) \
        + sorted(name for name in files if name.startswith("licences/"))
    version = hashlib.sha256(b"".join(files[name] for name in sorted(files))).hexdigest()[:16]
    sw = fill((WEB / "sw.js").read_text(), VERSION=version, FILES=json.dumps(cached))
    files["sw.js"] = sw.encode()
    for name, data in files.items():
        (site / name).write_bytes(data)

    # The one file: the style with the fonts inside, the wasm as a data block
    # that the page script decodes, and every script inline, allowed by its
    # hash.
    single_css = css
    for name, data in fonts.items():
        url = "data:font/woff2;base64," + base64.b64encode(data).decode()
        single_css = single_css.replace(f'url("{name}.woff2")', f'url("{url}")')
    core_inline = inline_script(core_js)
    page_inline = inline_script(page_js)
    csp = ("default-src 'none'; script-src " + sha256_source(core_inline) + " " + sha256_source(page_inline)
           + " 'wasm-unsafe-eval'; style-src " + sha256_source(single_css)
           + "; font-src data:; base-uri 'none'; form-action 'none'")
    licence_texts = "".join(
        f"<details><summary>{html.escape(title)}</summary><pre>{html.escape(path.read_text())}</pre></details>"
        for _, title, path in LICENCES)
    single = fill(
        template, CSP=csp, HEAD=f"<style>{single_css}</style>",
        SCRIPTS=(f'{layout}\n<script type="application/wasm;base64" id="coreWasm">{base64.b64encode(wasm).decode()}</script>\n'
                 f"<script>{core_inline}</script>\n<script>{page_inline}</script>"),
        LICENCES=licence_texts)
    (out / "tachoplan.html").write_text(single)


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
