#pragma once

#include <string>

namespace Services {

/// The device's identifier for advertising, which the player can reset or withhold.
class IAdvertisingIdClient {
public:
    virtual ~IAdvertisingIdClient() = default;

    /// Blocks until it is known; throws when there is none to be had.
    virtual std::string AdvertisingId() = 0;
};

} // namespace Services
