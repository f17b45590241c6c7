# The swamp yards, the player-versus-player yard and their parts: python3 tools/artgen/swamp.py
# Backgrounds are 38.6 x 18.4 units centred on the yard position (100 user units per unit, y up
# in the world is down in the picture), drawn cell by cell from the yards' layouts so water,
# islands, shade, blocked cells and the stepped lanes sit under the cells the code lays out.
from lib import *
import random

W, H = 3860, 1840
def P(x, y):
    return W / 2 + 100 * x, H / 2 - 100 * y

def look_pal(look):
    base = dict(sky1='#8fd0c8', sky2='#d8f0d0', far='#5f8f4a', mud='#7a6a3a', mudL='#9c8a4e', grassA='#6fae3f',
                grassB='#5f9e36', water='#3f9a8c', waterL='#6cc3ae', lily='#4d9a34', reed='#7d8f3a', reedT='#6a4a2a',
                rock='#8a8678', shade='#1d3a2a', wood='#8a6238', stone='#9a9a8c', red='#d04a3a', blue='#3a6ad0',
                path='#c8b27a', lawnA='#7bcb45', lawnB='#69b93a')
    if look == 'day':
        return base
    if look == 'sunset':
        p = {k: darker(mix(v, '#ff7a30', 0.3), 0.95) for k, v in base.items()}
        p.update(sky1='#f0905a', sky2='#ffd89a')
        return p
    p = {k: darker(mix(v, '#4048b0', 0.5), 0.7) for k, v in base.items()}
    p.update(sky1='#0f1438', sky2='#34407e')
    return p

def sky(s, p, look, rnd, top_y):
    s.rect(0, 0, W, top_y + 40, s.lgu(p['sky1'], p['sky2'], 0, 0, 0, top_y))
    if look == 'night':
        for i in range(60):
            s.circle(rnd.uniform(0, W), rnd.uniform(10, top_y - 60), rnd.uniform(2, 4.5), '#fff6d0', extra='fill-opacity="0.85"')
        s.circle(2600, 90, 42, '#fff3c4', extra='fill-opacity="0.9"'); s.circle(2620, 78, 38, p['sky1'])
    if look == 'sunset':
        s.circle(2300, top_y - 60, 110, '#ffe08a', extra='fill-opacity="0.85"')
    # far marsh trees: merged bumps (outline pass first, fills on top)
    trees = [(x, top_y - 40 + rnd.uniform(-30, 20), rnd.uniform(60, 100)) for x in range(-40, W + 80, 80)]
    for x, y, r in trees: s.circle(x, y, r, darker(p['far'], 0.7), darker(p['far'], 0.5), 6)
    for x, y, r in trees: s.circle(x, y, r - 3, s.rg(lighter(p['far'], 0.18), darker(p['far'], 0.85)))
    # hanging moss strands
    for x, y, r in trees[::3]:
        s.path('M%g,%g q6,40 -2,80 q-6,30 4,60' % (x, y + r * 0.6), None, darker(p['far'], 0.6), 4)

def water_field(s, p, x0, y0, x1, y1, rnd, n=60):
    s.rect(x0, y0, x1 - x0, y1 - y0, s.lgu(lighter(p['water'], 0.12), darker(p['water'], 0.8), 0, y0, 0, y1))
    for i in range(n):
        x = rnd.uniform(x0, x1); y = rnd.uniform(y0, y1); w = rnd.uniform(30, 90)
        s.path('M%g,%g q%g,-8 %g,0' % (x, y, w / 2, w), None, lighter(p['waterL'], 0.3), 3, 'stroke-opacity="0.55"')

def lily(s, p, x, y, r, rot):
    a0 = math.radians(rot); a1 = a0 + 0.55
    d = 'M%g,%g L%g,%g A%g,%g 0 1 1 %g,%g Z' % (x, y, x + r * math.cos(a0), y + r * 0.55 * math.sin(a0), r, r * 0.55,
                                           x + r * math.cos(a1), y + r * 0.55 * math.sin(a1))
    s.path(d, s.rg(lighter(p['lily'], 0.3), p['lily']), darker(p['lily'], 0.55), 3)

