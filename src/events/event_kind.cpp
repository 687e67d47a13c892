/*
 * Keeps one object per registered type key and lends it out by reference, with a shared plain
 * object for keys that have none. Register fills the map and Of reads it. The other methods are
 * the defaults that a derived kind inherits.
 */
#include "events/event_kind.h"

#include <map>

#include "events/event_guide_mgr.h"
#include "islands/midas/midas_mgr.h"
#include "shell/game.h"

namespace {

std::map<std::string, std::unique_ptr<EventKind>, std::less<>>& Kinds() {
    // Built on the first call, so registrations that run during static initialisation of other
    // files find it ready in whatever order they come.
    static std::map<std::string, std::unique_ptr<EventKind>, std::less<>> kinds;
    return kinds;
}

}  // namespace

const EventKind& EventKind::Of(std::string_view type) {
    static const EventKind plain;
    const auto found = Kinds().find(type);
    return found != Kinds().end() ? *found->second : plain;
}

void EventKind::Register(std::string type, std::unique_ptr<EventKind> kind) {
    Kinds()[std::move(type)] = std::move(kind);
}

std::unique_ptr<EventGuideMgr> EventKind::MakeGuideMgr() const {
    return std::make_unique<EventGuideMgr>();
}

double EventKind::BuildingIncomeMultiple(const EventBase&) const {
    return Game::midasMgr->GetIncomeMultiple();
}

void EventKind::OnBuildingViewsBuilt(EventBase&, Building&) const {}

void EventKind::OnTouchedSpecialBuilding(EventBase&, Building&) const {}

void EventKind::OnGuideEnded(EventBase&) const {}
