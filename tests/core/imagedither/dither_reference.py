#!/usr/bin/python3
"""Reference dithering written from the kernel tables, independent of the library's code.

    dither_reference.py OUTDIR IN.pgm...

For every input STEM.pgm writes OUTDIR/STEM.<routine>.<parameter>.pgm:
  floyd|atkinson|stucki|jarvis .128 and .230   error diffusion on the grey level
  ordered.0                                    4 x 4 Bayer
  gped<k>.<bits> and gped<k>.<bits>i           engine kernels 0..8 at 1..7 bits, plain and inverted
  fasted.0 and fasted.0i                       engine two-neighbour diffusion
"""
import math
import os
import sys
from fractions import Fraction

import numpy as np


def read_pgm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            while data[pos:pos + 1] not in (b"\n", b""):
                pos += 1
            continue
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    assert fields[0] == b"P5" and int(fields[3]) == 255
    w, h = int(fields[1]), int(fields[2])
    pos += 1
    return np.frombuffer(data[pos:pos + w * h], dtype=np.uint8).reshape(h, w).astype(np.int64)


def write_pgm(path, img):
    h, w = img.shape
    with open(path, "wb") as f:
        f.write(b"P5\n%d %d\n255\n" % (w, h))
        f.write(img.astype(np.uint8).tobytes())


# (row offset, column offset, weight) in reading order, the divisor and the rounding of a share.
ED_KERNELS = {
    "floyd": (16, [(0, 1, 7), (1, -1, 3), (1, 0, 5), (1, 1, 1)]),
    "atkinson": (8, [(0, 1, 1), (0, 2, 1), (1, -1, 1), (1, 0, 1), (1, 1, 1), (2, 0, 1)]),
    "stucki": (42, [(0, 1, 8), (0, 2, 4),
                    (1, -2, 2), (1, -1, 4), (1, 0, 8), (1, 1, 4), (1, 2, 2),
                    (2, -2, 1), (2, -1, 2), (2, 0, 4), (2, 1, 2), (2, 2, 1)]),
    "jarvis": (48, [(0, 1, 7), (0, 2, 5),
                    (1, -2, 3), (1, -1, 5), (1, 0, 7), (1, 1, 5), (1, 2, 3),
                    (2, -2, 1), (2, -1, 3), (2, 0, 5), (2, 1, 3), (2, 2, 1)]),
}


def nearest_half_away(fraction):
    r = math.floor(abs(fraction) + Fraction(1, 2))
    return r if fraction >= 0 else -r


def error_diffusion(img, threshold, name):
    divisor, taps = ED_KERNELS[name]
    a = img.copy()
    h, w = a.shape
    for y in range(h):
        for x in range(w):
            v = int(a[y, x])
            out = 255 if v >= threshold else 0
            a[y, x] = out
            e = v - out
            for dy, dx, weight in taps:
                nx, ny = x + dx, y + dy
                if nx < 0 or nx >= w or ny >= h:
                    continue
                if name == "atkinson":
                    share = int(e * 0.125 + 0.5)
                else:
                    share = nearest_half_away(Fraction(weight * e, divisor))
                a[ny, nx] = min(255, max(0, int(a[ny, nx]) + share))
    return a


BAYER = np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]])


def ordered(img):
    h, w = img.shape
    limits = 17 * BAYER[np.arange(h)[:, None] % 4, np.arange(w)[None, :] % 4]
    return np.where(img > limits, 255, 0)


# The engine's stored kernel bytes (divisor first, -32 ends).
ENGINE_KERNELS = [
    [16, 7, -1, 3, 5, 1, -32],
    [48, 7, 5, -2, 3, 5, 7, 5, 3, -2, 1, 3, 5, 3, 1, -32],
    [42, 8, 4, -2, 2, 4, 8, 4, 2, -2, 1, 2, 4, 2, 1, -32],
    [32, 8, 4, -2, 2, 4, 8, 4, 2, -32],
    [32, 5, 3, -2, 2, 4, 5, 4, 2, -1, 2, 3, 2, -32],
    [16, 4, 3, -2, 1, 2, 3, 2, 1, -32],
    [4, 2, -1, 1, 1, -32],
    [8, 1, 1, -1, 1, 1, 1, -1, 0, 1, -32],
    [8, 1, 1, -1, 0, 1, 1, -32],
]


def decode(stored):
    divisor = stored[0]
    weights, dy, dx, right = [], 0, 1, 0
    for entry in stored[1:]:
        if entry <= -32:
            break
        if entry < 0:
            dy += 1
            dx = entry
            continue
        if dy == 0:
            right += 1
        weights.append((dy, dx, entry))
        dx += 1
    return divisor, weights, right, dy


def divide(product, divisor):
    if divisor & (divisor - 1) == 0:
        return product >> int(math.log2(divisor))       # towards minus infinity
    q = abs(product) // divisor                          # towards zero
    return q if product >= 0 else -q


def gped(img, bits, kernel, invert):
    divisor, weights, right, below = decode(ENGINE_KERNELS[kernel])
    step = 255 // (2 ** bits - 1)
    a = img.copy()
    out = img.copy()
    h, w = a.shape
    for y in range(h):
        for x in range(w):
            v = int(a[y, x])
            q = (v >> (8 - bits)) * step
            a[y, x] = q
            out[y, x] = 255 - q if invert else q
            if y + below >= h or x == 0 or x + right >= w:
                continue
            e = v - q
            for dy, dx, weight in weights:
                if x + dx < 0:
                    continue
                t = a[y + dy, x + dx]
                a[y + dy, x + dx] = min(255, max(0, int(t) + divide(weight * e, divisor)))
    return out


def fasted(img, invert):
    a = img.copy()
    out = img.copy()
    h, w = a.shape
    for y in range(h):
        for x in range(w):
            v = int(a[y, x])
            o = 255 if v >= 128 else 0
            out[y, x] = 255 - o if invert else o
            a[y, x] = o
            half = (v - o) // 2
            if x + 1 < w:
                a[y, x + 1] = min(255, max(0, int(a[y, x + 1]) + half))
            if y + 1 < h:
                a[y + 1, x] = min(255, max(0, int(a[y + 1, x]) + half))
    return out


def main():
    outdir = sys.argv[1]
    for path in sys.argv[2:]:
        stem = os.path.splitext(os.path.basename(path))[0]
        img = read_pgm(path)

        def put(name, result):
            write_pgm(os.path.join(outdir, "%s.%s.pgm" % (stem, name)), result)

        for name in ED_KERNELS:
            for threshold in (128, 230):
                put("%s.%d" % (name, threshold), error_diffusion(img, threshold, name))
        put("ordered.0", ordered(img))
        for kernel in range(9):
            for bits in range(1, 8):
                put("gped%d.%d" % (kernel, bits), gped(img, bits, kernel, False))
                put("gped%d.%di" % (kernel, bits), gped(img, bits, kernel, True))
        put("fasted.0", fasted(img, False))
        put("fasted.0i", fasted(img, True))


if __name__ == "__main__":
    main()
