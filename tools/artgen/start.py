from lib import *
import random
D = 'startscene/'
WOOD, WOODL, WOODD, WOODO = '#a0673a', '#c8905a', '#6b3f1e', '#4a2a12'
PARCH, PARCHD, PARCHO = '#f3e2b8', '#e2c98f', '#9a7440'
STONE, STONEL, STONEO = '#9aa3a8', '#c9d0d4', '#4f5860'

def union_circles(s, circ, fill, outline, sw=6, grad=None):
    for x, y, r in circ: s.circle(x, y, r, outline, outline, sw)
    for x, y, r in circ: s.circle(x, y, r - sw / 2, grad or fill)

def sky():
    s = SVG(2400, 1300); rnd = random.Random(2)
    s.rect(0, 0, 2400, 1300, s.lg('#5ab8ec', '#d8f2fc', 0, 0, 0, 0.75))
    s.circle(1950, 220, 110, '#fff3b0', extra='fill-opacity="0.5"'); s.circle(1950, 220, 80, s.rg('#fffbe0', '#ffe070'), '#f0b830', 4)
    for base, col, amp in ((820, '#9fd38a', 60), (900, '#7fc06a', 80)):
        d = 'M0,1300 L0,%d ' % base
        for x in range(0, 2500, 200): d += 'Q%d,%d %d,%d ' % (x + 100, base - amp * rnd.uniform(0.5, 1.4), x + 200, base)
        s.path(d + 'L2400,1300 Z', col, darker(col, 0.7), 4)
    s.rect(0, 1000, 2400, 300, s.lg('#6fbf42', '#4f9f35'))
    return s
save(sky(), D + 'MenuSky.svg', 'menu area backdrop: blue sky, sun, rolling hills and lawn', 'centre = camera (0, -30)', 'start scene menu background')

def back_center():
    s = SVG(1400, 500)
    s.path('M0,500 L0,160 Q350,40 700,60 Q1050,40 1400,160 L1400,500 Z', s.lg('#8ad35a', '#4f9f35'), '#3f7a22', 5)
    s.path('M560,500 Q640,300 690,70 L710,70 Q760,300 840,500 Z', s.lg('#e0c890', '#b89860'), '#8a6a3a', 4)
    rnd = random.Random(3)
    for i in range(14):
        y = 480 - i * 30; hw = 10 + (y - 70) / 430 * 130
        s.ellipse(700 + hw * 0.4 * (1 if i % 2 else -1), y, 22 - i, 9 - i * 0.4, '#c9b080', '#8a6a3a', 2)
    for x, y in ((200, 200), (320, 300), (1100, 220), (1200, 330), (420, 420), (980, 430)):
        for a in range(5):
            ang = a * 1.2566
            s.circle(x + 9 * math.cos(ang), y + 9 * math.sin(ang), 7, '#ffffff', '#b0a080', 2)
        s.circle(x, y, 5, '#ffd54a')
    return s
save(back_center(), D + 'BackCenter.svg', 'menu backdrop centre piece: lawn hill with a stepping-stone path and daisies', 'centre', 'StartSceneManager.BackCenter')

def back_left():
    s = SVG(700, 1200)
    s.path('M260,1200 Q280,900 250,700 Q240,600 200,520 L300,540 Q320,620 340,700 Q360,540 440,480 L470,520 Q390,600 380,760 Q370,950 420,1200 Z',
           s.lg('#9a6a3a', '#5a3a1a', 0, 0, 1, 0), '#3a200a', 5)
    crown = [(150, 400, 170), (330, 300, 200), (520, 400, 170), (250, 520, 150), (450, 540, 150), (340, 160, 150), (120, 230, 120)]
    union_circles(s, crown, '#3f9a3a', '#24601f', 8, s.rg('#7ed05a', '#2f8a2a', 0.35, 0.3, 0.8))
    for x, y in ((200, 330), (420, 260), (500, 440), (300, 470)):
        s.circle(x, y, 14, '#e84a3a', '#6e1410', 3); s.circle(x - 4, y - 4, 4, '#ffffff', extra='fill-opacity="0.7"')
    hedge = [(x, 1110 + (x % 3) * 10, 90) for x in range(0, 760, 110)]
    union_circles(s, hedge, '#3f9a3a', '#24601f', 8, s.rg('#63bd52', '#2f8a2a'))
    return s
