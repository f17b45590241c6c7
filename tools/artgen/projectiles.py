# The straight projectiles, their splats and hit droplets, the torchwood's burn-out flame and the
# snow pea's flakes. 100 user units = 1 world unit. Regenerate: python3 tools/artgen/projectiles.py
import math, os
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "art", "projectiles")


def svg(name, w, h, body, defs=""):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %g %g">\n' % (w, h))
        if defs:
            f.write("<defs>\n%s</defs>\n" % defs)
        f.write(body)
        f.write("</svg>\n")


def radial(id, stops, cx=0.35, cy=0.3, r=0.75):
    s = '<radialGradient id="%s" cx="%g" cy="%g" r="%g">' % (id, cx, cy, r)
    for off, col in stops:
        s += '<stop offset="%g" stop-color="%s"/>' % (off, col)
    return s + "</radialGradient>\n"


def ball(cx, cy, r, grad, rim, outline, spec=True):
    """a shaded ball: gradient fill toward the top-left light, a dark outline, a rim light on the
    far edge and a specular highlight."""
    b = '<circle cx="%g" cy="%g" r="%g" fill="url(#%s)" stroke="%s" stroke-width="3"/>\n' % (cx, cy, r, grad, outline)
    # core shadow on the lower right
    b += '<path d="M%g,%g A%g,%g 0 0 1 %g,%g A%g,%g 0 0 0 %g,%g Z" fill="%s" fill-opacity="0.35"/>\n' % (
        cx + r * 0.95, cy - r * 0.2, r, r, cx - r * 0.3, cy + r * 0.93, r * 1.1, r * 1.1, cx + r * 0.95, cy - r * 0.2, outline)
    b += '<path d="M%g,%g A%g,%g 0 0 1 %g,%g" fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.7" stroke-linecap="round"/>\n' % (
        cx + r * 0.78, cy + r * 0.45, r * 0.9, r * 0.9, cx + r * 0.2, cy + r * 0.86, rim)
    if spec:
        b += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" fill-opacity="0.85" transform="rotate(-35 %g %g)"/>\n' % (
            cx - r * 0.38, cy - r * 0.42, r * 0.3, r * 0.17, cx - r * 0.38, cy - r * 0.42)
        b += '<circle cx="%g" cy="%g" r="%g" fill="#ffffff" fill-opacity="0.6"/>\n' % (cx - r * 0.05, cy - r * 0.62, r * 0.07)
    return b


def splat(name, cols, seed, n=7, r=15, w=64):
    """a flat splash left on a hit: a lobed blot with drops thrown around it."""
    import random
    rnd = random.Random(seed)
    c = w / 2
    pts = []
    for i in range(n * 2):
        a = 2 * math.pi * i / (n * 2)
        rr = r * (1.0 if i % 2 == 0 else 0.62) * rnd.uniform(0.85, 1.2)
        pts.append((c + rr * math.cos(a), c + rr * math.sin(a) * 0.8))
    d = "M%.1f,%.1f " % pts[0]
    for i in range(1, len(pts) + 1):
        p = pts[i % len(pts)]
        q = pts[(i - 1) % len(pts)]
        mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
        d += "Q%.1f,%.1f %.1f,%.1f " % (q[0], q[1], mx, my)
    d += "Z"
    defs = radial("g", [(0, cols[0]), (0.6, cols[1]), (1, cols[2])], 0.4, 0.35, 0.7)
    body = '<path d="%s" fill="url(#g)" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>\n' % (d, cols[3])
    for i in range(6):
        a = rnd.uniform(0, 2 * math.pi)
        rr = rnd.uniform(r * 1.3, r * 1.9)
        s = rnd.uniform(2, 4.2)
        body += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="1.2"/>\n' % (
            c + rr * math.cos(a), c + rr * math.sin(a) * 0.8, s, cols[1], cols[3])
    body += '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#ffffff" fill-opacity="0.55"/>\n' % (c - r * 0.35, c - r * 0.3, r * 0.28, r * 0.14)
    svg(name, w, w, body, defs)


os.makedirs(OUT, exist_ok=True)

# peas: 30 units across (0.3 world units)
svg("Pea", 36, 36, ball(18, 18, 15, "g", "#d8ff9a", "#2f6b12"),
    radial("g", [(0, "#c9f77a"), (0.45, "#7fd13b"), (1, "#3f8f1c")]))
frost = ""
for i in range(6):
    a = math.radians(60 * i + 15)
    x1, y1 = 21 + 13 * math.cos(a), 21 + 13 * math.sin(a)
    x2, y2 = 21 + 19.5 * math.cos(a), 21 + 19.5 * math.sin(a)
    frost += '<path d="M%.1f,%.1f L%.1f,%.1f" stroke="#eafaff" stroke-width="2.4" stroke-linecap="round"/>\n' % (x1, y1, x2, y2)
    frost += '<circle cx="%.1f" cy="%.1f" r="1.6" fill="#ffffff"/>\n' % (x2, y2)
svg("SnowPea", 42, 42,
    '<circle cx="21" cy="21" r="19" fill="#bfeaff" fill-opacity="0.35"/>\n' + frost + ball(21, 21, 15, "g", "#f2fdff", "#2b6f96"),
    radial("g", [(0, "#f0fbff"), (0.45, "#8fd6f2"), (1, "#3d94c4")]))
