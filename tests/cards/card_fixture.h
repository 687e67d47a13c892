/*
 * Builds a small game in memory for the card tests: it fills the config tables with rows that are
 * easy to calculate with, creates the managers and starts them on the user's records. Tests then
 * use the helpers to own cards, stock equipment or change a star price, and work out the expected
 * numbers from the rows below. The tables and the Game pointers are shared by the whole process,
 * so SetUp writes the rows again before each test.
 */
#pragma once

#include <gtest/gtest.h>

#include "cards/cards_mgr.h"
#include "cards/combination/card_combination_mgr.h"
#include "cards/link/link_mgr.h"
#include "cards/skin/skin_mgr.h"
#include "config/card_tables.h"
#include "config/equip_tables.h"
#include "config/reward_tables.h"
#include "modes/arena/pvp_mgr.h"
#include "modes/island_battle/battle_island.h"
#include "profile/avatar/avatar_mgr.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "shell/game.h"
#include "shell/user.h"

/// The card managers over tables with round numbers: level L has power 10 L and 100 L hit points
/// and costs L rum; stars only raise the level limit; an equipment level L costs 10 L.
class CardFixture : public testing::Test {
protected:
    // S cards, named by country and manager type.
    static constexpr int kUkEconomy = 2;
    static constexpr int kUkMilitary = 3;
    static constexpr int kSpainEconomy = 4;
    static constexpr int kUkEconomyToo = 5;
    // The one A card in these tables; the exchange test counts on it being worth less than an S
    // card.
    static constexpr int kRankA = 6;
    static constexpr int kRankSS = 101;
    // An outfit has a card row of its own besides its skin row, so its id must not collide with a
    // captain's.
    static constexpr int kOutfit = 202;  // Of kUkEconomy.

    static constexpr int kDagger = 1;   // Star 1, up to level 20.
    static constexpr int kCutlass = 2;  // Star 2, up to level 10.
    static constexpr int kCoat = 3;
    static constexpr int kRing = 4;

    // The tables come first, because the managers work from their rows. The combinations are
    // started in two steps, Init before the cards are loaded and LateInit after them.
    void SetUp() override {
        AddCards();
        AddEquipment();
        AddTalents();
        Game::CreateManagers();
        Game::battleIsland->Init(Game::user->BattleIslandVo());
        Game::pvpMgr->Init(Game::user->PvPVo(), Game::user->PvpTokenRewards());
        Game::bagMgr->Init(Game::user->BagPropVos());
        Game::cardCombinationMgr->Init(Game::user->CardCombinationVo());
        Game::linkMgr->Init(Game::user->LinkVo());
        Game::cardsMgr_->Init(Game::user->OwnedCardVos(), true);
        Game::skinMgr->Init(Game::user->OwnedSkins());
        Game::avatarMgr->Init();
        Game::cardCombinationMgr->LateInit();
        // Diamonds and rum start at 0, so tests can state exact balances. Rum is cleared by adding
        // its own negative.
        Game::user->SetAdCounter(0);
        Game::user->AddRum(-Game::user->Rum());
    }

    // The first copy unlocks the card and the others stay as spares, so Own(id, 30, 4) adds 5
    // copies and leaves a count of 4. The levels are free but stop at the star's limit, which is
    // 60 for a new S card. Meant for a card that is not owned yet: otherwise the copies and levels
    // are added to those it has.
    static std::shared_ptr<Card> Own(int id, int level = 1, int spareCopies = 0) {
        Game::cardsMgr()->AddCard(id, 1 + spareCopies);
        const auto card = Game::cardsMgr()->GetCardById(id);
        card->AddLevel(level - 1);
        return card;
    }

    // A piece of equipment keeps its level in the count of its bag entry, so the level is passed
    // where other props pass an amount.
    static std::shared_ptr<BagProp> Stock(int equipId, int level = 1) {
        return Game::bagMgr->AddBagProp(PropType::Equip, level, equipId);
    }

    // Row ids are 10000 + quality * 1000 + star and S is quality 4, so this changes the price for
    // S cards alone. The row must exist already, which limits star to 1 to 29. Adding a row under
    // a known id replaces the old one, and the next SetUp restores it. Entry 0 asks for copies of
    // the card itself, 1 and 2 for its country, 3 for its type.
    static void SetStarPrice(int star, std::vector<int> copies) {
        CardStarCfg row = *CardStarCfgMgr::Instance().GetDataByID(14000 + star);
        row.reqDetail = std::move(copies);
        CardStarCfgMgr::Instance().Add(row);
    }

    static CardTalentVo Talent(std::string id, double value, int rarity = 0) {
        return {.id = std::move(id), .raityIndex = rarity, .baseValue = value};
    }

private:
    static void AddCard(int id, Quality quality, Contry contry, ManagerType type,
                        std::vector<std::string> skills = {}) {
        CardCfgMgr::Instance().Add({.ID = id,
                                    .contry = int(contry),
                                    .quality = int(quality),
                                    .type = int(type),
                                    .skill = std::move(skills),
                                    .starGroup = 1,
                                    .levelGroup = 1});
    }

