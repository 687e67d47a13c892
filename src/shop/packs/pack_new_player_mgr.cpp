/*
 * Offers the new-player packs as a ladder whose position is derived from the user's record:
 * `ReadLadder` turns purchase counts into the current group and special index, and `InitDatas`
 * turns those into offers. After a purchase, `BuySuccess` updates the record and sets
 * `isResetDatas`, while `datas` keeps the old packs until `CheckResetPackDatas` rebuilds it. The
 * first-purchase card gift is separate, and rests on the user's purchase count and
 * `firstPurchaseState`.
 */
#include "shop/packs/pack_new_player_mgr.h"

#include <algorithm>

#include "config/localization.h"
#include "config/shop_tables.h"
#include "rewards/recruit/ui/recruit_show_animation_page.h"
#include "rewards/reward_manager.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/user.h"
#include "shop/packs/pack_vo.h"
#include "shop/purchase/iap_mgr.h"

namespace {

// Groups above this are left out when the top of the ladder is sought, so the special group, 10,
// can never become the top.
constexpr int kHighestNormalGroup = 9;
// Starting value for the search for the lowest unlock stage, and the answer when the table is
// empty.
constexpr int kNoStage = 10'000;

}  // namespace

const std::string& PackNewPlayerData::GetId() const {
    return cfg->id;
}

const std::string& PackNewPlayerData::GetProductId() const {
    return cfg->productId;
}

float PackNewPlayerData::GetPrice() const {
    return cfg->price;
}

float PackNewPlayerData::GetValue() const {
    return float(cfg->value);
}

std::string PackNewPlayerData::GetName() const {
    return Localization::Get(cfg->name);
}

const Sprite* PackNewPlayerData::GetIcon() const {
    return ResMgr::GetPackIcon(cfg->res);
}

bool PackNewPlayerData::IsCanBuy() const {
    return !Game::user->PackNewPlayerVo().buyRecord.ContainsKey(cfg->id);
}

bool PackNewPlayerData::IsSpecialTag() const {
    return cfg->group == PackNewPlayerMgr::specialGroup;
}

RewardList PackNewPlayerData::GetRewardDatas() const {
    return Game::rewardMgr->ParseReward(cfg->propId, cfg->num, cfg->param, false);
}

std::optional<RewardData> PackNewPlayerData::GetRewardCard() const {
    for (const RewardData& reward : GetRewardDatas()) {
        if (reward.propType == PropType::Card) return reward;
    }
    return std::nullopt;
}

// Pays first, then lets the manager record the purchase; the pack itself holds no state, which is
// why this can be const.
void PackNewPlayerData::BuySuccess() const {
    Game::rewardMgr->ApplyReward(GetRewardDatas(), "PackNewPlayer");
    Game::packNewPlayerMgr->BuySuccess(*this);
}

void PackNewPlayerMgr::Init() {
    dataVo = &Game::user->PackNewPlayerVo();
    // Taken once at start-up: claiming the gift later does not change this flag.
    isCanShowFirstPurchaseReward = dataVo->firstPurchaseState == 0;
    ReadLadder();
    isResetDatas = false;
    // Must run before `InitDatas`, which needs the grouped rows and the top group.
    InitCfgs();
    InitDatas(datas);
}

void PackNewPlayerMgr::ReadLadder() {
    // No purchases means group 1, and each counted purchase moves one group up.
    normalGroup = dataVo->buyCount + 1;
    specialIndex = dataVo->specialBuyCount;
}

void PackNewPlayerMgr::InitCfgs() {
    dictCfgs.clear();
    normalGroupMax = 0;
    for (const PackNewPlayerCfg& row : PackNewPlayerCfgMgr::Instance().Dict()) {
        if (row.group < 1) continue;
        dictCfgs[row.group].push_back(&row);
        if (row.group <= kHighestNormalGroup) normalGroupMax = std::max(normalGroupMax, row.group);
    }
}

// Adds to the list rather than replacing it, so packs already there stay. Only one special pack is
// offered, the one at `specialIndex` in table order, and none once the index passes the end of
// that line.
void PackNewPlayerMgr::InitDatas(std::vector<PackNewPlayerData>& targetDatas) {
    const size_t countBefore = targetDatas.size();
    if (const auto special = dictCfgs.find(specialGroup);
        special != dictCfgs.end() && specialIndex < std::ssize(special->second)) {
        CheckAddData(*special->second[specialIndex], targetDatas);
    }
    if (const auto group = dictCfgs.find(normalGroup); group != dictCfgs.end()) {
        for (const PackNewPlayerCfg* row : group->second) CheckAddData(*row, targetDatas);
    }
    // Purchases at the top group no longer move the ladder on, so bought packs have to be taken
    // out one by one.
    if (IsBuyNormalMaxGroup()) {
        std::erase_if(targetDatas, [](const PackNewPlayerData& data) { return !data.IsCanBuy(); });
    }
    // Compares sizes only; when packs are added and removed in equal number, no event is sent.
    if (targetDatas.size() != countBefore) Emit(Event::DataChange);
}

