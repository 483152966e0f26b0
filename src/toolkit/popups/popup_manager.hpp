#pragma once

#include "toolkit/popups/utility.hpp"

#include <map>
#include <typeindex>
#include <vector>

namespace LumoGames::PopupSystem::Scripts {

/// Makes popups by their class, one of each at a time, keeps them on a stack and destroys them when they have
/// closed.
class PopupManager final : public Engine::Component {
public:
    /// The popups become children of `container`.
    explicit PopupManager(GameObject& container) : _container(container) {}

    /// `build` makes a `T` of the inactive rectangle that it is given.
    template <class T>
        requires std::derived_from<T, PopupOf<T>>
    void AddTemplate(std::function<T&(GameObject& root)> build) {
        _popups[typeid(T)] = std::move(build);
    }

    /// Ignored while there is a `T`; throws when it has no template. Under a popup of a higher priority the
    /// new one waits, and opens when it comes to the top.
    template <class T>
    void Open() {
        Open(typeid(T));
    }

    /// Ignored unless a `T` is on top and not closing already.
    template <class T>
    void Close() {
        Close(typeid(T));
    }

    /// The open or waiting `T`; throws when there is none.
    template <class T>
    T& Get() const {
        return Utility::Get<T>(_activePopupStack);
    }

    Ref<Popup> CurrentPopup() const { return _currentPopup; }
    void SetCurrentPopup(Ref<Popup> popup) { _currentPopup = popup; }
    /// The one that was current when a popup last finished closing, for as long as it exists.
    Ref<Popup> PreviousPopup() const { return _previousPopup; }
    void SetPreviousPopup(Ref<Popup> popup) { _previousPopup = popup; }

    /// Closes or hides the popups on the stack as `popup` asks, and puts it on top.
    void Register(Popup& popup);
    /// Shows a registered popup for the first time.
    void Open(Popup& popup);
    /// Makes the top popup the current one, and shows it if it is hidden or waiting.
    void OpenFromStack();

    // Each tells the popup's class.
    Event<std::type_info> OnOpening;
    Event<std::type_info> OnOpened;
    Event<std::type_info> OnClosing;
    Event<std::type_info> OnClosed;

private:
    void Open(const std::type_info& type);
    void Close(const std::type_info& type);
    Popup& Instantiate(const std::type_info& type);
    void HoldBack(Popup& popup);
    void CloseAll();
    void FinishClosing(Popup& popup);
    Popup* Top();

    Ref<GameObject> _container;
    std::map<std::type_index, std::function<Popup&(GameObject&)>> _popups;
    /// The top is last.
    std::vector<Ref<Popup>> _activePopupStack;
    Ref<Popup> _currentPopup;
    Ref<Popup> _previousPopup;
    bool _isClosingAll = false;
};

} // namespace LumoGames::PopupSystem::Scripts
