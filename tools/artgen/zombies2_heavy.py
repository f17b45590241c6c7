# The heavy end of the roster: the giant with the imp on its back, the swamp giant with its
# crocodile, the crocodile itself, the catapult with its basketballs, the two pool riders, and
# the burnt corpses of the catapult, the digger, the giants and the imp. Drawn in the shared
# zombie space (feet at 0,0, y down, facing left, 100 units = one world unit). Run through
# zombies2.py.
import math
import lib
import zombies as Z
from lib import darker, lighter, mix
from plants_lib import Part, ball, blob, smooth_d, poly_d, ell_pts, shadow, star_pts
from zombies_rig import Rig, wave, ease, REST
from zombies2 import (limb, part, about, add, hidden, lifted, save_pic, transitions, STEPS, EAT_KEYS, DEAD_KEYS, span_at,
                      stripes, dead_seq)
import volume
from zombies_more import palette, standard

CHAR = Z.CHAR


# -- the giant's body ----------------------------------------------------------------------------------
class Look:
    """the colours one giant is drawn in; charred draws every part burnt black."""
    def __init__(self, charred=False, swamp=False):
        self.charred, self.swamp = charred, swamp
        k = (lambda c: CHAR if charred else c)
        self.skin = k('#9db88a' if not swamp else '#8fae78')
        self.skin_d = k('#7d9a6e' if not swamp else '#6f8e5c')
        self.shirt = k('#e0dcd0' if not swamp else '#b8b090')
        self.trouser = k('#6a4a30' if not swamp else '#46666a')
        self.boot = k('#3d3026')
        self.strap = k('#6a4424')
        self.eye = '#f2f0dc' if not charred else '#f4f0e0'


G_HIP = {'legR': (16, -140), 'legL': (-16, -140)}
G_KNEE = {'legR': (14, -74), 'legL': (-22, -74)}
G_ANKLE = {'legR': (10, -16), 'legL': (-26, -16)}
G_BODY = [(-52, -262), (-14, -280), (34, -272), (62, -238), (66, -186), (54, -140), (6, -126), (-44, -132), (-74, -166), (-72, -222)]
G_NECK = (-40, -262)
G_HEAD = (-50, -296)
G_SHOULDER = {'far': (34, -252), 'near': (-54, -250)}
G_ELBOW = {'far': (14, -192), 'near': (-88, -196)}
G_WRIST = {'far': (-8, -150), 'near': (-108, -158)}


def g_leg(prefix, L):
    hip, knee, ankle = G_HIP[prefix], G_KNEE[prefix], G_ANKLE[prefix]
    up = Part(prefix + '1', hip)
    limb(up, hip[0], hip[1], knee[0], knee[1], 28, 24, L.trouser)
    if not L.charred:   # torn knee and a patch
        up.s.path('M%d,%d l8,6 l-6,6 l10,4' % (knee[0] - 14, knee[1] - 6), None, darker(L.trouser, 0.5), 2.5)
        up.s.rect(hip[0] - 10, hip[1] + 20, 16, 14, darker(L.trouser, 0.8), darker(L.trouser, 0.5), 1.5)
    low = Part(prefix + '2', knee)
    limb(low, knee[0], knee[1], ankle[0], ankle[1], 24, 20, L.trouser)
    bx = ankle[0]
    low.path('M%d,-30 Q%d,-36 %d,-22 Q%d,-2 %d,0 L%d,0 Q%d,-12 %d,-30 Z' % (bx + 22, bx - 20, bx - 48, bx - 54, bx - 44, bx + 24, bx + 26, bx + 22),
             low.s.lg(lighter(L.boot, 0.3), darker(L.boot, 0.8)), darker(L.boot, 0.5), 3)
    if not L.charred:
        low.s.path('M%d,-8 L%d,-8' % (bx - 40, bx + 18), None, lighter(L.boot, 0.3), 2)
        for i in range(3):
            low.s.path('M%d,%d l10,-2' % (bx - 10 + i * 8, -28 + i * 2), None, '#c8b890', 1.5)
    return up, low


def g_body(L, stage):
    """the torso in a ragged undershirt over a heavy belly; battered (1) and wrecked (2)."""
    b = Part('body', (0, -140))
    blob(b, G_BODY, L.skin, sheen=not L.charred, sw=3.5)
    if not L.charred:
        # the undershirt: a vest shape over the chest and belly, straps over the shoulders
        vest = [(-58, -236), (-40, -258), (-24, -236), (12, -236), (26, -262), (50, -240), (58, -190), (50, -146), (4, -132), (-44, -138), (-66, -172)]
        b.path(smooth_d(vest), b.s.lg(lighter(L.shirt, 0.3), darker(L.shirt, 0.75), 0.1, 0, 0.7, 1), darker(L.shirt, 0.5), 3)
        b.s.path('M-40,-150 Q-30,-180 -40,-210 M20,-150 Q34,-190 26,-226', None, darker(L.shirt, 0.7), 2.5, 'stroke-opacity="0.7"')
        for x, y, rr in ((-20, -180, 7), (30, -166, 5), (-46, -200, 4)):    # stains
            b.s.ellipse(x, y, rr, rr * 0.7, '#9a8a5a', extra='fill-opacity="0.35"')
        b.s.path('M-64,-150 Q-10,-130 56,-150 L56,-136 Q-10,-118 -64,-136 Z', L.trouser, darker(L.trouser, 0.55), 2.5)   # trouser top
        b.s.rect(-14, -148, 18, 12, '#a88a3a', '#5a4a1a', 1.5)                                                        # buckle
        b.s.path('M-44,-248 Q-52,-224 -60,-210', None, L.skin_d, 3, 'stroke-opacity="0.8"')                             # collarbone
        b.s.path('M50,-250 Q62,-220 58,-184', None, lighter(L.skin, 0.45), 3, 'stroke-opacity="0.6"')                    # rim light
        if stage >= 1:   # tears in the shirt, a bruise, stitches
            b.s.path('M-30,-210 l10,14 l-12,8 l14,10', None, '#5a4a3a', 2.5)
            b.s.path('M-34,-208 q8,20 -2,30 q-8,-12 2,-30 z', L.skin, darker(L.skin, 0.55), 1.5)
            b.s.ellipse(30, -200, 10, 7, '#6a7a8a', extra='fill-opacity="0.45"')
            b.s.path('M6,-170 l14,0 M8,-174 l0,8 M14,-174 l0,8', None, '#3a2a1a', 2)
        if stage >= 2:   # the shirt hanging in rags, ribs showing through
            b.s.path('M0,-236 q18,30 4,70 q-24,-20 -4,-70 z', L.skin_d, darker(L.skin, 0.5), 2)
            for i in range(3):
                b.s.path('M-2,%d q10,-4 18,2' % (-214 + i * 12), None, '#e8e4c8', 3)
            b.s.path('M40,-210 l10,16 l-8,14 l12,12', None, '#3a2a1a', 3)
            b.s.path('M-56,-170 q14,8 10,24', None, '#5a2a1a', 3)
    return b


def g_head(L, battered=False, eyes='plain'):
    h = Part('head', G_NECK)
    cx, cy = G_HEAD
    ball(h, cx, cy, 32, 33, L.skin, sheen=not L.charred)
    if L.charred:
        h.ellipse(cx - 16, cy - 2, 6, 5, '#f4f0e0', '#1a1612', 2)
        h.s.circle(cx - 17, cy - 2, 2.5, '#1a1612')
        return h
    # the heavy brow, small deep-set eyes, a flat nose and hair stubble
    h.path('M%d,%d Q%d,%d %d,%d' % (cx - 34, cy - 8, cx - 16, cy - 20, cx + 4, cy - 12), None, darker(L.skin, 0.6), 7)
    col = {'plain': ('#f2f0dc', '#2a2a20'), 'red': ('#ffb0a0', '#d81e12'), 'blue': ('#c8e8ff', '#1e6ad8')}[eyes]
    for ex in (cx - 24, cx - 8):
        h.ellipse(ex, cy - 4, 6, 5, col[0], '#3a4a30', 2)
        h.s.circle(ex - 1, cy - 4, 2.6, col[1])
        if eyes != 'plain':
            h.s.circle(ex - 1, cy - 4, 6, col[1], extra='fill-opacity="0.3"')
    h.path('M%d,%d q-8,8 -2,14 q6,0 8,-4' % (cx - 30, cy + 2), None, darker(L.skin, 0.55), 3)
    for x in range(cx - 20, cx + 22, 7):
        h.s.path('M%d,%d l1,-5' % (x, cy - 28 + abs(x - cx) * 0.2), None, Z.HAIR, 2)
    h.ellipse(cx + 28, cy + 2, 7, 10, h.s.rg(lighter(L.skin, 0.3), L.skin), darker(L.skin, 0.55), 3)     # ear
    if battered:   # a swollen black eye, a bandage across the head, a split lip
        h.s.ellipse(cx - 24, cy - 3, 11, 9, '#5a4a6a', extra='fill-opacity="0.55"')
        h.s.path('M%d,%d Q%d,%d %d,%d' % (cx - 30, cy - 26, cx, cy - 34, cx + 26, cy - 18), None, '#f0ece0', 10)
        h.s.path('M%d,%d Q%d,%d %d,%d' % (cx - 30, cy - 26, cx, cy - 34, cx + 26, cy - 18), None, '#c8c0b0', 1.5)
        h.s.path('M%d,%d l8,4 M%d,%d l8,-2' % (cx - 6, cy - 36, cx - 4, cy - 30), None, '#c8322a', 2)
    return h


def g_jaw(L):
    j = Part('jaw', (-36, -276))
    cx, cy = G_HEAD
    j.path('M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d Q%d,%d %d,%d Z' % (cx + 14, cy + 14, cx + 6, cy + 38, cx - 22, cy + 38, cx - 40, cy + 36, cx - 38, cy + 20,
                                                                cx - 20, cy + 22, cx + 14, cy + 14),
           j.s.lg(lighter(L.skin, 0.2), darker(L.skin, 0.8), 0, 0, 0, 1), darker(L.skin, 0.55), 3)
    if not L.charred:   # the underbite: two tusks up over the lip
        for x in (cx - 32, cx - 18):
            j.s.path('M%d,%d l3,-9 l3,9 z' % (x, cy + 24), '#ece6c8', darker('#ece6c8', 0.6), 1.2)
    return j


