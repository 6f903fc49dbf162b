#!/usr/bin/env python3
"""Synthesises the game's sounds: designed effects and the music loops, as 16-bit mono WAV.

Usage: tools/make_sounds.py [--assets DIR] [--check]

Effects are short recipes below, one per clip name. Music is written from the note data in
tools/sounds/music.json: a melody over chords, with a bass, a broken-chord or held pad and a
light drum, mixed below the effects. Every music and effect name that tools/content/asset_names.json
lists (the tables' and the code's clips) must have a recipe or a tune; a name without one stops
the tool. The output is deterministic: re-running it changes no file. --check only validates the
note data and the names.
"""
import argparse
import array
import json
import math
import os
import sys
import wave

SFX_RATE = 22050
MUSIC_RATE = 16000  # the loops are long; this rate keeps them small and still clear
SFX_PEAK = 0.85
MUSIC_PEAK = 0.42   # music sits well below the effects

HERE = os.path.dirname(os.path.abspath(__file__))
TWO_PI = 2 * math.pi


# ---- building blocks -------------------------------------------------------------------------

class Noise:
    """A fixed linear congruential generator, so every run writes the same bytes."""

    def __init__(self, seed):
        self.x = seed & 0x7FFFFFFF

    def next(self):
        self.x = (1103515245 * self.x + 12345) & 0x7FFFFFFF
        return self.x / 0x3FFFFFFF - 1.0


def buffer(seconds, rate):
    return array.array("d", bytes(8 * int(seconds * rate)))


