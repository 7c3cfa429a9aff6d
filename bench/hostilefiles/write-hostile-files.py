#!/usr/bin/env python3
"""Writes the hostile files described in words (no reproducer file of their own) into FOLDER, for
bench_hostilefiles:  write-hostile-files.py FOLDER && bench_hostilefiles --fonts FONTS FOLDER/*

  tt-cjk-60-texts.pty       60 TrueType texts of 10,000 CJK characters (each under its own cap)
  tt-cjk-array-4x4.pty      one such text in a 4 x 4 array
  tt-w-160-texts.pty        160 TrueType texts of 10,000 "W"
  shx-w-160-texts.pty       160 SHX texts of 10,000 "W" in the shipped single-line font
  shx-user-font-20-texts.pty 20 short texts in shx-glyph-194k-points.shx (copy that font into
                            the SHX font folder first)
  dot-asc-10-texts.pty      10 dot-matrix texts of 10,000 "W" (ASC16_8)
  img-200-rgba-8192.pty     200 picture elements naming one packed 8192 x 8192 RGBA PNG
  rgba-8192.png             that picture alone (canvas import)
  icon-png-text-chunk.ico   an icon holding a PNG whose text chunk announces 1.6 GiB
  img-20-icons.pty          20 picture elements naming that icon
  skip-150000-kinds.pty     150,000 distinct unknown elements
  skip-100000-in-group.pty  100,000 distinct unknown elements inside one group
  trace-16384.png           a 16384 x 16384 picture for the tracing reader
  dxf-20-elements-one-minsert.pty  20 "dxf" elements naming one 218-byte drawing of 32767 x 32767
                            inserted lines (saved without a reading)
  dxf-8-copies-minsert.pty  8 such elements, each naming a copy of its own
  plt-30-one-svg-20000-circles.pty  30 "plt" elements naming one SVG of 20,000 circles
  dxf-16-elements-1M-vertices.pty  16 elements naming one drawing of 1,000,000 polyline vertices
  dxf-8-copies-texts.pty    8 elements, each naming its own copy of a drawing of 4,000 texts
  mixed-kinds.pty           one 10,000-character CJK text, one 8192 x 8192 picture and 30 SHX texts
                            of 10,000 "W", each under its own kind's bound
  mixed-kinds-8-dxf.pty     the same and 8 elements of the drawing of inserted lines
  model3d-packed-small.pty, model3d-packed-large.pty  a "model3D" element of packed layers that
                            unpack some 60:1 (about 3 MB and 9 MB of document)
  rect-array-1000x1000.pty  a rectangle with a 1000 x 1000 array (the array panel's largest)
  rect-3-arrays-700x700.pty three rectangles with 700 x 700 arrays
  dxf-no-reading-units.pty  a "dxf" element saved without a reading, at a size neither reading
                            gives, naming a drawing in inches of 200,000 lines
"""
import os
import struct
import sys
import zlib

out = sys.argv[1]
os.makedirs(out, exist_ok=True)


def pty(name, body, files=()):
    doc = ('<?xml version="1.0" encoding="UTF-8"?>\n<!DOCTYPE Laser>\n'
           '<canvas width="50000" height="50000" planeType="0" plate="0" plateDiam="10">\n'
           + body + '\n</canvas>\n').encode()
    entries = list(files) + [(name[:-4] + '.prj', doc)]
    data = struct.pack('>i', len(entries))
    for entry, content in entries:
        n = entry.encode()
        data += struct.pack('>i', len(n)) + n + struct.pack('>i', len(content)) + content
    with open(os.path.join(out, name), 'wb') as f:
        f.write(data)


FRAME = ('rotate="0" y="25000" z="0" DPI="300" SPEED="1000" DDELAY="120" REPEAT="1" POWER_MAX="100" POWER_MIN="60" '
         'PLUSE="200" FREQ="30" BLUE_LIGHT="1" MSPEED="20" m_m11="1" m_m12="0" m_m13="0" m_m21="0" m_m22="1" '
         'm_m23="0" m_m31="0" m_m32="0" m_m33="1" bVarText="0" useLayer="0"><property m_rotate="0" m_shear="0" '
         'm_bVmirror="0" m_bHmirror="0" m_bPrint="1" m_bInterval="0" m_iInterval="1" m_indexlayer="1" m_dx="0" m_dy="0"/>')


def array(cols=1, rows=1):
    return ('<array m_array_cols="%d" m_array_rows="%d" m_array_col_margin="400" m_array_row_margin="400" '
            'm_array_mode="0"><array_offset><data0 x0="0" y0="0"/></array_offset></array>' % (cols, rows))


def text(s, x, kind, font, cols=1, rows=1):
    return ('<text x="%d" %s%s<param text="%s" type="%d" size="40" fontpath="%s"/></text>'
            % (x, FRAME, array(cols, rows), s, kind, font))


