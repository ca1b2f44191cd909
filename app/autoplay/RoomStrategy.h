#pragma once
// How the autoplayer plays one kind of room. A strategy only reads the room (where things are,
// which place an item belongs to, which boxes still hold items, where the camera looks) and acts
// through the input driver as a finger would; it never calls a game method that places an item.

#include "app/autoplay/Choices.h"
#include "core/level/LevelRoomBase.h"
#include "engine/input/InputDriver.h"

namespace game::autoplay {

/// What a strategy has for one decision; valid for the call only.
struct PlayContext {
    LevelRoomBase& room;
    /// Every touch goes through here.
    engine::InputDriver& input;
    Choices& choices;
    /// The mistakes a player makes now and then (wrong drops), drawn apart from `choices` so that
    /// they never shift the order of moves or the claims.
    Choices& mistakes;
};

class RoomStrategy {
public:
    virtual ~RoomStrategy() = default;

    /// For logs and tests.
    [[nodiscard]] virtual const char* Name() const = 0;
    /// Whether this strategy plays the running room.
    [[nodiscard]] virtual bool Plays(const LevelRoomBase& room) const = 0;
    /// A new room starts: forget what was learned in the last one.
    virtual void Begin(LevelRoomBase& /*room*/) {}
    /// Called on frames where no scripted touch is pending and the room takes touches; queues
    /// the next touches, or nothing to wait a frame.
    virtual void Next(PlayContext& context) = 0;
    /// Whether the strategy keeps a finger down on purpose between its decisions (a drag that
    /// waits at the screen's edge while the room scrolls); it is asked again each frame meanwhile.
    [[nodiscard]] virtual bool HoldsFinger() const { return false; }
    /// Whether the room, paused, waits for a touch of its own (a hint that a touch ends).
    [[nodiscard]] virtual bool TouchesWhilePaused() const { return false; }
    /// Whether the room is worth extra time when its clock runs out; giving up otherwise.
    [[nodiscard]] virtual bool TakesSaveMe() const { return true; }
    /// Whether the autoplayer may, now and then, leave the room alone until its clock runs out
    /// and then save it.
    [[nodiscard]] virtual bool MayWaitOutTheClock() const { return TakesSaveMe(); }
};

}  // namespace game::autoplay
