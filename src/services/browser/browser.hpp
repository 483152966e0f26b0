#pragma once

#include <string>

namespace Services {

/// The system's web browser.
class IBrowser {
public:
    virtual ~IBrowser() = default;

    /// Tells whether the page was opened, and logs why it was not.
    virtual bool Open(const std::string& url) = 0;
};

} // namespace Services
