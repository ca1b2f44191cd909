#pragma once
// Plays named groups of a scene skeleton's animations, one per track, so a character switches
// from one set of animations to another (its idle group, for one) with one call.

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "toolkit/skeleton/SkeletalAnimGroups.h"

namespace game {

/// How one animation of a track group plays.
struct AnimAssetConfig {
    /// An animation of the skeleton's data (not owned).
    const engine::skeleton::Animation* animAsset = nullptr;
    bool isLoop = false;
    /// A non-looping animation holds its last pose instead of mixing out (played by reference).
    bool isFreezeAfterEnd = false;
};

class SkeletalAnimManager : public engine::Behaviour, public detail::SkeletalTrackGroups<AnimAssetConfig> {
public:
    using TrackAssetGroup = game::TrackAssetGroup<AnimAssetConfig>;

    /// The skeleton on this object, found when created.
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    AnimAssetGroupConfig animIdle;

    /// Plays a group of references; the skeleton component's time scale becomes the group's
    /// timeScale × speed. An empty group changes nothing.
    void PlayAnimGroup(const AnimAssetGroupConfig& animGroupConfig, PlayAnimGroupMode playMode, float speed);
    void PlayAnimGroup(const AnimAssetGroupConfig& animGroupConfig, float speed = 1) {
        PlayAnimGroup(animGroupConfig, PlayAnimGroupMode::REPLACE, speed);
    }
    /// Plays a group of names; the animation state's time scale becomes the group's (on top of
    /// the component's) until ClearAll. isFreezeAfterEnd is not consulted.
    void PlayAnimGroup(const AnimGroupConfig& animGroupConfig, PlayAnimGroupMode playMode);
    /// Queues the group after what each of its tracks plays; time scales stay.
    void AppendAnim(const AnimAssetGroupConfig& animGroupConfig);
    void DoIdle() { PlayAnimGroup(animIdle, PlayAnimGroupMode::REPLACE, 1); }
    void AppendIdle() { AppendAnim(animIdle); }
    /// The animation state's time scale back to 1, every track cleared.
    void ClearAll();
    /// Builds the look-up maps (done when created).
    void SetupAnimDict() { BuildMaps(); }

    void Awake() override;
};

}  // namespace game
