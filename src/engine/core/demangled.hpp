#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace Engine {

/// The linker's name for a type or a function, as it is written in C++.
inline std::string Demangled(const char* symbol) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), &std::free);
    return readable ? readable.get() : symbol;
}

} // namespace Engine
