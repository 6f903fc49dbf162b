"""Heroes, enemies, bosses and minions, 128 x 128 with the pivot at the centre (the code centres
them on their tokens and slots); feet rest near the bottom edge over a soft shadow."""

from svgkit import (ATTR, GOLD, SKIN, STEEL, WHITE, Art, about, bolt, circle, crown, drop, ellipse, eyes, f, flame,
                    glow_eyes, horns, light, line, mix, path, poly, rect, regular, shade, star_points)

S = 128


# Heroes ---------------------------------------------------------------------------------------

HEROES = {
    # id: attribute, outfit, hair, headgear, weapon, extra
    10001: ("Red", "#8A5A3B", "#E0793E", "hood", "bow", None),
    10002: ("Green", "#3E6B3A", "#F2D06B", "feather_cap", "longbow", None),
    10003: ("Blue", "#DDE8F5", "#F4F7FF", "wizard", "ice_staff", None),
    10004: ("None", "#7C8794", "#6B4A2E", "helmet", "sword_shield", None),
    10005: ("Green", "#D08A3C", None, "headband", "quarterstaff", "beads"),
    10006: ("Red", "#5A3E66", "#3A2A2A", "tricorn", "gun", None),
    10007: ("Green", "#F2F0E6", "#2F6E5A", "ponytail", "fan", "ribbons"),
    10008: ("Blue", "#4B4FA8", "#E8E8F0", "tall_hat", "storm_staff", "beard"),
    10009: ("None", "#7A5534", "#C77B3A", "wolf_hood", "whip", None),
    10010: ("Red", "#FFF3E0", "#F6C343", "halo", "sun_staff", "wings"),
    10011: ("Green", "#6B4A2E", "#8BC34A", "antlers", "root_staff", None),
    10012: ("Blue", "#BFE3FF", "#E8F6FF", "tiara", "sceptre", "gown"),
    10013: ("None", "#C98B2E", "#5A3A22", "goggles", "wrench", "pack"),
    10014: ("Red", "#B23A30", None, "dragon_helm", "lance", "armour"),
    10015: ("Blue", "#F0C24B", "#FFFFFF", "spike_crown", "hammer", "armour"),
}


def hero(hid):
    attr, outfit, hair, hat, weapon, extra = HEROES[hid]
    acc = ATTR[attr]
    a = Art(S, S)
    sw = a.sw
    a.shadow(64, 118, 30, 6)
    # Behind the body: wings, cape, long weapons held behind.
    if extra == "wings":
        for sx in (-1, 1):
            d = "M%s 74 Q%s 40 %s 36 Q%s 60 %s 90 Z" % (f(64 + sx * 10), f(64 + sx * 52), f(64 + sx * 58),
                                                       f(64 + sx * 50), f(64 + sx * 14))
            a.solid(path(d, (min(64 + sx * 10, 64 + sx * 58), 36, max(64 + sx * 10, 64 + sx * 58), 90)), acc)
    if extra == "pack":
        a.solid(rect(36, 66, 56, 34, 8), "#8D6E63")
        a.solid(circle(40, 64, 7), "#B0BEC5")
    if hat not in ("helmet", "dragon_helm") and extra not in ("armour",):
        cape = "M42 68 L30 112 Q64 120 98 112 L86 68 Z"
        a.solid(path(cape, (30, 68, 98, 116)), acc)
    else:
        a.solid(path("M40 70 L34 110 Q64 116 94 110 L88 70 Z", (34, 70, 94, 114)), shade(acc))
    behind_weapon(a, weapon, acc)
    # Legs and boots.
    boot = mix(outfit, "#2A1E1A", 0.55)
    for x in (52, 68):
        a.solid(rect(x - 1, 100, 12, 17, 4), boot, sw=sw * 0.8)
    # Body.
    if extra == "gown":
        a.solid(path("M46 70 L32 114 L96 114 L82 70 Z", (32, 70, 96, 114)), outfit)
        a.flat(path("M48 90 L80 90 L84 100 L44 100 Z", (44, 90, 84, 100)), light(acc), opacity=0.7)
    else:
        a.solid(path("M44 70 Q42 104 46 106 L82 106 Q86 104 84 70 Z", (42, 70, 86, 106)), outfit)
    if extra == "armour":
        a.solid(path("M46 72 L82 72 L78 94 L50 94 Z", (46, 72, 82, 94)), STEEL if attr == "Red" else acc, sw=sw * 0.7)
        for sx in (-1, 1):
            a.solid(ellipse(64 + sx * 22, 74, 10, 7), STEEL if attr == "Red" else acc, sw=sw * 0.7)
    # Belt with an attribute gem.
    a.flat(rect(44, 92, 40, 6, 2), line(outfit))
    a.solid(circle(64, 95, 4.5), acc, sw=1.5, hl=False)
    if extra == "beads":
        for i in range(7):
            a.flat(circle(48 + i * 5.3, 72 + abs(3 - i) * -1.2 + 6, 3), "#6D4C41", stroke="#3E2723", sw=1)
    if extra == "ribbons":
        a.stroke("M46 78 Q30 86 26 100 M82 78 Q98 86 102 100", acc, 5)
    # Arms: hands at the sides.
    for sx in (-1, 1):
        a.solid(circle(64 + sx * 24, 90, 6.5), SKIN, sw=sw * 0.7, hl=False)
    # Head.
    head_y = 48
    a.solid(circle(64, head_y, 27), SKIN)
    if extra == "beard":
        a.solid(path("M44 56 Q64 96 84 56 Q64 66 44 56 Z", (44, 56, 84, 82)), hair)
    back_hair(a, hat, hair)
    eyes(a, 64, head_y + 4, 9, 4.2)
    for sx in (-1, 1):
        a.flat(ellipse(64 + sx * 16, head_y + 12, 4.5, 2.5), "#F08A8A", opacity=0.6)
    a.stroke("M60 %s Q64 %s 68 %s" % (f(head_y + 14), f(head_y + 17), f(head_y + 14)), "#8A4A3A", 2)
    headgear(a, hat, hair, acc, outfit)
    front_weapon(a, weapon, acc)
    return a