save(back_left(), D + 'BackLeft.svg', 'menu backdrop left piece: big apple tree over a hedge', 'bottom-left corner', 'StartSceneManager.BackLeft')

def back_right():
    s = SVG(700, 1200)
    s.path('M430,1200 Q420,900 460,700 Q400,600 330,560 L345,540 Q420,570 470,640 Q480,500 560,420 L580,440 Q520,540 505,700 Q490,900 520,1200 Z', s.lg('#6a5a55', '#3a302c', 0, 0, 1, 0), '#231a16', 5)
    s.path('M0,1200 Q60,1060 250,1010 Q480,975 700,1030 L700,1200 Z', s.lg('#5f8a4a', '#3f6a35'), '#2f4a22', 4)
    for x, y, w, h in ((80, 960, 110, 150), (250, 990, 90, 120), (560, 970, 100, 140)):
        s.path('M%g,%g L%g,%g Q%g,%g %g,%g L%g,%g Z' % (x, y + h, x, y + w / 2, x + w / 2, y - w / 3, x + w, y + w / 2, x + w, y + h), s.lg(STONEL, STONE, 0, 0, 1, 1), STONEO, 4)
        s.path('M%g,%g L%g,%g M%g,%g L%g,%g' % (x + w / 2, y + 25, x + w / 2, y + 75, x + w / 2 - 18, y + 42, x + w / 2 + 18, y + 42), None, darker(STONE, 0.6), 6)
        s.ellipse(x + w / 2, y + h, w * 0.7, 14, '#4f7a3a')
    s.rect(0, 900, 700, 14, '#2f3338', '#1a1d20', 3); s.rect(0, 1000, 700, 14, '#2f3338', '#1a1d20', 3)
    for x in range(20, 700, 60):
        s.path('M%d,1080 L%d,880 L%d,860 L%d,880 L%d,1080 Z' % (x, x, x + 6, x + 12, x + 12), '#3a3f45', '#1a1d20', 3)
    return s
save(back_right(), D + 'BackRight.svg', 'menu backdrop right piece: spooky corner with bare tree, iron fence and gravestones', 'bottom-right corner', 'StartSceneManager.BackRight')

def adventure():
    s = SVG(520, 300)
    s.ellipse(260, 288, 240, 14, '#000000', extra='fill-opacity="0.3"')
    s.path('M20,280 L30,60 Q40,16 120,12 L400,12 Q480,16 490,60 L500,280 Z', s.lg('#d2d8dc', '#7f8a93', 0, 0, 0.5, 1), STONEO, 5)
    s.path('M50,250 L58,70 Q66,40 130,38 L390,38 Q454,40 462,70 L470,250 Z', s.lg('#aab3b8', '#c4cbcf'), darker(STONE, 0.7), 3)
    for x, y, r in ((40, 270, 30), (90, 282, 26), (470, 272, 32), (420, 284, 24), (30, 90, 16), (488, 120, 18), (130, 18, 18), (380, 16, 16)):
        s.circle(x, y, r, s.rg('#8ac85a', '#4f8a30'), '#2f5a1a', 3)
    s.path('M160,250 l10,-30 l12,18 l8,-24', None, darker(STONE, 0.55), 3)
    s.path('M400,60 l-14,26 l10,10', None, darker(STONE, 0.55), 3)
    return s
save(adventure(), D + 'Adventure.svg', 'adventure sign: big mossy stone slab with an engraved panel for the engine label', 'feet: bottom centre', 'Adventure (menu sign; flashes while the hand rises)')

def hand():
    s = SVG(90, 130)
    skin, skinO = '#9fb08a', '#4f5e42'
    s.path('M30,130 L34,70 L58,70 L60,130 Z', s.lg('#6a5a8a', '#3f3560', 0, 0, 1, 0), '#2a2440', 3)
    s.path('M28,76 Q22,56 26,46 L20,20 Q18,12 25,12 Q30,12 32,20 L36,40 L38,8 Q38,2 44,2 Q50,2 50,8 L50,38 L56,12 Q58,6 64,8 Q69,11 66,18 L60,44 L70,28 Q75,22 80,26 Q84,31 78,38 L64,62 Q62,74 58,76 Z',
           s.lg(lighter(skin, 0.25), skin, 0, 0, 1, 1), skinO, 3)
    s.path('M36,52 L54,54 M40,62 L56,62', None, skinO, 2)
    s.path('M30,76 L62,76 L60,86 L32,86 Z', '#e0d8c0', '#6a6250', 2)
    return s
