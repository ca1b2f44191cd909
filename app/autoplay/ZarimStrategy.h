#pragma once
// Zarim rooms: plays the room's mini-games first while they wait for the player; drags each
// loose item to where it belongs (its place, a free slot, the middle of its area), carrying it
// across the room and panning the camera when the place is out of view; taps a container open
// (or shut) when an item needs it so; taps the boxes open when nothing loose is left to place;
// taps Hint when an item cannot be
// brought to its place by hand. Now and then, at most once an item, it drops the item on bare
// floor away from its places, as a player would by mistake, and goes on.

#include <optional>
#include <vector>

#include "app/autoplay/MiniGamePlayer.h"
#include "app/autoplay/PhasePlayer.h"
#include "app/autoplay/RoomStrategy.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace game {
class HCameraControl;
class HOpenBoxBase;
class HRoomItemBase;
class ZarimLevelBase;
}  // namespace game

namespace game::autoplay {

struct Gate;

class ZarimStrategy : public RoomStrategy {
public:
    [[nodiscard]] const char* Name() const override { return "zarim"; }
    [[nodiscard]] bool Plays(const LevelRoomBase& room) const override;
    void Begin(LevelRoomBase& room) override;
    void Next(PlayContext& context) override;
    /// The camera-pan hint holds the room paused until a touch.
    [[nodiscard]] bool TouchesWhilePaused() const override { return PhasePlayer::HintWaits(); }

    /// Frames to leave a box alone after a tap, so that its animation can throw the item out.
    static constexpr int kBoxTapPause = 40;
    /// Frames to leave a container alone after a tap, so that it shows its new state.
    static constexpr int kGateTapPause = 5;
    /// Drags that may end without placing an item before the strategy gives up on it by hand.
    static constexpr int kAttemptsPerItem = 6;
    /// One item in this many is first dropped on a wrong spot.
    static constexpr int kWrongDropOdds = 8;

    /// Drops made on a wrong spot on purpose in this room.
    [[nodiscard]] int WrongDrops() const { return wrongDrops_; }

private:
    struct Tried {
        engine::Ref<HRoomItemBase> item;
        int drags = 0;
        /// Whether the chance of a wrong drop was drawn for the item.
        bool mistakeDrawn = false;
    };

    /// Where a release puts the item on its place; none when no place is free for it.
    [[nodiscard]] static std::optional<engine::Vector3> DropPoint(HRoomItemBase& item);
    [[nodiscard]] bool IsLoose(const HRoomItemBase& item) const;
    [[nodiscard]] Tried& EntryOf(HRoomItemBase& item);
    [[nodiscard]] int& DragsOf(HRoomItemBase& item) { return EntryOf(item).drags; }
    /// A point of bare floor in view, well away from the item's places and `drop`; none when
    /// the view shows no such point.
    [[nodiscard]] static std::optional<engine::Vector3> WrongSpot(const ZarimLevelBase& room, const HRoomItemBase& item,
                                                                  engine::Vector3 drop);
    /// Plays the focused item one step on: a pan, a carry or the drop on its place; false when
    /// it could do none of them.
    bool Move(PlayContext& context, HRoomItemBase& item, bool mayRefocus = true);
    bool TapBox(PlayContext& context, HOpenBoxBase& box);
    /// Taps the container `gate` so that the focused item may go in.
    bool TapGate(PlayContext& context, const Gate& gate);
    bool TapHint(PlayContext& context);
    /// Pans so that the camera moves by `dx` world units (as far as a finger on the floor can).
    bool PanBy(PlayContext& context, engine::Vector2 delta);
    /// A press and release on empty floor, so that the last pan no longer counts as moving.
    bool TapFloor(PlayContext& context);
    void Drag(PlayContext& context, engine::Vector2 from, engine::Vector2 to);

    MiniGamePlayer miniGames_;
    PhasePlayer phases_;
    engine::Ref<HRoomItemBase> focus_;
    std::vector<Tried> tried_;
    int waitFrames_ = 0;
    int wrongDrops_ = 0;
};

}  // namespace game::autoplay
