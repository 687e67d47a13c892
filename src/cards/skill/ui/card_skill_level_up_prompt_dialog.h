/*
 * A page that announces skill rises, fed through static methods, so callers need no instance.
 * Entries wait in a shared queue, and each shown page receives its own as page data.
 */
#pragma once

#include <deque>

#include "cards/skill/skill_levels.h"
#include "ui/ui_page.h"

class CardSkillItem;

/// Announces the skills that new levels have opened or raised, one after another.
/// Its data is a `SkillLevelUpInfo`.
class CardSkillLevelUpPromptDialog : public UIPage {
public:
    static void Announce(const std::vector<SkillLevelUpInfo>& risen);
    static void AddCardSkillToQueueAutoShowDialog(std::shared_ptr<CardSkill> cardSkill,
                                                  int upgradeBeforLevel);
    static void CheckAutoShow();

    void Refresh() override;

private:
    static void ShowNext();
    HANDLER(OnCloseClicked);

    // Holds only the entries still waiting; ShowNext removes one before its page opens, so an
    // empty queue means the shown one is the last.
    static inline std::deque<SkillLevelUpInfo> levelUpDatas;

    Bound<Node> body{this, "dialogBody"};
    Bound<Text> textTitle{this, "titleText"};
    Bound<Text> textName{this, "textName"};
    Bound<Node> upgradeGo{this, "beforeGo"};
    Bound<CardSkillItem> leftItem{this, "beforeItem"};
    Bound<Text> textLeftDesc{this, "beforeDesc"};
    Bound<CardSkillItem> nowItem{this, "nowItem"};
    Bound<Text> textNowDesc{this, "nowDesc"};
};
