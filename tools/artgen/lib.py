import os, math, random
OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art"))
INDEX = []  # (path, what, size, pivot, object)

def darker(hexc, f=0.6):
    h = hexc.lstrip('#'); r, g, b = (int(h[i:i+2], 16) for i in (0, 2, 4))
    return '#%02x%02x%02x' % (int(r*f), int(g*f), int(b*f))
def lighter(hexc, f=0.35):
    h = hexc.lstrip('#'); r, g, b = (int(h[i:i+2], 16) for i in (0, 2, 4))
    return '#%02x%02x%02x' % tuple(int(v + (255-v)*f) for v in (r, g, b))
def mix(a, b, t):
    a = a.lstrip('#'); b = b.lstrip('#')
    ra = [int(a[i:i+2], 16) for i in (0, 2, 4)]; rb = [int(b[i:i+2], 16) for i in (0, 2, 4)]
    return '#%02x%02x%02x' % tuple(int(x + (y-x)*t) for x, y in zip(ra, rb))

class SVG:
    def __init__(self, w, h):
        self.w, self.h = w, h; self.defs = []; self.body = []; self.n = 0
    def lg(self, c1, c2, x1=0, y1=0, x2=0, y2=1, o1=1, o2=1):
        self.n += 1; gid = 'g%d' % self.n
        self.defs.append('<linearGradient id="%s" x1="%g%%" y1="%g%%" x2="%g%%" y2="%g%%"><stop offset="0" stop-color="%s" stop-opacity="%g"/><stop offset="1" stop-color="%s" stop-opacity="%g"/></linearGradient>' % (gid, x1*100, y1*100, x2*100, y2*100, c1, o1, c2, o2))
        return 'url(#%s)' % gid
    def rg(self, c1, c2, cx=0.35, cy=0.3, r=0.8, o1=1, o2=1):
        self.n += 1; gid = 'g%d' % self.n
        self.defs.append('<radialGradient id="%s" cx="%g%%" cy="%g%%" r="%g%%" fx="%g%%" fy="%g%%"><stop offset="0" stop-color="%s" stop-opacity="%g"/><stop offset="1" stop-color="%s" stop-opacity="%g"/></radialGradient>' % (gid, cx*100, cy*100, r*100, cx*100, cy*100, c1, o1, c2, o2))
        return 'url(#%s)' % gid
    def lgu(self, c1, c2, x1, y1, x2, y2, o1=1, o2=1):
        self.n += 1; gid = 'g%d' % self.n
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%g" y1="%g" x2="%g" y2="%g"><stop offset="0" stop-color="%s" stop-opacity="%g"/><stop offset="1" stop-color="%s" stop-opacity="%g"/></linearGradient>' % (gid, x1, y1, x2, y2, c1, o1, c2, o2))
        return 'url(#%s)' % gid
    def add(self, s): self.body.append(s); return self
    def _st(self, fill, stroke, sw, extra):
        a = ' fill="%s"' % fill if fill else ' fill="none"'
        if stroke: a += ' stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (stroke, sw)
        return a + (' ' + extra if extra else '')
    def rect(self, x, y, w, h, fill, stroke=None, sw=3, rx=0, extra=''):
        return self.add('<rect x="%g" y="%g" width="%g" height="%g"%s%s/>' % (x, y, w, h, ' rx="%g"' % rx if rx else '', self._st(fill, stroke, sw, extra)))
    def circle(self, cx, cy, r, fill, stroke=None, sw=3, extra=''):
        return self.add('<circle cx="%g" cy="%g" r="%g"%s/>' % (cx, cy, r, self._st(fill, stroke, sw, extra)))
    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, sw=3, extra=''):
        return self.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g"%s/>' % (cx, cy, rx, ry, self._st(fill, stroke, sw, extra)))
    def path(self, d, fill, stroke=None, sw=3, extra=''):
        return self.add('<path d="%s"%s/>' % (d, self._st(fill, stroke, sw, extra)))
    def poly(self, pts, fill, stroke=None, sw=3, extra=''):
        return self.add('<polygon points="%s"%s/>' % (' '.join('%g,%g' % p for p in pts), self._st(fill, stroke, sw, extra)))
    def line(self, x1, y1, x2, y2, stroke, sw=3, extra=''):
        return self.add('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g" stroke-linecap="round" %s/>' % (x1, y1, x2, y2, stroke, sw, extra))
    def g(self, transform): self.body.append('<g transform="%s">' % transform); return self
    def end(self): self.body.append('</g>'); return self
    def text(self):
        d = '<defs>%s</defs>' % ''.join(self.defs) if self.defs else ''
        return '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %g %g">\n%s\n%s\n</svg>\n' % (self.w, self.h, d, '\n'.join(self.body))

def save(s, rel, what, pivot, obj):
    p = os.path.join(OUT, rel); os.makedirs(os.path.dirname(p), exist_ok=True)
    t = s.text()
    assert '<text' not in t and 'class=' not in t and 'filter' not in t and 'mask' not in t.replace('Mask', '')
    open(p, 'w').write(t)
    INDEX.append((rel, what, '%g x %g' % (s.w/100, s.h/100), pivot, obj))

def blob(cx, cy, rx, ry, n=9, jit=0.18, seed=1):
    """closed bumpy outline made of quadratic arcs (clouds, bushes)."""
    rnd = random.Random(seed); pts = []
    for i in range(n):
        a = 2*math.pi*i/n; k = 1 + rnd.uniform(-jit, jit)
        pts.append((cx + rx*k*math.cos(a), cy + ry*k*math.sin(a)))
    d = 'M%g,%g ' % ((pts[0][0]+pts[-1][0])/2, (pts[0][1]+pts[-1][1])/2)
    for i in range(n):
        p = pts[i]; q = pts[(i+1) % n]
        # bulge outward
        mx, my = (p[0]+q[0])/2, (p[1]+q[1])/2
        d += 'Q%g,%g %g,%g ' % (p[0] + (p[0]-cx)*0.25, p[1] + (p[1]-cy)*0.25, mx, my)
    return d + 'Z'

def _stops(stops):
    return ''.join('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>' % (o, c, a) for o, c, a in stops)
def _svg_lgs(self, stops, x1, y1, x2, y2):
    """Linear gradient with several (offset, colour, opacity) stops, in user space."""
    self.n += 1; gid = 'g%d' % self.n
    self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%g" y1="%g" x2="%g" y2="%g">%s</linearGradient>' % (gid, x1, y1, x2, y2, _stops(stops)))
    return 'url(#%s)' % gid
def _svg_rgu(self, c1, c2, c3, cx, cy, r):
    """Radial gradient in user space: c1 at the centre, c2 half way, c3 at the rim."""
    self.n += 1; gid = 'g%d' % self.n
    self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%g" cy="%g" r="%g" fx="%g" fy="%g">%s</radialGradient>' % (gid, cx, cy, r, cx, cy, _stops([(0, c1, 1), (0.5, c2, 1), (1, c3, 1)])))
    return 'url(#%s)' % gid
def _svg_rgus(self, stops, cx, cy, r):
    self.n += 1; gid = 'g%d' % self.n
    self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%g" cy="%g" r="%g" fx="%g" fy="%g">%s</radialGradient>' % (gid, cx, cy, r, cx, cy, _stops(stops)))
    return 'url(#%s)' % gid
SVG.lgs = _svg_lgs; SVG.rgu = _svg_rgu; SVG.rgus = _svg_rgus
