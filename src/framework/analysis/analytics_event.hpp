#pragma once

#include "framework/analysis/parameter.hpp"

namespace ExQiv::Analysis {

/// A name, and parameters in the order in which they were added. A boolean travels as the number 1 or 0.
class AnalyticsEvent final {
public:
    explicit AnalyticsEvent(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    const std::vector<Parameter>& Parameters() const { return _parameters; }

    /// Both throw `std::invalid_argument` for a name that the event has already.
    void AddParameter(Parameter parameter);
    AnalyticsEvent& WithParameter(std::string name, Parameter::Value value);

    std::string ToString() const;

private:
    std::string _name;
    std::vector<Parameter> _parameters;
};

} // namespace ExQiv::Analysis
