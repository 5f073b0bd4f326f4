#!/usr/bin/env python3
"""Draws the logo bitmaps of the engines that ship in data/fendrel.ini.

Each logo is the engine's name set in the small pixel font below on a plain
background, 60x25 pixels, 24-bit uncompressed BMP (it sits on a 64x29 button).
The catalogue file is the only list of engines: every entry whose pic value is
"\\logo\\FILE.bmp" gets data/logo/FILE.bmp. The colours follow the category.

Standard library only. Output is deterministic, so regenerating changes nothing
unless the catalogue or this script changed.
"""

import argparse
import configparser
import pathlib
import struct
import sys

WIDTH, HEIGHT = 60, 25
MARGIN = 2  # free pixels kept on the left and right edges

# Glyphs are 5 columns wide and 7 rows above the baseline; letters with a
# descender carry two more rows. Empty columns at the sides are trimmed when
# the text is set, so narrow letters take less room.
FONT_SOURCE = r"""
A .###. #...# #...# ##### #...# #...# #...#
B ####. #...# #...# ####. #...# #...# ####.
C .###. #...# #.... #.... #.... #...# .###.
D ####. #...# #...# #...# #...# #...# ####.
E ##### #.... #.... ####. #.... #.... #####
F ##### #.... #.... ####. #.... #.... #....
G .###. #...# #.... #.### #...# #...# .####
H #...# #...# #...# ##### #...# #...# #...#
I .###. ..#.. ..#.. ..#.. ..#.. ..#.. .###.
J ..### ...#. ...#. ...#. ...#. #..#. .##..
K #...# #..#. #.#.. ##... #.#.. #..#. #...#
L #.... #.... #.... #.... #.... #.... #####
M #...# ##.## #.#.# #.#.# #...# #...# #...#
N #...# #...# ##..# #.#.# #..## #...# #...#
O .###. #...# #...# #...# #...# #...# .###.
P ####. #...# #...# ####. #.... #.... #....
Q .###. #...# #...# #...# #.#.# #..#. .##.#
R ####. #...# #...# ####. #.#.. #..#. #...#
S .#### #.... #.... .###. ....# ....# ####.
T ##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#..
U #...# #...# #...# #...# #...# #...# .###.
V #...# #...# #...# #...# #...# .#.#. ..#..
W #...# #...# #...# #.#.# #.#.# #.#.# .#.#.
X #...# #...# .#.#. ..#.. .#.#. #...# #...#
Y #...# #...# .#.#. ..#.. ..#.. ..#.. ..#..
Z ##### ....# ...#. ..#.. .#... #.... #####
a ..... ..... .###. ....# .#### #...# .####
b #.... #.... ####. #...# #...# #...# ####.
c ..... ..... .###. #.... #.... #...# .###.
d ....# ....# .#### #...# #...# #...# .####
e ..... ..... .###. #...# ##### #.... .###.
f ..##. .#..# .#... ###.. .#... .#... .#...
g ..... ..... .#### #...# #...# #...# .#### ....# .###.
h #.... #.... #.##. ##..# #...# #...# #...#
i ..#.. ..... .##.. ..#.. ..#.. ..#.. .###.
j ...#. ..... ..##. ...#. ...#. ...#. ...#. #..#. .##..
k #.... #.... #..#. #.#.. ##... #.#.. #..#.
l .##.. ..#.. ..#.. ..#.. ..#.. ..#.. .###.
m ..... ..... ##.#. #.#.# #.#.# #.#.# #.#.#
n ..... ..... #.##. ##..# #...# #...# #...#
o ..... ..... .###. #...# #...# #...# .###.
p ..... ..... ####. #...# #...# #...# ####. #.... #....
q ..... ..... .#### #...# #...# #...# .#### ....# ....#
r ..... ..... #.##. ##..# #.... #.... #....
s ..... ..... .#### #.... .###. ....# ####.
t .#... .#... ###.. .#... .#... .#..# ..##.
u ..... ..... #...# #...# #...# #..## .##.#
v ..... ..... #...# #...# #...# .#.#. ..#..
w ..... ..... #...# #...# #.#.# #.#.# .#.#.
x ..... ..... #...# .#.#. ..#.. .#.#. #...#
y ..... ..... #...# #...# #...# #...# .#### ....# .###.
z ..... ..... ##### ...#. ..#.. .#... #####
0 .###. #...# #..## #.#.# ##..# #...# .###.
1 ..#.. .##.. ..#.. ..#.. ..#.. ..#.. .###.
2 .###. #...# ....# ...#. ..#.. .#... #####
3 ##### ...#. ..#.. ...#. ....# #...# .###.
4 ...#. ..##. .#.#. #..#. ##### ...#. ...#.
5 ##### #.... ####. ....# ....# #...# .###.
6 ..##. .#... #.... ####. #...# #...# .###.
7 ##### ....# ...#. ..#.. .#... .#... .#...
8 .###. #...# #...# .###. #...# #...# .###.
9 .###. #...# #...# .#### ....# ...#. .##..
. ..... ..... ..... ..... ..... ..... ..#..
, ..... ..... ..... ..... ..... ..... ..#.. ..#.. .#...
- ..... ..... ..... .###. ..... ..... .....
+ ..... ..#.. ..#.. ##### ..#.. ..#.. .....
! ..#.. ..#.. ..#.. ..#.. ..#.. ..... ..#..
? .###. #...# ....# ...#. ..#.. ..... ..#..
: ..... ..#.. ..... ..... ..... ..#.. .....
/ ....# ....# ...#. ..#.. .#... #.... #....
& .##.. #..#. #.#.. .#... #.#.# #..#. .##.#
' ..#.. ..#.. ..... ..... ..... ..... .....
"""

