"""content_tools_test.py PACK_TABLES CONTENT GENERATED ASSETS

A designer's slip has to fail the build, and the message has to say where it is.
"""

import gzip
import math
import random
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools" / "content"
sys.path.insert(0, str(TOOLS))

import check_tables
import dungeon_solver
import fight_worth
from content import Content

PACK_TABLES = [sys.argv[1]]
PACK_TEXTS = [sys.executable, "-B", TOOLS / "pack_texts.py"]
SOURCE, GENERATED, ASSETS = map(Path, sys.argv[2:5])


class Packers(unittest.TestCase):
    def pack(self, packer, name, text):
        """Returns the output's path and what the packer complained of."""
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (folder / name).write_text(text, encoding="utf-8")
        run = subprocess.run([*packer, folder / "out", folder], capture_output=True, text=True)
        self.assertEqual(bool(run.returncode), bool(run.stderr))
        return folder / "out", run.stderr

    def test_columns_are_packed_in_the_order_of_the_row_with_defaults_for_those_left_out(self):
        out, _ = self.pack(PACK_TABLES, "TradeRankCfg.more.csv", '# note\nquality,ID\n"4;5",7\n')
        row = struct.pack("<4i", 7, 0, 0, 0) + b"\1\0\0\0" b"0" b"\3\0\0\0" b"4;5" b"\1\0\0\0" b"0"
        # Block 120 of 121: the empty blocks around it hold no rows.
        self.assertEqual(gzip.decompress(out.read_bytes()[4:]),
                         bytes(4 * 119) + b"\1\0\0\0" + row + bytes(4))

    def test_slips_are_reported_with_file_and_line(self):
        header = "key,en,cn,hk\n"
        for packer, name, text, line, message in [
            (PACK_TABLES, "CardsCfg.csv", "ID\n", 1, "no table"),
            (PACK_TABLES, "CardCfg.csv", "ID,country\n", 1, "no column"),
            (PACK_TABLES, "CardCfg.csv", "ID,quality\n2,1\n\n3,high\n", 4, "quality"),
            (PACK_TABLES, "CardCfg.csv", "ID\n2\n2\n", 3, "is taken"),
            (PACK_TABLES, "SkillLevelCfg.csv", "ID,values\n1,1;;2\n", 2, "values"),
            (PACK_TEXTS, "a.csv", header + "k,a,b,c\nk,a,b,c\n", 3, "is taken"),
            (PACK_TEXTS, "a.csv", header + "k,a,b,\n", 2, "no hk text"),
            (PACK_TEXTS, "a.csv", header + "k,{0} {1},{0},{1:D2}{0}\n", 2, "placeholders in cn"),
            (PACK_TEXTS, "a.csv", header + "k,yes, sir,b,c\n", 2, "unquoted comma"),
            (PACK_TEXTS, "a.csv", header + "k,a,\"b \",c\n", 2, "space at an end in cn"),
            (PACK_TEXTS, "a.csv", header + "k,Trade,兑换,兑換\n", 2, '"兑" in hk.*write 兌'),
            (PACK_TEXTS, "a.csv", header + "j,a,b,兌換\nk,On,激活,激活\n", 3, '"激活" in hk.*write 啟用'),
            (PACK_TEXTS, "a.csv", header + "k,Send,发,发送\n", 2, "write 發 or 髮"),
        ]:
            with self.subTest(message):
                out, complaint = self.pack(packer, name, text)
                self.assertRegex(complaint, f"{name}:{line}: .*{message}")
                self.assertFalse(out.exists())


class DungeonSolver(unittest.TestCase):
    def test_each_actor_changes_the_score_as_the_game_counts_it(self):
        # The same cases as the game's own test of its rooms.
        cases = [("enemy", 10, 10, 20), ("enemy", 11, 10, None), ("gear", 1.5, 7, 10),
                 ("gear", 2.3, 10, 23), ("equip", 2.9, 5, 7), ("trap", 4, 4, 0), ("trap", 4, 3, None),
                 ("trap", 2.5, 24, 21), ("enemy", 2.5, 24, 26)]
        for kind, value, score, after in cases:
            met = dungeon_solver.meet(kind, kind, dungeon_solver.single(value), score, False)
            self.assertEqual(met and met[0], after, (kind, value, score))


