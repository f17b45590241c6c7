# The rest of the zombie roster on the shared body: the bungee jumper with its cord and target,
# the dance king and his backup dancer with the spotlight, the digger with its tunnel, dirt and
# question mark, the pogo jumper, the balloon zombie, the jack-in-the-box zombie, the ladder
# carrier with the ladder it leaves on a cell, the imp, the swamp zombie with its headgear and
# door, and the ghost. The giants, the crocodile, the catapult and the pool riders are in
# zombies2_heavy.py. Run through zombies.py (index.py runs that).
import math
import lib
import zombies as Z
from lib import darker, lighter, mix
from plants_lib import Part, ball, blob, smooth_d, poly_d, ell_pts, shadow, star_pts
from zombies_rig import Rig, wave, ease, REST
from zombies_more import palette, body_set, standard
import volume

STEPS = [(2, 'AnCanMove'), (18, 'AnDontMove'), (26, 'AnCanMove'), (42, 'AnDontMove')]
DEAD_KEYS = [0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 39]
EAT_KEYS = [0, 4, 8, 12, Z.BITE, Z.BITE + 2, 18, 21]
NEAR_ARM = ('arm1', 'arm2', 'arm3')
ROOTS = ('legL1', 'legR1', 'body')  # the shared body's parts without a parent


# -- helpers ---------------------------------------------------------------------------------------
def limb(p, x0, y0, x1, y1, w0, w1, c, cuff=None):
    """the shared body's tapered limb, its picture kept to the box of the limb itself (the
    shared one also takes in the arc flags of its path as points)."""
    before = list(p.box)
    Z.limb(p, x0, y0, x1, y1, w0, w1, c, cuff)
    m = 4
    box = [min(x0 - w0, x1 - w1) - m, min(y0 - w0, y1 - w1) - m, max(x0 + w0, x1 + w1) + m, max(y0 + w0, y1 + w1) + m]
    p.box = [min(before[0], box[0]), min(before[1], box[1]), max(before[2], box[2]), max(before[3], box[3])]


def part(r, name):
    for p, _ in r.parts:
        if p.name == name:
            return p
    raise KeyError(name)


def about(px, py, rot, dx=0.0, dy=0.0):
    """a whole-figure pose: turned by rot degrees about (px, py) (world units from the feet),
    then moved by (dx, dy)."""
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    return (px - (c * px - s * py) + dx, py - (s * px + c * py) + dy, rot, 1, 1, 1)


def add(d, dx=0.0, dy=0.0, rot=0.0, sx=1.0, sy=1.0, a=1.0):
    """a pose delta with an extra offset, turn, scale and alpha."""
    d = d or REST
    return (d[0] + dx, d[1] + dy, d[2] + rot, d[3] * sx, d[4] * sy, d[5] * a)


def hidden(pose, names):
    """the pose with the named parts drawn at alpha 0."""
    def p(name, f, n):
        d = pose(name, f, n) or REST
        return add(d, a=0) if name in names else d
    return p


def lifted(pose, dy, roots=ROOTS):
    """the pose with the figure's root parts raised by dy(f, n) world units."""
    def p(name, f, n):
        d = pose(name, f, n) or REST
        return add(d, dy=dy(f, n)) if name in roots else d
    return p


def span_at(pts, y, inset=4):
    """the x range a closed outline through control points covers at height y (a little inside)."""
    xs = []
    for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
        if (y0 - y) * (y1 - y) <= 0 and y0 != y1:
            xs.append(x0 + (x1 - x0) * (y - y0) / (y1 - y0))
    if len(xs) < 2:
        return None
    return min(xs) + inset, max(xs) - inset


BODY_PTS = [(-22, -118), (-6, -122), (18, -116), (26, -92), (24, -64), (10, -54), (-14, -56), (-28, -70), (-30, -96)]


def stripes(p, ys, c, w, pts=BODY_PTS, inset=5):
    for y in ys:
        s = span_at(pts, y, inset)
        if s:
            p.s.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (s[0], y, (s[0] + s[1]) / 2, y + 3, s[1], y), None, c, w)


def flare(low, dx, c):
    """bell-bottom trousers: the shin widens over the top of the shoe."""
    x = -8 + dx
    low.path('M%.1f,-34 L%.1f,-34 L%.1f,-6 Q%.1f,-2 %.1f,-6 Z' % (x - 8, x + 8, x + 14, x, x - 16),
             low.s.lgu(lighter(c, 0.3), darker(c, 0.8), x - 16, -20, x + 14, -20), darker(c, 0.55), 3)
    low.s.path('M%.1f,-10 Q%.1f,-6 %.1f,-10' % (x - 12, x, x + 10), None, darker(c, 0.65), 2)


def legs_with(r, legs_r, legs_l):
    r.add(legs_r[0]); r.add(legs_r[1], 'legR1'); r.add(legs_l[0]); r.add(legs_l[1], 'legL1')


def near_arm_set(r, a1, a2, a3):
    r.add(a1, 'body', '_Arm1Tex'); r.add(a2, 'arm1', '_Arm2Tex'); r.add(a3, 'arm2', '_Arm3Tex')


def save_pic(part_, rel, what, pivot, obj):
    svg, size, piv = part_.svg()
    lib.save(svg, rel, what, pivot, obj)
    return size, piv


def transitions(r, codes, back=None):
    """"Change" codes into their states from any state; back: (from, code, to) extra edges."""
    r.params = {'Change': 0}
    r.default = r.default or 'idel1'
    eq = lambda c: [{'param': 'Change', 'op': 'equals', 'value': c}]
    r.transitions = [{'from': 'any', 'to': s, 'conditions': eq(c)} for c, s in codes]
    for a, c, b in back or ():
        r.transitions.append({'from': a, 'to': b, 'conditions': eq(c)})


def dead_seq(r, pose=None, events=None, name='dead1'):
    r.seq(name, 40, pose or Z.dead_pose(True), DEAD_KEYS,
          events or [(4, 'DropHead'), (24, 'AnimFailSound'), (39, 'Dead')], loop=False, root=Z.topple(True))


# -- the bungee jumper ----------------------------------------------------------------------------
RING = (0.14, 1.24)   # where the cord meets the harness, from the feet (world units)


def aviator_head():
    h = Z.head_pic('head')
    cap = '#7a4a26'
    h.path('M-43,-146 Q-46,-178 -12,-181 Q20,-178 16,-146 Q-14,-156 -43,-146 Z',
           h.s.lg(lighter(cap, 0.35), darker(cap, 0.8), 0.1, 0, 0.7, 1), darker(cap, 0.55), 3)
    h.s.path('M-30,-176 Q-14,-182 4,-176', None, lighter(cap, 0.5), 2.5, 'stroke-opacity="0.7"')
    h.s.path('M-14,-181 L-14,-152', None, darker(cap, 0.6), 2, 'stroke-opacity="0.7"')   # the seam
    h.path('M10,-150 Q18,-140 14,-122 Q6,-120 4,-130 Z', h.s.lg(lighter(cap, 0.2), darker(cap, 0.7)), darker(cap, 0.55), 2.5)  # ear flap
    # goggles pushed up on the cap: strap, two round lenses in brass rims
    h.s.path('M-44,-160 Q-14,-170 16,-158', None, '#3a2a1a', 5)
    for gx, gy in ((-36, -163), (-18, -166)):
        h.circle(gx, gy, 8, h.s.rg('#bfe8f8', '#3a7aa8', 0.35, 0.3, 0.8), '#8a6a2a', 3)
        h.s.ellipse(gx - 3, gy - 3, 3, 2, '#ffffff', extra='fill-opacity="0.8"')
    return h


def bungee_body(r):
    b = part(r, 'body')
    strap = '#5a3a1e'
    for d in ('M-16,-118 Q-12,-92 -8,-62', 'M10,-118 Q6,-92 2,-62'):
        b.s.path(d, None, darker(strap, 0.7), 8)
        b.s.path(d, None, strap, 5)
    b.s.path('M-27,-96 Q-6,-92 24,-96', None, darker(strap, 0.7), 8)
    b.s.path('M-27,-96 Q-6,-92 24,-96', None, strap, 5)
    b.s.rect(-10, -100, 10, 9, '#c8c8cc', '#5a5e66', 2, rx=2)          # buckle
    b.s.path('M-26,-64 Q-6,-58 22,-64', None, strap, 6)                 # leg loops' belt
    # the back ring the cord is clipped to
    b.circle(14, -124, 5, None, '#5a5e66', 4)
    b.s.circle(14, -124, 5, None, '#c8ccd4', 2)


def cord_pic():
    """the elastic cord: a red and cream braid from the harness ring up past the top of the view;
    its snap hook sits on the ring, drawn behind the body; the hanging sway turns about the ring."""
    p = Part('cord', (0, 0))
    top, bot, w = -1400, 0, 5
    p.rect(-w, top, 2 * w, bot - top, p.s.lgu('#f4e8d0', '#b8a888', -w, 0, w, 0), '#6a4a3a', 2)
    d = ''
    for y in range(top, bot - 8, 14):
        d += 'M%d,%d L%d,%d ' % (-w + 1, y + 10, w - 1, y)
    p.s.path(d, None, '#c8322a', 4)
    p.s.path('M%d,%d L%d,%d' % (-w + 2, top, -w + 2, bot - 10), None, '#ffffff', 1.5, 'stroke-opacity="0.55"')
    # the snap hook at its foot
    p.path('M-6,-22 Q-10,-4 0,-2 Q10,-4 6,-22', None, '#4a4e56', 5)
    p.s.path('M-6,-22 Q-10,-4 0,-2 Q10,-4 6,-22', None, '#c8ccd4', 2.5)
    p.rect(-7, -34, 14, 12, p.s.lg('#d8dce4', '#7a8088'), '#4a4e56', 2, rx=3)
    return p


def target_pic():
    """the marker that falls on the target cell: rings on the ground, seen at a slant."""
    p = Part('target', (0, 0))
    p.ellipse(0, 2, 52, 19, '#000000', None, 0, 'fill-opacity="0.25"')
    for rx, c in ((48, '#c8322a'), (36, '#f4ece0'), (24, '#c8322a'), (11, '#f4ece0')):
        p.ellipse(0, 0, rx, rx * 0.36, p.s.rg(lighter(c, 0.3), c, 0.4, 0.3, 0.8), darker(c, 0.55), 2.5)
    for a in (0, 90, 180, 270):
        x, y = 58 * math.cos(math.radians(a)), 21 * math.sin(math.radians(a))
        p.path('M%.1f,%.1f L%.1f,%.1f' % (x * 0.8, y * 0.8, x * 1.05, y * 1.05), None, '#7a1a14', 4)
    p.s.ellipse(-14, -6, 14, 3, '#ffffff', extra='fill-opacity="0.45"')
    return p