def g_arm(side, L, battered=False):
    """the far arm (upper, fore with fist) or the near one (upper; fore; fist)."""
    s, e, w = G_SHOULDER[side], G_ELBOW[side], G_WRIST[side]
    skin = L.skin if side == 'near' else L.skin_d
    up = Part('arm1' if side == 'near' else 'armR1', s)
    limb(up, s[0], s[1], e[0], e[1], 26, 22, skin)
    if not L.charred:
        up.s.path('M%d,%d q-6,14 -2,28' % (s[0] - 10, s[1] + 12), None, darker(skin, 0.7), 2.5, 'stroke-opacity="0.7"')
        if battered:
            up.s.path('M%d,%d l12,6 l-12,6 l12,6' % (s[0] - 18, s[1] + 18), None, '#3a2a1a', 2)
            up.s.rect(s[0] - 20, s[1] + 30, 22, 10, '#f0ece0', '#a8a090', 1.5)
    fore = Part('arm2' if side == 'near' else 'armR2', e)
    limb(fore, e[0], e[1], w[0], w[1], 22, 18, skin)
    fist = Part('arm3', w) if side == 'near' else fore
    fist.circle(w[0] - 6, w[1] + 6, 20, fist.s.rg(lighter(skin, 0.35), skin), darker(skin, 0.55), 3)
    if not L.charred:
        for i in range(3):
            fist.s.path('M%d,%d q6,-2 10,2' % (w[0] - 18 + i * 8, w[1] - 2), None, darker(skin, 0.6), 2)
    if battered and not L.charred:
        fore.s.path('M%d,%d l26,-10 M%d,%d l26,-10' % (e[0] - 22, e[1] + 22, e[0] - 18, e[1] + 30), None, '#f0ece0', 7)
        fore.s.ellipse(e[0] - 8, e[1] + 16, 8, 6, '#5a4a6a', extra='fill-opacity="0.5"')
    return (up, fore, fist) if side == 'near' else (up, fore)


def g_helmet(stage, L):
    """a heavy riveted steel helmet."""
    p = Part('helmet', (-50, -322))
    cx, cy = G_HEAD
    cy -= 12
    st = Z.STEEL
    p.path('M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d Z' % (cx - 40, cy - 12, cx - 42, cy - 62, cx, cy - 64, cx + 40, cy - 62, cx + 38, cy - 12),
           p.s.lg(lighter(st, 0.4), darker(st, 0.7), 0.1, 0, 0.7, 1), darker(st, 0.5), 3)
    p.rect(cx - 46, cy - 18, 92, 12, p.s.lg(lighter(st, 0.2), darker(st, 0.65)), darker(st, 0.5), 3, rx=4)
    for x in range(cx - 36, cx + 40, 14):
        p.s.circle(x, cy - 12, 2.5, darker(st, 0.5))
    p.s.path('M%d,%d Q%d,%d %d,%d' % (cx - 28, cy - 44, cx - 10, cy - 58, cx + 12, cy - 54), None, '#ffffff', 3, 'stroke-opacity="0.5"')
    if stage >= 1:
        p.s.path('M%d,%d q8,10 18,4 M%d,%d l8,-4' % (cx - 6, cy - 50, cx + 20, cy - 30), None, darker(st, 0.45), 3)
    if stage >= 2:
        p.s.path('M%d,%d q-6,14 8,22 q10,-10 2,-24 z' % (cx - 24, cy - 48), darker(st, 0.55), darker(st, 0.4), 2)
        p.s.path('M%d,%d l10,8 l-6,10' % (cx + 14, cy - 56), None, darker(st, 0.35), 3)
    p.grow(cx - 50, cy - 70, cx + 50, cy - 4)
    return p


def g_hat(stage, L):
    """the swamp giant's broad straw hat."""
    p = Part('helmet', (-50, -322))
    cx, cy = G_HEAD
    cy -= 8
    c = '#d0ac60'
    p.ellipse(cx, cy - 20, 66, 14, p.s.lg(lighter(c, 0.3), darker(c, 0.7)), darker(c, 0.5), 3)
    p.path('M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d Q%d,%d %d,%d Z' % (cx - 36, cy - 20, cx - 38, cy - 66, cx, cy - 66, cx + 36, cy - 66, cx + 34, cy - 20,
                                                                cx, cy - 28, cx - 36, cy - 20),
           p.s.lg(lighter(c, 0.4), darker(c, 0.75), 0.1, 0, 0.7, 1), darker(c, 0.5), 3)
    for x in range(cx - 30, cx + 34, 7):
        p.s.path('M%d,%d l3,-36' % (x, cy - 26), None, darker(c, 0.7), 1.3, 'stroke-opacity="0.7"')
    p.s.path('M%d,%d Q%d,%d %d,%d' % (cx - 36, cy - 30, cx, cy - 36, cx + 34, cy - 30), None, '#3a5a2a', 7)
    if stage >= 1:
        p.s.path('M%d,%d l8,-2 l-2,6 l6,0 l-4,5' % (cx - 66, cy - 20), darker(c, 0.6), darker(c, 0.45), 1.5)
        p.s.ellipse(cx + 12, cy - 52, 6, 4, '#3a2a1a', darker(c, 0.45), 1.5)
    if stage >= 2:
        p.s.path('M%d,%d q10,14 2,28 l-10,-4 z' % (cx + 40, cy - 24), '#3a2a1a', darker(c, 0.45), 1.5)
        p.s.path('M%d,%d l-6,14 l8,8' % (cx - 14, cy - 62), None, darker(c, 0.4), 2.5)
    p.grow(cx - 72, cy - 72, cx + 72, cy - 4)
    return p


def g_weapons(L, swamp):
    """the things a giant carries, all drawn from the fist upward in one box."""
    out = []
    w = G_WRIST['near']
    hx, hy = w[0] - 6, w[1] + 6
    if not swamp:
        pole = Part('weapon', (hx, hy))     # a telephone pole with its crossbar and insulators
        wood = '#8a6a44' if not L.charred else CHAR
        pole.path('M%d,%d L%d,%d' % (hx + 6, hy + 40, hx + 20, hy - 170), None, darker(wood, 0.5), 24)
        pole.s.path('M%d,%d L%d,%d' % (hx + 6, hy + 40, hx + 20, hy - 170), None, wood, 18)
        pole.s.path('M%d,%d L%d,%d' % (hx + 1, hy + 36, hx + 15, hy - 166), None, lighter(wood, 0.35), 4, 'stroke-opacity="0.6"')
        pole.path('M%d,%d L%d,%d' % (hx - 22, hy - 140, hx + 60, hy - 146), None, darker(wood, 0.5), 10)
        pole.s.path('M%d,%d L%d,%d' % (hx - 22, hy - 140, hx + 60, hy - 146), None, wood, 6)
        for x in (hx - 16, hx + 52):
            pole.circle(x, hy - 152, 5, pole.s.rg('#c8e8d8', '#5a8a7a'), '#3a5a4a', 2)
        out.append(pole)
        sign = Part('weapon', (hx, hy))     # a road sign bent on its post
        sign.path('M%d,%d L%d,%d' % (hx + 6, hy + 40, hx + 16, hy - 120), None, '#4a4e56', 12)
        sign.s.path('M%d,%d L%d,%d' % (hx + 6, hy + 40, hx + 16, hy - 120), None, '#b8c0c8', 7)
        cx, cy = hx + 18, hy - 150
        octa = [(cx + 38 * math.cos(math.radians(22.5 + 45 * i)), cy + 38 * math.sin(math.radians(22.5 + 45 * i))) for i in range(8)]
        sign.path(poly_d(octa), sign.s.lg('#e84a3a', '#9a1e14'), '#6a1410', 3)
        sign.s.path(poly_d([(cx + 30 * math.cos(math.radians(22.5 + 45 * i)), cy + 30 * math.sin(math.radians(22.5 + 45 * i))) for i in range(8)]),
                    None, '#f4ece0', 3)
        sign.s.path('M%d,%d q10,8 20,0' % (cx - 16, cy + 10), None, '#6a1410', 2.5)      # a dent
        out.append(sign)
        beam = Part('weapon', (hx, hy))     # a steel girder
        st = Z.STEEL
        beam.path('M%d,%d L%d,%d L%d,%d L%d,%d Z' % (hx - 8, hy + 40, hx + 16, hy + 40, hx + 34, hy - 166, hx + 10, hy - 166),
                  beam.s.lg(lighter(st, 0.3), darker(st, 0.7), 0, 0, 1, 0), darker(st, 0.5), 3)
        beam.s.path('M%d,%d L%d,%d' % (hx + 4, hy + 36, hx + 22, hy - 162), None, darker(st, 0.6), 3)
        for i in range(6):
            y = hy + 20 - i * 34
            beam.s.circle(hx + 6 + i * 3.4, y, 3, darker(st, 0.55))
        out.append(beam)
    else:
        oar = Part('weapon', (hx, hy))      # a boat's oar
        wood = '#a07a48' if not L.charred else CHAR
        oar.path('M%d,%d L%d,%d' % (hx + 6, hy + 40, hx + 16, hy - 110), None, darker(wood, 0.5), 12)
        oar.s.path('M%d,%d L%d,%d' % (hx + 6, hy + 40, hx + 16, hy - 110), None, wood, 7)
        oar.path('M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d Z' % (hx + 6, hy - 104, hx - 10, hy - 160, hx + 18, hy - 196, hx + 48, hy - 160, hx + 26, hy - 104),
                 oar.s.lg(lighter(wood, 0.3), darker(wood, 0.75), 0, 0, 1, 0), darker(wood, 0.5), 3)
        volume.grain(oar.s, hx + 6, hy - 180, hx + 30, hy - 110, darker(wood, 0.6), n=3, seed=4, op=0.4, sw=1.2, wave=2)
        out.append(oar)
        log = Part('weapon', (hx, hy))      # a dead tree trunk with a broken branch
        bark = '#6a5034' if not L.charred else CHAR
        log.path('M%d,%d L%d,%d L%d,%d L%d,%d Z' % (hx - 10, hy + 40, hx + 22, hy + 40, hx + 34, hy - 170, hx + 2, hy - 170),
                 log.s.lg(lighter(bark, 0.3), darker(bark, 0.7), 0, 0, 1, 0), darker(bark, 0.5), 3)
        log.path('M%d,%d L%d,%d' % (hx + 20, hy - 90, hx + 56, hy - 130), None, darker(bark, 0.5), 10)
        log.s.path('M%d,%d L%d,%d' % (hx + 20, hy - 90, hx + 56, hy - 130), None, bark, 6)
        log.ellipse(hx + 18, hy - 170, 16, 5, '#c8a878', darker(bark, 0.5), 2)
        volume.grain(log.s, hx - 2, hy - 160, hx + 26, hy + 30, darker(bark, 0.6), n=4, seed=9, op=0.5, sw=1.5, wave=2)
        out.append(log)
        anchor = Part('weapon', (hx, hy))   # a rusty anchor on its shank
        ir = '#6a6a66' if not L.charred else CHAR
        anchor.path('M%d,%d L%d,%d' % (hx + 8, hy + 40, hx + 14, hy - 150), None, darker(ir, 0.5), 14)
        anchor.s.path('M%d,%d L%d,%d' % (hx + 8, hy + 40, hx + 14, hy - 150), None, ir, 8)
        anchor.path('M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d' % (hx - 30, hy - 120, hx - 20, hy - 176, hx + 14, hy - 176, hx + 48, hy - 176, hx + 58, hy - 120),
                    None, darker(ir, 0.5), 12)
        anchor.s.path('M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d' % (hx - 30, hy - 120, hx - 20, hy - 176, hx + 14, hy - 176, hx + 48, hy - 176, hx + 58, hy - 120),
                      None, ir, 6)
        anchor.circle(hx + 14, hy - 160, 9, None, darker(ir, 0.5), 5)
        for x, y in ((hx + 4, hy - 60), (hx + 12, hy - 130)):
            anchor.s.ellipse(x, y, 5, 3, '#8a4a2a', extra='fill-opacity="0.6"')
        out.append(anchor)
    return out


