/*
 * Builds a posable skeleton from shared data and resolves which attachment each slot shows. The
 * constructor creates bones, then slots bound to them, and finishes with a world update, so a new
 * skeleton is already in its setup pose. Later pose changes touch local values only and need
 * another UpdateWorldTransform. Slots store just an attachment name, looked up through the
 * skeleton on each request, so a skin change takes effect without touching them.
 */
#include "engine/skeleton/Skeleton.h"

#include <stdexcept>

namespace engine::skeleton {

Slot::Slot(const SlotData& data, int index, Bone& bone, const Skeleton& skeleton)
    : data_(&data), bone_(&bone), skeleton_(&skeleton), index_(index) {
    SetToSetupPose();
}

const SkinAttachment* Slot::attachment() const {
    if (attachmentName.empty()) return nullptr;
    return skeleton_->GetAttachment(index_, attachmentName);
}

void Slot::SetToSetupPose() {
    color = data_->color;
    attachmentName = data_->attachmentName;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) throw std::invalid_argument("a skeleton needs skeleton data");
    const SkeletonData& d = *data_;
    bones_.reserve(d.bones.size());  // bones point at their parents: no reallocation after this
    for (size_t i = 0; i < d.bones.size(); ++i) {
        const int parent = d.bones[i].parent;
        // Also rejects a bone that is its own parent: bone 2 accepts 0, 1 or a negative index for
        // a root, but not 2. The parent pointer taken below thus refers to a bone already built.
        if (parent >= static_cast<int>(i))
            throw std::invalid_argument("skeleton '" + d.name + "': bone '" + d.bones[i].name +
                                        "' comes before its parent");
        bones_.emplace_back(d.bones[i],
                            parent < 0 ? nullptr : &bones_[static_cast<size_t>(parent)]);
    }
    slots_.reserve(d.slots.size());
    for (size_t i = 0; i < d.slots.size(); ++i) {
        const SlotData& slot = d.slots[i];
        if (slot.bone < 0 || slot.bone >= static_cast<int>(bones_.size()))
            throw std::invalid_argument("skeleton '" + d.name + "': slot '" + slot.name +
                                        "' has no bone");
        slots_.emplace_back(slot, static_cast<int>(i), bones_[static_cast<size_t>(slot.bone)],
                            *this);
    }
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    for (Bone& bone : bones_)
        if (bone.name() == name) return &bone;
    return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
    for (Slot& slot : slots_)
        if (slot.name() == name) return &slot;
    return nullptr;
}

void Skeleton::SetSkin(std::string_view skinName) {
    const Skin* found = data_->FindSkin(skinName);
    if (!found)
        throw std::invalid_argument("skeleton '" + data_->name + "' has no skin '" +
                                    std::string(skinName) + "'");
    SetSkin(found);
}

void Skeleton::SetSkin(const Skin* skin) {
    // Emplacing destroys the held skin before copying, so passing the skeleton's own skin would
    // copy from a dead object.
    if (skin && skin == this->skin()) return;
    if (skin)
        skin_.emplace(*skin);
    else
        skin_.reset();
}

const SkinAttachment* Skeleton::GetAttachment(int slotIndex, std::string_view name) const {
    // The active skin overrides the default one name by name; what it lacks falls through.
    if (skin_)
        if (const SkinAttachment* found = skin_->GetAttachment(slotIndex, name)) return found;
    const Skin* fallback = data_->defaultSkin();
    return fallback ? fallback->GetAttachment(slotIndex, name) : nullptr;
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : bones_) bone.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& slot : slots_) slot.SetToSetupPose();
}

// Resets local values and slots but not the skin, the tint or the bones' world values.
void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::UpdateWorldTransform() {
    for (Bone& bone : bones_) bone.UpdateWorldTransform();
}

}  // namespace engine::skeleton