def bungee():
    old = palette(COAT='#3a5f96', TROUSER='#34568a', SHOE='#2a2a30')
    r = Rig('BungiZombie', 'bungee jumper: blue jump suit, harness, aviator cap and goggles; the cord and the target')
    a1, a2, a3 = body_set(r, r.dir, aviator_head())
    r.add(Z.eyes_pic('open'), 'head', '_EyeTex')
    bungee_body(r)
    near_arm_set(r, a1, a2, a3)
    palette(**old)
    cord = cord_pic()
    save_pic(cord, r.dir + 'cord.svg', 'the bungee cord (0.1 x 14): braid up from the harness ring, snap hook at the foot',
             'bottom centre: the snap hook on the harness ring', 'BungiZombie child "BungeeCord"')
    save_pic(target_pic(), r.dir + 'target.svg', 'target rings that fall on the cell the bungee zombie robs', 'centre',
             'BungeeTarget')
    ring = RING

    def hang_limbs(name, f, n, reach=0.0, kick=0.0):
        s = wave(f, n)
        if name in ('legL1', 'legR1'):  # knees a little back, toes hanging down
            return (0, 0, (-12 if name == 'legL1' else -18) + 6 * s * (1 if name == 'legL1' else -1) + kick, 1, 1, 1)
        if name in ('legL2', 'legR2'):
            return (0, 0, 38 + 5 * wave(f, n, 1, 0.7) - kick * 0.5, 1, 1, 1)
        if name in ('arm1', 'armR1'):
            return (0, 0, 40 + 50 * reach + 6 * wave(f, n, 1, 1.2) * (1 if name == 'arm1' else -1), 1, 1, 1)
        if name in ('arm2', 'armR2'):
            return (0, 0, -10 + 10 * wave(f, n, 2) + 20 * reach, 1, 1, 1)
        if name == 'head':
            return (0, 0, 12 + 4 * wave(f, n, 1, 0.5) + 10 * reach, 1, 1, 1)
        if name == 'jaw':
            return (0, 0, -6 - 4 * abs(s), 1, 1, 1)
        if name == 'body':
            return (0, 0, 3 * wave(f, n, 1, 0.3), 1 + 0.02 * s, 1 - 0.02 * s, 1)
        return REST

    def idle(name, f, n):
        return hang_limbs(name, f, n)

    def idle_root(f, n):
        return about(ring[0], ring[1], 5 * wave(f, n))

    def drop(name, f, n):  # arms thrown up, legs straight, flapping in the rush of air
        j = wave(f, n, 2)
        if name in ('arm1', 'armR1'):  # spread up and out
            return (0, 0, (-48 if name == 'arm1' else -62) + 10 * j * (1 if name == 'arm1' else -1), 1, 1, 1)
        if name in ('arm2', 'armR2'):
            return (0, 0, 14 + 12 * j, 1, 1, 1)
        if name in ('legL1', 'legR1'):
            return (0, 0, -8 + 4 * j * (1 if name == 'legL1' else -1), 1, 1, 1)
        if name in ('legL2', 'legR2'):
            return (0, 0, 30, 1, 1, 1)
        if name == 'head':
            return (0, 0, -10 + 3 * j, 1, 1, 1)
        if name == 'jaw':
            return (0, -0.02, -20, 1, 1, 1)
        if name == 'body':
            return (0, 0, 0, 0.98, 1.04, 1)
        return REST

    def hang(name, f, n):
        return hang_limbs(name, f, n, reach=0.3)

    def hang_root(f, n):  # the cord still springs: a bob that the body follows
        return about(ring[0], ring[1], 3 * wave(f, n), dy=0.05 * wave(f, n, 1, 0.5))

    GRAB = 14

    def snatch(name, f, n):
        if f <= GRAB:
            k = ease(f / GRAB)
            d = hang_limbs(name, f, n, reach=0.3 + 0.7 * k, kick=-10 * k)
            return d
        u = ease((f - GRAB) / (n - 1 - GRAB))
        if name in ('arm1', 'armR1'):
            return (0, 0, 90 - 110 * u, 1, 1, 1)      # pulls the loot up to its chest
        if name in ('arm2', 'armR2'):
            return (0, 0, 10 + 50 * u, 1, 1, 1)
        if name in ('legL1', 'legR1'):
            return (0, 0, (-10 - 30 * u) * (1 if name == 'legL1' else 0.7), 1, 1, 1)
        if name in ('legL2', 'legR2'):
            return (0, 0, 30 * u, 1, 1, 1)
        if name == 'head':
            return (0, 0, 20 - 30 * u, 1, 1, 1)
        if name == 'jaw':
            return (0, -0.02 * (1 - u), -16 * (1 - u), 1, 1, 1)
        return REST

    def snatch_root(f, n):
        k = ease(f / GRAB) if f <= GRAB else 1 - ease((f - GRAB) / (n - 1 - GRAB))
        return about(ring[0], ring[1], 16 * k, dy=-0.12 * k)

    r.seq('idel1', 48, idle, range(0, 48, 4), root=idle_root)
    r.seq('drop', 24, drop, range(0, 24, 3))
    r.seq('hang', 48, hang, range(0, 48, 4), root=hang_root)
    r.seq('snatch', 30, snatch, [0, 4, 8, 11, GRAB, 16, 19, 22, 25, 29], [(GRAB, 'SpecialEvent')], loop=False,
          root=snatch_root)
    # "drop" and "idel1" are played by the code; the arrival and the snatch are its codes
    transitions(r, [(41, 'hang'), (42, 'snatch')])
    return r


# -- the dance king and his backup dancer ---------------------------------------------------------
def hair_mass(name, c, cx, cy, rx, ry, bumps=11, seed=0.0):
    """a round mass of hair behind the head: a lumpy outline, curls of texture."""
    p = Part(name, (-8, -116))
    pts = []
    for i in range(bumps * 2):
        a = 2 * math.pi * i / (bumps * 2) + seed
        k = 1.0 if i % 2 == 0 else 0.9
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    blob(p, pts, c, sheen=False)
    for i in range(bumps):
        a = 2 * math.pi * (i + 0.5) / bumps + seed
        x, y = cx + rx * 0.6 * math.cos(a), cy + ry * 0.6 * math.sin(a)
        p.s.path('M%.1f,%.1f q4,-6 9,-1' % (x - 4, y + 2), None, lighter(c, 0.3), 2.5, 'stroke-opacity="0.7"')
    p.s.ellipse(cx - rx * 0.35, cy - ry * 0.45, rx * 0.3, ry * 0.16, '#ffffff', extra='fill-opacity="0.18"')
    return p


def crown_pic():
    p = Part('crown', (-10, -190))
    gold = '#e8b838'
    d = 'M-34,-186 L-38,-214 L-26,-198 L-12,-222 L0,-198 L12,-214 L10,-186 Q-12,-180 -34,-186 Z'
    p.path(d, p.s.lg(lighter(gold, 0.45), darker(gold, 0.75), 0, 0, 0.6, 1), darker(gold, 0.5), 3)
    p.s.path('M-34,-190 Q-12,-184 10,-190', None, darker(gold, 0.6), 3)
    for x, y, c in ((-24, -192, '#c8322a'), (-12, -194, '#3a7ad8'), (0, -192, '#c8322a')):
        p.s.circle(x, y, 3.2, c, darker(c, 0.5), 1.2)
    for x, y in ((-38, -214), (-12, -222), (12, -214)):
        p.s.circle(x, y, 3, lighter(gold, 0.5), darker(gold, 0.5), 1.2)
    p.s.path('M-30,-200 L-28,-210', None, '#ffffff', 2, 'stroke-opacity="0.6"')
    return p


def front_hair(h, c, pts):
    h.path(smooth_d(pts, close=False), None, darker(c, 0.7), 7)
    h.s.path(smooth_d(pts, close=False), None, c, 4)


def king_body(r):
    b = part(r, 'body')
    gold = '#e8b838'
    # sequins: a scatter of glints over the jacket
    for i, (x, y) in enumerate([(-22, -104), (-14, -80), (14, -108), (18, -86), (8, -70), (-24, -76), (4, -98), (20, -72),
                                (-18, -66), (12, -60), (-8, -112)]):
        b.s.circle(x, y, 1.8 if i % 2 else 1.2, '#ffffff', extra='fill-opacity="0.75"')
    b.s.path('M-20,-116 L-8,-86 L-16,-70', None, gold, 2.5)                      # gold lapel trim
    b.s.path('M6,-116 L-2,-88', None, gold, 2.5)
    # a wide white shirt collar laid over the lapels, a medallion on the open chest
    b.s.path('M-18,-118 L-34,-104 L-16,-108 Z M4,-118 L18,-104 L2,-108 Z', Z.SHIRT, darker(Z.SHIRT, 0.6), 2)
    b.s.path('M-16,-116 Q-6,-100 2,-116', None, gold, 1.8)
    b.circle(-6, -100, 5.5, b.s.rg(lighter(gold, 0.5), gold), darker(gold, 0.5), 2)


def king_head():
    h = Z.head_pic('head')
    front_hair(h, '#2a2018', [(-40, -156), (-30, -166), (-14, -170), (4, -166)])
    h.s.path('M-40,-152 Q-44,-138 -38,-128', None, '#2a2018', 4)               # sideburn
    return h


def dancer_body(r):
    b = part(r, 'body')
    # the fringe along the jacket's hem and the open collar of the orange shirt
    for x in range(-24, 22, 5):
        y = -58 + 0.02 * (x + 2) ** 2 * 0.2
        b.s.path('M%d,%d l-1,10' % (x, y - 2), None, darker(Z.COAT, 0.65), 2.5)
    b.s.path('M-18,-118 L-32,-106 L-14,-110 Z M4,-118 L16,-106 L2,-110 Z', Z.SHIRT, darker(Z.SHIRT, 0.6), 2)
    b.s.path('M-26,-96 L22,-96', None, darker(Z.COAT, 0.7), 2, 'stroke-opacity="0.6"')


def dancer_head():
    h = Z.head_pic('head')
    front_hair(h, '#5a3a1e', [(-42, -150), (-34, -164), (-20, -168), (-4, -164), (6, -156)])
    h.s.path('M-44,-156 Q-14,-166 14,-156', None, '#7a1a14', 7)                 # the headband
    h.s.path('M-44,-156 Q-14,-166 14,-156', None, '#d8423a', 4)
    h.s.path('M12,-156 q10,4 12,14 M12,-154 q6,8 4,18', None, '#d8423a', 3)      # its tails
    return h


def dance_set(r, head, hair, body_fn, flares):
    legs_r, legs_l = Z.leg_pics('legR', 10), Z.leg_pics('legL', -4)
    for low, dx in ((legs_r[1], 10), (legs_l[1], -4)):
        flare(low, dx, flares)
    b1, b2 = Z.far_arm()
    a1, a2, a3 = Z.near_arm()
    stump = Z.near_arm(lost=True)
    Z.set_box(a1, stump)
    r.add(hair, 'head')
    r.add(b1, 'body', '_ArmR1Tex'); r.add(b2, 'armR1', '_ArmR2Tex')
    legs_with(r, legs_r, legs_l)
    r.add(Z.body_pic())
    body_fn(r)
    r.add(head, 'body', '_HeadTex')
    r.add(Z.jaw_pic(), 'head', '_JawTex')
    r.add(Z.eyes_pic('open'), 'head', '_EyeTex')
    near_arm_set(r, a1, a2, a3)
    r.picture('arm1_lost', stump)
    r.picture('shadow', shadow(w=96, h=24))


def strut(name, f, n):
    """the dance walk: a bounce on every step, shoulders rolling, a snap of the hands."""
    d = Z.walk_pose(1.0)(name, f, n)
    t = 2 * math.pi * f / n
    if name == 'body':
        return (d[0], d[1] - 0.015 * abs(math.sin(2 * t)), d[2] + 4 * math.sin(t), d[3], d[4], 1)
    if name == 'head':
        return (0, 0, 8 * math.sin(2 * t), 1, 1, 1)
    if name in ('arm1', 'armR1'):
        return (0, 0, (-22 if name == 'arm1' else 10) + 18 * math.sin(t + (0 if name == 'arm1' else math.pi)), 1, 1, 1)
    if name in ('arm2', 'armR2'):
        return (0, 0, -8 + 14 * max(0, math.sin(2 * t)), 1, 1, 1)
    return d


def arm_raise(name, f, n):
    """one beat: the near arm shoots up to point at the sky ahead, the other hand on the hip, the
    hip thrown out, and back."""
    u = ease(f / 10) if f <= 10 else (1.0 if f <= 17 else 1 - 0.5 * ease((f - 17) / (n - 1 - 17)))
    k = 0.5 + 0.5 * u if f <= 10 else u
    if name == 'arm1':      # up and forward, past the chin, clear of the eyes
        return (0, 0, -52 * k, 1, 1, 1)
    if name == 'arm2':
        return (0, 0, -6 * k, 1, 1, 1)
    if name == 'armR1':     # the other hand on the hip
        return (0, 0, 50 * k, 1, 1, 1)
    if name == 'armR2':
        return (0, 0, -70 * k, 1, 1, 1)
    if name == 'body':
        return (0.02 * k, -0.01 * k, -8 * k, 1 + 0.02 * k, 1 - 0.02 * k, 1)
    if name == 'head':
        return (0, 0, -10 * k, 1, 1, 1)
    if name == 'legL1':
        return (0, 0, 18 * k, 1, 1, 1)
    if name == 'legL2':
        return (0, 0, -14 * k, 1, 1, 1)
    if name == 'legR1':
        return (0, 0, -6 * k, 1, 1, 1)
    if name == 'jaw':
        return (0, 0, -8 * k, 1, 1, 1)
    return REST


SUMMON, POINT_END = 16, 47


def point(name, f, n):
    """throws the arm up, then points down at the ground ahead where the dancers rise."""
    if f <= 10:
        up, down = ease(f / 10), 0.0
    elif f <= SUMMON:
        up, down = 1 - ease((f - 10) / 6), ease((f - 10) / 6)
    elif f < 40:
        up, down = 0.0, 1.0
    else:
        up, down = 0.0, 1 - ease((f - 40) / 7)
    shake = 3 * math.sin(f * 1.7) if SUMMON <= f < 40 else 0
    if name == 'arm1':      # flung up at the sky, then brought down to point at the ground ahead
        return (0, 0, -52 * up + 30 * down + shake, 1, 1, 1)
    if name == 'arm2':
        return (0, 0, -6 * up - 10 * down, 1, 1, 1)
    if name == 'armR1':
        return (0, 0, 50 * (up + down), 1, 1, 1)
    if name == 'armR2':
        return (0, 0, -70 * (up + down), 1, 1, 1)
    if name == 'body':
        return (0, 0, -6 * up + 8 * down, 1, 1, 1)
    if name == 'head':
        return (0, 0, -8 * up + 14 * down, 1, 1, 1)
    if name == 'jaw':
        return (0, -0.02 * down, -16 * down, 1, 1, 1)
    if name in ('legL1', 'legR1'):
        return (0, 0, (14 if name == 'legL1' else -8) * down, 1, 1, 1)
    return REST


def spotlight_pic():
    """the cone of stage light over the king: white, tinted by the code; strongest on the floor."""
    p = Part('spotlight', (0, 0), skin=False)
    p.path('M-16,-470 L16,-470 L92,0 L-92,0 Z', p.s.lg('#ffffff', '#ffffff', 0, 0, 0, 1, 0.04, 0.42), None, 0)
    p.s.path('M-16,-470 L-92,0 M16,-470 L92,0', None, '#ffffff', 3, 'stroke-opacity="0.25"')
    p.ellipse(0, 0, 96, 26, p.s.rg('#ffffff', '#ffffff', 0.5, 0.5, 0.5, 0.7, 0), None, 0)
    p.s.ellipse(0, 0, 50, 13, '#ffffff', extra='fill-opacity="0.35"')
    return p


