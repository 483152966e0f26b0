#pragma once

#include "services/services.hpp"
#include "services/task.hpp"
#include "engine/core/action.hpp"

#include <optional>
#include <string>

namespace UCM {

/// Asks the player for consent to the use of their data, and keeps the answer.
class UserConsentManager {
public:
    virtual ~UserConsentManager() = default;

    static UserConsentManager& Instance() { return Services::Get<UserConsentManager>(); }

    /// Asks whatever has not been answered yet.
    virtual void StartFlow(Action onFlowFinished) = 0;

    virtual bool GdprConsent() const = 0;
    /// Whether there are choices that the consent-management (CMP) screen could change.
    virtual bool NeedShowCmpButton() const = 0;

    // The tasks complete when their window has been closed. Without a `languageCode` it is the app's.
    virtual Services::Task ShowGdpr(bool fromSettings, std::optional<std::string> languageCode) = 0;
    virtual Services::Task ShowCmpFromSettings() = 0;

    /// Forgets the answer, so that the next flow asks again.
    virtual void RemoveConsent() = 0;
};

} // namespace UCM
