/*
 * Links config records to the outside: text passes through the clipboard of the running app's
 * host, and defaults are read as JSON from the path that Asset() builds.
 */
#include "game/configs/config_object.hpp"

#include "engine/assets/resources.hpp"
#include "engine/host/app.hpp"

namespace Game::Parameterization::ScriptableObjects {

void ConfigObject::Copy() const {
    Engine::App::Current().GetHost().SetClipboard(ToString());
}

Engine::JsonReader ConfigObject::LoadAsset() const {
    return Engine::Resources::LoadJson(Asset());
}

std::string ConfigObject::Clipboard() {
    return Engine::App::Current().GetHost().Clipboard();
}

} // namespace Game::Parameterization::ScriptableObjects
