from lib import *
from volume import *
import random
D = 'startscene/'
WOOD, WOODL, WOODD, WOODO = '#a0673a', '#c8905a', '#6b3f1e', '#4a2a12'
PARCH, PARCHD, PARCHO = '#f3e2b8', '#e2c98f', '#9a7440'
STONE, STONEL, STONEO = '#9aa3a8', '#c9d0d4', '#4f5860'
LEAF, LEAFL, LEAFD, LEAFO, LEAFRIM = '#3f9a3a', '#8fdc5e', '#1f6a2a', '#1d4f1c', '#d8f59a'
# Every area backdrop is 28.8 x 16.8 units around the area centre, so the view beyond the 16:9
# design area (4:3 up to 21:9 windows) still shows the area's own scene.
BW, BH = 2880, 1680
def bx(wx): return BW / 2 + wx * 100
def by(wy): return BH / 2 - wy * 100

# ---------------------------------------------------------------- menu backdrop
LAWN_TOP, LAWN_BOTTOM = '#7cc84e', '#3f8a2c'
def lawn_fill(s, y_top, y_bottom):
    """The menu lawn's colour by height, shared by the backdrop and the centre hill so they meet without a line."""
    return s.lgs([(0, LAWN_TOP, 1), (1, LAWN_BOTTOM, 1)], 0, y_top, 0, y_bottom)

def menu_backdrop():
    s = SVG(BW, BH); rnd = random.Random(2)
    horizon = by(-1.6)
    # Every shape is made only as far down as it shows: the rasteriser walks each shape's rows (and,
    # for a stroke, every pixel between its leftmost and rightmost edge on a row), so the sky, the
    # far hill and the near hill end a little under the top of the opaque shape in front of them,
    # and the crest lines are the crest alone. The sky and the lawn reach a little past the right
    # and bottom edges, so the picture's last column and row stay opaque without the layers that
    # used to stack up there. The pixels inside are the same.
    far_low = by(-0.9) - 110 * 0.45  # the lowest the far hill's crest comes
    near_low = by(-1.6) - 90 * 0.45
    lt = by(-3.5)
    s.rect(0, 0, BW + 20, far_low + 20, s.lgs([(0, '#2f8fd8', 1), (0.45, '#6cc0ee', 1), (0.8, '#bfe7f8', 1), (1, '#eaf8f4', 1)], 0, 0, 0, horizon))
    sx, sy = bx(7.5), by(4.3)
    s.circle(sx, sy, 420, s.rgus([(0, '#fff6c8', 0.55), (0.35, '#fff0b0', 0.22), (1, '#fff0b0', 0)], sx, sy, 420))
    for k in range(12):  # soft rays
        a = k * math.pi / 6 + 0.13; a2 = a + 0.09
        s.poly([(sx, sy), (sx + 520 * math.cos(a), sy + 520 * math.sin(a)), (sx + 520 * math.cos(a2), sy + 520 * math.sin(a2))],
               s.rgus([(0, '#fffbe0', 0.35), (1, '#fffbe0', 0)], sx, sy, 520))
    s.circle(sx, sy, 84, s.rgu('#fffef2', '#ffe98a', '#ffc93a', sx - 25, sy - 25, 110))
    s.circle(sx, sy, 84, None, '#f0ad2a', 3, 'stroke-opacity="0.7"')
    # Far hills in the haze, with a row of small trees, then nearer hills with a lit crest.
    for base, amp, col, haze, seed in ((by(-0.9), 110, '#9cc9b0', 0.0, 4), (by(-1.6), 90, '#86c46a', 0.0, 5)):
        r2 = random.Random(seed); pts = []; x = -100
        while x < BW + 300:
            pts.append((x, base - amp * r2.uniform(0.45, 1.25))); x += r2.uniform(260, 420)
        crest = 'M%g,%g ' % pts[0]
        for i in range(len(pts) - 1):
            (x0, y0), (x1, y1) = pts[i], pts[i + 1]; crest += 'Q%g,%g %g,%g ' % ((x0 + x1) / 2, min(y0, y1) - amp * 0.35, x1, y1)
        low = near_low + 15 if seed == 4 else lt - 20  # under the top of the near hill, of the lawn
        d = 'M-100,%g L' % low + crest[1:] + 'L%g,%g Z' % (BW + 300, low)
        top = min(p[1] for p in pts) - amp * 0.4
        if seed == 4:
            for i in range(60):  # distant tree line on the far hills
                tx = r2.uniform(0, BW); ty = base - amp * 0.35 + r2.uniform(-30, 40)
                s.ellipse(tx, ty, r2.uniform(26, 48), r2.uniform(20, 36), '#7fb49a', extra='fill-opacity="0.9"')
            s.path(d, s.lgs([(0, '#a9d4bb', 1), (1, '#8fc3a0', 1)], 0, top, 0, base + 60))
        else:
            s.path(d, s.lgs([(0, '#a6dc7c', 1), (0.6, '#7cbc5a', 1), (1, '#6aae4c', 1)], 0, top, 0, base + 100))
            s.path(crest.strip(), None, '#5e9a44', 4, 'stroke-opacity="0.6"')
            s.path(crest.strip(), None, '#d6f2a8', 3, 'stroke-opacity="0.55" transform="translate(0,6)"')
    s.rect(0, lt - 40, BW + 20, BH - lt + 60, lawn_fill(s, lt - 40, BH))
    # Mowing stripes and tufts give the lawn a surface.
    for i in range(0, BW, 240):
        s.poly([(i, lt - 40), (i + 120, lt - 40), (i + 90, BH), (i - 60, BH)], '#ffffff', extra='fill-opacity="0.045"')
    blades(s, 0, BW, lt - 40, '#8ed35e', n=260, hmin=8, hmax=16, seed=7, op=0.9)
    for k in range(70):
        x, y = rnd.uniform(0, BW), rnd.uniform(lt + 10, BH - 10)
        blades(s, x - 16, x + 16, y, '#2f7a26' if k % 2 else '#9ee070', n=5, hmin=8, hmax=18, seed=k, op=0.7)
    return s
save(menu_backdrop(), D + 'MenuBackdrop.svg', 'menu area backdrop: sky with a glowing sun, hazy far hills with a tree line, lit near hills, striped lawn with tufts', '28.8 x 16.8 around the area centre', 'MenuArea Backdrop')

def back_center():
    # 14 x 7.6 units; y 500 of the picture is the bottom of the design area, the rest reaches below it.
    s = SVG(1400, 760)
    lt = 500 - 250  # the lawn line of the backdrop (3.5 units under the centre)
    hill = 'M-20,%g C200,%g 420,60 700,60 C980,60 1200,%g 1420,%g L1420,780 L-20,780 Z' % (lt + 40, lt - 30, lt - 30, lt + 40)
    s.path(hill, lawn_fill(s, lt - 40, 760))
    s.path(hill, s.rgus([(0, '#bdf08a', 0.85), (0.55, '#9ee070', 0.35), (1, '#9ee070', 0)], 700, 120, 620))
    s.path('M60,%g C240,%g 440,62 700,62 C960,62 1160,%g 1340,%g' % (lt + 8, lt - 50, lt - 50, lt + 8), None,
           s.lgs([(0, '#3f7a22', 0), (0.25, '#3f7a22', 0.9), (0.75, '#3f7a22', 0.9), (1, '#3f7a22', 0)], 60, 0, 1340, 0), 5)
    s.path('M140,%g C300,%g 460,74 700,74 C940,74 1100,%g 1260,%g' % (lt - 8, lt - 60, lt - 60, lt - 8), None,
           s.lgs([(0, '#e8ffb8', 0), (0.3, '#e8ffb8', 0.7), (0.7, '#e8ffb8', 0.5), (1, '#e8ffb8', 0)], 140, 0, 1260, 0), 4)
    # The path: a sandy band widening toward the viewer, flagstones with a lit top and a shadow.
    s.path('M560,780 Q640,300 688,66 L712,66 Q760,300 840,780 Z', s.lg('#ead6a0', '#b99a62'), None)
    s.path('M560,780 Q640,300 688,66 M712,66 Q760,300 840,780', None, '#8a6a3a', 4)
    rnd = random.Random(3)
    for i in range(20):
        y = 740 - i * 34; t = (y - 66) / 700.0; hw = 12 + t * 140
        cx = 700 + hw * 0.35 * (1 if i % 2 else -1) + rnd.uniform(-4, 4); rx = 8 + t * 34; ry = 3 + t * 12
        s.ellipse(cx + 2, y + 3, rx, ry, '#7a5a30', extra='fill-opacity="0.5"')
        s.ellipse(cx, y, rx, ry, s.lg('#efe2bc', '#bda574'), '#8a6a3a', 1.5 + t * 1.5)
        s.ellipse(cx - rx * 0.2, y - ry * 0.3, rx * 0.5, ry * 0.35, '#ffffff', extra='fill-opacity="0.35"')
    blades(s, 0, 1400, 0, '#8fd85e', n=150, hmin=8, hmax=18, seed=11, op=0.9,
           yfn=lambda x: (lambda t: (1 - t) ** 3 * (lt + 40) + 3 * (1 - t) ** 2 * t * (lt - 30) + 3 * (1 - t) * t * t * 60 + t ** 3 * 60)(min(1, x / 700)) if x < 700 else
           (lambda t: (1 - t) ** 3 * 60 + 3 * (1 - t) ** 2 * t * 60 + 3 * (1 - t) * t * t * (lt - 30) + t ** 3 * (lt + 40))(min(1, (x - 700) / 700)))
    for x, y in ((200, 330), (320, 420), (1100, 340), (1220, 450), (420, 560), (980, 580), (260, 640), (1150, 660)):
        s.path('M%g,%g q-2,-14 2,-24' % (x, y + 14), None, '#3f7a22', 2.5)
        for a in range(6):
            ang = a * math.pi / 3
            s.ellipse(x + 9 * math.cos(ang), y + 9 * math.sin(ang), 7, 4.5, '#ffffff', '#c8c0a0', 1.2,
                      'transform="rotate(%g %g %g)"' % (ang * 180 / math.pi, x + 9 * math.cos(ang), y + 9 * math.sin(ang)))
        s.circle(x, y, 5, s.rg('#fff3a0', '#f0b020'))
    return s