save(hand(), D + 'AdventureHand.svg', 'grey-green zombie hand and sleeve reaching up out of the ground', 'feet: bottom centre (45, 130)', 'AdventureHand (scaled 2.2 by code)')
def hmask():
    s = SVG(160, 80)
    s.path('M0,80 L0,20 L160,20 L160,80 Z', '#000000')
    return s
save(hmask(), D + 'AdventureHandMask.svg', 'solid shape for the sprite mask that hides the hand below ground level', 'top centre (ground line)', 'AdventureHand.Masks')
def dirt():
    s = SVG(180, 70)
    s.path('M6,66 Q20,30 50,34 Q70,12 92,28 Q118,10 136,34 Q166,30 176,66 Z', s.lg('#9a7048', '#5a3a1e'), '#3a2410', 3)
    for x, y, r in ((30, 20, 7), (150, 16, 6), (70, 8, 5), (118, 6, 6), (92, 22, 4)):
        s.circle(x, y, r, '#8a6038', '#3a2410', 2)
    return s
save(dirt(), D + 'AdventureDirt.svg', 'dirt mound and flying clods where the hand breaks through', 'feet: bottom centre', 'AdventureHand dirt (rises with the hand)')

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

def plank_sign(kind, green=False, w=260, h=100):
    s = SVG(w, h + 40)
    s.rect(w / 2 - 10, h - 10, 20, 48, s.lg('#8a5a30', '#5a3418', 0, 0, 1, 0), WOODO, 3, 3)
    face = s.lg('#b8f08a', '#5ab83a') if green else s.lg(WOODL, WOOD, 0, 0, 0.3, 1)
    s.rect(4, 4, w - 8, h - 8, face, '#2f5a1a' if green else WOODO, 4, 14)
    s.line(16, h / 2, w - 16, h / 2, darker(WOOD, 0.8) if not green else '#4a9a2a', 2.5, 'stroke-opacity="0.6"')
    for cx in (18, w - 18): s.circle(cx, h / 2, 5, '#d8c08a', '#5a4020', 2)
    emblem(s, kind, 52, h / 2 - 2, '#f3e2b8' if not green else '#ffffff')
    s.rect(88, h / 2 - 28, w - 112, 56, '#f3e2b8', rx=10, extra='fill-opacity="0.35"')  # label space
    return s
for name, kind in (('Helps', 'help'), ('Options', 'gear'), ('Quit', 'door')):
    save(plank_sign(kind), D + name + '.svg', 'wooden plank sign on a post with %s emblem and label space (exit sprite)' % kind, 'feet: bottom centre of the post', '%s.ExitSprite' % name)
    save(plank_sign(kind, True), D + name + 'Green.svg', 'the same sign lit green (hover)', 'feet: bottom centre of the post', '%s.EnterGreen' % name)

def arrow_sign(right, kind, light=False, w=300, h=120):
    s = SVG(w, h + 60)
    s.rect(w / 2 - 11, h - 20, 22, 78, s.lg('#8a5a30', '#5a3418', 0, 0, 1, 0), WOODO, 3, 3)
    face = s.lg('#fff0b0', '#e8b860') if light else s.lg(WOODL, WOOD, 0, 0, 0.3, 1)
    if right: pts = [(6, 10), (w - 60, 10), (w - 6, h / 2), (w - 60, h - 10), (6, h - 10)]
    else: pts = [(w - 6, 10), (60, 10), (6, h / 2), (60, h - 10), (w - 6, h - 10)]
    s.poly(pts, face, WOODO, 4)
    s.line(20, h / 2, w - 20, h / 2, darker(WOOD, 0.8), 2.5, 'stroke-opacity="0.5"')
    ex = 50 if right else w - 50
    emblem(s, kind, ex, h / 2, '#f3e2b8' if not light else '#a0673a')
    lx = 90 if right else 70
    s.rect(lx, h / 2 - 26, w - 160, 52, '#f3e2b8', rx=10, extra='fill-opacity="0.35"')
    return s