def back_hair(a, hat, hair):
    if hair is None:
        return
    if hat in ("hood", "wolf_hood", "helmet", "dragon_helm"):
        return
    if hat == "ponytail":
        a.solid(path("M80 30 Q108 36 100 74 Q92 56 80 46 Z", (80, 30, 108, 74)), hair)
    if hat in ("tiara", "halo"):
        a.solid(path("M38 44 Q34 80 42 86 L52 60 Z", (34, 44, 52, 86)), hair)
        a.solid(path("M90 44 Q94 80 86 86 L76 60 Z", (76, 44, 94, 86)), hair)
    # A fringe over the brow.
    a.solid(path("M37 46 Q38 18 64 19 Q90 18 91 46 Q80 34 70 38 Q62 30 52 38 Q44 34 37 46 Z", (37, 18, 91, 46)),
            hair)


def headgear(a, hat, hair, acc, outfit):
    sw = a.sw
    if hat == "hood":
        a.solid(path("M34 54 Q30 14 64 12 Q98 14 94 54 Q90 34 64 32 Q38 34 34 54 Z", (30, 12, 98, 54)), acc)
        a.solid(poly([(58, 14), (64, 2), (70, 14)]), acc, sw=sw * 0.7, hl=False)
    elif hat == "feather_cap":
        a.solid(path("M34 36 Q40 14 64 14 Q90 14 94 36 Z", (34, 14, 94, 36)), acc)
        a.solid(path("M86 24 Q110 4 112 10 Q104 24 90 32 Z", (86, 4, 112, 32)), "#F6C343", sw=sw * 0.7)
    elif hat == "wizard":
        a.solid(poly([(30, 36), (98, 36), (86, 30), (72, 2), (58, 10), (42, 30)]), acc)
        a.solid(ellipse(64, 36, 36, 6), shade(acc), hl=False)
        a.solid(poly(star_points(66, 22, 6, 0.45)), "#F4F7FF", sw=1.5, hl=False)
    elif hat == "helmet":
        a.solid(path("M34 48 Q34 16 64 16 Q94 16 94 48 L86 48 L86 40 L42 40 L42 48 Z", (34, 16, 94, 48)), STEEL)
        a.solid(rect(60, 6, 8, 14, 3), "#C0392B", sw=sw * 0.6, hl=False)
    elif hat == "headband":
        a.solid(rect(36, 32, 56, 8, 3), acc, sw=sw * 0.7)
        a.stroke("M90 36 Q100 40 102 50", acc, 4)
    elif hat == "tricorn":
        a.solid(path("M24 34 Q40 26 64 28 Q88 26 104 34 Q94 8 64 8 Q34 8 24 34 Z", (24, 8, 104, 34)), "#3A2A3A")
        a.flat(rect(38, 26, 52, 5, 2), acc)
        a.solid(path("M80 18 Q104 0 108 6 Q100 18 84 26 Z", (80, 0, 108, 26)), acc, sw=sw * 0.7)
    elif hat == "ponytail":
        a.solid(circle(84, 26, 6), acc, sw=sw * 0.6)
    elif hat == "tall_hat":
        a.solid(path("M40 34 L46 0 L82 0 L88 34 Z", (40, 0, 88, 34)), acc)
        a.solid(ellipse(64, 34, 32, 6), shade(acc), hl=False)
        a.solid(bolt(64, 16, 11), "#F6E05E", sw=1.5, hl=False)
    elif hat == "wolf_hood":
        a.solid(path("M32 56 Q28 16 64 14 Q100 16 96 56 Q90 36 64 34 Q38 36 32 56 Z", (28, 14, 100, 56)), "#8D8D99")
        for sx in (-1, 1):
            a.solid(poly([(64 + sx * 16, 20), (64 + sx * 30, 0), (64 + sx * 34, 26)]), "#8D8D99", sw=sw * 0.8)
            a.flat(poly([(64 + sx * 20, 20), (64 + sx * 29, 8), (64 + sx * 31, 22)]), "#E8C8C8")
        a.solid(poly([(44, 34), (64, 44), (84, 34), (64, 30)]), "#EDEDED", sw=sw * 0.6, hl=False)
    elif hat == "halo":
        a.add(ellipse(64, 12, 24, 7).el(fill="none", stroke=GOLD, stroke_width=5))
        a.add(ellipse(64, 12, 24, 7).el(fill="none", stroke=light(GOLD), stroke_width=2))
        a.solid(flame(64, 26, 8), acc, sw=1.5, hl=False)
    elif hat == "antlers":
        for sx in (-1, 1):
            x = 64 + sx * 18
            a.stroke("M%s 26 L%s 6 M%s 14 L%s 8 M%s 10 L%s -2" % (f(x), f(x + sx * 12), f(x + sx * 6), f(x + sx * 16),
                                                                f(x + sx * 10), f(x + sx * 8)), line("#8D6E63"), 8)
            a.stroke("M%s 26 L%s 6 M%s 14 L%s 8 M%s 10 L%s -2" % (f(x), f(x + sx * 12), f(x + sx * 6), f(x + sx * 16),
                                                                f(x + sx * 10), f(x + sx * 8)), "#A1887F", 4.5)
        for i, x in enumerate((44, 56, 72, 84)):
            a.solid(ellipse(x, 26 - (i in (1, 2)) * 3, 6, 4), acc, sw=1.5, hl=False)
    elif hat == "tiara":
        a.solid(poly([(42, 26), (50, 10), (56, 22), (64, 2), (72, 22), (78, 10), (86, 26), (64, 30)]), "#DFF3FF")
        a.solid(poly([(58, 18), (64, 8), (70, 18), (64, 26)]), acc, sw=1.5, hl=False)
    elif hat == "goggles":
        a.solid(path("M36 40 Q36 16 64 16 Q92 16 92 40 Z", (36, 16, 92, 40)), "#6D4C41")
        a.flat(rect(36, 30, 56, 7, 3), "#3E2723")
        for sx in (-1, 1):
            a.solid(circle(64 + sx * 11, 30, 8), "#B0BEC5", sw=2.5, hl=False)
            a.flat(circle(64 + sx * 11, 30, 5), "#7FD6F0")
            a.flat(circle(64 + sx * 11 - 2, 28, 1.8), WHITE)
    elif hat == "dragon_helm":
        horns(a, 64, 26, 20, 20, "#EDE3D0", 1.0)
        a.solid(path("M34 52 Q32 14 64 14 Q96 14 94 52 L84 52 L84 40 L44 40 L44 52 Z", (32, 14, 96, 52)), acc)
        a.solid(poly([(64, 16), (58, 38), (70, 38)]), GOLD, sw=1.5, hl=False)
    elif hat == "spike_crown":
        a.solid(poly([(38, 30), (42, 6), (52, 22), (58, 0), (64, 20), (70, 0), (76, 22), (86, 6), (90, 30)]), acc)
        a.solid(bolt(64, 18, 8), "#FFFFFF", sw=1.2, hl=False)
        a.solid(path("M37 46 Q38 26 64 28 Q90 26 91 46 Q78 36 64 40 Q50 36 37 46 Z", (37, 26, 91, 46)), "#FFFFFF")


