# The chat pieces: the chat box, the backing strip of one chat line and the touch chat button.
# python3 tools/artgen/chat.py writes them and their rows of assets/art/INDEX.md.
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import *
FIRST = len(INDEX)
D = 'ui/'
WOOD, WOODL, WOODD, WOODO = '#a0673a', '#c8905a', '#6b3f1e', '#4a2a12'


def chatbox():
    """A wooden frame round a dark glass pane for the log, and a sunken slot for the input."""
    s = SVG(780, 540)
    s.rect(8, 12, 766, 522, '#000000', rx=24, extra='fill-opacity="0.25"')
    s.rect(3, 3, 766, 522, s.lg(WOODL, WOOD, 0, 0, 0.3, 1), WOODO, 4, 24)
    for yy in range(24, 520, 30):
        s.line(16, yy, 756, yy + 2, darker(WOOD, 0.82), 2.5, 'stroke-opacity="0.55"')
    for cx, cy in ((20, 20), (752, 20), (20, 508), (752, 508)):
        s.circle(cx, cy, 6, '#d8c08a', '#5a4020', 2.5)
    # The log's pane: dark, a little see-through, with a highlight along its top edge.
    s.rect(24, 24, 732, 412, s.lg('#2a1a10', '#120a06'), '#3a200a', 4, 14, 'fill-opacity="0.82"')
    s.rect(30, 28, 720, 10, '#ffffff', rx=5, extra='fill-opacity="0.12"')
    s.rect(28, 420, 724, 12, '#000000', rx=6, extra='fill-opacity="0.25"')
    # The input's slot under it.
    s.rect(24, 444, 732, 72, s.lg('#4a2a12', '#6b3f1e'), '#3a200a', 3, 14)
    return s


save(chatbox(), D + 'ChatBox.svg', 'chat box: wooden frame round a dark glass pane (the log, 400 high) over a sunken slot for the input',
     'bottom-left (laid out by its rect)', 'UIManager.ChatBox (ChatTextGroup view, chat InputField)')


def chatline():
    """One line's backing: a soft dark strip, lighter at its top edge, fading out to the right."""
    s = SVG(720, 50)
    s.rect(0, 2, 720, 46, s.lg('#120a06', '#120a06', 0, 0, 1, 0, 0.62, 0.12), rx=12)
    s.rect(6, 4, 560, 6, s.lg('#ffffff', '#ffffff', 0, 0, 1, 0, 0.16, 0), rx=3)
    return s


save(chatline(), D + 'ChatLine.svg', 'chat line backing: soft dark strip fading to the right, so white letters read over any yard',
     'bottom-left (stretched to the line)', 'ChatText (log and outside lines)')


def chatbutton():
    """The touch chat button: a wood plate with a parchment face and a speech bubble at its left."""
    s = SVG(180, 90)
    s.rect(6, 10, 170, 76, '#000000', rx=18, extra='fill-opacity="0.28"')
    s.rect(3, 3, 170, 76, s.lg(WOODL, WOOD, 0, 0, 0.2, 1), WOODO, 4, 18)
    s.rect(12, 11, 152, 60, s.lg('#fbf0cf', '#e2c98f'), '#9a7440', 2.5, 12)
    s.rect(16, 14, 144, 12, '#ffffff', rx=6, extra='fill-opacity="0.3"')
    # The bubble: a rounded cloud with a tail, three dots inside.
    s.path('M22,26 Q22,18 32,18 L50,18 Q60,18 60,26 L60,42 Q60,50 50,50 L36,50 L26,60 L28,50 Q22,50 22,42 Z',
           s.lg('#ffffff', '#d8e8f0'), '#4a6a80', 3)
    for cx in (32, 41, 50):
        s.circle(cx, 34, 3.2, '#4a6a80')
    return s


save(chatbutton(), D + 'ChatButton.svg', 'touch chat button: wood plate, parchment face, a speech bubble at the left (label drawn by the engine)',
     'centre', 'UIManager.OpenChatButton')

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
