/*
 * Keeps a yes or no for each purpose in `_purposes` and mirrors it to the preferences, where a yes
 * is a present key and a no an absent one. The constructor restores the answers, and `StartFlow`
 * asks only if none is on record. Both dialogs end alike: they change `_purposes`, call `Store`,
 * then complete the task that the caller got.
 */
#include "services/local/consent/local_consent_manager.hpp"

#include "services/consent/user_consent_settings.hpp"
#include "services/local/answer_later.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/debug.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/text/localization.hpp"

namespace Services::Local {
namespace {

namespace Localization = Engine::Localization;
namespace Preferences = Engine::Preferences;

constexpr const char* ConsentKey = "cons";
constexpr const char* CmpShownKey = "conscmp";
/// A refusal leaves no `ConsentKey`, so this is what keeps the question from coming back.
constexpr const char* AnsweredKey = "cons_answered";

std::string KeyOf(const ConsentPurpose& purpose) {
    return "cons_purpose_" + purpose.id;
}

// A flag is either 1 or absent, so `HasKey` and `GetInt(key) > 0` agree about it.
void SetFlag(const std::string& key, bool isSet) {
    if (isSet) {
        Preferences::SetInt(key, 1);
    } else {
        Preferences::DeleteKey(key);
    }
}

} // namespace

LocalConsentManager::LocalConsentManager() {
    using UCM::UserConsentSettings;
    const auto settings = Engine::Resources::Load<UserConsentSettings>(
        std::string(UserConsentSettings::ResourcePath) + ".json");
    const Engine::JsonReader terms = Engine::Resources::LoadJson("UserConsentLocalization.json");
    for (const std::string& id : settings.purposes) {
        ConsentPurpose& purpose = _purposes.emplace_back(id, terms.Get<std::string>(id));
        // Full consent also covers a purpose without a key of its own, such as one that joined the
        // settings after the player agreed.
        purpose.isAllowed = GdprConsent() || Preferences::HasKey(KeyOf(purpose));
    }
    _version = settings.version;
}

void LocalConsentManager::StartFlow(Action onFlowFinished) {
    Engine::Debug::Log("[UserConsentManager] v." + _version);
    StartRoutine(*this, RunFlow(std::move(onFlowFinished)));
}

Routine LocalConsentManager::RunFlow(Action onFlowFinished) {
    co_await Latency();
    _isReady = true;
    if (!GdprConsent() && !Preferences::HasKey(AnsweredKey)) {
        // Waits for the answer, so `onFlowFinished` runs only after it has been stored.
        co_await ShowGdpr(false, std::nullopt).Completion();
        // The first question is also the front page of the choices.
        SetFlag(CmpShownKey, true);
    }
    onFlowFinished();
}

bool LocalConsentManager::GdprConsent() const {
    return Preferences::GetInt(ConsentKey) > 0;
}

bool LocalConsentManager::NeedShowCmpButton() const {
    // After a full refusal no purpose is allowed, and the button stays away although the choices
    // have been shown.
    return _isReady && std::ranges::any_of(_purposes, &ConsentPurpose::isAllowed) &&
           Preferences::HasKey(CmpShownKey);
}

Task LocalConsentManager::ShowGdpr(bool fromSettings, std::optional<std::string> languageCode) {
    const Task closed;
    // The dialog covers all else, so the whole app may speak its language until it has closed.
    const std::string appLanguage = Localization::Language();
    Localization::SetLanguage(languageCode.value_or(appLanguage));
    // The first question shows no current answer; from the settings, a refusal shows as false
    // rather than as none.
    const std::optional<bool> current = fromSettings ? std::optional(GdprConsent()) : std::nullopt;
    ShowConsentDialog(current, [this, closed, appLanguage](bool isGiven) {
        Localization::SetLanguage(appLanguage);
        SetAll(isGiven);
        Store();
        closed.Complete(true);
    });
    return closed;
}

Task LocalConsentManager::ShowCmpFromSettings() {
    const Task closed;
    SetFlag(CmpShownKey, true);
    ShowChoicesDialog(_purposes, [this, closed](const std::vector<ConsentPurpose>& choices) {
        // Closing without saving returns the same list, so `Store` then writes the same purposes
        // again.
        _purposes = choices;
        Store();
        closed.Complete(true);
    });
    return closed;
}

void LocalConsentManager::RemoveConsent() {
    SetAll(false);
    Store();
    // Must follow `Store`, which sets this flag; the other way round, the next flow would not ask
    // again.
    SetFlag(AnsweredKey, false);
}

void LocalConsentManager::SetAll(bool isAllowed) {
    for (ConsentPurpose& purpose : _purposes) {
        purpose.isAllowed = isAllowed;
    }
}

void LocalConsentManager::Store() const {
    // With two of three purposes allowed, `ConsentKey` is deleted while two purpose keys remain,
    // and the next start restores just those two.
    SetFlag(ConsentKey, std::ranges::all_of(_purposes, &ConsentPurpose::isAllowed));
    for (const ConsentPurpose& purpose : _purposes) {
        SetFlag(KeyOf(purpose), purpose.isAllowed);
    }
    SetFlag(AnsweredKey, true);
}

} // namespace Services::Local
