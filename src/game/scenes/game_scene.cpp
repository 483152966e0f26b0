/*
 * Assembles the game scene from the play table, the HUD, the ads, the flow objects and the skins,
 * then starts it. Objects that need each other are made first and joined afterwards through
 * Construct calls. Only when the wiring is complete are the services, the skins, the levels and
 * the collections initialized, in that order.
 */
#include "game/scenes/game_scene.hpp"

#include "game/advertisement/game_advertisements.hpp"
#include "game/advertisement/table_ads.hpp"
#include "game/analysis/tutorial_analytics.hpp"
#include "game/collections/cards_collections_manager.hpp"
#include "game/flow/game_scene_state.hpp"
#include "game/flow/game_services_initializer.hpp"
#include "game/flow/game_starter.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "game/hints/hints.hpp"
#include "game/level/levels_manager.hpp"
#include "game/offer_wall/offer_wall.hpp"
#include "game/scenes/play_table.hpp"
#include "game/screens/hud.hpp"
#include "game/settings/settings_screen.hpp"
#include "game/skins/skins_installer.hpp"
#include "game/skip/level_skip_controller.hpp"
#include "game/stage/level_end_fxs.hpp"
#include "game/tutorials/tutorial_canvas.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/panel_manager.hpp"

namespace Gameplay {

void BuildGameScene() {
    GameObject& world = GameObject::Create("World");
    PlayTable table = MakePlayTable(world);

    // The manager was made with the play table. The HUD and the last steps below use this same
    // one.
    LevelsManager& levels = *table.data.sharedReferences.levelsManager;
    const UI::Hud hud = UI::MakeHud(levels);
    hud.controller.SetSettingsScreen(
        UI::MakeSettingsScreen(table.stage.soundController, table.stage.vibrationController));
    // The play table comes without the screen, the effects and the interstitial callbacks. They
    // are filled in here and below, before table.data goes to the GameplayController.
    table.data.sharedReferences.uiController = hud.controller;
    table.data.levelEndFXs = MakeLevelEndFXs(world);

    UI::AddOfferWall(hud);
    Advertisement::MakeTableAds(world, *table.stage.cameras.gameplayCamera);
    table.data.sharedReferences.showWinInterstitial = GameAdvertisements::TryShowLevelSuccessfulInterstitial;
    table.data.sharedReferences.showLoseInterstitial = GameAdvertisements::TryShowLevelFailedInterstitial;

    GameObject& flow = GameObject::Create("Flow");
    auto& controller =
        flow.Add<GameplayController>(table.data, GameplayConfigs::Load(), table.touchArea, hud.controller);
    // The controller was made with the HUD's controller and is now given back to it and to the
    // game view. Neither side could receive the other in its constructor, so the link is closed in
    // this second step.
    table.stage.gameView.Construct(controller);
    hud.controller.Construct(controller);
    UI::MakeHints(hud, controller, table.data);
    flow.Add<Analysis::TutorialAnalytics>(UI::MakeTutorials(hud.content, world, controller), controller);
    MakeLevelSkip(hud.skipSlot, controller);
    const Skins::InstalledSkins skins = Skins::InstallSkins(world, table.stage.cameras, hud);
    auto& collections = CardsCollections::Views::MakeCardsCollections(hud);

    flow.Add<Core::GameSceneState>(std::vector<Ref<GameObject>>{world, hud.canvas.Object()});
    // The starter needs the controller, and the controller needs the starter, hence Construct
    // instead of a constructor argument. The skins and the collections are made earlier because
    // the starter's parts refer to them.
    controller.Construct(flow.Add<Core::GameStarter>(Core::GameStarter::Parts{
        .backgroundSkinsManager = skins.manager,
        .skinsPanel = skins.panel,
        .gameplayController = controller,
        .panelManager = hud.panelManager,
        .cardsCollectionsManager = collections,
    }));

    // The services start when all are wired, and before the first level.
    Core::GameServicesInitializer::Initialize(flow, skins.manager.InGameBackgroundSkins(), collections);
    // By now the controller has its starter, so whatever these calls set off finds a complete
    // scene.
    skins.manager.Initialize();
    levels.Initialize();
    collections.Initialize();
}

} // namespace Gameplay
