#pragma once

#include "rewards/recruit/recruit_mgr.h"
#include "ui/ui_page.h"

/// One of the shop's two shelves of recruit pools.
class RecruitItemGroup : public Component {
public:
    /// Shelf 0 holds the everyday pools, and shelf 1 the special ones. `showAccumActivityTag` says
    /// that the milestone panel stands beside it.
    void Show(int startIndex, bool showAccumActivityTag = false);
    void Hide();

private:
    void EventRecruitChange(std::shared_ptr<Recruit> closed);
    void FillShelf();

    Bound<Node> contentGo{this, "shelfContent"};
    Bound<RecyclingList> list{this, "shelfList"};

    RecruitList pools;
    Subscriptions events;
};
