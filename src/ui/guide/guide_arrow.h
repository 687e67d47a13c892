#pragma once

#include "engine/layout/layout.h"

class Image;

/// Where the arrow comes from. A button with words above it takes it from below; one with words
/// above and no room below, from a side.
enum class ArrowSide { above, below, left, right };

struct GuideArrowInfo {
    std::string guideKey;
    Handle<Node> target;
    /// In the page's units, as the layout's own, so that every size of window sees the same.
    Vec2 offset;
    ArrowSide side = ArrowSide::above;
};

/// What may be pointed at on one page, cell or overlay: `targets="key:node key:node:below"`, or
/// `:left`, `:right`. Of the targets under one key the first that is shown gets the arrow, and a
/// tap on any of them ends it. In the whole game one arrow points at a time, and it ends when its
/// holder is hidden.
class GuideArrow : public Component {
public:
    /// These do nothing while no target of that key is shown.
    void ShowGuide(std::string_view key);
    void ShowBreath(std::string_view key);
    /// Shown alone, the flowing light is not the current arrow, and lasts until `HideGuide`.
    void ShowFlowLightEffect(std::string_view key);
    void HideGuide();
    static void HideCurGuideArrow();
    void OnTargetClicked(const Node* target);

    /// A key that has a target already keeps it.
    void AddGuideArrowInfo(GuideArrowInfo info);
    void RemoveGuideArrowInfo(std::string_view guideKey);
    const GuideArrowInfo* GetGuideArrowInfo(std::string_view guideKey) const;
    std::vector<GuideArrowInfo> GetGuideArrowInfo(const Node* target) const;
    /// The keys that the layout names, each once.
    std::vector<std::string> Keys() const;
    /// The key being shown; empty if none is.
    const std::string& GuideType() const { return guideType; }

    void Configure(LayoutAttributes& attributes) override;
    void OnCreate() override;
    void OnDisable() override;

private:
    void Add(GuideArrowInfo info);
    const GuideArrowInfo* FindShown(std::string_view key) const;
    void BecomeCurrent(const GuideArrowInfo& info);

    static inline Handle<GuideArrow> curGuideArrow;

    /// The layout's entries, each with the name of the node that is still to be found.
    std::vector<std::pair<GuideArrowInfo, std::string>> namedTargets;
    std::vector<GuideArrowInfo> guidePosInfo;
    Vec2 defaultOffsetPos;
    std::string guideType;
    Handle<Image> flowLightImage;
};
