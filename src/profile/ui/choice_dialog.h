#pragma once

#include "profile/cosmetic.h"
#include "ui/ui_page.h"

class Price;

/// One look in the grid of a `ChoiceDialog`, with its marks. Subclasses draw the picture.
class ChoiceItem : public Component {
public:
    void UpdateItem(const Cosmetic& look);
    /// Everything but the picture, whose animation would start over.
    void UpdateMarks(const std::string& highlightedId);
    const Cosmetic& Entry() const { return *entry; }

protected:
    virtual void ShowPicture(const std::string& id) = 0;
    virtual void SetDark(bool isDark) = 0;

private:
    Bound<Node> objLock{this, "objLock"};
    Bound<Node> diamondGo{this, "diamondGo"};
    Bound<Node> dotGo{this, "dotGo"};
    Bound<Node> objOkGo{this, "objOkGo"};
    Bound<Node> objSelectTag{this, "objSelectTag"};
    const Cosmetic* entry = nullptr;
};

/// A tab of the appearance dialog: all looks of one kind, owned or not, beside the details of the
/// selected one, to use or to buy. Subclasses name the collection and draw the preview.
class ChoiceDialog : public UIPage {
protected:
    /// Lists a collection and selects the look in use.
    template <class View>
    void ShowCollection(const std::vector<View>& views, const View* inUse) {
        std::vector<const Cosmetic*> looks;
        for (const View& view : views) looks.push_back(&view);
        if (inUse) ShowLooks(looks, *inUse);
    }
    virtual void ShowPreview(const std::string& id) = 0;

private:
    HANDLER(OnItemClicked, ChoiceItem*);
    HANDLER(OnConfirmClicked);
    HANDLER(OnBuyClicked);

    void ShowLooks(const std::vector<const Cosmetic*>& looks, const Cosmetic& inUse);
    void Select(const Cosmetic& look);
    void ShowDetails();

    Bound<RecyclingList> gridAdapter{this, "gridAdapter"};
    Bound<Node> previewStage{this, "previewStage"};
    Bound<Text> textName{this, "textName"};
    Bound<Text> textDesc{this, "textDesc"};
    Bound<ScaleButton> btnConfirmGo{this, "btnConfirmGo"};
    Bound<Text> textBtnDesc{this, "textBtnDesc"};
    Bound<Node> btnDiamondGo{this, "btnDiamondGo"};
    Bound<Price> textPrice{this, "textPrice"};
    const Cosmetic* curData = nullptr;
    /// An id and not a cell, because scrolling hands cells on to other looks.
    std::string highlightedId;
};