save(arrow_sign(True, 'star'), D + 'MoreGameButton.svg', 'arrow signpost pointing right with a star emblem, label space', 'feet: bottom of post', 'MoreGameButton')
save(arrow_sign(False, 'back'), D + 'MoreGameBackButton.svg', 'arrow signpost pointing left (back to the menu), normal', 'feet: bottom of post', 'MoreGameBackButton.Normal')
save(arrow_sign(False, 'back', True), D + 'MoreGameBackButtonLight.svg', 'the same signpost lit (hover)', 'feet: bottom of post', 'MoreGameBackButton.Light')
save(arrow_sign(False, 'people'), D + 'MultiplayerButton.svg', 'arrow signpost pointing left with a two-players emblem, label space', 'feet: bottom of post', 'MultiplayerButton')
save(arrow_sign(True, 'back'), D + 'MultiplayerBackButton.svg', 'arrow signpost pointing right (back to the menu)', 'feet: bottom of post', 'MultiplayerBackButton')

def slab(kind, col, w=320, h=120):
    s = SVG(w, h + 16)
    s.ellipse(w / 2, h + 6, w / 2 - 10, 10, '#000000', extra='fill-opacity="0.3"')
    s.rect(6, 6, w - 12, h - 6, s.lg(STONEL, STONE, 0, 0, 0.4, 1), STONEO, 5, 18)
    s.rect(18, 16, w - 36, h - 28, None, darker(STONE, 0.7), 2.5, 12)
    emblem(s, kind, 58, h / 2, col)
    s.rect(98, h / 2 - 28, w - 124, 56, '#ffffff', rx=10, extra='fill-opacity="0.25"')
    s.circle(w - 20, h - 10, 16, s.rg('#8ac85a', '#4f8a30'), '#2f5a1a', 3)
    return s
save(slab('host', '#e8a040'), D + 'HostButton.svg', 'stone slab with a house emblem and label space: host a LAN game', 'feet: bottom centre', 'HostButton')
save(slab('join', '#5ab0e8'), D + 'JoinButton.svg', 'stone slab with an arrow-in emblem and label space: join a LAN game', 'feet: bottom centre', 'JoinButton')
save(slab('vs', '#ffffff'), D + 'PvPButton.svg', 'stone slab with a plant-versus-zombie emblem and label space: lobby', 'feet: bottom centre', 'PvPButton (multiplayer area)')

def mquit():
    s = SVG(220, 90)
    s.rect(4, 4, 212, 80, s.lg('#d8704a', '#8a2a1a'), '#4a1008', 4, 14)
    emblem(s, 'x', 44, 44, '#fff0d8')
    s.rect(76, 18, 126, 52, '#fff0d8', rx=10, extra='fill-opacity="0.3"')
    return s
save(mquit(), D + 'MultiplayerQuit.svg', 'red-brown plank with an X emblem and label space: leave the LAN game', 'centre', 'MultiplayerQuit')

def mailbox():
    s = SVG(160, 230)
    s.ellipse(80, 222, 50, 8, '#000000', extra='fill-opacity="0.3"')
    s.rect(68, 100, 24, 124, s.lg('#9a6a3a', '#5a3a1a', 0, 0, 1, 0), WOODO, 3, 3)
    s.path('M14,110 L14,56 Q14,20 60,20 L110,20 Q146,20 146,56 L146,110 Z', s.lg('#5aa0e0', '#2a5a9a', 0, 0, 1, 1), '#1a3050', 4)
    s.path('M60,20 Q100,20 100,56 L100,110', None, '#1a3050', 3)
    s.rect(18, 60, 16, 34, '#e8e0c8', '#6a6250', 2, 4)
    s.rect(118, 30, 8, 50, '#e84a3a', '#6e1410', 2); s.rect(118, 30, 28, 16, '#e84a3a', '#6e1410', 2, 3)
    s.path('M30,50 L60,66 L90,50', None, '#ffffff', 3, 'stroke-opacity="0.6"')
    return s
save(mailbox(), D + 'MailboxTable.svg', 'blue mailbox with red flag on a wooden post', 'feet: bottom of post', 'MailboxTable')

def edgejump():
    s = SVG(240, 170)
    s.path('M40,4 L60,40 M200,4 L180,40', None, '#6a6250', 4)
    s.rect(10, 36, 220, 110, s.lg(PARCH, PARCHD), WOODD, 5, 12)
    s.rect(22, 48, 196, 86, None, PARCHO, 2.5, 8)
    emblem(s, 'link', 120, 76, '#5aa0e8')
    s.rect(40, 100, 160, 26, '#ffffff', rx=8, extra='fill-opacity="0.3"')
    return s
