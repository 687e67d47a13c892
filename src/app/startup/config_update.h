#pragma once

#include <string>

#include "base/owner.h"
#include "engine/animation/routine.h"

/// Fills the tables from the newest configuration that is sound: a fresh download, the last one
/// downloaded, or the one in the package. A bad file never keeps the game from starting.
class ConfigUpdate : public Owner {
public:
    enum class Outcome {
        Loaded,
        NewCodeVersion,  ///< The content server knows a newer game; nothing was loaded.
        PackageDamaged,
    };

    Routine Run();
    Outcome GetOutcome() const { return outcome; }

private:
    Routine Download(int version);
    bool LoadCached(int version);
    void LoadPackaged();

    Outcome outcome = Outcome::Loaded;
};