def g_imp(L):
    """the imp riding on the giant's back: peeking over the shoulder, one arm waving."""
    imp = Part('imp', (48, -232))
    skin = Z.SKIN if not L.charred else CHAR
    vest = '#7a6a4a' if not L.charred else CHAR
    imp.path(smooth_d([(30, -258), (58, -264), (74, -240), (70, -214), (40, -208), (28, -232)]), imp.s.lg(lighter(vest, 0.3), darker(vest, 0.75)),
             darker(vest, 0.55), 3)
    ball(imp, 44, -288, 21, 22, skin, sheen=not L.charred)
    if not L.charred:
        for ex in (30, 42):
            imp.ellipse(ex, -290, 5, 5.5, '#f2f0dc', '#4a5a40', 2)
            imp.s.circle(ex - 1, -289, 2, '#2a2a20')
        imp.path('M20,-276 Q32,-268 44,-274', None, darker(skin, 0.55), 3)
        imp.path('M58,-300 Q74,-316 72,-290 Q64,-286 60,-288 Z', imp.s.lg(lighter(skin, 0.3), Z.SKIN_D), darker(skin, 0.55), 2.5)
        imp.s.path('M34,-308 q4,-8 8,-2 M46,-310 q6,-8 8,0', None, Z.HAIR, 2.5)
    else:
        imp.ellipse(34, -290, 4, 3.5, '#f4f0e0', '#1a1612', 1.5)
    arm = Part('impArm', (36, -250))
    limb(arm, 36, -250, 20, -272, 7, 6, skin)
    Z.hand(arm, 16, -280, 7, skin, reach=-1)
    return imp, arm


def g_sling(L):
    """the harness the imp (or the crocodile) rides in: a sack on the back, straps over the chest."""
    sack = Part('impBag', (50, -220))
    c = '#8a7a5a' if not L.charred else CHAR
    sack.path(smooth_d([(28, -236), (62, -240), (84, -222), (80, -192), (52, -184), (26, -198)]), sack.s.lg(lighter(c, 0.25), darker(c, 0.7)),
              darker(c, 0.5), 3)
    if not L.charred:
        for x in (40, 54, 68):
            sack.s.path('M%d,-232 l2,38' % x, None, darker(c, 0.65), 1.5, 'stroke-opacity="0.7"')
        sack.s.path('M28,-230 Q56,-222 82,-232', None, '#5a3a1e', 4)
    strap = Part('impStrap', (0, -200))
    s = '#5a3a1e' if not L.charred else CHAR
    strap.path('M34,-262 Q-6,-214 -46,-150', None, darker(s, 0.7), 10)
    strap.s.path('M34,-262 Q-6,-214 -46,-150', None, s, 6)
    return sack, strap


def g_crocodile(L):
    """the crocodile tied on the swamp giant's back: its long snout over the shoulder, the tail
    hanging down behind; and the rope that holds it."""
    croc = Part('croc', (52, -232))
    c = '#5a7a3a' if not L.charred else CHAR
    belly = '#c8c890' if not L.charred else CHAR
    # the tail hanging down the back, the body against the giant's back
    croc.path('M70,-210 Q96,-170 90,-110 Q86,-96 80,-110 Q78,-160 54,-196 Z', croc.s.lg(lighter(c, 0.3), darker(c, 0.7)), darker(c, 0.5), 3)
    croc.path(smooth_d([(30, -290), (60, -300), (86, -276), (92, -236), (80, -196), (56, -186), (36, -210), (26, -256)]),
              croc.s.lg(lighter(c, 0.35), darker(c, 0.7), 0.1, 0, 0.8, 1), darker(c, 0.5), 3)
    # the head and long snout over the shoulder, jaws a little open
    croc.path('M40,-300 Q20,-316 -14,-316 Q-38,-314 -44,-304 Q-40,-296 -20,-296 Q6,-294 34,-282 Z',
              croc.s.lg(lighter(c, 0.35), darker(c, 0.75)), darker(c, 0.5), 3)
    croc.path('M32,-284 Q4,-290 -30,-290 Q-40,-288 -38,-282 Q-20,-278 26,-272 Z', croc.s.lg(belly, darker(belly, 0.7)), darker(c, 0.5), 2.5)
    if not L.charred:
        for x in range(-34, 28, 8):
            croc.s.path('M%d,-297 l3,6 l3,-6' % x, '#f4f0dc', darker('#f4f0dc', 0.6), 0.8)
        for x, y in ((62, -286), (74, -262), (80, -234), (70, -206), (86, -170)):
            croc.s.path('M%d,%d l8,-7 l3,9 z' % (x, y), darker(c, 0.7), darker(c, 0.5), 1.5)
        croc.ellipse(24, -318, 8, 7, croc.s.rg('#fff890', '#c8b820'), '#3a4a1a', 2)
        croc.s.ellipse(24, -318, 2, 5, '#1a1a10')
        croc.s.circle(-36, -312, 2.5, '#1a2a10')     # a nostril
        croc.s.path('M48,-296 Q66,-292 80,-276', None, lighter(c, 0.45), 3, 'stroke-opacity="0.6"')
    else:
        croc.ellipse(24, -318, 5, 4, '#f4f0e0', '#1a1612', 1.5)
    rope = Part('cRope', (0, -200))
    rc = '#c8a868' if not L.charred else CHAR
    rope.path('M40,-270 Q-4,-216 -46,-150 M60,-190 Q20,-168 -30,-140', None, darker(rc, 0.6), 9)
    rope.s.path('M40,-270 Q-4,-216 -46,-150 M60,-190 Q20,-168 -30,-140', None, rc, 5)
    if not L.charred:
        for t in range(6):
            x, y = 40 - 14 * t, -270 + 20 * t
            rope.s.path('M%d,%d l4,4' % (x, y), None, darker(rc, 0.5), 1.5)
    return croc, rope


DRAG = 150     # the weapon at rest: dragged along the ground ahead, clear of the face


def g_stand(name, f, n):
    """the giant's breathing: a slow heave of the chest, the head rolling."""
    s = wave(f, n)
    if name == 'weapon':
        return (0, 0, DRAG + 2 * s, 1, 1, 1)
    if name == 'body':
        return (0, 0, 1.5 * wave(f, n, 1, 1.1), 1 + 0.02 * s, 1 - 0.025 * s, 1)
    if name == 'head':
        return (0, 0, 3 * wave(f, n, 1, 0.6), 1, 1, 1)
    if name == 'jaw':
        return (0, 0, -2 - 2 * abs(s), 1, 1, 1)
    if name in ('arm1', 'armR1'):
        return (0, 0, 3 * wave(f, n, 1, 1.3), 1, 1, 1)
    if name in ('imp', 'croc'):
        return (0, 0, 4 * wave(f, n, 1, 2.0), 1, 1, 1)
    if name == 'impArm':
        return (0, 0, 25 * wave(f, n, 2), 1, 1, 1)
    return REST


def g_walk(name, f, n):
    """slow heavy stomps: each foot lands with the whole body sinking on it."""
    t = 2 * math.pi * f / n
    land = abs(math.sin(t))
    if name == 'weapon':
        return (0, 0, DRAG - 4 * math.sin(t), 1, 1, 1)
    if name == 'body':
        return (0, -0.04 * (1 - land), 3 * math.sin(t), 1 + 0.02 * (1 - land), 1 - 0.025 * (1 - land), 1)
    if name == 'head':
        return (0, 0, 4 * math.sin(t + 0.8), 1, 1, 1)
    if name == 'legL1':
        return (0, 0, 16 * math.sin(t), 1, 1, 1)
    if name == 'legR1':
        return (0, 0, -16 * math.sin(t), 1, 1, 1)
    if name == 'legL2':
        return (0, 0, -14 * max(0, math.sin(t - 0.8)), 1, 1, 1)
    if name == 'legR2':
        return (0, 0, -14 * max(0, -math.sin(t - 0.8)), 1, 1, 1)
    if name == 'armR1':
        return (0, 0, 8 * math.sin(t + math.pi), 1, 1, 1)
    if name == 'arm1':
        return (0, 0, 4 * math.sin(t), 1, 1, 1)
    if name in ('imp', 'croc'):
        return (0, -0.02 * (1 - land), 6 * math.sin(t + 1), 1, 1, 1)
    if name == 'impArm':
        return (0, 0, 30 * math.sin(2 * t), 1, 1, 1)
    return REST


RAISE, BLOW, SMASH_END = 22, 30, 46


def g_smash(name, f, n):
    """winds the weapon up behind the head, swings it over the top and drives it down on the
    plant ahead: the arm sweeps from up-back to forward-down, the weapon turning in the fist so
    that it lines up with the arm through the swing."""
    if f <= RAISE:
        up, down = ease(f / RAISE), 0.0
    elif f <= BLOW:
        up, down = 1 - ease((f - RAISE) / (BLOW - RAISE)), ease((f - RAISE) / (BLOW - RAISE))
    else:
        up, down = 0.0, 1 - ease((f - BLOW) / (n - 1 - BLOW))
    if name == 'arm1':
        return (0, 0, -180 * up - 25 * down, 1, 1, 1)
    if name == 'weapon':
        return (0, 0, DRAG * (1 - up - down) + 115 * up + 185 * down, 1, 1, 1)
    if name == 'armR1':
        return (0, 0, -90 * up + 30 * down, 1, 1, 1)
    if name == 'armR2':
        return (0, 0, -30 * up, 1, 1, 1)
    if name == 'body':
        return (0.05 * up - 0.06 * down, 0, -10 * up + 14 * down, 1 + 0.02 * up, 1 - 0.02 * up, 1)
    if name == 'head':
        return (0, 0, -12 * up + 14 * down, 1, 1, 1)
    if name == 'jaw':
        return (0, -0.03 * down, -16 * down, 1, 1, 1)
    if name == 'legL1':
        return (0, 0, 10 * down, 1, 1, 1)
    if name == 'legL2':
        return (0, 0, -8 * down, 1, 1, 1)
    if name in ('imp', 'croc'):
        return (0, 0, 8 * up - 10 * down, 1, 1, 1)
    return REST


