#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Holds one object of each type that is asked for: the state behind every static facade. The running
/// `App` owns the store, so destroying the app forgets all of it, the youngest object first.
class Store final {
public:
    Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    /// Throws when no app is running.
    static Store& Current();

    template <class T>
    T& Get() {
        static constexpr char key = 0;
        return *static_cast<T*>(Find(&key, []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
    }

private:
    using Key = const void*;

    void* Find(Key key, std::shared_ptr<void> (*make)());

    std::recursive_mutex _mutex;
    std::unordered_map<Key, std::shared_ptr<void>> _objects;
    std::vector<Key> _creationOrder;
};

/// The running app's one `T`, made on first use. Any thread may ask.
template <class T>
T& Static() {
    return Store::Current().Get<T>();
}

} // namespace Engine
