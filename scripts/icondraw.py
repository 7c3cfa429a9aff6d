"""Drawing for the icon scripts: an RGBA PNG writer, a 4x4-supersampled rasteriser of layered
shapes, and the shapes the scripts share, all in unit coordinates of the icon's width."""
import math, os, struct, zlib

def png(path, w, h, px):
    raw = b''.join(b'\0' + bytes(c for p in px[y*w:(y+1)*w] for c in p) for y in range(h))
    def chunk(t, d):
        return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))

def draw(path, size, layers, height=None):
    """layers: (rgb, inside(u, v)) in unit coordinates of the width, later layers on top; 4x4 samples."""
    png(path, size, height or size, raster(size, layers, height))

circle = lambda cx, cy, r: (lambda u, v: (u - cx) ** 2 + (v - cy) ** 2 <= r * r)
def seg(x0, y0, x1, y1, t):
    def f(u, v):
        dx, dy = x1 - x0, y1 - y0
        k = max(0, min(1, ((u - x0) * dx + (v - y0) * dy) / (dx * dx + dy * dy)))
        return math.hypot(u - x0 - k * dx, v - y0 - k * dy) <= t
    return f
rect = lambda x0, y0, x1, y1: (lambda u, v: x0 <= u <= x1 and y0 <= v <= y1)
def frame(x0, y0, x1, y1, t=.06):
    return lambda u, v: rect(x0, y0, x1, y1)(u, v) and not rect(x0 + t, y0 + t, x1 - t, y1 - t)(u, v)

def raster(size, layers, height=None):
    """The pixels draw() writes, as (r, g, b, a) tuples row by row."""
    height = height or size
    out = []
    for y in range(height):
        for x in range(size):
            acc = [0.0, 0.0, 0.0, 0]
            for sy in range(4):
                for sx in range(4):
                    u, v = (x + (sx + .5) / 4) / size, (y + (sy + .5) / 4) / size
                    col = None
                    for rgb, inside in layers:
                        if inside(u, v):
                            col = rgb
                    if col:
                        acc[0] += col[0]; acc[1] += col[1]; acc[2] += col[2]; acc[3] += 1
            a = acc[3]
            out.append((int(acc[0] / a), int(acc[1] / a), int(acc[2] / a), int(255 * a / 16)) if a else (0, 0, 0, 0))
    return out

def gif(path, size, frames, palette, delay_cs=8):
    """An endless animated GIF of frames (lists of palette indices, 0 transparent) over a palette of
    at most 8 colours. The LZW stream restarts its table every two codes, so every code is 4 bits
    wide: large but plain."""
    assert len(palette) <= 8
    pal = list(palette) + [(0, 0, 0)] * (8 - len(palette))
    data = bytearray(b'GIF89a' + struct.pack('<HHBBB', size, size, 0xF2, 0, 0))
    for c in pal:
        data += bytes(c)
    data += b'!\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00'
    for frame in frames:
        data += b'!\xf9\x04' + struct.pack('<BHBB', 0x09, delay_cs, 0, 0)
        data += b',' + struct.pack('<HHHHB', 0, 0, size, size, 0)
        clear, end, bits, acc, nbits = 8, 9, 4, 0, 0
        codes = []
        for i, p in enumerate(frame):
            if i % 2 == 0:
                codes.append(clear)
            codes.append(p)
        codes.append(end)
        stream = bytearray()
        for c in codes:
            acc |= c << nbits
            nbits += bits
            while nbits >= 8:
                stream.append(acc & 0xff)
                acc >>= 8
                nbits -= 8
        if nbits:
            stream.append(acc & 0xff)
        data += b'\x03'
        for k in range(0, len(stream), 255):
            block = stream[k:k + 255]
            data += bytes([len(block)]) + block
        data += b'\x00'
    data += b';'
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(bytes(data))
