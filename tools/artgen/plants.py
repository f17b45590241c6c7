# The 56 plant kinds: parts-based art and one clip each, plus the shared plant pickups and
# overlays. Regenerate with: python3 tools/artgen/plants.py (index.py runs it too).
import math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import darker, lighter, mix
import lib
from plants_lib import *
from plants_rig import Kind, write

G = '#5cb832'       # leaf green
GS = '#3f8f2a'      # stem green
PEA = '#7ad13f'
ICE = '#8fd6f2'
KINDS = []


def kind(name, what):
    k = Kind(name, what)
    KINDS.append(k)
    return k


def part_of(k, name):
    return next(p for p, _, _, _ in k.parts if p.name == name)


def insert_before(k, name, entry):
    k.parts.insert([p.name for p, _, _, _ in k.parts].index(name), entry)


def same_box(*parts):
    b = [min(p.box[0] for p in parts), min(p.box[1] for p in parts), max(p.box[2] for p in parts), max(p.box[3] for p in parts)]
    for p in parts:
        p.box = list(b)


def eyes3(k, parent, cx, cy, gap, r, slot='_EyeTex', **kw):
    """open eyes as the part, the half-shut and shut pictures as the blink textures."""
    o = eye_set('eyes', cx, cy, gap, r, 'open', **kw)
    h = eye_set('eyes', cx, cy, gap, r, 'half', **{a: b for a, b in kw.items() if a != 'brow'})
    c = eye_set('eyes', cx, cy, gap, r, 'closed')
    same_box(o, h, c)
    k.add(o, parent, 'none')
    k.tex(slot, 'eyes', [('eye1', h), ('eye2', c)])
    return o


def base_leaves(k, c=G, span=44, y=-4, parent=None, wid=14):
    for nm, ang, ph in (('leafL', 196, 0.0), ('leafR', -16, 1.7)):
        p = Part(nm, (0, y))
        leaf(p, -4 if nm == 'leafL' else 4, y, span, wid, ang, c)
        k.add(p, parent, 'leaf', ph)


def add_shadow(k, w=104, h=24):
    """the kind's own ground shadow, for the template's "Shadow" sprite (drawn apart from the clip
    at the lane's shadow order and outside masks); kinds without a shadow have none."""
    k.textures.append(('shadow', shadow(w=w, h=h)))


# ---------------------------------------------------------------------------------------------
# pea shooters
def shooter(name, what, hc, variant='pea', need=51, shoot=60, accents=(50,)):
    k = kind(name, what)
    add_shadow(k)
    base_leaves(k)
    heads = [(4, -84, 0)] if variant not in ('three',) else [(2, -112, 0), (-36, -68, 1), (38, -72, 2)]
    st = Part('stem', (0, 0))
    if variant == 'three':
        stem(st, 0, -2, -34, -48, -4, 8, 5, GS); stem(st, 0, -2, 2, -90, 6, 8, 5, GS); stem(st, 0, -2, 36, -52, 4, 8, 5, GS)
    else:
        stem(st, 0, -2, 4, -60, 7, 8, 5, GS)
    k.add(st, None, 'root')
    for i, (hx, hy, idx) in enumerate(heads):
        nm = 'head' if i == 0 else 'head%d' % (i + 1)
        if variant == 'three':
            nm = ('head', 'headL', 'headR')[i]
        hd = Part(nm, (hx, hy + 24))
        r = 27 if variant != 'gatling' else 29
        # back tuft / crest first, then the snout, the head ball and the snout again without outline
        if variant in ('repeater', 'snowrep'):
            for j, a in enumerate((200, 220, 240)):
                leaf(hd, hx - 18, hy - 14, 26, 9, a, darker(hc, 0.8) if variant == 'repeater' else '#5fb0d8', vein=False)
        if variant in ('snow', 'snowrep'):
            for a in (205, 235, 260):
                px, py = hx - 10 + 30 * math.cos(math.radians(a)), hy + 30 * math.sin(math.radians(a))
                hd.poly([(px - 6, py + 6), (px + 3 * math.cos(math.radians(a)) * 6, py + 6 * math.sin(math.radians(a)) * 2.4), (px + 6, py + 3)], '#dff6ff', '#4a9cc4', 2.5)
        sn = (hx + 30, hy - 2)
        if variant == 'split' or (variant == 'split'):
            pass
        hd.path('M%.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f Z' % (hx + 10, hy - 14, sn[0] + 8, sn[1] - 13, sn[0] + 14, sn[1], sn[0] + 8, sn[1] + 13, hx + 10, hy + 12),
                hd.s.lg(lighter(hc, 0.3), darker(hc, 0.85), 0, 0, 0, 1), darker(hc, 0.55), 3)
        if variant == 'split':
            hd.path('M%.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f Z' % (hx - 10, hy - 12, hx - 36, hy - 14, hx - 42, hy - 2, hx - 36, hy + 10, hx - 10, hy + 10),
                    hd.s.lg(lighter(hc, 0.3), darker(hc, 0.85), 0, 0, 0, 1), darker(hc, 0.55), 3)
        ball(hd, hx, hy, r, r - 1, hc)
        hd.s.path('M%.1f,%.1f L%.1f,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f Z' % (hx + 14, hy - 12, sn[0] + 7, sn[1] - 11, sn[0] + 12, sn[1], sn[0] + 7, sn[1] + 11, hx + 14, hy + 10),
                  hd.s.lg(lighter(hc, 0.25), darker(hc, 0.9), 0, 0, 0, 1))
        hd.ellipse(sn[0] + 12, sn[1], 6, 11, darker(hc, 0.35), darker(hc, 0.25), 2.5)
        hd.s.ellipse(sn[0] + 13, sn[1] + 2, 3, 6, '#1a2a10')
        if variant == 'split':
            hd.ellipse(hx - 42, hy - 2, 5, 10, darker(hc, 0.35), darker(hc, 0.25), 2.5)
        if variant == 'gatling':
            hd.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f L%.1f,%.1f Z' % (hx - 30, hy - 6, hx - 2, hy - 44, hx + 28, hy - 10, hx - 30, hy - 6),
                    hd.s.lg('#5d7a3a', '#2f4a1e'), '#1e3212', 3)
            hd.rect(hx - 28, hy - 12, 58, 8, '#3d5a26', '#1e3212', 2.5, 3)
            for dy in (-7, 0, 7):
                hd.s.circle(sn[0] + 12, sn[1] + dy, 2.6, '#0e1a08')
        k.add(hd, 'stem', 'head', 0.5 * i)
        if i == 0 or variant == 'three':
            ex = hx + 6 if variant != 'split' else hx + 2
            if i == 0:
                eyes3(k, nm, ex, hy - 6, 17, 7, brow=(3 if variant in ('repeater', 'gatling', 'snowrep') else None), lid=darker(hc, 0.7))
            else:
                e = eye_set('eyes' + str(i + 1), ex, hy - 6, 17, 7, 'open')
                k.add(e, nm, 'none')
    k.seq('idel', 36, 'idle')
    k.seq('shoot', shoot, 'multi' if len(accents) > 1 else 'strike', accents, need=need)
    return k


shooter('PeaShooter', 'green pea shooter', PEA)
shooter('Repeater', 'darker pea shooter with a leaf crest and frown', '#5fbf2f', 'repeater', 61, 70, (60,))
shooter('SnowPea', 'ice-blue pea shooter with frost spikes', ICE, 'snow')
shooter('SnowRepeater', 'ice-blue repeater with a crest', '#79c6ea', 'snowrep', 61, 70, (60,))
shooter('GatlingPea', 'pea shooter in an army helmet with a three-hole barrel', '#6cc23a', 'gatling', 152, 160, (55, 90, 120, 150))
shooter('SplitPea', 'two-faced pea shooter (front and back snout)', '#8bd84a', 'split', 106, 110, (45, 60, 105))
shooter('ThreePeater', 'three pea heads on one branching stem', '#78cf3c', 'three', 33, 40, (32,))


# ---------------------------------------------------------------------------------------------
# flowers that make sun or coins
def flower(name, what, pc, cc, n=14, twin=False, r=24, y=-92, face='#b86a1c', marigold=False):
    k = kind(name, what)
    add_shadow(k)
    base_leaves(k, span=46)
    st = Part('stem', (0, 0))
    if twin:
        stem(st, 0, -2, -26, -80, -12, 8, 5, GS); stem(st, 0, -2, 28, -84, 12, 8, 5, GS)
    else:
        stem(st, 0, -2, 2, y + 18, 8, 8, 5, GS)
    k.add(st, None, 'root')
    centres = [(-28, -100), (30, -104)] if twin else [(2, y)]
    for i, (cx, cy) in enumerate(centres):
        nm = 'head' if i == 0 else 'head2'
        hd = Part(nm, (cx, cy + r))
        rr = r if not twin else 20
        if marigold:
            petals(hd, cx, cy, 18, rr * 0.6, rr * 1.9, 11, pc, 10)
            petals(hd, cx, cy, 14, rr * 0.5, rr * 1.55, 10, lighter(pc, 0.25), 0)
        else:
            petals(hd, cx, cy, n, rr * 0.8, rr * 1.9, 10, darker(pc, 0.92), 360 / n / 2)
            petals(hd, cx, cy, n, rr * 0.8, rr * 1.75, 9, pc, 0)
        ball(hd, cx, cy, rr, rr * 0.95, cc)
        for a in range(0, 360, 45):
            hd.s.circle(cx + rr * 0.55 * math.cos(math.radians(a)), cy + rr * 0.55 * math.sin(math.radians(a)) + 3, 1.6, darker(cc, 0.6), extra='fill-opacity="0.6"')
        mouth(hd, cx, cy + rr * 0.35, rr * 0.7, 'smile')
        k.add(hd, 'stem', 'head', 0.8 * i)
        if i == 0:
            eyes3(k, nm, cx, cy - rr * 0.18, rr * 0.7, rr * 0.26, lid=darker(cc, 0.7))
        else:
            k.add(eye_set('eyes2', cx, cy - rr * 0.18, rr * 0.7, rr * 0.26), nm, 'none')
    k.seq('idel', 36, 'idle')
    return k


