"""Chooser card pictures: each card is a seed packet with its plant (or zombie) drawn on it from
the unit's own clip parts at the first frame. Run after the unit art changes:
    python3 tools/artgen/cards.py
Writes assets/art/hud/chooser/cards/<Kind>.svg (plants) and Z_<Kind>.svg (zombies)."""
import json, math, os, re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
OUT = os.path.join(ASSETS, "art", "hud", "chooser", "cards")
W, H = 100, 140
WIN = (8, 10, 84, 92)  # picture window (x, y, w, h) in card units

# Zombie cards: kind -> (clip, parts to leave out)
ZBASE = {"cone", "bucket", "flag", "flagArm", "door", "doorArm", "doorArmR"}
# The swamp zombie: with its straw hat by default; the door kinds hold the door in both arms.
SWAMP_BASE = {"cone", "bucket", "flag", "flagArm", "door", "doorArm", "doorArmR"}
SWAMP_DOOR = {"flag", "flagArm", "arm1", "arm2", "arm3", "armR1", "armR2"}
ZOMBIES = {
    "NormalZombie": ("Zombie", ZBASE),
    "ConeZombie": ("Zombie", ZBASE - {"cone"}),
    "BucketZombie": ("Zombie", ZBASE - {"bucket"}),
    "DoorZombie": ("Zombie", ZBASE - {"door", "doorArm", "doorArmR"} | {"arm1", "arm2", "arm3", "armR1", "armR2"}),
    "Polevaulter": ("Polevaulter", set()),
    "PaperZombie": ("PaperZombie", set()),
    "FootballZombie": ("FootballZombie", set()),
    "BlackFootball": ("BlackFootball", set()),
    "Yeti": ("Yeti", set()),
    "JackboxZombie": ("JackboxZombie", {"lid", "jack"}),
    "BalloonZombie": ("BalloonZombie", {"shreds"}),
    "DiggerZombie": ("DiggerZombie", {"mound", "clods"}),
    "PogoZombie": ("PogoZombie", set()),
    "BungiZombie": ("BungiZombie", set()),
    "CatapultZombie": ("CatapultZombie", {"bucket"}),
    "Gargantuar": ("Gargantuar", set()),
    "ImpZpmbie": ("ImpZombie", set()),
    "LadderZombie": ("LadderZombie", set()),
    "SwampNormal": ("SwampZombie", {"bucket", "flag", "flagArm", "door", "doorArm", "doorArmR"}),
    # The swamp zombie's headgear pictures share one box: the stool is drawn on the pail's part.
    "StoolZombie": ("SwampZombie", SWAMP_BASE - {"bucket"}, {"bucket": "art/zombies/SwampZombie/cone1.svg"}),
    "SwampBucket": ("SwampZombie", SWAMP_BASE - {"bucket"}),
    "SwampDoor": ("SwampZombie", SWAMP_DOOR | {"bucket"}),
    "SwampDoorAndStool": ("SwampZombie", SWAMP_DOOR | {"cone"}, {"bucket": "art/zombies/SwampZombie/cone1.svg"}),
    "SwampDoorAndBucket": ("SwampZombie", SWAMP_DOOR | {"cone"}),
    "Ghost": ("GhostZombie", {"glow"}),
    "Crocodile": ("Crocodile", set()),
    "SwampGargantuar": ("SwampGargantuar", set()),
    "VortelZombie": ("VortelZombie", set()),
    "DancerZombie": ("DancerZombie", set()),
}


def mat_mul(a, b):
    return (a[0]*b[0] + a[2]*b[1], a[1]*b[0] + a[3]*b[1], a[0]*b[2] + a[2]*b[3], a[1]*b[2] + a[3]*b[3],
            a[0]*b[4] + a[2]*b[5] + a[4], a[1]*b[4] + a[3]*b[5] + a[5])


def apply(m, p):
    return (m[0]*p[0] + m[2]*p[1] + m[4], m[1]*p[0] + m[3]*p[1] + m[5])


# Plants drawn at another frame than the first: the cob cannon charged, its cob on the cart
# (at the first frame it stands unarmed, the cart alone).
FRAMES = {"CobCannon": 84}


def pose_at(track, frame=0):
    # The last key at or before the frame (keys carry what changes; the rest holds from before).
    k = dict(track[0]) if track else {}
    for key in track or []:
        if key.get("frame", 0) > frame:
            break
        k = {**k, **key}
    return k.get("pos", [0, 0]), k.get("rot", 0.0), k.get("scale", [1, 1]), k.get("alpha", 1.0)


def read_svg(path):
    text = open(path, encoding="utf-8").read()
    vb = [float(v) for v in re.search(r'viewBox="([^"]+)"', text).group(1).split()]
    inner = re.search(r"<svg[^>]*>(.*)</svg>", text, re.S).group(1)
    return vb, inner


