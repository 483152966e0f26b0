#pragma once

#include <string>

namespace Services {

/// The system's web browser.
class IBrowser {
public:
    virtual ~IBrowser() = default;

    virtual void Open(const std::string& url) = 0;
};

} // namespace Services
