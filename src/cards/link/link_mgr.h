#pragma once

#include "cards/link/link_vo.h"
#include "cards/skill/skill_levels.h"
#include "shell/model_base.h"

/// Links an SS card with an S card. The pair shares one level, the S card leaves every team, and
/// the SS card grows stronger with its partner's star.
class LinkMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey CardLinked = "CardLinked";
        static constexpr EventKey CardUnLinked = "CardUnLinked";
    };

    /// The record must outlive the service.
    void Init(LinkVo& vo) { dataVo = &vo; }

    int UnLinkedCount() const { return dataVo->unLinkCount; }
    void SetUnLinkedCount(int count) { dataVo->unLinkCount = count; }
    bool IsCardLinked(int id) const;
    /// The level that the card goes back to when its link ends.
    int GetCardUnLinkedLevel(int id) const;
    static bool HasLinkBonus(int star);
    static double GetLinkStarProduceMul(int star);
    /// Scales power and hit points alike.
    static double GetLinkStarBattleMul(int star);

    /// `card1` is the SS card and `card2` the S card, here and below.
    /// Answers the skills that the shared level has raised.
    std::vector<SkillLevelUpInfo> LinkCard(Card& card1, Card& card2);
    /// In diamonds; the first unlink is free.
    int GetUnLinkCost() const;
    /// The rum spent on levels since the pair was linked.
    double GetUnLinkRefund(const Card& card1, const Card& card2) const;
    /// Neither charges nor refunds.
    void UnLinkCard(Card& card1, Card& card2);
    /// Charges, refunds and unlinks. False when the diamonds do not cover it.
    bool BuyUnLink(Card& card1, Card& card2);

private:
    LinkVo* dataVo = nullptr;
};
