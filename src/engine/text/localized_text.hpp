#pragma once

#include "engine/scene/component.hpp"
#include "engine/text/localization.hpp"

namespace Engine {

class Text;

/// Keeps the `Text` on its object showing a term in the current language.
class LocalizedText final : public Component {
public:
    /// An empty term shows nothing.
    explicit LocalizedText(std::string term = {}) : _term(std::move(term)) {}

    const std::string& Term() const { return _term; }
    void SetTerm(std::string term);

    /// Fills the text's "{name}"; the name of "{0}" is "0".
    template <class T>
    void SetParameter(const std::string& name, const T& value) {
        _parameters[name] = fmt::to_string(value);
        Refresh();
    }

    Text& Label() const;

private:
    void Awake() override;
    void Refresh();

    std::string _term;
    Localization::Parameters _parameters;
};

} // namespace Engine
