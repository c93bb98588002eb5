#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmora LLC
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every translation is complete: the .ts files, refreshed from the sources as
scripts/update-translations does it, hold no unfinished, vanished or obsolete entry and
no empty form, and lrelease reports every source text translated.

    check_translations.py SOURCE_DIR LRELEASE
"""

import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def problems_of(ts_path):
    """The entries of one .ts file that are not finished, as printable lines."""
    found = []
    root = ET.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "vanished", "obsolete", "missing"):
                found.append("%s: %s" % (kind, (name, source)))
                continue
            forms = translation.findall("numerusform") if message.get("numerus") == "yes" else [translation]
            if any(not (form.text or "").strip() for form in forms):
                found.append("empty: %s" % ((name, source),))
    return found


def lrelease_problems(lrelease, ts_path, qm_path):
    """lrelease's own count: every text translated, none ignored."""
    result = subprocess.run([lrelease, ts_path, "-qm", qm_path], capture_output=True, text=True)
    out = result.stdout + result.stderr
    generated = re.search(r"Generated (\d+) translation\(s\) \((\d+) finished and (\d+) unfinished\)", out)
    if result.returncode != 0 or not generated:
        return ["lrelease failed: " + out.strip()]
    found = []
    if int(generated.group(1)) == 0 or int(generated.group(3)) != 0:
        found.append("lrelease: " + generated.group(0))
    if re.search(r"Ignored \d+ untranslated", out):
        found.append("lrelease: " + re.search(r"Ignored \d+ untranslated[^\n]*", out).group(0))
    return found


def main():
    source_dir, lrelease = sys.argv[1], sys.argv[2]
    names = sorted(n for n in os.listdir(os.path.join(source_dir, "translations")) if n.endswith(".ts"))
    if not names:
        print("no .ts file in translations/")
        return 1
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run([os.path.join(source_dir, "scripts", "update-translations"), "--into", tmp], check=True)
        for name in names:
            ts = os.path.join(tmp, name)
            found = problems_of(ts) + lrelease_problems(lrelease, ts, os.path.join(tmp, name[:-3] + ".qm"))
            for line in found:
                print("%s: %s" % (name, line))
            failures += len(found)
    if failures:
        print("%d entries to finish: run scripts/update-translations, translate them, build again." % failures)
        return 1
    print("%d translation files complete" % len(names))
    return 0


if __name__ == "__main__":
    sys.exit(main())