def behind_weapon(a, weapon, acc):
    if weapon in ("longbow", "bow"):
        a.stroke("M100 34 Q122 80 100 118", line("#8D6E63"), 8)
        a.stroke("M100 34 Q122 80 100 118", "#A1887F" if weapon == "bow" else "#6D9B3A", 5)
        a.stroke("M100 34 L100 118", "#F5F5F5", 1.5)
    if weapon == "lance":
        a.stroke("M96 120 L110 12", line(STEEL), 9)
        a.stroke("M96 120 L110 12", "#8D6E63", 6)
        a.solid(poly([(104, 22), (112, -4), (118, 24)]), STEEL, sw=2)


def front_weapon(a, weapon, acc):
    sw = a.sw
    if weapon in ("bow", "longbow"):
        a.stroke("M88 90 L104 62", line("#8D6E63"), 5)
        a.stroke("M88 90 L104 62", "#D7CCC8", 3)
        a.solid(poly([(102, 56), (110, 58), (104, 66)]), acc, sw=1.5, hl=False)
    elif weapon == "ice_staff":
        a.stroke("M88 112 L96 44", line("#8D6E63"), 7)
        a.stroke("M88 112 L96 44", "#A1887F", 4)
        a.solid(poly([(96, 24), (106, 40), (96, 56), (86, 40)]), "#9FD8FF", sw=2)
    elif weapon == "sword_shield":
        a.stroke("M90 92 L104 54", line(STEEL), 8)
        a.stroke("M90 92 L104 54", STEEL, 5)
        a.flat(rect(84, 86, 14, 5, 2), "#8D6E63")
        a.solid(path("M26 74 L50 74 L50 94 Q38 110 26 94 Z", (26, 74, 50, 106)), "#B0BEC5")
        a.solid(circle(38, 88, 5), "#C0392B", sw=1.5, hl=False)
    elif weapon == "quarterstaff":
        a.stroke("M26 112 L100 40", line("#8D6E63"), 7)
        a.stroke("M26 112 L100 40", "#C49A6C", 4)
        a.solid(circle(100, 40, 6), acc, sw=1.5)
    elif weapon == "gun":
        a.solid(rect(78, 78, 34, 8, 3), "#5D4037", sw=sw * 0.6)
        a.solid(rect(100, 74, 18, 6, 2), "#90A4AE", sw=sw * 0.5, hl=False)
        a.flat(circle(118, 77, 3), acc)
    elif weapon == "fan":
        pts = [(92, 92)] + [(92 + 26 * __import__("math").cos(t), 92 - 26 * __import__("math").sin(t))
                            for t in [0.3 + i * 0.25 for i in range(7)]]
        a.solid(poly(pts), acc)
        for x, y in pts[1::2]:
            a.stroke("M92 92 L%s %s" % (f(x), f(y)), light(acc), 1.5)
    elif weapon == "storm_staff":
        a.stroke("M88 112 L98 40", line("#5D4037"), 7)
        a.stroke("M88 112 L98 40", "#8D6E63", 4)
        a.solid(circle(99, 34, 10), acc)
        a.solid(bolt(99, 34, 8), "#F6E05E", sw=1.2, hl=False)
    elif weapon == "whip":
        a.stroke("M88 90 Q110 74 104 52 Q98 36 112 28", line("#6D4C41"), 6)
        a.stroke("M88 90 Q110 74 104 52 Q98 36 112 28", "#A1887F", 3)
    elif weapon == "sun_staff":
        a.stroke("M88 112 L98 44", line(GOLD), 7)
        a.stroke("M88 112 L98 44", GOLD, 4)
        a.solid(poly(star_points(98, 36, 13, 0.55, 8)), GOLD, sw=2)
        a.solid(circle(98, 36, 5), acc, sw=1.2, hl=False)
    elif weapon == "root_staff":
        a.stroke("M90 114 Q84 80 96 40 Q104 30 94 24", line("#5D4037"), 8)
        a.stroke("M90 114 Q84 80 96 40 Q104 30 94 24", "#8D6E63", 5)
        a.solid(ellipse(104, 34, 7, 4), acc, sw=1.5, hl=False)
    elif weapon == "sceptre":
        a.stroke("M90 104 L98 50", line(STEEL), 6)
        a.stroke("M90 104 L98 50", "#DFF3FF", 3.5)
        a.solid(poly(star_points(98, 44, 11, 0.4, 6)), "#9FD8FF", sw=2)
    elif weapon == "wrench":
        a.stroke("M88 94 L104 62", line(STEEL), 8)
        a.stroke("M88 94 L104 62", STEEL, 5)
        a.solid(path("M98 58 A10 10 0 1 1 112 62 L106 58 L104 52 Z", (96, 44, 116, 66)), STEEL, sw=2)
    elif weapon == "lance":
        pass
    elif weapon == "hammer":
        a.stroke("M86 110 L98 54", line("#5D4037"), 7)
        a.stroke("M86 110 L98 54", "#8D6E63", 4)
        a.solid(rect(82, 36, 32, 22, 5), "#90A4AE")
        a.solid(bolt(98, 47, 9), "#F6E05E", sw=1.2, hl=False)


# Enemies ---------------------------------------------------------------------------------------

def body_color(attr):
    return {"Red": ATTR["Red"], "Green": ATTR["Green"], "Blue": ATTR["Blue"], "None": "#A89C94"}[attr]


