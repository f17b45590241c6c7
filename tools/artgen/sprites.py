from lib import *
D = 'sprites/'
def checkbox(kind):
    s = SVG(50, 50)
    if kind == 'box':
        s.rect(4, 4, 42, 42, s.lg('#fff6dc', '#e2c98f'), '#6b3f1e', 4, 7)
        s.rect(9, 9, 32, 8, '#ffffff', extra='fill-opacity="0.5"', rx=3)
    elif kind == 'yes':
        s.path('M8,26 L20,38 L44,8', None, '#1f5e12', 12); s.path('M8,26 L20,38 L44,8', None, '#5ccf3a', 6)
    else:
        s.path('M10,10 L40,40 M40,10 L10,40', None, '#6e1410', 12); s.path('M10,10 L40,40 M40,10 L10,40', None, '#e84a3a', 6)
    return s
save(checkbox('box'), D + 'CheckBox.svg', 'empty check box (parchment square, brown frame)', 'centre', 'NormalSprite.CheckBox')
save(checkbox('yes'), D + 'CheckBoxYes.svg', 'green tick mark drawn in/over the check box', 'centre', 'NormalSprite.CheckBoxYes')
save(checkbox('no'), D + 'CheckBoxNo.svg', 'red cross drawn in/over the check box', 'centre', 'NormalSprite.CheckBoxNo')

def preview(kind, night):
    s = SVG(320, 180)
    if kind == 'yard':
        sky = ('#0f1438', '#34407e') if night else ('#7ecbf2', '#d4f1fd')
        gA, gB = (('#3f6a4a', '#365e42') if night else ('#7bcb45', '#69b93a'))
        s.rect(0, 0, 320, 180, s.lg(*sky))
        if night:
            for x, y in ((40, 14), (90, 26), (160, 10), (230, 22), (290, 12)): s.circle(x, y, 2.5, '#fff6d0')
            s.circle(270, 26, 12, '#fff3c4'); s.circle(276, 22, 11, sky[0])
        s.rect(0, 34, 320, 16, '#2f6e2e' if not night else '#23403a')
        for x in range(60, 260, 12): s.rect(x, 30, 7, 22, '#f4eedf' if not night else '#8e93b8', rx=2)
        for r in range(5):
            for c in range(9):
                s.rect(60 + c * 22, 52 + r * 24, 22, 24, gA if (r + c) % 2 == 0 else gB)
        s.rect(0, 0, 58, 180, '#e3c393' if not night else '#6e6a80')
        s.rect(12, 60, 30, 30, '#ffd66a' if night else '#a9dcf0', '#4a2a12', 2)
        s.rect(258, 0, 62, 180, '#6e6f75' if not night else '#3a3c5a')
        s.rect(258, 0, 18, 180, '#d4cfc4' if not night else '#7a7c98')
    else:
        sky = ('#101a30', '#2e4a5e') if night else ('#a9d7c9', '#e0f2e8')
        s.rect(0, 0, 320, 180, s.lg(*sky))
        for x in range(0, 330, 40):
            s.path('M%d,60 Q%d,10 %d,0 Q%d,20 %d,60 Z' % (x, x + 8, x + 20, x + 30, x + 36), '#2f5a3a' if not night else '#1d3330')
        s.rect(0, 50, 320, 130, s.lg('#5f8a4a', '#3f6a35') if not night else s.lg('#2e4a3e', '#1e3a32'))
        for i, (x, y, rx) in enumerate(((80, 100, 70), (220, 130, 80), (150, 160, 60))):
            s.ellipse(x, y, rx, 18, '#4fa08a' if not night else '#2a5a66', '#2a5a4a', 3)
        for x, y in ((60, 96), (110, 104), (200, 128), (250, 134), (160, 158)):
            s.path('M%d,%d a10,6 0 1,1 0.1,0 Z' % (x, y), '#6fbf52' if not night else '#3d6a50', '#2f6a2a', 2)
        for x in (20, 290, 300, 30):
            s.path('M%d,170 L%d,90 M%d,170 L%d,100' % (x, x + 4, x + 8, x + 10), None, '#3f6a2a' if not night else '#1f3a2a', 5)
            s.ellipse(x + 4, 92, 4, 12, '#7a4a2a')
        if night:
            s.circle(260, 30, 14, '#e8f0d0', extra='fill-opacity="0.8"')
            s.rect(0, 0, 320, 180, '#2a3a6a', extra='fill-opacity="0.2"')
    s.rect(2, 2, 316, 176, None, '#4a2a12', 4, 10)
    return s
for k, n in (('yard', False), ('yard', True), ('swamp', False), ('swamp', True)):
    name = ('Yard' if k == 'yard' else 'Swamp') + ('Night' if n else 'Day')
    save(preview(k, n), D + name + '.svg', 'level preview: %s by %s' % ('front yard' if k == 'yard' else 'swamp', 'night' if n else 'day'), 'centre', 'NormalSprite.' + name)

