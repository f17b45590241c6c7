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

def apron(s, p, rnd):
    X0, X1, Y0, Y1 = -MX, W + MX, -MY, H + MY
    def band(x0, x1, top, bottom):
        if top: s.rect(x0 + MX, 0, x1 - x0, MY + 2, top)
        if bottom: s.rect(x0 + MX, H + MY - 2, x1 - x0, MY + 2, bottom)
    # the house wall runs on to the left, its roof above
    s.rect(0, 0, MX + 2, H + 2 * MY, s.lg(lighter(p['house'], 0.1), p['house'], 0, 0, 1, 0))
    for y in range(30, H + 2 * MY, 44):
        s.line(0, y, MX + 540, y, darker(p['siding'], 0.85), 3)
    band(X0, 560, s.lg(lighter(p['roof'], 0.2), darker(p['roof'], 0.8)), None)
    for x in range(0, MX + 560, 50):
        s.line(x, 0, x - 6, MY, darker(p['roof'], 0.65), 3)
    band(0, 540, None, s.lg(lighter(p['house'], 0.15), darker(p['house'], 0.85), 0, 0, 1, 0))
    for y in range(H + MY + 30, H + 2 * MY, 44):
        s.line(MX, y, MX + 520, y, darker(p['siding'], 0.85), 3)
    # the patio, the sky over the lawn and the flower bed's soil under it
    band(540, GX0 - 6, None, p['patio'])
    band(556, GX1 + 84, p['sky1'], s.lgu(darker(p['dirt'], 0.8), darker(p['dirt'], 0.62), 0, H + MY, 0, H + 2 * MY))
    band(GX1 + 4, GX1 + 84, None, darker(p['verge'], 0.9))
    # sidewalk, curb and street run on to the top, the bottom and the right
    band(GX1 + 84, GX1 + 224, p['walk'], p['walk'])
    band(GX1 + 224, GX1 + 248, p['curb'], p['curb'])
    s.rect(GX1 + 248 + MX, 0, W - GX1 - 248 + MX, H + 2 * MY, s.lg(lighter(p['street'], 0.1), darker(p['street'], 0.9), 0, 0, 1, 0))
    for y in list(range(20 - 150 * 2, 0, 150)) + list(range(20 + 150 * 9, H + MY, 150)):
        s.rect(2540 + MX, y + MY, 18, 80, p['stripe'], darker(p['stripe'], 0.7), 2, 4)
    for i in range(40):
        s.circle(rnd.uniform(GX1 + 260 + MX, W + 2 * MX), rnd.choice((rnd.uniform(0, MY), rnd.uniform(H + MY, H + 2 * MY))),
                 rnd.uniform(2, 5), darker(p['street'], 0.8))

def yard(look):
    p = palette(look); s = SVG(W + 2 * MX, H + 2 * MY); rnd = random.Random(7)
    apron(s, p, random.Random(11))
    s.g('translate(%d,%d)' % (MX, MY))
    # sky and far trees behind everything
    s.rect(0, 0, W, 300, s.lgu(p['sky1'], p['sky2'], 0, 0, 0, 200))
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
    # flower bed along the front edge
    s.rect(560, GY1 + 10, GX1 - 560 + 20, H - GY1, s.lgu(p['dirt'], darker(p['dirt'], 0.8), 0, GY1, 0, H), darker(p['dirt'], 0.6), 4, 10)
    for x in range(600, 1990, 60):
        y = GY1 + 55 + rnd.uniform(-12, 22)
        s.ellipse(x, y + 8, 26, 14, p['leaf'], darker(p['leaf'], 0.6), 3)
        fc = p['flowerA'] if (x // 60) % 2 else p['flowerB']
        for a in range(5):
            ang = a * 2 * math.pi / 5
            s.circle(x + 11 * math.cos(ang), y - 6 + 11 * math.sin(ang), 8, fc, darker(fc, 0.6), 2.5)
        s.circle(x, y - 6, 6, '#fff2b0', darker(fc, 0.6), 2)
    # right: verge, sidewalk, curb, street
    s.rect(GX1 + 4, 280, 80, H, s.lg(p['verge'], darker(p['verge'], 0.9), 0, 0, 1, 0))
    s.rect(GX1 + 84, 0, 140, H, s.lg(lighter(p['walk'], 0.2), p['walk'], 0, 0, 1, 0), darker(p['walk'], 0.6), 4)
    for y in range(0, H, 110):
        s.line(GX1 + 84, y, GX1 + 224, y, darker(p['walk'], 0.7), 3)
    s.rect(GX1 + 224, 0, 24, H, s.lg(lighter(p['curb'], 0.3), darker(p['curb'], 0.8), 0, 0, 1, 0), darker(p['curb'], 0.55), 3)
    s.rect(GX1 + 248, 0, W - GX1 - 248, H, s.lg(lighter(p['street'], 0.1), darker(p['street'], 0.9), 0, 0, 1, 0))
    for y in range(20, H, 150):
        s.rect(2540, y, 18, 80, p['stripe'], darker(p['stripe'], 0.7), 2, 4)
    for i in range(50):
        s.circle(rnd.uniform(GX1 + 260, W), rnd.uniform(0, H), rnd.uniform(2, 5), darker(p['street'], 0.8))
    # top-right verge patch behind the fence end
    # left: patio strip where the mowers wait
    s.rect(540, 0, GX0 - 540 - 6, H, p['patio'], darker(p['patio'], 0.6), 4)
    for y in range(0, H, 82):
        off = 0 if (y // 82) % 2 else 55
        s.line(540, y, GX0 - 6, y, darker(p['patio'], 0.72), 3)
        for x in range(540 + off, GX0 - 6, 110):
            s.line(x, y, x, y + 82, darker(p['patio'], 0.72), 3)
    # house side
    s.rect(0, 0, 540, H, s.lg(lighter(p['house'], 0.15), darker(p['house'], 0.85), 0, 0, 1, 0))
    for y in range(30, H, 44):
        s.line(0, y, 520, y, darker(p['siding'], 0.85), 3)
    s.rect(-10, -10, 550, H + 20, None, darker(p['house'], 0.5), 6)
    # roof eave along the top and corner trim
    s.path('M-10,-10 L600,-10 L560,120 L-10,120 Z', s.lg(lighter(p['roof'], 0.2), darker(p['roof'], 0.8)), darker(p['roof'], 0.55), 5)
    for x in range(0, 560, 50):
        s.line(x, 0, x - 6, 118, darker(p['roof'], 0.65), 3)
    s.rect(510, 120, 30, H - 120, p['trim'], darker(p['trim'], 0.6), 3)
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
