/*
 * Keeps a skin's attachments as a flat list searched linearly by slot and name, which merging
 * relies on to skip duplicates.
 */
#include "engine/skeleton/Skin.h"

namespace engine::skeleton {

void Skin::SetAttachment(SkinAttachment attachment) {
    // The first one added wins, even when the sizes differ.
    if (GetAttachment(attachment.slotIndex, attachment.name)) return;
    attachments_.push_back(std::move(attachment));
}

const SkinAttachment* Skin::GetAttachment(int slotIndex, std::string_view name) const {
    for (const SkinAttachment& a : attachments_)
        if (a.slotIndex == slotIndex && a.name == name) return &a;
    return nullptr;
}

void Skin::AddSkin(const Skin& other) {
    if (&other == this) return;
    for (const SkinAttachment& a : other.attachments_) SetAttachment(a);
}

}  // namespace engine::skeleton