def reeds(s, p, x, y, rnd, n=5):
    for k in range(n):
        dx = rnd.uniform(-24, 24); h = rnd.uniform(60, 110); lean = rnd.uniform(-14, 14)
        s.path('M%g,%g q%g,%g %g,%g' % (x + dx, y, lean / 2, -h / 2, lean, -h), None, darker(p['reed'], 0.7), 6)
        s.path('M%g,%g q%g,%g %g,%g' % (x + dx, y, lean / 2, -h / 2, lean, -h), None, p['reed'], 3)
        if k % 2 == 0:
            s.ellipse(x + dx + lean, y - h + 10, 6, 16, p['reedT'], darker(p['reedT'], 0.6), 2)

def ground_cell(s, p, x, y, w, h, col, rnd):
    s.rect(x, y, w, h, s.lgu(lighter(col, 0.1), darker(col, 0.9), x, y, x + w * 0.3, y + h), darker(col, 0.75), 2)
    for k in range(4):
        gx = x + rnd.uniform(12, w - 12); gy = y + rnd.uniform(24, h - 6)
        s.path('M%g,%g l-5,-13 M%g,%g l0,-16 M%g,%g l5,-12' % (gx, gy, gx, gy, gx, gy), None, darker(col, 0.7), 3)

def rock(s, p, cx, cy, r):
    s.path(blob(cx, cy, r, r * 0.7, 8, 0.15, int(cx + cy)), s.rg(lighter(p['rock'], 0.3), darker(p['rock'], 0.8)), darker(p['rock'], 0.55), 4)
    s.path('M%g,%g q%g,%g %g,%g' % (cx - r * 0.4, cy - r * 0.1, r * 0.3, -r * 0.3, r * 0.7, -r * 0.1), None, lighter(p['rock'], 0.5), 3)

def stump(s, p, cx, cy, r):
    s.rect(cx - r, cy - r * 0.6, 2 * r, r * 1.1, s.lg(lighter(p['wood'], 0.2), darker(p['wood'], 0.8), 0, 0, 1, 0), darker(p['wood'], 0.55), 4, 8)
    s.ellipse(cx, cy - r * 0.6, r, r * 0.35, lighter(p['wood'], 0.35), darker(p['wood'], 0.55), 4)
    s.ellipse(cx, cy - r * 0.6, r * 0.55, r * 0.18, None, darker(p['wood'], 0.7), 2)

def cells_swamp(s, p, cells, cw, ch, rnd, skip=()):
    """cells: list of (x, y, flags) world centres. Dry cells merge into islands: a mud rim a
    little larger than the cell first, then the grass, both rounded, so neighbours join without
    seams and outer corners round off. Shade is a soft canopy shadow, not a box."""
    dry = [(x, y, f) for x, y, f in cells if 'W' not in f]
    for x, y, f in dry:
        sx, sy = P(x, y)
        s.rect(sx - cw / 2 - 10, sy - ch / 2 - 6, cw + 20, ch + 22, darker(p['mud'], 0.8), darker(p['mud'], 0.5), 4, 30)
    for x, y, f in dry:
        sx, sy = P(x, y)
        s.rect(sx - cw / 2 - 2, sy - ch / 2 - 2, cw + 4, ch + 4, s.lgu(lighter(p['grassA'], 0.12), p['grassB'], sx, sy - ch / 2, sx + 30, sy + ch / 2), None, 0, 24)
    for x, y, f in dry:
        sx, sy = P(x, y)
        for k in range(5):
            gx = sx + rnd.uniform(-cw / 2 + 12, cw / 2 - 12); gy = sy + rnd.uniform(-ch / 2 + 24, ch / 2 - 6)
            s.path('M%g,%g l-5,-13 M%g,%g l0,-16 M%g,%g l5,-12' % (gx, gy, gx, gy, gx, gy), None, darker(p['grassB'], 0.7), 3)
        if rnd.random() < 0.35:
            fx = sx + rnd.uniform(-40, 40); fy = sy + rnd.uniform(-30, 30)
            for a in range(5):
                t = a * 2 * math.pi / 5
                s.circle(fx + 6 * math.cos(t), fy + 6 * math.sin(t), 4.5, '#f4e8ff', darker(p['grassB'], 0.6), 1.5)
            s.circle(fx, fy, 3, '#ffd54a')
    for x, y, f in cells:
        sx, sy = P(x, y)
        if 'W' in f:
            for k in range(2):
                lily(s, p, sx + rnd.uniform(-40, 40), sy + rnd.uniform(-30, 40), rnd.uniform(18, 30), rnd.uniform(0, 360))
        if 'S' in f:
            for k in range(3):
                s.ellipse(sx + rnd.uniform(-35, 35), sy + rnd.uniform(-30, 30), rnd.uniform(50, 75), rnd.uniform(35, 55),
                          p['shade'], extra='fill-opacity="0.13"')
        if 'O' in f and 'R' not in f and (round(x, 2), round(y, 2)) not in skip:
            (rock if 'W' in f else stump)(s, p, sx, sy + 10, 44)
        if 'C' in f:
            s.path('M%g,%g l18,-14 l0,8 l26,0 l0,12 l-26,0 l0,8 Z' % (sx - 22, sy + 40), lighter(p['path'], 0.2), darker(p['path'], 0.5), 3, 'fill-opacity="0.8"')