def slime(a, c, cx=64, base=112, w=92, h=70, king=False, split=False, mini=False):
    a.shadow(cx, base + 2, w * 0.42, 6)
    d = "M%s %s C%s %s %s %s %s %s Q%s %s %s %s Z" % (
        f(cx - w / 2), f(base), f(cx - w / 2 - 2), f(base - h * 1.35), f(cx + w / 2 + 2), f(base - h * 1.35),
        f(cx + w / 2), f(base), f(cx), f(base + 6), f(cx - w / 2), f(base))
    a.solid(path(d, (cx - w / 2, base - h, cx + w / 2, base)), c)
    a.flat(ellipse(cx + w * 0.22, base - h * 0.2, w * 0.12, h * 0.06), shade(c), opacity=0.6)
    if split:
        a.stroke("M%s %s L%s %s L%s %s L%s %s" % (f(cx), f(base - h * 0.95), f(cx - 5), f(base - h * 0.6), f(cx + 4),
                                                  f(base - h * 0.35), f(cx - 2), f(base)), line(c), 3.5)
    ey = base - h * 0.48
    eyes(a, cx, ey, w * 0.16, h * 0.09 if not mini else h * 0.12, angry=king)
    a.stroke("M%s %s Q%s %s %s %s" % (f(cx - 7), f(ey + h * 0.2), f(cx), f(ey + h * 0.28), f(cx + 7), f(ey + h * 0.2)),
             line(c), 2.5)
    if king:
        crown(a, cx, base - h - w * 0.28, w * 0.5)


def enemy_slime(attr, **kw):
    def draw(a):
        slime(a, body_color(attr) if attr != "None" else "#B39DDB", **kw)
    return draw


def bat(a):
    c = "#7E6A8E"
    a.shadow(64, 116, 22, 5)
    for sx in (-1, 1):
        d = "M%s 60 Q%s 28 %s 34 Q%s 50 %s 58 Q%s 62 %s 78 Q%s 72 %s 76 Z" % (
            f(64 + sx * 14), f(64 + sx * 40), f(64 + sx * 60), f(64 + sx * 56), f(64 + sx * 60), f(64 + sx * 48),
            f(64 + sx * 44), f(64 + sx * 30), f(64 + sx * 16))
        a.solid(path(d, (min(64 + sx * 14, 64 + sx * 60), 28, max(64 + sx * 14, 64 + sx * 60), 80)), shade(c))
    for sx in (-1, 1):
        a.solid(poly([(64 + sx * 8, 46), (64 + sx * 20, 26), (64 + sx * 20, 52)]), c, sw=a.sw * 0.8)
    a.solid(circle(64, 62, 20), c)
    eyes(a, 64, 58, 7, 3.5, color="#FFE082", glint=False)
    a.flat(poly([(58, 70), (61, 77), (64, 70)]), WHITE)
    a.flat(poly([(64, 70), (67, 77), (70, 70)]), WHITE)


def goblin(a, c, chief=False, drum=False, weapon="club"):
    a.shadow(64, 118, 28, 6)
    for x in (54, 66):
        a.solid(rect(x - 2, 100, 12, 16, 4), "#5D4037", sw=a.sw * 0.8)
    a.solid(path("M44 74 Q42 104 48 106 L80 106 Q86 104 84 74 Z", (42, 74, 86, 106)), "#7A5534")
    a.flat(rect(46, 92, 36, 5, 2), "#4E342E")
    for sx in (-1, 1):
        a.solid(poly([(64 + sx * 22, 46), (64 + sx * 50, 30), (64 + sx * 26, 62)]), c)
    a.solid(ellipse(64, 54, 26, 24), c)
    eyes(a, 64, 52, 9, 4.2, color="#FFEB3B", glint=False, angry=True)
    a.stroke("M54 66 Q64 72 74 66", line(c), 3)
    a.flat(poly([(57, 66), (60, 72), (62, 67)]), WHITE)
    if drum:
        a.solid(ellipse(64, 92, 22, 14), "#C62828")
        a.solid(ellipse(64, 84, 22, 7), "#FFE0B2", sw=2, hl=False)
        a.stroke("M40 60 L52 80 M88 60 L76 80", "#6D4C41", 5)
    elif weapon == "club":
        a.stroke("M88 100 L104 60", line("#6D4C41"), 9)
        a.stroke("M88 100 L104 60", "#A1887F", 6)
        a.solid(ellipse(104, 58, 9, 12), "#8D6E63", sw=2)
    for sx in (-1, 1):
        a.solid(circle(64 + sx * 24, 92, 6), c, sw=a.sw * 0.7, hl=False)
    if chief:
        horns(a, 64, 34, 16, 18, "#EDE3D0")
        crown(a, 64, 12, 44)
        a.solid(path("M38 72 L90 72 L86 84 L42 84 Z", (38, 72, 90, 84)), STEEL, sw=a.sw * 0.7)


def imp(a):
    c = ATTR["Red"]
    a.shadow(64, 116, 20, 5)
    a.stroke("M74 96 Q104 100 100 76", line(c), 5)
    a.solid(poly([(96, 70), (106, 74), (98, 80)]), c, sw=1.5, hl=False)
    for sx in (-1, 1):
        a.solid(poly([(64 + sx * 14, 70), (64 + sx * 42, 50), (64 + sx * 36, 80)]), shade(c), sw=a.sw * 0.7)
    a.solid(ellipse(64, 92, 16, 18), c)
    a.solid(circle(64, 58, 22), c)
    horns(a, 64, 42, 12, 12, "#FFE0B2")
    eyes(a, 64, 58, 8, 4, color="#FFF59D", glint=False, angry=True)
    a.stroke("M56 70 Q64 76 72 70", line(c), 3)


def fairy(a):
    c = ATTR["Blue"]
    a.shadow(64, 116, 18, 4, 0.2)
    for sx in (-1, 1):
        a.solid(ellipse(64 + sx * 24, 50, 18, 26), "#BBDEFB", sw=a.sw * 0.6, opacity=0.85)
    a.flat(circle(64, 66, 34), c, opacity=0.25)
    a.solid(circle(64, 66, 22), c)
    eyes(a, 64, 64, 7, 4)
    a.solid(poly(star_points(64, 30, 8, 0.45)), "#FFF59D", sw=1.5, hl=False)


def shaman(a, c):
    a.shadow(64, 118, 28, 6)
    a.solid(path("M40 72 L32 116 L96 116 L88 72 Z", (32, 72, 96, 116)), "#6D4C41")
    a.stroke("M96 118 L106 34", line("#6D4C41"), 7)
    a.stroke("M96 118 L106 34", "#A1887F", 4)
    a.solid(circle(106, 30, 8), "#A5D6A7", sw=1.5)
    a.solid(ellipse(64, 52, 26, 26), c)
    a.solid(path("M44 38 L84 38 L80 74 Q64 82 48 74 Z", (44, 38, 84, 80)), "#F5E6C8")
    glow_eyes(a, 64, 52, 9, 4, "#2E7D32")
    a.stroke("M56 66 L72 66", "#6D4C41", 3)
    for i, x in enumerate((44, 54, 64, 74, 84)):
        col = [ATTR["Red"], GOLD, ATTR["Green"], GOLD, ATTR["Blue"]][i]
        a.solid(ellipse(x, 26 - 6 * (i in (1, 3)) - 10 * (i == 2), 4, 11), col, sw=1.5, hl=False)


