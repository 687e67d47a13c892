/*
 * Checks the two developer scenes, one that starts a battle from given card lists and one that
 * plays skeleton clips by event name, and the launch options that give such a scene its own data
 * folder. The battle tests press OnStartBattle and then read the user, the card manager and the
 * battle's own lists, so they judge the state left in the booted game. An empty answer means that
 * the battle began; otherwise the answer holds the reason it did not.
 */
#include "devtools/dev_scenes.h"
#include "devtools/test_scenes/test_battle.h"
#include "devtools/test_scenes/ui/test_skeleton.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/log.h"
#include "cards/card.h"
#include "cards/cards_mgr.h"
#include "cards/global.h"
#include "engine/animation/skeleton.h"
#include "support/game_test.h"
#include "ui/ui_page.h"

namespace {

CardData Captain(int id, int star, int level, int skin = 0) {
    CardData card;
    card.id = id;
    card.star = star;
    card.level = level;
    card.skinId = skin;
    return card;
}

TEST(TestScenes, PlayOfflineOnAScratchFolderThatEachStartEmpties) {
    const TemporaryFolder home;
    ASSERT_TRUE(WriteFileAtomically(home.Path() / "save.db", "the player's own"));
    ASSERT_TRUE(std::filesystem::create_directories(home.Path() / "test-scene"));
    ASSERT_TRUE(WriteFileAtomically(home.Path() / "test-scene" / "save.db", "the last test's"));

    // The scene's folder lies inside the player's, so emptying it must remove test-scene/save.db
    // and still leave the save.db one level up.
    const LaunchOptions options =
        DevScenes::Prepare({.dataDir = home.Path(), .devScene = "battle"});
    EXPECT_EQ(options.dataDir, home.Path() / "test-scene");
    EXPECT_TRUE(options.offline);
    EXPECT_FALSE(options.guide);
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "test-scene" / "save.db"));
    EXPECT_EQ(ReadFile(home.Path() / "save.db"), "the player's own");

    // Without a devScene the folder comes back unchanged, so an ordinary launch keeps using the
    // player's save.
    EXPECT_EQ(DevScenes::Prepare({.dataDir = home.Path()}).dataDir, home.Path());
}

struct TestBattleScene : GameTest {
    void SetUp() override { Boot(); }
};

TEST_F(TestBattleScene, ListsThatCannotBeFoughtChangeNothing) {
    // The whole save as text, compared once after all the cases, so a crew granted before the foes
    // were checked would show up here.
    const std::string before = Game::user->Data().ToText();
    const std::vector<CardData> crew{Captain(2, 1, 5)};
    const std::vector<CardData> foes{Captain(7, 1, 5)};
    // Each row breaks one list and keeps the other valid, so the reason can come from that fault
    // alone. A foe list that holds only id 0 counts as empty, just as {} does.
    const struct {
        std::vector<CardData> mine, theirs;
        const char* why;
    } cases[] = {
        {std::vector<CardData>(6, Captain(2, 1, 5)), foes, "team 5 slots"},
        {crew, {Captain(0, 1, 5)}, "no foe"},
        {crew, {}, "no foe"},
        {{Captain(2, 1, 0)}, foes, "at level 0"},
        {crew, {Captain(7, 1, -1)}, "at level -1"},
        {{Captain(9999, 1, 5)}, foes, "9999 is not in the tables"},
    };
    for (const auto& c : cases) {
        TestBattle battle{c.mine, c.theirs};
        EXPECT_THAT(battle.OnStartBattle({}), testing::HasSubstr(c.why));
        EXPECT_FALSE(UIPage::IsOpen("BattlePage"));
    }
    EXPECT_EQ(Game::user->Data().ToText(), before);
}

TEST_F(TestBattleScene, TheCrewIsGivenAtItsStarsAndLevelsAndTheFoesKeepTheirOrder) {
    const int id = 2;
    const int top = Global::GetCardMaxStarById(id);
    // Id 0 stands for an empty slot. The stars top + 3 and 99 lie above the range and -2 below it,
    // so clamping is tried at both ends.
    TestBattle battle{{Captain(id, top + 3, 9999), Captain(0, 1, 1), Captain(3, -2, 1)},
                      {Captain(0, 1, 1), Captain(7, 99, 150), Captain(8, 1, 3)}};
    ASSERT_EQ(battle.OnStartBattle({}), "");
    Play(0.5);
    EXPECT_TRUE(UIPage::IsOpen("BattlePage"));

    // The gap at slot 1 stays and the team is padded to five; closing the gap up would give {2, 3,
    // 0, 0, 0}.
    EXPECT_EQ(Game::user->BattleTeam(), (std::vector<int>{id, 0, 3, 0, 0}));
    const auto card = Game::cardsMgr()->GetCardById(id);
    EXPECT_EQ(card->GetStar(), top);
    EXPECT_EQ(card->GetLevel(false), card->GetMaxLevel());
    // The clamped values are written back, as the scene shows them; foes keep their levels.
    EXPECT_EQ(battle.myCards[0].star, top);
    EXPECT_EQ(battle.myCards[0].level, card->GetMaxLevel());
    EXPECT_EQ(battle.myCards[2].star, Global::GetCardMinStarById(3));
    EXPECT_EQ(battle.otherCards[1].star, Global::GetCardMaxStarById(7));
    EXPECT_EQ(battle.otherCards[1].level, 150);
}

TEST_F(TestBattleScene, ASecondPressGivesTheSameCardsOneMoreCopy) {
    TestBattle battle{{Captain(2, 1, 12)}, {Captain(7, 1, 3)}};
    ASSERT_EQ(battle.OnStartBattle({}), "");
    const auto card = Game::cardsMgr()->GetCardById(2);
    const int copies = card->Count();
    // Moves the level away from the list's 12, so the check below proves that the second press
    // sets it again instead of leaving it alone.
    card->AddLevel(5);
    UIPage::CloseAllUnfixedPages();
    ASSERT_EQ(battle.OnStartBattle({}), "");
    EXPECT_EQ(card->GetLevel(false), 12);
    EXPECT_EQ(card->Count(), copies + 1);
}

struct SkeletonScene : GameTest {};

TEST_F(SkeletonScene, EachEventPlaysItsClipOnTheTrackOfItsKey) {
    Boot();
    auto* scene = UIPage::ShowPage<TestSkeleton>();
    ASSERT_TRUE(scene);
    Skeleton& figure = *scene->GetNode()->Find("skeletonAnimation")->Get<Skeleton>();
    // The text before the underscore is the key, and its place in KeysIndex is the track: wing
    // comes first and gets 1, head gets 2. squawk has no underscore, plays on track 1 and adds no
    // key; wing_0 finds wing again.
    const struct {
        const char* name;
        int track;
    } cases[] = {{"wing_1", 1}, {"head_x", 2}, {"squawk", 1}, {"wing_0", 1}};
    for (const auto& c : cases) {
        scene->OnUserDefinedEvent(c.name);
        EXPECT_EQ(figure.CurrentClip(c.track), c.name) << c.name;
    }
    EXPECT_EQ(scene->KeysIndex(), (std::vector<std::string>{"", "wing", "head"}));
    // Track 0 belongs to the empty key, and none of the events may replace the master clip there.
    EXPECT_EQ(figure.CurrentClip(0), TestSkeleton::kMasterClip);
}

}  // namespace
