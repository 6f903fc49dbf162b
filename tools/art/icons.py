"""Icons: currencies, rewards, power-ups, relics, castles, equipment, bar buttons, stars and
locks. 128 x 128 with the pivot at the centre; buttons are 200 x 90."""

import json
import math
import os

from svgkit import (ATTR, ENCHANT, GOLD, GOLD_RIM, MAGICITE, SKIN, SOUL, STEEL, WHITE, WOOD, Art, about, bolt, circle,
                    drop, ellipse, f, flame, light, line, mix, path, poly, rect, regular, shade, star_points)

S = 128
HERE = os.path.dirname(os.path.abspath(__file__))
GRADES = ["#9E9E9E", "#4CAF50", "#3F7FE0", "#9C5CE6", "#F08A3C"]


def art():
    return Art(S, S, stroke=4.5)


# Pieces ----------------------------------------------------------------------------------------

def coin(a, cx=64, cy=64, r=44, mark=True):
    a.solid(circle(cx, cy, r), GOLD, edge=line(GOLD_RIM))
    a.add(circle(cx, cy, r * 0.72).el(fill="none", stroke=GOLD_RIM, stroke_width=max(2, r * 0.08)))
    if mark:
        a.solid(poly(star_points(cx, cy, r * 0.42, 0.5)), mix(GOLD, "#FFFFFF", 0.25), sw=max(1.5, r * 0.05),
                hl=False)


def gem(a, c, cx=64, cy=64, s=46):
    top = [(cx - s * 0.7, cy - s * 0.3), (cx - s * 0.35, cy - s * 0.75), (cx + s * 0.35, cy - s * 0.75),
           (cx + s * 0.7, cy - s * 0.3), (cx, cy + s * 0.85)]
    a.solid(poly(top), c)
    a.flat(poly([(cx - s * 0.7, cy - s * 0.3), (cx + s * 0.7, cy - s * 0.3), (cx, cy + s * 0.85)]), shade(c),
           opacity=0.55)
    a.flat(poly([(cx - s * 0.35, cy - s * 0.75), (cx - s * 0.1, cy - s * 0.3), (cx - s * 0.7, cy - s * 0.3)]),
           light(c), opacity=0.9)
    a.add(poly(top).el(fill="none", stroke=line(c), stroke_width=a.sw, stroke_linejoin="round"))


def arrow_up(a, cx, cy, s, c):
    pts = [(cx, cy - s), (cx + s * 0.8, cy - s * 0.1), (cx + s * 0.35, cy - s * 0.1), (cx + s * 0.35, cy + s),
           (cx - s * 0.35, cy + s), (cx - s * 0.35, cy - s * 0.1), (cx - s * 0.8, cy - s * 0.1)]
    a.solid(poly(pts), c)


def sword(a, cx, cy, s, blade=STEEL, hilt=WOOD, rot=-45):
    def draw(b):
        b.solid(poly([(cx - s * 0.16, cy + s * 0.3), (cx - s * 0.16, cy - s * 0.78), (cx, cy - s),
                      (cx + s * 0.16, cy - s * 0.78), (cx + s * 0.16, cy + s * 0.3)]), blade)
        b.solid(rect(cx - s * 0.38, cy + s * 0.28, s * 0.76, s * 0.14, s * 0.06), GOLD, sw=b.sw * 0.8, hl=False)
        b.solid(rect(cx - s * 0.08, cy + s * 0.42, s * 0.16, s * 0.38, s * 0.05), hilt, sw=b.sw * 0.8, hl=False)
        b.solid(circle(cx, cy + s * 0.86, s * 0.1), GOLD, sw=b.sw * 0.7, hl=False)
    a.group("rotate(%s %s %s)" % (f(rot + 45), f(cx), f(cy)), draw)


def book(a, c, mark=None):
    a.solid(rect(28, 22, 72, 86, 8), c)
    a.flat(rect(34, 96, 62, 8, 2), "#FFF8E1")
    a.flat(rect(28, 22, 10, 86, 4), shade(c))
    if mark == "star":
        a.solid(poly(star_points(68, 58, 18, 0.5)), GOLD, sw=2.5, hl=False)
    elif mark == "coin":
        coin(a, 68, 58, 16, mark=False)
    elif mark == "eye":
        a.solid(ellipse(68, 58, 20, 12), WHITE, sw=2.5, hl=False)
        a.flat(circle(68, 58, 7), "#7E57C2")
    elif mark == "clock":
        a.solid(circle(68, 58, 18), "#FFF8E1", sw=2.5, hl=False)
        a.stroke("M68 58 L68 46 M68 58 L76 62", line(c), 3.5)