def wavetable(kind, max_harmonic):
    """One cycle of a soft waveform made of the harmonics below the limit (no aliasing)."""
    size = 512
    table = [0.0] * size
    if kind == "sine":
        harmonics = [(1, 1.0)]
    elif kind == "square":  # odd harmonics, rolled off a little more than a hard square
        harmonics = [(k, 1.0 / k ** 1.15) for k in range(1, max_harmonic + 1, 2)]
    elif kind == "triangle":
        harmonics = [(k, ((-1) ** ((k - 1) // 2)) / (k * k)) for k in range(1, max_harmonic + 1, 2)]
    elif kind == "saw":
        harmonics = [(k, 1.0 / k) for k in range(1, max_harmonic + 1)]
    else:
        raise ValueError("unknown waveform " + kind)
    for k, a in harmonics:
        for i in range(size):
            table[i] += a * math.sin(TWO_PI * k * i / size)
    peak = max(abs(v) for v in table) or 1.0
    return [v / peak for v in table]


_TABLES = {}


def table_for(kind, freq, rate):
    limit = max(1, int(rate * 0.45 / max(freq, 1.0)))
    limit = min(limit, 15)
    key = (kind, limit)
    if key not in _TABLES:
        _TABLES[key] = wavetable(kind, limit)
    return _TABLES[key]


def add_tone(buf, rate, start, seconds, freq, volume, kind="sine", attack=0.005, decay=None, release=0.02,
             slide_to=None, vibrato=0.0, wrap=False):
    """Adds a note: a wavetable voice with an attack, an optional exponential decay and a short
    release, optionally gliding to another pitch. With wrap, what passes the end comes round to
    the start (seamless loops)."""
    n = int(seconds * rate)
    first = int(start * rate)
    size = len(buf)
    table = table_for(kind, max(freq, slide_to or freq), rate)
    tlen = len(table)
    phase = 0.0
    rel_n = max(1, int(release * rate))
    att_n = max(1, int(attack * rate))
    for i in range(n):
        t = i / rate
        f = freq if slide_to is None else freq * (slide_to / freq) ** (i / max(1, n - 1))
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TWO_PI * 5.5 * t)
        phase += f / rate
        env = 1.0 if i >= att_n else i / att_n
        if decay:
            env *= math.exp(-t / decay)
        if i > n - rel_n:
            env *= (n - i) / rel_n
        j = first + i
        if j >= size:
            if not wrap:
                break
            j %= size
        buf[j] += volume * env * table[int(phase * tlen) % tlen]


def add_noise(buf, rate, start, seconds, volume, decay=0.05, seed=1, color=0.0, attack=0.001, wrap=False):
    """Adds a noise burst. color > 0 darkens it (one-pole low-pass), color < 0 brightens it
    (the difference of neighbours, a high-pass)."""
    rng = Noise(seed)
    n = int(seconds * rate)
    first = int(start * rate)
    size = len(buf)
    low, prev = 0.0, 0.0
    att_n = max(1, int(attack * rate))
    for i in range(n):
        t = i / rate
        x = rng.next()
        if color > 0:
            low += (x - low) * (1.0 - color)
            v = low * (1.0 + 2.0 * color)
        elif color < 0:
            v, prev = (x - prev) * 0.5, x
        else:
            v = x
        env = math.exp(-t / decay) * (1.0 if i >= att_n else i / att_n)
        j = first + i
        if j >= size:
            if not wrap:
                break
            j %= size
        buf[j] += volume * env * v


def normalise(buf, peak):
    top = max((abs(v) for v in buf), default=0.0)
    if top > 0:
        k = peak / top
        for i in range(len(buf)):
            buf[i] *= k
    return buf


def fade_edges(buf, rate, fade_in=0.002, fade_out=0.01):
    n = len(buf)
    a, b = int(fade_in * rate), int(fade_out * rate)
    for i in range(min(a, n)):
        buf[i] *= i / a
    for i in range(min(b, n)):
        buf[n - 1 - i] *= i / b
    return buf


NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_freq(name):
    """'C5', 'F#4', 'Bb3' to Hz (A4 = 440)."""
    letter = name[0].upper()
    if letter not in NOTE_INDEX:
        raise ValueError("bad note " + name)
    rest = name[1:]
    semis = NOTE_INDEX[letter]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    midi = 12 * (octave + 1) + semis
    return 440.0 * 2 ** ((midi - 69) / 12)


# ---- effects ---------------------------------------------------------------------------------

def sfx(seconds):
    return buffer(seconds, SFX_RATE)


R = SFX_RATE


def arrow_shot():  # attack: a dry whoosh with a plucked string
    b = sfx(0.09)
    add_noise(b, R, 0, 0.09, 0.5, decay=0.025, seed=3, color=-1)
    add_tone(b, R, 0, 0.07, 760, 0.45, "triangle", decay=0.025, slide_to=380)
    return b


def magic_shot():  # attack: a bright rising zip
    b = sfx(0.11)
    add_tone(b, R, 0, 0.11, 520, 0.5, "sine", decay=0.05, slide_to=1500, vibrato=0.02)
    add_tone(b, R, 0.01, 0.09, 1040, 0.2, "triangle", decay=0.03, slide_to=2600)
    return b


def hit():  # hit: a noise burst over a pitched thud
    b = sfx(0.1)
    add_noise(b, R, 0, 0.1, 0.7, decay=0.018, seed=7)
    add_tone(b, R, 0, 0.1, 190, 0.8, "sine", decay=0.04, slide_to=95)
    return b


def boom(seconds=0.32, seed=11):  # a heavy hit: dark noise and a falling body
    b = sfx(seconds)
    add_noise(b, R, 0, seconds, 0.8, decay=seconds * 0.3, seed=seed, color=0.6)
    add_tone(b, R, 0, seconds, 110, 0.9, "sine", decay=seconds * 0.35, slide_to=38)
    add_noise(b, R, 0, 0.03, 0.4, decay=0.01, seed=seed + 1)
    return b


def explosion():
    b = boom(0.5, 17)
    add_noise(b, R, 0.04, 0.45, 0.35, decay=0.12, seed=19, color=0.3)
    return b


def button():  # a soft wooden click
    b = sfx(0.05)
    add_tone(b, R, 0, 0.05, 1250, 0.6, "sine", decay=0.012, slide_to=900)
    add_noise(b, R, 0, 0.01, 0.25, decay=0.003, seed=5)
    return b


def coin():  # a two-note chime
    b = sfx(0.32)
    for start, f in ((0.0, note_freq("B5")), (0.07, note_freq("E6"))):
        add_tone(b, R, start, 0.25, f, 0.5, "sine", attack=0.002, decay=0.09)
        add_tone(b, R, start, 0.2, f * 2.76, 0.12, "sine", attack=0.002, decay=0.04)
    return b


def level_up():  # a rising three-note arpeggio with a glint on top
    b = sfx(0.42)
    for k, name in enumerate(("C5", "E5", "G5")):
        add_tone(b, R, 0.07 * k, 0.2, note_freq(name), 0.42, "square", attack=0.003, decay=0.08)
    add_tone(b, R, 0.21, 0.21, note_freq("C6"), 0.35, "triangle", attack=0.003, decay=0.1)
    return b


def phrase(notes, kind, step, length, volume=0.4):
    b = sfx(step * (len(notes) - 1) + length)
    for k, name in enumerate(notes):
        add_tone(b, R, step * k, length, note_freq(name), volume, kind, attack=0.004, decay=length * 0.45)
        add_tone(b, R, step * k, length, note_freq(name) / 2, volume * 0.45, "triangle", attack=0.004,
                 decay=length * 0.5)
    return b


def victory():  # four notes in major, the last held
    return phrase(("G4", "C5", "E5", "G5"), "square", 0.11, 0.42)


def warning():  # a falling minor four-note alarm, twice
    b = sfx(0.9)
    for rep in range(2):
        for k, name in enumerate(("E5", "C5", "E5", "B4")):
            add_tone(b, R, rep * 0.44 + k * 0.1, 0.1, note_freq(name), 0.35, "square", attack=0.004, release=0.01)
    return b


def summon():  # a sweep up through a shimmer and a soft poof
    b = sfx(0.45)
    add_tone(b, R, 0, 0.4, 260, 0.45, "triangle", decay=0.25, slide_to=1040, vibrato=0.015)
    add_tone(b, R, 0.05, 0.35, 520, 0.2, "sine", decay=0.15, slide_to=2080)
    add_noise(b, R, 0.3, 0.15, 0.25, decay=0.05, seed=23, color=0.5)
    return b


def skill_summon():
    b = summon()
    add_noise(b, R, 0, 0.08, 0.35, decay=0.02, seed=29, color=0.4)
    return b


def angel():  # a harp run up the major scale
    b = sfx(0.62)
    for k, name in enumerate(("C5", "D5", "E5", "G5", "A5", "C6", "E6")):
        add_tone(b, R, 0.05 * k, 0.3, note_freq(name), 0.28, "triangle", attack=0.002, decay=0.12)
    return b


def rebirth():  # ascension: a swell into the major phrase
    b = sfx(1.0)
    add_tone(b, R, 0, 0.5, 196, 0.3, "saw", attack=0.3, decay=0.4, slide_to=392)
    v = victory()
    start = int(0.42 * R)
    for i, x in enumerate(v):
        if start + i < len(b):
            b[start + i] += x
    return b


def buff():  # three quick rising notes, bright
    b = sfx(0.32)
    for k, name in enumerate(("E5", "A5", "C#6")):
        add_tone(b, R, 0.06 * k, 0.2, note_freq(name), 0.35, "triangle", attack=0.003, decay=0.08)
    add_noise(b, R, 0.1, 0.2, 0.06, decay=0.06, seed=31, color=-1)
    return b


def enemy_heal():  # a soft rising chime
    b = sfx(0.35)
    add_tone(b, R, 0, 0.3, note_freq("A4"), 0.4, "sine", attack=0.02, decay=0.12, slide_to=note_freq("E5"))
    add_tone(b, R, 0.1, 0.25, note_freq("A5"), 0.2, "sine", attack=0.01, decay=0.08)
    return b


def roar():  # a growl: a low buzz shaken by noise
    b = sfx(0.55)
    add_tone(b, R, 0, 0.55, 92, 0.6, "saw", attack=0.04, decay=0.3, slide_to=70, vibrato=0.06)
    add_noise(b, R, 0, 0.5, 0.3, decay=0.2, seed=37, color=0.7, attack=0.03)
    return b


def shield():  # a metallic clang: partials that do not line up
    b = sfx(0.36)
    for f, v in ((420, 0.4), (1130, 0.25), (1710, 0.18), (2630, 0.1)):
        add_tone(b, R, 0, 0.36, f, v, "sine", attack=0.001, decay=0.1)
    add_noise(b, R, 0, 0.02, 0.3, decay=0.005, seed=41, color=-1)
    return b


def fire():  # a crackling rush over a low roar
    b = sfx(0.42)
    add_noise(b, R, 0, 0.42, 0.5, decay=0.15, seed=43, color=0.5, attack=0.02)
    add_tone(b, R, 0, 0.4, 150, 0.4, "saw", attack=0.02, decay=0.15, slide_to=90)
    rng = Noise(47)
    for k in range(6):
        add_noise(b, R, 0.03 + 0.06 * k + 0.02 * rng.next(), 0.02, 0.35, decay=0.004, seed=53 + k, color=-1)
    return b


def ice():  # a crystalline tinkle
    b = sfx(0.38)
    for k, f in enumerate((2093, 2637, 3136, 2349)):
        add_tone(b, R, 0.045 * k, 0.2, f, 0.25, "sine", attack=0.001, decay=0.05)
    add_noise(b, R, 0, 0.3, 0.08, decay=0.08, seed=59, color=-1)
    return b


def quake():  # a long low rumble
    b = sfx(0.65)
    add_noise(b, R, 0, 0.65, 0.8, decay=0.25, seed=61, color=0.85, attack=0.03)
    add_tone(b, R, 0, 0.6, 60, 0.6, "sine", attack=0.02, decay=0.3, slide_to=40, vibrato=0.08)
    return b


def thunder():  # a bright crack and its rumble
    b = sfx(0.55)
    add_noise(b, R, 0, 0.06, 0.9, decay=0.015, seed=67, color=-1)
    add_noise(b, R, 0.03, 0.5, 0.6, decay=0.18, seed=71, color=0.8)
    add_tone(b, R, 0.03, 0.45, 75, 0.4, "sine", decay=0.2, slide_to=45)
    return b


def wind():  # a band of noise that swells and passes
    b = sfx(0.46)
    add_noise(b, R, 0, 0.46, 0.6, decay=0.2, seed=73, color=0.55, attack=0.12)
    add_tone(b, R, 0, 0.44, 620, 0.12, "sine", attack=0.1, decay=0.2, slide_to=900, vibrato=0.04)
    return b


def zap():  # an electric buzz falling fast
    b = sfx(0.26)
    add_tone(b, R, 0, 0.26, 1400, 0.4, "square", attack=0.002, decay=0.09, slide_to=300, vibrato=0.12)
    add_noise(b, R, 0, 0.1, 0.2, decay=0.03, seed=79, color=-1)
    return b


def skill_arrow():  # a volley: three shots close together
    b = sfx(0.22)
    for k in range(3):
        add_noise(b, R, 0.05 * k, 0.08, 0.4, decay=0.022, seed=83 + k, color=-1)
        add_tone(b, R, 0.05 * k, 0.06, 820 - 60 * k, 0.35, "triangle", decay=0.022, slide_to=400)
    return b


def throw():  # a low whoosh
    b = sfx(0.14)
    add_noise(b, R, 0, 0.14, 0.55, decay=0.05, seed=89, color=0.4, attack=0.02)
    add_tone(b, R, 0, 0.12, 330, 0.3, "triangle", decay=0.05, slide_to=180)
    return b


SFX = {
    "poly_shoot_arrow": arrow_shot,
    "poly_shoot_magic": magic_shot,
    "HitFx": hit,
    "se_boom": boom,
    "se_explosion": explosion,
    "se_button_2": button,
    "se_drop_soulstone": coin,
    "se_enchant_hero_2": level_up,
    "se_rebirth": rebirth,
    "BossWarning": warning,
    "se_summon": summon,
    "se_skill_summon": skill_summon,
    "AppearAngel": angel,
    "se_buff": buff,
    "se_skill_buff": buff,
    "se_enemy_heal": enemy_heal,
    "se_enemy_roar": roar,
    "se_enemy_shield": shield,
    "se_skill_fire": fire,
    "se_skill_ice": ice,
    "se_skill_quake": quake,
    "se_skill_thunder": thunder,
    "se_skill_wind": wind,
    "se_skill_zap": zap,
    "se_skill_arrow": skill_arrow,
    "se_skill_throw": throw,
}

# Frequent, small sounds sit lower so the battle does not tire the ear.
SFX_GAIN = {"se_button_2": 0.6, "poly_shoot_arrow": 0.7, "poly_shoot_magic": 0.7, "HitFx": 0.8,
            "se_drop_soulstone": 0.75}


# ---- music -----------------------------------------------------------------------------------

CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10)}
BEATS_PER_BAR = 4


def parse_chord(name):
    """'C', 'F#m', 'Bb7' to (root MIDI number in octave 3, intervals)."""
    root = name[0]
    i = 1
    semis = NOTE_INDEX.get(root.upper())
    if semis is None:
        raise ValueError("bad chord " + name)
    while i < len(name) and name[i] in "#b":
        semis += 1 if name[i] == "#" else -1
        i += 1
    quality = name[i:]
    if quality not in CHORD_SHAPES:
        raise ValueError("bad chord " + name)
    return 48 + semis, CHORD_SHAPES[quality]


def parse_bar(text, where):
    if "|" not in text:
        raise ValueError(where + ": a bar is 'CHORDS | NOTES'")
    chords_text, notes_text = text.split("|", 1)
    chords = [parse_chord(c) for c in chords_text.split()]
    if not chords or len(chords) > 2:
        raise ValueError(where + ": one or two chords a bar")
    notes, total = [], 0.0
    for token in notes_text.split():
        name, _, beats = token.partition(":")
        length = float(beats)
        if length <= 0:
            raise ValueError(where + ": note " + token + " has no length")
        notes.append((None if name == "-" else note_freq(name), total, length))
        total += length
    if abs(total - BEATS_PER_BAR) > 1e-6:
        raise ValueError("%s: the notes fill %g beats, not %d" % (where, total, BEATS_PER_BAR))
    return chords, notes


def parse_tune(name, tune):
    bars = []
    for part in tune["form"]:
        phrase_bars = tune["phrases"].get(part)
        if phrase_bars is None:
            raise ValueError("%s: the form names a phrase %s that is not there" % (name, part))
        for k, bar in enumerate(phrase_bars):
            bars.append(parse_bar(bar, "%s %s bar %d" % (name, part, k + 1)))
    if not 8 <= len(bars) <= 32:
        raise ValueError("%s: %d bars; a loop has 8 to 32" % (name, len(bars)))
    drums = tune.get("drums", "")
    if len(drums) != 8 or any(c not in "ksh." for c in drums):
        raise ValueError(name + ": drums are eight steps of k, s, h or .")
    return bars


def midi_freq(m):
    return 440.0 * 2 ** ((m - 69) / 12)


def render_tune(name, tune):
    bars = parse_tune(name, tune)
    rate = MUSIC_RATE
    beat = 60.0 / float(tune["bpm"])
    bar_len = beat * BEATS_PER_BAR
    buf = buffer(bar_len * len(bars), rate)
    lead_kind = tune.get("lead", "square")
    pad = tune.get("pad", "arp")
    for b, (chords, notes) in enumerate(bars):
        t0 = b * bar_len
        # Melody.
        for freq, at, length in notes:
            if freq is None:
                continue
            seconds = length * beat
            add_tone(buf, rate, t0 + at * beat, seconds * 0.92, freq, 0.30, lead_kind, attack=0.008,
                     decay=max(0.18, seconds * 0.9), release=0.03, vibrato=0.004 if length >= 1.5 else 0.0,
                     wrap=True)
        span = bar_len / len(chords)
        for c, (root, shape) in enumerate(chords):
            ts = t0 + c * span
            # Bass: root on the beat, fifth on the off-beats.
            steps = int(round(span / beat))
            for s in range(steps):
                m = root - 12 + (0 if s % 2 == 0 else 7)
                add_tone(buf, rate, ts + s * beat, beat * 0.85, midi_freq(m), 0.30, "triangle", attack=0.006,
                         decay=beat * 0.8, release=0.03, wrap=True)
            # Harmony.
            voicing = [root + 12 + i for i in shape[:3]]
            if pad == "hold":
                for m in voicing:
                    add_tone(buf, rate, ts, span * 0.98, midi_freq(m), 0.07, "triangle", attack=0.08, release=0.1,
                             wrap=True)
            else:
                order = [0, 1, 2, 1] if pad == "arp" else [2, 1, 0, 1]
                kind = "triangle" if pad == "arp" else "sine"
                for s in range(int(round(span / (beat / 2)))):
                    m = voicing[order[s % 4]] + (12 if pad == "bell" else 0)
                    add_tone(buf, rate, ts + s * beat / 2, beat * 0.45, midi_freq(m), 0.09, kind, attack=0.004,
                             decay=beat * 0.3, release=0.02, wrap=True)
        # Drums, one bar of eighths.
        for s, hit in enumerate(tune["drums"]):
            at = t0 + s * beat / 2
            if hit == "k":
                add_tone(buf, rate, at, 0.12, 120, 0.45, "sine", attack=0.001, decay=0.05, slide_to=45, wrap=True)
            elif hit == "s":
                add_noise(buf, rate, at, 0.12, 0.2, decay=0.035, seed=97 + b * 8 + s, color=0.2, wrap=True)
                add_tone(buf, rate, at, 0.08, 200, 0.12, "sine", attack=0.001, decay=0.03, wrap=True)
            elif hit == "h":
                add_noise(buf, rate, at, 0.04, 0.08, decay=0.01, seed=101 + b * 8 + s, color=-1, wrap=True)
    return normalise(buf, MUSIC_PEAK)


# ---- output ----------------------------------------------------------------------------------

def write(path, samples, rate):
    data = array.array("h", (int(round(max(-1.0, min(1.0, s)) * 32767)) for s in samples))
    if sys.byteorder != "little":
        data.byteswap()
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data.tobytes())


