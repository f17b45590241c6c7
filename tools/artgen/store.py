# The store and the almanac: python3 tools/artgen/store.py (also run by index.py).
from lib import *
import random
WOOD, WOODL, WOODD, WOODO = '#a0673a', '#c8905a', '#6b3f1e', '#4a2a12'
PARCH, PARCHD, PARCHO = '#f3e2b8', '#e2c98f', '#9a7440'
BW, BH = 2880, 1680
def bx(wx): return BW / 2 + wx * 100
def by(wy): return BH / 2 - wy * 100

def grain(s, x, y, w, h, col, n, seed):
    r = random.Random(seed)
    for i in range(n):
        yy = y + h * (i + 0.5) / n + r.uniform(-4, 4)
        s.path('M%g,%g Q%g,%g %g,%g' % (x + 6, yy, x + w / 2, yy + r.uniform(-6, 6), x + w - 6, yy), None, col, 2, 'stroke-opacity="0.35"')

def plank(s, x, y, w, h, base=WOOD, seed=1, rx=14):
    s.rect(x, y, w, h, s.lgu(lighter(base, 0.25), darker(base, 0.8), 0, y, 0, y + h), darker(base, 0.5), 4, rx)
    grain(s, x, y, w, h, darker(base, 0.6), max(2, int(h / 22)), seed)
    s.rect(x + 6, y + 5, w - 12, h * 0.22, '#ffffff', None, 0, rx * 0.6, 'fill-opacity="0.16"')

# ------------------------------------------------------------------ store
def store_backdrop():
    s = SVG(BW, BH); r = random.Random(7)
    ground = by(-4.6)
    s.rect(0, 0, BW, ground, s.lgs([(0, '#1f2a5a', 1), (0.55, '#6a4d8c', 1), (1, '#f0a060', 1)], 0, 0, 0, ground))
    for i in range(60):
        s.circle(r.uniform(0, BW), r.uniform(0, ground * 0.55), r.uniform(1.5, 3.5), '#fff8e0', None, 0, 'fill-opacity="%g"' % r.uniform(0.3, 0.9))
    s.circle(bx(-3.2), by(4.6), 60, '#fff3cc', '#e8cf90', 3)
    # Town skyline far away, then a fence and the parking lot.
    x = -20
    while x < BW:
        w = r.uniform(120, 220); h = r.uniform(160, 380)
        s.rect(x, ground - 120 - h, w, h + 140, '#3a3560', '#2a2548', 3, 6)
        for wy in range(int(ground - 100 - h), int(ground - 40), 46):
            for wx in range(int(x + 18), int(x + w - 24), 38):
                if r.random() < 0.45: s.rect(wx, wy, 18, 24, '#ffd98a', None, 0, 2, 'fill-opacity="0.8"')
        x += w + r.uniform(10, 40)
    s.rect(0, ground - 150, BW, 150, s.lgu('#8a5a34', '#6a4022', 0, ground - 150, 0, ground), WOODO, 3)
    for fx in range(0, BW, 90):
        s.path('M%d,%g L%d,%g L%d,%g L%d,%g L%d,%g Z' % (fx + 8, ground, fx + 8, ground - 170, fx + 42, ground - 200, fx + 76, ground - 170, fx + 76, ground),
               s.lgu('#b98456', '#8a5a34', fx, 0, fx + 80, 0), WOODO, 3)
    s.rect(0, ground, BW, BH - ground, s.lgu('#6e6e78', '#44444c', 0, ground, 0, BH), None)
    for lx in range(-40, BW, 340):
        s.rect(lx, ground + 160, 180, 16, '#e8e4c8', None, 0, 4, 'fill-opacity="0.7"')
    for i in range(140):
        s.circle(r.uniform(0, BW), r.uniform(ground + 8, BH), r.uniform(1, 3), '#2e2e34', None, 0, 'fill-opacity="0.5"')
    save(s, 'store/StoreBackdrop.svg', 'store area backdrop: dusk sky, town, fence, parking lot', 'centre', 'StoreArea Backdrop')

