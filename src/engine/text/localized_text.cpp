#include "engine/text/localized_text.hpp"

#include "engine/text/text.hpp"

namespace Engine {

void LocalizedText::SetTerm(std::string term) {
    _term = std::move(term);
    Refresh();
}

Text& LocalizedText::Label() const {
    return Object().Get<Text>();
}

void LocalizedText::Awake() {
    Localization::LanguageChanged().Subscribe(*this, &LocalizedText::Refresh);
    Refresh();
}

void LocalizedText::Refresh() {
    Label().SetText(_term.empty() ? "" : Localization::Get(_term, _parameters));
}

} // namespace Engine
