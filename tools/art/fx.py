"""Projectiles, effects and drops. Projectiles point up with the pivot at the centre; they are
designed on a 70 x 120 sheet and stored at 128 x 128 because the projectile object squashes its
picture to 0.35 x 0.6 world units. Effects are bright single shapes (rings, sparks, slashes)
the code scales and fades."""

import json
import math
import os

from svgkit import (ATTR, GOLD, GOLD_RIM, SOUL, STEEL, WHITE, WOOD, Art, bolt, circle, drop, ellipse, f, flame, light,
                    line, mix, path, poly, rect, regular, star_points)

HERE = os.path.dirname(os.path.abspath(__file__))
PW, PH = 70, 120  # projectile design sheet


def proj():
    return Art(128, 128, view=(PW, PH), stroke=3.5)


def glow(a, cx, cy, r, c, op=0.35):
    a.flat(circle(cx, cy, r), c, opacity=op)


def arrow(c, fire=False):
    a = proj()
    if fire:
        a.solid(flame(35, 92, 18), "#FFC107", sw=2.5, hl=False)
    a.stroke("M35 112 L35 30", line(WOOD), 8)
    a.stroke("M35 112 L35 30", "#D7CCC8", 4.5)
    for sx in (-1, 1):
        a.solid(poly([(35, 92), (35 + sx * 14, 112), (35 + sx * 12, 96), (35, 80)]), c, sw=2.5, hl=False)
    a.solid(poly([(35, 4), (48, 34), (35, 28), (22, 34)]), STEEL if not fire else "#FF7043", sw=3)
    return a


def orb(c):
    a = proj()
    a.flat(ellipse(35, 78, 14, 34), c, opacity=0.3)
    glow(a, 35, 50, 30, c)
    a.solid(circle(35, 50, 20), c)
    a.flat(circle(35, 50, 9), WHITE, opacity=0.8)
    return a


def bullet(c):
    a = proj()
    a.flat(rect(27, 60, 16, 56, 8), c, opacity=0.3)
    a.solid(path("M22 92 L22 44 Q22 14 35 10 Q48 14 48 44 L48 92 Z", (22, 10, 48, 92)), c)
    return a


def shuriken(c):
    a = proj()
    a.solid(poly(star_points(35, 60, 32, 0.35, 4, rot=-90)), STEEL)
    a.solid(circle(35, 60, 8), c, sw=2.5, hl=False)
    return a


def flame_shot(c, big=False):
    a = proj()
    s = 40 if big else 32
    glow(a, 35, 48, s * 0.8, c, 0.3)
    a.group("rotate(180 35 60)", lambda b: b.solid(drop(35, 60, s * 1.3), c))
    a.group("rotate(180 35 60)", lambda b: b.solid(drop(35, 66, s * 0.7), "#FFC107", sw=2, hl=False))
    return a


def projectile(name):
    p = {
        "Arrow_Red": lambda: arrow(ATTR["Red"]),
        "Arrow_Green": lambda: arrow(ATTR["Green"]),
        "Proj_FireArrow": lambda: arrow(ATTR["Red"], fire=True),
        "Orb_Red": lambda: orb(ATTR["Red"]),
        "Orb_Green": lambda: orb(ATTR["Green"]),
        "Orb_Blue": lambda: orb(ATTR["Blue"]),
        "Bullet_None": lambda: bullet("#B0BEC5"),
        "Bullet_Red": lambda: bullet(ATTR["Red"]),
        "Proj_TurretShot": lambda: bullet(GOLD),
        "Shuriken_Green": lambda: shuriken(ATTR["Green"]),
        "Flame_Red": lambda: flame_shot(ATTR["Red"]),
        "Proj_FireBall": lambda: flame_shot("#FF7043", big=True),
        "Proj_DragonFlame": lambda: flame_shot("#FF5722", big=True),
    }
    if name in p:
        return p[name]()
    a = proj()
    if name == "Proj_Bite":
        for sx in (-1, 1):
            a.solid(path("M%s 20 Q%s 60 %s 100 Q%s 60 %s 20 Z" % (f(35 + sx * 4), f(35 + sx * 30), f(35 + sx * 8),
                                                                   f(35 + sx * 14), f(35 + sx * 4)),
                         (min(35 + sx * 4, 35 + sx * 30), 20, max(35 + sx * 4, 35 + sx * 30), 100)), "#FFF8E1")
    elif name == "Proj_Bomb":
        a.solid(circle(35, 68, 26), "#37474F")
        a.solid(rect(29, 34, 12, 10, 3), "#78909C", sw=2.5)
        a.solid(poly(star_points(35, 24, 10, 0.45, 6)), "#FFC107", sw=2, hl=False)
    elif name in ("Proj_Lightning", "Proj_Zap"):
        c = "#FFE082" if name == "Proj_Lightning" else "#80D8FF"
        glow(a, 35, 60, 30, c, 0.3)
        a.solid(bolt(35, 60, 50), c, sw=3)
    elif name == "Proj_Root":
        a.stroke("M35 116 Q20 80 38 54 Q50 34 34 8", line("#6D4C41"), 12)
        a.stroke("M35 116 Q20 80 38 54 Q50 34 34 8", "#8D6E63", 7)
        a.solid(ellipse(46, 62, 10, 6), ATTR["Green"], sw=2, hl=False)
    elif name == "Proj_Thorn":
        a.solid(poly([(35, 4), (50, 110), (35, 96), (20, 110)]), ATTR["Green"])
    elif name == "Proj_Touch":
        glow(a, 35, 60, 32, WHITE, 0.3)
        a.solid(poly(star_points(35, 60, 30, 0.4, 4)), "#FFF59D", sw=3)
    else:
        raise KeyError("no drawing for projectile " + name)
    return a


