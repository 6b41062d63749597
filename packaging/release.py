#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Puts the release folder together from what package.sh built: the Debian
package, the one-file page, the site as a zip, the source tarball, the
release notes from the top entry of packaging/changelog, and SHA256SUMS over
all of them. Every byte depends on the sources and SOURCE_DATE_EPOCH only,
so two clones of one commit give the same folder."""

import argparse
import email.utils
import hashlib
import pathlib
import re
import shutil
import sys
import time
import zipfile

# The changelog's first entry: its head line, its items and its trailer.
HEAD = re.compile(r"^(?P<package>\S+) \((?P<version>[^)]+)\) [^;]+; urgency=\S+$")
TRAILER = re.compile(r"^ -- (?P<who>.+?)  (?P<date>.+)$")


def latest_entry(text):
    """The version, date and items (each one string) of the changelog's first
    entry."""
    lines = text.splitlines()
    head = HEAD.match(lines[0]) if lines else None
    if not head:
        raise ValueError("the changelog does not start with an entry's head line")
    items = []
    for line in lines[1:]:
        trailer = TRAILER.match(line)
        if trailer:
            day = email.utils.parsedate_to_datetime(trailer.group("date"))
            return head.group("version"), day.strftime("%Y-%m-%d"), items
        if line.startswith("  * "):
            items.append(line[4:].strip())
        elif line.startswith("    ") and items:
            items[-1] += " " + line.strip()
        elif line.strip():
            raise ValueError(f"a changelog line of no known kind: {line!r}")
    raise ValueError("the changelog's first entry has no trailer line")


def release_notes(version, date, items, files):
    lines = [f"# Tachoplan {version}", "", f"Released {date}.", ""]
    lines += [f"- {item}" for item in items]
    lines += ["", "## Files", ""]
    lines += [f"- `{name}`: {what}" for name, what in files]
    lines += ["", "Check them with `sha256sum -c SHA256SUMS`.", ""]
    return "\n".join(lines)


def zip_folder(folder, target, epoch):
    """The folder as a zip: entries sorted by name, each with the time of
    `epoch` (zip keeps local time stamps in two-second steps from 1980 on)
    and the permissions of a plain file, nothing of who packed it."""
    stamp = time.gmtime(max(epoch, 315532800))[:6]
    names = sorted(p.relative_to(folder).as_posix() for p in folder.rglob("*") if p.is_file())
    with zipfile.ZipFile(target, "w") as archive:
        for name in names:
            info = zipfile.ZipInfo(name, date_time=stamp)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 3
            info.external_attr = 0o100644 << 16
            archive.writestr(info, (folder / name).read_bytes(), compresslevel=9)


def sha256sums(folder, names):
    lines = []
    for name in sorted(names):
        lines.append(f"{hashlib.sha256((folder / name).read_bytes()).hexdigest()}  {name}\n")
    return "".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--changelog", required=True, type=pathlib.Path)
    parser.add_argument("--version", required=True, help="the version the build gives the project")
    parser.add_argument("--epoch", required=True, type=int, help="SOURCE_DATE_EPOCH")
    parser.add_argument("--deb", required=True, type=pathlib.Path)
    parser.add_argument("--web", required=True, type=pathlib.Path, help="build-web/, with site/ and tachoplan.html")
    parser.add_argument("--source", required=True, type=pathlib.Path, help="the source tarball")
    parser.add_argument("--out", required=True, type=pathlib.Path)
    args = parser.parse_args()

    version, date, items = latest_entry(args.changelog.read_text())
    if version != args.version:
        sys.exit(f"the changelog's latest entry is {version}, the build's version {args.version}:"
                 " add an entry to packaging/changelog")
    out = args.out
    out.mkdir(parents=True, exist_ok=True)
    site_zip = f"tachoplan-{version}-web.zip"
    files = [
        (args.deb.name, "the Debian package for the desktop (`sudo apt install ./" + args.deb.name + "`)"),
        ("tachoplan.html", "the page as one file, opens from disk or a USB stick without a server"),
        (site_zip, "the page as a site for a web server: unzip it into a folder and serve it"),
        (args.source.name, "the source"),
    ]
    shutil.copyfile(args.deb, out / args.deb.name)
    shutil.copyfile(args.web / "tachoplan.html", out / "tachoplan.html")
    zip_folder(args.web / "site", out / site_zip, args.epoch)
    if args.source.resolve() != (out / args.source.name).resolve():
        shutil.copyfile(args.source, out / args.source.name)
    (out / "RELEASE-NOTES.md").write_text(release_notes(version, date, items, files))
    names = [name for name, _ in files] + ["RELEASE-NOTES.md"]
    (out / "SHA256SUMS").write_text(sha256sums(out, names))
    for name in sorted(names) + ["SHA256SUMS"]:
        print(out / name)


if __name__ == "__main__":
    main()