def back_swamp(look):
    p = look_pal(look); s = SVG(W, H); rnd = random.Random(5)
    flags = [
        ['W', 'O', 'S', 'S', 'WS', 'WS', 'WS', 'WS', 'WS', 'WS', 'WS', 'WS', 'WS'],
        ['.', 'W', 'WS', 'WS', 'WS', 'WS', 'W', 'W', 'W', 'W', 'W'],
        ['W', 'W', 'W', 'WS', 'SOC', 'S', '.', '.', 'W', 'W', 'W'],
        ['W', 'W', 'W', 'S', 'S', 'S', 'O', 'OC', 'WS', 'WS', 'WS'],
        ['W', 'W', 'W', 'W', '.', '.', '.', 'WS', 'WS', 'WSOC', 'WS'],
        ['WS', 'O', '.', 'W', 'W', 'W', 'W', 'W', 'W', 'WS', 'WS', 'WS', 'WS'],
    ]
    cells = []
    for r, row in enumerate(flags):
        first = -2 if r in (0, 5) else 0
        for i, f in enumerate(row):
            c = first + i
            cells.append((-7.1 + 1.33 * c, 2.7 - 1.35 * r, f))
    top = P(0, 4.1)[1]
    sky(s, p, look, rnd, top)
    # marsh water under everything below the tree line
    water_field(s, p, 0, top - 20, W, H, rnd, 160)
    # muddy banks round the yard and a far bank at the bottom
    s.path(blob(P(-13, 0)[0], P(0, -1)[1], 320, 620, 12, 0.12, 3), s.rg(p['mudL'], p['mud']), darker(p['mud'], 0.6), 6)
    s.path(blob(P(14, 0)[0], P(0, 0.5)[1], 300, 520, 12, 0.12, 4), s.rg(p['mudL'], p['mud']), darker(p['mud'], 0.6), 6)
    # the tomb stands on the blocked cells 6 and 7 of lane 3
    cells_swamp(s, p, cells, 133, 135, rnd, skip={(round(-7.1 + 1.33 * c, 2), round(2.7 - 1.35 * 3, 2)) for c in (6, 7)})
    for k in range(26):
        reeds(s, p, rnd.uniform(0, W), rnd.uniform(top + 20, H), rnd, 4)
    # bottom: reeds along the near edge
    for x in range(0, W, 70):
        reeds(s, p, x + rnd.uniform(-20, 20), H - rnd.uniform(0, 40), rnd, 3)
    if look == 'sunset':
        s.rect(0, 0, W, H, '#ff8a30', extra='fill-opacity="0.08"')
    return s

