/*
 * Sweeps a cover over the scene, starts the change to the trial theme behind it, and sweeps back
 * once that process reports that it has been executed. The object is inactive before and after,
 * while its subscription to the process stays in place for the next run.
 */
#include "game/skins/trial/to_trial_panel.hpp"

#include "game/skins/background_skins_manager.hpp"

namespace Gameplay {
namespace {

constexpr const char* AnimationTime = "_AnimationTime";
constexpr float SweepTime = 1;

} // namespace

ToTrialPanel::ToTrialPanel(Skins::BackgroundSkinsManager& skins, Engine::Image& cover)
    : _skins(skins), _cover(cover) {}

void ToTrialPanel::BeginAnimate(Action callback) {
    Object().SetActive(true);
    _cover->SetColor(_skins->TargetSkin().UIParameters().uiDefaultButtonColor);
    TweenCover(0, 1).OnComplete([this, callback = std::move(callback)] {
        // Runs behind the full cover and before the change starts, so the callback's work is
        // hidden and comes first.
        callback();
        _skins->StartChangeToTrialProcess();
    });
}

void ToTrialPanel::Awake() {
    Object().SetActive(false);
    _skins->ChangeToTrialProcess().OnProcessExecuted().Subscribe(*this,
                                                                 &ToTrialPanel::OnChangeToTrialExecuted);
}

void ToTrialPanel::OnChangeToTrialExecuted() {
    TweenCover(1, 0).With(Ease::Linear).OnComplete([this] { Object().SetActive(false); });
}

// The starting value is set at once, so the cover doesn't show the last sweep's value until the
// tween's first step.
Engine::Tween ToTrialPanel::TweenCover(float from, float to) {
    const auto set = [this](float time) { _cover->CustomMaterial().SetFloat(AnimationTime, time); };
    set(from);
    return Engine::TweenBetween(*this, from, to, SweepTime, set);
}

ToTrialPanel& MakeToTrialPanel(GameObject& parent, Skins::BackgroundSkinsManager& skins) {
    RectTransform& rect = AddRect(parent, "cover");
    auto& cover = rect.Add<Engine::Image>();
    cover.CustomMaterial() = Engine::Material("suds_cover", Engine::TransparentState);
    return rect.Add<ToTrialPanel>(skins, cover);
}

} // namespace Gameplay
