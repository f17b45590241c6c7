# Drawing kit for the plant parts: every part is drawn in one shared plant space (user units,
# 100 = one world unit, x right, y down, the feet at 0,0), so parts line up as they are drawn;
# each part's box grows with what is drawn into it and becomes its SVG's viewBox.
import math, re
from lib import SVG, darker, lighter, mix

MARGIN = 3


class Part:
    def __init__(self, name, pivot, skin=True):
        self.name, self.pivot, self.skin = name, pivot, skin
        self.s = SVG(1, 1)
        self.box = [1e9, 1e9, -1e9, -1e9]

    def grow(self, x0, y0, x1, y1):
        b = self.box
        self.box = [min(b[0], x0), min(b[1], y0), max(b[2], x1), max(b[3], y1)]

    def pts(self, pts, pad=MARGIN):
        for x, y in pts:
            self.grow(x - pad, y - pad, x + pad, y + pad)

    # -- raw shapes with box tracking --------------------------------------------------------
    def circle(self, cx, cy, r, fill, stroke=None, sw=3, extra=''):
        self.grow(cx - r - sw, cy - r - sw, cx + r + sw, cy + r + sw)
        self.s.circle(cx, cy, r, fill, stroke, sw, extra)

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, sw=3, extra=''):
        self.grow(cx - rx - sw, cy - ry - sw, cx + rx + sw, cy + ry + sw)
        self.s.ellipse(cx, cy, rx, ry, fill, stroke, sw, extra)

    def path(self, d, fill, stroke=None, sw=3, extra=''):
        nums = [float(v) for v in re.findall(r'-?\d+(?:\.\d+)?', d)]
        self.pts(list(zip(nums[0::2], nums[1::2])), sw + 1)
        self.s.path(d, fill, stroke, sw, extra)

    def poly(self, pts, fill, stroke=None, sw=3, extra=''):
        self.pts(pts, sw + 1)
        self.s.poly([(round(x, 1), round(y, 1)) for x, y in pts], fill, stroke, sw, extra)

    def line(self, x1, y1, x2, y2, stroke, sw=3, extra=''):
        self.pts([(x1, y1), (x2, y2)], sw)
        self.s.line(x1, y1, x2, y2, stroke, sw, extra)

    def rect(self, x, y, w, h, fill, stroke=None, sw=3, rx=0, extra=''):
        self.grow(x - sw, y - sw, x + w + sw, y + h + sw)
        self.s.rect(x, y, w, h, fill, stroke, sw, rx, extra)

    # -- output --------------------------------------------------------------------------
    def svg(self):
        x0, y0, x1, y1 = [math.floor(self.box[0]), math.floor(self.box[1]), math.ceil(self.box[2]), math.ceil(self.box[3])]
        out = SVG(x1 - x0, y1 - y0)
        out.defs = self.s.defs
        out.body = ['<g transform="translate(%g,%g)">' % (-x0, -y0)] + self.s.body + ['</g>']
        px, py = self.pivot
        frac = (round((px - x0) / (x1 - x0), 3), round((y1 - py) / (y1 - y0), 3))
        return out, (round((x1 - x0) / 100, 3), round((y1 - y0) / 100, 3)), frac


def poly_d(pts, close=True):
    return 'M' + ' L'.join('%.1f,%.1f' % p for p in pts) + (' Z' if close else '')


def smooth_d(pts, close=True):
    """closed (or open) curve through the points' midpoints, using the points as controls."""
    n = len(pts)
    if not close:
        d = 'M%.1f,%.1f' % pts[0]
        for i in range(1, n - 1):
            m = ((pts[i][0] + pts[i + 1][0]) / 2, (pts[i][1] + pts[i + 1][1]) / 2)
            d += ' Q%.1f,%.1f %.1f,%.1f' % (pts[i][0], pts[i][1], m[0], m[1])
        return d + ' L%.1f,%.1f' % pts[-1]
    m0 = ((pts[0][0] + pts[1][0]) / 2, (pts[0][1] + pts[1][1]) / 2)
    d = 'M%.1f,%.1f' % m0
    for i in range(1, n + 1):
        p = pts[i % n]; q = pts[(i + 1) % n]
        d += ' Q%.1f,%.1f %.1f,%.1f' % (p[0], p[1], (p[0] + q[0]) / 2, (p[1] + q[1]) / 2)
    return d + ' Z'


