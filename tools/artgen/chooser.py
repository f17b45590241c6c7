"""The chooser panels, their buttons, the locked card and the shovel with its slot.
    python3 tools/artgen/chooser.py      -> assets/art/hud/chooser/*.svg
Wood-brown frames with grain, a parchment bed for the cards, engraved grooves for the captions
(the engine draws the text), steel and ash-wood for the shovel."""
import os, random

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art", "hud", "chooser")


def lg(i, c1, c2, x2=0, y2=100, o1=1, o2=1):
    return (f'<linearGradient id="{i}" x1="0%" y1="0%" x2="{x2}%" y2="{y2}%"><stop offset="0" stop-color="{c1}" '
            f'stop-opacity="{o1}"/><stop offset="1" stop-color="{c2}" stop-opacity="{o2}"/></linearGradient>')


def rg(i, c1, c2, cx=35, cy=30, r=75, o1=1, o2=1):
    return (f'<radialGradient id="{i}" cx="{cx}%" cy="{cy}%" r="{r}%" fx="{cx}%" fy="{cy}%"><stop offset="0" '
            f'stop-color="{c1}" stop-opacity="{o1}"/><stop offset="1" stop-color="{c2}" stop-opacity="{o2}"/></radialGradient>')


def grain(rng, x, y, w, h, n, color, op=0.35):
    out = []
    for _ in range(n):
        yy = y + rng.uniform(0.05, 0.95) * h
        x0 = x + rng.uniform(0, 0.3) * w
        x1 = x0 + rng.uniform(0.3, 0.7) * w
        x1 = min(x1, x + w - 4)
        bend = rng.uniform(-3, 3)
        out.append(f'<path d="M{x0:.1f},{yy:.1f} Q{(x0+x1)/2:.1f},{yy+bend:.1f} {x1:.1f},{yy+rng.uniform(-1.5,1.5):.1f}" '
                   f'fill="none" stroke="{color}" stroke-width="{rng.uniform(1,2.2):.1f}" stroke-opacity="{op}" stroke-linecap="round"/>')
    return "\n".join(out)


def board(name, wood, wood_dark, bed_top, bed_bot, seed):
    rng = random.Random(seed)
    W, H = 1000, 780
    s = [f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {W} {H}">', "<defs>",
         lg("wood", wood[0], wood[1]), lg("bed", bed_top, bed_bot), rg("shine", "#ffffff", "#ffffff", 30, 10, 80, 0.35, 0),
         lg("bar", wood[1], wood_dark), lg("head", wood[0], wood[1]), "</defs>"]
    # drop shadow, frame, rim light
    s.append(f'<rect x="14" y="18" width="{W-20}" height="{H-22}" rx="34" fill="#1c0f05" fill-opacity="0.35"/>')
    s.append(f'<rect x="4" y="4" width="{W-12}" height="{H-14}" rx="32" fill="url(#wood)" stroke="{wood_dark}" stroke-width="4"/>')
    s.append(grain(rng, 14, 12, W - 36, H - 30, 70, wood_dark, 0.28))
    s.append(f'<rect x="10" y="10" width="{W-24}" height="{H*0.4:.0f}" rx="28" fill="url(#shine)"/>')
    # title plank with an engraved groove
    s.append(f'<rect x="210" y="14" width="580" height="62" rx="18" fill="url(#head)" stroke="{wood_dark}" stroke-width="3"/>')
    s.append(f'<rect x="230" y="24" width="540" height="42" rx="14" fill="{wood_dark}" fill-opacity="0.35"/>')
    s.append(f'<path d="M234,64 L766,64" stroke="#ffffff" stroke-opacity="0.25" stroke-width="2"/>')
    # parchment bed for the cards
    s.append(f'<rect x="38" y="88" width="{W-76}" height="560" rx="18" fill="{wood_dark}" fill-opacity="0.55"/>')
    s.append(f'<rect x="44" y="92" width="{W-88}" height="550" rx="16" fill="url(#bed)" stroke="{wood_dark}" stroke-width="2.5"/>')
    for i in range(14):
        y = 104 + i * 38
        s.append(f'<path d="M60,{y} Q500,{y + rng.uniform(-2, 2):.1f} {W-60},{y}" stroke="{wood_dark}" stroke-opacity="0.06" stroke-width="2" fill="none"/>')
    # bottom bar
    s.append(f'<rect x="30" y="662" width="{W-60}" height="96" rx="22" fill="url(#bar)" stroke="{wood_dark}" stroke-width="3"/>')
    s.append(grain(rng, 40, 668, W - 80, 80, 16, "#000000", 0.18))
    # nails
    for x, y in ((34, 34), (W - 46, 34), (34, H - 50), (W - 46, H - 50)):
        s.append(f'<circle cx="{x}" cy="{y}" r="9" fill="#8f8f86" stroke="#4a4036" stroke-width="2.5"/>'
                 f'<circle cx="{x-2.5}" cy="{y-2.5}" r="3" fill="#ffffff" fill-opacity="0.6"/>')
    s.append("</svg>")
    open(os.path.join(OUT, name), "w").write("\n".join(s) + "\n")


