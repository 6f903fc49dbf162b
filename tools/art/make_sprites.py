#!/usr/bin/env python3
"""Writes the game's sprites as SVG under assets/Sprites, one file per sprite name.

    python3 tools/art/make_sprites.py            # rewrite every sprite
    python3 tools/art/make_sprites.py --sheet DIR  # also render contact sheets into DIR
                                                   # (needs the contact-sheet target built)

The style helpers live in svgkit.py; the figures in characters.py, icons.py, fx.py, bgs.py and
ui.py. To add a sprite: write a function that draws it on an Art, and list its name in the
folder's table below. The content check fails on any sprite name the game asks for that has
no file here.
"""

import argparse
import csv
import glob
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import bgs  # noqa: E402
import characters as ch  # noqa: E402
import fx  # noqa: E402
import icons  # noqa: E402
import ui  # noqa: E402

SPRITES = os.path.join(ROOT, "assets", "Sprites")
TABLES = os.path.join(ROOT, "assets", "DataTables")


def table(name):
    with open(os.path.join(TABLES, name + ".csv"), encoding="utf-8") as fh:
        return list(csv.DictReader(fh))


def catalogue():
    """{folder: {name: drawing function}}."""
    out = {"Characters": {}, "Icons": {}, "Bgs": {}, "Fx": {}, "Ui": {}}
    c = out["Characters"]
    for hid in ch.HEROES:
        c["Hero_%d" % hid] = (lambda h: lambda: ch.hero(h))(hid)
    for name in ch.ENEMIES:
        c[name] = (lambda n: lambda: ch.enemy(n))(name)
    for row in table("DungeonChart"):
        n = int(row["id"])
        c[row["appear_enemy"]] = (lambda k, at: lambda: ch.dungeon_boss(k, at))(n, row["attr"])
    for shape in ch.SHAPES:
        for attr in ("Red", "Green", "Blue", "None"):
            c["Bg_%s_%s" % (shape, attr)] = (lambda s, at: lambda: ch.token_bg(s, at))(shape, attr)
            c["Frame_%s_%s" % (shape, attr)] = (lambda s, at: lambda: ch.token_frame(s, at))(shape, attr)
    for attr in ("Red", "Green", "Blue", "None"):
        c["MinionFrame_" + attr] = (lambda at: lambda: ch.token_frame("Circle", at, minion=True))(attr)
    for row in table("MinionChart"):
        c[row["model"]] = (lambda n: lambda: ch.minion(n))(row["model"])
    out["Icons"] = icons.catalogue()
    out["Fx"] = fx.catalogue()
    out["Bgs"] = bgs.catalogue()
    out["Ui"] = ui.catalogue()
    return out


def write_all(only=None):
    written = 0
    for folder, entries in catalogue().items():
        if only and folder not in only:
            continue
        d = os.path.join(SPRITES, folder)
        os.makedirs(d, exist_ok=True)
        keep = set()
        for name, draw in sorted(entries.items()):
            text = draw().svg()
            p = os.path.join(d, name + ".svg")
            keep.add(p)
            with open(p, "w", encoding="utf-8", newline="\n") as fh:
                fh.write(text)
            written += 1
        for stale in glob.glob(os.path.join(d, "*.svg")):
            if stale not in keep:
                os.remove(stale)
    return written


def sheets(out_dir):
    tool = os.path.join(ROOT, "build", "release", "contact-sheet")
    os.makedirs(out_dir, exist_ok=True)
    for folder in ("Characters", "Icons", "Bgs", "Fx", "Ui"):
        files = sorted(glob.glob(os.path.join(SPRITES, folder, "*.svg")))
        if not files:
            continue
        cell = 260 if folder == "Bgs" else 140
        subprocess.run([tool, os.path.join(out_dir, folder + ".png"), str(cell)] + files, check=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--sheet", metavar="DIR", help="render contact sheets into DIR")
    ap.add_argument("--only", nargs="*", help="folders to write")
    args = ap.parse_args()
    print("wrote %d sprites" % write_all(args.only))
    if args.sheet:
        sheets(args.sheet)


if __name__ == "__main__":
    main()
