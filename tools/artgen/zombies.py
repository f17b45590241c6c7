# The basic zombie and its worn pieces, its burnt corpse, the rise out of the ground, and the
# overlays a zombie wears under status effects. Regenerate with: python3 tools/artgen/index.py.
import math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import darker, lighter, mix
import lib
from plants_lib import Part, ball, blob, smooth_d, poly_d, ell_pts, shadow, star_pts
from zombies_rig import Rig, write, wave, ease, REST

SKIN = '#9db88a'      # grey-green skin
SKIN_D = '#7d9a6e'
COAT = '#7a5a3a'      # brown coat
SHIRT = '#e8e2d0'
TIE = '#b8322a'
TROUSER = '#4a5f8a'   # blue trousers
SHOE = '#3d3026'
STEEL = '#9aa4ae'
CONE = '#e8772a'
HAIR = '#3b3a30'
CHAR = '#2a2622'      # burnt

D = 'zombies/Zombie/'
S = 'zombies/shared/'


# -- part drawing ---------------------------------------------------------------------------
def limb(p, x0, y0, x1, y1, w0, w1, c, cuff=None):
    """a tapered limb from (x0, y0) to (x1, y1), rounded at both ends, lit from the top-left."""
    a = math.atan2(y1 - y0, x1 - x0); nx, ny = -math.sin(a), math.cos(a)
    pts = [(x0 + nx * w0, y0 + ny * w0), (x1 + nx * w1, y1 + ny * w1), (x1 - nx * w1, y1 - ny * w1), (x0 - nx * w0, y0 - ny * w0)]
    d = 'M%.1f,%.1f L%.1f,%.1f A%.1f,%.1f 0 0 0 %.1f,%.1f L%.1f,%.1f A%.1f,%.1f 0 0 0 %.1f,%.1f Z' % (
        pts[0][0], pts[0][1], pts[1][0], pts[1][1], w1, w1, pts[2][0], pts[2][1], pts[3][0], pts[3][1], w0, w0, pts[0][0], pts[0][1])
    p.path(d, p.s.lgu(lighter(c, 0.3), darker(c, 0.8), x0 - nx * w0, y0 - ny * w0, x0 + nx * w0, y0 + ny * w0), darker(c, 0.55), 3)
    # rim light along the far edge, core shadow along the near one
    p.s.path('M%.1f,%.1f L%.1f,%.1f' % (x0 - nx * (w0 - 3), y0 - ny * (w0 - 3), x1 - nx * (w1 - 3), y1 - ny * (w1 - 3)), None, lighter(c, 0.55), 2, 'stroke-opacity="0.7"')
    if cuff:
        p.s.path('M%.1f,%.1f L%.1f,%.1f' % (x1 + nx * w1, y1 + ny * w1, x1 - nx * w1, y1 - ny * w1), None, cuff, 5)


def hand(p, x, y, r, c=SKIN, reach=-1):
    """an open clawing hand at (x, y), fingers toward reach (-1 left)."""
    for i, (dx, dy) in enumerate(((-1.1, -0.5), (-1.25, 0.05), (-1.05, 0.55))):
        seg = (x, y + dy * r * 0.5, x + reach * r * -dx * 1.15, y + dy * r * 1.1)
        p.path('M%.1f,%.1f L%.1f,%.1f' % seg, None, darker(c, 0.55), r * 0.5 + 6)
        p.s.path('M%.1f,%.1f L%.1f,%.1f' % seg, None, c, r * 0.5)
    p.ellipse(x, y, r * 0.75, r * 0.65, p.s.rg(lighter(c, 0.35), c), darker(c, 0.55), 3)


def head_pic(name, yuck=False, charred=False):
    c = CHAR if charred else SKIN
    h = Part(name, (-8, -116))
    cx, cy = -14, -142
    ball(h, cx, cy, 27, 28, c, sheen=not charred)
    if not charred:
        # sunken cheek, brow ridge, a few hairs and a stitched scar
        h.s.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (cx - 22, cy + 6, cx - 10, cy + 16, cx + 4, cy + 14), None, SKIN_D, 3, 'stroke-opacity="0.8"')
        h.s.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (cx - 24, cy - 10, cx - 12, cy - 16, cx + 2, cy - 11), None, darker(c, 0.6), 3.5)
        for hx, ang in ((-2, -110), (6, -80), (12, -60), (-10, -125)):
            a = math.radians(ang)
            h.s.path('M%.1f,%.1f q%.1f,%.1f %.1f,%.1f' % (cx + hx, cy - 26, 4 * math.cos(a + 1), 6 * math.sin(a + 1), 12 * math.cos(a), 12 * math.sin(a)), None, HAIR, 2.5)
        h.s.path('M%.1f,%.1f L%.1f,%.1f' % (cx + 8, cy - 20, cx + 18, cy - 4), None, darker(c, 0.5), 2)
        for t in (0.25, 0.5, 0.75):
            x, y = cx + 8 + 10 * t, cy - 20 + 16 * t
            h.s.path('M%.1f,%.1f l5,-3' % (x - 2.5, y + 1.5), None, darker(c, 0.5), 1.5)
        # ear on the far side
        h.ellipse(cx + 22, cy + 2, 6, 9, p_fill(h, c), darker(c, 0.55), 3)
        if yuck:  # the disgusted face: scrunched nose and a green tongue
            h.s.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (cx - 26, cy + 2, cx - 20, cy - 2, cx - 14, cy + 4), None, darker(c, 0.5), 3)
            h.s.path('M%.1f,%.1f q-8,6 -4,14 q6,-2 8,-12 z' % (cx - 18, cy + 18), '#8fc04a', '#4f7a2a', 2)
    else:
        h.s.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (cx - 20, cy - 18, cx, cy - 24, cx + 18, cy - 14), None, '#4a4038', 2.5, 'stroke-opacity="0.8"')
    return h


