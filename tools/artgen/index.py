# Regenerates every SVG under assets/art and assets/art/INDEX.md: python3 tools/artgen/index.py
import os, sys
os.chdir(os.path.dirname(os.path.abspath(__file__))); sys.path.insert(0, ".")
import runpy, lib
for m in ('yard.py', 'yardparts.py', 'sprites.py', 'ui.py', 'start.py', 'plants.py', 'zombies.py', 'store.py'):
    runpy.run_path(m)
rows = sorted(lib.INDEX, key=lambda r: r[0])
out = ['# Art index', '',
 'Every picture is an SVG drawn for this game. viewBox units: 100 = 1 world unit (90 px per unit on the 1920x1080 screen).',
 'Sizes are in world units (width x height). Pivots: "feet" = the point standing on the cell / ground line; "centre" for UI.',
 'UI sizes convert to canvas pixels at 90 px per unit (e.g. the 8 x 5.6 panel is 720 x 504 px).', '',
 '## Notes for the engine side', '',
 '- nanosvg reads gradient coordinates given as plain fractions (x2="1") wrongly and paints the last stop colour everywhere;',
 '  every gradient here uses percentages (x2="100%"). Keep doing so when editing these files.',
 '- Front-yard backgrounds are 38.6 x 18.4 units centred on the yard position: the yard of 28.6 x 12.4 (MapHalfLengthWidth 14.3, 6.2) with 5 units more on each side and 3 above and below, so 4:3 to 21:9 windows and the',
 '  level-start pan from camera x -3.5 to 3.5 never shows an edge. The lawn of 9 x 5 cells spans x -6.68..5.56,',
 '  y -4.835..3.315 around the centre; the patio strip (x -8.9..-6.7) holds the mowers at (cell x - 1.2, cell y - 0.2),',
 '  the street on the right (x 8.2..14.3) is where preview zombies stand. The three looks share one layout, so the',
 '  cross-fades blend cleanly. Lamps are separate objects (suggested places: sidewalk x 7.0 at y 2.4 and y -3.4,',
 '  and beside the back door at x -8.8, y 0.5): LampPost + LampHeadOff by day, LampHeadOn + LampGlow while MapLights are on.',
 '- Hover variants: Helps/Options/Quit swap to the *Green picture; MoreGameBackButton swaps to MoreGameBackButtonLight;',
 '  the name sign swaps its board to WoodSignGreen; all other world buttons brighten through "_Brightness".',
 '- Signs and buttons leave a pale label area for engine-drawn text; no picture contains text.',
 '- ListRow is near-white so the row colours (30,30,44 and 20,180,15) can tint it.', '',
 '| file | shows | size (units) | pivot | for |', '|---|---|---|---|---|']
for p, what, size, pivot, obj in rows:
    out.append('| %s | %s | %s | %s | %s |' % (p, what, size, pivot, obj))
open(lib.OUT + '/INDEX.md', 'w').write('\n'.join(out) + '\n')
print(len(rows))