save(back_center(), D + 'BackCenter.svg', 'menu centre piece: lit lawn hill melting into the lawn, sandy path with flagstones, grass blades, daisies', 'bottom centre of the design area at (0.5, 0.342)', 'StartSceneManager.BackCenter')

def apple(s, x, y, r=15):
    s.circle(x, y, r, s.rgu('#ff8a70', '#e0382a', '#8e1a14', x - r * 0.4, y - r * 0.4, r * 1.4), '#6e1410', 2.5)
    s.circle(x - r * 0.35, y - r * 0.35, r * 0.28, '#ffffff', extra='fill-opacity="0.75"')
    s.path('M%g,%g q2,-8 6,-10' % (x, y - r + 2), None, '#5a3a1a', 2.5)

def back_left_crown():
    # 8.4 x 7.4 units: x -1.2..7.2 and y 4.7..12.1 from the bottom-left corner of the design area.
    s = SVG(880, 740)
    old = [(150, 400, 170), (330, 300, 200), (520, 400, 170), (250, 520, 150), (450, 540, 150), (340, 160, 150), (120, 230, 120),
           (600, 280, 120), (40, 420, 110), (560, 520, 110), (200, 110, 110), (470, 120, 120), (660, 420, 80)]
    circ = [(x + 120, y + 10, r) for x, y, r in old]
    merged(s, circ, LEAF, LEAFD, LEAFL, LEAFO, LEAFRIM, sw=7, seed=5, leaves=170, leaf_dark='#1c5a22', leaf_light='#b4ec7a')
    for x, y in ((320, 340), (540, 270), (620, 450), (420, 480), (200, 240), (720, 360)): apple(s, x, y)
    return s
save(back_left_crown(), D + 'BackLeftCrown.svg', 'apple tree crown: one merged leafy mass, lit top left, rim light, leaf texture, apples', 'pivot on the trunk top (0.523, 0.122)', 'MenuBackLeft part "crown"')

def back_left_trunk():
    # 3 x 8 units: x 2..5, y -1..7 from the bottom-left corner of the design area.
    s = SVG(300, 800)
    d = 'M60,800 Q80,560 54,360 Q40,250 16,96 Q40,70 76,92 Q110,250 140,360 Q160,200 226,60 Q256,60 270,90 Q196,270 184,420 Q174,620 226,800 Z'
    s.path(d, s.lgs([(0, '#5a3a1e', 1), (0.35, '#9a6a3e', 1), (0.7, '#7a4e2a', 1), (1, '#3e2612', 1)], 40, 0, 240, 0), WOODO, 6)
    rnd = random.Random(8)
    for i in range(9):  # bark furrows
        x = 82 + i * 15 + rnd.uniform(-4, 4)
        s.path('M%g,790 Q%g,640 %g,%g' % (x, x - 12 + rnd.uniform(-5, 5), x - 6 - (i - 4) * 2, 470 + rnd.uniform(0, 40)),
               None, '#3a2210', rnd.uniform(2, 3.5), 'stroke-opacity="0.55"')
    s.ellipse(128, 560, 13, 20, '#2a1608', '#5a3a1e', 3)
    s.path('M200,800 Q162,620 170,430', None, '#f0d7a0', 5, 'stroke-opacity="0.45"')  # rim light
    s.path(d, s.lgs([(0, '#000000', 0.45), (1, '#000000', 0)], 0, 150, 0, 330))  # the crown's shade
    return s
save(back_left_trunk(), D + 'BackLeftTrunk.svg', 'apple tree trunk with forked branches, bark furrows, a knot hole and rim light', 'feet: bottom centre', 'MenuBackLeft part "trunk"')

def hedge_circles(x0, x1, ytop, seed, rmin=70, rmax=105, rows=((0, 1.0), (150, 1.45))):
    rnd = random.Random(seed); circ = []
    for dy, k in rows:
        x = x0
        while x < x1:
            r = rnd.uniform(rmin, rmax) * k
            circ.append((x, ytop + r + dy + rnd.uniform(-10, 10), r)); x += r * 1.1
    return circ

def back_left_hedge():
    # 11.6 x 4.7 units: x -4.2..7.4, y -2.6..2.1 from the bottom-left corner; the far left and the
    # bottom lie beyond the widest and tallest windows, the right end is rounded off.
    s = SVG(1160, 470)
    rnd = random.Random(12); circ = []; x = -80
    while x < 960:
        r = rnd.uniform(62, 104); circ.append((x, 150 + rnd.uniform(-28, 22) + (104 - r) * 0.5, r)); x += r * rnd.uniform(0.9, 1.15)
    circ += [(1000, 210, 88), (1060, 300, 70), (1080, 400, 78)]
    body = [(-200, 600), (-200, circ[0][1])] + [(c[0], c[1]) for c in circ] + [(1090, 600)]
    x = -40
    while x < 1000:  # a lower row of clumps inside the mass
        r = rnd.uniform(80, 110); circ.append((x, 330 + rnd.uniform(-20, 30), r)); x += r * 1.2
    merged(s, circ, '#45a83e', '#236a28', '#8ee060', LEAFO, LEAFRIM, sw=7, seed=13, leaves=300, leaf_dark='#1b5420', leaf_light='#aef07a',
           box=(0, 0, 1160, 470), body=body)
    return s
save(back_left_hedge(), D + 'BackLeftHedge.svg', 'hedge along the bottom left: merged leafy mass with a rounded right end, rim light, leaf texture', 'feet: bottom centre', 'MenuBackLeft part "hedge"')

def gravestone(s, x, y, w, h, seed):
    d = 'M%g,%g L%g,%g Q%g,%g %g,%g L%g,%g Z' % (x, y + h, x, y + w / 2, x + w / 2, y - w / 3, x + w, y + w / 2, x + w, y + h)
    s.path(d, s.lgu('#d6dcdf', '#7c868c', x, y, x + w, y + h))
    speckle(s, (x, y - w / 3, x + w, y + h), lambda px, py: x + 6 < px < x + w - 6 and py > y + 8, ['#5a646a', '#eef2f4'], n=28, seed=seed)
    s.path('M%g,%g L%g,%g' % (x + w - 6, y + h, x + w - 6, y + w / 2), None, '#eef6ff', 4, 'stroke-opacity="0.5"')
    s.path(d, None, STONEO, 4)
    cx = x + w / 2  # an engraved cross: dark cut with a light lower edge
    s.path('M%g,%g L%g,%g M%g,%g L%g,%g' % (cx + 2, y + 27, cx + 2, y + 77, cx - 16, y + 44, cx + 20, y + 44), None, '#eef2f4', 6, 'stroke-opacity="0.6"')
    s.path('M%g,%g L%g,%g M%g,%g L%g,%g' % (cx, y + 25, cx, y + 75, cx - 18, y + 42, cx + 18, y + 42), None, '#4a5258', 6)
    merged(s, [(x + 8, y + h - 4, 16), (x + 26, y + h + 2, 13)], '#5a9a3a', '#2f5a1a', '#9ad06a', '#24461a', '#d8f59a', sw=3, seed=seed)

