/*
 * Turns JSON text into SkeletonData, stopping at the first problem with an exception that names
 * the item at fault. Sections are read in order of dependency: slots refer to bones, skins to
 * slots, animations to bones and mixes to animations. References by name are checked against the
 * lists already filled in the SkeletonData passed from reader to reader. Small field helpers
 * handle defaults and types, leaving ranges, uniqueness and references to the section readers.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/JsonInput.h"

namespace engine::skeleton {

namespace {

using Json = nlohmann::json;

// Callers pass the path built so far, giving messages such as: skeleton JSON, bones[1] "lid": "x"
// must be a number. Because it does not return, checks need no fallback value after it.
[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
    throw SkeletonDataError("skeleton JSON, " + where + ": " + problem);
}

void RequireObject(const Json& value, const std::string& where) {
    if (!value.is_object()) Fail(where, "must be an object");
}

// Without this check a misspelt optional field would silently take its default. Callers run
// RequireObject first, because items() on an array would offer the indexes as keys.
void CheckKeys(const Json& object, std::initializer_list<std::string_view> allowed,
               const std::string& where) {
    for (const auto& [key, value] : object.items())
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            Fail(where, "unknown field \"" + key + "\"");
}

// A JSON number as a float; a value no float holds would make the conversion undefined.
float ToFloat(const Json& number, const char* key, const std::string& where) {
    // JSON numbers arrive as doubles, so 1e39 is readable there but exceeds the float maximum of
    // about 3.4e38 and is reported as out of range.
    const std::optional<float> value = CheckedNumber<float>(number.get<double>());
    if (!value || !std::isfinite(*value)) Fail(where, std::string("\"") + key + "\" is out of range");
    return *value;
}

// The fallback applies only to an absent field. An explicit null counts as present and fails the
// number check.
float Number(const Json& object, const char* key, float fallback, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) Fail(where, std::string("\"") + key + "\" must be a number");
    return ToFloat(*it, key, where);
}

// For an optional field, absent and "" both come back as an empty string, so callers treat the two
// alike. A required field rejects both, with different messages.
std::string Text(const Json& object, const char* key, const std::string& where, bool required) {
    auto it = object.find(key);
    if (it == object.end()) {
        if (required) Fail(where, std::string("\"") + key + "\" is missing");
        return {};
    }
    if (!it->is_string()) Fail(where, std::string("\"") + key + "\" must be a string");
    std::string text = it->get<std::string>();
    if (required && text.empty()) Fail(where, std::string("\"") + key + "\" is empty");
    return text;
}

const Json& List(const Json& object, const char* key, const std::string& where) {
    // The result is a reference, so a missing list needs an object that outlives the call.
    // Otherwise the reference points into the parsed document, which must stay alive while it is
    // used.
    static const Json empty = Json::array();
    auto it = object.find(key);
    if (it == object.end()) return empty;
    if (!it->is_array()) Fail(where, std::string("\"") + key + "\" must be a list");
    return *it;
}

std::string Item(const char* list, size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

// Call this before the new item is appended, or the item would match itself.
template <typename T>
void RequireUnique(const std::vector<T>& items, const std::string& name, const std::string& where) {
    if (std::any_of(items.begin(), items.end(), [&](const T& item) { return item.name == name; }))
        Fail(where, "the name \"" + name + "\" is used twice");
}

// Turns the -1 of a failed search into an error, so an index that gets stored refers to an
// existing entry. The kind only words the message.
int Lookup(int index, const std::string& name, const char* kind, const std::string& where) {
    if (index < 0) Fail(where, std::string("no ") + kind + " named \"" + name + "\"");
    return index;
}

Color ReadColor(const Json& object, const std::string& where) {
    auto it = object.find("color");
    if (it == object.end()) return Color::white();
    if (!it->is_array() || (it->size() != 3 && it->size() != 4))
        Fail(where, "\"color\" must be [r, g, b] or [r, g, b, a]");
    // Alpha starts at 1 and is overwritten only by a fourth number: [1, 0.5, 0] gives 1, 0.5, 0,
    // 1.
    float channel[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < it->size(); ++i) {
        const Json& c = (*it)[i];
        if (!c.is_number()) Fail(where, "\"color\" must hold numbers");
        channel[i] = ToFloat(c, "color", where);
    }
    return {channel[0], channel[1], channel[2], channel[3]};
}

// A bone is appended only after its parent was found among those before it, so a parent index is
// smaller than the bone's own. With "root" first and "lid" second, "lid" gets parent 0. This rules
// out cycles and a bone that is its own parent.
void ReadBones(const Json& root, SkeletonData& data) {
    const Json& bones = List(root, "bones", "skeleton");
    for (size_t i = 0; i < bones.size(); ++i) {
        const Json& b = bones[i];
        std::string where = Item("bones", i);
        RequireObject(b, where);
        BoneData bone;
        // The name is read ahead of the other fields so that later errors can quote it beside the
        // index.
        bone.name = Text(b, "name", where, true);
        where += " \"" + bone.name + "\"";
        CheckKeys(b, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"}, where);
        RequireUnique(data.bones, bone.name, where);
        const std::string parent = Text(b, "parent", where, false);
        // Only earlier bones are found, so a parent listed later is reported as unknown.
        if (!parent.empty())
            bone.parent = Lookup(data.FindBone(parent), parent, "earlier bone", where);
        bone.x = Number(b, "x", 0, where);
        bone.y = Number(b, "y", 0, where);
        bone.rotation = Number(b, "rotation", 0, where);
        bone.scaleX = Number(b, "scaleX", 1, where);
        bone.scaleY = Number(b, "scaleY", 1, where);
        data.bones.push_back(std::move(bone));
    }
}

void ReadSlots(const Json& root, SkeletonData& data) {
    const Json& slots = List(root, "slots", "skeleton");
    for (size_t i = 0; i < slots.size(); ++i) {
        const Json& s = slots[i];
        std::string where = Item("slots", i);
        RequireObject(s, where);
        SlotData slot;
        slot.name = Text(s, "name", where, true);
        where += " \"" + slot.name + "\"";
        CheckKeys(s, {"name", "bone", "attachment", "color"}, where);
        RequireUnique(data.slots, slot.name, where);
        const std::string bone = Text(s, "bone", where, true);
        slot.bone = Lookup(data.FindBone(bone), bone, "bone", where);
        // Stored as a name rather than resolved, because the skins that hold attachments are read
        // after the slots.
        slot.attachmentName = Text(s, "attachment", where, false);
        slot.color = ReadColor(s, where);
        data.slots.push_back(std::move(slot));
    }
}

void ReadSkins(const Json& root, SkeletonData& data) {
    const Json& skins = List(root, "skins", "skeleton");
    for (size_t i = 0; i < skins.size(); ++i) {
        const Json& s = skins[i];
        std::string where = Item("skins", i);
        RequireObject(s, where);
        Skin skin(Text(s, "name", where, true));
        where += " \"" + skin.name() + "\"";
        CheckKeys(s, {"name", "attachments"}, where);
        // RequireUnique reads a name field, while a skin offers its name through a method, so the
        // test is made here with FindSkin.
        if (data.FindSkin(skin.name()))
            Fail(where, "the name \"" + skin.name() + "\" is used twice");
        const Json& attachments = List(s, "attachments", where);
        for (size_t j = 0; j < attachments.size(); ++j) {
            const Json& a = attachments[j];
            const std::string at = where + " " + Item("attachments", j);
            RequireObject(a, at);
            CheckKeys(a, {"slot", "name", "width", "height"}, at);
            const std::string slot = Text(a, "slot", at, true);
            // Braced initializers are evaluated left to right, so a bad slot is reported before a
            // bad name or size. An omitted width or height becomes 0, which passes the sign check
            // below.
            SkinAttachment attachment{Lookup(data.FindSlot(slot), slot, "slot", at),
                                      Text(a, "name", at, true), Number(a, "width", 0, at),
                                      Number(a, "height", 0, at)};
            if (attachment.width < 0 || attachment.height < 0) Fail(at, "the size is negative");
            // Duplicates are judged by slot and name within this skin, so another skin may list
            // the same pair, which is how skins offer alternatives for a slot.
            if (skin.GetAttachment(attachment.slotIndex, attachment.name))
                Fail(at, "the attachment is listed twice");
            skin.SetAttachment(std::move(attachment));
        }
        data.skins.push_back(std::move(skin));
    }
}

// Shared loop for the key lists of a bone. It handles what the key types have in common, the time
// and its order, while readValue reads the rest and checks the field names, since the allowed set
// differs by type.
template <typename Key, typename ReadValue>
std::vector<Key> ReadKeys(const Json& timeline, const char* list, const std::string& where,
                          ReadValue readValue) {
    std::vector<Key> keys;
    const Json& items = List(timeline, list, where);
    for (size_t i = 0; i < items.size(); ++i) {
        const Json& k = items[i];
        const std::string at = where + " " + Item(list, i);
        RequireObject(k, at);
        Key key;
        key.time = Number(k, "time", 0, at);
        if (key.time < 0) Fail(at, "\"time\" is negative");
        // Equal times are accepted: 0, 0.4, 0.4 passes and 0, 0.4, 0.3 fails. An omitted time
        // counts as 0, so it fails after a key with a later time.
        if (!keys.empty() && key.time < keys.back().time) Fail(at, "keys must be in time order");
        readValue(k, key, at);
        keys.push_back(key);
    }
    return keys;
}

BoneTimeline ReadTimeline(const Json& t, const SkeletonData& data, const std::string& where) {
    RequireObject(t, where);
    CheckKeys(t, {"bone", "rotate", "translate"}, where);
    BoneTimeline timeline;
    const std::string bone = Text(t, "bone", where, true);
    // Resolving the name needs data.bones to be filled already.
    timeline.bone = Lookup(data.FindBone(bone), bone, "bone", where);
    timeline.rotate = ReadKeys<RotateKey>(t, "rotate", where,
                                          [](const Json& k, RotateKey& key, const std::string& at) {
                                              CheckKeys(k, {"time", "angle"}, at);
                                              key.angle = Number(k, "angle", 0, at);
                                          });
    timeline.translate = ReadKeys<TranslateKey>(
        t, "translate", where, [](const Json& k, TranslateKey& key, const std::string& at) {
            CheckKeys(k, {"time", "x", "y"}, at);
            key.x = Number(k, "x", 0, at);
            key.y = Number(k, "y", 0, at);
        });
    return timeline;
}

TimedEvent ReadEvent(const Json& e, float duration, const std::string& where) {
    RequireObject(e, where);
    CheckKeys(e, {"time", "name", "int", "float", "string"}, where);
    TimedEvent event;
    event.name = Text(e, "name", where, true);
    event.time = Number(e, "time", 0, where);
    // Both ends are allowed: with a duration of 0.8, events at 0 and 0.8 pass and one at 0.9
    // fails. An animation that omits its duration has 0, so only events at time 0 fit.
    if (event.time < 0 || event.time > duration) Fail(where, "\"time\" lies outside the animation");
    if (auto it = e.find("int"); it != e.end()) {
        // The test is on the JSON type, so 1.0 is refused although its value is whole.
        if (!it->is_number_integer()) Fail(where, "\"int\" must be a 32-bit integer");
        // An integer can still be too wide for 32 bits, such as 3000000000. The conversion error
        // is replaced by SkeletonDataError, so the message gains its location and callers have one
        // type to catch.
        try {
            event.intValue = JsonNumber<int32_t>(*it);
        } catch (const JsonInputError&) {
            Fail(where, "\"int\" must be a 32-bit integer");
        }
    }
    event.floatValue = Number(e, "float", 0, where);
    event.stringValue = Text(e, "string", where, false);
    return event;
}

void ReadAnimations(const Json& root, SkeletonData& data) {
    const Json& animations = List(root, "animations", "skeleton");
    for (size_t i = 0; i < animations.size(); ++i) {
        const Json& a = animations[i];
        std::string where = Item("animations", i);
        RequireObject(a, where);
        Animation animation;
        animation.name = Text(a, "name", where, true);
        where += " \"" + animation.name + "\"";
        CheckKeys(a, {"name", "duration", "events", "bones"}, where);
        RequireUnique(data.animations, animation.name, where);
        // Must be read before the events, whose times are checked against it.
        animation.duration = Number(a, "duration", 0, where);
        if (animation.duration < 0) Fail(where, "\"duration\" is negative");
        const Json& events = List(a, "events", where);
        for (size_t j = 0; j < events.size(); ++j)
            animation.events.push_back(
                ReadEvent(events[j], animation.duration, where + " " + Item("events", j)));
        // Events may be listed in any order, and a stable sort keeps the listed order for equal
        // times: A at 0.3, B at 0.1, C at 0.3 becomes B, A, C.
        std::stable_sort(animation.events.begin(), animation.events.end(),
                         [](const TimedEvent& x, const TimedEvent& y) { return x.time < y.time; });
        const Json& timelines = List(a, "bones", where);
        for (size_t j = 0; j < timelines.size(); ++j) {
            const std::string at = where + " " + Item("bones", j);
            BoneTimeline timeline = ReadTimeline(timelines[j], data, at);
            // FindTimeline returns the first match, so a second timeline for the same bone would
            // never be found through it.
            if (animation.FindTimeline(timeline.bone)) Fail(at, "the bone has a second timeline");
            animation.bones.push_back(std::move(timeline));
        }
        data.animations.push_back(std::move(animation));
    }
}

void ReadMixes(const Json& root, SkeletonData& data) {
    // Passing the current value as the fallback keeps the default set in SkeletonData when the
    // field is absent.
    data.defaultMix = Number(root, "defaultMix", data.defaultMix, "skeleton");
    if (data.defaultMix < 0) Fail("skeleton", "\"defaultMix\" is negative");
    const Json& mixes = List(root, "mixes", "skeleton");
    for (size_t i = 0; i < mixes.size(); ++i) {
        const Json& m = mixes[i];
        const std::string where = Item("mixes", i);
        RequireObject(m, where);
        CheckKeys(m, {"from", "to", "duration"}, where);
        // An entry without a duration gets 0 seconds, not defaultMix, so listing a pair this way
        // makes MixDuration return 0 for it.
        MixSetting mix{Text(m, "from", where, true), Text(m, "to", where, true),
                       Number(m, "duration", 0, where)};
        if (!data.FindAnimation(mix.from)) Fail(where, "no animation named \"" + mix.from + "\"");
        if (!data.FindAnimation(mix.to)) Fail(where, "no animation named \"" + mix.to + "\"");
        if (mix.duration < 0) Fail(where, "\"duration\" is negative");
        data.mixes.push_back(std::move(mix));
    }
}

}  // namespace

SkeletonData ParseSkeletonJson(std::string_view json) {
    std::string error;
    const std::optional<Json> parsed = ParseJsonInput(json, &error);
    // The error text from the parser continues this sentence.
    if (!parsed) throw SkeletonDataError("skeleton JSON is malformed: the text " + error);
    const Json& root = *parsed;
    RequireObject(root, "skeleton");
    CheckKeys(root, {"name", "defaultMix", "mixes", "bones", "slots", "skins", "animations"},
              "skeleton");
    // Filled locally and returned only after the last reader succeeds, so a failure never hands
    // the caller a partial skeleton.
    SkeletonData data;
    data.name = Text(root, "name", "skeleton", true);
    ReadBones(root, data);
    ReadSlots(root, data);
    ReadSkins(root, data);
    ReadAnimations(root, data);
    ReadMixes(root, data);
    return data;
}

}  // namespace engine::skeleton
