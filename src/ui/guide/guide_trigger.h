#pragma once

#include <map>

#include "engine/layout/layout.h"
#include "ui/guide/check_guide_trigger.h"

/// Holds the steps for some check points, and answers when the guide is asked about one of them.
class GuideTrigger : public Component {
public:
    virtual void Check(std::string_view strKey);

    void OnCreate() override { OnInit(); }

    std::string triggerKey;
    std::map<std::string, std::vector<GuideStepCfg>, std::less<>> dictGroups;

protected:
    virtual void OnInit();

private:
    CheckGuideTrigger checkTrigger;
};

/// Answers for the page that its key names, as that opens and closes.
class PageGuideTigger : public GuideTrigger {
public:
    /// `moment` is "Show" or "Hide".
    static std::string CheckPointOf(std::string_view pageName, std::string_view moment);
};

/// On the very first login nothing can have been done yet, so the home screen skips the checks and
/// runs the first entry of each list. That is how the opening story gets told.
class HomeTrigger : public PageGuideTigger {
public:
    void Check(std::string_view strKey) override;
};

/// Makes a press of the button on its node a check point, for steps that open no page.
class ClickTrigger : public GuideTrigger {
public:
    void OnClicked();

    void Configure(LayoutAttributes& attributes) override;

    std::string checkPoint;

protected:
    void OnInit() override;
};