def plain_disc(a, c, mark=None):
    a.solid(circle(64, 64, 44), c)
    if mark == "flame":
        a.solid(flame(64, 66, 26), "#FFE0B2", sw=3, hl=False)
    elif mark == "leaf":
        a.group("rotate(35 64 64)", lambda b: b.solid(path("M64 34 Q90 64 64 94 Q38 64 64 34 Z", (38, 34, 90, 94)),
                                                          "#E8F5E9", sw=3, hl=False))
        a.stroke("M52 80 L76 48", shade(c), 3)
    elif mark == "drop":
        a.solid(drop(64, 62, 26), "#E3F2FD", sw=3, hl=False)
    elif mark == "dot":
        a.solid(circle(64, 64, 14), "#E0E0E0", sw=3, hl=False)


# Currencies and rewards ------------------------------------------------------------------------

def gold():
    a = art()
    coin(a)
    return a


def soul_stone():
    a = art()
    a.flat(circle(64, 64, 50), SOUL, opacity=0.18)
    d = "M64 14 Q96 46 90 78 Q84 108 64 112 Q44 108 38 78 Q32 46 64 14 Z"
    a.solid(path(d, (34, 14, 94, 112)), SOUL)
    a.solid(flame(64, 80, 16), "#E1CCFF", sw=2, hl=False)
    return a


def magicite():
    a = art()
    a.solid(poly([(64, 10), (92, 44), (80, 112), (48, 112), (36, 44)]), MAGICITE)
    a.flat(poly([(64, 10), (64, 112), (48, 112), (36, 44)]), light(MAGICITE), opacity=0.5)
    a.solid(poly([(30, 70), (42, 58), (50, 104), (34, 108)]), shade(MAGICITE), sw=3.5)
    a.solid(poly([(98, 70), (86, 58), (78, 104), (94, 108)]), shade(MAGICITE), sw=3.5)
    return a


def enchant_stone():
    a = art()
    a.solid(path("M24 70 Q20 30 60 24 Q104 18 106 62 Q110 104 64 108 Q26 110 24 70 Z", (20, 18, 110, 110)), ENCHANT)
    a.stroke("M64 42 L64 90 M46 54 L82 78 M82 54 L46 78", "#FFF3E0", 6)
    return a


def gain_gold():
    a = art()
    for i, y in enumerate((96, 82, 68)):
        a.solid(ellipse(54, y, 34, 12), GOLD, sw=3.5, edge=line(GOLD_RIM))
    coin(a, 54, 48, 24)
    arrow_up(a, 96, 58, 22, ATTR["Green"])
    return a


def game_speed():
    a = art()
    for x in (30, 62):
        a.solid(poly([(x, 30), (x + 38, 64), (x, 98)]), ATTR["Green"])
    return a


def auto_skill():
    a = art()
    a.solid(circle(64, 64, 44), "#7E57C2")
    a.add(circle(64, 64, 30).el(fill="none", stroke="#D1C4E9", stroke_width=6, stroke_dasharray="14 8"))
    a.solid(bolt(64, 64, 28), "#FFE082", sw=3, hl=False)
    return a


# Power-ups of the slots' basic attack -------------------------------------------------------------

def pu_frame(a):
    a.solid(rect(10, 10, 108, 108, 22), "#34406A", hl=False)
    a.flat(rect(18, 16, 92, 8, 4), "#4A5A88")


def power_up(kind):
    a = art()
    pu_frame(a)
    c = "#FFD54F"
    if kind == "Front":
        for x in (44, 64, 84):
            arrow_up(a, x, 64, 22, c)
    elif kind == "Multi":
        for rot in (-30, 0, 30):
            a.group("rotate(%d 64 96)" % rot, lambda b: arrow_up(b, 64, 54, 22, c))
    elif kind == "Diagonal":
        for rot in (-40, 40):
            a.group("rotate(%d 64 100)" % rot, lambda b: arrow_up(b, 64, 58, 22, c))
    elif kind == "AtkUp":
        sword(a, 58, 66, 40)
        arrow_up(a, 92, 44, 16, ATTR["Green"])
    elif kind == "Boom":
        a.solid(poly(star_points(64, 64, 46, 0.55, 10)), "#FF7043")
        a.solid(poly(star_points(64, 64, 24, 0.55, 8)), "#FFE082", sw=2.5, hl=False)
    elif kind == "Bounce":
        a.stroke("M22 90 L52 36 L80 86 L106 40", line(c), 12)
        a.stroke("M22 90 L52 36 L80 86 L106 40", c, 7)
        a.solid(poly([(96, 34), (112, 30), (110, 48)]), c, sw=3)
    elif kind == "Piercing":
        a.solid(circle(64, 70, 22), ATTR["Red"])
        a.stroke("M64 112 L64 22", line(c), 10)
        a.stroke("M64 112 L64 22", c, 5.5)
        a.solid(poly([(52, 30), (64, 10), (76, 30)]), c, sw=3)
    elif kind == "Push":
        for i, r in enumerate((18, 30, 42)):
            a.stroke("M%s %s A%s %s 0 0 1 %s %s" % (f(64 - r), f(84), f(r), f(r), f(64 + r), f(84)),
                     c if i % 2 == 0 else "#FFB74D", 8)
        a.solid(rect(56, 84, 16, 22, 4), c, sw=3)
    elif kind == "Size":
        a.solid(circle(64, 64, 16), ATTR["Blue"])
        for rot in (45, 135, 225, 315):
            a.group("rotate(%d 64 64)" % rot, lambda b: arrow_up(b, 64, 26, 12, c))
    return a


