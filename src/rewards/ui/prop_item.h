#pragma once

#include "base/big_double.h"
#include "engine/layout/layout.h"
#include "rewards/ui/prop_look.h"

class AvatarFrameItem;
class Image;
class StarLevelItem;
class Text;

/// The picture of a prop on the tile of its quality, wherever one is shown. It scales to its node,
/// and a tap tells what the prop is.
class PropItem : public Component {
public:
    PropItem* InitPropItem(PropType type, int param = 0);
    PropItem* InitPropItem(int type, int param = 0) { return InitPropItem(PropType{type}, param); }
    /// The amount that flies, and that the prop's page names.
    void SetPropNum(const BigDouble& num) { propNum = num; }

    void ShowPropInfoDialog() const;
    void ShowFlyEffect() const;
    void ShowFlyEffect(Vec2 screenPosition) const;

    void SetLightShow(bool isShown) { lightGo->SetActive(isShown); }
    void SetLightRotation(bool isTurning);
    void SetIsShowItemBg(bool isShown);
    void ResetIcon(const Sprite* sprite);

    const Sprite* GetIcon() const;
    Image* GetImageIcon() const;
    const std::string& GetName() const { return look.name; }
    int GetQuality() const { return look.quality; }

    void Configure(LayoutAttributes& attributes) override;
    void LateUpdate() override;

    /// Plain props stand by themselves, without a tile.
    bool hideBgTag = false;

private:
    HANDLER(OnClicked);

    Bound<Node> contentTf{this, "propContent"};
    Bound<Node> lightGo{this, "propLight"};
    Bound<Image> bgImg{this, "propTile"};
    Bound<Image> iconImg{this, "propIcon"};
    Bound<Image> portraitImg{this, "propPortrait"};
    Bound<AvatarFrameItem> avatarFrameItem{this, "propAvatarFrame"};
    Bound<Node> cardShard{this, "propShardMark"};
    Bound<Image> contryProp{this, "propFlag"};
    Bound<Image> typeProp{this, "propTypeMark"};
    Bound<Text> hoursText{this, "propHours"};
    Bound<StarLevelItem> starLevelItem{this, "propStars"};

    PropType propType = PropType::None;
    int param = 0;
    BigDouble propNum;
    PropLook look;
};
