#pragma once

#include "engine/ui/image.hpp"

#include <deque>
#include <set>

namespace CardsCollections::Views {

/// Gets pictures onto the graphics device ahead of their window, by drawing one a frame, unseen. A window
/// that sent all of its own in its first frame would stutter.
class PictureWarmUp final : public Engine::Component {
public:
    explicit PictureWarmUp(Engine::Image& speck) : _speck(speck) {}

    /// Ignores one that it has been given before.
    void Add(const Engine::TexturePtr& texture);

private:
    void Update() override;

    Ref<Engine::Image> _speck;
    std::set<Engine::TexturePtr> _known;
    std::deque<Engine::TexturePtr> _waiting;
};

PictureWarmUp& MakePictureWarmUp(GameObject& canvas);

} // namespace CardsCollections::Views
