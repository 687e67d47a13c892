#pragma once

#include "cards/ui/info_tip.h"
#include "engine/layout/layout.h"
#include "shell/model_base.h"

class CardSkill;
class Image;
class Text;

/// A skill's picture and level, with its name, family and what it does where the layout asks for
/// them. A tap explains it, with the next level.
class CardSkillItem : public Component {
public:
    void InitSkill(std::shared_ptr<CardSkill> shown);
    void UpdateItem(std::shared_ptr<CardSkill> shown) { InitSkill(std::move(shown)); }
    /// Shows another level than the skill's own, until that changes.
    void ResetLevelShow(int level);

    void Configure(LayoutAttributes& attributes) override;
    HANDLER(OnClicked);

private:
    Bound<Image> bgType{this, "skillFrame"};
    Bound<Image> iconImg{this, "skillIcon"};
    Bound<Text> levelText{this, "skillLevel"};
    Bound<Node> lockedGo{this, "skillLock"};
    Bound<Text> nameText{this, "skillName", Binding::Optional};
    Bound<Text> desTypeText{this, "skillFamily", Binding::Optional};
    Bound<Text> descText{this, "skillDesc", Binding::Optional};

    /// Whether the explanation also tells what the next level brings.
    bool isShowNext = true;
    std::shared_ptr<CardSkill> skill;
    Subscriptions skillEvents;
    InfoTip tip;
};
