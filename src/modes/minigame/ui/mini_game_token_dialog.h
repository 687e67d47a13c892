#pragma once

#include <string>

#include "rewards/reward_data.h"
#include "ui/ui_page.h"

/// Sells a mini-game's advanced-reward token for the running window. It lists what the token pays
/// at once (the advanced rewards of the levels passed) and what it pays for the levels ahead, and
/// hides its button once the token is held, so that a window's token cannot be bought twice.
/// The goods are granted in the purchase's own callback, which saves right after it, whether or not
/// the dialog still stands by then.
class MiniGameTokenDialog : public UIPage {
public:
    void Refresh() override;

protected:
    /// The rewards of the passed levels into `passed`, those of the levels ahead into `ahead`.
    virtual void GetAdvRewards(RewardList& passed, RewardList& ahead) const = 0;
    virtual bool IsTokenActive() const = 0;
    virtual std::string GetTokenProduceId() const = 0;
    virtual float GetTokenPrice() const = 0;
    /// The manager's grant of the token; the purchase flow saves the record right after.
    using TokenGrant = void (*)();
    virtual TokenGrant GetTokenGrant() const = 0;

private:
    HANDLER(OnBuyClicked);
    void OnPaySuccess();

    Bound<RecyclingList> listAdapter1{this, "listAdapter1"};
    Bound<RecyclingList> listAdapter2{this, "listAdapter2"};
    Bound<Node> desc1Go{this, "desc1Go"};
    Bound<Node> desc2Go{this, "desc2Go"};
    Bound<ScaleButton> iapButton{this, "iapButton"};
};
