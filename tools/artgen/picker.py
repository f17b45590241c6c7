# The adventure map picker, the level selector and the small battle-HUD pieces (wave meter, clock,
# coin counter, yard switch): python3 tools/artgen/picker.py
import os, sys
os.chdir(os.path.dirname(os.path.abspath(__file__))); sys.path.insert(0, ".")
from lib import *
import math

WOOD, WOODL, WOODD, WOODO = '#a0673a', '#c8905a', '#6b3f1e', '#4a2a12'
PARCH, PARCHD, PARCHO = '#f3e2b8', '#e2c98f', '#9a7440'
STONE, STONEL, STONED, STONEO = '#a7b0b5', '#dfe4e6', '#6f7a82', '#4e585f'
S, H = 'startscene/', 'hud/'

def grain(s, x, y, w, h, step=26, col=None, seed=3):
    rnd = random.Random(seed)
    for yy in range(int(y + step * 0.6), int(y + h - 4), step):
        wob = rnd.uniform(-3, 3)
        s.path('M%g,%g C%g,%g %g,%g %g,%g' % (x + 8, yy, x + w * 0.35, yy + wob, x + w * 0.65, yy - wob, x + w - 8, yy + wob * 0.5),
               None, col or darker(WOOD, 0.8), 2.2, 'stroke-opacity="0.55"')

def stone_specks(s, x, y, w, h, n=40, seed=5):
    rnd = random.Random(seed)
    for _ in range(n):
        c = rnd.choice((STONED, STONEL, '#4e585f'))
        s.circle(x + rnd.uniform(0, w), y + rnd.uniform(0, h), rnd.uniform(1.2, 2.8), c,
                 extra='fill-opacity="%g"' % rnd.uniform(0.18, 0.33))

# --- map picker (world units: 100 = 1 unit) ---------------------------------------------------

def board():
    s = SVG(460, 360)
    # two posts into the ground and the framed picture; the name plank is its own picture
    for x in (70, 370):
        s.rect(x - 14, 250, 28, 106, s.lg(WOODL, WOODD, 0, 0, 1, 0), WOODO, 3.5, 6)
    s.ellipse(230, 352, 200, 8, '#000000', extra='fill-opacity="0.25"')
    s.rect(14, 16, 432, 282, s.lg(WOODL, WOOD, 0, 0, 0.3, 1), WOODO, 4, 20)
    grain(s, 14, 16, 432, 282)
    s.rect(36, 34, 388, 246, '#3a2a18', '#3a200a', 3, 10)
    s.rect(36, 34, 388, 10, '#000000', rx=5, extra='fill-opacity="0.3"')
    for cx, cy in ((28, 28), (432, 28), (28, 286), (432, 286)):
        s.circle(cx, cy, 6, '#d8c08a', '#5a4020', 2.5)
    return s
save(board(), S + 'SelectMapBoard.svg', 'map picker board: wood frame around a dark picture slot, two posts', 'centre', 'SelectMap frame')

def plank():
    s = SVG(240, 60)
    s.rect(2, 4, 236, 54, '#000000', rx=12, extra='fill-opacity="0.25"')
    s.rect(2, 1, 236, 54, s.lg(PARCH, PARCHD), PARCHO, 3, 12)
    s.rect(8, 5, 224, 12, '#ffffff', rx=6, extra='fill-opacity="0.3"')
    return s
save(plank(), S + 'SelectMapPlank.svg', 'parchment name plank of the map picker board (hidden for a closed world)', 'centre', 'SelectMap board picture')

def lock():
    s = SVG(90, 105)
    s.path('M22,48 L22,32 C22,8 68,8 68,32 L68,48', None, '#4e585f', 14)
    s.path('M22,48 L22,32 C22,8 68,8 68,32 L68,48', None, s.lg('#e8ecee', '#8a959c'), 8)
    s.rect(8, 44, 74, 56, s.lg('#f3c85a', '#b07818', 0, 0, 0.3, 1), '#6a4408', 4, 10)
    s.rect(14, 48, 62, 12, '#ffffff', rx=5, extra='fill-opacity="0.35"')
    s.circle(45, 68, 8, '#5a3a08'); s.rect(41, 70, 8, 18, '#5a3a08', rx=3)
    return s