# Effects ---------------------------------------------------------------------------------------

def fx_art():
    return Art(128, 128, stroke=4)


def burst(c, n=10, inner=0.45):
    a = fx_art()
    a.flat(circle(64, 64, 60), c, opacity=0.25)
    a.flat(poly(star_points(64, 64, 58, inner, n)), c, stroke=WHITE, sw=3)
    a.flat(poly(star_points(64, 64, 30, inner, n, rot=-72)), light(c))
    a.flat(circle(64, 64, 14), WHITE)
    return a


def ring(c, dashed=False, double=False):
    a = fx_art()
    a.add(circle(64, 64, 54).el(fill="none", stroke=c, stroke_width=10, opacity=0.9,
                                stroke_dasharray="18 10" if dashed else None))
    a.add(circle(64, 64, 54).el(fill="none", stroke=WHITE, stroke_width=3, opacity=0.8))
    if double:
        a.add(circle(64, 64, 38).el(fill="none", stroke=c, stroke_width=5, opacity=0.7))
    return a


def spark(c, n=4):
    a = fx_art()
    a.flat(circle(64, 64, 40), c, opacity=0.25)
    a.flat(poly(star_points(64, 64, 56, 0.22, n)), c, stroke=WHITE, sw=2.5)
    a.flat(poly(star_points(64, 64, 26, 0.3, n, rot=-45)), WHITE, opacity=0.9)
    return a


def slash(c):
    a = fx_art()
    a.flat(path("M16 104 Q40 30 112 18 Q60 44 28 110 Z", (16, 18, 112, 110)), c, opacity=0.9)
    a.flat(path("M26 100 Q48 42 104 24 Q60 48 32 104 Z", (26, 24, 104, 104)), WHITE)
    return a


def cast(c):
    a = fx_art()
    a.add(circle(64, 64, 56).el(fill="none", stroke=c, stroke_width=6))
    a.add(circle(64, 64, 44).el(fill="none", stroke=light(c), stroke_width=3))
    a.add(poly(star_points(64, 64, 44, 0.38, 6)).el(fill="none", stroke=c, stroke_width=4, stroke_linejoin="round"))
    a.flat(circle(64, 64, 10), WHITE, opacity=0.8)
    return a


def aura(c, motif):
    a = fx_art()
    fill = a.radial(64, 64, 60, [(0, c, 0.0), (0.7, c, 0.25), (1, c, 0.6)])
    a.flat(circle(64, 64, 60), fill)
    a.add(circle(64, 64, 58).el(fill="none", stroke=light(c), stroke_width=4, opacity=0.8))
    if motif == "flame":
        for ang in range(0, 360, 60):
            x, y = 64 + 44 * math.cos(math.radians(ang)), 64 + 44 * math.sin(math.radians(ang))
            a.flat(flame(x, y, 10), "#FFC107", opacity=0.9)
    elif motif == "frost":
        for ang in range(0, 360, 60):
            x, y = 64 + 44 * math.cos(math.radians(ang)), 64 + 44 * math.sin(math.radians(ang))
            a.flat(poly(star_points(x, y, 9, 0.35, 6)), WHITE)
    elif motif == "cross":
        a.flat(rect(56, 36, 16, 56, 4), WHITE)
        a.flat(rect(36, 56, 56, 16, 4), WHITE)
    elif motif == "shield":
        a.flat(path("M40 36 L88 36 L88 64 Q88 86 64 96 Q40 86 40 64 Z", (40, 36, 88, 96)), WHITE, opacity=0.85)
    elif motif == "slow":
        a.add(path("M64 64 m-30 0 a30 30 0 1 1 30 30", (34, 34, 94, 94)).el(fill="none", stroke=WHITE,
                                                                            stroke_width=6, opacity=0.8))
    return a


def buff(c, mark):
    a = fx_art()
    for x, y, s in ((40, 76, 16), (64, 56, 22), (88, 80, 14)):
        a.flat(poly([(x, y - s), (x + s * 0.8, y), (x + s * 0.35, y), (x + s * 0.35, y + s), (x - s * 0.35, y + s),
                      (x - s * 0.35, y), (x - s * 0.8, y)]), c, stroke=WHITE, sw=2.5)
    if mark == "crit":
        a.flat(poly(star_points(64, 22, 12, 0.4, 4)), WHITE)
    return a


