#!/usr/bin/env python3
"""What the machine can do to a game: kill it, fill its disk, lock or damage its files.

    faults_test.py DRIVER [KILLS [SEED]]
"""

import hashlib
import json
import os
import random
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from pathlib import Path

DRIVER = Path(sys.argv[1]).resolve()
KILLS = int(sys.argv[2]) if len(sys.argv) > 2 else 200
SEED = int(sys.argv[3]) if len(sys.argv) > 3 else 1
START = 1_799_064_000
NOBODY = 65534
# One round of play ends in a save, which also goes to the server. Each adds this much play time.
ROUND_SECONDS = 0.5
ROUND = f"wait {ROUND_SECONDS}\naway 301\n"


class Killed(Exception):
    pass


class Game:
    """A running game that answers line by line."""

    def __init__(self, folder, *options, driver=DRIVER, **how):
        command = [driver, "--data-dir", folder, *map(str, options), "run", "-"]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, bufsize=0,
                                        start_new_session=True, **how)

    def ask(self, lines):
        try:
            self.process.stdin.write(lines.encode())
        except BrokenPipeError:
            raise Killed from None
        answers = [self.process.stdout.readline().decode() for _ in lines.splitlines()]
        if not answers[-1].endswith("\n"):
            raise Killed
        return answers

    def play_time(self):
        return json.loads(self.ask("record\n")[0])["gameTime"]

    def kill(self):
        os.killpg(self.process.pid, signal.SIGKILL)

    def end(self):
        """The exit status, and what the game had to say."""
        complaints = self.process.communicate()[1].decode()
        return self.process.returncode, complaints


def limit_files_to(size):
    """A write past the limit fails, as it does on a full disk."""
    def limit():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (size, resource.RLIM_INFINITY))
    return {"preexec_fn": limit, "restore_signals": False}


