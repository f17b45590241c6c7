from lib import *
D = 'ui/'
WOOD, WOODL, WOODD, WOODO = '#a0673a', '#c8905a', '#6b3f1e', '#4a2a12'
PARCH, PARCHD, PARCHO = '#f3e2b8', '#e2c98f', '#9a7440'

def frame(s, x, y, w, h, r=22):
    s.rect(x + 6, y + 10, w, h, '#000000', rx=r, extra='fill-opacity="0.25"')
    s.rect(x, y, w, h, s.lg(WOODL, WOOD, 0, 0, 0.3, 1), WOODO, 4, r)
    for yy in range(int(y + 26), int(y + h - 10), 34):
        s.line(x + 12, yy, x + w - 12, yy, darker(WOOD, 0.82), 2.5, 'stroke-opacity="0.6"')
    for cx, cy in ((x + 18, y + 18), (x + w - 18, y + 18), (x + 18, y + h - 18), (x + w - 18, y + h - 18)):
        s.circle(cx, cy, 6, '#d8c08a', '#5a4020', 2.5)

def parchment(s, x, y, w, h, r=14):
    s.rect(x, y, w, h, s.lg('#fbf0cf', PARCHD, 0, 0, 0.2, 1), PARCHO, 3, r)
    s.rect(x + 4, y + 4, w - 8, h * 0.18, '#ffffff', rx=r - 4, extra='fill-opacity="0.25"')

def recess(s, x, y, w, h, r=10):
    s.rect(x, y, w, h, s.lg('#d9c089', '#f3e2b8', 0, 0, 0, 0.4), '#7a5a30', 3, r)
    s.rect(x + 3, y + 3, w - 6, 8, '#7a5a30', rx=4, extra='fill-opacity="0.25"')

def plaque(s, cx, y, w, h=56):
    s.rect(cx - w / 2, y, w, h, s.lg('#8a5a30', '#5a3418'), '#3a200a', 4, 14)
    s.rect(cx - w / 2 + 8, y + 8, w - 16, h - 16, s.lg(PARCH, PARCHD), PARCHO, 2.5, 9)

def panel(w, h, title=True, recesses=(), buttons=()):
    s = SVG(w, h)
    frame(s, 4, 4 if not title else 24, w - 14, h - (18 if not title else 38))
    top = 44 if title else 24
    parchment(s, 28, top + (22 if title else 0), w - 62, h - top - (22 if title else 0) - 38)
    if title: plaque(s, (w - 10) / 2, 0, min(w * 0.55, 420), 64)
    for (x, y, rw, rh) in recesses: recess(s, x, y, rw, rh)
    for (x, y, bw, bh) in buttons:
        s.rect(x, y, bw, bh, darker(PARCHD, 0.85), rx=bh / 2.6, extra='fill-opacity="0.35"')
    return s

save(panel(800, 560), D + 'Panel.svg', 'generic dialog panel: wood frame, parchment face, title plaque on top (text by engine)', 'centre', 'UI panel / dialog background')
save(panel(600, 400, False), D + 'PanelPlain.svg', 'smaller panel without title plaque (message box)', 'centre', 'LogPanel / message box background')
# the quit / delete confirmation panel: title on plaque, content lines, warning line, two button slots
save(panel(700, 440, True, recesses=((70, 110, 560, 120),), buttons=((90, 310, 220, 80), (390, 310, 220, 80))),
     D + 'ConfirmPanel.svg', 'confirmation panel: title plaque, framed content area (content + warning line), two faint button slots', 'centre', 'ConfirmPanel (quit game, delete player)')
save(panel(700, 420, True, recesses=((80, 150, 540, 70),), buttons=((90, 300, 220, 80), (390, 300, 220, 80))),
     D + 'AddUserPanel.svg', 'new-profile dialog: title plaque, label space, input slot, error-line space, OK/cancel slots', 'centre', 'AddUser dialog')
save(panel(820, 720, True, recesses=((70, 100, 660, 440),), buttons=((60, 580, 160, 76), (240, 580, 160, 76), (420, 580, 160, 76), (600, 580, 160, 76))),
     D + 'ChooseSavePanel.svg', 'profile chooser: title plaque, list box for the player rows, four button slots (add, edit, confirm, cancel)', 'centre', 'ChooseSave panel')
save(panel(700, 460, True, recesses=((80, 140, 540, 70),), buttons=((70, 320, 170, 80), (265, 320, 170, 80), (460, 320, 170, 80))),
     D + 'EditUserPanel.svg', 'rename/delete dialog: title plaque, input slot, three button slots (rename, delete, cancel)', 'centre', 'EditUser dialog')