def button(name, w, h, top, bot, dark, glow=False, arrow=None):
    s = [f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}">', "<defs>", lg("b", top, bot),
         rg("hl", "#ffffff", "#ffffff", 40, 20, 70, 0.55, 0), "</defs>"]
    r = h * 0.42
    if glow:
        s = [f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}">', "<defs>",
             rg("gl", "#fff6b0", "#ffd84a", 50, 50, 60, 0.55, 0.0), "</defs>"]
        s.append(f'<rect x="2" y="2" width="{w-4}" height="{h-4}" rx="{r}" fill="url(#gl)" stroke="#fff2a0" stroke-width="4" stroke-opacity="0.8"/>')
        s.append("</svg>")
        open(os.path.join(OUT, name), "w").write("\n".join(s) + "\n")
        return
    s.append(f'<rect x="5" y="9" width="{w-8}" height="{h-10}" rx="{r}" fill="#000000" fill-opacity="0.3"/>')
    s.append(f'<rect x="3" y="3" width="{w-8}" height="{h-10}" rx="{r}" fill="url(#b)" stroke="{dark}" stroke-width="3.5"/>')
    s.append(f'<rect x="11" y="8" width="{w-24}" height="{(h-10)*0.38:.1f}" rx="{r*0.6:.1f}" fill="url(#hl)"/>')
    s.append(f'<rect x="12" y="{h*0.62:.1f}" width="{w-26}" height="{h*0.18:.1f}" rx="{r*0.4:.1f}" fill="{dark}" fill-opacity="0.18"/>')
    if arrow:
        cx, cy = w / 2 - 2, h / 2 - 3
        d = 1 if arrow == "next" else -1
        s.append(f'<path d="M{cx-14*d},{cy-18} L{cx+18*d},{cy} L{cx-14*d},{cy+18} Z" fill="#fff3cf" stroke="{dark}" stroke-width="3" stroke-linejoin="round"/>')
    s.append("</svg>")
    open(os.path.join(OUT, name), "w").write("\n".join(s) + "\n")


def locked():
    s = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 140">', "<defs>", lg("lb", "#8b7d6a", "#5d5246"),
         lg("lk", "#d9d2c0", "#9a917f"), "</defs>",
         '<rect x="2" y="2" width="96" height="136" rx="9" fill="url(#lb)" stroke="#3b3128" stroke-width="3"/>',
         '<rect x="8" y="10" width="84" height="92" rx="6" fill="#3e362d" fill-opacity="0.55" stroke="#2b241d" stroke-width="2"/>',
         # padlock
         '<path d="M36,56 L36,44 Q36,28 50,28 Q64,28 64,44 L64,56" fill="none" stroke="#2b241d" stroke-width="9" stroke-linecap="round"/>',
         '<path d="M36,56 L36,44 Q36,28 50,28 Q64,28 64,44 L64,56" fill="none" stroke="#b9b2a2" stroke-width="4.5" stroke-linecap="round"/>',
         '<rect x="28" y="54" width="44" height="34" rx="6" fill="url(#lk)" stroke="#2b241d" stroke-width="3"/>',
         '<circle cx="50" cy="68" r="5" fill="#2b241d"/><path d="M50,70 L50,80" stroke="#2b241d" stroke-width="4" stroke-linecap="round"/>',
         '<rect x="32" y="57" width="20" height="6" rx="3" fill="#ffffff" fill-opacity="0.45"/>',
         '<rect x="18" y="108" width="64" height="24" rx="6" fill="#2b241d" fill-opacity="0.25"/>', "</svg>"]
    open(os.path.join(OUT, "CardLocked.svg"), "w").write("\n".join(s) + "\n")


