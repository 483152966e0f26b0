#pragma once

#include "services/mediation/banner_position.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"

namespace Services::Local {

/// The banner of the local mediation: a strip along one edge of the safe area.
class BannerStrip final : public Engine::Component {
public:
    /// In units of the UI.
    static constexpr Vec2 Size{960, 150};

    BannerStrip(RectTransform& strip, RectTransform& content, std::vector<Ref<Engine::Image>> pictures,
                Engine::Button& button);

    void SetPosition(BannerPosition position);
    /// Shows the pictures from this number on.
    void ShowPictures(int first);
    /// Of the ad itself, in pixels.
    Engine::Area ScreenArea() const { return _content->ScreenArea(); }

    Event<>& Clicked() const { return _button->Clicked; }

private:
    void Update() override { SetPosition(_position); }

    Ref<RectTransform> _strip;
    Ref<RectTransform> _content;
    std::vector<Ref<Engine::Image>> _pictures;
    Ref<Engine::Button> _button;
    BannerPosition _position = BannerPosition::BottomCenter;
};

/// Hidden until its object is activated.
BannerStrip& MakeBannerStrip(GameObject& parent, Color background);

} // namespace Services::Local
