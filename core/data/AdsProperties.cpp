#include "core/data/AdsProperties.h"

#include "core/data/DeferredSave.h"

namespace game {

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
        case AdsType::Mrec: ++mrec; break;
        case AdsType::Inter: ++inter; break;
        case AdsType::Reward: ++reward; break;
        case AdsType::Banner:
        case AdsType::AOA: break;
    }
    CallDelaySave();
}

void AdsProperties::CallDelaySave() const { SaveDeferred<AdsProperties>(*this); }

}  // namespace game