def back_right_ground():
    # 11.3 x 6 units: x -7.4..3.9, y -2.6..3.4 from the bottom-right corner of the design area.
    s = SVG(1130, 600)
    for y in (40, 140):  # rails
        s.rect(30, y, 1130, 14, s.lg('#4a5058', '#1f2226'), None)
        s.rect(30, y + 1, 1130, 3, '#9aa6b4', extra='fill-opacity="0.6"')
    for x in range(60, 1140, 60):
        s.path('M%d,220 L%d,20 L%d,-4 L%d,20 L%d,220 Z' % (x, x, x + 6, x + 12, x + 12), s.lg('#4a5058', '#23272c', 0, 0, 1, 0), '#15181b', 3)
        s.path('M%d,210 L%d,22' % (x + 10, x + 10), None, '#a8b8c8', 1.6, 'stroke-opacity="0.6"')
    s.rect(22, -10, 22, 240, s.lg('#3a3f45', '#1a1d20', 0, 0, 1, 0), '#15181b', 3, 3)  # end post
    s.circle(33, -12, 14, s.rg('#6a737c', '#2a2f34'), '#15181b', 3)
    mound = 'M-10,620 C10,420 120,190 330,150 C560,110 860,130 1140,170 L1140,620 Z'
    s.path(mound, s.lgs([(0, '#6f9c52', 1), (0.4, '#557f3e', 1), (1, '#365c2a', 1)], 0, 130, 0, 620))
    s.path('M-10,620 C10,420 120,190 330,150 C560,110 860,130 1140,170', None, '#2f4a22', 5)
    s.path('M40,470 C70,330 160,210 330,176 C560,136 860,156 1140,194', None, '#b8e08a', 4, 'stroke-opacity="0.4"')
    blades(s, 330, 1130, 0, '#6fa050', n=90, hmin=8, hmax=16, seed=21, op=0.9,
           yfn=lambda x: 152 - (x - 330) * 0.03 + max(0, x - 700) * 0.11)
    for x, y, w, h, sd in ((120, 100, 110, 150, 1), (290, 130, 90, 120, 2), (600, 110, 100, 140, 3)):
        s.ellipse(x + w / 2, y + h, w * 0.75, 16, '#2f4a22', extra='fill-opacity="0.6"')
        gravestone(s, x, y, w, h, sd)
    return s
save(back_right_ground(), D + 'BackRightGround.svg', 'spooky corner ground: iron fence with an end post, grassy mound, three engraved mossy gravestones', 'bottom-right of the design area at (0.655, 0.433)', 'MenuBackRight part "ground"')

def back_right_tree():
    # 3.2 x 8.6 units: x -4..-0.8, y -0.6..8 from the bottom-right corner; pivot at the foot.
    s = SVG(320, 860)
    d = ('M130,860 Q120,560 160,300 Q100,200 30,160 L42,138 Q120,170 170,240 Q180,100 260,20 L282,40 Q222,140 206,300 '
         'Q220,240 290,210 L298,232 Q236,262 206,340 Q190,560 220,860 Z')
    s.path(d, s.lgs([(0, '#3a302c', 1), (0.4, '#786a64', 1), (1, '#2a221e', 1)], 120, 0, 230, 0), '#1a1310', 5)
    rnd = random.Random(31)
    for i in range(6):
        x = 146 + i * 11
        s.path('M%g,850 Q%g,640 %g,400' % (x, x - 10 + rnd.uniform(-5, 5), x + 8), None, '#1a1310', 2.5, 'stroke-opacity="0.5"')
    s.path('M212,850 Q192,600 200,350 Q210,250 270,40', None, '#c8b8ff', 4, 'stroke-opacity="0.35"')  # cold rim light
    s.ellipse(176, 520, 11, 17, '#120c0a', '#3a302c', 2.5)
    return s
save(back_right_tree(), D + 'BackRightTree.svg', 'gnarled bare tree with split branches, bark furrows, a hollow and a cold rim light', 'feet: bottom centre (0.547, 0.07)', 'MenuBackRight part "tree"')

# ---------------------------------------------------------------- clouds
def cloud(seed):
    rnd = random.Random(seed); s = SVG(340, 170)
    n = 4 + seed % 3; circ = []
    for i in range(n):
        x = 72 + i * (196 / (n - 1)); r = rnd.uniform(30, 46) * (1.25 if 0 < i < n - 1 else 0.85)
        circ.append((x, 112 - r * 0.55 + rnd.uniform(-6, 6), r))
    for x in (90, 140, 200, 250):
        circ.append((x, 120, 30))
    # A soft belly shadow under the lobes, then the lit volume.
    s.ellipse(170, 140, 120, 12, '#7d9cc0', extra='fill-opacity="0.18"')
    merged(s, circ, '#fbfdff', '#d6e4f2', '#ffffff', '#b0c6de', '#fff6dc', sw=4, seed=seed, rim_opacity=0.9,
           box=(40, 30, 300, 150))
    return s
for i in range(1, 5):
    save(cloud(i), D + 'Cloud%d.svg' % i, 'drifting cloud, shape %d: merged lit volume, blue-grey belly, warm rim light' % i, 'centre', 'Cloud.cloudSprites[%d]' % (i - 1))

def emblem(s, kind, cx, cy, col):
    o = darker(col, 0.5)
    if kind == 'help':
        s.circle(cx, cy, 24, col, o, 3); s.path('M%g,%g q0,-12 10,-12 q10,0 10,10 q0,8 -10,12 l0,8' % (cx - 10, cy - 6), None, '#6b3f1e', 6); s.circle(cx, cy + 16, 3.5, '#6b3f1e')
    elif kind == 'gear':
        for a in range(8):
            ang = a * math.pi / 4
            s.rect(cx + 20 * math.cos(ang) - 6, cy + 20 * math.sin(ang) - 6, 12, 12, col, o, 2.5, 2)
        s.circle(cx, cy, 19, col, o, 3); s.circle(cx, cy, 8, '#f3e2b8', o, 3)
    elif kind == 'door':
        s.rect(cx - 16, cy - 24, 32, 48, col, o, 3, 3); s.path('M%g,%g L%g,%g L%g,%g L%g,%g Z' % (cx - 16, cy - 24, cx + 6, cy - 18, cx + 6, cy + 30, cx - 16, cy + 24), darker(col, 0.8), o, 3); s.circle(cx + 1, cy + 4, 3, '#ffd54a')
    elif kind == 'people':
        for dx, c2 in ((-12, col), (12, lighter(col, 0.3))):
            s.circle(cx + dx, cy - 10, 10, c2, o, 3); s.path('M%g,%g q12,-22 24,0 Z' % (cx + dx - 12, cy + 20), c2, o, 3)
    elif kind == 'star':
        pts = [(cx + (24 if i % 2 == 0 else 10) * math.sin(i * math.pi / 5), cy - (24 if i % 2 == 0 else 10) * math.cos(i * math.pi / 5)) for i in range(10)]
        s.poly(pts, col, o, 3)
    elif kind == 'back':
        s.path('M%g,%g A18,18 0 1,1 %g,%g' % (cx + 16, cy + 12, cx - 10, cy - 14), None, o, 10); s.path('M%g,%g A18,18 0 1,1 %g,%g' % (cx + 16, cy + 12, cx - 10, cy - 14), None, col, 5)
        s.poly([(cx - 22, cy - 20), (cx - 2, cy - 26), (cx - 10, cy - 4)], col, o, 3)
    elif kind == 'host':
        s.path('M%g,%g L%g,%g L%g,%g Z' % (cx - 26, cy - 2, cx, cy - 24, cx + 26, cy - 2), col, o, 3); s.rect(cx - 18, cy - 2, 36, 26, lighter(col, 0.3), o, 3); s.rect(cx - 5, cy + 8, 10, 16, o)
    elif kind == 'join':
        s.path('M%g,%g L%g,%g' % (cx - 24, cy, cx + 8, cy), None, o, 12); s.path('M%g,%g L%g,%g' % (cx - 24, cy, cx + 8, cy), None, col, 6)
        s.poly([(cx + 4, cy - 16), (cx + 24, cy), (cx + 4, cy + 16)], col, o, 3)
    elif kind == 'x':
        s.path('M%g,%g l24,24 m0,-24 l-24,24' % (cx - 12, cy - 12), None, o, 10); s.path('M%g,%g l24,24 m0,-24 l-24,24' % (cx - 12, cy - 12), None, col, 5)
    elif kind == 'link':
        for dx in (-10, 10):
            s.rect(cx + dx - 14, cy - 8, 28, 16, None, o, 9, 8); s.rect(cx + dx - 14, cy - 8, 28, 16, None, col, 4, 8)
    elif kind == 'vs':
        s.circle(cx - 14, cy, 14, '#6fbf42', '#2f6a1a', 3); s.circle(cx - 8, cy - 3, 3, '#1a1a1a')
        s.circle(cx + 14, cy, 14, '#9fb08a', '#4f5e42', 3); s.circle(cx + 10, cy - 3, 3, '#ffffff'); s.circle(cx + 10, cy - 3, 1.5, '#1a1a1a')


