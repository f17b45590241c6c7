# The mushrooms' projectiles and effects: the spore puff and its trail, the puff's burst, the
# fume-shroom's cloud (a clip of billowing lobes along the lane), the gloom-shroom's ring of
# fume, the gravebuster's stone chips. 100 user units = 1 world unit.
# Regenerate: python3 tools/artgen/shroomfx.py
import json, math, os, random
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "art", "projectiles")
CLIPS = os.path.join(ROOT, "assets", "clips")


def svg(name, w, h, body, defs=""):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %g %g">\n' % (w, h))
        if defs:
            f.write("<defs>\n%s</defs>\n" % defs)
        f.write(body)
        f.write("</svg>\n")


def radial(id, stops, cx=0.35, cy=0.3, r=0.75):
    s = '<radialGradient id="%s" cx="%g" cy="%g" r="%g">' % (id, cx, cy, r)
    for off, col, *op in stops:
        s += '<stop offset="%g" stop-color="%s"%s/>' % (off, col, ' stop-opacity="%g"' % op[0] if op else "")
    return s + "</radialGradient>\n"


def cloud_path(cx, cy, rx, ry, lobes, seed, bump=0.22):
    """one merged outline of a puffy cloud: lobes bulging out of an ellipse (no inner lines)."""
    rnd = random.Random(seed)
    pts = []
    n = lobes * 2
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1.0 + (bump if i % 2 == 0 else -bump * 0.4) * rnd.uniform(0.7, 1.2)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    d = "M%.1f,%.1f " % ((pts[0][0] + pts[-1][0]) / 2, (pts[0][1] + pts[-1][1]) / 2)
    for i in range(n):
        p, q = pts[i], pts[(i + 1) % n]
        d += "Q%.1f,%.1f %.1f,%.1f " % (p[0], p[1], (p[0] + q[0]) / 2, (p[1] + q[1]) / 2)
    return d + "Z"


def cloud(name, w, h, cols, seed, lobes=7, specks=5):
    """a shaded spore cloud: merged lobed outline, light toward the top left, a core shadow at the
    lower right, a rim light on the far edge and a few brighter spores inside."""
    rnd = random.Random(seed)
    cx, cy, rx, ry = w / 2, h / 2, w * 0.4, h * 0.38
    d = cloud_path(cx, cy, rx, ry, lobes, seed)
    defs = radial("g", [(0, cols[0]), (0.55, cols[1]), (1, cols[2])], 0.36, 0.32, 0.8)
    b = '<path d="%s" fill="url(#g)" stroke="%s" stroke-width="3" stroke-linejoin="round"/>\n' % (d, cols[3])
    b += '<path d="%s" fill="%s" fill-opacity="0.28" transform="translate(%g %g) scale(0.62)"/>\n' % (
        cloud_path(cx, cy, rx, ry, lobes, seed + 1), cols[3], cx * 0.55, cy * 0.62)
    b += '<path d="M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f" fill="none" stroke="%s" stroke-width="2.2" stroke-opacity="0.7" stroke-linecap="round"/>\n' % (
        cx + rx * 0.85, cy + ry * 0.2, cx + rx * 0.7, cy + ry * 0.95, cx + rx * 0.1, cy + ry * 1.0, cols[0])
    for _ in range(specks):
        a = rnd.uniform(0, 2 * math.pi)
        r = rnd.uniform(0.1, 0.6)
        b += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#ffffff" fill-opacity="%.2f"/>\n' % (
            cx + rx * r * math.cos(a), cy + ry * r * math.sin(a), rnd.uniform(1.2, 2.6) * w / 40, rnd.uniform(0.35, 0.7))
    b += '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#ffffff" fill-opacity="0.6" transform="rotate(-25 %.1f %.1f)"/>\n' % (
        cx - rx * 0.4, cy - ry * 0.45, rx * 0.28, ry * 0.14, cx - rx * 0.4, cy - ry * 0.45)
    svg(name, w, h, b, defs)


