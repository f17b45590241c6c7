# Plant rigs and their clips. A Kind lists its parts back to front, each with a parent (its
# pose follows the parent's) and a motion role; a sequence is a style of motion sampled at a few
# key frames, so the clip files carry keys only where motion turns.
import json, math, os
from plants_lib import Part
import lib

ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets'))
FPS = 24


class Kind:
    def __init__(self, name, what):
        self.name, self.what = name, what
        self.parts = []        # (Part, parent name or None, role, phase)
        self.seqs = []         # (name, count, style, accents, extra)
        self.slots = {}        # texture name -> part name
        self.textures = []     # (file name, Part): pictures swapped in through a slot
        self.skins = []        # (folder, [Part]): NewSprite replacement pictures
        self.needs = []        # (sequence, least frames) the plant code acts on
        self.hidden = {}       # part -> sequences in which it is hidden (alpha 0)
        self.fps = FPS         # the clip's frame rate (quicker for kinds whose attack needs it)

    def add(self, part, parent=None, role='none', phase=0.0):
        self.parts.append((part, parent, role, phase))
        return part

    def seq(self, name, count, style='idle', accents=(), need=None, **extra):
        self.seqs.append((name, count, style, tuple(accents), extra))
        if need:
            self.needs.append((name, need))

    def tex(self, slot, part, files):
        self.slots[slot] = part
        self.textures += files

    def folder(self):
        return 'plants/%s/' % self.name


# -- motion styles: delta (dx, dy, rot, sx, sy, alpha) for a role at local frame f -------------
REST = (0.0, 0.0, 0.0, 1.0, 1.0, 1.0)


def _idle(role, f, n, ph, amp=1.0):
    t = 2 * math.pi * f / n
    s = math.sin(t)
    if role == 'root':
        return (0, 0, 1.5 * math.sin(t + 0.3) * amp, 1 + 0.025 * s * amp, 1 - 0.035 * s * amp, 1)
    if role == 'head':
        return (0.01 * s * amp, 0.015 * math.sin(t + 0.8) * amp, 3.5 * math.sin(t + 0.6) * amp, 1 + 0.02 * s * amp, 1 - 0.02 * s * amp, 1)
    if role == 'leaf':
        return (0, 0, 6 * math.sin(t + ph) * amp, 1, 1, 1)
    if role == 'flame':
        return (0, 0, 4 * math.sin(2 * t + ph), 1 + 0.06 * math.sin(3 * t), 1 + 0.1 * math.sin(2 * t + 1), 1)
    if role == 'spin':
        return (0, 0, 0, 1, 1, 1)
    return REST


