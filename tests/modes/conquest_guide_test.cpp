#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "modes/conquest/ui/conquest_scene.h"
#include "support/game_test.h"

namespace {

struct ConquestGuideTips : GameTest {};

}  // namespace

// The clock runs under every tip but the first level's first, so a tip over a castle hides the
// fight it teaches. Each tip is held up against each castle of its level, in the windows of the
// three languages' players.
TEST_F(ConquestGuideTips, CoverNoCastleOfTheirLevel) {
    Boot();
    Game::EnterOccupyBattle();
    for (const int level : {1, 2}) {
        Game::PlayOccupyBattle(level);
        conquest::GameMgr* game = conquest::GameMgr::Instance();
        ASSERT_TRUE(game && game->Field());
        Node& scene = *game->GetNode();
        for (const char* step : {"step1Go", "step2Go", "step3Go"})
            scene.Find(step)->SetActive(true);
        for (const Vec2 size : {Vec2{1920, 1080}, Vec2{1024, 768}, Vec2{1260, 540}}) {
            Scene::SetScreenSize(size);
            Play(0.1);
            for (const char* tip : {"step1Go", "step2Go/step2Tip", "step3Go/step3Tip"}) {
                const Rect tipRect = scene.Find(tip)->ScreenRect();
                for (int castle = 0; castle < int(game->Field()->Castles().size()); ++castle) {
                    EXPECT_FALSE(tipRect.Overlaps(game->ViewOf(castle)->GetNode()->ScreenRect()))
                        << fmt::format("level {} at {}x{}: {} over castle {}", level, size.x,
                                       size.y, tip, castle);
                }
            }
        }
    }
}
