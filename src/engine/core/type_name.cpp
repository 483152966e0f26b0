/*
 * Turns a type's demangled name into a dotted one, and cuts that after the last dot for the short
 * form.
 */
#include "engine/core/type_name.hpp"

#include "engine/core/demangled.hpp"

namespace Engine {

std::string FullTypeName(const std::type_info& type) {
    std::string name = Demangled(type.name());
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
        name.replace(at, 2, ".");
    }
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Without a dot `rfind` gives `npos`, which wraps to 0 when 1 is added, so the whole name
    // stays.
    return name.substr(name.rfind('.') + 1);
}

} // namespace Engine