# ---------------------------------------------------------------- signs
def rounded(x0, y0, x1, y1, r, n=5):
    """Polygon of a rounded rectangle (clockwise on screen)."""
    pts = []
    for cx, cy, a in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        for k in range(n + 1):
            t = math.radians(a + 90 * k / n); pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts

def clip_convex(subject, clip):
    """Sutherland-Hodgman: the part of subject inside the convex polygon clip."""
    cx = sum(p[0] for p in clip) / len(clip); cy = sum(p[1] for p in clip) / len(clip)
    def side(a, b, p): return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])
    out = subject
    for i in range(len(clip)):
        a, b = clip[i], clip[(i + 1) % len(clip)]; sgn = 1 if side(a, b, (cx, cy)) > 0 else -1
        inp, out = out, []
        if not inp: break
        for j in range(len(inp)):
            p, q = inp[j], inp[(j + 1) % len(inp)]
            pin, qin = side(a, b, p) * sgn >= 0, side(a, b, q) * sgn >= 0
            if pin: out.append(p)
            if pin != qin:
                dp, dq = side(a, b, p), side(a, b, q); t = dp / (dp - dq)
                out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    return out

def pd(pts): return 'M' + ' L'.join('%.1f,%.1f' % p for p in pts) + ' Z'

SHEEN_FRAMES = 6
SHEENS = {}  # kind -> (svg size, face polygon)
def sheens(kind, w, h, face):
    """A light band sweeping across the sign face, one picture per step (the clip fades between them)."""
    if kind in SHEENS: return
    SHEENS[kind] = (w, h, face)
    xs = [p[0] for p in face]; x0, x1 = min(xs), max(xs); bw = 58; slant = 60
    for k in range(SHEEN_FRAMES):
        s = SVG(w, h); x = x0 - slant + (x1 - x0 + slant + bw) * (k + 0.5) / SHEEN_FRAMES - bw
        band = [(x + slant, -10), (x + slant + bw, -10), (x + bw, h + 10), (x, h + 10)]
        part = clip_convex(band, face)
        if len(part) >= 3:
            s.path(pd(part), s.lgs([(0, '#ffffff', 0), (0.5, '#fffbe8', 0.9), (1, '#ffffff', 0)], x + slant * 0.5, 0, x + slant * 0.5 + bw, 0))
        save(s, D + 'sheen/%s%d.svg' % (kind, k), 'light band across the %s face, step %d of %d' % (kind, k + 1, SHEEN_FRAMES),
             'as the sign', 'clip Sheen%s' % kind)

def wood_face(s, face, box, green=False, light=False, seed=1, outline=WOODO, grain_box=None):
    """A planed board: lit gradient, grain, a lit top edge, a shaded lower edge and a rim light."""
    x0, y0, x1, y1 = box
    if green: c0, c1, c2, gr, ol = '#c8f59a', '#6cc04a', '#3a8a2a', '#2f6a1a', '#24501a'
    elif light: c0, c1, c2, gr, ol = '#fff2c0', '#f0c070', '#c08840', '#9a6a30', '#6b3f1e'
    else: c0, c1, c2, gr, ol = '#ecbc84', '#c88a54', '#9a643c', '#5a3418', outline  # light enough for dark lettering
    d = pd(face)
    s.path(d, '#000000', extra='fill-opacity="0.28" transform="translate(4,6)"')  # cast shadow
    s.path(d, s.lgs([(0, c0, 1), (0.45, c1, 1), (1, c2, 1)], x0, y0, x0 + (x1 - x0) * 0.25, y1))
    gx0, gx1 = grain_box or (x0 + 14, x1 - 14)
    grain(s, gx0, y0 + 10, gx1, y1 - 10, gr, n=max(4, int((y1 - y0) / 14)), seed=seed, op=0.32)
    s.path('M%g,%g L%g,%g' % (gx0 - 2, y0 + 6, gx1 + 2, y0 + 6), None, '#fff0c8', 3, 'stroke-opacity="0.55"')
    s.path('M%g,%g L%g,%g' % (gx0 - 2, y1 - 5, gx1 + 2, y1 - 5), None, '#2a1408', 3, 'stroke-opacity="0.35"')
    s.path(d, None, ol, 4)

def nail(s, x, y):
    s.circle(x, y, 5.5, s.rg('#e8e0d0', '#6a6258', 0.35, 0.3, 0.8), '#3a342c', 1.8)
    s.circle(x - 1.6, y - 1.6, 1.6, '#ffffff', extra='fill-opacity="0.8"')

def plank_sign(kind, green=False, w=260, h=100):
    s = SVG(w, h + 40)
    s.rect(w / 2 - 10, h - 14, 20, 52, s.lgs([(0, '#4a2a12', 1), (0.35, '#9a6a3a', 1), (1, '#4a2a12', 1)], w / 2 - 10, 0, w / 2 + 10, 0), WOODO, 3, 3)
    face = rounded(4, 4, w - 4, h - 4, 14)
    wood_face(s, face, (4, 4, w - 4, h - 4), green=green, seed=len(kind))
    for cx in (18, w - 18): nail(s, cx, h / 2)
    emblem(s, kind, 52, h / 2 - 2, '#f3e2b8' if not green else '#ffffff')
    if not green: sheens('Plank', w, h + 40, rounded(8, 8, w - 8, h - 8, 12))
    return s
for name, kind in (('Helps', 'help'), ('Options', 'gear'), ('Quit', 'door')):
    save(plank_sign(kind), D + name + '.svg', 'planed wooden plank sign on a post: grain, nails, painted %s emblem, lettering painted by the engine' % kind, 'feet: bottom centre of the post', '%s.ExitSprite' % name)
    save(plank_sign(kind, True), D + name + 'Green.svg', 'the same sign lit green (hover)', 'feet: bottom centre of the post', '%s.EnterGreen' % name)

def arrow_sign(right, kind, light=False, w=300, h=120):
    s = SVG(w, h + 60)
    s.rect(w / 2 - 11, h - 24, 22, 82, s.lgs([(0, '#4a2a12', 1), (0.35, '#9a6a3a', 1), (1, '#4a2a12', 1)], w / 2 - 11, 0, w / 2 + 11, 0), WOODO, 3, 3)
    if right: pts = [(8, 12), (w - 60, 12), (w - 8, h / 2), (w - 60, h - 12), (8, h - 12)]
    else: pts = [(w - 8, 12), (60, 12), (8, h / 2), (60, h - 12), (w - 8, h - 12)]
    wood_face(s, pts, (8, 12, w - 8, h - 12), light=light, seed=3 if right else 4, grain_box=(20, w - 70) if right else (70, w - 20))
    nail(s, w / 2, 24); nail(s, w / 2, h - 24)
    ex = 50 if right else w - 50
    emblem(s, kind, ex, h / 2, '#f3e2b8' if not light else '#a0673a')
    if not light:
        inner = [(14, 18), (w - 62, 18), (w - 16, h / 2), (w - 62, h - 18), (14, h - 18)] if right else \
                [(w - 14, 18), (62, 18), (16, h / 2), (62, h - 18), (w - 14, h - 18)]
        sheens('ArrowRight' if right else 'ArrowLeft', w, h + 60, inner)
    return s
save(arrow_sign(True, 'star'), D + 'MoreGameButton.svg', 'arrow signpost pointing right: planed board with grain and nails, painted star emblem', 'feet: bottom of post', 'MoreGameButton')
save(arrow_sign(False, 'back'), D + 'MoreGameBackButton.svg', 'arrow signpost pointing left (back to the menu), normal', 'feet: bottom of post', 'MoreGameBackButton.Normal')
save(arrow_sign(False, 'back', True), D + 'MoreGameBackButtonLight.svg', 'the same signpost lit (hover)', 'feet: bottom of post', 'MoreGameBackButton.Light')
save(arrow_sign(False, 'people'), D + 'MultiplayerButton.svg', 'arrow signpost pointing left with a painted two-players emblem', 'feet: bottom of post', 'MultiplayerButton')
save(arrow_sign(True, 'back'), D + 'MultiplayerBackButton.svg', 'arrow signpost pointing right (back to the menu)', 'feet: bottom of post', 'MultiplayerBackButton')

