#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace ExQiv::Advertisement::Gadsme {

/// The remote entries of one kind of ad object.
template <class T>
class GadsmeAdsConfigs final {
public:
    explicit GadsmeAdsConfigs(std::vector<T> configs = {}) : _configs(std::move(configs)) {}

    /// The first entry of exactly this identifier.
    std::optional<T> TryGetConfig(std::string_view identifier) const {
        const auto found = std::ranges::find(_configs, identifier, &T::adObjectIdentifier);
        return found == _configs.end() ? std::nullopt : std::optional(*found);
    }

private:
    std::vector<T> _configs;
};

} // namespace ExQiv::Advertisement::Gadsme
