#!/usr/bin/python3
"""Wraps a PNG image into an icon file with that one image, as Windows
(since Vista) and Wine read it: png_to_ico.py IN.png OUT.ico"""
import struct
import sys

png = open(sys.argv[1], 'rb').read()
if png[:8] != b'\x89PNG\r\n\x1a\n' or png[12:16] != b'IHDR':
    sys.exit(f'{sys.argv[1]}: not a PNG image')
width, height = struct.unpack('>II', png[16:24])
if width > 256 or height > 256:
    sys.exit(f'{sys.argv[1]}: an icon is at most 256 x 256 pixels')
header = struct.pack('<HHH', 0, 1, 1)  # reserved, type icon, one image
# width and height 0 mean 256; no palette; one plane; 32 bits a pixel
entry = struct.pack('<BBBBHHII', width % 256, height % 256, 0, 0, 1, 32, len(png), len(header) + 16)
open(sys.argv[2], 'wb').write(header + entry + png)