def power_up_button():
    a = art()
    a.solid(circle(64, 64, 48), ATTR["Green"])
    arrow_up(a, 64, 62, 30, "#FFF59D")
    return a


def power_up_frame():
    a = art()
    a.add(circle(64, 64, 52).el(fill="none", stroke="#FFF59D", stroke_width=9, opacity=0.85))
    a.add(circle(64, 64, 52).el(fill="none", stroke=WHITE, stroke_width=3))
    for ang in range(0, 360, 45):
        x, y = 64 + 58 * math.cos(math.radians(ang)), 64 + 58 * math.sin(math.radians(ang))
        a.flat(poly(star_points(x, y, 8, 0.35, 4)), WHITE)
    return a


# Relics and castle buildings ---------------------------------------------------------------------

def relic(kind):
    a = art()
    if kind == "AutoHammer":
        a.group("rotate(-35 64 64)", lambda b: (b.solid(rect(58, 40, 12, 70, 4), WOOD),
                                                 b.solid(rect(30, 18, 68, 32, 8), STEEL),
                                                 b.solid(circle(64, 34, 8), ATTR["Blue"], sw=2.5, hl=False)))
    elif kind == "Chronicle":
        book(a, "#8E3B46", "star")
    elif kind == "CursedIdol":
        a.solid(path("M40 112 L44 40 Q64 14 84 40 L88 112 Z", (40, 14, 88, 112)), "#6D6A5E")
        a.flat(ellipse(54, 52, 6, 8), "#B388FF")
        a.flat(ellipse(74, 52, 6, 8), "#B388FF")
        a.stroke("M52 80 Q64 72 76 80", "#2E2A22", 4)
        a.flat(circle(64, 64, 46), "#B388FF", opacity=0.12)
    elif kind == "Executioner":
        a.stroke("M40 112 L84 24", line(WOOD), 11)
        a.stroke("M40 112 L84 24", WOOD, 7)
        a.solid(path("M70 22 Q112 10 108 60 Q94 44 76 48 Z", (70, 10, 112, 60)), STEEL)
    elif kind == "GiantSlayer":
        sword(a, 64, 64, 50, blade="#CFD8DC")
        a.solid(poly(star_points(92, 32, 12, 0.45)), GOLD, sw=2.5, hl=False)
    elif kind == "HawkEye":
        a.solid(path("M14 64 Q64 14 114 64 Q64 114 14 64 Z", (14, 30, 114, 98)), "#FFF8E1")
        a.solid(circle(64, 64, 22), "#F6A623", hl=False)
        a.flat(circle(64, 64, 10), "#2A1E3A")
        a.flat(circle(58, 58, 4), WHITE)
    elif kind == "Ledger":
        book(a, "#2E7D32", "coin")
    elif kind == "LuckyCoin":
        coin(a, mark=False)
        for rot in (0, 90, 180, 270):
            a.group("rotate(%d 64 64)" % rot, lambda b: b.solid(circle(64, 50, 11), ATTR["Green"], sw=2.5, hl=False))
    elif kind == "PocketWatch":
        a.solid(rect(58, 8, 12, 14, 4), GOLD, sw=3, hl=False)
        a.solid(circle(64, 70, 44), GOLD, edge=line(GOLD_RIM))
        a.solid(circle(64, 70, 34), "#FFF8E1", hl=False)
        a.stroke("M64 70 L64 46 M64 70 L80 78", "#5D4037", 5)
    elif kind == "SageTome":
        book(a, "#3F51B5", "eye")
    elif kind == "SwiftBoots":
        a.solid(path("M40 20 L70 20 L72 78 L108 88 Q112 108 100 110 L36 110 Z", (36, 20, 112, 110)), "#8D6E63")
        a.solid(path("M70 40 Q96 24 104 36 Q92 40 72 58 Z", (70, 24, 104, 58)), WHITE, sw=3)
        a.flat(rect(38, 98, 72, 8, 3), "#4E342E")
    elif kind == "TapGauntlet":
        a.solid(rect(34, 60, 60, 50, 12), STEEL)
        for i in range(4):
            a.solid(rect(34 + i * 15, 24 + abs(i - 1.5) * 6, 14, 44, 6), STEEL, sw=3.5)
        a.solid(circle(64, 86, 10), ATTR["Red"], sw=2.5, hl=False)
    elif kind == "TreasureMap":
        a.solid(path("M18 30 L48 20 L80 30 L110 20 L110 100 L80 110 L48 100 L18 110 Z", (18, 20, 110, 110)),
                "#F3E0B5")
        a.stroke("M30 90 Q50 60 70 74 Q84 84 92 52", "#8D6E63", 4)
        a.stroke("M86 40 L100 54 M100 40 L86 54", ATTR["Red"], 6)
    elif kind == "TwinFang":
        for sx in (-1, 1):
            x0 = 64 + sx * 6
            d = "M%s 18 L%s 18 Q%s 64 %s 112 Q%s 70 %s 18 Z" % (f(x0), f(x0 + sx * 34), f(x0 + sx * 36),
                                                               f(x0 + sx * 10), f(x0 + sx * 4), f(x0))
            a.solid(path(d, (min(x0, x0 + sx * 36), 18, max(x0, x0 + sx * 36), 112)), "#FFF8E1")
            a.flat(rect(min(x0, x0 + sx * 34), 14, 34, 10, 4), "#8D6E63")
    elif kind == "WarDrum":
        a.solid(rect(24, 44, 80, 60, 14), "#C62828")
        a.solid(ellipse(64, 44, 40, 14), "#FFE0B2")
        a.stroke("M30 62 L50 96 L70 62 L90 96", GOLD, 4)
        a.stroke("M86 12 L70 40", WOOD, 7)
    elif kind == "Whetstone":
        a.solid(rect(16, 66, 96, 36, 10), "#78909C")
        sword(a, 64, 50, 36)
    return a


