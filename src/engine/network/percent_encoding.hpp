#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// `text` as it may stand in a URL: all but ASCII letters, digits, "-._~" and `alsoKept` becomes "%XX".
std::string PercentEncoded(std::string_view text, std::string_view alsoKept = {});

} // namespace Engine
