"""Backgrounds of the regions and the title, the castle wall with its three lines and the moat.
Backgrounds cover the whole view (drawn on a 1080 x 2160 sheet, stored at half that: they
hold no fine detail, and a quarter of the texture memory); low contrast and desaturated so the units stand
out, a soft vertical gradient and a few large shapes, nothing busy where the enemies walk."""

import math
import random

from svgkit import WHITE, Art, circle, ellipse, f, light, line, mix, path, poly, rect, shade

W, H = 1080, 2160
# Pixel row of the wall's front line (world y -4.2 on a view 21.6 units tall).
WALL_TOP = int(H / 2 + 420)

REGIONS = {
    # sky top, ground top, ground bottom, shape colour, accent, motif
    "Bg_Meadow": ("#9CC7C9", "#7FA36A", "#5E8A52", "#6F9960", "#A8C98A", "hills"),
    "Bg_Canyon": ("#E6C6A0", "#C9A27A", "#A97F5C", "#B88A62", "#D9B48E", "mesas"),
    "Bg_Crystal": ("#C9DCEB", "#AFC6D9", "#8AA5BF", "#9BB6CF", "#D7E7F5", "crystals"),
    "Bg_Swamp": ("#8FA596", "#6E8872", "#56705C", "#61796A", "#8EA58E", "pools"),
    "Bg_Inferno": ("#5E4450", "#4E3A3C", "#3A2C30", "#463438", "#B0604A", "lava"),
}