def castle(kind):
    a = art()
    stone = "#B0A89E"
    if kind == "ArcherTower":
        a.solid(rect(40, 34, 48, 80, 6), stone)
        for x in (40, 56, 72):
            a.solid(rect(x, 20, 16, 18, 3), stone, sw=3.5)
        a.flat(rect(58, 58, 12, 20, 6), "#3E2723")
        a.solid(poly([(60, 20), (60, 0), (82, 8), (60, 16)]), ATTR["Red"], sw=3, hl=False)
    elif kind == "IronGate":
        a.solid(path("M20 112 L20 50 Q64 6 108 50 L108 112 Z", (20, 6, 108, 112)), stone)
        a.solid(path("M36 112 L36 58 Q64 28 92 58 L92 112 Z", (36, 28, 92, 112)), "#546E7A")
        for x in (46, 58, 70, 82):
            a.stroke("M%s 112 L%s 46" % (f(x), f(x)), "#263238", 4)
        a.stroke("M36 80 L92 80", "#263238", 4)
    elif kind == "Kennel":
        a.solid(poly([(14, 60), (64, 20), (114, 60)]), ATTR["Red"])
        a.solid(rect(24, 58, 80, 52, 4), WOOD)
        a.flat(path("M48 110 L48 86 Q64 66 80 86 L80 110 Z", (48, 66, 80, 110)), "#3E2723")
        a.solid(ellipse(100, 108, 14, 7), "#90A4AE", sw=3, hl=False)
    elif kind == "Moat":
        a.solid(rect(12, 58, 104, 50, 12), "#3F7FE0")
        for y in (72, 90):
            a.stroke("M24 %d Q40 %d 56 %d T88 %d T112 %d" % (y, y - 8, y, y, y - 4), "#BBDEFB", 4)
        a.solid(rect(26, 20, 76, 36, 4), stone)
        for x in (26, 48, 70, 88):
            a.solid(rect(x, 10, 14, 14, 3), stone, sw=3)
    elif kind == "Treasury":
        a.solid(rect(20, 52, 88, 58, 8), WOOD)
        a.solid(path("M20 56 Q20 24 64 24 Q108 24 108 56 Z", (20, 24, 108, 56)), mix(WOOD, "#000000", 0.15))
        a.flat(rect(20, 52, 88, 8, 2), GOLD)
        a.solid(rect(56, 50, 16, 22, 4), GOLD, sw=3, hl=False)
        coin(a, 96, 100, 16)
    return a


