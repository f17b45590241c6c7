from lib import *
# lamp post: pole with base, the head drawn separately (lit / unlit), pivot at the foot
def lamp_post():
    s = SVG(60, 300)
    s.ellipse(30, 292, 26, 7, '#000000', extra='fill-opacity="0.0"')  # keeps the foot line in the box
    s.rect(20, 40, 20, 240, s.lg('#6a7480', '#2f353d', 0, 0, 1, 0), '#23272d', 3, 4)
    s.rect(10, 268, 40, 26, s.lg('#6a7480', '#3a414a', 0, 0, 1, 0), '#23272d', 3, 6)
    s.rect(15, 120, 30, 10, '#58616b', '#23272d', 3, 3)
    s.rect(14, 30, 32, 14, '#58616b', '#23272d', 3, 3)
    return s
save(lamp_post(), 'yard/LampPost.svg', 'street lamp pole with base (head drawn on top)', 'feet: bottom centre (30, 294)', 'FrontYard MapLights lamp')
def lamp_head(lit):
    s = SVG(80, 90)
    glass = s.rg('#fffbe0', '#ffd24a', 0.45, 0.4, 0.7) if lit else s.lg('#b9c6cf', '#6f7e8a', 0, 0, 1, 1)
    s.path('M16,22 L64,22 L56,78 L24,78 Z', glass, '#3a3520' if lit else '#2f353d', 3)
    s.line(40, 22, 40, 78, '#2f353d', 3, 'stroke-opacity="0.5"')
    s.path('M8,24 L40,4 L72,24 Z', s.lg('#6a7480', '#2f353d'), '#23272d', 3)
    s.rect(20, 76, 40, 10, '#58616b', '#23272d', 3, 3)
    if lit:
        s.ellipse(33, 40, 7, 12, '#ffffff', extra='fill-opacity="0.7"')
    return s
save(lamp_head(False), 'yard/LampHeadOff.svg', 'lamp head, unlit (day)', 'centre; sits on the pole top (bottom centre at pole y 36)', 'lamp, off')
save(lamp_head(True), 'yard/LampHeadOn.svg', 'lamp head, lit (night / dark)', 'centre; as LampHeadOff', 'lamp, on (MapLights active)')
def glow():
    s = SVG(400, 400)
    s.circle(200, 200, 200, s.rg('#ffe9a0', '#ffd060', 0.5, 0.5, 0.5, 0.75, 0.0))
    s.circle(200, 200, 70, s.rg('#fffbe8', '#ffe08a', 0.5, 0.5, 0.5, 0.8, 0.0))
    return s
save(glow(), 'yard/LampGlow.svg', 'soft warm glow disc drawn additively/over the lamp head at night', 'centre', 'lamp light glow')

def mower():
    s = SVG(130, 100)
    # handle behind the body
    s.path('M22,62 L4,10', None, '#4a3a2a', 9); s.path('M22,62 L4,10', None, '#9a7a55', 4)
    s.rect(-2, 4, 16, 10, '#2b2b2b', '#151515', 2, 4)
    # deck
    s.path('M18,80 Q18,50 48,46 L104,46 Q124,48 124,70 L124,82 Z', s.lg('#ff6a4a', '#b3261e', 0.2, 0, 0.6, 1), '#7a1a12', 3)
    s.path('M30,56 Q46,50 70,50', None, '#ffb0a0', 4, 'stroke-opacity="0.8"')
    # engine block
    s.rect(56, 24, 44, 26, s.lg('#c9d1d8', '#6f7a84'), '#3f474f', 3, 6)
    s.rect(62, 18, 32, 10, '#3a3f45', '#23272d', 3, 3)
    s.line(64, 32, 92, 32, '#4f5860', 3); s.line(64, 40, 92, 40, '#4f5860', 3)
    s.rect(100, 30, 14, 8, '#8a9299', '#3f474f', 2, 2)
    # blade guard band
    s.rect(18, 78, 108, 8, '#6f7a84', '#3f474f', 3, 3)
    # wheels
    for cx, r in ((36, 14), (108, 13)):
        s.circle(cx, 85, r, s.rg('#5a5a5a', '#1f1f1f'), '#111111', 3)
        s.circle(cx, 85, r * 0.42, '#c9d1d8', '#3f474f', 2)
    return s
save(mower(), 'yard/LawnMower.svg', 'red lawn mower facing right (drives right), body with wheels and handle', 'feet: bottom centre between the wheels (70, 98)', 'GameConf.LawnMover body')
def mshadow():
    s = SVG(130, 30)
    s.ellipse(65, 15, 60, 12, '#000000', extra='fill-opacity="0.28"')
    return s
save(mshadow(), 'yard/LawnMowerShadow.svg', 'soft ground shadow under the mower', 'centre (feet line of the mower)', 'LawnMower.Shadow')

def snow_tile():
    s = SVG(136, 163)
    s.path(blob(68, 92, 64, 62, 11, 0.08, 3), s.rg('#ffffff', '#d6e4f2', 0.35, 0.3, 0.8), '#9fb4cc', 3, 'fill-opacity="0.95"')
    for x, y in ((40, 70), (90, 110), (60, 130), (100, 64)):
        s.ellipse(x, y, 12, 5, '#c7d6e8')
    return s
