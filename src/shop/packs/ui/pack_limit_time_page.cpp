/*
 * Lists the limited-time packs as a tab of the pack shop and draws each row from its pack. Opening
 * the page fills the list from Game::packLimitTimeMgr, and the list hands each pack to a row
 * through UpdateItem(), which leads to Init(). A tick each second and RefreshRows() only refresh
 * the adapter, without asking the manager for its packs again. A tap on a row opens the buy
 * dialog, or a prompt once the pack can't be bought.
 */
#include "shop/packs/ui/pack_limit_time_page.h"

#include "base/numbers.h"
#include "config/shop_tables.h"
#include "engine/widgets/recycling_list.h"
#include "rewards/ui/prop_item.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/tools.h"
#include "shop/packs/pack_limit_time_mgr.h"
#include "shop/packs/ui/pack_tabs.h"
#include "shop/purchase/iap_mgr.h"
#include "ui/bindings/property_sync.h"
#include "ui/ui.h"

REGISTER_COMPONENT(PackLimitTimeItem);
REGISTER_COMPONENT(PackLimitTimePage);
REGISTER_PACK_TAB({.type = PackFuncType::PackLimitTime,
                   .order = 90,
                   .page = "PackLimitTimePage",
                   .icon = "hourglass",
                   .text = "PackLimitTimePage_tab",
                   .isShown = [] { return !Game::packLimitTimeMgr->GetLimitTimeDatas().empty(); },
                   .timeLeft = [] { return Game::packLimitTimeMgr->GetLongestCountdown(); },
                   .after =
                       [] {
                           EventAnalyticsMgr::LogEventOnce("activity_click", "activity_type",
                                                           "LimitTime");
                       },
                   .shopShown = [] { Game::packLimitTimeMgr->ResetShowState(); }});

namespace {

/// The rows' backgrounds take turns by the pack's id.
constexpr int kLooks = 3;
/// Diamonds show as the pack's own heap of them, drawn larger.
constexpr const char* kDiamondIcon = "pack_diy_2";
constexpr float kDiamondIconScale = 2;

// Tells whether a reward keeps the backdrop behind its icon. Tickets are taken as one numeric
// range, from NormalRecruitTicket to 1304 with both ends included, so 1304 goes without a backdrop
// and 1305 has one.
bool HasItemBackground(PropType type) {
    const bool isTicket = type >= PropType::NormalRecruitTicket && int(type) <= 1304;
    return !isTicket && type != PropType::Diamond;
}

}  // namespace

void PackLimitTimeItem::Init(const std::shared_ptr<PackLimitTimeData>& shown) {
    data = shown;
    GetNode()->SetActive(true);
    const PackLimitTimeCfg& row = shown->GetDataCfg();
    textPrice->SetText(IAPMgr::UsdText(row.price));
    // The figure is what the goods are worth against the price, as a multiple, written as the
    // periodic packs write theirs.
    textValue->SetText(Localization::Format("common_package_value", fmt::format("{}x", row.value)));
    const bool isCanBuy = shown->IsCanBuy();
    objBuy->SetActive(isCanBuy);
    objBuyGray->SetActive(!isCanBuy);
    // The looks count from 1: id "7" gives 7 % 3 + 1 = 2. An id that doesn't parse counts as 0 and
    // gets look 1.
    imgBgProp->SetValue(ParseInt(row.id).value_or(0) % kLooks + 1);
    textName->SetText(shown->GetName());
    textLimit->SetText(shown->GetLimitDesc());
    const RewardList items = shown->GetShowItems();
    // The slots take pointers into the local items list, which must outlive both calls. A missing
    // reward comes as null and hides its slot.
    InitRewardItem(*leftItem, items.size() > 0 ? &items[0] : nullptr);
    InitRewardItem(*rightItem, items.size() > 1 ? &items[1] : nullptr);
    const int64_t left = shown->GetCountdown();
    textTime->SetText(left < 1 ? "00:00:00" : Tools::FormatTimeDayMinuteSecDesc(left));
}

void PackLimitTimeItem::InitRewardItem(PropItem& propItem, const RewardData* reward) {
    propItem.GetNode()->SetActive(reward != nullptr);
    if (!reward) return;
    propItem.InitPropItem(reward->propType, reward->param);
    // Rows are used again for other packs, so the scale goes back to 1 first. Without this, a slot
    // that once held diamonds would draw its next reward at double size.
    propItem.GetImageIcon()->GetNode()->SetScale(1);
    propItem.SetPropNum(BigDouble(reward->propNum));
    propItem.SetIsShowItemBg(HasItemBackground(reward->propType));
    if (reward->propType == PropType::Diamond) {
        propItem.ResetIcon(ResMgr::GetPackIcon(kDiamondIcon));
        propItem.GetImageIcon()->GetNode()->SetScale(kDiamondIconScale);
    }
}

void PackLimitTimeItem::OnInfoClicked() {
    if (!data) return;
    if (data->IsCanBuy()) {
        UIPage::ShowPage("PackLimitTimeBuyDialog", data);
    } else {
        TipMgr::Show(Localization::Get("PackNewPlayerBuyDialog_purchased_prompt"));
    }
}

void PackLimitTimePage::Refresh() {
    listAdapter->Fill<PackLimitTimeItem>(Game::packLimitTimeMgr->GetLimitTimeDatas());
}

void PackLimitTimePage::TickPerSecond() {
    listAdapter->Refresh();
}

void PackLimitTimePage::RefreshRows() {
    listAdapter->Refresh();
}
