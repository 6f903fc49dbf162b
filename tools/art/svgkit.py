"""Style helpers for the game's vector art.

One look everywhere: flat fills with one shade (lower right) and one highlight (upper left),
an outline in a darker tone of the fill, round joints. Everything here stays inside the SVG
subset the game's loader rasterises: paths and basic shapes, fills, strokes, opacity, group
transforms and gradients in user space (no filters, masks, clip paths or text).
"""

import math

# Palette of the art direction.
ATTR = {
    "Red": "#E0493E",
    "Green": "#4CAF50",
    "Blue": "#3F7FE0",
    "None": "#9E9E9E",
}
GOLD = "#F6C343"
GOLD_RIM = "#C8912A"
SOUL = "#9C5CE6"
MAGICITE = "#3CCFE0"
ENCHANT = "#F08A3C"
NAVY = "#1F2A44"
NAVY_RIM = "#3A4A70"
WOOD = "#A86B3C"
GREEN_BTN = "#4CAF50"
GREY_BTN = "#6B6F7A"
SKIN = "#F5CBA7"
STEEL = "#B8C2CC"
WHITE = "#FFFFFF"


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(v)))) for v in t)


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def shade(c):
    """The one shade of a surface: darker and a little cooler."""
    return mix(mix(c, "#000000", 0.26), "#1F2A6E", 0.08)


def light(c):
    return mix(c, "#FFFFFF", 0.45)


def line(c):
    """The outline: a dark tone of the fill, never black."""
    return mix(mix(c, "#000000", 0.58), "#1A1030", 0.15)


def f(v):
    s = "%.2f" % v
    return s.rstrip("0").rstrip(".") if "." in s else s


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), v if isinstance(v, str) else f(v)))
    return " ".join(out)


class Shape:
    """A closed shape that can be drawn filled, outlined and scaled about a point."""

    def __init__(self, tag, box, **geo):
        self.tag, self.box, self.geo = tag, box, geo  # box: x0, y0, x1, y1

    def el(self, transform=None, **style):
        return "<%s %s %s/>" % (self.tag, attrs(**self.geo), attrs(transform=transform, **style))

    @property
    def centre(self):
        x0, y0, x1, y1 = self.box
        return (x0 + x1) / 2, (y0 + y1) / 2

    @property
    def size(self):
        x0, y0, x1, y1 = self.box
        return x1 - x0, y1 - y0


def circle(cx, cy, r):
    return Shape("circle", (cx - r, cy - r, cx + r, cy + r), cx=cx, cy=cy, r=r)


def ellipse(cx, cy, rx, ry):
    return Shape("ellipse", (cx - rx, cy - ry, cx + rx, cy + ry), cx=cx, cy=cy, rx=rx, ry=ry)


def rect(x, y, w, h, r=0):
    return Shape("rect", (x, y, x + w, y + h), x=x, y=y, width=w, height=h, rx=r or None, ry=r or None)


def poly(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return Shape("polygon", (min(xs), min(ys), max(xs), max(ys)),
                 points=" ".join("%s,%s" % (f(x), f(y)) for x, y in points))


def path(d, box):
    return Shape("path", box, d=d)


def regular(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + i * 360 / n)), cy + r * math.sin(math.radians(rot + i * 360 / n)))
            for i in range(n)]