def car_body():
    s = SVG(1300, 700)
    s.ellipse(650, 675, 600, 28, '#000000', None, 0, 'fill-opacity="0.3"')
    body = 'M40,600 L40,300 Q40,250 90,240 L300,230 L380,90 Q395,60 430,60 L1180,60 Q1250,60 1255,130 L1260,600 Z'
    s.path(body, s.lgu('#f2f2ea', '#b8bcb0', 0, 60, 0, 600), '#5c5e58', 6)
    s.path('M320,235 L395,105 Q402,92 420,92 L470,92 L470,235 Z', s.lgu('#bfe6f6', '#5a9ec2', 0, 92, 0, 235), '#3c5a6a', 5)
    s.rect(40, 380, 1220, 60, '#d8462e', '#8a2a1a', 4)
    s.rect(40, 450, 1220, 26, '#f2c230', '#a07a10', 3)
    # cargo opening (the goods show through it)
    s.rect(500, 90, 720, 440, s.lgu('#3a2a22', '#1e1612', 0, 90, 0, 530), '#4a3a30', 6, 18)
    s.rect(520, 110, 680, 400, None, '#5e4a3c', 3, 12)
    for sx in (540, 1160):
        s.rect(sx, 300, 20, 210, '#6e5a48', None, 0, 4)
    s.rect(520, 300, 680, 20, s.lgu('#9a7a5a', '#6e5236', 0, 300, 0, 320), '#4a3422', 3, 4)
    for wx in (230, 1060):
        s.circle(wx, 600, 92, s.rgu('#4a4a50', '#2a2a2e', '#161618', 0.4, 0.35, 0.8), '#0e0e10', 5)
        s.circle(wx, 600, 44, s.rgu('#e6e8ea', '#a8acb0', '#70747a', 0.35, 0.3, 0.8), '#50545a', 4)
    s.ellipse(70, 330, 22, 34, '#ffe9a0', '#b89440', 3)
    s.path(body, None, '#ffffff', 3, 'stroke-opacity="0.25" transform="translate(4,4) scale(0.994)"')
    save(s, 'store/StoreCarBody.svg', 'the shop van, cargo opening at the back', 'feet (bottom centre)', 'StoreCar body')

def car_shutter():
    s = SVG(720, 440)
    s.rect(0, 0, 720, 440, s.lgu('#c85a3a', '#8c3420', 0, 0, 0, 440), '#5a2010', 6, 16)
    for y in range(30, 440, 46):
        s.rect(8, y, 704, 10, '#5a2010', None, 0, 3, 'fill-opacity="0.35"')
        s.rect(8, y - 14, 704, 6, '#ffffff', None, 0, 3, 'fill-opacity="0.15"')
    s.rect(300, 400, 120, 26, s.lgu('#e0e0e0', '#9a9a9a', 0, 400, 0, 426), '#555555', 3, 8)
    save(s, 'store/StoreCarShutter.svg', 'the van\'s roll-up shutter (pivot at its top edge)', 'top centre', 'StoreCar hatch')

def tobb_body():
    s = SVG(300, 400)
    s.ellipse(150, 392, 110, 12, '#000000', None, 0, 'fill-opacity="0.3"')
    s.path('M70,390 L80,300 L220,300 L230,390 Z', s.lgu('#4a5a8a', '#2c3658', 0, 300, 0, 390), '#1c2440', 4)
    s.path('M50,310 Q40,150 150,130 Q260,150 250,310 Z', s.lgu('#6ab0e0', '#2e6a9e', 0, 130, 0, 310), '#1e4a70', 5)
    s.path('M110,140 L150,230 L190,140 Z', '#f4f0e0', '#9a9480', 3)
    s.circle(150, 250, 8, '#f2c230', '#9a7a10', 2); s.circle(150, 282, 8, '#f2c230', '#9a7a10', 2)
    s.path('M60,300 Q150,280 240,300', None, '#ffffff', 4, 'stroke-opacity="0.25"')
    save(s, 'store/CrazyTobbBody.svg', 'the shopkeeper\'s body: shirt and trousers', 'feet', 'CrazyTobb body')

