# Regenerates the lane cleaners' and the ice vehicles' small pieces: the mower's wheels, the pool
# cleaner, the ice road and its cap, the bobsled at its four wear stages, and the clips and
# animators of the two cleaners: python3 tools/artgen/cleaners.py
import json, os
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def svg(path, w, h, body, defs="", mirror=False):
    with open(os.path.join(ROOT, "assets", "art", path + ".svg"), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d">\n' % (w, h))
        if defs: f.write("<defs>" + defs + "</defs>\n")
        if mirror: body = '<g transform="translate(%d,0) scale(-1,1)">\n%s\n</g>' % (w, body.strip())
        f.write(body.strip() + "\n</svg>\n")


def write(kind, name, data):
    with open(os.path.join(ROOT, "assets", kind, name + ".json"), "w") as f:
        json.dump(data, f, indent=1); f.write("\n")


def lin(i, a, b, x2="0%", y2="100%"):
    return ('<linearGradient id="%s" x1="0%%" y1="0%%" x2="%s" y2="%s"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (i, x2, y2, a, b))


def rad(i, a, b):
    return ('<radialGradient id="%s" cx="35%%" cy="30%%" r="80%%" fx="35%%" fy="30%%"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></radialGradient>' % (i, a, b))


# --- mower wheel (spins over the body's wheels) ------------------------------------------------
svg("yard/MowerWheel", 30, 30, """
<circle cx="15" cy="15" r="13.5" fill="url(#w)" stroke="#111111" stroke-width="3"/>
<path d="M15,4 L15,26 M4,15 L26,15" stroke="#6a6a6a" stroke-width="2.5" stroke-linecap="round"/>
<circle cx="15" cy="15" r="5.5" fill="#c9d1d8" stroke="#3f474f" stroke-width="2"/>
<circle cx="13.5" cy="13.5" r="1.8" fill="#ffffff" fill-opacity="0.8"/>
""", rad("w", "#5a5a5a", "#1f1f1f"))

# --- pool cleaner: a white-and-blue pool vacuum on floats, hose coiled on its back -------------
svg("yard/PoolCleaner", 140, 100, """
<ellipse cx="72" cy="86" rx="60" ry="11" fill="url(#f)" stroke="#1d5d8a" stroke-width="3"/>
<path d="M26,80 Q22,46 56,40 L104,40 Q128,44 128,70 L128,82 Z" fill="url(#b)" stroke="#2a6f9e" stroke-width="3" stroke-linejoin="round"/>
<path d="M36,56 Q52,46 84,46" fill="none" stroke="#ffffff" stroke-width="4" stroke-opacity="0.7" stroke-linecap="round"/>
<rect x="40" y="62" width="78" height="8" rx="4" fill="#2f86c4" stroke="#1d5d8a" stroke-width="2"/>
<path d="M52,40 Q40,14 64,10 Q92,6 92,26 Q92,38 76,38" fill="none" stroke="#1d5d8a" stroke-width="9" stroke-linecap="round"/>
<path d="M52,40 Q40,14 64,10 Q92,6 92,26 Q92,38 76,38" fill="none" stroke="#7cc4ee" stroke-width="4" stroke-linecap="round"/>
<path d="M20,84 L6,70 L14,62 L30,76" fill="#9aa4ad" stroke="#3f474f" stroke-width="3" stroke-linejoin="round"/>
<circle cx="110" cy="54" r="7" fill="#ffd54a" stroke="#a8841a" stroke-width="2.5"/>
<circle cx="108" cy="52" r="2.2" fill="#ffffff" fill-opacity="0.9"/>
""", lin("b", "#ffffff", "#a9cfe8") + lin("f", "#5fb4ea", "#1f6ea6"))

# --- ice road: a long pale strip (drawn from its right end) and its rounded front --------------
svg("yard/IceRoad", 1580, 100, """
<rect x="0" y="12" width="1580" height="76" rx="10" fill="url(#i)" stroke="#7fb3d6" stroke-width="3"/>
<path d="M0,34 L1580,34" stroke="#ffffff" stroke-width="5" stroke-opacity="0.55"/>
<path d="M60,60 l40,-10 M300,70 l60,-14 M640,56 l50,-8 M980,68 l44,-12 M1300,58 l60,-10" stroke="#ffffff" stroke-width="3" stroke-opacity="0.7" stroke-linecap="round"/>
<path d="M0,80 L1580,80" stroke="#6aa0c8" stroke-width="3" stroke-opacity="0.6"/>
""", lin("i", "#f4fbff", "#b9dcf2"))
svg("yard/IceRoadCap", 90, 100, """
<path d="M45,12 Q86,14 86,50 Q86,86 45,88 L45,12 Z" fill="url(#i)" stroke="#7fb3d6" stroke-width="3"/>
<path d="M45,34 Q70,34 74,46" fill="none" stroke="#ffffff" stroke-width="5" stroke-opacity="0.6" stroke-linecap="round"/>
""", lin("i", "#f4fbff", "#b9dcf2"))

# --- bobsled: red fibreglass shell on steel runners, nose to the left (the way the team rides);
# cracks grow with wear -----------------------------------------------------------------------
CRACKS = ["", "M120,44 l14,10 l-6,12",
          "M120,44 l14,10 l-6,12 M210,40 l-10,14 l12,8",
          "M120,44 l14,10 l-6,12 M210,40 l-10,14 l12,8 M60,52 l18,6 l-4,14 M250,56 l-16,4"]
for n in range(4):
    missing = '<path d="M262,34 L292,40 L286,64 Z" fill="#2b2b2b" fill-opacity="0.0"/>' if n < 3 else ""
    body = """
<path d="M20,92 L284,92 Q300,92 300,80" fill="none" stroke="#3f474f" stroke-width="7" stroke-linecap="round"/>
<path d="M20,92 L284,92 Q300,92 300,80" fill="none" stroke="#c9d1d8" stroke-width="3" stroke-linecap="round"/>
<path d="M40,78 L40,92 M150,78 L150,92 M250,78 L250,92" stroke="#3f474f" stroke-width="5"/>
<path d="M14,44 Q14,30 34,30 L250,30 Q300,32 300,60 Q300,80 270,80 L30,80 Q14,80 14,64 Z" fill="url(#s)" stroke="#7a1a12" stroke-width="3" stroke-linejoin="round"/>
<path d="M30,40 L240,40" stroke="#ffb0a0" stroke-width="5" stroke-opacity="0.7" stroke-linecap="round"/>
<path d="M40,62 L270,62" stroke="#f2f2f2" stroke-width="6"/>
<path d="%s" fill="none" stroke="#3a0c08" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>
%s""" % (CRACKS[n] or "M0,0", missing)
    if n == 3: body += '<path d="M270,34 L300,50 L298,70 L276,60 Z" fill="#5a120c" stroke="#3a0c08" stroke-width="2"/>\n'
    svg("zombies/BobsledZombie/sled%d" % (n + 1), 310, 100, body, lin("s", "#ff6a4a", "#a3221a"), mirror=True)
svg("zombies/BobsledZombie/sledInner", 310, 100, """
<path d="M24,40 Q24,34 34,34 L250,34 Q286,36 288,56 L30,56 Q24,56 24,48 Z" fill="#5a120c" stroke="#3a0c08" stroke-width="2"/>
""", mirror=True)

# --- clips and animators of the cleaners --------------------------------------------------------
def wheel(name, x, y, r):
    return {"name": name, "sprite": "art/yard/MowerWheel.svg", "size": [r, r], "pivot": [0.5, 0.5]}


def spin(x, y, frames):
    return [{"frame": f, "pos": [x, y], "rot": -360.0 * f / frames} for f in range(0, frames, 3)]


DRIVE = 12
write("clips", "LawnMower", {
    "frameRate": 24, "pivot": "feet",
    "parts": [{"name": "body", "sprite": "art/yard/LawnMower.svg", "size": [1.3, 1.0], "pivot": [0.53846157, 0.02]},
              wheel("wheelBack", -0.34, 0.13, 0.28), wheel("wheelFront", 0.38, 0.13, 0.26)],
    "sequences": [{"name": "drive", "first": 0, "count": DRIVE}],
    "tracks": {
        "body": [{"frame": 0, "pos": [0, 0], "rot": 0}, {"frame": 3, "pos": [0, 0.025], "rot": 1.5},
                 {"frame": 6, "pos": [0, 0], "rot": 0}, {"frame": 9, "pos": [0, 0.02], "rot": -1.2}],
        "wheelBack": spin(-0.34, 0.13, DRIVE), "wheelFront": spin(0.38, 0.13, DRIVE)}})
write("animators", "LawnMower", {"clip": "LawnMower", "defaultState": "drive", "parameters": {},
                                 "states": [{"name": "drive", "sequence": "drive"}], "transitions": []})
write("clips", "PoolCleaner", {
    "frameRate": 24, "pivot": "feet",
    "parts": [{"name": "body", "sprite": "art/yard/PoolCleaner.svg", "size": [1.4, 1.0], "pivot": [0.5, 0.03]}],
    "sequences": [{"name": "PoolCleaner", "first": 0, "count": 12}, {"name": "water", "first": 12, "count": 24},
                  {"name": "kill", "first": 36, "count": 8}],
    "tracks": {"body": [
        {"frame": 0, "pos": [0, 0], "rot": 0, "scale": [1, 1]}, {"frame": 3, "pos": [0, 0.03], "rot": 1.5},
        {"frame": 6, "pos": [0, 0], "rot": 0}, {"frame": 9, "pos": [0, 0.02], "rot": -1.5},
        {"frame": 12, "pos": [0, 0.05], "rot": -3, "scale": [1, 1]}, {"frame": 18, "pos": [0, 0.1], "rot": 0},
        {"frame": 24, "pos": [0, 0.05], "rot": 3}, {"frame": 30, "pos": [0, 0.1], "rot": 0},
        {"frame": 36, "pos": [0, 0], "rot": 0, "scale": [1, 1]}, {"frame": 38, "pos": [0, 0], "rot": -4, "scale": [1.12, 0.86]},
        {"frame": 41, "pos": [0, 0.04], "rot": 2, "scale": [0.94, 1.1]}, {"frame": 43, "pos": [0, 0], "rot": 0, "scale": [1, 1]}]}})
write("animators", "PoolCleaner", {
    "clip": "PoolCleaner", "defaultState": "PoolCleaner", "parameters": {"Change": 0, "Water": 0},
    "states": [{"name": "PoolCleaner", "sequence": "PoolCleaner"}, {"name": "water", "sequence": "water"},
               {"name": "kill", "sequence": "kill", "loop": False}],
    "transitions": [
        {"from": "any", "to": "kill", "conditions": [{"param": "Change", "op": "equals", "value": 1}]},
        {"from": "kill", "to": "water", "conditions": [{"param": "Change", "op": "equals", "value": 0},
                                                        {"param": "Water", "op": "equals", "value": 1}], "whenFinished": True},
        {"from": "kill", "to": "PoolCleaner", "conditions": [{"param": "Change", "op": "equals", "value": 0},
                                                              {"param": "Water", "op": "equals", "value": 0}], "whenFinished": True}]})
