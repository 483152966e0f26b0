/*
 * Plays sound effects through a single audio source while the player's saved switch is on. A
 * request by type is looked up in the configured list, and the entry found sets the source's
 * volume and clip before it plays. Snaps have a list of their own, which is played in rotation.
 * Both lists come from the JSON config when the controller is made, and the switch lives in the
 * shared game data.
 */
#include "game/feedback/sound_controller.hpp"

#include "game/io/game_data.hpp"
#include "framework/io/saves.hpp"
#include "engine/assets/resources.hpp"
#include "engine/audio/audio_source.hpp"

#include <algorithm>

namespace Gameplay::Core::Controllers {

SoundData SoundData::Read(const Engine::JsonReader& json) {
    // The names stand in the order of the SoundType enumerators, so change both together.
    return {json["type"].AsEnum<SoundType>({"SpongeDrop", "SpongeJump", "Stamp", "Snap", "Cut"}),
            Engine::AudioClip::Load(json.Get<std::string>("clip")), json.Get<float>("volume")};
}

SoundController::SoundController(Engine::AudioSource& audioSource, std::vector<SoundData> sounds,
                                 std::vector<SoundData> snapSounds)
    : _audioSource(audioSource),
      _sounds(std::move(sounds)),
      _snapSounds(std::move(snapSounds)),
      _gameData(IO::GameData::Get()) {}

bool SoundController::Enabled() const {
    return _gameData.soundEnabled;
}

void SoundController::SetEnabled(bool enabled) {
    _gameData.soundEnabled = enabled;
    Saves::Save(_gameData, {SoundSelectorKey});
}

void SoundController::PlaySound(const SoundData& soundData) {
    if (Enabled()) {
        _audioSource->SetVolume(soundData.volume);
        _audioSource->SetClip(soundData.clip);
        _audioSource->Play();
    }
}

std::optional<SoundData> SoundController::TryFindSound(SoundType type) const {
    // The first entry of a type wins; a later one with the same type is not reached from here.
    const auto found = std::ranges::find(_sounds, type, &SoundData::type);
    return Enabled() && found != _sounds.end() ? std::optional(*found) : std::nullopt;
}

void SoundController::PlayBandReleaseSound() {
    if (Enabled() && !_snapSounds.empty()) {
        // The emptiness check above must stay, as a remainder by zero is undefined. With three
        // snaps the index runs 0, 1, 2, and the 3 that follows wraps to 0.
        _snapIndex %= _snapSounds.size();
        PlaySound(_snapSounds[_snapIndex++]);
    }
}

void SoundController::Play(SoundType type) {
    if (const std::optional<SoundData> sound = TryFindSound(type)) {
        PlaySound(*sound);
    }
}

SoundController& MakeSoundController(GameObject& parent) {
    const Engine::JsonReader config = Engine::Resources::LoadJson("configs/sounds.json");
    GameObject& object = parent.AddChild("SoundController");
    return object.Add<SoundController>(object.Add<Engine::AudioSource>(),
                                       config.Get<std::vector<SoundData>>("sounds"),
                                       config.Get<std::vector<SoundData>>("snapSounds"));
}

} // namespace Gameplay::Core::Controllers