class FightWorth(unittest.TestCase):
    def test_what_each_captain_is_worth_is_found_again_from_the_even_levels_it_makes(self):
        dice = random.Random(7)
        rivals, outlaws = list(range(38, 56)), [207, 208, 209, 210]
        truth = {card: dice.uniform(-0.03, 0.03) for card in rivals + outlaws}
        for kind in (rivals, outlaws):  # measured against their own kind
            mean = sum(math.log(1 + truth[card]) for card in kind) / len(kind)
            truth.update({card: (1 + truth[card]) / math.exp(mean) - 1 for card in kind})
        star = 20
        power_of = {level: fight_worth.plan.level_power(level) for level in range(1, 1060)}

        def even_level(crew, strength):
            # The crew holds enemies even where their power, weighed, matches its own; the game
            # answers in whole levels.
            needed = strength / math.prod(1 + truth[card] for card in crew)
            return min(power_of, key=lambda level: abs(math.log(
                power_of[level] * fight_worth.plan.star_power(fight_worth.Quality.S, star) / needed)))

        crews = []
        for strength in (4e5, 9e5, 2e6):
            lines = []
            for _ in range(400):
                crew = dice.sample(rivals, 2) + [dice.choice(outlaws) for _ in range(3)]
                # Draws of the fights move each rung a little, as the game's do.
                even = even_level(crew, strength * dice.uniform(0.98, 1.02))
                lines.append({"crew": crew, "star": star, "even": even})
            crews.append(lines)

        worth = fight_worth.fit(crews)
        for card, share in truth.items():
            self.assertAlmostEqual(worth[card], share, delta=0.006, msg=card)
        before, after = fight_worth.spread(crews, worth)
        self.assertLess(after, before / 2)


class TableCheck(unittest.TestCase):
    def test_each_kind_of_slip_in_the_real_content_is_found_on_its_row(self):
        content = Content(SOURCE, GENERATED)
        layouts = check_tables.read_layouts(ASSETS)
        layouts["999"] = [1, 2, 0, 0, 3] + [0] * 20
        slips = [
            ("CardCfg", 2, {"name": "nobody"}, "no text"),
            ("BattleStagesCfg", 3, {"enermyIds": "999;201"}, "row 999 of CardCfg"),
            ("IslandCfg", 1, {"mapRes": "999"}, "no bridge reaches building 3"),
            ("IslandCfg", 2, {"taskCount": "99"}, "more tasks than it has"),
            ("BuildingInfoCfg", 3001, {"coins": "101"}, "starting coins"),
            ("SkillCfg", 11, {"subId": "11"}, "circle"),
            ("CardChanceCfg", 1, {"pirate": "1000000005"}, "no card fits"),
            ("BoxPropCfg", 1, {}, "contains itself"),
            ("ArtBattleScreenCfg", 21, {"id": "100"}, "from 1 to 99"),
            ("ActivityDungeonStageCfg", "1_2", {"stageWalls": "sw=3-bandit=9"}, "cannot be won"),
            ("ActivityDungeonStageCfg", "1_3", {"stageWalls": "sw=3;ghost=2"}, "row ghost"),
            ("NewWolrdCfg", 2001, {"taskFinishCount": "1;2;2;4;5;6;7;8;14"}, "nine rising key points"),
            ("NewWolrdCfg", 2002, {"taskFinishCount": "1;2;3;4;5;6;7;8;9"}, "the island's last task"),
            ("NewWolrdCfg", 2003, {"propId": "1401;1002;1002;1002;1002;1002;1002;1002;1002"},
             "coins or rum by the time"),
            ("NewWolrdTalentBoostCfg", 3, {"country": "1", "managerType": "2"}, "not both"),
        ]
        content.find("BoxPropRewardCfg", 100).update(propId="140001", param="2")
        content.find("BoxPropRewardCfg", 200).update(propId="140001", param="1")
        for table, key, cells, _ in slips:
            content.find(table, key).update(cells)

        check_tables.check(content, layouts)

        for table, key, _, message in slips:
            place = content.find(table, key).place
            self.assertTrue(any(fault.startswith(place + ": ") and message in fault
                                for fault in content.faults.lines), message)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
