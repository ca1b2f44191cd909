/*
 * Checks how JSON text from outside is parsed and how its values are read into C++ types. Parsing
 * reports bad text through an empty optional and an optional error message, whereas the readers
 * that work on an already parsed value throw. The inputs cover syntax, encoding, number range and
 * nesting depth, and the depth limit is tested on both sides.
 */
#include "engine/core/JsonInput.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

// Nested(3) gives "[[[]]]". The result is well formed at every depth, so a refusal can only come
// from the depth.
std::string Nested(int depth, const std::string& open = "[", const std::string& close = "]") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

// NestedObjects(2) gives {"a":{"a":1}}; the 1 is needed because the innermost key must have a
// value.
std::string NestedObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    text += "1";
    for (int i = 0; i < depth; ++i) text += "}";
    return text;
}

// The last field is a fragment that the error message must contain, not the whole message.
struct BadInput {
    const char* name;
    std::string text;
    const char* why;
};

TEST(ParseJsonInput, RefusesEveryKindOfBadInputWithoutThrowing) {
    const BadInput cases[] = {
        {"number too large", R"({"seed": 1e999})", "number out of range"},
        {"number too small", "[-1e999]", "number out of range"},
        {"malformed", R"({"a": )", "not valid JSON (byte"},
        {"empty", "", "not valid JSON"},
        {"broken UTF-8", "[\"\xff\xfe\"]", "not valid JSON"},
        {"trailing bytes", "{} {}", "not valid JSON"},
        {"deep arrays", Nested(50000), "nests deeper than"},
        {"deep objects", NestedObjects(150000), "nests deeper than"},
        {"one level too deep", Nested(kMaxJsonDepth + 1), "nests deeper than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        std::optional<nlohmann::json> parsed;
        EXPECT_NO_THROW(parsed = ParseJsonInput(c.text, &error));
        EXPECT_FALSE(parsed.has_value());
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        // Repeats the input with the other document type and without an error string, so a caller
        // may leave the message out.
        EXPECT_FALSE(ParseJsonInput<nlohmann::ordered_json>(c.text).has_value());
    }
}

TEST(ParseJsonInput, TheErrorNeverQuotesTheText) {
    std::string error;
    // The comma before the closing brace makes the text malformed only after the secret has been
    // read, when a message quoting recent input would reveal it.
    EXPECT_FALSE(ParseJsonInput(R"({"key": "SECRET-1234", })", &error));
    EXPECT_EQ(error.find("SECRET"), std::string::npos) << error;
}

TEST(ParseJsonInput, AcceptsNestingUpToTheLimitAndBracketsInsideStrings) {
    EXPECT_TRUE(ParseJsonInput(Nested(kMaxJsonDepth)).has_value());
    const std::string brackets(10000, '[');
    // The string goes on past an escaped quote and then holds "[{". A depth scan that took \" for
    // the end of the string would count those two as nesting.
    const auto parsed = ParseJsonInput(R"({"text": ")" + brackets + R"(\"[{", "n": 2})");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ((*parsed)["n"], 2);
    // The three extra characters are the quote, the bracket and the brace; the backslash belongs
    // only to the escape.
    EXPECT_EQ((*parsed)["text"].get<std::string>().size(), brackets.size() + 3);
}

TEST(ParseJsonInput, KeepsTheOrderOfAnOrderedDocument) {
    const auto parsed = ParseJsonInput<nlohmann::ordered_json>(R"({"b": 1, "a": 2})");
    ASSERT_TRUE(parsed.has_value());
    // The default nlohmann::json sorts its keys and would give "a" here.
    EXPECT_EQ(parsed->begin().key(), "b");
}

TEST(JsonNumber, RefusesNumbersTheTargetCannotHold) {
    const char* outOfRange[] = {"2147483648", "-2147483649", "1e20", "-1e300", "2.5", "18446744073709551615"};
    for (const char* text : outOfRange) {
        SCOPED_TRACE(text);
        EXPECT_THROW((void)JsonNumber<int32_t>(nlohmann::json::parse(text)), JsonInputError);
    }
    EXPECT_THROW((void)JsonNumber<uint32_t>(nlohmann::json::parse("-1")), JsonInputError);
    EXPECT_THROW((void)JsonNumber<uint64_t>(nlohmann::json::parse("-1")), JsonInputError);
    // A string of digits is not converted to a number.
    EXPECT_THROW((void)JsonNumber<int32_t>(nlohmann::json::parse("\"7\"")), JsonInputError);
    EXPECT_THROW((void)JsonNumber<float>(nlohmann::json::parse("1e300")), JsonInputError);
    EXPECT_EQ(JsonNumber<int32_t>(nlohmann::json::parse("-2147483648")), std::numeric_limits<int32_t>::min());
    // 3.0 is parsed as a floating-point value, but it is whole and so converts without loss.
    EXPECT_EQ(JsonNumber<int32_t>(nlohmann::json::parse("3.0")), 3);
    EXPECT_EQ(JsonNumber<uint64_t>(nlohmann::json::parse("18446744073709551615")), UINT64_MAX);
}

enum class Shade : int8_t { Dark = 1, Light = 2 };

TEST(ReadJson, ChecksEnumerationsByTheirUnderlyingTypeAndListsElementByElement) {
    Shade shade{};
    ReadJson(nlohmann::json::parse("2"), shade);
    EXPECT_EQ(shade, Shade::Light);
    // 300 does not fit in int8_t; a plain cast would wrap it to 300 - 256 = 44. The check is on
    // the underlying type, not on the list of enumerators.
    EXPECT_THROW(ReadJson(nlohmann::json::parse("300"), shade), JsonInputError);

    std::vector<int32_t> list;
    ReadJson(nlohmann::json::parse("[1, 2, 3]"), list);
    EXPECT_EQ(list, (std::vector<int32_t>{1, 2, 3}));
    // One bad element is enough to refuse the list, even after a good one.
    EXPECT_THROW(ReadJson(nlohmann::json::parse("[1, 1e10]"), list), JsonInputError);
    EXPECT_THROW(ReadJson(nlohmann::json::parse("{}"), list), JsonInputError);

    std::string text;
    ReadJson(nlohmann::json::parse("\"abc\""), text);
    EXPECT_EQ(text, "abc");
    // The type expected here is the JSON library's own exception base, not JsonInputError as in
    // the checks above.
    EXPECT_THROW(ReadJson(nlohmann::json::parse("5"), text), nlohmann::json::exception);
}

}  // namespace
}  // namespace engine
