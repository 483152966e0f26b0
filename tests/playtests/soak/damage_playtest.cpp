/*
 * Starts a far advanced game again and again with one file damaged and plays on. ForEachDamageTo
 * picks the cases, restores the advanced files, puts the damaged text in place of one of them and
 * calls the test's own play function. A broken save or preferences file must not stop play, and a
 * broken remote value may fail only with messages that name its key. Values of the right kind are
 * obeyed, so these may make a round impossible.
 */
#include "playtest/failure.hpp"
#include "engine/core/debug.hpp"
#include "playtests/soak/damage.hpp"
#include "playtests/soak/soak_playtest.hpp"

namespace {

class DamageSoakPlaytest : public SoakPlaytest {
protected:
    /// The short form takes `samples` cases, evenly spread.
    void ForEachDamageTo(const std::string& file, const Json& document, int samples,
                         const std::function<void(const Damage&)>& play) {
        const std::vector<Damage> all = EveryDamageTo(document);
        const int count = ByForm(samples, static_cast<int>(all.size()));
        RecordProperty(file, count);
        for (const int number : ShareOf(count)) {
            // Spreads the picks over the whole list: 10 of 100 damages are numbers 0, 10, 20 up to
            // 90. When `count` is the size of the list, each damage is taken once.
            const Damage& damage = all[number * all.size() / count];
            SCOPED_TRACE(fmt::format("{}: {}", file, damage.description));
            // A fresh copy for each case, so nothing that an earlier case has played or broken
            // carries over.
            Files files = advanced;
            files[file] = damage.text;
            StartOverWith(files);
            EXPECT_NO_THROW(play(damage));
        }
    }

    /// Meets what follows a win and a loss, and opens each screen that shows what was saved.
    void PlayARound() {
        Run("win\nlose");
        for (const std::string button : {"hint", "shop", "collections", "settings"}) {
            if (CanTap(button)) {
                Run("tap " + button + "\nwait 1\nsettle");
            }
        }
        Run("win");
    }

    static void ExpectErrorsToNameTheKeyOf(const Damage& damage) {
        using Engine::LogType;
        Engine::Debug::MessageReceived().Subscribe(
            Engine::App::Current(), [damage](LogType type, const std::string& text) {
                // An exception must name the key in any case, an error only if the value is of the
                // wrong kind.
                if (type == LogType::Exception || (type == LogType::Error && !damage.isWellFormed)) {
                    EXPECT_THAT(text, testing::HasSubstr(damage.key));
                }
            });
    }

    // Played while the fixture is constructed, so the test bodies can already read the save and
    // level of the advanced game.
    const Files advanced = PlayFarAhead();
};

TEST_P(DamageSoakPlaytest, ABadSaveNeverKeepsTheGameFromBeingPlayed) {
    const int level = SavedLevelIndex();
    ForEachDamageTo("save.json", Save(), 10, [&](const Damage& damage) {
        Run("settle");
        // Cut text can't be read as a save at all; it must be kept, byte for byte, beside the new
        // one.
        if (damage.key.empty()) {
            EXPECT_EQ(data.Read("save.json.damaged"), damage.text);
        } else if (damage.key != "game_data") {
            // Damage outside "game_data" must not cost the player any levels.
            EXPECT_GE(SavedLevelIndex(), level);
        }
        PlayARound();
        Close();
    });
    ForEachDamageTo("prefs.json", Json::parse(advanced.at("prefs.json")), 2, [&](const Damage&) {
        Run("win");
        // The level is kept in the save, so damaged preferences leave the progress alone and the
        // win adds one.
        EXPECT_EQ(SavedLevelIndex(), level + 1);
    });
}

TEST_P(DamageSoakPlaytest, ABadRemoteValueFailsOnlyWhatReadsIt) {
    // Moves the values out and leaves `remote` empty while the damaged text is played from its
    // file.
    ForEachDamageTo("remote.json", std::exchange(remote, {}), 10, [&](const Damage& damage) {
        Game().session.TolerateExceptions();
        // Has to listen before the first script, as values may be read as early as the start.
        ExpectErrorsToNameTheKeyOf(damage);
        Run("settle");
        try {
            PlayARound();
        } catch (const Playtest::Failure& failure) {
            // The game does as it is told, even if that is to wait for years or to accept no band.
            if (!damage.isWellFormed) {
                throw;
            }
            fmt::print("No round with {}: {}\n", damage.description, failure.what());
        }
        Close();
    });
}

INSTANTIATE_SOAK(DamageSoakPlaytest, 1, 8);

} // namespace
