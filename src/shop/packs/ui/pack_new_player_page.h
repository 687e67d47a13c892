#pragma once

#include "shell/model_base.h"
#include "shop/packs/pack_new_player_mgr.h"
#include "shop/packs/ui/pack_tab_page.h"

class ComingSoonPrompt;
class ImagePropertyIntSync;

/// One pack of the new-player ladder: its picture, worth and price, or the mark of one bought.
class PackNewPlayerItem : public Component {
public:
    void Init(const PackNewPlayerData& shown, int index);
    const PackNewPlayerData& GetData() const { return *data; }

private:
    HANDLER(OnInfoClicked);

    Bound<Text> textPrice{this, "textPrice"};
    Bound<Text> textValue{this, "textValue"};
    Bound<Node> objBuy{this, "objBuy"};
    Bound<Node> objBuyGray{this, "objBuyGray"};
    Bound<Image> imgIcon{this, "imgIcon"};
    Bound<ImagePropertyIntSync> imgBgProp{this, "imgBgProp"};
    Bound<Node> specialTag{this, "specialTag"};
    Bound<Text> textName{this, "textName"};
    std::optional<PackNewPlayerData> data;
};

/// The cells of the packs on offer. A pack bought keeps its cell, marked, until the page opens
/// again.
class PackNewPlayerItemGroup : public Component {
public:
    void Show();
    void Hide();

private:
    void Refresh(const std::vector<PackNewPlayerData>& datas);
    void OnBuyPackSuccess();

    Subscriptions events;
};

/// The new-player packs, as a tab of the pack shop.
class PackNewPlayerPage : public PackTabPage {
public:
    void Refresh() override;
    void Hide() override;

private:
    void OnPackEntryHide();

    Bound<PackNewPlayerItemGroup> packNewPlayerItemGroup{this, "packNewPlayerItemGroup"};
    Bound<ComingSoonPrompt> comingSoonPrompt{this, "comingSoonPrompt"};
    Subscriptions events;
};