SHOVEL_PARTS = (
    # handle: ash wood with grain; grip; steel blade with rim light and a worn edge
    '<path d="M20,16 L60,58" stroke="#4a2a12" stroke-width="13" stroke-linecap="round"/>',
    '<path d="M20,16 L60,58" stroke="url(#ash)" stroke-width="8" stroke-linecap="round"/>',
    '<path d="M26,20 L54,50" stroke="#f1d9a8" stroke-width="2" stroke-opacity="0.6" stroke-linecap="round"/>',
    '<path d="M7,9 L31,3 L34,13 L12,21 Z" fill="#6b3f1e" stroke="#3a200e" stroke-width="3" stroke-linejoin="round"/>',
    '<path d="M10,10 L29,6" stroke="#a36a3a" stroke-width="2.5" stroke-linecap="round"/>',
    '<path d="M54,48 L84,56 Q98,78 91,93 Q75,99 56,85 L48,58 Z" fill="url(#steel)" stroke="#3f474e" stroke-width="3" stroke-linejoin="round"/>',
    '<path d="M58,58 L80,62 Q90,76 86,86" fill="none" stroke="#ffffff" stroke-width="3" stroke-opacity="0.7" stroke-linecap="round"/>',
    '<path d="M62,86 Q76,94 89,90" fill="none" stroke="#5e676f" stroke-width="2" stroke-opacity="0.8"/>',
    '<ellipse cx="58" cy="55" rx="5" ry="4" fill="#8a949c" stroke="#3f474e" stroke-width="2"/>',
)


def shovel():
    defs = ["<defs>", lg("ash", "#d9a566", "#9c6432", 100, 100), lg("steel", "#eef2f4", "#7c8790", 100, 100), "</defs>"]
    s = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">'] + defs + list(SHOVEL_PARTS) + ["</svg>"]
    open(os.path.join(OUT, "ShovelTool.svg"), "w").write("\n".join(s) + "\n")
    # the dig: the same shovel with a clod of earth on the blade
    s = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">'] + defs[:-1] + [rg("dirt", "#9a6a3c", "#5a3a1c"), "</defs>"] + list(SHOVEL_PARTS)
    s.append('<path d="M60,76 Q70,64 82,70 Q90,80 82,88 Q70,92 62,86 Z" fill="url(#dirt)" stroke="#3b2410" stroke-width="2.5" stroke-linejoin="round"/>')
    s.append('<circle cx="70" cy="74" r="2.5" fill="#c9a06a"/><circle cx="78" cy="80" r="2" fill="#c9a06a"/>')
    s.append("</svg>")
    open(os.path.join(OUT, "ShovelHand.svg"), "w").write("\n".join(s) + "\n")


def slot():
    rng = random.Random(7)
    s = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 130 130">', "<defs>", lg("sw", "#b98552", "#7a4d24"),
         rg("sb", "#4f3a22", "#2a1c0e", 50, 40, 70), "</defs>",
         '<rect x="6" y="10" width="120" height="118" rx="22" fill="#1c0f05" fill-opacity="0.35"/>',
         '<rect x="3" y="3" width="120" height="118" rx="22" fill="url(#sw)" stroke="#4a2a12" stroke-width="3.5"/>',
         grain(rng, 10, 8, 106, 106, 12, "#4a2a12", 0.3),
         '<rect x="16" y="16" width="94" height="92" rx="14" fill="url(#sb)" stroke="#4a2a12" stroke-width="3"/>',
         '<path d="M20,104 Q63,112 106,104" fill="none" stroke="#ffffff" stroke-opacity="0.25" stroke-width="2"/>',
         '<rect x="12" y="8" width="100" height="20" rx="10" fill="#ffffff" fill-opacity="0.22"/>', "</svg>"]
    open(os.path.join(OUT, "ShovelSlot.svg"), "w").write("\n".join(s) + "\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    board("ChooserBoard.svg", ("#c48a52", "#8f5a2c"), "#4a2a12", "#fbefc9", "#e8cf97", 11)
    board("ZombieBoard.svg", ("#8a7aa6", "#574a73"), "#2c2240", "#e7def2", "#c2b2d8", 12)
    button("StartButton.svg", 300, 84, "#e0492e", "#a3241a", "#5a1208")
    button("StartButtonLight.svg", 300, 84, "", "", "", glow=True)
    button("PageNext.svg", 110, 80, "#d7a264", "#9a6534", "#4a2a12", arrow="next")
    button("PagePrev.svg", 110, 80, "#d7a264", "#9a6534", "#4a2a12", arrow="prev")
    button("PageNextLight.svg", 110, 80, "", "", "", glow=True)
    button("PagePrevLight.svg", 110, 80, "", "", "", glow=True)
    button("SwitchButton.svg", 120, 70, "#7fb04a", "#4c7a25", "#26410f")
    locked()
    shovel()
    slot()


if __name__ == "__main__":
    main()
