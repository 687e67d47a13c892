#pragma once

#include "shell/func_type.h"
#include "shop/packs/pack_func_type.h"
#include "ui/ui_page.h"

enum class HomeFuncType { Shop, Gift, Card, Game, CaptainRoom, Battle, Bag, Friend, None };

/// The bar of functions at the foot of the home screen. Each opens over the whole screen, and the
/// island comes back when it closes.
class HomeBottomPage : public UIPage {
public:
    void OnCreate() override;

    /// Goes to a function from anywhere in the game, or says what it still takes to open it.
    void OnChangeSelect(HomeFuncType funcType);
    /// The tab reaches the pack shop as its data.
    void OnGiftClicked(PackFuncType packFuncType);
    bool IsSelectBattle() const { return curHomeFuncType == HomeFuncType::Battle; }
    /// Toasts the condition when the function is still locked.
    bool IsUnlockFunc(FuncType funcType) const;

    UIPage* ShowFullScreenPage(std::string_view pageName, std::any pageData = {});

private:
    HANDLER(OnShopClicked);
    HANDLER(OnPacksClicked);
    HANDLER(OnCardsClicked);
    HANDLER(OnBagClicked);
    HANDLER(OnCaptainRoomClicked);
    HANDLER(OnBattleClicked);
    HANDLER(OnFriendClicked);

    void OnStageChange(int stage);
    void Open(FuncType funcType, std::string_view pageName);
    void ShowFriendsAfterLogin();

    Bound<Node> btns{this, "btns"};
    Bound<Node> giftGo{this, "giftGo"};
    Bound<Node> friendBtnGo{this, "friendBtnGo"};
    HomeFuncType curHomeFuncType = HomeFuncType::None;
    /// The full-screen pages that are open, the one on show last.
    std::vector<UIPage*> fullScreenPages;
};