save(edgejump(), D + 'EdgeJump.svg', 'hanging parchment board with a chain-link emblem and label space: external link', 'top centre (hang point)', 'EdgeJump')

def cloud(seed):
    rnd = random.Random(seed); s = SVG(340, 170)
    n = 5 + seed % 3; circ = []
    for i in range(n):
        x = 60 + i * (220 / (n - 1)); r = rnd.uniform(34, 58) * (1.2 if 0 < i < n - 1 else 0.9)
        circ.append((x, 110 - r * 0.6 + rnd.uniform(-8, 8), r))
    circ.append((170, 112, 50))
    union_circles(s, circ, '#ffffff', '#b8cfe0', 6, s.lg('#ffffff', '#e2eef8'))
    s.path('M40,140 L300,140', None, '#ffffff', 0.1)
    return s
for i in range(1, 5):
    save(cloud(i), D + 'Cloud%d.svg' % i, 'drifting cloud, shape %d' % i, 'centre', 'Cloud.cloudSprites[%d]' % (i - 1))

def woodsign(green=False):
    s = SVG(460, 300)
    s.line(80, 0, 100, 90, '#8a7a50', 7); s.line(380, 0, 360, 90, '#8a7a50', 7)
    s.rect(14, 80, 432, 200, '#000000', rx=24, extra='fill-opacity="0.25"')
    face = s.lg('#b8f08a', '#5ab83a', 0, 0, 0.3, 1) if green else s.lg(WOODL, WOOD, 0, 0, 0.3, 1)
    s.rect(10, 74, 432, 200, face, '#2f5a1a' if green else WOODO, 5, 24)
    for y in (130, 186, 240): s.line(24, y, 428, y, '#4a9a2a' if green else darker(WOOD, 0.8), 3, 'stroke-opacity="0.6"')
    for cx, cy in ((100, 96), (352, 96)): s.circle(cx, cy, 9, '#d8c08a', '#5a4020', 3)
    s.rect(44, 120, 364, 118, s.lg('#fbf0cf', PARCHD), PARCHO, 3, 14)  # name text space
    s.path('M70,112 Q60,100 76,96 M382,112 Q392,100 376,96', None, '#3f9a3a', 6)
    return s
save(woodsign(), D + 'WoodSign.svg', 'hanging wooden sign on two ropes with a parchment plate for the player name', 'top centre (hang point)', 'ChangeUser sign')
save(woodsign(True), D + 'WoodSignGreen.svg', 'the same sign lit green (hover texture)', 'top centre', 'ChangeUser.EnterGreen (_EyeTex)')

