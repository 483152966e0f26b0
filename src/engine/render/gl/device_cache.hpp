#pragma once

#include <map>
#include <memory>

namespace Engine {

/// The device's copies of meshes or textures, each kept for as long as its source lives.
template <class Source, class Copy>
class DeviceCache final {
public:
    /// The copy, made or brought up to date now.
    Copy& Get(const std::shared_ptr<Source>& source) {
        Copy& copy = _copies[source];
        copy.Refresh(*source);
        return copy;
    }

    void FreeDropped() {
        std::erase_if(_copies, [](const auto& entry) { return entry.first.expired(); });
    }

private:
    std::map<std::weak_ptr<Source>, Copy, std::owner_less<>> _copies;
};

} // namespace Engine
