# The LAN play pieces: the host and join dialogs and the battle roster's entries.
# python3 tools/artgen/lan.py writes them and their rows of assets/art/INDEX.md.
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import *
import runpy
# The interface kit's panel and field recess (running it writes its own files again, unchanged).
ui = runpy.run_path(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'ui.py'))
panel, recess = ui['panel'], ui['recess']
FIRST = len(INDEX)
D = 'ui/'
WOOD, WOODL, WOODD, WOODO = '#a0673a', '#c8905a', '#6b3f1e', '#4a2a12'


def plug(s, cx, cy, r=30):
    """A small network plug carved into the parchment beside a field: two prongs and a cable."""
    s.path('M%g,%g q-30,10 -50,-4' % (cx - r * 0.6, cy + r * 0.2), None, '#7a5a30', 6, 'stroke-opacity="0.55"')
    s.rect(cx - r * 0.6, cy - r * 0.45, r * 1.2, r * 0.9, s.lg('#c8a060', '#8a6030'), '#5a3a18', 3, 6)
    for dy in (-0.22, 0.22):
        s.rect(cx + r * 0.6, cy + r * dy - 4, r * 0.5, 8, s.lg('#e8e0c8', '#a8a090'), '#5a5040', 2, 3)


# Host dialog: title, two labelled fields (address, port), confirm and close.
s = panel(700, 460, True, recesses=((250, 112, 380, 70), (250, 208, 380, 70)),
          buttons=((90, 330, 220, 80), (390, 330, 220, 80)))
plug(s, 72, 147, 24)
save(s, D + 'HostGamePanel.svg',
     'host dialog: title plaque, two label spaces with input slots (address, port), confirm/close slots',
     'centre', 'LAN host dialog (IpInput, PortInput)')

# Join dialog: title, one field (host:port), a hint line, confirm and close.
s = panel(700, 420, True, recesses=((80, 140, 540, 70),), buttons=((90, 300, 220, 80), (390, 300, 220, 80)))
plug(s, 620, 95, 24)
save(s, D + 'JoinGamePanel.svg', 'join dialog: title plaque, label space, one input slot (host:port), confirm/close slots',
     'centre', 'LAN join dialog (JoinIpInput)')


def entry():
    """One player of the battle roster: a short wooden plate with a round socket for the ready mark."""
    s = SVG(320, 64)
    s.rect(5, 9, 310, 50, '#000000', rx=16, extra='fill-opacity="0.28"')
    s.rect(3, 3, 310, 52, s.lg(WOODL, WOOD, 0, 0, 0.2, 1), WOODO, 3.5, 16)
    for yy in (18, 32, 44):
        s.line(60, yy, 300, yy + 1, darker(WOOD, 0.8), 2, 'stroke-opacity="0.5"')
    s.rect(58, 10, 244, 38, s.lg('#f3e2b8', '#e2c98f'), '#9a7440', 2.5, 10)
    s.rect(62, 12, 236, 10, '#ffffff', rx=5, extra='fill-opacity="0.3"')
    s.circle(30, 29, 19, s.rg('#4a2a12', '#2a1606'), '#2a1606', 2)
    s.circle(30, 29, 15, '#1a0e04', extra='fill-opacity="0.6"')
    return s


save(entry(), D + 'RosterEntry.svg', 'battle roster entry: wooden plate with a parchment name strip and a round socket for the ready mark',
     'centre', 'BattlePlayerList entry (PlayerShow)')


def mark():
    """The ready mark: a near-white glass bead the engine tints (green ready, orange not, grey watching)."""
    s = SVG(40, 40)
    s.circle(20, 21, 16, s.rg('#ffffff', '#b8b8b8', 0.35, 0.3, 0.75), '#606060', 3)
    s.ellipse(14, 14, 6, 4, '#ffffff', extra='fill-opacity="0.8" transform="rotate(-30 14 14)"')
    s.path('M8,27 Q20,36 32,27', None, '#ffffff', 2, 'stroke-opacity="0.45"')
    return s


save(mark(), D + 'ReadyMark.svg', 'ready mark: near-white glass bead, tinted by the engine (green ready, orange not ready, grey spectator)',
     'centre', 'PlayerShow.State')

if __name__ == '__main__':
    # Run alone: add or refresh these rows of the index without rewriting the others.
    index = os.path.join(OUT, 'INDEX.md')
    lines = open(index).read().split('\n')
    mine = {r[0] for r in INDEX[FIRST:]}
    lines = [l for l in lines if not any(l.startswith('| %s |' % p) for p in mine)]
    rows = ['| %s | %s | %s | %s | %s |' % r for r in INDEX[FIRST:]]
    last = max(i for i, l in enumerate(lines) if l.startswith('| ui/'))
    lines[last + 1:last + 1] = rows
    open(index, 'w').write('\n'.join(lines))