# fire pea: the ball at the right, flame tongues trailing left (it is turned to its direction)
flame = ('<path d="M40,8 Q22,4 4,18 Q14,18 10,22 Q20,22 4,30 Q24,36 40,32 Z" fill="url(#f)" stroke="#b8400e" stroke-width="2.5" stroke-linejoin="round"/>\n'
         '<path d="M40,12 Q28,10 16,18 Q24,20 18,24 Q28,26 40,28 Z" fill="#ffd54a" fill-opacity="0.9"/>\n')
svg("FirePea", 62, 40, flame + ball(44, 20, 15, "g", "#fff3b0", "#9a3208"),
    radial("g", [(0, "#fff1a0"), (0.45, "#ffa630"), (1, "#d8541a")]) +
    '<linearGradient id="f" x1="1" y1="0" x2="0" y2="0"><stop offset="0" stop-color="#ff8a1e"/><stop offset="1" stop-color="#ffd23a" stop-opacity="0.4"/></linearGradient>\n')
svg("PeaShadow", 40, 14, '<ellipse cx="20" cy="7" rx="18" ry="6" fill="#1c2a10" fill-opacity="0.32"/>\n<ellipse cx="20" cy="7" rx="11" ry="3.5" fill="#1c2a10" fill-opacity="0.2"/>\n')

# the fire pea's burn-out: three flame layers the clip flickers and shrinks
for i, (h, c1, c2) in enumerate(((60, "#ff6a1a", "#ffb02e"), (44, "#ffa21e", "#ffe066"), (26, "#fff0a0", "#ffffff"))):
    w = h * 0.72
    d = "M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z" % (
        w / 2, 2, w * 0.95, h * 0.45, w * 0.78, h * 0.8, w * 0.62, h, w / 2, h - 1, w * 0.38, h, w * 0.22, h * 0.8, w * 0.05, h * 0.45, w / 2, 2)
    svg("Burn%d" % (i + 1), w, h + 2,
        '<path d="%s" fill="url(#b)" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>\n' % (d, "#a83a0c" if i == 0 else c1, 2.5 if i == 0 else 0),
        '<linearGradient id="b" x1="0" y1="1" x2="0" y2="0"><stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>\n' % (c2, c1))

# splats, one family per kind
PEA_S = ("#d9ff8a", "#86d43e", "#4a9a20", "#2f6b12")
SNOW_S = ("#ffffff", "#aee6fb", "#5fb1dc", "#2b6f96")
STAR_S = ("#fffbd0", "#ffe04a", "#f0a820", "#a86a08")
for i in range(3):
    splat("PeaSplat%d" % (i + 1), PEA_S, 10 + i)
    splat("SnowSplat%d" % (i + 1), SNOW_S, 20 + i)
    splat("StarSplat%d" % (i + 1), STAR_S, 30 + i, n=5)
# droplets thrown by a hit, and the snow pea's trailing flakes
svg("PeaDrop", 16, 16, ball(8, 8, 6, "g", "#d8ff9a", "#2f6b12", spec=False) + '<circle cx="6" cy="6" r="1.8" fill="#ffffff" fill-opacity="0.8"/>\n',
    radial("g", [(0, "#c9f77a"), (1, "#4a9a20")]))
svg("SnowDrop", 16, 16, ball(8, 8, 6, "g", "#ffffff", "#2b6f96", spec=False) + '<circle cx="6" cy="6" r="1.8" fill="#ffffff" fill-opacity="0.9"/>\n',
    radial("g", [(0, "#f0fbff"), (1, "#5fb1dc")]))
svg("StarDrop", 16, 16, ball(8, 8, 6, "g", "#fffbd0", "#a86a08", spec=False), radial("g", [(0, "#fffbd0"), (1, "#f0a820")]))
flake = ""
for i in range(6):
    a = math.radians(60 * i)
    x, y = 10 + 8 * math.cos(a), 10 + 8 * math.sin(a)
    flake += '<path d="M10,10 L%.1f,%.1f" stroke="#ffffff" stroke-width="2" stroke-linecap="round"/>\n' % (x, y)
    bx, by = 10 + 5 * math.cos(a), 10 + 5 * math.sin(a)
    for s in (-1, 1):
        b = a + s * 0.7
        flake += '<path d="M%.1f,%.1f L%.1f,%.1f" stroke="#dff6ff" stroke-width="1.4" stroke-linecap="round"/>\n' % (bx, by, bx + 3 * math.cos(b), by + 3 * math.sin(b))
svg("SnowFlake", 20, 20, '<circle cx="10" cy="10" r="9" fill="#8fd6f2" fill-opacity="0.25"/>\n' + flake)
# a chip of nut shell thrown by a bitten wall-nut or tall-nut
svg("NutChip", 24, 20,
    '<path d="M3,12 Q6,3 15,2 Q22,4 21,11 Q16,17 8,18 Q3,17 3,12 Z" fill="url(#n)" stroke="#5a3410" stroke-width="2.2" stroke-linejoin="round"/>\n'
    '<path d="M7,11 Q10,7 15,6" fill="none" stroke="#f4d7a0" stroke-width="1.6" stroke-opacity="0.8" stroke-linecap="round"/>\n',
    radial("n", [(0, "#e8b873"), (0.6, "#b97a34"), (1, "#8a5320")]))
