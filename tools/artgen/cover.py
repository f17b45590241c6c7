# Regenerates the board covers and gateways: the eight fog tiles, the snow drift, the three
# portal shapes (back, swirl, rim, sparks) with their clips and animators, and the sled's runner
# spray with its clip and animator: python3 tools/artgen/cover.py
import json, math, os, random

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def svg(path, w, h, body, defs=""):
    p = os.path.join(ROOT, "assets", "art", path + ".svg")
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d">\n' % (w, h))
        if defs: f.write("<defs>" + defs + "</defs>\n")
        f.write(body.strip() + "\n</svg>\n")


def write(kind, name, data):
    with open(os.path.join(ROOT, "assets", kind, name + ".json"), "w") as f:
        json.dump(data, f, indent=1); f.write("\n")


def rad(i, stops, cx="40%", cy="35%", r="70%"):
    s = "".join('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>' % st for st in stops)
    return '<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s">%s</radialGradient>' % (i, cx, cy, r, cx, cy, s)


def lin(i, stops, x2="0%", y2="100%"):
    s = "".join('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>' % st for st in stops)
    return '<linearGradient id="%s" x1="0%%" y1="0%%" x2="%s" y2="%s">%s</linearGradient>' % (i, x2, y2, s)


def blob(cx, cy, rx, ry, n, jit, rnd):
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + rnd.uniform(-jit, jit)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    d = "M%.1f,%.1f " % ((pts[0][0] + pts[-1][0]) / 2, (pts[0][1] + pts[-1][1]) / 2)
    for i in range(n):
        p, q = pts[i], pts[(i + 1) % n]
        d += "Q%.1f,%.1f %.1f,%.1f " % (p[0] + (p[0] - cx) * 0.3, p[1] + (p[1] - cy) * 0.3, (p[0] + q[0]) / 2, (p[1] + q[1]) / 2)
    return d + "Z"


# --- fog tiles: a drifting bank of grey-lilac mist, lit from the top left, each bank its own ----
# shape; 240 x 240 so neighbouring tiles overlap and the fog reads as one sheet.
for n in range(8):
    rnd = random.Random(40 + n)
    body = ""
    body += '<path d="%s" fill="url(#m)"/>\n' % blob(120, 122, 112, 108, 11, 0.1, rnd)
    for k in range(5):
        cx, cy = rnd.uniform(60, 180), rnd.uniform(60, 170)
        body += '<path d="%s" fill="url(#c)"/>\n' % blob(cx, cy, rnd.uniform(34, 58), rnd.uniform(22, 36), 8, 0.2, rnd)
    for k in range(3):
        cx, cy = rnd.uniform(70, 170), rnd.uniform(70, 150)
        body += '<path d="M%.1f,%.1f q%.1f,-%.1f %.1f,0" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="5" stroke-linecap="round"/>\n' % (
            cx, cy, rnd.uniform(16, 26), rnd.uniform(6, 12), rnd.uniform(40, 60))
    svg("yard/Fog%d" % (n + 1), 240, 240, body,
        rad("m", [(0, "#dcd8ea", 1), (0.6, "#aeaac6", 0.97), (0.88, "#8c88a8", 0.85), (1, "#7a7694", 0.35)], "45%", "40%", "62%") +
        rad("c", [(0, "#fbfaff", 0.8), (1, "#c9c5da", 0)], "40%", "35%", "65%"))

# --- snow drift: the deep heap in front of a cell, shown from snow level 4 ----------------------
svg("yard/SnowDrift", 150, 60, """
<path d="M4,56 Q2,30 26,28 Q34,8 60,16 Q78,0 100,14 Q124,8 132,28 Q150,30 146,56 Z" fill="url(#d)" stroke="#9fb4cc" stroke-width="3" stroke-linejoin="round"/>
<path d="M22,34 Q40,22 58,26 M82,20 Q100,14 116,24" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" stroke-opacity="0.9"/>
<ellipse cx="48" cy="46" rx="14" ry="4" fill="#c7d6e8"/>
<ellipse cx="104" cy="48" rx="16" ry="4" fill="#c7d6e8"/>
<path d="M8,54 L142,54" stroke="#aac0d8" stroke-width="3" stroke-opacity="0.8"/>
""", rad("d", [(0, "#ffffff", 1), (1, "#d2e1f1", 1)]))

