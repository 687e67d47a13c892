#pragma once

#include "modes/arena/pvp_rank_vo.h"
#include "ui/ui_page.h"

class Image;
class PlayerAvatarItem;
class RecyclingList;
class ScaleButton;

/// One place of the arena's leaderboard. The first three have medals; a tap shows the player.
class PvpRankItem : public Component {
public:
    void UpdateItem(const PvpRankVo& row);
    void ShowSelfBg();

private:
    HANDLER(OnPlayerDetailClicked);

    Bound<Image> bgImg{this, "bgImg"};
    Bound<Image> rankImg{this, "rankImg"};
    Bound<Text> rankText{this, "rankText"};
    Bound<Node> selfGo{this, "selfGo"};
    Bound<PlayerAvatarItem> avatar{this, "avatar"};
    Bound<Text> nameText{this, "nameText"};
    Bound<Text> scoreText{this, "scoreText"};
    Bound<Text> stageText{this, "stageText"};
    Bound<Image> pvpIconProp{this, "pvpIconProp"};

    PvpRankVo vo;
};

/// The arena's ranking, twenty places a page, with the player's own place pinned below.
class PvpRankPage : public UIPage {
public:
    static constexpr int PerPageCount = 20;

    void Active() override;
    void GoToPage(int index);

private:
    HANDLER(OnNextPageClicked);
    HANDLER(OnPrePageClicked);

    Bound<RecyclingList> list{this, "list"};
    Bound<Text> pageText{this, "pageText"};
    Bound<ScaleButton> preBtn{this, "preBtn"};
    Bound<ScaleButton> nextBtn{this, "nextBtn"};
    Bound<PvpRankItem> myItem{this, "myItem"};

    int pageIndex = 1;
    PvpRankVo myVo;
};
