#pragma once
// The mini-games that open the multi-phase Zarim rooms, played as a finger would: each pane of
// glass is tapped, each paper ball or bit of trash is dragged over the bin and let go. It also
// answers the camera-pan hint, whose first touch lets the room go on.

#include <functional>
#include <vector>

#include "app/autoplay/RoomStrategy.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"

namespace game {
class ThrowablePiece;
}  // namespace game

namespace game::autoplay {

class PhasePlayer {
public:
    /// Pans the camera by a world offset; whether it could.
    using Pan = std::function<bool(engine::Vector2)>;

    /// Throws that may miss before a piece is left alone.
    static constexpr int kAttemptsPerPiece = 6;

    /// A new room.
    void Begin();
    /// Queues the touches of one step of a mini-game; false when none is being played.
    bool Next(PlayContext& context, const Pan& pan);
    /// The camera-pan hint is showing and waits for a touch.
    [[nodiscard]] static bool HintWaits();

private:
    struct Tried {
        engine::Ref<ThrowablePiece> piece;
        int throws = 0;
    };
    bool TapGlass(PlayContext& context, const Pan& pan);
    bool ThrowPiece(PlayContext& context, const Pan& pan);
    [[nodiscard]] int& ThrowsOf(ThrowablePiece& piece);

    std::vector<Tried> tried_;
    int waitFrames_ = 0;
};

}  // namespace game::autoplay
