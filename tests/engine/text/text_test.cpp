/*
 * Checks how texts break into lines, shrink to fit their boxes and find their glyphs, and how the
 * language behind them is chosen. The fixture's helpers build a text of size 50 in a box of a
 * given size and return its lines. Changing the language also reaches texts that already exist:
 * their wording, when a LocalizedText sets it, and their measured layout.
 */
#include "support/app_test.hpp"
#include "engine/text/fonts.hpp"
#include "engine/text/localized_text.hpp"
#include "engine/text/text.hpp"

namespace {

using namespace Engine;
using testing::ElementsAre;

class Texts : public AppTest {
protected:
    static Text& Make(const std::string& text, Vec2 size) {
        RectTransform& rect =
            GameObject::Create("text").Add<RectTransform>().At(Anchor::Center, {0, 0}, size);
        return rect.Add<Text>(text, TextStyle{.size = 50});
    }

    static std::vector<std::string> Lines(const std::string& text, float width) {
        std::vector<std::string> lines;
        // The height of 1000 leaves ample room, so only the width decides how the text is broken.
        for (const TextLayout::Line& line : Make(text, {width, 1000}).Layout().lines) {
            lines.push_back(line.text);
        }
        return lines;
    }

    /// Restarts with these files as the only locales.
    void UseLocales(const std::map<std::string, std::string>& locales, const std::string& language) {
        settings.assetsFolder = settings.dataFolder / "assets";
        std::filesystem::create_directories(settings.assetsFolder / "locales");
        for (const auto& [code, json] : locales) {
            std::ofstream(settings.assetsFolder / "locales" / (code + ".json")) << json;
        }
        // The settings have to be in place before Restart, which starts the app with them.
        settings.language = language;
        Restart();
    }
};

TEST_F(Texts, LinesBreakWhereTheScriptAllows) {
    // The space at a break is dropped, and the empty line between two newlines is kept.
    EXPECT_THAT(Lines("squeeze the sponge\n\nnow", 400), ElementsAre("squeeze the", "sponge", "", "now"));
    // About four characters of size 50 fit into 210, but a full stop may not begin a line, so it
    // takes the character before it along.
    EXPECT_THAT(Lines("もう一度。はい", 210), ElementsAre("もう一", "度。はい"));
    EXPECT_THAT(Lines("다시 시도하세요", 260), ElementsAre("다시", "시도하세요"));
    // Thai puts no spaces between words, so the break has to be found at a word boundary within
    // the run.
    EXPECT_THAT(Lines("ลองอีกครั้ง", 180), ElementsAre("ลองอีก", "ครั้ง"));
}

TEST_F(Texts, ALongTextShrinksBeforeItOverflows) {
    Text& text = Make("Level", {300, 60});
    EXPECT_EQ(text.Layout().fontSize, 50);

    text.SetText("Einstellungen");
    EXPECT_LT(text.Layout().fontSize, 50);
    EXPECT_FALSE(text.Layout().overflows);

    text.Rect().SetSizeDelta({100, 60});
    // Shrinking stops at half the styled size, 50 / 2 = 25. What is still too wide then overflows.
    EXPECT_EQ(text.Layout().fontSize, 25);
    EXPECT_TRUE(text.Layout().overflows);
}

TEST_F(Texts, WithoutAChoiceTheFirstKnownLanguageOfTheSystemHolds) {
    settings.language.clear();
    // The first is not among the known languages, the second leads to "de", and the third is not
    // reached.
    host.systemLanguages = {"fi-FI", "de-AT", "ja"};
    Restart();
    EXPECT_EQ(Localization::Language(), "de");
}

TEST_F(Texts, EveryLanguageHasItsGlyphs) {
    EXPECT_FALSE(Make("Größe ğİş ¿ção? Уровень\n关卡 レベル 레벨 ด่าน", {1, 1}).HasMissingGlyphs());
    // An Egyptian hieroglyph, which none of the faces has.
    EXPECT_TRUE(Make("Level \U00013000", {1, 1}).HasMissingGlyphs());
}

TEST_F(Texts, EachLanguageIsDrawnInItsOwnFaces) {
    // Many kanji differ in form from their Chinese twins, and the Chinese face was not drawn for Hangul. What
    // a language's face lacks comes from the next face that has it.
    const std::vector<std::tuple<std::string, std::u32string, std::string>> cases{
        {"ja", U"直骨ぎ！", "maruberi"}, {"ja", U"这", "wqy"},       {"ja", U"L7", "comfortaa"},
        {"zh-CN", U"直骨ぎ", "wqy"},     {"ko", U"꽉조！", "nanum"}, {"ko", U"骨", "wqy"},
        {"en", U"直꽉", "wqy"},
    };
    for (const auto& [language, characters, face] : cases) {
        Localization::SetLanguage(language);
        // Looks up each character by itself, since one text may draw from several faces.
        for (const char32_t character : characters) {
            EXPECT_THAT(Fonts::FileFor(character), testing::HasSubstr(face))
                << fmt::format("U+{:04X} in {}", std::uint32_t(character), language);
        }
    }

    // A text that was laid out before the change is measured in the new faces.
    Localization::SetLanguage("en");
    Text& text = Make("꽉 조이면", {1000, 100});
    // In English, Hangul comes from the Chinese face, as the last case above shows.
    const float inChinese = text.Layout().lines.at(0).width;
    Localization::SetLanguage("ko");
    EXPECT_NE(text.Layout().lines.at(0).width, inChinese);
    // The old text must measure the same as one made after the change; a layout kept from before
    // would differ.
    EXPECT_EQ(text.Layout().lines.at(0).width, Make("꽉 조이면", {1000, 100}).Layout().lines.at(0).width);
}

TEST_F(Texts, ALabelFollowsTheLanguageAndFallsBackToEnglish) {
    UseLocales({{"en", R"({"unlock": "Level {LEVEL} of {0}", "ok": "OK"})"},
                {"de", R"({"unlock": "{0}: Stufe {LEVEL}"})"}},
               "de_AT");
    Text& text = Make("", {1, 1});
    auto& label = text.Object().Add<LocalizedText>("unlock");
    label.SetParameter("LEVEL", 5);
    // A value that looks like a placeholder itself. It is put in as it stands and not filled in
    // again.
    label.SetParameter("0", "{0}");
    EXPECT_EQ(text.GetText(), "{0}: Stufe 5");
    // The German file lacks this key, so the English text is used.
    EXPECT_EQ(Localization::Get("ok"), "OK");

    // An inactive label must follow the change of language too.
    text.Object().SetActive(false);
    Localization::SetLanguage("en");
    EXPECT_EQ(text.GetText(), "Level 5 of {0}");

    // A key that no language has comes back as it is, and is logged.
    EXPECT_EQ(Localization::Get("unheard_of"), "unheard_of");
    EXPECT_TRUE(WasLogged("unheard_of"));
}

TEST_F(Texts, ACodeMeansTheNearestLanguage) {
    for (const auto& [code, language] : std::map<std::string, std::string>{{"pt_BR", "pt-BR"},
                                                                           {"pt_PT", "pt"},
                                                                           {"es", "es"},
                                                                           {"es_ES", "es"},
                                                                           {"es_MX", "es-US"},
                                                                           {"es-419", "es-US"},
                                                                           {"zh", "zh-CN"},
                                                                           {"fr_CA", "fr-FR"},
                                                                           {"fr", "fr-FR"},
                                                                           {"nl", "en"},
                                                                           {"../ui/kit", "en"}}) {
        // The map runs in the order of its keys, so "nl" follows "fr_CA": the "en" it gives is a
        // real fallback and not left over from the code before. Text that is no language code,
        // like the path, gives "en" as well.
        Localization::SetLanguage(code);
        EXPECT_EQ(Localization::Language(), language) << code;
    }
}

} // namespace