def front_swamp(look):
    p = look_pal(look); s = SVG(W, H); rnd = random.Random(9)
    lanes = [(0, 0.5, 5), (-1.15, -0.65, 5), (-2.5, -2.0, 6), (-3.6, -3.1, 6), (-4.7, -4.2, 7), (-5.95, -5.45, 6), (-7.3, -6.8, 5)]
    flags = [
        ['WS', 'WS', 'WS', 'S', 'RS', 'S', 'S', 'S', 'WS', 'WS'],
        ['S', 'S', 'W', 'W', 'RS', 'S', 'S', 'S', 'S', 'S'],
        ['.', '.', '.', '.', 'S', 'RS', 'SOC', 'S', 'S', 'S'],
        ['.', '.', 'W', 'W', 'S', 'RS', 'S', 'S', 'S', 'S'],
        ['.', 'W', 'W', 'W', 'W', 'W', 'WR', 'W', 'W', 'W'],
        ['WS', 'WS', 'WS', 'W', '.', 'R', 'O', 'OC', 'W', 'W'],
        ['WS', 'WS', 'WS', 'S', 'RS', 'S', 'S', 'WS', 'WS', 'WS'],
    ]
    cells = []
    for r, (lo, hi, k) in enumerate(lanes):
        for c in range(10):
            f = flags[r][c]
            y = 2.8 + (lo if c < k else hi) + (0.25 if 'R' in f else 0)
            cells.append((-5.75 + 1.33 * c, y, f, r, c, k))
    top = P(0, 4.6)[1]
    sky(s, p, look, rnd, top)
    water_field(s, p, 0, top - 20, W, H, rnd, 140)
    s.path(blob(P(-11.5, 0)[0], P(0, -1.5)[1], 300, 640, 12, 0.12, 6), s.rg(p['mudL'], p['mud']), darker(p['mud'], 0.6), 6)
    s.path(blob(P(12.5, 0)[0], P(0, -1.5)[1], 330, 640, 12, 0.12, 8), s.rg(p['mudL'], p['mud']), darker(p['mud'], 0.6), 6)
    # the raised right part of every lane: a bank edge under its cells
    for x, y, f, r, c, k in cells:
        if c >= k and 'W' not in f:
            sx, sy = P(x, y)
            s.rect(sx - 66.5, sy + 55, 133, 30, s.lg(darker(p['mud'], 0.85), darker(p['mud'], 0.55)), darker(p['mud'], 0.5), 2)
    cells_swamp(s, p, [(x, y, f) for x, y, f, r, c, k in cells], 133, 112, rnd)
    # ramps: a sloped wooden plank between the lane's two levels
    for x, y, f, r, c, k in cells:
        if 'R' in f:
            sx, sy = P(x, y)
            s.path('M%g,%g L%g,%g L%g,%g L%g,%g Z' % (sx - 60, sy + 40, sx + 60, sy - 10, sx + 60, sy + 20, sx - 60, sy + 60),
                   s.lg(lighter(p['wood'], 0.25), darker(p['wood'], 0.8)), darker(p['wood'], 0.5), 4)
            for t in (0.25, 0.5, 0.75):
                s.line(sx - 60 + 120 * t, sy + 40 - 50 * t, sx - 60 + 120 * t, sy + 60 - 40 * t, darker(p['wood'], 0.6), 3)
    for k in range(22):
        reeds(s, p, rnd.uniform(0, W), rnd.uniform(top + 20, H), rnd, 4)
    for x in range(0, W, 70):
        reeds(s, p, x + rnd.uniform(-20, 20), H - rnd.uniform(0, 40), rnd, 3)
    if look == 'sunset':
        s.rect(0, 0, W, H, '#ff8a30', extra='fill-opacity="0.08"')
    return s

