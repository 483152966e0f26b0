/*
 * Tours the screens of the game and checks that their texts are translated, filled in and large
 * enough in every language. Each tour begins with Start, which wipes the save and settings, and
 * sets its own overrides after that. Visit plays a script and hands the texts on screen to Read,
 * which gathers faults and the terms it has met. The test reports the faults after the last tour
 * and then demands that no English term was left unread.
 */
#include "support/game_playtest.hpp"
#include "game/collections/cards_collections_manager.hpp"
#include "game/screens/level_complete_area.hpp"
#include "game/screens/level_fail_area.hpp"
#include "game/skins/background_skins_manager.hpp"
#include "framework/ui/question_popup.hpp"
#include "engine/assets/resources.hpp"
#include "engine/scene/scene.hpp"
#include "engine/text/localized_text.hpp"
#include "engine/text/text.hpp"

#include <set>

namespace {

using namespace Engine;

/// In units of the 1080 x 1920 screen; about 9 dp on a phone.
constexpr float SmallestReadableSize = 24;

/// Tours the game once, and at each stop reads the screen in every language.
class LanguagesPlaytest : public GamePlaytest {
protected:
    /// Starts the game anew from this save, with nothing in the way but `features`, remote keys whose shipped
    /// values hold.
    void Start(std::initializer_list<const char*> features, const std::string& save = "{}") {
        Kill();
        // Drops all that the tour before has set, so that no override leaks into the next one.
        remote = services = Json::object();
        PlayUndisturbed();
        for (const char* key : features) {
            // Has to follow PlayUndisturbed, which could otherwise put back the very keys that are
            // to keep their shipped values.
            remote.erase(key);
        }
        data.Write("save.json", save);
    }

    void Visit(const std::string& script) {
        SCOPED_TRACE(script);
        Run(script);
        for (const std::string_view language : Localization::Languages) {
            // The language is switched in place, so one stop serves all languages without playing
            // the script again.
            Localization::SetLanguage(language);
            for (Text* text : Scene::Current().FindAll<Text>()) {
                Read(*text);
            }
        }
        // Back to English, so that the next script starts from the same language whichever was
        // read last.
        Localization::SetLanguage("en");
        EXPECT_FALSE(WasLogged("There is no text for the term"));
    }

    /// For what goes away by itself.
    template <class Screen>
    void VisitOnceShown(const std::string& script) {
        Run(script);
        // Waits for the screen itself and not for a fixed time, then reads it 0.45 seconds later,
        // before it can go away.
        Game().session.WaitUntil([] { return Scene::Current().Find<Screen>() != nullptr; }, 30,
                                 "it did not appear");
        Visit("wait 0.45");
    }

    void VisitFirstStart() {
        Start({});
        UseLevels({"fish", "bow"});
        remote["game_tutorial_config"] = {{"interactableLevels", {1, 2}}, {"schemeLevels", Json::array()}};
        Visit("until accept\nwait 1");
        Visit("settle\nwait 1");
        VisitOnceShown<LevelCompleteArea>("solve");
        Visit("settle\nwait 1");
    }

    void VisitDialogs() {
        Start({});
        remote["is_almedia_enabled"] = true;
        // Refers to the entry just stored in remote, so the change below reaches the game and not
        // a copy.
        Json& rating = remote["exqiv_core_rate_us_parameters"] =
            JsonReader::FromFile(Resources::FindShippedAssets() / "configs/rate_us.json").Value();
        rating["show_first_unlock_levels_finish_count"] = 1;
        Visit("settle\nwait 1\ntap offer_wall\nwait 1");
        Visit("tap close\nwait 1\ntap settings\nwait 1");
        Visit("tap cmp\nwait 1");
        // Closing it refuses, so it reads differently the second time.
        Visit("tap close\nwait 1\ntap gdpr\nwait 1");
        Visit("tap close\nwait 1\ntap gdpr\nwait 1");
        Visit("solve\nuntil star_1\nwait 1");
        Visit("tap star_4\nwait 1");
        Run("settle");
        // Shown by hand, since no script here leads to it. A bare question mark passes the check
        // in Read for texts without a term.
        Scene::Current().FindAll<ExQiv::UI::Popups::QuestionPopup>(true).at(0)->Show("tour", "?", "tour");
        Visit("wait 1");
    }

    void VisitHints() {
        // Keeps the shipped hint rules and starts at a later level, so that the unlocking of hints
        // is part of the tour.
        Start({"game_hint_config"}, R"({"game_data": {"current_level": 2}})");
        Visit("settle\ntap hint\nwait 0.5");
        Visit("solve\nuntil accept\nwait 1");
        Visit("tap accept\nwait 1.5");

        // Starts over with hints unlocked but none in stock, so that the tap leads to the offer of
        // a video.
        Start({}, R"({"hint_data": {"is_locked": false, "count": 0}})");
        remote["game_hint_config"] = {
            {"unlockLevel", 1}, {"rewardedStrikes", 3}, {"rewardedHintStrikeIsEnabled", true}};
        Visit("settle\nwait 1\ntap hint\nwait 1");
        Visit("tap accept\nuntil open_ad\nwait 0.5");
        Visit("wait 10");
    }

