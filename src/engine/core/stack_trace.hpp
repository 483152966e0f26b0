#pragma once

#include <string>
#include <vector>

namespace Engine {

/// The calls that led to a moment, kept as bare addresses: names are looked up only when it is printed.
class StackTrace final {
public:
    static StackTrace Capture();

    /// A line for each call, the innermost first: "function (program+0xOFFSET)". A function that is private
    /// to its file has no name here; `addr2line` finds it by the offset.
    std::string ToString() const;

private:
    std::vector<void*> _returnAddresses;
};

} // namespace Engine
