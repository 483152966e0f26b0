/*
 * Lays out the HUD of a level in code and wires its first buttons. Everything hangs below one
 * canvas: the safe content holds the title, the target card and the progress slot, while a
 * `controls` rectangle within it holds the counter, the buttons and the other slots, which fade
 * together through one canvas group. The result is a bundle of references, through which other
 * features fill the slots. The controller still has to be given its gameplay controller and
 * settings screen before its buttons can be used.
 */
#include "game/screens/hud.hpp"

#include "game/screens/button_hide_animation.hpp"
#include "game/screens/ingame_content.hpp"
#include "game/screens/level_text_area.hpp"
#include "game/screens/results_panel.hpp"
#include "game/screens/root_panel.hpp"
#include "game/screens/target_shape_panel.hpp"
#include "framework/ui/safe_area_banner_tracker.hpp"

namespace UI {
namespace {

// The centres of the rows, from the top or the bottom of the content.
constexpr float TitleY = -64;
// The slot is 60 high and so reaches from -128 to -188. The title above it ends at -64 - 46 = -110
// and the target card below it starts at -356 + 148 = -208, so a change to one row has to respect
// its neighbours.
constexpr float ProgressY = -158;
constexpr float TargetY = -356;
constexpr float UpperSideY = -86;
constexpr float LowerSideY = -250;
constexpr float BottomY = 104;

constexpr float SideX = 92;
// Undo sits at -434 and the hint at 434. With buttons 164 wide, the row ends 434 + 82 = 516 from
// the middle on either side.
constexpr float BottomX = 434;
/// Off the middle, which leaves a gap beside it for the ad on the table.
constexpr float SkipX = -100;
constexpr Vec2 BottomButton{164};

/// `side` is `Anchor::TopLeft` or `Anchor::TopRight`.
RectTransform& MakeSideSlot(GameObject& parent, std::string name, Vec2 side, float y) {
    // Offsets count from the anchored corner, so the right side needs a negative one to move
    // inwards.
    const float shownX = side == Anchor::TopLeft ? SideX : -SideX;
    RectTransform& slot = AddRect(parent, std::move(name)).At(side, {shownX, y}, Kit::Sizes().iconButton);
    // On the left the two positions are -230 and 92, on the right 230 and -92: the first lies
    // beyond the edge of the content, the second is the place in the layout.
    slot.Add<ButtonHideAnimation>(-2.5f * shownX, shownX);
    return slot;
}

/// The bottom row keeps to the width of the play area, where the thumb is.
RectTransform& AddBottomRect(GameObject& parent, std::string name, float x) {
    return AddRect(parent, std::move(name)).At(Anchor::Bottom, {x, BottomY}, BottomButton);
}

// The label has no term yet; `LevelTextArea::Initialize` sets it along with the number.
Gameplay::LevelTextArea& MakeTitle(GameObject& parent, Gameplay::LevelsManager& levelsManager) {
    RectTransform& title = AddRect(parent, "title").At(Anchor::Top, {0, TitleY}, {400, 92});
    Kit::MakeCard(title).Style().lip = 8;
    Engine::LocalizedText& text = Kit::MakeLabel(AddRect(title, "text").Stretch({36, 12, 36, 6}), "",
                                                 {.size = 56, .color = Kit::Palette().ink, .wraps = false});
    return title.Add<Gameplay::LevelTextArea>(text, levelsManager);
}

TargetShapePanel& MakeTargetCard(GameObject& parent) {
    RectTransform& card = AddRect(parent, "target").At(Anchor::Top, {0, TargetY}, {288, 296});
    // A scale of zero keeps the card out of sight until `TargetShapePanel::Show` grows it to 1 at
    // the start of a level.
    card.Object().SetLocalScale(Vec3(0));
    Kit::MakeCard(card);
    auto& shape = AddRect(Kit::AddFace(card), "shape")
                      .Stretch(Margins::All(14))
                      .Add<Engine::Image>(Engine::Sprite(), Kit::Palette().ink);
    return card.Add<TargetShapePanel>(shape);
}

// Needs an `Image` on the same object as `part`, as the cards made above have.
Engine::Image& BackgroundOf(const Engine::Component& part) {
    return part.Object().Get<Engine::Image>();
}

} // namespace

Hud MakeHud(Gameplay::LevelsManager& levelsManager) {
    Engine::Canvas& canvas = Kit::MakeCanvas("hud", Kit::SortOrder::Hud);
    GameObject& root = canvas.Object();
    auto& panelManager = root.Add<Engine::PanelManager>();
    RectTransform& content = ExQiv::UI::Areas::MakeSafeContent(root).Rect();
    content.Add<RootPanel>(panelManager).Open();

    // What is added to `controls` fades after a win; what is added to `content` directly does not.
    RectTransform& controls = AddRect(content, "controls");
    BandsPanel& bands =
        MakeBandsPanel(AddRect(controls, "bands").At(Anchor::Top, {-250, TargetY}, {156, 222}));
    Gameplay::LevelTextArea& title = MakeTitle(content, levelsManager);
    TargetShapePanel& target = MakeTargetCard(content);
    MakeResultsPanel(content, panelManager, levelsManager);

    // Braced initialisers are evaluated from top to bottom, so the parts below are also created in
    // this order.
    const Hud hud{
        .controller = root.Add<UIController>(canvas, bands, title, target, levelsManager),
        .panelManager = panelManager,
        .canvas = canvas,
        .content = content,
        .ingameContent = controls.Add<IngameContent>(controls.Add<Engine::CanvasGroup>()),
        .settings = Kit::MakeIconButton(
            AddRect(controls, "settings").At(Anchor::TopLeft, {SideX, UpperSideY}, Kit::Sizes().iconButton),
            "settings"),
        .undo = Kit::MakeIconButton(AddBottomRect(controls, "undo", -BottomX), "undo"),
        .titleBackground = BackgroundOf(title),
        .targetCard = BackgroundOf(target),
        .bandsBackground = BackgroundOf(bands),
        .progressSlot = AddRect(content, "progress_slot").At(Anchor::Top, {0, ProgressY}, {680, 60}),
        .shopSlot = MakeSideSlot(controls, "shop_slot", Anchor::TopLeft, LowerSideY),
        .collectionsSlot = MakeSideSlot(controls, "collections_slot", Anchor::TopRight, UpperSideY),
        .offerWallSlot = MakeSideSlot(controls, "offer_wall_slot", Anchor::TopRight, LowerSideY),
        .skipSlot = AddBottomRect(controls, "skip_slot", SkipX),
        .hintSlot = AddBottomRect(controls, "hint_slot", BottomX),
    };
    // The handler goes through the gameplay controller, which `UIController::Construct` has to
    // supply before a click arrives.
    hud.undo.button.Clicked.Subscribe(hud.controller, &UIController::OnUndoButtonPressed);
    // Only these two buttons and the counter's background follow the theme from here. The title
    // and the target card are not registered; their backgrounds are handed out in `Hud`.
    hud.ingameContent.AddThemedButton(hud.settings);
    hud.ingameContent.AddThemedButton(hud.undo);
    hud.ingameContent.AddThemedBackground(hud.bandsBackground);
    hud.settings.button.Clicked.Subscribe(hud.controller, &UIController::OnSettingsButtonPressed);
    return hud;
}

} // namespace UI