def ell_pts(cx, cy, rx, ry, a0, a1, n=24, rot=0):
    out = []
    cr, sr = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        x, y = rx * math.cos(a), ry * math.sin(a)
        out.append((cx + x * cr - y * sr, cy + x * sr + y * cr))
    return out


# -- shaded volumes --------------------------------------------------------------------------
def ball(p, cx, cy, rx, ry, c, rot=0, sheen=True):
    """a shaded round volume: light toward the top-left, core shadow, rim light, highlight."""
    line = darker(c, 0.55)
    outline = ell_pts(cx, cy, rx, ry, 0, 360, 48, rot)
    p.path(poly_d(outline[:-1]), p.s.rg(lighter(c, 0.45), c, 0.35, 0.3, 0.75), line, 3)
    # core shadow: the part of the volume a slightly shifted copy toward the light leaves out
    sx, sy = cx - rx * 0.16, cy - ry * 0.16
    inside = lambda x, y: ((x - sx) / (rx * 0.97)) ** 2 + ((y - sy) / (ry * 0.97)) ** 2 < 1
    outer = [q for q in ell_pts(cx, cy, rx - 1.5, ry - 1.5, -10, 190, 40, rot) if not inside(*q)]
    inner = [q for q in ell_pts(sx, sy, rx * 0.97, ry * 0.97, 190, -10, 40, rot)
             if ((q[0] - cx) / rx) ** 2 + ((q[1] - cy) / ry) ** 2 < 1]
    if len(outer) > 2 and len(inner) > 2:
        p.s.path(poly_d(outer + inner), darker(c, 0.7), extra='fill-opacity="0.45"')
    rim = ell_pts(cx, cy, rx - 4, ry - 4, 15, 75, 10, rot)
    p.s.path(poly_d(rim, False), None, lighter(c, 0.55), 2.5, 'stroke-opacity="0.7"')
    if sheen:
        hx, hy = cx - rx * 0.38, cy - ry * 0.45
        p.s.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" transform="rotate(-30 %.1f %.1f)" fill="#ffffff" fill-opacity="0.5"/>'
                % (hx, hy, rx * 0.28, ry * 0.16, hx, hy))


def blob(p, pts, c, sheen=True, sw=3):
    """a shaded free shape through control points (light from the top-left)."""
    p.path(smooth_d(pts), p.s.lg(lighter(c, 0.4), darker(c, 0.85), 0.1, 0, 0.8, 1), darker(c, 0.55), sw)
    if sheen:
        xs = [q[0] for q in pts]; ys = [q[1] for q in pts]
        cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
        w, h = max(xs) - min(xs), max(ys) - min(ys)
        p.s.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#ffffff" fill-opacity="0.3"/>'
                % (cx - w * 0.2, cy - h * 0.25, w * 0.18, h * 0.1))


def leaf(p, x, y, length, width, angle, c, vein=True):
    """a pointed leaf from its base (x, y) toward angle (degrees, 0 = right, y down)."""
    a = math.radians(angle); ca, sa = math.cos(a), math.sin(a)
    T = lambda u, v: (x + u * ca - v * sa, y + u * sa + v * ca)
    d = 'M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z' % (
        *T(0, 0), *T(length * 0.45, -width), *T(length, 0), *T(length * 0.55, width * 0.9), *T(0, 0))
    p.path(d, p.s.lg(lighter(c, 0.35), darker(c, 0.8), 0, 0, 1, 1), darker(c, 0.55), 3)
    if vein:
        p.s.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (*T(length * 0.08, 0), *T(length * 0.5, -width * 0.12), *T(length * 0.85, 0)),
                 None, darker(c, 0.7), 2, 'stroke-opacity="0.7"')
        p.s.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (*T(length * 0.2, -width * 0.35), *T(length * 0.45, -width * 0.55), *T(length * 0.7, -width * 0.4)),
                 None, lighter(c, 0.6), 2, 'stroke-opacity="0.6"')


