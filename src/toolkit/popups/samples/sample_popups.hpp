/*
 * Gives sample popups a working close button and a log line for each hook, through a template that
 * takes the concrete class. The samples differ by class alone, which is what the manager tells
 * popups apart by.
 */
#pragma once

#include "toolkit/popups/popup.hpp"
#include "engine/core/debug.hpp"
#include "engine/core/type_name.hpp"
#include "engine/ui/button.hpp"

namespace LumoGames::PopupSystem::Examples {

/// A popup with a close button that tells the log of each of its hooks.
template <class T>
class SamplePopup : public Scripts::PopupOf<T> {
public:
    SamplePopup(Engine::Button& closeButton, Scripts::Settings settings)
        : Scripts::PopupOf<T>(std::move(settings)) {
        // Goes through Popup::Close, so the manager decides whether the popup closes. `this->` is
        // needed because the base class depends on `T`.
        closeButton.Clicked.Subscribe(*this, [this] { this->Close(false); });
    }

private:
    void OnOpenBegan() override { Report("OnOpenBegan"); }
    void OnOpened() override { Report("OnOpened"); }
    void OnCloseBegan() override { Report("OnCloseBegan"); }
    void OnClosed() override {
        // The base raises the close listeners, so they run before the hook is logged.
        Scripts::PopupOf<T>::OnClosed();
        Report("OnClosed");
    }

    static void Report(const std::string& hook) {
        Engine::Debug::Log("[" + Engine::ShortTypeName(typeid(T)) + "] => " + hook);
    }
};

class SampleOptionsPopup final : public SamplePopup<SampleOptionsPopup> {
public:
    using SamplePopup::SamplePopup;
};

class SamplePausePopup final : public SamplePopup<SamplePausePopup> {
public:
    using SamplePopup::SamplePopup;
};

class SampleWinPopup final : public SamplePopup<SampleWinPopup> {
public:
    using SamplePopup::SamplePopup;
};

} // namespace LumoGames::PopupSystem::Examples
