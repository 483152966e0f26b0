#pragma once

#include "engine/core/action.hpp"

#include <string>
#include <vector>

namespace LevelEditor {

class Prompts;

/// Carries the shipped defaults of remote values to and from the clipboard, and checks the cards. Each press
/// reads its asset anew.
class ConfigTools final {
public:
    explicit ConfigTools(Prompts& prompts);

    void Draw();

private:
    struct Entry {
        std::string name;
        Action copy;
        /// Saves what it has taken; empty for a record that is only copied.
        Action paste;
    };

    void AddGameRecords();
    void AddFrameworkRecords();
    void DrawEntry(const Entry& entry);
    void DrawCardCheck();

    Prompts& _prompts;
    std::vector<Entry> _entries;
};

} // namespace LevelEditor
