/*
 * Builds the row of stars and keeps it filled up to the chosen one. A click repaints the row
 * before `StarSelected` is raised, so its subscribers already find the new selection.
 */
#include "framework/rating/stars.hpp"

#include "toolkit/kit/buttons.hpp"

namespace ExQiv::Rating {

Stars::Stars(Engine::Sprite emptyIcon, Engine::Sprite fullfilledIcon)
    : _emptyIcon(std::move(emptyIcon)), _fullfilledIcon(std::move(fullfilledIcon)) {}

void Stars::Awake() {
    for (GameObject* child : Object().Children()) {
        // Inactive children and those without a `Star` are left out for good, as the list is
        // gathered only here.
        if (Star* star = child->Find<Star>(); star && child->IsActive()) {
            star->Clicked.Subscribe(*this, &Stars::OnStarClicked);
            _stars.emplace_back(*star);
        }
    }
    Select({});
}

void Stars::OnStarClicked(const Ref<Star>& star) {
    Select(star);
    StarSelected.Raise(star);
}

void Stars::Select(Ref<Star> selected) {
    _selectedStar = std::move(selected);
    // No selection gives 0, which leaves every star empty; star 3 fills 1 to 3.
    const int filled = _selectedStar ? _selectedStar->Number() : 0;
    for (const Ref<Star>& star : _stars) {
        star->SetIcon(star->Number() > filled ? _emptyIcon : _fullfilledIcon);
    }
}

Stars& MakeStars(RectTransform& rect) {
    constexpr float pitch = 160;
    constexpr Vec2 size{148};
    for (int number = 1; number <= MaxStars; ++number) {
        // Centres the row on 3, the middle number: the offsets run from -320 to 320.
        const float x = pitch * (float(number) - (MaxStars + 1) / 2.0f);
        RectTransform& cell = AddRect(rect, fmt::format("star_{}", number)).At(Anchor::Center, {x, 0}, size);
        Star& star = cell.Add<Star>(cell.Add<Engine::Image>(Engine::Sprite()), number);
        Kit::MakePressable(cell).Clicked.Subscribe(star, &Star::OnClick);
    }
    // Added after the cells, because `Awake` collects the children present when it runs.
    return rect.Add<Stars>(Engine::Sprite::Load("art/dialogs/star_empty.svg"),
                           Engine::Sprite::Load("art/dialogs/star_full.svg"));
}

} // namespace ExQiv::Rating