def tobb_head():
    s = SVG(280, 300)
    s.path('M60,150 Q50,270 140,285 Q230,270 220,150 Q200,90 140,90 Q80,90 60,150 Z', s.rgu('#ffe2c4', '#f4c49a', '#d69a6a', 0.4, 0.35, 0.8), '#9a6040', 5)
    s.path('M70,210 Q140,300 210,210 Q200,250 140,262 Q80,250 70,210 Z', s.lgu('#8a5a30', '#5a3a1c', 0, 210, 0, 262), '#3a2410', 3)
    s.ellipse(110, 170, 16, 20, '#ffffff', '#5a4030', 3); s.ellipse(172, 168, 18, 22, '#ffffff', '#5a4030', 3)
    s.circle(114, 174, 7, '#2a1a10'); s.circle(168, 172, 8, '#2a1a10')
    s.path('M120,222 Q140,236 164,220', None, '#6a2a1a', 4)
    # the saucepan hat
    s.path('M40,100 L240,100 L226,40 Q140,20 54,40 Z', s.lgu('#d8dce0', '#8a9096', 0, 20, 0, 100), '#4e545a', 5)
    s.rect(230, 60, 46, 14, s.lgu('#6a4022', '#3a2412', 0, 60, 0, 74), '#2a1a0c', 3, 6)
    s.path('M60,46 Q140,30 220,46', None, '#ffffff', 4, 'stroke-opacity="0.5"')
    save(s, 'store/CrazyTobbHead.svg', 'the shopkeeper\'s head with beard and saucepan hat', 'neck (bottom centre)', 'CrazyTobb head')

def tobb_arm():
    s = SVG(120, 200)
    s.path('M40,10 Q90,10 88,60 L80,150 L40,150 L30,60 Q26,10 40,10 Z', s.lgu('#6ab0e0', '#2e6a9e', 0, 0, 1, 0), '#1e4a70', 4)
    s.circle(60, 168, 28, s.rgu('#ffe2c4', '#f4c49a', '#d69a6a', 0.4, 0.35, 0.8), '#9a6040', 4)
    save(s, 'store/CrazyTobbArm.svg', 'the shopkeeper\'s waving arm', 'shoulder (top centre)', 'CrazyTobb arm')

def bubble():
    s = SVG(260, 150)
    s.path('M20,10 L240,10 Q255,10 255,25 L255,105 Q255,120 240,120 L60,120 L30,146 L38,120 L20,120 Q5,120 5,105 L5,25 Q5,10 20,10 Z',
           s.lgu('#ffffff', '#efe6cc', 0, 10, 0, 120), '#8a7a56', 3)
    save(s, 'store/TobbBubble.svg', 'the shopkeeper\'s speech bubble (text by the engine)', 'centre', 'StoreScence TobbBubble')

def price_tag():
    s = SVG(140, 56)
    s.path('M20,4 L132,4 Q136,4 136,8 L136,48 Q136,52 132,52 L20,52 L4,28 Z', s.lgu('#fff6d0', '#e8d290', 0, 4, 0, 52), '#8a6a20', 3)
    s.circle(22, 28, 5, '#8a6a20')
    save(s, 'store/PriceTag.svg', 'price tag under an article', 'centre', 'Store_PriceTag')

def sold_out():
    s = SVG(180, 80)
    s.g('rotate(-12 90 40)')
    s.rect(10, 14, 160, 52, s.lgu('#e84a3a', '#a82418', 0, 14, 0, 66), '#6a1008', 4, 8)
    s.rect(18, 20, 144, 40, None, '#ffd0c0', 3, 6)
    for x in range(36, 160, 24): s.line(x, 40, x + 10, 40, '#ffe8e0', 5)
    s.end()
    save(s, 'store/SoldOut.svg', 'sold-out stamp over an article', 'centre', 'StoreScence SoldOut')

