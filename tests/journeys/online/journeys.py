#!/usr/bin/env python3
"""The journeys that need a server of their own, or two games at once. SALTWIND_DRIVE and
SALTWIND_SERVER name the two programs."""

import hashlib
import tempfile
import time
import unittest
from pathlib import Path

from harbour import CASINO_NOW, NOW, Game, Server, WirePlayer

SHARDS = "bagPropVos[type=100001].count"
# News from other players rides on the next answer, at the latest on the ping after a quiet minute.
UNTIL_NEXT_PING = "wait 61"
# A game whose captains have no stored power works it out, and then publishes the profile.
UNTIL_PUBLISHED = "wait 12"


class OnServer(unittest.TestCase):
    """A server of their own for the players of each journey, on the journeys' day."""

    now = NOW

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.server = Server(self.folder / "server", self.now)
        self.server.start()
        self.addCleanup(self.server.stop)

    def start(self, name):
        game = Game(self.server, self.folder / name)
        self.addCleanup(game.quit)
        return game

    def join(self, name, given=""):
        """A player on the island where friends and the mail's badge begin."""
        game = self.start(name)
        game.play(f"given midgame\ngiven stage = 6\ngiven seed {ord(name[0])}\n{given}\n{UNTIL_PUBLISHED}")
        record = game.record()
        game.id, game.name = record["uid"], record["name"]
        return game