def p_fill(p, c):
    return p.s.rg(lighter(c, 0.3), c)


def eyes_pic(state='open', charred=False):
    e = Part('eyes', (-28, -146))
    for ex, r in ((-34, 9), (-18, 8)):
        if charred:
            e.ellipse(ex, -146, r * 0.7, r * 0.6, '#f4f0e0', '#1a1612', 2)
            e.s.circle(ex - 1, -145, 2.5, '#1a1612')
            continue
        if state == 'closed':
            e.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (ex - r, -146, ex, -141, ex + r, -146), None, darker(SKIN, 0.45), 3)
            e.grow(ex - r, -156, ex + r, -136)
            continue
        e.ellipse(ex, -146, r * 0.85, r, '#f2f0dc', '#4a5a40', 2.5)
        e.s.circle(ex - 2, -145 + (2 if state == 'half' else 0), r * 0.32, '#2a2a20')
        if state == 'half':  # heavy lids of the skin's own colour
            e.s.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z' % (ex - r, -146, ex, -160, ex + r, -146, ex, -148, ex - r, -146), SKIN, darker(SKIN, 0.55), 2)
        else:
            e.s.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (ex - r, -150, ex, -157, ex + r, -151), None, darker(SKIN, 0.55), 2)
    e.grow(-46, -158, -8, -134)
    return e


def jaw_pic(charred=False):
    c = CHAR if charred else SKIN
    j = Part('jaw', (-2, -124))
    j.path('M-2,-126 Q-8,-112 -26,-112 Q-40,-113 -40,-122 Q-30,-121 -14,-126 Z', j.s.lg(lighter(c, 0.2), darker(c, 0.8), 0, 0, 0, 1), darker(c, 0.55), 3)
    if not charred:
        for x in (-34, -27, -20):
            j.s.rect(x, -125, 4, 5, '#ece6c8', darker('#ece6c8', 0.6), 1)
    return j


def body_pic(charred=False):
    b = Part('body', (0, -62))
    coat = CHAR if charred else COAT
    pts = [(-22, -118), (-6, -122), (18, -116), (26, -92), (24, -64), (10, -54), (-14, -56), (-28, -70), (-30, -96)]
    blob(b, pts, coat, sheen=not charred)
    if not charred:
        # shirt front, lapels, torn hem, buttons and cloth folds
        b.s.path('M-18,-117 L-6,-88 L4,-117 Z', SHIRT, darker(SHIRT, 0.6), 2)
        b.s.path('M-20,-116 L-8,-86 L-16,-70 M6,-116 L-2,-88', None, darker(coat, 0.55), 2.5)
        b.s.path('M-14,-56 l4,8 l5,-7 l5,8 l4,-9', None, darker(coat, 0.55), 2.5)
        for y in (-80, -68):
            b.s.circle(-11, y, 2.4, '#3a2a1a')
        b.s.path('M12,-104 Q18,-90 14,-70 M-24,-92 Q-20,-80 -24,-66', None, darker(coat, 0.7), 2, 'stroke-opacity="0.8"')
        b.s.path('M16,-112 Q24,-96 22,-72', None, lighter(coat, 0.4), 2.5, 'stroke-opacity="0.6"')
        # trouser top and belt
        b.s.path('M-26,-62 Q-6,-56 22,-62 L22,-56 Q-6,-50 -26,-56 Z', TROUSER, darker(TROUSER, 0.55), 2)
    return b


def tie_pic():
    t = Part('tie', (-6, -116))
    t.path('M-10,-116 L-2,-116 L0,-108 L-4,-86 L-8,-80 L-12,-86 L-12,-108 Z', t.s.lg(lighter(TIE, 0.3), darker(TIE, 0.8)), darker(TIE, 0.55), 2.5)
    t.s.path('M-9,-108 L-4,-96', None, lighter(TIE, 0.5), 1.5)
    return t


def leg_pics(prefix, dx, charred=False):
    tr = CHAR if charred else TROUSER
    up = Part(prefix + '1', (-4 + dx, -60))
    limb(up, -4 + dx, -60, -7 + dx, -32, 11, 9, tr)
    low = Part(prefix + '2', (-7 + dx, -32))
    limb(low, -7 + dx, -32, -8 + dx, -8, 9, 7, tr)
    shoe = CHAR if charred else SHOE
    low.path('M%.1f,-12 Q%.1f,-16 %.1f,-10 Q%.1f,-1 %.1f,0 L%.1f,0 Q%.1f,-6 %.1f,-12 Z' % (2 + dx, -14 + dx, -26 + dx, -30 + dx, -24 + dx, 2 + dx, 4 + dx, 2 + dx),
             low.s.lg(lighter(shoe, 0.3), darker(shoe, 0.8)), darker(shoe, 0.5), 3)
    if not charred:
        low.s.path('M%.1f,-7 L%.1f,-7' % (-22 + dx, -2 + dx), None, lighter(shoe, 0.3), 1.5)
    return up, low


