/*
 * Awaits the shared identity request, then either passes the identifier on or logs why there is
 * none.
 */
#include "framework/core/request_app_id.hpp"

#include "framework/identity/application_identity.hpp"
#include "framework/logging/log.hpp"

namespace ExQiv::Core {

// The arguments are taken by value so that they live in the routine's own frame while it waits.
Routine RequestAppID(std::string logModule, std::function<void(const std::string&)> setUserId) {
    const auto request = ApplicationIdentity::RequestAsync();
    co_await request.Completion();
    if (const auto& identity = request.Result(); identity.isSuccess) {
        setUserId(identity.result);
        Log::Info(logModule, "Application Id: " + identity.result);
    } else {
        Log::Error(logModule, "Something went wrong : " + identity.message);
    }
}

} // namespace ExQiv::Core
