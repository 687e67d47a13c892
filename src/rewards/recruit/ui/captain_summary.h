#pragma once

#include "engine/layout/layout.h"

class Card;
class Image;
class Text;

/// Who a freshly drawn captain is, and what they are good for.
class CaptainSummary : public Component {
public:
    void Show(const Card& card);

private:
    Bound<Text> nameText{this, "nameText"};
    Bound<Image> quanlitySProp{this, "qualityMark"};
    Bound<Image> contryProp{this, "flagMark"};
    Bound<Image> cardTypeProp{this, "typeMark"};
    Bound<Text> typeNameText{this, "typeNameText"};
    Bound<Text> produceProp{this, "produceText"};
    Bound<Text> powerProp{this, "powerText"};
    Bound<Text> hpProp{this, "hpText"};
};
