/*
 * Keeps popups on a stack whose last entry is the top, and mixes open ones with ones that still
 * wait; a waiting popup is one that is not configured yet. Opening builds the popup, then either
 * holds it back by priority or registers and shows it. Closing runs the popup's animation, and
 * FinishClosing then removes it, destroys it and brings up the next from the stack. Callbacks hold
 * the manager by a handle, since an animation may end after it has gone.
 */
#include "toolkit/popups/popup_manager.hpp"

#include "engine/core/bool_text.hpp"
#include "engine/core/debug.hpp"
#include "engine/core/type_name.hpp"
#include "engine/ui/rect_transform.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace LumoGames::PopupSystem::Scripts {
namespace {

using Engine::BoolText;
using Engine::Debug::Log;

PriorityLevel PriorityOf(const Ref<Popup>& popup) {
    // With no popup the rank is None, the lowest, so nothing is held back when there is no current
    // popup.
    return popup ? popup->BaseSettings().priorityLevel : PriorityLevel::None;
}

void LogType(const std::type_info& type) {
    Log("typeof(T) " + Engine::FullTypeName(type));
}

} // namespace

void PopupManager::Open(const std::type_info& type) {
    const bool isStacked = Utility::Find(_activePopupStack, type) != nullptr;
    LogType(type);
    Log(fmt::format("_activePopupStack.Any<T>() {}", BoolText(isStacked)));
    if (isStacked || Utility::Find({&_currentPopup, 1}, type)) {
        return;
    }
    Popup& popup = Instantiate(type);
    // Equal ranks do not wait: a Normal popup opens over a Normal one, but is held back under a
    // High one.
    if (PriorityOf(popup) < PriorityOf(_currentPopup)) {
        HoldBack(popup);
        return;
    }
    Register(popup);
    Open(popup);
}

void PopupManager::Close(const std::type_info& type) {
    Popup* top = Top();
    Log(fmt::format("(_activePopupStack == null || _activePopupStack.Count == 0)  {}", BoolText(!top)));
    LogType(type);
    if (!top || typeid(*top) != type || top->IsClosing()) {
        return;
    }
    OnClosing.Raise(type);
    top->AnimateOut([self = Ref<PopupManager>(*this), top] {
        if (self) {
            self->FinishClosing(*top);
        }
    });
}

void PopupManager::Register(Popup& popup) {
    if (popup.BaseSettings().closePopupsUnderneath) {
        CloseAll();
    } else if (popup.BaseSettings().disablePopupsUnderneath) {
        // Walks a copy, so that a change to the stack during Disable cannot upset the loop.
        for (const auto stack = _activePopupStack; const Ref<Popup>& other : std::views::reverse(stack)) {
            if (other) {
                other->Disable();
            }
        }
    }
    _currentPopup = popup;
    _activePopupStack.push_back(popup);
}

void PopupManager::Open(Popup& popup) {
    // Capturing this by reference is sound because type_info objects live until the program ends.
    const std::type_info& type = typeid(popup);
    const Ref<PopupManager> self = *this;
    popup.Configure([self, &type] {
        if (self) {
            self->Close(type);
        }
    });
    OnOpening.Raise(type);
    popup.AnimateIn([self, &type] {
        if (self) {
            self->OnOpened.Raise(type);
        }
    });
}

void PopupManager::OpenFromStack() {
    Popup* top = Top();
    if (!top || top->IsClosing()) {
        return;
    }
    // Register pushes the popup again. Left on the stack, it would be there twice, and Register
    // could hide or close it as one of those underneath.
    _activePopupStack.pop_back();
    Register(*top);
    if (!top->IsConfigured()) {
        Open(*top);
    } else if (!top->Object().IsActive()) {
        top->Enable();
    }
}

Popup& PopupManager::Instantiate(const std::type_info& type) {
    const auto found = _popups.find(type);
    if (found == _popups.end()) {
        Utility::ThrowNoMatch(type);
    }
    GameObject& root = AddRect(*_container, Engine::ShortTypeName(type));
    // Inactive until it is revealed, so a popup that is held back shows nothing.
    root.SetActive(false);
    Popup& popup = found->second(root);
    popup.Init();
    return popup;
}

void PopupManager::HoldBack(Popup& popup) {
    // Under all that outrank it and under those of its own rank that have waited longer.
    const auto goesFirst = [&popup](const Ref<Popup>& other) {
        return PriorityOf(other) > PriorityOf(popup) ||
               (other && PriorityOf(other) == PriorityOf(popup) && !other->IsConfigured());
    };
    // Inserts below the first match, counted from the bottom. With a High popup H open, a Normal A
    // gives [A, H] and a later Normal B gives [B, A, H], so A opens before B once H has closed.
    _activePopupStack.insert(std::ranges::find_if(_activePopupStack, goesFirst), popup);
}

void PopupManager::CloseAll() {
    // While this is set, FinishClosing does not bring up the next popup, which is about to be
    // closed too. The former value is put back at the end, so a nested call does not clear the
    // flag for the outer one.
    const bool wasClosingAll = std::exchange(_isClosingAll, true);
    for (const auto stack = _activePopupStack; const Ref<Popup>& popup : std::views::reverse(stack)) {
        if (popup && !popup->IsConfigured()) {
            popup->Clear();
        } else if (popup && !popup->IsClosing()) {
            // FinishClosing moves the current popup to `_previousPopup`, so this must name the one
            // being closed.
            _currentPopup = popup;
            popup->Close(true);
        }
        // One that was on its way out already finishes off the stack.
        std::erase(_activePopupStack, popup);
    }
    _isClosingAll = wasClosingAll;
}

void PopupManager::FinishClosing(Popup& popup) {
    // Another popup may have been opened over this one while it was closing.
    const bool wasOnTop = Top() == &popup;
    std::erase(_activePopupStack, Ref<Popup>(popup));
    if (wasOnTop) {
        _previousPopup = std::exchange(_currentPopup, nullptr);
    }
    OnClosed.Raise(typeid(popup));
    popup.Clear();
    // A listener of OnClosed may have opened a popup already; that one then stays current and the
    // stack is left as it is.
    if (wasOnTop && !_isClosingAll && !_currentPopup) {
        OpenFromStack();
    }
}

Popup* PopupManager::Top() {
    // Drops handles whose popup no longer exists, so the last entry left is a live one.
    std::erase(_activePopupStack, nullptr);
    return _activePopupStack.empty() ? nullptr : _activePopupStack.back().Get();
}

} // namespace LumoGames::PopupSystem::Scripts
