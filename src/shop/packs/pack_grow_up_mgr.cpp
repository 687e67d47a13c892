/*
 * Runs a gift of packs whose contents depend on one chosen card. The user's record keeps the
 * gift's id, its end, the card and the purchases by pack id; the packs are rebuilt from config
 * when the stored id changes. Choosing a card refills every pack, and both buying and claiming
 * refuse to go on without one. Init has to run before gifts are searched or a card is chosen,
 * because it sets the manager's pointer to the record.
 */
#include "shop/packs/pack_grow_up_mgr.h"

#include "activities/activity_state.h"
#include "base/big_double.h"
#include "base/log.h"
#include "cards/card.h"
#include "cards/cards_mgr.h"
#include "config/localization.h"
#include "config/shop_tables.h"
#include "rewards/reward_manager.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/packs/pack_vo.h"
#include "shop/purchase/iap_mgr.h"

namespace {

PackGrowUpVo& GiftRecord() {
    return Game::user->PackGrowUpVo();
}

}  // namespace

PackGrowUpPack::PackGrowUpPack(const PackGrowUpPackCfg& dataCfg) : dataCfg(&dataCfg) {
    // Covers a card chosen before the packs were built. InitRewards asks Game::packGrowUpMgr for
    // that card, so the global must be set by then.
    if (GiftRecord().cardId > 0) InitRewards();
}

void PackGrowUpPack::InitRewards() {
    // Emptied before the early returns, so a pack with no card or no matching row is left empty
    // instead of keeping an earlier card's contents.
    rewardDatas.clear();
    const std::shared_ptr<Card> card = Game::packGrowUpMgr->GetChooseCard();
    if (!card) return;
    const PackGrowUpRewardCfg* chosen = nullptr;
    for (const PackGrowUpRewardCfg& row : PackGrowUpRewardCfgMgr::Instance().Dict()) {
        if (row.packId != dataCfg->rewardGroup) continue;
        // 0 matches any value. For country 2 and type 1, rows (0, 0), (2, 0) and (0, 1) all match,
        // and the third is taken.
        const bool isCountry = row.contry == 0 || row.contry == int(card->GetContry());
        const bool isType = row.type == 0 || row.type == int(card->GetManagerType());
        // A row further down the table is the more particular one.
        if (isCountry && isType) chosen = &row;
    }
    if (!chosen) return;
    // The shorter of propId and num sets how many rewards there are, and a missing param counts as
    // 0: three ids, two amounts and one param give two rewards, the second with param 0.
    for (size_t i = 0; i < chosen->propId.size() && i < chosen->num.size(); ++i) {
        const int param = i < chosen->param.size() ? chosen->param[i] : 0;
        const double amount = BigDouble::Parse(chosen->num[i]).ToDouble();
        if (chosen->propId[i] == ConstDefine::CardRandomRuleId) {
            rewardDatas.emplace_back(PropType::Card, amount, card->GetId());
        } else {
            rewardDatas.emplace_back(PropType{chosen->propId[i]}, amount, param);
        }
    }
}

int PackGrowUpPack::GetBuyCount() const {
    return GiftRecord().buyRecord.Get(dataCfg->id, 0);
}

std::string PackGrowUpPack::GetBuyDesc() const {
    return Localization::Format("PackBuyCount_bought",
                                fmt::format("{}/{}", GetBuyCount(), dataCfg->limitCount));
}

bool PackGrowUpPack::IsCanBuy() const {
    return GetCanBuyTimes() > 0 && Game::user->Stage() >= dataCfg->stage;
}

int PackGrowUpPack::GetCanBuyTimes() const {
    return dataCfg->limitCount - GetBuyCount();
}

float PackGrowUpPack::GetPrice() const {
    return dataCfg->price;
}

const std::string& PackGrowUpPack::GetId() const {
    return dataCfg->id;
}

const std::string& PackGrowUpPack::GetProductId() const {
    return dataCfg->productID;
}

int PackGrowUpPack::GetLimitStage() const {
    return dataCfg->stage;
}

void PackGrowUpPack::ClaimRewards() {
    // Kept in the record by pack id, so the count outlives the pack object when BuildPacks
    // replaces it.
    ++GiftRecord().buyRecord[dataCfg->id];
    Game::rewardMgr->ApplyReward(rewardDatas, "PackGrowUp");
}

bool PackGrowUpMgr::ClaimFree(PackGrowUpPack& pack) {
    if (!pack.IsFree() || !pack.IsCanBuy() || !GetChooseCard()) return false;
    pack.ClaimRewards();
    Game::user->Save();
    EventClaimFreeReward();
    return true;
}

void PackGrowUpMgr::Buy(const std::shared_ptr<PackGrowUpPack>& pack, std::function<void()> onPaid) {
    if (!pack || !pack->IsCanBuy() || !GetChooseCard()) return;
    IAPMgr::Purchase(pack->GetProductId(), pack->GetPrice(),
                     [pack, onPaid = std::move(onPaid)](bool) {
                         pack->ClaimRewards();
                         if (onPaid) onPaid();
                     });
}

