/*
 * Builds the parts of a progress row and keeps its pips in step with the stage. MakeProgressRow
 * and AddRowIcon lay out the objects once; SkinProgressPanel then replaces the pips at each
 * opening, with the number its subclass gives. Later progress steps go straight from the skins
 * manager to the bar.
 */
#include "game/skins/progress/skin_progress_panel.hpp"

#include "game/skins/background_skins_manager.hpp"
#include "toolkit/kit/widgets.hpp"
#include "engine/assets/resources.hpp"

namespace Gameplay::UI::Meta::SkinsProgress {
namespace {

using Engine::Image;

/// More would be too thin to see. In a longer stage a pip stands for several levels.
constexpr int MostPips = 20;
constexpr float IconSize = 80;
/// The part of its cell that a pip leaves free on each side.
constexpr float PipGap = 0.08f;

SkinStagePanel::Setup WithBackground(SkinStagePanel::Setup setup, const ProgressRow& row) {
    setup.backgrounds.push_back(row.background);
    return setup;
}

/// A thin groove, over which a thick bead pops up.
GameObject& MakePip(GameObject& parent, int index, int count) {
    // Anchors are fractions of the parent's width. For index 1 of 5 the cell runs from 0.2 to 0.4,
    // and the pip from 0.216 to 0.384.
    const float cell = 1.0f / static_cast<float>(count);
    const float left = static_cast<float>(index) * cell;
    RectTransform& pip =
        AddRect(parent, "pip").SetAnchors({left + PipGap * cell, 0}, {left + (1 - PipGap) * cell, 1});
    Kit::MakePill(AddRect(pip, "groove").Stretch({2, 6, 2, 6}), Kit::Palette().ink.WithAlpha(0.18f));

    RectTransform& bead = AddRect(pip, "bead");
    bead.Object().SetLocalScale(Vec3(0));
    bead.Add<Image>(Kit::Palette().leaf, Engine::ImageStyle{.radius = Engine::FullyRound, .lip = 5});
    Kit::MakePill(AddRect(bead, "gloss").SetAnchors({0.22f, 0.62f}, {0.78f, 0.82f}),
                  Engine::Colors::White.WithAlpha(0.4f));
    return pip;
}

} // namespace

ProgressRow MakeProgressRow(GameObject& panel, AnimatorEntryProgressBar::Settings settings) {
    RectTransform& row = AddRect(panel, "row").At(Anchor::Center, {0, 0}, {640, 56});
    // The bar's tween at a level start brings this up to 1.
    row.Object().SetLocalScale(Vec3(0));
    // Inset by half an icon, so the pill's ends lie behind the middle of the two pictures.
    Image& pill = Kit::MakeCard(AddRect(row, "pill").Stretch({IconSize / 2, 0, IconSize / 2, 0}));
    pill.Style().lip = 6;
    pill.Style().shadow.offset /= 2;
    return {row.Add<AnimatorEntryProgressBar>(std::move(settings)), pill,
            AddRect(row, "pips").Stretch({IconSize + 12, 17, IconSize + 12, 11})};
}

Image& AddRowIcon(const ProgressRow& row, std::string name, Vec2 end) {
    constexpr float rim = 6;
    // The pivot sits at the same end as the anchor, which keeps the frame inside the row.
    RectTransform& frame =
        AddRect(row.bar->Object(), std::move(name)).SetPivot(end).At(end, {0, 0}, Vec2(IconSize));
    Image& card = Kit::MakeCard(frame, Engine::Colors::White);
    card.Style().radius = 20;
    card.Style().lip = 0;
    card.Style().shadow.offset /= 2;
    return AddRect(frame, "picture").Stretch(Margins::All(rim)).Add<Image>(Engine::Sprite());
}

// The base is initialised before the members, so WithBackground reads the row before it is moved
// into `_row`. That adds the pill to the cards that take the theme's colour.
SkinProgressPanel::SkinProgressPanel(Setup setup, ProgressRow row)
    : SkinStagePanel(WithBackground(std::move(setup), row)),
      _row(std::move(row)),
      _pipStates(Engine::AnimatorController::Read(Engine::Resources::LoadJson("animations/pip.json"))) {}

void SkinProgressPanel::OnInit() {
    SkinStagePanel::OnInit();
    // The bar, not the panel, is the subscriber.
    SkinsManager().OnStageProgressStep.Subscribe(*_row.bar, &AnimatorEntryProgressBar::UpdateProgress);
}

void SkinProgressPanel::OnOpen() {
    // The pips have to exist first, since UpdateProgress takes both their number and their states
    // from the list.
    InstantiateObjects();
    _row.bar->UpdateProgress(SkinsManager().GetProgressOnStage(0));
}

void SkinProgressPanel::InstantiateObjects() {
    auto& pips = _row.bar->AnimatorObjects();
    // The exchange empties the bar's list before the old pips are destroyed, so it holds none of
    // them afterwards.
    for (const Ref<Engine::Animator>& pip : std::exchange(pips, {})) {
        pip->Object().Destroy();
    }
    // A stage of 25 levels gets 20 pips, each worth 1.25 levels.
    const int count = std::min(EntriesAmount(), MostPips);
    for (int index = 0; index < count; ++index) {
        pips.emplace_back(MakePip(*_row.pips, index, count).Add<Engine::Animator>(_pipStates));
    }
}

} // namespace Gameplay::UI::Meta::SkinsProgress