def wolf_rider(a, c):
    a.shadow(64, 118, 40, 7)
    a.solid(ellipse(64, 96, 40, 18), "#78909C")
    for x in (36, 52, 76, 92):
        a.solid(rect(x - 4, 104, 9, 14, 3), "#607D8B", sw=a.sw * 0.6, hl=False)
    a.solid(ellipse(30, 86, 16, 14), "#78909C")
    a.solid(poly([(16, 74), (20, 60), (28, 74)]), "#78909C", sw=2, hl=False)
    a.solid(poly([(12, 90), (0, 94), (14, 96)]), "#455A64", sw=1.5, hl=False)
    a.flat(circle(26, 84, 2.5), "#FFEB3B")
    a.solid(path("M50 84 Q48 56 64 54 Q80 56 78 84 Z", (48, 54, 80, 84)), c)
    a.solid(circle(64, 42, 18), c)
    a.solid(path("M46 40 Q48 20 64 20 Q80 20 82 40 Z", (46, 20, 82, 40)), STEEL)
    eyes(a, 64, 44, 6, 3, color="#FFEB3B", glint=False, angry=True)
    a.stroke("M84 70 L112 30", line(STEEL), 6)
    a.stroke("M84 70 L112 30", "#8D6E63", 3.5)
    a.solid(poly([(108, 30), (118, 18), (116, 34)]), STEEL, sw=1.5, hl=False)


def bomber(a, c):
    a.shadow(64, 118, 34, 6)
    a.solid(circle(64, 74, 38), "#37474F")
    a.solid(circle(64, 78, 26), c, hl=False)
    a.solid(rect(56, 30, 16, 10, 3), "#78909C", sw=2)
    a.stroke("M64 30 Q70 16 82 14", "#8D6E63", 4)
    a.solid(poly(star_points(84, 12, 9, 0.45, 6)), "#FFC107", sw=1.5, hl=False)
    eyes(a, 64, 74, 10, 4.5, color=WHITE, glint=False, angry=True)
    a.flat(circle(54, 75, 2), "#263238")
    a.flat(circle(74, 75, 2), "#263238")
    a.stroke("M54 90 Q64 84 74 90", "#263238", 3)


def golem(a, c, colossus=False):
    a.shadow(64, 120, 44, 7)
    for x in (44, 84):
        a.solid(rect(x - 11, 94, 22, 24, 5), shade(c))
    a.solid(rect(28, 44, 72, 58, 14), c)
    for sx in (-1, 1):
        a.solid(rect(64 + sx * 46 - 11, 52, 22, 44, 9), c)
    a.solid(rect(42, 16, 44, 34, 10), c)
    a.stroke("M40 70 L52 78 L48 90 M82 58 L74 70", line(c), 2.5)
    glow_eyes(a, 64, 34, 10, 4, "#4FC3F7")
    a.flat(poly(regular(64, 74, 9, 6)), "#4FC3F7", opacity=0.9)
    if colossus:
        a.solid(rect(30, 46, 68, 14, 5), "#8D99A6", sw=a.sw * 0.7)
        for sx in (-1, 1):
            a.solid(ellipse(64 + sx * 46, 50, 16, 11), "#8D99A6")
        crown(a, 64, 0, 40)


def knight(a, c, warlord=False):
    a.shadow(64, 118, 32, 6)
    for x in (52, 68):
        a.solid(rect(x - 2, 100, 12, 16, 3), "#546E7A", sw=a.sw * 0.7)
    a.solid(path("M42 70 Q40 104 46 106 L82 106 Q88 104 86 70 Z", (40, 70, 88, 106)), c)
    a.solid(path("M36 22 Q36 70 64 76 Q92 70 92 22 Q64 10 36 22 Z", (36, 10, 92, 76)), STEEL if not warlord else "#78848F")
    a.flat(rect(44, 40, 40, 7, 3), "#263238")
    glow_eyes(a, 64, 43, 9, 3, "#FF5252" if warlord else "#80D8FF")
    a.flat(rect(62, 22, 4, 18, 2), line(STEEL))
    a.solid(path("M14 66 L44 66 L44 92 Q29 112 14 92 Z", (14, 66, 44, 108)), c)
    a.solid(poly(star_points(29, 84, 8, 0.5)), GOLD, sw=1.5, hl=False)
    if warlord:
        horns(a, 64, 22, 22, 22, "#EDE3D0")
        for sx in (-1, 1):
            a.solid(ellipse(64 + sx * 26, 74, 14, 9), "#78848F")
        a.stroke("M96 106 L110 26", line(STEEL), 7)
        a.solid(path("M104 28 Q126 40 112 60 Q110 44 100 40 Z", (100, 28, 122, 60)), STEEL, sw=2)
        crown(a, 64, 0, 30)
    else:
        a.solid(rect(58, 4, 12, 16, 4), ATTR["Red"], sw=a.sw * 0.6, hl=False)


def prism(a, c, queen=False):
    a.shadow(64, 118, 26, 6)
    top = 8 if queen else 16
    pts = [(64, top + (10 if queen else 0)), (96, 56), (64, 112), (32, 56)]
    a.solid(poly(pts), c)
    a.flat(poly([(64, top + 10), (64, 112), (32, 56)]), light(c), opacity=0.35)
    eyes(a, 64, 62, 9, 4.5, color=WHITE, glint=False)
    a.flat(circle(55, 63, 2.2), line(c))
    a.flat(circle(73, 63, 2.2), line(c))
    for sx in (-1, 1):
        a.solid(poly([(64 + sx * 36, 70), (64 + sx * 50, 56), (64 + sx * 46, 84)]), c, sw=a.sw * 0.7)
    if queen:
        crown(a, 64, 0, 36, gem=ATTR["Blue"])
        for sx in (-1, 1):
            a.solid(poly([(64 + sx * 20, 34), (64 + sx * 36, 10), (64 + sx * 30, 44)]), light(c), sw=a.sw * 0.6)


