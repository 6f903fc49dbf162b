"""Frames of the bars, chips, buttons and dialogs: 9-slice pictures (128 x 128, 40-pixel
corners) in greys, tinted by the layout: the face by the panel's colour, the rim by its edge
colour. The face is drawn at 80 % grey so its highlight can be brighter than the tint."""

from svgkit import Art, rect

S = 128


def grey(v):
    n = int(round(255 * v))
    return "#%02X%02X%02X" % (n, n, n)


def face():
    a = Art(S, S, stroke=0)
    a.flat(rect(6, 6, 116, 116, 26), grey(0.62))  # shade along the bottom
    a.flat(rect(6, 6, 116, 108, 26), grey(0.8))
    a.flat(rect(18, 12, 92, 9, 4.5), grey(1.0))  # highlight under the top rim
    return a


def rim():
    a = Art(S, S, stroke=0)
    a.add(rect(4, 4, 120, 120, 28).el(fill="none", stroke=grey(0.55), stroke_width=8))
    a.add(rect(5, 5, 118, 118, 27).el(fill="none", stroke=grey(1.0), stroke_width=4))
    return a


def catalogue():
    return {"Panel_Face": face, "Panel_Rim": rim}
