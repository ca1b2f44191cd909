#pragma once
// The authored, immutable description of a skeleton: bones, slots, skins, animations and the mix
// table. Skeletons and animation states share one SkeletonData through a shared_ptr.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/skeleton/Skin.h"

namespace engine::skeleton {

struct BoneData {
    std::string name;
    int parent = -1;  ///< index of an earlier bone; -1 for a root
    float x = 0;      ///< local position, skeleton units
    float y = 0;
    float rotation = 0;  ///< local, degrees counter-clockwise
    float scaleX = 1;
    float scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;                ///< index of the bone the slot hangs on
    std::string attachmentName;  ///< shown in the setup pose; empty for none
    Color color = Color::white();
};

/// A named moment of an animation, with an optional payload.
struct TimedEvent {
    float time = 0;  ///< seconds into the animation, within [0, duration]
    std::string name;
    int32_t intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct RotateKey {
    float time = 0;   ///< seconds
    float angle = 0;  ///< degrees added to the bone's setup rotation
};

struct TranslateKey {
    float time = 0;  ///< seconds
    float x = 0;     ///< added to the bone's setup position
    float y = 0;
};

/// Linear keys of one bone, each list in time order; an empty list leaves that value alone.
struct BoneTimeline {
    int bone = 0;
    std::vector<RotateKey> rotate;
    std::vector<TranslateKey> translate;
};

struct Animation {
    std::string name;
    float duration = 0;              ///< seconds
    std::vector<TimedEvent> events;  ///< in time order
    std::vector<BoneTimeline> bones;

    [[nodiscard]] const BoneTimeline* FindTimeline(int boneIndex) const;
};

/// The mix time from one animation to another, overriding SkeletonData::defaultMix.
struct MixSetting {
    std::string from;
    std::string to;
    float duration = 0;  ///< seconds
};

struct SkeletonData {
    std::string name;
    std::vector<BoneData> bones;  ///< parents before children
    std::vector<SlotData> slots;  ///< in draw order
    std::vector<Skin> skins;
    std::vector<Animation> animations;
    float defaultMix = 0.2f;  ///< seconds of blending when one animation replaces another
    std::vector<MixSetting> mixes;

    /// Indexes, or -1 when there is none of that name.
    [[nodiscard]] int FindBone(std::string_view boneName) const;
    [[nodiscard]] int FindSlot(std::string_view slotName) const;
    [[nodiscard]] const Skin* FindSkin(std::string_view skinName) const;
    /// The skin named "default", the fallback of every skeleton.
    [[nodiscard]] const Skin* defaultSkin() const { return FindSkin("default"); }
    [[nodiscard]] const Animation* FindAnimation(std::string_view animationName) const;
    /// Seconds to blend from one animation into the other: the mix table, else defaultMix.
    [[nodiscard]] float MixDuration(std::string_view from, std::string_view to) const;
};

}  // namespace engine::skeleton
