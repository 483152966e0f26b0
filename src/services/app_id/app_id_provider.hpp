#pragma once

#include <functional>
#include <string>

namespace Services {

/// The platform's identifier of this installation of the app.
class IAppIdProvider {
public:
    using Callback = std::function<void(const std::string&)>;

    virtual ~IAppIdProvider() = default;

    /// Calls one of the two on the main thread, or never answers.
    virtual void GetAppId(Callback onSuccess, Callback onError) = 0;
};

} // namespace Services