GRAB, RELEASE, THROW_END = 12, 20, 38


def g_throw(name, f, n):
    """reaches back over the shoulder, takes what rides there and hurls it forward."""
    if f <= GRAB:
        back, fwd = ease(f / GRAB), 0.0
    elif f <= RELEASE:
        back, fwd = 1 - ease((f - GRAB) / (RELEASE - GRAB)), ease((f - GRAB) / (RELEASE - GRAB))
    else:
        back, fwd = 0.0, 1 - 0.7 * ease((f - RELEASE) / (n - 1 - RELEASE))
    if name == 'weapon':
        return (0, 0, DRAG, 1, 1, 1)
    if name == 'armR1':
        return (0, 0, -150 * back - 60 * fwd, 1, 1, 1)
    if name == 'armR2':
        return (0, 0, -30 * back + 20 * fwd, 1, 1, 1)
    if name == 'body':
        return (0, 0, -12 * back + 16 * fwd, 1, 1, 1)
    if name == 'head':
        return (0, 0, -10 * back + 12 * fwd, 1, 1, 1)
    if name == 'jaw':
        return (0, -0.03 * fwd, -20 * fwd, 1, 1, 1)
    if name in ('imp', 'croc'):   # carried up and over the head by the throwing hand
        if GRAB <= f <= RELEASE:
            u = ease((f - GRAB) / (RELEASE - GRAB))
            return (-1.1 * u, 0.5 * math.sin(math.pi * u), 40 * u, 1, 1, 1)
        return (0, 0, 6 * back, 1, 1, 1) if f < GRAB else (-1.1, 0, 40, 1, 1, 1)
    if name == 'impArm':
        return (0, 0, 40 * math.sin(f), 1, 1, 1)
    if name == 'legL1':
        return (0, 0, 12 * fwd, 1, 1, 1)
    return REST


def g_dead(name, f, n):
    u = ease((f - 8) / 20)
    sag = ease(f / 10) * (1 - u)
    if name == 'weapon':
        return (0, 0, DRAG - 100 * u, 1, 1, 1)
    if name in ('legL2', 'legR2'):
        return (0, 0, 20 * sag, 1, 1, 1)
    if name in ('legL1', 'legR1'):
        return (0, -0.06 * sag, -16 * sag, 1, 1, 1)
    if name in ('arm1', 'armR1'):
        return (0, 0, -70 * u, 1, 1, 1)
    if name == 'head':
        return (0, 0, -20 * sag - 10 * u, 1, 1, 1)
    if name == 'jaw':
        return (0, -0.03, -24 * (sag + u * 0.5), 1, 1, 1)
    return REST


def g_fall(f, n):
    u = ease((f - 8) / 20) if f <= 28 else 1.0
    bounce = 4 * math.sin(math.pi * (f - 28) / 8) if 28 < f < 36 else 0
    return (0, 0.1 * u, -(84 * u - bounce), 1, 1, 1)


def giant_rig(name, what, L, hat_fn, weapons, rider):
    """the parts back to front: what rides on the back, the far arm and leg, the near leg, the
    body, the chest strap, the head, its headgear, the near arm with its weapon."""
    r = Rig(name, what)
    legs_r, legs_l = g_leg('legR', L), g_leg('legL', L)
    bodies = [g_body(L, i) for i in range(3)]
    Z.set_box(*bodies)
    heads = [g_head(L, False, 'plain'), g_head(L, True, 'plain'), g_head(L, False, 'red' if not L.swamp else 'blue'),
             g_head(L, True, 'red' if not L.swamp else 'blue')]
    Z.set_box(*heads)
    b1, b2 = g_arm('far', L)
    a1, a2, a3 = g_arm('near', L)
    a1b, a2b, _ = g_arm('near', L, battered=True)
    Z.set_box(a1, a1b); Z.set_box(a2, a2b)
    hats = [hat_fn(i, L) for i in range(3)]
    Z.set_box(*hats)
    Z.set_box(*weapons)
    if rider == 'imp':
        imp, imp_arm = g_imp(L)
        sack, strap = g_sling(L)
        r.add(sack, 'body', '_ImpBagTex')
        r.add(imp, 'body', '_ImpTex'); r.add(imp_arm, 'imp', '_ImpArmTex')
    else:
        croc, rope = g_crocodile(L)
        r.add(croc, 'body', '_CrocTex')
    r.add(b1, 'body', '_ArmR1Tex'); r.add(b2, 'armR1', '_ArmR2Tex')
    r.add(legs_r[0]); r.add(legs_r[1], 'legR1'); r.add(legs_l[0]); r.add(legs_l[1], 'legL1')
    r.add(bodies[0], None, '_BodyTex')
    if rider == 'imp':
        r.add(strap, 'body', '_ImpStrapTex')
    else:
        r.add(rope, 'body', '_RopeTex')
    r.add(heads[0], 'body', '_HeadTex')
    r.add(g_jaw(L), 'head', '_JawTex')
    r.add(hats[0], 'head', '_HelmetTex')
    r.add(a1, 'body', '_Arm1Tex')
    r.add(weapons[0], 'arm3', '_WeaponTex')
    r.add(a2, 'arm1', '_Arm2Tex'); r.add(a3, 'arm2', '_Arm3Tex')
    return r, bodies, heads, (a1b, a2b), hats, weapons


def giant_sequences(r):
    r.seq('idel1', 48, g_stand, range(0, 48, 6))
    r.seq('walk', 48, g_walk, range(0, 48, 4), [(3, 'AnCanMove'), (20, 'AnDontMove'), (27, 'AnCanMove'), (44, 'AnDontMove')])
    r.seq('smash', 48, g_smash, [0, 4, 8, 12, 16, 20, RAISE, 24, 26, 28, BLOW, 32, 36, 40, 44, SMASH_END, 47],
          [(4, 'SpecialEvent'), (BLOW, 'SpecialEvent2'), (SMASH_END, 'SpecialEvent3')])
    r.seq('throw', 40, g_throw, [0, 3, 6, 9, GRAB, 14, 16, 18, RELEASE, 22, 26, 30, 34, THROW_END, 39],
          [(RELEASE, 'SpecialEvent4'), (THROW_END, 'SpecialEvent5')], loop=False)
    r.seq('dead1', 48, g_dead, [0, 2, 6, 10, 14, 18, 22, 26, 28, 30, 32, 36, 40, 47],
          [(2, 'SpecialEvent'), (28, 'AnimFailSound'), (47, 'Dead')], loop=False, root=g_fall)
    transitions(r, [(11, 'walk'), (21, 'smash'), (31, 'dead1'), (41, 'throw')],
                back=[(s, 0, 'idel1') for s in ('walk', 'smash', 'throw', 'dead1')])


def gargantuar():
    L = Look()
    weapons = g_weapons(L, False)
    r, bodies, heads, battered, hats, weapons = giant_rig(
        'Gargantuar', 'giant: undershirt whole, battered and wrecked; heads plain and red-eyed, whole and battered; '
        'helmet wear stages; three weapons; the imp on its back in a sling', L, g_helmet, weapons, 'imp')
    for fname, pic in (('Body1', bodies[0]), ('Body2', bodies[1]), ('Body3', bodies[2]), ('normalHead', heads[0]),
                       ('BungeeHead', heads[1]), ('NormalRedHead', heads[2]), ('BungeeRedHead', heads[3]),
                       ('NormalArm', part(r, 'arm2')), ('BungeeArm', battered[1]), ('BungeeUpperArm', battered[0]),
                       ('helmet1', hats[0]), ('helmet2', hats[1]), ('helmet3', hats[2]),
                       ('weapon1', weapons[0]), ('weapon2', weapons[1]), ('weapon3', weapons[2])):
        r.picture(fname, pic)
    r.picture('shadow', shadow(w=190, h=40))
    giant_sequences(r)
    return r


def swamp_gargantuar():
    L = Look(swamp=True)
    weapons = g_weapons(L, True)
    r, bodies, heads, battered, hats, weapons = giant_rig(
        'SwampGargantuar', 'swamp giant: overalls whole, battered and wrecked; heads plain and blue-eyed, whole and battered; '
        'straw hat wear stages; oar, log and anchor; the crocodile tied on its back', L, g_hat, weapons, 'croc')
    for fname, pic in (('Body1', bodies[0]), ('Body2', bodies[1]), ('Body3', bodies[2]), ('normalHead', heads[0]),
                       ('BungeeHead', heads[1]), ('NormalBlueHead', heads[2]), ('BungeeBlueHead', heads[3]),
                       ('NormalArm', part(r, 'arm2')), ('BungeeArm', battered[1]), ('BungeeUpperArm', battered[0]),
                       ('hat1', hats[0]), ('hat2', hats[1]), ('hat3', hats[2]),
                       ('weapon1', weapons[0]), ('weapon2', weapons[1]), ('weapon3', weapons[2])):
        r.picture(fname, pic)
    r.picture('shadow', shadow(w=190, h=40))
    giant_sequences(r)
    return r


# -- the crocodile -------------------------------------------------------------------------------------
CROC = '#5a7a3a'
BELLY = '#c8c890'


def croc_body(water):
    p = Part('body', (0, -38))
    c = CROC
    pts = [(-44, -58), (-10, -66), (30, -62), (56, -48), (58, -28), (30, -16), (-10, -14), (-42, -20), (-52, -40)]
    p.path(smooth_d(pts), p.s.lg(lighter(c, 0.35), darker(c, 0.7), 0.1, 0, 0.6, 1), darker(c, 0.5), 3)
    p.s.path('M-44,-24 Q0,-10 52,-26 L50,-20 Q0,-6 -44,-18 Z', BELLY, darker(BELLY, 0.6), 1.5)      # the pale belly
    for x in range(-36, 52, 11):     # the ridge of scutes along the back
        y = -64 + 0.004 * (x - 6) ** 2 * 1.2
        p.path('M%d,%d l5,-9 l5,9 z' % (x, y + 2), p.s.lg(lighter(c, 0.2), darker(c, 0.75)), darker(c, 0.5), 1.5)
    for x, y in ((-20, -46), (0, -50), (20, -46), (-8, -34), (12, -32), (36, -40)):
        p.s.path('M%d,%d q5,-4 10,0 q-5,4 -10,0 z' % (x, y), darker(c, 0.8), darker(c, 0.6), 1)
    # a rotten patch: bare ribs under torn hide, a stitched seam
    p.s.path('M8,-42 q12,-8 24,2 q-10,10 -24,-2 z', '#6a3a2a', darker(c, 0.5), 1.5)
    for i in range(3):
        p.s.path('M%d,-44 q2,6 0,10' % (12 + i * 6), None, '#e8e0c8', 2)
    p.s.path('M-30,-52 l14,-2 M-28,-56 l0,6 M-22,-57 l0,6', None, '#2a2a1a', 1.5)
    p.s.path('M-40,-56 Q-6,-66 28,-60', None, lighter(c, 0.55), 3, 'stroke-opacity="0.5"')
    if water:   # wet: a sheen along the back, drops running off
        p.s.path('M-42,-54 Q-6,-64 40,-56', None, '#ffffff', 4, 'stroke-opacity="0.55"')
        for x, y in ((-24, -44), (6, -48), (34, -42)):
            p.s.path('M%d,%d q-3,6 0,9 q3,-3 0,-9 z' % (x, y), '#c8f0ff', '#5a9ab8', 1)
    return p


