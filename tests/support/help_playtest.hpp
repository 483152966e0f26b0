#pragma once

#include "support/game_playtest.hpp"
#include "game/bands/band_controller.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "game/hints/dashed_line.hpp"
#include "game/level/level.hpp"
#include "engine/scene/scene.hpp"

#include <set>

/// For the tutorials, hints and skips. Nothing else disturbs the levels.
class HelpPlaytest : public GamePlaytest {
protected:
    HelpPlaytest() { PlayUndisturbed(); }

    static const std::vector<Ref<Band>>& Bands() {
        return Gameplay::BandController::Instance().PreviousBands();
    }

    /// Drags along a pair's line, `shift` to the right of it, and lets the band settle.
    void Place(int pair, float shift = 0) {
        DragAlong(pair, {shift, 0, 0});
        Run("wait 0.6");
    }

    /// The pair of each dashed line that is shown.
    static std::multiset<int> LinedPairs() {
        std::multiset<int> indices;
        for (const auto* line : Engine::Scene::Current().FindAll<Gameplay::DashedLine>()) {
            for (const Gameplay::NodesPair& pair : Pairs()) {
                if (line->BelongsTo(pair.First())) {
                    indices.insert(pair.index);
                }
            }
        }
        return indices;
    }

    /// Those that are not dimmed.
    static std::vector<Ref<Band>> BrightBands() {
        std::vector<Ref<Band>> bright = Bands();
        std::erase_if(bright, [](const Ref<Band>& band) { return band->FadeProgress() < 1; });
        return bright;
    }

    /// The first active object with this name that lies in one called `parent`, or null.
    static GameObject* Shown(const std::string& parent, const std::string& name) {
        for (const auto* component : Engine::Scene::Current().FindAll<Engine::Component>()) {
            GameObject& object = component->Object();
            if (object.Name() == name && object.Parent() && object.Parent()->Name() == parent) {
                return &object;
            }
        }
        return nullptr;
    }

    /// "reason result" of each report of that popup in this run.
    std::vector<std::string> PopupReports(const std::string& id) const {
        std::vector<std::string> reports;
        for (const Json& event : Events("pop_up")) {
            if (event["pop_up_id"] == id) {
                reports.push_back(event["show_reason"].get<std::string>() + " " +
                                  event["result"].get<std::string>());
            }
        }
        return reports;
    }
};