save(lock(), S + 'MapLock.svg', 'golden padlock with a steel shackle', 'centre', 'SelectMap.Lock, LevelDisPlay.LockImg')

def map_stone(kind, lit):
    s = SVG(150, 95)
    face = STONEL if lit else STONE
    s.ellipse(75, 88, 66, 6, '#000000', extra='fill-opacity="0.28"')
    s.path('M10,84 C4,60 8,26 22,14 C40,2 110,2 128,14 C142,26 146,60 140,84 Z', s.lg(lighter(face, 0.2), darker(face, 0.75), 0, 0, 0.3, 1), STONEO, 3.5)
    stone_specks(s, 14, 12, 122, 70, 26, 7 if kind == 'Yard' else 9)
    # the world's emblem at the left: a leaf for the yard, a reed tuft for the swamp
    if kind == 'Yard':
        s.path('M30,62 C26,42 36,26 52,22 C54,40 46,56 30,62 Z', s.lg('#a8dc6a', '#3f7a2a'), '#2f5a1e', 2.5)
        s.path('M31,60 C38,48 44,36 50,25', None, '#2f5a1e', 2)
    else:
        for dx, h in ((0, 40), (8, 50), (16, 36)):
            s.path('M%g,66 C%g,%g %g,%g %g,%g' % (30 + dx, 28 + dx, 66 - h / 2, 32 + dx, 66 - h, 34 + dx, 66 - h), None, '#4a6a3a', 4)
            s.ellipse(34 + dx, 66 - h + 4, 3.5, 8, '#7a5030', '#4a2a12', 1.5)
    # the pale face where the engine writes the world's name
    s.rect(58, 28, 74, 40, '#ffffff', rx=10, extra='fill-opacity="%g"' % (0.32 if lit else 0.18))
    if lit:
        s.path('M12,82 C6,60 10,28 24,16', None, '#fff6c0', 5, 'stroke-opacity="0.8"')
        s.path('M10,84 C4,60 8,26 22,14 C40,2 110,2 128,14 C142,26 146,60 140,84 Z', None, '#ffe070', 4, 'stroke-opacity="0.9"')
    return s
for kind in ('Yard', 'Swamp'):
    save(map_stone(kind, False), S + 'MapStone%s.svg' % kind, 'world stone of the map picker (%s world)' % kind.lower(), 'centre', 'MapStoneBase.normalSprite')
    save(map_stone(kind, True), S + 'MapStone%sLight.svg' % kind, 'lit world stone (%s world), golden rim' % kind.lower(), 'centre', 'MapStoneBase.LightSprite')

def world_map(kind):
    s = SVG(360, 230)
    if kind == 'Yard':
        s.rect(0, 0, 360, 230, s.lg('#9ad8f0', '#d8f0f8'))
        s.path('M0,120 C80,100 200,110 360,96 L360,230 L0,230 Z', s.lg('#8ccf5a', '#4f9a34'))
        # the house at the left, the lawn in stripes, a path and the hedge
        s.rect(18, 64, 86, 78, s.lg('#f0e0c0', '#c8b088'), '#6a5030', 3)
        s.poly([(10, 68), (61, 30), (112, 68)], s.lg('#c86a4a', '#8a3a22'), '#5a2212', 3)
        s.rect(50, 100, 22, 42, '#7a4a22', '#4a2a12', 2.5, 3)
        s.rect(26, 80, 18, 16, '#bfe8f8', '#6a5030', 2)
        for i in range(5):
            y = 150 + i * 16
            s.path('M118,%g L360,%g L360,%g L118,%g Z' % (y, y - 4, y + 8, y + 12), '#a8e070' if i % 2 else '#7cc24c', extra='fill-opacity="0.9"')
        s.path('M104,142 C130,170 110,200 140,230 L120,230 C92,200 112,170 90,142 Z', '#d8c8a0', '#a08a60', 2)
        for x in range(130, 360, 34):
            s.add('<path d="%s" fill="#3f8a2a" stroke="#2a5a1a" stroke-width="2"/>' % blob(x, 112, 20, 13, 8, 0.2, x))
        s.circle(300, 40, 22, s.rg('#fff6b0', '#f8c840'))
    else:
        s.rect(0, 0, 360, 230, s.lg('#6a8a9a', '#a8c0b8'))
        s.path('M0,110 C90,96 220,104 360,92 L360,230 L0,230 Z', s.lg('#5a7a4a', '#34502a'))
        s.path('M60,150 C120,130 260,140 320,160 C300,200 120,210 50,190 Z', s.lg('#4a6a6a', '#2a4448'), '#1a3030', 3)
        for x, y in ((100, 168), (180, 160), (250, 176)):
            s.ellipse(x, y, 22, 7, '#6a9a5a', '#2a4a2a', 2)
        for x in range(20, 360, 46):
            for dx, h in ((0, 40), (7, 54), (14, 34)):
                s.path('M%g,120 C%g,%g %g,%g %g,%g' % (x + dx, x + dx - 2, 120 - h / 2, x + dx + 2, 120 - h, x + dx + 4, 120 - h), None, '#3a5a2a', 4)
        s.path('M0,70 C60,60 120,80 180,66 C240,54 300,74 360,64 L360,96 L0,104 Z', '#dde8e8', extra='fill-opacity="0.35"')
    s.rect(1.5, 1.5, 357, 227, None, '#1a1208', 3)
    return s