    void VisitLossesAndInterstitial() {
        Start({"game_skip_window_config", "exqiv_core_interstitial_ads_triggers"},
              R"({"game_data": {"current_level": 5}})");
        remote["exqiv_core_interstitial_ads_interval"] = 0;
        // Each loss is read while its screen is up, and after the fourth the tour waits for an
        // offer to accept.
        for (int loss = 0; loss < 4; ++loss) {
            VisitOnceShown<UI::LevelFailArea>("spoil");
        }
        Visit("until accept\nwait 1");
        Visit("solve\nuntil open_ad\nwait 0.5");
        Visit("until close");
    }

    void VisitThemes() {
        Start({});
        UseLevels({"fish"});
        remote["game_background_skins_order"] = Json::parse(R"([{"skinName": "Cozy", "levelsToUnlock": 1}])");
        // With no ads to be had, accepting the offer further down shows what the game says in that
        // case.
        services["ads"] = "no_fill";
        Visit("solve\nwait 6.2");
        Visit("settle\ntap shop\nwait 1");
        Visit("play 2\nsolve\nuntil accept\nwait 1");
        Visit("tap accept\nwait 0.3");
        Visit("settle\ntap shop\nwait 1");
        // Opens the shop once more with everything bought, since its texts can differ from those
        // of the earlier visits.
        Gameplay::Skins::BackgroundSkinsManager::Instance().PurchaseAll();
        Visit("settle\ntap shop\nwait 1");
    }

    void VisitCollections() {
        Start({});
        UseLevels({"fish", "sweet"});
        remote["game_collections_config"] = {{"collections_levels_to_open", 2},
                                             {"collections_levels_progression", 1},
                                             {"collections_intro_is_enabled", true},
                                             {"first_collection_ready_intro_is_enabled", true}};
        Visit("settle\ntap collections\nwait 1");
        Visit("solve\nuntil accept\nwait 1");
        Visit("tap accept\nwait 1");
        Visit("tap collections\nwait 1");
        for (int card = 0; card < 9; ++card) {
            Visit("solve\nuntil accept\nwait 2");
        }
        Run("settle");
        // Opens what the nine wins have not, so that the pages and the card below can be visited.
        Scene::Current().Find<CardsCollections::Views::CardsCollectionsManager>()->OpenAllCards();
        Visit("tap collections\nwait 1\ntap collection_animals\nwait 1");
        Visit("tap next_page\nwait 1");
        Visit("tap next_page\nwait 1");
        Visit("tap card_rocket\nwait 1");
    }

    /// The terms of en.json that no stop has shown.
    std::vector<std::string> UnreadTerms() const {
        std::vector<std::string> terms;
        for (const auto& [term, text] : Resources::LoadJson("locales/en.json").Members()) {
            // A term counts as read wherever it was met, so one stop is enough for it.
            if (!_readTerms.contains(term)) {
                terms.push_back(term);
            }
        }
        return terms;
    }

    /// By language and text, so that one that stays on screen is reported once.
    std::set<std::string> faults;

private:
    // A text with a label counts its term as read. One without may hold only digits and a few
    // signs: "3/10" passes, "Level 3" is reported, and an empty text passes too.
    void Read(Text& text) {
        const std::string& words = text.GetText();
        const auto complain = [&](std::string_view fault) {
            faults.insert(fmt::format("{}: \"{}\" {}", Localization::Language(), words, fault));
        };
        if (const auto* label = text.Object().Find<LocalizedText>()) {
            _readTerms.insert(label->Term());
        } else if (words.find_first_not_of("0123456789+/%?! ") != words.npos) {
            complain("is not a term");
        }
        // A brace left in the final words means that a value was not put in.
        if (words.find('{') != words.npos) {
            complain("has an unfilled placeholder");
        }
        // Overflow is reported first, and the size only for text that fits. Exactly 24 passes,
        // while 23.6 is a fault even though the message rounds it to 24.
        if (const TextLayout& layout = text.Layout(); layout.overflows) {
            complain("overflows");
        } else if (layout.fontSize < SmallestReadableSize) {
            complain(fmt::format("shrinks to {:.0f}", layout.fontSize));
        }
    }

    std::set<std::string> _readTerms;
};

TEST_F(LanguagesPlaytest, EveryTextFitsItsPlaceInEveryLanguage) {
    VisitFirstStart();
    VisitDialogs();
    VisitHints();
    VisitLossesAndInterstitial();
    VisitThemes();
    VisitCollections();

    // Reported together at the end, so that one run lists the faults of all tours.
    for (const std::string& fault : faults) {
        ADD_FAILURE() << fault;
    }
    EXPECT_THAT(UnreadTerms(), testing::IsEmpty()) << "Add their screens to the tour.";
}

} // namespace