def key_frames(style, n, acc):
    if style == 'burn':
        return sorted(set([0, 3, 6, 9, 12, 14, 15, 16, 19, 22, n - 1]) & set(range(n)))
    if style == 'seize':
        return sorted(set([0, 3, 6, 9] + list(range(12, n, 6)) + [n - 1]))
    if style in ('idle', 'sleep', 'hold', 'chew', 'flicker', 'twitch', 'spin', 'tremble'):
        step = {'chew': 6, 'twitch': 3, 'tremble': 3, 'spin': 6}.get(style, max(1, n // 4))
        fs = list(range(0, n, step))
    elif style in ('strike', 'multi', 'bite', 'throw'):
        fs = [0, n - 1] + ([max(0, acc[0] - 24), acc[0] - 2] if style == 'bite' and acc else [])
        for a in acc:
            fs += [max(0, a - 10), max(0, a - 3), a, min(n - 1, a + 4), min(n - 1, a + 12)]
    else:
        fs = [0, n // 4, n // 2, (3 * n) // 4]
        fs += [a for a in acc]
    fs.append(n - 1)
    return sorted(set(f for f in fs if 0 <= f < n))


def jaw(style, f, n, acc):
    """an upper jaw hinged at the back of the mouth: opens before a bite, snaps shut on it."""
    if style == 'bite':
        a = acc[0]
        if f < a - 24:
            return (0, 0, 4 * math.sin(2 * math.pi * f / 24), 1, 1, 1)
        if f < a - 2:
            return (0, 0, 26 * (f - (a - 24)) / 22.0, 1, 1, 1)
        return (0, 0, -2 if f < a + 6 else 0, 1, 1, 1)
    if style == 'chew':
        return (0, 0, 10 * abs(math.sin(math.pi * f / 6)), 1, 1, 1)
    if style == 'idle':
        return (0, 0, 3 + 3 * math.sin(2 * math.pi * f / n), 1, 1, 1)
    return REST


def motion(style, role, f, n, acc, ph, extra):
    """pose delta of one role at local frame f of a sequence."""
    if role == 'jaw':
        return jaw(style, f, n, acc)
    if style == 'idle':
        return _idle(role, f, n, ph, extra.get('amp', 1.0))
    if style == 'burn':  # a burning loop on frames 0..14 (15 matches 0), then dying out to the end
        if f <= 15:
            t = 2 * math.pi * (f % 15) / 15
            return (0, 0, 4 * math.sin(t + ph), 1 + 0.06 * math.sin(2 * t + ph), 1 + 0.12 * math.sin(t + ph), 1)
        u = (f - 16) / max(1, n - 17)
        return (0, 0, 0, 1 - 0.3 * u, 1 - 0.8 * u, 1 - u)
    if style == 'seize':  # tendrils shoot up, then writhe round what they hold
        if f < 9:
            g = 0.15 + 0.85 * f / 9
            return (0, 0, 0, g, g, 1)
        t = 2 * math.pi * f / 24
        return (0, 0, 8 * math.sin(t + ph), 1, 1 + 0.05 * math.sin(t * 2 + ph), 1)
    if style == 'sleep':
        d = _idle(role, f, n, ph, 0.5)
        return d if role != 'head' else (d[0], d[1] - 0.03, d[2] - 4, d[3], d[4], 1)
    if style in ('strike', 'multi', 'throw', 'bite'):
        base = _idle(role, f, n, ph, 0.4)
        k = 0.0  # -1 pulled back, +1 struck
        for a in acc:
            if a - 10 <= f < a - 3:
                k = -(f - (a - 10)) / 7.0
            elif a - 3 <= f < a:
                k = -1 + 2 * (f - (a - 3)) / 3.0 if style != 'bite' else -1.0
            elif a <= f <= a + 4:
                k = 1.0
            elif a + 4 < f <= a + 12:
                k = 1.0 - (f - a - 4) / 8.0
        big = extra.get('big', 1.0)
        if role == 'head':
            if style == 'bite':
                return (0.16 * max(k, 0) * big, 0.03 * max(-k, 0), (18 * max(-k, 0) - 14 * max(k, 0)) * big, 1 + 0.05 * abs(k), 1 - 0.04 * abs(k), 1)
            if style == 'throw':
                return (0, 0, 0, 1 - 0.04 * k, 1 + 0.04 * k, 1)
            return (base[0] + 0.08 * k * big, base[1] + 0.01 * k, base[2] - 8 * k * big, 1 + 0.07 * k, 1 - 0.07 * k, 1)
        if role == 'root':
            return (0, 0, 0, 1 + 0.04 * max(-k, 0) - 0.02 * max(k, 0), 1 - 0.05 * max(-k, 0) + 0.03 * max(k, 0), 1)
        if role == 'arm':
            return (0, 0, (18 * max(-k, 0) - 95 * max(k, 0)) * extra.get('swing', 1.0), 1, 1, 1)
        return base
    if style == 'swell':
        u = f / max(1, n - 1)
        j = (1 if (f // 2) % 2 else -1) * u
        if role in ('root', 'head'):
            g = 1 + 0.35 * u * u
            return (0.02 * j, 0, 4 * j, g + 0.05 * j, g - 0.05 * j, 1)
        return REST
    if style in ('twitch', 'tremble'):
        j = 1 if (f // 3) % 2 else -1
        a = extra.get('amp', 1.0)
        if role in ('root', 'head'):
            return (0.015 * j * a, 0, 5 * j * a, 1 + 0.03 * a, 1 - 0.03 * a, 1)
        return _idle(role, f, n, ph)
    if style == 'chew':
        s = abs(math.sin(math.pi * f / 6))
        if role == 'head':
            return (0, 0, -3 * s, 1 + 0.06 * s, 1 - 0.08 * s, 1)
        return _idle(role, f, n, ph, 0.5)
    if style == 'swallow':
        u = f / max(1, n - 1)
        s = math.sin(math.pi * u)
        if role == 'head':
            return (0, 0.02 * s, 6 * s, 1 - 0.08 * s, 1 + 0.1 * s, 1)
        if role == 'root':
            return (0, 0, 0, 1 + 0.06 * s, 1 - 0.05 * s, 1)
        return REST
    if style == 'grow':
        u = f / max(1, n - 1)
        g0, g1 = extra.get('from', 0.6), extra.get('to', 1.0)
        g = g0 + (g1 - g0) * u
        if role == 'root' or (role == 'head' and extra.get('head', False)):
            return (0, 0, 0, g * (1 + 0.06 * math.sin(math.pi * u * 3)), g * (1 - 0.06 * math.sin(math.pi * u * 3)), 1)
        return _idle(role, f, n, ph, 0.5)
    if style == 'lift':  # rise (dy > 0) or sink (dy < 0) by extra['dy'], with a squash at the ends
        u = f / max(1, n - 1)
        dy0, dy1 = extra.get('dy0', 0.0), extra.get('dy', 0.3)
        y = dy0 + (dy1 - dy0) * (u * u * (3 - 2 * u))
        if role == extra.get('who', 'root'):
            s = math.sin(math.pi * u)
            return (0, y, 0, 1 - 0.06 * s, 1 + 0.08 * s, 1)
        return _idle(role, f, n, ph, 0.5)
    if style == 'stretch':  # cactus rise / down, scared shrink: scale y from a to b
        u = f / max(1, n - 1)
        a, b = extra.get('from', 1.0), extra.get('to', 1.4)
        g = a + (b - a) * (u * u * (3 - 2 * u))
        if role == 'root':
            return (0, 0, 0, 1 + (1 - g) * 0.3, g, 1)
        return _idle(role, f, n, ph, 0.5)
    if style == 'look':
        u = min(1.0, f / max(1, n * 0.6))
        side = extra.get('side', 1)
        if role == 'root':
            return (0.05 * side * u, 0, -5 * side * u, 1, 1, 1)
        if role == 'head':
            return (0.03 * side * u, 0, -6 * side * u, 1, 1, 1)
        return REST
    if style == 'jump':  # crouch, then leap at the first accent and hold there
        a = acc[0] if acc else n - 1
        if f < a:
            u = f / a
            c = math.sin(math.pi * u * 0.5)
            return (0, 0, 0, 1 + 0.12 * c, 1 - 0.18 * c, 1) if role == 'root' else REST
        return (0, 0.25, 0, 0.9, 1.2, 1) if role == 'root' else REST
    if style == 'slam':
        u = f / max(1, n - 1)
        if role == 'root':
            return (0, 0.25 * (1 - u) ** 2, 0, 1 + 0.2 * u, 1 - 0.3 * u, 1)
        return REST
    if style == 'turn':  # flips to face the other way (or back)
        u = f / max(1, n - 1)
        s0, s1 = extra.get('from', 1), extra.get('to', -1)
        if role in ('root', 'head'):
            return (0, 0, 0, s0 + (s1 - s0) * u, 1 + 0.05 * math.sin(math.pi * u), 1)
        return REST
    if style == 'spin':
        if role == 'spin':
            return (0, 0, -120 * f / 6 * extra.get('speed', 1), 1, 1, 1)
        return _idle(role, f, n, ph, 0.6)
    if style == 'block':
        u = f / max(1, n - 1)
        s = math.sin(math.pi * min(1, u * 1.4)) if u < 0.72 else 0
        if role == 'head':
            return (0, 0.35 * s, 0, 1 + 0.25 * s, 1 + 0.1 * s, 1)
        return _idle(role, f, n, ph, 0.3)
    return _idle(role, f, n, ph)


def compose(parent, local):
    px, py, pr, psx, psy, pa = parent
    lx, ly, lr, lsx, lsy, la = local
    c, s = math.cos(math.radians(pr)), math.sin(math.radians(pr))
    ox, oy = lx * psx, ly * psy
    return (px + ox * c - oy * s, py + ox * s + oy * c, pr + lr, psx * lsx, psy * lsy, pa * la)


def r3(v):
    v = round(v, 3)
    return 0 if v == 0 else v


def save(svg, rel):
    p = os.path.join(lib.OUT, rel)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    t = svg.text()
    assert '<text' not in t and 'class=' not in t and 'filter' not in t and '<mask' not in t
    open(p, 'w').write(t)


def build_clip(k):
    pieces, clip_parts = {}, []
    if k.skins:  # a part no replacement look names keeps its own picture
        skinned = set(p.name for _, ps in k.skins for p in ps)
        for part, _, _, _ in k.parts:
            part.skin = part.skin and part.name in skinned
    lib.INDEX.append((k.folder(), k.what, 'parts', 'feet: cell centre line', 'clip ' + k.name))
    for part, parent, role, ph in k.parts:
        svg, size, pivot = part.svg()
        rel = k.folder() + part.name + '.svg'
        save(svg, rel)
        pieces[part.name] = (part, parent, role, ph)
        e = {'name': part.name, 'sprite': 'art/' + rel, 'size': list(size), 'pivot': list(pivot)}
        if not part.skin:
            e['skin'] = False
        clip_parts.append(e)
    for fname, part in k.textures:
        svg, _, _ = part.svg()
        save(svg, k.folder() + fname + '.svg')
    for folder, parts in k.skins:
        for part in parts:
            svg, _, _ = part.svg()
            save(svg, k.folder() + folder + '/' + part.name + '.svg')

    # rest offset of each part from its parent's pivot, in world units (y up)
    def rest(name):
        part, parent, _, _ = pieces[name]
        x, y = part.pivot
        if parent:
            qx, qy = pieces[parent][0].pivot
            return ((x - qx) / 100, -(y - qy) / 100)
        return (x / 100, -y / 100)

    seqs, tracks, first = [], {p.name: [] for p, _, _, _ in k.parts}, 0
    for name, n, style, acc, extra in k.seqs:
        seqs.append({'name': name, 'first': first, 'count': n})
        frames = key_frames(style, n, acc)
        scale0 = extra.get('scale', 1.0)
        for f in frames:
            world = {}
            for part, parent, role, ph in k.parts:
                d = motion(style, role, f, n, acc, ph, extra)
                rx, ry = rest(part.name)
                local = (rx + d[0], ry + d[1], d[2], d[3], d[4], d[5])
                if parent is None:
                    local = compose((0, 0, 0, -scale0 if extra.get('flip') else scale0, scale0, 1), local)
                world[part.name] = compose(world[parent], local) if parent else local
            for part, _, role, _ in k.parts:
                w = world[part.name]
                hid = name in k.hidden.get(part.name, ())
                tracks[part.name].append((first + f, w, 0.0 if hid else w[5]))
        first += n
    out_tracks = {}
    for name, keys in tracks.items():
        # drop keys that a straight line between their neighbours already gives
        moving = len(set((tuple(r3(v) for v in w[:5]), a) for _, w, a in keys)) > 1
        if not moving:
            f, w, a = keys[0]
            key = {'frame': 0, 'pos': [r3(w[0]), r3(w[1])]}
            if r3(w[2]):
                key['rot'] = r3(w[2])
            if (r3(w[3]), r3(w[4])) != (1, 1):
                key['scale'] = [r3(w[3]), r3(w[4])]
            if a < 1:
                key['alpha'] = r3(a)
            out_tracks[name] = [key]
            continue
        rows = []
        for f, w, a in keys:
            key = {'frame': f, 'pos': [r3(w[0]), r3(w[1])], 'rot': r3(w[2]), 'scale': [r3(w[3]), r3(w[4])]}
            if any(kk[2] < 1 for kk in keys):
                key['alpha'] = r3(a)
            rows.append(key)
        out_tracks[name] = rows
    clip = {'frameRate': k.fps, 'pivot': 'feet', 'parts': clip_parts, 'sequences': seqs, 'tracks': out_tracks}
    if k.slots:
        clip['textureSlots'] = k.slots
    return clip


def dump_clip(clip):
    """one part, sequence or key per line: small files that still diff well."""
    lines = ['{', '  "frameRate": %d,' % clip['frameRate'], '  "pivot": "feet",', '  "parts": [']
    lines.append(',\n'.join('    ' + json.dumps(p) for p in clip['parts']))
    lines += ['  ],', '  "sequences": [', ',\n'.join('    ' + json.dumps(s) for s in clip['sequences']), '  ],', '  "tracks": {']
    tr = []
    for name, keys in clip['tracks'].items():
        tr.append('    %s: [\n%s\n    ]' % (json.dumps(name), ',\n'.join('      ' + json.dumps(kk) for kk in keys)))
    lines.append(',\n'.join(tr))
    lines.append('  }' + (',' if 'textureSlots' in clip else ''))
    if 'textureSlots' in clip:
        lines.append('  "textureSlots": ' + json.dumps(clip['textureSlots']))
    lines.append('}')
    return '\n'.join(lines) + '\n'


def write(kinds, extra_reqs=()):
    os.makedirs(os.path.join(ASSETS, 'clips'), exist_ok=True)
    for k in kinds:
        clip = build_clip(k)
        open(os.path.join(ASSETS, 'clips', k.name + '.json'), 'w').write(dump_clip(clip))
    # requirements: keep the entries of other clips, replace those of the plant clips
    path = os.path.join(ASSETS, 'clips', 'requirements.json')
    table = json.load(open(path))
    names = set(k.name for k in kinds)
    table = [r for r in table if r['clip'] not in names]
    for k in kinds:  # every sequence the plant code plays, at least as long as the frames it tests
        needs = dict(k.needs)
        for s, _, _, _, _ in k.seqs:
            table.append({'clip': k.name, 'sequence': s, 'frames': needs.get(s, 1)})
    for r in extra_reqs:
        table.append(r)
    open(path, 'w').write(json.dumps(table, indent=2) + '\n')
