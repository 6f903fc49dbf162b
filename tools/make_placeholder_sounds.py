#!/usr/bin/env python3
"""Writes the placeholder clips the game plays: short tones and noise as 16-bit mono WAV.

Usage: tools/make_placeholder_sounds.py [--assets DIR] [--bgm NAME ...] [--sfx NAME ...]

It writes every clip the code asks for by name, every music and effect name the content list
tools/content/asset_names.json holds (the tables' music and sounds), and any extra names given.
Names without a sound of their own get one chosen by words in the name. The output is
deterministic, so re-running it changes no file.
"""
import argparse
import json
import math
import os
import struct
import wave

RATE = 22050
MUSIC_RATE = 11025  # the loops are low tones; half the rate keeps them small


def tone(freq, seconds, volume=0.5, attack=0.005, decay=None, shape="sine", rate=RATE):
    n = int(rate * seconds)
    out = []
    for i in range(n):
        t = i / rate
        phase = (freq * t) % 1.0
        if shape == "square":
            v = 1.0 if phase < 0.5 else -1.0
        elif shape == "triangle":
            v = 4.0 * abs(phase - 0.5) - 1.0
        else:
            v = math.sin(2 * math.pi * phase)
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if decay:
            env *= math.exp(-t / decay)
        out.append(v * env * volume)
    return out


def sweep(f0, f1, seconds, volume=0.5, decay=None):
    n = int(RATE * seconds)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = f0 + (f1 - f0) * (i / max(1, n - 1))
        phase += f / RATE
        env = min(1.0, t / 0.005) * (math.exp(-t / decay) if decay else 1.0)
        out.append(math.sin(2 * math.pi * phase) * env * volume)
    return out


def noise(seconds, volume=0.5, decay=0.05, seed=1):
    # A fixed linear congruential generator keeps the files identical from run to run.
    n, x, out = int(RATE * seconds), seed, []
    for i in range(n):
        x = (1103515245 * x + 12345) & 0x7FFFFFFF
        out.append(((x / 0x3FFFFFFF) - 1.0) * math.exp(-(i / RATE) / decay) * volume)
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def melody_loop(notes, beat, volume=0.25):
    """A loop of notes (Hz, 0 for a rest) over a bass line, exactly len(notes) beats long."""
    r = MUSIC_RATE
    lead = concat(*[tone(f, beat, volume, decay=beat * 0.6, shape="triangle", rate=r) if f else [0.0] * int(r * beat)
                    for f in notes])
    bass = concat(*[tone(notes[0] / 4 if i % 2 == 0 else notes[0] / 3, beat * 2, volume * 0.6, decay=beat, rate=r)
                    for i in range(len(notes) // 2)])
    return mix(lead, bass)


SFX = {
    "se_button_2": lambda: tone(1200, 0.08, 0.5, decay=0.02),
    "se_enchant_hero_2": lambda: concat(tone(660, 0.12, 0.4, decay=0.1), tone(880, 0.12, 0.4, decay=0.1),
                                        tone(1320, 0.25, 0.4, decay=0.12)),
    "AppearAngel": lambda: concat(*[tone(f, 0.15, 0.35, decay=0.12) for f in (523, 659, 784, 1047)]),
    "se_rebirth": lambda: sweep(220, 1760, 1.0, 0.4, decay=0.6),
    "se_drop_soulstone": lambda: mix(tone(1568, 0.3, 0.35, decay=0.08), tone(2093, 0.3, 0.2, decay=0.06)),
    "BossWarning": lambda: concat(tone(440, 0.2, 0.35, shape="square"), tone(330, 0.2, 0.35, shape="square"),
                                  tone(440, 0.2, 0.35, shape="square"), tone(330, 0.2, 0.35, shape="square")),
    "HitFx": lambda: noise(0.12, 0.5, decay=0.03, seed=7),
    "poly_shoot_arrow": lambda: mix(noise(0.15, 0.3, decay=0.05, seed=3), sweep(900, 400, 0.15, 0.2, decay=0.08)),
    "poly_shoot_magic": lambda: sweep(400, 1600, 0.2, 0.35, decay=0.1),
}

BGM = {
    "promotion_005": lambda: melody_loop([523, 659, 784, 659, 587, 698, 880, 698], 0.5),
    "Time_for_Battle__30s_Loop": lambda: melody_loop([330, 330, 392, 330, 440, 392, 330, 294,
                                                      330, 330, 392, 440, 494, 440, 392, 330], 0.25),
}


def generic_sfx(name):
    """A sound that fits the words of the name, pitched by the name so that no two are alike."""
    n = name.lower()
    f = 400 + (sum(map(ord, name)) % 12) * 60
    seed = sum(map(ord, name))
    if any(w in n for w in ("boom", "explosion", "quake", "thunder")):
        return mix(noise(0.45, 0.5, decay=0.15, seed=seed), sweep(f / 4, f / 8, 0.45, 0.3, decay=0.2))
    if any(w in n for w in ("arrow", "throw", "wind")):
        return mix(noise(0.2, 0.3, decay=0.06, seed=seed), sweep(f * 1.5, f * 0.7, 0.2, 0.2, decay=0.1))
    if any(w in n for w in ("fire", "zap")):
        return mix(noise(0.3, 0.2, decay=0.1, seed=seed), sweep(f, f * 2, 0.3, 0.3, decay=0.15))
    if any(w in n for w in ("heal", "buff", "shield")):
        return concat(*[tone(f * k, 0.1, 0.3, decay=0.08) for k in (1, 1.25, 1.5, 2)])
    if "summon" in n:
        return sweep(f / 2, f * 2, 0.5, 0.35, decay=0.3)
    if "roar" in n:
        return tone(f / 4, 0.5, 0.35, decay=0.25, shape="square")
    if "ice" in n:
        return mix(tone(f * 3, 0.3, 0.3, decay=0.08), tone(f * 4, 0.3, 0.2, decay=0.06))
    return tone(f, 0.2, 0.4, decay=0.07)


def generic_bgm(name):
    base = 220 + (sum(map(ord, name)) % 7) * 30
    steps = (1, 1.25, 1.5, 1.25, 1.125, 1.333, 1.5, 1.333)
    return melody_loop([base * s for s in steps], 0.5)


def write(path, samples, rate=RATE):
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)


def listed_names(path):
    try:
        with open(path, encoding="utf-8") as f:
            names = json.load(f)
    except (OSError, ValueError):
        return [], []
    return names.get("bgm", []), names.get("sfx", [])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--assets", default=os.path.join(here, "..", "assets"))
    ap.add_argument("--bgm", nargs="*", default=[], help="extra music names")
    ap.add_argument("--sfx", nargs="*", default=[], help="extra effect names")
    args = ap.parse_args()
    listed_bgm, listed_sfx = listed_names(os.path.join(here, "content", "asset_names.json"))
    sfx = sorted(set(SFX) | set(listed_sfx) | set(args.sfx))
    bgm = sorted(set(BGM) | set(listed_bgm) | set(args.bgm))
    for name in sfx:
        write(os.path.join(args.assets, "Sounds", "Sfx", name + ".wav"), SFX.get(name, lambda: generic_sfx(name))())
    for name in bgm:
        write(os.path.join(args.assets, "Sounds", "Bgm", name + ".wav"), BGM.get(name, lambda: generic_bgm(name))(),
              MUSIC_RATE)


if __name__ == "__main__":
    main()