void PackNewPlayerMgr::CheckAddData(const PackNewPlayerCfg& cfg,
                                    std::vector<PackNewPlayerData>& targetDatas) {
    if (Game::user->Stage() < cfg.unlockStage) return;
    // A stage change runs over the existing list, so without this test each pack would be listed
    // again.
    const bool isOffered = std::ranges::any_of(
        targetDatas, [&](const PackNewPlayerData& data) { return data.GetId() == cfg.id; });
    if (!isOffered) targetDatas.emplace_back(cfg);
}

void PackNewPlayerMgr::StageChange() {
    InitDatas(datas);
}

std::vector<PackNewPlayerData> PackNewPlayerMgr::GetFilterDatas() const {
    if (!IsBuyNormalMaxGroup()) return datas;
    std::vector<PackNewPlayerData> left;
    for (const PackNewPlayerData& data : datas) {
        // A bought special pack still in `datas` is kept here, unlike a bought pack of the top
        // group.
        if (data.IsCanBuy() || data.IsSpecialTag()) left.push_back(data);
    }
    return left;
}

void PackNewPlayerMgr::Buy(const PackNewPlayerData& pack, std::function<void()> onPaid) {
    if (!pack.IsCanBuy()) return;
    IAPMgr::Purchase(pack.GetProductId(), pack.GetPrice(),
                     [pack, onPaid = std::move(onPaid)](bool) {
                         pack.BuySuccess();
                         if (onPaid) onPaid();
                     });
}

void PackNewPlayerMgr::BuySuccess(const PackNewPlayerData& data) {
    // Recorded before `CheckHideEntry`, whose trial list relies on `IsCanBuy` to leave this pack
    // out at the top group.
    ++dataVo->buyRecord[data.GetId()];
    if (data.IsSpecialTag()) {
        ++dataVo->specialBuyCount;
    } else {
        // The cap keeps the group from passing the top: with 3 groups the count goes 0, 1, 2 and
        // stays at 2, which is group 3.
        dataVo->buyCount = std::min(normalGroupMax - 1, dataVo->buyCount + 1);
    }
    isResetDatas = true;
    CheckHideEntry();
    Emit(Event::BuyPackSuccess);
}

void PackNewPlayerMgr::CheckHideEntry() {
    ReadLadder();
    // A trial list shows whether anything is left to offer without touching the packs on display.
    std::vector<PackNewPlayerData> fresh;
    InitDatas(fresh);
    if (fresh.empty()) Emit(Event::PackEntryHide);
}

void PackNewPlayerMgr::CheckResetPackDatas() {
    ReadLadder();
    // Reads and lowers the flag in one step, so one purchase leads to one rebuild.
    if (!std::exchange(isResetDatas, false)) return;
    datas.clear();
    InitDatas(datas);
}

bool PackNewPlayerMgr::HasDatas() {
    CheckResetPackDatas();
    return !datas.empty();
}

ComingSoonInfo PackNewPlayerMgr::GetComingSoonInfo() const {
    int lowest = kNoStage;
    for (const PackNewPlayerCfg& row : PackNewPlayerCfgMgr::Instance().Dict()) {
        lowest = std::min(lowest, row.unlockStage);
    }
    return {0, lowest};
}

bool PackNewPlayerMgr::IsCanClaimFirstPurchaseReward() const {
    return Game::user->PurchaseTimes() >= 1 && dataVo->firstPurchaseState == 0;
}

bool PackNewPlayerMgr::IsCanShowFirstPurchaseEntry() const {
    // The entry goes away only when a purchase has been made and the gift has been claimed.
    return Game::user->PurchaseTimes() < 1 || dataVo->firstPurchaseState == 0;
}

bool PackNewPlayerMgr::ClaimFirstPurchaseReward(int cardId) {
    if (!IsCanClaimFirstPurchaseReward()) return false;
    // Set before the grant, so that a second call fails the check above.
    dataVo->firstPurchaseState = 1;
    Game::rewardMgr->ApplyReward(RewardData(PropType::Card, 1, cardId), "FirstPurchase");
    // The captain was paid for with the first purchase, so a kill straight after must keep it.
    Game::user->Save();
    RecruitShowAnimationPage::ShowNewCard(cardId);
    Emit(Event::FirstPurchaseStateChange);
    EventAnalyticsMgr::LogEvent("claim_first_purchase");
    return true;
}
