#pragma once
// Named groups of a skeleton's animations played as a whole, one animation per track: the
// position of a track group in the list is the track its animations play on. What the scene and
// the interface managers share.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"

namespace game {

/// REPLACE mixes out the tracks a group does not use; ADDITIVE leaves them playing.
enum class PlayAnimGroupMode { REPLACE = 0, ADDITIVE = 1 };

/// A group to play by reference: animations of the skeleton's data (not owned).
struct AnimAssetGroupConfig {
    float timeScale = 1;
    std::vector<const engine::skeleton::Animation*> animations;
};

/// A group to play by animation name.
struct AnimGroupConfig {
    float timeScale = 1;
    std::vector<std::string> animations;
};

/// The animations of one track, each with how it plays.
template <typename Config>
struct TrackAssetGroup {
    std::string name;
    std::vector<Config> animConfigs;
};

namespace detail {

/// The track groups, their look-up maps and the tracks started so far. Each animation may be
/// listed once over all groups.
template <typename Config>
class SkeletalTrackGroups {
public:
    /// Seconds over which tracks mix out to empty.
    float defaultMixDuration = 0.2f;
    std::vector<TrackAssetGroup<Config>> trackAssetGroups;

    std::unordered_map<std::string, int> _dictAnimTrackIndex;
    std::unordered_map<std::string, const Config*> _dictAnimConfig;
    std::unordered_map<const engine::skeleton::Animation*, int> _dictAnimAssetTrackIndex;
    std::unordered_map<const engine::skeleton::Animation*, const Config*> _dictAnimAssetConfig;
    /// One per track group: started by the manager and not mixed out since.
    std::vector<bool> _haveAnimInTracks;

    /// Builds the maps from trackAssetGroups (which must not change afterwards: the maps point
    /// into it) and clears the started tracks.
    void BuildMaps() {
        _dictAnimTrackIndex.clear();
        _dictAnimConfig.clear();
        _dictAnimAssetTrackIndex.clear();
        _dictAnimAssetConfig.clear();
        for (size_t i = 0; i < trackAssetGroups.size(); ++i)
            for (const Config& config : trackAssetGroups[i].animConfigs) {
                const int track = static_cast<int>(i);
                if (config.animAsset) {
                    _dictAnimTrackIndex.emplace(config.animAsset->name, track);
                    _dictAnimConfig.emplace(config.animAsset->name, &config);
                }
                _dictAnimAssetTrackIndex.emplace(config.animAsset, track);
                _dictAnimAssetConfig.emplace(config.animAsset, &config);
            }
        _haveAnimInTracks.assign(trackAssetGroups.size(), false);
    }

protected:
    /// Starts each listed animation on its track (the first one per track wins; unlisted ones
    /// are skipped) unless it already plays there; a non-looping one is followed by an empty
    /// animation, unless `mayFreeze` and its configuration freezes it. REPLACE then mixes out the
    /// other tracks the manager had started.
    template <typename Key>
    void PlayGroup(engine::skeleton::AnimationState& state, const std::vector<Key>& animations,
                   PlayAnimGroupMode playMode, bool mayFreeze) {
        std::vector<bool> marked(trackAssetGroups.size(), false);
        for (const Key& animation : animations) {
            const int track = ClaimTrack(animation, marked);
            if (track < 0) continue;
            const engine::skeleton::TrackEntry* current = state.GetCurrent(track);
            if (current && Same(current->animation(), animation)) continue;
            const Config* config = Find(animation);
            if (config && config->isLoop) {
                state.SetAnimation(track, animation, true);
                continue;
            }
            state.SetAnimation(track, animation, false);
            if (!(mayFreeze && config && Freezes(*config))) state.AddEmptyAnimation(track, defaultMixDuration, 0);
        }
        if (playMode != PlayAnimGroupMode::REPLACE) return;
        for (size_t track = 0; track < marked.size(); ++track)
            if (!marked[track] && _haveAnimInTracks[track]) {
                _haveAnimInTracks[track] = false;
                state.SetEmptyAnimation(static_cast<int>(track), defaultMixDuration);
            }
    }

    /// Queues each listed animation after its track's current entry (first per track), a
    /// non-looping one followed by an empty animation; other tracks are left alone.
    void AppendGroup(engine::skeleton::AnimationState& state,
                     const std::vector<const engine::skeleton::Animation*>& animations) {
        std::vector<bool> marked(trackAssetGroups.size(), false);
        for (const engine::skeleton::Animation* animation : animations) {
            const int track = ClaimTrack(animation, marked);
            if (track < 0) continue;
            const Config* config = Find(animation);
            if (config && config->isLoop) {
                state.AddAnimation(track, animation, true, 0);
                continue;
            }
            state.AddAnimation(track, animation, false, 0);
            state.AddEmptyAnimation(track, defaultMixDuration, 0);
        }
    }

private:
    static bool Freezes(const Config& config) {
        if constexpr (requires { config.isFreezeAfterEnd; }) return config.isFreezeAfterEnd;
        else return false;
    }
    static bool Same(const engine::skeleton::Animation& playing, const engine::skeleton::Animation* animation) {
        return &playing == animation;
    }
    static bool Same(const engine::skeleton::Animation& playing, const std::string& name) {
        return playing.name == name;
    }
    int TrackOf(const engine::skeleton::Animation* animation) const {
        auto it = _dictAnimAssetTrackIndex.find(animation);
        return it == _dictAnimAssetTrackIndex.end() ? -1 : it->second;
    }
    int TrackOf(const std::string& name) const {
        auto it = _dictAnimTrackIndex.find(name);
        return it == _dictAnimTrackIndex.end() ? -1 : it->second;
    }
    const Config* Find(const engine::skeleton::Animation* animation) const {
        auto it = _dictAnimAssetConfig.find(animation);
        return it == _dictAnimAssetConfig.end() ? nullptr : it->second;
    }
    const Config* Find(const std::string& name) const {
        auto it = _dictAnimConfig.find(name);
        return it == _dictAnimConfig.end() ? nullptr : it->second;
    }
    /// The animation's track when it is listed and no earlier animation of this call took it.
    template <typename Key>
    int ClaimTrack(const Key& animation, std::vector<bool>& marked) {
        const int track = TrackOf(animation);
        if (track < 0 || track >= static_cast<int>(marked.size()) || marked[track]) return -1;
        marked[track] = true;
        if (static_cast<size_t>(track) < _haveAnimInTracks.size()) _haveAnimInTracks[track] = true;
        return track;
    }
};

}  // namespace detail
}  // namespace game
