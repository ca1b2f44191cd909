#pragma once
// What the world and the UI skeleton components share: the authored fields, the skeleton and
// animation state built from the data asset in Awake, and the after-update hooks. The
// SkeletonSystem advances it each frame while it is active and enabled. Derived may define
// OnSkeletonPosed(), called whenever the skeleton has new world transforms.

#include <string>

#include "engine/app/App.h"
#include "engine/core/Delegate.h"
#include "engine/object/Ref.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/skeleton/SkeletonPlayer.h"
#include "engine/skeleton/SkeletonSystem.h"

namespace engine {

template <typename Derived, typename Base>
class SkeletonComponent : public Base, public SkeletonDriven {
public:
    Ref<SkeletonDataAsset> skeletonDataAsset;
    /// Skin set when the skeleton is built; empty for the data's default skin alone.
    std::string initialSkinName;
    /// Whether AnimationName plays looping.
    bool loop = false;
    /// Multiplies the animation state's advance, on top of the state's own time scale.
    float timeScale = 1;

    /// After the pose is applied and before world transforms: a listener may move bones.
    MulticastAction<Derived*> UpdateLocal;
    /// After world transforms.
    MulticastAction<Derived*> UpdateComplete;

    /// The animation on track 0 once built (empty when none), else the authored name.
    [[nodiscard]] std::string AnimationName() const {
        const skeleton::AnimationState* state = player_.state();
        if (!state) return animationName_;
        const skeleton::TrackEntry* current = state->GetCurrent(0);
        return current ? current->animation().name : std::string();
    }
    /// Plays the animation on track 0 (loop as set) unless it already plays there; empty clears
    /// track 0. Before the skeleton is built, only sets what Initialize will play.
    void SetAnimationName(std::string name) {
        animationName_ = std::move(name);
        skeleton::AnimationState* state = player_.state();
        if (!state) return;
        if (animationName_.empty()) {
            state->ClearTrack(0);
            return;
        }
        const skeleton::TrackEntry* current = state->GetCurrent(0);
        if (!current || current->animation().name != animationName_)
            state->SetAnimation(0, animationName_, loop);
    }

    /// Built on first use; null only while there is no data asset.
    [[nodiscard]] skeleton::AnimationState* AnimationState() {
        Initialize(false);
        return player_.state();
    }
    [[nodiscard]] skeleton::Skeleton* Skeleton() {
        Initialize(false);
        return player_.skeleton();
    }
    [[nodiscard]] bool valid() const { return player_.IsBuilt(); }

    /// Builds the skeleton and state from the authored fields; overwrite rebuilds a built one
    /// (its entries end without callbacks; awaiters resume).
    void Initialize(bool overwrite) {
        if (player_.IsBuilt() && !overwrite) return;
        player_.Build(skeletonDataAsset.get(), initialSkinName, animationName_, loop);
        static_cast<Derived*>(this)->OnSkeletonPosed();
    }

    void AdvanceSkeleton(float deltaTime) override {
        auto* self = static_cast<Derived*>(this);
        player_.Advance(
            deltaTime * timeScale, self, [self] { self->UpdateLocal.Invoke(self); },
            [self] {
                self->OnSkeletonPosed();
                self->UpdateComplete.Invoke(self);
            });
    }

protected:
    void OnSkeletonPosed() {}
    [[nodiscard]] const skeleton::Skeleton* builtSkeleton() const { return player_.skeleton(); }

    void EngineAwake() override {
        SkeletonSystem::Current().Add(this, this);
        registered_ = true;
        Initialize(false);
        Base::EngineAwake();
    }
    void EngineDestroy() override {
        Base::EngineDestroy();
        if (registered_)
            if (App* app = App::TryCurrent())
                if (auto* system = app->FindService<SkeletonSystem>()) system->Remove(this);
        player_.Clear();
    }

private:
    SkeletonPlayer player_;
    std::string animationName_;
    bool registered_ = false;
};

}  // namespace engine
