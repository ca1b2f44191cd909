/*
 * Answers name and bone-index lookups on a skeleton description by scanning its lists from the
 * front, so the first match wins. Pointers returned from here point into those vectors and hold
 * only while the vectors stay unchanged.
 */
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

const BoneTimeline* Animation::FindTimeline(int boneIndex) const {
    for (const BoneTimeline& timeline : bones)
        if (timeline.bone == boneIndex) return &timeline;
    return nullptr;
}

namespace {
template <typename T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}
}  // namespace

int SkeletonData::FindBone(std::string_view boneName) const {
    return IndexByName(bones, boneName);
}

int SkeletonData::FindSlot(std::string_view slotName) const {
    return IndexByName(slots, slotName);
}

const Skin* SkeletonData::FindSkin(std::string_view skinName) const {
    for (const Skin& skin : skins)
        if (skin.name() == skinName) return &skin;
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    const int index = IndexByName(animations, animationName);
    return index < 0 ? nullptr : &animations[static_cast<size_t>(index)];
}

// Direction matters: a mix listed from "idle" to "open" is not used when going from "open" to
// "idle", which falls back to defaultMix unless it has its own entry.
float SkeletonData::MixDuration(std::string_view from, std::string_view to) const {
    for (const MixSetting& mix : mixes)
        if (mix.from == from && mix.to == to) return mix.duration;
    return defaultMix;
}

}  // namespace engine::skeleton