def store_button(name, arrow):
    s = SVG(130, 90)
    s.rect(4, 6, 122, 78, s.lgu('#7ad04e', '#3a8a22', 0, 6, 0, 84), '#21561a', 4, 18)
    s.rect(12, 12, 106, 22, '#ffffff', None, 0, 10, 'fill-opacity="0.25"')
    if arrow == 'left': s.poly([(36, 45), (78, 20), (78, 70)], '#fff8e0', '#6a4a10', 3)
    elif arrow == 'right': s.poly([(94, 45), (52, 20), (52, 70)], '#fff8e0', '#6a4a10', 3)
    else:
        s.path('M92,62 Q96,26 60,26 L50,26 L50,12 L24,36 L50,60 L50,46 L60,46 Q76,46 74,62 Z', '#fff8e0', '#6a4a10', 3)
    save(s, 'store/%s.svg' % name, 'store %s button' % arrow, 'centre', 'StoreButton')

def money_panel():
    s = SVG(340, 90)
    plank(s, 4, 6, 332, 78, WOOD, 3, 20)
    s.circle(48, 45, 28, s.rgu('#fff2a0', '#f2c230', '#b88a10', 0.35, 0.3, 0.8), '#8a6408', 3)
    s.path('M40,34 Q48,28 56,34 Q48,44 56,56 Q48,62 40,56', None, '#8a6408', 4)
    s.rect(86, 20, 236, 50, '#2a1a0c', None, 0, 10, 'fill-opacity="0.55"')
    save(s, 'store/MoneyPanel.svg', 'money counter board with a coin', 'centre', 'StoreScence MoneyText')

def goods_slot():
    s = SVG(180, 180)
    s.ellipse(90, 170, 70, 9, '#000000', None, 0, 'fill-opacity="0.3"')
    plank(s, 14, 110, 152, 50, WOOD, 5, 10)
    s.rect(44, 14, 92, 120, s.lgu('#f6f0d8', '#cfc29a', 0, 14, 0, 134), '#7a6a3a', 4, 10)
    s.rect(56, 28, 68, 60, '#7ac04a', '#3a6a1a', 3, 6)
    s.circle(90, 58, 16, s.rgu('#fff6a0', '#f2c230', '#c08a10', 0.35, 0.3, 0.8), '#8a6408', 2)
    s.rect(78, 94, 24, 24, '#f2f2f2', '#3a6a1a', 2, 4); s.line(90, 98, 90, 114, '#3a8a22', 5); s.line(82, 106, 98, 106, '#3a8a22', 5)
    save(s, 'store/GoodsCardSlot.svg', 'article: an extra seed slot (a card slot with a plus)', 'centre', 'StoreGoods CardSlot')

def goods_rake():
    s = SVG(180, 180)
    s.ellipse(90, 170, 70, 9, '#000000', None, 0, 'fill-opacity="0.3"')
    s.g('rotate(-30 90 90)')
    s.rect(84, 10, 12, 150, s.lgu('#d8a060', '#8a5a2a', 0, 0, 1, 0), WOODO, 3, 5)
    s.rect(40, 140, 100, 14, s.lgu('#c8ccd0', '#7a8088', 0, 140, 0, 154), '#4a5058', 3, 4)
    for x in range(44, 140, 16): s.rect(x, 150, 8, 26, s.lgu('#c8ccd0', '#7a8088', 0, 0, 1, 0), '#4a5058', 2, 3)
    s.end()
    save(s, 'store/GoodsRake.svg', 'article: a rake', 'centre', 'StoreGoods Rack')