def compose(clip_name, hide=(), swap=None, frame=0):
    clip = json.load(open(os.path.join(ASSETS, "clips", clip_name + ".json")))
    parts = []
    for i, part in enumerate(clip["parts"]):
        if part["name"] in hide or part["name"].lower().startswith("shadow"):
            continue
        pos, rot, scale, alpha = pose_at(clip["tracks"].get(part["name"], []), frame)
        if alpha <= 0.01:
            continue
        path = os.path.join(ASSETS, (swap or {}).get(part["name"], part["sprite"]))
        if not os.path.exists(path):
            continue
        vb, inner = read_svg(path)
        sw, sh = part["size"]
        px, py = part.get("pivot", [0.5, 0.5])
        # SVG user units of the part -> the part's world units (y up, pivot at 0)
        m_part = (sw / vb[2], 0, 0, -sh / vb[3], -vb[0] * sw / vb[2] - px * sw, sh + vb[1] * sh / vb[3] - py * sh)
        r = math.radians(rot)
        m_pose = (math.cos(r) * scale[0], math.sin(r) * scale[0], -math.sin(r) * scale[1], math.cos(r) * scale[1],
                  pos[0], pos[1])
        m = mat_mul(m_pose, m_part)
        corners = [apply(m, (vb[0] + dx * vb[2], vb[1] + dy * vb[3])) for dx in (0, 1) for dy in (0, 1)]
        inner = re.sub(r'id="([^"]+)"', lambda g: 'id="p%d%s"' % (i, g.group(1)), inner)
        inner = re.sub(r"url\(#([^)]+)\)", lambda g: "url(#p%d%s)" % (i, g.group(1)), inner)
        inner = re.sub(r'href="#([^"]+)"', lambda g: 'href="#p%d%s"' % (i, g.group(1)), inner)
        parts.append((m, corners, inner, alpha))
    if not parts:
        return ""
    xs = [c[0] for p in parts for c in p[1]]
    ys = [c[1] for p in parts for c in p[1]]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    k = min(WIN[2] / (x1 - x0), WIN[3] / (y1 - y0)) * 0.95
    # world -> card units: centre horizontally, stand on the window's bottom
    cx = WIN[0] + WIN[2] / 2 - (x0 + x1) / 2 * k
    cy = WIN[1] + WIN[3] - 2 + y0 * k
    to_card = (k, 0, 0, -k, cx, cy)
    out = []
    for m, _, inner, alpha in parts:
        t = mat_mul(to_card, m)
        op = ' opacity="%.2f"' % alpha if alpha < 0.99 else ""
        out.append('<g transform="matrix(%s)"%s>%s</g>' % (",".join("%.4f" % v for v in t), op, inner.strip()))
    return "\n".join(out)


def packet(picture, zombie):
    # Parchment packet with a wood-brown rim; the zombie side's packets are moonlit violet.
    rim, rim_dark = ("#6a4a8a", "#3c2752") if zombie else ("#8a5a2b", "#5a3714")
    body_top, body_bot = ("#e6dcf2", "#b9a6d3") if zombie else ("#fbf0cf", "#e3c98e")
    win_top, win_bot = ("#4a5a7a", "#2c3450") if zombie else ("#cfeaa8", "#8fc46a")
    return f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {W} {H}">
<defs><linearGradient id="cb" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="{body_top}"/><stop offset="1" stop-color="{body_bot}"/></linearGradient>
<linearGradient id="cw" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="{win_top}"/><stop offset="1" stop-color="{win_bot}"/></linearGradient>
<radialGradient id="cg" cx="35%" cy="25%" r="70%" fx="35%" fy="25%"><stop offset="0" stop-color="#ffffff" stop-opacity="0.45"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs>
<rect x="2" y="2" width="96" height="136" rx="9" fill="url(#cb)" stroke="{rim_dark}" stroke-width="3"/>
<rect x="5" y="5" width="90" height="130" rx="7" fill="none" stroke="{rim}" stroke-width="2" stroke-opacity="0.6"/>
<rect x="{WIN[0]}" y="{WIN[1]}" width="{WIN[2]}" height="{WIN[3]}" rx="6" fill="url(#cw)" stroke="{rim}" stroke-width="2"/>
<path d="M{WIN[0]+2},{WIN[1]+WIN[3]-14} Q50,{WIN[1]+WIN[3]-24} {WIN[0]+WIN[2]-2},{WIN[1]+WIN[3]-14} L{WIN[0]+WIN[2]-2},{WIN[1]+WIN[3]-2} L{WIN[0]+2},{WIN[1]+WIN[3]-2} Z" fill="{rim_dark}" fill-opacity="0.22"/>
{picture}
<rect x="{WIN[0]}" y="{WIN[1]}" width="{WIN[2]}" height="{WIN[3]*0.5:.0f}" rx="6" fill="url(#cg)"/>
<rect x="18" y="108" width="64" height="24" rx="6" fill="{rim_dark}" fill-opacity="0.18"/>
<path d="M10,106 L90,106" stroke="{rim}" stroke-width="1.5" stroke-opacity="0.5"/>
</svg>
'''


def main():
    os.makedirs(OUT, exist_ok=True)
    types = open(os.path.join(ROOT, "core", "GameTypes.h")).read()
    plants = re.findall(r"X\((\w+), \d+\)", types.split("LAWN_ZOMBIE_TYPES")[0])
    for kind in plants:
        if kind == "Nope" or not os.path.exists(os.path.join(ASSETS, "clips", kind + ".json")):
            continue
        picture = compose(kind, frame=FRAMES.get(kind, 0))
        open(os.path.join(OUT, kind + ".svg"), "w").write(packet(picture, kind == "MoonTombStone"))
    for kind, (clip, hide, *swap) in ZOMBIES.items():
        picture = compose(clip, hide, swap[0] if swap else None)
        open(os.path.join(OUT, "Z_" + kind + ".svg"), "w").write(packet(picture, True))


if __name__ == "__main__":
    main()
