#pragma once

#include "devtools/debug/debug_canvas.hpp"
#include "framework/core/mono_singleton.hpp"
#include "engine/gui/full_screen.hpp"

#include <optional>

namespace ExQiv::Core::UI::Debugging {

/// A full-screen window for developers, of which there is one for each `T`. It is shown while its object is
/// active, and starts hidden.
template <class T>
class DebugWindow : public Engine::Component {
public:
    static T& Instance() { return MonoSingleton<T>::Instance(); }

    Debugging::DebugCanvas& DebugCanvas() const { return *_canvas; }

    virtual T& Show(std::optional<int> canvasSortOrder = {}) {
        Object().SetActive(true);
        if (canvasSortOrder) {
            _canvas->SetSortingOrder(*canvasSortOrder);
        }
        return Self();
    }

    T& Hide() {
        Object().SetActive(false);
        return Self();
    }

    void OnBackButtonClicked() { Hide(); }

protected:
    T& Self() { return static_cast<T&>(*this); }

private:
    virtual std::string Title() const = 0;
    virtual void DrawContent() = 0;

    void Awake() override {
        Hide();
        _canvas = Object().template Add<Debugging::DebugCanvas>([this] { Draw(); });
    }

    void Draw() {
        if (Engine::Gui::FullScreen(Title(), [this] { DrawContent(); })) {
            OnBackButtonClicked();
        }
    }

    Ref<Debugging::DebugCanvas> _canvas;
};

} // namespace ExQiv::Core::UI::Debugging