def pvp_yard(look):
    p = look_pal(look); s = SVG(W, H); rnd = random.Random(13)
    top = P(0, 3.9)[1]
    sky(s, p, look, rnd, top)
    # a trimmed arena lawn with a wooden fence round it
    x0, y0 = P(-11.4, 3.6); x1, y1 = P(11.4, -6.2)
    s.rect(0, top - 20, W, H, s.lgu(darker(p['lawnB'], 0.8), darker(p['lawnB'], 0.6), 0, top, 0, H))
    for r in range(5):
        for c in range(11):
            col = p['lawnA'] if (r + c) % 2 == 0 else p['lawnB']
            if 4 <= c <= 6:
                col = p['path'] if (r + c) % 2 == 0 else darker(p['path'], 0.92)
            cx, cy = P(-6.8 + 1.36 * c, 2.5 - 1.63 * r)
            ground_cell(s, p, cx - 68, cy - 81.5, 136, 163, col, rnd)
    # the targets' aprons beyond both ends
    for side in (-1, 1):
        ax, _ = P(side * (6.8 + 1.36 * 0.5 + 1.0), 0)
        ay0 = P(0, 3.3)[1]; ay1 = P(0, -5.8)[1]
        s.rect(ax - 100, ay0, 200, ay1 - ay0, s.lg(lighter(p['path'], 0.1), darker(p['path'], 0.8), 0, 0, 1, 0), darker(p['path'], 0.55), 4, 14)
    # fence along the back and the front
    for fy in (P(0, 3.55)[1], P(0, -5.75)[1]):
        s.rect(0, fy, W, 14, p['wood'], darker(p['wood'], 0.55), 3)
        for x in range(10, W, 46):
            s.path('M%g,%g L%g,%g L%g,%g L%g,%g Z' % (x, fy + 40, x, fy - 24, x + 14, fy - 38, x + 28, fy - 24) + ' L%g,%g Z' % (x + 28, fy + 40),
                   s.lg(lighter(p['wood'], 0.3), darker(p['wood'], 0.8), 0, 0, 1, 0), darker(p['wood'], 0.5), 3)
    if look == 'sunset':
        s.rect(0, 0, W, H, '#ff8a30', extra='fill-opacity="0.08"')
    return s

def goto(kind):
    p = look_pal('day'); s = SVG(140, 100)
    s.rect(4, 4, 132, 92, s.lg(p['sky2'], p['sky1']), darker(p['wood'], 0.6), 4, 10)
    if kind == 'pvp':
        s.rect(10, 40, 60, 52, p['lawnA'], darker(p['lawnA'], 0.6), 2); s.rect(70, 40, 60, 52, p['lawnB'], darker(p['lawnB'], 0.6), 2)
        s.line(50, 40, 50, 92, p['red'], 5); s.line(90, 40, 90, 92, p['blue'], 5)
    else:
        s.rect(8, 44, 124, 48, p['water'], darker(p['water'], 0.6), 2, 8)
        s.ellipse(50 if kind == 'back' else 90, 62, 30, 12, p['grassA'], darker(p['grassA'], 0.6), 3)
        lily(s, p, 100 if kind == 'back' else 40, 76, 12, 30)
        reeds(s, p, 20, 90, random.Random(2), 3)
    return s

def tree():
    p = look_pal('day'); s = SVG(320, 420); rnd = random.Random(3)
    s.path('M140,420 C150,300 120,220 150,140 L180,140 C200,230 180,320 200,420 Z', s.lg(lighter(p['wood'], 0.2), darker(p['wood'], 0.7), 0, 0, 1, 0), darker(p['wood'], 0.5), 4)
    for k in range(5):
        s.path('M%g,%g q-8,40 4,80' % (148 + 10 * k, 200 + 30 * k), None, darker(p['wood'], 0.6), 3)
    bumps = [(160 + rnd.uniform(-110, 110), 120 + rnd.uniform(-80, 40), rnd.uniform(50, 80)) for i in range(9)]
    for x, y, r in bumps: s.circle(x, y, r, darker(p['far'], 0.7), darker(p['far'], 0.45), 6)
    for x, y, r in bumps: s.circle(x, y, r - 3, s.rg(lighter(p['far'], 0.25), darker(p['far'], 0.85)))
    for x, y, r in bumps[::2]:
        s.path('M%g,%g q8,40 -2,90' % (x, y + r * 0.5), None, darker(p['far'], 0.55), 4)
    return s

def fence():
    p = look_pal('day'); s = SVG(600, 160)
    s.rect(0, 60, 600, 14, p['wood'], darker(p['wood'], 0.55), 3); s.rect(0, 110, 600, 14, p['wood'], darker(p['wood'], 0.55), 3)
    for i, x in enumerate(range(10, 600, 60)):
        h = 20 + (i % 3) * 12
        s.path('M%g,160 L%g,%g L%g,%g L%g,%g Z' % (x, x + 4, h, x + 30, h - 12, x + 30, 160), s.lg(lighter(p['wood'], 0.25), darker(p['wood'], 0.75), 0, 0, 1, 0), darker(p['wood'], 0.5), 3)
    return s

