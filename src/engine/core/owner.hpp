#pragma once

#include <memory>

namespace Engine {

/// Tells whether an `Owner` is still there, without keeping it alive.
class Lifetime {
public:
    Lifetime() = default;

    bool IsAlive() const { return !_token.expired(); }
    bool operator==(const Lifetime& other) const {
        return !_token.owner_before(other._token) && !other._token.owner_before(_token);
    }

private:
    friend class Owner;
    explicit Lifetime(std::weak_ptr<void> token) : _token(std::move(token)) {}

    std::weak_ptr<void> _token;
};

/// What subscriptions, tweens, routines and `Ref`s end with. Objects and components are owners;
/// a plain class becomes one by deriving from this, or keeps a `Scope` for work that ends before it does.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Lifetime GetLifetime() const { return Lifetime(_token); }
    bool IsAlive() const { return _token != nullptr; }

protected:
    ~Owner() = default;

    void EndLifetime() { _token.reset(); }
    void BeginLifetime() { _token = std::make_shared<char>(); }

private:
    std::shared_ptr<void> _token = std::make_shared<char>();
};

/// An owner for one stretch of work, such as one attempt at a level.
class Scope final : public Owner {
public:
    /// Ends all that the scope owns, and begins the next stretch.
    void Renew() { BeginLifetime(); }
};

} // namespace Engine