def picture(path):
    return ('<img x="25000" %s%s<param width="8192" height="8192" bReversal="0" brightness="0" constrast="1" '
            'grayMin="0" grayMax="255" imgMode="0" bKeepTransparency="0" imgPath="%s"/></img>' % (FRAME, array(), path))


def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)


def png(width, height, colour, channels, row):
    packed = zlib.compressobj(9)
    body = b''.join(packed.compress(b'\0' + row(y)) for y in range(height)) + packed.flush()
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, colour, 0, 0, 0))
            + chunk(b'IDAT', body) + chunk(b'IEND', b''))


cjk = '\u9f98' * 10000
pty('tt-cjk-60-texts.pty', '\n'.join(text(cjk, 5000 + 500 * i, 1, 'NotoSansCJK-Regular.ttf') for i in range(60)))
pty('tt-cjk-array-4x4.pty', text(cjk, 5000, 1, 'NotoSansCJK-Regular.ttf', 4, 4))
pty('tt-w-160-texts.pty', '\n'.join(text('W' * 10000, 5000 + 100 * i, 1, 'arial.ttf') for i in range(160)))
pty('shx-w-160-texts.pty', '\n'.join(text('W' * 10000, 5000 + 100 * i, 0, 'futural.shx') for i in range(160)))
pty('shx-user-font-20-texts.pty', '\n'.join(text('A' * 20, 5000 + 100 * i, 0, 'shx-glyph-194k-points.shx') for i in range(20)))
pty('dot-asc-10-texts.pty', '\n'.join(text('W' * 10000, 5000 + 500 * i, 2, 'ASC16_8') for i in range(10)))

rgba_row = bytes((x * 7 + 13) & 0xff for x in range(8192 * 4))
big = png(8192, 8192, 6, 4, lambda y: rgba_row)
with open(os.path.join(out, 'rgba-8192.png'), 'wb') as f:
    f.write(big)
pty('img-200-rgba-8192.pty', '\n'.join(picture('/x/rgba-8192.png') for _ in range(200)), [('rgba-8192.png', big)])

announcing = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 1, 1, 8, 0, 0, 0, 0))
              + struct.pack('>I', 1728053285) + b'tEXtabc' + chunk(b'IEND', b''))
icon = struct.pack('<HHH', 0, 1, 1) + struct.pack('<BBBBHHII', 16, 16, 0, 0, 1, 32, len(announcing), 22) + announcing
with open(os.path.join(out, 'icon-png-text-chunk.ico'), 'wb') as f:
    f.write(icon)
pty('img-20-icons.pty', '\n'.join(picture('/x/icon.ico') for _ in range(20)), [('icon.ico', icon)])

pty('skip-150000-kinds.pty', '\n'.join('<u%d/>' % i for i in range(150000)))
pty('skip-100000-in-group.pty', '<group keep="0">' + ''.join('<u%d/>' % i for i in range(100000)) + '<line/></group>')

white = b'\xff' * 16384
dark = b'\0' * 64 + b'\xff' * (16384 - 64)
with open(os.path.join(out, 'trace-16384.png'), 'wb') as f:
    f.write(png(16384, 16384, 0, 1, lambda y: dark if y < 64 else white))


def dxf(path, width=500, height=500, reading=None):
    return ('<dxf x="25000" %s%s<param width="%d" height="%d" dxfPath="%s"%s/></dxf>'
            % (FRAME, array(), width, height, path, '' if reading is None else ' reading="%d"' % reading))


# A line in a block, inserted 32767 x 32767 times by one array insert: 218 bytes.
inserts = ('0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nB\n70\n0\n10\n0\n20\n0\n30\n0\n3\nB\n0\nLINE\n8\n0\n10\n0\n'
           '20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n0\nENDBLK\n8\n0\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n'
           '2\nB\n10\n0\n20\n0\n30\n0\n70\n32767\n71\n32767\n44\n2\n45\n2\n0\nENDSEC\n0\nEOF\n').encode()
assert len(inserts) == 218
pty('dxf-20-elements-one-minsert.pty', '\n'.join(dxf('ms0.dxf') for _ in range(20)), [('ms0.dxf', inserts)])
pty('dxf-8-copies-minsert.pty', '\n'.join(dxf('ms%d.dxf' % i) for i in range(8)),
    [('ms%d.dxf' % i, inserts) for i in range(8)])

