# The lobbed shots (cabbage, kernel, butter, melon, winter melon), their splashes, the corn shell
# of the cob cannon with its scorch mark and popcorn burst, and the aiming reticle.
# 100 user units = 1 world unit. Regenerate: python3 tools/artgen/lobs.py
import math, os, random
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "art", "projectiles")


def svg(name, w, h, body, defs=""):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %g %g">\n' % (w, h))
        if defs:
            f.write("<defs>\n%s</defs>\n" % defs)
        f.write(body)
        f.write("</svg>\n")


def radial(id, stops, cx=35, cy=30, r=75):
    s = '<radialGradient id="%s" cx="%g%%" cy="%g%%" r="%g%%">' % (id, cx, cy, r)
    for off, col in stops:
        s += '<stop offset="%g" stop-color="%s"/>' % (off, col)
    return s + "</radialGradient>\n"


def linear(id, stops, x1=0, y1=0, x2=0, y2=100):
    s = '<linearGradient id="%s" x1="%g%%" y1="%g%%" x2="%g%%" y2="%g%%">' % (id, x1, y1, x2, y2)
    for off, col in stops:
        s += '<stop offset="%g" stop-color="%s"/>' % (off, col)
    return s + "</linearGradient>\n"


def shade(cx, cy, rx, ry, outline, rim):
    """core shadow on the lower right, a rim light on the far edge, a specular highlight."""
    b = '<path d="M%g,%g A%g,%g 0 0 1 %g,%g A%g,%g 0 0 0 %g,%g Z" fill="%s" fill-opacity="0.3"/>\n' % (
        cx + rx * 0.95, cy - ry * 0.2, rx, ry, cx - rx * 0.3, cy + ry * 0.93, rx * 1.1, ry * 1.1, cx + rx * 0.95, cy - ry * 0.2, outline)
    b += '<path d="M%g,%g A%g,%g 0 0 1 %g,%g" fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.7" stroke-linecap="round"/>\n' % (
        cx + rx * 0.78, cy + ry * 0.45, rx * 0.9, ry * 0.9, cx + rx * 0.2, cy + ry * 0.86, rim)
    b += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" fill-opacity="0.8" transform="rotate(-35 %g %g)"/>\n' % (
        cx - rx * 0.38, cy - ry * 0.42, rx * 0.3, ry * 0.17, cx - rx * 0.38, cy - ry * 0.42)
    return b


def blot(cx, cy, r, n, seed, squash=0.8):
    rnd = random.Random(seed)
    pts = []
    for i in range(n * 2):
        a = 2 * math.pi * i / (n * 2)
        rr = r * (1.0 if i % 2 == 0 else 0.6) * rnd.uniform(0.85, 1.2)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a) * squash))
    d = "M%.1f,%.1f " % ((pts[0][0] + pts[-1][0]) / 2, (pts[0][1] + pts[-1][1]) / 2)
    for i in range(len(pts)):
        p, q = pts[i], pts[(i + 1) % len(pts)]
        d += "Q%.1f,%.1f %.1f,%.1f " % (p[0], p[1], (p[0] + q[0]) / 2, (p[1] + q[1]) / 2)
    return d + "Z"


os.makedirs(OUT, exist_ok=True)

# --- cabbage: a leafy head, veins, a curled outer leaf -------------------------------------------
body = '<circle cx="22" cy="22" r="17" fill="url(#g)" stroke="#3c7a1c" stroke-width="3"/>\n'
body += shade(22, 22, 17, 17, "#2c5a12", "#e8ffc0")
for a in (-40, 20, 80, 140):
    r = math.radians(a)
    body += '<path d="M22,22 Q%.1f,%.1f %.1f,%.1f" fill="none" stroke="#5a9a2a" stroke-width="2" stroke-opacity="0.8"/>\n' % (
        22 + 9 * math.cos(r + 0.5), 22 + 9 * math.sin(r + 0.5), 22 + 15 * math.cos(r), 22 + 15 * math.sin(r))
