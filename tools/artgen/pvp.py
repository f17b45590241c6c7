# The player-versus-player lobby, the spectator board, the battle roster's mirror bank and cell
# selector, and the targets' wear: python3 tools/artgen/pvp.py writes them and their rows of
# assets/art/INDEX.md.
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import *
import runpy
ui = runpy.run_path(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'ui.py'))
panel, recess = ui['panel'], ui['recess']
FIRST = len(INDEX)
RED, BLUE = '#d04a3a', '#3a6ad0'
WOOD, WOODL, WOODO = '#a0673a', '#c8905a', '#4a2a12'

# Lobby panel: title plaque, mode row (four buttons), the mode display (two side pictures), the
# two team columns of three name slots, the card counter, and the bottom buttons.
s = panel(1100, 760, True, recesses=((60, 100, 980, 96), (60, 214, 300, 190), (740, 214, 300, 190),
                                    (380, 214, 340, 190), (60, 422, 470, 220), (570, 422, 470, 220)))
s.rect(60, 422, 470, 40, RED, rx=12, extra='fill-opacity="0.55"')
s.rect(570, 422, 470, 40, BLUE, rx=12, extra='fill-opacity="0.55"')
save(s, 'ui/PvPLobbyPanel.svg', 'versus lobby: title plaque, mode row, mode display with two side pictures and the card counter, red and blue team columns, button row',
     'centre', 'PvPSelector panel (StartPage, SettingPage)')


# The settings page's own face: the title plaque and one box for each of its four rows (time,
# start sun, sky sun, sky moon), so none of the start page's boxes show behind its fields.
s = panel(1100, 760, True, recesses=((60, 118, 980, 94), (60, 218, 980, 94), (60, 328, 980, 94),
                                    (60, 428, 980, 94)))
save(s, 'ui/PvPSettingsPanel.svg', 'versus lobby settings page: title plaque, four row boxes (start time, start sun, sky sun, sky moon)',
     'centre', 'PvPSelector SettingPage')


def team_slot(col):
    s = SVG(440, 52)
    s.rect(3, 3, 434, 46, s.lg('#f8ecd0', '#e6d2a4'), darker(col, 0.6), 3, 12)
    s.rect(3, 3, 16, 46, col, rx=6)
    return s
save(team_slot(RED), 'ui/TeamSlotRed.svg', 'name slot of the red team: parchment strip with a red edge', 'centre', 'PvPSelector.RedNameTexts')
save(team_slot(BLUE), 'ui/TeamSlotBlue.svg', 'name slot of the blue team: parchment strip with a blue edge', 'centre', 'PvPSelector.BlueNameTexts')


def leaf(s, cx, cy, k=1.0):
    s.path('M%g,%g q%g,%g %g,%g q%g,%g %g,%g Z' % (cx, cy + 60 * k, -70 * k, -40 * k, 0, -120 * k, 70 * k, 40 * k, 0, 120 * k),
           s.lg('#8fdc5a', '#3f9a2a'), '#2a6a1a', 4)
    s.line(cx, cy + 60 * k, cx, cy - 50 * k, '#2a6a1a', 3)


def zhead(s, cx, cy, k=1.0):
    s.circle(cx, cy, 52 * k, s.rg('#b8c8a0', '#7f9470'), '#3a4a30', 4)
    s.circle(cx - 18 * k, cy - 8 * k, 13 * k, '#ffffff', '#3a4a30', 2.5)
    s.circle(cx + 20 * k, cy - 6 * k, 10 * k, '#ffffff', '#3a4a30', 2.5)
    s.circle(cx - 16 * k, cy - 6 * k, 4 * k, '#202020')
    s.circle(cx + 21 * k, cy - 4 * k, 3.5 * k, '#202020')
    s.path('M%g,%g q%g,%g %g,0' % (cx - 24 * k, cy + 24 * k, 24 * k, 14 * k, 48 * k), None, '#3a2020', 4)
    s.rect(cx - 8 * k, cy + 27 * k, 9 * k, 9 * k, '#f0f0e0', '#3a4a30', 1.5)


for name, what, draw in (('Plant', 'a broad green leaf', lambda s: leaf(s, 100, 100)),
                         ('Zombie', 'a grey-green zombie head', lambda s: zhead(s, 100, 100)),
                         ('PlantAndZombie', 'a leaf behind a small zombie head', lambda s: (leaf(s, 70, 90, 0.8), zhead(s, 125, 120, 0.6)))):
    s = SVG(200, 200)
    s.circle(100, 100, 94, s.rg('#fff8e0', '#e8d8a8'), '#8a6a3a', 5)
    draw(s)
    save(s, 'ui/PvPMode%s.svg' % name, 'mode display side picture: %s on a parchment disc' % what, 'centre', 'PvPSelector.%s' % name)

