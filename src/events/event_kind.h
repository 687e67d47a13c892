#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Building;
class Card;
class EventBase;
class EventGuideMgr;

/// What sets one type of event apart. All events share the rules of `EventBase` and `EventMgr`:
/// window, purse, cards, bag, boosts, milestones, mails, end. A type that needs more derives from
/// this class, overrides what differs, and registers itself in its own .cpp file under the type
/// key of its `EventTypesCfg` row:
///
///     class SlotKind : public EventKind { ... };
///     REGISTER_EVENT_KIND(SlotKind, "slot");
///
/// Its pictures lie in `Events/<type>/`, its texts and tables name it by the same key, and its
/// pages derive from `EventUIPage`. Nothing else needs to be told. A type that has registered
/// nothing behaves as the defaults below say.
class EventKind {
public:
    virtual ~EventKind() = default;

    /// The kind registered for the type key, or the plain one.
    static const EventKind& Of(std::string_view type);
    /// Called by the registration macro.
    static void Register(std::string type, std::unique_ptr<EventKind> kind);

    /// The tutorial of the type's island: none by default.
    virtual std::unique_ptr<EventGuideMgr> MakeGuideMgr() const;
    /// Whether the top bar may lead from the rum counter to where rum is earned.
    virtual bool IsCanJumpToRum() const { return true; }
    /// Whether a captain must also be good at a building to manage it, besides being of its type.
    virtual bool IsManagerSkillNeeded() const { return true; }
    /// What multiplies the event buildings' batches: the production doubling by default.
    virtual double BuildingIncomeMultiple(const EventBase& event) const;
    /// The colour of flying coins, as six hexadecimal digits.
    virtual std::string CoinEffectColor() const { return "F8D882"; }
    /// The special building's own name, where the type gives it one; empty keeps its kind's name.
    virtual std::string SpecialBuildingName() const { return {}; }
    /// Map objects that give the type's island life, placed first among the marks of its sea.
    virtual std::vector<std::string_view> Decorations() const { return {}; }

    /// The building views of the event's island have been built.
    virtual void OnBuildingViewsBuilt(EventBase& event, Building& special) const;
    /// The special building, its view's icon or a task's go button was tapped.
    virtual void OnTouchedSpecialBuilding(EventBase& event, Building& special) const;
    /// The last step of the event's tutorial was clicked.
    virtual void OnGuideEnded(EventBase& event) const;
};

#define REGISTER_EVENT_KIND(Kind, type)                          \
    [[maybe_unused]] static const bool isRegistered##Kind = [] { \
        EventKind::Register(type, std::make_unique<Kind>());     \
        return true;                                             \
    }()