body += '<path d="M7,26 Q4,12 16,6 Q12,16 18,24 Z" fill="#b8f080" stroke="#3c7a1c" stroke-width="2"/>\n'
svg("Cabbage", 44, 44, body, radial("g", [(0, "#dcffa8"), (0.5, "#94d85a"), (1, "#4e9a28")]))

# --- kernel: a golden tooth-shaped grain ---------------------------------------------------------
svg("Kernel", 28, 28,
    '<path d="M5,20 Q3,6 14,4 Q25,6 23,20 Q14,26 5,20 Z" fill="url(#g)" stroke="#8a5a08" stroke-width="2.5" stroke-linejoin="round"/>\n'
    '<path d="M8,18 Q14,22 20,18" fill="none" stroke="#c8901a" stroke-width="1.6"/>\n'
    '<ellipse cx="10" cy="10" rx="3.2" ry="2" fill="#ffffff" fill-opacity="0.85" transform="rotate(-30 10 10)"/>\n',
    radial("g", [(0, "#fff6b0"), (0.5, "#ffd84a"), (1, "#d8a01a")]))

# --- butter: a pat with a bevelled top and a soft shine ------------------------------------------
svg("Butter", 40, 30,
    '<path d="M4,12 L12,5 L36,5 L36,20 L28,27 L4,27 Z" fill="#e8c23a" stroke="#a88a20" stroke-width="2.5" stroke-linejoin="round"/>\n'
    '<path d="M4,12 L12,5 L36,5 L28,12 Z" fill="url(#t)" stroke="#a88a20" stroke-width="2" stroke-linejoin="round"/>\n'
    '<path d="M28,12 L36,5 L36,20 L28,27 Z" fill="#d0a828"/>\n'
    '<path d="M4,12 L28,12 L28,27 L4,27 Z" fill="url(#f)" stroke="#a88a20" stroke-width="2" stroke-linejoin="round"/>\n'
    '<path d="M8,16 L22,16" stroke="#ffffff" stroke-width="2" stroke-opacity="0.7" stroke-linecap="round"/>\n',
    linear("t", [(0, "#fffbe0"), (1, "#ffe98a")]) + linear("f", [(0, "#ffe470"), (1, "#f0c838")]))


# --- melons: a striped ball, the winter one frosted --------------------------------------------
def melon(name, c0, c1, c2, stripe, outline, frost):
    body = '<circle cx="26" cy="26" r="21" fill="url(#g)" stroke="%s" stroke-width="3"/>\n' % outline
    for dx in (-12, -4, 4, 12):
        body += '<path d="M%g,7 Q%g,26 %g,45" fill="none" stroke="%s" stroke-width="3" stroke-opacity="0.75" stroke-linecap="round"/>\n' % (
            26 + dx * 0.6, 26 + dx * 1.5, 26 + dx * 0.6, stripe)
    body += shade(26, 26, 21, 21, outline, "#ffffff")
    body += '<path d="M24,6 Q26,0 31,1" fill="none" stroke="#5a3a10" stroke-width="2.5" stroke-linecap="round"/>\n'
    if frost:
        for x, y in ((12, 14), (36, 12), (40, 30), (18, 38)):
            for a in (0, 60, 120):
                r = math.radians(a)
                body += '<path d="M%.1f,%.1f L%.1f,%.1f" stroke="#ffffff" stroke-width="1.8" stroke-linecap="round"/>\n' % (
                    x - 4 * math.cos(r), y - 4 * math.sin(r), x + 4 * math.cos(r), y + 4 * math.sin(r))
        body = '<circle cx="26" cy="26" r="25" fill="#c8f0ff" fill-opacity="0.35"/>\n' + body
    svg(name, 52, 52, body, radial("g", [(0, c0), (0.5, c1), (1, c2)]))


melon("Melon", "#c8f08a", "#6abf3a", "#2e7a1e", "#1e5a12", "#1e4a10", False)
melon("WinterMelon", "#f0fbff", "#8ad0e8", "#3a8ab8", "#2a6a98", "#1e4a70", True)