save(snow_tile(), 'yard/SnowTile.svg', 'snow cover of one cell (BigSnow sprite of the Snow tile)', 'centre = cell centre', 'GameConf.Snow BigSnow')
def snow_small():
    s = SVG(136, 163)
    for x, y, r in ((40, 100, 26), (90, 70, 22), (96, 124, 20), (52, 50, 14)):
        s.circle(x, y, r, s.rg('#ffffff', '#d6e4f2'), '#9fb4cc', 3)
    return s
save(snow_small(), 'yard/SnowTileMelting.svg', 'melting snow cover of one cell: a few patches', 'centre = cell centre', 'GameConf.Snow, melting stage')
def snow_overlay():
    s = SVG(2860, 1240)
    s.rect(762, 288, 1224, 816, '#f2f7ff', extra='fill-opacity="0.35"')
    s.rect(0, 0, 540, 125, '#ffffff', extra='fill-opacity="0.9"')
    s.path('M-10,118 Q60,140 120,120 Q200,150 280,122 Q360,146 440,120 Q520,142 560,120 L560,100 L-10,100 Z', '#ffffff', '#b9c9dc', 3)
    s.rect(540, 0, 222, 1240, '#ffffff', extra='fill-opacity="0.55"')
    s.rect(2070, 0, 140, 1240, '#ffffff', extra='fill-opacity="0.55"')
    import random; rnd = random.Random(4)
    for x in range(560, 2060, 45):
        s.ellipse(x + rnd.uniform(-10, 10), 190 + rnd.uniform(-10, 10), 40, 16, '#ffffff', extra='fill-opacity="0.9"')
    for x in range(610, 2010, 34):
        s.ellipse(x + 11, 202, 14, 6, '#ffffff')
    return s
save(snow_overlay(), 'yard/FrontYardSnowOverlay.svg', 'snow scene overlay over the whole yard (whitened lawn, snow on roof, hedge, fence, paths)', 'centre = yard position', 'FrontYard.SnowScence')
def grass_blade():
    s = SVG(40, 20)
    s.path('M2,16 Q18,2 38,6 Q20,10 4,19 Z', s.lg('#9be06a', '#4f9f35'), '#3f7a22', 2)
    return s
save(grass_blade(), 'yard/FlyGrass.svg', 'one blade of grass blown by wind (particle)', 'centre', 'FrontYard.FlyGrass particle')
def lawn_thumb(left, right, lanes, top, step, water=()):
    """a yard-switch thumbnail's lawn: the house side, the far side and the checkered lanes"""
    s = SVG(140, 100)
    s.rect(3, 3, 134, 94, '#8ad35a', '#4a2a12', 4, 10)
    s.rect(3, 3, 24, 94, left, '#4a2a12', 3, 6)
    s.rect(113, 3, 24, 94, right, '#4a2a12', 3, 6)
    for r in range(lanes):
        for c in range(9):
            if (r + c) % 2 and r not in water: s.rect(28 + c * 9.4, top + r * step, 9.4, step, '#6fbf42')
    return s
def goto():
    s = lawn_thumb('#e3c393', '#6e6f75', 5, 14, 15)
    s.rect(28, 12, 85, 14, '#3f9a3a', extra='fill-opacity="0.0"')
    s.rect(3, 3, 134, 94, None, '#4a2a12', 5, 10)
    return s
save(goto(), 'yard/FrontYardGoto.svg', 'small front-yard thumbnail for the yard-switch button', 'centre', 'FrontYard.GotoSprite')
def back_goto():
    s = lawn_thumb('#a8764a', '#7cc24e', 6, 9, 14, water=(2, 3))
    s.rect(27, 35, 86, 32, '#d8cdb4', '#8a7a5a', 2, 3)
    s.rect(29, 38, 82, 26, s.lg('#7ec3f0', '#3f86c6'), None)
    for y in (44, 52, 60):
        s.path('M32,%d Q39,%d 46,%d T60,%d T74,%d T88,%d T102,%d T108,%d' % (y, y - 2, y, y, y, y, y, y),
               'none', '#d6efff', 1.5, 'stroke-opacity="0.8"')
    s.rect(3, 3, 134, 94, None, '#4a2a12', 5, 10)
    return s
save(back_goto(), 'yard/BackYardGoto.svg', 'small back-yard thumbnail (lawn and pool lanes) for the yard-switch button', 'centre', 'BackYard.GotoSprite')
def roof_goto():
    s = SVG(140, 100)
    s.rect(3, 3, 134, 94, s.lg('#bfe4f7', '#8cc8ea'), '#4a2a12', 4, 10)
    s.path('M6,94 L6,62 L62,30 L134,30 L134,94 Z', s.lg('#c4573a', '#8e3522'), '#5a2414', 3)
    for i, y in enumerate(range(40, 94, 10)):
        x0 = max(6, 62 - (y - 30) * 56 / 32) if y < 62 else 6
        s.line(x0, y, 134, y, '#6e2a18', 2, 'stroke-opacity="0.6"')
        for x in range(int(x0) + (6 if i % 2 else 0), 134, 12):
            s.line(x, y, x, y + 10 if y + 10 <= 94 else 94, '#6e2a18', 1.5, 'stroke-opacity="0.45"')
    s.rect(96, 10, 16, 22, '#9a4a33', '#5a2414', 3, 2)
    s.rect(3, 3, 134, 94, None, '#4a2a12', 5, 10)
    return s
save(roof_goto(), 'yard/RoofGoto.svg', 'small roof thumbnail (tiled slope and flat) for the yard-switch button', 'centre', 'Roof.GotoSprite')
