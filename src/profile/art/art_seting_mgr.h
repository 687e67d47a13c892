#pragma once

#include "shell/model_base.h"

/// The player's death effects and battle screens.
class ArtSetingMgr : public ModelBase {
public:
    void Init();

    const std::string& GetCurChooseDieId() const;
    const std::string& GetCurChooseBattleScreenId() const;
    /// What is owned already keeps its mark.
    void AddDieEffect(const std::string& id, bool isNew);
    void AddBattleScreen(const std::string& id, bool isNew);
};
