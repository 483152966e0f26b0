/*
 * Checks where configuration values come from and how they convert. A start fetches remote.json: a
 * successful fetch replaces the earlier remote values, a failed one leaves the cached ones in
 * force, and a key without a remote value falls back to its default. The fixture therefore writes
 * the file and restarts the framework for each new answer. The last two tests need no framework
 * and cover single values and the collection of defaults.
 */
#include "support/framework_test.hpp"
#include "framework/parameterization/configs.hpp"
#include "framework/parameterization/configs_group.hpp"
#include "framework/parameterization/default_config_value.hpp"
#include "framework/parameterization/firebase_remote_configs_initialization.hpp"
#include "framework/parameterization/remote_config_value.hpp"
#include "engine/core/fatal_error.hpp"

#include <nlohmann/json.hpp>

namespace {

using namespace ExQiv::Parameterization;
using namespace ScriptableObjects::Initialization;
using namespace testing;

class ConfigsTest : public FrameworkTest {
protected:
    void RestartWith(const std::string& remote) {
        data.Write("remote.json", remote);
        RestartFramework();
    }

    /// Restarts with `text` as the group's value, and gives the changes that were reported.
    std::vector<std::string> ChangeGroup(const std::string& text) {
        // The group's value is itself JSON text inside a JSON string, so callers pass "a" with its
        // quotes, and dump escapes them.
        RestartWith(Json{{ConfigsNames::ABGroup, text}}.dump());
        std::vector<std::string> changes;
        for (const Json& event : StartUpEvents("ab_group")) {
            // A missing property becomes an empty string, so an incomplete event shows up as a
            // mismatch and not as an exception.
            changes.push_back(event.value("action", "") + " " + event.value("ab_group_name", ""));
        }
        return changes;
    }
};

TEST_F(ConfigsTest, TheDefaultsHoldUntilAFetchSucceedsAndThenItsValuesUntilTheNext) {
    EXPECT_EQ(Configs::Get(ConfigsNames::MinimalAccuracy).Source(), ValueSource::Default);
    EXPECT_THAT(Configs::Remote().All(), IsEmpty());
    // A key with neither a remote value nor a default is an error.
    EXPECT_THROW(Configs::Get("extra"), std::out_of_range);

    RestartWith(R"({"game_minimal_accuracy": 55, "extra": [1, 2]})");
    EXPECT_EQ(Configs::Get("extra").AsString(), "[1,2]");
    // A document that is no object, broken text and an empty answer all count as failed fetches,
    // so the 55 fetched before stays.
    for (const char* failedFetch : {"[]", "{", ""}) {
        RestartWith(failedFetch);
        EXPECT_EQ(Configs::FetchInfo().lastFetchStatus, Services::FetchInfo::Status::Failure);
        EXPECT_EQ(Configs::Get(ConfigsNames::MinimalAccuracy).AsInt(), 55);
    }

    // An empty object is a successful fetch without values: it clears the 55 and brings back the
    // default 70.
    RestartWith("{}");
    EXPECT_EQ(Configs::Get(ConfigsNames::MinimalAccuracy).AsInt(), 70);
}

TEST_F(ConfigsTest, DeletingTheCacheFileForgetsTheFetchedValues) {
    RestartWith(R"({"game_minimal_accuracy": 55})");
    std::filesystem::remove(FirebaseRemoteConfigsInitialization::LocateCacheFile());
    // This fetch has to fail, because a successful one would replace the remote values whether or
    // not the cache was gone.
    RestartWith("no answer");
    EXPECT_THAT(Configs::Remote().All(), IsEmpty());
}

TEST_F(ConfigsTest, ChangesOfTheGroupAreReportedAndABrokenGroupCountsAsNone) {
    // Changes are measured against the group of the previous start, so the order of these calls
    // matters: the same group twice reports nothing, and a switch reports the removal before the
    // addition.
    EXPECT_THAT(ChangeGroup(R"("a")"), ElementsAre("add a"));
    EXPECT_THAT(ChangeGroup(R"("a")"), IsEmpty());
    EXPECT_THAT(ChangeGroup(R"("b")"), ElementsAre("remove a", "add b"));
    // Without quotes the text is not valid JSON. The group falls back to "default", which is
    // reported as leaving "b" without joining another, so the next start has nothing to remove.
    EXPECT_THAT(ChangeGroup("unquoted"), ElementsAre("remove b"));
    EXPECT_TRUE(WasLogged("The A/B group counts as \"default\""));
    EXPECT_THAT(ChangeGroup(R"("c")"), ElementsAre("add c"));
}

TEST_F(ConfigsTest, ABadRemoteValueFailsItsReaderByNameOrGivesWayToTheDefault) {
    RestartWith(R"({"game_minimal_accuracy": "many", "extra": "many"})");
    const ConfigValue& value = Configs::Get(ConfigsNames::MinimalAccuracy);
    const auto namesTheKey = ThrowsMessage<std::runtime_error>(HasSubstr("game_minimal_accuracy"));
    // A direct read throws and names the key, so that a bad remote value can be traced.
    EXPECT_THAT([&] { value.AsInt(); }, namesTheKey);
    EXPECT_THAT([&] { value.AsDeserializedObject<std::vector<int>>(); }, namesTheKey);

    // Read and ReadObject turn to the default when the remote value does not convert. "extra" has
    // no default, so its error reaches the caller.
    EXPECT_EQ(Configs::Read(ConfigsNames::MinimalAccuracy, &ConfigValue::AsFloat), 70);
    EXPECT_EQ(Configs::ReadObject<int>(ConfigsNames::MinimalAccuracy), 70);
    EXPECT_THROW(Configs::ReadObject<int>("extra"), std::runtime_error);
}

TEST(ConfigValueTest, ValuesConvert) {
    const auto remote = [](const char* text) { return RemoteConfigValue("key", {text}); };
    // The value is 2^32 + 5, and the conversion keeps the low 32 bits.
    EXPECT_EQ(remote("4294967301").AsInt(), 5);
    EXPECT_EQ(remote("70.0").AsInt(), 70);
    EXPECT_TRUE(remote("True").AsBool());
    EXPECT_EQ(remote("").AsChar(), 0);
    EXPECT_EQ(remote("\"é\"").AsJsonChar(), u'é');
    EXPECT_ANY_THROW(remote("nan").AsDouble());
    // 1e300 is a valid double but lies beyond the range of float, and is refused instead of
    // becoming infinity.
    EXPECT_ANY_THROW(remote("1e300").AsFloat());
    EXPECT_ANY_THROW(remote("[]").AsJsonObject());

    EXPECT_EQ(DefaultConfigValue("key", true).AsString(), "True");
    // Whole numbers are stored in 64 bits with the lowest byte first: 258 = 1 * 256 + 2 gives 2, 1
    // and six zeros.
    EXPECT_THAT(DefaultConfigValue("key", 258).AsByteArray(), ElementsAre(2, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_ANY_THROW(DefaultConfigValue("key", 2.0).AsLong());
}

TEST(ConfigsGroupTest, ProvidersWinOverInlineDefaultsWhichMayNotRepeat) {
    // Serves in both roles: as a source of whole key-value pairs through GetConfigs, and as the
    // text of a single value through ToString.
    struct Provider final : CalculatableConfigsScriptableObject, StringByScriptableObject {
        Services::TextParameters GetConfigs() const override { return {{"a", "provided"}}; }
        std::string ToString() const override { return "[1]"; }
    };
    const auto provider = std::make_shared<Provider>();
    std::vector<ConfigsGroup> groups{{"first", {}, {provider}}, {"second", {{"a", 1}, {"b", provider}}}};
    // The provided "a" wins over the inline 1 although they belong to different groups.
    EXPECT_EQ(CollectDefaults(groups), (Services::DefaultValues{{"a", "provided"}, {"b", "[1]"}}));

    // The second inline "b" is fatal even though its value and its group differ from the first.
    groups.push_back({"third", {{"b", true}}});
    EXPECT_THROW(CollectDefaults(groups), Engine::FatalError);
}

} // namespace