save(world_map('Yard'), S + 'MapYard.svg', 'map of the first world: house, striped lawn, hedge, sun', 'centre', 'MapStoneBase.MapSprite (world 1)')
save(world_map('Swamp'), S + 'MapSwamp.svg', 'map of the swamp world: murky pond with pads, reeds, mist', 'centre', 'MapStoneBase.MapSprite (world 2)')

# --- the two waystones beside the garden path: upright milestones that lead into a world's
# levels; 110 x 135 (1.1 x 1.35 units), feet at the bottom centre

def waystone(kind, lit):
    s = SVG(110, 135)
    swamp = kind == 'Swamp'
    base = '#8e9a8c' if swamp else STONE
    face = lighter(base, 0.28) if lit else base
    outline = '#3e4a40' if swamp else STONEO
    # a lumpy boulder standing on end, broad at the foot, one shoulder higher than the other;
    # the swamp stone leans to the right
    lean = 6 if swamp else 0
    body = ('M12,126 C6,104 %g,72 %g,54 C%g,38 %g,26 %g,22 C%g,13 %g,12 %g,19 C%g,22 %g,36 %g,58 '
            'C%g,84 100,108 98,126 Z'
            % (8 + lean * 0.3, 14 + lean * 0.6, 20 + lean, 28 + lean, 42 + lean, 52 + lean, 68 + lean,
               78 + lean, 92 + lean, 100 + lean, 100 + lean * 0.6, 102 + lean * 0.3))
    # soft ground shadow (a puddle at the swamp stone's foot)
    if swamp:
        s.ellipse(58, 128, 52, 7, s.lg('#4a6a6a', '#2a4448'), '#1a3030', 2)
        s.ellipse(62, 127, 40, 3, '#bfe0e0', extra='fill-opacity="0.25"')
        s.ellipse(92, 128, 10, 3.5, '#6a9a5a', '#2a4a2a', 1.5)
    else:
        s.ellipse(56, 129, 50, 6, '#000000', extra='fill-opacity="0.28"')
    s.path(body, s.lgu(lighter(face, 0.25), darker(face, 0.72), 20, 10, 90, 130), outline, 3.5)
    # core shadow down the far side, a highlight on the near one
    s.path('M%g,124 C%g,100 %g,80 %g,58 C%g,40 %g,26 %g,21 C%g,40 %g,80 %g,124 Z'
           % (97, 99 + lean * 0.3, 99 + lean * 0.6, 99 + lean, 92 + lean, 84 + lean, 78 + lean,
              88 + lean * 0.8, 90 + lean * 0.4, 84), darker(face, 0.55), extra='fill-opacity="0.45"')
    s.path('M16,120 C12,100 14,72 20,56 C26,40 34,28 46,22', None, '#ffffff', 4,
           'stroke-opacity="%g"' % (0.55 if lit else 0.32))
    stone_specks(s, 20, 18, 70, 100, 34, 21 if swamp else 23)
    # a crack with a lit lower lip
    s.path('M%g,20 L%g,32 L%g,38 L%g,50' % (70 + lean, 66 + lean, 72 + lean, 68 + lean), None, darker(base, 0.5), 2.2)
    s.path('M%g,21 L%g,33 L%g,39 L%g,51' % (71.5 + lean, 67.5 + lean, 73.5 + lean, 69.5 + lean), None, lighter(base, 0.5), 1.2, 'stroke-opacity="0.8"')
    # the recessed plate of the emblem (upper) and the face where the engine carves the name
    cx = 55 + lean * 0.5
    s.rect(cx - 24, 30, 48, 40, darker(face, 0.82), darker(base, 0.55), 2.2, 10)
    s.rect(cx - 22, 32, 44, 6, '#000000', rx=3, extra='fill-opacity="0.22"')
    s.path('M%g,69 L%g,69' % (cx - 20, cx + 20), None, lighter(face, 0.5), 1.6, 'stroke-opacity="0.7"')
    groove = '#ffe070' if lit else darker(base, 0.42)
    glow = 'stroke-opacity="1"' if lit else 'stroke-opacity="0.95"'
    if swamp:
        # reeds with cattail heads over two ripples
        for dx, h in ((-11, 26), (-3, 32), (6, 24), (13, 29)):
            s.path('M%g,64 C%g,%g %g,%g %g,%g' % (cx + dx, cx + dx - 2, 64 - h / 2, cx + dx + 2, 64 - h, cx + dx + 3, 64 - h), None, groove, 2.6, glow)
        for dx, h in ((-3, 32), (13, 29)):
            s.ellipse(cx + dx + 3, 64 - h + 5, 2.6, 5.5, groove, extra=glow.replace('stroke', 'fill'))
        s.path('M%g,62 C%g,59 %g,65 %g,62 C%g,59 %g,65 %g,62' % (cx - 18, cx - 12, cx - 6, cx, cx + 6, cx + 12, cx + 18), None, groove, 2.2, glow)
        # moss over the top and algae streaks running down
        s.add('<path d="%s" fill="%s" stroke="#2f4a22" stroke-width="2"/>' % (blob(50 + lean, 18, 18, 6, 8, 0.3, 4), '#5f8a3a'))
        s.add('<path d="%s" fill="%s" stroke="#2f4a22" stroke-width="2"/>' % (blob(24, 118, 14, 8, 8, 0.3, 6), '#5f8a3a'))
        for x, y0, y1 in ((30, 74, 104), (44, 80, 118), (80 + lean * 0.5, 76, 110)):
            s.path('M%g,%g C%g,%g %g,%g %g,%g' % (x, y0, x - 2, (y0 + y1) / 2, x + 2, (y0 + y1) / 2, x, y1), None, '#4f7a3a', 2.4, 'stroke-opacity="0.55"')
    else:
        # a house under its roof, the door lit
        s.poly([(cx - 15, 49), (cx, 36), (cx + 15, 49)], None, groove, 2.8, glow)
        s.path('M%g,47 L%g,63 L%g,63 L%g,47' % (cx - 11, cx - 11, cx + 11, cx + 11), None, groove, 2.8, glow)
        s.rect(cx - 3.5, 53, 7, 10, None, groove, 2.2, 1.5, glow)
        s.rect(cx + 4, 50, 5, 5, None, groove, 1.8, 1, glow)
        # grass tufts at the foot
        for x0, n in ((16, 5), (76, 6)):
            for i in range(n):
                x = x0 + i * 4
                s.path('M%g,127 C%g,%g %g,%g %g,%g' % (x, x - 1, 120, x + 2, 114 - (i % 2) * 5, x + 3, 112 - (i % 2) * 5), None, '#3f8a2a', 2.4)
    if lit:
        s.path(body, None, '#ffe070', 4, 'stroke-opacity="0.9"')
        s.path('M14,116 C10,96 14,70 22,52', None, '#fff6c0', 5, 'stroke-opacity="0.75"')
    return s
