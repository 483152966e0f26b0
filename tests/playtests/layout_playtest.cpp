/*
 * Measures whether buttons, banner and table ad keep their distance from one another and from the
 * nodes of the levels in the catalog. For each screen size and notch it restarts the game, loses
 * once to bring up the skip button, and collects the areas by name. Gap turns pixels into UI
 * units, so the same limits hold on all sizes.
 */
#include "support/game_playtest.hpp"
#include "game/level/level_files.hpp"
#include "framework/advertisement/gadsme/gadsme_visual_ad.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/placement.hpp"

using Engine::Area;
using Engine::IVec2;
using Playtest::Finger;

namespace {

struct LayoutPlaytest : GamePlaytest {
    /// The widgets and the ad on the table, by name.
    static std::map<std::string, Area> TouchTargets() {
        std::map<std::string, Area> targets;
        for (const Engine::Widget& widget : Finger::Widgets()) {
            targets[widget.name] = widget.area;
        }
        const GameObject& ad =
            Engine::Scene::Current().Find<ExQiv::Advertisement::Gadsme::GadsmeVisualAd>()->Object();
        // Half the scale in the plane of the table: a scale of (4, 1, 2) gives (2, 0, 1), and so
        // two opposite corners.
        const Vec3 half = Vec3(0.5f, 0, 0.5f) * ad.LocalScale();
        targets["table_ad"] = {Finger::PixelOf(ad.Position() - half), Finger::PixelOf(ad.Position() + half)};
        return targets;
    }

    /// In units of the UI.
    static float Gap(const Area& a, const Area& b) {
        // Each axis is positive where the areas are apart and negative where they overlap, which
        // then counts as zero. Gaps of 3 and 4 pixels give 5 before scaling; areas that overlap
        // give 0.
        const Vec2 apart = glm::max(a.min - b.max, b.min - a.max);
        return glm::length(glm::max(apart, 0.0f)) / Engine::UiScale();
    }

    static void ExpectClearOfEveryNode(const std::map<std::string, Area>& targets) {
        for (const std::string& level : Gameplay::LevelFiles::LoadCatalog()) {
            for (const auto& pair : Gameplay::LevelFiles::Load(level).nodesPairs) {
                for (const Vec2 node :
                     {Finger::PixelOf(pair.firstPosition), Finger::PixelOf(pair.secondPosition)}) {
                    for (const auto& [name, area] : targets) {
                        // A node is taken as an area without size, so the limit of 30 is measured
                        // from its centre.
                        EXPECT_GE(Gap(area, {node, node}), 30) << name << " and a node of " << level;
                    }
                }
            }
        }
    }
};

TEST_F(LayoutPlaytest, TouchTargetsKeepClearOfEachOtherAndOfEveryNodeOnAnyScreen) {
    PlayUndisturbed();
    remote["is_almedia_enabled"] = true;
    remote["game_skip_button_config"] = {
        {"enabled", true}, {"startsAfterLevel", 0}, {"skipAfterLosesCount", 1}};
    for (const IVec2 size : {IVec2(420, 980), IVec2(540, 960), IVec2(720, 960)}) {
        for (const int notch : {0, 48}) {
            SCOPED_TRACE(fmt::format("{}x{}, notch {}", size.x, size.y, notch));
            // Ends the old session first, so that the next Run starts with the new size and safe
            // area.
            Kill();
            options.size = size;
            services["safe_area"] = {0, notch / 2, 0, notch};
            Run("lose\nwait 2");
            // A button that is not on screen could not fail the distance checks, so its presence
            // is required first.
            ASSERT_TRUE(CanTap("skip") && CanTap("offer_wall") && CanTap("banner_ad"));

            const auto targets = TouchTargets();
            ExpectClearOfEveryNode(targets);
            for (const auto& [name, area] : targets) {
                for (const auto& [otherName, other] : targets) {
                    // The order of names passes over an area paired with itself and measures every
                    // other pair once.
                    EXPECT_TRUE(name >= otherName || Gap(area, other) >= 16) << name << " and " << otherName;
                }
            }
        }
    }
}

} // namespace