flower('SunFlower', 'sunflower: golden petals round a brown smiling face', '#ffd23a', '#b97a2a')
flower('TwinSunflower', 'two sunflower heads on a forked stem', '#ffc928', '#b5742a', twin=True)
flower('Marigold', 'marigold: ruffled orange double bloom with a face', '#ff9a1e', '#e8b83a', marigold=True, r=20, y=-80)


# ---------------------------------------------------------------------------------------------
# nuts and walls: damage stages as NewSprite pictures of the body
def crack_lines(p, cx, cy, w, h, stage, c):
    if stage >= 2:
        p.s.path('M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f' % (cx - w * 0.2, cy - h * 0.9, cx - w * 0.05, cy - h * 0.6, cx - w * 0.25, cy - h * 0.35, cx - w * 0.1, cy - h * 0.15), None, darker(c, 0.35), 3)
    if stage >= 3:
        p.s.path('M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f L%.1f,%.1f' % (cx + w * 0.55, cy - h * 0.7, cx + w * 0.3, cy - h * 0.45, cx + w * 0.45, cy - h * 0.2, cx + w * 0.25, cy + h * 0.1), None, darker(c, 0.35), 3)
        p.s.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Z' % (cx - w * 0.6, cy - h * 1.1, cx - w * 0.3, cy - h * 0.95, cx - w * 0.45, cy - h * 1.25), darker(c, 0.45))


def nut_body(name, cx, cy, w, h, c, stage, grain=True):
    p = Part(name, (cx, 0))
    pts = [(cx - w, cy), (cx - w * 0.95, cy - h * 0.7), (cx - w * 0.6, cy - h * 1.12), (cx, cy - h * 1.2), (cx + w * 0.65, cy - h * 1.1),
           (cx + w * 1.0, cy - h * 0.6), (cx + w * 0.95, cy + h * 0.05), (cx + w * 0.5, cy + h * 0.22), (cx - w * 0.5, cy + h * 0.22)]
    p.path(smooth_d(pts), p.s.rg(lighter(c, 0.4), darker(c, 0.8), 0.32, 0.25, 0.85), darker(c, 0.55), 3)
    p.s.path(smooth_d([(cx + w * 0.4, cy - h * 1.0), (cx + w * 0.95, cy - h * 0.55), (cx + w * 0.9, cy + h * 0.02), (cx + w * 0.45, cy + h * 0.16), (cx + w * 0.7, cy - h * 0.4)]),
             darker(c, 0.7), extra='fill-opacity="0.45"')
    if grain:
        for i in range(5):
            x = cx - w * 0.6 + i * w * 0.3
            p.s.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (x, cy - h * 1.0, x + 6, cy - h * 0.5, x - 2, cy + h * 0.05), None, darker(c, 0.62), 2, 'stroke-opacity="0.5"')
    p.s.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (cx + w * 0.75, cy - h * 0.9, cx + w * 1.02, cy - h * 0.4, cx + w * 0.8, cy + h * 0.05), None, lighter(c, 0.55), 2.5, 'stroke-opacity="0.7"')
    p.s.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#ffffff" fill-opacity="0.35"/>' % (cx - w * 0.45, cy - h * 0.9, w * 0.22, h * 0.1))
    crack_lines(p, cx, cy, w, h, stage, c)
    return p


def nut(name, what, c, w, h, eyes_y, extra=None, seq=48):
    k = kind(name, what)
    add_shadow(k, w * 2.1, 26)
    b = [nut_body('body', 0, -4, w, h, c, s) for s in (1, 2, 3)]
    if extra:
        for s, p in enumerate(b):
            extra(p, s + 1)
    same_box(*b)
    k.add(b[0], None, 'root')
    k.skins += [('State2', [b[1]]), ('State3', [b[2]])]
    eyes3(k, 'body', 4, eyes_y, w * 0.5, w * 0.16, lid=darker(c, 0.75))
    k.seq('idel', seq, 'idle')
    return k


nut('WallNut', 'wall nut: round brown nut with wide eyes; two cracked stages', '#c8914a', 46, 50, -40)
nut('Tallnut', 'tall nut: a tall stone-hard nut; two cracked stages', '#b58448', 46, 92, -78)


def garlic_top(p, stage):
    p.path('M-6,-66 Q0,-92 10,-100 Q8,-82 6,-66 Z', '#8bb85a', '#4a6a2a', 3)


k = nut('Garlic', 'garlic bulb with a green sprout and cloves; two bitten stages', '#eee6d4', 40, 56, -36, garlic_top, 36)


# ---------------------------------------------------------------------------------------------
# mushrooms (night kinds, purples and blues)
def shroom(name, what, cap, stalk, cw=40, ch=30, sh=26, sw=20, cap_style='dome', spots=True, seqs=(('idel', 36, 'idle', (), None),), eyes_on='stalk', low=0):
    k = kind(name, what)
    if name != 'SeaShroom':
        add_shadow(k, 80 + cw * 0.5, 20)
    st = Part('stalk', (0, 0))
    st.path(smooth_d([(-sw, -2), (-sw * 0.9, -sh * 0.7), (-sw * 0.6, -sh), (sw * 0.6, -sh), (sw * 0.9, -sh * 0.7), (sw, -2), (0, 4)]),
            st.s.lg(lighter(stalk, 0.35), darker(stalk, 0.85), 0, 0, 1, 0), darker(stalk, 0.55), 3)
    st.s.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (sw * 0.6, -sh * 0.8, sw * 0.85, -sh * 0.4, sw * 0.6, -4), None, lighter(stalk, 0.6), 2.5, 'stroke-opacity="0.6"')
    k.add(st, None, 'root')
    cp = Part('cap', (0, -sh + 6))
    top = -sh - ch
    if cap_style == 'dome':
        cp.path(smooth_d([(-cw, -sh + 4), (-cw * 1.05, top + ch * 0.4), (-cw * 0.6, top - 4), (cw * 0.6, top - 4), (cw * 1.05, top + ch * 0.4), (cw, -sh + 4), (0, -sh + 1)]),
                cp.s.rg(lighter(cap, 0.45), darker(cap, 0.85), 0.35, 0.25, 0.8), darker(cap, 0.55), 3)
    elif cap_style == 'tall':
        cp.path(smooth_d([(-cw, -sh + 4), (-cw * 0.9, top + ch * 0.3), (-cw * 0.3, top - ch * 0.5), (cw * 0.3, top - ch * 0.5), (cw * 0.9, top + ch * 0.3), (cw, -sh + 4), (0, -sh + 1)]),
                cp.s.rg(lighter(cap, 0.45), darker(cap, 0.85), 0.35, 0.25, 0.8), darker(cap, 0.55), 3)
    elif cap_style == 'flat':
        cp.path(smooth_d([(-cw * 1.15, -sh + 2), (-cw * 1.1, top + ch * 0.55), (-cw * 0.5, top + 2), (cw * 0.5, top + 2), (cw * 1.1, top + ch * 0.55), (cw * 1.15, -sh + 2), (0, -sh - 1)]),
                cp.s.rg(lighter(cap, 0.45), darker(cap, 0.85), 0.35, 0.25, 0.8), darker(cap, 0.55), 3)
    cp.s.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (cw * 0.45, top + 2, cw * 1.0, top + ch * 0.35, cw * 0.9, -sh + 2), None, lighter(cap, 0.6), 2.5, 'stroke-opacity="0.65"')
    if spots:
        for sx, sy, r in ((-cw * 0.45, top + ch * 0.35, cw * 0.16), (cw * 0.2, top + ch * 0.2, cw * 0.12), (cw * 0.55, top + ch * 0.6, cw * 0.1), (-cw * 0.05, top + ch * 0.65, cw * 0.09)):
            cp.s.ellipse(sx, sy, r, r * 0.8, lighter(cap, 0.6), darker(cap, 0.7), 1.5)
    cp.s.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#ffffff" fill-opacity="0.4"/>' % (-cw * 0.5, top + ch * 0.15, cw * 0.2, ch * 0.12))
    k.add(cp, 'stalk', 'head')
    if eyes_on == 'stalk':
        eyes3(k, 'stalk', 0, -sh * 0.55, sw * 0.85, max(5, sw * 0.28), lid=darker(stalk, 0.75))
    else:
        eyes3(k, 'cap', 0, top + ch * 0.75, cw * 0.6, max(6, cw * 0.18), lid=darker(cap, 0.75))
    for nm, n, style, acc, need in seqs:
        k.seq(nm, n, style, acc, need=need)
    return k


k = shroom('PuffShroom', 'small purple puff mushroom with a spout', '#b36fd6', '#e6dcc4', 28, 22, 20, 14,
           seqs=(('idel', 48, 'idle', (), 42), ('shoot', 48, 'strike', (42,), 43)))
k.fps = 60  # its attack frames come round often enough to hold a lane
sp = Part('spout', (14, -12))
sp.path('M10,-18 L26,-20 Q30,-13 26,-6 L10,-8 Z', sp.s.lg('#f4ecd8', '#c8bc9c', 0, 0, 0, 1), '#8a7c5a', 3)
sp.s.ellipse(27, -13, 3, 6, '#4a3a2a')
insert_before(k, 'cap', (sp, None, 'root', 0))