def area(kind):
    s = SVG(2133, 1200); rnd = random.Random(9)
    if kind == 'help':
        s.rect(0, 0, 2133, 1200, s.lg('#7a5030', '#4a2a12'))
        for y in range(0, 1200, 80): s.line(0, y, 2133, y, '#3a200a', 3, 'stroke-opacity="0.5"')
        s.rect(220, 100, 1693, 960, s.lg(WOODL, WOOD, 0, 0, 0.3, 1), WOODO, 8, 30)
        s.rect(270, 150, 1593, 860, s.lg('#fbf0cf', PARCHD, 0, 0, 0.2, 1), PARCHO, 4, 16)
        for cx, cy in ((300, 180), (1833, 180), (300, 980), (1833, 980)): s.circle(cx, cy, 16, '#e84a3a', '#6e1410', 3)
        # illustrated tips: sun, plant, zombie, mower
        s.circle(470, 420, 70, s.rg('#fff6a0', '#f0b020'), '#a07010', 5)
        for a in range(12):
            ang = a * math.pi / 6; s.line(470 + 82 * math.cos(ang), 420 + 82 * math.sin(ang), 470 + 104 * math.cos(ang), 420 + 104 * math.sin(ang), '#f0b020', 10)
        s.path('M460,740 Q450,640 470,600', None, '#2f6a1a', 14); s.path('M460,740 Q450,640 470,600', None, '#5aa03a', 8)
        s.circle(490, 580, 50, s.rg('#9ae06a', '#3f8a2a'), '#24501a', 5); s.ellipse(530, 580, 26, 18, '#2f6a1a', '#24501a', 4)
        s.ellipse(440, 700, 50, 18, '#5aa03a', '#24501a', 4)
        s.rect(660, 300, 1100, 60, '#9a7440', rx=12, extra='fill-opacity="0.18"')
        for y in range(420, 900, 110): s.rect(660, y, 1100, 50, '#9a7440', rx=12, extra='fill-opacity="0.12"')
    else:
        s.rect(0, 0, 2133, 1200, s.lg('#5ab8ec', '#d8f2fc', 0, 0, 0, 0.7) if kind == 'more' else s.lg('#3a3a7a', '#f0a070', 0, 0, 0, 0.8))
        s.path('M0,1200 L0,820 Q500,740 1066,780 Q1600,740 2133,820 L2133,1200 Z', s.lg('#7fc06a', '#4f9f35') if kind == 'more' else s.lg('#6a9a5a', '#3f6a35'), '#2f5a1a', 5)
        if kind == 'more':
            for x in (300, 1800):
                s.rect(x - 14, 560, 28, 300, s.lg('#9a6a3a', '#5a3a1a', 0, 0, 1, 0), WOODO, 4)
                union_circles(s, [(x - 90, 520, 110), (x + 80, 500, 110), (x, 420, 130)], '#3f9a3a', '#24601f', 8, s.rg('#7ed05a', '#2f8a2a'))
            for x in (700, 1433):
                s.rect(x - 10, 560, 20, 300, '#7a4a22', WOODO, 3)
                s.rect(x - 230, 300, 460, 290, s.lg(WOODL, WOOD, 0, 0, 0.3, 1), WOODO, 6, 20)
                s.rect(x - 200, 330, 400, 230, s.lg('#fbf0cf', PARCHD), PARCHO, 3, 12)
        else:
            for i in range(30): s.circle(rnd.uniform(0, 2133), rnd.uniform(0, 300), rnd.uniform(2, 4), '#fff6d0', extra='fill-opacity="0.8"')
            s.rect(1266, 640, 600, 30, s.lg('#b8804a', '#7a4a22'), WOODO, 4, 6)
            for x in (1300, 1800): s.rect(x, 670, 24, 150, '#7a4a22', WOODO, 3)
            s.rect(1246, 720, 640, 18, '#8a5a30', WOODO, 3, 5)
            for x, col in ((400, '#ffd66a'), (1000, '#ffd66a')):
                s.rect(x - 8, 500, 16, 340, '#3a3f45', '#1a1d20', 3)
                s.circle(x, 490, 40, col, '#8a6a1a', 4); s.circle(x, 490, 90, col, extra='fill-opacity="0.2"')
    return s
save(area('help'), D + 'HelpBoard.svg', 'help area: big wood-framed parchment notice board with a sun and a plant drawn on it and faint text lines (engine writes the help)', 'centre = camera (25, -50)', 'help board area')
save(area('more'), D + 'MoreGamesArea.svg', 'more-games area backdrop: lawn, two trees and two blank notice boards', 'centre = camera (21.3, -30)', 'more-games area background')
save(area('multi'), D + 'MultiplayerArea.svg', 'multiplayer area backdrop: dusk garden with a picnic table and two lamps', 'centre = camera (-21.3, -30)', 'multiplayer area background')

def playerlist():
    s = SVG(520, 560)
    s.rect(10, 14, 500, 540, '#000000', rx=24, extra='fill-opacity="0.25"')
    s.rect(4, 4, 500, 540, s.lg(WOODL, WOOD, 0, 0, 0.3, 1), WOODO, 5, 24)
    s.rect(30, 24, 448, 70, s.lg('#fbf0cf', PARCHD), PARCHO, 3, 12)  # Tip line
    for i in range(4):
        y = 116 + i * 104
        s.rect(30, y, 448, 84, s.lg('#fbf0cf', PARCHD), PARCHO, 3, 12)
        s.circle(74, y + 42, 26, '#e8a040' if i == 0 else '#5ab0e8', darker('#5ab0e8', 0.5) if i else darker('#e8a040', 0.5), 3)
        s.circle(74, y + 34, 9, '#ffffff'); s.path('M58,%g q16,-20 32,0 Z' % (y + 60), '#ffffff')
    return s
save(playerlist(), D + 'PlayerListPanel.svg', 'multiplayer panel: wood board with a status line and four name rows (host row marked orange)', 'centre', 'PlayerList panel (Tip, HostName, Name1..3)')