def croc_parts():
    c = CROC
    tail = Part('tail', (46, -38))
    tail.path('M44,-56 Q80,-48 112,-32 Q120,-28 110,-25 Q78,-26 44,-20 Z', tail.s.lg(lighter(c, 0.3), darker(c, 0.7)), darker(c, 0.5), 3)
    for x in range(56, 108, 12):
        y = -54 + (x - 44) * 0.32
        tail.path('M%d,%d l4,-8 l4,8 z' % (x, y + 2), darker(c, 0.85), darker(c, 0.5), 1.5)
    head = Part('head', (-44, -44))
    head.path('M-40,-62 Q-60,-66 -96,-54 Q-110,-50 -108,-42 Q-96,-38 -70,-40 Q-52,-40 -40,-32 Z', head.s.lg(lighter(c, 0.35), darker(c, 0.75)),
              darker(c, 0.5), 3)
    head.path('M-58,-64 Q-56,-80 -44,-78 Q-34,-76 -36,-62 Z', head.s.lg(lighter(c, 0.3), darker(c, 0.7)), darker(c, 0.5), 2.5)    # eye bump
    head.ellipse(-47, -70, 6, 5, head.s.rg('#fff890', '#c8b820'), '#3a4a1a', 2)
    head.s.ellipse(-47, -70, 1.8, 4.5, '#1a1a10')
    head.s.circle(-102, -50, 2.5, '#1a2a10')
    for x in range(-100, -50, 8):
        head.s.path('M%d,-41 l3,6 l3,-6' % x, '#f4f0dc', darker('#f4f0dc', 0.6), 0.8)
    head.s.path('M-90,-56 Q-70,-62 -46,-60', None, lighter(c, 0.5), 2.5, 'stroke-opacity="0.6"')
    jaw = Part('jaw', (-44, -32))
    jaw.path('M-40,-34 Q-70,-34 -100,-38 Q-106,-34 -100,-28 Q-70,-22 -40,-22 Z', jaw.s.lg(BELLY, darker(BELLY, 0.7)), darker(c, 0.5), 2.5)
    for x in range(-96, -50, 9):
        jaw.s.path('M%d,-35 l3,-6 l3,6' % x, '#f4f0dc', darker('#f4f0dc', 0.6), 0.8)
    legs = []
    for nm, x, dark in (('legB2', 34, True), ('legF2', -28, True), ('legB1', 26, False), ('legF1', -36, False)):
        q = Part(nm, (x, -26))
        col = darker(c, 0.8) if dark else c
        limb(q, x, -26, x - 6, -4, 9, 7, col)
        for i in range(3):   # the claws
            q.s.path('M%d,-4 l%d,4' % (x - 10 + i * 5, -4), None, '#e8e0c8', 2.5)
        legs.append(q)
    return tail, head, jaw, legs


def crocodile():
    r = Rig('Crocodile', 'crocodile: scaly body on land and wet in the water, head and jaw that bite, tail and legs')
    tail, head, jaw, legs = croc_parts()
    land, wet = croc_body(False), croc_body(True)
    Z.set_box(land, wet)
    r.add(legs[0], 'body'); r.add(legs[1], 'body')
    r.add(tail, 'body')
    r.add(land, None, '_BodyTex')
    r.add(jaw, 'body', '_JawTex')
    r.add(head, 'body', '_HeadTex')
    r.add(legs[2], 'body'); r.add(legs[3], 'body')
    r.picture('NormalBody', land)
    r.picture('WaterBody', wet)
    r.picture('shadow', shadow(w=170, h=30))

    def crawl(name, f, n):
        t = 2 * math.pi * f / n
        if name == 'body':
            return (0, 0.01 * abs(math.sin(2 * t)), 1.5 * math.sin(t), 1, 1, 1)
        if name == 'tail':
            return (0, 0, 8 * math.sin(t + 1), 1, 1, 1)
        if name == 'head':
            return (0, 0, 3 * math.sin(t + 0.5), 1, 1, 1)
        if name == 'jaw':
            return (0, 0, 2 + 2 * math.sin(t), 1, 1, 1)
        if name.startswith('leg'):
            ph = {'legF1': 0, 'legB2': 0, 'legF2': math.pi, 'legB1': math.pi}[name]
            return (0, 0.03 * max(0, math.sin(t + ph)), 24 * math.sin(t + ph), 1, 1, 1)
        return REST

    def swim(name, f, n):
        t = 2 * math.pi * f / n
        if name == 'body':
            return (0, 0.015 * math.sin(t), 1.5 * math.sin(t), 1, 1, 1)
        if name == 'tail':
            return (0, 0, 14 * math.sin(t + 1), 1, 1, 1)
        if name == 'head':
            return (0, 0, 2 * math.sin(t + 0.5), 1, 1, 1)
        if name.startswith('leg'):
            return (0, 0, 50, 1, 1, 1)   # tucked along the body
        return REST

    def rest(name, f, n):
        d = crawl(name, 0, n)
        s = wave(f, n)
        if name == 'body':
            return (0, 0, 0, 1 + 0.015 * s, 1 - 0.02 * s, 1)
        if name == 'tail':
            return (0, 0, 5 * wave(f, n, 1, 1.0), 1, 1, 1)
        if name == 'jaw':
            return (0, 0, 3 + 3 * abs(s), 1, 1, 1)
        return d if name.startswith('leg') else REST
    LUNGE, BITE, BACK = 8, 12, 22

    def attack(name, f, n):
        """rears back with its jaws wide, lunges (the code moves it on), snaps shut, goes back."""
        if f <= LUNGE:
            k, snap = ease(f / LUNGE), 0.0
        elif f <= BITE:
            k, snap = 1.0, ease((f - LUNGE) / (BITE - LUNGE))
        else:
            k, snap = 1 - ease((f - BITE) / (n - 1 - BITE)), 1.0 - ease((f - BITE) / (n - 1 - BITE))
        open_ = k * (1 - snap)
        if name == 'head':
            return (0, 0, -22 * open_, 1, 1, 1)
        if name == 'jaw':
            return (0, 0, 16 * open_, 1, 1, 1)
        if name == 'body':
            return (0.08 * k - 0.14 * snap * k, 0.03 * open_, -4 * open_, 1, 1, 1)
        if name == 'tail':
            return (0, 0, 16 * open_ - 10 * snap * k, 1, 1, 1)
        return crawl(name, 0, n) if name.startswith('leg') else REST

    def chew(name, f, n):
        t = 2 * math.pi * f / n
        if name == 'jaw':
            return (0, 0, 10 * abs(math.sin(2 * t)), 1, 1, 1)
        if name == 'head':
            return (0, 0, -5 * abs(math.sin(2 * t)) + 3 * math.sin(t), 1, 1, 1)
        if name == 'body':
            return (0, 0, 2 * math.sin(t), 1, 1, 1)
        if name == 'tail':
            return (0, 0, 10 * math.sin(t + 1), 1, 1, 1)
        return crawl(name, 0, n) if name.startswith('leg') else REST

    def dead(name, f, n):
        u = ease(f / 20)
        if name.startswith('leg'):
            return (0, 0, 40 * math.sin(f * 1.3) * (1 - u) - 60 * u, 1, 1, 1)
        if name == 'jaw':
            return (0, 0, 20 * u, 1, 1, 1)
        if name == 'tail':
            return (0, 0, -10 * u, 1, 1, 1)
        return REST

    def belly_up(f, n):  # rolls over on its back
        u = ease((f - 6) / 16)
        return (0, 0.55 * u, 0, 1, 1 - 2 * u, 1)
    r.seq('idel1', 48, rest, range(0, 48, 6))
    r.seq('walk', 48, crawl, range(0, 48, 4), STEPS)
    r.seq('swim', 48, swim, range(0, 48, 6), [(2, 'AnCanMove')])
    r.seq('attack', 30, attack, [0, 3, 6, LUNGE, 10, BITE, 14, 18, BACK, 26, 29],
          [(1, 'SpecialEvent2'), (LUNGE, 'SpecialEvent4'), (BITE, 'SpecialEvent'), (BACK, 'SpecialEvent5')])
    r.seq('chew', 24, chew, range(0, 24, 2))
    r.seq('dead1', 40, dead, [0, 3, 6, 10, 14, 18, 22, 26, 30, 35, 39], [(1, 'SpecialEvent3'), (39, 'Dead')], loop=False, root=belly_up)
    # "Change" 0 after a bite is the chewing; a preview's idle (also 0) is played by the code
    transitions(r, [(11, 'walk'), (12, 'swim'), (21, 'attack'), (31, 'dead1')],
                back=[(s, 0, 'chew') for s in ('walk', 'swim', 'attack')])
    return r


# -- the catapult --------------------------------------------------------------------------------------
PIVOT = (85, -85)           # the throwing arm's axle; the cup is 0.72 out along the arm
ARM_LEN = 72
REST_ANGLE = -15            # the arm at rest points back and a little down
WOOD = '#9a6a3a'


def siding_pic(stage):
    p = Part('siding', (10, -50))
    w = WOOD
    x0, x1, y0, y1 = -96, 112, -78, -30
    p.path('M%d,%d L%d,%d L%d,%d L%d,%d Z' % (x0, y0 + 6, x1, y0, x1 - 6, y1, x0 + 10, y1), p.s.lg(lighter(w, 0.3), darker(w, 0.75)), darker(w, 0.5), 3)
    for y in (y0 + 18, y0 + 32):
        p.s.path('M%d,%d L%d,%d' % (x0 + 4, y, x1 - 4, y - 2), None, darker(w, 0.55), 2.5)
    volume.grain(p.s, x0 + 8, y0 + 6, x1 - 8, y1 - 4, darker(w, 0.6), n=4, seed=11, op=0.4, sw=1.3, wave=2)
    p.rect(x0 - 4, y0 - 2, 14, y1 - y0 + 4, p.s.lg('#8a949e', '#4a5058'), '#2a2e34', 2.5, rx=2)       # iron corner plates
    p.rect(x1 - 12, y0 - 4, 14, y1 - y0 + 4, p.s.lg('#8a949e', '#4a5058'), '#2a2e34', 2.5, rx=2)
    for x in (x0 + 3, x1 - 5):
        for y in (y0 + 6, y1 - 6):
            p.s.circle(x, y, 2, '#2a2e34')
    p.s.path('M%d,%d L%d,%d' % (x0 + 8, y0 + 8, x1 - 16, y0 + 4), None, '#ffffff', 2, 'stroke-opacity="0.35"')
    if stage >= 1:   # a split plank, a hole, a hanging board
        p.s.path('M-30,%d l12,10 l-8,8 l10,8' % (y0 + 4), None, '#2a1a0a', 2.5)
        p.s.ellipse(40, -52, 10, 7, '#2a1a0a', '#1a0a00', 1.5)
        p.path('M70,%d l24,6 l-4,12 l-22,-4 z' % (y1 - 14), darker(w, 0.8), darker(w, 0.5), 2)
    return p


