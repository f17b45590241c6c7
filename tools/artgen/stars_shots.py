# The star shooters', spike shooters' and clematis's shots: stars, green stars, the big green
# star, the cactus thorn, the cattail spike, the energy ball, the clematis sparks. 100 user units
# = 1 world unit. Regenerate: python3 tools/artgen/stars_shots.py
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


def radial(id, stops, cx="35%", cy="30%", r="75%"):
    s = '<radialGradient id="%s" cx="%s" cy="%s" r="%s">' % (id, cx, cy, r)
    for off, col, *op in stops:
        s += '<stop offset="%g" stop-color="%s"%s/>' % (off, col, (' stop-opacity="%g"' % op[0]) if op else "")
    return s + "</radialGradient>\n"


def linear(id, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
    s = '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">' % (id, x1, y1, x2, y2)
    for off, col, *op in stops:
        s += '<stop offset="%g" stop-color="%s"%s/>' % (off, col, (' stop-opacity="%g"' % op[0]) if op else "")
    return s + "</linearGradient>\n"


def star_path(cx, cy, r_out, r_in, n=5, rot=-90, round_=0.0):
    pts = []
    for i in range(n * 2):
        a = math.radians(rot + 180.0 * i / n)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    if round_ <= 0:
        return "M" + " L".join("%.1f,%.1f" % p for p in pts) + " Z"
    # soft tips: quadratic corners through each point
    d = ""
    m = len(pts)
    for i in range(m):
        p, q = pts[i], pts[(i + 1) % m]
        mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
        if i == 0:
            p0 = pts[-1]
            d += "M%.1f,%.1f " % ((p0[0] + p[0]) / 2, (p0[1] + p[1]) / 2)
        d += "Q%.1f,%.1f %.1f,%.1f " % (p[0], p[1], mx, my)
    return d + "Z"


def shaded_star(name, size, pal, glow=None, face=False):
    """a plump five-pointed star: outline in a darker shade, gradient toward the top-left light,
    a core shadow on the lower right, a rim light, a highlight; glow: a soft halo behind."""
    w = size
    c = w / 2
    ro, ri = w * 0.40, w * 0.20
    defs = radial("g", [(0, pal[0]), (0.5, pal[1]), (1, pal[2])], "38%", "32%", "70%")
    body = ""
    if glow:
        defs += radial("h", [(0, glow, 0.55), (0.6, glow, 0.2), (1, glow, 0)], "50%", "50%", "50%")
        body += '<circle cx="%g" cy="%g" r="%g" fill="url(#h)"/>\n' % (c, c, c)
    d = star_path(c, c, ro, ri, round_=1)
    body += '<path d="%s" fill="url(#g)" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>\n' % (d, pal[3], max(2.0, w * 0.05))
    # core shadow: the lower-right half of a smaller star
    d2 = star_path(c + w * 0.03, c + w * 0.04, ro * 0.78, ri * 0.78, round_=1)
    body += '<path d="%s" fill="%s" fill-opacity="0.28"/>\n' % (d2, pal[3])
    d3 = star_path(c - w * 0.02, c - w * 0.03, ro * 0.7, ri * 0.7, round_=1)
    body += '<path d="%s" fill="url(#g)"/>\n' % d3
    # rim light along the lower right edge
    body += '<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" fill="none" stroke="%s" stroke-width="%g" stroke-opacity="0.8" stroke-linecap="round"/>\n' % (
        c + ro * 0.55, c + ro * 0.28, c + ro * 0.5, c + ro * 0.6, c + ro * 0.2, c + ro * 0.72, pal[4], max(1.2, w * 0.025))
    body += '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#ffffff" fill-opacity="0.8" transform="rotate(-30 %.1f %.1f)"/>\n' % (
        c - ro * 0.22, c - ro * 0.3, ro * 0.2, ro * 0.1, c - ro * 0.22, c - ro * 0.3)
    if face:
        # two bright eyes and a small smile: the big star reads as the plant's own fruit
        for ex in (-0.16, 0.16):
            body += '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>\n' % (c + ro * ex, c + ro * 0.02, ro * 0.06, ro * 0.1, pal[3])
            body += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffffff"/>\n' % (c + ro * ex - ro * 0.02, c - ro * 0.04, ro * 0.025)
        body += '<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>\n' % (
            c - ro * 0.12, c + ro * 0.18, c, c + ro * 0.28, c + ro * 0.12, c + ro * 0.18, pal[3], max(1.2, w * 0.02))
    svg(name, w, w, body, defs)


os.makedirs(OUT, exist_ok=True)

STAR = ("#fffbd0", "#ffd93a", "#f0a01c", "#a8620a", "#fff6b0")
GREEN = ("#f4ffd8", "#a8f05a", "#4fbf2a", "#2a6e14", "#e8ffb0")
shaded_star("Star", 40, STAR, glow="#fff2a0")
shaded_star("GreenStar", 44, GREEN, glow="#c8ff8a")
shaded_star("BigGreenStar", 80, GREEN, glow="#d8ffa0", face=True)

# the cactus thorn: a long, tapering spine pointing right (mirrored for a left shot), with a
# pale ridge and a darker underside, and a ring of fibres at its base
svg("Thron", 60, 16,
    '<path d="M3,8 Q6,3 14,4 L56,7.2 Q59,8 56,8.8 L14,12 Q6,13 3,8 Z" fill="url(#t)" stroke="#5a6a18" stroke-width="1.8" stroke-linejoin="round"/>\n'
    '<path d="M12,6.2 L52,7.6" stroke="#f6f8c8" stroke-width="1.4" stroke-opacity="0.85" stroke-linecap="round"/>\n'
    '<path d="M14,10.6 L50,8.8" stroke="#6c7a20" stroke-width="1.2" stroke-opacity="0.5" stroke-linecap="round"/>\n'
    '<path d="M5,5 L2,2 M5,11 L2,14 M4,8 L0.5,8" stroke="#c8c070" stroke-width="1.2" stroke-linecap="round"/>\n',
    linear("t", [(0, "#f2f0a8"), (0.45, "#cfd56a"), (1, "#8a9a30")]))
svg("ThronShadow", 50, 10, '<ellipse cx="25" cy="5" rx="23" ry="3.6" fill="#1c2a10" fill-opacity="0.28"/>\n')

# the cattail spike: a brown, dart-like spine with a pink tuft at its tail, pointing right
svg("CattailSpike", 56, 20,
    '<path d="M10,10 Q14,5 22,6 L52,9.2 Q55,10 52,10.8 L22,14 Q14,15 10,10 Z" fill="url(#s)" stroke="#4a2a12" stroke-width="1.8" stroke-linejoin="round"/>\n'
    '<path d="M20,7.8 L48,9.4" stroke="#e8c8a0" stroke-width="1.3" stroke-opacity="0.8" stroke-linecap="round"/>\n'
    '<path d="M11,10 Q4,3 1,6 Q5,9 1,10 Q5,11 1,14 Q4,17 11,10 Z" fill="url(#p)" stroke="#a8406a" stroke-width="1.4" stroke-linejoin="round"/>\n',
    linear("s", [(0, "#c8955a"), (0.5, "#8a5628"), (1, "#5a3412")]) +
    radial("p", [(0, "#ffd8ec"), (0.6, "#f08ab8"), (1, "#c8507e")]))

# the energy ball: a crackling violet-blue sphere (outer shell) and a bright core drawn above it
arcs = ""
for i, a in enumerate((20, 95, 160, 230, 300)):
    r0, r1 = 14, 27
    a0 = math.radians(a)
    pts = []
    for k in range(5):
        rr = r0 + (r1 - r0) * k / 4
        jag = (5 if k % 2 else -5) * (1 if i % 2 else -1)
        aa = a0 + math.radians(jag)
        pts.append((30 + rr * math.cos(aa), 30 + rr * math.sin(aa)))
    arcs += '<path d="M%s" fill="none" stroke="#e8f4ff" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>\n' % " L".join("%.1f,%.1f" % p for p in pts)
svg("EnergyBall", 60, 60,
    '<circle cx="30" cy="30" r="29" fill="url(#h)"/>\n'
    '<circle cx="30" cy="30" r="21" fill="url(#e)" stroke="#3a2a8a" stroke-width="2.5"/>\n'
    '<path d="M47,36 A21,21 0 0 1 24,50 A23,23 0 0 0 47,36 Z" fill="#2a1a6a" fill-opacity="0.35"/>\n'
    '<path d="M44,42 A18,18 0 0 1 32,49" fill="none" stroke="#b8d8ff" stroke-width="2" stroke-opacity="0.8" stroke-linecap="round"/>\n'
    + arcs,
    radial("h", [(0, "#a8c8ff", 0.6), (0.7, "#8a7aff", 0.25), (1, "#6a5aff", 0)], "50%", "50%", "50%") +
    radial("e", [(0, "#e0e8ff"), (0.45, "#8a8cf8"), (1, "#4a3ac0")], "38%", "32%", "72%"))
svg("EnergyBallMid", 30, 30,
    '<circle cx="15" cy="15" r="13" fill="url(#m)"/>\n'
    '<circle cx="15" cy="15" r="6.5" fill="#ffffff" fill-opacity="0.95"/>\n'
    '<ellipse cx="12" cy="11" rx="3" ry="1.6" fill="#ffffff" transform="rotate(-30 12 11)"/>\n',
    radial("m", [(0, "#ffffff"), (0.5, "#c8e4ff", 0.9), (1, "#7ab0ff", 0)], "50%", "50%", "50%"))
svg("EnergyShadow", 50, 14, '<ellipse cx="25" cy="7" rx="23" ry="6" fill="#1a1040" fill-opacity="0.3"/>\n')
# a spark of the charged clematis (and of the energy ball's trail): a small four-point flash
svg("Spark", 20, 20,
    '<path d="M10,0.5 Q11.2,8.8 19.5,10 Q11.2,11.2 10,19.5 Q8.8,11.2 0.5,10 Q8.8,8.8 10,0.5 Z" fill="url(#k)" stroke="#6a6ae0" stroke-width="0.8"/>\n'
    '<circle cx="10" cy="10" r="2.4" fill="#ffffff"/>\n',
    radial("k", [(0, "#ffffff"), (0.5, "#d8e8ff"), (1, "#8a9aff")], "50%", "50%", "50%"))
# the glow starfruit's firefly: a warm dot with a halo
svg("Firefly", 16, 16,
    '<circle cx="8" cy="8" r="7.5" fill="url(#f)"/>\n<circle cx="8" cy="8" r="2.2" fill="#fffde0"/>\n',
    radial("f", [(0, "#fffbe0"), (0.35, "#e8ff8a", 0.8), (1, "#b8ff5a", 0)], "50%", "50%", "50%"))