def listed_names():
    with open(os.path.join(HERE, "content", "asset_names.json"), encoding="utf-8") as f:
        names = json.load(f)
    return names.get("bgm", []), names.get("sfx", [])


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--assets", default=os.path.join(HERE, "..", "assets"))
    ap.add_argument("--check", action="store_true", help="validate the note data and the names only")
    args = ap.parse_args()
    with open(os.path.join(HERE, "sounds", "music.json"), encoding="utf-8") as f:
        tunes = json.load(f)["tunes"]
    bgm, sfx_names = listed_names()
    missing = [n for n in bgm if n not in tunes] + [n for n in sfx_names if n not in SFX]
    if missing:
        sys.exit("make_sounds: no tune or recipe for " + ", ".join(missing))
    for name, tune in tunes.items():
        parse_tune(name, tune)
    if args.check:
        return
    for name in sorted(SFX):
        clip = normalise(fade_edges(SFX[name](), SFX_RATE), SFX_PEAK * SFX_GAIN.get(name, 1.0))
        write(os.path.join(args.assets, "Sounds", "Sfx", name + ".wav"), clip, SFX_RATE)
    for name in sorted(tunes):
        write(os.path.join(args.assets, "Sounds", "Bgm", name + ".wav"), render_tune(name, tunes[name]), MUSIC_RATE)


if __name__ == "__main__":
    main()
