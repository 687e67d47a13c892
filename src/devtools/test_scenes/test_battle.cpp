/*
 * Checks both lists before touching anything, then writes the crew into the player's team and card
 * collection and turns the foes into a stage row built on the spot. The corrected stars and levels
 * go back into `myCards` and `otherCards`, where the caller can read them once `OnStartBattle`
 * returns.
 */
#include "devtools/test_scenes/test_battle.h"

#include <algorithm>
#include <functional>

#include "base/log.h"
#include "battle/battle_data.h"
#include "cards/card.h"
#include "cards/cards_mgr.h"
#include "cards/global.h"
#include "config/battle_tables.h"
#include "config/card_tables.h"
#include "islands/building/building_type.h"
#include "islands/island_mgr.h"
#include "shell/game.h"
#include "shell/user.h"

namespace {

/// The stage row's name, which is also the key of the battle's title.
constexpr const char* kStageName = "ddd";

int StarInRange(int id, int star) {
    return std::clamp(star, Global::GetCardMinStarById(id), Global::GetCardMaxStarById(id));
}

// An id below 1 marks an empty slot and passes; the level is checked only for a card that the
// tables know.
std::string CardRefusal(const CardData& card, const char* side) {
    if (card.id < 1) return "";
    if (!CardCfgMgr::Instance().GetDataByID(card.id))
        return fmt::format("{} card {} is not in the tables", side, card.id);
    if (card.level < 1) return fmt::format("{} card {} is at level {}", side, card.id, card.level);
    return "";
}

}  // namespace

std::string TestBattle::Refusal() const {
    if (myCards.size() > kTeamSlots)
        return fmt::format("the crew has {} captains, and a team {} slots", myCards.size(),
                           kTeamSlots);
    // True for an empty list as well as for one that holds nothing but empty slots.
    if (std::ranges::none_of(otherCards, [](const CardData& card) { return card.id >= 1; }))
        return "there is no foe to fight";
    for (const CardData& card : myCards) {
        if (std::string why = CardRefusal(card, "the crew's"); !why.empty()) return why;
    }
    for (const CardData& card : otherCards) {
        if (std::string why = CardRefusal(card, "the foes'"); !why.empty()) return why;
    }
    return "";
}

std::string TestBattle::OnStartBattle(std::function<void()> onEnd) {
    if (std::string why = Refusal(); !why.empty()) {
        Log::Warn("No test battle: {}", why);
        return why;
    }

    std::vector<int>& team = Game::user->BattleTeam();
    // Makes every `team[slot]` below a valid index, since `Refusal` has capped the crew at the
    // same number.
    team.resize(kTeamSlots, 0);
    CardsMgr& cards = *Game::cardsMgr();
    for (size_t slot = 0; slot < myCards.size(); ++slot) {
        CardData& wanted = myCards[slot];
        team[slot] = wanted.id;
        // The slot is already overwritten here, so an empty row clears it.
        if (wanted.id < 1) continue;
        wanted.star = StarInRange(wanted.id, wanted.star);
        cards.AddCard(wanted.id, 1);
        const auto card = cards.GetCardById(wanted.id);
        // The card may have been owned and raised before. Going back to the start and adding the
        // difference lands on the wanted values: level 20, if the cap allows it, is reached by
        // adding 19.
        card->ResetStar();
        card->ResetLevel();
        card->AddStar(wanted.star - card->GetStar());
        if (wanted.skinId >= 1) card->SetSkinId(wanted.skinId);
        wanted.level = std::min(wanted.level, card->GetMaxLevel());
        card->AddLevel(wanted.level - 1);
    }
    Game::user->MarkDataDirty();

    BattleStagesCfg stage{.name = kStageName};
    // The three lists are filled in step, so one index describes one foe. Empty slots are skipped
    // and the rest close up: ids 7, 0, 9 become 7, 9.
    for (CardData& foe : otherCards) {
        if (foe.id < 1) continue;
        foe.star = StarInRange(foe.id, foe.star);
        stage.enermyIds.push_back(foe.id);
        stage.enermyStars.push_back(foe.star);
        stage.enermyLevels.push_back(foe.level);
    }
    auto battle = std::make_shared<BattleData>(stage);
    battle->battleFunctionType = BattleFunctionType::BuildingBattle;

    Game::islandMgr->HideIsland();
    Game::ShowBattleScene(
        battle,
        [onEnd = std::move(onEnd)](bool) {
            // The island is back before the caller's `onEnd` runs, whatever the battle's result.
            Game::islandMgr->ShowIsland();
            if (onEnd) onEnd();
        },
        BuildingType::None);
    return "";
}
