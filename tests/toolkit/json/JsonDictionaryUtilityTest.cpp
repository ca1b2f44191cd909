/*
 * Checks how a dictionary is written to JSON as a list of keys beside a list of values, and how it
 * is read back. Order is part of the contract, since a value belongs to the key at the same
 * position. The failure tests separate unequal lists, which are logged, from malformed or
 * duplicate input, which throws.
 */
#include "toolkit/json/JsonDictionaryUtility.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace game {
namespace {

using namespace JsonDictionaryUtility;

constexpr const char* kLengthError =
    "JSON Dictionary's key and value arrays have different lengths. Cannot convert to native "
    "dictionary.";

TEST(JsonDictionary, ADictionaryIsTwoParallelListsInItsOwnOrder) {
    Dictionary<std::string, int> dict;
    dict.Set("zeta", 3);
    dict.Set("alpha", 1);
    dict.Set("mid", -2);
    // The keys come out as they were inserted, not sorted: "zeta" stays in front of "alpha".
    EXPECT_EQ(ToJson(dict), R"({"keys":["zeta","alpha","mid"],"values":[3,1,-2]})");
    EXPECT_EQ(ToJson(dict, true),
              "{\n    \"keys\": [\n        \"zeta\",\n        \"alpha\",\n        \"mid\"\n    ],\n"
              "    \"values\": [\n        3,\n        1,\n        -2\n    ]\n}");
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the comma between the template arguments.
    EXPECT_EQ((FromJson<std::string, int>(ToJson(dict))), dict);
    EXPECT_EQ((FromJson<std::string, int>(ToJson(dict, true))), dict);

    Dictionary<int, std::vector<float>> nested;
    nested.Set(7, {0.5f, 2});
    EXPECT_EQ((FromJson<int, std::vector<float>>(ToJson(nested))), nested);
    // Absent lists count as empty ones, so an empty object gives an empty dictionary and not an
    // error.
    EXPECT_TRUE((FromJson<int, int>("{}")).empty());
}

TEST(JsonDictionary, UnequalListsLogAndPairWhatTheyCan) {
    engine::LogCapture log;
    // Pairing follows the keys: a surplus value is dropped after the log entry, but a key without
    // a value cannot be paired and throws.
    const auto surplus = FromJson<std::string, int>(R"({"keys":["a"],"values":[1,2]})");
    EXPECT_EQ(surplus.size(), 1u);
    EXPECT_EQ(surplus.at("a"), 1);
    EXPECT_EQ(log.Count(kLengthError), 1u);
    EXPECT_THROW((void)(FromJson<std::string, int>(R"({"keys":["a","b"],"values":[1]})")),
                 std::out_of_range);
    // The second entry shows that the mismatch is logged before the exception leaves the call.
    EXPECT_EQ(log.Count(kLengthError), 2u);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 2u);
}

TEST(JsonDictionary, BadTextAndDuplicateKeysThrow) {
    EXPECT_THROW((void)(FromJson<std::string, int>(R"({"keys":["a","a"],"values":[1,2]})")),
                 std::invalid_argument);
    EXPECT_THROW((void)(FromJson<std::string, int>("not json")), nlohmann::json::parse_error);
    // This text is valid JSON but not an object, so it gives a different exception from text that
    // cannot be parsed.
    EXPECT_THROW((void)(FromJson<std::string, int>("[1,2]")), std::invalid_argument);
    EXPECT_THROW((void)(FromJson<std::string, int>(R"({"keys":[1],"values":[1]})")),
                 nlohmann::json::type_error);
}

TEST(JsonDictionary, RecordsAreBuiltByAdd) {
    JsonDictionary<std::string, int> record;
    record.Add("x", 1);
    record.Add("y", 2);
    EXPECT_EQ(record.keys, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(record.values, (std::vector<int>{1, 2}));
    const auto dict = record.ToDictionary();
    const auto back = JsonDictionary<std::string, int>::FromDictionary(dict);
    EXPECT_EQ(back.keys, record.keys);
    EXPECT_EQ(back.values, record.values);
}

}  // namespace
}  // namespace game
