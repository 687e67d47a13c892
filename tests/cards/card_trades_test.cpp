// What the player pays and gets for stars, links, resets, swaps, outfits and exchanges.
#include "card_fixture.h"
#include "cards/equip/equip_workshop.h"
#include "cards/exchange/card_exchange.h"
#include "cards/reset/level_reset.h"
#include "cards/star/star_up_plan.h"
#include "cards/swap/card_swap.h"
#include "cards/talent/card_talent_mgr.h"
#include "profile/avatar/avatar_vo.h"

using CardTrades = CardFixture;

TEST_F(CardTrades, AStarSpendsEachSlotsCopiesOnce) {
    using enum StarUpPlan::Outcome;
    // Slot 0 takes one copy of the card itself, slot 1 two of its country and slot 3 two of its
    // type. Slots 2 and 4 ask for nothing, so they count as filled and the plan moves from 1
    // straight to 3.
    SetStarPrice(5, {1, 2, 0, 2, 0});
    const auto card = Own(kUkEconomy, 1, 1);
    const auto both = Own(kUkEconomyToo, 1, 3);
    const auto spaniard = Own(kSpainEconomy, 1, 2);
    StarUpPlan plan(card);

    EXPECT_EQ(plan.Candidates(1), (CardList{card, both}));
    EXPECT_EQ(plan.Toggle(1, card), NotEnough) << "its only spare is in its own slot";
    EXPECT_EQ(plan.Toggle(1, both), Chosen);
    EXPECT_EQ(plan.NextUnfilledSlot(1), 3);
    // Two of its three spares are already promised to slot 1, and the one left cannot fill a slot
    // of two.
    EXPECT_EQ(plan.Toggle(3, both), NotEnough);
    spaniard->SetIsStarCostLocked(true);
    EXPECT_EQ(plan.Toggle(3, spaniard), Locked);
    EXPECT_FALSE(plan.Commit());

    spaniard->SetIsStarCostLocked(false);
    EXPECT_EQ(plan.Toggle(3, spaniard), Chosen);
    ASSERT_TRUE(plan.Commit());
    EXPECT_EQ(card->GetStar(), 6);
    // The spares go down by what the slots took: 1 - 1, 3 - 2 and 2 - 2.
    EXPECT_EQ(std::tuple(card->Count(), both->Count(), spaniard->Count()), std::tuple(0, 1, 0));
}

TEST_F(CardTrades, TheStarBadgeEstimatesFromSpareCopies) {
    // The star needs 1 own copy, 4 of the country over two slots and 2 of the type. A card that
    // matches in both ways can fill either, and own copies beyond the first can too, so 7 own
    // copies are enough by themselves and 6 are not.
    SetStarPrice(5, {1, 2, 2, 2, 0});
    const auto card = Own(kUkEconomy);
    const auto sameContry = Own(kUkMilitary);
    const auto sameType = Own(kSpainEconomy);
    const auto both = Own(kUkEconomyToo);
    const struct {
        int own, contry, type, both;
        bool possible;
    } cases[] = {
        {1, 4, 2, 0, true}, {0, 4, 2, 0, false}, {1, 3, 2, 0, false}, {1, 4, 1, 0, false},
        {1, 0, 0, 6, true}, {1, 0, 0, 5, false}, {1, 2, 2, 2, true},  {1, 2, 0, 2, false},
        {7, 0, 0, 0, true}, {6, 0, 0, 0, false},
    };
    for (const auto& spares : cases) {
        card->SetCount(spares.own);
        sameContry->SetCount(spares.contry);
        sameType->SetCount(spares.type);
        both->SetCount(spares.both);
        // The loop variable must stay a reference, because the case number comes from its address
        // within the array.
        EXPECT_EQ(card->CanUpgradeStar(), spares.possible) << "case " << &spares - cases;
    }
}

