/*
 * Gives the sound clips' names constants, so that calling code names a moment and not a file. The
 * values are bare names without folder or ending; `ResMgr::GetAudioClip` puts "Sounds/" before the
 * one it is given, which makes "click" into "Sounds/click".
 */
#pragma once

/// The names of the sound clips, by the moment at which each is played.
struct SoundDefine {
    // The same clip as `HomeBottomBtn`. Each moment has its own constant, so one of them can get
    // another sound without changing the other.
    static constexpr const char* ButtonClicked = "click";
    static constexpr const char* WorldMusic = "Music_Maincity";
    static constexpr const char* CollectCoin = "collect_coin";
    // The text is what a lookup sees, so its spelling has to stay equal to the clip's name,
    // however odd it looks.
    static constexpr const char* BuildingUnlocked = "Hero_QuilityUp";
    static constexpr const char* HomeBottomBtn = "click";
    static constexpr const char* BattleMusic = "Music_fight_2";
    static constexpr const char* BattleStart = "Btn_FightBegin";
    static constexpr const char* BattleWin = "Effect_Win";
    static constexpr const char* BattleFail = "Effect_Defeat";
    static constexpr const char* CardLevelUp = "LevelUp";
    static constexpr const char* CardStarUp = "UI_WindowAnim_StarUp";
    static constexpr const char* Skill_Damage = "Audio_skill2";
    static constexpr const char* Skill_Damage2 = "Audio_Bomb_01";
    static constexpr const char* Skill_Heal = "Audio_CupCrash";
    static constexpr const char* SkillRelease = "SkillRelease";
    static constexpr const char* NormalAttack = "Audio_sheji_1";
    static constexpr const char* NormalHit = "Hit";
    // Shares its clip with `CardLevelUp`. Such constants are pointers, so compare their texts and
    // not the pointers to learn whether two sounds are the same.
    static constexpr const char* BuildingUpgreade = "LevelUp";
    static constexpr const char* TaskFinished2 = "taskFinished2";
    static constexpr const char* TaskFinished1 = "taskFinished1";
    static constexpr const char* GuideWoman1 = "guideWoman1";
    static constexpr const char* GuideWoman2 = "guideWoman2";
    static constexpr const char* GuideMan1 = "guideMan1";
    static constexpr const char* GuideMan2 = "guideMan2";
    static constexpr const char* GuideMan3 = "guideMan3";
    static constexpr const char* GuideBubbling = "guide_bubbling";
    static constexpr const char* FlyRewardSound = "Throw";
    static constexpr const char* MapOpen = "mapOpen";
    static constexpr const char* RankUp = "rankUp";
    // Constant and clip differ in name here, so search for both when tracing its use.
    static constexpr const char* PassStageReward2 = "reward2";
    static constexpr const char* IslandStagePassed = "islandStagePassed";
    static constexpr const char* TreasureTaken = "treasureTaken";
    static constexpr const char* CardRevived = "cardRevived";
    static constexpr const char* DayClaimed = "dayClaimed";
    static constexpr const char* WheelTick = "wheelTick";
    static constexpr const char* WheelStop = "wheelStop";
    static constexpr const char* RaceRankUp = "raceRankUp";
    static constexpr const char* PassLevelUp = "passLevelUp";
    static constexpr const char* PassUnlocked = "passUnlocked";
    static constexpr const char* KeyPointReached = "keyPointReached";
    static constexpr const char* TalentChosen = "talentChosen";
};