def near_arm(charred=False, lost=False):
    coat = CHAR if charred else COAT
    skin = CHAR if charred else SKIN
    a1 = Part('arm1', (-16, -110))
    if lost:  # the stump left when the forearm has dropped
        limb(a1, -16, -110, -26, -96, 10, 9, coat)
        a1.s.path('M-32,-100 l5,6 l4,-7 l3,5', None, darker(coat, 0.5), 2.5)
        a1.ellipse(-30, -94, 4, 3, '#b8d09a', darker(skin, 0.6), 1.5)
        a1.grow(-40, -122, -4, -84)
        return a1
    limb(a1, -16, -110, -32, -92, 10, 9, coat, cuff=darker(coat, 0.6))
    a2 = Part('arm2', (-32, -92))
    limb(a2, -32, -92, -56, -96, 7, 6, skin)
    a3 = Part('arm3', (-56, -96))
    hand(a3, -60, -96, 10, skin)
    return a1, a2, a3


def far_arm(charred=False):
    coat = CHAR if charred else darker(COAT, 0.85)
    skin = CHAR if charred else SKIN_D
    b1 = Part('armR1', (8, -110))
    limb(b1, 8, -110, -10, -94, 10, 9, coat)
    b2 = Part('armR2', (-10, -94))
    limb(b2, -10, -94, -34, -100, 7, 6, skin)
    hand(b2, -38, -100, 9, skin)
    return b1, b2


def door_arms():
    """the two arms that hold a screen door up in front: bent at the elbow, hands on its frame."""
    out = []
    for nm, sh, c, sk in (('doorArmR', 8, darker(COAT, 0.85), SKIN_D), ('doorArm', -16, COAT, SKIN)):
        p = Part(nm, (sh, -110))
        limb(p, sh, -110, sh - 10, -86, 10, 9, c, cuff=darker(c, 0.6))
        limb(p, sh - 10, -86, -52, -98 if nm == 'doorArm' else -104, 7, 6, sk)
        hand(p, -56, -98 if nm == 'doorArm' else -104, 9, sk)
        out.append(p)
    return out


def flag_arm():
    """the raised near arm with the flag pole; the cloth is its own part so it can wave."""
    a = Part('flagArm', (-16, -110))
    limb(a, -16, -110, -30, -130, 10, 9, COAT, cuff=darker(COAT, 0.6))
    limb(a, -30, -130, -40, -152, 7, 6, SKIN)
    a.path('M-45,-205 L-45,-90', None, '#5a3a1e', 6)
    a.s.path('M-46,-205 L-46,-90', None, '#9a6a3a', 2.5)
    a.circle(-45, -208, 4, '#c8a040', '#7a5a1a', 2)
    hand(a, -42, -154, 9, SKIN, reach=1)
    f = Part('flag', (-45, -200))
    d = 'M-45,-200 Q-70,-206 -92,-198 Q-108,-192 -118,-196 L-114,-168 Q-104,-164 -90,-170 Q-68,-178 -45,-170 Z'
    f.path(d, f.s.lg('#d8423a', '#8a1e1a', 0, 0, 1, 1), '#6a1a14', 3)
    f.s.path('M-60,-196 Q-62,-186 -60,-174 M-92,-194 Q-90,-182 -92,-170', None, '#6a1a14', 2, 'stroke-opacity="0.5"')
    # a torn brain shape painted on the cloth
    f.s.path('M-86,-190 q-8,-2 -9,6 q-6,6 2,10 q8,4 14,-2 q6,-6 -1,-11 q-2,-5 -6,-3 z', '#f0b8b0', '#8a3a30', 1.8)
    f.s.path('M-74,-200 l3,-6 l4,5', None, '#6a1a14', 2)
    return a, f


def cone_pic(stage):
    p = Part('cone', (-14, -160))
    top = (-16 + stage * 2, -222 + stage * 12)
    p.path('M-44,-160 L%.1f,%.1f L%.1f,%.1f L16,-160 Z' % (top[0] - 5, top[1], top[0] + 5, top[1]), p.s.lg(lighter(CONE, 0.35), darker(CONE, 0.75), 0, 0, 1, 0.3), darker(CONE, 0.55), 3)
    p.s.path('M-34,-180 L6,-180 L1,-192 L-30,-192 Z', '#f4f0e8', None)
    p.rect(-50, -166, 72, 9, p.s.lg(lighter(CONE, 0.2), darker(CONE, 0.7)), darker(CONE, 0.55), 3, rx=3)
    p.s.path('M-30,-166 L%.1f,%.1f' % (top[0] - 3, top[1] + 4), None, lighter(CONE, 0.6), 3, 'stroke-opacity="0.7"')
    if stage >= 1:  # squashed tip, scuffs
        p.s.path('M-10,-200 l8,4 l-2,8 M-30,-170 l6,-4', None, darker(CONE, 0.5), 2.5)
    if stage >= 2:  # a torn flap and a deep dent
        p.s.path('M4,-176 L18,-170 L10,-184 Z', darker(CONE, 0.6), darker(CONE, 0.45), 2)
        p.s.path('M-24,-196 q6,6 14,2', None, darker(CONE, 0.4), 3)
    p.grow(-54, -226, 26, -154)
    return p


