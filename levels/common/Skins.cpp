/*
 * Gathers several named skins into one local skin and puts it on the skeleton only once all are
 * found.
 */
#include "levels/common/Skins.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/Skin.h"

namespace game {

bool MergeSkins(engine::SkeletonAnimation* skeleton, const std::string& name, const std::vector<std::string>& parts) {
    engine::skeleton::Skeleton* built = skeleton ? skeleton->Skeleton() : nullptr;
    if (!built) return false;
    engine::skeleton::Skin joined(name);
    // With no parts this loop is skipped, so an empty skin is set and the result is true.
    for (const std::string& part : parts) {
        const engine::skeleton::Skin* skin = built->data().FindSkin(part);
        if (!skin) {
            engine::Log::Error("Skin " + part + " not found in " + skeleton->gameObject()->name());
            return false;
        }
        joined.AddSkin(*skin);
    }
    built->SetSkin(&joined);
    built->SetSlotsToSetupPose();
    return true;
}

}  // namespace game
