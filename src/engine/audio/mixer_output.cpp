#include "engine/audio/mixer_output.hpp"

#include "engine/core/debug.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

namespace Engine {
namespace {

constexpr int SampleRate = 44100;
/// About 12 ms: a snap must be heard as it is seen.
constexpr int BufferSamples = 512;
/// A sound that is cut off in mid-wave clicks.
constexpr int FadeOutMilliseconds = 25;

bool OpenDevice() {
    // Asked for a sound card that isn't there, ALSA fills the terminal with complaints.
    if (std::error_code ignored; !std::filesystem::exists("/dev/snd", ignored)) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire", SDL_HINT_DEFAULT);
    }
    return Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) == 0;
}

} // namespace

MixerOutput::MixerOutput() : _hasDevice(OpenDevice()) {
    if (_hasDevice) {
        Mix_AllocateChannels(ChannelCount);
    }
}

MixerOutput::~MixerOutput() {
    _samples.clear();
    if (_hasDevice) {
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioOutput::Voice MixerOutput::Play(const AudioClip& clip, float volume) {
    ++_lastVoice;
    Mix_Chunk* samples = _hasDevice ? Samples(clip) : nullptr;
    if (const int channel = samples ? Mix_GroupAvailable(-1) : -1; channel >= 0) {
        Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
        Mix_PlayChannel(channel, samples, 0);
        _voices.at(channel) = _lastVoice;
    }
    return _lastVoice;
}

void MixerOutput::Stop(Voice voice) {
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (_voices[channel] == voice) {
            Mix_FadeOutChannel(channel, FadeOutMilliseconds);
        }
    }
}

Mix_Chunk* MixerOutput::Samples(const AudioClip& clip) {
    const auto [entry, isNew] = _samples.try_emplace(clip.file);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(clip.file.c_str()), Mix_FreeChunk);
        if (!entry->second) {
            Debug::LogError(clip.file.string() + ": " + Mix_GetError());
        }
    }
    return entry->second.get();
}

} // namespace Engine
