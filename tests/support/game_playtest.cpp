/*
 * Plays the whole game through a driver that is made when first needed. `Game` writes the JSON
 * settings, builds the driver and listens to its log, then hands out the same driver until `Kill`
 * or `Close` drops it. A change to `remote` or `services` during a run therefore waits for the
 * next start. `Run` and `DragAlong` both go through `Game`, so either can start it.
 */
#include "support/game_playtest.hpp"

#include "support/sent_events.hpp"
#include "game/flow/gameplay_controller.hpp"
#include "game/level/level.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/debug.hpp"

GamePlaytest::GamePlaytest() {
    options.app.dataFolder = data.Path();
    options.app.language = "en";
    options.quiet = true;
}

Playtest::Driver& GamePlaytest::Game() {
    if (!_driver) {
        for (const auto& [file, json] : {std::pair("remote.json", &remote), {"services.json", &services}}) {
            // Null skips the write and leaves a file from an earlier run in place.
            if (!json->is_null()) {
                data.Write(file, json->dump());
            }
        }
        _log.clear();
        _driver.emplace(options, _output);
        // The subscription needs the driver's app, so messages logged while the driver is being
        // built are not kept.
        Engine::Debug::MessageReceived().Subscribe(
            Engine::App::Current(),
            [this](Engine::LogType, const std::string& text) { _log.push_back(text); });
    }
    return *_driver;
}

std::string GamePlaytest::Run(const std::string& script) {
    std::istringstream lines(script);
    // Emptied so that the result holds only what this script prints.
    _output.str("");
    Game().Run(lines);
    // A script can kill the game itself. Dropping the driver then makes the next `Run` start a new
    // one, and the output survives because it belongs to the test.
    if (_driver->WasKilled()) {
        Kill();
    }
    return _output.str();
}

void GamePlaytest::Close() {
    // With no game running, this starts one just to close it.
    Game().session.Close();
    Kill();
}

void GamePlaytest::UseLevels(const std::vector<std::string>& folders) {
    const auto catalog =
        Engine::JsonReader::FromFile(Engine::Resources::FindShippedAssets() / "levels/levels.json")
            .As<std::vector<std::string>>();
    // Replaces any earlier order. Indexing turns a null `remote` into an object.
    Json& order = remote["game_levels_order"] = Json::array();
    for (const std::string& folder : folders) {
        const auto found = std::ranges::find(catalog, folder);
        if (found == catalog.end()) {
            throw std::invalid_argument("There is no level " + folder);
        }
        // The order holds positions in the catalog, from 0: for a catalog of a, b, c, the folders
        // c, a give [2, 0].
        order.push_back(found - catalog.begin());
    }
}

void GamePlaytest::PlayUndisturbed() {
    const std::filesystem::path file =
        Engine::Resources::FindShippedAssets().parent_path() / "tests/playtests/undisturbed.json";
    // Keys in the file overwrite those already in `remote`, and the others stay. A test that wants
    // its own value for one of them sets it after this call.
    remote.update(Engine::JsonReader::FromFile(file).Value());
}

Gameplay::GameplayController& GamePlaytest::Controller() {
    return Gameplay::GameplayController::Instance();
}

const std::vector<Gameplay::NodesPair>& GamePlaytest::Pairs() {
    return Controller().Level().LevelParameters().nodesPairs;
}

void GamePlaytest::DragAlong(int pair, Vec3 offset) {
    const Gameplay::NodesPair& nodes = Pairs().at(pair);
    // Both ends move by the same offset, so the drag stays parallel to the pair's line.
    Game().finger.Drag(Playtest::Finger::PixelOf(nodes.firstPosition + offset),
                       Playtest::Finger::PixelOf(nodes.secondPosition + offset));
}

Json GamePlaytest::Save() const {
    return Json::parse(data.Read("save.json"));
}

int GamePlaytest::SavedLevelIndex() const {
    return Save().at("game_data").at("current_level");
}

std::vector<Json> GamePlaytest::AllEvents() const {
    return SentEvents::All(data);
}

std::vector<Json> GamePlaytest::Events(const std::string& name, const std::string& service) const {
    return SentEvents::Of(AllEvents(), name, service);
}

bool GamePlaytest::CanTap(const std::string& widget) const {
    return Playtest::Finger::FindWidget(widget).has_value();
}

bool GamePlaytest::WasLogged(const std::string& text) const {
    return std::ranges::any_of(_log, [&](const std::string& line) { return line.find(text) != line.npos; });
}
