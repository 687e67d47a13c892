/*
 * Opens the functions of the home bar and tracks the full-screen pages over the island. The
 * requests end in ShowFullScreenPage, which hides the island, records the page and hooks its
 * closing to undo both. Shop, cards, bag, captain room and battles first pass the gate in Open,
 * while packs skip it. Friends need the gate and a server connection, so their page may open only
 * from a callback.
 */
#include "ui/home/home_bottom_page.h"

#include "net/client/server_api.h"
#include "net/friends/friends_mgr.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/analytics.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/coming_soon.h"
#include "ui/home/home_btn_unlock.h"
#include "ui/home/home_ui_action_mgr.h"
#include "ui/ui.h"

REGISTER_COMPONENT(HomeBottomPage);

void HomeBottomPage::OnCreate() {
    const auto iconOf = [this](const char* entry) { return btns->Find(entry)->Find("funcIcon"); };
    RewardFlyMgr::HomeBottomShopTran = iconOf("shopGo");
    RewardFlyMgr::HomeBottomCardTran = iconOf("cardGo");
    // Not slips: what is meant for the captain room lands in the bag, and an island battle's bag
    // and shop, until its own page names their buttons, point at the captain room, which leads
    // there.
    RewardFlyMgr::HomeBottomCaptainRoomTran = iconOf("bagGo");
    RewardFlyMgr::BattleIsLandBagTran = iconOf("CaptainRoomGo");
    RewardFlyMgr::BattleIsLandShopTran = iconOf("CaptainRoomGo");
    HomeUIActionMgr::homeBottomBtns = btns.Get();
    Game::user->BindAndSync(User::Event::StageChange, this, &HomeBottomPage::OnStageChange,
                            Game::user->Stage());
}

void HomeBottomPage::OnStageChange(int stage) {
    friendBtnGo->SetActive(stage >= ConstDefine::UnlockFriends && ConstDefine::IsNetOpen);
    giftGo->SetActive(stage >= ConstDefine::PackEntryStageLimit && HasPage("PackBottomPage"));
}

void HomeBottomPage::OnChangeSelect(HomeFuncType funcType) {
    // Set before the gate is tried, so it names the last function asked for here, even one that
    // turned out to be locked. The click handlers themselves do not change it.
    curHomeFuncType = funcType;
    switch (funcType) {
        case HomeFuncType::Shop: return OnShopClicked();
        case HomeFuncType::Gift: return OnPacksClicked();
        case HomeFuncType::Card: return OnCardsClicked();
        case HomeFuncType::CaptainRoom: return OnCaptainRoomClicked();
        case HomeFuncType::Battle: return OnBattleClicked();
        case HomeFuncType::Bag: return OnBagClicked();
        // Game, Friend and None are recorded above but open nothing.
        default: return;
    }
}

void HomeBottomPage::OnShopClicked() {
    Open(FuncType::Shop, "ShopPage");
}

void HomeBottomPage::OnCardsClicked() {
    Open(FuncType::Card, "CardsListPage");
}

void HomeBottomPage::OnBagClicked() {
    Open(FuncType::Bag, "BagDialog");
}

void HomeBottomPage::OnCaptainRoomClicked() {
    Open(FuncType::CaptainRoom, "CaptainRoomPage");
}

void HomeBottomPage::OnBattleClicked() {
    Open(FuncType::Battle, "BattleListPage");
}

void HomeBottomPage::OnPacksClicked() {
    OnGiftClicked(PackFuncType::None);
    EventAnalyticsMgr::LogEventOnce("activity_click", "activity_type", "Pack");
}

void HomeBottomPage::OnGiftClicked(PackFuncType packFuncType) {
    ShowFullScreenPage("PackBottomPage", packFuncType);
}

void HomeBottomPage::OnFriendClicked() {
    if (!IsUnlockFunc(FuncType::Friends)) return;
    EventAnalyticsMgr::LogEvent("friend_entry");
    if (Game::serverAPI->IsOnline()) {
        ShowFullScreenPage("FriendsPage");
        return;
    }
    // Stays up through the login and the loading of friends; ShowFriendsAfterLogin hides it both
    // when still offline and once the friends are loaded.
    TipMgr::ShowLoading();
    Game::serverAPI->LoginServer(this, Game::user->GetId(),
                                 [this](ServerCode, int64_t) { ShowFriendsAfterLogin(); });
}

void HomeBottomPage::ShowFriendsAfterLogin() {
    // The login callback drops its result code, so the connection itself decides here.
    if (!Game::serverAPI->IsOnline()) {
        TipMgr::HideLoading();
        TipMgr::Show(Localization::Get("HomeBottomPage_offline"));
        return;
    }
    Game::friendsMgr->LoadFriends(this, [this] {
        TipMgr::HideLoading();
        ShowFullScreenPage("FriendsPage");
    });
}

void HomeBottomPage::Open(FuncType funcType, std::string_view pageName) {
    if (IsUnlockFunc(funcType)) ShowFullScreenPage(pageName);
}

bool HomeBottomPage::IsUnlockFunc(FuncType funcType) const {
    const FuncGate gate = FuncGate::Of(funcType);
    if (gate.IsOpen()) return true;
    TipMgr::Show(gate.GetUnlockDesc());
    return false;
}

UIPage* HomeBottomPage::ShowFullScreenPage(std::string_view pageName, std::any pageData) {
    UIPage* page = GetPageOrComingSoon(pageName);
    // Leaves before the island is hidden, since there would be no page whose closing brings it
    // back.
    if (!page) return nullptr;

    // A page that is open already is returned to. Stacked on itself, it would bury the way home.
    if (page->isActived) {
        // Works on a copy because closing a page runs its OnPageClosed, which erases it from
        // fullScreenPages. With A, B and C open and A wanted, C closes first, then B if A's node
        // is still inactive.
        for (auto above = fullScreenPages; !above.empty() && !page->GetNode()->IsActiveSelf();
             above.pop_back()) {
            above.back()->Close();
        }
        // The page is still listed and hooked from its first opening, so it is neither added nor
        // hooked again.
        return ShowPage(pageName, std::move(pageData));
    }

    Game::HideGameIsland();
    fullScreenPages.push_back(page);
    // Erases by value rather than from the back, as a page can close while others are listed after
    // it. The hook is in place before the page is shown.
    page->OnPageClosed = [this, page] {
        std::erase(fullScreenPages, page);
        Game::ShowGameIsland();
        HomeUIActionMgr::ShowPageAction(false);
    };
    return ShowPage(pageName, std::move(pageData));
}