k = shroom('SunShroom', 'sun mushroom: warm yellow-orange cap that grows big', '#f0b43a', '#f2e6c8', 34, 28, 22, 16)
k.seqs.clear()
k.seq('idel', 36, 'idle', scale=0.8)
k.seq('grow', 24, 'grow', need=2, **{'from': 0.8, 'to': 1.0})
k.seq('bigidel', 36, 'idle')
k.tex('_EyeTex', 'eyes', [('sleepEye', eye_set('eyes', 0, -12.1, 13.6, 5, 'closed'))])
same_box(k.textures[-1][1], k.parts[-1][0])

k = shroom('FumeShroom', 'fume mushroom: purple cap with a wide funnel mouth', '#9a55c8', '#c8b0d8', 44, 32, 38, 24,
           seqs=(('idel', 48, 'idle', (), 41), ('shoot', 110, 'multi', (50, 100), 101)))
k.fps = 72  # its attack frames come round often enough to hold a lane
fn = Part('funnel', (20, -22))
fn.path('M16,-32 L50,-44 Q58,-24 50,-4 L16,-14 Z', fn.s.lg('#cdb6e0', '#8a6aa8', 0, 0, 0, 1), '#5a3a78', 3)
fn.ellipse(52, -24, 6, 19, '#3a2050', '#2a1038', 2.5)
insert_before(k, 'cap', (fn, 'stalk', 'head', 0.3))

k = shroom('HypnoShroom', 'hypno mushroom: swirling pink and teal cap', '#e05aa8', '#e8dcc8', 40, 36, 32, 19, cap_style='tall', spots=False,
           seqs=(('idel', 36, 'idle', (), None), ('sleep', 36, 'sleep', (), 1)))
cp = part_of(k, 'cap')
for i, c in enumerate(('#4ad0c0', '#ffe04a', '#4ad0c0')):
    cp.s.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (-26 + i * 6, -42 - i * 8, 0, -90 + i * 12, 26 - i * 6, -42 - i * 8), None, c, 5, 'stroke-opacity="0.9"')

k = shroom('ScaredyShroom', 'scaredy mushroom: tall pale stalk, small lilac cap, spout', '#a98ad8', '#ece2cc', 30, 24, 56, 14,
           seqs=(('idel', 48, 'idle', (), 37), ('shoot', 48, 'strike', (42,), 43), ('scared', 12, 'stretch', (), 1),
                 ('scaredidel', 24, 'tremble', (), 1), ('grow', 12, 'stretch', (), 1), ('sleep', 36, 'sleep', (), 1)))
k.fps = 60  # its attack frames come round often enough to hold a lane
k.seqs[2] = ('scared', 12, 'stretch', (), {'from': 1.0, 'to': 0.45})
k.seqs[3] = ('scaredidel', 24, 'tremble', (), {'scale': 1.0, 'amp': 0.4})
k.seqs[4] = ('grow', 12, 'stretch', (), {'from': 0.45, 'to': 1.0})

k = shroom('IceShroom', 'ice mushroom: frosty blue cap with icicles', '#7cc8ee', '#e2f2fa', 46, 34, 30, 20, spots=False,
           seqs=(('idel', 36, 'tremble', (), 1),))
cp = part_of(k, 'cap')
for x in (-38, -26, 24, 36):
    cp.poly([(x - 5, -28), (x + 5, -28), (x, -14)], '#e8fbff', '#4a9cc4', 2)
cp.s.path('M-30,-64 L-20,-54 M-24,-66 L-26,-52', None, '#ffffff', 2)

k = shroom('DoomShroom', 'doom mushroom: dark violet cap with glowing magenta veins', '#4e2e7a', '#6a5a80', 50, 40, 30, 22, spots=False,
           seqs=(('idel', 24, 'idle', (), 2), ('explode', 60, 'swell', (), 2)))
