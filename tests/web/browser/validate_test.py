# SPDX-FileCopyrightText: 2027 The Tachoplan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The built pages, the site's index.html and the one file tachoplan.html,
checked by html-validate with its recommended rules, and every script
element's type: a script of the page's or a data block whose type is a valid
MIME type, which html-validate does not check. No browser.

html-validate comes from build-web/audit/, where the set-up installs it
from the lock in tests/web/audit/."""

import html.parser
import json
import os
import re
import subprocess
import sys

import page

AUDIT = os.path.join(page.SOURCE, "tests", "web", "audit")
HTML_VALIDATE = os.path.join(page.WEB, "audit", "node_modules", "html-validate", "bin", "html-validate.mjs")
PAGES = [os.path.join(page.SITE, "index.html"), page.ONE_FILE]

# A valid MIME type string: type "/" subtype, then parameters name=value,
# each a token or a quoted string.
TOKEN = r"[!#$%&'*+.^_`|~0-9A-Za-z-]+"
MIME_TYPE = re.compile(rf'{TOKEN}/{TOKEN}(?:[ \t]*;[ \t]*{TOKEN}=(?:{TOKEN}|"(?:[^"\\]|\\.)*"))*')
JAVASCRIPT = {"", "module", "text/javascript"}


class ScriptTypes(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.types = []

    def handle_starttag(self, tag, attrs):
        if tag == "script":
            attributes = dict(attrs)
            self.types.append((attributes.get("id") or "?", attributes.get("type") or ""))


def script_type_errors(path):
    parser = ScriptTypes()
    with open(path, encoding="utf-8") as f:
        parser.feed(f.read())
    return [f"{os.path.basename(path)}: script #{ident} has the type {kind!r}, not a valid MIME type"
            for ident, kind in parser.types
            if kind.strip().lower() not in JAVASCRIPT and not MIME_TYPE.fullmatch(kind)]


def main():
    checks = page.Checks("the built pages validated")
    done = subprocess.run(["/usr/bin/node", HTML_VALIDATE, "--config", os.path.join(AUDIT, ".htmlvalidate.json"),
                           "--formatter", "json", *PAGES], capture_output=True, text=True)
    try:
        results = json.loads(done.stdout or "[]")
    except json.JSONDecodeError:
        results = None
    if checks.true(results is not None and done.returncode in (0, 1),
                   f"html-validate did not run: {done.returncode}\n{done.stdout}{done.stderr}"):
        for result in results:
            for message in result["messages"]:
                checks.true(False, f"{os.path.basename(result['filePath'])}:{message.get('line')}:"
                                   f"{message.get('column')}: {message.get('ruleId')}: {message.get('message')}")
        checks.equal(done.returncode, 0, "html-validate's exit status")
    for path in PAGES:
        for error in script_type_errors(path):
            checks.true(False, error)
    # The check itself: the type the one file's module block once had fails.
    checks.equal([bool(MIME_TYPE.fullmatch(kind)) for kind in
                  ("application/wasm;base64", "application/octet-stream", "application/json",
                   'text/plain; charset="utf-8"')], [False, True, True, True], "the MIME type grammar")
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