# --- portals: a frame of carved stone standing on the cell, a swirling gate inside it ----------
SHAPES = {
    # name: (rim outline, gate outline, swirl colours, glow colour)
    "Square": ("M10,146 L10,16 Q10,6 20,6 L80,6 Q90,6 90,16 L90,146 Z",
               "M24,138 L24,22 L76,22 L76,138 Z", ("#d68cff", "#6a1fa8"), "#b45cf2"),
    "Circle": ("M50,150 C16,150 4,116 4,80 C4,40 24,6 50,6 C76,6 96,40 96,80 C96,116 84,150 50,150 Z",
               "M50,134 C28,134 18,110 18,80 C18,50 32,22 50,22 C68,22 82,50 82,80 C82,110 72,134 50,134 Z",
               ("#8fe3ff", "#1f6fb8"), "#4cb8f0"),
    "Rhombus": ("M50,2 L98,78 L50,154 L2,78 Z", "M50,24 L84,78 L50,132 L16,78 Z", ("#b6ff8a", "#2f8a24"), "#6fe04a"),
}
for name, (rim, gate, (c1, c2), glow) in SHAPES.items():
    d = "board/%sPortal" % name
    svg(d + "/back", 100, 156, '<path d="%s" fill="url(#g)"/>\n<path d="%s" fill="url(#v)"/>' % (rim, gate),
        rad("g", [(0, glow, 0.55), (1, glow, 0)], "50%", "50%", "60%") + rad("v", [(0, "#ffffff", 1), (0.25, c1, 1), (1, c2, 1)], "50%", "48%", "55%"))
    arms = ""
    for k in range(4):
        a = k * 90
        arms += ('<path d="M50,78 Q68,62 62,40 Q58,30 48,28" transform="rotate(%d 50 78)" fill="none" stroke="%s" '
                 'stroke-width="7" stroke-linecap="round" stroke-opacity="0.85"/>\n' % (a, "#ffffff" if k % 2 else c1))
    svg(d + "/swirl", 100, 156, arms + '<circle cx="50" cy="78" r="9" fill="#ffffff" fill-opacity="0.9"/>')
    # the frame: stone with a highlight toward the top left and engraved runes
    svg(d + "/rim", 100, 156, """
<path d="%s %s" fill="url(#s)" fill-rule="evenodd" stroke="#3d3650" stroke-width="3" stroke-linejoin="round"/>
<path d="%s" fill="none" stroke="#2a2538" stroke-width="3" stroke-linejoin="round"/>
<path d="%s" fill="none" stroke="#d9d2ea" stroke-opacity="0.55" stroke-width="2" transform="translate(-1.5,-1.5)"/>
<circle cx="50" cy="14" r="4" fill="%s" stroke="#2a2538" stroke-width="1.5"/>
""" % (rim, gate, gate, rim, glow), lin("s", [(0, "#a49cb8", 1), (0.5, "#6d6584", 1), (1, "#4a435c", 1)], "100%", "100%"))
    svg(d + "/sparks", 100, 156, """
<circle cx="20" cy="40" r="3.5" fill="%s"/><circle cx="82" cy="60" r="3" fill="#ffffff"/>
<circle cx="30" cy="118" r="2.5" fill="#ffffff"/><circle cx="74" cy="120" r="3.5" fill="%s"/>
<path d="M50,4 l3,7 7,3 -7,3 -3,7 -3,-7 -7,-3 7,-3 Z" fill="#ffffff" fill-opacity="0.9"/>
""" % (c1, c1))

    size = [1.0, 1.56]
    parts = [{"name": p, "sprite": "art/%s/%s.svg" % (d, p), "size": size, "pivot": [0.5, 0.0]}
             for p in ("back", "swirl", "rim", "sparks")]
    # the swirl turns about the gate's centre, 0.78 above the feet
    parts[1]["pivot"] = [0.5, 0.5]
    tracks = {p["name"]: [] for p in parts}
    # Anim1, frames 0-7: the gate grows out of the ground; Anim2, 8-19: open and turning;
    # Anim3, 20-27: it shrinks back into the ground.
    for f in range(8):
        t = (f + 1) / 8.0
        s = 0.15 + 0.85 * (1 - (1 - t) ** 2)
        for p in ("back", "rim"):
            tracks[p].append({"frame": f, "pos": [0, 0], "scale": [s, s], "alpha": min(1.0, 0.2 + t)})
        tracks["swirl"].append({"frame": f, "pos": [0, 0.78 * s], "rot": -45 * f, "scale": [s, s], "alpha": t})
        tracks["sparks"].append({"frame": f, "pos": [0, 0], "scale": [s, s], "alpha": t * 0.6})
    for f in range(12):
        fr = 8 + f
        wob = math.sin(f / 12.0 * 2 * math.pi)
        tracks["back"].append({"frame": fr, "pos": [0, 0], "scale": [1 + 0.03 * wob, 1 - 0.02 * wob], "alpha": 1})
        tracks["rim"].append({"frame": fr, "pos": [0, 0], "scale": [1, 1], "alpha": 1})
        tracks["swirl"].append({"frame": fr, "pos": [0, 0.78], "rot": -30 * f, "scale": [1 + 0.05 * wob, 1 + 0.05 * wob], "alpha": 1})
        tracks["sparks"].append({"frame": fr, "pos": [0, 0.05 * wob], "scale": [1, 1], "alpha": 0.6 + 0.4 * abs(wob)})
    for f in range(8):
        fr = 20 + f
        t = (f + 1) / 8.0
        s = 1 - 0.85 * t * t
        for p in ("back", "rim"):
            tracks[p].append({"frame": fr, "pos": [0, 0], "scale": [s, s], "alpha": max(0.0, 1 - t * 0.8)})
        tracks["swirl"].append({"frame": fr, "pos": [0, 0.78 * s], "rot": -60 * f, "scale": [s, s], "alpha": 1 - t})
        tracks["sparks"].append({"frame": fr, "pos": [0, 0], "scale": [s, s], "alpha": 0.6 * (1 - t)})
    write("clips", name + "Portal", {
        "frameRate": 12, "pivot": "feet", "parts": parts,
        "sequences": [{"name": "Anim1", "first": 0, "count": 8}, {"name": "Anim2", "first": 8, "count": 12},
                      {"name": "Anim3", "first": 20, "count": 8}],
        "tracks": tracks})
    write("animators", name + "Portal", {
        "clip": name + "Portal", "defaultState": "Anim1",
        "states": [{"name": "Anim1", "sequence": "Anim1", "loop": False, "events": [{"frame": 7, "method": "OpenOver"}]},
                   {"name": "Anim2", "sequence": "Anim2"},
                   {"name": "Anim3", "sequence": "Anim3", "loop": False, "events": [{"frame": 7, "method": "CloseOver"}]}],
        "transitions": []})