def vortel():
    old = palette(COAT='#2e4fa8', TROUSER='#ece4d0', SHIRT='#f4f0e6', SHOE='#e8e4dc')
    r = Rig('VortelZombie', 'dance king: sequined blue suit, bell-bottoms, afro and crown; the spotlight cone')
    dance_set(r, king_head(), hair_mass('hair', '#2a2018', -12, -160, 42, 36), king_body, Z.TROUSER)
    r.add(crown_pic(), 'head')
    palette(**old)
    save_pic(spotlight_pic(), r.dir + 'spotlight.svg', 'cone of stage light (white, tinted per colour step) with its pool on the floor',
             'feet: centre of the floor pool', 'VortelZombie child "Spotlight"')
    steps = [(1, 'SpecialEvent4'), (3, 'SpecialEvent5'), (18, 'AnDontMove'), (25, 'SpecialEvent4'), (27, 'SpecialEvent5'),
             (42, 'AnDontMove')]
    r.seq('idel1', 48, Z.idle_pose(1), range(0, 48, 6))
    r.seq('walk', 48, strut, range(0, 48, 3), steps)
    r.seq('eat', 24, Z.eat_pose, EAT_KEYS, [(Z.BITE, 'Attack')])
    r.seq('point', 48, point, [0, 4, 8, 10, 13, SUMMON, 20, 24, 28, 32, 36, 40, 44, POINT_END],
          [(SUMMON, 'SpecialEvent2'), (POINT_END, 'SpecialEvent3')], loop=False)
    r.seq('armraise', 24, arm_raise, [0, 3, 6, 8, 10, 12, 14, 17, 20, 23], [(12, 'SpecialEvent')])
    dead_seq(r)
    standard(r, [(11, 'walk'), (21, 'eat'), (31, 'dead1'), (41, 'point'), (42, 'armraise')])
    return r


def dancer():
    old = palette(COAT='#8a5a2e', TROUSER='#4060a8', SHIRT='#f0a030')
    r = Rig('DancerZombie', 'backup dancer: fringed suede jacket, orange shirt, flares, headband')
    dance_set(r, dancer_head(), hair_mass('hair', '#5a3a1e', -12, -150, 34, 28, 9, 0.4), dancer_body, Z.TROUSER)
    palette(**old)
    steps = [(1, 'SpecialEvent2'), (3, 'SpecialEvent3'), (5, 'SpecialEvent4'), (18, 'AnDontMove'), (25, 'SpecialEvent2'),
             (27, 'SpecialEvent3'), (42, 'AnDontMove')]
    r.seq('idel1', 48, Z.idle_pose(1), range(0, 48, 6))
    r.seq('walk', 48, strut, range(0, 48, 3), steps)
    r.seq('eat', 24, Z.eat_pose, EAT_KEYS, [(Z.BITE, 'Attack')])
    r.seq('armraise', 24, arm_raise, [0, 3, 6, 8, 10, 12, 14, 17, 20, 23], [(12, 'SpecialEvent')])
    dead_seq(r)
    standard(r, [(11, 'walk'), (21, 'eat'), (31, 'dead1'), (41, 'armraise')])
    return r


# -- the digger ------------------------------------------------------------------------------------
DIG_ORIGIN = (-1.39, -1.6)   # the template's "Animation" stands at (1.39, 1.6): the feet at the root
LAMP = (-42, -168)


def hard_hat(stage):
    p = Part('hat', (-14, -160))
    c = '#e8b020'
    p.path('M-46,-156 Q-48,-192 -12,-194 Q22,-192 22,-156 Z', p.s.lg(lighter(c, 0.45), darker(c, 0.75), 0.1, 0, 0.7, 1), darker(c, 0.5), 3)
    p.s.path('M-30,-186 Q-12,-192 6,-186', None, lighter(c, 0.6), 3, 'stroke-opacity="0.7"')
    p.s.path('M-14,-194 L-14,-158', None, darker(c, 0.7), 3, 'stroke-opacity="0.6"')     # the ridge
    p.rect(-54, -160, 86, 9, p.s.lg(lighter(c, 0.25), darker(c, 0.7)), darker(c, 0.5), 3, rx=4)   # the brim
    # the lamp: a steel housing on the front with its glass
    lit = stage < 2
    p.rect(LAMP[0] - 8, LAMP[1] - 9, 16, 18, p.s.lg('#c8ccd4', '#5a5e66'), '#3a3e44', 2.5, rx=3)
    p.ellipse(LAMP[0] - 8, LAMP[1], 5, 8, p.s.rg('#fffbe0', '#ffd040') if lit else '#3a3a34', '#3a3e44', 2)
    if lit:
        p.s.ellipse(LAMP[0] - 9, LAMP[1] - 3, 2, 3, '#ffffff', extra='fill-opacity="0.9"')
    else:
        p.s.path('M%d,%d l3,5 l-3,4 M%d,%d l-2,6' % (LAMP[0] - 10, LAMP[1] - 6, LAMP[0] - 6, LAMP[1] - 4), None, '#c8c8b8', 1.5)
    for x, y in ((-30, -172), (8, -176), (-2, -166)):
        p.s.circle(x, y, 2.5, '#8a6a3a', extra='fill-opacity="0.6"')      # mud
    if stage >= 1:
        p.s.path('M0,-188 l6,8 l-4,8 M-28,-178 l8,4', None, darker(c, 0.45), 3)
    if stage >= 2:
        p.s.path('M-18,-193 l-4,12 l8,6 l-6,12', None, darker(c, 0.35), 3)
        p.s.path('M10,-174 q8,6 4,16 l-8,-4 z', darker(c, 0.6), darker(c, 0.4), 2)
    p.grow(-58, -200, 36, -148)
    return p


def pickaxe_pic():
    p = Part('pickaxe', (-60, -96))
    wood = '#9a6a3a'
    p.path('M-62,-92 L-48,-176', None, darker(wood, 0.55), 11)
    p.s.path('M-62,-92 L-48,-176', None, wood, 7)
    p.s.path('M-61,-96 L-49,-170', None, lighter(wood, 0.4), 2, 'stroke-opacity="0.7"')
    steel = '#9aa4ae'
    d = 'M-92,-158 Q-72,-186 -48,-184 Q-22,-186 -6,-168 Q-26,-176 -48,-172 Q-70,-174 -92,-158 Z'
    p.path(d, p.s.lg(lighter(steel, 0.45), darker(steel, 0.7), 0, 0, 0.3, 1), darker(steel, 0.5), 3)
    p.rect(-56, -190, 16, 22, p.s.lg('#7a828a', '#4a5058'), '#3a3e44', 2.5, rx=3)           # the eye round the haft
    p.s.path('M-80,-170 Q-66,-182 -52,-182', None, '#ffffff', 2, 'stroke-opacity="0.6"')
    return p


def mound_pic():
    p = Part('mound', (0, 0))
    soil = '#7a5a36'
    p.path(smooth_d([(-70, 6), (-62, -10), (-36, -30), (-6, -38), (24, -32), (52, -16), (66, 6), (0, 12)]),
           p.s.lg(lighter(soil, 0.3), darker(soil, 0.7), 0.2, 0, 0.6, 1), darker(soil, 0.55), 3)
    for x, y, rr in ((-40, -14, 5), (-14, -26, 4), (12, -22, 6), (36, -10, 4), (-22, -6, 3), (2, -8, 4)):
        p.s.ellipse(x, y, rr, rr * 0.7, darker(soil, 0.8), darker(soil, 0.55), 1.5)
    p.s.path('M-48,-18 Q-26,-34 -2,-36', None, lighter(soil, 0.45), 3, 'stroke-opacity="0.6"')
    volume.blades(p.s, -66, 62, 4, '#5a8a3a', n=14, hmin=6, hmax=12, seed=3, op=0.9)
    return p


def clods_pic(name='clods', seed=1):
    import random
    rnd = random.Random(seed)
    p = Part(name, (0, -40))
    for i in range(5):
        x, y = rnd.uniform(-50, 50), rnd.uniform(-80, -44)
        rr = rnd.uniform(4, 8)
        p.path(smooth_d([(x - rr, y), (x - rr * 0.6, y - rr), (x + rr * 0.7, y - rr * 0.8), (x + rr, y + rr * 0.3), (x, y + rr)]),
               p.s.rg('#9a7a50', '#4a3420'), '#3a2816', 2)
    return p


def digger_body(r):
    b = part(r, 'body')
    # the overall's bib with its straps and a pocket, dust on the jacket
    b.s.path('M-22,-96 L16,-96 L20,-60 L-26,-60 Z', Z.TROUSER, darker(Z.TROUSER, 0.55), 2.5)
    b.s.path('M-20,-96 L-14,-118 M14,-96 L8,-118', None, darker(Z.TROUSER, 0.6), 5)
    b.s.rect(-12, -90, 16, 12, None, darker(Z.TROUSER, 0.5), 2, rx=2)
    for x, y in ((-24, -106), (12, -74), (-8, -66), (18, -102)):
        b.s.circle(x, y, 3, '#8a6a3a', extra='fill-opacity="0.45"')


def digger_head():
    h = Z.head_pic('head')
    for x, y in ((-32, -130), (-20, -124), (-6, -150)):        # soot on the face
        h.s.circle(x, y, 3.5, '#4a3a2a', extra='fill-opacity="0.35"')
    return h


def question_rig():
    r = Rig('QuestionMark', 'question mark over a digger that lost its pickaxe underground', 'zombies/DiggerZombie/question/')
    q = Part('mark', (0, 0))
    gold = '#f0c030'
    d = 'M-14,-58 Q-16,-80 4,-82 Q24,-82 22,-62 Q20,-50 8,-44 Q2,-40 2,-30 L-10,-30 Q-12,-44 0,-52 Q10,-58 8,-64 Q6,-70 0,-70 Q-6,-70 -6,-60 Z'
    q.path(d, q.s.lg(lighter(gold, 0.4), darker(gold, 0.75), 0, 0, 0.6, 1), darker(gold, 0.45), 3.5)
    q.circle(-4, -14, 7, q.s.rg(lighter(gold, 0.4), gold), darker(gold, 0.45), 3.5)
    q.s.path('M-8,-70 Q-4,-78 6,-78', None, '#ffffff', 2.5, 'stroke-opacity="0.7"')
    r.add(q)

    def pose(name, f, n):
        g = ease(f / 5) * 1.2 if f <= 5 else 1.2 - 0.2 * ease((f - 5) / 4) if f <= 9 else 1.0
        return (0, 0.04 * math.sin(f * 0.5), 10 * math.sin(f * 0.7) * (1 - f / n), g, g, 1 if f < n - 4 else ease((n - 1 - f) / 3))
    r.seq('question', 36, pose, [0, 2, 4, 5, 7, 9, 12, 16, 20, 24, 28, 31, 33, 35], loop=False)
    r.params = {}
    return r


def dirt_rig():
    """the burst of earth when the digger breaks out: a heap thrown open, clods flying."""
    r = Rig('DiggerDirt', 'dirt bursting up where the digger surfaces', 'zombies/DiggerZombie/dirt/')
    heap = mound_pic()
    heap.name = 'heap'
    r.add(heap)
    flight = []
    for i in range(6):
        c = clods_pic('clod%d' % (i + 1), seed=10 + i)
        r.add(c)
        flight.append((c.name, (-0.9 + 0.36 * i), 1.2 + 0.5 * ((i * 7) % 3)))

    def pose(name, f, n):
        t = f / (n - 1)
        if name == 'heap':
            return (0, 0, 0, 1 + 0.4 * t, 1 - 0.5 * t, 1 - 0.6 * t)
        for nm, vx, vy in flight:
            if nm == name:
                return (vx * t, vy * t - 1.6 * t * t, 200 * t * (1 if vx > 0 else -1), 1, 1, 1 - t * t)
        return REST
    r.seq('dirt', 12, pose, range(0, 12, 2), loop=False)
    r.animated = False
    return r


