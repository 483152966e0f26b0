/*
 * Converts event parameters into the forms that three services take. Firebase gets numbers widened
 * to 64 bits, AppsFlyer gets each value as text, and Facebook gets the value as it is stored. The
 * list functions keep the order and the number of parameters, so an empty list gives an empty one.
 */
#include "framework/analysis/parameter.hpp"

#include <fmt/format.h>

namespace ExQiv::Analysis {

std::string Parameter::ValueAsString() const {
    // The lambda is compiled for each type that `Value` can hold, so a type added there must be
    // one that fmt can format.
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, _value);
}

Services::EventParameter Parameter::ToFirebaseParameter() const {
    // `get_if` returns null when the variant holds another type, so at most one of the two
    // branches is taken. Widening loses nothing: an int 7 becomes a 64-bit 7, and a float 0.5
    // becomes a double 0.5.
    if (const int* whole = std::get_if<int>(&_value)) {
        return {_name, std::int64_t{*whole}};
    }
    if (const float* number = std::get_if<float>(&_value)) {
        return {_name, double{*number}};
    }
    // What is neither an int nor a float goes through unchanged.
    return {_name, _value};
}

Services::EventParameters ToFirebaseParameters(const std::vector<Parameter>& parameters) {
    Services::EventParameters converted;
    std::ranges::transform(parameters, std::back_inserter(converted), &Parameter::ToFirebaseParameter);
    return converted;
}

Services::TextParameters ToAppsFlyerParameters(const std::vector<Parameter>& parameters) {
    Services::TextParameters converted;
    for (const Parameter& parameter : parameters) {
        converted.emplace_back(parameter.Name(), parameter.ValueAsString());
    }
    return converted;
}

Services::EventParameters ToFacebookParameters(const std::vector<Parameter>& parameters) {
    Services::EventParameters converted;
    for (const Parameter& parameter : parameters) {
        converted.push_back({parameter.Name(), parameter.ValueAsObject()});
    }
    return converted;
}

} // namespace ExQiv::Analysis