    static void AddCards() {
        using enum Quality;
        // A skill entry names the skill, its row of level steps and, for a building skill, the
        // building type. The empty entry in the middle yields no skill, so this card has two.
        AddCard(kUkEconomy, S, Contry::UK, ManagerType::Economy, {"1,1,7", "", "10,2"});
        AddCard(kUkMilitary, S, Contry::UK, ManagerType::Military);
        AddCard(kSpainEconomy, S, Contry::Spain, ManagerType::Economy);
        AddCard(kUkEconomyToo, S, Contry::UK, ManagerType::Economy);
        AddCard(kRankA, A, Contry::Spain, ManagerType::Function);
        AddCard(kRankSS, SS, Contry::UK, ManagerType::Military, {"10,2"});
        AddCard(kOutfit, S, Contry::UK, ManagerType::Economy, {"1,1,7"});
        CardSkinCfgMgr::Instance().Add({kOutfit, kUkEconomy, true, true});

        // Level 301 has no row, and the test of foreign cards relies on that.
        for (int level = 1; level <= 300; ++level) {
            CardLevelCfgMgr::Instance().Add(
                {100000 + level, level, "2", 10.f * level, 100.f * level, std::to_string(level)});
        }
        // The qualities 3, 4 and 5 are A, S and SS. For an S card with 5 stars this writes row
        // 14005 with a limit of 10 * 5 + 10 = 60 levels and a price of one own copy.
        for (int quality : {3, 4, 5}) {
            for (int star = 1; star <= 29; ++star) {
                CardStarCfgMgr::Instance().Add({10000 + quality * 1000 + star,
                                                star,
                                                quality,
                                                4,
                                                {1, 0, 0, 0, 0},
                                                "1",
                                                1,
                                                10 * star + 10,
                                                3,
                                                2});
            }
        }
        SkillCfgMgr::Instance().Add({.ID = 1, .type = 1});
        // The 9 lies above 1, so the effect takes the skill's own value at its level in its place.
        SkillCfgMgr::Instance().Add({.ID = 10, .type = 16, .effect = {"1#9"}});
        // The first list holds the card levels at which a step begins, the second the value of
        // that step: skill 1 is worth 2 from level 1, 3 from 20 and 4 from 40. A card below the
        // first step has not unlocked the skill.
        SkillLevelCfgMgr::Instance().Add({1, {1, 20, 40}, {2, 3, 4}});
        SkillLevelCfgMgr::Instance().Add({2, {10, 50}, {0.75, 0.5}});

        // Two cards of the country are needed at the star of the step: both at 5 stars allow the
        // value 2, both at 6 the value 3.
        CombinationsCfgMgr::Instance().Add({.ID = 5,
                                            .requireContry = 1,
                                            .count = 2,
                                            .starLevels = {5, 6, 7},
                                            .values = {2, 3, 4}});
        for (PropType type : {PropType::EquipExp, PropType::TalentCoin, PropType::CardShard,
                              PropType::FakeId, PropType::Equip}) {
            PropCfgMgr::Instance().Add({.ID = int(type)});
        }
    }

    static void AddEquipment() {
        EquipCfgMgr::Instance().Add({.ID = kDagger, .star = 1, .type = 1, .salePrice = 40});
        EquipCfgMgr::Instance().Add({.ID = kCutlass, .star = 2, .type = 1});
        EquipCfgMgr::Instance().Add({.ID = kCoat, .star = 1, .type = 2});
        EquipCfgMgr::Instance().Add(
            {.ID = kRing, .star = 1, .type = 3, .skill = {"1#2", "4#0.05", "7#3", "5"}});
        // A bonus is the star's base times the factor of the level, and the factor equals the
        // level: a dagger at level 2 adds 5 * 2 = 10 power, a coat at level 1 adds 50 * 1 hit
        // points.
        EquipStarCfgMgr::Instance().Add({1, 5, 50, 0.25, 20, 1, 1});
        EquipStarCfgMgr::Instance().Add({2, 7, 70, 0.5, 10, 2, 2});
        for (int level = 1; level <= 20; ++level) {
            const float factor = static_cast<float>(level);
            EquipLevelCfgMgr::Instance().Add({level, factor, factor, factor, 10 * factor, factor});
        }
    }

    static void AddTalents() {
        const std::pair<const char*, const char*> kinds[] = {{"T_Power", "value"},
                                                             {"T_Crit", "percent"},
                                                             {"T_Profit", "valueAdd1"},
                                                             {"T_Time", "valueAdd1"},
                                                             {"bossUp", "value"}};
        // There are three value ranges, so rarity indexes run from 0 to 2. A foreign talent with
        // index 3, or with an id missing from this list, does not survive mending.
        for (const auto& [id, valueType] : kinds) {
            CardTalentCfgMgr::Instance().Add({.ID = id,
                                              .prefix = "+",
                                              .valueType = valueType,
                                              .value = {"1_2", "3_4", "5_6"},
                                              .weight = {10, 0},
                                              .weightRaity = {50, 50, 50},
                                              .weightRaityAdd = {0, 0, 0},
                                              .weightRaityMax = {50, 50, 0}});
        }
        CardTalentSlotCfgMgr::Instance().Add({"1", 1, 1, 1});
        CardTalentSlotCfgMgr::Instance().Add({"2", 5, 1.25, 1});
        CardTalentSlotCfgMgr::Instance().Add({"3", 6, 1.5, 1});
    }
};
