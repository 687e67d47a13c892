#pragma once

#include "engine/draw/image.h"
#include "engine/scene/bound.h"

/// One theme of the sea.
class SeaColors : public Component {
public:
    void Configure(LayoutAttributes& attributes) override;

    /// The deep water, behind everything.
    Color seaColor;
    /// The light that lies on the water towards the horizon.
    Color seaUpColor;
    Color seaWaveColor;
    /// Tints the sand and the cliffs.
    Color seaIslandColor;
};

/// How one sea area looks on an ordinary day: its water, and what grows on its islets.
class Climate : public SeaColors {
public:
    void Configure(LayoutAttributes& attributes) override;

    Color lawnColor;
    /// The clips of the tree skeleton that grow here.
    std::vector<std::string> trees;
};

/// The sea round the island, and its colours. Theme 0 is the ordinary sea, which takes on the
/// climate of the sea area; the other themes belong to events. There is one sea.
class MapSea : public Component {
public:
    static constexpr int kNormalTheme = 0;

    static void SetThemeIndex(int index);
    static void SetSeaArea(int seaAreaId);
    static const Climate& CurrentClimate();
    static const SeaColors& CurrentColors();

    static void SetIslandColor(Color color);
    static void SetWaterUpColor(Color color);
    static void SetWateWaveColor(Color color);
    static void SetEventSeaBg(const Sprite* sprite);

    void OnCreate() override { instance = this; }

private:
    static inline Handle<MapSea> instance;

    Bound<Node> climates{this, "climates"};
    Bound<Node> seaTheme{this, "seaTheme"};
    Bound<SpriteRenderer> seaBg{this, "seaBg"};
    Bound<Graphic> waterUpSp{this, "waterUpSp"};
    Bound<Graphic> waterWaveSp{this, "waterWaveSp"};
    int themeIndex = kNormalTheme;
    int climateIndex = 0;
};
