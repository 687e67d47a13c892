#pragma once

#include "ui/ui_page.h"

/// A text with a confirm button and, unless `isShowCancelBtn` is cleared, a cancel button. Its data
/// is the text. The three settings hold for one answer.
class PromptDialog : public UIPage {
public:
    static void ShowTip(std::string content, std::function<void()> confirmCallBack = {},
                        std::function<void()> cancelCallBack = {});

    /// Whether a tap beside the dialog cancels it. Every opening allows that again.
    bool IsBtnNoneEnable() const;
    void SetIsBtnNoneEnable(bool enabled);

    void Refresh() override;

    static inline std::function<void()> clickConfirmCallBack;
    static inline std::function<void()> clickCancelCallBack;
    static inline bool isShowCancelBtn = true;

    Bound<Node> btnCloseClick{this, "closeBtn"};

private:
    HANDLER(OnConfirmClicked);
    HANDLER(OnCloseClicked);
    void Answer(std::function<void()> callback);

    Bound<Button> btnNoneClick{this, "backdrop"};
    Bound<Text> textDesc{this, "textDesc"};
    Bound<Node> objBtnCancel{this, "objBtnCancel"};
};
