/*
 * Declares a backdrop that fades a single graphic, with the target alpha and the two durations
 * kept together in one struct.
 */
#pragma once

#include "toolkit/popups/background/background_item.hpp"

namespace Engine {
class Graphic;
}

namespace LumoGames::PopupSystem::Scripts::Background {

// With the defaults, opening takes the alpha from 0 to 0.75, so the scene behind stays partly
// visible, and closing takes it back to 0.
struct BackgroundFade {
    float destinationAlphaValue = 0.75f;
    float openAnimDuration = 0.25f;
    float closeAnimDuration = 0.25f;
};

/// A backdrop that dims the screen.
class DefaultBackground final : public BackgroundItem {
public:
    explicit DefaultBackground(Engine::Graphic& backgroundImage, BackgroundFade fade = {});

    void Setup() override;
    void Clear() override;
    void Open(Action closeCallback, Action onOpened) override;
    void Close(Action onClosed) override;

private:
    Ref<Engine::Graphic> _backgroundImage;
    BackgroundFade _fade;
};

/// Fits `Settings::backgroundPrefab`.
BackgroundItem& MakeDefaultBackground(GameObject& parent);

} // namespace LumoGames::PopupSystem::Scripts::Background