TEST_F(CardTrades, LinkedCardsShareTheirLevelUntilTheyPart) {
    const auto leader = Own(kRankSS, 40);
    const auto partner = Own(kUkEconomy, 60);
    Game::user->SetBattleTeam({kUkEconomy, kRankSS, 0, 0, 0});

    EXPECT_EQ(Game::linkMgr->LinkCard(*leader, *partner).size(), 1) << "a skill rises at level 50";
    // Both cards now stand at the higher level, 60. The SS card's power is doubled by the link,
    // while its partner's is not and the partner loses its place in the team.
    EXPECT_EQ(leader->GetBattlePower(), 600 * 2);
    EXPECT_EQ(partner->GetBattlePower(), 600);
    EXPECT_FALSE(Game::user->IsCardInTeam(kUkEconomy));
    // Levels gained while linked count for both cards, even beyond the 60 that the partner's own
    // stars allow.
    partner->AddLevel(10);
    EXPECT_EQ(leader->GetLevel(), 70);

    ASSERT_TRUE(Game::linkMgr->BuyUnLink(*leader, *partner));
    EXPECT_EQ(std::pair(leader->GetLevel(), partner->GetLevel()), std::pair(40, 60));
    EXPECT_EQ(leader->GetBattlePower(), 400);
    // The ten shared levels from 60 to 70 cannot stay with either card, so their price of 60 + 61
    // + ... + 69 = 645 rum is paid back. This first parting worked with no diamonds at all; the
    // next one is refused even with 499.
    EXPECT_EQ(Game::user->Rum(), (60 + 69) * 10 / 2);

    Game::linkMgr->LinkCard(*leader, *partner);
    Game::user->SetAdCounter(499);
    EXPECT_FALSE(Game::linkMgr->BuyUnLink(*leader, *partner));
}

TEST_F(CardTrades, ResetsGetDearerAndReturnEverything) {
    const auto card = Own(kUkEconomy, 5);
    EquipWorkshop::PutOn(*card, Stock(kDagger, 3));
    Game::user->SetAdCounter(24);

    ASSERT_TRUE(LevelReset::Buy(*card));
    // The four levels above the first return the rum they cost, and the dagger goes back to the
    // bag with its level of 3 intact.
    EXPECT_EQ(Game::user->Rum(), 1 + 2 + 3 + 4);
    EXPECT_EQ(card->GetBattlePower(), 10);
    EXPECT_EQ(Game::bagMgr->GetEquips(EquipType::None, ManagerType::None).at(0)->Count(), 3);
    EXPECT_EQ(LevelReset::Price(), 15);
    EXPECT_FALSE(LevelReset::Buy(*card));
}

TEST_F(CardTrades, ASwapTradesProgressButNotEquipment) {
    const auto veteran = Own(kUkEconomy, 30, 4);
    const auto recruit = Own(kSpainEconomy);
    veteran->AddStar(2);
    veteran->GetTalentMgr()->AddNewCardTalentData(Talent("T_Power", 5));
    EquipWorkshop::PutOn(*veteran, Stock(kDagger));
    Game::bagMgr->AddBagProp(PropType::CardShard, 30, kUkEconomy);
    Game::user->SetAdCounter(5000);

    ASSERT_TRUE(CardSwap::WithDiamonds(*veteran, *recruit));
    // Level 30, 5 + 2 stars and 4 spares move over together; the stars were added without using up
    // copies.
    EXPECT_EQ(std::tuple(recruit->GetLevel(), recruit->GetStar(), recruit->Count()),
              std::tuple(30, 7, 4));
    EXPECT_EQ(recruit->GetSaveData()->talentMgrVo->talentVos.size(), 1);
    EXPECT_EQ(recruit->GetTalentMgr()->GetTalentSlotUnlockedCount(), 3);
    EXPECT_EQ(veteran->GetTalentMgr()->GetBagCapacity(), 0);
    // At level 1 the veteran has 10 power, and 5 comes from the dagger it kept. The talent's share
    // has gone with the swap.
    EXPECT_EQ(veteran->GetBattlePower(), 10 + 5);
    EXPECT_EQ(CardSwap::ShardCount(kSpainEconomy), 30);
    EXPECT_EQ(CardSwap::ShardCount(kUkEconomy), 0);

    // With 3000 diamonds left after a price of 2000, money cannot be the reason for this refusal.
    EXPECT_FALSE(CardSwap::WithDiamonds(*veteran, *recruit)) << "the cooldown runs";
    EXPECT_FALSE(CardSwap::WithTicket(*veteran, *recruit));
    Game::bagMgr->AddBagProp(PropType::FakeId, 1, 0);
    // A ticket works during the cooldown and costs no diamonds, which is why 3000 remain below.
    EXPECT_TRUE(CardSwap::WithTicket(*veteran, *recruit));
    EXPECT_EQ(Game::user->AdCounter(), 3000);
}

