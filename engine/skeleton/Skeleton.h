#pragma once
// A posed instance of skeleton data: bones, slots, the active skin and a tint. Not copyable:
// bones and slots point at each other.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

class Skeleton;

class Slot {
public:
    Slot(const SlotData& data, int index, Bone& bone, const Skeleton& skeleton);

    [[nodiscard]] const SlotData& data() const { return *data_; }
    [[nodiscard]] const std::string& name() const { return data_->name; }
    [[nodiscard]] Bone& bone() const { return *bone_; }

    Color color = Color::white();
    /// The attachment the slot asks for; empty for none.
    std::string attachmentName;
    /// The attachment shown: attachmentName as held by the skin or the default skin, else null.
    [[nodiscard]] const SkinAttachment* attachment() const;

    void SetToSetupPose();

private:
    const SlotData* data_;
    Bone* bone_;
    const Skeleton* skeleton_;
    int index_;
};

class Skeleton {
public:
    /// Throws std::invalid_argument when data is null or a bone's parent does not come before it.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    [[nodiscard]] const SkeletonData& data() const { return *data_; }
    [[nodiscard]] std::vector<Bone>& bones() { return bones_; }
    [[nodiscard]] const std::vector<Bone>& bones() const { return bones_; }
    [[nodiscard]] std::vector<Slot>& slots() { return slots_; }
    [[nodiscard]] const std::vector<Slot>& slots() const { return slots_; }

    /// Null when there is none of that name.
    [[nodiscard]] Bone* FindBone(std::string_view name);
    [[nodiscard]] Slot* FindSlot(std::string_view name);

    /// The skin in use (a copy owned by the skeleton), or null for none.
    [[nodiscard]] const Skin* skin() const { return skin_ ? &*skin_ : nullptr; }
    /// Uses the data's skin of that name; throws std::invalid_argument when the data has none.
    void SetSkin(std::string_view skinName);
    /// Uses a copy of the skin, so the caller may drop its own; null removes the skin.
    void SetSkin(const Skin* skin);
    /// The attachment of a slot by name: from the skin, else from the data's default skin.
    [[nodiscard]] const SkinAttachment* GetAttachment(int slotIndex, std::string_view name) const;

    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void SetToSetupPose();
    /// Bones in order, so each parent is current before its children.
    void UpdateWorldTransform();

    /// Tint of the whole skeleton, multiplied with each slot's colour when drawn.
    Color color = Color::white();

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::optional<Skin> skin_;
};

}  // namespace engine::skeleton
