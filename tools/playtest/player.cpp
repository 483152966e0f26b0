/*
 * Plays a level by reading the game's state and answering with finger gestures. Win and Lose hand
 * a move maker to Play, which listens for the level's result while the moves are made. Both move
 * makers undo what stands in their way, then make one move per turn until the strategy is decided.
 * Between these stages Settle steps the session until the level is open again, tapping through
 * dialogs.
 */
#include "playtest/player.hpp"

#include "playtest/failure.hpp"
#include "playtest/moves.hpp"
#include "playtest/session.hpp"
#include "game/bands/band_controller.hpp"
#include "game/flow/game_scene_state.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "game/modes/gameplay_strategy.hpp"
#include "game/modes/node_controller.hpp"
#include "game/screens/lose_it_ui_behaviour.hpp"
#include "services/local/ads/full_screen_ad.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/scene.hpp"

namespace Playtest {
namespace {

using Gameplay::GameplayController;

// In seconds.
constexpr float SettleLimit = 120;
/// How long a level must have stayed open: what greets a new level comes a moment after it.
constexpr float CalmTime = 0.25f;
/// Between two looks at a dialog, so that it has stopped moving when it is tapped.
constexpr float ReadingTime = 0.5f;
/// For a band to snap on or off before the next move.
constexpr float MoveTime = 0.6f;

GameplayController& Game() {
    return GameplayController::Instance();
}

const std::vector<Ref<Band>>& Bands() {
    return Gameplay::BandController::Instance().PreviousBands();
}

bool IsCutLevel() {
    return Game().GetGameMode() == Gameplay::GameMode::Cut;
}

Vec2 ScreenCenter() {
    return Vec2(Engine::App::Current().GetHost().ScreenSize()) / 2.0f;
}

// Where bands are placed, a mistake is a band that isn't perfect. In a cut level it is a missing
// Form band: with 3 Form pairs, 3 Form bands left give 3 < 3, no mistake, and 2 left give 2 < 3, a
// mistake.
bool HasMistake() {
    if (!IsCutLevel()) {
        return std::ranges::any_of(Bands(), [](const Ref<Band>& band) { return !band->IsPerfect(); });
    }
    const auto staying =
        std::ranges::count(Bands(), NodeType::Form, [](const Ref<Band>& band) { return band->NodeType(); });
    return staying < std::ssize(Game().Level().LevelParameters().PairsOfType(NodeType::Form));
}

bool HasPlacedBand() {
    return !IsCutLevel() && !Bands().empty();
}

/// Whether the widget lies in an object of that name.
bool LiesIn(const Engine::Widget& widget, std::string_view name) {
    // The front hit decides, and the walk starts with that object itself, then its parents. No hit
    // gives false.
    const std::vector<GameObject*> hits = Engine::EventSystem::Current()->RaycastAll(widget.area.Center());
    const GameObject* object = hits.empty() ? nullptr : hits.front();
    while (object && object->Name() != name) {
        object = object->Parent();
    }
    return object != nullptr;
}

/// Waits out ads, accepts consent, closes or declines what can be, and otherwise takes the one way out that
/// is offered.
std::optional<Engine::Widget> WayThroughDialog() {
    // A video that is closed early pays nothing.
    if (const auto* ad = Engine::Scene::Current().Find<Services::Local::FullScreenAd>();
        ad && !ad->HasPlayed()) {
        // An empty answer means no tap, so Settle just goes on stepping.
        return {};
    }
    const auto accept = Finger::FindWidget("accept");
    if (accept && LiesIn(*accept, "consent_dialog")) {
        return accept;
    }
    if (const auto close = Finger::FindWidget("close")) {
        return close;
    }
    // The way to decline is about to appear.
    if (Engine::Scene::Current().Find<LoseItUIBehaviour>()) {
        return {};
    }
    // Only the guided first hint leaves this button uncovered.
    if (const auto hint = Finger::FindWidget("hint")) {
        return hint;
    }
    std::vector<Engine::Widget> widgets = Finger::Widgets();
    // The banner lies above every dialog, and leads out of none.
    std::erase_if(widgets, [](const Engine::Widget& widget) { return widget.name == "banner_ad"; });
    // With neither accept nor another widget left, accept is itself the empty answer, which keeps
    // front() off an empty list.
    return accept || widgets.empty() ? accept : widgets.front();
}

/// For a failure's message.
std::string DescribeScreen() {
    std::string text = "in the middle of the screen:";
    const std::vector<GameObject*> hits = Engine::EventSystem::Current()->RaycastAll(ScreenCenter());
    for (const GameObject* object = hits.empty() ? nullptr : hits.front(); object;
         object = object->Parent()) {
        text += " " + object->Name();
    }
    text += "; widgets:";
    for (const Engine::Widget& widget : Finger::Widgets()) {
        text += " " + widget.name;
    }
    return text;
}

} // namespace

bool Player::IsLevelOpen() {
    // The strategy is tested for null before it is asked about input, so the order of these
    // conditions matters.
    return Gameplay::Core::GameSceneState::IsReady() && Game().GameplayStrategy() &&
           Game().GameplayStrategy()->TakesInput() && GameplayController::IsInputOn() &&
           Engine::Time::Scale() > 0 && !Finger::IsCovered(ScreenCenter());
}

void Player::Settle() {
    if (_session.App().IsPaused()) {
        throw Failure("the game is paused");
    }
    const double start = Engine::Time::UnscaledNow();
    // Ends once the level has been open for CalmTime without a break: closedAt moves up to now on
    // each closed frame and stands still on open ones. A level that closes after 0.2 s starts the
    // 0.25 s over.
    for (double closedAt = start; Engine::Time::UnscaledNow() - closedAt < CalmTime; _session.Step()) {
        if (IsLevelOpen()) {
            continue;
        }
        if (Finger::IsCovered(ScreenCenter())) {
            TapThroughDialog();
        }
        closedAt = Engine::Time::UnscaledNow();
        if (closedAt - start > SettleLimit) {
            throw Failure(fmt::format("no level took input within {} s ({})", SettleLimit, DescribeScreen()));
        }
    }
}

// Taps only when two looks, ReadingTime apart, find a widget of the same name and the centre is
// still covered. The second look supplies the position, as the widget may have moved. Otherwise
// nothing is tapped, and Settle's loop comes back here if need be.
void Player::TapThroughDialog() {
    const auto before = WayThroughDialog();
    _session.Wait(ReadingTime);
    const auto widget = WayThroughDialog();
    if (before && widget && widget->name == before->name && Finger::IsCovered(ScreenCenter())) {
        _finger.Tap(widget->area.Center());
    }
}

void Player::Win() {
    // Bands that a hint has removed still count against the attempt, so the first may be past saving.
    Settle();
    // Read before the first attempt: without a hint by then, a loss is final. The second Play runs
    // only if the first returned false.
    const bool wasHinted = Game().WasHintActivated();
    if (!Play(&Player::MakeWinningMoves) && !(wasHinted && Play(&Player::MakeWinningMoves))) {
        throw Failure("the level was lost");
    }
}

void Player::Lose() {
    if (Play(&Player::MakeLosingMoves)) {
        throw Failure("the level was won");
    }
}

bool Player::Play(void (Player::*makeMoves)()) {
    Settle();
    std::optional<bool> won;
    const Engine::Scope watching;
    // value_or keeps the first result: after a loss, a later completion leaves won at false.
    GameplayController::OnLevelCompleted().Subscribe(watching, [&] { won = won.value_or(true); });
    GameplayController::OnLevelFailed().Subscribe(watching, [&] { won = won.value_or(false); });
    (this->*makeMoves)();
    // The result may come after the last move, so the handlers stay subscribed through this.
    Settle();
    if (!won) {
        throw Failure("the level had no result");
    }
    return *won;
}

void Player::MakeWinningMoves() {
    Settle();
    UndoWhile(HasMistake);
    while (IsMyTurn()) {
        if (IsCutLevel()) {
            CutFirst(NodeType::Cut);
        } else if (const auto& open = Game().NodeController().UnusedNodes(); !open.empty()) {
            PlaceBand(Finger::PixelOf(open.front().localPosition),
                      Finger::PixelOf(open.front().twinPosition));
        } else {
            throw Failure("the level has more bands than pairs");
        }
    }
}

void Player::MakeLosingMoves() {
    Settle();
    UndoWhile(HasPlacedBand);
    while (IsMyTurn()) {
        if (IsCutLevel()) {
            // One cut Form band is enough for a mistake; from then on the Cut bands go, until the
            // level is decided.
            CutFirst(HasMistake() ? NodeType::Cut : NodeType::Form);
        } else {
            const Moves::Stroke stroke = Moves::WorstBand(Game().NodeController().UnusedNodes());
            PlaceBand(stroke.from, stroke.to);
        }
    }
}

// Needs a strategy to exist, which the Settle at the start of both move makers waits for. The
// decision is asked for before the wait, so a decided level returns at once.
bool Player::IsMyTurn() {
    if (Game().GameplayStrategy()->IsDecided()) {
        return false;
    }
    _session.Wait(MoveTime);
    if (!IsLevelOpen()) {
        Settle();
    }
    return true;
}

void Player::UndoWhile(bool (*isMistaken)()) {
    // isMistaken comes first, so that no time is spent when there is nothing to undo. Twenty taps
    // are allowed; a mistake that outlasts them is a failure.
    for (std::size_t triesLeft = 20; isMistaken() && IsMyTurn(); Settle()) {
        if (triesLeft-- == 0) {
            throw Failure("undo takes nothing back");
        }
        _finger.Tap("undo");
    }
}

void Player::PlaceBand(Vec2 from, Vec2 to) {
    const std::size_t before = Bands().size();
    _finger.Drag(from, to);
    // The count may also stay the same because a dialog opened during the drag. Then the level
    // isn't open, and the next turn plays on from the state it finds.
    if (Bands().size() == before && IsLevelOpen()) {
        throw Failure(fmt::format("a band from pixel {:.0f},{:.0f} to {:.0f},{:.0f} was not placed", from.x,
                                  from.y, to.x, to.y));
    }
}

void Player::CutFirst(NodeType preferred) {
    const auto band = std::ranges::find_if(Bands(), [&](const Ref<Band>& candidate) {
        // A band of the right kind is passed over while no swipe crosses it alone.
        return candidate->NodeType() == preferred && Moves::SwipeAcross(*candidate);
    });
    if (band == Bands().end()) {
        throw Failure("no band of the wanted kind can be swiped");
    }
    Cut(**band);
}

void Player::Cut(const Band& band) {
    const std::optional<Moves::Stroke> swipe = Moves::SwipeAcross(band);
    if (!swipe) {
        throw Failure("the band can't be swiped alone");
    }
    // Kept as a number, because Bands() refers to the controller's own list, which the swipe
    // changes.
    const std::size_t before = Bands().size();
    _finger.Drag(swipe->from, swipe->to);
    if (Bands().size() == before && IsLevelOpen()) {
        throw Failure("a swipe cut nothing");
    }
}

} // namespace Playtest