os.makedirs(OUT, exist_ok=True)
PUFF = ("#fbe8ff", "#d69af0", "#9a52c4", "#5e2a82")
FUME = ("#f6e6ff", "#c08ae6", "#8146b8", "#4c2070")
GLOOM = ("#e8d4ff", "#9c6ad8", "#5e2e9a", "#351460")

# the spore puff (about 0.3 units) and the little spores of its trail
cloud("ShroomPuff", 40, 34, PUFF, 3, lobes=6, specks=3)
svg("ShroomSpore", 12, 12,
    '<circle cx="6" cy="6" r="4.5" fill="url(#s)" stroke="#5e2a82" stroke-width="1.5"/>\n<circle cx="4.6" cy="4.4" r="1.4" fill="#ffffff" fill-opacity="0.8"/>\n',
    radial("s", [(0, "#fbe8ff"), (1, "#b070dc")]))
svg("PuffShadow", 34, 12, '<ellipse cx="17" cy="6" rx="15" ry="5" fill="#1c1030" fill-opacity="0.3"/>\n')
# the burst a hit leaves
for i in range(3):
    cloud("PuffBurst%d" % (i + 1), 44, 40, PUFF, 40 + i, lobes=8, specks=4)
# the fume-shroom's billow: three lobes of different sizes, the clip spreads them down the lane
for i, (w, h) in enumerate(((120, 80), (96, 70), (70, 56))):
    cloud("Fume%d" % (i + 1), w, h, FUME, 60 + i, lobes=9, specks=8)
# the gloom-shroom's ring: a puff lobe the circle effect throws outwards in all directions
for i in range(2):
    cloud("Gloom%d" % (i + 1), 60, 52, GLOOM, 80 + i, lobes=8, specks=5)
# gravestone chips
svg("StoneChip", 18, 16,
    '<path d="M2,10 L6,3 L14,2 L16,9 L10,14 Z" fill="url(#c)" stroke="#4a4a52" stroke-width="1.8" stroke-linejoin="round"/>\n'
    '<path d="M6,4 L13,3" stroke="#e4e6ea" stroke-width="1.2" stroke-opacity="0.8"/>\n',
    radial("c", [(0, "#c8cad0"), (0.6, "#8c8e96"), (1, "#62646c")]))


# The fume clip: the cloud rolls out from the mouth to the end of the 5.6-unit stretch and thins
# away (pivot at the mouth, the cloud to the right; the plant mirrors it when it faces left).
def fume_clip():
    frames = 30
    parts, tracks = [], {}
    lobes = [("Fume1", 1.2, 0.8), ("Fume2", 0.96, 0.7), ("Fume3", 0.7, 0.56)]
    placed = []
    for k in range(8):
        name, w, h = lobes[k % 3]
        placed.append(("L%d" % k, name, w, h, 0.5 + k * 0.68, (-0.05 if k % 2 else 0.08)))
    for pname, art, w, h, x, y in placed:
        parts.append({"name": pname, "sprite": "art/projectiles/%s.svg" % art, "size": [w, h], "pivot": [0.5, 0.5]})
        start = int(x / 5.6 * 10)
        keys = [{"frame": 0, "pos": [0.1, y], "scale": [0.2, 0.2], "alpha": 0}]
        if start > 0:
            keys.append({"frame": start, "pos": [0.1 + x * 0.3, y], "scale": [0.3, 0.3], "alpha": 0.2})
        keys.append({"frame": start + 6, "pos": [x * 0.85, y + 0.04], "rot": 6, "scale": [0.95, 0.9], "alpha": 0.95})
        keys.append({"frame": start + 14, "pos": [x, y + 0.1], "rot": -4, "scale": [1.15, 1.05], "alpha": 0.8})
        keys.append({"frame": frames - 1, "pos": [x + 0.2, y + 0.25], "rot": 8, "scale": [1.35, 1.2], "alpha": 0})
        tracks[pname] = sorted(keys, key=lambda k: k["frame"])
    clip = {"frameRate": 24, "pivot": "left", "parts": parts, "sequences": [{"name": "fume", "first": 0, "count": frames}],
            "tracks": tracks}
    with open(os.path.join(CLIPS, "ShroomFume.json"), "w") as f:
        json.dump(clip, f)


fume_clip()
