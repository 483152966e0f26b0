#pragma once

#include "services/browser/browser.hpp"

namespace Services::Local {

/// Writes each address to the event log and, when a person is playing, hands it to the system.
class LocalBrowser final : public IBrowser {
public:
    explicit LocalBrowser(bool opensPages) : _opensPages(opensPages) {}

    bool Open(const std::string& url) override;

private:
    bool _opensPages;
};

} // namespace Services::Local