def wheel_pic(name, cx, cy, rr):
    p = Part(name, (cx, cy))
    p.circle(cx, cy, rr, p.s.rg('#5a5a60', '#2a2a30', 0.35, 0.3, 0.8), '#1a1a1e', 3)
    p.circle(cx, cy, rr * 0.62, p.s.rg(lighter(WOOD, 0.3), WOOD), darker(WOOD, 0.5), 2.5)
    for a in range(0, 360, 60):
        x, y = cx + rr * 0.58 * math.cos(math.radians(a)), cy + rr * 0.58 * math.sin(math.radians(a))
        p.s.path('M%d,%d L%.1f,%.1f' % (cx, cy, x, y), None, darker(WOOD, 0.5), 3)
    p.circle(cx, cy, rr * 0.2, '#8a949e', '#3a3e44', 2)
    return p


def pole_pic(loaded, damaged):
    """the throwing arm drawn at rest, from its axle back to the cup."""
    p = Part('pole', PIVOT)
    px, py = PIVOT
    a = math.radians(REST_ANGLE)
    ex, ey = px + ARM_LEN * math.cos(a), py - ARM_LEN * math.sin(a)
    p.path('M%d,%d L%.1f,%.1f' % (px, py, ex, ey), None, darker(WOOD, 0.5), 12)
    p.s.path('M%d,%d L%.1f,%.1f' % (px, py, ex, ey), None, p.s.lgu(lighter(WOOD, 0.3), darker(WOOD, 0.8), 0, py - 5, 0, py + 5), 8)
    if damaged:
        p.s.path('M%.1f,%.1f l4,-7 l4,6 l4,-6' % (px + 24, py + 2), None, '#2a1a0a', 2)
        p.s.rect(px + 38, py - 2, 10, 12, '#c8c0a0', '#8a8470', 1.5)
    # the cup: a wire basket at the arm's end
    cx, cy = ex + 10, ey - 8
    p.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (cx - 20, cy - 6, cx, cy + 22, cx + 20, cy - 6), '#4a4e56' if not loaded else None, '#3a3e44', 4)
    p.s.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (cx - 20, cy - 6, cx, cy + 22, cx + 20, cy - 6), None, '#a8b0b8', 2)
    if loaded:
        basketball_into(p, cx, cy - 6, 15)
        p.s.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (cx - 20, cy - 6, cx, cy + 22, cx + 20, cy - 6), None, '#3a3e44', 3)
    p.circle(px, py, 7, '#8a949e', '#3a3e44', 2.5)
    p.grow(px - 12, py - 60, px + ARM_LEN + 40, py + 40)
    return p


def basketball_into(p, cx, cy, rr):
    o = '#e87a2a'
    p.circle(cx, cy, rr, p.s.rg(lighter(o, 0.4), darker(o, 0.75), 0.35, 0.3, 0.8), darker(o, 0.45), 2.5)
    p.s.path('M%.1f,%.1f L%.1f,%.1f M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (
        cx - rr, cy, cx + rr, cy, cx, cy - rr, cx - rr * 0.7, cy, cx, cy + rr, cx, cy - rr, cx + rr * 0.7, cy, cx, cy + rr), None, '#3a1a0a', 1.8)
    p.s.ellipse(cx - rr * 0.4, cy - rr * 0.45, rr * 0.3, rr * 0.18, '#ffffff', extra='fill-opacity="0.5"')


def catapult_parts():
    frame = Part('frame', (85, -60))       # the upright that carries the arm's axle
    frame.path('M70,-40 L82,-88 L92,-88 L104,-40 Z', frame.s.lg(lighter(WOOD, 0.2), darker(WOOD, 0.7)), darker(WOOD, 0.5), 3)
    frame.s.path('M76,-52 L98,-52', None, darker(WOOD, 0.5), 3)
    crate = Part('crate', (30, -70))       # the basket of balls on the bed
    crate.path('M6,-96 L56,-96 L52,-66 L10,-66 Z', crate.s.lg('#c8a060', '#7a5a2a'), '#5a3a1a', 2.5)
    for x in (16, 26, 36, 46):
        crate.s.path('M%d,-94 l-1,26' % x, None, '#5a3a1a', 1.5)
    balls = []
    for i, (x, y) in enumerate(((18, -100), (42, -100), (30, -110), (30, -96))):
        b = Part('ball%d' % (i + 1), (x, y))
        basketball_into(b, x, y, 13)
        balls.append(b)
    lever = Part('lever', (-10, -74))
    lever.path('M-10,-74 L-26,-118', None, '#3a3e44', 7)
    lever.s.path('M-10,-74 L-26,-118', None, '#8a949e', 3)
    lever.circle(-26, -120, 6, lever.s.rg('#ff8a7a', '#c8322a'), '#7a1a14', 2)
    return frame, crate, balls, lever


