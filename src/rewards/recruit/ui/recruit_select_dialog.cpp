#include "cards/card.h"
#include "cards/global.h"
#include "cards/ui/card_look.h"
#include "config/card_tables.h"
#include "config/recruit_tables.h"
#include "rewards/recruit/recruit_mgr.h"
#include "rewards/recruit/ui/recruit_base_dialog.h"
#include "rewards/reward_manager.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ui.h"

namespace {

/// The filter code of the first thing that the row's single draw can give; 0 while it has none.
int FirstFilterOf(const RecruitCfg& row) {
    const CardBagCfg* bag = CardBagCfgMgr::Instance().GetDataByID(row.cardBagId1);
    if (!bag || bag->chanceBag.empty()) return 0;
    for (const CardChanceCfg& chance : CardChanceCfgMgr::Instance().Dict()) {
        if (chance.type == bag->chanceType && chance.bag == bag->chanceBag.front() &&
            chance.unlockIsland <= Game::user->Stage()) {
            return chance.pirate;
        }
    }
    return 0;
}

}  // namespace

/// One country or manager type to draw from, with one of its best captains to stand for it.
class RecruitSelectItem : public Component {
public:
    void UpdateItem(std::shared_ptr<Recruit> shown);
    void SetSelectStatus(bool selected);
    Recruit& Pool() const { return *pool; }
    const std::string& GetShowName() const { return showName; }

private:
    Bound<Image> imgIcon{this, "choicePortrait"};
    Bound<Image> badgeImg{this, "choiceBadge"};
    Bound<Text> textName{this, "choiceName"};
    Bound<Node> objSelect{this, "choiceRing"};
    Bound<Node> objSelectBg{this, "choiceLight"};

    std::shared_ptr<Recruit> pool;
    std::string showName;
};
REGISTER_COMPONENT(RecruitSelectItem);

void RecruitSelectItem::UpdateItem(std::shared_ptr<Recruit> shown) {
    pool = std::move(shown);
    const int filter = FirstFilterOf(pool->GetDataCfg());
    const Contry contry{Tools::GetContryBySpecialId(filter)};
    const ManagerType type{Tools::GetTypeBySpecialId(filter)};
    const bool isNation = pool->GetRecruitType() == RecruitType::Nation;
    showName = isNation ? Tools::GetContryName(contry) : Global::ToLocalString(type);
    textName->SetText(showName);
    CardLook::ShowMark(*badgeImg, isNation ? CardLook::Flag(contry) : CardLook::TypeMark(type));
    const std::vector<const CardCfg*> captains = RewardManager::CardsMatching(filter);
    CardLook::ShowMark(*imgIcon,
                       captains.empty() ? nullptr : Card(captains[0]->ID).GetIconSprite());
}

void RecruitSelectItem::SetSelectStatus(bool selected) {
    imgIcon->SetColor(selected ? Color::White() : Color::Hex(0x808080));
    objSelect->SetActive(selected);
    objSelectBg->SetActive(selected);
}

/// The draw dialog of the pools that let the player choose a country or a manager type. All the
/// choices share one record, and so one count towards the guaranteed card.
class RecruitSelectDialog : public RecruitKeyDialog {
    void InitContent() override;
    Recruit& ChosenPool() const override { return chosen ? chosen->Pool() : *recruit; }
    RecruitList Choices() const;

    HANDLER(OnSelectItemClicked, RecruitSelectItem*);

    Bound<Node> objItems{this, "objItems"};

    RecruitSelectItem* chosen = nullptr;
    /// The row last chosen for each kind of pool.
    std::map<RecruitType, int> dicrRecoder;
};
REGISTER_COMPONENT(RecruitSelectDialog);

RecruitList RecruitSelectDialog::Choices() const {
    RecruitList pools;
    for (const RecruitCfg* row :
         Game::recruitMgr->GetRecruitGroupByType(recruit->GetRecruitType())) {
        if (FirstFilterOf(*row) == 0) {
            Log::Warn("Recruitment {} has nothing to offer on this island", row->ID);
        } else if (row == &recruit->GetDataCfg()) {
            pools.push_back(recruit);
        } else {
            pools.emplace_back(std::make_shared<Recruit>())->Init(recruit->GetDataVo(), *row);
        }
    }
    // The pool's own row stands in the middle.
    if (pools.size() > 1) std::swap(pools[0], pools[1]);
    return pools;
}

void RecruitSelectDialog::InitContent() {
    ShowPityHint("RecruitTip_down");
    const int wanted =
        dicrRecoder.try_emplace(recruit->GetRecruitType(), recruit->GetId()).first->second;
    chosen = nullptr;
    Layout::Fill<RecruitSelectItem>(*objItems, Choices(), [&](auto& item, const auto& pool) {
        item.UpdateItem(pool);
        if (!chosen || pool->GetId() == wanted) chosen = &item;
    });
    if (chosen) OnSelectItemClicked(chosen);
}

void RecruitSelectDialog::OnSelectItemClicked(RecruitSelectItem* item) {
    chosen = item;
    for (RecruitSelectItem* other : objItems->GetAllInChildren<RecruitSelectItem>()) {
        other->SetSelectStatus(other == chosen);
    }
    dicrRecoder[recruit->GetRecruitType()] = chosen->Pool().GetId();
    textDesc->SetText(Localization::Format("RecruitTypeDesc3", chosen->GetShowName()));
}
