# Regenerates the start scene's clips and animators (backdrop sway, cloud drift at three depths,
# the sheen that crosses the signs): python3 tools/artgen/clips.py
import json, os
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ART = "art/startscene/"


def write(kind, name, data):
    with open(os.path.join(ROOT, "assets", kind, name + ".json"), "w") as f:
        json.dump(data, f, indent=2, ensure_ascii=False); f.write("\n")


def part(name, svg, size, pivot): return {"name": name, "sprite": ART + svg + ".svg", "size": size, "pivot": pivot}


def sway(frames, rot, squash, phase=0, pos=None):
    """A loop that leans rot degrees one way, a little less the other, breathing by squash (x wider, y lower)."""
    keys = []
    q = frames // 4
    shape = [(0, 0.0, 0.0), (q, 1.0, 1.0), (2 * q, 0.0, 0.0), (3 * q, -0.8, -1.0), (frames, 0.0, 0.0)]
    for f, r, k in shape:
        f = (f + phase) % (frames + 1) if phase else f
        key = {"frame": min(f, frames - 1), "rot": round(rot * r, 3), "scale": [round(1 + squash * k, 4), round(1 - squash * k, 4)]}
        if pos: key["pos"] = pos
        keys.append(key)
    keys.sort(key=lambda k: k["frame"])
    return keys


IDLE = 72  # six seconds at 12 frames a second
write("clips", "MenuBackLeft", {
    "frameRate": 12,
    "parts": [part("trunk", "BackLeftTrunk", [3, 8], [0.5, 0]),
              part("crown", "BackLeftCrown", [8.8, 7.4], [0.523, 0.122]),
              part("hedge", "BackLeftHedge", [11.6, 4.7], [0.5, 0])],
    "sequences": [{"name": "idel", "first": 0, "count": IDLE}],
    "tracks": {"trunk": sway(IDLE, 0.6, 0.0, pos=[3.5, -1]),
               "crown": sway(IDLE, 3.0, 0.025, pos=[3.4, 5.6]),
               "hedge": [{"frame": 0, "pos": [1.6, -2.6], "rot": 0, "scale": [1, 1]},
                         {"frame": 24, "rot": -1.0, "scale": [1.01, 1.03]},
                         {"frame": 48, "rot": 0.8, "scale": [0.995, 0.985]},
                         {"frame": 71, "rot": 0.03, "scale": [1, 1]}]}})
write("clips", "MenuBackRight", {
    "frameRate": 12,
    "parts": [part("tree", "BackRightTree", [3.2, 8.6], [0.547, 0.07]),
              part("ground", "BackRightGround", [11.3, 6], [0, 0])],
    "sequences": [{"name": "idel", "first": 0, "count": IDLE}],
    "tracks": {"tree": [{"frame": 0, "pos": [-2.25, 0], "rot": 0, "scale": [1, 1]},
                        {"frame": 20, "rot": -2.6, "scale": [1.02, 0.98]},
                        {"frame": 40, "rot": 0.4, "scale": [1, 1]},
                        {"frame": 56, "rot": 2.0, "scale": [0.985, 1.015]},
                        {"frame": 71, "rot": 0.1, "scale": [1, 1]}],
               "ground": [{"frame": 0, "pos": [-7.4, -2.6]}]}})
write("clips", "MenuBackCenter", {
    "frameRate": 12,
    "parts": [part("piece", "BackCenter", [14, 7.6], [0.5, 0.342])],
    "sequences": [{"name": "idel", "first": 0, "count": IDLE}],
    # The hill stands still: it fills a third of the screen, and redrawing it for a motion nobody
    # sees would cost the idle menu most of a frame.
    "tracks": {"piece": [{"frame": 0, "scale": [1, 1]}]}})

# Clouds drift across 34 units (wider than the widest window) at three depths: the far ones take
# longer, so they always lag the nearer ones whatever speed a pass draws (0.4 .. 1.0).
REQUIRED = []
for name, frames in (("CloudDriftFar", 1200), ("CloudDrift", 480), ("CloudDriftNear", 300)):
    write("clips", name, {
        "frameRate": 12,
        "parts": [part("path", "Cloud1", [3.4, 1.7], [0.5, 0.5])],
        "sequences": [{"name": "drift", "first": 0, "count": frames}],
        "tracks": {"path": [{"frame": 0, "pos": [-17, 0], "alpha": 0}, {"frame": frames - 1, "pos": [17, 0]}]}})
    write("animators", name.replace("CloudDrift", "Cloud"), {
        "clip": name, "defaultState": "drift",
        "states": [{"name": "drift", "sequence": "drift", "events": [{"frame": frames - 1, "method": "PlayOver"}]}]})
    REQUIRED.append({"clip": name, "sequence": "drift", "frames": frames})

# The sheen: a light band stepping across the sign face in six pictures, then eight quiet seconds.
SHEEN_FRAMES, SHEEN_LEN = 6, 108
SIGNS = {"Plank": ([2.6, 1.4], [0.5, 0]), "ArrowRight": ([3, 1.8], [0.5, 0]), "ArrowLeft": ([3, 1.8], [0.5, 0]),
         "Slab": ([3.2, 1.36], [0.5, 0]), "Stone": ([5.2, 3], [0.5, 0]), "Quit": ([2.2, 0.9], [0.5, 0.5])}
for kind, (size, pivot) in SIGNS.items():
    tracks = {}
    for k in range(SHEEN_FRAMES):
        tracks["s%d" % k] = [{"frame": 0, "alpha": 0}, {"frame": 2 * k + 1, "alpha": 0}, {"frame": 2 * k + 3, "alpha": 1.0},
                             {"frame": 2 * k + 5, "alpha": 0}]
    write("clips", "Sheen" + kind, {
        "frameRate": 12,
        "parts": [part("s%d" % k, "sheen/%s%d" % (kind, k), size, pivot) for k in range(SHEEN_FRAMES)],
        "sequences": [{"name": "shine", "first": 0, "count": SHEEN_LEN}],
        "tracks": tracks})

req_path = os.path.join(ROOT, "assets", "clips", "requirements.json")
req = json.load(open(req_path))
for r in REQUIRED:  # replace in place, add what is missing
    at = [i for i, q in enumerate(req) if q["clip"] == r["clip"] and q["sequence"] == r["sequence"]]
    if at: req[at[0]] = r
    else: req.append(r)
with open(req_path, "w") as f:
    json.dump(req, f, indent=2); f.write("\n")
