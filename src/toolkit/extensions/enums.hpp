#pragma once

#include "toolkit/extensions/strings.hpp"
#include "engine/core/type_name.hpp"

#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <vector>

// C++ can't list the values of an enumeration, so one that is used here has a function beside it:
//
//     EnumMembers<Side> MembersOf(Side) { return {{Side::Left, "Left"}, {Side::Right, "Right"}}; }
namespace Extensions {

template <class T>
struct EnumMember {
    T value;
    std::string_view name;
};

template <class T>
using EnumMembers = std::vector<EnumMember<T>>;

/// In ascending order of value. Throws for a type that is no enumeration.
template <class T>
EnumMembers<T> SortedMembers() {
    if constexpr (std::is_enum_v<T>) {
        EnumMembers<T> members = MembersOf(T());
        std::ranges::sort(members, {}, &EnumMember<T>::value);
        return members;
    } else {
        throw std::invalid_argument("Argument " + Engine::FullTypeName(typeid(T)) + " is not an Enum");
    }
}

/// The value of that name, in any case. Throws when there is none.
template <class T>
T ToEnum(std::string_view value) {
    for (const EnumMember<T>& member : SortedMembers<T>()) {
        if (EqualsIgnoringCase(member.name, value)) {
            return member.value;
        }
    }
    throw std::invalid_argument(fmt::format("\"{}\" is no {}", value, Engine::FullTypeName(typeid(T))));
}

/// The last value stays; one that is not declared gives the first.
template <class T>
T Next(T source) {
    const EnumMembers<T> members = SortedMembers<T>();
    const auto found = std::ranges::find(members, source, &EnumMember<T>::value);
    const auto next = found == members.end() ? members.begin() : found + 1;
    return next == members.end() ? source : next->value;
}

/// The first value stays, and so does one that is not declared.
template <class T>
T Previous(T source) {
    const EnumMembers<T> members = SortedMembers<T>();
    const auto found = std::ranges::find(members, source, &EnumMember<T>::value);
    return found == members.begin() || found == members.end() ? source : (found - 1)->value;
}

} // namespace Extensions