def region(name):
    sky, g0, g1, shp, acc, motif = REGIONS[name]
    rnd = random.Random(name)
    a = Art(W // 2, H // 2, view=(W, H), stroke=8)
    a.flat(rect(0, 0, W, H), a.linear(0, 0, 0, H, [(0, sky), (0.22, mix(sky, g0, 0.6)), (0.5, g0), (1, g1)]))
    # Far shapes along the top edge.
    if motif == "hills":
        for x, r, c in ((120, 380, shp), (620, 460, mix(shp, g0, 0.4)), (1040, 360, shp)):
            a.flat(ellipse(x, 560, r, 220), c, opacity=0.7)
    elif motif == "mesas":
        for x0, w, h in ((-40, 420, 260), (520, 300, 200), (800, 340, 300)):
            a.flat(path("M%d 640 L%d %d L%d %d L%d 640 Z" % (x0, x0 + 40, 640 - h, x0 + w - 40, 640 - h, x0 + w),
                        (x0, 640 - h, x0 + w, 640)), shp, opacity=0.75)
            a.flat(rect(x0 + 40, 640 - h, w - 80, 24), light(shp), opacity=0.5)
    elif motif == "crystals":
        for x, h, w in ((90, 420, 120), (250, 300, 90), (860, 460, 130), (1000, 320, 100), (560, 240, 80)):
            a.flat(poly([(x - w / 2, 660), (x - w * 0.3, 660 - h * 0.7), (x, 660 - h), (x + w * 0.3, 660 - h * 0.7),
                         (x + w / 2, 660)]), shp, opacity=0.7)
            a.flat(poly([(x, 660 - h), (x + w * 0.3, 660 - h * 0.7), (x + w / 2, 660), (x, 660)]), light(shp),
                   opacity=0.35)
    elif motif == "pools":
        for x, r in ((160, 260), (900, 300), (540, 200)):
            a.flat(ellipse(x, 560, r, 150), shp, opacity=0.7)
    elif motif == "lava":
        for x0, w, h in ((-60, 460, 340), (560, 580, 280)):
            a.flat(poly([(x0, 660), (x0 + w * 0.45, 660 - h), (x0 + w * 0.55, 660 - h), (x0 + w, 660)]), shp,
                   opacity=0.8)
        a.flat(ellipse(220, 330, 70, 20), acc, opacity=0.6)
    # A few soft patches on the field, kept faint.
    for _ in range(9):
        x, y = rnd.uniform(60, W - 60), rnd.uniform(760, WALL_TOP - 160)
        rx = rnd.uniform(60, 150)
        if motif == "lava":
            a.flat(ellipse(x, y, rx, rx * 0.35), acc, opacity=0.22)
        elif motif == "pools":
            a.flat(ellipse(x, y, rx, rx * 0.4), mix(g0, "#3E5A66", 0.5), opacity=0.35)
        else:
            a.flat(ellipse(x, y, rx, rx * 0.4), light(g0) if rnd.random() < 0.5 else shade(g0), opacity=0.16)
    # The road the enemies walk down, wide and faint.
    a.flat(path("M380 700 Q540 680 700 700 L860 %d L220 %d Z" % (WALL_TOP, WALL_TOP), (220, 680, 860, WALL_TOP)),
           mix(g0, "#E8DCC0", 0.3), opacity=0.22)
    # Behind the wall: the castle's courtyard, flagstones.
    cy = WALL_TOP
    stone = mix("#8E8A86", g1, 0.25)
    a.flat(rect(0, cy, W, H - cy), a.linear(0, cy, 0, H, [(0, shade(stone)), (1, mix(stone, "#1F2A44", 0.5))]))
    for row in range(8):
        y = cy + 60 + row * 100
        off = 0 if row % 2 else 90
        for col in range(-1, 7):
            x = off + col * 180
            a.flat(rect(x + 6, y + 6, 168, 88, 14), stone, opacity=0.28)
    return a


def title():
    a = Art(W // 2, H // 2, view=(W, H), stroke=8)
    a.flat(rect(0, 0, W, H), a.linear(0, 0, 0, H, [(0, "#1B2447"), (0.45, "#3A3F72"), (0.72, "#7A5A7E"),
                                                   (1, "#2A2440")]))
    a.flat(circle(840, 300, 190), "#FFE9B0", opacity=0.12)
    a.flat(circle(840, 300, 110), "#FFE9B0", opacity=0.9)
    rnd = random.Random(7)
    for _ in range(40):
        a.flat(circle(rnd.uniform(0, W), rnd.uniform(0, 1100), rnd.uniform(2, 5)), WHITE, opacity=rnd.uniform(0.3, 0.8))
    for x, r, c in ((100, 520, "#2E3358"), (900, 600, "#2A2F52"), (520, 700, "#353A66")):
        a.flat(ellipse(x, 2150, r, 420), c)
    # The castle's silhouette on the hill, below the title's name.
    c, base = "#20223F", 2000
    a.flat(rect(260, base - 480, 560, 480), c)
    for x in range(260, 820, 70):
        a.flat(rect(x, base - 510, 40, 40), c)
    for x, w, h in ((200, 150, 700), (730, 150, 700), (465, 150, 860)):
        a.flat(rect(x, base - h, w, h), c)
        a.flat(poly([(x - 20, base - h), (x + w / 2, base - h - 180), (x + w + 20, base - h)]), "#2A2C52")
        for wy in (base - h + 110, base - h + 280):
            a.flat(rect(x + w / 2 - 18, wy, 36, 64, 18), "#FFD27A", opacity=0.85)
    a.flat(path("M470 %d L470 %d Q540 %d 610 %d L610 %d Z" % (base, base - 140, base - 220, base - 140, base),
                (470, base - 220, 610, base)), "#FFD27A", opacity=0.7)
    a.flat(rect(0, base, W, H - base), "#1A1B33")
    return a


def wall():
    """The castle wall from its battlements above the front line down, under the slots."""
    a = Art(1080, 680, stroke=6)
    stone = "#9A928A"
    top = 36
    for x in range(0, 1080, 90):  # merlons along the top
        a.flat(rect(x + 8, 0, 56, top + 8, 6), shade(stone))
        a.flat(rect(x + 8, 0, 52, top + 4, 6), light(stone))
        a.flat(rect(x + 12, 4, 44, top, 4), stone)
    a.flat(rect(0, top, 1080, 680 - top), a.linear(0, top, 0, 680, [(0, stone), (1, shade(shade(stone)))]))
    for row in range(11):
        y = top + row * 60
        off = 0 if row % 2 else 60
        for col in range(-1, 10):
            x = off + col * 120
            a.flat(rect(x + 4, y + 4, 112, 52, 8), light(stone) if (row + col) % 5 == 0 else stone, opacity=0.55)
            a.flat(rect(x + 4, y + 48, 112, 8, 4), shade(stone), opacity=0.5)
    a.flat(rect(0, top, 1080, 10), shade(stone))
    return a


def wall_line(i):
    """One of the wall's three lines: a battlement strip, 10 x 0.18 world units."""
    a = Art(1000, 18, stroke=2)
    c = ["#C8A46E", "#B8925E", "#A8824F"][i - 1]
    a.flat(rect(0, 0, 1000, 18), line(c))
    a.flat(rect(0, 2, 1000, 13), c)
    a.flat(rect(0, 2, 1000, 4), light(c))
    for x in range(0, 1000, 50):
        a.flat(rect(x, 2, 3, 14), line(c), opacity=0.6)
    return a


def moat():
    a = Art(1000, 100, stroke=3)
    a.flat(rect(0, 0, 1000, 100), a.linear(0, 0, 0, 100, [(0, "#5FA3E8"), (1, "#2A56A8")]))
    for y, off in ((30, 0), (62, 40)):
        d = "M%d %d" % (-off, y) + "".join(" q25 -12 50 0 t50 0" for _ in range(22))
        a.stroke(d, "#BBDEFB", 4, opacity=0.7)
    a.flat(rect(0, 0, 1000, 6), "#E3F2FD", opacity=0.6)
    return a


def catalogue():
    out = {name: (lambda n: lambda: region(n))(name) for name in REGIONS}
    out["Title"] = title
    out["Wall"] = wall
    for i in (1, 2, 3):
        out["WallLine_%d" % i] = (lambda k: lambda: wall_line(k))(i)
    out["Moat"] = moat
    return out
