#include "app/autoplay/Autoplayer.h"

#include "ui/popups/DialogCanvas.h"

namespace game::autoplay {
namespace {

bool TakesTouches(GameState state) {
    // ReadyPlay too: the first touch is what starts the clock.
    return state == GameState::ReadyPlay || state == GameState::Playing || state == GameState::FreezeTime;
}

}  // namespace

Autoplayer::Autoplayer(uint32_t seed) : Autoplayer(seed, MakeStrategies()) {}

Autoplayer::Autoplayer(uint32_t seed, std::vector<std::unique_ptr<RoomStrategy>> strategies)
    : strategies_(std::move(strategies)), choices_(seed), mistakes_(MistakeSeed(seed)) {}

void Autoplayer::Frame() {
    // The strategy is chosen as soon as a room runs, also while a popup covers it, so that
    // Current() tells whether the room can be played at all.
    LevelRoomBase* room = LevelRoomBase::instance.get();
    if (!room) {
        room_.Reset();
        current_ = nullptr;
    } else if (room_ != room) {
        room_ = room;
        current_ = nullptr;
        waitsOutClock_ = false;
        for (const auto& strategy : strategies_)
            if (strategy->Plays(*room)) {
                current_ = strategy.get();
                current_->Begin(*room);
                waitsOutClock_ = current_->MayWaitOutTheClock() && mistakes_.Index(kTimeOutOdds) == 0;
                break;
            }
    }
    // Once the clock has run out the save-me is answered and the room played on.
    if (room && waitsOutClock_ && room->gameState().state == GameState::TimeOut) waitsOutClock_ = false;
    engine::InputDriver& input = engine::InputDriver::Current();
    const bool fingerFree = input.Idle() && !input.AnyFingerDown();
    if (fingerFree && (popups_.Next(input, choices_, current_) || home_.Next(input))) return;
    if (!room || !current_) return;
    if (!input.Idle() || (input.AnyFingerDown() && !current_->HoldsFinger())) return;
    // A popup still opening or fading out is off the stack but covers the room all the same.
    const bool covered =
        DialogCanvas::Instance && (!DialogCanvas::Instance->isDialogClear() || DialogCanvas::Instance->isBlockBack);
    const GameState state = room->gameState().state;
    const bool takes = TakesTouches(state) || (state == GameState::Pause && current_->TouchesWhilePaused());
    // The first touch still starts the clock; after it the room is left alone.
    const bool waits = waitsOutClock_ && state == GameState::Playing;
    if (covered || !takes || waits) {
        // A finger held on purpose lets go, as a player's would, so that the popup can be
        // answered; the strategy sees its drag ended when it is asked again.
        if (input.AnyFingerDown()) input.Release();
        return;
    }
    PlayContext context{*room, input, choices_, mistakes_};
    current_->Next(context);
}

}  // namespace game::autoplay