class Online(OnServer):
    def make_friends(self, asker, asked):
        """Leaves both on the friends page."""
        self.assertRegex(str(asked.id), r"^[1-9]\d{8}$", "a search by id takes nine digits")
        asker.play(f"""
            tap friendBtnGo
            expect shown friendEmptyGo
            tap findBtn
            tap searchBtn
            expect toast @FriendsPage_name_none
            tap input
            type {asked.id}
            tap searchBtn
            expect text {asked.name} in FriendsAddDialog/playerRow
            expect no shown FriendsAddDialog/playerRow#2
            tap addBtn
            expect toast @FriendsAddDialog_addTip
            expect grey addBtn
            tap FriendsAddDialog/closeBtn
        """)
        asked.play(f"""
            expect no shown friendBtnGo/redPoint
            {UNTIL_NEXT_PING}
            expect shown friendBtnGo/redPoint
            tap friendBtnGo
            expect shown applyRedPointGo
            tap requestsBtn
            expect text 1/1 in countText
            tap applyBtn
            expect toast @FriendsApplyDialog_addTip
            expect grey applyBtn
            expect grey rejectBtn
            expect disabled agreeAllBtn
            tap FriendsApplyDialog/closeBtn
            expect text 1/50 in friendText
            expect no shown applyRedPointGo
        """)
        asker.play(f"""
            {UNTIL_NEXT_PING}
            expect text {asked.name} in playerList
        """)

    def two_friends(self, given_first=""):
        anne, bart = self.join("Anne", given_first), self.join("Bart")
        self.make_friends(anne, bart)
        return anne, bart

    def test_two_players_meet_in_the_arena(self):
        """Each finds the other among the opponents; a fight is in both histories with opposite
        changes, and the leaderboard has them in order."""
        placed = "given stage = 11\ngiven newPvpVo.determineCount = 3\ngiven newPvpVo.defendeTeam = [55,26,15,2,4]"
        strong = "\n".join(f"given ownedCardVos[id={card}].level = 200" for card in (55, 26, 15, 2, 4))
        anne = self.join("Anne", f"{placed}\n{strong}")
        bart = self.join("Bart", placed)
        enter = """
            tap BattleGo
            tap pvpGroup
            wait until page PvPPage
        """
        bart.play(enter)
        anne.play(f"""
            {enter}
            tap battleBtnTf
            wait until page PvpChallengeDialog
            tap text:"{bart.name}"
            wait until page BattlePage
            tap battleBtnGo
            tap speed2
            wait until page BattleSuccessDialog
            tap BattleSuccessDialog/collectBtn
            wait until top PvPPage
            expect text "+" in tipScoreText
            wait 3
            repeat btnConfirm until top PvPPage
            tap recordsBtn
            wait until page PvPRecordDialog
            expect text "{bart.name}" in PvPRecordDialog
            expect text "+" in leftSide/changeText
            expect text "-" in rightSide/changeText
            expect disabled revengeBtn
            tap PvPRecordDialog/closeBtn
            tap rankBtn
            wait until page PvpRankPage
            expect text "{anne.name}" in list/nameText
            expect text "{bart.name}" in list/nameText#2
            tap PvpRankPage/closeBtn
            tap PvPPage/closeBtn
            tap BattleListPage/closeBtn
            wait until page HomeBottomPage
            expect text "{anne.name}" in PvPRankRock/textName
            tap pvpRankRock
            wait until page PvPRankRockDialog
            expect text "{anne.name}" in rows/textName
            expect text "{bart.name}" in rows/textName#2
        """)
        bart.play(f"""
            tap battleBtnTf
            wait until page PvpChallengeDialog
            expect text "{anne.name}" in PvpChallengeDialog
            tap PvpChallengeDialog/closeBtn
            wait until top PvPPage
            tap recordsBtn
            wait until page PvPRecordDialog
            expect text "{anne.name}" in PvPRecordDialog
            expect text "-" in leftSide/changeText
            expect enabled revengeBtn
            note
            tap revengeBtn
            wait until page BattlePage
            tap battleBtnGo
            tap speed2
            wait until page BattleFailDialog
            tap leaveBtn
            wait until top PvPPage
            expect text "-" in tipScoreText
            expect record newPvpVo.leftChallengeCount == noted - 1
            tap recordsBtn
            wait until page PvPRecordDialog
            expect text "{anne.name}" in rightSide/nameText
            expect disabled revengeBtn
            expect disabled revengeBtn#2
        """)

    def test_cloud_save(self):
        game = self.join("Anne")
        game.play("""
            note
            tap cardGo
            tap card55
            tap upgradeBtn
            expect record rum < noted
            restart 10m
            wait 1
        """)
        played = game.record()
        game.quit()

        # Every local store, the backup and the key that seals it with the save among them.
        for store in [*game.folder.glob("save.*"), *game.folder.glob("backup.*"),
                      *game.folder.glob("settings.*")]:
            store.unlink()
        game = self.start("Anne")
        restored = game.record()
        for field in ["uid", "name", "stage", "diamond", "rum"]:
            self.assertEqual(restored[field], played[field], field)
        game.quit()

        self.server.stop()
        game = self.start("Anne")
        game.play("""
            tap friendBtnGo
            expect toast "Internet connection error!"
            expect no page FriendsPage
        """)
        self.server.start()
        game.play("tap friendBtnGo\nexpect top FriendsPage")

    def test_mail(self):
        master = WirePlayer(self.server, "master")
        game = self.join("Anne")
        game.play("""
            expect no shown mailBadge/redPoint
            tap headGroupTf
            tap mailBtn
            expect shown noMailGo
            expect no shown claimBtn
        """)
        master.call("GmSendMail", f"targetPlayerId: {game.id} mailId: 11001")
        game.play("""
            restart
            expect shown mailBadge/redPoint
            tap headGroupTf
            expect shown mailBtn/redPoint
            tap mailBtn
            expect shown mailRow/selectedGo
            expect shown mailRow/readIcon
            expect shown mailRow/attachmentMark
            expect text x50 in rewardItems
            expect no shown objOk
            note
            tap MailDialog/collectBtn
            expect record diamond == noted + 50
            expect shown objOk
            expect grey MailDialog/collectBtn
            expect no shown attachmentMark
            expect no shown claimBtn
            expect no shown mailBtn/redPoint

            restart
            wait 1
            expect no shown mailBadge/redPoint
            tap headGroupTf
            tap mailBtn
            expect shown objOk
            expect disabled MailDialog/collectBtn
            expect record diamond == noted + 50
        """)

    def test_a_collected_mail_is_kept_whenever_the_game_dies(self):
        """The server marks a mail claimed as it answers, and never pays it again, so the goods
        must be on disk before the game can die: with the claim on its way, as they come, a moment
        later, or well into play. Whatever the moment, the mail pays once."""
        master = WirePlayer(self.server, "master")
        game = self.join("Anne")
        player, diamonds = game.id, game.record()["diamond"]
        for played, slept in [(None, 0), ("", 0), ("", 0.15), ("wait 30", 0)]:
            master.call("GmSendMail", f"targetPlayerId: {player} mailId: 11001")
            diamonds += 50
            game.play("restart\ntap headGroupTf\ntap mailBtn\ntap claimBtn")
            if played is not None:
                game.play(f"expect record diamond == {diamonds}\n{played}")
            time.sleep(slept)
            game.kill()
            game = Game(self.server, game.folder)
            self.addCleanup(game.quit)
            game.play("tap headGroupTf\ntap mailBtn\nwait 1")
            # A claim that died before it left is still there to make.
            if "claimBtn" in game.ask("look"):
                game.play("tap claimBtn")
            game.play(f"""
                expect record diamond == {diamonds}
                expect no shown claimBtn
            """)

    def test_a_long_mailbox_keeps_its_selection(self):
        master = WirePlayer(self.server, "master")
        game = self.join("Anne")
        for _ in range(12):
            master.call("GmSendMail", f"targetPlayerId: {game.id} mailId: 11001")
        game.play("""
            restart
            tap headGroupTf
            tap mailBtn
            note
            tap MailDialog/collectBtn
            expect shown objOk
            wheel mailRow#2 -30
            wait 1
            expect no shown mailRow/selectedGo
            tap mailRow#2
            expect shown mailRow/selectedGo
            expect enabled MailDialog/collectBtn
            tap claimBtn
            expect record diamond == noted + 600
            expect no shown claimBtn
            expect no shown sealedIcon
        """)

    def test_befriend_and_trade_gifts(self):
        anne, bart = self.two_friends()
        anne.play("""
            tap sendBtn
            expect toast @FriendsPage_sendTip
            expect grey sendBtn
            tap FriendsPage/closeBtn
            expect no shown friendBtnGo/redPoint
        """)
        bart.play(f"""
            expect no shown playerRow/collectBtn
            {UNTIL_NEXT_PING}
            expect enabled playerRow/collectBtn
            expect shown sendAndCollectRedGo
            note
            tap sendAndCollectBtn
            expect toast "Gifts sent: 1. Gifts collected: 1."
            expect shown RewardFlier
            expect record {SHARDS} == noted + 1
            expect grey sendAndCollectBtn
            expect grey playerRow/collectBtn
            expect no shown sendAndCollectRedGo
        """)
        anne.play(f"""
            {UNTIL_NEXT_PING}
            expect shown friendBtnGo/redPoint
            tap friendBtnGo
            note
            tap playerRow/collectBtn
            expect toast @FriendsPage_collectTip
            expect record {SHARDS} == noted + 1
            expect grey playerRow/collectBtn
        """)

    def test_a_collected_gift_is_kept_when_the_game_dies_at_once(self):
        anne, bart = self.two_friends()
        anne.play("tap sendBtn\nexpect grey sendBtn")
        shards = next(prop["count"] for prop in bart.record()["bagPropVos"]
                      if prop["type"] == 100001)
        bart.play(f"""
            {UNTIL_NEXT_PING}
            # Just saved, so that only the collection itself can save the gift.
            away 1
            tap sendAndCollectBtn
            expect record {SHARDS} == {shards + 1}
        """)
        bart.kill()
        bart = Game(self.server, bart.folder)
        self.addCleanup(bart.quit)
        bart.play(f"expect record {SHARDS} == {shards + 1}")

    def test_block(self):
        anne, bart = self.two_friends()
        anne.play(f"""
            tap rowBody
            expect enabled battleBtn
            expect no shown gameMasterGo
            tap blockBtn
            tap okBtn
            expect top FriendsPage
            expect text 0/50 in friendText
            expect text 1/100 in blockListText
            tap blockToggle
            expect text {bart.name} in playerList
            expect no shown sendBtn
            expect no shown playerRow/collectBtn
            tap delBtn
            expect shown blockEmptyGo
            expect text 0/100 in blockListText
        """)
        bart.play(f"{UNTIL_NEXT_PING}\nexpect shown friendEmptyGo")

    def test_unblocking_one_leaves_the_next_row_usable(self):
        strangers = [WirePlayer(self.server, name) for name in ["Carla", "Dirk"]]
        game = self.join("Anne")
        game.play("tap friendBtnGo\ntap findBtn")
        for row in range(len(strangers)):
            game.play(f"tap rowBody#{row + 1}\ntap blockBtn\ntap okBtn\nexpect top FriendsAddDialog")
        game.play("""
            tap FriendsAddDialog/addBtn
            expect toast @FriendsAddDialog_blocked
            tap FriendsAddDialog/closeBtn
            tap blockToggle
            tap rowBody
            tap battleBtn
            expect toast @PlayerDetailInfoDialog__tips_card_none
            tap PlayerDetailInfoDialog/closeBtn
            tap delBtn
            expect text 1/100 in blockListText
            expect enabled delBtn
        """)

    def test_a_friendly_battle_changes_nothing(self):
        anne, _ = self.two_friends("given ownedCardVos[id=55].level = 400")
        before = anne.record()
        anne.play("""
            tap rowBody
            tap battleBtn
            tap battleBtnGo
            wait until page BattleSuccessDialog
            expect shown emptyRewardGo
            tap BattleSuccessDialog/collectBtn
            wait until top PlayerDetailInfoDialog
        """)
        self.assertEqual(anne.record()["newPvpVo"], before["newPvpVo"])

    def test_invitations(self):
        game = self.join("Anne")
        game.play("note")
        for number in range(4):
            guest = WirePlayer(self.server, f"guest{number}", invited_by=game.id)
            # An invitation is paid once the newcomer has played to the third island.
            guest.call("DataSet", 'data {key: "stage" value: "3"}')
        game.play(f"""
            {UNTIL_NEXT_PING}
            expect record {SHARDS} == noted + 60
            tap friendBtnGo
            expect text 4 in intvitedCountText
            expect text 80 in segmentCountText
            expect no shown vacantGo
            expect no shown top1Go
            expect shown top2Go
        """)

    def test_a_crowd_of_requests_and_gifts(self):
        game = self.join("Anne")
        crowd = [WirePlayer(self.server, f"sailor{number}") for number in range(18)]
        for sailor in crowd:
            sailor.call("FriendSendAddRequest", f"targetPlayerId: {game.id}")
        game.play(f"""
            {UNTIL_NEXT_PING}
            tap friendBtnGo
            tap requestsBtn
            expect text 1/5 in countText
            expect no shown leftBtnGo
        """ + "tap rightBtnGo\n" * 4 + """
            expect no shown rightBtnGo
            expect no shown FriendsApplyDialog/playerRow#3
            tap rejectBtn#2
            expect grey applyBtn#2
            tap agreeAllBtn
            expect text 0/0 in countText
            expect shown FriendsApplyDialog/emptyGo
            tap FriendsApplyDialog/closeBtn
            expect text 17/50 in friendText
        """)
        for sailor in crowd:
            sailor.call("FriendSendAndCollect", f"sendIds: {game.id}")
        game.play(f"""
            {UNTIL_NEXT_PING}
            note
            tap sendAndCollectBtn
            expect toast "Gifts sent: 17. Gifts collected: 15."
            wheel rowBody#2 -60
            wait 1
            # Two of the last four rows still hold a gift.
            tap collectBtn#1
            tap collectBtn#2
            tap collectBtn#3
            expect toast @FriendsPage_collect_limited
            expect record {SHARDS} == noted + 15
        """)

    def test_session_and_ban(self):
        master, bart = self.two_friends("given debug")
        self.server.stop()
        self.server.start()
        bart.play("""
            wait until no shown toasts/toast
            tap rowBody
            expect top PlayerDetailInfoDialog
            expect no shown toasts/toast
            tap PlayerDetailInfoDialog/closeBtn
        """)
        identifier = (bart.folder / "device.id").read_text().strip()
        code = hashlib.md5(identifier.encode()).hexdigest().upper()[:8]
        master.play(f"""
            tap rowBody
            tap gameMasterBtn
            tap banBtn
            tap okBtn
            tap lookUpBtn
            expect text ({code}) in accountText
            expect no text {identifier}
            expect text @PlayerDetailInfoDialog_gm_banned in stateText
        """)
        bart.play(f"""
            tap sendBtn
            expect text @server_tip_fobidaacount
            expect text ({code})
            expect no text {identifier}
            expect no control cancelBtn
            expect no shown loadingGo
            tap okBtn
            expect quit

            restart
            expect text @server_tip_fobidaacount
            tap okBtn
            expect quit
        """)


