#pragma once

#include "ui/ui_page.h"

class Card;

/// A saved team. On the teams page it is edited; beside the field it is sent into the battle.
class TeamItem : public Component {
public:
    /// Shows the saved teams from number 1 in the items below the node.
    static void ShowAll(const Node& items);
    static bool AnySaved();

    void SetTeam(int id);
    bool IsSaved() const;
    /// Lines the team up on the field, as a tap on it beside the field does.
    void SendIn() { OnTeamSelectClicked(); }

private:
    HANDLER(OnClicked);
    HANDLER(OnTeamSelectClicked);

    Bound<Text> titleText{this, "teamTitle"};
    Bound<Text> powerText{this, "powerText"};
    Bound<Node> iconsImg{this, "iconsImg"};
    Bound<Node> selectedGo{this, "selectedGo"};
    int teamId = 0;
    std::vector<std::shared_ptr<Card>> cards;
    /// What the editor works on, so that leaving without saving changes nothing.
    std::vector<int> draft;
};

class BattleTeamPage : public UIPage {
public:
    void Refresh() override { TeamItem::ShowAll(*teamItems); }

private:
    Bound<Node> teamItems{this, "teamItems"};
};