for kind, what in (('Yard', 'a house carved in its plate, grass at its foot'),
                   ('Swamp', 'mossy and leaning, reeds over ripples carved in its plate, a puddle at its foot')):
    save(waystone(kind, False), S + '%sStone.svg' % kind, 'waystone of the %s world: grey boulder standing on end, %s' % (kind.lower(), what), 'feet: bottom centre', '%sStone sprite' % kind)
    save(waystone(kind, True), S + '%sStoneLight.svg' % kind, 'lit waystone of the %s world: pale face, golden rim, the carving glowing' % kind.lower(), 'feet: bottom centre', '%sStone.LightSprite' % kind)

# --- level selector (UI: svg user units x 0.9 = reference pixels) -----------------------------

def selector_panel():
    s = SVG(1500, 900)
    s.rect(10, 44, 1486, 852, '#000000', rx=28, extra='fill-opacity="0.28"')
    s.rect(4, 34, 1486, 852, s.lg(WOODL, WOOD, 0, 0, 0.3, 1), WOODO, 5, 28)
    grain(s, 4, 34, 1486, 852, 34)
    # the tile shelf and the info parchment
    s.rect(34, 110, 1428, 330, s.lg('#5a3418', '#7a4a24'), '#3a200a', 4, 18)
    s.rect(40, 116, 1416, 12, '#000000', rx=6, extra='fill-opacity="0.3"')
    s.rect(34, 460, 1428, 400, s.lg('#fbf0cf', PARCHD, 0, 0, 0.2, 1), PARCHO, 3, 16)
    s.rect(40, 466, 1416, 60, '#ffffff', rx=12, extra='fill-opacity="0.22"')
    s.line(820, 480, 820, 840, PARCHO, 3, 'stroke-opacity="0.7"')
    for cx, cy in ((24, 54), (1470, 54), (24, 866), (1470, 866)):
        s.circle(cx, cy, 8, '#d8c08a', '#5a4020', 3)
    # the heading plaque
    s.rect(470, 0, 560, 100, s.lg('#8a5a30', '#5a3418'), '#3a200a', 5, 18)
    s.rect(482, 10, 536, 80, s.lg('#7a4a24', '#4a2a12'), '#2a1406', 2.5, 12)
    return s