def ghost(a, c="#ECEFF1", wraith=False):
    a.shadow(64, 118, 24, 5, 0.18)
    if wraith:
        a.solid(path("M30 112 Q36 40 64 22 Q92 40 98 112 L86 102 L76 114 L64 102 L52 114 L42 102 Z",
                     (30, 22, 98, 114)), c, opacity=0.95)
        a.solid(path("M38 60 Q40 26 64 20 Q88 26 90 60 Q78 48 64 48 Q50 48 38 60 Z", (38, 20, 90, 60)), shade(c))
        a.flat(ellipse(64, 62, 18, 14), "#1A1030")
        glow_eyes(a, 64, 60, 7, 3.2, "#80D8FF")
        a.stroke("M34 80 Q18 76 14 60 M94 80 Q110 76 114 60", line(c), 5)
    else:
        a.solid(path("M32 112 Q30 26 64 24 Q98 26 96 112 L84 102 L74 114 L64 102 L54 114 L44 102 Z",
                     (30, 24, 98, 114)), c, opacity=0.92)
        a.flat(ellipse(54, 58, 6, 9), "#37474F")
        a.flat(ellipse(74, 58, 6, 9), "#37474F")
        a.flat(ellipse(64, 80, 6, 7), "#37474F")


def berserker(a, c):
    a.shadow(64, 118, 32, 6)
    for x in (50, 70):
        a.solid(rect(x - 3, 98, 14, 18, 4), "#5D4037", sw=a.sw * 0.7)
    a.solid(path("M38 64 Q34 104 44 104 L84 104 Q94 104 90 64 Z", (34, 64, 94, 104)), c)
    a.stroke("M44 70 L84 96", "#5D4037", 6)
    a.solid(circle(64, 46, 24), mix(c, SKIN, 0.35))
    horns(a, 64, 34, 18, 18, "#EDE3D0")
    a.solid(path("M40 40 Q40 20 64 20 Q88 20 88 40 Z", (40, 20, 88, 40)), STEEL)
    eyes(a, 64, 48, 9, 4, color="#263238", glint=False, angry=True)
    a.solid(path("M50 58 Q64 76 78 58 Q64 64 50 58 Z", (50, 58, 78, 70)), "#8D3A2A")
    a.stroke("M98 110 L108 30", line("#6D4C41"), 7)
    a.stroke("M98 110 L108 30", "#A1887F", 4)
    a.solid(path("M106 30 Q128 34 124 58 Q116 48 104 50 Z", (104, 30, 126, 58)), STEEL, sw=2)
    a.solid(path("M106 30 Q86 34 90 58 Q98 48 108 50 Z", (86, 30, 108, 58)), STEEL, sw=2)


def mud_crawler(a, c):
    a.shadow(64, 118, 46, 7)
    for i, (x, r) in enumerate(((26, 16), (44, 20), (66, 23), (90, 26))):
        a.solid(circle(x, 112 - r, r), c if i % 2 else shade(c))
    a.solid(ellipse(92, 62, 24, 24), c)
    eyes(a, 92, 58, 9, 4.5, color=WHITE, glint=False)
    a.flat(circle(92 - 9, 59, 2.2), "#3E2723")
    a.flat(circle(92 + 9, 59, 2.2), "#3E2723")
    a.stroke("M84 74 Q92 80 100 74", "#3E2723", 3)
    for x in (40, 62):
        a.flat(circle(x, 100, 4), "#6D4C41", opacity=0.6)


def dragon(a, c):
    a.shadow(64, 120, 44, 7)
    for sx in (-1, 1):
        d = "M%s 62 Q%s 8 %s 14 Q%s 40 %s 50 Q%s 64 %s 84 Z" % (f(64 + sx * 16), f(64 + sx * 44), f(64 + sx * 62),
                                                               f(64 + sx * 58), f(64 + sx * 62), f(64 + sx * 54),
                                                               f(64 + sx * 26))
        a.solid(path(d, (min(64 + sx * 16, 64 + sx * 62), 8, max(64 + sx * 16, 64 + sx * 62), 84)), shade(c))
    a.solid(ellipse(64, 92, 30, 24), c)
    a.solid(ellipse(64, 96, 16, 16), "#FFCC80", hl=False)
    horns(a, 64, 30, 18, 22, "#FFF3E0")
    a.solid(path("M36 44 Q36 18 64 18 Q92 18 92 44 Q92 70 64 72 Q36 70 36 44 Z", (36, 18, 92, 72)), c)
    a.solid(ellipse(64, 60, 18, 11), light(c), hl=False)
    a.flat(circle(58, 58, 2), line(c))
    a.flat(circle(70, 58, 2), line(c))
    eyes(a, 64, 40, 12, 4.5, color="#FFEB3B", glint=False, angry=True)
    crown(a, 64, 0, 28)


def lich(a, c):
    a.shadow(64, 118, 32, 6)
    a.solid(path("M30 116 L40 62 Q64 50 88 62 L98 116 Z", (30, 50, 98, 116)), "#3F3A6E")
    a.solid(path("M40 72 L88 72 L84 82 L44 82 Z", (40, 72, 88, 82)), c, sw=a.sw * 0.6)
    a.stroke("M100 118 L108 30", line("#5D4037"), 7)
    a.stroke("M100 118 L108 30", "#8D6E63", 4)
    a.solid(circle(108, 26, 9), c)
    a.flat(circle(108, 26, 14), c, opacity=0.3)
    a.solid(circle(64, 46, 24), "#ECEFF1")
    a.flat(ellipse(55, 46, 7, 8), "#1A1030")
    a.flat(ellipse(73, 46, 7, 8), "#1A1030")
    a.flat(circle(55, 46, 3), light(c))
    a.flat(circle(73, 46, 3), light(c))
    a.flat(poly([(64, 54), (60, 60), (68, 60)]), "#1A1030")
    for x in (56, 61, 66, 71):
        a.flat(rect(x - 2, 63, 4, 6, 1), "#1A1030")
    crown(a, 64, 8, 40, gem=c)