# Equipment -------------------------------------------------------------------------------------

def equip_bg(g):
    c = GRADES[g - 1]
    a = art()
    fill = a.linear(0, 10, 0, 118, [(0, mix(c, "#1F2A44", 0.35)), (1, mix(c, "#1F2A44", 0.7))])
    a.flat(rect(8, 8, 112, 112, 18), fill)
    a.flat(circle(64, 58, 40), light(c), opacity=0.12)
    return a


def equip_frame(g):
    c = GRADES[g - 1]
    a = art()
    a.add(rect(8, 8, 112, 112, 18).el(fill="none", stroke=line(c), stroke_width=11))
    a.add(rect(8, 8, 112, 112, 18).el(fill="none", stroke=c, stroke_width=6))
    a.add(rect(10, 10, 108, 108, 16).el(fill="none", stroke=light(c), stroke_width=2))
    for i in range(min(g, 5)):
        x = 64 + (i - (g - 1) / 2) * 16
        a.solid(poly(star_points(x, 112, 7, 0.45)), GOLD, sw=1.8, hl=False)
    return a


def weapon(g):
    a = art()
    blades = [STEEL, "#B2DFDB", "#BBDEFB", "#E1BEE7", "#FFE0B2"]
    sizes = [44, 48, 52, 54, 56]
    sword(a, 64, 60, sizes[g - 1], blade=blades[g - 1], hilt=[WOOD, WOOD, "#5D4037", "#4A148C", GOLD][g - 1], rot=0)
    if g >= 4:
        a.solid(poly(star_points(96, 32, 10, 0.4, 4)), WHITE, sw=2, hl=False)
    return a


def accessory(g):
    a = art()
    c = GRADES[g - 1]
    if g in (1, 3, 5):
        a.add(circle(64, 74, 30).el(fill="none", stroke=line(GOLD_RIM), stroke_width=16))
        a.add(circle(64, 74, 30).el(fill="none", stroke=GOLD, stroke_width=10))
        gem(a, c, 64, 40, 24)
    else:
        a.stroke("M28 20 Q64 74 100 20", line(GOLD_RIM), 7)
        a.stroke("M28 20 Q64 74 100 20", GOLD, 4)
        a.solid(circle(64, 80, 26), GOLD, edge=line(GOLD_RIM))
        gem(a, c, 64, 80, 18)
    return a


# Bars, frames and marks --------------------------------------------------------------------------

def star(on=True):
    a = art()
    c = GOLD if on else "#6B6F7A"
    a.solid(poly(star_points(64, 68, 54, 0.48)), c, edge=line(GOLD_RIM if on else c))
    return a


def lock():
    a = art()
    a.add(path("M40 60 L40 42 Q40 16 64 16 Q88 16 88 42 L88 60", (40, 16, 88, 60)).el(
        fill="none", stroke=line(STEEL), stroke_width=17))
    a.add(path("M40 60 L40 42 Q40 16 64 16 Q88 16 88 42 L88 60", (40, 16, 88, 60)).el(
        fill="none", stroke=STEEL, stroke_width=10))
    a.solid(rect(26, 56, 76, 58, 12), GOLD, edge=line(GOLD_RIM))
    a.flat(circle(64, 80, 8), "#5D4037")
    a.flat(rect(60, 82, 8, 18, 3), "#5D4037")
    return a


def notice():
    a = art()
    a.solid(circle(64, 64, 50), "#F23333", edge=line("#F23333"), sw=7)
    a.solid(rect(56, 30, 16, 44, 8), WHITE, sw=0, hl=False, shade_part=False)
    a.flat(circle(64, 90, 9), WHITE)
    return a


def check():
    a = art()
    a.solid(circle(64, 64, 46), ATTR["Green"])
    a.stroke("M40 66 L58 84 L90 46", line(ATTR["Green"]), 16)
    a.stroke("M40 66 L58 84 L90 46", WHITE, 10)
    return a


def deploy_arrow():
    # Points down at the strip cell a hero can be deployed into.
    a = art()
    a.solid(poly([(40, 14), (88, 14), (88, 62), (112, 62), (64, 116), (16, 62), (40, 62)]), "#FFD54F",
            edge=line("#FFD54F"))
    return a


