# Gravestones (three looks and the dirt they throw), craters (fresh and old on grass, water and
# roof tiles), the roof cleaner and its clip, the pool's glint:
#   cd tools/artgen && python3 boardobjs.py
import json, os
from lib import *

# --- gravestones: 110 x 130, feet at the bottom centre (55, 126) ------------------------------
STONE = '#a7a9a4'
def grave(kind):
    s = SVG(110, 130)
    body = s.lg(lighter(STONE, 0.35), darker(STONE, 0.72), 0, 0, 1, 1)
    edge = darker(STONE, 0.5)
    s.ellipse(55, 124, 44, 7, '#2a2418', extra='fill-opacity="0.35"')
    if kind == 0:    # rounded headstone
        s.path('M16,126 L16,46 Q16,8 55,8 Q94,8 94,46 L94,126 Z', body, edge, 3)
        s.path('M24,120 L24,48 Q24,18 55,17', None, lighter(STONE, 0.6), 4, 'stroke-opacity="0.7" stroke-linecap="round"')
        s.path('M86,50 Q86,30 74,22', None, darker(STONE, 0.6), 4, 'stroke-opacity="0.6" stroke-linecap="round"')
        s.path('M40,54 L70,54 M55,40 L55,84', None, darker(STONE, 0.55), 7, 'stroke-linecap="round"')
        s.path('M30,96 L80,96 M34,108 L76,108', None, darker(STONE, 0.62), 3.5, 'stroke-linecap="round"')
    elif kind == 1:  # cross on a plinth
        s.rect(22, 100, 66, 26, body, edge, 3, 4)
        s.path('M46,102 L46,50 L24,50 L24,34 L46,34 L46,8 L64,8 L64,34 L86,34 L86,50 L64,50 L64,102 Z',
               body, edge, 3)
        s.path('M51,14 L51,96 M30,40 L80,40', None, lighter(STONE, 0.55), 3.5, 'stroke-opacity="0.7" stroke-linecap="round"')
        s.line(28, 112, 82, 112, darker(STONE, 0.62), 3)
    else:            # leaning slab, cracked
        s.path('M20,126 L26,28 Q28,14 44,14 L76,16 Q90,18 90,32 L92,126 Z', body, edge, 3)
        s.path('M30,118 L34,32 Q36,22 46,22', None, lighter(STONE, 0.6), 4, 'stroke-opacity="0.7" stroke-linecap="round"')
        s.path('M62,18 L56,44 L66,58 L58,80', None, darker(STONE, 0.45), 3, 'stroke-linejoin="round"')
        s.path('M36,92 L78,92 M40,104 L74,104', None, darker(STONE, 0.62), 3.5, 'stroke-linecap="round"')
    # moss at the foot and a few speckles of grain
    s.path('M18,126 Q30,112 42,122 Q52,110 62,122 Q74,112 92,126 Z', s.lg('#7fae45', '#4d7a2a'), '#3f6624', 2.5)
    rnd = random.Random(kind + 3)
    for i in range(14):
        s.circle(rnd.uniform(30, 82), rnd.uniform(30, 110), rnd.uniform(1, 2.2), darker(STONE, 0.7), extra='fill-opacity="0.5"')
    return s
for k in range(3):
    save(grave(k), 'board/GraveStone%d.svg' % (k + 1),
         'gravestone look %d (%s), mossy foot' % (k + 1, ('rounded headstone', 'cross on a plinth', 'cracked slab')[k]),
         'feet: bottom centre (55, 126)', 'GraveStone.StoneSprites[%d]' % k)

def clod():
    s = SVG(30, 24)
    s.path(blob(15, 12, 12, 9, 7, 0.25, 5), s.rg('#9a7248', '#5a3e22'), '#4a321a', 2.5)
    s.circle(11, 9, 2.5, '#b8916a', extra='fill-opacity="0.8"')
    return s
save(clod(), 'board/DirtClod.svg', 'a clod of earth thrown up by a rising gravestone (particle)', 'centre', 'GraveStone dirt')

def ground_mask():
    s = SVG(140, 170)
    s.rect(0, 0, 140, 170, '#ffffff')
    return s
save(ground_mask(), 'board/GraveGround.svg', 'the ground below a rising stone (mask shape, plain)', 'top centre', 'GraveStone mask')