def treant(a, c, elder=True):
    a.shadow(64, 120, 44, 7)
    bark = "#8D6E63"
    for sx in (-1, 1):
        a.stroke("M%s 84 Q%s 100 %s 118" % (f(64 + sx * 20), f(64 + sx * 34), f(64 + sx * 44)), line(bark), 12)
        a.stroke("M%s 84 Q%s 100 %s 118" % (f(64 + sx * 20), f(64 + sx * 34), f(64 + sx * 44)), bark, 8)
    a.solid(rect(36, 38, 56, 74, 16), bark)
    for sx in (-1, 1):
        a.stroke("M%s 56 Q%s 36 %s 20" % (f(64 + sx * 26), f(64 + sx * 46), f(64 + sx * 44)), line(bark), 9)
        a.stroke("M%s 56 Q%s 36 %s 20" % (f(64 + sx * 26), f(64 + sx * 46), f(64 + sx * 44)), bark, 5.5)
    for x, y, r in ((64, 20, 24), (36, 24, 16), (92, 24, 16), (50, 10, 14), (78, 10, 14)):
        a.solid(circle(x, y, r), c)
    glow_eyes(a, 64, 62, 11, 4, "#FFEB3B")
    a.solid(path("M50 82 Q64 92 78 82 Q64 86 50 82 Z", (50, 82, 78, 90)), "#3E2723")
    if elder:
        crown(a, 64, 0, 30, gem=ATTR["Green"])


def void_eye(a, c):
    a.shadow(64, 120, 36, 6)
    for i in range(5):
        x = 34 + i * 15
        a.stroke("M%s 86 Q%s 104 %s 118" % (f(x), f(x + (8 if i % 2 else -8)), f(x)), line(c), 8)
        a.stroke("M%s 86 Q%s 104 %s 118" % (f(x), f(x + (8 if i % 2 else -8)), f(x)), shade(c), 5)
    horns(a, 64, 34, 26, 22, "#D1C4E9")
    a.solid(circle(64, 62, 38), c)
    a.solid(ellipse(64, 62, 26, 20), WHITE, hl=False)
    a.solid(circle(64, 62, 12), "#7E57C2", hl=False)
    a.flat(ellipse(64, 62, 4, 10), "#1A1030")
    a.flat(circle(59, 57, 3), WHITE)
    crown(a, 64, 6, 32, gem="#7E57C2")


def demon_king(a, c):
    a.shadow(64, 120, 44, 7)
    for sx in (-1, 1):
        d = "M%s 64 Q%s 20 %s 22 Q%s 50 %s 92 Z" % (f(64 + sx * 20), f(64 + sx * 50), f(64 + sx * 62), f(64 + sx * 56),
                                                    f(64 + sx * 26))
        a.solid(path(d, (min(64 + sx * 20, 64 + sx * 62), 20, max(64 + sx * 20, 64 + sx * 62), 92)), "#4A2040")
    a.solid(path("M36 70 Q32 112 44 114 L84 114 Q96 112 92 70 Z", (32, 70, 96, 114)), "#3A2A3A")
    a.solid(path("M40 72 L88 72 L82 90 L46 90 Z", (40, 72, 88, 90)), GOLD, sw=a.sw * 0.6)
    horns(a, 64, 34, 20, 26, "#EDE3D0", 1.2)
    a.solid(circle(64, 48, 26), c)
    eyes(a, 64, 48, 10, 4.5, color="#FFEB3B", glint=False, angry=True)
    a.solid(path("M50 60 Q64 72 78 60 Q64 64 50 60 Z", (50, 60, 78, 68)), "#5D1A1A")
    a.flat(poly([(54, 61), (57, 67), (59, 62)]), WHITE)
    a.flat(poly([(69, 62), (71, 67), (74, 61)]), WHITE)
    crown(a, 64, 6, 34)


ENEMIES = {
    "Enemy_Slime": enemy_slime("Green"),
    "Enemy_SlimeRed": enemy_slime("Red"),
    "Enemy_SlimeBlue": enemy_slime("Blue"),
    "Enemy_MiniSlime": enemy_slime("None", w=64, h=48, mini=True),
    "Enemy_Splitter": enemy_slime("Green", split=True),
    "Enemy_Bat": bat,
    "Enemy_Goblin": lambda a: goblin(a, ATTR["Red"]),
    "Enemy_Imp": imp,
    "Enemy_Sprite": fairy,
    "Enemy_Drummer": lambda a: goblin(a, ATTR["Red"], drum=True),
    "Enemy_Shaman": lambda a: shaman(a, ATTR["Green"]),
    "Enemy_WolfRider": lambda a: wolf_rider(a, ATTR["Blue"]),
    "Enemy_Bomber": lambda a: bomber(a, ATTR["Red"]),
    "Enemy_Golem": lambda a: golem(a, "#A89C94"),
    "Enemy_Knight": lambda a: knight(a, ATTR["Blue"]),
    "Enemy_PrismRed": lambda a: prism(a, ATTR["Red"]),
    "Enemy_PrismGreen": lambda a: prism(a, ATTR["Green"]),
    "Enemy_PrismBlue": lambda a: prism(a, ATTR["Blue"]),
    "Enemy_Ghost": lambda a: ghost(a),
    "Enemy_Berserker": lambda a: berserker(a, ATTR["Red"]),
    "Enemy_MudCrawler": lambda a: mud_crawler(a, ATTR["Green"]),
    "Enemy_Wraith": lambda a: ghost(a, ATTR["Blue"], wraith=True),
    # Bosses: the kind's figure filling the token, with a crown, horns or armour plates.
    "Enemy_KingSlime": lambda a: slime(a, ATTR["Green"], base=116, w=108, h=80, king=True),
    "Enemy_GoblinChief": lambda a: goblin(a, ATTR["Red"], chief=True),
    "Enemy_StoneColossus": lambda a: golem(a, "#A89C94", colossus=True),
    "Enemy_PrismQueen": lambda a: prism(a, ATTR["Blue"], queen=True),
    "Enemy_DragonWhelp": lambda a: dragon(a, ATTR["Red"]),
    "Enemy_Lich": lambda a: lich(a, ATTR["Blue"]),
    "Enemy_TreantElder": lambda a: treant(a, ATTR["Green"]),
    "Enemy_IronWarlord": lambda a: knight(a, "#8D99A6", warlord=True),
    "Enemy_VoidEye": lambda a: void_eye(a, ATTR["Blue"]),
    "Enemy_DemonKing": lambda a: demon_king(a, ATTR["Red"]),
}

