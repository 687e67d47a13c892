#!/usr/bin/env python3
"""Tests of the art baker. The one argument is the saltwind-atlas program."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKER = Path(__file__).with_name("bake_art.py")
TOOL = sys.argv.pop()
BLOCK = '<rect x="10" y="20" width="30" height="10" fill="@paint"/>'
PALETTE = '<svg><linearGradient id="paint"><stop stop-color="{}"/></linearGradient></svg>'


class BakeArtTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.write("art/_palette.svg", PALETTE.format("red"))

    def write(self, path, text):
        file = self.root / "content" / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text)

    def bake(self):
        """Answers the baker's complaint, if any."""
        command = [sys.executable, BAKER, "content/art", "out", "--state", "state", "--tool", TOOL]
        environment = os.environ | {"XDG_CACHE_HOME": str(self.root / "cache")}
        return subprocess.run(
            command, cwd=self.root, env=environment, capture_output=True, text=True
        ).stderr

    def baked(self, path):
        return (self.root / "out" / path).read_bytes()

    def test_trimming_keeps_the_pivot_on_its_spot(self):
        self.write("art/A/arm.svg", f'<svg size="100" pivot="9 19" trim="true">{BLOCK}</svg>')
        self.assertEqual(self.bake(), "")
        self.assertIn(b" 32 12 32 12 0 1 0 0 0 0 arm", self.baked("A/atlas.txt"))

    def test_a_change_to_anything_a_picture_uses_is_baked(self):
        self.write("art/A/flag.svg", f'<svg size="64">{BLOCK}</svg>')
        self.write("name.txt", "B/old")
        self.write(
            "art/make.py",
            "def sprites():\n    yield open('content/name.txt').read(), '<svg size=\"8\"/>'",
        )
        self.assertEqual(self.bake(), "")
        red = self.baked("A/atlas.tiles")

        self.write("art/_palette.svg", PALETTE.format("blue"))
        self.bake()
        self.assertNotEqual(self.baked("A/atlas.tiles"), red)
        self.write("name.txt", "C/new")
        self.bake()
        self.assertIn(b" new\n", self.baked("C/atlas.txt"))
        self.assertFalse((self.root / "out/B/atlas.txt").exists())

    def test_a_broken_sheet_is_reported_with_file_and_line(self):
        for sprite, complaint in [
            ('<sprite id="b"><g></sprite>', "mismatched tag"),
            ('<sprite id="b"><rect fill="@nope"/></sprite>', 'nothing has the id "nope"'),
            ('<sprite id="b" slice="40"/>', "the slice borders are larger"),
            ('<sprite id="b" pivot="left"/>', 'pivot="left" should be 2 numbers'),
            ('<sprite id="a"/>', '"A/a" is already drawn'),
        ]:
            self.write("art/A/sheet.svg", f'<svg size="64">\n<sprite id="a"/>\n{sprite}\n</svg>')
            self.assertIn(f"sheet.svg:3: {complaint}", self.bake())

    def test_a_sprite_of_a_sheet_drawn_about_its_middle_needs_a_view_box(self):
        sheet = '<svg viewBox="-50 -50 100 100">\n<sprite id="a"/>\n{}\n</svg>'
        self.write("art/A/sheet.svg", sheet.format('<sprite id="b" size="160 120"/>'))
        self.assertIn("sheet.svg:3: this sheet draws about its middle", self.bake())
        self.write("art/A/sheet.svg", sheet.format('<sprite id="b" viewBox="-80 -60 160 120"/>'))
        self.assertEqual(self.bake(), "")
        self.assertIn(b" 160 120 ", self.baked("A/atlas.txt"))


if __name__ == "__main__":
    unittest.main()
