"""PNG files from pixel rows, with the standard library only.

Pictures of at most 256 colours are written with a palette (colour type 3, a transparency chunk for
the see-through entries, the smallest bit depth that holds the palette); others as 8-bit RGBA. The
palette is ordered by first appearance, see-through entries first, so the same pixels always give
the same bytes. `read` decodes what `write` produces (and any 8-bit RGBA or palette PNG without
interlacing), for the checks and the tests.
"""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def encode(width, height, pixels):
    """`pixels`: a flat list of (r, g, b, a) tuples, top row first. Fully transparent pixels are
    stored as (0, 0, 0, 0) whatever their colour, so hidden colour never changes the bytes."""
    if len(pixels) != width * height or width <= 0 or height <= 0:
        raise ValueError("a %dx%d picture needs %d pixels, got %d" % (width, height, width * height, len(pixels)))
    clean = [p if p[3] else (0, 0, 0, 0) for p in pixels]
    see_through, opaque = {}, {}
    for p in clean:
        table = see_through if p[3] < 255 else opaque
        if p not in table:
            table[p] = len(table)
    if len(see_through) + len(opaque) <= 256:
        return _encode_indexed(width, height, clean, list(see_through) + list(opaque), len(see_through))
    return _encode_rgba(width, height, clean)


def _encode_indexed(width, height, pixels, palette, translucent):
    index = {c: i for i, c in enumerate(palette)}
    depth = 1 if len(palette) <= 2 else 2 if len(palette) <= 4 else 4 if len(palette) <= 16 else 8
    per_byte = 8 // depth
    raw = bytearray()
    for y in range(height):
        raw.append(0)  # no filter: the best choice for palette pictures
        row = [index[p] for p in pixels[y * width:(y + 1) * width]]
        if depth == 8:
            raw.extend(row)
            continue
        for x in range(0, width, per_byte):
            byte = 0
            for k in range(per_byte):
                v = row[x + k] if x + k < width else 0
                byte |= v << (8 - depth * (k + 1))
            raw.append(byte)
    out = [SIGNATURE, _chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, 3, 0, 0, 0)),
           _chunk(b"PLTE", b"".join(bytes(c[:3]) for c in palette))]
    if translucent:
        out.append(_chunk(b"tRNS", bytes(c[3] for c in palette[:translucent])))
    out.append(_chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
    out.append(_chunk(b"IEND", b""))
    return b"".join(out)


def _encode_rgba(width, height, pixels):
    raw = bytearray()
    stride = width * 4
    prev = bytes(stride)
    for y in range(height):
        line = bytes(c for p in pixels[y * width:(y + 1) * width] for c in p)
        # Up filter (2): smooth pictures compress better against the row above.
        raw.append(2)
        raw.extend((line[i] - prev[i]) & 0xFF for i in range(stride))
        prev = line
    return (SIGNATURE + _chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b""))


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read(data):
    """(width, height, flat list of RGBA tuples, top row first). Raises ValueError on anything
    this module does not write: a bad signature or CRC, interlacing, 16-bit samples."""
    if data[:8] != SIGNATURE:
        raise ValueError("not a PNG file")
    pos, chunks = 8, []
    while pos < len(data):
        if pos + 8 > len(data):
            raise ValueError("truncated chunk header")
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        (crc,) = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        if len(body) != length or zlib.crc32(kind + body) & 0xFFFFFFFF != crc:
            raise ValueError("chunk %r is damaged" % kind)
        chunks.append((kind, body))
        pos += 12 + length
        if kind == b"IEND":
            break
    if not chunks or chunks[0][0] != b"IHDR":
        raise ValueError("no header chunk")
    width, height, depth, ctype, _comp, _filt, interlace = struct.unpack(">IIBBBBB", chunks[0][1])
    if interlace or ctype not in (3, 6) or (ctype == 6 and depth != 8) or depth not in (1, 2, 4, 8):
        raise ValueError("unsupported PNG layout (type %d, depth %d, interlace %d)" % (ctype, depth, interlace))
    palette, alpha = [], b""
    idat = b""
    for kind, body in chunks:
        if kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"tRNS":
            alpha = body
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    bpp = 4 if ctype == 6 else 1
    stride = (width * 4) if ctype == 6 else (width * depth + 7) // 8
    if len(raw) != height * (stride + 1):
        raise ValueError("image data has the wrong length")
    pixels = []
    prev = bytearray(stride)
    for y in range(height):
        ftype = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if ftype == 1:
                line[i] = (line[i] + a) & 0xFF
            elif ftype == 2:
                line[i] = (line[i] + b) & 0xFF
            elif ftype == 3:
                line[i] = (line[i] + ((a + b) >> 1)) & 0xFF
            elif ftype == 4:
                line[i] = (line[i] + _paeth(a, b, c)) & 0xFF
            elif ftype != 0:
                raise ValueError("unknown filter %d" % ftype)
        prev = line
        if ctype == 6:
            pixels.extend(tuple(line[i:i + 4]) for i in range(0, stride, 4))
            continue
        per_byte = 8 // depth
        mask = (1 << depth) - 1
        for x in range(width):
            v = (line[x // per_byte] >> (8 - depth * (x % per_byte + 1))) & mask
            if v >= len(palette):
                raise ValueError("palette index %d out of range" % v)
            pixels.append(palette[v] + ((alpha[v] if v < len(alpha) else 255),))
    return width, height, pixels


def size_of(data):
    """(width, height) from the header alone."""
    if data[:8] != SIGNATURE or data[12:16] != b"IHDR":
        raise ValueError("not a PNG file")
    return struct.unpack(">II", data[16:24])
