/*
 * Checks that ParseSkeletonJson carries authored values into SkeletonData and refuses bad text
 * with a useful message. The first test parses one document that uses most fields, leaves some out
 * to show their defaults, and compares the result piece by piece. The second runs a table of
 * faulty documents and requires a SkeletonDataError whose message contains the expected part.
 * Names in the text become list indices in the data, so the order of bones and slots matters to
 * both.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::test {
namespace {

using skeleton::ParseSkeletonJson;
using skeleton::SkeletonData;
using skeleton::SkeletonDataError;

TEST(SkeletonJson, ReadsEveryAuthoredValue) {
    // Most values differ from the defaults, so a field that was skipped would show. The events are
    // out of time order on purpose.
    const SkeletonData data = ParseSkeletonJson(R"json({
      "name": "tub",
      "defaultMix": 0.3,
      "mixes": [{"from": "fill", "to": "idle", "duration": 0.05}],
      "bones": [{"name": "root"},
                {"name": "duck", "parent": "root", "x": 1.5, "y": -2, "rotation": 30, "scaleX": 0.5, "scaleY": 3}],
      "slots": [{"name": "water", "bone": "root"},
                {"name": "duck", "bone": "duck", "attachment": "duck", "color": [1, 0.5, 0.25]},
                {"name": "bubble", "bone": "duck", "color": [0, 0, 1, 0.5]}],
      "skins": [{"name": "default", "attachments": [{"slot": "duck", "name": "duck", "width": 1, "height": 0.75}]},
                {"name": "cake", "attachments": [{"slot": "water", "name": "foam"}]}],
      "animations": [
        {"name": "fill", "duration": 1.2,
         "events": [{"time": 0.9, "name": "late"},
                    {"time": 0.3, "name": "Item-A", "int": -4, "float": 2.5, "string": "splash"}],
         "bones": [{"bone": "duck", "rotate": [{"time": 0, "angle": 0}, {"time": 1.2, "angle": 45}],
                    "translate": [{"time": 0.6, "x": 1, "y": 2}]}]},
        {"name": "idle"}
      ]
    })json");
    EXPECT_EQ(data.name, "tub");
    EXPECT_FLOAT_EQ(data.defaultMix, 0.3f);
    EXPECT_FLOAT_EQ(data.MixDuration("fill", "idle"), 0.05f);
    // Mixes have a direction: the table lists fill to idle only, so the way back falls to the
    // default of 0.3.
    EXPECT_FLOAT_EQ(data.MixDuration("idle", "fill"), 0.3f);

    ASSERT_EQ(data.bones.size(), 2u);
    const auto& duck = data.bones[1];
    EXPECT_EQ(duck.name, "duck");
    // Parents are kept as positions in the bone list, with -1 for a bone that has none.
    EXPECT_EQ(duck.parent, 0);
    EXPECT_EQ(data.bones[0].parent, -1);
    EXPECT_FLOAT_EQ(duck.x, 1.5f);
    EXPECT_FLOAT_EQ(duck.y, -2);
    EXPECT_FLOAT_EQ(duck.rotation, 30);
    EXPECT_FLOAT_EQ(duck.scaleX, 0.5f);
    EXPECT_FLOAT_EQ(duck.scaleY, 3);

    ASSERT_EQ(data.slots.size(), 3u);
    EXPECT_EQ(data.slots[0].attachmentName, "");
    // A slot without a colour is white, and a colour of three numbers, as in the next slot, gets
    // an alpha of 1.
    EXPECT_EQ(data.slots[0].color, Color::white());
    EXPECT_EQ(data.slots[1].bone, 1);
    EXPECT_EQ(data.slots[1].attachmentName, "duck");
    EXPECT_EQ(data.slots[1].color, Color(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(data.slots[2].color, Color(0, 0, 1, 0.5f));

    ASSERT_EQ(data.skins.size(), 2u);
    // Attachments are looked up by slot position and name together; duck is the second slot, hence
    // 1.
    const auto* attachment = data.defaultSkin()->GetAttachment(1, "duck");
    ASSERT_NE(attachment, nullptr);
    EXPECT_FLOAT_EQ(attachment->width, 1);
    EXPECT_FLOAT_EQ(attachment->height, 0.75f);
    EXPECT_NE(data.FindSkin("cake")->GetAttachment(0, "foam"), nullptr);

    ASSERT_EQ(data.animations.size(), 2u);
    const auto& fill = *data.FindAnimation("fill");
    EXPECT_FLOAT_EQ(fill.duration, 1.2f);
    ASSERT_EQ(fill.events.size(), 2u);
    // Sorted while reading: the event at 0.3 s comes first although the text lists the one at 0.9
    // s before it.
    EXPECT_EQ(fill.events[0].name, "Item-A") << "events are kept in time order";
    EXPECT_FLOAT_EQ(fill.events[0].time, 0.3f);
    EXPECT_EQ(fill.events[0].intValue, -4);
    EXPECT_FLOAT_EQ(fill.events[0].floatValue, 2.5f);
    EXPECT_EQ(fill.events[0].stringValue, "splash");
    EXPECT_EQ(fill.events[1].name, "late");
    // Timelines are found by bone position, and the duck is bone 1.
    const auto* timeline = fill.FindTimeline(1);
    ASSERT_NE(timeline, nullptr);
    ASSERT_EQ(timeline->rotate.size(), 2u);
    EXPECT_FLOAT_EQ(timeline->rotate[1].time, 1.2f);
    EXPECT_FLOAT_EQ(timeline->rotate[1].angle, 45);
    ASSERT_EQ(timeline->translate.size(), 1u);
    EXPECT_FLOAT_EQ(timeline->translate[0].x, 1);
    EXPECT_FLOAT_EQ(timeline->translate[0].y, 2);
    // An animation that states no duration gets 0 and is still accepted.
    EXPECT_FLOAT_EQ(data.FindAnimation("idle")->duration, 0);
}

TEST(SkeletonJson, MalformedTextIsRefusedSayingWhere) {
    // Nesting this deep could exhaust the stack of a recursive reader, so it has to be refused by
    // a depth limit. The string is named because the table below keeps only a pointer into it.
    const std::string deep = R"({"name": "x", "bones": )" + std::string(50000, '[') + std::string(50000, ']') + "}";
    struct Case {
        const char* json;
        // Only a part of the message, so the wording around it may change without breaking the
        // test.
        const char* message;
    };
    // Several rows sit just past a limit. A parent must come earlier in the list, so naming a
    // later bone fails although it exists. 1e300 fits a double but not a float, 2147483648 is one
    // above the largest 32-bit signed integer, and 1e999 is too large even for a double. An event
    // at 1 s lies beyond an animation of 0.5 s.
    const Case cases[] = {
        {R"({"name": "x", "bones": [)", "malformed"},
        {R"([1, 2])", "skeleton: must be an object"},
        {R"({"bones": []})", "skeleton: \"name\" is missing"},
        {R"({"name": "x", "color": 1})", "unknown field \"color\""},
        {R"({"name": "x", "bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})",
         "bones[0] \"a\": no earlier bone named \"b\""},
        {R"({"name": "x", "bones": [{"name": "a"}, {"name": "a"}]})",
         "bones[1] \"a\": the name \"a\" is used twice"},
        {R"({"name": "x", "slots": [{"name": "s", "bone": "nope"}]})",
         "slots[0] \"s\": no bone named \"nope\""},
        {R"({"name": "x", "animations": [{"name": "a", "duraton": 1}]})",
         "animations[0] \"a\": unknown field \"duraton\""},
        {R"({"name": "x", "animations": [{"name": "a", "duration": "long"}]})",
         "\"duration\" must be a number"},
        {R"({"name": "x", "bones": [{"name": "b"}], "slots": [{"name": "s", "bone": "b",
             "color": [1, 1e300, 1]}]})",
         "slots[0] \"s\": \"color\" is out of range"},
        {R"({"name": "x", "animations": [{"name": "a", "duration": 0.5, "events": [{"time": 1, "name": "e"}]}]})",
         "animations[0] \"a\" events[0]: \"time\" lies outside the animation"},
        {R"({"name": "x", "animations": [{"name": "a", "events": [{"time": 0, "name": "e", "int": 1.5}]}]})",
         "\"int\" must be a 32-bit integer"},
        {R"({"name": "x", "animations": [{"name": "a", "events": [{"time": 0, "name": "e", "int": 18446744073709551615}]}]})",
         "\"int\" must be a 32-bit integer"},
        {R"({"name": "x", "animations": [{"name": "a", "events": [{"time": 0, "name": "e", "int": 2147483648}]}]})",
         "\"int\" must be a 32-bit integer"},
        {R"({"name": "x", "bones": [{"name": "b"}], "animations": [{"name": "a", "duration": 1,
             "bones": [{"bone": "b", "rotate": [{"time": 0.5, "angle": 1}, {"time": 0.25, "angle": 2}]}]}]})",
         "rotate[1]: keys must be in time order"},
        {R"({"name": "x", "mixes": [{"from": "a", "to": "b", "duration": 0.1}]})",
         "no animation named \"a\""},
        // What the JSON library itself refuses is still this reader's own error.
        {R"({"name": "x", "animations": [{"name": "a", "duration": 1e999}]})", "number out of range"},
        {"\xff", "malformed"},
        {deep.c_str(), "nests deeper than"},
    };
    for (const Case& c : cases) {
        // Only the reader's own error type is caught, so any other exception fails the test.
        try {
            (void)ParseSkeletonJson(c.json);
            // Records the failure without leaving the loop, so one accepted document does not hide
            // the results of the later rows.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const SkeletonDataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << "message: " << e.what() << "\nexpected to contain: " << c.message;
        }
    }
}

}  // namespace
}  // namespace engine::test