def stone_body(s, d, box, seed, grain_n=70):
    x0, y0, x1, y1 = box
    s.path(d, s.lgs([(0, '#dfe4e6', 1), (0.5, '#a7b0b5', 1), (1, '#6f7a82', 1)], x0, y0, x0 + (x1 - x0) * 0.35, y1))
    speckle(s, box, lambda x, y: x0 + 12 < x < x1 - 12 and y0 + 12 < y < y1 - 12, ['#4e585f', '#f4f7f8', '#7b868d'], n=grain_n, seed=seed)

def recess(s, x0, y0, x1, y1, r, col='#8c969c'):
    """A plate cut into the stone: darker floor, shadow under the top lip, light on the lower lip."""
    s.rect(x0, y0, x1 - x0, y1 - y0, s.lg(darker(col, 0.8), col), rx=r)
    s.path('M%g,%g Q%g,%g %g,%g L%g,%g Q%g,%g %g,%g' % (x0 + 2, y1 - r, x0 + 2, y0 + 2, x0 + r, y0 + 2, x1 - r, y0 + 2, x1 - 2, y0 + 2, x1 - 2, y0 + r),
           None, '#3a4248', 5, 'stroke-opacity="0.7"')
    s.path('M%g,%g Q%g,%g %g,%g L%g,%g Q%g,%g %g,%g' % (x0 + 2, y1 - r, x0 + 2, y1 - 1, x0 + r, y1 - 1, x1 - r, y1 - 1, x1 - 1, y1 - 1, x1 - 1, y0 + r),
           None, '#f4f8fa', 3, 'stroke-opacity="0.75"')

def moss(s, circles, seed):
    # each clump is three bumps, so it reads as a cushion of moss rather than a ball
    circles = [c for x, y, r in circles for c in ((x - r * 0.5, y + r * 0.2, r * 0.7), (x + r * 0.45, y + r * 0.25, r * 0.65), (x, y - r * 0.2, r * 0.75))]
    merged(s, circles, '#5a9a3a', '#2f6a22', '#a8dc6a', '#24461a', '#e0f8a0', sw=3, seed=seed, leaves=len(circles) * 3,
           leaf_dark='#245018', leaf_light='#c8f08a')

def slab(kind, col, w=320, h=120):
    s = SVG(w, h + 16)
    s.ellipse(w / 2, h + 6, w / 2 - 10, 10, '#000000', extra='fill-opacity="0.3"')
    face = rounded(6, 6, w - 6, h, 18)
    stone_body(s, pd(face), (6, 6, w - 6, h), seed=len(kind), grain_n=50)
    s.path('M%g,%g L%g,%g' % (w - 14, 24, w - 14, h - 12), None, '#eef6ff', 4, 'stroke-opacity="0.5"')  # rim light
    s.path(pd(face), None, STONEO, 5)
    recess(s, 96, 34, w - 18, h - 22, 10)
    emblem(s, kind, 54, h / 2, col)
    moss(s, [(w - 24, h - 8, 14), (w - 44, h - 2, 10), (14, 16, 9)], seed=len(kind))
    sheens('Slab', w, h + 16, rounded(10, 10, w - 10, h - 4, 14))
    return s
save(slab('host', '#e8a040'), D + 'HostButton.svg', 'stone slab with stone grain, a house emblem and a recessed plate for the carved label: host a LAN game', 'feet: bottom centre', 'HostButton')
save(slab('join', '#5ab0e8'), D + 'JoinButton.svg', 'stone slab with stone grain, an arrow-in emblem and a recessed plate: join a LAN game', 'feet: bottom centre', 'JoinButton')
save(slab('vs', '#ffffff'), D + 'PvPButton.svg', 'stone slab with stone grain, a plant-versus-zombie emblem and a recessed plate: lobby', 'feet: bottom centre', 'PvPButton (multiplayer area)')

def adventure():
    s = SVG(520, 300)
    s.ellipse(260, 288, 240, 14, '#000000', extra='fill-opacity="0.3"')
    outline = [(22, 282), (18, 200), (26, 110), (34, 62), (60, 28), (120, 14), (250, 8), (400, 12), (462, 26), (490, 60), (500, 150), (504, 282)]
    d = 'M22,282 C16,220 20,120 34,62 C44,30 80,16 130,13 C220,6 330,8 400,12 C450,16 482,32 492,64 C504,130 506,220 504,282 Z'
    stone_body(s, d, (20, 8, 504, 282), seed=9, grain_n=160)
    s.path(d, s.lgs([(0, '#000000', 0), (0.6, '#000000', 0), (1, '#1a2228', 0.35)], 0, 8, 0, 282))  # core shadow toward the ground
    s.path('M44,64 C56,34 90,24 134,22 C220,16 330,18 398,22 C440,26 466,38 478,60', None, '#ffffff', 8, 'stroke-opacity="0.4"')  # lit bevel
    s.path('M470,40 C492,90 496,200 492,276', None, '#f0f6ff', 6, 'stroke-opacity="0.45"')  # rim light
    s.path('M40,270 C32,200 36,110 50,70', None, '#ffffff', 5, 'stroke-opacity="0.35"')
    s.path(d, None, STONEO, 5)
    recess(s, 52, 76, 468, 216, 22, col='#98a2a8')
    for c, o in ((('M150,250 l10,-24 l12,14 l8,-20'), 'M152,252 l10,-24 l12,14 l8,-20'), ('M410,40 l-14,24 l10,10', 'M412,42 l-14,24 l10,10')):
        s.path(o, None, '#f4f8fa', 2.5, 'stroke-opacity="0.7"'); s.path(c, None, '#3a4248', 3)
    moss(s, [(40, 268, 30), (84, 282, 24), (118, 288, 14), (470, 270, 32), (426, 284, 22), (30, 96, 15), (488, 126, 16), (128, 20, 16), (158, 14, 10), (378, 16, 15)], seed=4)
    sheens('Stone', 520, 300, [(60, 30), (460, 30), (486, 70), (490, 270), (34, 270), (40, 70)])
    return s
save(adventure(), D + 'Adventure.svg', 'adventure sign: big grained stone slab with cracks, mossy clumps and a recessed plate where the label is carved', 'feet: bottom centre', 'Adventure (menu sign; flashes while the hand rises)')

def hand():
    s = SVG(90, 130)
    skin, skinO = '#9fb08a', '#4f5e42'
    sleeve = 'M30,130 L34,70 L58,70 L60,130 Z'
    s.path(sleeve, s.lgs([(0, '#3f3560', 1), (0.4, '#7a6a9a', 1), (1, '#2f2848', 1)], 30, 0, 60, 0), '#2a2440', 3)
    for x in (40, 50): s.path('M%g,76 Q%g,100 %g,128' % (x, x - 3, x + 1), None, '#2a2440', 1.6, 'stroke-opacity="0.6"')
    d = ('M28,76 Q22,56 26,46 L20,20 Q18,12 25,12 Q30,12 32,20 L36,40 L38,8 Q38,2 44,2 Q50,2 50,8 L50,38 L56,12 Q58,6 64,8 '
         'Q69,11 66,18 L60,44 L70,28 Q75,22 80,26 Q84,31 78,38 L64,62 Q62,74 58,76 Z')
    s.path(d, s.rgu('#d4e0bc', skin, '#6a7a58', 34, 30, 70))
    s.path('M62,64 Q60,72 57,75 M48,8 L48,36 M64,14 L58,42 M78,32 L64,58', None, '#5f6e4e', 3, 'stroke-opacity="0.45"')  # core shadow
    s.path('M80,28 Q83,32 78,38 M66,10 Q69,13 66,18 M50,6 L50,30', None, '#e8f4c8', 1.8, 'stroke-opacity="0.7"')  # rim light
    s.path(d, None, skinO, 3)
    for x, y in ((24, 15), (43, 5), (61, 10), (77, 27)): s.ellipse(x + 1, y + 2, 3, 2.2, '#c8c890', '#5f6040', 1)  # nails
    s.path('M36,52 Q45,50 54,54 M40,62 Q48,60 56,62 M30,34 l4,-1 M41,24 l5,0 M54,28 l4,1', None, skinO, 1.8)
    s.path('M30,76 L62,76 L60,84 L56,88 L52,84 L46,89 L41,84 L36,88 L32,84 Z', s.lg('#f0ead8', '#b8b098'), '#6a6250', 2)  # torn cuff
    return s
