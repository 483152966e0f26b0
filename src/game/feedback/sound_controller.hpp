#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"

#include <optional>

namespace Engine {
class AudioSource;
class JsonReader;
} // namespace Engine

namespace Gameplay::IO {
class GameData;
}

namespace Gameplay::Core::Controllers {

enum class SoundType { SpongeDrop, SpongeJump, Stamp, Snap, Cut };

struct SoundData {
    SoundType type = SoundType::SpongeDrop;
    Engine::AudioClip clip;
    float volume = 1;

    static SoundData Read(const Engine::JsonReader& json);
};

/// The game's sound effects behind the player's switch. A new effect replaces the one that is playing.
class SoundController final : public Engine::Component {
public:
    static constexpr const char* SoundSelectorKey = "sound_enabled";

    SoundController(Engine::AudioSource& audioSource, std::vector<SoundData> sounds,
                    std::vector<SoundData> snapSounds);

    /// The player's switch; setting it saves it.
    bool Enabled() const;
    void SetEnabled(bool enabled);

    void PlaySound(const SoundData& soundData);
    /// None while the switch is off.
    std::optional<SoundData> TryFindSound(SoundType type) const;

    void PlaySpongeDropSound() { Play(SoundType::SpongeDrop); }
    void PlaySpongeJumpSound() { Play(SoundType::SpongeJump); }
    void PlayStampSound() { Play(SoundType::Stamp); }
    void PlayCutSound() { Play(SoundType::Cut); }
    /// The snaps take turns, so that a row of bands does not sound mechanical.
    void PlayBandReleaseSound();

    /// Sounds need no preparation for a level.
    void StartLevel() {}

private:
    void Play(SoundType type);

    Ref<Engine::AudioSource> _audioSource;
    std::vector<SoundData> _sounds;
    std::vector<SoundData> _snapSounds;
    IO::GameData& _gameData;
    std::size_t _snapIndex = 0;
};

/// With the sounds of configs/sounds.json.
SoundController& MakeSoundController(GameObject& parent);

} // namespace Gameplay::Core::Controllers
