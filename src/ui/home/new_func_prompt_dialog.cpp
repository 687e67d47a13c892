#include "ui/home/new_func_prompt_dialog.h"

#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ui.h"
#include "ui/ui_root.h"

REGISTER_COMPONENT(NewFuncPromptDialog);

void NewFuncPromptDialog::CheckShowNewFuncPrompt(FuncType funcType, int limitStage, Vec2 targetPos,
                                                 std::function<void()> callBack) {
    if (limitStage < 1 || Game::user->Stage() < limitStage) return;
    if (Game::user->GetRecordStatus(EnumName(funcType)) != 0) return;
    ShowNewFuncPrompt(funcType, targetPos, std::move(callBack));
    Game::user->RecordStatus(EnumName(funcType), 1);
}

void NewFuncPromptDialog::ShowNewFuncPrompt(FuncType funcType, Vec2 targetPos,
                                            std::function<void()> callBack) {
    auto* dialog = ShowPage<NewFuncPromptDialog>(funcType);
    dialog->flyTargetPos = targetPos;
    dialog->flyCallBack = std::move(callBack);
}

void NewFuncPromptDialog::Refresh() {
    const auto funcType = Data<FuncType>();
    imgIcon->SetSprite(ResMgr::GetFuncIcon(EnumName(funcType)));
    textFuncName->SetText(Tools::GetFuncName(funcType));

    isCanCloseTag = false;
    Tweens::Kill(this);
    lightGo->SetScale(0);
    funcItemGo->SetScale(0);
    Tweens::NewSequence(this)
        .Append(Tweens::Scale(lightGo, 1.2f, 0.2f))
        .Append(Tweens::Scale(lightGo, 1.0f, 0.2f))
        .AppendCallback([this] { isCanCloseTag = true; })
        .Append(Tweens::Scale(funcItemGo, 1.2f, 0.2f))
        .Append(Tweens::Scale(funcItemGo, 1.0f, 0.2f));
}

void NewFuncPromptDialog::OnCloseClicked() {
    if (!std::exchange(isCanCloseTag, false)) return;
    Node* icon = funcItemGo->CloneLook(UIRoot::Instance().root);
    icon->SetWorldPosition(funcItemGo->WorldPosition());
    Tweens::NewSequence(icon)
        .Append(Tweens::Move(icon, icon->LocalPosition() + Vec2{50, 50}, 0.2f))
        .Append(Tweens::MoveWorld(icon, flyTargetPos, 0.5f))
        .Join(Tweens::Scale(icon, 0.55f, 0.5f))
        .OnComplete([icon, landed = std::exchange(flyCallBack, nullptr)] {
            icon->Destroy();
            if (landed) landed();
        });
    Close();
}
