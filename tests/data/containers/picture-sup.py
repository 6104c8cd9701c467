# Writes to standard output a PGS (Blu-ray picture subtitle) stream of one 4x2 picture
# shown from 0.5 s to 2 s: segments of presentation, window, palette, object and end.
import struct, sys
def seg(pts, kind, body):
    return b"PG" + struct.pack(">IIBH", pts, 0, kind, len(body)) + body
def show(pts):
    pcs = struct.pack(">HHBHBBBB", 64, 36, 0x10, 0, 0x80, 0, 0, 1) + struct.pack(">HBBHH", 0, 0, 0, 8, 8)
    wds = struct.pack(">BBHHHH", 1, 0, 8, 8, 4, 2)
    pds = struct.pack(">BB", 0, 0) + bytes([1, 235, 128, 128, 255])
    rle = bytes([1, 1, 1, 1, 0, 0]) * 2
    ods = struct.pack(">HBB", 0, 0, 0xC0) + (4 + len(rle)).to_bytes(3, "big") + struct.pack(">HH", 4, 2) + rle
    return seg(pts, 0x16, pcs) + seg(pts, 0x17, wds) + seg(pts, 0x14, pds) + seg(pts, 0x15, ods) + seg(pts, 0x80, b"")
def clear(pts):
    pcs = struct.pack(">HHBHBBBB", 64, 36, 0x10, 1, 0x00, 0, 0, 0)
    wds = struct.pack(">BBHHHH", 1, 0, 8, 8, 4, 2)
    return seg(pts, 0x16, pcs) + seg(pts, 0x17, wds) + seg(pts, 0x80, b"")
sys.stdout.buffer.write(show(45000) + clear(180000))
