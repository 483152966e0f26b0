#pragma once

#include "game/level/game_mode.hpp"
#include "game/level/nodes_pair.hpp"
#include "game/level/sponge_types.hpp"
#include "engine/core/color.hpp"
#include "engine/host/folder_opener.hpp"
#include "engine/scene/component.hpp"

#include <filesystem>
#include <string>
#include <vector>

/// The root of a level in the scene. `LevelFiles` reads and writes its parameters.
class Level final : public Engine::Component {
public:
    /// A level's stamp and target both show the square from minus to plus this many world units
    /// about the sponge's origin, seen from above.
    static constexpr float PictureHalfExtent = 5;

    struct SpongeMaterial {
        Color color = Color::Hex(0xFFC53D);
        /// The strength of the damp sheen.
        float glossiness = 0.2f;
        /// How deep the pores look.
        float normalMapMultiplier = 1;
        /// How dark the creases are.
        float vertexColorMultiplier = 1;

        bool operator==(const SpongeMaterial&) const = default;
    };

    struct BandMaterial {
        Color darkColor = Color::Hex(0xB3202F);
        Color lightColor = Color::Hex(0xFF6B6B);
        float glossiness = 0.7f;
        float ditherOpacity = 1;

        bool operator==(const BandMaterial&) const = default;
    };

    struct Parameters {
        /// What the stamped sponge shows, for the level's makers.
        std::string title;
        Gameplay::GameMode gameMode = Gameplay::GameMode::Stretch;
        Gameplay::Sponges::SpongeTypes spongeType = Gameplay::Sponges::SpongeTypes::Rectangle;
        /// The bands that the player places in a Stretch level.
        int bandsCount = 0;
        /// The share of the sponge's width that a band takes away.
        float squeezeFactor = 0.6f;
        SpongeMaterial spongeMaterial;
        BandMaterial bandMaterial;
        Color shadowColor = Color::Hex(0x3B2A4A, 0x55 / 255.0f);
        Color hintLineColor = Engine::Colors::White;
        /// The asset path of the picture that is printed on the solved sponge; empty for none.
        std::string stamp;
        /// The asset path of the solved sponge's white silhouette; empty for none.
        std::string target;
        /// In percent.
        int shadowStampOpacity = 20;
        std::vector<Gameplay::NodesPair> nodesPairs;

        /// The bands to place, or to cut.
        int TargetBandsCount() const;
        std::vector<Gameplay::NodesPair> PairsOfType(NodeType type) const;
        Parameters Clone() const { return *this; }

        /// The makers' conveniences: they ask the system's file browser to show the folder of the stamp, or
        /// of the target. They throw for a picture that is missing or lies outside the levels.
        Engine::FolderOpening OpenStampsFolder() const;
        Engine::FolderOpening OpenTargetsFolder() const;

        bool operator==(const Parameters&) const = default;
    };

    explicit Level(Parameters parameters) : _parameters(std::move(parameters)) {}

    /// The name of the level's object, and of its folder.
    const std::string& ID() const { return Object().Name(); }

    const Parameters& LevelParameters() const { return _parameters; }
    Parameters& LevelParameters() { return _parameters; }

private:
    Parameters _parameters;
};

/// A level object at the top of the scene.
Level& MakeLevel(const std::string& id, Level::Parameters parameters);