def catapult():
    r = Rig('CatapultZombie', 'catapult: the cart with its side panel whole and split, the throwing arm loaded and empty, '
                              'whole and taped, four balls in the basket, the driver and his bucket')
    old = palette(COAT='#6a5a48')
    body = Z.body_pic()
    head = Z.head_pic('head')
    b1, b2 = Z.far_arm()
    a1, a2, a3 = Z.near_arm()
    stump = Z.near_arm(lost=True)
    Z.set_box(a1, stump)
    palette(**old)
    buckets = [Z.bucket_pic(i) for i in range(3)]
    Z.set_box(*buckets)
    sidings = [siding_pic(0), siding_pic(1)]
    Z.set_box(*sidings)
    poles = [pole_pic(True, False), pole_pic(False, False), pole_pic(True, True), pole_pic(False, True)]
    Z.set_box(*poles)
    frame, crate, balls, lever = catapult_parts()
    wheel_b = wheel_pic('wheelB', 72, -32, 32)
    wheel_f = wheel_pic('wheelF', -64, -24, 24)
    r.add(b1, 'body', '_ArmR1Tex'); r.add(b2, 'armR1', '_ArmR2Tex')
    r.add(body, 'siding')
    r.add(head, 'body', '_HeadTex'); r.add(Z.jaw_pic(), 'head', '_JawTex'); r.add(Z.eyes_pic('open'), 'head', '_EyeTex')
    r.add(buckets[0], 'head', '_BucketTex')
    r.add(frame, 'siding')
    r.add(poles[0], 'siding', '_PoleTex')
    r.add(crate, 'siding')
    for i, b in enumerate(balls):
        r.add(b, 'siding', '_Ball%dTex' % (i + 1))
    r.add(sidings[0], None, '_SidingTex')
    r.add(lever, 'siding')
    r.add(wheel_b, 'siding'); r.add(wheel_f, 'siding')
    r.add(a1, 'body', '_Arm1Tex'); r.add(a2, 'arm1', '_Arm2Tex'); r.add(a3, 'arm2', '_Arm3Tex')
    for fname, pic in (('Siding1', sidings[0]), ('Siding2', sidings[1]), ('pole1', poles[0]), ('pole1noBall', poles[1]),
                       ('pole2', poles[2]), ('pole2noBall', poles[3]), ('bucket1', buckets[0]), ('bucket2', buckets[1]),
                       ('bucket3', buckets[2]), ('arm1_lost', stump)):
        r.picture(fname, pic)
    r.picture('shadow', shadow(w=230, h=36))
    basket = Part('Basketball', (0, 0))
    basketball_into(basket, 0, 0, 15)
    save_pic(basket, r.dir + 'Basketball.svg', 'the basketball the catapult lobs (0.3 across)', 'centre', 'Basketball')
    SEAT = (-0.42, 0.12)   # the driver's hips on the bed, from where the body's pivot would stand

    def sit(name, f, n, extra=REST):
        if name == 'body':
            return (SEAT[0] + extra[0], SEAT[1] + extra[1], extra[2], 1, 1, 1)
        if name == 'arm1':   # a hand on the lever
            return (0, 0, 30 + extra[2], 1, 1, 1)
        if name == 'arm2':
            return (0, 0, -60, 1, 1, 1)
        if name == 'armR1':
            return (0, 0, 20, 1, 1, 1)
        return extra if name in ('head', 'jaw') else REST

    def drive(name, f, n):
        j = 1 if f % 2 else -1
        t = 2 * math.pi * f / n
        if name in ('wheelB', 'wheelF'):
            return (0, 0, 360.0 * f / n * (1.0 if name == 'wheelB' else 1.33), 1, 1, 1)
        if name == 'siding':
            return (0, 0.008 * abs(math.sin(2 * t)), 1.2 * math.sin(t), 1, 1, 1)
        if name == 'pole':
            return (0, 0, 2 * math.sin(2 * t), 1, 1, 1)
        if name == 'body':
            return sit(name, f, n, (0, 0.006 * j, 2 * math.sin(t), 1, 1, 1))
        if name == 'head':
            return sit(name, f, n, (0, 0, 4 * math.sin(t + 0.5), 1, 1, 1))
        return sit(name, f, n)

    def idle(name, f, n):
        if name in ('wheelB', 'wheelF', 'siding', 'pole'):
            return REST
        return sit(name, f, n, (0, 0, 3 * wave(f, n), 1, 1, 1) if name in ('body', 'head') else REST)
    LAUNCH, AFTER = 14, 24

    def throw(name, f, n):
        """pulls the lever: the arm dips back, whips up and over, releases and settles back."""
        if f <= 6:
            a = -8 * ease(f / 6)
        elif f <= LAUNCH:
            a = -8 + 63 * ease((f - 6) / (LAUNCH - 6))
        elif f <= 18:
            a = 55 + 60 * ease((f - LAUNCH) / 4)
        else:
            a = 115 * (1 - ease((f - 18) / (n - 1 - 18)))
        if name == 'pole':
            return (0, 0, a, 1, 1, 1)
        if name == 'lever':
            return (0, 0, -30 * ease(f / 6) if f < LAUNCH else -30 * (1 - ease((f - LAUNCH) / 8)), 1, 1, 1)
        if name == 'siding':
            kick = math.sin(math.pi * (f - LAUNCH) / 8) if LAUNCH <= f < LAUNCH + 8 else 0
            return (0, 0, -2 * kick, 1, 1, 1)
        if name == 'arm1':
            return (0, 0, 30 - 30 * (ease(f / 6) if f < LAUNCH else 1 - ease((f - LAUNCH) / 8)), 1, 1, 1)
        if name == 'head':
            return sit(name, f, n, (0, 0, -8 * (math.sin(math.pi * (f - LAUNCH) / 10) if LAUNCH <= f < LAUNCH + 10 else 0), 1, 1, 1))
        return sit(name, f, n)

    def breakdown(name, f, n):  # burst tyres: it sags on to its axles, shudders and blows up
        j = 1 if (f // 2) % 2 else -1
        u = ease(f / (n - 1))
        if name in ('wheelB', 'wheelF'):
            return (0, -0.06 * u, 0, 1 + 0.1 * u, 1 - 0.35 * u, 1)
        if name == 'siding':
            return (0.01 * j * (1 - u * 0.5), -0.1 * u, 3 * u + 2 * j, 1, 1, 1)
        if name == 'head':
            return sit(name, f, n, (0, 0, 10 * j, 1, 1, 1))
        if name == 'jaw':
            return (0, -0.02, -16, 1, 1, 1)
        return sit(name, f, n)
    r.seq('idel1', 48, idle, range(0, 48, 6))
    r.seq('walk', 24, drive, range(0, 24, 1), [(0, 'SpecialEvent2')])
    r.seq('throw', 36, throw, [0, 3, 6, 9, 12, LAUNCH, 16, 18, 21, AFTER, 28, 32, 35],
          [(LAUNCH, 'SpecialEvent'), (AFTER, 'SpecialEvent3')])
    r.seq('dead1', 30, breakdown, range(0, 30, 2), [(29, 'SpecialEvent4')], loop=False)
    standard_codes = [(11, 'walk'), (21, 'throw'), (31, 'dead1')]
    transitions(r, standard_codes, back=[(s, 0, 'idel1') for s in ('walk', 'throw', 'dead1')])
    return r


# -- the pool riders (drawn by named sequences, no animator) ---------------------------------------------
def one_arm(name='arm'):
    a = Part(name, (-16, -110))
    limb(a, -16, -110, -32, -92, 10, 9, Z.COAT, cuff=darker(Z.COAT, 0.6))
    limb(a, -32, -92, -56, -96, 7, 6, Z.SKIN)
    Z.hand(a, -60, -96, 10, Z.SKIN)
    stump = Part(name, (-16, -110))
    limb(stump, -16, -110, -26, -96, 10, 9, Z.COAT)
    stump.s.ellipse(-30, -94, 4, 3, '#b8d09a', darker(Z.SKIN, 0.6), 1.5)
    Z.set_box(a, stump)
    return a, stump


def dolphin_pic():
    p = Part('dolphin', (0, -30))
    c = '#6a8aa8'
    p.path('M-110,-40 Q-100,-52 -80,-56 Q-40,-74 10,-72 Q60,-68 96,-44 Q110,-36 132,-50 L126,-28 L140,-10 Q112,-18 96,-24 Q60,-8 10,-10 Q-40,-12 -80,-26 Q-104,-30 -110,-40 Z',
           p.s.lg(lighter(c, 0.35), darker(c, 0.7), 0.1, 0, 0.6, 1), darker(c, 0.5), 3)
    p.s.path('M-76,-28 Q-30,-14 40,-14 Q80,-18 96,-26', None, '#e8f0f4', 6, 'stroke-opacity="0.8"')   # pale belly
    p.path('M10,-72 Q18,-96 34,-100 Q30,-84 34,-70 Z', p.s.lg(lighter(c, 0.2), darker(c, 0.7)), darker(c, 0.5), 2.5)   # the fin
    p.path('M-20,-22 Q-10,-4 8,0 Q0,-12 0,-20 Z', darker(c, 0.85), darker(c, 0.5), 2)                             # flipper
    p.ellipse(-78, -50, 5, 4.5, '#1a2a3a', '#0a1a2a', 1)
    p.s.circle(-79, -51, 1.5, '#ffffff')
    p.s.path('M-110,-40 Q-96,-36 -84,-38', None, darker(c, 0.5), 2)
    p.s.path('M-70,-64 Q-20,-78 40,-70', None, '#ffffff', 3, 'stroke-opacity="0.5"')
    return p


def dolphin_rider():
    old = palette(COAT='#2a3a4a', TROUSER='#2a3a4a', SHOE='#2a3a4a')
    r = Rig('DolphinriderZombie', 'dolphin rider: wetsuit and goggles, the dolphin; one arm texture with and without the forearm')
    h = Z.head_pic('head')
    h.s.path('M-44,-154 Q-14,-162 16,-152', None, '#1a1a1a', 5)
    h.circle(-30, -150, 9, h.s.rg('#c8f0ff', '#3a7aa8'), '#e8c020', 3)
    legs_r, legs_l = Z.leg_pics('legR', 10), Z.leg_pics('legL', -4)
    body = Z.body_pic()
    body.s.path('M-20,-116 L-6,-60 M16,-112 L20,-62', None, '#e8c020', 3)      # the suit's stripes
    b1, b2 = Z.far_arm()
    arm, stump = one_arm()
    r.add(b1, 'body'); r.add(b2, 'armR1')
    r.add(legs_r[0]); r.add(legs_r[1], 'legR1')
    r.add(dolphin_pic())
    r.add(legs_l[0]); r.add(legs_l[1], 'legL1')
    r.add(body); r.add(h, 'body'); r.add(Z.jaw_pic(), 'head'); r.add(Z.eyes_pic('open'), 'head')
    r.add(arm, 'body', '_ArmTex')
    r.picture('arm', arm)
    r.picture('arm_lost', stump)
    r.picture('shadow', shadow(w=150, h=28))
    palette(**old)
    RIDE = 0.42

    def ride(name, f, n):
        t = 2 * math.pi * f / n
        wave_ = 0.05 * math.sin(t)
        if name == 'dolphin':
            return (0, wave_, 4 * math.sin(t + 1), 1, 1, 1)
        if name in ('legL1', 'legR1'):   # astride, knees bent
            return (0.05, RIDE + wave_, 40, 1, 1, 1)
        if name in ('legL2', 'legR2'):
            return (0, 0, -70, 1, 1, 1)
        if name == 'body':
            return (0.05, RIDE + wave_, 10 + 3 * math.sin(t), 1, 1, 1)
        if name in ('arm', 'armR1'):
            return (0, 0, 20 + 8 * math.sin(t), 1, 1, 1)
        if name == 'head':
            return (0, 0, -8, 1, 1, 1)
        return REST

    def leap(name, f, n):  # the dolphin jumps with its rider
        d = ride(name, 0, n)
        return d
    JUMP = 36

    def leap_root(f, n):
        u = f / (n - 1)
        return (-1.6 * u, 1.2 * math.sin(math.pi * u), 30 * math.cos(math.pi * u) - 0, 1, 1, 1)
    walk = hidden(Z.walk_pose(1.0), ('dolphin',))
    r.seq('idel1', 48, ride, range(0, 48, 6))
    r.seq('run', 24, ride, range(0, 24, 3))
    r.seq('jump', JUMP, leap, range(0, JUMP, 3), loop=False, root=leap_root)
    r.seq('walk1', 48, lambda nm, f, n: walk('arm1' if nm == 'arm' else nm, f, n), range(0, 48, 4))
    r.seq('eat1', 24, lambda nm, f, n: hidden(Z.eat_pose, ('dolphin',))('arm1' if nm == 'arm' else nm, f, n), EAT_KEYS)
    r.seq('dead1', 40, hidden(Z.dead_pose(True), ('dolphin',)), DEAD_KEYS, loop=False, root=Z.topple(True))
    r.animated = False
    return r


def snorkel():
    old = palette(COAT='#3a6a7a', TROUSER='#3a4a5a')
    r = Rig('SnorkleZombie', 'snorkel zombie: diving mask and snorkel, swimming with its head low; one arm texture')
    h = Z.head_pic('head')
    h.path('M-48,-156 Q-30,-164 -6,-158 L-6,-136 Q-30,-132 -48,-138 Z', h.s.lg('#d8f4ff', '#5aa0c8', 0, 0, 0, 1, 0.75, 0.85), '#2a3a4a', 3.5)
    h.s.path('M-46,-150 Q-30,-156 -14,-152', None, '#ffffff', 2.5, 'stroke-opacity="0.7"')
    h.s.path('M-6,-150 Q-14,-160 16,-158', None, '#1a1a1a', 5)
    snork = Part('snorkel', (0, -150))
    snork.path('M4,-140 L10,-206 Q12,-214 4,-216', None, '#1a1a1a', 10)
    snork.s.path('M4,-140 L10,-206 Q12,-214 4,-216', None, '#e8c020', 6)
    snork.rect(0, -210, 14, 8, '#d8322a', '#7a1a14', 2, rx=2)
    legs_r, legs_l = Z.leg_pics('legR', 10), Z.leg_pics('legL', -4)
    b1, b2 = Z.far_arm()
    arm, stump = one_arm()
    r.add(b1, 'body'); r.add(b2, 'armR1')
    r.add(legs_r[0]); r.add(legs_r[1], 'legR1'); r.add(legs_l[0]); r.add(legs_l[1], 'legL1')
    r.add(Z.body_pic()); r.add(h, 'body'); r.add(Z.jaw_pic(), 'head'); r.add(Z.eyes_pic('open'), 'head')
    r.add(snork, 'head')
    r.add(arm, 'body', '_ArmTex')
    r.picture('arm', arm)
    r.picture('arm_lost', stump)
    r.picture('shadow', shadow(w=96, h=24))
    palette(**old)
    UNDER = 1.45

    def swim(name, f, n):  # under the surface: only the top of the head and the snorkel show
        t = 2 * math.pi * f / n
        if name in ('legL1', 'legR1', 'body'):
            return (0, -UNDER + 0.03 * math.sin(t), 40 if name == 'body' else 60, 1, 1, 0 if name != 'body' else 1)
        if name == 'head':
            return (0, 0, -30 + 4 * math.sin(t), 1, 1, 1)
        return (0, 0, 0, 1, 1, 0) if name in ('arm', 'armR1', 'armR2', 'legL2', 'legR2') else REST

    def up_to_eat(name, f, n):
        u = ease(f / 10)
        if name in ('legL1', 'legR1', 'body'):
            return (0, -UNDER * (1 - u), 0, 1, 1, 1)
        d = Z.eat_pose('arm1' if name == 'arm' else name, f, n)
        return d
    r.seq('idel1', 48, lambda nm, f, n: Z.idle_pose(1)('arm1' if nm == 'arm' else nm, f, n), range(0, 48, 6))
    r.seq('swim', 48, swim, range(0, 48, 6))
    r.seq('walk1', 48, lambda nm, f, n: Z.walk_pose(1.0)('arm1' if nm == 'arm' else nm, f, n), range(0, 48, 4))
    r.seq('uptoeat', 24, up_to_eat, EAT_KEYS + [10])
    r.seq('dead1', 36, Z.sink_pose, [0, 5, 10, 15, 20, 25, 30, 35], loop=False)
    r.seq('dead3', 40, Z.dead_pose(True), DEAD_KEYS, loop=False, root=Z.topple(True))
    r.animated = False
    return r


# -- burnt corpses ---------------------------------------------------------------------------------------
def crumble(r, size=1.0, ash_parts=('ash',)):
    """the basic corpse's motion: stands black, blinks, crumbles into ash from frame 14."""
    def pose(name, f, n):
        crumble_ = ease((f - 14) / 16)
        if name in ash_parts:
            g = ease((f - 14) / 10)
            return (0, 0, 0, 0.3 + 0.7 * g, g, 1 if f >= 14 else 0)
        if name == 'eyes':
            return (0, 0, 0, 1, 0.15 if f in (6, 7) else 1, 1 - ease((f - 12) / 4))
        fall = 1 - crumble_
        return (0, -0.2 * size * crumble_, 0, 1 + 0.15 * crumble_, fall, fall)
    return pose


def ash_pic(w=46, name='ash'):
    a = Part(name, (0, 0))
    a.path(smooth_d([(-w, 0), (-w * 0.78, -12), (-w * 0.3, -20), (w * 0.22, -18), (w * 0.74, -10), (w, 0)]), a.s.lg('#6a625a', '#2a2622'), '#1e1a16', 3)
    for x, y in ((-w * 0.43, -10), (w * 0.1, -12), (w * 0.48, -6), (-w * 0.74, -4)):
        a.s.circle(x, y, 3, '#8a8078', extra='fill-opacity="0.8"')
    return a


def charred_giant_parts(swamp):
    L = Look(charred=True, swamp=swamp)
    legs_r, legs_l = g_leg('legR', L), g_leg('legL', L)
    b1, b2 = g_arm('far', L)
    a1, a2, a3 = g_arm('near', L)
    if swamp:   # the swamp giant's corpse keeps its burnt crocodile and hat
        rider, _ = g_crocodile(L)
        rider.name = 'eyes'
        rider.pivot = (48, -232)
    else:       # the slot part: empty until the burnt imp is put in
        rider = Part('eyes', (48, -232))
    rider.grow(-50, -322, 100, -90)
    head = g_head(L)
    if swamp:
        cx, cy = G_HEAD
        head.ellipse(cx, cy - 28, 62, 12, '#3a3632', '#1a1612', 3)
        head.path('M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d Z' % (cx - 34, cy - 28, cx - 36, cy - 70, cx, cy - 72, cx + 34, cy - 70, cx + 32, cy - 28),
                  CHAR, '#1a1612', 3)
    order = [('eyes', rider, 'body'), ('armR1', b1, 'body'), ('armR2', b2, 'armR1'), ('legR1', legs_r[0], None),
             ('legR2', legs_r[1], 'legR1'), ('legL1', legs_l[0], None), ('legL2', legs_l[1], 'legL1'), ('body', g_body(L, 0), None),
             ('head', head, 'body'), ('jaw', g_jaw(L), 'head'), ('arm1', a1, 'body'), ('arm2', a2, 'arm1'), ('arm3', a3, 'arm2')]
    return L, order


def charred_giant():
    """the giant burnt where it stood; its _EyeTex part is the imp on its back, drawn only when
    the code hands the corpse the burnt imp. The swamp giant's corpse is this clip drawn with
    the pictures of "zombies/CharredSwampGargantuar/" (its NewSprite), each in its part's box."""
    r = Rig('CharredGargantuar', 'burnt giant: crumbles to ash; the burnt imp on its back through "_EyeTex"',
            'zombies/CharredGargantuar/', origin=(0.8, -1.65))
    r.add(ash_pic(110))
    L, parts = charred_giant_parts(False)
    _, swamp = charred_giant_parts(True)
    for (nm, p_, parent), (_, q, _) in zip(parts, swamp):
        Z.set_box(p_, q)
        r.add(p_, parent, '_EyeTex' if nm == 'eyes' else None)
        save_pic(q, 'zombies/CharredSwampGargantuar/%s.svg' % nm, 'burnt swamp giant: the corpse\'s picture of its part %s' % nm,
                 'as the giant corpse\'s part', 'CharredZombie.Swampgar (NewSprite)')
    for p_, _ in r.parts:
        p_.skin = p_.name != 'ash'
    burnt_imp, _ = g_imp(L)
    Z.set_box(parts[0][1], burnt_imp)
    r.picture('CharredImp', burnt_imp)
    pose = crumble(r, 1.7)
    r.seq('charred', 36, lambda nm, f, n: (0, 0, 0, 1, 1, 1) if nm == 'eyes' and f < 30 else pose(nm, f, n),
          [0, 5, 6, 7, 8, 12, 14, 16, 20, 24, 30], need=36)
    r.animated = False
    return r


def charred_imp():
    r = Rig('CharredImp', 'burnt imp: crumbles to ash', 'zombies/CharredImp/', origin=(0.85, -1.46))
    r.scale = 0.66
    r.add(ash_pic(40))
    ll, lr = Z.leg_pics('legL', -4, charred=True), Z.leg_pics('legR', 10, charred=True)
    b1, b2 = Z.far_arm(charred=True)
    a1, a2, a3 = Z.near_arm(charred=True)
    r.add(b1, 'body'); r.add(b2, 'armR1')
    r.add(lr[0]); r.add(lr[1], 'legR1'); r.add(ll[0]); r.add(ll[1], 'legL1')
    r.add(Z.body_pic(charred=True)); r.add(Z.head_pic('head', charred=True), 'body'); r.add(Z.jaw_pic(charred=True), 'head')
    r.add(Z.eyes_pic(charred=True), 'head', '_EyeTex')
    r.add(a1, 'body'); r.add(a2, 'arm1'); r.add(a3, 'arm2')
    pose = crumble(r)
    big = lambda nm, f, n: add(pose(nm, f, n), sx=1.3, sy=1.3) if nm == 'head' else pose(nm, f, n)
    r.seq('charred', 36, big, [0, 5, 6, 7, 8, 12, 14, 16, 20, 24, 30], need=36)
    r.animated = False
    return r


def charred_digger():
    """the digger burnt above ground: with its pickaxe ("pickaxe") or without ("nopickaxe")."""
    import zombies2
    r = Rig('CharredDigger', 'burnt digger: crumbles to ash, with or without its pickaxe', 'zombies/CharredDigger/',
            origin=(0.72, -1.5))
    r.add(ash_pic())
    ll, lr = Z.leg_pics('legL', -4, charred=True), Z.leg_pics('legR', 10, charred=True)
    b1, b2 = Z.far_arm(charred=True)
    a1, a2, a3 = Z.near_arm(charred=True)
    hat = Part('hat', (-14, -160))
    hat.path('M-46,-156 Q-48,-192 -12,-194 Q22,-192 22,-156 Z', hat.s.lg('#4a4440', CHAR), '#1a1612', 3)
    hat.rect(-54, -160, 86, 9, CHAR, '#1a1612', 3, rx=4)
    pick = Part('pickaxe', (-60, -96))
    pick.path('M-62,-92 L-48,-176', None, '#1a1612', 11)
    pick.s.path('M-62,-92 L-48,-176', None, CHAR, 7)
    pick.path('M-92,-158 Q-72,-186 -48,-184 Q-22,-186 -6,-168 Q-26,-176 -48,-172 Q-70,-174 -92,-158 Z', '#3a3632', '#1a1612', 3)
    r.add(b1, 'body'); r.add(b2, 'armR1')
    r.add(lr[0]); r.add(lr[1], 'legR1'); r.add(ll[0]); r.add(ll[1], 'legL1')
    r.add(Z.body_pic(charred=True)); r.add(Z.head_pic('head', charred=True), 'body'); r.add(Z.jaw_pic(charred=True), 'head')
    r.add(Z.eyes_pic(charred=True), 'head', '_EyeTex')
    r.add(hat, 'head')
    r.add(a1, 'body'); r.add(a2, 'arm1'); r.add(a3, 'arm2'); r.add(pick, 'arm3')
    pose = crumble(r)
    keys = [0, 5, 6, 7, 8, 12, 14, 16, 20, 24, 30]
    r.seq('pickaxe', 36, pose, keys, need=36)
    r.seq('nopickaxe', 36, hidden(pose, ('pickaxe',)), keys, need=36)
    r.animated = False
    return r


def charred_catapult():
    r = Rig('CharredCatapult', 'burnt catapult: the black wreck of the cart and its driver, crumbling', 'zombies/CharredCatapult/',
            origin=(1.14, -1.52))
    r.add(ash_pic(120))
    cart = Part('cart', (10, -50))
    cart.path('M-96,-72 L112,-78 L106,-30 L-86,-30 Z', cart.s.lg('#4a4440', CHAR), '#1a1612', 3)
    cart.s.path('M-90,-56 L106,-60 M-88,-42 L104,-46', None, '#1a1612', 2.5)
    for cx, cy, rr in ((72, -32, 32), (-64, -24, 24)):
        cart.circle(cx, cy, rr, CHAR, '#1a1612', 3)
        cart.s.circle(cx, cy, rr * 0.4, '#3a3632')
    arm = Part('pole', PIVOT)
    arm.path('M%d,%d L%d,%d' % (PIVOT[0], PIVOT[1], PIVOT[0] + 64, PIVOT[1] + 14), None, '#1a1612', 11)
    arm.s.path('M%d,%d L%d,%d' % (PIVOT[0], PIVOT[1], PIVOT[0] + 64, PIVOT[1] + 14), None, CHAR, 7)
    r.add(arm)
    b1, b2 = Z.far_arm(charred=True)
    a1, a2, a3 = Z.near_arm(charred=True)
    body = Z.body_pic(charred=True)
    r.add(b1, 'body'); r.add(b2, 'armR1')
    r.add(body); r.add(Z.head_pic('head', charred=True), 'body'); r.add(Z.jaw_pic(charred=True), 'head')
    r.add(Z.eyes_pic(charred=True), 'head', '_EyeTex')
    r.add(cart)
    r.add(a1, 'body'); r.add(a2, 'arm1'); r.add(a3, 'arm2')
    base = crumble(r)

    def pose(name, f, n):
        d = base(name, f, n)
        if name == 'body':   # the driver sits in the cart
            return add(d, dx=-0.42, dy=0.12)
        return d
    r.seq('charred', 36, pose, [0, 5, 6, 7, 8, 12, 14, 16, 20, 24, 30], need=36)
    r.animated = False
    return r


def kinds():
    return [gargantuar(), swamp_gargantuar(), crocodile(), catapult(), dolphin_rider(), snorkel(), charred_giant(),
            charred_imp(), charred_digger(), charred_catapult()]
