#pragma once

#include "engine/core/owner.hpp"

#include <functional>
#include <string>

namespace Services {

/// The notifications that a server sends.
class IPushMessagingClient {
public:
    using TokenHandler = std::function<void(const std::string& token)>;

    virtual ~IPushMessagingClient() = default;

    /// While `owner` lasts, `handler` is told each token under which this installation is registered.
    virtual void OnTokenReceived(const Engine::Owner& owner, TokenHandler handler) = 0;
};

} // namespace Services