save(selector_panel(), S + 'LevelSelectorPanel.svg', 'level selector: wood frame, dark shelf for four tiles, parchment info area, heading plaque', 'centre', 'LevelSelector panel')

def tile():
    # 270 x 280: drawn at 243 x 252 pixels
    s = SVG(270, 280)
    s.rect(8, 10, 258, 266, '#000000', rx=18, extra='fill-opacity="0.3"')
    s.rect(4, 4, 258, 266, s.lg('#ffffff', '#dcdcdc'), '#5a4a3a', 4, 18)
    s.rect(20, 18, 226, 172, '#2a2018', '#1a1208', 3, 8)
    s.rect(18, 206, 230, 52, s.lg('#f4f4f4', '#d0d0d0'), '#8a8a8a', 2.5, 12)
    s.rect(12, 8, 242, 10, '#ffffff', rx=5, extra='fill-opacity="0.6"')
    return s
save(tile(), S + 'LevelTile.svg', 'level tile: near-white card (tinted grey on hover) with a dark picture slot and a name strip', 'centre', 'LevelDisPlay background')

def page_arrow(right):
    s = SVG(110, 120)
    s.ellipse(57, 66, 46, 50, '#000000', extra='fill-opacity="0.28"')
    pts = [(16, 14), (98, 60), (16, 106)] if right else [(94, 14), (12, 60), (94, 106)]
    s.poly(pts, s.lg(STONEL, STONED, 0, 0, 0.4, 1), STONEO, 5)
    inner = [(30, 34), (74, 60), (30, 86)] if right else [(80, 34), (36, 60), (80, 86)]
    s.poly(inner, '#ffffff', extra='fill-opacity="0.25"')
    stone_specks(s, 24, 30, 60, 60, 12, 11 if right else 12)
    return s
save(page_arrow(False), S + 'PageLeft.svg', 'stone arrow pointing left', 'centre', 'LevelSelector page up')
save(page_arrow(True), S + 'PageRight.svg', 'stone arrow pointing right', 'centre', 'LevelSelector page down')