def button(face1, face2, rim, outline, w=240, h=80):
    s = SVG(w, h)
    s.rect(5, 9, w - 8, h - 12, '#000000', rx=h / 2.6, extra='fill-opacity="0.28"')
    s.rect(3, 3, w - 8, h - 12, s.lg(lighter(rim, 0.15), rim), outline, 3.5, h / 2.6)
    s.rect(11, 10, w - 24, h - 26, s.lg(face1, face2), darker(rim, 0.7), 2.5, h / 3.4)
    s.rect(18, 13, w - 38, (h - 26) * 0.35, '#ffffff', rx=8, extra='fill-opacity="0.35"')
    return s
save(button(PARCH, PARCHD, WOOD, WOODO), D + 'Button.svg', 'button: parchment face in a wood rim, dark-brown label space (engine brightens on hover)', 'centre', 'UI Button (normal)')
save(button('#e8f0c0', '#a8c870', '#5a8a30', '#2f4a18'), D + 'ButtonGreen.svg', 'confirm button: pale green face, green rim', 'centre', 'UI Button (confirm / yes)')
save(button('#f7d2c0', '#e09a80', '#a0402a', '#5a1a0a'), D + 'ButtonRed.svg', 'warning button: pale red face, red-brown rim', 'centre', 'UI Button (delete / no)')
save(button(PARCH, PARCHD, WOOD, WOODO, 120, 70), D + 'ButtonSmall.svg', 'small square-ish button', 'centre', 'UI Button (small)')

def inputfield():
    s = SVG(500, 70)
    s.rect(3, 3, 494, 64, s.lg('#d9c089', '#fbf0cf', 0, 0, 0, 0.5), WOODD, 4, 12)
    s.rect(9, 8, 482, 8, '#6b3f1e', rx=4, extra='fill-opacity="0.25"')
    return s
save(inputfield(), D + 'InputField.svg', 'text input box: sunken parchment strip with brown rim', 'centre', 'UI InputField')

def listrow():
    s = SVG(560, 64)
    s.rect(2, 2, 556, 60, s.lg('#ffffff', '#c8c8c8'), '#5a5a5a', 3, 10)
    s.rect(10, 6, 540, 14, '#ffffff', rx=6, extra='fill-opacity="0.4"')
    return s
save(listrow(), D + 'ListRow.svg', 'list row bar, near-white so the engine can tint it (rows: dark 30,30,44; selected green 20,180,15)', 'centre', 'SaveOption.BackGround')
s = SVG(600, 400); recess(s, 3, 3, 594, 394, 14); save(s, D + 'ListBox.svg', 'sunken parchment list area', 'centre', 'ChooseSave Content area / any list')

def close():
    s = SVG(70, 70)
    s.circle(37, 39, 31, '#000000', extra='fill-opacity="0.28"')
    s.circle(35, 35, 31, s.rg('#e8704a', '#a0301a'), '#5a1a0a', 4)
    s.path('M23,23 L47,47 M47,23 L23,47', None, '#5a1a0a', 11); s.path('M23,23 L47,47 M47,23 L23,47', None, '#fff0d8', 6)
    return s
save(close(), D + 'CloseButton.svg', 'round red-brown close button with a cream X', 'centre', 'UI close button')

def arrow(up):
    s = SVG(60, 60)
    s.rect(5, 7, 52, 52, '#000000', rx=12, extra='fill-opacity="0.25"')
    s.rect(3, 3, 52, 52, s.lg(WOODL, WOOD), WOODO, 3.5, 12)
    pts = [(29, 14), (46, 40), (12, 40)] if up else [(29, 44), (46, 18), (12, 18)]
    s.poly(pts, s.lg(PARCH, PARCHD), WOODO, 3)
    return s
save(arrow(True), D + 'ScrollUp.svg', 'wood scroll button, arrow up', 'centre', 'UI scroll up / previous page')
save(arrow(False), D + 'ScrollDown.svg', 'wood scroll button, arrow down', 'centre', 'UI scroll down / next page')

s = SVG(2400, 1200); s.rect(0, 0, 2400, 1200, '#000000', extra='fill-opacity="0.55"')
save(s, D + 'ModalDim.svg', 'modal background: black at 55 % opacity, wider than the 21.33-unit screen', 'centre', 'UIManager shared modal background')

def cb(on):
    s = SVG(56, 56)
    s.rect(4, 6, 46, 46, '#000000', rx=9, extra='fill-opacity="0.25"')
    s.rect(3, 3, 46, 46, s.lg('#fbf0cf', PARCHD), WOODD, 4, 9)
    if on:
        s.path('M11,27 L22,38 L44,10', None, WOODO, 11); s.path('M11,27 L22,38 L44,10', None, '#5ccf3a', 6)
    return s
save(cb(False), D + 'CheckBoxOff.svg', 'UI toggle box, unticked', 'centre', 'UI Toggle off')
save(cb(True), D + 'CheckBoxOn.svg', 'UI toggle box, ticked green', 'centre', 'UI Toggle on')
