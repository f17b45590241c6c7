# Zombie rigs, their clips and their animators. A rig lists its parts back to front, each with a
# parent whose pose it follows; a sequence is a pose function sampled at the frames where its
# motion turns, so the clip files carry only those keys. Parts are drawn with the plant kit
# (plants_lib.Part: one shared space, feet at 0,0, y down, 100 units = one world unit).
import json, math, os
import lib
from plants_rig import compose, r3, save, dump_clip, ASSETS

FPS = 24
REST = (0.0, 0.0, 0.0, 1.0, 1.0, 1.0)


class Rig:
    def __init__(self, name, what, folder=None, origin=(0.0, 0.0)):
        self.name, self.what = name, what
        self.dir = folder or 'zombies/%s/' % name
        self.origin = origin        # where the clip's origin sits from the feet (world units)
        self.parts = []             # (Part, parent name or None)
        self.seqs = []              # (name, count, pose fn, key frames, events, loop, need)
        self.slots = {}             # texture slot -> part name
        self.pictures = []          # (file name, Part): stage pictures and swaps beside the parts
        self.states = []            # extra animator states: (name, sequence, loop, events)
        self.transitions = []
        self.params = {}
        self.default = None
        self.roots = {}             # sequence -> whole-figure pose fn
        self.scale = 1.0            # the whole figure drawn larger (big kinds on the shared body)
        self.own_alpha = set()      # parts that follow their parent's place but not its alpha

    def add(self, part, parent=None, slot=None):
        self.parts.append((part, parent))
        if slot:
            self.slots[slot] = part.name
        return part

    def seq(self, name, count, pose, keys=None, events=(), loop=True, need=None, root=None):
        """root(f, n), when given, moves the whole figure about its feet (a fall, a sink)."""
        keys = sorted(set([f for f in (keys or range(0, count, max(1, count // 4))) if 0 <= f < count] + [0, count - 1]))
        self.seqs.append((name, count, pose, keys, list(events), loop, need or 1))
        if root:
            self.roots[name] = root

    def picture(self, fname, part):
        self.pictures.append((fname, part))


def build(rig):
    pieces, clip_parts = {}, []
    lib.INDEX.append((rig.dir, rig.what, 'parts', 'feet' if rig.origin == (0.0, 0.0) else 'see clip', 'clip ' + rig.name))
    for part, parent in rig.parts:
        svg, size, pivot = part.svg()
        rel = rig.dir + part.name + '.svg'
        save(svg, rel)
        pieces[part.name] = (part, parent)
        e = {'name': part.name, 'sprite': 'art/' + rel, 'size': list(size), 'pivot': list(pivot)}
        if not part.skin:
            e['skin'] = False
        clip_parts.append(e)
    for fname, part in rig.pictures:
        svg, _, _ = part.svg()
        save(svg, rig.dir + fname + '.svg')

    def rest(name):
        part, parent = pieces[name]
        x, y = part.pivot
        if parent:
            qx, qy = pieces[parent][0].pivot
            return ((x - qx) / 100, -(y - qy) / 100)
        return (x / 100 + rig.origin[0], -y / 100 + rig.origin[1])

    seqs, tracks, first = [], {p.name: [] for p, _ in rig.parts}, 0
    for name, n, pose, keys, _, _, _ in rig.seqs:
        seqs.append({'name': name, 'first': first, 'count': n})
        for f in keys:
            world = {}
            base = rig.roots[name](f, n) if name in rig.roots else REST
            if rig.scale != 1:
                base = compose((0, 0, 0, rig.scale, rig.scale, 1), base)

            def resolve(pname):  # a part may be drawn behind its parent, so resolve parents first
                if pname not in world:
                    parent = pieces[pname][1]
                    d = pose(pname, f, n) or REST
                    rx, ry = rest(pname)
                    local = (rx + d[0], ry + d[1], d[2], d[3], d[4], d[5])
                    world[pname] = compose(resolve(parent), local) if parent else compose(base, local)
                    if pname in rig.own_alpha:
                        world[pname] = world[pname][:5] + (d[5],)
                return world[pname]
            for part, _ in rig.parts:
                resolve(part.name)
            for part, _ in rig.parts:
                tracks[part.name].append((first + f, world[part.name]))
        first += n
    bounds = set()
    for sq in seqs:
        bounds |= {sq['first'], sq['first'] + sq['count'] - 1}
    out = {}
    for name, keys in tracks.items():
        keys = prune(keys, bounds)
        fades = any(w[5] < 1 for _, w in keys)
        if len(set(tuple(r3(v) for v in w) for _, w in keys)) == 1:
            w = keys[0][1]
            key = {'frame': 0, 'pos': [r3(w[0]), r3(w[1])]}
            if r3(w[2]):
                key['rot'] = r3(w[2])
            if (r3(w[3]), r3(w[4])) != (1, 1):
                key['scale'] = [r3(w[3]), r3(w[4])]
            if fades:
                key['alpha'] = r3(w[5])
            out[name] = [key]
            continue
        rows = []
        for f, w in keys:
            key = {'frame': f, 'pos': [r3(w[0]), r3(w[1])], 'rot': r3(w[2]), 'scale': [r3(w[3]), r3(w[4])]}
            if fades:
                key['alpha'] = r3(w[5])
            rows.append(key)
        out[name] = rows
    clip = {'frameRate': FPS, 'pivot': 'feet', 'parts': clip_parts, 'sequences': seqs, 'tracks': out}
    if rig.slots:
        clip['textureSlots'] = rig.slots
    return clip


TOL = (0.003, 0.003, 0.6, 0.006, 0.006, 0.02)


def prune(keys, bounds):
    """drops keys that a straight line between their kept neighbours already gives; keys on a
    sequence's first and last frame stay, since sequences are entered by a jump."""
    kept = [keys[0]]
    for i in range(1, len(keys) - 1):
        f, w = keys[i]
        if f in bounds:
            kept.append(keys[i]); continue
        (f0, w0), (f1, w1) = kept[-1], keys[i + 1]
        # every dropped key between the kept one and the next must still be matched
        span = [k for k in keys if f0 < k[0] < f1]
        t = lambda fr: (fr - f0) / (f1 - f0)
        ok = all(abs(w0[c] + (w1[c] - w0[c]) * t(fr) - wv[c]) <= TOL[c] for fr, wv in span for c in range(6))
        if not ok:
            kept.append(keys[i])
    kept.append(keys[-1])
    return kept


def animator(rig):
    states = []
    for name, n, _, _, events, loop, _ in rig.seqs:
        s = {'name': name, 'sequence': name}
        if not loop:
            s['loop'] = False
        if events:
            s['events'] = [{'frame': f, 'method': m} for f, m in events]
        states.append(s)
    a = {'clip': rig.name, 'defaultState': rig.default or rig.seqs[0][0], 'parameters': rig.params,
         'states': states, 'transitions': rig.transitions}
    lines = ['{', '  "clip": %s,' % json.dumps(a['clip']), '  "defaultState": %s,' % json.dumps(a['defaultState']),
             '  "parameters": %s,' % json.dumps(a['parameters']), '  "states": [',
             ',\n'.join('    ' + json.dumps(s) for s in states), '  ],', '  "transitions": [',
             ',\n'.join('    ' + json.dumps(t) for t in rig.transitions), '  ]', '}']
    return '\n'.join(lines) + '\n'


def write(rigs, with_animator):
    for r in rigs:
        text = dump_clip(build(r))
        if r.origin != (0.0, 0.0):
            text = text.replace('"pivot": "feet"', '"pivot": "feet at (%g, %g) from the origin"' % r.origin)
        open(os.path.join(ASSETS, 'clips', r.name + '.json'), 'w').write(text)
        if r.name in with_animator:
            open(os.path.join(ASSETS, 'animators', r.name + '.json'), 'w').write(animator(r))
    # requirements: keep the other clips' rows, replace these clips' rows
    path = os.path.join(ASSETS, 'clips', 'requirements.json')
    table = json.load(open(path))
    names = set(r.name for r in rigs)
    table = [row for row in table if row['clip'] not in names]
    for r in rigs:
        for name, n, _, _, events, _, need in r.seqs:
            last = max([f for f, _ in events] + [need - 1])
            table.append({'clip': r.name, 'sequence': name, 'frames': last + 1})
    open(path, 'w').write(json.dumps(table, indent=2) + '\n')


# -- shared motion helpers ----------------------------------------------------------------
def wave(f, n, cycles=1.0, phase=0.0):
    return math.sin(2 * math.pi * cycles * f / n + phase)


def ease(u):
    u = max(0.0, min(1.0, u))
    return u * u * (3 - 2 * u)
