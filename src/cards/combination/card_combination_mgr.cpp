/*
 * Builds the combinations from the table and the saved levels, counts those that can be raised,
 * and turns their levels into boost factors. `Init` must run before `LateInit`, which makes the
 * first count and then listens for changes to cards and to certain combinations. Card changes lead
 * to a full recount, and a changed total is announced. Boost getters read the current level on
 * each call, so nothing has to be refreshed after a raise.
 */
#include "cards/combination/card_combination_mgr.h"

#include "cards/cards_mgr.h"
#include "cards/combination/card_combination.h"
#include "config/card_tables.h"
#include "shell/game.h"

// Rows are appended to the list without clearing it, so this is meant to run once. The pointer to
// the saved map is kept for `StoreLevel`.
void CardCombinationMgr::Init(SerializationDict<int, int>& savedLevels) {
    cardCombinationVo = &savedLevels;
    for (const CombinationsCfg& row : CombinationsCfgMgr::Instance().Dict()) {
        cardCombinations.push_back(std::make_shared<CardCombination>(row, savedLevels[row.ID]));
    }
}

void CardCombinationMgr::LateInit() {
    OnCardCountOrStarChanged();
    for (EventKey change : {CardsMgr::Event::OwnedCardChanged, CardsMgr::Event::CardStarChanged}) {
        Game::cardsMgr_->On(change, this, &CardCombinationMgr::OnCardCountOrStarChanged);
    }
    // These feed the production event; the other combinations' level changes are not forwarded by
    // it.
    for (int id : {CardCombination::ProduceNetherlands, CardCombination::ProduceSpain,
                   CardCombination::ProduceUk, CardCombination::AdVideoBoost}) {
        if (const auto combination = GetCardCombinationById(id)) {
            combination->On(CardCombination::Event::LevelChange, this,
                            &CardCombinationMgr::OnProduceChanged);
        }
    }
}

// A linear search that gives null for an unknown id, so callers must check.
std::shared_ptr<CardCombination> CardCombinationMgr::GetCardCombinationById(int id) const {
    const auto found = std::ranges::find(cardCombinations, id, &CardCombination::GetId);
    return found == cardCombinations.end() ? nullptr : *found;
}

void CardCombinationMgr::StoreLevel(int id, int level) {
    (*cardCombinationVo)[id] = level;
}

// An unchanged total is silent. Going from 2 to 3 sends true and from 3 to 2 sends false; if one
// combination becomes raisable as another stops being so, nothing is sent.
void CardCombinationMgr::SetCanActiveCount(int count) {
    const int before = std::exchange(canActiveCount, count);
    if (count != before) Emit(Event::ActiveCountChanged, count > before);
}

// Every flag is updated before the total is published, so a listener to the count sees no stale
// flags. `ActiveLevel` calls this too, because a raise moves that combination on to its next
// level.
void CardCombinationMgr::OnCardCountOrStarChanged() {
    int count = 0;
    for (const auto& combination : cardCombinations) {
        combination->CalcAndUpdateActiveState();
        count += combination->CanActive();
    }
    SetCanActiveCount(count);
}

void CardCombinationMgr::OnProduceChanged() {
    Emit(Event::ProduceBoostChangd);
}

// Level 0 has to be caught here: `CardCombination::GetValue` clamps it to the first rung and would
// grant that boost before the combination is raised. An unknown id also gives the neutral 1.
float CardCombinationMgr::GetValue(int id) const {
    const auto combination = GetCardCombinationById(id);
    const int level = combination ? combination->GetLevel() : 0;
    return level > 0 ? combination->GetValue(level) : 1;
}

float CardCombinationMgr::GetProduceBoost(Contry contry) const {
    switch (contry) {
        case Contry::UK: return GetValue(CardCombination::ProduceUk);
        case Contry::Spain: return GetValue(CardCombination::ProduceSpain);
        case Contry::Netherlands: return GetValue(CardCombination::ProduceNetherlands);
        default: return 1;
    }
}

float CardCombinationMgr::GetPowerBoost(Contry contry) const {
    switch (contry) {
        case Contry::UK: return GetValue(CardCombination::PowerUk);
        case Contry::Spain: return GetValue(CardCombination::PowerSpain);
        case Contry::Netherlands: return GetValue(CardCombination::PowerNetherlands);
        default: return 1;
    }
}

float CardCombinationMgr::GetAdVideoBoost() const {
    return GetValue(CardCombination::AdVideoBoost);
}

float CardCombinationMgr::GetIslandBattleCoinBoost() const {
    return GetValue(CardCombination::IslandBattleCoin);
}

float CardCombinationMgr::GetInstantBattleBoost() const {
    return GetValue(CardCombination::InstantBattleRumBoost);
}

float CardCombinationMgr::GetBattleRumBoost() const {
    return GetValue(CardCombination::BattleRumBoost);
}
