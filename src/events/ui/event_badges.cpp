// The badges of an event island's buttons.

#include "events/event_mgr.h"
#include "rewards/bag/bag_mgr.h"
#include "shell/game.h"
#include "ui/badges/red_point_base.h"

/// New things in the bag of the event being played. It follows that bag only while shown, since the
/// next event brings a bag of its own.
class EventBagRedPoint : public RedPointBase {
public:
    void OnCreate() override {}
    void OnEnable() override {
        UnBind();
        Bind();
        UpdateShow();
    }
    void OnDisable() override { UnBind(); }
    void Bind() override {
        Watch(*Game::eventMgr->GetBagMgr(), BagMgr::Event::RedPointCountChanged);
    }
    void UpdateShow() override {
        SetShowRedPoint(Game::eventMgr->GetBagMgr()->RedPointCount() > 0);
    }
};

REGISTER_COMPONENT(EventBagRedPoint);