# --- splashes: a wide blot of flesh with seeds, thrown rind chunks ---------------------------------
def splash(name, flesh, deep, rim, seed, chunk, seedcol, frost):
    w, h = 130, 80
    body = '<path d="%s" fill="url(#s)" stroke="%s" stroke-width="3" stroke-linejoin="round"/>\n' % (blot(65, 44, 46, 9, 7, 0.62), rim)
    body += '<path d="%s" fill="%s" fill-opacity="0.7"/>\n' % (blot(65, 46, 26, 7, 9, 0.6), deep)
    rnd = random.Random(3)
    for i in range(9):
        x, y = 65 + rnd.uniform(-30, 30), 44 + rnd.uniform(-12, 12)
        body += '<ellipse cx="%.1f" cy="%.1f" rx="2.6" ry="4" fill="%s" transform="rotate(%d %.1f %.1f)"/>\n' % (x, y, seedcol, rnd.randint(-40, 40), x, y)
    for i in range(6):
        a = math.radians(200 + i * 28)
        x, y = 65 + 52 * math.cos(a), 44 + 30 * math.sin(a) * 0.9
        body += '<path d="M%.1f,%.1f l8,-3 l3,6 l-9,3 Z" fill="%s" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>\n' % (x, y, chunk, rim)
    if frost:
        for x, y in ((30, 30), (100, 34), (64, 20), (84, 58)):
            body += '<path d="M%d,%d l4,-10 l4,10 l-4,4 Z" fill="#ffffff" fill-opacity="0.9" stroke="#7ac0e8" stroke-width="1"/>\n' % (x, y)
    body += '<ellipse cx="48" cy="32" rx="14" ry="5" fill="#ffffff" fill-opacity="0.45"/>\n'
    svg(name, w, h, body, radial("s", [(0, flesh), (0.7, deep), (1, rim)], 45, 40, 70))


splash("MelonSplat", "#ff9a8a", "#e8404a", "#8a1e24", 1, "#4e9a28", "#2a1a10", False)
splash("WinterMelonSplat", "#f4fcff", "#8ad0f0", "#2a6a98", 2, "#3a8ab8", "#1e3a5a", True)
svg("MelonChunk", 20, 20,
    '<path d="M3,14 Q4,4 14,3 L17,8 Q10,10 8,17 Z" fill="#ff6a6a" stroke="#2e7a1e" stroke-width="2.5" stroke-linejoin="round"/>\n'
    '<path d="M4,15 Q5,5 14,4" fill="none" stroke="#5ab83a" stroke-width="2.5"/>\n')
svg("WinterMelonChunk", 20, 20,
    '<path d="M10,1 L14,8 L19,10 L14,12 L10,19 L6,12 L1,10 L6,8 Z" fill="#e8f8ff" stroke="#3a8ab8" stroke-width="1.8" stroke-linejoin="round"/>\n')

# --- the corn shell: a cob pointing right, husk leaves trailing on the left ------------------------
body = '<path d="M8,14 Q2,26 10,38 Q28,30 36,26 Q28,20 8,14 Z" fill="#7ad04a" stroke="#2e6a16" stroke-width="3" stroke-linejoin="round"/>\n'
body += '<path d="M30,10 Q80,2 128,14 Q146,26 128,38 Q80,50 30,42 Q20,26 30,10 Z" fill="url(#c)" stroke="#8a5a08" stroke-width="3.5" stroke-linejoin="round"/>\n'
for x in range(38, 128, 11):
    for y in (17, 26, 35):
        yy = y + (0 if x % 2 else 0)
        sh = 1 - abs(y - 26) / 30.0
        body += '<ellipse cx="%d" cy="%d" rx="5" ry="4" fill="#ffe88a" stroke="#c8901a" stroke-width="1.2" fill-opacity="%.2f"/>\n' % (x + (5 if y == 26 else 0), yy, 0.6 + 0.4 * sh)
