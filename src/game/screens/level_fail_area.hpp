#pragma once

#include "engine/text/localized_text.hpp"

#include <vector>

namespace UI {

/// A word of comfort after a lost level, another one each time.
class LevelFailArea final : public Engine::Component {
public:
    /// `failTextsKeys` are terms; there is at least one.
    LevelFailArea(std::vector<std::string> failTextsKeys, Engine::LocalizedText& failText);

    void Activate();
    void Deactivate() { Object().SetActive(false); }

private:
    std::vector<std::string> _failTextsKeys;
    Ref<Engine::LocalizedText> _failText;
    std::size_t _currentTextIndex = 0;
};

LevelFailArea& MakeLevelFailArea(GameObject& parent);

} // namespace UI