def ring_frame(c, w=10):
    a = art()
    a.add(rect(8, 8, 112, 112, 20).el(fill="none", stroke=line(c), stroke_width=w + 4))
    a.add(rect(8, 8, 112, 112, 20).el(fill="none", stroke=c, stroke_width=w))
    a.add(rect(8, 8, 112, 112, 20).el(fill="none", stroke=light(c), stroke_width=2.5))
    return a


def finger():
    # The tutorial's pointing hand: the index finger points down and its tip touches the bottom
    # centre, the point the layout aims at a widget.
    a = art()
    a.solid(rect(20, 30, 24, 40, 12), SKIN, hl=False)
    a.solid(rect(86, 36, 22, 36, 11), SKIN, hl=False)
    a.solid(rect(70, 38, 22, 42, 11), SKIN, hl=False)
    a.solid(rect(26, 10, 80, 50, 20), SKIN)
    a.solid(rect(48, 40, 26, 84, 13), SKIN)
    a.flat(rect(54, 104, 14, 10, 5), mix(SKIN, "#FFFFFF", 0.5))
    a.solid(rect(34, 2, 64, 14, 6), ATTR["Blue"], hl=False)
    return a


def empty_slot():
    # A hero slot of the dispatch dialog waiting for a hero: a dim well with a plus.
    a = art()
    a.flat(rect(8, 8, 112, 112, 20), "#1A2236")
    a.add(rect(8, 8, 112, 112, 20).el(fill="none", stroke="#5A6C99", stroke_width=5, stroke_dasharray="14 9"))
    a.flat(rect(58, 36, 12, 56, 4), "#5A6C99")
    a.flat(rect(36, 58, 56, 12, 4), "#5A6C99")
    return a


def reward_frame():
    a = art()
    fill = a.linear(0, 8, 0, 120, [(0, "#3A4A70"), (1, "#1F2A44")])
    a.flat(rect(8, 8, 112, 112, 20), fill)
    a.flat(rect(18, 14, 92, 8, 4), "#5A6C99", opacity=0.6)
    a.add(rect(8, 8, 112, 112, 20).el(fill="none", stroke="#5A6C99", stroke_width=6))
    return a


def button(c, w=200, h=90):
    a = Art(w, h, stroke=4)
    a.solid(rect(4, 4, w - 8, h - 8, 22), c, hl=False)
    a.flat(rect(18, 11, w - 36, 9, 4.5), light(c), opacity=0.8)
    return a


def supplies(content):
    a = art()
    crate_with_wings(a, 64, 70, 1.0)
    mark = {"Gold": lambda: coin(a, 64, 76, 16), "SoulStone": lambda: a.solid(circle(64, 76, 14), SOUL),
            "GameSpeed": lambda: a.solid(poly([(54, 64), (76, 76), (54, 88)]), ATTR["Green"], sw=2.5),
            "GainGold": lambda: arrow_up(a, 64, 76, 13, GOLD),
            "AutoSkill": lambda: a.solid(bolt(64, 76, 14), "#FFE082", sw=2.5, hl=False)}[content]
    mark()
    return a


def crate_with_wings(a, cx, cy, s):
    for sx in (-1, 1):
        pts = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(f(v) for v in (
            cx + sx * 26 * s, cy - 10 * s, cx + sx * 50 * s, cy - 44 * s, cx + sx * 62 * s, cy - 30 * s,
            cx + sx * 58 * s, cy - 14 * s, cx + sx * 50 * s, cy - 6 * s, cx + sx * 44 * s, cy + 8 * s,
            cx + sx * 26 * s, cy + 4 * s))
        xs = sorted([cx + sx * 26 * s, cx + sx * 62 * s])
        a.solid(path(pts, (xs[0], cy - 44 * s, xs[1], cy + 8 * s)), "#FFFFFF", sw=3)
    a.solid(rect(cx - 32 * s, cy - 24 * s, 64 * s, 52 * s, 6 * s), WOOD)
    a.flat(rect(cx - 32 * s, cy - 6 * s, 64 * s, 8 * s, 2), mix(WOOD, "#000000", 0.3))
    a.stroke("M%s %s L%s %s M%s %s L%s %s" % tuple(f(v) for v in (
        cx - 26 * s, cy - 20 * s, cx - 26 * s, cy + 24 * s, cx + 26 * s, cy - 20 * s, cx + 26 * s, cy + 24 * s)),
        GOLD_RIM, 4 * s)


# Bottom and top bar buttons ------------------------------------------------------------------------