def stone_button(w, h, rim, face1, face2, seed):
    s = SVG(w, h)
    s.rect(6, 10, w - 8, h - 12, '#000000', rx=h / 2.8, extra='fill-opacity="0.3"')
    s.rect(3, 3, w - 8, h - 12, s.lg(lighter(rim, 0.2), darker(rim, 0.7)), darker(rim, 0.45), 4, h / 2.8)
    s.rect(14, 12, w - 30, h - 32, s.lg(face1, face2), darker(rim, 0.55), 2.5, h / 3.6)
    stone_specks(s, 16, 14, w - 34, h - 36, 18, seed)
    s.rect(22, 15, w - 46, (h - 32) * 0.3, '#ffffff', rx=8, extra='fill-opacity="0.3"')
    return s
save(stone_button(240, 90, '#6f7a82', '#4e585f', '#2e363c', 13), S + 'DifficultySwitch.svg', 'dark slate switch plate (the coloured difficulty word is engine text)', 'centre', 'LevelSelector difficulty')
save(stone_button(260, 130, '#7a5a3a', '#f0c860', '#c08a20', 14), S + 'StartButton.svg', 'golden stone start button in a bronze rim', 'centre', 'LevelSelector start')

def mark(yes):
    s = SVG(44, 44)
    s.circle(23, 24, 19, '#000000', extra='fill-opacity="0.28"')
    s.circle(22, 22, 19, s.rg('#8ae060', '#2f8a22') if yes else s.rg('#f08a6a', '#a0301a'), '#1a3a10' if yes else '#5a1a0a', 3)
    if yes:
        s.path('M12,22 L19,30 L32,14', None, '#ffffff', 5)
    else:
        s.path('M14,14 L30,30 M30,14 L14,30', None, '#ffffff', 5)
    return s
save(mark(True), S + 'MapInfoYes.svg', 'green tick badge', 'centre', 'MapInfoIcon.YesSprite')
save(mark(False), S + 'MapInfoNo.svg', 'red cross badge', 'centre', 'MapInfoIcon.NoSprite')

# --- battle HUD ---------------------------------------------------------------------------------

def meter():
    s = SVG(355, 44)
    s.rect(4, 8, 349, 34, '#000000', rx=17, extra='fill-opacity="0.3"')
    s.rect(2, 4, 349, 34, s.lg('#8a5a30', '#4a2a12'), '#2a1406', 3.5, 17)
    s.rect(16, 11, 319, 20, s.lg('#2a2418', '#4a4030'), '#1a1208', 2.5, 10)
    s.rect(22, 13, 307, 5, '#000000', rx=3, extra='fill-opacity="0.35"')
    return s
save(meter(), H + 'FlagMeter.svg', 'wave meter bar: wood rim around a dark groove', 'centre', 'FlagMeter back')

def meter_full():
    s = SVG(318, 20)
    s.rect(0, 0, 318, 20, s.lg('#b8f070', '#3f9a22'), '#24601a', 2, 10)
    s.rect(6, 3, 306, 5, '#ffffff', rx=3, extra='fill-opacity="0.4"')
    return s
save(meter_full(), H + 'FlagMeterFull.svg', 'wave meter fill: glossy green', 'centre', 'FlagMeter.MaskImg')

def head():
    s = SVG(56, 60)
    s.ellipse(28, 56, 20, 4, '#000000', extra='fill-opacity="0.3"')
    s.path('M10,30 C8,12 20,4 30,4 C44,4 50,16 48,32 C47,46 40,54 28,54 C16,54 11,44 10,30 Z', s.rg('#c8d8a8', '#6a8a58', 0.35, 0.3, 0.8), '#3a4a2a', 3)
    s.path('M14,14 C20,6 34,4 44,12', None, '#6a5a40', 4)   # a few hairs
    s.ellipse(22, 26, 8, 9, '#ffffff', '#3a4a2a', 2); s.circle(24, 27, 3.5, '#1a1a1a')
    s.ellipse(38, 25, 7, 8, '#ffffff', '#3a4a2a', 2); s.circle(37, 26, 3, '#1a1a1a')
    s.path('M18,42 C24,46 34,46 40,40', '#3a2a22', '#2a1a12', 2.5)
    s.rect(25, 42, 5, 5, '#f4f0d8', '#8a8060', 1)
    return s
save(head(), H + 'FlagMeterHead.svg', 'zombie head marker of the wave meter', 'centre', 'FlagMeter.Head')

