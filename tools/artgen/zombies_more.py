# Further zombie kinds built on the basic zombie's body: the newspaper reader and the pole
# vaulter. Run through zombies.py (index.py runs that).
import math
import zombies as Z
from lib import darker, lighter
from plants_lib import Part, ball, blob, smooth_d, shadow
from zombies_rig import Rig, wave, ease, REST


def palette(**kw):
    """recolours the shared body pictures for the kind drawn next."""
    old = {k: getattr(Z, k) for k in kw}
    for k, v in kw.items():
        setattr(Z, k, v)
    return old


def body_set(r, folder, head=None):
    """the basic zombie's legs, body, arms and head into rig r, with a kind's own head."""
    legs_r, legs_l = Z.leg_pics('legR', 10), Z.leg_pics('legL', -4)
    b1, b2 = Z.far_arm()
    a1, a2, a3 = Z.near_arm()
    stump = Z.near_arm(lost=True)
    Z.set_box(a1, stump)
    r.add(b1, 'body', '_ArmR1Tex'); r.add(b2, 'armR1', '_ArmR2Tex')
    r.add(legs_r[0]); r.add(legs_r[1], 'legR1'); r.add(legs_l[0]); r.add(legs_l[1], 'legL1')
    r.add(Z.body_pic())
    r.add(head or Z.head_pic('head'), 'body', '_HeadTex')
    r.add(Z.jaw_pic(), 'head', '_JawTex')
    r.picture('arm1_lost', stump)
    r.picture('shadow', shadow(w=96, h=24))
    return a1, a2, a3


def glasses(p):
    for ex in (-34, -18):
        p.s.circle(ex, -146, 9, None, '#3a3026', 2.5)
    p.s.path('M-25,-147 L-27,-147 M-9,-148 L6,-152', None, '#3a3026', 2.5)


def paper_head(red):
    h = Z.head_pic('head')
    # grey tufts over the ears and the reading glasses with its eye whites (or red, enraged)
    h.s.path('M-2,-164 q8,-4 14,2 q6,6 4,14', None, '#c8c8c0', 4)
    for ex in (-34, -18):
        h.s.ellipse(ex, -146, 7, 7.5, '#e84030' if red else '#f4f2e4', '#5a2a20' if red else '#4a5a40', 2)
        if red:
            h.s.circle(ex - 1, -146, 2.5, '#ffd0a0')
    if red:
        h.s.path('M-44,-160 L-26,-154 M-10,-154 L2,-160', None, '#2a2418', 4)
    glasses(h)
    return h


def newspaper_pic(stage):
    p = Part('paper', (-56, -94))
    x0, x1, y0, y1 = -98, -30, -140, -62
    sheet = '#e8e4d4'
    # two pages folded open, a little curled at the corners
    d = 'M%d,%d Q%d,%d %d,%d L%d,%d Q%d,%d %d,%d Z' % (x0, y0 + 4, (x0 + x1) / 2, y0 - 6, x1, y0 + 4, x1, y1, (x0 + x1) / 2, y1 - 6, x0, y1)
    p.path(d, p.s.lg('#fbfaf2', darker(sheet, 0.85), 0, 0, 1, 1), darker(sheet, 0.55), 3)
    p.s.path('M%d,%d L%d,%d' % ((x0 + x1) / 2, y0 - 1, (x0 + x1) / 2, y1 - 6), None, darker(sheet, 0.6), 2)
    # columns of print (lines only) and a picture box
    for col in (x0 + 6, (x0 + x1) / 2 + 5):
        for i, y in enumerate(range(y0 + 10, y1 - 6, 7)):
            w = 26 if i % 3 else 18
            p.s.path('M%.1f,%d L%.1f,%d' % (col, y, col + w, y), None, '#7a766a', 2.2 if i == 0 else 1.4, 'stroke-opacity="0.8"')
    p.s.rect((x0 + x1) / 2 + 6, y0 + 38, 20, 14, '#a8a496', '#6a665a', 1)
    if stage >= 1:
        p.s.path('M%d,%d l12,10 l-6,6 l10,8' % (x0 + 4, y1 - 4), None, darker(sheet, 0.5), 2)
        p.s.path('M%d,%d l-8,10 l-14,-2 z' % (x1, y0 + 6), '#c8c2ae', darker(sheet, 0.5), 1.5)
    if stage >= 2:
        p.s.path('M%d,%d l16,-14 l6,18 l10,-10 l4,16 z' % (x0 + 12, y1 - 2), '#b8b4a4', darker(sheet, 0.5), 1.5)
        p.s.path('M%d,%d l-10,18' % ((x0 + x1) / 2 + 2, y0 + 2), None, darker(sheet, 0.4), 2.5)
    p.grow(x0 - 4, y0 - 10, x1 + 4, y1 + 4)
    return p


