#pragma once

#include "support/app_test.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"

/// An app whose UI takes touches, and a finger to touch it with. Each move of the finger takes a frame.
class UiTest : public AppTest {
protected:
    UiTest() { GameObject::Create("events").Add<Engine::EventSystem>(); }

    void Press(Vec2 pixel) { Touch({Engine::PointerEvent::Kind::Press, pixel}); }
    void Move(Vec2 pixel) { Touch({Engine::PointerEvent::Kind::Move, pixel}); }
    void Release(Vec2 pixel) { Touch({Engine::PointerEvent::Kind::Release, pixel}); }

    void Tap(Vec2 pixel) {
        Press(pixel);
        Release(pixel);
    }
    void Tap(const Engine::Component& widget) { Tap(widget.Rect().ScreenArea().Center()); }

    /// The topmost first.
    static std::vector<std::string> TappableNames() {
        std::vector<std::string> names;
        for (const Engine::Widget& widget : Engine::EventSystem::Current()->TappableWidgets()) {
            names.push_back(widget.name);
        }
        return names;
    }

private:
    void Touch(Engine::PointerEvent event) {
        Engine::Input::Post(event);
        Step();
    }
};
