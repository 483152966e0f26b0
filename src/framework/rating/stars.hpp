#pragma once

#include "framework/rating/star.hpp"

namespace ExQiv::Rating {

/// The row of the stars among its children, filled up to the one that was tapped. It is empty whenever it
/// comes on screen.
class Stars final : public Engine::Component {
public:
    Stars(Engine::Sprite emptyIcon, Engine::Sprite fullfilledIcon);

    Ref<Star> SelectedStar() const { return _selectedStar; }

    Event<Ref<Star>> StarSelected;

private:
    void Awake() override;
    void OnEnable() override { Select({}); }

    void OnStarClicked(const Ref<Star>& star);
    void Select(Ref<Star> selected);

    Engine::Sprite _emptyIcon;
    Engine::Sprite _fullfilledIcon;
    std::vector<Ref<Star>> _stars;
    Ref<Star> _selectedStar;
};

inline constexpr int MaxStars = 5;

/// The stars "star_1" to "star_5" across `rect`.
Stars& MakeStars(RectTransform& rect);

} // namespace ExQiv::Rating
