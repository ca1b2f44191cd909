#pragma once
// Runs every tween of the App in FramePhase::Animate (order 0). Tween records live in a pool of
// fixed blocks, so they never move while a callback runs and a frame allocates nothing per
// tween. Tweens made or ended during the update take effect in the list on its next run; ended
// records are freed when the update finishes.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/app/App.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

class TweenManager final : public AppService {
public:
    TweenManager();
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// The running App's manager, made on first use; throws std::logic_error without an App.
    static TweenManager& Current();
    /// The running App's manager, or nullptr when there is none yet.
    [[nodiscard]] static TweenManager* Find();

    /// A new tween, playing, with the default ease (sequences: linear); first shown at the next
    /// update.
    Tween Create(const detail::TweenDef& def);
    Sequence CreateSequence();

    /// The live record of a handle, or nullptr.
    [[nodiscard]] detail::TweenRecord* Resolve(const Tween& tween);
    [[nodiscard]] detail::TweenExtras& Extras(const Tween& tween) { return ExtrasAt(tween.slot_); }

    void Kill(const Tween& tween, bool complete);
    void Complete(const Tween& tween);
    void Restart(const Tween& tween);
    void SetPlaying(const Tween& tween, bool playing);
    /// Live, not paused, and every sequence above it too.
    [[nodiscard]] bool IsPlaying(const Tween& tween);
    /// Throws std::logic_error when the tween is inside a sequence.
    void RequireRoot(const Tween& tween, const char* operation);

    enum class Placement { Append, Join, Insert };
    void AddTween(const Sequence& sequence, Placement placement, double atSeconds,
                  const Tween& tween);
    void AddCallback(const Sequence& sequence, std::optional<double> atSeconds, Action<> callback);
    void AddInterval(const Sequence& sequence, double seconds, bool prepend);

    /// What an awaiter of the handle waits on: a shared outcome while it runs, else nullptr and
    /// the remembered outcome (false when forgotten).
    std::shared_ptr<detail::TweenOutcome> Watch(const Tween& tween, bool& endedCompleted);

    int KillTweensOf(const Object* target, bool complete);
    int KillTweensWithId(std::string_view id, bool complete);

    /// Tweens not yet ended, sequences' members not counted.
    [[nodiscard]] size_t ActiveCount() const { return activeCount_; }
    /// Records in the pool, free ones included.
    [[nodiscard]] size_t PoolSize() const { return blocks_.size() * kBlockSize; }

private:
    static constexpr uint32_t kBlockSize = 256;
    struct Block {
        std::array<detail::TweenRecord, kBlockSize> records;
        std::array<detail::TweenExtras, kBlockSize> extras;
    };
    /// Where a tween's playhead stands: a loop, a share of it, and whether it is at its end.
    struct Playhead {  // 16 bytes, so it travels in registers
        double share = 0;
        int32_t loop = 0;
        bool finished = false;
    };

    detail::TweenRecord& RecordAt(uint32_t slot) {
        return blocks_[slot / kBlockSize]->records[slot % kBlockSize];
    }
    detail::TweenExtras& ExtrasAt(uint32_t slot) {
        return blocks_[slot / kBlockSize]->extras[slot % kBlockSize];
    }
    uint32_t Allocate();
    void Free(uint32_t slot);

    void Update();
    /// Moves a root tween's playhead on by dt seconds.
    void Advance(uint32_t slot, double dt);
    /// Shows a sequence member at `seconds` of its own time, delay included.
    void ShowChild(uint32_t slot, double seconds);
    [[nodiscard]] Playhead Locate(const detail::TweenRecord& record, double seconds) const;
    /// Shows the playhead's value and runs the callbacks due.
    void Present(uint32_t slot, Playhead playhead);
    bool ShowLoop(uint32_t slot, int32_t loop, double share);
    [[nodiscard]] float EasedShare(const detail::TweenRecord& record,
                                   const detail::TweenExtras& extras, int32_t loop,
                                   double share) const;
    /// A live sequence that is not inside another; else std::logic_error.
    detail::TweenRecord& EditableSequence(const Sequence& sequence);
    bool MoveSequence(uint32_t slot, double to);
    void RewindSequence(uint32_t slot);
    /// Runs a callback when it is set, logging an exception; false when the tween died meanwhile.
    bool Fire(uint32_t slot, detail::TweenCallbackBit which) {
        const detail::TweenRecord& record = RecordAt(slot);
        return (record.callbacks & which) ? Call(slot, which) : record.generation != 0;
    }
    bool Call(uint32_t slot, detail::TweenCallbackBit which);
    void Finish(uint32_t slot);
    void End(uint32_t slot, bool completed);
    bool Alive(uint32_t slot, uint32_t generation) {
        return RecordAt(slot).generation == generation;
    }
    void LogFailure(uint32_t slot, const char* what);
    /// Runs a step of the tween; an exception is logged and ends the tween.
    template <typename F>
    void Guarded(uint32_t slot, F&& step);

    template <typename Match>
    int EndMatching(Match match, bool complete);

    std::vector<std::unique_ptr<Block>> blocks_;
    std::vector<uint32_t> freeSlots_;
    std::vector<uint32_t> active_;  ///< root tweens in creation order
    std::vector<uint32_t> ended_;   ///< ended root records, freed at the end of the update
    std::vector<uint32_t> freeing_;
    size_t activeCount_ = 0;
    double lastTime_ = 0;
    double lastUnscaledTime_ = 0;
    App::HookId hook_ = 0;
};

}  // namespace engine