def quake():
    a = fx_art()
    a.flat(ellipse(64, 84, 60, 26), "#8D6E63", opacity=0.5)
    a.stroke("M10 84 L36 74 L50 90 L70 70 L86 88 L118 78", "#4E342E", 6)
    for x, y in ((30, 56), (62, 44), (96, 58)):
        a.solid(poly(regular(x, y, 9, 5)), "#A1887F", sw=2.5, hl=False)
    return a


def thunder_screen():
    a = fx_art()
    a.flat(rect(0, 0, 128, 128), "#E3F2FD", opacity=0.35)
    a.flat(bolt(64, 64, 60), "#FFF59D", stroke=WHITE, sw=3)
    return a


def effect(name):
    n = name[3:]
    for attr in ("Red", "Green", "Blue", "None"):
        if n.endswith("_" + attr):
            kind, c = n[:-len(attr) - 1], ATTR[attr]
            if kind == "Boom":
                return burst(c)
            if kind == "Hit":
                return spark(c)
            if kind == "Cast":
                return cast(c)
    table = {
        "Bite_Hit": lambda: slash("#FFF8E1"),
        "Blizzard": lambda: aura("#80D8FF", "frost"),
        "Buff_Atk": lambda: buff(ATTR["Red"], None),
        "Buff_Crit": lambda: buff("#FFB300", "crit"),
        "Buff_Hit": lambda: buff(ATTR["Green"], None),
        "Buff_Spd": lambda: buff(ATTR["Blue"], None),
        "Enemy_Burst": lambda: burst("#B39DDB", 8, 0.55),
        "Explosion": lambda: burst("#FF7043", 12),
        "Fire_Burst": lambda: burst("#FF9800", 9),
        "Fire_Hit": lambda: spark("#FF7043", 6),
        "Flame_Aura": lambda: aura(ATTR["Red"], "flame"),
        "Frost_Aura": lambda: aura(ATTR["Blue"], "frost"),
        "Haste": lambda: buff("#80D8FF", None),
        "Heal": lambda: aura(ATTR["Green"], "cross"),
        "Ice_Hit": lambda: spark("#B3E5FC", 6),
        "Immune": lambda: ring(GOLD, double=True),
        "Leaf_Hit": lambda: spark(ATTR["Green"], 5),
        "Lightning_Hit": lambda: spark("#FFF59D", 4),
        "Quake": quake,
        "Roar": lambda: ring("#FF8A65", dashed=True, double=True),
        "Rock_Hit": lambda: spark("#A1887F", 5),
        "Shield": lambda: aura(ATTR["Blue"], "shield"),
        "Slow": lambda: aura("#7E57C2", "slow"),
        "Spark": lambda: spark(WHITE, 4),
        "Split": lambda: ring(ATTR["Green"], dashed=True),
        "Summon": lambda: cast("#B388FF"),
        "Thunder_Hit": lambda: spark("#FFE082", 8),
        "Thunder_Screen": thunder_screen,
        "Touch_Hit": lambda: spark("#FFF59D", 6),
        "Touch_Muzzle": lambda: ring(WHITE),
        "War_Cry": lambda: ring(ATTR["Red"], dashed=True),
        "Wind_Hit": lambda: slash("#B2DFDB"),
    }
    return table[n]()


# Drops -----------------------------------------------------------------------------------------

def drop_gold():
    a = fx_art()
    a.solid(circle(64, 64, 40), GOLD, edge=line(GOLD_RIM))
    a.add(circle(64, 64, 29).el(fill="none", stroke=GOLD_RIM, stroke_width=4))
    return a


def drop_soul():
    a = fx_art()
    glow(a, 64, 64, 50, SOUL, 0.25)
    a.solid(path("M64 18 Q92 48 86 78 Q80 104 64 108 Q48 104 42 78 Q36 48 64 18 Z", (36, 18, 92, 108)), SOUL)
    return a


def drop_crate():
    from icons import crate_with_wings
    a = fx_art()
    a.shadow(64, 116, 30, 6)
    crate_with_wings(a, 64, 66, 1.0)
    a.solid(poly(star_points(64, 72, 12, 0.45)), GOLD, sw=2.5, hl=False)
    return a


def catalogue():
    with open(os.path.join(HERE, "..", "content", "asset_names.json"), encoding="utf-8") as fh:
        tags = json.load(fh)["pool_tags"]
    out = {}
    for t in tags:
        if t.startswith("EnemyObj") or t == "MinionObj":
            continue  # containers whose pictures come from the Characters folder
        if t.startswith("Fx_"):
            out[t] = (lambda n: lambda: effect(n))(t)
        elif t == "Gold":
            out[t] = drop_gold
        elif t == "SoulStone":
            out[t] = drop_soul
        elif t == "Supplies":
            out[t] = drop_crate
        else:
            out[t] = (lambda n: lambda: projectile(n))(t)
    return out