def bucket_pic(stage):
    p = Part('bucket', (-14, -160))
    lt = lighter(STEEL, 0.35)
    dent = [0, 5, 10][stage]
    p.path('M-48,-152 L-42,-198 Q-14,-%d 16,-198 L22,-152 Q-14,-146 -48,-152 Z' % (204 - dent), p.s.lg(lt, darker(STEEL, 0.7), 0, 0, 1, 0), darker(STEEL, 0.5), 3)
    p.ellipse(-13, -198, 29, 6, p.s.lg(darker(STEEL, 0.6), STEEL), darker(STEEL, 0.5), 3)
    p.s.path('M-36,-156 L-32,-194 M6,-156 L8,-194', None, '#ffffff', 3, 'stroke-opacity="0.45"')
    p.s.path('M-48,-166 Q-14,-160 22,-166', None, darker(STEEL, 0.55), 2.5)
    p.s.circle(-44, -176, 3.5, darker(STEEL, 0.7))  # the handle's lug
    if stage >= 1:
        p.s.path('M-20,-188 q8,10 18,4 M-40,-170 l8,-3', None, darker(STEEL, 0.45), 3)
        p.s.circle(-2, -176, 3, '#7a5a3a', extra='fill-opacity="0.7"')
    if stage >= 2:
        p.s.path('M-30,-182 q-4,14 10,20 q10,-10 2,-22 z', darker(STEEL, 0.6), darker(STEEL, 0.4), 2)
        p.s.path('M10,-170 l6,4 l-2,6 M-8,-156 l4,-8', None, '#6a4a2a', 2.5)
    p.grow(-54, -210, 28, -146)
    return p


def door_pic(stage):
    p = Part('door', (-66, 0))
    x0, x1, y0, y1 = -98, -40, -146, -4
    frame = '#5a5e62'
    p.rect(x0, y0, x1 - x0, y1 - y0, None, darker(frame, 0.55), 11, rx=3)
    p.rect(x0, y0, x1 - x0, y1 - y0, None, p.s.lg(lighter(frame, 0.45), frame, 0, 0, 1, 1), 7, rx=3)
    # the mesh: pale and see-through, with a fine grid
    p.s.rect(x0 + 4, y0 + 4, x1 - x0 - 8, y1 - y0 - 8, '#c8d4dc', extra='fill-opacity="0.35"')
    grid = ' '.join('M%d,%d L%d,%d' % (x, y0 + 4, x, y1 - 4) for x in range(x0 + 8, x1 - 3, 6)) + ' ' + \
           ' '.join('M%d,%d L%d,%d' % (x0 + 4, y, x1 - 4, y) for y in range(y0 + 8, y1 - 3, 6))
    p.s.path(grid, None, '#7a8a96', 1, 'stroke-opacity="0.55"')
    p.s.path('M%d,-80 L%d,-80' % (x0, x1), None, darker(frame, 0.6), 6)
    p.s.path('M%d,-80 L%d,-80' % (x0, x1), None, lighter(frame, 0.4), 3)
    p.s.rect(x1 - 10, -92, 6, 10, '#c8a040', '#7a5a1a', 1.5)
    p.s.path('M%d,%d L%d,%d' % (x0 + 2, y0 + 4, x0 + 2, y1 - 4), None, '#ffffff', 2, 'stroke-opacity="0.5"')
    if stage >= 1:  # a torn patch of mesh and a bent corner
        p.s.path('M-86,-132 l14,6 l-4,14 l-12,-5 z', '#3a3a3a', None, 1, 'fill-opacity="0.45"')
        p.s.path('M-86,-132 l14,6 l-4,14', None, '#b8c4cc', 1.5)
        p.s.path('M-46,-22 l-8,8', None, darker(frame, 0.4), 3)
    if stage >= 2:  # mesh hanging open, a dented bar
        p.s.path('M-88,-60 l26,8 l-6,34 l-18,-6 z', '#3a3a3a', None, 1, 'fill-opacity="0.5"')
        p.s.path('M-88,-60 l26,8 M-62,-52 l-6,34 M-82,-26 q8,8 20,10', None, '#b8c4cc', 1.5)
        p.s.path('M%d,-110 q10,6 0,14' % x0, None, darker(frame, 0.4), 4)
    return p


def set_box(*parts):
    b = [min(q.box[0] for q in parts), min(q.box[1] for q in parts), max(q.box[2] for q in parts), max(q.box[3] for q in parts)]
    for q in parts:
        q.box = list(b)


# -- the basic zombie's motions ----------------------------------------------------------------
def idle_pose(var):
    def pose(name, f, n):
        s = wave(f, n)
        c = wave(f, n, 1, 1.2)
        if name == 'body':
            return (0, 0, 2.5 * c * var, 1 + 0.025 * s, 1 - 0.03 * s, 1)
        if name == 'head':
            return (0, 0, 4 * wave(f, n, 1, 0.6) * var - (3 if var < 0 else 0), 1, 1, 1)
        if name == 'jaw':
            return (0, 0, -3 - 3 * abs(s), 1, 1, 1)
        if name in ('arm1', 'armR1', 'doorArm', 'doorArmR'):
            return (0, 0, -8 + 5 * c, 1, 1, 1)
        if name in ('arm2', 'armR2'):
            return (0, 0, -6 + 4 * s, 1, 1, 1)
        if name == 'flag':
            return (0, 0, 5 * wave(f, n, 2), 1 + 0.05 * wave(f, n, 2, 1), 1, 1)
        if name in ('legL1', 'legR1'):
            return (0, 0.01 * s if name == 'legL1' else 0, 0, 1, 1, 1)
        return REST
    return pose