def star_points(cx, cy, r, inner=0.5, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def about(cx, cy, s, dx=0.0, dy=0.0):
    """A transform scaling by s about (cx, cy), then moving by (dx, dy)."""
    return "translate(%s %s) scale(%s) translate(%s %s)" % (f(cx + dx), f(cy + dy), f(s), f(-cx), f(-cy))


class Art:
    """One sprite: its pixel size, a stroke unit and the drawing so far."""

    def __init__(self, w, h, view=None, stroke=None):
        self.w, self.h = w, h
        self.view = view or (w, h)
        self.sw = stroke if stroke is not None else max(2.0, 0.04 * self.view[1])
        self.body = []
        self.defs = []
        self._ids = 0

    def add(self, s):
        self.body.append(s)
        return self

    def uid(self, stem):
        self._ids += 1
        return "%s%d" % (stem, self._ids)

    def linear(self, x1, y1, x2, y2, stops):
        gid = self.uid("g")
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" %s>%s</linearGradient>' % (
            gid, attrs(x1=x1, y1=y1, x2=x2, y2=y2),
            "".join('<stop offset="%s" stop-color="%s"%s/>' % (f(o), c, "" if a == 1 else ' stop-opacity="%s"' % f(a))
                    for o, c, a in [(s + (1,))[:3] for s in stops])))
        return "url(#%s)" % gid

    def radial(self, cx, cy, r, stops):
        gid = self.uid("r")
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" %s>%s</radialGradient>' % (
            gid, attrs(cx=cx, cy=cy, r=r),
            "".join('<stop offset="%s" stop-color="%s"%s/>' % (f(o), c, "" if a == 1 else ' stop-opacity="%s"' % f(a))
                    for o, c, a in [(s + (1,))[:3] for s in stops])))
        return "url(#%s)" % gid

    def solid(self, shp, color, sw=None, hl=True, shade_part=True, outline=True, opacity=None, edge=None):
        """A surface: outline, shade on the lower right, the fill, a highlight on the upper left."""
        sw = self.sw if sw is None else sw
        cx, cy = shp.centre
        w, h = shp.size
        op = None if opacity is None else opacity
        g = []
        if shade_part:
            g.append(shp.el(fill=shade(color)))
            k = max(1.0, 0.07 * min(w, h))
            g.append(shp.el(transform=about(cx, cy, 0.9, -k * 0.45, -k * 0.45), fill=color))
        else:
            g.append(shp.el(fill=color))
        if hl and min(w, h) > 6:
            hx, hy = cx - w * 0.2, cy - h * 0.22
            g.append(shp.el(transform=about(hx, hy, 0.34), fill=light(color), opacity=0.85))
        if outline and sw > 0:
            g.append(shp.el(fill="none", stroke=edge or line(color), stroke_width=sw, stroke_linejoin="round"))
        self.add('<g%s>%s</g>' % ("" if op is None else ' opacity="%s"' % f(op), "".join(g)))
        return self

    def flat(self, shp, color, stroke=None, sw=None, opacity=None):
        self.add(shp.el(fill=color, stroke=stroke, stroke_width=(sw if sw is not None else self.sw) if stroke else None,
                        stroke_linejoin="round" if stroke else None, opacity=opacity))
        return self

    def stroke(self, d, color, sw, opacity=None, cap="round"):
        self.add('<path %s/>' % attrs(d=d, fill="none", stroke=color, stroke_width=sw, stroke_linecap=cap,
                                      stroke_linejoin="round", opacity=opacity))
        return self

    def shadow(self, cx, cy, rx, ry, opacity=0.28):
        self.add(ellipse(cx, cy, rx, ry).el(fill="#10142A", opacity=opacity))
        return self

    def group(self, transform, fn):
        """Draws fn(self) inside a transformed group."""
        start = len(self.body)
        fn(self)
        inner = self.body[start:]
        del self.body[start:]
        self.add('<g transform="%s">%s</g>' % (transform, "".join(inner)))
        return self

    def svg(self):
        vw, vh = self.view
        aspect = ' preserveAspectRatio="none"' if abs(vw * self.h - vh * self.w) > 1e-6 else ""
        return ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %s %s"%s>\n'
                '<defs>%s</defs>\n%s\n</svg>\n') % (self.w, self.h, f(vw), f(vh), aspect, "".join(self.defs),
                                                    "\n".join(self.body))


# Common small pieces ---------------------------------------------------------------------------