def digger():
    old = palette(COAT='#7a6a48', TROUSER='#5a6a7a', SHIRT='#c8b890')
    r = Rig('DiggerZombie', 'digger: miner with a lamp helmet at three wear stages and a pickaxe; the tunnel mound',
            origin=DIG_ORIGIN)
    a1, a2, a3 = body_set(r, r.dir, digger_head())
    r.add(Z.eyes_pic('open'), 'head', '_EyeTex')
    digger_body(r)
    hats = [hard_hat(i) for i in range(3)]
    Z.set_box(*hats)
    r.add(hats[0], 'head', '_HatTex')
    r.add(a1, 'body', '_Arm1Tex'); r.add(a2, 'arm1', '_Arm2Tex'); r.add(a3, 'arm2', '_Arm3Tex')
    r.add(pickaxe_pic(), 'arm3', '_PickaxeTex')
    r.add(mound_pic())
    r.add(clods_pic())
    for i in (1, 2):
        r.picture('hat%d' % (i + 1), hats[i])
    palette(**old)
    UNDER = ('mound', 'clods')

    def above(pose):  # every sequence but the tunnel hides the mound
        return hidden(pose, UNDER)

    r.own_alpha = {'pickaxe'}

    def dig(name, f, n):  # underground: only the mound, its clods and the pickaxe that chops up out of it
        t = 2 * math.pi * f / n
        if name in ('legL1', 'legR1', 'body'):
            return (0.1, -0.78, 0, 1, 1, 0)
        if name == 'arm1':
            return (0, 0, -40 + 26 * math.sin(2 * t), 1, 1, 0)
        if name == 'pickaxe':
            return (0, 0, 0, 1, 1, 1)
        if name == 'mound':
            return (0, 0.01 * abs(math.sin(2 * t)), 2 * math.sin(t), 1 + 0.04 * math.sin(2 * t), 1 - 0.05 * math.sin(2 * t), 1)
        if name == 'clods':
            return (0.05 * math.sin(t), 0.1 * abs(math.sin(2 * t)), 30 * math.sin(t), 1, 1, abs(math.sin(2 * t)))
        return (0, 0, 0, 1, 1, 0)

    def drill(name, f, n):  # breaking out: the pickaxe held up, the body twisting, legs kicking
        t = 2 * math.pi * f / n
        if name == 'arm1':
            return (0, 0, -70 + 6 * math.sin(2 * t), 1, 1, 1)
        if name == 'arm2':
            return (0, 0, 20, 1, 1, 1)
        if name == 'armR1':
            return (0, 0, -60, 1, 1, 1)
        if name == 'body':
            return (0, 0, 6 * math.sin(2 * t), 1 - 0.08 * abs(math.sin(t)), 1, 1)
        if name in ('legL1', 'legR1'):
            return (0, 0, 20 * math.sin(2 * t + (0 if name == 'legL1' else math.pi)), 1, 1, 1)
        if name == 'head':
            return (0, 0, -10, 1, 1, 1)
        return REST

    def landing(name, f, n):  # drops on its feet, crouched, and straightens up
        u = ease(f / (n - 1))
        k = 1 - u
        if name == 'body':
            return (0, -0.12 * k, 10 * k, 1 + 0.04 * k, 1 - 0.06 * k, 1)
        if name in ('legL1', 'legR1'):
            return (0, -0.12 * k, -30 * k, 1, 1, 1)
        if name in ('legL2', 'legR2'):
            return (0, 0, 40 * k, 1, 1, 1)
        if name in ('arm1', 'armR1'):
            return (0, 0, -40 * k, 1, 1, 1)
        if name == 'head':
            return (0, 0, 12 * k, 1, 1, 1)
        return REST

    def dazed(name, f, n):  # sways and rolls its head, blinking away the daylight
        t = 2 * math.pi * f / n
        k = math.sin(math.pi * f / (n - 1))
        if name == 'body':
            return (0, 0, 6 * math.sin(2 * t) * k, 1, 1, 1)
        if name == 'head':
            return (0.02 * math.cos(2 * t) * k, 0.01 * math.sin(2 * t) * k, 14 * math.sin(2 * t + 0.6) * k, 1, 1, 1)
        if name == 'jaw':
            return (0, -0.02 * k, -14 * k, 1, 1, 1)
        if name in ('arm1', 'armR1'):
            return (0, 0, 30 * k + 8 * math.sin(3 * t) * k, 1, 1, 1)
        return REST

    def chop(name, f, n):  # raises the pickaxe over its head and drives it down on the bite
        if f <= 10:
            k, hit = ease(f / 10), 0.0
        elif f <= Z.BITE:
            k, hit = 1 - ease((f - 10) / 4), ease((f - 10) / 4)
        else:
            k, hit = 0.0, 1 - ease((f - Z.BITE) / (n - 1 - Z.BITE))
        if name == 'arm1':
            return (0, 0, -110 * k + 40 * hit, 1, 1, 1)
        if name == 'arm2':
            return (0, 0, 20 * k - 10 * hit, 1, 1, 1)
        if name == 'body':
            return (0, 0, -8 * k + 12 * hit, 1, 1, 1)
        if name == 'head':
            return (0, 0, -6 * k + 10 * hit, 1, 1, 1)
        if name == 'jaw':
            return (0, 0, -10 * hit, 1, 1, 1)
        return REST

    def carry(name, f, n):
        d = Z.walk_pose(1.0)(name, f, n)
        if name == 'arm1':
            return (0, 0, -16 + 0.5 * d[2], 1, 1, 1)
        return d
    r.seq('idel1', 48, above(Z.idle_pose(1)), range(0, 48, 6))
    r.seq('dig', 24, dig, range(0, 24, 2), [(6, 'SpecialEvent4'), (18, 'SpecialEvent4')])
    r.seq('drill', 12, above(drill), range(0, 12, 1))
    r.seq('landing', 18, above(landing), range(0, 18, 2), [(17, 'SpecialEvent2')], loop=False)
    r.seq('dazed', 36, above(dazed), range(0, 36, 3), [(35, 'SpecialEvent3')], loop=False)
    r.seq('walk', 48, above(carry), range(0, 48, 4), STEPS)
    r.seq('eat', 24, above(chop), [0, 4, 8, 10, 12, Z.BITE, 16, 19, 23], [(Z.BITE, 'SpecialEvent')])
    r.seq('eat2', 24, above(Z.eat_pose), EAT_KEYS, [(Z.BITE, 'Attack')])
    dead_seq(r, above(Z.dead_pose(True)))
    # "dig", "drill" and "landing" are played by the code; the base's walk code 11 sent during the
    # set-up must not end the tunnelling, so 11 only returns from a meal
    transitions(r, [(41, 'walk'), (42, 'dazed'), (21, 'eat'), (22, 'eat2'), (31, 'dead1')],
                back=[('eat', 11, 'walk'), ('eat2', 11, 'walk'), ('eat', 41, 'walk'), ('eat2', 41, 'walk')])
    return r


# -- the pogo jumper -------------------------------------------------------------------------------
POGO_ORIGIN = (6.0, -4.0)    # the template's "Animation" stands at (-6, 4): the feet at the root
LIFT = 0.34                  # the feet on the footrests, above the stick's tip


def pogo_pic(stage):
    """the pogo stick leaning forward: handle grips at the top, a shaft, the footrest bar, the
    spring in its tube and the rubber foot."""
    p = Part('pogo', (-24, 10))
    top, tip = (-58, -128), (-24, 10)
    steel = '#aab2bc'
    p.path('M%d,%d L%d,%d' % (top[0], top[1], -30, -40), None, darker(steel, 0.5), 10)
    p.s.path('M%d,%d L%d,%d' % (top[0], top[1], -30, -40), None, steel, 6)
    p.s.path('M%d,%d L%d,%d' % (top[0] - 2, top[1] + 4, -32, -44), None, '#ffffff', 2, 'stroke-opacity="0.6"')
    # handlebar seen end-on: a grip with its red rubber
    p.path('M-72,-136 L-44,-126', None, '#4a1a14', 13)
    p.s.path('M-72,-136 L-44,-126', None, '#d83a2a', 9)
    p.s.path('M-70,-138 L-48,-130', None, '#ff9a8a', 2.5, 'stroke-opacity="0.7"')
    # the tube that hides the spring, and the footrest bar
    p.path('M-38,-46 L-22,-42 L-18,-2 L-30,-4 Z', p.s.lg('#d83a2a', '#7a1a14', 0, 0, 1, 0), '#4a1a14', 3)
    p.s.path('M-34,-40 L-26,-8', None, '#ff9a8a', 2, 'stroke-opacity="0.6"')
    p.path('M-40,-34 L4,-30', None, '#3a3e44', 9)
    p.s.path('M-40,-34 L4,-30', None, '#7a828a', 5)
    for x in (-10, 0):
        p.s.path('M%d,-35 l0,9' % x, None, '#2a2a2e', 2)
    # the coil below the tube and the rubber foot
    d = 'M-26,-4 ' + ' '.join('L%d,%d' % (-30 if i % 2 else -18, -2 + i * 2.2) for i in range(5))
    p.s.path(d, None, '#5a5e66', 3)
    p.path('M-30,4 L-18,4 L-20,12 L-28,12 Z', '#2a2a2e', '#1a1a1e', 2)
    if stage >= 1:   # tape round the shaft, a bent footrest
        p.s.path('M-50,-100 l10,2 M-49,-95 l10,2 M-48,-90 l10,2', None, '#c8c0a0', 4)
        p.s.path('M0,-31 l6,6', None, '#3a3e44', 5)
        p.s.path('M-30,-24 l6,-6', None, '#2a0a08', 2)
    if stage >= 2:   # the tube split open, the coil sprung loose
        p.s.path('M-34,-30 l8,4 l-4,8 l8,4', None, '#1a0a08', 2.5)
        p.s.path('M-30,-2 q-10,6 -4,12 q10,-2 8,10', None, '#5a5e66', 3)
        p.s.path('M-56,-116 l4,10', None, '#3a3e44', 2.5)
    p.grow(-80, -146, 10, 16)
    return p


def pogo_body(r):
    b = part(r, 'body')
    stripes(b, (-108, -96, -84, -72), '#d8d0c0', 5)
    stripes(b, (-108, -96, -84, -72), '#c83a2a', 2.5)


def pogo_head():
    h = Z.head_pic('head')
    h.s.path('M-42,-160 Q-14,-170 14,-158', None, '#e8e8e8', 8)     # a towel sweatband
    h.s.path('M-42,-160 Q-14,-170 14,-158', None, '#3a7ad8', 3)
    return h


def pogo():
    old = palette(COAT='#e8e0cc', TROUSER='#3a5a8a', SHOE='#e8e8e8')
    r = Rig('PogoZombie', 'pogo jumper: striped sweater, sweatband, the pogo stick at three wear stages', origin=POGO_ORIGIN)
    a1, a2, a3 = body_set(r, r.dir, pogo_head())
    r.add(Z.eyes_pic('open'), 'head', '_EyeTex')
    pogo_body(r)
    sticks = [pogo_pic(i) for i in range(3)]
    Z.set_box(*sticks)
    r.add(sticks[0], None, '_PogoTex')
    near_arm_set(r, a1, a2, a3)
    for i in range(3):
        r.picture('pogo%d' % (i + 1), sticks[i])
    palette(**old)
    TOP, LEAP = 19, 10

    def ride(name, f, n):
        """one hop: take-off at frame 1, the top at 19, the bottom at 35; the code lifts the
        drawing between them, the clip bends the knees and works the spring."""
        if f <= 2:
            sq = 1 - f / 2.0            # squashed at the bottom, springing open
        elif f >= 31:
            sq = (f - 31) / 4.0
        else:
            sq = 0.0
        tuck = math.sin(math.pi * min(1, max(0, (f - 8) / 22.0)))
        if name == 'pogo':
            return (0, 0, 2 * tuck, 1, 1 - 0.12 * sq, 1)
        lift = LIFT - 0.07 * sq
        if name in ('legL1', 'legR1'):
            return (0, lift, (14 + 12 * tuck + 14 * sq) * (1 if name == 'legL1' else 0.9), 1, 1, 1)
        if name in ('legL2', 'legR2'):
            return (0, 0, -22 - 16 * tuck - 18 * sq, 1, 1, 1)
        if name == 'body':
            return (0.03, lift - 0.02 * sq - 0.03 * tuck, 10 + 4 * sq, 1 + 0.03 * sq, 1 - 0.04 * sq, 1)
        if name == 'arm1':
            return (0, 0, -6 - 4 * tuck, 1, 1, 1)
        if name == 'arm2':
            return (0, 0, 4, 1, 1, 1)
        if name == 'armR1':
            return (0, 0, 10 - 20 * tuck, 1, 1, 1)
        if name == 'head':
            return (0, 0, -6 + 8 * tuck, 1, 1, 1)
        if name == 'jaw':
            return (0, 0, -6 - 10 * tuck, 1, 1, 1)
        return REST

    def stand(name, f, n):
        d = ride(name, 0, n) if name not in ('head', 'jaw') else Z.idle_pose(1)(name, f, n)
        if name == 'body':
            s = wave(f, n)
            return add(d, sx=1 + 0.02 * s, sy=1 - 0.025 * s)
        return d

    def fall_off_stick(name, f, n):
        d = Z.dead_pose(True)(name, f, n)
        if name == 'pogo':  # the stick tips over forward and lies down
            u = ease(f / 20)
            return (0, 0, 80 * u, 1, 1, 1)
        return d
    r.seq('idel1', 48, stand, range(0, 48, 6))
    r.seq('pogo', 36, ride, [0, 1, 2, 5, 8, 12, LEAP, 16, TOP, 22, 26, 30, 31, 33, 35],
          [(1, 'SpecialEvent'), (LEAP, 'SpecialEvent4'), (TOP, 'SpecialEvent2'), (35, 'SpecialEvent3')])
    r.seq('walk1', 48, hidden(Z.walk_pose(1.0), ('pogo',)), range(0, 48, 4), STEPS)
    r.seq('eat', 24, hidden(Z.eat_pose, ('pogo',)), EAT_KEYS, [(Z.BITE, 'Attack')])
    dead_seq(r, fall_off_stick)
    # "pogo" and "walk1" are played by the code; its own state hook sets 11, 21 and 31
    transitions(r, [(11, 'walk1'), (21, 'eat'), (31, 'dead1')])
    return r


