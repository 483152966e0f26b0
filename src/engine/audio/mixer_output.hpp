#pragma once

#include "engine/audio/audio_output.hpp"

#include <array>
#include <map>
#include <memory>

struct Mix_Chunk;

namespace Engine {

/// The machine's sound device. Without one it stays silent.
class MixerOutput final : public AudioOutput {
public:
    MixerOutput();
    ~MixerOutput() override;

    Voice Play(const AudioClip& clip, float volume) override;
    void Stop(Voice voice) override;

private:
    static constexpr int ChannelCount = 8;

    Mix_Chunk* Samples(const AudioClip& clip);

    bool _hasDevice = false;
    std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> _samples;
    /// What each channel played last.
    std::array<Voice, ChannelCount> _voices{};
    Voice _lastVoice = 0;
};

} // namespace Engine
