/*
 * Checks how arrays, vectors, colours and longs are kept as preference text, and what a read does
 * when that text is absent, damaged or of another kind. The tests write through the typed setters,
 * or put raw text under a key with Preferences::SetString, and read it back through a typed
 * getter. Damaged arrays show up as an empty result plus a log message, malformed Base64 as an
 * exception. The last test covers JSON arrays and needs no fixture.
 */
#include "support/app_test.hpp"
#include "toolkit/data_structures/read_only.hpp"
#include "toolkit/preferences/base64.hpp"
#include "toolkit/preferences/player_prefs_extensions.hpp"
#include "toolkit/utilities/json_helper.hpp"
#include "engine/storage/preferences.hpp"

namespace {

using namespace LumoGames::Utilities;
using namespace PlayerPrefsExtensions;
namespace Preferences = Engine::Preferences;
using testing::ElementsAre;
using PlayerPrefsTest = AppTest;

TEST_F(PlayerPrefsTest, StoresArraysInTheirFormats) {
    SetIntArray("ints", {1, -2});
    SetBoolArray("flags", {true, false, false, false, false, false, false, true, true});
    SetStringArray("strings", {"ab", "", "🧽"});
    SetQuaternion("turn", Engine::NoRotation);
    EXPECT_EQ(Preferences::GetString("ints"), "AQEAAAD+////");
    // Flags are packed eight to a byte, lowest bit first, after their count: of these nine, flags
    // 0 and 7 make 0x81 and flag 8 spills into a second byte as 1.
    EXPECT_EQ(Preferences::GetString("flags"), Base64::Encode({2, 9, 0, 0, 0, 0x81, 1}));
    // The strings stand joined after the bar with nothing between them, so the part before it has
    // to tell where each one ends.
    EXPECT_EQ(Preferences::GetString("strings"), "AwIAAg==|ab🧽");
    EXPECT_THAT(GetFloatArray("turn"), ElementsAre(0, 0, 0, 1));
    ShowArrayType("strings");
    EXPECT_TRUE(WasLogged("strings is a String array"));
}

TEST_F(PlayerPrefsTest, ReadsValuesBackAfterARestart) {
    const std::vector<Vec3> points{{1, 2, 3}, {-4, 5.5f, 6}};
    // Edge cases of that format: a string with the bar itself in it, an empty one, one beyond
    // ASCII and one of 255 characters, the longest that is accepted.
    const std::vector<std::string> strings{"a|b", "", "🧽", std::string(255, 'x')};
    const std::vector<bool> flags{false, true, true, false, false, false, false, false, true};
    SetVector3Array("points", points);
    SetStringArray("strings", strings);
    SetBoolArray("flags", flags);
    SetColor("color", {1, 0.5f, 0, 0.25f});
    // Too large for 32 bits, so a long cut down to an int on the way would not come back equal.
    SetLong("long", -5'000'000'001);
    Restart();
    EXPECT_EQ(GetVector3Array("points"), points);
    EXPECT_EQ(GetStringArray("strings"), strings);
    EXPECT_EQ(GetBoolArray("flags"), flags);
    EXPECT_EQ(GetColor("color"), (Color{1, 0.5f, 0, 0.25f}));
    EXPECT_EQ(GetLong("long"), -5'000'000'001);
}

TEST_F(PlayerPrefsTest, ADefaultStandsOnlyForAnAbsentKey) {
    EXPECT_THAT(GetIntArray("absent", 7, 2), ElementsAre(7, 7));
    EXPECT_EQ(GetVector3("absent", Vec3(1)), Vec3(1));
    // This default needs 33 bits and has bit 31 set, so it would change if it were cut to an int
    // or if its lower half were sign-extended.
    EXPECT_EQ(GetLong("absent", 0x1'8000'0000), 0x1'8000'0000);
    SetVector2("short", {1, 2});
    // The key exists but holds two floats where three are needed. The result is zero and not the
    // default of ones, which is kept for absent keys.
    EXPECT_EQ(GetVector3("short", Vec3(1)), Vec3(0));
    EXPECT_EQ(GetQuaternion("short"), Engine::NoRotation);
}

TEST_F(PlayerPrefsTest, RefusesAStringThatItsLengthByteCannotHold) {
    SetStringArray("names", {"kept"});
    // The sponge takes 2 UTF-16 units or 4 UTF-8 bytes, so after 254 letters the string is over
    // 255 by either count. The whole array is refused and the earlier value stays.
    EXPECT_FALSE(SetStringArray("names", {"a", std::string(254, 'x') + "🧽"}));
    EXPECT_TRUE(WasLogged("longer than 255"));
    EXPECT_THAT(GetStringArray("names"), ElementsAre("kept"));
}

TEST_F(PlayerPrefsTest, ReportsAValueThatIsNotWhatWasAskedFor) {
    const auto flagCount = [] { return GetBoolArray("key").size(); };
    const auto pointCount = [] { return GetVector3Array("key").size(); };
    const auto stringCount = [] { return GetStringArray("key").size(); };
    const std::string corrupt = "Corrupt preference file for key";
    // Each case pairs a raw text with the getter to try and the one message expected. Among them
    // are a flag count of 255, 255, 255, 255, which is -1 as a signed int, and string lengths 1
    // and 3 before a text of just three letters.
    const std::tuple<std::string, std::function<std::size_t()>, std::string> cases[] = {
        {"", pointCount, corrupt},
        {Base64::Encode({5, 0, 0, 0, 0}), pointCount, corrupt},
        {Base64::Encode(Base64::Bytes(13)), pointCount, "key is not a Vector3 array"},
        {Base64::Encode({2, 1}), flagCount, corrupt},
        {Base64::Encode({2, 255, 255, 255, 255}), flagCount, corrupt},
        {Base64::Encode({2, 1, 0, 16, 0}), flagCount, corrupt},
        {Base64::Encode({1, 0, 0, 0, 0}), flagCount, "key is not a boolean array"},
        {"|abc", stringCount, corrupt},
        {Base64::Encode({3, 1, 3}) + "|abc", stringCount, corrupt},
        {Base64::Encode({0, 1}) + "|a", stringCount, "key is not a string array"},
    };
    for (const auto& [text, count, error] : cases) {
        Preferences::SetString("key", text);
        // Clearing the log first lets ElementsAre demand that this read logs exactly one message.
        log.clear();
        EXPECT_EQ(count(), 0) << text;
        EXPECT_THAT(log, ElementsAre(error)) << text;
    }

    // The count is little-endian: 16 in its third byte is 16 * 65536 = 1 << 20. One byte of bits
    // covers eight of those flags, and the others still come back as false.
    Preferences::SetString("key", Base64::Encode({2, 0, 0, 16, 0, 1}));
    const std::vector<bool> flags = GetBoolArray("key");
    EXPECT_EQ(flags.size(), 1 << 20);
    EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 1);

    // Padding in the middle is not valid Base64, which throws instead of logging and returning an
    // empty array.
    Preferences::SetString("key", "A=A=");
    EXPECT_THROW(GetIntArray("key"), std::invalid_argument);
}

TEST(JsonHelper, ReadsABareArray) {
    using LumoGames::DataStructures::ReadOnlyData::ReadOnlyInt;
    // The array is the whole text, with no object around it. Text that breaks off after an element
    // throws and does not return the 3 already read.
    EXPECT_EQ(JsonHelper::GetJsonArray<ReadOnlyInt>("[3, 4]").at(1), 4);
    EXPECT_THROW(JsonHelper::GetJsonArray<int>("[3,"), std::invalid_argument);
}

} // namespace