SPACE_WIDTH = 3
ASCENT = 7  # rows above the baseline
DESCENT = 2  # rows below it
LINE_GAP = 1

# (background, text) per category; anything else gets the last pair.
CATEGORY_COLOURS = {
    "Web": ((0x1F, 0x3A, 0x5F), (0xFF, 0xFF, 0xFF)),
    "Reference": ((0xF4, 0xF1, 0xE4), (0x4A, 0x32, 0x1E)),
    "Code": ((0x22, 0x26, 0x2B), (0x8C, 0xE6, 0x8C)),
    "Maps": ((0xE2, 0xF2, 0xD8), (0x1E, 0x5A, 0x2A)),
    "Video": ((0x3C, 0x1E, 0x5A), (0xF2, 0xE6, 0xFF)),
    "News": ((0xFF, 0xFF, 0xFF), (0x1E, 0x28, 0x64)),
    "Shopping": ((0xFF, 0xD8, 0x60), (0x46, 0x23, 0x00)),
    "Science": ((0x2A, 0x2A, 0x4A), (0xC8, 0xDC, 0xFF)),
}
DEFAULT_COLOURS = ((0xE6, 0xE6, 0xE6), (0x20, 0x20, 0x20))

LOGO_PREFIX = "\\logo\\"


def parse_font(source):
    font = {}
    for line in source.strip().splitlines():
        char, *rows = line.split()
        if any(len(r) != 5 for r in rows) or len(rows) not in (ASCENT, ASCENT + DESCENT):
            raise ValueError(f"bad glyph {char!r}")
        columns = [c for c in range(5) if any(r[c] == "#" for r in rows)]
        left, right = columns[0], columns[-1]
        font[char] = [r[left:right + 1] for r in rows]
    return font


FONT = parse_font(FONT_SOURCE)


def line_width(text, scale):
    widths = [SPACE_WIDTH if ch == " " else len(FONT[ch][0]) for ch in text]
    return (sum(widths) + len(widths) - 1) * scale if widths else 0


def split_points(name):
    """Places where a name may break into two lines: blanks, then lower-to-upper
    case changes ("OpenStreetMap" -> "OpenStreet" / "Map")."""
    points = [(i, i + 1) for i, ch in enumerate(name) if ch == " "]
    points += [(i, i) for i in range(1, len(name))
               if name[i - 1].islower() and name[i].isupper()]
    return points


def layout(name):
    """Largest scale, then fewest lines, that fits the usable width."""
    usable = WIDTH - 2 * MARGIN
    max_lines = HEIGHT // (ASCENT + DESCENT + LINE_GAP)
    for scale in (2, 1):
        if line_width(name, scale) <= usable:
            return scale, [name]
        if scale == 1 and max_lines >= 2:
            options = [[name[:a], name[b:]] for a, b in split_points(name)]
            options = [o for o in options if all(line_width(t, scale) <= usable for t in o)]
            if options:
                return scale, min(options, key=lambda o: max(line_width(t, scale) for t in o))
    raise ValueError(f"name {name!r} does not fit a {WIDTH}x{HEIGHT} logo")


