/*
 * Takes the place of the haptics service: its flags decide what it claims to support, and calls to
 * play or stop add a line to `played`, in order. Tests set the flags and compare the lines.
 */
#pragma once

#include "services/haptics/haptics.hpp"
#include "services/services.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

/// Haptics that note what they are told to play.
struct RecordingHaptics final : Services::IHaptics {
    /// Makes one the running app's service.
    static RecordingHaptics& Provide() {
        // The service registry takes ownership, so the reference is good only while this object
        // stays registered.
        Services::Provide<IHaptics>(std::make_unique<RecordingHaptics>());
        return static_cast<RecordingHaptics&>(Services::Get<IHaptics>());
    }

    bool IsEnabled() const override { return enabled; }
    bool InitializeClipPlayer() override { return playsClips; }
    bool IsRumbleConnected() const override { return hasRumble; }
    bool SupportsMaximumAmplitudePattern() const override { return playsPatterns; }

    void LoadClip(const std::string& bytes) override { clip = bytes; }
    void SetLooping(bool loop) override { looping = loop; }
    // `looping` starts out true, so this notes "loop" until `SetLooping(false)`.
    void PlayClip() override { played.emplace_back(looping ? "loop" : "clip"); }
    void PlayMaximumAmplitudePattern(const std::vector<float>& times) override {
        // Times of 0.1 and 0.25 are noted as "pattern 0.1 0.25".
        played.push_back(fmt::format("pattern {}", fmt::join(times, " ")));
    }
    void PlayPreset(Services::HapticPreset preset) override {
        // The preset's number is the index, so these names have to follow the order of the enum.
        played.emplace_back(std::array{"soft", "light", "medium", "success"}[static_cast<int>(preset)]);
    }
    void PlayConstant(float amplitude, float frequency, float duration) override {
        played.push_back(fmt::format("constant {} {} {}", amplitude, frequency, duration));
    }
    void Stop() override { played.emplace_back("stop"); }

    bool enabled = true;
    bool playsClips = true;
    bool hasRumble = false;
    bool playsPatterns = false;
    bool looping = true;
    std::string clip;
    std::vector<std::string> played;
};
