#pragma once

#include "cards/talent/card_talent_data.h"
#include "ui/widgets/scale_button.h"

class RandomTalentIconItem;
class Text;

/// A talent to tap in a grid: its picture, name and value, and a tick when it is chosen.
class TalentCell : public ScaleButton {
public:
    void Show(const CardTalentData& talent, bool isChosen = false);
    /// Flickers first, and tells name and value only when it has settled.
    void Reveal(std::shared_ptr<CardTalentData> talent, float delayTime);
    void SetChosen(bool isChosen) { chosenGo->SetActive(isChosen); }

    Bound<Text> textValue{this, "talentValue"};

private:
    Bound<RandomTalentIconItem> iconItem{this, "talentPicture"};
    Bound<Text> textName{this, "talentName"};
    Bound<Node> chosenGo{this, "talentChosen"};
};
