/*
 * Changes the ad record in memory and queues a save after each change. Setters and impression
 * counting all end in CallDelaySave, which hands the object to SaveDeferred and so needs it to be
 * owned by a shared_ptr.
 */
#include "core/data/AdsProperties.h"

#include "core/data/DeferredSave.h"
#include "engine/core/CheckedNumber.h"

namespace game {

// The write happens one yield later and takes the values held then, including changes made in
// between.
void AdsProperties::SetManual(bool removeAds, int32_t rewardCount, int32_t interCount, int32_t mrecCount) {
    isRemoveAds = removeAds;
    reward = rewardCount;
    inter = interCount;
    mrec = mrecCount;
    CallDelaySave();
}

void AdsProperties::ChangeRemoveAds(bool removeAds) {
    isRemoveAds = removeAds;
    CallDelaySave();
}

void AdsProperties::AdImpression(AdsType type) {
    switch (type) {
        // Counts read from a file may already stand at their largest value: they stay there.
        case AdsType::Mrec: mrec = engine::SaturatingAdd(mrec, 1); break;
        case AdsType::Inter: inter = engine::SaturatingAdd(inter, 1); break;
        case AdsType::Reward: reward = engine::SaturatingAdd(reward, 1); break;
        case AdsType::Banner:
        case AdsType::AOA: break;
    }
    CallDelaySave();
}

void AdsProperties::CallDelaySave() const { SaveDeferred<AdsProperties>(*this); }

}  // namespace game
