/*
 * Keeps the sea's look as two indices, theme and climate, and passes the resulting colours to the
 * camera, the water and the shores. The static methods work on the instance set in OnCreate, so
 * they need a MapSea in the scene.
 */
#include "map/scenery/map_sea.h"

#include "base/log.h"
#include "engine/layout/layout.h"
#include "engine/layout/layout_element.h"
#include "map/camera/scene_camera_controller.h"
#include "map/scenery/islet.h"
#include "shell/game.h"

REGISTER_COMPONENT(Climate);
REGISTER_COMPONENT(MapSea);
REGISTER_COMPONENT(SeaColors);

void SeaColors::Configure(LayoutAttributes& attributes) {
    attributes.Read("deep", seaColor);
    attributes.Read("light", seaUpColor);
    attributes.Read("waves", seaWaveColor);
    attributes.Read("sand", seaIslandColor);
}

void Climate::Configure(LayoutAttributes& attributes) {
    SeaColors::Configure(attributes);
    attributes.Read("lawn", lawnColor);
    trees = SplitWords(attributes.Get<std::string>("trees", {}));
}

void MapSea::SetThemeIndex(int index) {
    // Event themes count from 1, so an index equal to ChildCount() is the last of them: with 3
    // children, 0 to 3 are valid.
    if (index < 0 || index > instance->seaTheme->ChildCount()) {
        return Log::Error("The sea has no theme {}", index);
    }
    instance->themeIndex = index;
    const SeaColors& colors = CurrentColors();
    Game::cameraController->mainCamera()->SetBackgroundColor(colors.seaColor);
    SetIslandColor(colors.seaIslandColor);
    SetWaterUpColor(colors.seaUpColor);
    SetWateWaveColor(colors.seaWaveColor);
}

void MapSea::SetSeaArea(int seaAreaId) {
    // Areas count from 1 and wrap round: with 4 climates, area 6 gives (6 - 1) % 4 = 1. Ids below
    // 1 take the first climate.
    instance->climateIndex = std::max(seaAreaId - 1, 0) % instance->climates->ChildCount();
    // Under the ordinary theme the colours come from the climate, so they must be applied again.
    // Lawns and trees follow only when an islet is next dressed.
    SetThemeIndex(instance->themeIndex);
}

const Climate& MapSea::CurrentClimate() {
    return *instance->climates->Child(instance->climateIndex)->Get<Climate>();
}

const SeaColors& MapSea::CurrentColors() {
    if (instance->themeIndex == kNormalTheme) return CurrentClimate();
    return *instance->seaTheme->Child(instance->themeIndex - 1)->Get<SeaColors>();
}

void MapSea::SetIslandColor(Color color) {
    // Searches from the parent, to reach islets that lie beside the sea's node.
    for (Islet* islet : instance->GetNode()->Parent()->GetAllInChildren<Islet>()) {
        islet->SetShoreColor(color);
    }
}

void MapSea::SetWaterUpColor(Color color) {
    instance->waterUpSp->SetColor(color);
}

void MapSea::SetWateWaveColor(Color color) {
    instance->waterWaveSp->SetColor(color);
}

void MapSea::SetEventSeaBg(const Sprite* sprite) {
    if (!sprite) return;
    instance->seaBg->SetSprite(sprite);
    instance->seaBg->SetActive(true);
}
