#!/usr/bin/env python3
"""Draws the program's toolbar icons and the about box logo.

Every icon is a handful of simple shapes on a 16 by 16 design grid, drawn
with 4 x 4 supersampling at 16, 24, 32 and 48 pixels and written as one
Windows icon file per picture (32-bit entries with alpha, the format the
toolkit's icon reader takes), so the toolbar has sharp pictures at both of
its icon sizes. Only the standard library is used, so anyone can redraw the
set after changing a shape:

    python3 res/make_icons.py

writes res/Toolbar/*.ico, the course list's 16-pixel buttons
res/Images/Orrel-*-16.png, the graph command rows' pictures (the warning
dot and the three line thicknesses) and AppSpecific/res/AboutBoxLogo.png.
"""

import math
import os
import struct
import zlib

SIZES = (16, 24, 32, 48)
GRID = 16.0
SUB = 4  # samples per pixel along each axis

# --- shapes: each has a bounding box and a point test in design units -------


class Shape:
    def bbox(self):
        raise NotImplementedError

    def contains(self, x, y):
        raise NotImplementedError


class Rect(Shape):
    def __init__(self, x0, y0, x1, y1, radius=0.0):
        self.x0, self.y0, self.x1, self.y1, self.r = x0, y0, x1, y1, radius

    def bbox(self):
        return self.x0, self.y0, self.x1, self.y1

    def contains(self, x, y):
        if not (self.x0 <= x <= self.x1 and self.y0 <= y <= self.y1):
            return False
        r = self.r
        if r <= 0:
            return True
        cx = min(max(x, self.x0 + r), self.x1 - r)
        cy = min(max(y, self.y0 + r), self.y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


class Ellipse(Shape):
    def __init__(self, cx, cy, rx, ry=None):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, rx if ry is None else ry

    def bbox(self):
        return self.cx - self.rx, self.cy - self.ry, self.cx + self.rx, self.cy + self.ry

    def contains(self, x, y):
        return ((x - self.cx) / self.rx) ** 2 + ((y - self.cy) / self.ry) ** 2 <= 1.0


class Polygon(Shape):
    def __init__(self, points):
        self.points = points

    def bbox(self):
        xs = [p[0] for p in self.points]
        ys = [p[1] for p in self.points]
        return min(xs), min(ys), max(xs), max(ys)

    def contains(self, x, y):
        inside = False
        pts = self.points
        j = len(pts) - 1
        for i in range(len(pts)):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                inside = not inside
            j = i
        return inside


class Segment(Shape):
    """A stroke of the given width from a to b with round ends."""

    def __init__(self, a, b, width):
        self.a, self.b, self.h = a, b, width / 2.0

    def bbox(self):
        (ax, ay), (bx, by), h = self.a, self.b, self.h
        return min(ax, bx) - h, min(ay, by) - h, max(ax, bx) + h, max(ay, by) + h

    def contains(self, x, y):
        (ax, ay), (bx, by) = self.a, self.b
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        px, py = ax + t * dx, ay + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= self.h * self.h


class Arc(Shape):
    """A ring of the given width along a circle, between two angles in
    degrees (0 at the right, counter-clockwise as on paper)."""

    def __init__(self, cx, cy, r, width, start, end):
        self.cx, self.cy, self.r, self.h = cx, cy, r, width / 2.0
        self.start, self.end = start % 360.0, end % 360.0

    def bbox(self):
        e = self.r + self.h
        return self.cx - e, self.cy - e, self.cx + e, self.cy + e

    def contains(self, x, y):
        d = math.hypot(x - self.cx, y - self.cy)
        if abs(d - self.r) > self.h:
            return False
        a = math.degrees(math.atan2(self.cy - y, x - self.cx)) % 360.0
        if self.start <= self.end:
            return self.start <= a <= self.end
        return a >= self.start or a <= self.end


class Union(Shape):
    def __init__(self, *shapes):
        self.shapes = shapes

    def bbox(self):
        boxes = [s.bbox() for s in self.shapes]
        return (min(b[0] for b in boxes), min(b[1] for b in boxes),
                max(b[2] for b in boxes), max(b[3] for b in boxes))

    def contains(self, x, y):
        return any(s.contains(x, y) for s in self.shapes)


class Minus(Shape):
    def __init__(self, shape, hole):
        self.shape, self.hole = shape, hole

    def bbox(self):
        return self.shape.bbox()

    def contains(self, x, y):
        return self.shape.contains(x, y) and not self.hole.contains(x, y)


def outline(points, width, closed=True):
    pts = list(points)
    pairs = list(zip(pts, pts[1:] + pts[:1])) if closed else list(zip(pts, pts[1:]))
    return Union(*[Segment(a, b, width) for a, b in pairs])


def arrow_head(tip, direction, length, half_width):
    """A triangle pointing along direction (degrees, paper orientation)."""
    a = math.radians(direction)
    ux, uy = math.cos(a), -math.sin(a)
    bx, by = tip[0] - ux * length, tip[1] - uy * length
    return Polygon([tip, (bx - uy * half_width, by + ux * half_width), (bx + uy * half_width, by - ux * half_width)])


# --- canvas ------------------------------------------------------------------


class Canvas:
    def __init__(self, width, height, scale):
        self.w, self.h, self.scale = width, height, scale
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]  # premultiplied

    def fill(self, shape, colour):
        r, g, b, a = [c / 255.0 for c in colour]
        x0, y0, x1, y1 = shape.bbox()
        s = self.scale
        px0, py0 = max(0, int(math.floor(x0 * s)) - 1), max(0, int(math.floor(y0 * s)) - 1)
        px1, py1 = min(self.w, int(math.ceil(x1 * s)) + 1), min(self.h, int(math.ceil(y1 * s)) + 1)
        step = 1.0 / SUB
        for py in range(py0, py1):
            for px in range(px0, px1):
                hits = 0
                for sy in range(SUB):
                    y = (py + (sy + 0.5) * step) / s
                    for sx in range(SUB):
                        if shape.contains((px + (sx + 0.5) * step) / s, y):
                            hits += 1
                if hits == 0:
                    continue
                cover = a * hits / (SUB * SUB)
                d = self.px[py * self.w + px]
                keep = 1.0 - cover
                d[0] = r * cover + d[0] * keep
                d[1] = g * cover + d[1] * keep
                d[2] = b * cover + d[2] * keep
                d[3] = cover + d[3] * keep

    def rgba_rows(self):
        """Rows top to bottom of straight (not premultiplied) RGBA bytes."""
        rows = []
        for y in range(self.h):
            row = bytearray()
            for x in range(self.w):
                r, g, b, a = self.px[y * self.w + x]
                if a <= 0:
                    row += b"\0\0\0\0"
                    continue
                row += bytes((round(min(1, r / a) * 255), round(min(1, g / a) * 255),
                              round(min(1, b / a) * 255), round(min(1, a) * 255)))
            rows.append(bytes(row))
        return rows


