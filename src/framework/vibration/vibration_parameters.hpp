#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class JsonReader;
}

namespace ExQiv::Vibration {

enum class VibrationType { Light, Medium, Heavy };

/// The shape of one vibration: its amplitude at points in time.
struct VibrationParameters {
    /// Seconds.
    std::vector<float> time;
    std::vector<float> amplitude;

    static VibrationParameters Read(const Engine::JsonReader& json);

    bool IsInvalid() const { return time.size() != amplitude.size(); }

    /// The clip for the haptics service, or none when the clip template is missing. A time without an
    /// amplitude is left out.
    std::optional<std::string> ToClip() const;
};

} // namespace ExQiv::Vibration
