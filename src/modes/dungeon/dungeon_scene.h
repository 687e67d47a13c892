#pragma once

class MiniGameScene;

/// The dungeon's scene, "DungeonCanvas": the rooms of a level and the hero who walks them.
MiniGameScene& DungeonScene();
