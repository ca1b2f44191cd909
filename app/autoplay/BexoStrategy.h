#pragma once
// Bexo rooms: drags each loose object that has a ready holder onto it; when the holder is out of
// view it carries the object to the screen's edge and holds it there while the room scrolls,
// then aims and lets go. It pans to loose objects out of view, taps the boxes when nothing loose
// can be placed, and taps Hint for an object no drag could place.

#include <optional>
#include <vector>

#include "app/autoplay/RoomStrategy.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace game {
class BexoLevelRoomBase;
class BexoRoomItemBase;
class BexoRoomSpawnBoxBase;
class RoomHolder;
}  // namespace game

namespace game::autoplay {

class BexoStrategy : public RoomStrategy {
public:
    [[nodiscard]] const char* Name() const override { return "bexo"; }
    [[nodiscard]] bool Plays(const LevelRoomBase& room) const override;
    void Begin(LevelRoomBase& room) override;
    void Next(PlayContext& context) override;
    [[nodiscard]] bool HoldsFinger() const override { return carry_.has_value(); }

    /// Drags that may end without placing an object before it is left to Hint.
    static constexpr int kAttemptsPerItem = 5;

private:
    /// An object held at the screen's edge while the room scrolls toward its holder.
    struct Carry {
        engine::Ref<BexoRoomItemBase> item;
        engine::Ref<RoomHolder> holder;
        /// Object position less finger world point.
        engine::Vector3 grab;
        engine::Vector2 finger;
        bool aiming = false;
        float lastCameraX = 0;
        int stillFrames = 0;
    };
    struct Tried {
        engine::Ref<BexoRoomItemBase> item;
        int drags = 0;
    };

    [[nodiscard]] static bool IsLoose(const BexoRoomItemBase& item);
    [[nodiscard]] int& DragsOf(BexoRoomItemBase& item);
    /// Where the finger must be for the object's check point to sit on the holder.
    [[nodiscard]] static engine::Vector3 FingerFor(const BexoRoomItemBase& item, RoomHolder& holder, engine::Vector3 grab);
    bool Move(PlayContext& context, BexoRoomItemBase& item);
    void Carrying(PlayContext& context);
    bool TapBox(PlayContext& context, BexoRoomSpawnBoxBase& box);
    /// Pans the camera by `dx` world units with a finger on the floor.
    bool PanBy(PlayContext& context, float dx);
    void EndCarry(PlayContext& context, bool aimed);

    std::optional<Carry> carry_;
    engine::Ref<BexoRoomItemBase> focus_;
    std::vector<Tried> tried_;
    int waitFrames_ = 0;
};

}  // namespace game::autoplay