def walk_pose(limp):
    """two steps per cycle: the near leg steps on frames 0..23, the far leg on 24..47."""
    def pose(name, f, n):
        t = 2 * math.pi * f / n
        bob = abs(math.sin(t))
        if name == 'body':
            return (0, -0.02 * bob, 4 + 3 * math.sin(t) * limp, 1 + 0.02 * bob, 1 - 0.025 * bob, 1)
        if name == 'head':
            return (0, 0, 5 * math.sin(t + 0.7) + (6 if limp > 1 else 0), 1, 1, 1)
        if name == 'jaw':
            return (0, 0, -4 * bob, 1, 1, 1)
        if name == 'legL1':
            return (0, 0, 22 * math.sin(t), 1, 1, 1)
        if name == 'legR1':
            return (0, 0, -22 * math.sin(t) / limp, 1, 1, 1)
        if name == 'legL2':
            return (0, 0, -18 * max(0, math.sin(t - 0.8)), 1, 1, 1)
        if name == 'legR2':
            return (0, 0, -18 * max(0, -math.sin(t - 0.8)), 1, 1, 1)
        if name in ('arm1', 'armR1'):
            return (0, 0, -6 + 8 * math.sin(t + (0 if name == 'arm1' else math.pi)), 1, 1, 1)
        if name in ('arm2', 'armR2'):
            return (0, 0, 6 * math.sin(t + 0.6), 1, 1, 1)
        if name in ('doorArm', 'doorArmR', 'door'):
            return (0, -0.015 * bob, 2 * math.sin(t), 1, 1, 1)
        if name == 'flag':
            return (0, 0, 7 * wave(f, n, 2), 1 + 0.06 * wave(f, n, 2, 1), 1, 1)
        return REST
    return pose


def swim_pose(name, f, n):
    t = 2 * math.pi * f / n
    if name == 'body':
        return (0, -0.03 * math.sin(t), 6 + 2 * math.sin(t), 1, 1, 1)
    if name.startswith('leg'):
        return (0, 0, 0, 1, 1, 0)   # under the water line
    if name in ('arm1', 'armR1'):  # a paddling crawl, the two arms in turn
        return (0, 0, 30 * math.sin(t + (0 if name == 'arm1' else math.pi)) - 10, 1, 1, 1)
    if name in ('arm2', 'armR2'):
        return (0, 0, 10 * math.sin(t + 1), 1, 1, 1)
    if name == 'head':
        return (0, 0, 4 * math.sin(t + 0.5), 1, 1, 1)
    if name == 'flag':
        return (0, 0, 6 * wave(f, n, 2), 1, 1, 1)
    return REST


BITE = 14


def eat_pose(name, f, n):
    """lean in and open wide for 10 frames, snap shut on the bite frame, chew back."""
    if f <= BITE - 2:
        k = ease(f / (BITE - 2))           # 0 upright .. 1 opened, leaning in
        shut = 0.0
    elif f <= BITE + 2:
        k, shut = 1.0, 1.0
    else:
        u = (f - BITE - 2) / max(1, n - 1 - BITE - 2)
        k, shut = 1 - ease(u), 1 - ease(u)
    if name == 'body':
        return (0, 0, 6 + 6 * k, 1 + 0.03 * shut, 1 - 0.04 * shut, 1)
    if name == 'head':
        return (-0.04 * shut, 0.01 * k, -10 * k * (1 - shut) + 8 * shut, 1, 1, 1)
    if name == 'jaw':
        return (0, -0.03 * k * (1 - shut), 18 * k * (1 - shut) * -1, 1, 1, 1)
    if name in ('arm1', 'armR1'):  # hands raised while it opens, clawing down on the bite
        return (0, 0, (-20 * k * (1 - shut) + 26 * shut) * (1 if name == 'arm1' else 0.7), 1, 1, 1)
    if name in ('arm2', 'armR2'):
        return (0, 0, -12 * k * (1 - shut) + 22 * shut, 1, 1, 1)
    return REST


def dead_pose(back):
    """sags at the knees as the head drops (frame 4), then the limbs trail as it topples."""
    def pose(name, f, n):
        u = ease((f - 8) / 16)
        sag = ease(f / 10) * (1 - u)
        side = 1 if back else -1
        if name in ('legL2', 'legR2'):
            return (0, 0, 25 * sag, 1, 1, 1)
        if name in ('legL1', 'legR1'):
            return (0, -0.04 * sag, -20 * sag, 1, 1, 1)
        if name == 'body':
            return (0, -0.06 * sag, 8 * sag * side, 1, 1, 1)
        if name in ('arm1', 'armR1'):
            return (0, 0, -side * 50 * u - 10 * sag, 1, 1, 1)
        if name in ('arm2', 'armR2'):
            return (0, 0, 15 * math.sin(math.pi * u), 1, 1, 1)
        if name == 'flag':
            return (0, 0, 20 * u, 1, 1, 1)
        if name == 'jaw':
            return (0, -0.02 * sag, -12 * sag, 1, 1, 1)
        return REST
    return pose


