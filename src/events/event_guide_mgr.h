#pragma once

#include <map>
#include <string>

#include "shell/model_base.h"
#include "ui/guide/guide_step.h"

class EventBase;

/// The tutorial of an event's island, played by the game's guide. Each part plays once in a
/// player's life: the mark is kept on the player, so the next event of the type says nothing.
/// This plain one has no parts; a type with a tutorial derives from `ScriptedEventGuideMgr`.
class EventGuideMgr : public ModelBase {
public:
    ~EventGuideMgr() override = default;

    /// Called on every entry. Listens to the guide's lines.
    virtual void LoadGuideCfgs(EventBase& event);
    /// Called on leaving.
    void Clear();

    // Whether a part has just been started.
    virtual bool CheckGuideHomePage() { return false; }
    virtual bool CheckGuideHomePage2() { return false; }
    virtual bool CheckGuideCardListPage() { return false; }
    virtual bool IsGuideFinished() const { return true; }

    // Whether the line of that key points at a counter of the island's pages.
    virtual bool IsCanShowCoinGuideLight(const std::string&) const { return false; }
    virtual bool IsCanShowRumGuideLight(const std::string&) const { return false; }
    virtual bool IsCanShowMilestoneGuideLight(const std::string&) const { return false; }

protected:
    virtual void OnGuidePostEventMsg(const GuideStepData&) {}
    virtual void OnGuideClickedNextStep(const GuideStepData&) {}
    /// Queues the part and starts it, unless the player has heard it before.
    bool CheckGuide(const GuideStepCfg& cfg);

    std::map<std::string, GuideStepCfg, std::less<>> guideStepDict;

private:
    void EventGuidePostEventMsg(const GuideStepData& step) { OnGuidePostEventMsg(step); }
    void EventGuideClickedNextStep(const GuideStepData& step) { OnGuideClickedNextStep(step); }

    Subscriptions guideEvents;
};

/// A tutorial in three parts from the event type's script in `Guide/Events/<type>.xml`: a first
/// part on arrival, one in the card list that it then opens, and a second part after that.
class ScriptedEventGuideMgr : public EventGuideMgr {
public:
    struct Script {
        std::string home1;
        std::string home2;
        std::string cardList;
        std::string coinKey;
        std::string rumKey;
        std::string milestoneKey;
    };

    explicit ScriptedEventGuideMgr(Script script) : script(std::move(script)) {}

    void LoadGuideCfgs(EventBase& event) override;
    bool CheckGuideHomePage() override { return CheckPart(script.home1); }
    bool CheckGuideHomePage2() override { return CheckPart(script.home2); }
    bool CheckGuideCardListPage() override { return CheckPart(script.cardList); }
    bool IsGuideFinished() const override;

    bool IsCanShowCoinGuideLight(const std::string& key) const override {
        return key == script.coinKey;
    }
    bool IsCanShowRumGuideLight(const std::string& key) const override {
        return key == script.rumKey;
    }
    bool IsCanShowMilestoneGuideLight(const std::string& key) const override {
        return key == script.milestoneKey;
    }

private:
    bool CheckPart(const std::string& name);

    Script script;
};

/// The tutorial of the holiday island.
class EventPeachGuideMgr : public ScriptedEventGuideMgr {
public:
    EventPeachGuideMgr()
        : ScriptedEventGuideMgr({.home1 = "guidePeachHome1",
                                 .home2 = "guidePeachHome2",
                                 .cardList = "guidePeachCardList",
                                 .coinKey = "event_ZiduzoRarudove_Guide_4",
                                 .rumKey = "event_ZiduzoRarudove_Guide_5",
                                 .milestoneKey = "event_ZiduzoRarudove_Guide_6"}) {}
};
