#include "engine/core/store.hpp"

#include <stdexcept>

namespace Engine {
namespace {

// The program's only mutable global: the way from a static facade to the running app.
Store* current = nullptr;

} // namespace

Store::Store() {
    if (current) {
        throw std::logic_error("Only one app can run at a time.");
    }
    current = this;
}

Store::~Store() {
    // The lock is not held while an object dies: it may be waiting for a thread that still uses the store.
    while (true) {
        std::shared_ptr<void> youngest;
        const std::lock_guard lock(_mutex);
        if (_creationOrder.empty()) {
            break;
        }
        youngest = std::move(_objects.extract(_creationOrder.back()).mapped());
        _creationOrder.pop_back();
    }
    current = nullptr;
}

Store& Store::Current() {
    if (!current) {
        throw std::logic_error("No app is running.");
    }
    return *current;
}

void* Store::Find(Key key, std::shared_ptr<void> (*make)()) {
    const std::lock_guard lock(_mutex);
    if (const auto found = _objects.find(key); found != _objects.end()) {
        return found->second.get();
    }
    std::shared_ptr<void> made = make();
    _creationOrder.push_back(key);
    return (_objects[key] = std::move(made)).get();
}

} // namespace Engine
