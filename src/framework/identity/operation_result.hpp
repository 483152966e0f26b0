/*
 * Carries success or failure as a plain value, so that callers check a flag instead of catching
 * exceptions.
 */
#pragma once

#include "engine/core/bool_text.hpp"

#include <fmt/format.h>

#include <string>

namespace Kelvro::Common::Async::Operations {

struct OperationResult {
    bool isSuccess = false;
    std::string message;

    static OperationResult Success() { return {true, ""}; }

    bool operator==(const OperationResult&) const = default;

    std::string ToString() const {
        return fmt::format("IsSuccess: {}, Message: {}", Engine::BoolText(isSuccess), message);
    }
};

// Check `isSuccess` before using `result`: a failure holds a default `T`, which for a string is
// just empty text. `T` must therefore be default constructible.
template <class T>
struct OperationResultOf {
    T result{};
    bool isSuccess = false;
    std::string message;

    static OperationResultOf Success(T value) { return {std::move(value), true, ""}; }
    static OperationResultOf Failure(std::string why) { return {T{}, false, std::move(why)}; }

    // Compares the message too, so two failures with different reasons are not equal.
    bool operator==(const OperationResultOf&) const = default;

    std::string ToString() const {
        // Doubled braces print as single ones.
        return fmt::format("OperationResult {{ IsSuccess = {}, Message = {}, Result = {} }}",
                           Engine::BoolText(isSuccess), message, result);
    }
};

} // namespace Kelvro::Common::Async::Operations