def topple(back):
    """the whole figure falls about its feet, lands flat at frame 24 and bounces once."""
    def root(f, n):
        u = ease((f - 8) / 16) if f <= 24 else 1.0
        bounce = 6 * math.sin(math.pi * (f - 24) / 8) if 24 < f < 32 else 0
        side = -1 if back else 1
        return (0, 0.1 * u, side * (86 * u - bounce), 1, 1, 1)
    return root


def sink_pose(name, f, n):
    u = ease(f / (n - 1))
    if name == 'body':
        return (0, -0.9 * u, 6 + 10 * math.sin(math.pi * u * 2), 1, 1, 1)
    if name.startswith('leg'):
        return (0, 0, 0, 1, 1, 0)
    if name in ('arm1', 'armR1'):  # arms thrown up as it goes under
        return (0, 0, -90 * ease(f / 10) + 10 * math.sin(f), 1, 1, 1)
    if name == 'head':
        return (0, 0, 12 * math.sin(math.pi * u), 1, 1, 1)
    return REST


def zombie():
    r = Rig('Zombie', 'basic zombie and its sub-kinds: cone, bucket, screen door, flag; parts, wear stages, arm and head that drop')
    legs_r = leg_pics('legR', 10)
    legs_l = leg_pics('legL', -4)
    b1, b2 = far_arm()
    dar, da = door_arms()
    fa, fl = flag_arm()
    a1, a2, a3 = near_arm()
    stump = near_arm(lost=True)
    set_box(a1, stump)
    head, yuck = head_pic('head'), head_pic('head', yuck=True)
    set_box(head, yuck)
    eo, eh, ec = eyes_pic('open'), eyes_pic('half'), eyes_pic('closed')
    set_box(eo, eh, ec)
    cones = [cone_pic(i) for i in range(3)]; set_box(*cones)
    buckets = [bucket_pic(i) for i in range(3)]; set_box(*buckets)
    doors = [door_pic(i) for i in range(3)]; set_box(*doors)
    body = body_pic()
    # back to front: far arm and leg, the door-holding far arm, near leg, body, tie, head pieces,
    # the headgear, then the near arm (or the flag arm), the door-holding near arm and the door
    r.add(b1, 'body', '_ArmR1Tex'); r.add(b2, 'armR1', '_ArmR2Tex')
    r.add(dar, 'body', '_DoorArmRTex')
    r.add(legs_r[0], None); r.add(legs_r[1], 'legR1')
    r.add(legs_l[0], None); r.add(legs_l[1], 'legL1')
    r.add(body, None)
    r.add(tie_pic(), 'body')
    r.add(head, 'body', '_HeadTex')
    r.add(jaw_pic(), 'head', '_JawTex')
    r.add(eo, 'head', '_EyeTex')
    r.add(cones[0], 'head', '_ConeTex')
    r.add(buckets[0], 'head', '_BucketTex')
    r.add(fl, 'flagArm', '_FlagTex')
    r.add(fa, 'body', '_FlagArmTex')
    r.add(a1, 'body', '_Arm1Tex'); r.add(a2, 'arm1', '_Arm2Tex'); r.add(a3, 'arm2', '_Arm3Tex')
    r.add(da, 'body', '_DoorArmTex')
    r.add(doors[0], 'body', '_DoorTex')
    for i in (1, 2):
        r.picture('cone%d' % (i + 1), cones[i])
        r.picture('bucket%d' % (i + 1), buckets[i])
        r.picture('door%d' % (i + 1), doors[i])
    r.picture('arm1_lost', stump)
    r.picture('yuckHead', yuck)
    r.picture('eye1', eh); r.picture('eye2', ec)
    r.picture('shadow', shadow(w=96, h=24))
    # sequences at 24 frames a second; walk1/walk2 take two steps, the body moving while a foot
    # pushes (AnCanMove) and standing while the other swings through (AnDontMove)
    steps = [(2, 'AnCanMove'), (18, 'AnDontMove'), (26, 'AnCanMove'), (42, 'AnDontMove')]
    r.seq('idel1', 48, idle_pose(1), range(0, 48, 6))
    r.seq('idel2', 48, idle_pose(-1), range(0, 48, 6))
    r.seq('walk1', 48, walk_pose(1.0), range(0, 48, 4), steps)
    r.seq('walk2', 48, walk_pose(1.6), range(0, 48, 4), steps)
    r.seq('swim', 48, swim_pose, range(0, 48, 6))
    r.seq('eat', 24, eat_pose, [0, 4, 8, 12, BITE, BITE + 2, 18, 21], [(BITE, 'Attack')])
    r.seq('dead1', 40, dead_pose(True), [0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 39], [(4, 'DropHead'), (24, 'AnimFailSound'), (39, 'Dead')], loop=False, root=topple(True))
    r.seq('dead2', 40, dead_pose(False), [0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 39], [(4, 'DropHead'), (24, 'AnimFailSound'), (39, 'Dead')], loop=False, root=topple(False))
    r.seq('waterdead', 36, sink_pose, [0, 5, 10, 15, 20, 25, 30], [(35, 'Dead')], loop=False)
    r.params = {'Change': 0}
    r.default = 'idel1'
    codes = [(11, 'walk1'), (12, 'walk2'), (13, 'swim'), (21, 'eat'), (31, 'dead1'), (32, 'dead2'), (33, 'waterdead')]
    r.transitions = [{'from': 'any', 'to': s, 'conditions': [{'param': 'Change', 'op': 'equals', 'value': c}]} for c, s in codes]
    r.transitions += [{'from': s, 'to': 'idel1', 'conditions': [{'param': 'Change', 'op': 'equals', 'value': 0}]}
                      for s in ('walk1', 'walk2', 'swim', 'eat', 'dead1', 'dead2', 'waterdead')]
    return r