def almanac():
    s = SVG(160, 140)
    s.ellipse(84, 132, 66, 7, '#000000', extra='fill-opacity="0.25"')
    s.path('M14,22 L80,12 L146,22 L146,124 L80,132 L14,124 Z', '#3f6a25', '#24401a', 3)
    s.path('M20,18 L80,8 L80,126 L20,118 Z', s.lg('#7ecb4a', '#3f8a2a', 0, 0, 1, 1), '#24401a', 3)
    s.path('M140,18 L80,8 L80,126 L140,118 Z', s.lg('#6fbf42', '#357a22', 0, 0, 1, 1), '#24401a', 3)
    s.rect(96, 30, 36, 40, '#f3e2b8', '#6b3f1e', 3, 4)
    s.circle(114, 44, 9, '#ffd54a', '#8a6a1a', 2); s.path('M114,53 L114,64 M108,60 Q114,56 120,60', None, '#3f8a2a', 3)
    s.rect(32, 30, 36, 40, '#f3e2b8', '#6b3f1e', 3, 4)
    s.circle(50, 46, 10, '#9fb09a', '#4f5a4a', 2); s.circle(47, 44, 2, '#1a1a1a'); s.circle(53, 44, 2, '#1a1a1a')
    s.line(80, 8, 80, 126, '#24401a', 4)
    return s
save(almanac(), D + 'Almanac.svg', 'green almanac book with plant and zombie cards on the cover', 'feet: bottom centre', 'NormalSprite.Almanac (menu almanac entrance)')

def store():
    s = SVG(200, 180)
    s.ellipse(100, 172, 90, 8, '#000000', extra='fill-opacity="0.25"')
    s.rect(20, 70, 160, 96, s.lg('#c8905a', '#8a5a30'), '#4a2a12', 3, 6)
    for x in range(30, 180, 25): s.line(x, 74, x, 162, '#7a4a22', 2)
    s.rect(40, 96, 120, 44, '#3a2a1a', '#2a1a0a', 3, 4)
    for i, c in enumerate(('#ffd54a', '#e84a3a', '#5ccf3a', '#4aa0e8')):
        s.circle(58 + i * 28, 122, 10, c, darker(c, 0.6), 2)
    for i in range(7):
        c = '#e84a3a' if i % 2 == 0 else '#fff4e0'
        s.path('M%g,30 L%g,30 L%g,72 Q%g,84 %g,72 Z' % (10 + i * 26, 36 + i * 26, 36 + i * 26, 23 + i * 26, 10 + i * 26), c, '#6e1410', 3)
    s.rect(6, 18, 188, 16, '#8a5a30', '#4a2a12', 3, 5)
    s.rect(60, 2, 80, 18, '#f3e2b8', '#6b3f1e', 3, 4)  # name plate: engine may write on it
    return s
save(store(), D + 'Store.svg', 'shop stall with striped awning and goods (blank name plate on top)', 'feet: bottom centre', 'NormalSprite.Store (menu store entrance)')

def shovel():
    s = SVG(100, 100)
    s.line(22, 20, 62, 62, '#4a2a12', 12); s.line(22, 20, 62, 62, '#b07840', 7)
    s.path('M10,8 L34,8 L30,18 L14,18 Z', '#6b3f1e', '#3a200e', 3)
    s.path('M56,50 L82,58 Q96,78 90,92 Q76,98 58,84 L50,58 Z', s.lg('#e0e6ea', '#7f8a93', 0, 0, 1, 1), '#4a535b', 3)
    s.path('M60,60 L80,64', None, '#ffffff', 3, 'stroke-opacity="0.7"')
    return s
save(shovel(), D + 'Shovel.svg', 'garden shovel, steel blade and wooden handle', 'centre', 'NormalSprite.Shovel')

def moneybag():
    s = SVG(100, 110)
    s.ellipse(50, 104, 38, 6, '#000000', extra='fill-opacity="0.25"')
    s.path('M30,28 Q10,60 14,84 Q20,102 50,102 Q80,102 86,84 Q90,60 70,28 Z', s.rg('#f0d9a0', '#b08a48'), '#6b4a1e', 3)
    s.path('M34,28 Q28,14 36,8 L50,16 L64,8 Q72,14 66,28 Z', s.lg('#e8cf90', '#a8823e'), '#6b4a1e', 3)
    s.rect(30, 24, 40, 9, '#7a3a1a', '#4a200a', 3, 4)
    s.circle(50, 68, 20, s.rg('#fff2a0', '#e0a820'), '#8a5a0a', 3)
    s.path('M56,58 Q50,53 44,58 Q42,64 50,67 Q58,70 56,77 Q50,82 44,77 M50,52 L50,84', None, '#8a5a0a', 3)
    return s
