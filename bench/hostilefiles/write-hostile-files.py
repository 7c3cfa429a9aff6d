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
