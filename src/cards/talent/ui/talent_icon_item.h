#pragma once

#include <functional>

#include "cards/talent/card_talent_data.h"
#include "engine/layout/layout.h"

class Image;

/// A talent's picture on the colour of its quality.
class TalentIconItem : public Component {
public:
    void Init(const CardTalentData& talent);
    void UpdateItem(const std::shared_ptr<CardTalentData>& talent) { Init(*talent); }
    /// Lets a copy of the picture turn over twice as it rises, and shrink away.
    void ShowFlyEffect();

private:
    Bound<Image> frameImg{this, "talentFrame"};
    Bound<Image> imgIcon{this, "talentIcon"};
};

/// The same, flickering through random talents before it settles on the one drawn.
class RandomTalentIconItem : public TalentIconItem {
public:
    void SetResult(std::shared_ptr<CardTalentData> result, float delayTime,
                   std::function<void()> EffectFinisheCall);
    /// Stops any flicker, without its call.
    void ResetTalentIconItem(const CardTalentData& talent);
    void OnDisable() override;
};