save(moneybag(), D + 'MoneyBag.svg', 'tied cloth money bag with a gold coin emblem', 'feet: bottom centre', 'NormalSprite.MoneyBag (default level reward)')

def trophy():
    s = SVG(100, 120)
    s.ellipse(50, 114, 36, 6, '#000000', extra='fill-opacity="0.25"')
    s.path('M24,22 Q6,22 8,40 Q10,56 30,58 M76,22 Q94,22 92,40 Q90,56 70,58', None, '#8a5a0a', 10)
    s.path('M24,22 Q6,22 8,40 Q10,56 30,58 M76,22 Q94,22 92,40 Q90,56 70,58', None, '#f2c232', 5)
    s.path('M20,12 L80,12 Q80,64 56,72 L56,86 L44,86 L44,72 Q20,64 20,12 Z', s.lg('#fff2a0', '#d49a10', 0, 0, 1, 1), '#8a5a0a', 3)
    s.rect(30, 86, 40, 10, '#d49a10', '#8a5a0a', 3, 3)
    s.rect(22, 96, 56, 16, s.lg('#8a5a30', '#5a3210'), '#3a200a', 3, 4)
    s.path('M32,20 Q32,48 44,60', None, '#ffffff', 4, 'stroke-opacity="0.6"')
    s.path('M50,26 L54,36 L64,36 L56,42 L59,52 L50,46 L41,52 L44,42 L36,36 L46,36 Z', '#fff6c0', '#b07a10', 2)
    return s
save(trophy(), D + 'Trophy.svg', 'golden trophy cup with a star on a wooden base', 'feet: bottom centre', 'NormalSprite.Trophy')

def note():
    s = SVG(100, 110)
    s.path('M14,8 L86,12 L82,100 L10,96 Z', s.lg('#fbf2d6', '#e2cf9c'), '#8a6a3a', 3)
    s.path('M72,11 L86,12 L85,26 Z', '#d8c28a', '#8a6a3a', 2)
    for i, y in enumerate((28, 40, 52, 64)):
        s.path('M20,%d q8,-5 16,0 t16,0 t16,0 t14,0' % y if i % 2 == 0 else 'M20,%d q10,4 20,0 t20,0 t22,-2' % y, None, '#5a3a1a', 2.5)
    # green hand print
    s.ellipse(60, 84, 10, 8, '#7ea05a', '#4a6a30', 2)
    for dx, dy in ((-10, -12), (-3, -16), (4, -15), (11, -10)):
        s.ellipse(60 + dx, 84 + dy, 3.5, 6, '#7ea05a', '#4a6a30', 1.5)
    s.path('M28,78 L34,92 M34,78 L28,92', None, '#a0302a', 3)
    return s
save(note(), D + 'ZombieNote.svg', 'a scrawled paper note with a green zombie hand print', 'centre', 'NormalSprite.ZombieNote')

def taco():
    s = SVG(100, 70)
    s.ellipse(50, 64, 40, 5, '#000000', extra='fill-opacity="0.25"')
    s.path('M8,58 Q10,10 50,8 Q90,10 92,58 Z', '#6b3f1e')
    for i, c in enumerate(('#5ccf3a', '#e84a3a', '#ffd54a', '#5ccf3a')):
        s.circle(22 + i * 19, 26 - (i % 2) * 4, 11, c, darker(c, 0.6), 2)
    s.path('M8,60 Q10,18 50,16 Q90,18 92,60 Q50,44 8,60 Z', s.lg('#ffd98a', '#d8a040'), '#8a5a1a', 3)
    for x, y in ((30, 40), (52, 34), (70, 42), (44, 48)): s.circle(x, y, 2.5, '#b8803a')
    return s
save(taco(), D + 'Taco.svg', 'a crunchy taco with lettuce, tomato and cheese', 'centre', 'NormalSprite.Taco')

for i in range(3):
    s = SVG(60, 100)
    cols = ('#3f9a5a', '#2f8a6a', '#5aa04a')[i]
    for k, (x0, sway) in enumerate(((18, 10), (32, -8), (44, 6))[: 2 + (i % 2)]):
        d = 'M%d,98 Q%d,70 %d,50 Q%d,26 %d,%d' % (x0, x0 + sway, x0, x0 - sway, x0 + sway / 2, 8 + k * 10 + i * 4)
        s.path(d, None, darker(cols, 0.55), 11); s.path(d, None, cols, 6)
        s.path(d, None, lighter(cols, 0.4), 2, 'stroke-opacity="0.7"')
    save(s, D + 'Seaweed%d.svg' % (i + 1), 'seaweed strands, variant %d' % (i + 1), 'feet: bottom centre', 'NormalSprite.SeaweedSprites[%d]' % i)