# --- craters: 150 x 90, centre ---------------------------------------------------------------
def crater(ground, old):
    s = SVG(150, 90)
    rim, pit = {'grass': ('#7a5634', '#3b2616'), 'water': ('#6f8a96', '#1d3a4e'), 'roof': ('#8e4a34', '#3a1a12')}[ground]
    if old:
        rim = mix(rim, '#9a8a70', 0.35); pit = mix(pit, '#5a4a3a', 0.35)
    if ground == 'water':
        s.ellipse(75, 48, 72, 38, '#bfe6f5', '#6aa4c0', 3, 'fill-opacity="0.55"')
    s.path(blob(75, 46, 68, 34, 12, 0.12, 8 if old else 4), s.rg(lighter(rim, 0.25), rim, 0.4, 0.3, 0.8), darker(rim, 0.6), 3)
    s.ellipse(75, 50, 46 if not old else 40, 22 if not old else 18, s.rg(darker(pit, 0.8), pit, 0.5, 0.6, 0.7), darker(pit, 0.5), 3)
    if ground == 'roof':
        # broken tiles around the hole
        for x, y, a in ((20, 40, -20), (128, 44, 25), (40, 76, 10), (112, 74, -15)):
            s.rect(x - 10, y - 6, 20, 12, '#b85c3e', '#6a2a1a', 2.5, 2, 'transform="rotate(%d %d %d)"' % (a, x, y))
    elif ground == 'water':
        s.path('M40,30 Q75,18 110,30', None, '#ffffff', 3, 'stroke-opacity="0.6" stroke-linecap="round"')
    else:
        rnd = random.Random(9 if old else 2)
        for i in range(7):
            s.circle(rnd.uniform(12, 138), rnd.uniform(18, 80), rnd.uniform(3, 6), darker(rim, 0.8), darker(rim, 0.5), 2)
    if not old:
        s.path('M58,38 Q75,30 92,38', None, '#3a2a1a', 3, 'stroke-opacity="0.5"')
        for x in (50, 75, 100):
            s.circle(x, 24, 4, '#5a5a5a', extra='fill-opacity="0.45"')  # smoke specks
    else:
        s.path('M60,58 Q75,66 92,58', None, lighter(pit, 0.3), 3, 'stroke-opacity="0.5"')
    return s
for ground, name in (('grass', 'Crater'), ('water', 'WaterCrater'), ('roof', 'HardCrater')):
    for old in (False, True):
        save(crater(ground, old), 'board/%s%d.svg' % (name, 2 if old else 1),
             '%s crater, %s' % (ground, 'older, settling' if old else 'fresh, smoking'), 'centre',
             'Crater.%s%d' % (name, 2 if old else 1))

# --- roof cleaner: a red cart with a sweeping brush roller -----------------------------------
def roof_cleaner():
    s = SVG(130, 100)
    s.path('M22,60 L6,12', None, '#3a3a3a', 9); s.path('M22,60 L6,12', None, '#8a8a8a', 4)
    s.rect(-2, 6, 16, 10, '#2b2b2b', '#151515', 2, 4)
    s.ellipse(100, 78, 26, 18, s.rg('#ffe07a', '#c9901c'), '#7a5410', 3)
    for a in range(0, 360, 45):
        s.line(100, 78, 100 + 22 * math.cos(math.radians(a)), 78 + 15 * math.sin(math.radians(a)), '#7a5410', 2.5)
    s.path('M16,82 Q16,44 46,40 L92,40 Q110,42 112,60 L112,82 Z', s.lg('#5aa0e0', '#1f5f9e', 0.2, 0, 0.6, 1), '#173f66', 3)
    s.path('M28,52 Q44,46 70,46', None, '#cfe6fa', 4, 'stroke-opacity="0.8" stroke-linecap="round"')
    s.rect(40, 22, 40, 20, s.lg('#e0e4e8', '#8a949e'), '#3f474f', 3, 6)
    s.circle(32, 86, 12, s.rg('#5a5a5a', '#1f1f1f'), '#111111', 3)
    s.circle(32, 86, 4, '#c9d1d8', '#3f474f', 2)
    return s
save(roof_cleaner(), 'yard/RoofCleaner.svg', 'roof cleaner: blue cart with a yellow brush roller', 'feet: bottom centre', 'RoofCleaner clip body')

def glint():
    s = SVG(40, 40)
    s.path('M20,0 L24,16 L40,20 L24,24 L20,40 L16,24 L0,20 L16,16 Z', '#ffffff', extra='fill-opacity="0.9"')
    s.circle(20, 20, 5, '#fffbe0')
    return s
save(glint(), 'yard/PoolGlint.svg', 'a four-pointed glint on the pool water (particle)', 'centre', 'BackYard.PoolSpark')

# The roof cleaner drives the lawn mower's clip with its own body picture.
root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets'))
clip = json.load(open(os.path.join(root, 'clips', 'LawnMower.json')))
for part in clip['parts']:
    if part['name'] == 'body':
        part['sprite'] = 'art/yard/RoofCleaner.svg'
with open(os.path.join(root, 'clips', 'RoofCleaner.json'), 'w') as f:
    json.dump(clip, f, indent=1); f.write('\n')
