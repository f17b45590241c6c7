# Shaded volumes for the start scene: merged silhouettes out of overlapping circles (one outline
# around the union, one gradient across it), soft clump shading, rim light and texture marks.
import math, random
from lib import *

LIGHT = (-0.6, -0.8)  # direction towards the light: up and to the left


def _covered(c, others):
    """Angular intervals (radians) of circle c's boundary that lie inside any other circle."""
    x, y, r = c; out = []
    for ox, oy, orr in others:
        d = math.hypot(ox - x, oy - y)
        if d >= r + orr or d + r <= orr and d < 1e-9: continue
        if d + r <= orr: return [(-math.pi, math.pi)]  # swallowed whole
        if d + orr <= r: continue  # the other lies inside this one
        phi = math.atan2(oy - y, ox - x)
        a = math.acos(max(-1.0, min(1.0, (r * r + d * d - orr * orr) / (2 * r * d))))
        out.append((phi - a, phi + a))
    return out


def union_arcs(circles):
    """Visible boundary arcs of the union: (cx, cy, r, a0, a1) with a0 < a1, in radians."""
    arcs = []
    for i, c in enumerate(circles):
        cov = []
        for a0, a1 in _covered(c, circles[:i] + circles[i + 1:]):
            # normalise into [-pi, pi), splitting the wrap
            while a0 < -math.pi: a0 += 2 * math.pi; a1 += 2 * math.pi
            while a0 >= math.pi: a0 -= 2 * math.pi; a1 -= 2 * math.pi
            if a1 > math.pi: cov += [(a0, math.pi), (-math.pi, a1 - 2 * math.pi)]
            else: cov.append((a0, a1))
        cov.sort(); free = []; at = -math.pi
        for a0, a1 in cov:
            if a0 > at: free.append((at, a0))
            at = max(at, a1)
        if at < math.pi: free.append((at, math.pi))
        # join the piece that ends at pi with the one starting at -pi
        if len(free) > 1 and free[0][0] == -math.pi and free[-1][1] == math.pi:
            a0, _ = free.pop(); free[0] = (a0 - 2 * math.pi, free[0][1])
        for a0, a1 in free:
            if a1 - a0 > 1e-3: arcs.append((c[0], c[1], c[2], a0, a1))
    return arcs


def arc_path(cx, cy, r, a0, a1):
    large = 1 if a1 - a0 > math.pi else 0
    if a1 - a0 >= 2 * math.pi - 1e-6:
        return 'M%.1f,%.1f A%.1f,%.1f 0 1,1 %.1f,%.1f A%.1f,%.1f 0 1,1 %.1f,%.1f' % (
            cx + r, cy, r, r, cx - r, cy, r, r, cx + r, cy)
    return 'M%.1f,%.1f A%.1f,%.1f 0 %d,1 %.1f,%.1f' % (cx + r * math.cos(a0), cy + r * math.sin(a0), r, r, large,
                                                    cx + r * math.cos(a1), cy + r * math.sin(a1))


def inside(circles, x, y, margin=0.0):
    return any(math.hypot(x - cx, y - cy) < r - margin for cx, cy, r in circles)


def _facing(a):
    """How much a boundary direction faces the light: 1 towards it, -1 away."""
    return math.cos(a) * LIGHT[0] + math.sin(a) * LIGHT[1]


def _sub_arcs(arcs, lo, hi, step=0.08):
    """Parts of the arcs whose facing lies within [lo, hi]."""
    out = []
    for cx, cy, r, a0, a1 in arcs:
        n = max(2, int((a1 - a0) / step)); run = None
        for k in range(n + 1):
            a = a0 + (a1 - a0) * k / n; ok = lo <= _facing(a) <= hi
            if ok and run is None: run = a
            if (not ok or k == n) and run is not None:
                if a - run > 0.12: out.append((cx, cy, r, run, a))
                run = None
    return out


def in_poly(poly, x, y):
    n = len(poly); c = False
    for i in range(n):
        (x0, y0), (x1, y1) = poly[i], poly[i - 1]
        if (y0 > y) != (y1 > y) and x < (x1 - x0) * (y - y0) / (y1 - y0) + x0: c = not c
    return c


def _keep(arcs, ok, step=0.05):
    """Parts of the arcs whose points pass ok(x, y)."""
    out = []
    for cx, cy, r, a0, a1 in arcs:
        n = max(2, int((a1 - a0) / step)); run = None
        for k in range(n + 1):
            a = a0 + (a1 - a0) * k / n; good = ok(cx + r * math.cos(a), cy + r * math.sin(a))
            if good and run is None: run = a
            if (not good or k == n) and run is not None:
                if a - run > 0.02: out.append((cx, cy, r, run, a))
                run = None
    return out


