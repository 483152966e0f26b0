/*
 * Holds one event parameter as a name and a variant value, and declares the conversions of whole
 * lists for the analytics services. `Value` is the services' own variant type, so a stored value
 * can be handed over without translation. There are no setters: the accessors are const.
 */
#pragma once

#include "services/event_parameter.hpp"

namespace ExQiv::Analysis {

/// A named number or text of an analytics event.
class Parameter final {
public:
    using Value = Services::EventParameter::Value;

    Parameter(std::string name, Value value) : _name(std::move(name)), _value(std::move(value)) {}

    // This and `ValueAsObject` return references into the parameter, valid only while it lives.
    const std::string& Name() const { return _name; }
    const Value& ValueAsObject() const { return _value; }
    std::string ValueAsString() const;
    // A parameter "level" with the value 3 gives "level : 3".
    std::string ToString() const { return _name + " : " + ValueAsString(); }

    /// With its number widened to 64 bits.
    Services::EventParameter ToFirebaseParameter() const;

private:
    std::string _name;
    Value _value;
};

Services::EventParameters ToFirebaseParameters(const std::vector<Parameter>& parameters);
Services::TextParameters ToAppsFlyerParameters(const std::vector<Parameter>& parameters);
Services::EventParameters ToFacebookParameters(const std::vector<Parameter>& parameters);

} // namespace ExQiv::Analysis
