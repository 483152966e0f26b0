/*
 * Shows a banner after a lost level, with a text picked in turn from a configured list. The list
 * is read once, when the banner is built, and the position in it lives as long as the component.
 */
#include "game/screens/level_fail_area.hpp"

#include "toolkit/kit/pop_in_animation.hpp"
#include "toolkit/kit/widgets.hpp"
#include "engine/assets/resources.hpp"

namespace UI {
namespace {

std::vector<std::string> LoadFailTerms() {
    const Engine::JsonReader json = Engine::Resources::LoadJson("configs/results.json")["fail_texts"];
    auto terms = json.As<std::vector<std::string>>();
    // `Activate` takes a remainder by the number of terms, so an empty list has to be reported
    // here, before it can lead to a division by zero.
    if (terms.empty()) {
        json.Fail("needs at least one term");
    }
    return terms;
}

} // namespace

LevelFailArea::LevelFailArea(std::vector<std::string> failTextsKeys, Engine::LocalizedText& failText)
    : _failTextsKeys(std::move(failTextsKeys)), _failText(failText) {}

void LevelFailArea::Activate() {
    // The index grows after use and wraps by the remainder: three terms come up as 0, 1, 2, 0. A
    // single term repeats.
    _failText->SetTerm(_failTextsKeys[_currentTextIndex++ % _failTextsKeys.size()]);
    Object().SetActive(true);
}

LevelFailArea& MakeLevelFailArea(GameObject& parent) {
    // Under the target card, so that the player can compare the sponge with it.
    RectTransform& banner = AddRect(parent, "level_fail").At(Anchor::Top, {0, -596}, {700, 140});
    Kit::MakeGlossyCard(banner, Kit::Palette().coral);
    banner.Add<Kit::PopInAnimation>(0.4f);
    Engine::LocalizedText& text = Kit::MakeLabel(AddRect(banner, "text").Stretch({40, 26, 40, 14}), "",
                                                 Kit::TitleText(Engine::Colors::White));
    return banner.Add<LevelFailArea>(LoadFailTerms(), text);
}

} // namespace UI