def goods_first_aid():
    s = SVG(180, 180)
    s.ellipse(90, 170, 70, 9, '#000000', None, 0, 'fill-opacity="0.3"')
    s.ellipse(90, 96, 62, 72, s.rgu('#e0a868', '#b07838', '#7a4a1a', 0.35, 0.3, 0.85), '#5a3410', 4)
    s.path('M52,70 Q60,60 68,72 M110,66 Q120,58 128,70', None, '#6a4018', 3)
    s.ellipse(70, 96, 10, 13, '#ffffff', '#3a2410', 2); s.ellipse(110, 96, 10, 13, '#ffffff', '#3a2410', 2)
    s.circle(72, 99, 5, '#2a1a0c'); s.circle(108, 99, 5, '#2a1a0c')
    s.rect(104, 16, 62, 62, '#ffffff', '#a02418', 4, 12)
    s.rect(127, 24, 16, 46, '#e0402e'); s.rect(112, 39, 46, 16, '#e0402e')
    save(s, 'store/GoodsFirstAid.svg', 'article: the first-aid upgrade (a nut with a cross)', 'centre', 'StoreGoods FirstAidNut')

# ------------------------------------------------------------------ almanac
def almanac_backdrop():
    s = SVG(BW, BH); r = random.Random(11)
    s.rect(0, 0, BW, BH, s.lgu('#5a3a22', '#3a2414', 0, 0, 0, BH))
    for i in range(40): grain(s, 0, i * 42, BW, 42, '#2a180a', 1, i)
    # the open book: two parchment pages and the spine
    x0, y0, x1, y1 = bx(-10.5), by(5.9), bx(10.5), by(-5.9)
    s.rect(x0 - 20, y0 - 20, x1 - x0 + 40, y1 - y0 + 40, s.lgu('#7a3a1e', '#4a200e', 0, y0, 0, y1), '#2a1006', 6, 30)
    for px, pw in ((x0, (x1 - x0) / 2), ((x0 + x1) / 2, (x1 - x0) / 2)):
        s.rect(px + 6, y0, pw - 12, y1 - y0, s.lgu(PARCH, PARCHD, px, 0, px + pw, 0), PARCHO, 3, 14)
        for i in range(24):
            s.circle(r.uniform(px + 20, px + pw - 20), r.uniform(y0 + 20, y1 - 20), r.uniform(6, 22), '#c8a870', None, 0, 'fill-opacity="0.12"')
    s.rect((x0 + x1) / 2 - 10, y0, 20, y1 - y0, s.lgu('#8a6a40', '#c8a870', 0, 0, 1, 0), None)
    save(s, 'almanac/AlmanacBackdrop.svg', 'almanac area: an open book on a wooden desk', 'centre', 'AlmanacArea Backdrop')

def title_bar(name, base, what):
    s = SVG(1200, 110)
    s.path('M40,10 L1160,10 L1190,55 L1160,100 L40,100 L10,55 Z', s.lgu(lighter(base, 0.25), darker(base, 0.7), 0, 10, 0, 100), darker(base, 0.45), 5)
    s.path('M60,22 L1140,22', None, '#ffffff', 6, 'stroke-opacity="0.3"')
    for x in (48, 1152): s.circle(x, 55, 9, '#f2d890', darker(base, 0.4), 3)
    save(s, 'almanac/%s.svg' % name, what, 'centre', 'AlmanacScence %s' % name)

