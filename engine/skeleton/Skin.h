#pragma once
// A skin: which attachments each slot may show. A slot shows its attachment name only when the
// skeleton's skin, or else the data's "default" skin, holds that name for the slot. Pictures are
// not modelled: an attachment is drawn as a flat rectangle centred on its slot's bone.

#include <string>
#include <string_view>
#include <vector>

namespace engine::skeleton {

struct SkinAttachment {
    int slotIndex = 0;  ///< index into the skeleton data's slots
    std::string name;
    float width = 0;  ///< of the placeholder rectangle, in the bone's units; 0 draws nothing
    float height = 0;
};

class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}

    [[nodiscard]] const std::string& name() const { return name_; }
    /// In the order they were added.
    [[nodiscard]] const std::vector<SkinAttachment>& attachments() const { return attachments_; }

    /// Adds the attachment unless the skin already holds one of that slot and name.
    void SetAttachment(SkinAttachment attachment);
    [[nodiscard]] const SkinAttachment* GetAttachment(int slotIndex, std::string_view name) const;

    /// Adds the other skin's attachments after this one's, in their order, skipping those held.
    void AddSkin(const Skin& other);
    /// The same merge as AddSkin: attachments are plain values here, so nothing is shared to copy.
    void CopySkin(const Skin& other) { AddSkin(other); }

private:
    std::string name_;
    std::vector<SkinAttachment> attachments_;
};

}  // namespace engine::skeleton