# --- sled spray: the snow the runners throw up behind the sled ----------------------------------
svg("zombies/BobsledZombie/spray", 60, 40, """
<path d="M6,34 Q2,20 16,18 Q20,6 34,10 Q48,4 52,18 Q60,24 54,34 Z" fill="url(#p)" stroke="#9fb4cc" stroke-width="2.5" stroke-linejoin="round"/>
<circle cx="22" cy="20" r="3" fill="#ffffff"/><circle cx="40" cy="16" r="2.5" fill="#ffffff"/>
""", rad("p", [(0, "#ffffff", 1), (1, "#cfe0f0", 1)]))
spray = [{"name": "sprayBack", "sprite": "art/zombies/BobsledZombie/spray.svg", "size": [0.5, 0.33], "pivot": [0.5, 0.0]},
         {"name": "sprayFront", "sprite": "art/zombies/BobsledZombie/spray.svg", "size": [0.4, 0.27], "pivot": [0.5, 0.0]}]
tr = {"sprayBack": [], "sprayFront": []}
# "jump", frames 0-5: the riders land, the sled dips and throws snow; "ride", 6-13: a light spray
for f in range(6):
    t = f / 5.0
    tr["sprayBack"].append({"frame": f, "pos": [1.9 + 0.3 * t, 0.05 + 0.2 * t], "scale": [0.6 + 0.8 * t, 0.6 + 0.8 * t], "alpha": 1 - 0.6 * t})
    tr["sprayFront"].append({"frame": f, "pos": [-0.6 - 0.2 * t, 0.05 + 0.12 * t], "scale": [0.5 + 0.6 * t, 0.5 + 0.6 * t], "alpha": 1 - 0.7 * t})
for f in range(8):
    t = f / 8.0
    w = math.sin(t * 2 * math.pi)
    tr["sprayBack"].append({"frame": 6 + f, "pos": [1.9 + 0.25 * t, 0.05 + 0.1 * abs(w)], "scale": [0.7 + 0.3 * t, 0.7 + 0.3 * t], "alpha": 0.9 - 0.7 * t})
    tr["sprayFront"].append({"frame": 6 + f, "pos": [-0.55, 0.04 + 0.05 * abs(w)], "scale": [0.5 + 0.2 * abs(w), 0.5 + 0.2 * abs(w)], "alpha": 0.5 + 0.3 * abs(w)})
write("clips", "Sled", {"frameRate": 12, "pivot": "feet", "parts": spray,
                        "sequences": [{"name": "jump", "first": 0, "count": 6}, {"name": "ride", "first": 6, "count": 8}],
                        "tracks": tr})
write("animators", "Sled", {"clip": "Sled", "defaultState": "jump",
                            "states": [{"name": "jump", "sequence": "jump", "loop": False, "events": [{"frame": 5, "method": "Jump"}]},
                                       {"name": "ride", "sequence": "ride"}],
                            "transitions": [{"from": "jump", "to": "ride", "whenFinished": True}]})