def category_button(name, base, icon):
    s = SVG(420, 260)
    s.rect(8, 10, 404, 240, s.lgu(lighter(base, 0.3), darker(base, 0.75), 0, 10, 0, 250), darker(base, 0.45), 6, 26)
    s.rect(20, 20, 380, 50, '#ffffff', None, 0, 18, 'fill-opacity="0.2"')
    s.rect(26, 60, 150, 150, '#fff6dc', darker(base, 0.45), 4, 20)
    cx, cy = 101, 135
    if icon == 'plant':
        s.circle(cx, cy - 10, 40, s.rgu('#b8f07a', '#5ab83a', '#2a7a1a', 0.35, 0.3, 0.8), '#1d4f1c', 4)
        s.circle(cx + 30, cy - 10, 14, '#2a7a1a', '#1d4f1c', 3); s.rect(cx - 5, cy + 28, 10, 40, '#3a8a22', '#1d4f1c', 3)
        s.circle(cx - 10, cy - 20, 7, '#1a1a1a')
    elif icon == 'zombie':
        s.path('M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g Z' % (cx - 40, cy + 50, cx - 50, cy - 60, cx, cy - 60, cx + 50, cy - 60, cx + 40, cy + 50), s.rgu('#c0d0a0', '#8aa070', '#5a6a48', 0.35, 0.3, 0.85), '#3a4a2a', 4)
        s.circle(cx - 14, cy - 14, 12, '#ffffff', '#3a4a2a', 3); s.circle(cx + 18, cy - 10, 9, '#ffffff', '#3a4a2a', 3)
        s.circle(cx - 12, cy - 12, 4, '#1a1a1a'); s.circle(cx + 17, cy - 9, 3, '#1a1a1a')
        s.path('M%g,%g L%g,%g' % (cx - 20, cy + 24, cx + 20, cy + 20), None, '#3a2a1a', 5)
    elif icon == 'map':
        s.rect(cx - 55, cy - 45, 110, 90, '#e8d6a0', '#8a6a30', 4, 6)
        s.path('M%g,%g Q%g,%g %g,%g' % (cx - 45, cy + 30, cx, cy - 30, cx + 45, cy + 20), None, '#c03020', 5, 'stroke-dasharray="10,8"')
        s.path('M%g,%g l12,12 M%g,%g l-12,12' % (cx + 30, cy + 8, cx + 42, cy + 8), None, '#c03020', 5)
    elif icon == 'cmd':
        s.rect(cx - 55, cy - 40, 110, 80, '#2a2a34', '#6a6a7a', 4, 8)
        s.path('M%g,%g l22,16 l-22,16' % (cx - 40, cy - 18), None, '#7af07a', 6)
        s.line(cx - 6, cy + 16, cx + 30, cy + 16, '#7af07a', 6)
    elif icon == 'weather':
        s.circle(cx - 18, cy - 18, 28, s.rgu('#fff6a0', '#f2c230', '#d08a10', 0.35, 0.3, 0.8), '#a06408', 3)
        s.path(blob(cx + 12, cy + 6, 44, 26, 8, 0.12, 3), '#f4f8fc', '#8a9aaa', 4)
        for dx in (-14, 8, 30): s.line(cx + dx, cy + 40, cx + dx - 6, cy + 58, '#4a9ae0', 5)
    else:
        s.circle(cx, cy, 46, '#f2d890', '#8a6a30', 4)
        s.path('M%g,%g Q%g,%g %g,%g Q%g,%g %g,%g' % (cx - 16, cy - 14, cx - 14, cy - 34, cx + 4, cy - 32, cx + 24, cy - 26, cx + 2, cy + 4), None, '#6a4a10', 8)
        s.circle(cx + 2, cy + 24, 7, '#6a4a10')
    s.rect(196, 92, 196, 86, '#ffffff', None, 0, 16, 'fill-opacity="0.22"')
    save(s, 'almanac/%s.svg' % name, 'almanac index button: %s' % icon, 'centre', 'AlmanacAllBtn')

def small_button(name, base, kind):
    s = SVG(160, 90)
    s.rect(4, 6, 152, 78, s.lgu(lighter(base, 0.3), darker(base, 0.75), 0, 6, 0, 84), darker(base, 0.45), 4, 20)
    s.rect(14, 12, 132, 22, '#ffffff', None, 0, 10, 'fill-opacity="0.25"')
    if kind == 'next': s.poly([(112, 45), (60, 18), (60, 72)], '#fff8e0', '#5a3a10', 3)
    elif kind == 'back': s.path('M110,66 Q114,28 76,28 L66,28 L66,14 L40,38 L66,62 L66,48 L76,48 Q92,48 90,66 Z', '#fff8e0', '#5a3a10', 3)
    else:
        s.rect(48, 22, 52, 50, '#fff8e0', '#5a3a10', 3, 4); s.poly([(100, 47), (124, 47), (112, 30)], '#fff8e0', '#5a3a10', 3)
        s.line(100, 47, 124, 47, '#5a3a10', 3)
    save(s, 'almanac/%s.svg' % name, 'almanac %s button' % kind, 'centre', 'AlmanacAllBtn')