def stem(p, x0, y0, x1, y1, bend, w0, w1, c):
    """a tapered, curved stalk from (x0, y0) up to (x1, y1)."""
    mx, my = (x0 + x1) / 2 + bend, (y0 + y1) / 2
    d = 'M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z' % (
        x0 - w0, y0, mx - (w0 + w1) / 2, my, x1 - w1, y1, x1 + w1, y1, mx + (w0 + w1) / 2, my, x0 + w0, y0)
    p.path(d, p.s.lg(lighter(c, 0.3), darker(c, 0.8), 0, 0, 1, 0), darker(c, 0.55), 3)
    p.s.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (x0 - w0 * 0.4, y0 - 4, mx - (w0 + w1) / 4, my, x1 - w1 * 0.4, y1 + 3),
             None, lighter(c, 0.55), 2, 'stroke-opacity="0.6"')


def shadow(name='shadow', w=110, h=26, y=0):
    p = Part(name, (0, y), skin=False)
    p.ellipse(0, y, w / 2, h / 2, p.s.rg('#000000', '#000000', 0.5, 0.5, 0.5, 0.38, 0), extra='')
    return p


# -- faces -------------------------------------------------------------------------------
def eye_set(name, cx, cy, gap, r, state='open', look=(2, 0), brow=None, iris='#1d1a16', lid='#3b6a1a'):
    """two eyes around (cx, cy): open, half (the first blink picture) or closed."""
    p = Part(name, (cx, cy))
    for ex in (cx - gap / 2, cx + gap / 2):
        if state == 'open':
            p.ellipse(ex, cy, r * 0.8, r, '#ffffff', '#3a3020', 2.5)
            p.ellipse(ex + look[0], cy + look[1], r * 0.45, r * 0.6, iris)
            p.s.circle(ex + look[0] - r * 0.18, cy + look[1] - r * 0.25, r * 0.18, '#ffffff')
        elif state == 'half':
            p.ellipse(ex, cy, r * 0.8, r, '#ffffff', '#3a3020', 2.5)
            p.ellipse(ex + look[0], cy + look[1] + r * 0.2, r * 0.45, r * 0.5, iris)
            p.s.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z' % (
                ex - r * 0.85, cy, ex, cy - r * 1.3, ex + r * 0.85, cy, ex, cy - r * 0.05, ex - r * 0.85, cy), lid, '#3a3020', 2)
        else:
            p.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (ex - r * 0.8, cy, ex, cy + r * 0.7, ex + r * 0.8, cy), None, '#2a2418', 3.5)
            p.grow(ex - r, cy - r, ex + r, cy + r)
        if brow:
            p.path('M%.1f,%.1f L%.1f,%.1f' % (ex - r * 0.9, cy - r * 1.35 + brow * (1 if ex < cx else -1),
                                               ex + r * 0.9, cy - r * 1.35 - brow * (1 if ex < cx else -1)), None, '#2a2418', 4)
    p.grow(cx - gap / 2 - r * 1.1, cy - r * 1.8, cx + gap / 2 + r * 1.1, cy + r * 1.2)
    return p


def mouth(p, x, y, w, kind='smile'):
    if kind == 'smile':
        p.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z' % (x - w / 2, y, x, y + w * 0.55, x + w / 2, y, x, y + w * 0.2, x - w / 2, y),
               '#5a1f12', '#3a140a', 2)
    elif kind == 'o':
        p.ellipse(x, y, w * 0.3, w * 0.38, '#4a1a10', '#2a0e08', 2)
    elif kind == 'grin':
        p.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z' % (x - w / 2, y, x, y + w * 0.7, x + w / 2, y), '#5a1f12', '#3a140a', 2)
        p.s.path('M%.1f,%.1f L%.1f,%.1f' % (x - w * 0.4, y + 2, x + w * 0.4, y + 2), None, '#ffffff', 3)
    elif kind == 'frown':
        p.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (x - w / 2, y + w * 0.2, x, y - w * 0.2, x + w / 2, y + w * 0.2), None, '#3a140a', 3.5)


def petals(p, cx, cy, n, r0, r1, wid, c, phase=0):
    for i in range(n):
        a = 360 * i / n + phase
        leaf(p, cx + r0 * math.cos(math.radians(a)), cy + r0 * math.sin(math.radians(a)), r1 - r0, wid, a, c, vein=False)


def star_pts(cx, cy, r0, r1, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r0
        a = math.radians(rot + 180 * i / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out
