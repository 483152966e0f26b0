/*
 * Supplies the remote trigger lists that TriggerList searches, one for the ads and one for their
 * notices, and the switch that allows notices at all.
 */
#include "framework/advertisement/interstitial_triggers.hpp"

#include "framework/parameterization/configs.hpp"
#include "engine/core/store.hpp"

namespace ExQiv::Advertisement::Advertising::Interstitial {
namespace {

using namespace Parameterization;
using Names = std::vector<std::string>;

// Both lists are read together when either is first asked for, so the remote configuration must
// have arrived by then; later changes are not picked up.
struct Lists {
    Names ads = Configs::ReadObject<Names>(ConfigsNames::InterstitialAdsTriggers);
    Names notices = Configs::ReadObject<Names>(ConfigsNames::InterstitialAdsNoticeTriggers);
};

} // namespace

const Names& Triggers::Names() {
    return Engine::Static<Lists>().ads;
}

const Names& Triggers::Notice::Names() {
    return Engine::Static<Lists>().notices;
}

// Unlike the lists, this is read anew on each call.
bool Triggers::Notice::AllowedToShow() {
    return Configs::Read(ConfigsNames::InterstitialAdsNoticeShowAndroid, &ConfigValue::AsJsonBool);
}

} // namespace ExQiv::Advertisement::Advertising::Interstitial