# -- the balloon zombie ----------------------------------------------------------------------------
BALLOON_ORIGIN = (0.42, -0.84)   # the template's "Animation" stands at (-0.42, 1); 0.84 is the ground
FLOAT = 0.6
HAND = (-60, -96)


def balloon_pic():
    """the balloon on its string, drawn upright from the hand that holds it."""
    p = Part('balloon', HAND)
    hx, hy = HAND
    p.path('M%d,%d Q%d,%d %d,%d' % (hx, hy, hx + 8, hy - 26, hx + 2, hy - 52), None, '#f4f0e8', 2)
    p.s.path('M%d,%d Q%d,%d %d,%d' % (hx, hy, hx + 8, hy - 26, hx + 2, hy - 52), None, '#8a8078', 0.8)
    c = '#d8322a'
    cx, cy = hx + 2, hy - 98
    p.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z' % (
        cx, cy + 44, cx - 42, cy + 30, cx - 38, cy - 8, cx - 30, cy - 46, cx, cy - 46, cx + 30, cy - 46, cx + 38, cy - 8,
        cx + 42, cy + 30, cx, cy + 44), p.s.rg(lighter(c, 0.5), darker(c, 0.8), 0.35, 0.3, 0.8), darker(c, 0.55), 3)
    p.path('M%.1f,%.1f l-6,8 l12,0 z' % (cx, cy + 43), c, darker(c, 0.55), 2)       # the knot
    p.s.ellipse(cx - 16, cy - 22, 9, 14, '#ffffff', extra='fill-opacity="0.55" transform="rotate(20 %.1f %.1f)"' % (cx - 16, cy - 22))
    p.s.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (cx + 24, cy + 18, cx + 30, cy, cx + 26, cy - 18), None, darker(c, 0.6), 3, 'stroke-opacity="0.5"')
    return p


def shreds_pic():
    p = Part('shreds', (HAND[0] + 2, HAND[1] - 98))
    cx, cy = HAND[0] + 2, HAND[1] - 98
    c = '#d8322a'
    for dx, dy, a in ((-30, -20, 20), (26, -26, -30), (-20, 24, 60), (30, 18, -70), (2, -40, 10)):
        x, y = cx + dx, cy + dy
        p.path('M%.1f,%.1f l10,-4 l4,8 l-8,6 l-8,-2 z' % (x, y), c, darker(c, 0.55), 2)
    return p


def balloon():
    old = palette(COAT='#4a6a8a', TROUSER='#6a5038')
    r = Rig('BalloonZombie', 'balloon zombie: the red balloon on its string and its shreds', origin=BALLOON_ORIGIN)
    a1, a2, a3 = body_set(r, r.dir)
    r.add(Z.eyes_pic('open'), 'head', '_EyeTex')
    b = part(r, 'body')
    b.s.path('M-18,-117 L-6,-104 L4,-117', None, '#d8322a', 4)      # a red bow tie
    b.s.path('M-14,-112 L-2,-108 M-14,-108 L-2,-112', None, '#8a1a14', 3)
    near_arm_set(r, a1, a2, a3)
    r.add(balloon_pic(), 'arm3')
    r.add(shreds_pic())
    palette(**old)
    ARM = (-70, 14, 0)   # the near arm raised, holding the string above the head

    def float_pose(name, f, n):
        s = wave(f, n)
        if name in ('legL1', 'legR1'):  # legs dangling, toes down
            return (0, FLOAT + 0.05 * s, (-10 if name == 'legL1' else -18) + 6 * s, 1, 1, 1)
        if name in ('legL2', 'legR2'):
            return (0, 0, 34 + 5 * wave(f, n, 1, 0.6), 1, 1, 1)
        if name == 'body':
            return (0, FLOAT + 0.05 * s, 2 * wave(f, n, 1, 0.4), 1 + 0.02 * s, 1 - 0.02 * s, 1)
        if name == 'arm1':
            return (0, 0, ARM[0], 1, 1, 1)
        if name == 'arm2':
            return (0, 0, ARM[1], 1, 1, 1)
        if name == 'balloon':  # kept upright whatever the arm does; it sways on its string
            return (0, 0, -(ARM[0] + ARM[1] + 2 * wave(f, n, 1, 0.4)) + 5 * wave(f, n, 1, 1.0), 1, 1, 1)
        if name == 'armR1':
            return (0, 0, 30 + 6 * s, 1, 1, 1)
        if name == 'head':
            return (0, 0, -8 + 4 * s, 1, 1, 1)
        if name == 'shreds':
            return (0, 0, 0, 1, 1, 0)
        return REST

    POPPED, LAND = 2, 14

    def pop(name, f, n):
        fall = 1 - (f - POPPED) ** 2 / float((LAND - POPPED) ** 2) if POPPED <= f < LAND else (1.0 if f < POPPED else 0.0)
        squash = math.sin(math.pi * (f - LAND) / 8) if LAND <= f < LAND + 8 else 0.0
        up = FLOAT * fall
        if name == 'balloon':
            d = float_pose(name, 0, n)
            return add(d, sx=1 + 0.15 * f, sy=1 + 0.15 * f, a=1 if f < POPPED - 1 else 0)
        if name == 'shreds':
            k = (f - POPPED + 1) / 10.0
            return (0, -0.6 * k * k, 0, 1 + 0.6 * k, 1 + 0.6 * k, max(0.0, 1 - k) if f >= POPPED - 1 else 0)
        if name in ('legL1', 'legR1'):
            return (0, up - 0.05 * squash, (-10 if name == 'legL1' else -18) * fall - 24 * squash, 1, 1, 1)
        if name in ('legL2', 'legR2'):
            return (0, 0, 34 * fall + 30 * squash, 1, 1, 1)
        if name == 'body':
            return (0, up - 0.08 * squash, 0, 1 + 0.04 * squash, 1 - 0.06 * squash, 1)
        if name == 'arm1':
            return (0, 0, ARM[0] * fall - 30 * (1 - fall) * (1 - f / n), 1, 1, 1)
        if name == 'arm2':
            return (0, 0, ARM[1] * fall, 1, 1, 1)
        if name == 'armR1':
            return (0, 0, -50 * (1 - fall) * (1 - f / n) + 30 * fall, 1, 1, 1)
        if name == 'jaw':
            return (0, -0.02, -18 * (1 - f / n), 1, 1, 1)
        return REST
    gone = ('balloon', 'shreds')
    r.seq('idel1', 48, float_pose, range(0, 48, 4))
    r.seq('pop', 30, pop, [0, 1, 2, 4, 6, 8, 10, 12, LAND, 16, 18, 20, 22, 25, 29],
          [(12, 'SpecialEvent'), (29, 'SpecialEvent2')], loop=False)
    r.seq('walk1', 48, hidden(Z.walk_pose(1.0), gone), range(0, 48, 4), STEPS)
    r.seq('eat', 24, hidden(Z.eat_pose, gone), EAT_KEYS, [(Z.BITE, 'Attack')])
    dead_seq(r, hidden(Z.dead_pose(True), gone))
    # "idel1" (floating), "pop" and "walk1" are played by the code; the base's walk code 11 sent
    # while it floats must not end the float, so 11 only returns from a meal
    transitions(r, [(21, 'eat'), (31, 'dead1')], back=[('eat', 11, 'walk1')])
    return r


# -- the jack-in-the-box zombie --------------------------------------------------------------------
BOX = (-78, -98, -36, -58)    # the box held in front at the waist: x0, y0, x1, y1
AXLE = (-57, -78)


def box_pic():
    """a painted tin toy box: blue with gold trim and a star on the side, the lid shut."""
    p = Part('jackbox', (-57, -58))
    x0, y0, x1, y1 = BOX
    c = '#2e5ab8'
    p.rect(x0, y0, x1 - x0, y1 - y0, p.s.lg(lighter(c, 0.35), darker(c, 0.7), 0, 0, 1, 1), darker(c, 0.5), 3, rx=3)
    p.rect(x0 - 3, y0 - 6, x1 - x0 + 6, 8, p.s.lg('#f0c850', '#a87a18'), '#7a5410', 2.5, rx=2)     # the lid's rim
    p.s.path('M%d,%d L%d,%d' % (x0 + 2, y1 - 3, x1 - 2, y1 - 3), None, '#f0c850', 3)
    pts = star_pts(x0 + 18, (y0 + y1) / 2 + 2, 5, 11)
    p.s.path(poly_d(pts), p.s.rg('#fff6b0', '#f0b820'), '#a87a18', 1.5)
    for x, y in ((x0 + 3, y0 + 3), (x1 - 3, y0 + 3), (x0 + 3, y1 - 3), (x1 - 3, y1 - 3)):
        p.s.circle(x, y, 2.2, '#f0c850', '#7a5410', 1)
    p.s.path('M%d,%d L%d,%d' % (x0 + 4, y0 + 6, x0 + 4, y1 - 6), None, '#ffffff', 2, 'stroke-opacity="0.45"')
    p.s.circle(AXLE[0] + 10, AXLE[1], 4, '#c8ccd4', '#4a4e56', 1.5)          # the crank's boss
    return p


def crank_pic():
    p = Part('handle', (AXLE[0] + 10, AXLE[1]))
    ax, ay = AXLE[0] + 10, AXLE[1]
    p.path('M%d,%d L%d,%d L%d,%d' % (ax, ay, ax, ay - 16, ax + 8, ay - 16), None, '#4a4e56', 6)
    p.s.path('M%d,%d L%d,%d L%d,%d' % (ax, ay, ax, ay - 16, ax + 8, ay - 16), None, '#d8dce4', 3)
    p.ellipse(ax + 12, ay - 16, 5, 4, p.s.rg('#ff8a7a', '#c8322a'), '#7a1a14', 2)
    return p


def lid_pic():
    x0, y0, x1, _ = BOX
    p = Part('lid', (x1 + 3, y0 - 2))
    p.rect(x0 - 3, y0 - 6, x1 - x0 + 6, 8, p.s.lg('#f0c850', '#a87a18'), '#7a5410', 2.5, rx=2)
    return p


def jack_pic():
    """the toy that springs out: a coil, a grinning jester head with a two-pointed cap."""
    cx, top = -57, -98
    p = Part('jack', (cx, top))
    d = 'M%d,%d ' % (cx, top) + ' '.join('L%d,%d' % (cx - 9 if i % 2 else cx + 9, top - 6 - i * 7) for i in range(7))
    p.path(d, None, '#5a5e66', 6)
    p.s.path(d, None, '#d8dce4', 3)
    hy = top - 66
    p.circle(cx, hy, 20, p.s.rg('#fff4ec', '#f0c8b0'), '#9a6a5a', 3)
    p.path('M%d,%d Q%d,%d %d,%d' % (cx - 14, hy + 4, cx, hy + 18, cx + 14, hy + 4), '#8a1a14', '#5a0a08', 2)   # the grin
    p.s.path('M%d,%d L%d,%d' % (cx - 10, hy + 7, cx + 10, hy + 7), None, '#ffffff', 2.5)
    p.s.circle(cx, hy, 5, p.s.rg('#ff8a7a', '#c8322a'), '#7a1a14', 1.5)          # the red nose
    for ex in (-7, 7):
        p.s.path('M%d,%d l4,-3 l4,3' % (cx + ex - 4, hy - 6), None, '#2a1a14', 2.5)
    for side, c in ((-1, '#8a3ac8'), (1, '#f0b820')):
        tip = (cx + side * 26, hy - 38)
        p.path('M%d,%d Q%d,%d %d,%d L%d,%d Z' % (cx - 16 * (side < 0) + 0, hy - 12, cx + side * 20, hy - 30, tip[0], tip[1], cx + 16 * (side > 0), hy - 14),
               p.s.lg(lighter(c, 0.4), darker(c, 0.7)), darker(c, 0.5), 2.5)
        p.circle(tip[0], tip[1], 5, p.s.rg('#fff6b0', '#f0b820'), '#a87a18', 1.5)
    p.s.path('M%d,%d Q%d,%d %d,%d' % (cx - 18, hy - 12, cx, hy - 18, cx + 18, hy - 12), None, '#c8322a', 5)
    return p


def jackbox_head():
    h = Z.head_pic('head')
    c = '#c8322a'     # a knitted bobble hat
    h.path('M-42,-152 Q-44,-182 -12,-184 Q18,-182 16,-152 Q-14,-160 -42,-152 Z', h.s.lg(lighter(c, 0.35), darker(c, 0.75)), darker(c, 0.55), 3)
    for x in range(-36, 14, 7):
        h.s.path('M%d,-156 l0,-18' % x, None, darker(c, 0.7), 1.5, 'stroke-opacity="0.6"')
    h.path('M-44,-154 Q-14,-162 18,-154', None, '#f4ece0', 7)
    h.circle(-12, -190, 8, h.s.rg('#ffffff', '#d8d0c0'), '#8a8070', 2)
    return h


