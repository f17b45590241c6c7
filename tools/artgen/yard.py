from lib import *
import random

BASE = dict(sky1='#7ecbf2', sky2='#d4f1fd', far='#7fbf6a', hedge='#3f9a3a', hedgeL='#63bd52',
    fence='#f4eedf', grassA='#7bcb45', grassB='#69b93a', verge='#86cf55', house='#e3c393', siding='#c9a574',
    roof='#9a4f35', trim='#f4eedf', door='#7a4a2a', win='#a9dcf0', patio='#cbbba0', stone='#b3a387',
    walk='#d4cfc4', curb='#a7a296', street='#6e6f75', stripe='#f3e49a', dirt='#8f6a43', flowerA='#ff6b8a',
    flowerB='#ffd54a', leaf='#4f9f35', chimney='#8c5a44', step='#b8ad9c')

def tint(pal, target, t, dark):
    out = {}
    for k, v in pal.items():
        out[k] = darker(mix(v, target, t), dark)
    return out

def palette(look):
    if look == 'day':
        p = dict(BASE); p['lit'] = None; return p
    if look == 'sunset':
        p = tint(BASE, '#ff7a30', 0.34, 0.96)
        p.update(sky1='#f08a4b', sky2='#ffd89a', far='#b7864a', lit=None)
        return p
    p = tint(BASE, '#4048b0', 0.55, 0.72)
    p.update(sky1='#0f1438', sky2='#34407e', far='#2a3a5a', win='#ffd66a', lit='#ffd66a')
    return p

W, H = 2860, 1240
GX0, GX1, GY0, GY1 = 762, 1986, 288.5, 1103.5
# The picture reaches MX beyond the yard's sides and MY beyond its top and bottom, so windows
# taller than 16:9 (down to 4:3) and wider ones (to 21:9) see the house, the sky, the flower bed
# and the street go on instead of the window's black.
MX, MY = 500, 300

