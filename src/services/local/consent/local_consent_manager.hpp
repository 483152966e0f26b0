#pragma once

#include "services/consent/user_consent_manager.hpp"
#include "services/local/consent/consent_dialogs.hpp"

namespace Services::Local {

/// Asks in dialogs of the game's own look and language, and keeps the answers in the preferences. Consent
/// counts as given only while every purpose is allowed.
class LocalConsentManager final : public UCM::UserConsentManager, public Engine::Owner {
public:
    LocalConsentManager();

    void StartFlow(Action onFlowFinished) override;

    bool GdprConsent() const override;
    bool NeedShowCmpButton() const override;

    Task ShowGdpr(bool fromSettings, std::optional<std::string> languageCode) override;
    Task ShowCmpFromSettings() override;

    void RemoveConsent() override;

private:
    Routine RunFlow(Action onFlowFinished);
    void SetAll(bool isAllowed);
    void Store() const;

    std::string _version;
    std::vector<ConsentPurpose> _purposes;
    bool _isReady = false;
};

} // namespace Services::Local
