#pragma once

#include "toolkit/kit/widgets.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/toggle.hpp"

namespace Kit {

/// Makes any rectangle a button that squashes under the finger.
Engine::Button& MakePressable(RectTransform& rect);

struct IconButton {
    Engine::Button& button;
    Engine::Image& face;
    Engine::Image& icon;
};

/// A round button with a glyph; `Sizes().iconButton` is the usual size.
IconButton MakeIconButton(RectTransform& rect, const std::string& icon, Color tint = Palette().ink,
                          Color face = Palette().cream);

struct TextButton {
    Engine::Button& button;
    /// Its lip follows its colour.
    Engine::Image& face;
    Engine::LocalizedText& label;
    /// Null without one.
    Engine::Image* icon;
};

/// A wide button with a term, and a glyph before it if `icon` names one; `Sizes().textButton` is the usual
/// size. Leaf says yes, sky plays a video, sand declines.
TextButton MakeTextButton(RectTransform& rect, std::string term, Color color = Palette().leaf,
                          const std::string& icon = {});

inline constexpr Vec2 SwitchSize{190, 130};

/// An on/off switch in the middle of `rect`, all of which takes the tap; `SwitchSize` is the least.
Engine::Toggle& MakeSwitch(RectTransform& rect, bool isOn);
/// The same, drawn in the middle of `place`, which lies in `rect`.
Engine::Toggle& MakeSwitch(RectTransform& rect, bool isOn, RectTransform& place);

} // namespace Kit
