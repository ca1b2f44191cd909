// The bedroom: a bed along the left wall (the blanket goes on before the pillow), a teddy on the
// bed, a photo on the shelf above it (tappable once placed), a nightstand with a clock and a
// night lamp, a mirror that becomes part of the right wall, shoes on their rack and a plant on
// the floor; a book wall in the corner that can be tapped but waits for nothing.

#include "content/rooms/kestrum/KestrumRooms.h"

#include "content/rooms/kestrum/KestrumRoomKit.h"
#include "engine/object/GameObject.h"
#include "frameworks/kestrum/BookWallLevels.h"
#include "frameworks/kestrum/ItemKinds.h"

namespace game::content {

using engine::Vector3;
using kestrum::DraggableSlot;
namespace kit = kestrumkit;

// Sets the room up in one pass: camera rig and shell, furniture blocks, the level component with
// its book wall, then slots, box, items and final wiring. The order follows the pointers: a slot
// must exist before the item that targets it, and the box before the helper that fills it. Each
// item repeats the size and colour of its slot, so a change to one belongs in both. Heights are
// worked out by hand from the blocks, and moving furniture means moving its slots too.
void BuildLevel539Scene() {
    const kit::Rig rig = kit::BuildRig({.background = {0.12f, 0.16f, 0.22f}}, {0, 0.8f, 0});
    kit::BuildShell(rig, {0.62f, 0.55f, 0.5f}, {0.7f, 0.76f, 0.82f}, {0.66f, 0.72f, 0.8f});
    // The top of the bed is at 0.3 + 0.6 / 2 = 0.6, and the blanket slot, 0.1 thick about 0.65,
    // starts exactly there.
    kit::Block("Bed", rig.room, {0.3f, 0.3f, 1.6f}, {2.0f, 0.6f, 1.6f}, {0.45f, 0.3f, 0.25f}, "spr-ks-bed");
    kit::Block("Shelf", rig.room, {-0.5f, 2.1f, 2.35f}, {1.0f, 0.08f, 0.3f}, {0.4f, 0.3f, 0.2f}, "spr-ks-shelf");
    // Its top is at 0.6, so the clock (0.75 - 0.15) and the night lamp (0.85 - 0.25) both stand on
    // it, 0.15 apart in x.
    kit::Block("Nightstand", rig.room, {1.8f, 0.3f, 2.0f}, {0.7f, 0.6f, 0.7f}, {0.5f, 0.36f, 0.24f}, "spr-ks-nightstand");
    kit::Block("ShoeRack", rig.room, {2.0f, 0.2f, -0.9f}, {0.8f, 0.4f, 1.0f}, {0.35f, 0.35f, 0.38f}, "spr-ks-rack");

    // Has to come before the book wall, which is built into this component's _bookWall and sends
    // its taps to this same object.
    auto* level = engine::GameObject::Create("Level539")->AddComponent<kestrum::Level539>();
    kit::BuildBookWall(rig, level->_bookWall, {-1.75f, 1.0f, 2.35f}, {1.3f, 2.0f},
                       engine::Action<>::Bind(level, &kestrum::Level539::OnBookWallClick));
    // Nothing here opens the wall: it stays closed, glowing until tapped.
    level->_bookWall._fakeBookWallAnimator->SetEnabled(false);

    DraggableSlot* blanket = kit::Slot(rig, "SlotBlanket", {0.3f, 0.65f, 1.4f}, {1.6f, 0.1f, 1.0f}, {0.3f, 0.4f, 0.8f}, "spr-ks-slot-blanket");
    DraggableSlot* pillow = kit::Slot(rig, "SlotPillow", {0.3f, 0.8f, 2.0f}, {0.9f, 0.25f, 0.4f}, {0.95f, 0.95f, 0.95f}, "spr-ks-slot-pillow");
    // The pillow reaches over the back edge of the blanket (z 1.8 to 2.2 against 0.9 to 1.9), so
    // its slot waits for the blanket's.
    pillow->_dependantSlots = {blanket};
    DraggableSlot* teddy = kit::Slot(rig, "SlotTeddy", {-0.4f, 0.9f, 1.1f}, {0.35f, 0.4f, 0.3f}, {0.7f, 0.45f, 0.2f}, "spr-ks-slot-teddy");
    DraggableSlot* photo = kit::Slot(rig, "SlotPhoto", {-0.5f, 2.35f, 2.3f}, {0.3f, 0.4f, 0.1f}, {0.9f, 0.5f, 0.6f}, "spr-ks-slot-photo");
    DraggableSlot* clock = kit::Slot(rig, "SlotClock", {1.6f, 0.75f, 2.05f}, {0.25f, 0.3f, 0.15f}, {0.9f, 0.2f, 0.2f}, "spr-ks-slot-clock");
    DraggableSlot* lamp = kit::Slot(rig, "SlotNightLamp", {2.0f, 0.85f, 1.85f}, {0.25f, 0.5f, 0.25f}, {1, 0.9f, 0.5f}, "spr-ks-slot-night-lamp");
    DraggableSlot* mirror = kit::Slot(rig, "SlotMirror", {2.42f, 1.7f, 0}, {0.08f, 1.0f, 0.7f}, {0.6f, 0.85f, 0.95f}, "spr-ks-slot-mirror");
    DraggableSlot* shoes = kit::Slot(rig, "SlotShoes", {2.0f, 0.5f, -0.9f}, {0.5f, 0.25f, 0.7f}, {0.25f, 0.2f, 0.15f}, "spr-ks-slot-shoes");
    DraggableSlot* plant = kit::Slot(rig, "SlotPlant", {-1.4f, 0.35f, -0.2f}, {0.5f, 0.7f, 0.5f}, {0.2f, 0.65f, 0.25f}, "spr-ks-slot-plant");

    kestrum::BoxItem* box = kit::Box(rig, {0.6f, 0.4f, -1.2f});
    // Captures the box pointer by value. The calls below put the items in by their numbers, 1 to
    // 9, none of them repeated.
    const auto add = [box](kestrum::DraggableItem* item) { kit::PutInBox(*box, *item); };
    add(kit::Item<kestrum::NormalItem>(rig, {"Blanket", 1, ItemSize::Big, {1.6f, 0.1f, 1.0f}, {0.3f, 0.4f, 0.8f}, "spr-ks-blanket"}, {blanket}));
    add(kit::Item<kestrum::NormalItem>(rig, {"Pillow", 2, ItemSize::Medium, {0.9f, 0.25f, 0.4f}, {0.95f, 0.95f, 0.95f}, "spr-ks-pillow"}, {pillow}));
    add(kit::Item<kestrum::NormalItem>(rig, {"Teddy", 3, ItemSize::Small, {0.35f, 0.4f, 0.3f}, {0.7f, 0.45f, 0.2f}, "spr-ks-teddy"}, {teddy}));
    add(kit::Item<kestrum::SpecialItem>(rig, {"Photo", 4, ItemSize::Small, {0.3f, 0.4f, 0.1f}, {0.9f, 0.5f, 0.6f}, "spr-ks-photo"}, {photo}));
    add(kit::Item<kestrum::NormalItem>(rig, {"Clock", 5, ItemSize::Small, {0.25f, 0.3f, 0.15f}, {0.9f, 0.2f, 0.2f}, "spr-ks-clock"}, {clock}));
    // Kept in a variable, unlike the plain items, because the light is fitted to it before it goes
    // into the box.
    auto* lampItem = kit::Item<kestrum::LightItem>(rig, {"NightLamp", 6, ItemSize::Small, {0.25f, 0.5f, 0.25f}, {1, 0.9f, 0.5f}, "spr-ks-night-lamp"}, {lamp});
    kit::Light(*lampItem);
    add(lampItem);
    auto* mirrorItem = kit::Item<kestrum::WallItem>(rig, {"Mirror", 7, ItemSize::Big, {0.08f, 1.0f, 0.7f}, {0.6f, 0.85f, 0.95f}, "spr-ks-mirror"}, {mirror});
    kit::BecomesWallWhenPlaced(*mirrorItem);
    add(mirrorItem);
    add(kit::Item<kestrum::NormalItem>(rig, {"Shoes", 8, ItemSize::Medium, {0.5f, 0.25f, 0.7f}, {0.25f, 0.2f, 0.15f}, "spr-ks-shoes"}, {shoes}));
    add(kit::Item<kestrum::NormalItem>(rig, {"Plant", 9, ItemSize::Medium, {0.5f, 0.7f, 0.5f}, {0.2f, 0.65f, 0.25f}, "spr-ks-plant"}, {plant}));

    kit::BuildCompass(rig, *level);
    kit::BuildEffects();
    // Comes last, when the box already holds all nine items and the compass and effects are built.
    kit::WireLevel(*level, rig, box);
}

}  // namespace game::content
