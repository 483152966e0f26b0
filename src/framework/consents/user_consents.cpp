/*
 * Forwards each question and request about consent to the one `UserConsentManager`. Nothing is
 * cached here, so an answer reflects the manager's state at the time of the call. The two routines
 * suspend until the task of their window completes.
 */
#include "framework/consents/user_consents.hpp"

#include "services/consent/user_consent_manager.hpp"

namespace ExQiv::Core::Consents::UserConsents {

using UCM::UserConsentManager;

bool HasUserConsent() {
    return UserConsentManager::Instance().GdprConsent();
}

bool NeedShowCMPButton() {
    return UserConsentManager::Instance().NeedShowCmpButton();
}

Routine ShowGDPREnumerator() {
    co_await UserConsentManager::Instance().ShowGdpr(true, std::nullopt).Completion();
}

Routine ShowCMPEnumerator() {
    co_await UserConsentManager::Instance().ShowCmpFromSettings().Completion();
}

void RemoveGDPRConsent() {
    UserConsentManager::Instance().RemoveConsent();
}

} // namespace ExQiv::Core::Consents::UserConsents