def jackbox():
    old = palette(COAT='#b83a2e', TROUSER='#3a4a7a')
    r = Rig('JackboxZombie', 'jack-in-the-box zombie: striped shirt, bobble hat, the tin box with its crank, the jester that springs out')
    a1, a2, a3 = body_set(r, r.dir, jackbox_head())
    r.add(Z.eyes_pic('open'), 'head', '_EyeTex')
    b = part(r, 'body')
    stripes(b, (-110, -98, -86, -74, -62), '#f0e6d0', 4.5)
    b.s.path('M-18,-118 L-22,-62 M8,-118 L12,-62', None, '#2e3a6a', 5)          # braces
    r.add(jack_pic())
    r.add(box_pic(), None, '_JackboxTex')
    r.add(lid_pic(), 'jackbox')
    r.add(crank_pic(), 'jackbox', '_HandleTex')
    near_arm_set(r, a1, a2, a3)
    palette(**old)

    def hold(name, f, n, base):
        d = base(name, f, n) or REST
        body = base('body', f, n) or REST
        if name == 'jackbox':
            return (0, body[1], 0, 1, 1, 1)
        if name == 'handle':
            return (0, 0, -360.0 * 2 * f / n, 1, 1, 1)
        if name in ('lid', 'jack'):
            return (0, 0, 0, 1, 1, 0)
        if name == 'arm1':
            return (0, 0, 34 + 0.3 * d[2], 1, 1, 1)
        if name == 'arm2':
            return (0, 0, -34 + 10 * math.sin(4 * math.pi * f / n), 1, 1, 1)
        if name == 'armR1':
            return (0, 0, 40, 1, 1, 1)
        if name == 'armR2':
            return (0, 0, -20, 1, 1, 1)
        return d

    def walking(name, f, n):
        return hold(name, f, n, Z.walk_pose(1.0))

    def idling(name, f, n):
        return hold(name, f, n, Z.idle_pose(1))
    SPRING, BLAST = 8, 38

    def opening(name, f, n):
        shake = math.sin(f * 2.6) * (0.4 if f < SPRING else (0.3 + 0.7 * (f - 30) / 8 if f >= 30 else 0.2))
        if name == 'jackbox':
            g = 1 + 0.12 * ease((f - 30) / 8) if f >= 30 else 1
            return (0.01 * shake, 0, 4 * shake, g, g, 1)
        if name == 'lid':
            return (0, 0, -130 * ease((f - SPRING + 2) / 3) if f >= SPRING - 2 else 0, 1, 1, 1)
        if name == 'jack':
            if f < SPRING - 1:
                return (0, 0, 0, 1, 0.1, 0)
            u = (f - SPRING + 1) / 6.0
            sy = 1.25 - 0.25 * math.cos(min(u, 4) * math.pi) * math.exp(-0.6 * u) if u < 6 else 1
            return (0.01 * shake, 0, 8 * math.sin(f * 0.9), 1, min(1.3, sy if u > 0.3 else u * 3), 1)
        if name == 'handle':
            return (0, 0, -360.0 * f / 20 if f < SPRING else -130, 1, 1, 1)
        recoil = ease((f - SPRING) / 4) if f >= SPRING else 0
        if name == 'body':
            return (0.02 * shake, 0, -10 * recoil + 2 * shake, 1, 1, 1)
        if name == 'head':
            return (0, 0, -14 * recoil, 1, 1, 1)
        if name == 'jaw':
            return (0, -0.03 * recoil, -24 * recoil, 1, 1, 1)
        if name == 'arm1':
            return (0, 0, 34 - 90 * recoil + 6 * shake, 1, 1, 1)
        if name == 'arm2':
            return (0, 0, -34 + 20 * recoil, 1, 1, 1)
        if name == 'armR1':
            return (0, 0, 40 - 100 * recoil, 1, 1, 1)
        return REST
    steps = STEPS + [(10, 'SpecialEvent'), (34, 'SpecialEvent2')]
    r.seq('idel1', 48, idling, range(0, 48, 4))
    r.seq('walk', 48, walking, range(0, 48, 3), sorted(steps))
    r.seq('eat', 24, lambda nm, f, n: hold(nm, f, n, Z.eat_pose) if nm not in ('arm1', 'arm2') else Z.eat_pose(nm, f, n),
          EAT_KEYS, [(Z.BITE, 'Attack')])
    r.seq('open', 40, opening, list(range(0, 40, 2)) + [SPRING - 2, SPRING - 1, SPRING + 1, BLAST, 39],
          [(SPRING, 'SpecialEvent3'), (BLAST, 'SpecialEvent4')], loop=False)
    dead_seq(r, lambda nm, f, n: (0, 0, 0, 1, 1, 0) if nm in ('lid', 'jack') else Z.dead_pose(True)(nm, f, n))
    standard(r, [(11, 'walk'), (21, 'eat'), (31, 'dead1'), (41, 'open')])
    return r


def blast_pics():
    """the pieces the box's blast throws: a smoke puff, confetti and a bent spring."""
    out = []
    puff = Part('puff', (0, 0))
    puff.path(smooth_d([(-20, 6), (-24, -8), (-12, -22), (6, -22), (22, -10), (20, 8), (0, 14)]), puff.s.rg('#f4f0e8', '#a8a098'), '#7a746c', 2)
    out.append((puff, 'JackboxZombie/Puff.svg', 'puff of the box\'s blast', 'JackboxCloudParticle.Cloud'))
    for i, c in enumerate(('#d8322a', '#f0b820', '#2e5ab8', '#3aa84a')):
        q = Part('confetti', (0, 0))
        q.path('M-6,-3 L6,-5 L7,3 L-5,5 Z', c, darker(c, 0.55), 1.5)
        out.append((q, 'JackboxZombie/Confetti%d.svg' % (i + 1), 'a scrap of confetti', 'JackboxCloudParticle.Confetti'))
    sp = Part('spring', (0, 0))
    d = 'M-14,0 ' + ' '.join('Q%d,%d %d,%d' % (-12 + i * 6, -8 if i % 2 else 8, -10 + i * 6, 0) for i in range(4))
    sp.path(d, None, '#4a4e56', 5)
    sp.s.path(d, None, '#d8dce4', 2.5)
    out.append((sp, 'JackboxZombie/Spring.svg', 'a bit of spring flung by the blast', 'JackboxCloudParticle.Bits'))
    for q, rel, what, obj in out:
        save_pic(q, 'zombies/' + rel, what, 'centre', obj)


# -- the ladder carrier ----------------------------------------------------------------------------
RAILS = (-98, -48)
LADDER_Y = (-176, -2)


def ladder_pic(stage):
    p = Part('ladder', (-73, 0))
    wood = '#b8864a'
    (xa, xb), (y0, y1) = RAILS, LADDER_Y
    rungs = [y0 + 16 + i * 32 for i in range(5)]
    for i, y in enumerate(rungs):
        if stage >= 2 and i in (1, 3):
            continue
        if stage >= 1 and i == 2:   # snapped: two stubs hang from the rails
            p.path('M%d,%d L%d,%d' % (xa, y, xa + 16, y + 6), None, darker(wood, 0.55), 8)
            p.s.path('M%d,%d L%d,%d' % (xa, y, xa + 16, y + 6), None, wood, 5)
            p.path('M%d,%d L%d,%d' % (xb, y, xb - 14, y + 8), None, darker(wood, 0.55), 8)
            p.s.path('M%d,%d L%d,%d' % (xb, y, xb - 14, y + 8), None, wood, 5)
            continue
        p.path('M%d,%d L%d,%d' % (xa, y, xb, y), None, darker(wood, 0.55), 9)
        p.s.path('M%d,%d L%d,%d' % (xa, y, xb, y), None, p.s.lgu(lighter(wood, 0.3), darker(wood, 0.8), 0, y - 4, 0, y + 4), 6)
    for x in (xa, xb):
        p.rect(x - 5, y0, 10, y1 - y0, p.s.lgu(lighter(wood, 0.35), darker(wood, 0.75), x - 5, 0, x + 5, 0), darker(wood, 0.55), 3, rx=3)
        volume.grain(p.s, x - 3, y0 + 6, x + 3, y1 - 6, darker(wood, 0.6), n=2, seed=int(-x), op=0.4, sw=1.2, wave=1)
    for y in rungs:
        for x in (xa, xb):
            p.s.circle(x, y, 1.8, '#5a5e66')
    if stage >= 1:
        p.s.path('M%d,%d l4,14 l-3,10' % (xb - 1, y0 + 60), None, darker(wood, 0.4), 2)
    if stage >= 2:   # a splintered rail end and a taped crack
        p.s.path('M%d,%d l-5,-8 l3,-4 l-2,-8' % (xa + 3, y0 + 14), None, darker(wood, 0.4), 2.5)
        p.s.rect(xb - 7, y0 + 100, 14, 10, '#c8c0a0', '#8a8470', 1.5)
    p.grow(xa - 10, y0 - 6, xb + 10, y1 + 4)
    return p


def cell_ladder_pic():
    """the ladder left leaning on a plant: its feet on the cell, the top against the plant."""
    p = Part('cellLadder', (0, 0))
    wood = '#b8864a'
    # drawn leaning: feet at x 0 (right of the plant), top 0.55 to the left, 1.7 up
    foot = [(-16, 0), (22, 0)]
    top = [(-70, -166), (-38, -170)]
    for (fx, fy), (tx, ty) in zip(foot, top):
        p.path('M%d,%d L%d,%d' % (fx, fy, tx, ty), None, darker(wood, 0.55), 12)
        p.s.path('M%d,%d L%d,%d' % (fx, fy, tx, ty), None, p.s.lgu(lighter(wood, 0.35), darker(wood, 0.8), fx - 5, 0, fx + 5, 0), 8)
        p.s.path('M%d,%d L%d,%d' % (fx - 2, fy - 4, tx - 2, ty + 4), None, lighter(wood, 0.5), 2, 'stroke-opacity="0.6"')
    for i in range(1, 6):
        t = i / 6.0
        a = (foot[0][0] + (top[0][0] - foot[0][0]) * t, foot[0][1] + (top[0][1] - foot[0][1]) * t)
        b = (foot[1][0] + (top[1][0] - foot[1][0]) * t, foot[1][1] + (top[1][1] - foot[1][1]) * t)
        p.path('M%.1f,%.1f L%.1f,%.1f' % (a[0], a[1], b[0], b[1]), None, darker(wood, 0.55), 8)
        p.s.path('M%.1f,%.1f L%.1f,%.1f' % (a[0], a[1], b[0], b[1]), None, wood, 5)
    p.ellipse(4, 2, 34, 6, '#000000', None, 0, 'fill-opacity="0.2"')
    return p


def ladder_zombie():
    old = palette(COAT='#d07a2a', TROUSER='#3a5080', SHIRT='#e8e2d0')
    r = Rig('LadderZombie', 'ladder carrier: work jacket and cap, the ladder at three wear stages; the ladder left on a cell')
    h = Z.head_pic('head')
    c = '#5a6a7a'      # a flat cap with its peak forward
    h.path('M-40,-152 Q-40,-178 -10,-178 Q16,-176 16,-154 Q-12,-160 -40,-152 Z', h.s.lg(lighter(c, 0.3), darker(c, 0.75)), darker(c, 0.55), 3)
    h.path('M-40,-154 Q-58,-150 -62,-144 Q-48,-142 -36,-148 Z', darker(c, 0.85), darker(c, 0.5), 2.5)
    a1, a2, a3 = body_set(r, r.dir, h)
    r.add(Z.eyes_pic('open'), 'head', '_EyeTex')
    b = part(r, 'body')
    b.s.path('M-26,-82 L24,-82', None, '#f0f0e0', 5)              # the reflective band
    b.s.path('M-26,-82 L24,-82', None, '#c8c8b8', 1.5)
    b.s.path('M-26,-64 Q-6,-58 22,-64', None, '#4a3a2a', 6)        # the tool belt
    b.s.rect(10, -66, 10, 12, '#6a4a2a', '#3a2a1a', 1.5)
    ladders = [ladder_pic(i) for i in range(3)]
    Z.set_box(*ladders)
    r.add(ladders[0], 'body', '_DoorTex')
    near_arm_set(r, a1, a2, a3)
    for i in (1, 2):
        r.picture('ladder%d' % (i + 1), ladders[i])
    palette(**old)
    save_pic(cell_ladder_pic(), r.dir + 'CellLadder.svg', 'the ladder left leaning on a plant (the right-hand one; the code mirrors it for the left)',
             'feet: between the rails\' feet', 'Ladder (board object on a cell)')

    def holding(base):
        def pose(name, f, n):
            d = base(name, f, n) or REST
            if name == 'ladder':
                body = base('body', f, n) or REST
                return (0, 0, -body[2], 1, 1, 1)   # the ladder kept upright as the body sways
            if name == 'arm1':
                return (0, 0, 10 + 0.3 * d[2], 1, 1, 1)
            if name == 'arm2':
                return (0, 0, -20, 1, 1, 1)
            if name == 'armR1':
                return (0, 0, 6, 1, 1, 1)
            return d
        return pose
    TOUCH = 18

    def placing(name, f, n):
        u = ease(f / 8) if f <= 8 else 1.0
        v = ease((f - 8) / (TOUCH - 8)) if f > 8 else 0.0
        if name == 'ladder':
            return (-0.35 * v, 0.12 * u - 0.12 * v, -4 * u + 20 * v, 1, 1, 1)
        if name == 'body':
            return (0, 0, -6 * u + 14 * v, 1, 1, 1)
        if name == 'arm1':
            return (0, 0, 10 - 40 * u + 50 * v, 1, 1, 1)
        if name == 'armR1':
            return (0, 0, 6 - 30 * u + 40 * v, 1, 1, 1)
        if name == 'head':
            return (0, 0, -8 * u + 10 * v, 1, 1, 1)
        if name in ('legL1',):
            return (0, 0, 16 * v, 1, 1, 1)
        if name in ('legL2',):
            return (0, 0, -10 * v, 1, 1, 1)
        return REST
    r.seq('idel1', 48, holding(Z.idle_pose(1)), range(0, 48, 6))
    r.seq('walk1', 48, holding(Z.walk_pose(1.0)), range(0, 48, 4), STEPS)
    r.seq('walk2', 48, hidden(Z.walk_pose(1.0), ('ladder',)), range(0, 48, 4), STEPS)
    r.seq('eat', 24, holding(Z.eat_pose), EAT_KEYS, [(Z.BITE, 'Attack')])
    r.seq('eat2', 24, hidden(Z.eat_pose, ('ladder',)), EAT_KEYS, [(Z.BITE, 'Attack')])
    r.seq('place', 30, placing, [0, 3, 6, 8, 11, 14, 16, TOUCH, 22, 26, 29], [(TOUCH, 'SpecialEvent')], loop=False)
    dead_seq(r)
    standard(r, [(11, 'walk1'), (12, 'walk2'), (21, 'eat'), (22, 'eat2'), (31, 'dead1'), (41, 'place')])
    return r