TEST_F(CardTrades, AnOutfitIsPaidOnceAndWornAtOnce) {
    const auto card = Own(kUkEconomy);
    Game::user->SetAdCounter(4000);
    EXPECT_TRUE(Game::skinMgr->BuySkin(kOutfit));
    // The remaining 2000 would pay for the outfit again, so the refusal comes from owning it
    // already.
    EXPECT_FALSE(Game::skinMgr->BuySkin(kOutfit));
    EXPECT_EQ(Game::user->AdCounter(), 2000);
    EXPECT_EQ(card->GetSkinId(), kOutfit);
    // The worn outfit brings the skills of its own card row, one in place of the captain's two.
    EXPECT_EQ(card->GetSkills().size(), 1);
}

TEST_F(CardTrades, TheExchangeTakesTheCheapestCopiesAndGrantsAtOnce) {
    const auto cheap = Own(kRankA, 1, 2);
    const auto dear = Own(kUkEconomy, 1, 3);
    const ExchangeCardCfg spanishS{.ID = 1, .contry = 2, .quality = 4, .requiredScore = 20};
    CardExchange trade(spanishS);
    trade.SetCount(2);
    // Having enough copies is not enough: until some are selected, the exchange gives nothing and
    // takes nothing.
    EXPECT_TRUE(trade.ExcuteExchangeCard().cardIds.empty());

    trade.AutoSelect();
    // Two cards at 20 points each need 40. The two A copies give 30, so one S copy for 25 is added
    // and the score of 55 closes the trade to further copies.
    EXPECT_EQ(trade.Score(), 2 * 15 + 25) << "Spanish copies count half as much again";
    EXPECT_FALSE(trade.AddCopy(1));

    const auto result = trade.ExcuteExchangeCard();
    EXPECT_EQ(result.cardIds, std::vector(2, kSpainEconomy));
    EXPECT_EQ(result.newIds, std::vector{kSpainEconomy});
    // One S card in the tables is Spanish, so both prizes are the same captain: the first unlocks
    // it and the second becomes a spare.
    EXPECT_EQ(Game::cardsMgr()->GetCardById(kSpainEconomy)->Count(), 1);
    EXPECT_EQ(std::pair(cheap->Count(), dear->Count()), std::pair(0, 2));
}

TEST_F(CardTrades, ADeveloperTakesACardBackWithItsRumAvatarsAndTeamPlaces) {
    const auto card = Own(kUkEconomy, 4);
    const std::string ownAvatar = AvatarMgr::GetCardAvatarId(std::to_string(kUkEconomy));
    // Both 101 and the avatar named after the card's id must go with the card, while 104 stays.
    for (const std::string& avatar : {std::string("101"), ownAvatar, std::string("104")}) {
        Game::user->AvatarVos().Add(avatar, AvatarVo{.id = avatar});
    }
    Game::user->SetBattleTeam({kUkEconomy, 1001, 0});
    Game::pvpMgr->DefendeTeam() = {1002, kUkEconomy};

    Game::cardsMgr()->ReturnCard(kUkEconomy);
    EXPECT_EQ(Game::user->Rum(), 1 + 2 + 3);
    EXPECT_FALSE(Game::cardsMgr()->IsCardUnlocked(kUkEconomy));
    EXPECT_EQ(card->GetLevel(), 1);
    EXPECT_EQ(Game::user->AvatarVos().Keys(), std::vector<std::string>{"104"});
    // Only the enemies that test battles leave behind are taken out of the teams.
    EXPECT_EQ(Game::user->BattleTeam(), (std::vector<int>{kUkEconomy, 0, 0}));
    EXPECT_EQ(Game::pvpMgr->DefendeTeam(), (std::vector<int>{0, kUkEconomy}));
}