save(hand(), D + 'AdventureHand.svg', 'shaded grey-green zombie hand (nails, creases, rim light) and a folded purple sleeve with a torn cuff, reaching up', 'feet: bottom centre (45, 130)', 'AdventureHand (scaled 2.2 by code)')
def hmask():
    s = SVG(160, 80)
    s.add("<!-- What hides the hand: everything below the ground line (the picture's top edge). -->")
    s.rect(0, 0, 160, 80, '#ffffff')
    return s
save(hmask(), D + 'AdventureHandMask.svg', 'solid shape for the sprite mask that hides the hand below ground level', 'top centre (ground line)', 'AdventureHand.Masks')
def dirt():
    s = SVG(180, 70)
    s.ellipse(90, 64, 86, 6, '#000000', extra='fill-opacity="0.3"')
    circ = [(40, 52, 20), (66, 38, 22), (98, 32, 26), (130, 42, 20), (152, 56, 14)]
    merged(s, circ, '#8a6038', '#5a3a1e', '#c08a58', '#3a2410', '#e8c090', sw=3, seed=7, box=(8, 4, 172, 70), clumps=False,
           body=[(8, 67), (24, 60), (40, 52), (66, 38), (98, 32), (130, 42), (152, 56), (168, 64), (174, 67)])
    s.path('M30,60 Q60,44 96,46 Q130,46 160,62', None, '#4a2e16', 3, 'stroke-opacity="0.35"')  # a furrow of turned soil
    rnd = random.Random(4)
    for _ in range(14):  # crumbs and pebbles in the soil
        x, y = rnd.uniform(30, 150), rnd.uniform(38, 62)
        s.ellipse(x, y, rnd.uniform(1.5, 3.5), rnd.uniform(1, 2.2), '#3a2410' if rnd.random() < 0.6 else '#b8a890', extra='fill-opacity="0.8"')
    for x, y, r in ((30, 16, 7), (150, 14, 6), (70, 8, 5), (118, 6, 6), (96, 16, 4)):  # flying clods
        s.circle(x, y, r, s.rgu('#b88a58', '#8a6038', '#4a2e16', x - r * 0.4, y - r * 0.4, r * 1.3), '#3a2410', 1.8)
        s.circle(x - r * 0.35, y - r * 0.35, r * 0.25, '#f0d0a0', extra='fill-opacity="0.7"')
    return s
save(dirt(), D + 'AdventureDirt.svg', 'shaded dirt mound with crumbs and pebbles, lit flying clods where the hand breaks through', 'feet: bottom centre', 'AdventureHand dirt (rises with the hand)')

def mailbox():
    s = SVG(160, 230)
    s.ellipse(80, 222, 50, 8, '#000000', extra='fill-opacity="0.3"')
    s.rect(68, 100, 24, 124, s.lgs([(0, '#4a2a12', 1), (0.35, '#a8743e', 1), (1, '#4a2a12', 1)], 68, 0, 92, 0), WOODO, 3, 3)
    grain(s, 72, 110, 88, 218, '#3a200a', n=2, seed=5, op=0.4, sw=1.5)
    body = 'M14,110 L14,56 Q14,20 60,20 L110,20 Q146,20 146,56 L146,110 Z'
    s.path(body, s.lgs([(0, '#8ac8f4', 1), (0.35, '#4a94d8', 1), (1, '#1f4a84', 1)], 14, 20, 60, 110))
    s.path('M26,100 L26,58 Q26,32 56,30', None, '#ffffff', 6, 'stroke-opacity="0.45"')  # highlight
    s.path('M140,60 L140,104', None, '#c8e8ff', 4, 'stroke-opacity="0.55"')  # rim light
    s.path(body, None, '#1a3050', 4)
    s.path('M60,20 Q100,20 100,56 L100,110', None, '#1a3050', 3)
    s.path('M64,24 Q96,26 96,56 L96,106', None, '#9ad0ff', 2, 'stroke-opacity="0.5"')
    s.rect(18, 60, 16, 34, s.lg('#f6f0dc', '#c8c0a8'), '#6a6250', 2, 4)
    s.rect(118, 30, 8, 50, s.lg('#ff7a60', '#b02a1a', 0, 0, 1, 0), '#6e1410', 2); s.rect(118, 30, 28, 16, s.lg('#ff8a70', '#c03020'), '#6e1410', 2, 3)
    s.path('M30,50 L60,66 L90,50', None, '#ffffff', 3, 'stroke-opacity="0.6"')
    return s
save(mailbox(), D + 'MailboxTable.svg', 'shaded blue mailbox with a highlight, rim light and red flag on a grained wooden post', 'feet: bottom of post', 'MailboxTable')

def edgejump():
    s = SVG(240, 170)
    s.path('M40,4 L60,40 M200,4 L180,40', None, '#6a6250', 4)
    s.rect(10, 36, 220, 110, s.lg(PARCH, PARCHD), WOODD, 5, 12)
    s.rect(22, 48, 196, 86, None, PARCHO, 2.5, 8)
    emblem(s, 'link', 120, 76, '#5aa0e8')

    return s
save(edgejump(), D + 'EdgeJump.svg', 'hanging parchment board with a chain-link emblem and label space: external link', 'top centre (hang point)', 'EdgeJump')


def mquit():
    s = SVG(220, 90)
    face = rounded(4, 4, 216, 84, 14)
    s.path(pd(face), '#000000', extra='fill-opacity="0.28" transform="translate(3,4)"')
    s.path(pd(face), s.lgs([(0, '#e88a5e', 1), (0.5, '#b8442a', 1), (1, '#7a2414', 1)], 4, 4, 60, 84))
    grain(s, 16, 12, 204, 76, '#4a1008', n=5, seed=6, op=0.3)
    s.path('M16,10 L204,10', None, '#ffe0c8', 3, 'stroke-opacity="0.5"')
    s.path(pd(face), None, '#4a1008', 4)
    emblem(s, 'x', 40, 44, '#fff0d8')
    sheens('Quit', 220, 90, rounded(8, 8, 212, 80, 12))
    return s
save(mquit(), D + 'MultiplayerQuit.svg', 'red-brown painted plank with grain and an X emblem; the label is painted by the engine: leave the LAN game', 'centre', 'MultiplayerQuit')

def woodsign(green=False):
    s = SVG(460, 300)
    for x0, x1 in ((80, 100), (380, 360)):  # twisted ropes
        s.line(x0, 0, x1, 90, '#5a4a2a', 9); s.line(x0, 0, x1, 90, '#b89a60', 5)
        for k in range(8):
            t = k / 8.0; x = x0 + (x1 - x0) * t; y = 90 * t
            s.line(x - 3, y + 2, x + 3, y + 8, '#5a4a2a', 1.5)
    face = rounded(10, 74, 442, 274, 24)
    wood_face(s, face, (10, 74, 442, 274), green=green, seed=21)
    for y in (140, 208):  # seams between the three boards
        s.path('M20,%g L432,%g' % (y, y), None, '#2f5a1a' if green else '#3a200a', 3, 'stroke-opacity="0.6"')
        s.path('M20,%g L432,%g' % (y + 3, y + 3), None, '#fff0c8', 2, 'stroke-opacity="0.4"')
    for cx, cy in ((100, 96), (352, 96), (100, 252), (352, 252)): nail(s, cx, cy)
    # The name is carved into the middle board: a recessed panel with a shaded top lip and a lit lower lip.
    s.rect(60, 124, 332, 100, '#000000', rx=14, extra='fill-opacity="0.07"')
    s.path('M62,214 L62,138 Q62,126 74,126 L378,126 Q390,126 390,138', None, '#2a1408', 5, 'stroke-opacity="0.55"')
    s.path('M62,214 Q62,222 74,222 L378,222 Q390,222 390,214 L390,138', None, '#ffe8b8', 3, 'stroke-opacity="0.6"')
    merged(s, [(72, 102, 14), (86, 92, 10), (380, 104, 13), (366, 92, 9)], '#4fa040', '#24601f', '#9ae06a', LEAFO, LEAFRIM, sw=3, seed=3)
    return s