# -- burnt corpse ---------------------------------------------------------------------------------
CHARRED_OFFSET = (-0.66, 1.426)   # the basic zombie's corpse offset: origin left of and above the feet


def charred():
    """stands black and blinking for half a second, then crumbles into a heap of ash."""
    r = Rig('CharredZombie', 'burnt corpse of the basic-zombie family: crumbles to ash', 'zombies/Charred/',
            origin=(-CHARRED_OFFSET[0], -CHARRED_OFFSET[1]))
    ash = Part('ash', (0, 0))
    ash.path(smooth_d([(-46, 0), (-36, -12), (-14, -20), (10, -18), (34, -10), (44, 0)]), ash.s.lg('#6a625a', '#2a2622'), '#1e1a16', 3)
    for x, y in ((-20, -10), (4, -12), (22, -6), (-34, -4)):
        ash.s.circle(x, y, 3, '#8a8078', extra='fill-opacity="0.8"')
    r.add(ash, None)
    ll = leg_pics('legL', -4, charred=True); lr = leg_pics('legR', 10, charred=True)
    body = body_pic(charred=True)
    head = head_pic('head', charred=True)
    b1, b2 = far_arm(charred=True)
    a1, a2, a3 = near_arm(charred=True)
    r.add(b1, 'body'); r.add(b2, 'armR1')
    r.add(lr[0], None); r.add(lr[1], 'legR1'); r.add(ll[0], None); r.add(ll[1], 'legL1')
    r.add(body, None); r.add(head, 'body'); r.add(jaw_pic(charred=True), 'head')
    r.add(eyes_pic(charred=True), 'head', '_EyeTex')
    r.add(a1, 'body'); r.add(a2, 'arm1'); r.add(a3, 'arm2')
    for p, _ in r.parts:
        if p.name != 'ash':
            p.skin = True

    def pose(name, f, n):
        crumble = ease((f - 14) / 16)
        if name == 'ash':
            g = ease((f - 14) / 10)
            return (0, 0, 0, 0.3 + 0.7 * g, g, 1 if f >= 14 else 0)
        if name == 'eyes':
            return (0, 0, 0, 1, 0.15 if f in (6, 7) else 1, 1 - ease((f - 12) / 4))
        fall = 1 - crumble
        if name in ('body', 'legL1', 'legR1'):
            return (0, -0.2 * crumble if name == 'body' else 0, 0, 1 + 0.2 * crumble, fall, fall)
        return (0, -0.15 * crumble, 0, 1, 1, fall)
    r.seq('charred', 36, pose, [0, 5, 6, 7, 8, 12, 14, 16, 20, 24, 30], need=36)
    return r


# -- the rise out of the ground -----------------------------------------------------------------
def out_ground():
    """the hand that claws out of the earth before a zombie rises, and the dirt it throws."""
    r = Rig('ZombieHand', 'hand clawing out of the ground before a zombie rises', 'zombies/OutGround/')
    mound = Part('mound', (0, 0))
    mound.path(smooth_d([(-50, 4), (-40, -10), (-16, -18), (12, -16), (38, -8), (50, 4), (0, 10)]), mound.s.lg('#8a6a44', '#4a3420'), '#3a2816', 3)
    for x, y in ((-30, -6), (-6, -12), (20, -8), (32, -2)):
        mound.s.ellipse(x, y, 5, 3, '#6a4e30')
    arm = Part('handArm', (0, 0))
    limb(arm, 0, 0, -6, -40, 8, 7, COAT, cuff=darker(COAT, 0.6))
    hnd = Part('hand', (-6, -40))
    for i, ang in enumerate((-130, -105, -80, -58)):
        a = math.radians(ang)
        hnd.path('M-6,-44 L%.1f,%.1f' % (-6 + 20 * math.cos(a), -44 + 20 * math.sin(a)), None, darker(SKIN, 0.55), 7)
        hnd.s.path('M-6,-44 L%.1f,%.1f' % (-6 + 20 * math.cos(a), -44 + 20 * math.sin(a)), SKIN, SKIN, 3)
    hnd.ellipse(-6, -44, 9, 8, hnd.s.rg(lighter(SKIN, 0.35), SKIN), darker(SKIN, 0.55), 3)
    r.add(arm, None); r.add(hnd, 'handArm'); r.add(mound, None)

    def pose(name, f, n):
        u = ease(f / 10)
        if name == 'handArm':
            return (0, -0.5 + 0.5 * u, 6 * math.sin(f * 0.9) * (1 - u * 0.5), 1, 1, 1)
        if name == 'hand':
            return (0, 0, 18 * math.sin(f * 0.7), 1, 1, 1)
        if name == 'mound':
            return (0, 0, 0, 0.6 + 0.4 * ease(f / 6), 0.4 + 0.6 * ease(f / 6), 1)
        return REST
    r.seq('handup', 24, pose, [0, 3, 6, 8, 10, 13, 16, 19, 22])
    r.states = []
    r.params = {}
    # the dirt clods for the burst and the mask that hides what is still underground
    dirt = Part('dirt', (0, 0))
    dirt.path(smooth_d([(-12, 2), (-10, -8), (0, -12), (10, -6), (12, 4), (0, 9)]), dirt.s.rg('#9a7a50', '#4a3420'), '#3a2816', 3)
    dirt.s.circle(-3, -4, 2.5, '#b89a70')
    svg, _, _ = dirt.svg()
    lib.save(svg, 'zombies/OutGround/Dirt.svg', 'dirt clod, particle of the rising burst', 'centre', 'ZombieOutGround.DirtParticle')
    m = Part('mask', (0, 0))
    m.s.rect(-100, 0, 200, 300, '#ffffff'); m.grow(-100, 0, 100, 300)
    svg, _, _ = m.svg()
    lib.save(svg, 'zombies/OutGround/Mask.svg', 'mask shape: everything from the ground line down (2 x 3 units)', 'top centre: the ground line', 'ZombieOutGround.Mask')
    return r