# --- file writers ----------------------------------------------------------


def ico_entry(canvas):
    """A BITMAPINFOHEADER image: BGRA rows bottom-up, then the 1-bit mask."""
    w, h = canvas.w, canvas.h
    rows = canvas.rgba_rows()
    pixels = bytearray()
    mask = bytearray()
    mask_stride = ((w + 31) // 32) * 4
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x in range(w):
            r, g, b, a = row[4 * x:4 * x + 4]
            pixels += bytes((b, g, r, a))
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    return header + bytes(pixels) + bytes(mask)


def write_ico(path, canvases):
    images = [ico_entry(c) for c in canvases]
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for c, data in zip(canvases, images):
        out += struct.pack("<BBBBHHII", c.w % 256, c.h % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for data in images:
        out += data
    with open(path, "wb") as f:
        f.write(out)


def write_png(path, canvas):
    raw = b"".join(b"\0" + row for row in canvas.rgba_rows())

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", canvas.w, canvas.h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


# --- palette -----------------------------------------------------------------

INK = (60, 66, 78, 255)
PAPER = (255, 255, 255, 255)
PAPER_EDGE = (110, 118, 132, 255)
LINE = (150, 158, 172, 255)
BLUE = (40, 110, 200, 255)
DARK_BLUE = (25, 70, 140, 255)
GREEN = (40, 150, 70, 255)
RED = (205, 50, 45, 255)
ORANGE = (235, 140, 30, 255)
YELLOW = (245, 200, 70, 255)
DARK_YELLOW = (200, 145, 30, 255)
GREY = (140, 146, 156, 255)
LIGHT_GREY = (215, 219, 226, 255)


def page(c, x0=3, y0=1, x1=13, y1=15, fold=3.0):
    """A sheet with a folded top-right corner."""
    pts = [(x0 + 0.5, y0 + 0.5), (x1 - fold - 0.5, y0 + 0.5), (x1 - 0.5, y0 + fold + 0.5),
           (x1 - 0.5, y1 - 0.5), (x0 + 0.5, y1 - 0.5)]
    c.fill(Polygon(pts), PAPER)
    c.fill(outline(pts, 1.0), PAPER_EDGE)
    c.fill(Polygon([(x1 - fold - 0.5, y0 + 0.5), (x1 - fold - 0.5, y0 + fold + 0.5), (x1 - 0.5, y0 + fold + 0.5)]),
           LIGHT_GREY)
    c.fill(outline([(x1 - fold - 0.5, y0 + 0.5), (x1 - fold - 0.5, y0 + fold + 0.5), (x1 - 0.5, y0 + fold + 0.5)],
                   1.0, closed=False), PAPER_EDGE)


def text_lines(c, x0, x1, ys, colour=LINE, width=1.0):
    for y in ys:
        c.fill(Segment((x0, y), (x1, y), width), colour)


# --- the icons -------------------------------------------------------------


def icon_file(c):
    page(c)
    c.fill(Segment((11.5, 9.5), (11.5, 15.5), 1.6), GREEN)
    c.fill(Segment((8.5, 12.5), (14.5, 12.5), 1.6), GREEN)


def icon_open(c):
    back = [(1.5, 3.5), (6.0, 3.5), (7.5, 5.0), (13.5, 5.0), (13.5, 13.5), (1.5, 13.5)]
    c.fill(Polygon(back), DARK_YELLOW)
    c.fill(outline(back, 1.0), (150, 105, 20, 255))
    c.fill(Rect(3.5, 6.5, 12.0, 11.0), PAPER)
    front = [(3.5, 7.5), (15.2, 7.5), (13.5, 13.5), (1.5, 13.5)]
    c.fill(Polygon(front), YELLOW)
    c.fill(outline(front, 1.0), (170, 120, 25, 255))


def icon_save(c):
    body = [(1.5, 1.5), (12.5, 1.5), (14.5, 3.5), (14.5, 14.5), (1.5, 14.5)]
    c.fill(Polygon(body), BLUE)
    c.fill(outline(body, 1.0), DARK_BLUE)
    c.fill(Rect(4, 2, 11, 6.5), LIGHT_GREY)
    c.fill(Rect(8.5, 2.7, 10, 5.8), DARK_BLUE)
    c.fill(Rect(3.5, 9, 12.5, 14), PAPER)
    text_lines(c, 5, 11, (10.8, 12.5))


def icon_merge(c):
    for dx, dy in ((0, 0), (4, 3)):
        pts = [(1.5 + dx, 1.5 + dy), (8.5 + dx, 1.5 + dy), (8.5 + dx, 10.5 + dy), (1.5 + dx, 10.5 + dy)]
        c.fill(Polygon(pts), PAPER)
        c.fill(outline(pts, 1.0), PAPER_EDGE)
        text_lines(c, 3 + dx, 7 + dx, (4 + dy, 6 + dy, 8 + dy))
    c.fill(Segment((3.0, 13.5), (7.0, 13.5), 1.8), GREEN)
    c.fill(Polygon([(9.5, 13.5), (6.5, 11.0), (6.5, 16.0)]), GREEN)


def icon_print(c):
    c.fill(Rect(4, 1, 12, 6), PAPER)
    c.fill(outline([(4.5, 1.5), (11.5, 1.5), (11.5, 6)], 1.0, closed=False), PAPER_EDGE)
    c.fill(Segment((4.5, 1.5), (4.5, 6), 1.0), PAPER_EDGE)
    c.fill(Rect(1, 5.5, 15, 12, 1.5), GREY)
    c.fill(Rect(1, 5.5, 15, 8, 1.5), LIGHT_GREY)
    c.fill(Ellipse(12.5, 7.3, 0.8), GREEN)
    c.fill(Rect(4, 10, 12, 15), PAPER)
    c.fill(outline([(4.5, 10), (4.5, 14.5), (11.5, 14.5), (11.5, 10)], 1.0, closed=False), PAPER_EDGE)
    text_lines(c, 6, 10, (12.3,), INK, 0.8)


def icon_undo(c, mirrored=False):
    """A curve over the top ending in a head at the left (at the right when
    mirrored for redo)."""
    cx, cy, r = 8.5, 9.5, 4.8
    start, end = 300.0, 150.0
    head_direction = end + 90.0
    if mirrored:
        cx = GRID - cx
        start, end = 180.0 - end, 180.0 - start
        head_direction = 180.0 - head_direction
    c.fill(Arc(cx, cy, r, 2.2, start, end), BLUE)
    a = math.radians(end if not mirrored else start)
    ex, ey = cx + r * math.cos(a), cy - r * math.sin(a)
    d = math.radians(head_direction)
    tip = (ex + 2.6 * math.cos(d), ey - 2.6 * math.sin(d))
    c.fill(arrow_head(tip, head_direction, 4.2, 2.6), BLUE)


def icon_redo(c):
    icon_undo(c, mirrored=True)


def icon_scale(c):
    page(c, 1, 1, 11, 15, 2.5)
    text_lines(c, 3, 8.5, (5, 7, 9, 11))
    c.fill(Segment((13.5, 3.5), (13.5, 12.5), 1.4), BLUE)
    c.fill(Polygon([(13.5, 0.8), (11.3, 4.2), (15.7, 4.2)]), BLUE)
    c.fill(Polygon([(13.5, 15.2), (11.3, 11.8), (15.7, 11.8)]), BLUE)


def icon_heading(c):
    page(c)
    c.fill(Rect(5, 4, 10, 6.2), DARK_BLUE)
    text_lines(c, 5, 11, (9, 11, 13))


def icon_starting_number(c):
    c.fill(Ellipse(8, 8, 7), GREEN)
    one = [(6.0, 5.6), (8.6, 3.6), (10.0, 3.6), (10.0, 12.4), (8.0, 12.4), (8.0, 6.6), (6.0, 7.6)]
    c.fill(Polygon(one), PAPER)


def icon_free_response(c):
    page(c)
    text_lines(c, 5, 11, (6, 8))
    c.fill(Segment((5, 12.5), (8.5, 12.5), 1.0), INK)
    pencil = [(9.0, 13.8), (9.6, 11.6), (14.8, 6.4), (16.0, 7.6), (10.8, 12.8)]
    c.fill(Polygon(pencil), ORANGE)
    c.fill(Polygon([(9.0, 13.8), (9.6, 11.6), (10.8, 12.8)]), INK)


def icon_multiple_choice(c):
    for i, y in enumerate((3.0, 8.0, 13.0)):
        c.fill(Minus(Ellipse(3.5, y, 2.2), Ellipse(3.5, y, 1.2)), INK)
        if i == 1:
            c.fill(Ellipse(3.5, y, 1.2), GREEN)
        c.fill(Segment((7.5, y), (14.5, y), 1.4), LINE)


def crossing_arrows(c, colour, x0=2.0, x1=14.0, y0=4.0, y1=12.0):
    c.fill(Segment((x0, y1), (x1 - 3, y0), 1.6), colour)
    c.fill(Segment((x0, y0), (x1 - 3, y1), 1.6), colour)
    c.fill(Polygon([(x1, y0), (x1 - 3.5, y0 - 2.3), (x1 - 3.5, y0 + 2.3)]), colour)
    c.fill(Polygon([(x1, y1), (x1 - 3.5, y1 - 2.3), (x1 - 3.5, y1 + 2.3)]), colour)


def icon_scramble_choices(c):
    for y, letter_colour in ((2.5, INK), (13.5, INK)):
        c.fill(Minus(Ellipse(2.5, y, 1.9), Ellipse(2.5, y, 0.9)), letter_colour)
        c.fill(Segment((6.0, y), (14.5, y), 1.2), LINE)
    crossing_arrows(c, ORANGE, 1.5, 15.0, 6.0, 10.5)


def icon_scramble_questions(c):
    page(c, 1, 1, 12, 15, 2.5)
    text_lines(c, 3, 9, (4.5, 12.5))
    crossing_arrows(c, ORANGE, 2.5, 15.5, 6.5, 10.5)


def icon_regenerate(c):
    """Two arcs chasing each other round a circle, each ending in a head."""
    cx, cy, r = 8.0, 8.0, 5.0
    for start, end in ((120.0, 230.0), (300.0, 50.0)):
        c.fill(Arc(cx, cy, r, 2.3, start, end), GREEN)
        a = math.radians(end)
        ex, ey = cx + r * math.cos(a), cy - r * math.sin(a)
        direction = end + 90.0
        d = math.radians(direction)
        tip = (ex + 2.4 * math.cos(d), ey - 2.4 * math.sin(d))
        c.fill(arrow_head(tip, direction, 4.0, 2.7), GREEN)


def icon_show_holes(c):
    page(c, 2, 1, 14, 15, 2.5)
    for y in (4.0, 8.0, 12.0):
        c.fill(Ellipse(4.8, y, 1.3), GREY)
    text_lines(c, 7.5, 12, (5, 8, 11))


def icon_presentation_view(c):
    c.fill(Segment((8, 12), (8, 15), 1.2), INK)
    c.fill(Segment((4.5, 15.2), (11.5, 15.2), 1.2), INK)
    c.fill(Rect(0.5, 1.5, 15.5, 12.5, 1.0), INK)
    c.fill(Rect(1.8, 2.8, 14.2, 11.2), (220, 236, 255, 255))
    c.fill(Polygon([(6.2, 4.5), (11.2, 7.0), (6.2, 9.5)]), BLUE)


def icon_help(c):
    c.fill(Ellipse(8, 8, 7.3), BLUE)
    c.fill(Arc(8, 6.0, 2.6, 1.9, 330, 180), PAPER)
    c.fill(Segment((10.1, 7.5), (8.2, 9.0), 1.9), PAPER)
    c.fill(Segment((8.1, 9.0), (8.1, 10.0), 1.9), PAPER)
    c.fill(Ellipse(8.1, 12.6, 1.15), PAPER)


def icon_minus(c):
    c.fill(Rect(2.5, 6.8, 13.5, 9.2, 1.0), RED)


def icon_plus(c):
    c.fill(Rect(2.5, 6.8, 13.5, 9.2, 1.0), GREEN)
    c.fill(Rect(6.8, 2.5, 9.2, 13.5, 1.0), GREEN)


def icon_distribute_bottom_space(c):
    c.fill(Rect(1, 1, 15, 3), INK)
    c.fill(Rect(1, 7, 15, 9), INK)
    c.fill(Rect(1, 13, 15, 15), INK)
    for y0, y1 in ((3.2, 6.8), (9.2, 12.8)):
        c.fill(Segment((8, y0 + 1.2), (8, y1 - 1.2), 1.0), BLUE)
        c.fill(Polygon([(8, y0), (6.4, y0 + 1.7), (9.6, y0 + 1.7)]), BLUE)
        c.fill(Polygon([(8, y1), (6.4, y1 - 1.7), (9.6, y1 - 1.7)]), BLUE)


def icon_reveal(c):
    lens = Minus(Ellipse(8, 8, 7.5, 4.6), Rect(-1, -1, 0, 0))
    c.fill(lens, INK)
    c.fill(Ellipse(8, 8, 6.3, 3.5), PAPER)
    c.fill(Ellipse(8, 8, 2.9), BLUE)
    c.fill(Ellipse(8, 8, 1.3), INK)
    c.fill(Ellipse(7.0, 7.0, 0.6), PAPER)


# --- the presentation view's icons -------------------------------------------


def icon_show_number(c):
    page(c)
    # A number sign before the question's first line.
    c.fill(Segment((5.6, 4.0), (5.0, 8.0), 0.9), DARK_BLUE)
    c.fill(Segment((7.6, 4.0), (7.0, 8.0), 0.9), DARK_BLUE)
    c.fill(Segment((4.3, 5.3), (8.5, 5.3), 0.9), DARK_BLUE)
    c.fill(Segment((4.1, 6.8), (8.3, 6.8), 0.9), DARK_BLUE)
    text_lines(c, 5, 11, (10, 12.5))


def icon_show_directions(c):
    page(c)
    c.fill(Polygon([(4.5, 3.6), (7.5, 5.3), (4.5, 7.0)]), GREEN)
    text_lines(c, 8.2, 9.5, (5.3,), INK, 1.2)
    text_lines(c, 5, 11, (9.5, 11.5, 13.5))


def icon_show_lines(c):
    page(c)
    c.fill(Rect(5, 3.5, 8.5, 5.5), INK)
    text_lines(c, 4.5, 11.5, (8, 10.3, 12.6), BLUE, 0.9)


def icon_invisible(c):
    icon_reveal(c)
    c.fill(Segment((2.0, 14.0), (14.0, 2.0), 2.6), PAPER)
    c.fill(Segment((2.0, 14.0), (14.0, 2.0), 1.5), RED)


def icon_cancel(c):
    c.fill(Segment((3.0, 3.0), (13.0, 13.0), 2.6), RED)
    c.fill(Segment((13.0, 3.0), (3.0, 13.0), 2.6), RED)


def horizontal_arrow(c, x_from, x_to, y, colour, width=2.0):
    direction = 0.0 if x_to > x_from else 180.0
    back = 3.2 if x_to > x_from else -3.2
    c.fill(Segment((x_from, y), (x_to - back, y), width), colour)
    c.fill(arrow_head((x_to, y), direction, 4.0, 2.8), colour)


def icon_replace(c):
    horizontal_arrow(c, 2.0, 14.5, 5.0, GREEN)
    horizontal_arrow(c, 14.0, 1.5, 11.0, BLUE)


def icon_left_arrow(c):
    horizontal_arrow(c, 14.5, 1.5, 8.0, BLUE, 2.6)


def icon_right_arrow(c):
    horizontal_arrow(c, 1.5, 14.5, 8.0, BLUE, 2.6)


def icon_jump(c):
    """An arrow leaping over the questions between onto the one asked for."""
    cx, cy, r = 8.0, 10.0, 5.5
    c.fill(Arc(cx, cy, r, 1.8, 20.0, 160.0), BLUE)
    a = math.radians(20.0)
    ex, ey = cx + r * math.cos(a), cy - r * math.sin(a)
    c.fill(arrow_head((ex + 0.6, ey + 3.0), 290.0, 3.8, 2.5), BLUE)
    for x in (2.5, 8.0, 13.5):
        c.fill(Rect(x - 1.2, 13.2, x + 1.2, 15.2), INK if x == 13.5 else LINE)


def panes(c, rects):
    """Frames of the view's panes, each with a line of question text."""
    for x0, y0, x1, y1 in rects:
        c.fill(Rect(x0, y0, x1, y1), PAPER)
        c.fill(outline([(x0 + 0.5, y0 + 0.5), (x1 - 0.5, y0 + 0.5), (x1 - 0.5, y1 - 0.5), (x0 + 0.5, y1 - 0.5)], 1.0),
               INK)
        c.fill(Segment((x0 + 2.0, y0 + 2.5), (x1 - 2.0, y0 + 2.5), 1.0), BLUE)


def icon_show_1(c):
    panes(c, [(1, 2, 15, 14)])


def icon_show_2_left_right(c):
    panes(c, [(0.5, 2, 8, 14), (8, 2, 15.5, 14)])


def icon_show_2_top_bottom(c):
    panes(c, [(1, 1, 15, 8), (1, 8, 15, 15)])


def icon_show_3(c):
    panes(c, [(0.5, 1, 8, 8), (0.5, 8, 8, 15), (8, 1, 15.5, 15)])


def icon_show_4(c):
    panes(c, [(0.5, 1, 8, 8), (8, 1, 15.5, 8), (0.5, 8, 8, 15), (8, 8, 15.5, 15)])


def icon_add_graph(c):
    """A small coordinate plane with a curve, and a green plus."""
    c.fill(Rect(1, 3, 12, 14), PAPER)
    c.fill(outline([(1.5, 3.5), (11.5, 3.5), (11.5, 13.5), (1.5, 13.5)], 1.0), PAPER_EDGE)
    c.fill(Segment((2.0, 9.0), (11.0, 9.0), 0.8), GREY)
    c.fill(Segment((6.5, 4.0), (6.5, 13.0), 0.8), GREY)
    curve = [(2.5 + t / 4.0, 12.5 - ((t / 4.0 - 4.0) ** 2) / 2.0) for t in range(0, 33)]
    c.fill(outline(curve, 1.0, closed=False), BLUE)
    c.fill(Segment((12.5, 0.8), (12.5, 7.2), 1.8), GREEN)
    c.fill(Segment((9.3, 4.0), (15.7, 4.0), 1.8), GREEN)


def icon_configure(c):
    """A gear: a ring with eight teeth round a hole."""
    cx, cy = 8.0, 8.0
    teeth = []
    for k in range(8):
        a = math.radians(k * 45.0)
        d = (math.cos(a), math.sin(a))
        n = (-d[1], d[0])
        teeth.append(Polygon([(cx + 4.0 * d[0] + 1.2 * n[0], cy + 4.0 * d[1] + 1.2 * n[1]),
                              (cx + 7.2 * d[0] + 1.0 * n[0], cy + 7.2 * d[1] + 1.0 * n[1]),
                              (cx + 7.2 * d[0] - 1.0 * n[0], cy + 7.2 * d[1] - 1.0 * n[1]),
                              (cx + 4.0 * d[0] - 1.2 * n[0], cy + 4.0 * d[1] - 1.2 * n[1])]))
    c.fill(Minus(Union(Ellipse(cx, cy, 5.2), *teeth), Ellipse(cx, cy, 2.2)), GREY)


ICONS = {
    "office-add-graph": icon_add_graph,
    "office-configure": icon_configure,
    "office-print": icon_print,
    "office-reveal": icon_reveal,
    "office-starting-number": icon_starting_number,
    "office-free-response": icon_free_response,
    "office-multiple-choice": icon_multiple_choice,
    "office-scramble-choices": icon_scramble_choices,
    "office-heading": icon_heading,
    "office-open": icon_open,
    "office-save": icon_save,
    "office-file": icon_file,
    "office-help": icon_help,
    "office-regenerate": icon_regenerate,
    "office-scale": icon_scale,
    "office-show-holes": icon_show_holes,
    "office-merge": icon_merge,
    "office-undo": icon_undo,
    "office-redo": icon_redo,
    "office-presentation-view": icon_presentation_view,
    "office-scramble-questions": icon_scramble_questions,
    "office-minus-basic": icon_minus,
    "office-plus-basic": icon_plus,
    "office-distribute-bottom-space": icon_distribute_bottom_space,
    "office-show-number": icon_show_number,
    "office-show-directions": icon_show_directions,
    "office-show-lines": icon_show_lines,
    "office-invisible": icon_invisible,
    "office-cancel": icon_cancel,
    "office-replace": icon_replace,
    "office-plus": icon_plus,
    "office-left-arrow": icon_left_arrow,
    "office-right-arrow": icon_right_arrow,
    "office-jump": icon_jump,
    "office-show-1": icon_show_1,
    "office-show-2-left-right": icon_show_2_left_right,
    "office-show-2-top-bottom": icon_show_2_top_bottom,
    "office-show-3": icon_show_3,
    "office-show-4": icon_show_4,
}


# --- the course list's buttons (16 pixels, PNG) ----------------------------


def service_plus(c):
    c.fill(Segment((8.0, 2.5), (8.0, 13.5), 2.2), GREEN)
    c.fill(Segment((2.5, 8.0), (13.5, 8.0), 2.2), GREEN)


def service_refresh(c):
    cx, cy, r = 8.0, 8.5, 5.0
    c.fill(Arc(cx, cy, r, 1.8, 120.0, 60.0 + 360.0 - 30.0), BLUE)
    a = math.radians(60.0 + 330.0)
    ex, ey = cx + r * math.cos(a), cy - r * math.sin(a)
    d = math.radians(60.0 + 330.0 + 90.0)
    tip = (ex + 2.4 * math.cos(d), ey - 2.4 * math.sin(d))
    c.fill(arrow_head(tip, 60.0 + 330.0 + 90.0, 4.0, 2.6), BLUE)


SERVICE_ICONS = {
    "Orrel-Plus-16": service_plus,
    "Orrel-Refresh-16": service_refresh,
}


# --- the graph command rows' pictures (exact pixels, PNG) -----------------

THICKNESS_BLUE = (0, 0, 255, 255)
ELEMENT_PICTURES = {
    # A 50 x 10 transparent strip with a blue line from x 1 to 48, from row 4
    # down, 1, 2 or 3 pixels thick.
    "ThicknessThinner": (50, 10, [(Rect(1, 4, 49, 5), THICKNESS_BLUE)]),
    "ThicknessNormal": (50, 10, [(Rect(1, 4, 49, 6), THICKNESS_BLUE)]),
    "ThicknessThicker": (50, 10, [(Rect(1, 4, 49, 7), THICKNESS_BLUE)]),
    # The mark of a command that could not be drawn: an 8 x 8 orange dot.
    "OrangeDot": (8, 8, [(Ellipse(4.0, 4.0, 4.0), (255, 128, 0, 255))]),
}


# --- the about box logo ------------------------------------------------------

LOGO_W, LOGO_H = 650, 110


def logo():
    """A strip of graph paper with a parabola and a line crossing it."""
    s = LOGO_H / GRID  # design units: 16 high, about 94.5 wide
    c = Canvas(LOGO_W, LOGO_H, s)
    width = LOGO_W / s
    c.fill(Rect(0, 0, width, GRID), (236, 242, 250, 255))
    step = 1.0
    x = 0.0
    while x <= width:
        c.fill(Rect(x, 0, x + 0.06, GRID), (200, 214, 232, 255))
        x += step
    y = 0.0
    while y <= GRID:
        c.fill(Rect(0, y, width, y + 0.06), (200, 214, 232, 255))
        y += step
    axis_y, axis_x = 12.0, width / 2.0
    c.fill(Rect(0, axis_y - 0.08, width, axis_y + 0.08), GREY)
    c.fill(Rect(axis_x - 0.08, 0, axis_x + 0.08, GRID), GREY)
    # The parabola y = 10 - x^2 / 6 and the line y = x / 2 + 4, as polylines.
    para = [(axis_x + t / 4.0, axis_y - (10 - (t / 4.0) ** 2 / 6.0)) for t in range(-36, 37)]
    c.fill(outline(para, 0.35, closed=False), BLUE)
    line = [(0, axis_y - (-axis_x / 2.0 + 4) * 0.25), (width, axis_y - (axis_x / 2.0 + 4) * 0.25)]
    c.fill(outline(line, 0.3, closed=False), RED)
    # Where they cross: t^2 / 6 + t / 8 - 9 = 0.
    root = math.sqrt(1.0 / 64.0 + 6.0)
    for t in (3.0 * (-0.125 - root), 3.0 * (-0.125 + root)):
        c.fill(Ellipse(axis_x + t, axis_y - (10 - t * t / 6.0), 0.4), DARK_BLUE)
    return c


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    toolbar = os.path.join(here, "Toolbar")
    os.makedirs(toolbar, exist_ok=True)
    for name, draw in ICONS.items():
        canvases = []
        for size in SIZES:
            c = Canvas(size, size, size / GRID)
            draw(c)
            canvases.append(c)
        write_ico(os.path.join(toolbar, name + ".ico"), canvases)
    images = os.path.join(here, "Images")
    for name, draw in SERVICE_ICONS.items():
        c = Canvas(16, 16, 1.0)
        draw(c)
        write_png(os.path.join(images, name + ".png"), c)
    for name, (w, h, shapes) in ELEMENT_PICTURES.items():
        c = Canvas(w, h, 1.0)
        for shape, colour in shapes:
            c.fill(shape, colour)
        write_png(os.path.join(images, name + ".png"), c)
    logo_dir = os.path.join(here, "..", "AppSpecific", "res")
    os.makedirs(logo_dir, exist_ok=True)
    write_png(os.path.join(logo_dir, "AboutBoxLogo.png"), logo())


if __name__ == "__main__":
    main()