# -- the imp ----------------------------------------------------------------------------------------
def imp():
    old = palette(COAT='#7a6a4a', TROUSER='#5a4a36', SHIRT='#c8c0a8')
    r = Rig('ImpZombie', 'imp: the small zombie the giant throws; torn vest, big head, pointed ears')
    r.scale = 0.66
    h = Z.head_pic('head')
    h.path('M6,-150 Q26,-166 24,-140 Q14,-136 8,-138 Z', h.s.lg(lighter(Z.SKIN, 0.3), Z.SKIN_D), darker(Z.SKIN, 0.55), 2.5)   # a pointed ear
    h.s.path('M-36,-166 q4,-10 10,-4 M-20,-170 q6,-10 10,-2', None, Z.HAIR, 3)
    a1, a2, a3 = body_set(r, r.dir, h)
    r.add(Z.eyes_pic('open'), 'head', '_EyeTex')
    b = part(r, 'body')
    b.s.path('M-18,-117 L-8,-70 M4,-117 L10,-76', None, darker(Z.COAT, 0.5), 2.5)     # the vest's torn edges
    b.s.path('M-22,-62 l6,-8 l4,8 l6,-6 l4,7', None, darker(Z.COAT, 0.5), 2)
    near_arm_set(r, a1, a2, a3)
    palette(**old)
    big = lambda pose: (lambda nm, f, n: add(pose(nm, f, n), sx=1.3, sy=1.3) if nm == 'head' else pose(nm, f, n))
    LAND = 14

    def thrown(name, f, n):
        """curled up tumbling through the air, then a landing in a crouch and up."""
        if f < LAND:
            if name in ('legL1', 'legR1'):
                return (0, 0.3, -60, 1, 1, 1)
            if name in ('legL2', 'legR2'):
                return (0, 0, 80, 1, 1, 1)
            if name == 'body':
                return (0, 0.3, 0, 1, 1, 1)
            if name in ('arm1', 'armR1'):
                return (0, 0, 50, 1, 1, 1)
            if name == 'jaw':
                return (0, -0.02, -20, 1, 1, 1)
            return REST
        k = 1 - ease((f - LAND) / (n - 1 - LAND))
        if name in ('legL1', 'legR1'):
            return (0, -0.12 * k, -40 * k, 1, 1, 1)
        if name in ('legL2', 'legR2'):
            return (0, 0, 50 * k, 1, 1, 1)
        if name == 'body':
            return (0, -0.12 * k, 14 * k, 1, 1, 1)
        if name in ('arm1', 'armR1'):
            return (0, 0, -40 * k, 1, 1, 1)
        return REST

    def tumble(f, n):
        if f >= LAND:
            return REST
        return about(0, 0.75, 360.0 * f / LAND)
    r.seq('idel1', 48, big(Z.idle_pose(1)), range(0, 48, 6))
    r.seq('walk1', 48, big(Z.walk_pose(1.2)), range(0, 48, 4), STEPS)
    r.seq('eat', 24, big(Z.eat_pose), EAT_KEYS, [(Z.BITE, 'Attack')])
    r.seq('throw', 24, big(thrown), [0, 2, 4, 6, 8, 10, 12, 13, LAND, 16, 18, 20, 23],
          [(LAND + 2, 'SpecialEvent'), (LAND + 4, 'SpecialEvent2')], loop=False, root=tumble)
    dead_seq(r, big(Z.dead_pose(True)))
    # "throw" is played by the code; its landing events play "walk1"
    standard(r, [(11, 'walk1'), (21, 'eat'), (31, 'dead1')])
    return r


# -- the swamp zombie ----------------------------------------------------------------------------------
STRAW = '#dcb868'


def straw_hat(stage):
    p = Part('cone', (-14, -160))
    c = STRAW
    p.ellipse(-14, -160, 50, 11, p.s.lg(lighter(c, 0.3), darker(c, 0.7)), darker(c, 0.5), 3)       # the brim
    p.path('M-40,-160 Q-42,-196 -14,-198 Q14,-196 12,-160 Q-14,-166 -40,-160 Z', p.s.lg(lighter(c, 0.4), darker(c, 0.75), 0.1, 0, 0.7, 1),
           darker(c, 0.5), 3)
    for i in range(-36, 10, 6):      # the weave
        p.s.path('M%d,-164 L%d,-192' % (i, i + 4), None, darker(c, 0.7), 1.2, 'stroke-opacity="0.7"')
    for y in (-170, -178, -186):
        p.s.path('M-38,%d Q-14,%d 10,%d' % (y, y - 3, y), None, darker(c, 0.7), 1.2, 'stroke-opacity="0.7"')
    p.s.path('M-40,-166 Q-14,-172 12,-166', None, '#5a3a1e', 5)         # the band
    p.s.path('M-58,-158 Q-14,-150 30,-158', None, lighter(c, 0.5), 2, 'stroke-opacity="0.7"')
    if stage >= 1:   # frayed: a torn notch in the brim, a hole in the crown
        p.s.path('M-62,-160 l6,-2 l-2,5 l5,0 l-3,4', darker(c, 0.6), darker(c, 0.45), 1.5)
        p.s.ellipse(-2, -184, 5, 4, '#3a2a1a', darker(c, 0.45), 1.5)
        for x in (-60, -50, 26, 32):
            p.s.path('M%d,-156 l-2,6' % x, None, darker(c, 0.55), 1.5)
    return p


def stool(stage):
    """a milking stool worn upside down: the seat on the head, the legs up in the air."""
    p = Part('cone', (-14, -160))
    wood = '#9a6a3a'
    legs = [(-40, -166, -52, -218), (-14, -170, -12, -226), (12, -166, 26, -216)]
    for i, (x0, y0, x1, y1) in enumerate(legs):
        if stage >= 1 and i == 2:
            x1, y1 = x0 + (x1 - x0) * 0.45, y0 + (y1 - y0) * 0.45
        if stage >= 2 and i == 0:
            x1, y1 = x0 + (x1 - x0) * 0.3, y0 + (y1 - y0) * 0.3
        p.path('M%d,%d L%.1f,%.1f' % (x0, y0, x1, y1), None, darker(wood, 0.55), 10)
        p.s.path('M%d,%d L%.1f,%.1f' % (x0, y0, x1, y1), None, p.s.lgu(lighter(wood, 0.35), darker(wood, 0.8), x0 - 4, 0, x0 + 4, 0), 6)
        if (stage >= 1 and i == 2) or (stage >= 2 and i == 0):
            p.s.path('M%.1f,%.1f l-3,-5 l4,-2 l-1,-5' % (x1, y1), None, darker(wood, 0.45), 2)
    # a rung between the legs, then the thick round seat sitting on the head
    for (ax, ay), (bx, by) in (((-46, -196), (-13, -204)), ((-13, -204), (20, -196))):
        p.path('M%d,%d L%d,%d' % (ax, ay, bx, by), None, darker(wood, 0.55), 7)
        p.s.path('M%d,%d L%d,%d' % (ax, ay, bx, by), None, wood, 4)
    p.path('M-50,-164 L-50,-172 Q-14,-186 22,-172 L22,-164 Q-14,-152 -50,-164 Z', p.s.lg(darker(wood, 0.85), darker(wood, 0.6)), darker(wood, 0.55), 3)
    p.ellipse(-14, -172, 36, 10, p.s.lg(lighter(wood, 0.3), darker(wood, 0.7)), darker(wood, 0.55), 3)
    volume.grain(p.s, -44, -176, 16, -168, darker(wood, 0.6), n=2, seed=5, op=0.5, sw=1.2, wave=1.5)
    if stage >= 2:
        p.s.path('M-20,-172 l6,6 l-4,6', None, '#2a1a0a', 2.5)
    return p


def pail(stage):
    """a rusty tin pail upside down on the head, its wire handle hanging by the ear."""
    p = Part('bucket', (-14, -160))
    st = '#8a949a'
    dent = [0, 5, 10][stage]
    p.path('M-46,-154 L-40,-196 Q-14,-%d 14,-196 L20,-154 Q-14,-148 -46,-154 Z' % (202 - dent), p.s.lg(lighter(st, 0.3), darker(st, 0.7), 0, 0, 1, 0),
           darker(st, 0.5), 3)
    p.ellipse(-13, -154, 33, 6, p.s.lg(darker(st, 0.65), st), darker(st, 0.5), 3)
    for y in (-166, -182):
        p.s.path('M-44,%d Q-14,%d 18,%d' % (y, y + 4, y), None, darker(st, 0.6), 2.5)
    for x, y, rr in ((-30, -176, 5), (2, -188, 4), (10, -162, 6), (-36, -160, 3)):
        p.s.ellipse(x, y, rr, rr * 0.8, '#8a4a2a', extra='fill-opacity="0.55"')
    p.s.path('M-40,-158 Q-56,-140 -44,-122', None, '#4a4e56', 2.5)          # the wire handle
    p.s.path('M-34,-160 L-30,-192', None, '#ffffff', 3, 'stroke-opacity="0.4"')
    if stage >= 1:
        p.s.path('M-22,-190 q8,10 18,4', None, darker(st, 0.45), 3)
    if stage >= 2:
        p.s.path('M-28,-184 q-4,14 10,20 q10,-10 2,-22 z', darker(st, 0.55), darker(st, 0.4), 2)
        p.s.path('M6,-170 l8,6 l-4,8', None, '#5a2a1a', 2.5)
    return p


def plank_door(stage):
    p = Part('door', (-66, 0))
    x0, x1, y0, y1 = -100, -38, -148, -4
    wood = '#8a6a44'
    planks = [x0 + i * (x1 - x0) / 4.0 for i in range(5)]
    for i in range(4):
        if stage >= 2 and i == 1:
            continue
        a, b = planks[i], planks[i + 1]
        top = y0 + (6 if stage >= 1 and i == 3 else 0) + (i % 2) * 3
        p.rect(a, top, b - a, y1 - top, p.s.lgu(lighter(wood, 0.3), darker(wood, 0.8), a, 0, b, 0), darker(wood, 0.55), 2.5, rx=2)
        volume.grain(p.s, a + 2, top + 6, b - 2, y1 - 6, darker(wood, 0.6), n=2, seed=7 + i, op=0.45, sw=1.2, wave=1.2)
    for y in (y0 + 24, y1 - 24):       # the cross battens and a brace
        p.rect(x0 - 2, y - 6, x1 - x0 + 4, 12, p.s.lg(lighter(wood, 0.2), darker(wood, 0.7)), darker(wood, 0.5), 2.5, rx=2)
    p.s.path('M%d,%d L%d,%d' % (x0 + 4, y1 - 30, x1 - 4, y0 + 30), None, darker(wood, 0.5), 9)
    p.s.path('M%d,%d L%d,%d' % (x0 + 4, y1 - 30, x1 - 4, y0 + 30), None, wood, 6)
    for y in (y0 + 24, y1 - 24):
        p.s.rect(x1 - 8, y - 4, 10, 8, '#6a4a3a', '#3a2a1a', 1.5)
        for x in (x0 + 6, x1 - 14):
            p.s.circle(x, y, 2, '#3a3e44')
    if stage >= 1:
        p.s.path('M%d,%d l6,20 l-4,16' % (planks[2] + 6, y0 + 40), None, '#2a1a0a', 2.5)
    if stage >= 2:
        p.s.path('M%d,%d l10,-8 l4,10' % (planks[3] + 4, y0 + 8), None, '#2a1a0a', 2)
    p.grow(x0 - 6, y0 - 6, x1 + 6, y1 + 4)
    return p


