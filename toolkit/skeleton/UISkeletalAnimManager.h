#pragma once
// Plays named groups of an interface skeleton's animations, one per track. The skeleton's own
// time scale follows each group's.

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "toolkit/skeleton/SkeletalAnimGroups.h"

namespace game {

/// How one animation of an interface track group plays.
struct UIAnimAssetConfig {
    /// An animation of the skeleton's data (not owned).
    const engine::skeleton::Animation* animAsset = nullptr;
    bool isLoop = false;
};

class UISkeletalAnimManager : public engine::Behaviour, public detail::SkeletalTrackGroups<UIAnimAssetConfig> {
public:
    using AnimAssetConfig = UIAnimAssetConfig;
    using TrackAssetGroup = game::TrackAssetGroup<UIAnimAssetConfig>;

    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    /// Sets up when created; otherwise the owner calls SetupAnimDict.
    bool isAutoSetup = true;
    AnimAssetGroupConfig animIdle;

    /// Both forms set the skeleton's time scale to the group's; an empty group changes nothing.
    void PlayAnimGroup(const AnimAssetGroupConfig& animGroupConfig, PlayAnimGroupMode playMode);
    void PlayAnimGroup(const AnimGroupConfig& animGroupConfig, PlayAnimGroupMode playMode);
    void AppendAnim(const AnimAssetGroupConfig& animGroupConfig);
    void DoIdle() { PlayAnimGroup(animIdle, PlayAnimGroupMode::REPLACE); }
    /// The skeleton's time scale back to 1, every track cleared.
    void ClearAll();
    /// Finds the skeleton on this object and builds the look-up maps.
    void SetupAnimDict();

    void Awake() override;
};

}  // namespace game
