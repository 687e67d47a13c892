#pragma once

#include "engine/animation/routine.h"
#include "engine/layout/layout.h"

class Text;

/// Types out the text on its node. "[speed=0.2]" in the text sets the seconds for each character
/// from there on. The lines are set from the start, so no word jumps to the next as it grows.
class TypeTextComponent : public Component {
public:
    /// A speed above 0 also holds for later texts. While the node is hidden nothing is typed.
    void SetText(std::string_view text, float speed = -1);
    /// Shows the whole text, and completes.
    void SkipTypeText();
    bool IsSkippable() const { return typing.IsRunning(); }
    void SetOnComplete(std::function<void()> action) { onCompleteCallback = std::move(action); }
    void ClearContent();
    /// How many characters can be read by now.
    int TypedCount() const { return typedCount; }

    /// The text without its speed tags.
    static std::string ReplaceSpeed(std::string_view text);

    void OnDisable() override { typing.Stop(); }

private:
    Text& Label() const;
    Routine Type(std::vector<float> pauses);
    void ShowUpTo(int count);

    float defaultSpeed = 0.05f;
    int length = 0;
    int typedCount = 0;
    RoutineHandle typing;
    std::function<void()> onCompleteCallback;
};
