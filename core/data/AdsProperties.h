#pragma once
// The ad record: impression counts and the bought removal of ads. Saved deferred.

#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>

#include "core/vocabulary/GameEnums.h"
#include "foundation/save/IHObject.h"
#include "foundation/save/RecordJson.h"
#include "foundation/util/FieldRegistry.h"

namespace game {

/// Owned through a shared_ptr by GeneralData, so that its deferred saves can run.
class AdsProperties : public IHObject, public std::enable_shared_from_this<AdsProperties> {
public:
    static constexpr std::string_view kClassName = "AdsProperties";

    int32_t inter = 0;
    int32_t reward = 0;
    int32_t mrec = 0;
    bool isRemoveAds = false;

    /// All zero and false.
    void Default() override {}
    /// Overwrites the flag and the three counts, then saves.
    void SetManual(bool removeAds, int32_t rewardCount, int32_t interCount, int32_t mrecCount);
    void ChangeRemoveAds(bool removeAds);
    /// Counts an Mrec, Inter or Reward impression; other formats count nothing. Saves in every case.
    void AdImpression(AdsType type);
    void CallDelaySave() const;

    static constexpr auto Fields() {
        return std::tuple{Field{"inter", &AdsProperties::inter}, Field{"reward", &AdsProperties::reward},
                          Field{"mrec", &AdsProperties::mrec}, Field{"isRemoveAds", &AdsProperties::isRemoveAds}};
    }
};

}  // namespace game
