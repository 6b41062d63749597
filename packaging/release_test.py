#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The release folder's own parts: the notes read from the changelog's
latest entry, and the site's zip, which must not depend on when, where or
in which order its files were written."""

import os
import pathlib
import sys
import tempfile
import unittest
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import release  # noqa: E402

CHANGELOG = """tachoplan (3.2) unstable; urgency=medium

  * Prints the window whole on one sheet.
  * A page installed from the site learns of a new version and takes it
    in whole.

 -- The Tachoplan developers <tachoplan@tachoplan.invalid>  Tue, 09 Jun 2026 12:00:00 +0000

tachoplan (3.1) unstable; urgency=medium

  * Installs as a Debian package.

 -- The Tachoplan developers <tachoplan@tachoplan.invalid>  Tue, 15 Dec 2026 12:00:00 +0000
"""


class LatestEntry(unittest.TestCase):
    def test_the_first_entry_only_with_wrapped_items(self):
        self.assertEqual(release.latest_entry(CHANGELOG),
                         ("3.2", "2026-06-09", ["Prints the window whole on one sheet.",
                                                "A page installed from the site learns of a new version and"
                                                " takes it in whole."]))

    def test_malformed_changelogs(self):
        for text in ("", "not a head line\n", "tachoplan (3.2) unstable; urgency=medium\n\n  * No trailer.\n"):
            with self.subTest(text=text), self.assertRaises(ValueError):
                release.latest_entry(text)

    def test_notes(self):
        self.assertEqual(release.release_notes("3.2", "2026-06-09", ["One."], [("a.zip", "the site")]),
                         "# Tachoplan 3.2\n\nReleased 2026-06-09.\n\n- One.\n\n## Files\n\n- `a.zip`: the site\n\n"
                         "Check them with `sha256sum -c SHA256SUMS`.\n")


class SiteZip(unittest.TestCase):
    def write_site(self, folder, order, mode, mtime):
        files = {"index.html": b"<!DOCTYPE html>", "licences/GPL.txt": b"GPL", "sw.js": b"self.BUILD = {};"}
        for name in order:
            path = folder / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(files[name])
            os.chmod(path, mode)
            os.utime(path, (mtime, mtime))

    def test_same_bytes_from_different_writes(self):
        with tempfile.TemporaryDirectory() as tmp:
            tmp = pathlib.Path(tmp)
            self.write_site(tmp / "one", ["index.html", "licences/GPL.txt", "sw.js"], 0o600, 1_000_000_000)
            self.write_site(tmp / "two", ["sw.js", "licences/GPL.txt", "index.html"], 0o775, 1_700_000_000)
            release.zip_folder(tmp / "one", tmp / "one.zip", 1781006400)
            release.zip_folder(tmp / "two", tmp / "two.zip", 1781006400)
            self.assertEqual((tmp / "one.zip").read_bytes(), (tmp / "two.zip").read_bytes())
            with zipfile.ZipFile(tmp / "one.zip") as archive:
                self.assertEqual([(i.filename, i.date_time, i.external_attr >> 16) for i in archive.infolist()],
                                 [("index.html", (2026, 6, 9, 12, 0, 0), 0o100644),
                                  ("licences/GPL.txt", (2026, 6, 9, 12, 0, 0), 0o100644),
                                  ("sw.js", (2026, 6, 9, 12, 0, 0), 0o100644)])
                self.assertEqual(archive.read("licences/GPL.txt"), b"GPL")


if __name__ == "__main__":
    unittest.main()
