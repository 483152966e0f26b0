/*
 * Captures the call stack with `backtrace` as raw return addresses, and leaves the slower search
 * for module and symbol names through `dladdr` to `ToString`.
 */
#include "engine/core/stack_trace.hpp"

#include "engine/core/demangled.hpp"

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <array>
#include <filesystem>

namespace Engine {
namespace {

// Calls further out than this are dropped; `Capture` itself takes one of the places, which leaves
// 31.
constexpr int DeepestTrace = 32;

std::string DescribeCall(const void* returnAddress) {
    // What follows a call that never returns belongs to the next function.
    const char* call = static_cast<const char*>(returnAddress) - 1;
    Dl_info place{};
    if (dladdr(call, &place) == 0) {
        return fmt::format("? ({})", returnAddress);
    }
    // The offset counts from where the module was loaded, so it still fits the binary when the
    // load address changes between runs.
    return fmt::format("{} ({}+{:#x})", place.dli_sname ? Demangled(place.dli_sname) : "?",
                       std::filesystem::path(place.dli_fname).filename().string(),
                       call - static_cast<const char*>(place.dli_fbase));
}

} // namespace

StackTrace StackTrace::Capture() {
    std::array<void*, DeepestTrace> addresses;
    const int depth = backtrace(addresses.data(), DeepestTrace);
    StackTrace trace;
    // The first is this function's own.
    trace._returnAddresses.assign(addresses.begin() + std::min(depth, 1), addresses.begin() + depth);
    return trace;
}

std::string StackTrace::ToString() const {
    std::string text;
    for (const void* address : _returnAddresses) {
        text += (text.empty() ? "" : "\n") + DescribeCall(address);
    }
    return text;
}

} // namespace Engine
