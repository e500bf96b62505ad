"""The icon: ZEV.ico for the tray and the Windows window (32 × 32 among its
images), and the PNGs of the desktop's icon theme, each of its size, with a
transparent ground."""
import os
import pathlib
import struct
import subprocess
import unittest
import zlib

STAGE = pathlib.Path(os.environ["LUSAFLEX_STAGE_DIR"])
ICONS = pathlib.Path(os.environ["LUSAFLEX_BINARY_DIR"]) / "icons"
THEME_SIZES = [16, 32, 48, 64, 128, 256]


def read_png(path):
    """Width, height, colour type and the RGBA rows of an 8-bit PNG file."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise AssertionError(f"{path}: not a PNG file")
    position, chunks = 8, {}
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        chunks[kind] = chunks.get(kind, b"") + data[position + 8:position + 8 + length]
        position += 12 + length
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    if colour != 6 or depth != 8 or interlace:
        return width, height, colour, None
    raw, stride, rows, previous = zlib.decompress(chunks[b"IDAT"]), width * 4, [], bytes(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - 4] if x >= 4 else 0
            b = previous[x]
            c = previous[x - 4] if x >= 4 else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, colour, rows


class IcoFile(unittest.TestCase):
    def test_ico_holds_a_32_by_32_image_first(self):
        ico = STAGE / "ZEV.ico"
        self.assertEqual(ico.read_bytes()[:4], b"\x00\x00\x01\x00", "not an icon file")
        listing = subprocess.run(["icotool", "-l", str(ico)], check=True, capture_output=True,
                                 text=True).stdout.splitlines()
        self.assertIn("--width=32 --height=32", listing[0])
        for line in listing:
            self.assertIn("--icon", line)

    def test_ico_images_are_the_artwork(self):
        # Extracted again, the 32 × 32 image is the theme's 32 × 32 PNG, pixel for pixel.
        import tempfile
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run(["icotool", "-x", "--width=32", "--height=32", "-o", folder,
                            str(STAGE / "ZEV.ico")], check=True)
            extracted = next(pathlib.Path(folder).glob("*.png"))
            width, height, _, rows = read_png(extracted)
            self.assertEqual((width, height), (32, 32))
            self.assertEqual(rows, read_png(ICONS / "lusaflex-32.png")[3])


class ThemePngs(unittest.TestCase):
    def test_each_size_is_its_size_with_a_transparent_ground(self):
        for size in THEME_SIZES:
            with self.subTest(size=size):
                width, height, colour, rows = read_png(ICONS / f"lusaflex-{size}.png")
                self.assertEqual((width, height), (size, size))
                self.assertEqual(colour, 6, "not 8-bit RGBA")
                corners = [rows[0][3], rows[0][-1], rows[-1][3], rows[-1][-1]]
                self.assertEqual(corners, [0, 0, 0, 0], "a corner is not transparent")
                opaque = sum(row[x] == 255 for row in rows for x in range(3, len(row), 4))
                self.assertGreater(opaque, size * size // 3, "too little artwork")


if __name__ == "__main__":
    unittest.main()