body += '<path d="M20,18 Q40,26 22,40 Q44,34 58,30 Q44,22 20,18 Z" fill="#9ae06a" stroke="#2e6a16" stroke-width="2.5" stroke-linejoin="round"/>\n'
body += '<path d="M40,13 Q80,7 120,15" fill="none" stroke="#ffffff" stroke-width="3" stroke-opacity="0.6" stroke-linecap="round"/>\n'
svg("CobShell", 150, 52, body, linear("c", [(0, "#fff4a0"), (0.5, "#ffd040"), (1, "#c88a10")]))
# the scorch left by its blast: a charred oval, burnt grass tufts, ash
rnd = random.Random(11)
body = '<path d="%s" fill="url(#b)"/>\n' % blot(110, 40, 100, 12, 5, 0.36)
body += '<ellipse cx="110" cy="41" rx="58" ry="17" fill="#1a1208" fill-opacity="0.55"/>\n'
for i in range(14):
    x, y = 110 + rnd.uniform(-80, 80), 40 + rnd.uniform(-22, 22)
    body += '<path d="M%.1f,%.1f l2,-7 l2,7" fill="none" stroke="#3a2a12" stroke-width="1.6" stroke-opacity="0.8"/>\n' % (x, y)
for i in range(10):
    body += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#8a7a6a" fill-opacity="0.6"/>\n' % (110 + rnd.uniform(-60, 60), 40 + rnd.uniform(-14, 14), rnd.uniform(1.5, 3))
svg("BlastMark", 220, 80, body, radial("b", [(0, "#2a1a0a"), (0.6, "#4a3418"), (1, "#6a5a2a")], 50, 50, 55).replace('<stop offset="1" stop-color="#6a5a2a"/>', '<stop offset="1" stop-color="#6a5a2a" stop-opacity="0"/>'))
# popcorn, thrown by the blast
svg("Popcorn", 24, 24,
    ''.join('<circle cx="%g" cy="%g" r="%g" fill="#fffbe8" stroke="#c8a040" stroke-width="1.6"/>\n' % c for c in ((9, 10, 6), (15, 9, 5.5), (12, 15, 6), (17, 15, 4)))
    + '<circle cx="12" cy="15" r="2.2" fill="#ffd040"/>\n<ellipse cx="8" cy="8" rx="2" ry="1.2" fill="#ffffff"/>\n')
svg("BlastFlash", 64, 64, '<circle cx="32" cy="32" r="30" fill="url(#f)"/>\n',
    radial("f", [(0, "#ffffff"), (0.35, "#fff0a0"), (0.7, "#ff9a2a"), (1, "#ff6a1a")], 50, 50, 50).replace('<stop offset="1" stop-color="#ff6a1a"/>', '<stop offset="1" stop-color="#ff6a1a" stop-opacity="0"/>'))

# --- the reticle: a bold red ring with a crosshair and a cob badge in the middle -------------------
body = '<circle cx="60" cy="60" r="50" fill="#ff3a2a" fill-opacity="0.12" stroke="#7a1010" stroke-width="11"/>\n'
body += '<circle cx="60" cy="60" r="50" fill="none" stroke="#ff4a3a" stroke-width="6"/>\n'
body += '<circle cx="60" cy="60" r="30" fill="none" stroke="#ffffff" stroke-width="4" stroke-dasharray="12 7"/>\n'
for a in (0, 90, 180, 270):
    r = math.radians(a)
    x1, y1 = 60 + 38 * math.cos(r), 60 + 38 * math.sin(r)
    x2, y2 = 60 + 62 * math.cos(r), 60 + 62 * math.sin(r)
    body += '<path d="M%.1f,%.1f L%.1f,%.1f" stroke="#7a1010" stroke-width="9" stroke-linecap="round"/>\n' % (x1, y1, x2, y2)
    body += '<path d="M%.1f,%.1f L%.1f,%.1f" stroke="#ffd84a" stroke-width="4.5" stroke-linecap="round"/>\n' % (x1, y1, x2, y2)
body += '<path d="M48,66 Q46,54 58,50 Q70,48 74,54 Q72,64 60,68 Q52,70 48,66 Z" fill="#ffd040" stroke="#8a5a08" stroke-width="2.5"/>\n'
body += '<path d="M44,70 Q40,62 48,58 Q50,66 56,68 Z" fill="#7ad04a" stroke="#2e6a16" stroke-width="2"/>\n'
body += '<circle cx="60" cy="60" r="3" fill="#7a1010"/>\n'
svg("CobReticle", 124, 124, body)
