#pragma once

#include "engine/layout/layout.h"
#include "shell/func_type.h"

/// When a function of the home bar opens: on its stage, once enough of that island's tasks are
/// done.
struct FuncGate {
    /// A function without a gate is open from the start.
    static FuncGate Of(FuncType funcType);

    bool IsOpen() const;
    std::string GetUnlockDesc() const;

    int stage = 0;
    int taskNum = 0;
};

/// Keeps a button of the home bar looking locked or open, and notes the moment at which it opens.
class HomeBtnUnlock : public Component {
public:
    void Configure(LayoutAttributes& attributes) override;
    void OnCreate() override;
    void OnEnable() override { EventCheckFuncOpen(); }

private:
    void EventCheckFuncOpen();

    Bound<Node> content{this, "content"};  ///< Its badges.
    Bound<Node> objLock{this, "objLock"};
    Bound<Node> funcIcon{this, "funcIcon"};
    FuncType funcType = FuncType::Game;
};
