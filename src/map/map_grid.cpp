/*
 * Turns a node's height on the map into its sorting order; the minus sign gives a node lower down
 * the higher number, so it covers those behind it.
 */
#include "map/map_grid.h"

#include "engine/layout/layout.h"
#include "engine/scene/scene.h"

REGISTER_COMPONENT(DepthSorted);

void DepthSorted::Configure(LayoutAttributes& attributes) {
    attributes.Read("moves", moves);
}

void DepthSorted::Sort() {
    GetNode()->SetSortingOrder(int(-GetNode()->WorldPosition().y * Scene::kPixelsPerUnit));
}
