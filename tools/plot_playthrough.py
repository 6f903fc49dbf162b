#!/usr/bin/env python3
"""Draws the scripted player's stage over game time (CSV: game minutes,stage) as a PNG."""
import csv
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


def main(src: str, dst: str) -> None:
    with open(src, newline="") as f:
        rows = [(float(r["game minutes"]), int(r["stage"])) for r in csv.DictReader(f)]
    fig, ax = plt.subplots(figsize=(8, 4), dpi=100)
    best, tops = 0, []
    for _, s in rows:
        best = max(best, s)
        tops.append(best)
    ax.plot([m for m, _ in rows], [s for _, s in rows], color="#3070c0", linewidth=0.8, label="stage")
    ax.plot([m for m, _ in rows], tops, color="#203050", linewidth=1.2, label="best stage")
    ax.axvline(45, color="#c04030", linestyle="--", linewidth=1, label="stage 30 goal (45 min)")
    ax.axvline(120, color="#30a050", linestyle="--", linewidth=1, label="dungeon clear goal (2 h)")
    ax.axhline(30, color="#808080", linestyle=":", linewidth=1)
    ax.axhline(200, color="#808080", linestyle=":", linewidth=1)
    ax.set_xlabel("game time (minutes)")
    ax.set_ylabel("stage")
    ax.set_title("Scripted player: stage over game time")
    ax.legend(loc="upper left")
    ax.grid(alpha=0.3)
    fig.tight_layout()
    fig.savefig(dst)
    print(f"plot: {dst}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