# Spectator board on the start scene: a small plank board with a routed title slot, three name
# slots and the join slot.
s = SVG(300, 340)
s.rect(4, 4, 292, 332, s.lg(WOODL, WOOD, 0, 0, 0.3, 1), WOODO, 4, 18)
for y in (84, 148, 212, 276):
    s.line(14, y, 286, y + 1, darker(WOOD, 0.75), 2, 'stroke-opacity="0.5"')
for (y, h) in ((16, 58), (92, 48), (156, 48), (220, 48)):
    s.rect(20, y, 260, h, s.lg('#f3e2b8', '#e2c98f'), '#7a5428', 2.5, 10)
s.rect(60, 280, 180, 46, s.lg('#3a4048', '#22262c'), '#101214', 2.5, 16)
for cx, cy in ((16, 16), (284, 16), (16, 324), (284, 324)):
    s.circle(cx, cy, 6, s.rg('#d8d0c0', '#7a7060'), '#3a3020', 1.5)
save(s, 'startscene/SpectatorPanel.svg', 'spectator board: plank board with a title slot, three name slots and a dark join slot', 'centre', 'SpectatorList panel (NameList, JoinBtn)')

# The mirror bank behind another player's cards, and the cell selector on the board.
s = SVG(500, 90)
s.rect(3, 3, 494, 84, s.lg('#8a5a30', '#5a3416'), '#2a1606', 3, 12)
s.rect(10, 10, 480, 70, '#000000', rx=8, extra='fill-opacity="0.25"')
save(s, 'ui/MirrorBank.svg', "another player's seed bank: dark plank strip behind the mirrored card slots (stretched to the slots)", 'centre', 'OnlineSeedBank')
s = SVG(140, 150)
for (x1, y1, x2, y2) in ((8, 8, 40, 8), (8, 8, 8, 40), (132, 8, 100, 8), (132, 8, 132, 40),
                         (8, 142, 40, 142), (8, 142, 8, 110), (132, 142, 100, 142), (132, 142, 132, 110)):
    s.line(x1, y1, x2, y2, '#ffffff', 9)
    s.line(x1, y1, x2, y2, '#ffd84a', 5)
save(s, 'ui/GridSeletor.svg', "a teammate's cell selector: four bright corner brackets", 'bottom left', 'PlayerShow.GridSeletor')


def wear(level):
    s = SVG(140, 220)
    if level == 1:  # intact: a fresh varnish gleam and two nail heads
        s.path('M22,52 A52,52 0 0 1 60,16', None, '#ffffff', 5, 'stroke-opacity="0.5"')
        for cx, cy in ((70, 132), (70, 196)):
            s.circle(cx, cy, 4, '#d8d0c0', '#3a3020', 1.5)
        return s
    cracks = [('M70,70 L52,40 L44,18', 4), ('M70,70 L100,58 L126,50', 4), ('M70,70 L86,104 L90,128', 4)]
    if level == 3:
        cracks += [('M70,70 L34,82 L12,92', 5), ('M52,40 L28,36', 3), ('M100,58 L112,84', 3), ('M64,150 L76,170 L66,196', 4)]
    for d, w in cracks:
        s.path(d, None, '#2a1a10', w + 2)
        s.path(d, None, '#f8f0e0', max(1, w - 3), 'stroke-opacity="0.6"')
    if level == 3:  # a chipped rim and splinters at the foot
        s.path('M118,28 L132,44 L122,48 Z', '#5a3a1a', '#2a1a10', 2)
        for x, a in ((48, -30), (88, 25), (70, 0)):
            s.path('M%g,216 l%g,-22 l6,2 Z' % (x, a / 3), '#a07040', '#4a2a12', 2)
    return s


for lv, what in ((1, 'intact: a varnish gleam and two nail heads'), (2, 'damaged: three cracks from the bullseye'),
                 (3, 'badly damaged: many cracks, a chipped rim and splinters at the foot')):
    save(wear(lv), 'swamp/PvPTargetWear%d.svg' % lv, 'target wear over the board, %s' % what, 'feet: bottom centre', 'PvPTarget.State%d' % lv)

if __name__ == '__main__':
    index = os.path.join(OUT, 'INDEX.md')
    lines = open(index).read().split('\n')
    mine = {r[0] for r in INDEX[FIRST:]}
    lines = [l for l in lines if not any(l.startswith('| %s |' % p) for p in mine)]
    rows = ['| %s | %s | %s | %s | %s |' % r for r in INDEX[FIRST:]]
    last = max(i for i, l in enumerate(lines) if l.startswith('| ui/'))
    lines[last + 1:last + 1] = rows
    open(index, 'w').write('\n'.join(lines))