save(woodsign(), D + 'WoodSign.svg', 'hanging board of three planks on twisted ropes, nails, leafy tufts and a recessed panel where the name is carved', 'top centre (hang point)', 'ChangeUser sign')
save(woodsign(True), D + 'WoodSignGreen.svg', 'the same sign lit green (hover texture)', 'top centre', 'ChangeUser.EnterGreen (_EyeTex)')

# ---------------------------------------------------------------- the other areas (28.8 x 16.8 each)
def tree(s, x, ground, scale, seed, lit='#8fdc5e'):
    k = scale
    s.ellipse(x + 20 * k, ground + 6, 150 * k, 22 * k, '#000000', extra='fill-opacity="0.22"')
    s.path('M%g,%g Q%g,%g %g,%g L%g,%g Q%g,%g %g,%g Z' % (x - 26 * k, ground, x - 14 * k, ground - 160 * k, x - 20 * k, ground - 300 * k,
                                                       x + 20 * k, ground - 300 * k, x + 14 * k, ground - 160 * k, x + 26 * k, ground),
           s.lgs([(0, '#4a2a12', 1), (0.4, '#9a6a3a', 1), (1, '#3e2612', 1)], x - 26 * k, 0, x + 26 * k, 0), WOODO, 4)
    rnd = random.Random(seed); circ = []
    for i in range(9):
        a = i / 9.0 * 2 * math.pi; rr = rnd.uniform(0.55, 0.8)
        circ.append((x + math.cos(a) * 120 * k * rr, ground - 420 * k + math.sin(a) * 90 * k * rr, rnd.uniform(70, 95) * k))
    circ.append((x, ground - 420 * k, 120 * k))
    merged(s, circ, LEAF, LEAFD, lit, LEAFO, LEAFRIM, sw=6, seed=seed, leaves=int(90 * k), leaf_dark='#1c5a22', leaf_light='#b4ec7a')

def notice_board(s, x, top, w, h, seed):
    s.rect(x - 12, top + h - 10, 24, 300, s.lgs([(0, '#4a2a12', 1), (0.4, '#9a6a3a', 1), (1, '#3e2612', 1)], x - 12, 0, x + 12, 0), WOODO, 3)
    face = rounded(x - w / 2, top, x + w / 2, top + h, 18)
    wood_face(s, face, (x - w / 2, top, x + w / 2, top + h), seed=seed)
    # a pinned sheet of paper with curled corners; the engine writes on it
    px0, py0, px1, py1 = x - w / 2 + 16, top + 24, x + w / 2 - 16, top + h - 24
    s.path('M%g,%g L%g,%g L%g,%g Q%g,%g %g,%g L%g,%g Z' % (px0 + 6, py0 + 8, px1 + 4, py0 + 4, px1 + 2, py1 - 6, px1 - 10, py1 + 6, px1 - 40, py1 + 6, px0 + 4, py1 + 2),
           '#000000', extra='fill-opacity="0.25"')
    s.path('M%g,%g L%g,%g L%g,%g Q%g,%g %g,%g L%g,%g Z' % (px0, py0, px1, py0, px1, py1 - 18, px1 - 8, py1 - 4, px1 - 30, py1, px0, py1),
           s.lgu('#fff8e0', PARCHD, px0, py0, px1, py1), PARCHO, 2.5)
    s.path('M%g,%g Q%g,%g %g,%g Z' % (px1, py1 - 18, px1 - 22, py1 - 22, px1 - 30, py1), '#d8bf88', PARCHO, 2)
    for kx in (px0 + 16, px1 - 16): s.circle(kx, py0 + 14, 7, s.rg('#ff8a70', '#b02a1a'), '#5a1008', 2)

