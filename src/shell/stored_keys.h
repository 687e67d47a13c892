#pragma once

/// What the start-up keeps on the device beside the save record and the settings.
struct StoredKeys {
    // In the plain store.
    static constexpr const char* PlayerStage = "player_stage";  ///< Picks the loading tip.
    static constexpr const char* GmAccountId = "gm_account_id";

    // In the encrypted store.
    static constexpr const char* CfgVersion = "cfg_ver";  ///< Of the newest download.
    static constexpr const char* UsingCfgVersion = "using_cfg_ver";
    static constexpr const char* CodeVersion = "codeV";  ///< The newest ever announced.
};