def yard(look):
    p = palette(look); s = SVG(W + 2 * MX, H + 2 * MY); rnd = random.Random(7)
    s.g('translate(%d,%d)' % (MX, MY))
    # sky and far trees behind everything; every part below runs on into the margins itself, so
    # that wider and taller windows see the same scene go on, with no line where it would meet
    # a margin picture
    s.rect(0, -MY, W + MX, 300 + MY, s.lgu(p['sky1'], p['sky2'], 0, 0, 0, 200))
    if look == 'night':
        for i in range(40):
            s.circle(rnd.uniform(560, 2200), rnd.uniform(6, 110), rnd.uniform(2, 4.5), '#fff6d0', extra='fill-opacity="0.85"')
        s.circle(1720, 60, 38, '#fff3c4', extra='fill-opacity="0.9"'); s.circle(1738, 50, 34, p['sky1'])
    if look == 'sunset':
        s.circle(1500, 150, 90, '#ffe08a', extra='fill-opacity="0.9"')
    # far tree line (outline trick: stroked circles first, fills on top)
    trees = [(x, 150 + rnd.uniform(-25, 15), rnd.uniform(50, 80)) for x in range(520, 2300, 70)]
    for x, y, r in trees: s.circle(x, y, r, darker(p['far'], 0.75), darker(p['far'], 0.55), 6)
    for x, y, r in trees: s.circle(x, y, r - 3, s.rg(lighter(p['far'], 0.2), darker(p['far'], 0.85)))
    # hedge along the back of the lawn
    bumps = [(x, 232 + rnd.uniform(-8, 8), rnd.uniform(42, 55)) for x in range(600, 2080, 46)]
    for x, y, r in bumps: s.circle(x, y, r, p['hedge'], darker(p['hedge'], 0.6), 6)
    for x, y, r in bumps: s.circle(x, y, r - 3, s.rg(p['hedgeL'], p['hedge'], 0.35, 0.25, 0.8))
    # picket fence in front of the hedge
    fy = 205
    s.rect(600, fy + 25, 1420, 12, p['fence'], darker(p['fence'], 0.6), 3)
    s.rect(600, fy + 60, 1420, 12, p['fence'], darker(p['fence'], 0.6), 3)
    for x in range(610, 2010, 34):
        s.path('M%g,%g L%g,%g L%g,%g L%g,%g L%g,%g Z' % (x, 300, x, fy + 10, x + 11, fy - 4, x + 22, fy + 10, x + 22, 300),
               s.lg(lighter(p['fence'], 0.3), darker(p['fence'], 0.85), 0, 0, 1, 0), darker(p['fence'], 0.55), 3)
    # ground under the grass (dirt edge) and lawn
    s.rect(GX0 - 14, GY0 - 10, GX1 - GX0 + 28, GY1 - GY0 + 26, darker(p['grassB'], 0.55), rx=18)
    for r in range(5):
        for c in range(9):
            col = p['grassA'] if (r + c) % 2 == 0 else p['grassB']
            x = GX0 + 136 * c; y = GY0 + 163 * r
            s.rect(x, y, 136, 163, s.lg(lighter(col, 0.08), darker(col, 0.93), 0, 0, 0.3, 1))
    # lane separators: soft darker lines, and grass tufts per cell
    for r in range(1, 5):
        s.line(GX0, GY0 + 163 * r, GX1, GY0 + 163 * r, darker(p['grassB'], 0.8), 3, 'stroke-opacity="0.6"')
    for r in range(5):
        for c in range(9):
            for k in range(3):
                x = GX0 + 136 * c + rnd.uniform(15, 120); y = GY0 + 163 * r + rnd.uniform(25, 150)
                s.path('M%g,%g l-6,-14 M%g,%g l0,-17 M%g,%g l6,-13' % (x, y, x, y, x, y), None, darker(p['grassB'], 0.72), 3)
    s.rect(GX0, GY0, GX1 - GX0, GY1 - GY0, None, darker(p['grassB'], 0.5), 4)
    # flower bed along the front edge, and in front of it the sidewalk along the street corner
    s.rect(560, GY1 + 10, GX1 - 560 + 20, H - GY1 + 60, s.lgu(p['dirt'], darker(p['dirt'], 0.8), 0, GY1, 0, H), darker(p['dirt'], 0.6), 4, 10)
    s.rect(540, H + 60, GX1 + 84 - 540, MY, s.lg(lighter(p['walk'], 0.2), p['walk'], 0, 0, 0, 1), darker(p['walk'], 0.6), 4)
    for x in range(540, GX1 + 84, 110):
        s.line(x, H + 60, x, H + MY + 10, darker(p['walk'], 0.7), 3)
    s.line(540, H + 200, GX1 + 84, H + 200, darker(p['walk'], 0.7), 3)
    for x in range(600, 1990, 60):
        y = GY1 + 55 + rnd.uniform(-12, 22)
        s.ellipse(x, y + 8, 26, 14, p['leaf'], darker(p['leaf'], 0.6), 3)
        fc = p['flowerA'] if (x // 60) % 2 else p['flowerB']
        for a in range(5):
            ang = a * 2 * math.pi / 5
            s.circle(x + 11 * math.cos(ang), y - 6 + 11 * math.sin(ang), 8, fc, darker(fc, 0.6), 2.5)
        s.circle(x, y - 6, 6, '#fff2b0', darker(fc, 0.6), 2)
    # right: verge, sidewalk, curb, street
    s.rect(GX1 + 4, 280, 80, H + 60 - 280, s.lg(p['verge'], darker(p['verge'], 0.9), 0, 0, 1, 0))
    s.rect(GX1 + 84, -MY - 10, 140, H + 2 * MY + 20, s.lg(lighter(p['walk'], 0.2), p['walk'], 0, 0, 1, 0), darker(p['walk'], 0.6), 4)
    for y in range(-MY + 20, H + MY, 110):
        s.line(GX1 + 84, y, GX1 + 224, y, darker(p['walk'], 0.7), 3)
    s.rect(GX1 + 224, -MY - 10, 24, H + 2 * MY + 20, s.lg(lighter(p['curb'], 0.3), darker(p['curb'], 0.8), 0, 0, 1, 0), darker(p['curb'], 0.55), 3)
    s.rect(GX1 + 248, -MY - 10, W - GX1 - 248 + MX + 10, H + 2 * MY + 20, s.lgu(lighter(p['street'], 0.1), darker(p['street'], 0.9), GX1 + 248, 0, W + MX, 0))
    for y in range(20 - 150 * 2, H + MY, 150):
        s.rect(2540, y, 18, 80, p['stripe'], darker(p['stripe'], 0.7), 2, 4)
    for i in range(80):
        s.circle(rnd.uniform(GX1 + 260, W + MX), rnd.uniform(-MY, H + MY), rnd.uniform(2, 5), darker(p['street'], 0.8))
    # top-right verge patch behind the fence end
    # left: patio strip where the mowers wait
    s.rect(540, -MY - 10, GX0 - 540 - 6, H + 2 * MY + 20, p['patio'], darker(p['patio'], 0.6), 4)
    for y in range(-4 * 82, H + MY, 82):
        off = 0 if (y // 82) % 2 else 55
        s.line(540, y, GX0 - 6, y, darker(p['patio'], 0.72), 3)
        for x in range(540 + off, GX0 - 6, 110):
            s.line(x, y, x, y + 82, darker(p['patio'], 0.72), 3)
    # house side, its siding running on above and below
    s.rect(-MX, -MY, 540 + MX, H + 2 * MY, s.lgu(lighter(p['house'], 0.15), darker(p['house'], 0.85), 0, 0, 540, 0))
    for y in range(30 - 44 * 7, H + MY, 44):
        s.line(-MX, y, 520, y, darker(p['siding'], 0.85), 3)
    s.line(543, -MY, 543, H + MY, darker(p['house'], 0.5), 6)
    # roof eave along the top (the roof rising on above it) and corner trim
    s.path('M%d,%d L600,%d L600,-10 L560,120 L%d,120 Z' % (-MX, -MY, -MY, -MX), s.lgu(lighter(p['roof'], 0.2), darker(p['roof'], 0.8), 0, -MY, 0, 120), darker(p['roof'], 0.55), 5)
    for x in range(-MX, 560, 50):
        s.line(x, -MY, x - 6, 118, darker(p['roof'], 0.65), 3)
    s.rect(510, 120, 30, H + MY, p['trim'], darker(p['trim'], 0.6), 3)
    # two windows and the back door with steps
    for wy in (200, 930):
        s.rect(190, wy, 210, 200, p['trim'], darker(p['trim'], 0.55), 5, 6)
        s.rect(206, wy + 16, 178, 168, s.lg(lighter(p['win'], 0.45), p['win'], 0, 0, 0.6, 1), darker(p['win'], 0.5), 3)
        s.line(295, wy + 16, 295, wy + 184, p['trim'], 8); s.line(206, wy + 100, 384, wy + 100, p['trim'], 8)
        if look == 'night':
            s.rect(206, wy + 16, 178, 168, '#fff1a8', extra='fill-opacity="0.35"')
        s.rect(178, wy + 200, 234, 22, p['trim'], darker(p['trim'], 0.55), 3)
        for sx in (150, 412):
            s.rect(sx, wy - 6, 28, 212, p['roof'], darker(p['roof'], 0.55), 3)
    s.rect(300, 470, 200, 360, p['trim'], darker(p['trim'], 0.55), 5, 4)
    s.rect(316, 486, 168, 344, s.lg(lighter(p['door'], 0.25), darker(p['door'], 0.85), 0, 0, 1, 0), darker(p['door'], 0.55), 3)
    for py in (510, 660):
        s.rect(336, py, 128, 120, None, darker(p['door'], 0.6), 3, 4)
    s.circle(460, 660, 10, '#e8c04a', '#8a6a1a', 3)
    s.rect(290, 830, 260, 36, p['step'], darker(p['step'], 0.6), 3, 4)
    s.rect(270, 866, 300, 36, p['step'], darker(p['step'], 0.6), 3, 4)
    # a couple of shrubs on the patio corners
    for cx, cy in ((600, 150), (620, 1150)):
        for dx, dy, r in ((-20, 0, 40), (20, -10, 38), (0, 20, 40)):
            s.circle(cx + dx, cy + dy, r, p['hedge'], darker(p['hedge'], 0.6), 5)
        for dx, dy, r in ((-20, 0, 40), (20, -10, 38), (0, 20, 40)):
            s.circle(cx + dx, cy + dy, r - 3, s.rg(p['hedgeL'], p['hedge']))
    s.end()
    if look == 'sunset':
        s.rect(0, 0, W + 2 * MX, H + 2 * MY, '#ff8a30', extra='fill-opacity="0.08"')
    return s

for look, name in (('day', 'FrontYardDay'), ('sunset', 'FrontYardSunset'), ('night', 'FrontYardNight')):
    save(yard(look), 'yard/%s.svg' % name,
         'front yard, %s look: lawn 9x5 cells, house side (left), patio for mowers, street (right)' % look,
         'centre = yard position', 'FrontYard.%s' % {'day': 'Day', 'sunset': 'Sunset', 'night': 'Night'}[look])

# --- the back yard: the same frame as the front yard (38.6 x 18.4 around the yard's centre), a
# lawn of 9 x 6 cells whose two middle lanes are a swimming pool, the house's back on the left,
# a garden with a gate on the right where the zombies come in. Lane bands in picture rows (the
# yard's centre is row 620): lanes 0-1 are 150 tall, 4-5 are 120 (they recede less).
BX0, BX1 = 773.5, 1970.5
B_ROWS = [(275, 425), (425, 575), (605, 725), (725, 845), (900, 1020), (1020, 1140)]
POOL = dict(water='#3fb6e6', deep='#1f7fb8', tile='#e9f3f6', tileD='#9fb7c2', coping='#d9d2c2')

def pool_palette(p, look):
    w = dict(POOL)
    if look == 'sunset':
        w = {k: darker(mix(v, '#ff7a30', 0.3), 0.95) for k, v in w.items()}
    elif look == 'night':
        w = {k: darker(mix(v, '#4048b0', 0.5), 0.7) for k, v in w.items()}
    return w

def backyard(look):
    p = palette(look); w = pool_palette(p, look)
    s = SVG(W + 2 * MX, H + 2 * MY); rnd = random.Random(17)
    s.g('translate(%d,%d)' % (MX, MY))
    # as in the front yard, every part runs on into the margins itself
    s.rect(0, -MY, W + MX, 300 + MY, s.lgu(p['sky1'], p['sky2'], 0, 0, 0, 200))
    if look == 'night':
        for i in range(40):
            s.circle(rnd.uniform(560, 2800), rnd.uniform(6, 110), rnd.uniform(2, 4.5), '#fff6d0', extra='fill-opacity="0.85"')
        s.circle(2100, 70, 38, '#fff3c4', extra='fill-opacity="0.9"'); s.circle(2118, 60, 34, p['sky1'])
    if look == 'sunset':
        s.circle(1900, 160, 90, '#ffe08a', extra='fill-opacity="0.9"')
    trees = [(x, 160 + rnd.uniform(-25, 15), rnd.uniform(55, 85)) for x in range(520, W + MX + 70, 70)]
    for x, y, r in trees: s.circle(x, y, r, darker(p['far'], 0.75), darker(p['far'], 0.55), 6)
    for x, y, r in trees: s.circle(x, y, r - 3, s.rg(lighter(p['far'], 0.2), darker(p['far'], 0.85)))
    # wooden fence along the back
    s.rect(560, 196, W + MX + 10 - 560, 84, s.lg(lighter(p['door'], 0.45), lighter(p['door'], 0.2)), darker(p['door'], 0.6), 3)
    for x in range(560, W + MX, 46):
        s.rect(x, 186, 40, 96, s.lg(lighter(p['door'], 0.5), lighter(p['door'], 0.15), 0, 0, 1, 0), darker(p['door'], 0.55), 3, 3)
        s.line(x + 12, 196, x + 14, 276, darker(p['door'], 0.7), 2, 'stroke-opacity="0.5"')
    # ground and grass lanes
    s.rect(BX0 - 14, B_ROWS[0][0] - 10, BX1 - BX0 + 28, B_ROWS[5][1] - B_ROWS[0][0] + 26, darker(p['grassB'], 0.55), rx=18)
    for r, (y0, y1) in enumerate(B_ROWS):
        if r in (2, 3): continue
        for c in range(9):
            col = p['grassA'] if (r + c) % 2 == 0 else p['grassB']
            x = BX0 + 133 * c
            s.rect(x, y0, 133, y1 - y0, s.lg(lighter(col, 0.08), darker(col, 0.93), 0, 0, 0.3, 1))
            for k in range(3):
                tx = x + rnd.uniform(15, 118); ty = y0 + rnd.uniform(25, y1 - y0 - 10)
                s.path('M%g,%g l-6,-14 M%g,%g l0,-17 M%g,%g l6,-13' % (tx, ty, tx, ty, tx, ty), None, darker(p['grassB'], 0.72), 3)
    for y in (425, 1020):
        s.line(BX0, y, BX1, y, darker(p['grassB'], 0.8), 3, 'stroke-opacity="0.6"')
    # the pool: coping stones, tiled walls, water with light bands and lane ropes
    px0, px1, py0, py1 = BX0 - 40, BX1 + 60, 575, 900
    s.rect(px0, py0, px1 - px0, py1 - py0, s.lg(lighter(w['coping'], 0.3), w['coping']), darker(w['coping'], 0.6), 4, 14)
    for x in range(int(px0) + 60, int(px1), 80):
        s.line(x, py0, x, py0 + 28, darker(w['coping'], 0.75), 3); s.line(x, py1 - 52, x, py1, darker(w['coping'], 0.75), 3)
    s.rect(px0 + 22, 600, px1 - px0 - 44, 250, w['tile'], darker(w['tileD'], 0.8), 3, 8)
    s.rect(px0 + 30, 612, px1 - px0 - 60, 230, s.lgu(lighter(w['water'], 0.15), w['deep'], 0, 612, 0, 842), darker(w['deep'], 0.7), 3, 6)
    for i in range(9):
        y = 630 + 24 * i + rnd.uniform(-4, 4)
        x = px0 + 60 + rnd.uniform(0, 200)
        while x < px1 - 120:
            ln = rnd.uniform(60, 160)
            s.path('M%g,%g q%g,-8 %g,0' % (x, y, ln / 2, ln), None, lighter(w['water'], 0.5), 3, 'stroke-opacity="0.55" stroke-linecap="round"')
            x += ln + rnd.uniform(40, 140)
    s.line(px0 + 30, 725, px1 - 30, 725, '#ffffff', 5, 'stroke-opacity="0.35" stroke-dasharray="18 14"')
    # a ladder at the right end and the diving board at the left
    for lx in (px1 - 90, px1 - 62):
        s.line(lx, 590, lx, 660, '#c9d1d8', 6); s.line(lx, 590, lx, 660, '#6f7a84', 2)
    s.rect(px0 - 10, 583, 140, 18, s.lg('#ffffff', '#c7d3da'), '#7f8f99', 3, 6)
    # flower bed along the front edge and shrubs on the right
    s.rect(560, B_ROWS[5][1] + 12, BX1 - 560 + 20, H - B_ROWS[5][1] + 40, s.lgu(p['dirt'], darker(p['dirt'], 0.8), 0, 1140, 0, H), darker(p['dirt'], 0.6), 4, 10)
    for x in range(600, 1990, 70):
        y = B_ROWS[5][1] + 50 + rnd.uniform(-8, 20)
        s.ellipse(x, y + 8, 26, 14, p['leaf'], darker(p['leaf'], 0.6), 3)
        fc = p['flowerB'] if (x // 70) % 2 else p['flowerA']
        for a in range(5):
            ang = a * 2 * math.pi / 5
            s.circle(x + 10 * math.cos(ang), y - 6 + 10 * math.sin(ang), 7.5, fc, darker(fc, 0.6), 2.5)
        s.circle(x, y - 6, 5.5, '#fff2b0', darker(fc, 0.6), 2)
    # right: a grass strip, the garden path the zombies walk in on and a side gate
    # and the lawn in front of the bed, on round the corner to the garden's side
    s.rect(540, H + 52, BX1 + 4 - 540, MY, s.lgu(p['verge'], darker(p['grassB'], 0.85), 0, H + 52, 0, H + MY))
    s.rect(BX1 + 4, 280, W - BX1 + MX, H - 280 + MY + 10, s.lgu(p['verge'], darker(p['grassB'], 0.85), BX1, 0, W + MX, 0))
    for i in range(50):
        tx = rnd.uniform(560, BX1); ty = rnd.uniform(H + 70, H + MY)
        s.path('M%g,%g l-5,-12 M%g,%g l0,-15 M%g,%g l5,-11' % (tx, ty, tx, ty, tx, ty), None, darker(p['grassB'], 0.72), 3)
    for i in range(170):
        tx = rnd.uniform(BX1 + 20, W + MX); ty = rnd.uniform(300, H + MY)
        s.path('M%g,%g l-5,-12 M%g,%g l0,-15 M%g,%g l5,-11' % (tx, ty, tx, ty, tx, ty), None, darker(p['grassB'], 0.72), 3)
    for i, y in enumerate(range(340, H, 120)):
        sx = 2330 + (i % 2) * 60
        s.ellipse(sx, y, 70, 34, s.rg(lighter(p['stone'], 0.3), p['stone']), darker(p['stone'], 0.6), 3)
    s.rect(2100, 186, 200, 100, s.lg(lighter(p['door'], 0.3), p['door']), darker(p['door'], 0.55), 4, 4)
    s.line(2200, 186, 2200, 286, darker(p['door'], 0.55), 4)
    for cx, cy in ((2700, 420), (2760, 900), (2080, 1170)):
        for dx, dy, r in ((-30, 0, 55), (28, -12, 50), (0, 26, 52)):
            s.circle(cx + dx, cy + dy, r, p['hedge'], darker(p['hedge'], 0.6), 5)
        for dx, dy, r in ((-30, 0, 55), (28, -12, 50), (0, 26, 52)):
            s.circle(cx + dx, cy + dy, r - 3, s.rg(p['hedgeL'], p['hedge']))
    # left: the deck where the cleaners wait, and the house's back wall with the door
    s.rect(540, -MY - 10, BX0 - 540 - 26, H + 2 * MY + 20, s.lg(lighter(p['door'], 0.4), lighter(p['door'], 0.2), 0, 0, 1, 0), darker(p['door'], 0.55), 4)
    for y in range(-MY, H + MY, 40):
        s.line(540, y, BX0 - 26, y, darker(p['door'], 0.7), 2.5)
    s.rect(-MX, -MY, 540 + MX, H + 2 * MY, s.lgu(lighter(p['house'], 0.15), darker(p['house'], 0.85), 0, 0, 540, 0))
    for y in range(30 - 44 * 7, H + MY, 44):
        s.line(-MX, y, 520, y, darker(p['siding'], 0.85), 3)
    s.rect(510, -MY - 10, 30, H + 2 * MY + 20, p['trim'], darker(p['trim'], 0.6), 3)
    for wy in (120, 880):
        s.rect(190, wy, 210, 200, p['trim'], darker(p['trim'], 0.55), 5, 6)
        s.rect(206, wy + 16, 178, 168, s.lg(lighter(p['win'], 0.45), p['win'], 0, 0, 0.6, 1), darker(p['win'], 0.5), 3)
        s.line(295, wy + 16, 295, wy + 184, p['trim'], 8); s.line(206, wy + 100, 384, wy + 100, p['trim'], 8)
        if look == 'night':
            s.rect(206, wy + 16, 178, 168, '#fff1a8', extra='fill-opacity="0.35"')
    s.rect(300, 430, 200, 360, p['trim'], darker(p['trim'], 0.55), 5, 4)
    s.rect(316, 446, 168, 344, s.lg(lighter(p['win'], 0.3), darker(p['win'], 0.8)), darker(p['door'], 0.55), 3)
    s.line(400, 446, 400, 790, p['trim'], 6)
    s.end()
    if look == 'sunset':
        s.rect(0, 0, W + 2 * MX, H + 2 * MY, '#ff8a30', extra='fill-opacity="0.08"')
    return s

def backyard_snow():
    # Over the yard only (28.6 x 12.4): snow on the lanes, a sheet of ice on the pool.
    s = SVG(W, H); rnd = random.Random(23)
    for (y0, y1) in (B_ROWS[0], B_ROWS[1], B_ROWS[4], B_ROWS[5]):
        s.rect(BX0 - 10, y0, BX1 - BX0 + 20, y1 - y0, '#f4f8ff', extra='fill-opacity="0.82"')
    s.rect(BX0 - 40, 575, BX1 - BX0 + 100, 325, '#e6eef2', '#b9cbd4', 3, 14, 'fill-opacity="0.9"')
    s.rect(BX0 - 10, 612, BX1 - BX0 + 40, 230, s.lg('#f4fbff', '#b9dcf2'), '#7fb3d6', 3, 6)
    for i in range(30):
        x = rnd.uniform(BX0, BX1); y = rnd.uniform(630, 830)
        s.path('M%g,%g l%g,%g' % (x, y, rnd.uniform(30, 90), rnd.uniform(-12, 12)), None, '#ffffff', 3, 'stroke-opacity="0.8" stroke-linecap="round"')
    s.rect(0, 180, W, 110, '#ffffff', extra='fill-opacity="0.7"')
    s.rect(BX1 + 10, 290, W - BX1, H - 290, '#f4f8ff', extra='fill-opacity="0.75"')
    s.rect(0, 0, 540, H, '#ffffff', extra='fill-opacity="0.25"')
    return s

for look, name in (('day', 'BackYardDay'), ('sunset', 'BackYardSunset'), ('night', 'BackYardNight')):
    save(backyard(look), 'yard/%s.svg' % name,
         'back yard, %s look: lawn 9x6 cells with the pool on lanes 2-3, house back (left), garden gate (right)' % look,
         'centre = yard position', 'BackYard.%s' % {'day': 'Day', 'sunset': 'Sunset', 'night': 'Night'}[look])
save(backyard_snow(), 'yard/BackYardSnowOverlay.svg', 'back-yard snow overlay: snowy lanes and the frozen pool',
     'centre = yard position', 'BackYard.SnowScence')

# --- the roof: the same frame, sky above, the tiled roof slope rising to the ridge over columns
# 0-4, the flat top past it (columns 5-8) sinking again to the right where the zombies climb up,
# a gutter ledge on the left for the roof cleaners. World x, y around the yard's centre map to
# picture (1430 + 100x, 620 - 100y) inside the yard's frame.
ROOF_LEFT = -7.7  # the gutter's outer edge; past it the roof drops away

def roof_top(x):
    if x < -6.255: return 1.735 - 0.02 * (-6.255 - x)
    if x < 0.295: return 2.23 + (x + 4.29) * 0.2519
    if x < 6.5: return 3.48
    return 3.48 - 0.3 * (x - 6.5)

def roof_palette(look):
    t = dict(tile='#b9583b', tileB='#a84d33', seam='#6e2c1c', ridge='#8c3b26', wall='#d8c7a8', gutter='#a9b2ba',
             sky1='#7ecbf2', sky2='#d4f1fd', far='#7fbf6a', roofs='#6f7fa8', chimney='#9a5a44')
    if look == 'night':
        t = {k: darker(mix(v, '#4048b0', 0.55), 0.72) for k, v in t.items()}
        t.update(sky1='#0f1438', sky2='#34407e')
    return t

def roof(look):
    t = roof_palette(look); s = SVG(W + 2 * MX, H + 2 * MY); rnd = random.Random(31)
    P = lambda x, y: (1430 + 100 * x, 620 - 100 * y)
    s.g('translate(%d,%d)' % (MX, MY))
    s.rect(-MX, -MY, W + 2 * MX, H + 2 * MY, s.lgu(t['sky1'], t['sky2'], 0, -MY, 0, 700))
    if look == 'night':
        for i in range(70):
            s.circle(rnd.uniform(-MX, W + MX), rnd.uniform(-MY, 420), rnd.uniform(2, 4.5), '#fff6d0', extra='fill-opacity="0.85"')
        s.circle(2300, -60, 48, '#fff3c4', extra='fill-opacity="0.9"'); s.circle(2322, -72, 42, t['sky1'])
    else:
        for cx, cy in ((200, -120), (1100, -200), (2500, -80), (3100, -180)):
            s.path(blob(cx, cy, 150, 50, 11, 0.2, int(cx)), '#ffffff', extra='fill-opacity="0.85"')
    # neighbourhood far below: roofs and tree tops on the far lawns, fading into the haze
    s.rect(-MX, 640, W + 2 * MX, H + MY - 640, s.lgu(mix(t['far'], t['sky2'], 0.35), darker(t['far'], 0.8), 0, 640, 0, H + MY))
    for i, x in enumerate(range(-MX, W + MX, 210)):
        y = 560 + rnd.uniform(-40, 60); w = rnd.uniform(150, 210)
        s.rect(x + 14, y + 118, w - 28, 90, lighter(t['wall'], 0.1) if i % 2 else darker(t['wall'], 0.9), darker(t['wall'], 0.6), 3)
        s.rect(x + w / 2 - 16, y + 140, 32, 34, t['sky2'] if look != 'night' else '#ffd66a', darker(t['wall'], 0.6), 2)
        s.path('M%g,%g L%g,%g L%g,%g Z' % (x, y + 120, x + w / 2, y, x + w, y + 120), darker(t['roofs'], 0.9 + 0.1 * (i % 2)), darker(t['roofs'], 0.6), 3)
        s.circle(x + w + 20, y + 110, rnd.uniform(40, 70), s.rg(lighter(t['far'], 0.15), darker(t['far'], 0.8)), darker(t['far'], 0.55), 4)
    # the house wall under the eaves
    xs = [ROOF_LEFT] + [x / 10 for x in range(-76, 201, 2)]
    top = [(x, roof_top(x)) for x in xs]
    bottom = [(x, y - 6.8) for x, y in top]
    wx = P(ROOF_LEFT, 0)[0]
    s.rect(wx, P(0, -3.0)[1], W + MX - wx, H + MY + 100, s.lgu(t['wall'], darker(t['wall'], 0.7), 0, 900, 0, H + MY))
    for y in range(940, H + MY, 40):
        s.line(wx, y, W + MX, y, darker(t['wall'], 0.82), 3)
    s.line(wx, P(0, -3.0)[1], wx, H + MY, darker(t['wall'], 0.55), 6)
    # the roof: one polygon, then tile rows along each lane's slope, lane seams, the ridge
    pts = [P(x, y) for x, y in top] + [P(x, y) for x, y in reversed(bottom)]
    s.path('M' + ' L'.join('%g,%g' % q for q in pts) + ' Z', t['tile'], t['seam'], 4)
    for row in range(21):
        k = row / 20.0
        line = [P(x, y - 6.8 * k) for x, y in top]
        col = t['seam'] if row % 4 == 0 else darker(t['tile'], 0.82)
        s.path('M' + ' L'.join('%g,%g' % q for q in line), None, col, 4 if row % 4 == 0 else 2.5, 'stroke-linejoin="round"')
        if row < 20:
            stagger = 0.33 if row % 2 else 0.0
            x = -6.255 + stagger
            while x < 19.6:
                y1 = roof_top(x) - 6.8 * k - 0.34
                a, b, m = P(x, y1), P(x + 0.66, roof_top(x + 0.66) - 6.8 * k - 0.34), P(x + 0.33, roof_top(x + 0.33) - 6.8 * k - 0.46)
                s.path('M%g,%g Q%g,%g %g,%g' % (a[0], a[1], m[0], m[1], b[0], b[1]), None, darker(t['tile'], 0.7), 2.5)
                if rnd.random() < 0.18:
                    c = P(x + 0.33, roof_top(x + 0.33) - 6.8 * k - 0.17)
                    s.ellipse(c[0], c[1], 26, 9, lighter(t['tile'], 0.18), extra='fill-opacity="0.6"')
                x += 0.66
    # soft light from the top-left across the slope and a shade on the far side
    s.path('M' + ' L'.join('%g,%g' % q for q in pts) + ' Z', s.lg('#ffffff', '#000000', 0, 0, 1, 1, 0.12, 0.1))
    rx0, rx1 = P(0.295, 0)[0], P(0.295, 0)[0]
    s.line(rx0, P(0, roof_top(0.295))[1] - 6, rx1, P(0, roof_top(0.295) - 6.8)[1], t['ridge'], 14, 'stroke-linecap="round"')
    s.line(rx0 - 3, P(0, roof_top(0.295))[1], rx1 - 3, P(0, roof_top(0.295) - 6.8)[1], lighter(t['ridge'], 0.4), 4)
    # gutter ledge on the left and the eave board under the roof
    led = [P(x, y) for x, y in top if x <= -6.25]
    ledb = [P(x, y - 6.8) for x, y in top if x <= -6.25]
    s.path('M' + ' L'.join('%g,%g' % q for q in led + list(reversed(ledb))) + ' Z', s.lg(lighter(t['gutter'], 0.3), t['gutter'], 0, 0, 1, 0), darker(t['gutter'], 0.55), 3)
    eave = [P(x, y - 6.8) for x, y in top] + [P(x, y - 7.05) for x, y in reversed(top)]
    s.path('M' + ' L'.join('%g,%g' % q for q in eave) + ' Z', s.lg('#f4eedf', '#b9ab90'), '#6e6250', 3)
    # chimney behind the flat top, an aerial beside it
    cx, cy = P(3.6, 3.48)
    s.rect(cx - 70, cy - 210, 140, 220, s.lg(lighter(t['chimney'], 0.2), darker(t['chimney'], 0.8), 0, 0, 1, 0), darker(t['chimney'], 0.55), 4, 4)
    for by in range(int(cy - 200), int(cy), 36):
        s.line(cx - 70, by, cx + 70, by, darker(t['chimney'], 0.65), 2.5)
    s.rect(cx - 84, cy - 226, 168, 26, darker(t['chimney'], 0.8), darker(t['chimney'], 0.5), 3, 3)
    ax, ay = P(-2.5, roof_top(-2.5))
    s.line(ax, ay, ax, ay - 260, '#4a4f55', 6)
    for i, w in enumerate((120, 90, 60)):
        s.line(ax - w / 2, ay - 240 + i * 34, ax + w / 2, ay - 240 + i * 34, '#4a4f55', 5)
    s.end()
    return s

def roof_snow():
    s = SVG(W, H)
    P = lambda x, y: (1430 + 100 * x, 620 - 100 * y)
    xs = [x / 10 for x in range(-143, 144, 2)]
    top = [P(x, roof_top(x) + 0.08) for x in xs]
    bottom = [P(x, roof_top(x) - 6.8) for x in reversed(xs)]
    s.path('M' + ' L'.join('%g,%g' % q for q in top + bottom) + ' Z', '#f4f8ff', '#c9d9e6', 3, 'fill-opacity="0.85"')
    for k in range(1, 5):
        line = [P(x, roof_top(x) - 1.36 * k) for x in xs]
        s.path('M' + ' L'.join('%g,%g' % q for q in line), None, '#c9d9e6', 4)
    return s

for look, name in (('day', 'RoofDay'), ('sunset', 'RoofSunset'), ('night', 'RoofNight')):
    if look == 'sunset':
        continue
    save(roof(look), 'yard/%s.svg' % name,
         'roof, %s look: tiled slope over columns 0-4, flat top over 5-8, gutter ledge (left), chimney' % look,
         'centre = yard position', 'Roof.%s' % {'day': 'Day', 'night': 'Night'}[look])
def roof_sunset():
    s = roof('day'); s.g('translate(%d,%d)' % (0, 0))
    s.rect(0, 0, W + 2 * MX, H + 2 * MY, '#ff7a30', extra='fill-opacity="0.22"'); s.end()
    return s
save(roof_sunset(), 'yard/RoofSunset.svg', 'roof, sunset look: the day roof in warm evening light',
     'centre = yard position', 'Roof.Sunset')
save(roof_snow(), 'yard/RoofSnowOverlay.svg', 'roof snow overlay: snow over the whole tiled surface',
     'centre = yard position', 'Roof.SnowScence')