class CasinoBoard(OnServer):
    now = CASINO_NOW

    def gambler(self, name, earned):
        """A player who has earned that many casino coins and steps onto the casino's island, past
        its tutorial."""
        event = "eventMgrVo.eventVoDict.values[0]"
        game = self.join(name, f"""
            given eventMgrVo = {{"eventVoDict":{{"keys":["slot_122"],"values":[{{"id":"slot_122"}}]}}}}
            given {event}.mileStoneCoin = {earned}
            given {event}.coin = 1000000
            given recordAccum[event_RevidUrez_Guide_1] = 1
            given recordAccum[event_RevidUrez_Guide_7] = 1
            given recordAccum[event_RevidUrez_Guide_9] = 1
        """)
        game.play("""
            tap eventSlotEntry
            tap enterBtnGo
            wait until page EventTopPage
        """)
        return game

    # The first coins that a player earns go to the board at once.
    FIRST_EARNINGS = """
        tap task1
        tap objGotoCompleted
        tap unlock
        tap objCoin
        wait 5
        tap collectAllBtn
    """

    def test_two_players_see_each_other_on_the_board_in_order(self):
        """Before the server has ranked a player the top page says "150+"; once both have earned,
        each finds both on the board, the richer first, and their own place on the top page."""
        bart = self.gambler("Bart", 3000)
        anne = self.gambler("Anne", 5000)
        for game in (bart, anne):
            game.play(f"""
                expect text "150+" in rankText
                {self.FIRST_EARNINGS}
                expect text "150+" in rankText
            """)
        for game, place in ((anne, 1), (bart, 2)):
            game.play(f"""
                tap rankGo
                wait until top EventRankPage
                expect text "{anne.name}" in listAdapter/nameText
                expect text "{bart.name}" in listAdapter/nameText#2
                expect no shown listAdapter/nameText#3
                tap EventRankPage/closeBtn
                expect text "{place}" in rankText
            """)
        # The server keeps the place, and a new start asks for it.
        bart.play("""
            restart
            tap eventSlotEntry
            tap enterBtnGo
            wait until page EventTopPage
            expect text "2" in rankText
        """)


if __name__ == "__main__":
    unittest.main()
