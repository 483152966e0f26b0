/*
 * Builds an event parameter by parameter and keeps the names unique; WithParameter returns the
 * event itself, so calls can be chained.
 */
#include "framework/analysis/analytics_event.hpp"

#include <fmt/format.h>

namespace ExQiv::Analysis {

void AnalyticsEvent::AddParameter(Parameter parameter) {
    // Checked before anything is stored, so a refused parameter leaves the event unchanged.
    if (std::ranges::count(_parameters, parameter.Name(), &Parameter::Name) > 0) {
        throw std::invalid_argument("Parameter with name " + parameter.Name() + " already exist.");
    }
    _parameters.push_back(std::move(parameter));
}

AnalyticsEvent& AnalyticsEvent::WithParameter(std::string name, Parameter::Value value) {
    AddParameter({std::move(name), std::move(value)});
    return *this;
}

std::string AnalyticsEvent::ToString() const {
    std::vector<std::string> texts;
    std::ranges::transform(_parameters, std::back_inserter(texts), &Parameter::ToString);
    // Doubled braces print as single ones: { Name : settings, Parameters : { ... } }.
    return fmt::format("{{ Name : {}, Parameters : {{ {} }} }}", _name, fmt::join(texts, ", "));
}

} // namespace ExQiv::Analysis