def flag_cloth():
    s = SVG(37, 51)
    # the cloth hangs in the upper part of its box, from the pole side
    s.path('M2,14 C12,10 22,18 34,13 L31,26 L35,38 C22,42 12,34 2,38 Z', s.lg('#f05a3a', '#a0200e', 0, 0, 0.4, 1), '#5a1206', 2.5)
    s.path('M4,17 C12,14 20,20 30,17', None, '#ffb8a0', 2, 'stroke-opacity="0.7"')
    return s
save(flag_cloth(), H + 'LVFlag.svg', 'red pennant cloth of a big-wave flag', 'bottom left (pole side)', 'LVFlag.Flag')

def flag_pole():
    s = SVG(44, 62)
    s.ellipse(8, 60, 6, 2, '#000000', extra='fill-opacity="0.35"')
    s.rect(4, 6, 5, 56, s.lg('#c8905a', '#6b3f1e', 0, 0, 1, 0), '#3a200a', 1.5, 2)
    s.circle(6.5, 5, 4.5, s.rg('#fff0a0', '#c89a20'), '#6a4a08', 1.5)
    return s
save(flag_pole(), H + 'LVFlagStick.svg', 'thin wooden flag pole with a brass knob, standing at the left edge', 'bottom centre', 'LVFlag.Stick')

def clock():
    s = SVG(280, 120)
    s.rect(6, 12, 272, 104, '#000000', rx=26, extra='fill-opacity="0.3"')
    s.rect(3, 4, 272, 104, s.lg('#8a5a30', '#4a2a12'), '#2a1406', 4, 26)
    grain(s, 3, 4, 272, 104, 24, '#3a200a')
    s.rect(100, 18, 160, 76, s.lg('#2a2418', '#3e3424'), '#1a1208', 3, 14)
    s.circle(54, 56, 38, s.rg('#fff8e0', '#e8d0a0'), '#5a3a18', 4)
    for i in range(12):
        a = i * math.pi / 6
        s.line(54 + 30 * math.sin(a), 56 - 30 * math.cos(a), 54 + 34 * math.sin(a), 56 - 34 * math.cos(a), '#5a3a18', 3)
    s.line(54, 56, 54, 32, '#3a2a18', 5); s.line(54, 56, 72, 62, '#3a2a18', 4)
    s.circle(54, 56, 4.5, '#c84a2a', '#5a1a0a', 1.5)
    return s
save(clock(), H + 'Clock.svg', 'battle clock: wood plate, dial at the left, dark window for the digits', 'top right', 'Timetable face')

def coinbank():
    s = SVG(360, 110)
    s.rect(6, 12, 352, 94, '#000000', rx=26, extra='fill-opacity="0.3"')
    s.rect(3, 4, 352, 94, s.lg('#5a3418', '#2e1a0a'), '#1a0c04', 4, 26)
    s.rect(100, 18, 240, 66, s.lg('#2a2418', '#3e3424'), '#1a1208', 3, 14)
    # a money bag with a coin
    s.path('M24,90 C10,78 14,50 36,42 L30,30 L66,30 L60,42 C82,50 86,78 72,90 Z', s.rg('#e8c890', '#9a6a30'), '#4a2a0a', 3.5)
    s.path('M30,30 C40,24 56,24 66,30', None, '#4a2a0a', 4)
    s.circle(62, 74, 15, s.rg('#fff0a0', '#d0a020'), '#7a5a08', 3)
    s.circle(62, 74, 8, None, '#a07810', 2)
    return s
save(coinbank(), H + 'Coinbank.svg', 'money counter: dark plate with a money bag and a gold coin, window for the amount', 'bottom left', 'Coinbank counter')

def goto_button():
    s = SVG(144, 130)
    s.rect(6, 10, 136, 118, '#000000', rx=22, extra='fill-opacity="0.3"')
    s.rect(3, 3, 136, 118, s.lg(WOODL, WOODD, 0, 0, 0.3, 1), WOODO, 4, 22)
    s.rect(16, 16, 110, 70, s.lg('#9ad8f0', '#4f9a34'), '#2a1406', 3, 8)
    s.poly([(46, 100), (96, 100), (71, 116)], '#fff0c8', '#4a2a12', 3)
    return s
save(goto_button(), H + 'GoOtherMap.svg', 'yard switch button: wood plate with a picture window and a down arrow', 'centre', 'GoOtherMap buttons (plain)')