circles = ('<svg xmlns="http://www.w3.org/2000/svg" width="2000" height="2000">'
           + ''.join('<circle cx="%d" cy="%d" r="4"/>' % (5 + 10 * (i % 141), 5 + 10 * (i // 141)) for i in range(20000))
           + '</svg>').encode()
pty('plt-30-one-svg-20000-circles.pty',
    '\n'.join('<plt x="25000" %s%s<param width="1410" height="1420" svgPath="circles.svg" reading="2">'
              '<data path=""/><data1 len="0"/></param></plt>' % (FRAME, array()) for _ in range(30)),
    [('circles.svg', circles)])


def dxf_text(entities, header=''):
    return ((header and '0\nSECTION\n2\nHEADER\n' + header + '0\nENDSEC\n')
            + '0\nSECTION\n2\nENTITIES\n' + entities + '0\nENDSEC\n0\nEOF\n').encode()


vertices = ''.join('0\nLWPOLYLINE\n8\n0\n90\n1000\n70\n0\n'
                   + ''.join('10\n%d\n20\n%d\n' % (v, p * 2 + (v & 1)) for v in range(1000)) for p in range(1000))
pty('dxf-16-elements-1M-vertices.pty', '\n'.join(dxf('vertices.dxf') for _ in range(16)),
    [('vertices.dxf', dxf_text(vertices))])

texts = ''.join('0\nTEXT\n8\n0\n10\n%d\n20\n%d\n40\n2\n1\nLASER MARK %04d\n' % (i % 40 * 30, i // 40 * 3, i)
                for i in range(4000))
pty('dxf-8-copies-texts.pty', '\n'.join(dxf('t%d.dxf' % i) for i in range(8)),
    [('t%d.dxf' % i, dxf_text(texts)) for i in range(8)])

mixed = [text(cjk, 5000, 1, 'NotoSansCJK-Regular.ttf'), picture('/x/rgba-8192.png')]
mixed += [text('W' * 10000, 5000 + 100 * i, 0, 'futural.shx') for i in range(30)]
pty('mixed-kinds.pty', '\n'.join(mixed), [('rgba-8192.png', big)])
pty('mixed-kinds-8-dxf.pty', '\n'.join(mixed + [dxf('ms0.dxf') for _ in range(8)]),
    [('rgba-8192.png', big), ('ms0.dxf', inserts)])


def varint(v):
    z = (v << 1) ^ (v >> 63)
    z &= (1 << 64) - 1
    out = bytearray()
    while z >= 0x80:
        out.append((z & 0x7f) | 0x80)
        z >>= 7
    out.append(z)
    return bytes(out)


def packed_layer(count, seed):
    # Steps of one thousandth, now and then another: zlib packs them about 60:1.
    raw = bytearray()
    state = seed
    for i in range(count):
        if i % 45 == 0:
            state = (state * 1103515245 + 12345) & 0x7fffffff
            raw += varint((state >> 8) % 5 - 2) + varint((state >> 16) % 5 - 2)
        else:
            raw += b'\x02\x00'
    return struct.pack('>I', len(raw)) + zlib.compress(bytes(raw), 6)


import base64
for name, layers in (("model3d-packed-small.pty", 15), ("model3d-packed-large.pty", 45)):
    count = 4000000
    layer = base64.b64encode(packed_layer(count, 7)).decode()
    groups = ''.join('<contourGroup index="%d"><contour index="0" count="%d" packed="qz1">%s</contour></contourGroup>'
                     % (g, count, layer) for g in range(layers))
    pty(name, '<model3D x="25000" y="25000" refractive="1" scale3D="1" slice_space="0.1" step_deep="1" zheight="1" '
        'DPI="300" SPEED="1000"><property m_rotate="0" m_shear="0" m_bVmirror="0" m_bHmirror="0" m_bPrint="1" '
        'm_bInterval="0" m_iInterval="1" m_indexlayer="1" m_dx="0" m_dy="0"/>' + array()
        + '<param width="4000" height="100"><contourGroups>' + groups + '</contourGroups></param></model3D>')


def rect(x, cols, rows):
    return ('<rect x="%d" %s%s<param width="100" height="50" svgPath=""><data path=""/><data1 len="1"><data0 len="5" '
            'x0="-50" y0="25" x1="50" y1="25" x2="50" y2="-25" x3="-50" y3="-25" x4="-50" y4="25"/></data1></param></rect>'
            % (x, FRAME, array(cols, rows)))


pty('rect-array-1000x1000.pty', rect(100, 1000, 1000))
pty('rect-3-arrays-700x700.pty', '\n'.join(rect(100 + 300 * i, 700, 700) for i in range(3)))

lines = ''.join('0\nLINE\n8\n0\n10\n%d\n20\n%d\n11\n%d\n21\n%d\n' % (i % 500, i // 500, i % 500 + 1, i // 500)
                for i in range(200000))
pty('dxf-no-reading-units.pty', dxf('inches.dxf', 777, 777), [('inches.dxf', dxf_text(lines, '9\n$INSUNITS\n70\n1\n'))])
