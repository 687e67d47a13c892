#pragma once

#include "shell/func_type.h"
#include "ui/ui_page.h"

/// Announces a function the first time that the player sees it open. On closing, its icon flies to
/// the place from which the function is reached. Its data is the `FuncType`.
class NewFuncPromptDialog : public UIPage {
public:
    /// Announces once per player, from `limitStage` on. `callBack` runs when the icon has landed on
    /// `targetPos`, a world position.
    static void CheckShowNewFuncPrompt(FuncType funcType, int limitStage, Vec2 targetPos,
                                       std::function<void()> callBack);
    static void ShowNewFuncPrompt(FuncType funcType, Vec2 targetPos,
                                  std::function<void()> callBack);

    void Refresh() override;

private:
    HANDLER(OnCloseClicked);

    Bound<Node> lightGo{this, "lightGo"};
    Bound<Node> funcItemGo{this, "funcItemGo"};
    Bound<Image> imgIcon{this, "imgIcon"};
    Bound<Text> textFuncName{this, "textFuncName"};
    bool isCanCloseTag = false;
    Vec2 flyTargetPos;
    std::function<void()> flyCallBack;
};
