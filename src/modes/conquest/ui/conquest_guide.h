#pragma once

#include <vector>

#include "engine/layout/handler.h"
#include "engine/math/vec2.h"
#include "engine/scene/bound.h"
#include "engine/scene/component.h"
#include "modes/conquest/battlefield.h"

class Text;

namespace conquest {

class GameMgr;

/// The guides of the conquest's first two levels, over the field. The first teaches sending, then
/// sending from two castles at once; the second raising a castle, then sending its troops. Each is
/// three hints, the first with an OK button, the others with a hand that moves between castles of
/// that level's map. A level won with a star before has none.
class ConquestGuide : public Component {
public:
    /// Shows the level's guide, if it has one.
    void Start(GameMgr& game, int level, bool isWonBefore);
    /// Puts the guide away for good, as for a player who knows the level.
    void Close();

    // What the level reports.
    void OnUpgradeStarted();
    void OnUpgradeFinished();
    void OnTanksSent(const std::vector<int>& senders);
    void OnOwnerChanged(OwnState from, OwnState to);

private:
    HANDLER(OnGuideOkClicked);

    void ShowStep(int step);
    /// Where a hand stands for a mark of the guided level's map.
    Vec2 HandAt(Vec2 mark) const;
    void StopHand(Node& step, Node& hand);

    Bound<Node> step1Go{this, "step1Go"};
    Bound<Node> step2Go{this, "step2Go"};
    Bound<Node> step3Go{this, "step3Go"};
    Bound<Text> step1Text{this, "step1Text"};
    Bound<Text> step2Text{this, "step2Text"};
    Bound<Text> step3Text{this, "step3Text"};
    Bound<Node> step2Tip{this, "step2Tip"};
    Bound<Node> step3Tip{this, "step3Tip"};
    Bound<Node> step2HandTf{this, "step2HandTf"};
    Bound<Node> step3HandTf{this, "step3HandTf"};

    GameMgr* game = nullptr;
    /// The level whose guide shows, or 0.
    int guideLevel = 0;
    bool isShowGuide = false;
};

}  // namespace conquest