def viewer_frame(name, base, what):
    s = SVG(720, 500)
    s.path('M0,30 Q0,0 30,0 L690,0 Q720,0 720,30 L720,470 Q720,500 690,500 L30,500 Q0,500 0,470 Z M40,40 L40,460 L680,460 L680,40 Z',
           s.lgu(lighter(base, 0.3), darker(base, 0.7), 0, 0, 0, 500), darker(base, 0.45), 5, 'fill-rule="evenodd"')
    s.rect(40, 40, 640, 420, None, darker(base, 0.4), 6, 4)
    for x, y in ((20, 20), (700, 20), (20, 480), (700, 480)): s.circle(x, y, 9, '#f2d890', darker(base, 0.4), 3)
    save(s, 'almanac/%s.svg' % name, what, 'centre', 'AlmcPlantLoader frame')

def empty_slot():
    s = SVG(105, 145)
    s.rect(3, 3, 99, 139, '#d8c8a0', '#9a8058', 3, 10, 'fill-opacity="0.55"')
    s.rect(14, 14, 77, 117, None, '#b8a078', 3, 6, 'stroke-dasharray="8,6"')
    save(s, 'almanac/CardSlotEmpty.svg', 'empty almanac card slot', 'centre', 'AlmanacCardSlot')

def backdrop_day(name, night):
    s = SVG(700, 560); r = random.Random(3 + night)
    sky = ('#1a2450', '#3a3a78') if night else ('#7ac8f0', '#c8ecfa')
    s.rect(0, 0, 700, 200, s.lgu(sky[0], sky[1], 0, 0, 0, 200))
    s.rect(0, 140, 700, 70, '#7a5a3a' if not night else '#3a3050', None)
    for fx in range(0, 700, 44): s.rect(fx + 4, 120, 34, 90, '#e8dcc0' if not night else '#6a6088', '#8a7a5a', 2, 4)
    g1, g2 = ('#1e4a30', '#2a5a3a') if night else ('#5aae3a', '#74c44a')
    for i in range(5):
        for j in range(8):
            s.rect(j * 88, 210 + i * 70, 88, 70, g1 if (i + j) % 2 else g2, None)
    for i in range(80):
        x, y = r.uniform(0, 700), r.uniform(215, 560)
        s.path('M%g,%g l-4,-14 M%g,%g l5,-12' % (x, y, x + 3, y), None, '#2a6a1a' if not night else '#12301c', 2)
    if night:
        s.circle(600, 60, 30, '#f4f0d0', '#c8c0a0', 3)
    save(s, 'almanac/%s.svg' % name, 'almanac backdrop: %s lawn' % ('night' if night else 'day'), 'centre', 'AlmcPlantLoader')

def backdrop_pool(name, night):
    # tall picture: lawn in the middle, the pool below; the viewer shows one or the other
    s = SVG(720, 1200)
    sky = ('#1a2450', '#3a3a78') if night else ('#7ac8f0', '#c8ecfa')
    s.rect(0, 0, 720, 380, s.lgu(sky[0], sky[1], 0, 0, 0, 380))
    s.rect(0, 300, 720, 80, '#8a6a4a' if not night else '#3a3050')
    g1, g2 = ('#1e4a30', '#2a5a3a') if night else ('#5aae3a', '#74c44a')
    for i in range(4):
        for j in range(8): s.rect(j * 90, 380 + i * 70, 90, 70, g1 if (i + j) % 2 else g2)
    s.rect(0, 660, 720, 30, '#d8d4c8', '#8a8678', 3)
    w1, w2 = ('#1a3a6a', '#10284a') if night else ('#4ab0e8', '#2a7ac0')
    s.rect(0, 690, 720, 510, s.lgu(w1, w2, 0, 690, 0, 1200))
    for k in range(14):
        y = 720 + k * 34
        s.path('M0,%d Q90,%d 180,%d T360,%d T540,%d T720,%d' % (y, y - 10, y, y, y, y), None, '#ffffff', 3, 'stroke-opacity="0.25"')
    save(s, 'almanac/%s.svg' % name, 'almanac backdrop: %s pool, lawn above the water' % ('night' if night else 'day'), 'centre', 'AlmcPlantLoader')

