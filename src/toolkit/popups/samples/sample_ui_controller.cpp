/*
 * Builds a small scene with three popups and drives it from the keyboard. MakeSampleScene
 * registers a template per popup class and adds the controller; the controller then polls the keys
 * in Update and logs what the manager reports. No popup exists until its key is pressed, as the
 * templates are run by the manager on opening.
 */
#include "toolkit/popups/samples/sample_ui_controller.hpp"

#include "toolkit/kit/popup_frame.hpp"
#include "toolkit/popups/background/default_background.hpp"
#include "toolkit/popups/samples/sample_popups.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"

namespace LumoGames::PopupSystem::Examples {
namespace {

using Scripts::PopupManager;

auto Reporter(const std::string& event) {
    // The event name is captured by value, because the returned function outlives this call.
    return [event](const std::type_info& popup) {
        Engine::Debug::Log("[SampleUiController] => PopupManager_" + event + ": " +
                           Engine::FullTypeName(popup));
    };
}

template <class T>
void FollowKeys(PopupManager& manager, const std::string& openKey, const std::string& closeKey) {
    if (Engine::Input::KeyWentDown(openKey)) {
        manager.Open<T>();
    }
    // Tested apart from the opening key, so both can act in the same update, the opening first.
    if (Engine::Input::KeyWentDown(closeKey)) {
        manager.Close<T>();
    }
}

template <class T>
void AddSample(PopupManager& manager, const std::string& title, const std::string& icon, Color color,
               Scripts::Settings settings) {
    settings.hasBackground = true;
    settings.backgroundPrefab = Scripts::Background::MakeDefaultBackground;
    // Copies its captures, since it runs long after AddSample has returned, and again whenever the
    // popup is opened anew.
    manager.AddTemplate<T>([=](GameObject& root) -> T& {
        // Popup::CanvasGroup throws when it finds no group on or under the object, so the root
        // gets one here.
        root.Add<Engine::CanvasGroup>();
        const Kit::PopupFrame frame = Kit::MakePopupFrame(root, {.contentSize = {640, 320}, .color = color});
        frame.title.Label().SetText(title);
        Kit::MakeIcon(AddRect(frame.content, "icon"), icon, color);
        return root.Add<T>(*frame.close, settings);
    });
}

} // namespace

void SampleUiController::Awake() {
    _popupManager->OnOpened.Subscribe(*this, Reporter("OnOpened"));
    _popupManager->OnClosed.Subscribe(*this, Reporter("OnClosed"));
}

void SampleUiController::Update() {
    FollowKeys<SampleOptionsPopup>(*_popupManager, "Q", "W");
    FollowKeys<SamplePausePopup>(*_popupManager, "E", "R");
    FollowKeys<SampleWinPopup>(*_popupManager, "T", "Y");
}

PopupManager& MakeSampleScene() {
    GameObject& canvas = Kit::MakeCanvas("popup_samples", Kit::SortOrder::Popups).Object();
    canvas.Add<Engine::EventSystem>();
    auto& manager = canvas.Add<PopupManager>(canvas);
    AddSample<SampleOptionsPopup>(manager, "Options", "settings", Kit::Palette().plum,
                                  {.disablePopupsUnderneath = true, .backgroundClosable = true});
    AddSample<SamplePausePopup>(manager, "Pause", "timer", Kit::Palette().sky, {});
    // High outranks the default Normal of the other two. Pressing Q while this one is open
    // therefore puts the options below it on the stack, and they open when it has closed.
    AddSample<SampleWinPopup>(manager, "Win", "star", Kit::Palette().leaf,
                              {.priorityLevel = Scripts::PriorityLevel::High, .closePopupsUnderneath = true});
    canvas.Add<SampleUiController>(manager);
    return manager;
}

} // namespace LumoGames::PopupSystem::Examples