# -- status-effect overlays ---------------------------------------------------------------------
def overlays():
    ic = Part('ice', (0, 0))
    ic.path('M-50,0 L-58,-120 L-36,-172 L20,-178 L54,-140 L50,0 Z', ic.s.lg('#eefaff', '#7ac0e8', 0.1, 0, 0.9, 1), '#3a8ab8', 3, 'fill-opacity="0.55"')
    ic.s.path('M-44,-130 L-26,-160 M-50,-90 L-36,-80 M34,-40 L46,-64 M-20,-176 L4,0', None, '#ffffff', 3, 'stroke-opacity="0.85"')
    ic.s.path('M-58,-50 L50,-80 M20,-178 L30,-100', None, '#a8dcf4', 2, 'stroke-opacity="0.7"')
    svg, _, _ = ic.svg()
    lib.save(svg, S + 'IceTrap.svg', 'translucent ice block over a trapped zombie', 'feet: bottom centre', 'zombie child "icetrap"')
    bt = Part('butter', (0, 0))
    bt.path(smooth_d([(-30, 0), (-32, -14), (-22, -26), (18, -28), (32, -14), (30, 0), (0, 4)]), bt.s.lg('#fff2a0', '#e8c040'), '#b8901a', 3)
    bt.s.path('M-24,-2 q2,10 -2,16 M10,2 q0,8 4,12', None, '#e8c040', 5)
    bt.s.ellipse(-10, -18, 12, 4, '#ffffff', extra='fill-opacity="0.6"')
    svg, _, _ = bt.svg()
    lib.save(svg, S + 'Butter.svg', 'pat of butter stuck on a zombie head', 'bottom centre: on the head top', 'zombie butter sprite')
    st = Part('star', (0, 0))
    st.path(poly_d(star_pts(0, 0, 7, 16)), st.s.rg('#fff8c0', '#f0c020'), '#a87a10', 2.5)
    svg, _, _ = st.svg()
    lib.save(svg, S + 'DizzyStar.svg', 'one star of the dizzy ring', 'centre', 'clip Dizzy')
    r = Rig('Dizzy', 'ring of stars circling a dizzy zombie head', S)
    stars = []
    for i in range(3):
        p = Part('star%d' % (i + 1), (0, 0))
        p.path(poly_d(star_pts(0, 0, 7, 16)), p.s.rg('#fff8c0', '#f0c020'), '#a87a10', 2.5)
        r.add(p, None); stars.append(p)

    def pose(name, f, n):
        i = int(name[-1]) - 1
        a = 2 * math.pi * (f / n + i / 3)
        depth = math.sin(a)  # front of the ring bigger and brighter
        return (0.32 * math.cos(a), 0.08 * depth, -360 * f / n, 0.8 + 0.25 * depth, 0.8 + 0.25 * depth, 0.75 + 0.25 * depth)
    r.seq('dizzy', 24, pose, range(0, 24, 2))
    sh = shadow('shadow', 96, 24)
    svg, _, _ = sh.svg()
    lib.save(svg, S + 'ZombieShadow.svg', 'soft oval ground shadow of a zombie', 'centre', 'zombie child "Shadow"')
    none = Part('none', (0, 0)); none.grow(-1, -1, 1, 1)
    svg, _, _ = none.svg()
    lib.save(svg, S + 'None.svg', 'empty picture: set into a texture slot to hide a part', 'centre', 'zombie texture slots')
    return r


def run():
    import zombies_more, zombies2
    more = zombies_more.kinds() + zombies2.kinds()
    rigs = [zombie(), charred(), out_ground(), overlays()] + more
    # the pool riders are drawn by named sequences alone, with no animator
    write(rigs, with_animator={'Zombie', 'ZombieHand'} | set(r.name for r in more if getattr(r, 'animated', True)))
    # the hand's animator plays once
    import json
    from plants_rig import ASSETS
    p = os.path.join(ASSETS, 'animators', 'ZombieHand.json')
    a = json.load(open(p))
    a['states'][0]['loop'] = False
    open(p, 'w').write(json.dumps(a, indent=2) + '\n')


if __name__ in ('__main__', '<run_path>'):
    run()
