/*
 * Compares the texts of each supported language with the English ones, read straight from the
 * locale files into maps. The terms and placeholders have to match, no text may be empty, and the
 * fonts must have its glyphs.
 */
#include "support/app_test.hpp"
#include "engine/assets/resources.hpp"
#include "engine/text/fonts.hpp"
#include "engine/text/localization.hpp"

#include <set>

namespace {

using namespace Engine;
using Locales = AppTest;
using Texts = std::map<std::string, std::string>;

Texts Read(std::string_view language) {
    Texts texts;
    for (const auto& [term, text] : Resources::LoadJson(fmt::format("locales/{}.json", language)).Members()) {
        texts[term] = text.As<std::string>();
    }
    return texts;
}

/// A brace that is never closed counts too, with all that follows it.
std::multiset<std::string> Placeholders(const std::string& text) {
    // A multiset lets a translation reorder its placeholders, but not drop or repeat one.
    std::multiset<std::string> found;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        // The closing brace is left out: "{0} of {1}" gives "{0" and "{1".
        found.insert(text.substr(open, text.find('}', open) - open));
    }
    return found;
}

TEST_F(Locales, EveryLanguageHasTheEnglishTermsAndPlaceholdersAndCanBeDrawn) {
    const Texts english = Read("en");
    for (const std::string_view language : Localization::Languages) {
        // The faces that draw a text depend on its language.
        Localization::SetLanguage(language);
        Texts texts = Read(language);
        for (const auto& [term, original] : english) {
            SCOPED_TRACE(fmt::format("{} in {}", term, language));
            // A term that the language lacks becomes an empty string here, which the next check
            // reports.
            const std::string text = texts[term];
            texts.erase(term);
            EXPECT_NE(text, "");
            EXPECT_EQ(Placeholders(text), Placeholders(original));
            EXPECT_TRUE(Fonts::HasAllGlyphs(text)) << text;
        }
        EXPECT_THAT(texts, testing::IsEmpty()) << language << " has terms that English lacks";
    }
}

} // namespace