def area(kind):
    s = SVG(BW, BH); rnd = random.Random(9)
    if kind == 'help':
        s.rect(0, 0, BW, BH, s.lg('#7a5030', '#4a2a12'))
        for i, y in enumerate(range(-40, BH, 120)):  # wall planks, their joints clear of the view's edges
            s.rect(0, y, BW, 120, s.lg('#8a5a34' if i % 2 else '#7a4e2c', '#5a361a'))
            grain(s, 0, y + 10, BW, y + 110, '#2a1408', n=5, seed=40 + i, op=0.28, wave=6)
            s.path('M0,%d L%d,%d' % (y, BW, y), None, '#2a1408', 5, 'stroke-opacity="0.7"')
            s.path('M0,%d L%d,%d' % (y + 4, BW, y + 4), None, '#c89060', 2, 'stroke-opacity="0.4"')
        x0, y0 = bx(-8.465), by(5.0)
        s.rect(x0 + 10, y0 + 14, 1693, 960, '#000000', rx=30, extra='fill-opacity="0.35"')
        frame = rounded(x0, y0, x0 + 1693, y0 + 960, 30)
        wood_face(s, frame, (x0, y0, x0 + 1693, y0 + 960), seed=7)
        s.rect(x0 + 50, y0 + 50, 1593, 860, s.lgu('#fdf4d8', PARCHD, x0, y0, x0 + 400, y0 + 1200), PARCHO, 4, 16)
        s.path('M%g,%g L%g,%g' % (x0 + 56, y0 + 58, x0 + 1636, y0 + 58), None, '#9a7440', 6, 'stroke-opacity="0.35"')
        for cx, cy in ((x0 + 80, y0 + 80), (x0 + 1613, y0 + 80), (x0 + 80, y0 + 880), (x0 + 1613, y0 + 880)):
            s.circle(cx, cy, 16, s.rg('#ff8a70', '#b02a1a'), '#6e1410', 3); s.circle(cx - 5, cy - 5, 4, '#ffffff', extra='fill-opacity="0.7"')
        ox, oy = x0 - 220, y0 - 100  # the drawings keep their old places on the board
        s.circle(ox + 470, oy + 420, 70, s.rgu('#fffbe0', '#ffd84a', '#f0a020', ox + 450, oy + 400, 90), '#a07010', 5)
        for a in range(12):
            ang = a * math.pi / 6; s.line(ox + 470 + 82 * math.cos(ang), oy + 420 + 82 * math.sin(ang), ox + 470 + 104 * math.cos(ang), oy + 420 + 104 * math.sin(ang), '#f0b020', 10)
        s.path('M%g,%g Q%g,%g %g,%g' % (ox + 460, oy + 740, ox + 450, oy + 640, ox + 470, oy + 600), None, '#2f6a1a', 14)
        s.path('M%g,%g Q%g,%g %g,%g' % (ox + 460, oy + 740, ox + 450, oy + 640, ox + 470, oy + 600), None, '#5aa03a', 8)
        s.circle(ox + 490, oy + 580, 50, s.rgu('#b8f08a', '#6cc04a', '#2f7a2a', ox + 475, oy + 560, 70), '#24501a', 5)
        s.ellipse(ox + 530, oy + 580, 26, 18, '#2f6a1a', '#24501a', 4)
        s.ellipse(ox + 440, oy + 700, 50, 18, '#5aa03a', '#24501a', 4)
    else:
        more = kind == 'more'
        hz = by(-1.8)
        if more: sky = [(0, '#2f8fd8', 1), (0.5, '#6cc0ee', 1), (1, '#e2f6f6', 1)]
        else: sky = [(0, '#22265a', 1), (0.45, '#5a3a7a', 1), (0.75, '#c8607a', 1), (1, '#f6a86a', 1)]
        s.rect(0, 0, BW, BH, s.lgs(sky, 0, 0, 0, hz))
        if not more:
            for i in range(70):
                x, y, r = rnd.uniform(0, BW), rnd.uniform(0, hz * 0.55), rnd.uniform(1.5, 4)
                s.circle(x, y, r * 3, '#fff6d0', extra='fill-opacity="0.12"'); s.circle(x, y, r, '#fff6d0', extra='fill-opacity="0.9"')
            mx, my = bx(6.5), by(4.6)
            s.circle(mx, my, 200, s.rgus([(0, '#fff6e0', 0.35), (1, '#fff6e0', 0)], mx, my, 200))
            s.circle(mx, my, 62, s.rgu('#fffdf0', '#f4ecd0', '#d8ccb0', mx - 20, my - 20, 80))
            for cx, cy, r in ((mx - 18, my - 10, 10), (mx + 20, my + 16, 7), (mx + 4, my - 28, 5)): s.circle(cx, cy, r, '#c8bca0', extra='fill-opacity="0.6"')
        # far hills, then the lawn with a lit crest, grass blades and tufts
        far = '#7aa8b0' if more else '#4a3a6a'
        r2 = random.Random(17 if more else 18); pts = []; x = -100
        while x < BW + 300:
            pts.append((x, hz - 60 - 120 * r2.uniform(0.3, 1.0))); x += r2.uniform(280, 460)
        d = 'M-100,%g L%g,%g ' % (BH, pts[0][0], pts[0][1])
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            d += 'C%g,%g %g,%g %g,%g ' % (x0 + (x1 - x0) * 0.4, y0 - 50, x1 - (x1 - x0) * 0.4, y1 - 50, x1, y1)
        d += 'L%g,%g Z' % (BW + 300, BH)
        s.path(d, s.lgs([(0, lighter(far, 0.12), 1), (1, lighter(far, 0.35), 1)], 0, hz - 240, 0, hz))
        s.path(d, None, lighter(far, 0.45), 3, 'stroke-opacity="0.6"')
        lawn = 'M-50,%g L-50,%g C%g,%g %g,%g %g,%g C%g,%g %g,%g %g,%g L%g,%g Z' % (BH, by(-2.2), bx(-9), by(-1.6), bx(-4), by(-1.4), bx(0), by(-1.8),
                                                                                 bx(4), by(-2.2), bx(9), by(-1.5), BW + 50, by(-2.1), BW + 50, BH)
        top, bot = ('#8ad35a', '#3f8a2c') if more else ('#5a8a5a', '#26462c')
        s.path(lawn, s.lgs([(0, top, 1), (1, bot, 1)], 0, by(-1.4), 0, BH))
        s.path(lawn, None, '#2f5a1a' if more else '#1a2a1a', 5)
        segs = [((-50, by(-2.2)), (bx(-9), by(-1.6)), (bx(-4), by(-1.4)), (bx(0), by(-1.8))),
                ((bx(0), by(-1.8)), (bx(4), by(-2.2)), (bx(9), by(-1.5)), (BW + 50, by(-2.1)))]
        crest = []
        for p0, p1, p2, p3 in segs:
            for k in range(41):
                t = k / 40.0; u = 1 - t
                crest.append(tuple(u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d for a, b, c, d in zip(p0, p1, p2, p3)))
        def crest_y(x):
            for (xa, ya), (xb, yb) in zip(crest, crest[1:]):
                if xa <= x <= xb: return ya + (yb - ya) * (x - xa) / max(1e-6, xb - xa)
            return crest[-1][1]
        blades(s, 0, BW, 0, lighter(top, 0.25), n=240, hmin=8, hmax=18, seed=3, op=0.85, yfn=lambda x: crest_y(x) + 5)
        for k in range(60):
            x, y = rnd.uniform(0, BW), rnd.uniform(by(-2.6), BH - 10)
            blades(s, x - 14, x + 14, y, darker(bot, 0.8) if k % 2 else lighter(top, 0.3), n=5, hmin=8, hmax=18, seed=k, op=0.7)
        if more:
            for x in (bx(-8.8), bx(8.8)): tree(s, x, by(-3.3), 1.3, int(x))
            # the boards' paper (3.68 x 2.42 around (+-3.665, 1.55)) is where the engine writes
            for x in (bx(-3.665), bx(3.665)): notice_board(s, x, by(3.0), 400, 290, int(x))
        else:
            # hedge bushes along the back, a picnic table and two lamps
            for i, x in enumerate(range(-100, BW + 100, 460)):
                circ = [(x + dx, by(-1.3) - dy, r) for dx, dy, r in ((0, 40, 90), (110, 70, 100), (230, 40, 86), (330, 10, 70))]
                merged(s, circ, '#2f6a3a', '#142a1e', '#6aa070', '#0f2014', '#f0a070', sw=5, seed=50 + i, leaves=40, leaf_dark='#12261a', leaf_light='#8ac090')
            tx = bx(3.4)
            s.ellipse(tx, by(-5.8), 360, 30, '#000000', extra='fill-opacity="0.3"')
            for x in (tx - 260, tx + 240): s.rect(x, by(-4.3), 24, 150, s.lg('#7a4a22', '#4a2a12', 0, 0, 1, 0), WOODO, 3)
            top_face = rounded(tx - 320, by(-4.2), tx + 320, by(-4.45), 6)
            wood_face(s, top_face, (tx - 320, by(-4.2), tx + 320, by(-4.45)), seed=61)
            bench = rounded(tx - 340, by(-5.0), tx + 340, by(-5.2), 5)
            wood_face(s, bench, (tx - 340, by(-5.0), tx + 340, by(-5.2)), seed=62)
            for x in (bx(-6.6), bx(-0.6)):
                s.circle(x, by(1.1), 260, s.rgus([(0, '#ffd66a', 0.35), (0.5, '#ffb04a', 0.12), (1, '#ffb04a', 0)], x, by(1.1), 260))
                s.rect(x - 8, by(1.0), 16, 340 + 60, s.lgs([(0, '#1a1d20', 1), (0.4, '#5a646e', 1), (1, '#1a1d20', 1)], x - 8, 0, x + 8, 0), '#101214', 3)
                s.circle(x, by(1.1), 40, s.rgu('#fffbe0', '#ffd66a', '#e09a2a', x - 8, by(1.1) - 8, 50), '#8a6a1a', 4)
                s.path('M%g,%g L%g,%g L%g,%g Z' % (x - 46, by(1.1) - 30, x, by(1.1) - 70, x + 46, by(1.1) - 30), s.lg('#5a646e', '#1a1d20'), '#101214', 3)
    return s
save(area('help'), D + 'HelpBoard.svg', 'help area: planked wooden wall with a big wood-framed parchment board, a sun and a plant drawn on it (engine writes the help)', '28.8 x 16.8 around camera (25, -50)', 'HelpArea Backdrop')
save(area('more'), D + 'MoreGamesArea.svg', 'more-games area backdrop: sky, hazy hills, lawn with blades, two leafy trees and two notice boards with pinned paper', '28.8 x 16.8 around camera (21.3, -30)', 'MoreGamesArea Backdrop')
save(area('multi'), D + 'MultiplayerArea.svg', 'multiplayer area backdrop: dusk garden with stars and moon, hedges lit by the sunset, a picnic table and two glowing lamps', '28.8 x 16.8 around camera (-21.3, -30)', 'MultiplayerArea Backdrop')

def slot(s, x0, y0, x1, y1, r=12):
    """A slot routed into the board: a sanded floor, a shadow under the upper lip, light on the lower lip."""
    s.rect(x0, y0, x1 - x0, y1 - y0, s.lgu('#e2b47c', '#f0cc98', x0, y0, x0, y1), rx=r)
    grain(s, x0 + 10, y0 + 8, x1 - 10, y1 - 8, '#9a6a3a', n=3, seed=int(y0), op=0.2, sw=1.6)
    s.path('M%g,%g L%g,%g Q%g,%g %g,%g L%g,%g Q%g,%g %g,%g' % (x0 + 1, y1 - r, x0 + 1, y0 + r, x0 + 1, y0 + 1, x0 + r, y0 + 1, x1 - r, y0 + 1, x1 - 1, y0 + 1, x1 - 1, y0 + r),
           None, '#3a200a', 5, 'stroke-opacity="0.6"')
    s.path('M%g,%g L%g,%g Q%g,%g %g,%g' % (x0 + r, y1 - 1, x1 - r, y1 - 1, x1 - 1, y1 - 1, x1 - 1, y1 - r), None, '#fff0d0', 3, 'stroke-opacity="0.7"')

def playerlist():
    s = SVG(520, 560)
    face = rounded(4, 4, 508, 548, 24)
    wood_face(s, face, (4, 4, 508, 548), seed=71)
    for y in (112, 216, 320, 424):  # seams between the boards
        s.path('M16,%g L496,%g' % (y - 6, y - 6), None, '#3a200a', 2.5, 'stroke-opacity="0.45"')
    for cx, cy in ((18, 18), (494, 18), (18, 534), (494, 534)): nail(s, cx, cy)
    slot(s, 30, 24, 482, 94)  # Tip line
    for i in range(4):
        y = 116 + i * 104
        slot(s, 30, y, 482, y + 84)
        col = '#e8a040' if i == 0 else '#5ab0e8'
        s.circle(74, y + 42, 27, s.rgu(lighter(col, 0.4), col, darker(col, 0.7), 66, y + 34, 34), darker(col, 0.5), 3)
        s.circle(74, y + 34, 9, '#ffffff'); s.path('M58,%g q16,-20 32,0 Z' % (y + 60), '#ffffff')
    return s
save(playerlist(), D + 'PlayerListPanel.svg', 'multiplayer panel: grained wood board with a routed status slot and four name slots (host row marked orange)', 'centre', 'PlayerList panel (Tip, HostName, Name1..3)')