class FaultsTest(unittest.TestCase):
    def setUp(self):
        self.scratch = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.folder = self.scratch / "data"

    def save_a_game(self):
        game = Game(self.folder, "--offline")
        game.ask("given diamond = 321\nrecord\n")
        self.assertEqual(game.end(), (0, ""))

    def play(self, script, kill=False):
        """Plays the script offline on this folder, where every line must hold; then the game
        quits, or is killed at once."""
        game = Game(self.folder, "--offline")
        answers = game.ask(script)
        self.assertEqual(answers, ["ok\n"] * len(answers))
        if kill:
            game.kill()
        self.assertEqual(game.end(), (-signal.SIGKILL, "") if kill else (0, ""))

    def assert_the_game_is_whole(self):
        game = Game(self.folder, "--offline")
        self.assertEqual(game.ask("expect record diamond == 321\n"), ["ok\n"])
        self.assertEqual(game.end(), (0, ""))

    def settings(self):
        """Where the game may be: offline, with the server inside it, with a server out of reach,
        and with a server that has never seen this player."""
        return {"offline": ["--offline"], "the game's own server": [],
                "a server out of reach": ["--server", "http://127.0.0.1:9"],
                "a server without a copy": ["--server", self.start_a_server()]}

    def assert_refused(self, words, **how):
        """Refused as the folder is opened, before any server is asked, wherever the game is."""
        before = (self.folder / "save.db").read_bytes()
        for setting, options in self.settings().items():
            with self.subTest(setting=setting):
                status, complaints = Game(self.folder, *options, **how).end()
                self.assertEqual(status, 1)
                self.assertIn(words, complaints)
                self.assertEqual((self.folder / "save.db").read_bytes(), before)

    def test_a_killed_game_starts_from_its_last_finished_save(self):
        chance = random.Random(SEED)
        game = Game(self.folder)
        begun = time.monotonic()
        game.ask("given midgame\n")
        game.play_time()
        start_up = time.monotonic() - begun
        game.ask(ROUND)
        # The stored play time lies between these: a save may end just before its answer is read.
        least = most = game.play_time()
        self.assertEqual(game.end(), (0, ""))
        game = Game(self.folder)
        entering = game.play_time() - least
        least = most = least + entering
        self.assertEqual(game.end(), (0, ""))

        rounds = 0
        for kill in range(KILLS + 1):
            # The clock is as likely to have gone back as forward.
            game = Game(self.folder, "--now", START + chance.randrange(10**6), "--seed", kill)
            is_early = kill < KILLS and chance.random() < 0.2
            killer = threading.Timer(chance.uniform(0, start_up if is_early else 0.4), game.kill)
            if is_early:
                killer.start()
            try:
                most += entering
                loaded = game.play_time()
                self.assertTrue(least + entering - 0.1 <= loaded <= most + 0.1,
                                f"after kill {kill}: {loaded} s played, not {least} to {most}")
                least, most = loaded - entering, loaded
                if kill == KILLS:
                    break
                if not is_early:
                    killer.start()
                while True:
                    most += ROUND_SECONDS + 1 / 60
                    self.assertEqual(game.ask(ROUND), ["ok\n"] * 2)
                    least = most
                    rounds += 1
            except Killed:
                self.assertEqual(game.end(), (-signal.SIGKILL, ""))
        self.assertEqual(game.end(), (0, ""))
        print(f"{KILLS} kills among {rounds} saves lost nothing")

    def test_a_purchase_survives_a_kill_straight_afterwards(self):
        self.play("given stage = 5\n"
                  "given diamond = 0\n"
                  'given signInVo = {"curId":22,"day":2}\n'
                  "tap diamondCounter\n"
                  "tap vipOfferBtn\n"
                  "tap buyBtn\n"
                  "tap storeConfirmBtn\n"
                  "tap diamondCounter\n"
                  "tap pack1\n"
                  "tap storeConfirmBtn\n", kill=True)

        self.play("expect record diamond == 60\n"
                  "expect record purchaseTimes == 2\n"
                  "expect record vip.vipEndTime > 0\n"
                  "tap shopGo\n"
                  "tap vipTab\n"
                  "expect enabled claimBtn\n")

    def test_a_pack_survives_a_kill_straight_after_the_store_confirms_it(self):
        self.play("given stage = 6\n"
                  "given diamond = 0\n"
                  'given signInVo = {"curId":22,"day":2}\n'
                  "open PackPeriodPage\n"
                  "tap periodCell1\n"
                  "tap iapButton\n"
                  "tap storeConfirmBtn\n", kill=True)

        # The goods are there, and only once: the store does not hand the order over again.
        self.play("wait 3\n"
                  "expect record diamond == 100\n"
                  "expect record purchaseTimes == 1\n"
                  "expect record packPeriodVo.datas[0].buyTimes == 1\n")

    def test_an_adverts_reward_survives_a_kill_straight_afterwards(self):
        # A quiet game, where nothing else saves: the doubling's two hours stay bought.
        self.play("given stage = 6\n"
                  'given signInVo = {"curId":22,"day":2}\n'
                  "tap midasEntry\n"
                  "tap adBtn\n"
                  "wait until no page AdvertPage\n", kill=True)
        self.play(f"expect record midasVo.endTime > {START + 7000}\n")

    def test_an_island_battle_won_is_kept_with_its_treasure_and_team_across_a_kill(self):
        # The first stage of a run won with a team of five, then killed five seconds after its
        # treasure is taken, or half a minute into a choice left open.
        into_the_choice = ("given midgame\n"
                           "given stage = 10\n"
                           "tap BattleGo\n"
                           "tap islandGroup/enterBtn\n"
                           "tap fightBtn\n"
                           "tap startBtn\n"
                           "wait until page BattlePage\n"
                           "tap cardTile\n"
                           "tap cardTile#2\n"
                           "tap cardTile#3\n"
                           "tap cardTile#4\n"
                           "tap cardTile#5\n"
                           "tap battleBtnGo\n"
                           "wait until page TreasureSelectDialog\n")
        for then, treasures in [("tap treasure1/takeGo\nwait 5\n", 1), ("wait 30\n", 0)]:
            with self.subTest(then):
                shutil.rmtree(self.folder, ignore_errors=True)
                game = Game(self.folder, "--offline")
                script = into_the_choice + then
                answers = game.ask(script + "record\n")
                self.assertEqual(answers[:-1], ["ok\n"] * len(script.splitlines()))
                game.kill()
                self.assertEqual(game.end(), (-signal.SIGKILL, ""))
                at_the_kill = json.loads(answers[-1])["battleIslandVo"]

                game = Game(self.folder, "--offline")
                kept = json.loads(game.ask("record\n")[0])["battleIslandVo"]
                self.assertEqual(game.end(), (0, ""))
                self.assertEqual(kept["curStage"], 2)
                self.assertEqual(len(kept["treasures"]), treasures)
                self.assertNotEqual(kept["battleTeam"], [0] * 5)
                # A choice left open is still owed; one that a treasure was taken from is over.
                self.assertEqual(bool(kept["openTreasureIds"]), treasures == 0)
                for field in ("curStage", "treasures", "battleTeam", "openTreasureIds"):
                    self.assertEqual(kept[field], at_the_kill[field], field)

    def test_the_casinos_shop_grants_each_purchase_once_across_a_kill_straight_afterwards(self):
        casino = "eventMgrVo.eventVoDict.values[0]"
        stars = f"{casino}.bagPropVos[type=4001].count"
        # An hour into the casino's week, past its tutorial, in its shop.
        into_the_shop = ("tap eventSlotEntry\n"
                         "tap enterBtnGo\n"
                         "tap shopGo\n")
        self.play("given now 1799197200\n"
                  "given stage = 6\n"
                  "given diamond = 500\n"
                  'given signInVo = {"curId":22,"day":2}\n'
                  'given recordAccum = {"keys":["event_RevidUrez_Guide_1","event_RevidUrez_Guide_7",'
                  '"event_RevidUrez_Guide_9"],"values":[1,1,1]}\n'
                  'given eventMgrVo = {"eventVoDict":{"keys":["slot_122"],"values":[{"id":"slot_122"}]}}\n'
                  + into_the_shop +
                  "tap btnCoinGo\n"
                  "tap coinCell#2\n"
                  "tap btnDiamondGo\n", kill=True)

        # Ten stars for forty diamonds, then a pack of sixty stars and three tickets from the store.
        self.play("given now 1799197300\n"
                  "expect record diamond == 460\n"
                  f"expect record {stars} == 10\n"
                  f"expect record {casino}.coinShopDict[slot_stars_10].totalNum == 1\n"
                  + into_the_shop +
                  "tap btnPackGo\n"
                  "tap packCell\n"
                  "tap buyBtn\n"
                  "tap storeConfirmBtn\n", kill=True)

        self.play("given now 1799197400\n"
                  "wait 3\n"
                  "expect record diamond == 460\n"
                  "expect record purchaseTimes == 1\n"
                  f"expect record {casino}.packBuyState[slot_pack_1] == 1\n"
                  f"expect record {stars} == 70\n"
                  f"expect record {casino}.bagPropVos[type=1310].count == 3\n")

    def test_diamonds_spent_in_the_shop_survive_a_kill_straight_afterwards(self):
        # A re-roll, a daily offer and an exchange, the game killed as soon as the last one is
        # made: the next start holds the new shelf and what was bought, and not the diamonds.
        game = Game(self.folder, "--offline")
        script = ("given stage = 5\n"
                  "given diamond = 100\n"
                  'given signInVo = {"curId":22,"day":2}\n'
                  "tap shopGo\n"
                  "tap dailyTab\n"
                  "tap btnRefresh\n"
                  "tap objBtnConfirm\n"
                  "tap offerBtn#1\n"
                  "tap buyBtn\n"
                  "tap exchangeTab\n"
                  "tap exchangeBtn#2\n"
                  "tap buyBtn\n")
        answers = game.ask(script + "record\n")
        self.assertEqual(answers[:-1], ["ok\n"] * len(script.splitlines()))
        game.kill()
        self.assertEqual(game.end(), (-signal.SIGKILL, ""))
        spent = json.loads(answers[-1])
        self.assertLess(spent["diamond"], 100 - 10 - 40)

        game = Game(self.folder, "--offline")
        kept = json.loads(game.ask("record\n")[0])
        self.assertEqual(game.end(), (0, ""))
        for field in ("diamond", "shopOv", "bagPropVos"):
            self.assertEqual(kept[field], spent[field], field)

    def test_a_full_disk_stops_the_start(self):
        self.save_a_game()
        self.assert_refused("the disk is full", **limit_files_to(0))
        self.assert_refused("Free some space on the disk", **limit_files_to(0))
        self.assert_the_game_is_whole()

    def test_a_disk_that_fills_up_in_play_is_told_to_the_player(self):
        self.save_a_game()
        game = Game(self.folder, "--offline", **limit_files_to(200_000))
        answers = game.ask("away 1\n" * 40 + "expect text @save_failed\n")
        self.assertEqual(answers[-1], "ok\n")
        game.end()
        self.assert_the_game_is_whole()

    def test_a_read_only_folder_stops_the_start(self):
        self.save_a_game()
        how = {}
        if os.getuid() == 0:
            # Nothing is read-only to root. The start fails before it needs more of the game's
            # content than the texts that say why.
            self.scratch.chmod(0o777)
            (self.scratch / "assets").symlink_to(DRIVER.parent / "assets")
            how = {"user": NOBODY, "driver": shutil.copy(DRIVER, self.scratch)}
        for path in [*self.folder.iterdir(), self.folder]:
            path.chmod(0o555)
        self.assert_refused("cannot be written", **how)
        for path in [self.folder, *self.folder.iterdir()]:
            path.chmod(0o700)
        self.assert_the_game_is_whole()

    def damages(self, store):
        whole = store.read_bytes()
        return {"cut in half": whole[:len(whole) // 2],
                "garbled": whole[:4096] + b"x" * (len(whole) - 4096)}

    def test_a_damaged_save_gives_way_to_the_backup_and_is_kept(self):
        self.save_a_game()
        self.assert_the_game_is_whole()  # this start makes the game with 321 the backup
        store = self.folder / "save.db"
        for damage, damaged in self.damages(store).items():
            with self.subTest(damage):
                store.write_bytes(damaged)
                game = Game(self.folder, "--offline")
                self.assertEqual(game.ask("expect text @save_damaged\n"
                                          "expect record diamond == 321\n"), ["ok\n", "ok\n"])
                status, complaints = game.end()
                self.assertEqual(status, 0)
                self.assertIn("save.db is damaged; it has been set aside", complaints)
                self.assertEqual((self.folder / "save.db.damaged").read_bytes(), damaged)
                self.assert_the_game_is_whole()

    def test_a_damaged_save_without_a_backup_stops_the_start(self):
        self.save_a_game()
        (self.folder / "backup.db").unlink()
        store = self.folder / "save.db"
        for damaged in self.damages(store).values():
            store.write_bytes(damaged)
            self.assert_refused("save.db is damaged. It has been left as it is")
            self.assert_refused("Keep a copy of the folder")

    def test_damaged_settings_are_set_aside_and_told_to_the_player(self):
        self.save_a_game()
        (self.folder / "settings.db").write_bytes(b"x" * 5000)
        game = Game(self.folder, "--offline")
        self.assertEqual(game.ask("expect text @settings_reset\n"
                                  "expect record diamond == 321\n"), ["ok\n", "ok\n"])
        status, complaints = game.end()
        self.assertEqual(status, 0)
        self.assertIn("settings.db is damaged; it has been set aside", complaints)
        self.assertEqual((self.folder / "settings.db.damaged").read_bytes(), b"x" * 5000)

    def test_a_lost_or_damaged_device_id_is_found_in_the_save(self):
        device = self.folder / "device.id"
        for damage, warning in [("lost", ""), ("empty", ""),
                                ("garbled", f"warning: {device} is damaged; it has been set aside\n")]:
            with self.subTest(damage):
                self.save_a_game()
                if damage == "lost":
                    device.unlink()
                else:
                    device.write_bytes(b"" if damage == "empty" else b"\x00\xffrubbish\n")
                game = Game(self.folder, "--offline")
                self.assertEqual(game.ask("expect record diamond == 321\n"), ["ok\n"])
                self.assertEqual(game.end(), (0, warning))

    def test_a_damaged_device_id_without_a_save_to_name_starts_a_new_game_and_says_so(self):
        self.save_a_game()
        for part in ["save.db", "save.db-wal", "save.db-shm", "backup.db"]:
            (self.folder / part).unlink(missing_ok=True)
        (self.folder / "device.id").write_text("rubbish")
        game = Game(self.folder, "--offline")
        self.assertEqual(game.ask("expect text @device_id_damaged\n"
                                  "expect record diamond != 321\n"), ["ok\n", "ok\n"])
        game.end()
        self.assertEqual((self.folder / "device.id.damaged").read_text(), "rubbish")

    def test_a_game_whose_save_and_backup_are_both_gone_begins_anew_and_says_so(self):
        self.save_a_game()
        self.assert_the_game_is_whole()
        for part in ["save.db", "save.db-wal", "save.db-shm", "backup.db"]:
            (self.folder / part).unlink(missing_ok=True)
        game = Game(self.folder, "--offline")
        self.assertEqual(game.ask("expect text @save_lost\n"
                                  "expect record diamond != 321\n"), ["ok\n", "ok\n"])
        # Killed in its opening story, the new game has never been saved; the loss is told once.
        game.kill()
        game.end()
        self.assert_no_game_said_lost()

    def assert_no_game_said_lost(self):
        game = Game(self.folder, "--offline")
        self.assertEqual(game.ask("wait 3\nexpect no text @save_lost\n"), ["ok\n"] * 2)
        self.assertEqual(game.end(), (0, ""))

    def test_a_new_game_killed_in_its_opening_story_is_no_game_lost(self):
        for seconds in [1, 12, 40]:
            with self.subTest(seconds):
                shutil.rmtree(self.folder, ignore_errors=True)
                game = Game(self.folder, "--offline")
                self.assertEqual(game.ask(f"wait {seconds}\n"), ["ok\n"])
                game.kill()
                game.end()
                self.assert_no_game_said_lost()

    def test_an_empty_save_file_gives_way_to_the_backup_in_a_file_of_its_own(self):
        self.save_a_game()
        game = Game(self.folder, "--offline")  # this start makes the game with 321 the backup
        self.assertEqual(game.ask("expect record diamond == 321\n"), ["ok\n"])
        self.assertEqual(game.end(), (0, ""))
        for part in ["save.db-wal", "save.db-shm"]:
            (self.folder / part).unlink(missing_ok=True)
        (self.folder / "save.db").write_bytes(b"")
        game = Game(self.folder, "--offline")
        self.assertEqual(game.ask("expect text @save_missing\n"
                                  "expect record diamond == 321\n"), ["ok\n", "ok\n"])
        game.end()

    def test_a_lost_save_comes_back_from_the_servers_copy_and_the_player_is_told(self):
        for loss, parts in [("emptied", ["save.db-wal", "save.db-shm"]),
                            ("gone with its backup", ["save.db", "save.db-wal", "save.db-shm",
                                                      "backup.db", "backup.db-wal",
                                                      "backup.db-shm"])]:
            with self.subTest(loss):
                shutil.rmtree(self.folder, ignore_errors=True)
                # On the server inside the game, to which the first save of a run is sent.
                game = Game(self.folder)
                self.assertEqual(game.ask("given diamond = 321\nwait 1\n"), ["ok\n"] * 2)
                self.assertEqual(game.end(), (0, ""))
                for part in parts:
                    (self.folder / part).unlink(missing_ok=True)
                if loss == "emptied":
                    (self.folder / "save.db").write_bytes(b"")
                game = Game(self.folder)
                self.assertEqual(game.ask("expect text @save_from_server\n"
                                          "expect record diamond == 321\n"), ["ok\n"] * 2)
                self.assertEqual(game.end(), (0, ""))

    def files(self):
        """What the game keeps in its folder, as digests; the server inside it keeps a folder of
        its own."""
        return {path.name: hashlib.sha256(path.read_bytes()).hexdigest() if path.is_file()
                else "a folder"
                for path in self.folder.iterdir() if path.name not in ("lock", "server")}

    def lose_the_key(self, loss):
        key_file = self.folder / "save.key"
        key = key_file.read_bytes()
        key_file.unlink()
        if loss == "zeroed":
            key_file.write_bytes(bytes(len(key)))
        elif loss == "one byte flipped":
            key_file.write_bytes(key[:7] + bytes([key[7] ^ 1]) + key[8:])
        elif loss == "cut short":
            key_file.write_bytes(key[:len(key) // 2])
        elif loss == "emptied":
            key_file.write_bytes(b"")
        elif loss == "a folder in its place":
            key_file.mkdir()
        return key

    def put_back(self, key):
        key_file = self.folder / "save.key"
        if key_file.is_dir():
            key_file.rmdir()
        key_file.write_bytes(key)

    def start_a_server(self):
        """A server of the game's own kind, which has never seen this player."""
        command = [DRIVER.parent / "saltwind-server", "--port", "0", "--data-dir",
                   tempfile.mkdtemp(dir=self.scratch), "--now", str(START)]
        server = subprocess.Popen(command, stdout=subprocess.PIPE, text=True)
        self.addCleanup(server.communicate)
        self.addCleanup(server.terminate)
        return server.stdout.readline().split()[-1]

    # What happened, and what to do, in each language.
    KEY_REFUSAL = {"en": ["Your game is sealed with a key", "Put back the save.key"],
                   "cn": ["你的游戏用密钥", "放回与这份存档配套的 save.key"],
                   "hk": ["你的遊戲用密鑰", "放回與這份存檔配套的 save.key"]}

    def assert_refused_for_the_key(self, *options, language="en"):
        # English is the folder's own, which a refusal made at once reads from its settings.
        lang = [] if language == "en" else ["--lang", language]
        status, complaints = Game(self.folder, *options, *lang).end()
        self.assertNotIn("crashed", complaints)
        self.assertEqual(status, 1)
        # Told to the player in words of the game's own, not only in the log.
        for words in self.KEY_REFUSAL[language]:
            self.assertIn(words, complaints)

    def test_a_save_without_its_key_is_refused_and_left_whole_for_the_key_to_come_back(self):
        # No server holds a copy of a game played offline, so none can be offered.
        connections = self.settings()
        self.save_a_game()
        self.assert_the_game_is_whole()  # which makes the backup too
        played = self.scratch / "played"
        shutil.copytree(self.folder, played)
        # A key missing, one that opens nothing, and a file that can be no key at all.
        cases = [(loss, "offline") for loss in ["deleted", "zeroed", "one byte flipped",
                                                "cut short", "emptied", "a folder in its place"]]
        cases += [(loss, connection) for connection in list(connections)[1:]
                  for loss in ["deleted", "one byte flipped", "cut short"]]
        for number, (loss, connection) in enumerate(cases):
            language = list(self.KEY_REFUSAL)[number % 3]
            with self.subTest(loss=loss, connection=connection, language=language):
                shutil.rmtree(self.folder)
                shutil.copytree(played, self.folder)
                key = self.lose_the_key(loss)
                before = self.files()
                for _ in range(2):
                    self.assert_refused_for_the_key(*connections[connection], language=language)
                    self.assertEqual(self.files(), before)
                self.put_back(key)
                self.assert_the_game_is_whole()

    def test_a_start_refused_for_its_key_leaves_damaged_and_lost_files_as_they_are(self):
        self.save_a_game()
        self.assert_the_game_is_whole()  # which makes the backup too
        played = self.scratch / "played"
        shutil.copytree(self.folder, played)
        for name, damage in [("backup.db", "garbled"), ("backup.db", "cut in half"),
                             ("backup.db", "deleted"), ("save.db", "garbled"),
                             ("settings.db", "garbled"), ("device.id", "garbled"),
                             ("device.id", "deleted")]:
            with self.subTest(name=name, damage=damage):
                shutil.rmtree(self.folder)
                shutil.copytree(played, self.folder)
                store = self.folder / name
                if damage == "deleted":
                    store.unlink()
                elif name == "device.id":
                    store.write_bytes(b"\x00\xffrubbish\n")
                else:
                    store.write_bytes(self.damages(store)[damage])
                key = self.lose_the_key("deleted")
                before = self.files()
                for options in [["--offline"], []]:
                    self.assert_refused_for_the_key(*options)
                    self.assertEqual(self.files(), before)
                # With its key the start goes on as with any damaged file.
                self.put_back(key)
                game = Game(self.folder, "--offline")
                self.assertEqual(game.ask("expect record diamond == 321\n"), ["ok\n"])
                self.assertEqual(game.end()[0], 0)
                if damage != "deleted":
                    self.assertEqual(self.files()[f"{name}.damaged"], before[name])

    def test_a_start_that_cannot_go_on_stops_at_the_loading_in_every_setting(self):
        # A save of a newer game, and a package whose configuration is damaged: wherever the game
        # is, the loading stops with words for the player, and the game is not entered.
        damaged = self.scratch / "damaged"
        (damaged / "assets" / "Config").mkdir(parents=True)
        for entry in (DRIVER.parent / "assets").iterdir():
            if entry.name != "Config":
                (damaged / "assets" / entry.name).symlink_to(entry)
        packaged = (DRIVER.parent / "assets" / "Config" / "Config.data").read_bytes()
        (damaged / "assets" / "Config" / "Config.data").write_bytes(packaged[:1000])
        on_a_damaged_package = {"driver": shutil.copy(DRIVER, damaged)}
        self.save_a_game()
        newer = self.scratch / "newer"
        # A record of a newer game, which the start that is given it keeps, is refused at once.
        game = Game(newer, "--offline")
        game.ask("given diamond = 321\ngiven newVersion = 999999\n")
        game.end()
        stops = [("a newer save", newer, {}, "A new version of Saltwind is ready"),
                 ("a damaged package", self.folder, on_a_damaged_package,
                  "The game's files are damaged")]
        for setting, options in self.settings().items():
            for stop, folder, how, words in stops:
                with self.subTest(setting=setting, stop=stop):
                    status, complaints = Game(folder, *options, **how).end()
                    self.assertNotIn("crashed", complaints)
                    self.assertEqual(status, 1)
                    self.assertIn(words, complaints)

    def test_a_save_without_its_key_offers_the_servers_copy_and_otherwise_stays_as_it_is(self):
        # A key missing, and a file that can be no key, beside a damaged backup that goes whole,
        # with the server inside the game; a key that opens nothing with a server of its own.
        cases = [("deleted", None, []), ("cut short", "backup.db", []),
                 ("one byte flipped", None, ["--server", self.start_a_server()])]
        for loss, damaged, connection in cases:
            with self.subTest(loss=loss, connection=connection):
                shutil.rmtree(self.folder, ignore_errors=True)
                self.play_on_from_the_servers_copy_without_the_key(loss, damaged, connection)

    def play_on_from_the_servers_copy_without_the_key(self, loss, damaged, connection):
        # The first save of a run is sent to the server.
        game = Game(self.folder, *connection)
        self.assertEqual(game.ask("given diamond = 321\nwait 1\n"), ["ok\n"] * 2)
        self.assertEqual(game.end(), (0, ""))
        if damaged:
            store = self.folder / damaged
            store.write_bytes(self.damages(store)["garbled"])
        key = self.lose_the_key(loss)
        before = self.files()

        # Declined, the copy leaves the start refused, and the refusal read ends the game.
        game = Game(self.folder, *connection)
        self.assertEqual(game.ask("expect text @save_key_server_copy\n"
                                  "tap cancelBtn\n"
                                  'expect text "Put back the save.key"\n'
                                  "tap okBtn\n"
                                  "wait until quit\n"), ["ok\n"] * 5)
        self.assertEqual(game.end()[0], 0)
        self.assertEqual(self.files(), before)

        game = Game(self.folder, *connection)
        self.assertEqual(game.ask("expect text @save_key_server_copy\n"
                                  "tap okBtn\n"
                                  "expect record diamond == 321\n"
                                  "expect text @save_key_locked_aside\n"
                                  "expect no text @save_from_server\n"
                                  "wait until page HomeTopPage\n"
                                  "wait 5\n"), ["ok\n"] * 7)
        status, warnings = game.end()
        self.assertEqual(status, 0)
        self.assertIn("save.db.locked", warnings)
        # The save that the key did not open is kept whole beside the new one, for its own key.
        for name in ["save.db", "backup.db", "save.key"]:
            self.assertEqual(self.files().get(f"{name}.locked"), before.get(name), name)
        self.assertNotEqual(self.files()["save.key"], hashlib.sha256(key).hexdigest())
        # And the game goes on in a save of its own, which it reads without the server.
        game = Game(self.folder, "--offline")
        self.assertEqual(game.ask("expect record diamond == 321\n"), ["ok\n"])
        self.assertEqual(game.end(), (0, ""))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
