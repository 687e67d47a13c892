#pragma once

/// Whether the player has reached the stage at which a feature opens. If not, a toast names it.
bool PassStageGate(int unlockStage);
