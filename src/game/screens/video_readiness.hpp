#pragma once

#include "framework/advertisement/rewarded.hpp"

namespace UI {

/// Whether a rewarded video was loaded when a button last looked.
class VideoReadiness final {
public:
    bool IsReady() const { return _isReady; }

    /// Looks again, and tells whether that has changed.
    bool Refresh() {
        const bool isReady = ExQiv::Advertisement::Advertising::Rewarded::IsLoaded();
        return std::exchange(_isReady, isReady) != isReady;
    }

private:
    bool _isReady = false;
};

} // namespace UI