def eyes(a, cx, cy, gap, r, color="#2A1E3A", glint=True, angry=False):
    for sx in (-1, 1):
        x = cx + sx * gap
        a.flat(ellipse(x, cy, r * 0.8, r), color)
        if glint:
            a.flat(circle(x - r * 0.3, cy - r * 0.35, r * 0.32), WHITE)
        if angry:
            a.stroke("M%s %s L%s %s" % (f(x - sx * r * 1.3), f(cy - r * 1.9), f(x + sx * r * 1.1), f(cy - r * 1.1)),
                     color, r * 0.7)


def glow_eyes(a, cx, cy, gap, r, color):
    for sx in (-1, 1):
        a.flat(circle(cx + sx * gap, cy, r * 1.8), color, opacity=0.35)
        a.flat(ellipse(cx + sx * gap, cy, r, r * 0.8), light(color))


def crown(a, cx, top, w, color=GOLD, gem="#E0493E"):
    h = w * 0.55
    x0 = cx - w / 2
    pts = [(x0, top + h), (x0, top + h * 0.25), (x0 + w * 0.22, top + h * 0.6), (cx, top), (x0 + w * 0.78, top + h * 0.6),
           (x0 + w, top + h * 0.25), (x0 + w, top + h)]
    a.solid(poly(pts), color, sw=a.sw * 0.8)
    a.flat(circle(cx, top + h * 0.62, w * 0.09), gem, stroke=line(gem), sw=a.sw * 0.4)


def horns(a, cx, y, spread, size, color="#EDE3D0", curl=1.0):
    for sx in (-1, 1):
        bx = cx + sx * spread
        d = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(bx - sx * size * 0.35), f(y), f(bx + sx * size * 0.9 * curl), f(y - size * 0.2), f(bx + sx * size * 0.7 * curl),
            f(y - size * 1.25), f(bx + sx * size * 0.2), f(y - size * 0.5), f(bx + sx * size * 0.35), f(y + size * 0.1))
        xs = sorted([bx - sx * size * 0.35, bx + sx * size * 0.9 * curl])
        a.solid(path(d, (xs[0], y - size * 1.25, xs[1], y + size * 0.1)), color, sw=a.sw * 0.8)


def bolt(cx, cy, s):
    pts = [(0.15, -1), (-0.45, 0.1), (-0.02, 0.1), (-0.2, 1), (0.45, -0.15), (0.04, -0.15), (0.3, -1)]
    return poly([(cx + x * s, cy + y * s) for x, y in pts])


def leaf(cx, cy, s, rot=0):
    d = "M0 %s Q%s 0 0 %s Q%s 0 0 %s Z" % (f(s), f(s * 0.75), f(-s), f(-s * 0.75), f(s))
    return d, rot


def drop(cx, cy, s):
    d = "M%s %s Q%s %s %s %s A%s %s 0 1 1 %s %s Q%s %s %s %s Z" % (
        f(cx), f(cy - s), f(cx + s * 0.2), f(cy - s * 0.5), f(cx + s * 0.62), f(cy + s * 0.1), f(s * 0.64), f(s * 0.64),
        f(cx - s * 0.62), f(cy + s * 0.1), f(cx - s * 0.2), f(cy - s * 0.5), f(cx), f(cy - s))
    return path(d, (cx - s * 0.64, cy - s, cx + s * 0.64, cy + s * 0.75))


def flame(cx, cy, s):
    d = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(
        f(v) for v in (cx, cy + s, cx - s * 0.75, cy + s, cx - s * 0.8, cy + s * 0.1, cx - s * 0.35, cy - s * 0.35,
                       cx - s * 0.3, cy - s * 0.05, cx - s * 0.1, cy - s * 0.1, cx - s * 0.05, cy - s * 0.5,
                       cx + s * 0.1, cy - s * 0.8, cx + s * 0.2, cy - s, cx + s * 0.15, cy - s,
                       cx + s * 0.85, cy - s * 0.4, cx + s * 0.85, cy + s, cx, cy + s)))
    return path(d, (cx - s * 0.8, cy - s, cx + s * 0.85, cy + s))