cp = part_of(k, 'cap')
for x0, x1 in ((-36, -14), (-4, 4), (16, 36)):
    cp.s.path('M%d,-34 Q%d,-60 %d,-80' % (x0, (x0 + x1) // 2 - 6, x1), None, '#e04ad0', 3, 'stroke-opacity="0.85"')

k = shroom('SeaShroom', 'sea mushroom: teal cap over a seaweed skirt, stands in water', '#3ab0a8', '#d4ecd8', 26, 22, 22, 14,
           seqs=(('idel', 64, 'idle', (), 62), ('shoot', 48, 'strike', (36,), 37)))
k.fps = 60  # its attack frames come round often enough to hold a lane
sk = Part('weed', (0, 0))
for x, a in ((-14, 250), (-4, 265), (8, 280), (16, 295)):
    leaf(sk, x, 2, 26, 6, a, '#2e8a6a', vein=False)
insert_before(k, 'stalk', (sk, None, 'leaf', 0.4))

k = shroom('GloomShroom', 'gloom mushroom: bulky dark purple cap ringed with fume vents', '#6a3a9a', '#b8a0c8', 48, 34, 30, 26, cap_style='flat',
           seqs=(('idel', 36, 'idle', (), None), ('shoot', 110, 'multi', (46, 65, 84, 106), 107)))
k.fps = 60  # its attack frames come round often enough to hold a lane
cp = part_of(k, 'cap')
for x in (-44, -20, 20, 44):
    cp.ellipse(x, -36, 7, 5, '#3a1a58', '#241038', 2)

k = shroom('Magnetshroom', 'magnet mushroom: violet cap holding a red horseshoe magnet', '#8a5ac8', '#d8cce0', 34, 26, 26, 18,
           seqs=(('idel', 36, 'idle', (), 2), ('attract', 48, 'tremble', (46,), 47), ('absorb', 36, 'sleep', (), None)))
mg = Part('magnet', (0, -66))
mg.path('M-26,-66 L-26,-92 Q-26,-116 0,-116 Q26,-116 26,-92 L26,-66 L12,-66 L12,-92 Q12,-102 0,-102 Q-12,-102 -12,-92 L-12,-66 Z',
        mg.s.lg('#ff6a5a', '#b8221a', 0, 0, 1, 1), '#7a1410', 3)
mg.rect(-26, -70, 14, 10, '#d8dde4', '#6a707a', 2.5); mg.rect(12, -70, 14, 10, '#d8dde4', '#6a707a', 2.5)
insert_before(k, 'eyes', (mg, 'cap', 'leaf', 0.6))
k.tex('_SpecialTex', 'eyes', [])
k.textures += [('eye', part_of(k, 'eyes')), ('sleep_', dict(k.textures)['eye2'])]


# ---------------------------------------------------------------------------------------------
# explosives
k = kind('Cherry', 'cherry bomb: two red cherries on a twig, ready to burst')
add_shadow(k, 110, 24)
tw = Part('twig', (0, -70))
tw.path('M-24,-46 Q-8,-92 6,-108 M26,-50 Q16,-86 6,-108', None, '#4a7a22', 6)
leaf(tw, 6, -108, 34, 12, -30, G)
k.add(tw, None, 'leaf', 0.4)
for nm, cx, cy in (('cherryL', -26, -34), ('cherryR', 26, -38)):
    p = Part(nm, (cx, 0))
    ball(p, cx, cy, 30, 29, '#e0262a')
    k.add(p, None, 'root' if nm == 'cherryL' else 'head', 0.5)
eyes3(k, 'cherryR', 28, -44, 20, 7, brow=4, lid='#a81a1e')
k.slots['_SpecialTex'] = 'eyes'
k.seq('idel', 24, 'idle', need=2)
k.seq('attack', 30, 'swell', need=2)

k = kind('Jalapeno', 'jalapeno: glossy red-orange pepper with a green cap and angry eyes')
add_shadow(k, 70, 20)
b = Part('body', (0, 0))
b.path(smooth_d([(-18, -96), (-24, -60), (-16, -20), (0, 2), (12, -16), (22, -58), (18, -96), (0, -104)]),
       b.s.lg('#ff7a3a', '#c8201a', 0.1, 0, 0.9, 1), '#7a140e', 3)
b.s.path('M10,-90 Q18,-60 10,-24', None, '#ffb08a', 3, 'stroke-opacity="0.7"')
b.s.add('<ellipse cx="-8" cy="-80" rx="5" ry="14" fill="#ffffff" fill-opacity="0.45"/>')
b.path('M-18,-96 Q0,-112 18,-96 Q0,-102 -18,-96 Z', '#4a9a2a', '#2a5a16', 3)
b.path('M0,-104 Q4,-120 12,-124', None, '#3a7a1e', 5)
k.add(b, None, 'root')
eyes3(k, 'body', 1, -70, 18, 6.5, brow=4, lid='#b8301a')
k.slots['_SpecialTex'] = 'eyes'
k.seq('idel', 24, 'idle', need=2)
k.seq('explode', 30, 'swell', need=2)

k = kind('PotatoMine', 'potato mine: a potato with a red blinking antenna, buried until armed')
add_shadow(k, 90, 22)
dirt = Part('dirt', (0, 0), skin=False)
dirt.path(smooth_d([(-46, 4), (-40, -8), (-20, -12), (0, -8), (22, -13), (44, -6), (46, 4), (0, 8)]), dirt.s.lg('#9a6a3a', '#6a4020'), '#4a2a12', 3)
for x in (-30, -8, 14, 32):
    dirt.s.circle(x, -4, 3, '#5a3616')
pb = Part('body', (0, 0))
ball(pb, 0, -26, 36, 26, '#c89a58')
for x, y in ((-18, -34), (12, -40), (20, -20)):
    pb.s.circle(x, y, 2.5, '#8a6430')
pb.path('M4,-50 L6,-74', None, '#6a6a70', 3)
pb.circle(6, -78, 6, '#ff3a2a', '#8a1410', 2.5)
k.add(pb, None, 'root')
k.add(dirt, None, 'none')
eyes3(k, 'body', 0, -30, 24, 6.5, lid='#9a7440')
k.seq('grow', 24, 'lift', need=2, dy0=-0.3, dy=0.0)
k.seq('idel', 36, 'idle')

k = kind('Squash', 'squash: a heavy green gourd with a grumpy brow')
add_shadow(k, 100, 24)
sq = Part('body', (0, 0))
sq.path(smooth_d([(-44, -4), (-50, -46), (-30, -86), (0, -94), (30, -86), (50, -46), (44, -4), (0, 6)]),
        sq.s.rg('#9ade5a', '#3f8a22', 0.35, 0.25, 0.8), '#2a5a16', 3)
for x in (-24, 0, 24):
    sq.s.path('M%d,-86 Q%d,-44 %d,-2' % (x, x * 1.5, x), None, '#3f8a22', 2.5, 'stroke-opacity="0.6"')
sq.path('M-6,-92 Q-2,-112 10,-116', None, '#6a5a2a', 7)
sq.s.add('<ellipse cx="-24" cy="-70" rx="10" ry="6" fill="#ffffff" fill-opacity="0.4"/>')
k.add(sq, None, 'root')
eyes3(k, 'body', 2, -54, 30, 8)
br = Part('brow', (2, -68))
br.grow(-22, -80, 26, -60)
brow_pic = Part('brow', (2, -68))
brow_pic.path('M-18,-74 L-2,-66 M22,-74 L6,-66', None, '#1e3a10', 6)
same_box(br, brow_pic)
k.add(br, 'body', 'none')
k.tex('_SpecialTex', 'brow', [('eyeBrow', brow_pic)])
k.seq('idel', 48, 'idle', need=46)
k.seq('lookleft', 12, 'look', side=-1)
k.seq('lookright', 12, 'look', side=1)
k.seq('jumpup', 56, 'jump', (54,), need=55)
k.seq('jumpdown', 12, 'slam')


# ---------------------------------------------------------------------------------------------
# the rest, one by one
k = kind('Lilypad', 'lily pad: a round floating pad with a notch and a little face')
lp = Part('pad', (0, 0))
lp.path('M0,0 L-8,-30 Q-58,-30 -58,-10 Q-58,14 0,16 Q58,14 58,-10 Q58,-30 8,-30 Z', lp.s.rg('#8ad85a', '#3f9a2a', 0.35, 0.3, 0.8), '#2a6a16', 3)
for a in (200, 240, 300, 340):
    lp.s.path('M0,0 L%.1f,%.1f' % (50 * math.cos(math.radians(a)), 18 * math.sin(math.radians(a)) * -1 + 2), None, '#3a8a22', 2, 'stroke-opacity="0.6"')
lp.s.path('M30,8 Q52,2 54,-10', None, '#c8f0a0', 2.5, 'stroke-opacity="0.7"')
k.add(lp, None, 'root')
eyes3(k, 'pad', 0, -4, 22, 5)
k.seq('idel', 48, 'idle', amp=0.6)

k = kind('Pot', 'flower pot: a terracotta pot with a rim and a soil top')
pt = Part('pot', (0, 0))
pt.path('M-34,-40 L34,-40 L26,0 L-26,0 Z', pt.s.lg('#e08a52', '#a8502a', 0, 0, 1, 0), '#6a2e14', 3)
pt.rect(-42, -54, 84, 16, pt.s.lg('#f0a06a', '#b85a30', 0, 0, 1, 0), '#6a2e14', 3, 4)
pt.ellipse(0, -54, 36, 5, '#5a3a1e', '#3a2010', 2)
pt.s.path('M22,-36 L16,-4', None, '#f8c090', 2.5, 'stroke-opacity="0.6"')
k.add(pt, None, 'root')
k.seq('idel', 24, 'idle', amp=0.4)


def spikes_part(name, n, h, c, y=0, skin=True):
    p = Part(name, (0, y), skin)
    for i in range(n):
        x = -50 + i * 100 / (n - 1)
        hh = h * (0.8 + 0.2 * ((i * 7) % 3) / 2)
        p.poly([(x - 6, y), (x + 6, y), (x + 1, y - hh)], p.s.lg(lighter(c, 0.4), c, 0, 0, 1, 0), darker(c, 0.5), 2.5)
    return p


k = kind('Spike', 'spikeweed: a low mat of leaves bristling with pale thorns')
mat = Part('mat', (0, 0))
mat.path(smooth_d([(-56, 0), (-40, -12), (-10, -16), (20, -14), (52, -10), (58, 2), (0, 8)]), mat.s.lg('#6ac23a', '#3a7a1e'), '#24501a', 3)
k.add(spikes_part('spikes', 7, 22, '#e8e4c8', -8), None, 'root')
k.add(mat, None, 'root')
eyes3(k, 'mat', 0, -6, 22, 4.5)
k.seq('idel', 52, 'idle', need=52, amp=0.5)
k.seq('attack', 24, 'stretch', (20,), need=21, **{'from': 1.0, 'to': 1.0})
k.seqs[-1] = ('attack', 24, 'strike', (20,), {})

k = kind('SpikeRock', 'spikerock: a dark boulder mat with steel-grey spikes that wear down')
rk = Part('rock', (0, 0))
rk.path(smooth_d([(-58, 2), (-46, -16), (-16, -22), (18, -20), (50, -14), (60, 2), (0, 10)]), rk.s.lg('#8a8a92', '#4a4a56'), '#2a2a34', 3)
for x in (-36, -6, 26):
    rk.s.path('M%d,-10 L%d,-4' % (x, x + 10), None, '#3a3a44', 2)
worn = spikes_part('spikes', 7, 10, '#b8bcc8', -14)
full = spikes_part('spikes', 7, 34, '#d8dce6', -14)
half = spikes_part('spikes', 7, 22, '#c8ccd6', -14)
same_box(worn, full, half)
k.add(worn, None, 'root')
k.add(rk, None, 'root')
eyes3(k, 'rock', 0, -8, 24, 5, brow=3)
k.tex('_SpecialTex', 'spikes', [('State1', full), ('State2', half)])
k.seq('idel', 52, 'idle', need=52, amp=0.5)
k.seq('attack', 60, 'multi', (26, 56), need=57)

k = kind('Torchwood', 'torchwood: a hollow bark stump holding a living flame')
add_shadow(k, 100, 24)
tr = Part('stump', (0, 0), skin=False)
tr.path('M-34,0 L-30,-72 Q0,-80 30,-72 L34,0 Q0,8 -34,0 Z', tr.s.lg('#9a6234', '#5a341a', 0, 0, 1, 0), '#3a1e0c', 3)
for x in (-20, -4, 14):
    tr.s.path('M%d,-66 Q%d,-36 %d,-4' % (x, x + 4, x - 2), None, '#4a2a12', 2.5)
tr.ellipse(0, -72, 30, 8, '#3a1e0c', '#2a1408', 2)
tr.s.path('M26,-66 L30,-6', None, '#c89060', 2.5, 'stroke-opacity="0.6"')
k.add(tr, None, 'root')


def flame(name, big=1.0, lit=True):
    p = Part(name, (0, -74))
    if lit:
        p.path(smooth_d([(-26 * big, -74), (-30 * big, -100), (-12 * big, -128), (-4, -112), (6, -148 * big + 74 * (big - 1)), (18 * big, -110), (30 * big, -96), (24 * big, -74)]),
               p.s.lg('#ffe45a', '#ff5a1a', 0, 0, 0, 1), '#c8300e', 2.5)
        p.path(smooth_d([(-12, -76), (-14, -98), (0, -118), (12, -98), (12, -76)]), p.s.lg('#fff8c8', '#ffc83a', 0, 0, 0, 1))
    else:
        p.grow(-30, -150, 30, -70)
        for x in (-12, 0, 12):
            p.s.circle(x, -76, 4, '#ff6a2a', extra='fill-opacity="0.8"')
        p.s.path('M0,-80 Q-10,-100 2,-116 Q12,-132 0,-146', None, '#8a8a8a', 4, 'stroke-opacity="0.5"')
    return p


fl, nf = flame('flame'), flame('flame', lit=False)
same_box(fl, nf)
k.add(fl, 'stump', 'flame')
k.skins += [('Fire', [flame('flame')]), ('NoFire', [nf])]
same_box(k.skins[0][1][0], fl)
eyes3(k, 'stump', 0, -44, 26, 7, lid='#5a341a')
k.seq('idel', 24, 'idle')

k = kind('Chomper', 'chomper: a violet snapping head with teeth on a curling stem')
add_shadow(k, 110, 24)
base_leaves(k, span=50, wid=16)
st = Part('stem', (0, 0), skin=False)
stem(st, 0, -2, -10, -66, 16, 9, 6, GS)
k.add(st, None, 'root')


def chomp_jaws(eat=False):
    """the lower jaw (the head part, on the stem) and the upper jaw hinged at the mouth's back."""
    lo = Part('head', (-10, -66))
    lo.path(smooth_d([(-30, -78), (4, -88), (40, -86), (56, -74), (30, -58), (-16, -58)]), lo.s.rg('#b45ac8', '#6a1a8a', 0.3, 0.3, 0.8), '#4a1260', 3)
    lo.s.path('M-14,-62 Q20,-56 46,-70', None, '#d890e8', 2.5, 'stroke-opacity="0.6"')
    for i in range(6):
        x = -4 + i * 9
        lo.poly([(x, -86), (x + 7, -86), (x + 3, -95)], '#fffbe8', '#8a8070', 1.5)
    up = Part('lid', (-24, -84))
    up.path(smooth_d([(-34, -84), (-20, -124), (30, -128), (58, -100), (36, -92), (4, -98), (-14, -80)]), up.s.rg('#c46ad8', '#7a2a9a', 0.3, 0.3, 0.8), '#4a1260', 3)
    for i in range(6):
        x = -4 + i * 9
        up.poly([(x, -95), (x + 7, -95), (x + 3, -86)], '#fffbe8', '#8a8070', 1.5)
    for x, y in ((-6, -116), (16, -120), (34, -110)):
        up.s.circle(x, y, 4, '#e8a8f0', extra='fill-opacity="0.8"')
    up.s.path('M30,-122 Q52,-112 54,-100', None, '#e8b0f4', 2.5, 'stroke-opacity="0.7"')
    if eat:  # a plant's stalk hangs out of the mouth while it chews
        lo.s.path('M-10,-80 Q20,-74 50,-86', None, '#5a9a2a', 7)
        leaf(lo, 48, -86, 20, 7, -10, G, vein=False)
        lo.s.ellipse(10, -70, 18, 8, '#d890e8', extra='fill-opacity="0.5"')
    return lo, up


lo, up = chomp_jaws()
lo2, up2 = chomp_jaws(True)
same_box(lo, lo2); same_box(up, up2)
k.add(lo, 'stem', 'head')
k.add(up, 'head', 'jaw')
k.skins.append(('EatPlant', [lo2, up2]))
k.seq('idel', 64, 'idle', need=61)
k.seq('bite', 90, 'bite', (80,), need=81)
k.seq('chew', 24, 'chew')
k.seq('swallow', 24, 'swallow')

k = kind('Tanglekelp', 'tangle kelp: a clump of dark green seaweed tendrils with eyes, half under water')
tk = Part('kelp', (0, 0))
for x, a, l in ((-30, 250, 40), (-14, 262, 52), (2, 272, 56), (16, 284, 50), (30, 296, 40)):
    leaf(tk, x, 4, l, 10, a, '#3a8a5a', vein=False)
ball(tk, 0, -16, 30, 18, '#4a9a5a', sheen=False)
k.add(tk, None, 'root')
eyes3(k, 'kelp', 0, -20, 22, 6)
k.seq('idel', 84, 'idle', need=81)

k = kind('Gravebuster', 'gravebuster: a spiky green jaw plant that chews down a gravestone')
gb = Part('body', (0, 0))
gb.path(smooth_d([(-46, 0), (-50, -40), (-24, -70), (24, -70), (50, -40), (46, 0), (0, 6)]), gb.s.rg('#8ad85a', '#3a8a2a', 0.35, 0.25, 0.8), '#24501a', 3)
for i in range(5):
    x = -36 + i * 18
    gb.poly([(x - 5, -66), (x + 5, -66), (x, -84)], '#d8f0b0', '#4a7a2a', 2)
gb.path('M-34,-24 Q0,-8 34,-24', None, '#24501a', 4)
for x in (-24, -8, 8, 24):
    gb.poly([(x - 4, -22), (x + 4, -22), (x, -14)], '#fffbe8', '#8a8070', 1.5)
k.add(gb, None, 'root')
eyes3(k, 'body', 0, -46, 26, 7)
k.seq('land', 30, 'slam', need=1)
k.seq('idel', 36, 'tremble', amp=0.5)

k = kind('Blover', 'blover: a four-leaf clover fan on a stem that blows wind')
add_shadow(k, 90, 22)
base_leaves(k, span=40)
st = Part('stem', (0, 0))
stem(st, 0, -2, 0, -66, 4, 7, 5, GS)
k.add(st, None, 'root')
fan = Part('fan', (0, -86))
for a in (45, 135, 225, 315):
    cx, cy = 24 * math.cos(math.radians(a)), -86 + 24 * math.sin(math.radians(a))
    ball(fan, cx, cy, 20, 17, '#6ad040', rot=a, sheen=False)
fan.circle(0, -86, 9, '#3f8a22', '#24501a', 2.5)
k.add(fan, 'stem', 'spin')
eyes3(k, 'stem', 0, -40, 14, 4.5)
k.seq('idel', 24, 'idle')
k.seq('blow', 120, 'spin', (50,), need=96, speed=1.5)

k = kind('Plantern', 'plantern: a glowing lantern fruit on a bent stalk')
add_shadow(k, 90, 22)
base_leaves(k)
st = Part('stem', (0, 0))
stem(st, 0, -2, 10, -92, -14, 7, 4, GS)
k.add(st, None, 'root')
ln = Part('lantern', (10, -92))
ln.path('M2,-94 L18,-94 L16,-100 L4,-100 Z', '#4a7a22', '#24501a', 2.5)
ball(ln, 10, -66, 30, 30, '#ffc83a')
ln.s.circle(10, -66, 18, '#fff8c0', extra='fill-opacity="0.6"')
for x in (-8, 10, 28):
    ln.s.path('M%d,-94 Q%d,-66 %d,-38' % (x - 2, x - 8 if x < 10 else x + 8 if x > 10 else x, x - 2), None, '#d88a1a', 2, 'stroke-opacity="0.6"')
k.add(ln, 'stem', 'head')
e = eyes3(k, 'lantern', 10, -68, 20, 6, lid='#c8901a')
lo = eye_set('eyes', 10, -68, 20, 6, 'closed', iris='#5a3a10')
same_box(e, lo)
k.textures.append(('lightOut', lo))
k.seq('idel', 36, 'idle')

k = kind('Cactus', 'cactus: a tall ribbed green cactus with a pink flower that stretches up to shoot')
add_shadow(k, 80, 22)
cb = Part('body', (0, 0))
cb.path(smooth_d([(-20, 0), (-24, -60), (-18, -104), (0, -114), (18, -104), (24, -60), (20, 0), (0, 4)]), cb.s.lg('#7ad04a', '#3a8a2a', 0, 0, 1, 0), '#24501a', 3)
for x in (-10, 0, 10):
    cb.s.path('M%d,-104 L%d,-4' % (x, x * 1.4), None, '#3a8a2a', 2, 'stroke-opacity="0.7"')
for y in range(-100, -10, 18):
    for x in (-24, 24):
        cb.line(x, y, x * 1.35, y - 4, '#f0f0d0', 2)
cb.path('M-24,-50 Q-44,-50 -42,-78 L-32,-78 Q-34,-60 -22,-62 Z', cb.s.lg('#7ad04a', '#3a8a2a'), '#24501a', 3)
k.add(cb, None, 'root')
fw = Part('flower', (0, -114))
petals(fw, 0, -120, 6, 3, 16, 6, '#ff7aa8')
fw.circle(0, -120, 5, '#ffd83a', '#b88a1a', 2)
k.add(fw, 'body', 'leaf', 0.3)
eyes3(k, 'body', 2, -76, 18, 6)
k.seq('idel', 36, 'idle')
k.seq('shoot', 60, 'strike', (55,), need=56)
k.seq('rise', 24, 'stretch', need=1, **{'from': 1.0, 'to': 1.45})
k.seq('shoothigh', 40, 'strike', (36,), need=37, scale=1.0)
k.seq('down', 24, 'stretch', need=1, **{'from': 1.45, 'to': 1.0})
k.hidden = {}


def starfruit(name, what, c, glow=False):
    k = kind(name, what)
    add_shadow(k, 100, 22)
    base_leaves(k, span=36)
    sb = Part('star', (0, 0))
    sb.path(smooth_d(star_pts(0, -52, 22, 50, 5, -90)), sb.s.rg(lighter(c, 0.5), darker(c, 0.8), 0.35, 0.3, 0.8), darker(c, 0.5), 3)
    sb.s.path(poly_d(star_pts(0, -52, 12, 28, 5, -90)), lighter(c, 0.3), extra='fill-opacity="0.5"')
    sb.s.add('<ellipse cx="-12" cy="-70" rx="8" ry="5" fill="#ffffff" fill-opacity="0.5"/>')
    k.add(sb, None, 'root')
    eyes3(k, 'star', 0, -54, 20, 6, lid=darker(c, 0.75))
    if glow:
        gl = Part('glow', (0, -52), skin=False)
        gl.circle(0, -52, 60, gl.s.rg('#c8ff9a', '#7aff5a', 0.5, 0.5, 0.5, 0.45, 0))
        k.parts.insert(0, (gl, None, 'flame', 0))
    return k


k = starfruit('Starfruit', 'starfruit: a plump yellow five-pointed star', '#ffd23a')
k.seq('idel', 36, 'idle', need=6)
k.seq('shoot', 56, 'strike', (50,), need=51)
k = starfruit('Glowstarfruit', 'glow starfruit: a lime-green glowing star with a halo', '#9ae84a', True)
k.seq('idel', 36, 'idle', need=6)
k.seq('idel2', 36, 'idle', need=6, scale=1.0)
k.seq('shoot', 56, 'strike', (50,), need=51)
k.seq('shoot2', 56, 'strike', (50,), need=51)
k.seq('turn', 12, 'turn', need=1)
k.seq('turnback', 12, 'turn', need=1, **{'from': -1, 'to': 1})
k.seq('supershoot', 72, 'strike', (62,), need=63, big=1.6)
# the turned pose faces the other way all through
_seqs = []
for s in k.seqs:
    nm, n, st_, acc, ex = s
    if nm in ('idel2', 'shoot2'):
        ex = dict(ex, scale=1.0, flip=True)
    _seqs.append((nm, n, st_, acc, ex))
k.seqs = _seqs

k = kind('Umbrellaleaf', 'umbrella leaf: a broad leaf canopy on a short stem that lifts to shield')
add_shadow(k, 100, 22)
base_leaves(k, span=36)
st = Part('stem', (0, 0))
stem(st, 0, -2, 0, -50, 4, 7, 5, GS)
k.add(st, None, 'root')
um = Part('canopy', (0, -50))
um.path(smooth_d([(-62, -50), (-56, -78), (-20, -96), (20, -96), (56, -78), (62, -50), (30, -56), (0, -52), (-30, -56)]), um.s.rg('#8ad85a', '#3a8a2a', 0.35, 0.3, 0.8), '#24501a', 3)
for x in (-40, -14, 14, 40):
    um.s.path('M0,-54 Q%d,-80 %d,-88' % (x // 2, x), None, '#3a8a2a', 2.5, 'stroke-opacity="0.7"')
k.add(um, 'stem', 'head')
eyes3(k, 'stem', 0, -28, 14, 4.5)
k.seq('idel', 36, 'idle')
k.seq('block', 48, 'block', need=45)

k = kind('Pumpkin', 'pumpkin shell: an orange carved pumpkin front half (its back half is PumpkinBack)')


def pumpkin_front(stage):
    p = Part('front', (0, 0))
    p.path('M-62,-4 Q-70,-50 -48,-76 L-36,-70 Q-54,-44 -46,-10 Q0,6 46,-10 Q54,-44 36,-70 L48,-76 Q70,-50 62,-4 Q0,18 -62,-4 Z',
           p.s.lg('#ffa03a', '#c85a14', 0, 0, 1, 1), '#7a3008', 3)
    for x in (-52, 52):
        p.s.path('M%d,-66 Q%d,-36 %d,-6' % (x, x * 1.12, x * 0.9), None, '#a84a10', 2.5, 'stroke-opacity="0.6"')
    p.s.path('M-40,-4 Q0,10 40,-4', None, '#ffc080', 2.5, 'stroke-opacity="0.6"')
    crack_lines(p, 40, -4, 18, 40, stage, '#ff9030')
    return p


pf = [pumpkin_front(s) for s in (1, 2, 3)]
same_box(*pf)
add_shadow(k, 130, 26)
k.add(pf[0], None, 'root')
k.skins += [('State2', [pf[1]]), ('State3', [pf[2]])]
k.seq('idel', 36, 'idle', amp=0.5)

pk = kind('PumpkinBack', 'pumpkin shell: the back half drawn behind the plant inside')
bk = Part('back', (0, 0))
bk.path('M-60,-10 Q-70,-70 -30,-96 Q0,-110 30,-96 Q70,-70 60,-10 Q0,-30 -60,-10 Z', bk.s.lg('#e0802a', '#9a400c', 0, 0, 1, 1), '#6a2806', 3)
bk.path('M-4,-104 Q0,-122 12,-128 L16,-122 Q6,-116 6,-104 Z', '#6a8a2a', '#3a5a16', 3)
for x in (-30, 0, 30):
    bk.s.path('M%d,-96 Q%d,-60 %d,-22' % (x, x * 1.3, x), None, '#9a400c', 3, 'stroke-opacity="0.7"')
pk.add(bk, None, 'root')
pk.seq('idel', 36, 'idle', amp=0.5)

k = kind('Cattail', 'cattail: a pink-eared cattail on its own lily pad with a brown spike head')
lp = Part('pad', (0, 0), skin=False)
lp.path('M0,4 L-6,-16 Q-56,-18 -56,-2 Q-56,16 0,18 Q56,16 56,-2 Q56,-18 6,-16 Z', lp.s.rg('#8ad85a', '#3f9a2a', 0.35, 0.3, 0.8), '#2a6a16', 3)
k.add(lp, None, 'none')
cb = Part('body', (0, -6))
cb.path(smooth_d([(-26, -6), (-30, -40), (-16, -66), (16, -66), (30, -40), (26, -6), (0, 0)]), cb.s.rg('#ffb0d0', '#d86a9a', 0.35, 0.3, 0.8), '#8a3a5a', 3)
cb.poly([(-18, -60), (-26, -88), (-6, -66)], '#ffb0d0', '#8a3a5a', 3)
cb.poly([(18, -60), (26, -88), (6, -66)], '#ffb0d0', '#8a3a5a', 3)
k.add(cb, None, 'root')
tail = Part('tail', (0, -66))
tail.path('M-2,-66 L0,-96', None, '#4a7a22', 4)
tail.rect(-7, -124, 14, 30, tail.s.lg('#a8743a', '#5a3410', 0, 0, 1, 0), '#3a1e08', 3, 7)
k.add(tail, 'body', 'head')
eyes3(k, 'body', 0, -38, 20, 6, lid='#c05a8a')
k.seq('idel', 36, 'idle')
k.seq('shoot', 52, 'strike', (48,), need=49)

k = kind('CobCannon', 'cob cannon: a big corn cob cannon on two wheels, spanning two cells')
add_shadow(k, 240, 30)
cart = Part('cart', (0, 0), skin=False)
cart.path('M-110,-30 Q-100,-60 -60,-62 L70,-62 Q104,-60 110,-30 L104,-14 L-104,-14 Z', cart.s.lg('#7ad04a', '#3a8a2a'), '#24501a', 3)
for x in (-70, 70):
    cart.circle(x, -18, 18, cart.s.rg('#b07a40', '#6a4018'), '#3a2008', 3)
    cart.circle(x, -18, 5, '#3a2008')
leaf(cart, -96, -40, 50, 14, 200, G)
leaf(cart, 96, -40, 50, 14, -20, G)
k.add(cart, None, 'root')
cob = Part('cob', (-60, -64))
cob.path(smooth_d([(-70, -62), (-64, -84), (30, -92), (96, -82), (104, -72), (96, -62), (30, -56)]), cob.s.lg('#ffe04a', '#d8a01a', 0, 0, 0, 1), '#8a5a08', 3)
for x in range(-50, 96, 14):
    for y in (-82, -72, -64):
        cob.s.ellipse(x + (3 if y == -72 else 0), y, 5, 4, '#ffe88a', '#c8901a', 1)
cob.path('M-76,-60 Q-84,-78 -66,-92 Q-54,-74 -60,-60 Z', '#8ad85a', '#3a7a1e', 3)
k.add(cob, 'cart', 'arm')
eyes3(k, 'cart', 0, -42, 30, 7)
k.hidden = {'cob': ('unarmedidel',)}
k.seq('unarmedidel', 36, 'idle', need=1)
k.seq('charge', 48, 'lift', need=35, dy0=-0.2, dy=0.0, who='arm')
k.seq('idel', 36, 'idle')
k.seq('shoot', 132, 'throw', (126,), need=127, swing=-0.4)

k = kind('Mint', 'mint: a bright sprig of pointed mint leaves with a cheeky face, floats over a cell')
mt = Part('sprig', (0, 0))
mt.path('M0,0 L0,-30', None, '#2e8a5a', 5)
for a, l, y in ((-150, 40, -6), (-30, 40, -6), (-120, 46, -20), (-60, 46, -20), (-90, 44, -30)):
    a_ = math.radians(a)
    tip = (44 * 0 + l * math.cos(a_), y + l * math.sin(a_))
    # a broad, toothed mint leaf: rounded sides with small serrations
    pts = []
    for i in range(13):
        u = i / 12.0
        w = 17 * math.sin(math.pi * u) * (1 + (0.12 if i % 2 else 0))
        pts.append((u, w))
    side = [(u * l, w) for u, w in pts] + [(u * l, -w) for u, w in reversed(pts)]
    ca, sa = math.cos(a_), math.sin(a_)
    pp = [(x * ca - v * sa, y + x * sa + v * ca) for x, v in side]
    mt.path(poly_d(pp), mt.s.lg('#8af0c0', '#2eb878', 0, 0, 1, 1), '#1e7a4a', 2.5)
    mt.s.path('M%.1f,%.1f L%.1f,%.1f' % (0, y, l * 0.85 * ca, y + l * 0.85 * sa), None, '#1e8a50', 2, 'stroke-opacity="0.7"')
k.add(mt, None, 'root')
eyes3(k, 'sprig', 0, -40, 16, 5.5)
k.seq('idel', 24, 'idle')
k.seq('twitch', 64, 'twitch', (58,), need=59)

k = kind('Coffeebean', 'coffee bean: a glossy brown bean with a sleepy-eyed face, floats over a cell')
cf = Part('bean', (0, 0))
ball(cf, 0, -30, 23, 30, '#8a5a30')
cf.s.path('M0,-58 Q-8,-30 0,-2', None, '#4a2a10', 3)
k.add(cf, None, 'root')
eyes3(k, 'bean', 0, -36, 20, 5.5, lid='#5a3a1a')
k.seq('idel', 24, 'idle')
k.seq('twitch', 64, 'twitch', (58,), need=59)

k = kind('Heronsbill', "heron's bill: a low cushion of lobed leaves with pink five-petal flowers and beak seed pods")
add_shadow(k, 100, 20)
hb = Part('cushion', (0, 0))
for x, y, r in ((-34, -14, 22), (34, -14, 22), (0, -24, 26)):
    ball(hb, x, y, r, r * 0.7, '#5aba3a', sheen=False)
k.add(hb, None, 'root')
for nm, x, y in (('flowerL', -26, -36), ('flowerR', 30, -40)):
    fw = Part(nm, (x, y + 8))
    fw.path('M%d,%d L%d,%d' % (x, y + 8, x + 4, y - 16), None, '#6a8a2a', 3)
    fw.path('M%d,%d L%d,%d' % (x + 4, y - 16, x + 18, y - 30), None, '#6a8a2a', 3)
    petals(fw, x, y, 5, 2, 14, 7, '#ff8ac8')
    fw.circle(x, y, 4, '#ffe05a', '#b88a1a', 1.5)
    k.add(fw, 'cushion', 'leaf', x / 20)
eyes3(k, 'cushion', 0, -26, 18, 5)
k.seq('idel', 36, 'idle')

k = kind('Hepatica', 'hepatica: a violet-blue flowered plant with a frosty cone launcher in its crown')
add_shadow(k, 100, 22)
base_leaves(k, c='#4aa86a', span=40)
st = Part('stem', (0, 0))
stem(st, 0, -2, 0, -52, 6, 7, 5, GS)
k.add(st, None, 'root')
hd = Part('head', (0, -52))
petals(hd, 0, -78, 6, 14, 40, 13, '#8a7ae8')
ball(hd, 0, -78, 18, 18, '#f0f4ff')
k.add(hd, 'stem', 'head')
cone = Part('cone', (0, -92))
cone.poly([(-10, -92), (10, -92), (0, -126)], cone.s.lg('#ffffff', '#7ac8f0', 0, 0, 1, 1), '#3a8ab8', 3)
k.add(cone, 'head', 'none')
eyes3(k, 'head', 0, -80, 14, 4.5, lid='#b8bcd0')
k.hidden = {'cone': ('nochargeidel',)}
k.seq('nochargeidel', 36, 'idle', need=1)
k.seq('charge', 24, 'grow', need=1, **{'from': 1.0, 'to': 1.0})
k.seq('idel', 36, 'idle')
k.seq('shoot', 60, 'strike', (52,), need=53)

k = kind('Imitater', 'imitater: a pale grey-white sprout with a curled leaf that turns into another plant')
add_shadow(k, 90, 22)
base_leaves(k, c='#c8ccc4', span=40)
st = Part('stem', (0, 0))
stem(st, 0, -2, 0, -56, 6, 7, 5, '#a8aca4')
k.add(st, None, 'root')
hd = Part('head', (0, -56))
ball(hd, 0, -80, 26, 25, '#e8ece4')
hd.path('M-4,-104 Q-10,-126 10,-128 Q26,-126 20,-112 Q14,-104 6,-112', None, '#8a8e86', 4)
k.add(hd, 'stem', 'head')
eyes3(k, 'head', 0, -82, 18, 6, lid='#a8aca4')
k.seq('idel', 36, 'idle')
k.seq('turn', 72, 'twitch', (65,), need=66, amp=1.6)

k = kind('MoonTombStone', 'moon tombstone: a rounded grey stone with a silver crescent, for the zombie side')
add_shadow(k, 100, 22)


def tomb(stage):
    p = Part('stone', (0, 0))
    p.path('M-40,0 L-40,-70 Q-40,-104 0,-104 Q40,-104 40,-70 L40,0 Z', p.s.lg('#a8acb8', '#5a5e6a', 0.2, 0, 0.8, 1), '#34363e', 3)
    p.path('M8,-86 Q-16,-78 -8,-54 Q6,-38 22,-50 Q2,-50 0,-66 Q0,-80 8,-86 Z', '#e8ecff', '#7a80a0', 2)
    for y in (-24, -14):
        p.s.path('M-24,%d L24,%d' % (y, y), None, '#4a4e58', 3, 'stroke-opacity="0.7"')
    p.s.path('M32,-90 Q40,-60 36,-6', None, '#d0d4e0', 2.5, 'stroke-opacity="0.6"')
    p.path('M-48,2 Q-30,-10 0,-6 Q30,-10 48,2 Z', '#6a5a3a', '#3a2e1a', 2.5)
    crack_lines(p, 0, -4, 36, 80, stage, '#a8acb8')
    return p


ts = [tomb(s) for s in (1, 2, 3)]
same_box(*ts)
k.add(ts[0], None, 'root')
k.skins += [('State2', [ts[1]]), ('State3', [ts[2]])]
k.seq('idel', 36, 'idle', amp=0.3)

k = kind('Clematis', 'clematis: a climbing vine with purple star flowers that stores lightning')
add_shadow(k, 90, 22)
base_leaves(k, span=38)
st = Part('vine', (0, 0))
st.path('M0,0 Q-20,-30 0,-54 Q20,-76 0,-100', None, '#3a7a22', 7)
leaf(st, 0, -54, 26, 9, -30, G)
leaf(st, 0, -30, 24, 8, 210, G)
k.add(st, None, 'root')
hd = Part('head', (0, -100))
petals(hd, 0, -110, 6, 10, 34, 12, '#9a5ae0')
ball(hd, 0, -110, 14, 14, '#ffe88a')
k.add(hd, 'vine', 'head')
eyes3(k, 'head', 0, -112, 12, 4, lid='#c8a84a')
chg = Part('charge', (0, -110), skin=False)
chg.grow(-40, -150, 40, -70)
one1, one2, two = Part('charge', (0, -110)), Part('charge', (0, -110)), Part('charge', (0, -110))
for p, pts in ((one1, [(-30, -130)]), (one2, [(30, -130)]), (two, [(-30, -130), (30, -130)])):
    for x, y in pts:
        p.path('M%d,%d L%d,%d L%d,%d L%d,%d L%d,%d Z' % (x - 2, y - 14, x + 8, y - 14, x + 2, y - 2, x + 8, y - 2, x - 6, y + 16), '#bfe8ff', '#3a8ad8', 2)
same_box(chg, one1, one2, two)
k.add(chg, 'head', 'none')
k.tex('_SpecialTex', 'charge', [('OneBlue1', one1), ('OneBlue2', one2), ('TwoBlue', two)])
k.seq('idel', 48, 'idle', need=46)
k.seq('shoot', 60, 'strike', (54,), need=55)

k = kind('GoldMagnet', 'gold magnet: a golden horseshoe magnet plant with a glow when it pulls coins')
add_shadow(k, 100, 22)
base_leaves(k, span=40)
st = Part('stem', (0, 0))
stem(st, 0, -2, 0, -40, 4, 8, 6, GS)
k.add(st, None, 'root')
mg = Part('magnet', (0, -40))
mg.path('M-34,-40 L-34,-80 Q-34,-118 0,-118 Q34,-118 34,-80 L34,-40 L16,-40 L16,-80 Q16,-100 0,-100 Q-16,-100 -16,-80 L-16,-40 Z',
        mg.s.lg('#ffe88a', '#c8901a', 0, 0, 1, 1), '#7a5208', 3)
mg.s.path('M-26,-84 Q-26,-110 0,-110', None, '#fff8d0', 3, 'stroke-opacity="0.7"')
mg.rect(-34, -46, 18, 10, '#d8dde4', '#6a707a', 2.5)
mg.rect(16, -46, 18, 10, '#d8dde4', '#6a707a', 2.5)
k.add(mg, 'stem', 'head')
glow0 = Part('glow', (0, -80), skin=False)
glow0.grow(-60, -140, 60, -30)
glow1 = Part('glow', (0, -80))
glow1.circle(0, -80, 52, glow1.s.rg('#fff4a0', '#ffd040', 0.5, 0.5, 0.5, 0.5, 0))
same_box(glow0, glow1)
k.parts.insert(0, (glow0, None, 'flame', 0))
eyes3(k, 'stem', 0, -22, 14, 4.5)
k.tex('_SpecialTex', 'glow', [('Magnetism', glow1)])
k.seq('idel', 36, 'idle')
k.seq('attract', 130, 'tremble', (65, 125), need=126, amp=0.4)


# ---------------------------------------------------------------------------------------------
# clips of plant effects: the kelp's grab and the jalapeno's lane flames
k = kind('TanglekelpGrab', 'tangle kelp grab: dark seaweed tendrils curling up round a zombie in the water')
for i, (x, h, bend) in enumerate(((-40, 110, 16), (-16, 140, -14), (14, 150, 18), (40, 120, -16))):
    t = Part('tendril%d' % (i + 1), (x, 0))
    t.path('M%d,0 Q%d,%d %d,%d Q%d,%d %d,%d Q%d,%d %d,%d L%d,0 Z' % (
        x - 8, x - 8 + bend, -h * 0.45, x + bend * 0.4, -h * 0.8, x + bend * 1.3, -h, x + bend * 0.9, -h * 0.82,
        x + bend * 0.6, -h * 0.7, x + 8 + bend * 0.5, -h * 0.4, x + 8),
        t.s.lg('#4a9a5a', '#1e5a34', 0, 0, 1, 0), '#123a22', 3)
    for y in (0.25, 0.5):
        t.s.path('M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f' % (x - 2, -h * y, x + 6, -h * y - 6, x + 2 + bend * 0.4, -h * y - 14), None, '#7ac88a', 2, 'stroke-opacity="0.6"')
    k.add(t, None, 'root', 1.3 * i)
k.seq('grab', 48, 'seize', need=1)

k = kind('JalapenoFire', 'jalapeno flame: one tall lane flame that burns, then dies down')
fl = Part('flame', (0, 0))
fl.path(smooth_d([(-44, 0), (-50, -60), (-26, -120), (-10, -96), (4, -176), (24, -110), (42, -130), (50, -60), (44, 0), (0, 8)]),
        fl.s.lg('#ffe45a', '#ff4a14', 0, 0, 0, 1), '#c8300e', 3)
k.add(fl, None, 'root', 0)
co = Part('core', (0, 0))
co.path(smooth_d([(-24, -2), (-28, -50), (-8, -96), (12, -70), (26, -44), (24, -2)]), co.s.lg('#fff8d0', '#ffc83a', 0, 0, 0, 1))
k.add(co, None, 'root', 1.1)
k.seq('fire', 28, 'burn', need=17)


# ---------------------------------------------------------------------------------------------
# pults: a head on a stem, a throwing arm with a basket behind
def pult(name, what, fruit, need_fire, shoot, idle=36, idle_need=None):
    k = kind(name, what)
    add_shadow(k, 110, 24)
    base_leaves(k, span=48, wid=16)
    st = Part('stem', (0, 0))
    stem(st, 0, -2, 2, -40, 4, 10, 7, GS)
    k.add(st, None, 'root')
    arm = Part('arm', (2, -48))
    arm.path('M2,-48 Q-30,-56 -58,-72', None, '#3a7a22', 7)
    arm.path('M-80,-72 Q-58,-58 -36,-72 Q-40,-82 -58,-84 Q-76,-82 -80,-72 Z', arm.s.lg('#c89a58', '#8a5a28'), '#4a2a10', 3)
    for x in (-72, -58, -44):
        arm.s.path('M%d,-80 L%d,-68' % (x, x + 3), None, '#6a4018', 2)
    k.add(arm, 'stem', 'arm')
    fr = Part('fruit', (-58, -78))
    fruit(fr, -58, -92)
    k.add(fr, 'arm', 'none')
    hd = Part('head', (2, -40))
    if name == 'Cabbagepult':
        for a in (200, 240, 290, 330):
            leaf(hd, 4, -62, 34, 14, a, '#8ad85a')
        ball(hd, 4, -62, 24, 22, '#9ae06a')
    elif name == 'Cornpult':
        hd.path(smooth_d([(-18, -42), (-22, -78), (4, -102), (30, -78), (26, -42), (4, -36)]), hd.s.lg('#ffe04a', '#d8a01a', 0, 0, 1, 0), '#8a5a08', 3)
        for y in range(-90, -44, 10):
            for x in (-8, 4, 16):
                hd.s.ellipse(x, y, 4, 3.5, '#ffe88a', '#c8901a', 1)
        leaf(hd, -4, -44, 40, 12, 240, '#8ad85a'); leaf(hd, 12, -44, 40, 12, 300, '#8ad85a')
    else:
        c = '#5ab83a' if name == 'Melonpult' else '#6ab8c8'
        ball(hd, 4, -64, 28, 24, c)
        for x in (-14, 0, 14):
            hd.s.path('M%d,-86 Q%d,-64 %d,-42' % (x, x * 1.6 + 4, x + 4), None, darker(c, 0.6), 3, 'stroke-opacity="0.7"')
    k.add(hd, 'stem', 'head')
    eyes3(k, 'head', 6, -66, 16, 5, lid=darker('#9ae06a' if name == 'Cabbagepult' else '#e0b020' if name == 'Cornpult' else '#5ab83a' if name == 'Melonpult' else '#6ab8c8', 0.7))
    k.seq('idel', idle, 'idle', need=idle_need)
    k.seq('shoot', shoot, 'throw', (need_fire,), need=need_fire + 1)
    return k


def cabbage(p, x, y):
    ball(p, x, y, 16, 14, '#9ae06a')
    p.s.path('M%d,%d Q%d,%d %d,%d' % (x - 10, y - 4, x, y + 8, x + 10, y - 4), None, '#4a8a2a', 2)


def kernel(p, x, y):
    p.path('M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d Z' % (x - 9, y + 6, x - 10, y - 12, x, y - 12, x + 10, y - 12, x + 9, y + 6), p.s.lg('#fff08a', '#e0a81a'), '#8a5a08', 2.5)


def butter(p, x, y):
    p.path('M%d,%d L%d,%d L%d,%d L%d,%d Z' % (x - 14, y + 6, x - 10, y - 8, x + 14, y - 8, x + 12, y + 6), p.s.lg('#fff8b0', '#f0d050'), '#a88a20', 2.5)


def melon(c):
    def draw(p, x, y):
        ball(p, x, y, 20, 17, c)
        for dx in (-8, 0, 8):
            p.s.path('M%d,%d Q%d,%d %d,%d' % (x + dx, y - 16, x + dx * 1.6, y, x + dx, y + 16), None, darker(c, 0.6), 2.5, 'stroke-opacity="0.7"')
    return draw


pult('Cabbagepult', 'cabbage-pult: a leafy cabbage head lobbing cabbages from a basket arm', cabbage, 60, 72)
k = pult('Cornpult', 'kernel-pult: a corn cob head lobbing kernels or butter', kernel, 51, 60)
bt = Part('fruit', (-58, -78))
butter(bt, -58, -92)
same_box(bt, [p for p, _, _, _ in k.parts if p.name == 'fruit'][0])
k.tex('_SpecialTex', 'fruit', [('butter', bt)])
pult('Melonpult', 'melon-pult: a striped melon head hurling melons', melon('#5ab83a'), 62, 72, 80, 77)
k = pult('Wintermelonpult', 'winter melon-pult: a frosty blue melon head hurling frozen melons', melon('#7ac8d8'), 62, 72, 80, 77)
for p, _, _, _ in k.parts:
    if p.name == 'fruit':
        p.s.path('M-70,-104 L-64,-98 M-50,-106 L-54,-100', None, '#ffffff', 3)


# ---------------------------------------------------------------------------------------------
# shared pickups and overlays
def shared():
    D = 'plants/shared/'
    s = Part('sun', (0, 0))
    for i in range(12):
        a = math.radians(30 * i)
        s.poly([(46 * math.cos(a - 0.16), 46 * math.sin(a - 0.16)), (72 * math.cos(a), 72 * math.sin(a)), (46 * math.cos(a + 0.16), 46 * math.sin(a + 0.16))], '#ffd84a', '#d89a1a', 2)
    s.circle(0, 0, 64, s.s.rg('#fff4a0', '#ffd040', 0.5, 0.5, 0.5, 0.5, 0))
    ball(s, 0, 0, 44, 44, '#ffcc2a')
    svg, _, _ = s.svg()
    lib.save(svg, D + 'Sun.svg', 'sun pickup: glowing golden disc with rays', 'centre', 'Sun.SunSprite')
    m = Part('moon', (0, 0))
    m.circle(0, 0, 62, m.s.rg('#d8e0ff', '#8a9ad8', 0.5, 0.5, 0.5, 0.5, 0))
    m.path('M16,-44 Q-40,-40 -36,6 Q-30,46 20,44 Q-10,28 -10,0 Q-10,-28 16,-44 Z', m.s.lg('#ffffff', '#b8c4ee', 0.2, 0, 0.8, 1), '#6a74a8', 3)
    m.s.circle(-20, -6, 4, '#a8b2d8'); m.s.circle(-14, 20, 3, '#a8b2d8')
    svg, _, _ = m.svg()
    lib.save(svg, D + 'Moon.svg', 'moon pickup: pale silver crescent with a soft glow', 'centre', 'Sun.MoonSprite')
    ic = Part('ice', (0, 0))
    ic.path('M-62,0 L-66,-96 L-36,-128 L40,-124 L66,-90 L62,0 Z', ic.s.lg('#e8f8ff', '#7ac0e8', 0.1, 0, 0.9, 1), '#3a8ab8', 3, 'fill-opacity="0.72"')
    ic.s.path('M-50,-100 L-30,-118 M-54,-80 L-40,-70 M40,-30 L54,-48', None, '#ffffff', 3, 'stroke-opacity="0.9"')
    ic.s.path('M-62,-40 L62,-60 M-20,-124 L0,0', None, '#a8dcf4', 2, 'stroke-opacity="0.7"')
    svg, _, _ = ic.svg()
    lib.save(svg, D + 'IceTrap.svg', 'translucent ice block drawn over a frozen plant', 'feet: bottom centre', 'plant child "icetrap"')
    sh = shadow('PlantShadow', 110, 26)
    svg, _, _ = sh.svg()
    lib.save(svg, D + 'PlantShadow.svg', 'soft oval ground shadow of a plant', 'centre', 'plant child "Shadow"')
    z = Part('zzz', (0, 0))
    for i, (x, y, r) in enumerate(((0, -10, 9), (26, -42, 12), (58, -82, 15))):
        z.path('M%d,%d L%d,%d L%d,%d L%d,%d' % (x - r, y - r, x + r, y - r, x - r, y + r, x + r, y + r), None, '#2a2a5a', 8)
        z.path('M%d,%d L%d,%d L%d,%d L%d,%d' % (x - r, y - r, x + r, y - r, x - r, y + r, x + r, y + r), None, '#e8ecff', 4.5)
    svg, _, _ = z.svg()
    lib.save(svg, D + 'ZZZ.svg', 'sleep marker: three rising letters Z', 'bottom left', 'plant child "ZZZ"')


def sun_clip():
    """the pickup turns slowly and pulses; NewSprite shows the sun or the moon picture."""
    keys = [{'frame': f, 'pos': [0, 0], 'rot': -15 * f / 6, 'scale': [1 + 0.04 * math.sin(math.pi * f / 12)] * 2} for f in range(0, 48, 6)] + \
           [{'frame': 47, 'pos': [0, 0], 'rot': -120, 'scale': [1, 1]}]
    for kk in keys:
        kk['rot'] = round(kk['rot'], 3); kk['scale'] = [round(v, 3) for v in kk['scale']]
    clip = {'frameRate': 24, 'pivot': 'centre',
            'parts': [{'name': 'sun', 'sprite': 'art/plants/shared/Sun.svg', 'size': [1.48, 1.48], 'pivot': [0.5, 0.5]}],
            'sequences': [{'name': 'idel', 'first': 0, 'count': 48}], 'tracks': {'sun': keys}}
    import json
    from plants_rig import dump_clip, ASSETS
    open(os.path.join(ASSETS, 'clips', 'Sun.json'), 'w').write(dump_clip(clip).replace('"pivot": "feet"', '"pivot": "centre"'))


def run():
    shared()
    assert len([k for k in KINDS if k.name not in ('PumpkinBack', 'TanglekelpGrab', 'JalapenoFire')]) == 56, len(KINDS)
    write(KINDS)
    sun_clip()


if __name__ in ('__main__', '<run_path>'):
    run()