void PackGrowUpMgr::Init() {
    dataVo = &GiftRecord();
    FindNewPack();
}

void PackGrowUpMgr::FindNewPack() {
    // After a Clear the end time is 0, so this stays true and clears again on each call until a
    // gift is found.
    if (IsEnded()) Clear();
    FindNewGrowUpGift();
    comingInfo = FindNextComingSoonInfo();
}

void PackGrowUpMgr::Clear() {
    dataVo->id.clear();
    dataVo->cardId = 0;
    dataVo->endTime = 0;
    dataVo->endStage = 0;
    dataVo->buyRecord.Clear();
}

void PackGrowUpMgr::FindNewGrowUpGift() {
    if (!HasPackGift()) {
        const int64_t now = Tools::GetSystemTimeInSeconds();
        const int stage = Game::user->Stage();
        for (const PackGrowUpCfg& row : PackGrowUpCfgMgr::Instance().Dict()) {
            if (row.startTime > now || now >= row.endTime) continue;
            if (row.startStage > stage || stage >= row.endStage) continue;
            // The loop runs on after a match, so with several open rows the last one visited is
            // the gift.
            dataVo->id = row.id;
            dataVo->endTime = row.endTime;
            dataVo->endStage = row.endStage;
        }
    }
    // The packs follow the gift that is stored, also when it has given way to another this run.
    if (builtFor != dataVo->id) BuildPacks();
    Emit(Event::DataChange);
}

void PackGrowUpMgr::BuildPacks() {
    datas.clear();
    freePackGrowUpPackData.reset();
    dataCfg = nullptr;
    // Set before the early returns, so a gift that rests without its row is not looked up again
    // while the stored id stays the same. dataCfg stays null then, which keeps IsActive false.
    builtFor = dataVo->id;
    if (dataVo->id.empty()) return;
    dataCfg = PackGrowUpCfgMgr::Instance().GetDataByID(dataVo->id);
    if (!dataCfg) {
        // Without its row the gift rests, its card and purchases kept, until the row returns.
        if (KeepsRecordWithoutRow("Grow-up gift", dataVo->id, dataVo->endTime)) return;
        Clear();
        // Clear has emptied the stored id, and this matches it, so the next check builds nothing
        // until another gift is stored.
        builtFor.clear();
        return;
    }
    for (const int packId : dataCfg->packIds) {
        const PackGrowUpPackCfg* row =
            PackGrowUpPackCfgMgr::Instance().GetDataByID(std::to_string(packId));
        if (!row) {
            Log::Error("The grow-up gift {} names a pack {} that is not there", dataCfg->id,
                       packId);
            continue;
        }
        auto pack = std::make_shared<PackGrowUpPack>(*row);
        if (pack->IsFree()) freePackGrowUpPackData = pack;
        datas.push_back(std::move(pack));
    }
}

ComingSoonInfo PackGrowUpMgr::FindNextComingSoonInfo() const {
    std::vector<PackTimeStageInfo> windows;
    for (const PackGrowUpCfg& row : PackGrowUpCfgMgr::Instance().Dict()) {
        windows.push_back(
            {.StartTime = row.startTime, .EndTime = row.endTime, .StartStage = row.startStage});
    }
    return PackTimeStageInfo::FindComingSoonInfo(windows);
}

bool PackGrowUpMgr::HasPackGift() const {
    return dataVo && !dataVo->id.empty();
}

bool PackGrowUpMgr::IsEnded() const {
    return Tools::GetSystemTimeInSeconds() > dataVo->endTime ||
           Game::user->Stage() >= dataVo->endStage;
}

int64_t PackGrowUpMgr::GetCountDown() const {
    return dataVo->endTime - Tools::GetSystemTimeInSeconds();
}

std::shared_ptr<Card> PackGrowUpMgr::GetChooseCard() const {
    // Read through GiftRecord and not dataVo, so it does not depend on Init having set that
    // pointer.
    const int cardId = GiftRecord().cardId;
    return cardId < 1 ? nullptr : Game::cardsMgr()->GetCardById(cardId);
}

void PackGrowUpMgr::ChooseCard(int cardId) {
    dataVo->cardId = cardId;
    // The card is stored first because InitRewards reads it back through GetChooseCard.
    for (const auto& pack : datas) pack->InitRewards();
    Emit(Event::ChooseCardChange);
}

bool PackGrowUpMgr::IsCanChooseCard() const {
    // A stored card ends the choosing for this gift; Clear sets it back to 0 for the next.
    if (dataVo->cardId > 0 || !HasPackGift() || IsEnded()) return false;
    return Game::cardsMgr()->GetOwnedCountFilter(
               [](const Card& card) { return int(card.GetQulity()) == kCardQuality; }) > 0;
}

bool PackGrowUpMgr::IsCanClaimFreeReward() const {
    return dataVo->cardId > 0 && freePackGrowUpPackData && freePackGrowUpPackData->IsCanBuy();
}
