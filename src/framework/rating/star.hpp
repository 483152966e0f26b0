/*
 * One star of the row: it holds its number and image, and passes a click on as an event carrying
 * itself, so one handler can serve the whole row.
 */
#pragma once

#include "engine/ui/image.hpp"

namespace ExQiv::Rating {

class Star final : public Engine::Component {
public:
    Star(Engine::Image& starImage, int number) : _starImage(starImage), _number(number) {}

    /// From 1, along the row.
    int Number() const { return _number; }
    void SetIcon(const Engine::Sprite& icon) { _starImage->SetSprite(icon); }

    void OnClick() { Clicked.Raise(*this); }

    Event<Ref<Star>> Clicked;

private:
    Ref<Engine::Image> _starImage;
    int _number;
};

} // namespace ExQiv::Rating