def merged(s, circles, base, shade, light, outline, rim, sw=6, seed=1, leaves=0, leaf_dark=None, leaf_light=None,
           box=None, rim_opacity=0.7, body=None, clumps=True):
    """One silhouette from overlapping circles (and an optional body polygon that fills the inside),
    shaded as one volume lit from the top left."""
    xs = [c[0] - c[2] for c in circles] + [c[0] + c[2] for c in circles]
    ys = [c[1] - c[2] for c in circles] + [c[1] + c[2] for c in circles]
    x0, x1, y0, y1 = box or (min(xs), max(xs), min(ys), max(ys))
    w, h = x1 - x0, y1 - y0
    # One gradient in user space across the whole shape, so the lobes read as one mass.
    g = s.rgu(light, base, shade, x0 + w * 0.3, y0 + h * 0.22, max(w, h) * 0.95)
    if body: s.poly(body, g)
    for cx, cy, r in circles: s.circle(cx, cy, r, g)
    # Clumps: a soft shadow under each lobe and a soft light on its top-left, no hard edges.
    for cx, cy, r in circles if clumps else []:
        s.circle(cx + r * 0.18, cy + r * 0.28, r * 0.72, s.rg(shade, shade, 0.5, 0.5, 0.5, 0.38, 0.0))
    for cx, cy, r in circles if clumps else []:
        s.circle(cx - r * 0.28, cy - r * 0.3, r * 0.55, s.rg(light, light, 0.5, 0.5, 0.5, 0.55, 0.0))
    rnd = random.Random(seed)
    if leaves:
        ld, ll = leaf_dark or shade, leaf_light or light
        placed = 0; tries = 0
        while placed < leaves and tries < leaves * 20:
            tries += 1
            x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
            if not (inside(circles, x, y, 16) or body and in_poly(body, x, y)): continue
            # lit leaves toward the top-left of their lobe, dark ones below
            near = min(circles, key=lambda c: math.hypot(x - c[0], y - c[1]) - c[2])
            t = ((x - near[0]) * LIGHT[0] + (y - near[1]) * LIGHT[1]) / near[2]
            col, op = (ll, 0.75) if t > 0.15 else (ld, 0.55)
            if abs(t) <= 0.15: continue
            ang = rnd.uniform(-50, 50) + (200 if t > 0 else 20); L = rnd.uniform(13, 20)
            s.path('M0,0 Q%.1f,%.1f %.1f,0 Q%.1f,%.1f 0,0 Z' % (L / 2, -L * 0.35, L, L / 2, L * 0.35), col,
                   extra='fill-opacity="%g" transform="translate(%.1f,%.1f) rotate(%.0f)"' % (op, x, y, ang))
            placed += 1
    arcs = union_arcs(circles)
    if body: arcs = _keep(arcs, lambda x, y: not in_poly(body, x, y))
    # Rim light just inside the far (shadow) edge, a highlight along the lit edge.
    for cx, cy, r, a0, a1 in _sub_arcs(arcs, -1.0, -0.25):
        s.path(arc_path(cx, cy, r - sw * 1.4, a0, a1), None, rim, sw * 0.9, 'stroke-opacity="%g"' % rim_opacity)
    for cx, cy, r, a0, a1 in _sub_arcs(arcs, 0.35, 1.0):
        s.path(arc_path(cx, cy, r - sw * 1.3, a0, a1), None, light, sw * 0.8, 'stroke-opacity="0.6"')
    for a in arcs: s.path(arc_path(*a), None, outline, sw)
    return arcs


def grain(s, x0, y0, x1, y1, col, n=6, seed=1, op=0.35, sw=2.2, wave=4):
    """Wood grain: long wavy lines with a knot or two."""
    rnd = random.Random(seed)
    for i in range(n):
        y = y0 + (y1 - y0) * (i + 0.5 + rnd.uniform(-0.3, 0.3)) / n
        d = 'M%.1f,%.1f' % (x0, y); x = x0; seg = (x1 - x0) / 6
        while x < x1 - 1:
            nx = min(x1, x + seg); d += ' Q%.1f,%.1f %.1f,%.1f' % ((x + nx) / 2, y + rnd.uniform(-wave, wave), nx, y + rnd.uniform(-wave / 2, wave / 2)); x = nx
        s.path(d, None, col, sw * rnd.uniform(0.7, 1.2), 'stroke-opacity="%g"' % (op * rnd.uniform(0.6, 1.1)))
    for _ in range(max(1, n // 4)):
        kx, ky = rnd.uniform(x0 + 20, x1 - 20), rnd.uniform(y0 + 8, y1 - 8)
        s.ellipse(kx, ky, 9, 4, None, col, sw, 'stroke-opacity="%g"' % op)
        s.ellipse(kx, ky, 3, 1.5, col, extra='fill-opacity="%g"' % op)


def speckle(s, box, inside_fn, cols, n=80, seed=1, rmin=1.2, rmax=3.2, op=0.35):
    """Stone grain: small light and dark flecks."""
    rnd = random.Random(seed); x0, y0, x1, y1 = box; k = 0; tries = 0
    while k < n and tries < n * 20:
        tries += 1; x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        if not inside_fn(x, y): continue
        s.circle(x, y, rnd.uniform(rmin, rmax), cols[k % len(cols)], extra='fill-opacity="%g"' % (op * rnd.uniform(0.5, 1.0)))
        k += 1


def blades(s, x0, x1, ybase, col, n=40, hmin=10, hmax=22, seed=1, op=1.0, lean=6, yfn=None):
    """A row of pointed grass blades standing on a line (or on yfn(x))."""
    rnd = random.Random(seed); d = ''
    for i in range(n):
        x = x0 + (x1 - x0) * (i + rnd.uniform(0, 1)) / n; y = yfn(x) if yfn else ybase
        hh = rnd.uniform(hmin, hmax); wl = rnd.uniform(2.5, 4.5); l = rnd.uniform(-lean, lean)
        d += 'M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z ' % (x - wl, y + 2, x - wl * 0.3 + l * 0.4, y - hh * 0.6, x + l, y - hh,
                                                                          x + wl * 0.3 + l * 0.4, y - hh * 0.6, x + wl, y + 2)
    s.path(d, col, extra='fill-opacity="%g"' % op if op < 1 else '')
