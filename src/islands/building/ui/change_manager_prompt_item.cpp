/*
 * Fills one line with an icon, a name, the old and new values and an arrow, then floats it up and
 * hides it again. `Init` turns the two numbers into text and decides whether the change is for the
 * worse, `Show` writes the widgets, and `FloatUp` plays the animation.
 */
#include "islands/building/ui/change_manager_prompt_item.h"

#include "base/numbers.h"
#include "islands/building/ui/auto_work_label.h"
#include "islands/ui/event_sprite.h"
#include "shell/tools.h"
#include "ui/ui.h"

REGISTER_COMPONENT(ChangeManagerPromptItem);

namespace {

constexpr float kLinePitch = 110;
constexpr float kPromptFadeSeconds = 0.5f;
constexpr float kPromptShownSeconds = 2.5f;

}  // namespace

void ChangeManagerPromptItem::Init(const BigDouble& before, const BigDouble& after,
                                   ChangeManagerPromptType promptType, int index) {
    using enum ChangeManagerPromptType;
    // A longer time is the worse one: from 2.0 to 1.5 the arrow points up, from 1.5 to 2.0 down.
    if (promptType == Time) {
        Show("common_time", "clock", FixedText(before.ToDouble(), 1),
             FixedText(after.ToDouble(), 1), after > before);
        // Has to follow `Show`, which colours the value by better or worse; for times only the
        // arrow tells.
        textChangeValue->SetColor(Color::White());
    } else if (promptType == Auto) {
        const auto word = [](const BigDouble& isOn) {
            return Localization::Get(isOn > 0 ? "common_open" : "common_close");
        };
        Show("automation", "gear", word(before), word(after), after < before);
    } else {
        Show(promptType == Income ? "common_coin" : "common_upgradeExpend", "coin",
             Tools::ToDisplayUnit(before), Tools::ToDisplayUnit(after), after < before);
        // Set after `Show`, because `Show` clears the override.
        iconImg->SetOverrideSprite(StageCoinSprite());
    }
    FloatUp(index);
}

void ChangeManagerPromptItem::Show(const char* nameKey, const char* icon, std::string before,
                                   std::string after, bool isWorse) {
    SetActive(true);
    // Drops the coin picture that an earlier use of this line may have left, which would otherwise
    // cover the new icon.
    iconImg->SetOverrideSprite(nullptr);
    iconImg->SetSprite(Theme::FindSprite(icon));
    textName->SetText(Localization::Get(nameKey));
    textCurValue->SetText(std::move(before));
    textChangeValue->SetText(std::move(after));
    textChangeValue->SetColor(AutoWorkLabel::ColorOf(!isWorse));
    objArrow->SetSprite(Theme::FindSprite(isWorse ? "arrow_down" : "arrow_up"));
}

void ChangeManagerPromptItem::FloatUp(int index) {
    Node* line = GetNode();
    // A line shown again too soon must not be faded or switched off by its previous run.
    Tweens::Kill(line);
    line->SetAlpha(0);
    line->SetLocalPosition({0, -kLinePitch * index});
    // Fades in until 0.5 s, stays, fades out from 2.5 s to 3 s, and then switches itself off.
    Tweens::NewSequence(line)
        .Append(Tweens::Fade(line, 1, kPromptFadeSeconds))
        .Join(Tweens::MoveY(line, -kLinePitch * (index - 1), kPromptFadeSeconds))
        .Insert(kPromptShownSeconds, Tweens::Fade(line, 0, kPromptFadeSeconds))
        .AppendCallback([this] { SetActive(false); });
}
