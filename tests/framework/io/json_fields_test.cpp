/*
 * Checks the conversion between JSON text and structs that list their fields in a Describe method,
 * which serves reading and writing alike. Reading starts from a default object and replaces what
 * the text names; a value that does not fit raises an error with the path to it.
 */
#include "framework/io/json_fields.hpp"
#include "engine/storage/json_text.hpp"

#include <gmock/gmock.h>

namespace {

using ExQiv::IO::Deserialize;
using ExQiv::IO::Serialize;

enum class Fruit { Apple, Pear };

// A name's position must equal its enumerator's value: "Pear" at index 1 stands for Fruit::Pear.
// Values are written as numbers, map keys as names.
constexpr std::array<std::string_view, 2> EnumNames(Fruit) {
    return {"Apple", "Pear"};
}

struct Inner {
    int a = 1;
    int b = 2;

    // The order of these calls is the order of the properties in the written text.
    void Describe(JsonFields& field) {
        field("a", a);
        field("b", b);
    }
};

struct Outer {
    float ratio = 0.1f;
    std::uint8_t small = 0;
    Fruit fruit = Fruit::Apple;
    // The elements of this vector are proxies, not bool references, so they cannot be bound like
    // ordinary fields.
    std::vector<bool> flags{true};
    std::optional<Inner> inner;
    std::map<Fruit, std::string> byFruit;
    std::map<int, std::set<int>> byNumber;

    void Describe(JsonFields& field) {
        field("ratio", ratio);
        field("small", small);
        field("fruit", fruit);
        field("flags", flags);
        field("inner", inner);
        field("by_fruit", byFruit);
        field("by_number", byNumber);
    }
};

TEST(JsonFieldsTest, MissingPropertiesKeepTheirDefaultsAndPresentOnesReplaceThem) {
    // The unknown property is ignored, and the float is written as 0.1 without the digits a
    // widening to double would add.
    EXPECT_EQ(
        Serialize(Deserialize<Outer>(R"({"unknown": 1})", "key")),
        R"({"ratio":0.1,"small":0,"fruit":0,"flags":[true],"inner":null,"by_fruit":{},"by_number":{}})");

    // Present values replace defaults instead of adding to them: flags ends as [false]. The absent
    // inner object is created from its defaults, so a stays 1, while 5.0 is accepted as the whole
    // number 5. The set comes out sorted.
    const std::string text = R"({"by_number": {"-2": [3, 1]}, "by_fruit": {"Pear": "x"}, "inner": {"b": 5.0},
                                 "flags": [false], "fruit": "Pear", "small": 255, "ratio": 2})";
    EXPECT_EQ(Serialize(Deserialize<Outer>(text, "key")),
              R"({"ratio":2.0,"small":255,"fruit":1,"flags":[false],"inner":{"a":1,"b":5},)"
              R"("by_fruit":{"Pear":"x"},"by_number":{"-2":[1,3]}})");
}

TEST(JsonFieldsTest, WhatDoesNotFitIsRefusedByName) {
    const std::pair<const char*, const char*> cases[] = {
        {"[]", "key: the document must be an object"},
        {"{", "key: not valid JSON"},
        {R"({"ratio": "1"})", R"(key: "ratio")"},
        {R"({"ratio": 1e39})", R"(key: "ratio")"},
        {R"({"small": 256})", R"(key: "small")"},
        {R"({"fruit": 2})", R"(key: "fruit")"},
        {R"({"flags": [true, 1]})", R"(key: "flags[1]")"},
        {R"({"flags": null})", R"(key: "flags")"},
        {R"({"inner": {"a": 1.5}})", R"(key: "inner.a")"},
        {R"({"inner": {"a": 18446744073709551615}})", R"(key: "inner.a")"},
        {R"({"by_fruit": {"Plum": ""}})", "Plum"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Deserialize<Outer>(text, "key"); },
                    testing::ThrowsMessage<Engine::JsonError>(testing::HasSubstr(message)))
            << text;
    }
}

} // namespace