def tomb():
    p = look_pal('day'); s = SVG(260, 300)
    s.ellipse(130, 288, 120, 14, '#000000', extra='fill-opacity="0.25"')
    s.path('M30,290 L30,110 Q30,20 130,20 Q230,20 230,110 L230,290 Z', s.rg(lighter(p['stone'], 0.35), darker(p['stone'], 0.7), 0.3, 0.25, 0.9), darker(p['stone'], 0.5), 5)
    s.path('M60,120 Q60,60 130,60 Q200,60 200,120 L200,250 L60,250 Z', None, darker(p['stone'], 0.6), 4)
    # carved sun cups, where the markers sit
    for i in range(6):
        cx = 85 + (i % 3) * 45; cy = 140 + (i // 3) * 55
        s.circle(cx, cy, 16, darker(p['stone'], 0.55), darker(p['stone'], 0.45), 3)
    for x, y in ((40, 200), (220, 150), (120, 40)):
        s.path('M%g,%g q10,-18 24,-4' % (x, y), None, '#4f7a34', 6)
    return s

def tomb_sun():
    s = SVG(40, 40)
    s.circle(20, 20, 17, s.rg('#fff6b0', '#ffb020'), '#c07a10', 3)
    s.circle(14, 14, 5, '#ffffff', extra='fill-opacity="0.7"')
    return s

def totem():
    p = look_pal('day'); s = SVG(200, 360)
    s.ellipse(100, 350, 90, 10, '#000000', extra='fill-opacity="0.25"')
    for i, (y, col) in enumerate(((250, p['wood']), (150, darker(p['wood'], 0.9)), (50, lighter(p['wood'], 0.1)))):
        s.rect(30, y, 140, 100, s.lg(lighter(col, 0.25), darker(col, 0.75), 0, 0, 1, 0), darker(col, 0.5), 5, 12)
        s.ellipse(70, y + 40, 14, 10, '#fff2b0', darker(col, 0.5), 3); s.ellipse(130, y + 40, 14, 10, '#fff2b0', darker(col, 0.5), 3)
        s.path('M65,%g q35,%g 70,0' % (y + 72, 14 if i % 2 else -10), None, darker(col, 0.45), 5)
    s.path('M20,60 L-0,20 L60,45 Z', '#e0a020', '#8a5a10', 3); s.path('M180,60 L200,20 L140,45 Z', '#e0a020', '#8a5a10', 3)
    return s

def totem_time():
    s = SVG(40, 40)
    s.poly([(20, 3), (37, 20), (20, 37), (3, 20)], s.rg('#b8f0ff', '#3a9ad0'), '#1f5a80', 3)
    return s

def sun_stone():
    p = look_pal('day'); s = SVG(220, 180)
    s.path(blob(110, 110, 95, 60, 9, 0.12, 2), s.rg(lighter(p['stone'], 0.35), darker(p['stone'], 0.75)), darker(p['stone'], 0.5), 5)
    s.circle(110, 100, 30, s.rg('#fff2a0', '#e0a020'), '#a06a10', 4)
    for a in range(8):
        t = a * math.pi / 4
        s.line(110 + 38 * math.cos(t), 100 + 38 * math.sin(t), 110 + 54 * math.cos(t), 100 + 54 * math.sin(t), '#a06a10', 5)
    return s

def pvp_line(col):
    s = SVG(40, 1000)
    s.rect(12, 0, 16, 1000, s.lg(lighter(col, 0.35), darker(col, 0.8), 0, 0, 1, 0), darker(col, 0.55), 3, 8)
    for y in range(40, 1000, 120):
        s.poly([(20, y), (34, y + 20), (20, y + 40), (6, y + 20)], lighter(col, 0.5), darker(col, 0.5), 3)
    return s

def target(col_name):
    p = look_pal('day'); s = SVG(140, 220); c = p[col_name]
    s.rect(60, 90, 20, 126, s.lg(lighter(p['wood'], 0.25), darker(p['wood'], 0.7), 0, 0, 1, 0), darker(p['wood'], 0.5), 4, 4)
    s.circle(70, 70, 62, s.rg('#fff8e8', '#e8dcc0'), darker(c, 0.5), 5)
    s.circle(70, 70, 46, s.rg(lighter(c, 0.3), c), darker(c, 0.55), 4)
    s.circle(70, 70, 30, s.rg('#ffffff', '#e8e0d0'), darker(c, 0.55), 3)
    s.circle(70, 70, 14, s.rg(lighter(c, 0.3), darker(c, 0.9)), darker(c, 0.5), 3)
    s.circle(48, 46, 10, '#ffffff', extra='fill-opacity="0.55"')
    return s

def shadow():
    s = SVG(120, 40)
    s.ellipse(60, 20, 56, 16, s.rg('#000000', '#000000', 0.5, 0.5, 0.5, 0.45, 0))
    return s

for look, cap in (('day', 'Day'), ('sunset', 'Sunset'), ('night', 'Night')):
    save(back_swamp(look), 'swamp/BackSwamp%s.svg' % cap, 'back swamp, %s look: 11x6 marsh cells (+4 left of lanes 0 and 5), water, islands, shade' % look, 'centre = yard position', 'BackSwamp.%s' % cap)
    save(front_swamp(look), 'swamp/FrontSwamp%s.svg' % cap, 'swamp front, %s look: 10x7 stepped lanes with ramps, water patches, shade' % look, 'centre = yard position', 'SwampFront.%s' % cap)
    save(pvp_yard(look), 'swamp/PvPYard%s.svg' % cap, 'player-versus-player yard, %s look: 11x5 lawn, neutral middle path, target aprons' % look, 'centre = yard position', 'PvpYard.%s' % cap)
save(goto('back'), 'swamp/BackSwampGoto.svg', 'back swamp on the yard-switch button', 'centre', 'BackSwamp.GotoSprite')
save(goto('front'), 'swamp/FrontSwampGoto.svg', 'swamp front on the yard-switch button', 'centre', 'SwampFront.GotoSprite')
save(goto('pvp'), 'swamp/PvPYardGoto.svg', 'player-versus-player yard on the yard-switch button', 'centre', 'PvpYard.GotoSprite')
save(tree(), 'swamp/SwampTree.svg', 'mossy swamp tree', 'feet: bottom centre', 'BackSwamp.Tree1/Tree2, SwampFront.Tree')
save(fence(), 'swamp/SwampFence.svg', 'broken wooden fence on the bank', 'feet: bottom centre', 'BackSwamp.Fence')
save(tomb(), 'swamp/Tomb.svg', 'the back swamp tomb with six carved sun cups', 'feet: bottom centre', 'BackSwamp.TombStone')
save(tomb_sun(), 'swamp/TombSun.svg', 'a sun held in the tomb', 'centre', 'BackSwamp.StoneSuns')
save(totem(), 'swamp/Totem.svg', 'the swamp front totem, three carved faces', 'feet: bottom centre', 'Swampx')
save(totem_time(), 'swamp/TotemTime.svg', 'one time marker of the totem', 'centre', 'Swampx.time1..4')
save(sun_stone(), 'swamp/SunStone.svg', 'sun stone beside the totem', 'feet: bottom centre', 'SwampFront.SunStone')
save(pvp_line('#d04a3a'), 'swamp/PvPLineRed.svg', 'red team line of the neutral middle', 'centre', 'PvpYard.LeftLine')
save(pvp_line('#3a6ad0'), 'swamp/PvPLineBlue.svg', 'blue team line of the neutral middle', 'centre', 'PvpYard.RightLine')
save(target('red'), 'swamp/PvPTarget.svg', 'player-versus-player target of the red team: bullseye board on a post', 'feet: bottom centre', 'PvPTarget body, red')
save(target('blue'), 'swamp/PvPTargetBlue.svg', 'player-versus-player target of the blue team', 'feet: bottom centre', 'PvPTarget body, blue')
save(shadow(), 'swamp/PvPTargetShadow.svg', 'soft ground shadow of the target', 'centre', 'PvPTarget Shadow')

if __name__ == '__main__':
    for rel, what, size, pivot, obj in INDEX:
        print('%-34s %-10s %s' % (rel, size, what))
