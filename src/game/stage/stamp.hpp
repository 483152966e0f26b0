#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"

namespace Engine {
class JsonReader;
struct Outline;
} // namespace Engine

/// How a stamp is put together, from the rubber up to the knob.
struct StampDesign {
    enum class Section { Plate, Round, Star };

    /// A cross-section swept along a profile.
    struct Piece {
        /// `Plate` is the sponge's outline; the others have a radius of 1.
        Section section = Section::Round;
        /// The section's scale and its height, from the bottom up. A last scale of 0 closes the piece.
        std::vector<Vec2> profile;
        /// How often the profile's corners are cut off.
        int rounding = 0;
        Color color;
        float gloss = 0;
        /// The strength of the wood's grain, from 0 to 1.
        float grain = 0;

        static Piece Read(const Engine::JsonReader& json);
    };

    std::vector<Piece> pieces;
    Color shadowColor;

    static StampDesign Read(const Engine::JsonReader& json);
};

/// The root of a stamp's model, which lies in the middle of the rubber's face. It keeps the stamp's shadow
/// on what lies below.
class Stamp final : public Engine::Component {
public:
    explicit Stamp(GameObject& shadow) : _shadow(shadow) {}

private:
    void LateUpdate() override;

    Ref<GameObject> _shadow;
};

Stamp& MakeStamp(GameObject& parent, const StampDesign& design, const Engine::Outline& plate);
