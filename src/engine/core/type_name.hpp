#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// With its namespaces, joined by dots: "ExQiv.Core.CoroutinesOwner".
std::string FullTypeName(const std::type_info& type);

/// Without its namespaces: "CoroutinesOwner".
std::string ShortTypeName(const std::type_info& type);

} // namespace Engine
