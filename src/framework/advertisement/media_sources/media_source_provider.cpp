/*
 * Chooses the rule for a named media source, keeps it for the run and passes it on to the
 * advertising code.
 */
#include "framework/advertisement/media_sources/media_source_provider.hpp"

#include "framework/advertisement/advertising.hpp"
#include "framework/parameterization/configs.hpp"
#include "engine/core/store.hpp"

namespace ExQiv::Core::Advertisement::MediaSourceProvider {
namespace {

using namespace Parameterization;
using Rule = ExQiv::Advertisement::MediaSourceAd;

struct State {
    std::optional<Rule> rule;
};

} // namespace

bool HasMediaSource() {
    return Engine::Static<State>().rule.has_value();
}

const std::optional<Rule>& MediaSourceAd() {
    return Engine::Static<State>().rule;
}

void SetMediaSourceParameters(const std::string& mediaSourceName) {
    State& state = Engine::Static<State>();
    // Starting from a default rule means that an unknown name still leaves a value, inactive and
    // named "default" rather than by the name asked for.
    state.rule.emplace();
    const auto rules = Configs::ReadObject<std::vector<Rule>>(ConfigsNames::MediaSourceParameters);
    if (const auto found = std::ranges::find(rules, mediaSourceName, &Rule::mediaSourceName);
        found != rules.end()) {
        // Copied, because the match points into the local list, which is gone when the function
        // returns.
        state.rule = *found;
    }
    ExQiv::Advertisement::Advertising::SetMediaSourceParameters(*state.rule);
}

} // namespace ExQiv::Core::Advertisement::MediaSourceProvider
