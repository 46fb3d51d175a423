#!/usr/bin/env python3
"""Draws the program's pictures and writes them as XPM files.

XPM is plain text, so each picture can also be touched up by hand; run this
script again to start over from the drawings below:

    python3 resources/draw_pictures.py
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

BLACK = (0, 0, 0)
GREY = (128, 128, 128)
SILVER = (192, 192, 192)
WHITE = (255, 255, 255)
OLIVE = (128, 128, 0)
NAVY = (0, 0, 128)
GREEN = (0, 128, 0)
LIME = (0, 255, 0)
RED = (255, 0, 0)
BLUE = (0, 0, 255)
NONE = None  # transparent


class Picture:
    def __init__(self, width, height, background):
        self.width, self.height = width, height
        self.pixels = [[background] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def get(self, x, y):
        return self.pixels[y][x]

    def fill(self, x1, y1, x2, y2, colour):
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                self.set(x, y, colour)

    def frame(self, x1, y1, x2, y2, colour):
        for x in range(x1, x2 + 1):
            self.set(x, y1, colour)
            self.set(x, y2, colour)
        for y in range(y1, y2 + 1):
            self.set(x1, y, colour)
            self.set(x2, y, colour)

    def box(self, x1, y1, x2, y2, fill, outline=BLACK):
        self.fill(x1, y1, x2, y2, fill)
        self.frame(x1, y1, x2, y2, outline)

    def line(self, x1, y1, x2, y2, colour):
        steps = max(abs(x2 - x1), abs(y2 - y1), 1)
        for i in range(steps + 1):
            self.set(round(x1 + (x2 - x1) * i / steps), round(y1 + (y2 - y1) * i / steps), colour)

    def arrow_right(self, tip_x, tip_y, size, colour):
        for d in range(size):
            for y in range(tip_y - d, tip_y + d + 1):
                self.set(tip_x - d, y, colour)

    def arrow_down(self, tip_x, tip_y, size, colour):
        for d in range(size):
            for x in range(tip_x - d, tip_x + d + 1):
                self.set(x, tip_y - d, colour)

    def text(self, x, y, word, font, colour):
        for ch in word:
            rows = font[ch]
            for dy, row in enumerate(rows):
                for dx, bit in enumerate(row):
                    if bit == "#":
                        self.set(x + dx, y + dy, colour)
            x += len(rows[0]) + 1

    def text_width(self, word, font):
        return sum(len(font[ch][0]) + 1 for ch in word) - 1


SMALL_FONT = {  # 5 pixels high, for the 32 x 32 icon
    "H": ["#.#", "#.#", "###", "#.#", "#.#"],
    "T": ["###", ".#.", ".#.", ".#.", ".#."],
    "M": ["#.#", "###", "###", "#.#", "#.#"],
    "L": ["#..", "#..", "#..", "#..", "###"],
    "S": [".##", "#..", ".#.", "..#", "##."],
    "A": [".#.", "#.#", "###", "#.#", "#.#"],
    "F": ["###", "#..", "##.", "#..", "#.."],
    "E": ["###", "#..", "##.", "#..", "###"],
}

LARGE_FONT = {  # 7 pixels high, for the 70 x 70 logo
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
}


def draw_logo(pic, s):
    """The logo on a grid: s holds the sizes for one picture size."""
    for left, colour in zip(s["blocks"], (RED, LIME, BLUE)):
        right = left + s["block_w"] - 1
        pic.box(left, s["top"], right, s["bottom"], colour)
        pic.arrow_right(left - 1, (s["top"] + s["bottom"]) // 2, s["head"], BLACK)
        centre = (left + right) // 2
        pic.line(centre, s["bottom"], centre, s["join"], BLACK)
    centres = [(left * 2 + s["block_w"] - 1) // 2 for left in s["blocks"]]
    pic.line(min(centres + list(s["arrows"])), s["join"], max(centres + list(s["arrows"])), s["join"], BLACK)
    for x, word in zip(s["arrows"], ("HTML", "SAFE")):
        pic.line(x, s["join"], x, s["tip"] - s["head"] + 1, BLACK)
        pic.arrow_down(x, s["tip"], s["head"], BLACK)
        width = pic.text_width(word, s["font"])
        pic.text(x - width // 2, s["text"], word, s["font"], BLACK)


LOGO = dict(blocks=(16, 33, 50), block_w=10, top=6, bottom=30, head=4, join=37,
            arrows=(20, 52), tip=50, text=55, font=LARGE_FONT)
ICON = dict(blocks=(7, 15, 23), block_w=5, top=2, bottom=13, head=2, join=16,
            arrows=(7, 24), tip=23, text=26, font=SMALL_FONT)


def disabled_image(pic, x0, background):
    """The classic disabled look: dark pixels in grey over a white shadow."""
    size = pic.height
    shape = [[pic.get(x0 + x, y) not in (background, WHITE, SILVER) for x in range(size)]
             for y in range(size)]
    out = x0 + size
    for y in range(size):
        for x in range(size):
            if shape[y][x] and x + 1 < size and y + 1 < size:
                pic.set(out + x + 1, y + 1, WHITE)
    for y in range(size):
        for x in range(size):
            if shape[y][x]:
                pic.set(out + x, y, GREY)


def draw_copy_glyph():
    pic = Picture(40, 20, OLIVE)
    for x1, y1 in ((2, 1), (8, 6)):
        pic.box(x1, y1, x1 + 9, y1 + 12, WHITE)
        for row in range(y1 + 3, y1 + 11, 2):
            pic.line(x1 + 2, row, x1 + 7, row, NAVY)
    disabled_image(pic, 0, OLIVE)
    return pic


def draw_ok_glyph():
    pic = Picture(40, 20, OLIVE)
    stroke = [(3, 10), (7, 14), (16, 4)]
    for (ax, ay), (bx, by) in zip(stroke, stroke[1:]):
        for d in range(3):
            pic.line(ax, ay + d, bx, by + d, GREEN)
        pic.line(ax, ay, bx, by, LIME)
    disabled_image(pic, 0, OLIVE)
    return pic


def draw_portrait():
    """A neutral, drawn head and shoulders, not anybody in particular."""
    w, h = 70, 59
    pic = Picture(w, h, WHITE)

    def shade(base, k):
        return tuple(max(0, min(255, round(c * k))) for c in base)

    for y in range(h):
        for x in range(w):
            t = y / (h - 1)
            pic.set(x, y, (round(150 - 40 * t), round(170 - 40 * t), round(200 - 30 * t)))
    cx = 35
    # shoulders and shirt
    for y in range(42, h):
        half = 14 + (y - 42) * 1.4
        for x in range(w):
            dx = (x - cx) / half
            if abs(dx) <= 1:
                pic.set(x, y, shade((60, 80, 120), 1.1 - 0.35 * abs(dx)))
    # neck
    for y in range(36, 45):
        for x in range(cx - 5, cx + 6):
            pic.set(x, y, shade((214, 170, 140), 0.85 - 0.02 * abs(x - cx)))
    # head: an ellipse lit from the upper left
    for y in range(8, 40):
        for x in range(w):
            nx, ny = (x - cx) / 12.0, (y - 24) / 15.0
            r = nx * nx + ny * ny
            if r <= 1:
                light = 1.05 - 0.25 * r - 0.08 * (nx + ny)
                pic.set(x, y, shade((220, 178, 146), light))
    # hair
    for y in range(6, 22):
        for x in range(w):
            nx, ny = (x - cx) / 13.0, (y - 22) / 16.0
            if nx * nx + ny * ny <= 1 and (y < 14 or abs(x - cx) > 9):
                pic.set(x, y, shade((90, 60, 40), 1.0 - 0.3 * abs(nx) + 0.01 * (y - 6)))
    # eyes, brows, nose and mouth
    for ex in (cx - 5, cx + 4):
        pic.fill(ex, 23, ex + 1, 24, (40, 40, 60))
        pic.line(ex - 1, 20, ex + 2, 20, (80, 55, 40))
    pic.line(cx, 25, cx, 29, (180, 130, 105))
    for x in range(cx - 4, cx + 5):
        pic.set(x, 33 + (1 if abs(x - cx) < 3 else 0), (150, 80, 70))
    # a 256-colour picture: keep the shading within that many colours
    for y in range(h):
        for x in range(w):
            pic.set(x, y, tuple(min(255, round(c / 8) * 8) for c in pic.get(x, y)))
    return pic


def write_xpm(pic, name):
    colours = []
    for row in pic.pixels:
        for c in row:
            if c not in colours:
                colours.append(c)
    assert len(colours) <= 256, name
    symbols = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
    cpp = 1 if len(colours) <= len(symbols) else 2
    codes = {}
    for i, c in enumerate(colours):
        codes[c] = symbols[i] if cpp == 1 else symbols[i // len(symbols)] + symbols[i % len(symbols)]
    ident = os.path.splitext(name)[0].replace("-", "_")
    lines = ["/* XPM */", f"static const char *{ident}[] = {{",
             f'"{pic.width} {pic.height} {len(colours)} {cpp}",']
    for c in colours:
        value = "None" if c is None else "#%02X%02X%02X" % c
        lines.append(f'"{codes[c]} c {value}",')
    for y, row in enumerate(pic.pixels):
        end = "," if y < pic.height - 1 else ""
        lines.append('"' + "".join(codes[c] for c in row) + '"' + end)
    lines.append("};")
    with open(os.path.join(HERE, name), "w") as f:
        f.write("\n".join(lines) + "\n")
    print(f"{name}: {pic.width} x {pic.height}, {len(colours)} colours")


def write_png(pic, name):
    """An RGBA PNG, for icon themes (transparent pixels stay transparent)."""
    raw = b""
    for row in pic.pixels:
        raw += b"\0" + b"".join(bytes((0, 0, 0, 0)) if c is None else bytes(c) + b"\xff" for c in row)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", pic.width, pic.height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(png)
    print(f"{name}: {pic.width} x {pic.height}")


def write_svg(pic, name):
    """The picture as squares of colour: it scales to any size unblurred."""
    rects = []
    for y, row in enumerate(pic.pixels):
        x = 0
        while x < pic.width:
            c = row[x]
            run = 1
            while x + run < pic.width and row[x + run] == c:
                run += 1
            if c is not None:
                rects.append(f'<rect x="{x}" y="{y}" width="{run}" height="1" fill="#%02X%02X%02X"/>' % c)
            x += run
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {pic.width} {pic.height}" '
           f'width="{pic.width * 4}" height="{pic.height * 4}" shape-rendering="crispEdges">\n'
           + "\n".join(rects) + "\n</svg>\n")
    with open(os.path.join(HERE, name), "w") as f:
        f.write(svg)
    print(f"{name}: {pic.width} x {pic.height} squares, {len(rects)} runs")


def main():
    logo = Picture(70, 70, SILVER)
    draw_logo(logo, LOGO)
    write_xpm(logo, "Logo.xpm")
    icon = Picture(32, 32, NONE)
    draw_logo(icon, ICON)
    write_xpm(icon, "Quorvel.xpm")
    write_png(icon, "Quorvel-32.png")
    write_svg(logo, "Quorvel-scalable.svg")
    write_xpm(draw_copy_glyph(), "CopyGlyph.xpm")
    write_xpm(draw_ok_glyph(), "OkGlyph.xpm")
    write_xpm(draw_portrait(), "Portrait.xpm")


if __name__ == "__main__":
    main()