def dungeon_boss(n, attr):
    """A dungeon floor's guardian: a boss's figure in the floor's colour over a glowing seal."""
    a = Art(S, S)
    colour = {"red": ATTR["Red"], "green": ATTR["Green"], "blue": ATTR["Blue"]}.get(attr or "", "#A89C94")
    a.flat(circle(64, 64, 62), a.radial(64, 64, 62, [(0, colour, 0.0), (0.6, colour, 0.15), (1, colour, 0.55)]))
    a.add(circle(64, 64, 58).el(fill="none", stroke=light(colour), stroke_width=2.5, stroke_dasharray="10 6",
                                opacity=0.8))
    kinds = {1: demon_king, 2: treant, 3: void_eye, 5: dragon, 7: lich}
    if n in kinds:
        kinds[n](a, colour)
    elif n == 4:
        golem(a, mix(colour, "#A89C94", 0.5), colossus=True)
    elif n == 6:
        slime(a, colour, base=116, w=108, h=80, king=True)
    elif n == 8:
        knight(a, mix(colour, "#8D99A6", 0.5), warlord=True)
    elif n == 9:
        goblin(a, colour, chief=True)
    else:
        prism(a, colour, queen=True)
    return a


def enemy(name):
    a = Art(S, S)
    ENEMIES[name](a)
    return a


# Tokens: the enemies' shaped backs and rims, and the heroes' round ones -------------------------

SHAPES = {
    "Circle": None,
    "Pentagon": (5, -90, False),
    "PentagonO": (5, 90, True),
    "Octagon": (8, -67.5, False),
    "Polygon": (6, 0, False),
    "PolygonO": (6, -90, True),
}


def token_shape(shape, r):
    if shape == "Circle":
        return circle(64, 64, r)
    n, rot, _ = SHAPES[shape]
    return poly(regular(64, 64, r, n, rot))


def token_bg(shape, attr):
    c = ATTR[attr]
    a = Art(S, S)
    # Darker than the body colour the creature wears, so the figure stands out on its token.
    deep = mix(shade(c), "#1F2A44", 0.7)
    fill = a.radial(52, 48, 70, [(0, mix(c, "#1F2A44", 0.55)), (1, deep)])
    a.flat(token_shape(shape, 58), fill)
    a.flat(token_shape(shape, 40), light(c), opacity=0.08)
    return a


def token_frame(shape, attr, minion=False):
    c = ATTR[attr]
    a = Art(S, S)
    shp = token_shape(shape, 58)
    a.add(shp.el(fill="none", stroke=line(c), stroke_width=12, stroke_linejoin="round"))
    a.add(shp.el(fill="none", stroke=c, stroke_width=7, stroke_linejoin="round"))
    a.add(shp.el(fill="none", stroke=light(c), stroke_width=2.5, stroke_linejoin="round",
                 transform=about(64, 64, 1, -1.2, -1.2)))
    if shape in SHAPES and SHAPES[shape] and SHAPES[shape][2]:
        inner = token_shape(shape, 47)
        a.add(inner.el(fill="none", stroke=c, stroke_width=3, stroke_linejoin="round", opacity=0.8))
    if minion:
        for ang in (0, 90, 180, 270):
            import math
            x, y = 64 + 58 * math.cos(math.radians(ang - 45)), 64 + 58 * math.sin(math.radians(ang - 45))
            a.solid(circle(x, y, 7), GOLD, sw=2, hl=False)
    return a


# Minions ---------------------------------------------------------------------------------------

def minion(name):
    a = Art(S, S)
    if name == "Minion_Wolf":
        c = "#90A4AE"
        a.shadow(64, 116, 40, 6)
        a.solid(ellipse(70, 86, 36, 20), c)
        for x in (44, 58, 82, 96):
            a.solid(rect(x - 4, 96, 9, 20, 3), shade(c), sw=a.sw * 0.6, hl=False)
        a.solid(path("M100 78 Q122 60 118 44 Q112 66 98 70 Z", (98, 44, 122, 78)), c, sw=a.sw * 0.7)
        a.solid(ellipse(36, 66, 22, 18), c)
        a.solid(poly([(20, 54), (24, 32), (34, 50)]), c, sw=2, hl=False)
        a.solid(poly([(36, 50), (44, 30), (48, 52)]), c, sw=2, hl=False)
        a.solid(ellipse(20, 74, 12, 8), light(c), hl=False)
        a.flat(circle(13, 72, 3), "#263238")
        eyes(a, 36, 62, 6, 3, color="#FFEB3B", glint=False)
    elif name == "Minion_Phoenix":
        c = ATTR["Red"]
        a.shadow(64, 118, 24, 5, 0.2)
        for sx in (-1, 1):
            d = "M%s 70 Q%s 30 %s 24 Q%s 60 %s 90 Z" % (f(64 + sx * 8), f(64 + sx * 44), f(64 + sx * 60), f(64 + sx * 50),
                                                       f(64 + sx * 16))
            a.solid(path(d, (min(64 + sx * 8, 64 + sx * 60), 24, max(64 + sx * 8, 64 + sx * 60), 90)), "#FF9800")
        a.solid(flame(64, 98, 18), "#FFC107", hl=False)
        a.solid(ellipse(64, 70, 18, 24), c)
        a.solid(circle(64, 42, 14), c)
        a.solid(poly([(64, 44), (76, 48), (64, 52)]), GOLD, sw=1.5, hl=False)
        a.solid(flame(62, 24, 9), "#FFC107", sw=1.5, hl=False)
        eyes(a, 62, 40, 5, 2.5, glint=False)
    elif name == "Minion_Turret":
        a.shadow(64, 118, 36, 6)
        a.solid(path("M30 116 L40 80 L88 80 L98 116 Z", (30, 80, 98, 116)), "#8D6E63")
        a.solid(rect(56, 22, 16, 44, 5), "#78909C")
        a.solid(circle(64, 74, 26), "#B0BEC5")
        a.solid(circle(64, 74, 10), "#F6C343", sw=2, hl=False)
        a.flat(rect(58, 18, 12, 6, 2), "#37474F")
    elif name == "Minion_Treant":
        treant(a, ATTR["Green"], elder=False)
    elif name == "Minion_Drone":
        c = ATTR["Blue"]
        a.shadow(64, 118, 22, 4, 0.2)
        for sx in (-1, 1):
            a.stroke("M64 54 L%s 34" % f(64 + sx * 36), "#546E7A", 5)
            a.solid(ellipse(64 + sx * 36, 30, 20, 5), "#B0BEC5", sw=2, hl=False, opacity=0.9)
        a.solid(ellipse(64, 66, 30, 22), c)
        a.solid(circle(64, 66, 10), "#B3E5FC", sw=2, hl=False)
        a.flat(circle(64, 66, 4), WHITE)
        a.solid(bolt(64, 98, 10), "#F6E05E", sw=1.5, hl=False)
    return a


def hero_art(hid):
    return hero(hid)
