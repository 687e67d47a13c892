#!/usr/bin/env python3
"""Journeys prove something only if the driver can fail. The one argument is the driver."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

DRIVER = sys.argv.pop()
FLAWED_PAGE = """<Dialog class="PromptDialog" title="shop_title">
  <Text name="textDesc" style="body" w="60" h="30"/>
  <Text style="body" text="\U0001f99c"/>
  <Image w="50" h="50"/>
  <Row w="3000" align="left"><Button name="farButton" text="Far"/></Row>
  <Box w="300" h="30" clip="true"><Text name="cutNotice" style="body" text="Nothing yet" h="90"/></Box>
  <Box w="300" h="150">
    <ScrollColumn gap="0" pad="0">
      <Text name="scrolledRow" style="body" text="A row" h="60"/>
      <Text name="scrolledRow" style="body" text="A row" h="60"/>
      <Text name="scrolledRow" style="body" text="A row" h="60"/>
    </ScrollColumn>
  </Box>
</Dialog>"""


def run(script, *options):
    command = [DRIVER, "--offline", *options, "run", "-"]
    return subprocess.run(command, input=script, capture_output=True, text=True)


class DriverTest(unittest.TestCase):
    def test_each_line_that_does_not_hold_is_answered_as_failed(self):
        lines = [
            ("given diamnod = 5", False),
            ("given diamond = many", False),
            ("given diamond = 5", True),
            ("given midgame", True),
            ("expect record stage > 1", True),
            ("expect record stage == 1", False),
            ("expect no record stgae == 1", False),
            ("given diamond = 5", False),
            ("expect page PromptDialog", False),
            ("expect no page NoSuchDialog", False),
            ("expect no text @no_such_key", False),
            ("expect error anything", False),
            ("open PromptDialog", True),
            ("open ConfirmDialog", True),
            ("tap PromptDialog/closeBtn", False),
            ("tap noSuchButton", False),
            ("type words", False),
            ("wait 1 2", False),
            ("dance", False),
        ]
        result = run("\n".join(line for line, _ in lines))
        answers = [answer == "ok" for answer in result.stdout.splitlines()]
        self.assertEqual(list(zip((line for line, _ in lines), answers)), lines)
        self.assertEqual(result.returncode, 1)

    def test_a_control_can_be_tapped_where_look_says_it_is(self):
        opening = "given midgame\nopen ConfirmDialog\nwait 1\n"
        seen = json.loads(run(opening + "look", "--size", "1280x720").stdout.splitlines()[-1])
        self.assertEqual(seen["pages"][-1], "ConfirmDialog")
        x, y, w, h = next(c["rect"] for c in seen["controls"] if c["name"] == "cancelBtn")
        script = opening + f"tap {x + w // 2} {y + h // 2}\nexpect no page ConfirmDialog"
        self.assertEqual(run(script, "--size", "1280x720").returncode, 0)

    def test_a_printed_record_can_be_started_from(self):
        with tempfile.TemporaryDirectory() as folder:
            record = Path(folder) / "record.json"
            record.write_text(run("given diamond = 321\nrecord").stdout.splitlines()[-1])
            self.assertEqual(run("expect record diamond == 321", "--from", record).returncode, 0)

    def test_rungs_give_the_level_at_which_the_crew_of_a_record_fights_even(self):
        late_game = Path(__file__).resolve().parents[2] / "bench" / "late_game.json"

        def rungs(*options):
            measured = subprocess.run([DRIVER, "--offline", "--from", late_game, "rungs", *options],
                                      capture_output=True, text=True, check=True)
            return [json.loads(line) for line in measured.stdout.splitlines()]

        ahead = rungs("--count", "3")
        self.assertEqual([line["rung"] for line in ahead], [ahead[0]["rung"] + n for n in range(3)])
        # The crew stands where its climb stopped: those rungs are about even at their own level.
        for line in ahead:
            self.assertLess(abs(line["even"] - line["level"]), line["level"] / 10, line)
        first, = rungs("--first", "1", "--count", "1")
        self.assertGreater(first["even"], first["level"])
        last, = rungs("--first", "1560", "--count", "1")
        self.assertLess(last["even"], last["level"])

    def test_the_gallery_finds_every_kind_of_flaw(self):
        with tempfile.TemporaryDirectory() as folder:
            assets = shutil.copytree(Path(DRIVER).parent / "assets", Path(folder) / "assets")
            next(assets.rglob("PromptDialog.xml")).write_text(FLAWED_PAGE, encoding="utf-8")
            command = [shutil.copy(DRIVER, folder), "gallery", folder, "--only", "PromptDialog"]
            result = subprocess.run(command, capture_output=True, encoding="utf-8")
            self.assertTrue((Path(folder) / "PromptDialog.png").exists())
        self.assertEqual(result.returncode, 1)
        for flaw in ["no node named", "raw key", "no glyph", "leaves its box", "without a picture"]:
            self.assertIn(flaw, result.stderr)
        self.assertIn("farButton is off the screen", result.stderr)
        self.assertIn("cutNotice: \"Nothing yet\" is cut off by the edge of", result.stderr)
        self.assertNotIn("scrolledRow", result.stderr, "a row partly scrolled out of view is no flaw")


    def test_a_start_sweeps_away_the_empty_folders_of_killed_runs(self):
        with tempfile.TemporaryDirectory() as scratch:
            scratch = Path(scratch)
            old_empty, new_empty, old_full = (scratch / f"saltwind-{name}"
                                              for name in ("oldEmp", "newEmp", "oldFul"))
            for folder in (old_empty, new_empty, old_full):
                folder.mkdir()
            (old_full / "save.db").write_text("kept")
            for folder in (old_empty, old_full):
                os.utime(folder, (0, 0))
            command = [DRIVER, "--offline", "run", "-"]
            result = subprocess.run(command, input="", capture_output=True, text=True,
                                    env={**os.environ, "TMPDIR": str(scratch)})
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertFalse(old_empty.exists())
            self.assertTrue(new_empty.exists(), "another run may have only just made it")
            self.assertEqual((old_full / "save.db").read_text(), "kept")
            self.assertEqual(sorted(path.name for path in scratch.iterdir()),
                             ["saltwind-newEmp", "saltwind-oldFul"], "the run cleans up after itself")

if __name__ == "__main__":
    unittest.main()
