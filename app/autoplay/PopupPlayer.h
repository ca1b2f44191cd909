#pragma once
// How the autoplayer answers the popup on top, as a player would: after a win it opens a gift box
// that is offered and claims the gold, plainly or by the video as its choices say (plainly when no
// video comes); after a time-out it buys extra time (a video, else gold) when the strategy saves
// the room, and gives up otherwise or when neither works; it retries a lost room, rates the game
// five stars, takes what other popups offer for free and closes the rest; a popup it does not know it closes with the back key.

#include "app/autoplay/Choices.h"
#include "engine/input/InputDriver.h"
#include "engine/object/Ref.h"

namespace game {
class PopupBase;
}

namespace game::autoplay {

class RoomStrategy;

class PopupPlayer {
public:
    /// Queues a tap (or the back key) when a popup is on top and the host takes input; whether
    /// it did. Nothing while a popup opens or closes. `strategy` (may be null) plays the room.
    bool Next(engine::InputDriver& input, Choices& choices, const RoomStrategy* strategy);

private:
    /// A video asked for from `popup`: wait for its reward unless the ad layer said none is ready.
    void AskedForVideo(PopupBase& popup);
    [[nodiscard]] bool AwaitingReward(const PopupBase& popup) const;

    /// The popup last answered, and what was chosen for it.
    engine::Ref<PopupBase> popup_;
    bool decided_ = false;
    bool byVideo_ = false;
    /// The popup whose video was asked for, the frames since, and whether a warning followed.
    engine::Ref<PopupBase> videoFrom_;
    int videoFrames_ = 0;
    bool noVideo_ = false;
};

}  // namespace game::autoplay