def bar_icon(kind):
    a = art()
    if kind == "Hero":
        a.solid(path("M24 76 Q24 20 64 20 Q104 20 104 76 L88 76 L88 64 L40 64 L40 76 Z", (24, 20, 104, 76)), STEEL)
        a.solid(rect(58, 6, 12, 22, 4), ATTR["Red"], sw=3.5, hl=False)
        a.flat(rect(44, 52, 40, 8, 3), "#263238")
        a.solid(path("M40 76 L88 76 L80 110 L48 110 Z", (40, 76, 88, 110)), STEEL)
    elif kind == "Relic":
        a.stroke("M34 14 Q64 58 94 14", line(GOLD_RIM), 7)
        a.stroke("M34 14 Q64 58 94 14", GOLD, 4)
        a.solid(circle(64, 74, 36), GOLD, edge=line(GOLD_RIM))
        gem(a, ATTR["Red"], 64, 74, 24)
    elif kind == "Castle":
        stone = "#B0A89E"
        a.solid(rect(18, 50, 92, 62, 6), stone)
        for x in (18, 40, 62, 84):
            a.solid(rect(x, 36, 18, 18, 3), stone, sw=3.5)
        a.solid(rect(50, 20, 28, 40, 4), stone)
        a.solid(poly([(46, 22), (64, 2), (82, 22)]), ATTR["Blue"], sw=3.5)
        a.flat(path("M50 112 L50 86 Q64 70 78 86 L78 112 Z", (50, 70, 78, 112)), "#3E2723")
    elif kind == "Equipment":
        a.solid(path("M30 24 L98 24 L98 64 Q98 100 64 116 Q30 100 30 64 Z", (30, 24, 98, 116)), ATTR["Blue"])
        sword(a, 64, 64, 44)
    elif kind == "Ascension":
        for sx in (-1, 1):
            a.solid(path("M%s 70 Q%s 36 %s 24 Q%s 62 %s 96 Z" % (f(64 + sx * 10), f(64 + sx * 44), f(64 + sx * 58),
                                                                  f(64 + sx * 52), f(64 + sx * 18)),
                         (min(64 + sx * 10, 64 + sx * 58), 24, max(64 + sx * 10, 64 + sx * 58), 96)), WHITE, sw=3.5)
        arrow_up(a, 64, 64, 36, GOLD)
    elif kind == "Quest":
        a.solid(rect(26, 22, 76, 86, 8), "#F3E0B5")
        a.solid(rect(20, 14, 88, 18, 9), "#C8A46E")
        a.solid(rect(20, 98, 88, 18, 9), "#C8A46E")
        for y in (50, 66, 82):
            a.stroke("M40 %d L88 %d" % (y, y), "#8D6E63", 5)
        a.solid(circle(88, 96, 12), ATTR["Red"], sw=3, hl=False)
    elif kind == "Dungeon":
        a.solid(path("M16 114 L16 56 Q64 0 112 56 L112 114 Z", (16, 0, 112, 114)), "#7E7A86")
        a.flat(path("M36 114 L36 64 Q64 28 92 64 L92 114 Z", (36, 28, 92, 114)), "#1A1030")
        glow = "#FF5252"
        a.flat(ellipse(54, 74, 6, 5), glow)
        a.flat(ellipse(74, 74, 6, 5), glow)
    elif kind == "Shop":
        a.solid(path("M20 50 L108 50 L100 114 L28 114 Z", (20, 50, 108, 114)), "#C62828")
        a.add(path("M44 52 Q44 16 64 16 Q84 16 84 52", (44, 16, 84, 52)).el(fill="none", stroke=line(GOLD_RIM),
                                                                             stroke_width=10))
        a.add(path("M44 52 Q44 16 64 16 Q84 16 84 52", (44, 16, 84, 52)).el(fill="none", stroke=GOLD, stroke_width=6))
        coin(a, 64, 84, 18)
    elif kind == "Menu":
        for y in (34, 64, 94):
            a.solid(rect(22, y - 9, 84, 18, 9), "#ECEFF1")
    elif kind == "Setting":
        teeth = []
        for i in range(16):
            r = 50 if (i // 2) % 2 == 0 else 38
            ang = math.radians(i * 22.5 + 11.25 * (i % 2))
            teeth.append((64 + r * math.cos(ang), 64 + r * math.sin(ang)))
        a.solid(poly(regular(64, 64, 44, 8, 0)), "#B0BEC5")
        for i in range(8):
            a.group("rotate(%d 64 64)" % (i * 45), lambda b: b.solid(rect(56, 6, 16, 20, 4), "#B0BEC5", sw=3.5,
                                                                       hl=False))
        a.solid(circle(64, 64, 38), "#B0BEC5")
        a.solid(circle(64, 64, 14), "#455A64", hl=False)
    elif kind == "Rank":
        a.solid(path("M32 18 L96 18 L92 56 Q88 80 64 82 Q40 80 36 56 Z", (32, 18, 96, 82)), GOLD, edge=line(GOLD_RIM))
        for sx in (-1, 1):
            a.add(path("M%s 28 Q%s 30 %s 46 Q%s 60 %s 60" % (f(64 + sx * 32), f(64 + sx * 50), f(64 + sx * 48),
                                                             f(64 + sx * 44), f(64 + sx * 30)),
                       (0, 0, 1, 1)).el(fill="none", stroke=GOLD_RIM, stroke_width=6))
        a.solid(rect(56, 80, 16, 16, 2), GOLD_RIM, hl=False)
        a.solid(rect(38, 94, 52, 18, 5), WOOD)
        a.solid(poly(star_points(64, 46, 14, 0.5)), "#FFF8E1", sw=2.5, hl=False)
    elif kind == "Attendance":
        a.solid(rect(18, 24, 92, 88, 12), "#FFF8E1")
        a.solid(rect(18, 24, 92, 26, 12), ATTR["Red"], hl=False)
        for x in (40, 88):
            a.solid(rect(x - 5, 12, 10, 24, 4), STEEL, sw=3, hl=False)
        for r in range(3):
            for c in range(4):
                a.flat(rect(28 + c * 20, 58 + r * 16, 12, 10, 2), "#BCAAA4")
        a.stroke("M58 80 L68 92 L90 64", ATTR["Green"], 8)
    return a


def attribute(name):
    a = art()
    plain_disc(a, ATTR[name], {"Red": "flame", "Green": "leaf", "Blue": "drop", "None": "dot"}[name])
    return a


LAYOUT_ICONS = ["Notice", "RewardFrame", "CheckGreen", "SelectedFrameYellow", "Star", "Star_Off", "PowerUp", "Frame_PowerUp",
                "Lock", "Hero", "Relic", "Castle", "Equipment", "Ascension", "Quest", "Dungeon", "Shop", "Menu",
                "Setting", "Rank", "Attendance", "EnchantStone", "UseAutoSkill", "None", "EmptySlot",
                "DeployArrow", "Finger"]


def draw_for(name):
    fixed = {
        "Gold": gold, "SoulStone": soul_stone, "Magicite": magicite, "EnchantStone": enchant_stone,
        "GainGold": gain_gold, "GameSpeed": game_speed, "UseAutoSkill": auto_skill,
        "Star": star, "Star_On": star, "Star_Off": lambda: star(False), "Lock": lock, "CheckGreen": check, "Notice": notice,
        "RewardFrame": reward_frame, "SelectedFrameYellow": lambda: ring_frame("#FFD54F"),
        "EmptySlot": empty_slot, "DeployArrow": deploy_arrow, "Finger": finger,
        "PowerUp": power_up_button, "Frame_PowerUp": power_up_frame,
        "Btn_Brown": lambda: button(WOOD), "Btn_Purple": lambda: button("#7E57C2"),
    }
    if name in fixed:
        return fixed[name]
    if name in ATTR:
        return lambda: attribute(name)
    if name in ("Front", "Multi", "Diagonal", "AtkUp", "Boom", "Bounce", "Piercing", "Push", "Size"):
        return lambda: power_up(name)
    if name.startswith("Relic_"):
        return lambda: relic(name[6:])
    if name.startswith("Castle_"):
        return lambda: castle(name[7:])
    if name.startswith("Equipment_Bg_"):
        return lambda: equip_bg(int(name.rsplit("_", 1)[1]))
    if name.startswith("Equipment_Frame_"):
        return lambda: equip_frame(int(name.rsplit("_", 1)[1]))
    if name.startswith("Weapon_"):
        return lambda: weapon(int(name.rsplit("_", 1)[1]))
    if name.startswith("Acc_"):
        return lambda: accessory(int(name.rsplit("_", 1)[1]))
    if name.startswith("Supplies_"):
        return lambda: supplies(name[9:])
    if name in ("Hero", "Relic", "Castle", "Equipment", "Ascension", "Quest", "Dungeon", "Shop", "Menu", "Setting",
                "Rank", "Attendance"):
        return lambda: bar_icon(name)
    raise KeyError("no drawing for icon " + name)


def catalogue():
    with open(os.path.join(HERE, "..", "content", "asset_names.json"), encoding="utf-8") as fh:
        names = set(json.load(fh)["sprites_icons"])
    names.update(LAYOUT_ICONS)
    return {n: draw_for(n) for n in sorted(names)}