def backdrop_roof():
    s = SVG(1000, 600)
    s.rect(0, 0, 1000, 600, s.lgu('#f0a060', '#f8d8a0', 0, 0, 0, 300))
    for i in range(9):
        y = 180 + i * 50
        for j in range(-1, 22):
            x = j * 52 + (26 if i % 2 else 0) - i * 18
            s.path('M%g,%g q26,34 52,0 l0,52 q-26,-34 -52,0 Z' % (x, y), '#b84a30' if (i + j) % 3 else '#a03a24', '#6a2010', 2)
    s.rect(820, 60, 80, 160, '#8a3a2a', '#4a1a10', 4, 4)
    save(s, 'almanac/AlmanacRoof.svg', 'almanac backdrop: roof tiles at sunset', 'centre', 'AlmcPlantLoader')

def backdrop_swamp():
    s = SVG(1400, 1200); r = random.Random(9)
    s.rect(0, 0, 1400, 1200, s.lgu('#4a6a3a', '#2a3a22', 0, 0, 0, 1200))
    for i in range(30):
        s.path(blob(r.uniform(0, 1400), r.uniform(0, 1200), r.uniform(60, 160), r.uniform(30, 70), 8, 0.2, i), '#3a5a5a', None, 0, 'fill-opacity="0.6"')
    for i in range(120):
        x, y = r.uniform(0, 1400), r.uniform(0, 1200)
        s.path('M%g,%g q-4,-24 -10,-36 M%g,%g q2,-20 8,-30' % (x, y, x + 4, y), None, '#6a8a3a', 3)
    save(s, 'almanac/AlmanacSwamp.svg', 'almanac backdrop: swamp with reeds and pools', 'centre', 'AlmcPlantLoader')

def page_board():
    s = SVG(1800, 900)
    s.rect(6, 6, 1788, 888, s.lgu('#fbf0d2', '#ead5a0', 0, 0, 0, 900), PARCHO, 5, 30)
    s.rect(30, 30, 1740, 840, None, '#c8a870', 3, 20, 'stroke-dasharray="14,10"')
    save(s, 'almanac/AlmanacPageBoard.svg', 'parchment board of the fixed almanac pages', 'centre', 'AlmanacScence pages')

for f in (store_backdrop, car_body, car_shutter, tobb_body, tobb_head, tobb_arm, bubble, price_tag, sold_out, money_panel,
          goods_slot, goods_rake, goods_first_aid, almanac_backdrop, empty_slot, backdrop_roof, backdrop_swamp, page_board):
    f()
store_button('StoreBack', 'back'); store_button('StorePrev', 'left'); store_button('StoreNext', 'right')
title_bar('Bar2', '#8a5a2a', 'almanac title bar of the index (wood)')
title_bar('Bar3', '#5a3a1a', 'almanac title bar of the gold pages (dark wood)')
title_bar('Bar4', '#3a5a2a', 'almanac title bar of the zombie page (mossy)')
for n, c, i in (('BtnPlants', '#4a9a3a', 'plant'), ('BtnZombies', '#6a7a5a', 'zombie'), ('BtnMaps', '#b8863a', 'map'),
                ('BtnCmds', '#4a5a7a', 'cmd'), ('BtnWeather', '#3a8ac0', 'weather'), ('BtnOther', '#9a5a9a', 'other')):
    category_button(n, c, i)
small_button('BtnNext', '#4a9a3a', 'next'); small_button('BtnBack', '#b8863a', 'back'); small_button('BtnLeave', '#a04a3a', 'leave')
viewer_frame('PlantFrame', '#5a9a3a', 'entry viewer frame for plants (green)')
viewer_frame('ZombieFrame', '#6a5a4a', 'entry viewer frame for zombies (brown)')
backdrop_day('AlmanacDay', False); backdrop_day('AlmanacNight', True)
backdrop_pool('AlmanacPool', False); backdrop_pool('AlmanacPoolNight', True)