def swamp_flag():
    a = Part('flagArm', (-16, -110))
    limb(a, -16, -110, -30, -130, 10, 9, Z.COAT, cuff=darker(Z.COAT, 0.6))
    limb(a, -30, -130, -40, -152, 7, 6, Z.SKIN)
    a.path('M-45,-205 L-45,-90', None, '#4a3a1e', 6)
    a.s.path('M-46,-205 L-46,-90', None, '#8a6a3a', 2.5)
    a.path('M-45,-214 l-4,8 l8,0 z', '#6a8a3a', '#3a4a1a', 2)      # a cattail tip on the pole
    Z.hand(a, -42, -154, 9, Z.SKIN, reach=1)
    f = Part('flag', (-45, -200))
    c = '#6a7a3a'
    d = 'M-45,-200 Q-70,-206 -92,-198 Q-108,-192 -118,-196 L-112,-186 L-118,-178 L-110,-170 Q-96,-164 -88,-170 Q-68,-178 -45,-170 Z'
    f.path(d, f.s.lg(lighter(c, 0.3), darker(c, 0.7), 0, 0, 1, 1), darker(c, 0.5), 3)
    f.s.path('M-60,-196 Q-62,-186 -60,-174 M-92,-194 Q-90,-182 -92,-170', None, darker(c, 0.5), 2, 'stroke-opacity="0.5"')
    # a fish skeleton painted on the cloth
    f.s.path('M-96,-184 L-66,-184 M-90,-190 l4,12 M-84,-190 l4,12 M-78,-190 l4,12', None, '#e8e0c8', 2.5)
    f.s.path('M-66,-184 l-8,-6 M-66,-184 l-8,6', None, '#e8e0c8', 2.5)
    f.s.circle(-98, -184, 4, '#e8e0c8')
    return a, f


def swamp_zombie():
    old = palette(COAT='#5e6a3e', TROUSER='#6a5234', SHIRT='#c8c0a0')
    r = Rig('SwampZombie', 'swamp zombie and its sub-kinds: straw hat, stool, pail, plank door, swamp flag; wear stages')
    legs_r, legs_l = Z.leg_pics('legR', 10), Z.leg_pics('legL', -4)
    for low in (legs_r[1], legs_l[1]):   # rolled-up trouser legs, muddy
        low.s.path('M%.1f,-22 l16,0' % (low.pivot[0] - 8), None, darker(Z.TROUSER, 0.6), 4)
        low.s.circle(low.pivot[0] - 2, -14, 3, '#5a4a2a', extra='fill-opacity="0.6"')
    b1, b2 = Z.far_arm()
    dar, da = Z.door_arms()
    fa, fl = swamp_flag()
    a1, a2, a3 = Z.near_arm()
    stump = Z.near_arm(lost=True)
    Z.set_box(a1, stump)
    body = Z.body_pic()
    body.s.path('M-26,-64 Q-6,-58 22,-64', None, '#c8a868', 4)       # a rope for a belt
    body.s.path('M-10,-60 l-4,12 M-6,-60 l2,12', None, '#c8a868', 3)
    for x, y in ((16, -100), (-22, -78)):                               # patches
        body.s.rect(x - 6, y - 6, 12, 12, '#8a7a4a', '#4a3a1e', 1.5)
        body.s.path('M%d,%d l4,0 M%d,%d l4,0' % (x - 6, y - 3, x - 6, y + 3), None, '#4a3a1e', 1)
    hats = [straw_hat(0), straw_hat(1)] + [stool(i) for i in range(3)] + [pail(i) for i in range(3)]
    Z.set_box(*hats)
    doors = [plank_door(i) for i in range(3)]
    Z.set_box(*doors)
    r.add(b1, 'body', '_ArmR1Tex'); r.add(b2, 'armR1', '_ArmR2Tex')
    r.add(dar, 'body', '_DoorArmRTex')
    legs_with(r, legs_r, legs_l)
    r.add(body)
    r.add(Z.head_pic('head'), 'body', '_HeadTex')
    r.add(Z.jaw_pic(), 'head', '_JawTex')
    r.add(Z.eyes_pic('open'), 'head', '_EyeTex')
    r.add(hats[0], 'head', '_ConeTex')
    hats[5].name = 'bucket'
    r.add(hats[5], 'head', '_BucketTex')
    r.add(fl, 'flagArm', '_FlagTex')
    r.add(fa, 'body', '_FlagArmTex')
    near_arm_set(r, a1, a2, a3)
    r.add(da, 'body', '_DoorArmTex')
    r.add(doors[0], 'body', '_DoorTex')
    for fname, pic in zip(('strawHat1', 'strawHat2', 'cone1', 'cone2', 'cone3', 'bucket1', 'bucket2', 'bucket3'), hats):
        r.picture(fname, pic)
    for i in range(3):
        r.picture('door%d' % (i + 1), doors[i])
    r.picture('arm1_lost', stump)
    r.picture('shadow', shadow(w=96, h=24))
    palette(**old)
    r.seq('idel1', 48, Z.idle_pose(1), range(0, 48, 6))
    r.seq('idel2', 48, Z.idle_pose(-1), range(0, 48, 6))
    r.seq('walk1', 48, Z.walk_pose(1.0), range(0, 48, 4), STEPS)
    r.seq('walk2', 48, Z.walk_pose(1.6), range(0, 48, 4), STEPS)
    r.seq('swim', 48, Z.swim_pose, range(0, 48, 6))
    r.seq('eat', 24, Z.eat_pose, EAT_KEYS, [(Z.BITE, 'Attack')])
    dead_seq(r)
    r.seq('dead2', 40, Z.dead_pose(False), DEAD_KEYS, [(4, 'DropHead'), (24, 'AnimFailSound'), (39, 'Dead')], loop=False,
          root=Z.topple(False))
    r.seq('waterdead', 36, Z.sink_pose, [0, 5, 10, 15, 20, 25, 30], [(35, 'Dead')], loop=False)
    standard(r, [(11, 'walk1'), (12, 'walk2'), (13, 'swim'), (21, 'eat'), (31, 'dead1'), (32, 'dead2'), (33, 'waterdead')])
    return r


# -- the ghost ----------------------------------------------------------------------------------------
GHOST = '#dfe8f2'
GHOST_D = '#7a90b0'


def ghost():
    r = Rig('GhostZombie', 'ghost: a drifting pale shroud with hollow eyes and a wisp for legs')
    c, line = GHOST, darker(GHOST_D, 0.8)

    def shade(p):
        return p.s.lg('#ffffff', GHOST_D, 0.2, 0, 0.8, 1)
    glow = Part('glow', (0, -80), skin=False)
    glow.ellipse(-6, -96, 70, 96, glow.s.rg('#e8f4ff', '#a8c8f0', 0.5, 0.45, 0.5, 0.45, 0), None, 0)
    tail = Part('tail', (0, -62))
    tail.path('M-26,-66 Q-30,-30 -6,-16 Q12,-6 30,-12 Q44,-18 40,-4 Q60,-16 44,-34 Q28,-46 24,-66 Z', shade(tail), line, 3)
    tail.s.path('M-14,-50 Q-8,-30 10,-22 M6,-60 Q14,-40 30,-30', None, '#ffffff', 3, 'stroke-opacity="0.5"')
    body = Part('body', (0, -62))
    pts = [(-22, -120), (-4, -124), (18, -116), (26, -92), (28, -64), (16, -58), (4, -64), (-8, -56), (-20, -62), (-30, -60), (-30, -96)]
    body.path(smooth_d(pts), shade(body), line, 3)
    body.s.path('M-18,-108 Q-22,-86 -16,-66 M10,-110 Q16,-88 12,-68', None, GHOST_D, 2, 'stroke-opacity="0.6"')
    body.s.path('M16,-114 Q26,-96 24,-72', None, '#ffffff', 3, 'stroke-opacity="0.7"')
    armR = Part('armR', (8, -110))
    armR.path('M14,-114 Q0,-106 -14,-98 Q-30,-96 -42,-100 Q-36,-88 -24,-86 Q-6,-88 12,-96 Z', shade(armR), line, 2.5)
    arm = Part('arm', (-16, -110))
    arm.path('M-10,-118 Q-30,-104 -50,-100 L-60,-102 Q-52,-92 -62,-84 Q-42,-84 -30,-90 Q-12,-96 -4,-102 Z', shade(arm), line, 2.5)
    for i, (dx, dy) in enumerate(((-1.1, -0.4), (-1.2, 0.1), (-1.0, 0.6))):   # long pale fingers out of the sleeve
        arm.path('M-60,%.1f l%.1f,%.1f' % (-96 + dy * 6, -14, dy * 6), None, line, 6)
        arm.s.path('M-60,%.1f l%.1f,%.1f' % (-96 + dy * 6, -14, dy * 6), None, '#eef4fa', 3)
    head = Part('head', (-8, -116))
    ball(head, -14, -142, 27, 28, '#e4ecf4')
    for ex, rr in ((-34, 8), (-16, 7)):
        head.ellipse(ex, -146, rr * 0.8, rr * 1.1, head.s.rg('#4a6a9a', '#1a2a44', 0.5, 0.5, 0.6), '#2a3a5a', 2)
        head.s.circle(ex, -146, 2.5, '#c8e8ff', extra='fill-opacity="0.9"')
    head.s.path('M-40,-164 Q-26,-170 -10,-166', None, GHOST_D, 2.5, 'stroke-opacity="0.7"')
    head.ellipse(6, -140, 6, 9, '#e4ecf4', line, 2.5)
    jaw = Part('jaw', (-2, -124))
    jaw.path('M-2,-126 Q-8,-110 -26,-110 Q-40,-111 -40,-122 Q-30,-121 -14,-126 Z', shade(jaw), line, 2.5)
    jaw.s.ellipse(-24, -118, 6, 4, '#1a2a44', extra='fill-opacity="0.7"')
    for part_, parent, slot in ((glow, None, None), (armR, 'body', '_ArmR1Tex'), (tail, None, None), (body, None, None),
                                (head, 'body', '_HeadTex'), (jaw, 'head', '_JawTex'), (arm, 'body', '_Arm1Tex')):
        r.add(part_, parent, slot)
    r.picture('shadow', shadow(w=90, h=22))
    HOVER = 0.22

    def drift(name, f, n):
        t = 2 * math.pi * f / n
        bob = HOVER + 0.05 * math.sin(t)
        if name in ('body', 'tail', 'glow'):
            sway = 3 * math.sin(t + (0.8 if name == 'tail' else 0))
            return (0, bob, sway + (6 * math.sin(t + 1.4) if name == 'tail' else 0), 1 + (0.04 * math.sin(t) if name == 'tail' else 0.01 * math.sin(t)),
                    1 - 0.02 * math.sin(t), 0.8 + 0.2 * math.sin(t) if name == 'glow' else 1)
        if name in ('arm', 'armR'):
            return (0, 0, -6 + 8 * math.sin(t + (0 if name == 'arm' else 1.5)), 1, 1, 1)
        if name == 'head':
            return (0, 0, 5 * math.sin(t + 0.6), 1, 1, 1)
        if name == 'jaw':
            return (0, 0, -6 - 4 * abs(math.sin(t)), 1, 1, 1)
        return REST

    def vanish(name, f, n):  # rises, stretches thin and fades out
        u = ease(f / (n - 1))
        d = drift(name, f, n)
        return (d[0], d[1] + 0.5 * u, d[2], d[3] * (1 - 0.5 * u), d[4] * (1 + 0.5 * u), d[5] * (1 - u))
    r.seq('idel1', 48, drift, range(0, 48, 4))
    r.seq('walk', 48, drift, range(0, 48, 4))
    r.seq('eat', 24, lambda nm, f, n: Z.eat_pose('arm1' if nm == 'arm' else nm, f, n) if nm not in ('body', 'tail', 'glow') else drift(nm, f, n),
          EAT_KEYS, [(Z.BITE, 'Attack')])
    r.seq('dead1', 36, vanish, range(0, 36, 3), [(30, 'SpecialEvent'), (35, 'Dead')], loop=False)
    standard(r, [(11, 'walk'), (21, 'eat'), (31, 'dead1')])
    return r


def kinds():
    import zombies2_heavy
    blast_pics()
    return zombies2_heavy.kinds() + [bungee(), vortel(), dancer(), digger(), question_rig(), dirt_rig(), pogo(), balloon(), jackbox(),
            ladder_zombie(), imp(), swamp_zombie(), ghost()]


# -- writing ---------------------------------------------------------------------------------------
def merge_index(rows, anchor='| zombies/shared/ZombieShadow.svg |'):
    """puts rows into assets/art/INDEX.md in place of the rows of the same paths, after anchor."""
    import os
    path = os.path.join(lib.OUT, 'INDEX.md')
    lines = open(path).read().split('\n')
    mine = set(p for p, *_ in rows)
    lines = [l for l in lines if not (l.startswith('| ') and l.split(' | ')[0][2:] in mine)]
    at = next((i for i, l in enumerate(lines) if l.startswith(anchor)), len(lines) - 1) + 1
    new = ['| %s | %s | %s | %s | %s |' % row for row in sorted(rows, key=lambda r: r[0])]
    open(path, 'w').write('\n'.join(lines[:at] + new + lines[at:]))


def main(rig_fns):
    """writes the rigs these functions make alone (clips, animators, their rows of the clip requirements and of the
    art index), leaving every other generated file as it is."""
    from zombies_rig import write
    lib.INDEX.clear()
    rigs = [r for f in rig_fns for r in f()]
    write(rigs, with_animator=set(r.name for r in rigs if getattr(r, 'animated', True)))
    merge_index(list(lib.INDEX))


if __name__ == '__main__':
    main([kinds])
