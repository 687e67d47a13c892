#pragma once

#include <string>
#include <vector>

#include "engine/layout/handler.h"
#include "engine/scene/component.h"

/// One control of the hidden game-master panel. Every control carries one, and its click or change
/// names one of these handlers. One control is the toggle (`isGmOnOffBtn`): five taps on it open
/// the panel in a game started for debugging. The others register when the panel is built and
/// stay hidden until it opens, so that a player's screen never holds a cheat.
class GMButton : public Component {
public:
    /// Taps on the toggle that open the panel.
    static constexpr int kTapsToOpen = 5;

    /// Every control but the toggle, in the order they were built. Never pruned: the panel lives
    /// for the run.
    static inline std::vector<GMButton*> buttons;
    static inline bool IsOpenGM = false;
    /// The account that the switch stores to go back to the device's own: none.
    static inline std::string gmUserId;

    bool isGmOnOffBtn = false;

    void Configure(LayoutAttributes& attributes) override;
    void OnCreate() override;
    void OnEnable() override { counter = 0; }
    void OnDestroy() override;

    HANDLER(OnGmBtnClicked);
    void ShowGm();
    HANDLER(OnHideGM);

    HANDLER(StageChange, const std::string&);
    HANDLER(OnJumpStageClicked);
    HANDLER(OnAccountChanged, int);
    HANDLER(OnInputAccountChanged, const std::string&);
    HANDLER(OnGmAccountSetClicked);

    HANDLER(AddRum);
    HANDLER(AddCoin);
    HANDLER(AddDiamon);
    HANDLER(CopyUseData);
    HANDLER(RecoveUseData);
    HANDLER(AddIslandCoin);
    HANDLER(AddApples);
    HANDLER(UnlockAllCard);
    HANDLER(UnlockAllCardFull);
    HANDLER(AddAllEquips);
    HANDLER(AddAllPropTypes);
    HANDLER(AddAllTreatrue);
    HANDLER(VipClicked);
    HANDLER(SVipClicked);
    HANDLER(UnlockDungeonDebug);
    HANDLER(UnlockOccupyDebug);
    HANDLER(OnClearClicked);
    HANDLER(OnPvpTokenScoreClicked);
    HANDLER(ResetPvpDaily);
    HANDLER(OnGmImmediateEndNewWorldClicked);
    HANDLER(AddEventTrickPropClicked);

    // The game server's own game-master operations, for the player id typed beside them. The
    // server refuses them unless it counts this player among its game masters.
    HANDLER(OnTargetPlayerChanged, const std::string&);
    HANDLER(OnSendMailClicked);
    HANDLER(OnBlockAccountClicked);
    HANDLER(OnAccountInfoClicked);

private:
    /// A cheat acts only while the panel is open, in a game started for debugging.
    static bool MayCheat();
    void Cheat(void (*cheat)());

    int counter = 0;
    std::string stage;
    std::string targetPlayer;
};