def paper_zombie():
    old = palette(COAT='#6a5a48', TROUSER='#5a5a6a')
    r = Rig('PaperZombie', 'newspaper reader: paper wear stages, calm and enraged heads, hands with and without paper')
    a1, a2, a3 = body_set(r, r.dir, paper_head(False))
    red = paper_head(True)
    pupils = Part('pupils', (-26, -146))
    for ex in (-34, -18):
        pupils.circle(ex - 1, -144, 3, '#1e1a14')
    r.add(pupils, 'head', '_PupilsTex')
    r.add(a1, 'body', '_Arm1Tex')
    r.add(a2, 'arm1', '_Arm2Tex'); r.add(a3, 'arm2', '_Arm3Tex')
    papers = [newspaper_pic(i) for i in range(3)]
    Z.set_box(*papers)
    r.add(papers[0], 'body', '_DoorTex')
    hands = Part('hands', (-56, -96))
    for hx, hy in ((-96, -112), (-34, -104)):
        Z.hand(hands, hx, hy, 8, Z.SKIN, reach=1 if hx < -60 else -1)
    r.add(hands, 'body', '_HandsTex')
    hands2 = Part('hands2', (-56, -96))
    for hx, hy in ((-70, -118), (-44, -110)):  # clenched, shaking with rage
        hands2.circle(hx, hy, 9, hands2.s.rg(lighter(Z.SKIN, 0.35), Z.SKIN), darker(Z.SKIN, 0.55), 3)
        hands2.s.path('M%d,%d l8,0 M%d,%d l8,0' % (hx - 6, hy - 2, hx - 6, hy + 3), None, darker(Z.SKIN, 0.55), 2)
    r.add(hands2, 'body', '_Hands2Tex')
    for i in (1, 2):
        r.picture('paper%d' % (i + 1), papers[i])
    Z.set_box(r.parts[[p.name for p, _ in r.parts].index('head')][0], red)
    r.picture('redEye', red)
    palette(**old)

    def reading(name, f, n):  # nose in the paper: head bowed, slow shuffle
        d = Z.walk_pose(1.3)(name, f, n)
        if name == 'head':
            return (d[0], d[1], d[2] + 8, 1, 1, 1)
        if name in ('arm1', 'armR1'):
            return (0, 0, 4 * wave(f, n), 1, 1, 1)
        if name in ('paper', 'hands'):
            return (0, -0.01 * abs(math.sin(2 * math.pi * f / n)), 1.5 * wave(f, n), 1, 1, 1)
        return d

    def tantrum(name, f, n):  # stamps and shakes its fists, then leans forward to charge
        j = 1 if (f // 3) % 2 else -1
        u = ease((f - 30) / 10)
        if name == 'body':
            return (0, 0.02 * j * (1 - u), 8 * u + 3 * j * (1 - u), 1 + 0.03 * abs(j) * (1 - u), 1 - 0.04 * (1 - u), 1)
        if name == 'head':
            return (0, 0, -14 + 6 * j * (1 - u), 1, 1, 1)
        if name == 'jaw':
            return (0, -0.03, -22 * (1 - u), 1, 1, 1)
        if name in ('legL1', 'legR1'):
            return (0, 0.04 * max(0, j) * (1 - u) if name == 'legL1' else 0, 10 * j * (1 - u) if name == 'legL1' else 0, 1, 1, 1)
        if name in ('arm1', 'armR1'):
            return (0, 0, -60 * (1 - u) + 12 * j * (1 - u), 1, 1, 1)
        if name == 'hands2':
            return (0.01 * j, 0.02 * j * (1 - u), 0, 1, 1, 1)
        return REST
    steps = [(2, 'AnCanMove'), (18, 'AnDontMove'), (26, 'AnCanMove'), (42, 'AnDontMove')]
    r.seq('idel1', 48, Z.idle_pose(1), range(0, 48, 6))
    r.seq('walk1', 48, reading, range(0, 48, 4), steps)
    r.seq('walk2', 24, Z.walk_pose(1.0), range(0, 24, 2), [(1, 'AnCanMove'), (9, 'AnDontMove'), (13, 'AnCanMove'), (21, 'AnDontMove')])
    r.seq('eat', 24, Z.eat_pose, [0, 4, 8, 12, Z.BITE, Z.BITE + 2, 18, 21], [(Z.BITE, 'Attack')])
    r.seq('eat2', 24, Z.eat_pose, [0, 4, 8, 12, Z.BITE, Z.BITE + 2, 18, 21], [(Z.BITE, 'Attack')])
    r.seq('tantrum', 48, tantrum, list(range(0, 30, 3)) + [30, 34, 38, 40, 44], [(47, 'SpecialEvent')], loop=False)
    r.seq('dead1', 40, Z.dead_pose(True), [0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 39], [(4, 'DropHead'), (39, 'Dead')], loop=False, root=Z.topple(True))
    r.params = {'Change': 0}
    r.default = 'idel1'
    codes = [(11, 'walk1'), (12, 'walk2'), (21, 'eat'), (22, 'eat2'), (31, 'dead1'), (41, 'tantrum')]
    r.transitions = [{'from': 'any', 'to': s, 'conditions': [{'param': 'Change', 'op': 'equals', 'value': c}]} for c, s in codes]
    r.transitions += [{'from': s, 'to': 'idel1', 'conditions': [{'param': 'Change', 'op': 'equals', 'value': 0}]}
                      for s in ('walk1', 'walk2', 'eat', 'eat2', 'tantrum', 'dead1')]
    return r


# -- the pole vaulter -----------------------------------------------------------------------------
VAULT = 2.4     # how far the vault carries the zombie (the code moves it by this at the landing)
TAKEOFF, LAND, SETTLE, END = 12, 34, 36, 41


def pole_pic():
    p = Part('pole', (-30, -100))
    p.path('M-150,-104 L90,-96', None, '#5a4020', 8)
    p.s.path('M-150,-104 L90,-96', None, '#c8a060', 4.5)
    for x in (-120, -60, 0, 60):
        p.s.path('M%d,-104 l0,7' % x, None, '#7a5a30', 2)
    return p


def polevaulter():
    old = palette(COAT='#3e62a0', TROUSER='#6a4a30', SHIRT='#f0f0f0')
    r = Rig('Polevaulter', 'pole vaulter: running with the pole, the vault, the walk after it')
    h = Z.head_pic('head')
    h.s.path('M-40,-158 Q-14,-172 12,-160', None, '#e8e8e8', 7)   # the headband
    h.s.path('M-40,-158 Q-14,-172 12,-160', None, '#c83a30', 3)
    a1, a2, a3 = body_set(r, r.dir, h)
    body = r.parts[[p.name for p, _ in r.parts].index('body')][0]
    body.s.path('M-26,-100 L24,-100 M-26,-94 L24,-94', None, '#f4f4f4', 3)  # track-top stripes
    eo, eh, ec = Z.eyes_pic('open'), Z.eyes_pic('half'), Z.eyes_pic('closed')
    Z.set_box(eo, eh, ec)
    r.add(eo, 'head', '_EyeTex')
    r.picture('eye1', eh); r.picture('eye2', ec)
    pole = pole_pic()
    r.add(pole, 'arm2', '_PoleTex')
    r.add(a1, 'body', '_Arm1Tex'); r.add(a2, 'arm1', '_Arm2Tex'); r.add(a3, 'arm2', '_Arm3Tex')
    palette(**old)

    def run(name, f, n):  # knees high, leaning in, pole level
        t = 2 * math.pi * f / n
        if name == 'body':
            return (0, -0.03 * abs(math.sin(t)), 12, 1, 1, 1)
        if name == 'head':
            return (0, 0, -6 + 3 * math.sin(t), 1, 1, 1)
        if name in ('legL1', 'legR1'):
            return (0, 0, 40 * math.sin(t + (0 if name == 'legL1' else math.pi)), 1, 1, 1)
        if name in ('legL2', 'legR2'):
            return (0, 0, -40 * max(0, math.sin(t - 0.8 + (0 if name == 'legL2' else math.pi))), 1, 1, 1)
        if name == 'arm1':
            return (0, 0, -20 + 6 * math.sin(t), 1, 1, 1)
        if name == 'arm2':
            return (0, 0, 10, 1, 1, 1)
        if name == 'armR1':
            return (0, 0, 30 * math.sin(t + math.pi), 1, 1, 1)
        if name == 'pole':
            return (0, 0, 4 * math.sin(t), 1, 1, 1)
        return REST

    def vault_root(f, n):
        """plants the pole, swings up and over 2.4 units ahead, lands; from the landing frame the
        code has moved the zombie there, so the figure stands at its origin again."""
        if f >= LAND:
            return (0, 0, 0, 1, 1, 1)
        if f < TAKEOFF:
            return (-0.3 * f / TAKEOFF, 0, 0, 1, 1, 1)
        u = (f - TAKEOFF) / (LAND - TAKEOFF)
        x = -0.3 - (VAULT - 0.3) * ease(u)
        y = 1.5 * math.sin(math.pi * u)
        return (x, y, -70 * math.sin(math.pi * min(1, u * 1.2)), 1, 1, 1)

    def vault(name, f, n):
        u = (f - TAKEOFF) / (LAND - TAKEOFF)
        if name == 'pole':
            if f < TAKEOFF:
                return (0, 0, 30 * f / TAKEOFF, 1, 1, 1)
            if f < LAND:
                return (0, 0, 30 + 40 * u, 1, 1, 1)
            return (0, 0, 0, 1, 1, 0)
        if name in ('legL1', 'legR1'):
            return (0, 0, (50 if f < LAND else 0) * math.sin(math.pi * max(0, min(1, u))), 1, 1, 1)
        if name in ('legL2', 'legR2') and TAKEOFF <= f < LAND:
            return (0, 0, -30, 1, 1, 1)
        if name == 'body' and f >= LAND:
            s = math.sin(math.pi * (f - LAND) / (END - LAND + 1))
            return (0, -0.05 * s, 6 * s, 1 + 0.04 * s, 1 - 0.05 * s, 1)
        if name == 'arm1' and f < LAND:
            return (0, 0, -50 * min(1, f / TAKEOFF), 1, 1, 1)
        return REST

    def walk_without_pole(base):
        def pose(name, f, n):
            if name == 'pole':
                return (0, 0, 0, 1, 1, 0)
            return base(name, f, n)
        return pose

    steps = [(2, 'AnCanMove'), (18, 'AnDontMove'), (26, 'AnCanMove'), (42, 'AnDontMove')]
    r.seq('idel1', 48, Z.idle_pose(1), range(0, 48, 6))
    r.seq('run', 24, run, range(0, 24, 3), [(1, 'AnCanMove')])
    vk = list(range(0, TAKEOFF + 1, 3)) + list(range(TAKEOFF, LAND, 2)) + [LAND - 1, LAND, SETTLE, 38, END]
    r.seq('jump', END + 1, vault, vk,
          [(TAKEOFF, 'SpecialEvent'), (TAKEOFF + 2, 'SpecialEvent2'), (LAND - 6, 'SpecialEvent3'),
           (LAND, 'SpecialEvent5'), (SETTLE, 'SpecialEvent6'), (END, 'SpecialEvent4')], loop=False, root=vault_root)
    r.seq('walk1', 48, walk_without_pole(Z.walk_pose(1.0)), range(0, 48, 4), steps)
    r.seq('eat', 24, walk_without_pole(Z.eat_pose), [0, 4, 8, 12, Z.BITE, Z.BITE + 2, 18, 21], [(Z.BITE, 'Attack')])
    r.seq('dead1', 40, walk_without_pole(Z.dead_pose(True)), [0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 39],
          [(4, 'DropHead'), (39, 'Dead')], loop=False, root=Z.topple(True))
    r.params = {'Change': 0}
    r.default = 'idel1'
    eq = lambda c: [{'param': 'Change', 'op': 'equals', 'value': c}]
    # "run" is played by the code and left only by the vault: the walk code 11 it sets at its
    # start must not end the run; after the vault the code plays "walk1" itself
    r.transitions = [{'from': 'any', 'to': 'dead1', 'conditions': eq(31)},
                     {'from': 'run', 'to': 'jump', 'conditions': eq(41)},
                     {'from': 'walk1', 'to': 'eat', 'conditions': eq(21)},
                     {'from': 'eat', 'to': 'walk1', 'conditions': eq(11)},
                     {'from': 'dead1', 'to': 'idel1', 'conditions': eq(0)}]
    return r


# -- football players ------------------------------------------------------------------------------
def helmet_pic(stage, c):
    p = Part('helmet', (-14, -150))
    ball(p, -14, -146, 31, 30, c)
    p.s.path('M-46,-146 Q-14,-154 16,-146', None, lighter(c, 0.5), 5)          # the stripe
    p.s.path('M-46,-146 Q-14,-154 16,-146', None, darker(c, 0.6), 1.5)
    # the face guard: bars round the front of the face
    p.path('M-44,-150 Q-54,-136 -48,-118 M-46,-134 L-30,-134 M-48,-122 L-28,-122', None, '#8a9098', 4)
    p.s.circle(-2, -140, 5, darker(c, 0.6))
    if stage >= 1:
        p.s.path('M-10,-170 l6,10 l-4,8 M8,-160 l6,4', None, darker(c, 0.4), 3)
    if stage >= 2:
        p.s.path('M-24,-172 q-8,14 4,24 q10,-6 6,-22 z', darker(c, 0.55), darker(c, 0.35), 2)
        p.s.path('M4,-150 l10,10 l-2,10', None, darker(c, 0.35), 3)
    p.grow(-58, -180, 22, -112)
    return p


def football(name, jersey, helm):
    old = palette(COAT=jersey, TROUSER='#4a5f8a' if name == 'FootballZombie' else '#3a3a44')
    r = Rig(name, 'football player: helmet wear stages, shoulder pads, the arm that drops')
    a1, a2, a3 = body_set(r, r.dir)
    eo = Z.eyes_pic('open'); r.add(eo, 'head', '_EyeTex')
    helmets = [helmet_pic(i, helm) for i in range(3)]
    Z.set_box(*helmets)
    r.add(helmets[0], 'head', '_HelmetTex')
    pads = Part('pads', (0, -112))
    for cx, rx in ((-14, 22), (12, 20)):
        ball(pads, cx, -114, rx, 12, lighter(jersey, 0.15))
    pads.s.path('M-30,-104 L26,-104', None, '#f4f4f4', 3)
    r.add(pads, 'body')
    r.add(a1, 'body', '_Arm1Tex'); r.add(a2, 'arm1', '_Arm2Tex'); r.add(a3, 'arm2', '_Arm3Tex')
    for i in (1, 2):
        r.picture('helmet%d' % (i + 1), helmets[i])
    palette(**old)

    def charge(name, f, n):  # head down, shoulders first
        d = Z.walk_pose(1.0)(name, f, n)
        if name == 'body':
            return (d[0], d[1], d[2] + 10, d[3], d[4], 1)
        if name == 'head':
            return (d[0], d[1], d[2] + 6, 1, 1, 1)
        if name in ('legL1', 'legR1'):
            return (0, 0, d[2] * 1.5, 1, 1, 1)
        return d
    steps = [(1, 'AnCanMove'), (9, 'AnDontMove'), (13, 'AnCanMove'), (21, 'AnDontMove')]
    r.seq('idel1', 48, Z.idle_pose(1), range(0, 48, 6))
    r.seq('walk', 24, charge, range(0, 24, 2), steps)
    r.seq('swim', 48, Z.swim_pose, range(0, 48, 6))
    r.seq('eat', 24, Z.eat_pose, [0, 4, 8, 12, Z.BITE, Z.BITE + 2, 18, 21], [(Z.BITE, 'Attack')])
    r.seq('dead1', 40, Z.dead_pose(True), [0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 39], [(4, 'DropHead'), (39, 'Dead')],
          loop=False, root=Z.topple(True))
    r.seq('waterdead', 36, Z.sink_pose, [0, 5, 10, 15, 20, 25, 30], [(35, 'Dead')], loop=False)
    codes = [(11, 'walk'), (12, 'swim'), (21, 'eat'), (31, 'dead1'), (32, 'waterdead')]
    standard(r, codes)
    return r


def standard(r, codes):
    """"Change" codes into their states from any state; 0 back to "idel1"."""
    r.params = {'Change': 0}
    r.default = 'idel1'
    r.transitions = [{'from': 'any', 'to': s, 'conditions': [{'param': 'Change', 'op': 'equals', 'value': c}]} for c, s in codes]
    r.transitions += [{'from': s, 'to': 'idel1', 'conditions': [{'param': 'Change', 'op': 'equals', 'value': 0}]}
                      for s in dict((s, 1) for _, s in codes)]


# -- the yeti --------------------------------------------------------------------------------------
FUR = '#e6ebf2'


def fur(p, pts, c=FUR):
    """a shaggy outline: the volume's edge broken into tufts."""
    blob(p, pts, c)
    for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        p.s.path('M%.1f,%.1f l%.1f,%.1f' % (mx, my, (x1 - x0) * 0.15, 6), None, darker(c, 0.75), 2, 'stroke-opacity="0.8"')


def yeti():
    r = Rig('Yeti', 'yeti: shaggy white fur, the arm texture with and without the forearm')
    r.scale = 1.2
    old = palette(TROUSER='#d4dce6', SHOE='#9aa8ba', SKIN='#b8c8d8', SKIN_D='#98a8bc')
    lr, ll = Z.leg_pics('legR', 12), Z.leg_pics('legL', -6)
    for legs in (lr, ll):  # tufts of fur down the legs
        for q in legs:
            q.s.path('M%.1f,%.1f l-4,8 M%.1f,%.1f l5,8' % (q.pivot[0] - 6, q.pivot[1] + 6, q.pivot[0] + 4, q.pivot[1] + 12), None, darker(FUR, 0.7), 2)
    body = Part('body', (0, -62))
    fur(body, [(-30, -124), (-4, -132), (24, -122), (34, -94), (30, -62), (8, -50), (-20, -52), (-36, -72), (-40, -100)])
    body.s.path('M-20,-110 q6,10 0,20 M6,-116 q8,14 2,30 M-10,-80 q4,8 -2,16', None, darker(FUR, 0.8), 2)
    head = Part('head', (-8, -124))
    fur(head, [(-44, -150), (-30, -176), (-4, -182), (16, -168), (20, -144), (6, -124), (-24, -122), (-42, -132)])
    head.path(Z.smooth_d([(-46, -152), (-30, -160), (-16, -154), (-18, -136), (-36, -130), (-48, -138)]), head.s.lg('#c8d8e8', '#8a9cb4'), '#5a6a84', 2.5)
    for ex in (-38, -24):
        head.s.ellipse(ex, -150, 4.5, 5, '#f4f4e8', '#3a4a60', 1.5)
        head.s.circle(ex - 1, -149, 2, '#1a2030')
    jaw = Part('jaw', (-20, -134))
    jaw.path('M-20,-136 Q-30,-124 -46,-128 Q-48,-134 -44,-136 Z', jaw.s.lg('#a8b8cc', '#6a7a94'), '#4a5a74', 2.5)
    for x in (-42, -36, -30):
        jaw.s.path('M%d,-135 l2,4 l2,-4' % x, '#f4f4ec', None)
    back = Part('armR1', (10, -116))
    fur(back, [(18, -122), (0, -118), (-18, -104), (-40, -104), (-44, -94), (-20, -90), (2, -100), (20, -108)], darker(FUR, 0.9))
    arm = Part('arm', (-18, -114))
    fur(arm, [(-10, -124), (-28, -112), (-50, -106), (-66, -104), (-68, -92), (-50, -90), (-26, -96), (-6, -104)])
    Z.hand(arm, -68, -98, 10, '#b8c8d8')
    stump = Part('arm', (-18, -114))
    fur(stump, [(-10, -124), (-26, -114), (-36, -104), (-30, -94), (-14, -100), (-4, -108)])
    stump.s.ellipse(-34, -100, 5, 6, '#a8c0d8', '#5a6a84', 1.5)
    Z.set_box(arm, stump)
    r.add(back, 'body'); r.add(lr[0]); r.add(lr[1], 'legR1'); r.add(ll[0]); r.add(ll[1], 'legL1')
    r.add(body); r.add(head, 'body', '_HeadTex'); r.add(jaw, 'head', '_JawTex')
    r.add(arm, 'body', '_ArmTex')
    r.picture('arm_lost', stump)
    r.picture('shadow', shadow(w=124, h=30))
    palette(**old)

    def lumber(name, f, n):  # slow, heavy, swaying steps
        t = 2 * math.pi * f / n
        if name == 'body':
            return (0, -0.02 * abs(math.sin(t)), 4 + 5 * math.sin(t), 1 + 0.02 * abs(math.sin(t)), 1 - 0.03 * abs(math.sin(t)), 1)
        if name == 'head':
            return (0, 0, 4 * math.sin(t + 0.6), 1, 1, 1)
        if name in ('legL1', 'legR1'):
            return (0, 0, 16 * math.sin(t + (0 if name == 'legL1' else math.pi)), 1, 1, 1)
        if name in ('arm', 'armR1'):
            return (0, 0, -6 + 8 * math.sin(t + (math.pi if name == 'arm' else 0)), 1, 1, 1)
        if name == 'jaw':
            return (0, 0, -3 * abs(math.sin(t)), 1, 1, 1)
        return REST

    def maul(name, f, n):
        d = Z.eat_pose(name.replace('arm', 'arm1') if name == 'arm' else name, f, n)
        return d
    steps = [(3, 'AnCanMove'), (20, 'AnDontMove'), (27, 'AnCanMove'), (44, 'AnDontMove')]
    r.seq('idel1', 48, Z.idle_pose(1), range(0, 48, 6))
    r.seq('walk', 48, lumber, range(0, 48, 4), steps)
    r.seq('eat', 24, maul, [0, 4, 8, 12, Z.BITE, Z.BITE + 2, 18, 21], [(Z.BITE, 'Attack')])
    r.seq('dead1', 40, Z.dead_pose(True), [0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 39], [(4, 'DropHead'), (39, 'Dead')],
          loop=False, root=Z.topple(True))
    standard(r, [(11, 'walk'), (21, 'eat'), (31, 'dead1')])
    return r


# -- the ice resurfacer ---------------------------------------------------------------------------
HULL = '#8fa6bc'


def cover_pic(stage):
    """the machine's body: a boxy hull with the ice tank behind the seat; dents, a torn panel
    and a hanging bumper as it wears."""
    p = Part('cover', (10, 0))
    p.path('M-40,-18 L-40,-84 Q-38,-96 -24,-98 L60,-98 Q80,-96 82,-80 L84,-18 Q84,-8 72,-8 L-28,-8 Q-40,-8 -40,-18 Z',
           p.s.lg(lighter(HULL, 0.35), darker(HULL, 0.75), 0, 0, 0.3, 1), darker(HULL, 0.5), 3)
    p.path('M40,-98 L40,-150 Q42,-160 54,-160 L74,-160 Q84,-158 84,-146 L82,-98 Z', p.s.lg(lighter(HULL, 0.2), darker(HULL, 0.7), 0, 0, 1, 0),
           darker(HULL, 0.5), 3)  # the water tank
    p.s.rect(-30, -70, 60, 10, '#c8402a', darker('#c8402a', 0.6), 2, rx=3)   # a painted stripe
    p.s.path('M-36,-90 L76,-90', None, '#ffffff', 3, 'stroke-opacity="0.5"')
    for x in (-26, 0, 26, 52, 74):
        p.s.circle(x, -20, 3, darker(HULL, 0.6))
    p.s.rect(52, -150, 8, 44, '#ffffff', extra='fill-opacity="0.35"')
    p.rect(-50, -36, 14, 22, '#5a6470', '#3a424a', 2.5, rx=3)            # the front bumper
    if stage >= 1:
        p.s.path('M8,-86 q10,8 22,2 M60,-60 l10,8 l-6,10', None, darker(HULL, 0.45), 3)
        p.s.circle(-12, -44, 4, '#6a4a2a', extra='fill-opacity="0.7"')
    if stage >= 2:
        p.s.path('M10,-58 l24,-6 l6,24 l-22,10 z', '#3a3a40', darker(HULL, 0.4), 2)
        p.s.path('M62,-140 l10,14 l-8,8 M-20,-30 l14,10', None, darker(HULL, 0.35), 3)
    p.grow(-56, -166, 90, -4)
    return p


def roller_pic(flat):
    p = Part('wheel', (-44, -34))
    if flat:  # burst: sagging flat at the bottom, a torn flap
        p.path('M-78,-34 Q-78,-66 -44,-66 Q-10,-66 -10,-34 Q-10,-6 -30,-4 L-60,-4 Q-78,-6 -78,-34 Z',
               p.s.rg('#5a5a60', '#2a2a30'), '#1a1a1e', 3)
        p.s.path('M-60,-6 l-10,8 l14,-2', '#2a2a30', '#1a1a1e', 2)
    else:
        p.circle(-44, -34, 32, p.s.rg('#6a6a72', '#2a2a30', 0.35, 0.3, 0.8), '#1a1a1e', 3)
    p.circle(-44, -34, 14, p.s.rg('#d8dee4', '#8a949e'), '#4a525a', 2.5)
    for a in range(0, 360, 60):
        x, y = -44 + 9 * math.cos(math.radians(a)), -34 + 9 * math.sin(math.radians(a))
        p.s.circle(x, y, 2.2, '#4a525a')
    p.grow(-80, -70, -8, 0)
    return p


def glissor():
    r = Rig('Glissor', 'ice resurfacer: the machine at three wear stages, the roller whole and burst, its driver')
    old = palette(COAT='#6a5a48')
    body = Z.body_pic()
    head = Z.head_pic('head')
    palette(**old)
    covers = [cover_pic(i) for i in range(3)]
    Z.set_box(*covers)
    wheels = [roller_pic(False), roller_pic(True)]
    Z.set_box(*wheels)
    b1, b2 = Z.far_arm()
    a1, a2, a3 = Z.near_arm()
    # the driver sits in the seat: the body's hip at the top of the hull
    r.add(b1, 'body', '_ArmR1Tex'); r.add(b2, 'armR1', '_ArmR2Tex')
    r.add(body, 'cover')
    r.add(head, 'body', '_HeadTex'); r.add(Z.jaw_pic(), 'head', '_JawTex')
    r.add(Z.eyes_pic('open'), 'head', '_EyeTex')
    r.add(covers[0], None, '_CoverTex')
    r.add(wheels[0], 'cover', '_WheelTex')
    r.add(a1, 'body', '_Arm1Tex'); r.add(a2, 'arm1', '_Arm2Tex'); r.add(a3, 'arm2', '_Arm3Tex')
    for i in (1, 2):
        r.picture('cover%d' % (i + 1), covers[i])
    r.picture('flatWheel', wheels[1])
    stump = Z.near_arm(lost=True)
    Z.set_box(a1, stump)
    r.picture('arm1_lost', stump)
    smoke = Part('smoke', (0, 0))
    smoke.path(smooth_d([(-16, 4), (-20, -8), (-8, -18), (8, -16), (18, -4), (10, 8)]), smoke.s.rg('#b8b8b8', '#6a6a6a'), None)
    from lib import save as lsave
    svg, _, _ = smoke.svg()
    lsave(svg, r.dir + 'Smoke.svg', 'puff of smoke, particle of the worn-out machine', 'centre', 'Glissor.SmokePs')
    r.picture('shadow', shadow(w=150, h=30))
    # the driver's body pivot (0,-62) rests on the seat at (20,-98) of the hull: offset via the pose
    seat = (0.2 - 0.0, 0.36 - 0.0)

    def sit(name, f, n, extra=REST):
        if name == 'body':
            return (seat[0] + extra[0] - 0.1, seat[1] + extra[1], extra[2], 1, 1, 1)
        if name in ('arm1', 'armR1'):
            return (0, 0, -30 + extra[2], 1, 1, 1)
        return extra if name not in ('cover', 'wheel') else REST

    def drive(name, f, n):
        j = 1 if f % 2 else -1
        if name == 'wheel':
            return (0, 0, 360 * f / n * 2, 1, 1, 1)
        if name == 'cover':
            return (0, 0.006 * j, 0, 1, 1, 1)
        if name == 'body':
            return sit(name, f, n, (0, 0.008 * j, 2 * wave(f, n), 1, 1, 1))
        if name == 'head':
            return (0, 0, 4 * wave(f, n, 1, 0.5), 1, 1, 1)
        return sit(name, f, n)

    def ram(name, f, n):  # lurches forward on the bite frame
        k = math.sin(math.pi * f / (n - 1))
        if name == 'cover':
            return (-0.08 * k, 0, -3 * k, 1, 1, 1)
        if name == 'wheel':
            return (0, 0, 90 * f / n, 1, 1, 1)
        return sit(name, f, n, (0, 0, 6 * k, 1, 1, 1)) if name in ('body', 'arm1', 'armR1') else sit(name, f, n)

    def breakdown(side):
        def pose(name, f, n):  # the burst roller: shakes, sags on to its nose, gives up
            j = 1 if (f // 2) % 2 else -1
            u = ease(f / (n - 1))
            if name == 'cover':
                return (0.01 * j * (1 - u), -0.08 * u, side * 6 * u + 2 * j * (1 - u), 1, 1, 1)
            if name == 'head':
                return (0, 0, -10 * u + 6 * j, 1, 1, 1)
            return sit(name, f, n, (0, 0, 8 * j, 1, 1, 1)) if name in ('arm1', 'armR1') else sit(name, f, n)
        return pose
    r.seq('idel1', 48, drive, range(0, 48, 4))
    r.seq('walk1', 24, drive, range(0, 24, 1), [(0, 'AnCanMove')])
    r.seq('eat', 24, ram, [0, 4, 8, 12, 16, 20], [(12, 'SpecialEvent2')])
    r.seq('dead1', 30, breakdown(1), range(0, 30, 2), [(29, 'SpecialEvent')], loop=False)
    r.seq('dead2', 30, breakdown(-1), range(0, 30, 2), [(29, 'SpecialEvent')], loop=False)
    standard(r, [(11, 'walk1'), (21, 'eat'), (31, 'dead1'), (32, 'dead2')])
    return r


# -- the bobsled team ------------------------------------------------------------------------------
def sled_helmet(stage):
    """a rounded racing helmet worn high, goggles pushed up on its front."""
    p = Part('bucket', (-14, -160))
    c = '#c8a03a'
    ball(p, -14, -164, 30, 20, c)
    p.s.path('M-42,-160 Q-14,-150 14,-160', None, '#3a2a1a', 6)   # the goggle strap
    p.circle(-38, -160, 7, p.s.rg('#8ac8e8', '#2a5a8a'), '#1a2a3a', 2.5)
    p.s.path('M-36,-184 Q-14,-192 10,-180', None, '#f4f4f4', 4)
    if stage >= 1:
        p.s.path('M0,-182 l6,8 l-4,8', None, darker(c, 0.45), 3)
    if stage >= 2:
        p.s.path('M-22,-182 q-6,12 6,18 q8,-8 2,-18 z', darker(c, 0.55), darker(c, 0.35), 2)
    p.grow(-50, -190, 20, -140)
    return p


def bobsled():
    old = palette(COAT='#3e5e90', TROUSER='#5a4430', SHOE='#2a2a30')
    r = Rig('BobsledZombie', 'bobsled rider: winter jacket and scarf, helmet wear stages, the arm texture')
    legs_r, legs_l = Z.leg_pics('legR', 10), Z.leg_pics('legL', -4)
    b1, b2 = Z.far_arm()
    body = Z.body_pic()
    body.s.path('M-24,-118 Q-4,-108 20,-118 L22,-110 Q-4,-100 -26,-110 Z', '#c83a30', '#7a1a14', 2)  # the scarf
    body.s.path('M-20,-110 L-26,-86 L-16,-86 L-12,-108', '#c83a30', '#7a1a14', 2)
    arm = Part('arm', (-16, -110))
    Z.limb(arm, -16, -110, -32, -92, 10, 9, Z.COAT, cuff=darker(Z.COAT, 0.6))
    Z.limb(arm, -32, -92, -56, -96, 7, 6, Z.SKIN)
    Z.hand(arm, -60, -96, 10, Z.SKIN)
    stump = Part('arm', (-16, -110))
    Z.limb(stump, -16, -110, -26, -96, 10, 9, Z.COAT)
    stump.s.ellipse(-30, -94, 4, 3, '#b8d09a', darker(Z.SKIN, 0.6), 1.5)
    Z.set_box(arm, stump)
    helmets = [sled_helmet(i) for i in range(3)]
    Z.set_box(*helmets)
    r.add(b1, 'body', '_ArmR1Tex'); r.add(b2, 'armR1', '_ArmR2Tex')
    r.add(legs_r[0]); r.add(legs_r[1], 'legR1'); r.add(legs_l[0]); r.add(legs_l[1], 'legL1')
    r.add(body); r.add(Z.head_pic('head'), 'body', '_HeadTex'); r.add(Z.jaw_pic(), 'head', '_JawTex')
    r.add(Z.eyes_pic('open'), 'head', '_EyeTex')
    r.add(helmets[0], 'head', '_BucketTex')
    r.add(arm, 'body', '_ArmTex')
    for i in (1, 2):
        r.picture('bucket%d' % (i + 1), helmets[i])
    r.picture('arm_lost', stump)
    r.picture('shadow', shadow(w=96, h=24))
    palette(**old)

    def push(name, f, n):  # bent low, both hands forward on the sled, feet scrabbling
        t = 2 * math.pi * f / n
        if name == 'body':
            return (0, -0.04, 24, 1, 1, 1)
        if name in ('legL1', 'legR1'):
            return (0, 0, 30 * math.sin(t + (0 if name == 'legL1' else math.pi)) - 10, 1, 1, 1)
        if name in ('legL2', 'legR2'):
            return (0, 0, -30 * max(0, math.sin(t - 0.8 + (0 if name == 'legL2' else math.pi))), 1, 1, 1)
        if name in ('arm', 'armR1'):
            return (0, 0, -20 + 4 * math.sin(t), 1, 1, 1)
        if name == 'head':
            return (0, 0, -14, 1, 1, 1)
        return REST

    def one_arm(pose):
        return lambda name, f, n: pose('arm1' if name == 'arm' else name, f, n)
    steps = [(2, 'AnCanMove'), (18, 'AnDontMove'), (26, 'AnCanMove'), (42, 'AnDontMove')]
    r.seq('idel1', 48, one_arm(Z.idle_pose(1)), range(0, 48, 6))
    r.seq('push', 24, push, range(0, 24, 3), [(1, 'AnCanMove')])
    r.seq('walk1', 48, one_arm(Z.walk_pose(1.0)), range(0, 48, 4), steps)
    r.seq('eat', 24, one_arm(Z.eat_pose), [0, 4, 8, 12, Z.BITE, Z.BITE + 2, 18, 21], [(Z.BITE, 'Attack')])
    r.seq('dead1', 40, one_arm(Z.dead_pose(True)), [0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 39],
          [(4, 'DropHead'), (39, 'Dead')], loop=False, root=Z.topple(True))
    standard(r, [(11, 'walk1'), (21, 'eat'), (31, 'dead1')])
    return r


def kinds():
    return [paper_zombie(), polevaulter(), football('FootballZombie', '#3e5a9a', '#b83a30'),
            football('BlackFootball', '#2e2e36', '#26262c'), yeti(), glissor(), bobsled()]