def render(name, background, foreground):
    for ch in name:
        if ch != " " and ch not in FONT:
            raise ValueError(f"no glyph for {ch!r} in {name!r}")
    scale, lines = layout(name)
    # Ink on a scratch canvas first, then centre its bounding box.
    ink = set()
    pitch = (ASCENT + DESCENT + LINE_GAP) * scale
    for row, text in enumerate(lines):
        x = 0
        for ch in text:
            if ch == " ":
                x += (SPACE_WIDTH + 1) * scale
                continue
            glyph = FONT[ch]
            for gy, bits in enumerate(glyph):
                for gx, bit in enumerate(bits):
                    if bit == "#":
                        for sy in range(scale):
                            for sx in range(scale):
                                ink.add((x + gx * scale + sx, row * pitch + gy * scale + sy))
            x += (len(glyph[0]) + 1) * scale
    # Each line is centred within the widest one, then the block on the logo.
    widths = [line_width(t, scale) for t in lines]
    block = max(widths)
    shifted = set()
    for px, py in ink:
        line_index = py // pitch
        shifted.add((px + (block - widths[line_index]) // 2, py))
    min_y = min(y for _, y in shifted)
    max_y = max(y for _, y in shifted)
    off_x = (WIDTH - block) // 2
    off_y = (HEIGHT - (max_y - min_y + 1)) // 2 - min_y
    pixels = [[background] * WIDTH for _ in range(HEIGHT)]
    for px, py in shifted:
        pixels[py + off_y][px + off_x] = foreground
    return pixels


def bmp_bytes(pixels):
    height, width = len(pixels), len(pixels[0])
    stride = (width * 3 + 3) & ~3
    body = bytearray()
    for row in reversed(pixels):  # BMP rows run bottom-up
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        body += line + bytes(stride - len(line))
    header_size = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(body), 0, 0, header_size)
    info_header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body),
                              2835, 2835, 0, 0)
    return file_header + info_header + bytes(body)


def read_catalogue(ini_path):
    raw = ini_path.read_bytes()
    problems = []
    if b"\r" in raw:
        problems.append("line ends must be LF only")
    try:
        raw.decode("ascii")
    except UnicodeDecodeError:
        problems.append("file must be plain ASCII")
    parser = configparser.RawConfigParser(delimiters=("=",), interpolation=None)
    parser.optionxform = str  # keep key case so a stray capital is caught
    try:
        parser.read_string(raw.decode("ascii", "replace"))
    except configparser.Error as error:
        return [], problems + [str(error).splitlines()[-1].strip()]
    wanted = {
        "general": ["statusbar", "ontop", "browser", "left", "top"],
        "history": ["1", "2", "3", "4", "5"],
        "engines": ["total", "startup"],
    }
    for section, keys in wanted.items():
        if not parser.has_section(section):
            problems.append(f"missing [{section}]")
            continue
        for key in keys:
            if not parser.has_option(section, key):
                problems.append(f"missing {section}/{key}")
    total = int(parser.get("engines", "total", fallback="0"))
    if not 0 <= total <= 100:
        problems.append(f"total {total} outside 0..100")
    entry_keys = ["name", "cat", "home", "adv", "pre", "suf", "pic"]
    entries, seen = [], set()
    for n in range(1, total + 1):
        section = str(n)
        if not parser.has_section(section):
            problems.append(f"missing [{section}]")
            continue
        if list(parser[section].keys()) != entry_keys:
            problems.append(f"[{section}] keys must be {', '.join(entry_keys)} in that order")
            continue
        entry = dict(parser[section])
        pair = (entry["name"], entry["cat"])
        if pair in seen:
            problems.append(f"[{section}] repeats name and category {pair}")
        seen.add(pair)
        entries.append(entry)
    return entries, problems


def main():
    here = pathlib.Path(__file__).resolve().parent
    data = here.parent.parent / "data"
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--ini", type=pathlib.Path, default=data / "fendrel.ini")
    parser.add_argument("--out", type=pathlib.Path, default=data / "logo")
    parser.add_argument("--check", action="store_true",
                        help="only check the catalogue and that every logo is up to date")
    args = parser.parse_args()

    entries, problems = read_catalogue(args.ini)
    expected = {}
    for entry in entries:
        pic = entry["pic"]
        if not pic:
            continue
        if not pic.startswith(LOGO_PREFIX) or "\\" in pic[len(LOGO_PREFIX):]:
            problems.append(f"{entry['name']}: pic {pic!r} is not \\logo\\FILE")
            continue
        background, foreground = CATEGORY_COLOURS.get(entry["cat"], DEFAULT_COLOURS)
        expected[pic[len(LOGO_PREFIX):]] = bmp_bytes(render(entry["name"], background,
                                                            foreground))
    for problem in problems:
        print(f"{args.ini.name}: {problem}", file=sys.stderr)
    if problems:
        return 1

    if args.check:
        stale = [f for f, b in expected.items()
                 if not (args.out / f).is_file() or (args.out / f).read_bytes() != b]
        for f in stale:
            print(f"logo out of date: {f}", file=sys.stderr)
        return 1 if stale else 0

    args.out.mkdir(parents=True, exist_ok=True)
    for file_name, content in sorted(expected.items()):
        (args.out / file_name).write_bytes(content)
        print(f"{file_name}: {len(content)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
