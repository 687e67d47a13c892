/*
 * Checks that avatars, frames, death effects and battle screens are sold for exactly their price,
 * and that a bought avatar survives the game being killed right after the purchase. Each test only
 * describes its cases as sets of callbacks; the CheckedActions helpers run them.
 */
#include "profile/art/art_seting_mgr.h"
#include "profile/avatar/avatar_mgr.h"
#include "shell/game.h"
#include "shell/user.h"
#include "support/checked_actions.h"

namespace {

struct ProfileActions : CheckedActions {
    /// A look for sale, as the table has it on a fresh game.
    static Priced LookForSale(std::string what, std::function<const Cosmetic*()> look) {
        return {.what = std::move(what),
                .price = [look] { return look()->GetPrice(); },
                .act = [look] { return look()->Buy(); }};
    }
};

TEST_F(ProfileActions, EachKindOfLookIsSoldForItsDiamondsAndNotOneLess) {
    ExpectEachSoldForItsPrice({
        LookForSale("an avatar", [] { return Game::avatarMgr->GetAvatarDataById("3"); }),
        LookForSale("a frame", [] { return Game::avatarMgr->GetAvatarFrameDataById("3"); }),
        LookForSale("a death effect", [] { return Game::artSetingMgr->GetDieEffectDataById("2"); }),
        LookForSale("a battle screen",
                    [] { return Game::artSetingMgr->GetBattleScreenDataById("5"); }),
    });
}

TEST_F(ProfileActions, ABoughtLookIsKeptThroughAKillStraightAfterIt) {
    constexpr int kDiamonds = 100'000;
    ExpectEachKept({
        {.what = "an avatar",
         .record = [](UserVo& record) { record.diamond = kDiamonds; },
         .act = [] { return Game::avatarMgr->GetAvatarDataById("3")->Buy(); },
         .expectKept =
             [] {
                 // Looked up again instead of being carried over from the purchase. Ownership and
                 // payment are checked together, since saving just one of them would give a free
                 // look or a lost payment.
                 const Cosmetic* look = Game::avatarMgr->GetAvatarDataById("3");
                 EXPECT_TRUE(look->IsOwn());
                 EXPECT_EQ(Game::user->Data().diamond, kDiamonds - look->GetPrice());
             }},
    });
}

}  // namespace
