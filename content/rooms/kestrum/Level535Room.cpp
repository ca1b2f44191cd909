// The study: a book wall on the left that opens into a bookcase (two books on its top shelf
// before the third fits beside them, a trophy below), a desk on the right with a lamp and a radio
// (both tappable once placed) under a board that becomes part of the wall, a globe on its stand,
// and a vase on a stand that a divider hides until the camera turns left.

#include "content/rooms/kestrum/KestrumRooms.h"

#include "content/rooms/kestrum/KestrumRoomKit.h"
#include "engine/object/GameObject.h"
#include "frameworks/kestrum/BookWallLevels.h"
#include "frameworks/kestrum/ItemKinds.h"

namespace game::content {

using engine::Color;
using engine::Vector3;
using kestrum::DraggableSlot;
namespace kit = kestrumkit;

void BuildLevel535Scene() {
    const kit::Rig rig = kit::BuildRig({.background = {0.16f, 0.14f, 0.2f}}, {0, 0.8f, 0});
    kit::BuildShell(rig, {0.55f, 0.45f, 0.35f}, {0.78f, 0.74f, 0.66f}, {0.72f, 0.7f, 0.64f});
    kit::Block("Desk", rig.room, {2.0f, 0.45f, 0.3f}, {0.9f, 0.9f, 1.8f}, {0.4f, 0.28f, 0.18f}, "spr-ks-desk");
    kit::Block("GlobeStand", rig.room, {-1.2f, 0.35f, 0.6f}, {0.6f, 0.7f, 0.6f}, {0.3f, 0.3f, 0.34f}, "spr-ks-stand");
    kit::Block("VaseStand", rig.room, {1.6f, 0.3f, -1.6f}, {0.6f, 0.6f, 0.6f}, {0.3f, 0.3f, 0.34f}, "spr-ks-stand");
    // Stands between the first view and the vase: the camera has to turn for it.
    kit::Block("Divider", rig.room, {1.0f, 1.0f, -1.65f}, {0.1f, 2.0f, 1.7f}, {0.5f, 0.42f, 0.56f}, "spr-ks-divider", "Wall");

    auto* level = engine::GameObject::Create("Level535")->AddComponent<kestrum::Level535>();
    kit::BuildBookWall(rig, level->_bookWall, {-0.5f, 1.3f, 2.35f}, {2.6f, 2.4f},
                       engine::Action<>::Bind(level, &kestrum::Level535::OnBookWallClick));

    DraggableSlot* bookA = kit::Slot(rig, "SlotBookA", {-1.2f, 1.95f, 2.1f}, {0.3f, 0.6f, 0.4f}, {0.85f, 0.2f, 0.2f}, "spr-ks-slot-book-a");
    DraggableSlot* bookB = kit::Slot(rig, "SlotBookB", {-0.55f, 1.95f, 2.1f}, {0.3f, 0.6f, 0.4f}, {0.2f, 0.45f, 0.85f}, "spr-ks-slot-book-b");
    DraggableSlot* bookC = kit::Slot(rig, "SlotBookC", {0.1f, 1.95f, 2.1f}, {0.3f, 0.6f, 0.4f}, {0.2f, 0.7f, 0.3f}, "spr-ks-slot-book-c");
    bookC->_dependantSlots = {bookA, bookB};
    DraggableSlot* trophy = kit::Slot(rig, "SlotTrophy", {-0.5f, 0.8f, 2.1f}, {0.4f, 0.6f, 0.4f}, {0.95f, 0.75f, 0.1f}, "spr-ks-slot-trophy");
    DraggableSlot* globe = kit::Slot(rig, "SlotGlobe", {-1.2f, 1.05f, 0.6f}, {0.6f, 0.6f, 0.6f}, {0.2f, 0.6f, 0.9f}, "spr-ks-slot-globe");
    DraggableSlot* lamp = kit::Slot(rig, "SlotLamp", {2.0f, 1.25f, 0.85f}, {0.4f, 0.7f, 0.4f}, {1, 0.95f, 0.55f}, "spr-ks-slot-lamp");
    DraggableSlot* radio = kit::Slot(rig, "SlotRadio", {2.0f, 1.1f, -0.2f}, {0.5f, 0.4f, 0.3f}, {0.6f, 0.3f, 0.15f}, "spr-ks-slot-radio");
    DraggableSlot* board = kit::Slot(rig, "SlotBoard", {2.4f, 2.2f, 0.3f}, {0.1f, 0.8f, 1.2f}, {0.2f, 0.35f, 0.25f}, "spr-ks-slot-board");
    DraggableSlot* vase = kit::Slot(rig, "SlotVase", {1.6f, 0.9f, -1.6f}, {0.4f, 0.6f, 0.4f}, {0.75f, 0.4f, 0.8f}, "spr-ks-slot-vase");

    kestrum::BoxItem* box = kit::Box(rig, {-1.8f, 0.4f, -0.6f});
    const auto add = [box](kestrum::DraggableItem* item) { kit::PutInBox(*box, *item); };
    add(kit::Item<kestrum::NormalItem>(rig, {"BookA", 1, ItemSize::Small, {0.3f, 0.6f, 0.4f}, {0.85f, 0.2f, 0.2f}, "spr-ks-book-a"}, {bookA}));
    add(kit::Item<kestrum::NormalItem>(rig, {"BookB", 2, ItemSize::Small, {0.3f, 0.6f, 0.4f}, {0.2f, 0.45f, 0.85f}, "spr-ks-book-b"}, {bookB}));
    add(kit::Item<kestrum::NormalItem>(rig, {"BookC", 3, ItemSize::Small, {0.3f, 0.6f, 0.4f}, {0.2f, 0.7f, 0.3f}, "spr-ks-book-c"}, {bookC}));
    add(kit::Item<kestrum::NormalItem>(rig, {"Trophy", 4, ItemSize::Small, {0.4f, 0.6f, 0.4f}, {0.95f, 0.75f, 0.1f}, "spr-ks-trophy"}, {trophy}));
    add(kit::Item<kestrum::NormalItem>(rig, {"Globe", 5, ItemSize::Medium, {0.6f, 0.6f, 0.6f}, {0.2f, 0.6f, 0.9f}, "spr-ks-globe"}, {globe}));
    auto* lampItem = kit::Item<kestrum::LightItem>(rig, {"Lamp", 6, ItemSize::Medium, {0.4f, 0.7f, 0.4f}, {1, 0.95f, 0.55f}, "spr-ks-lamp"}, {lamp});
    kit::Light(*lampItem);
    add(lampItem);
    add(kit::Item<kestrum::SpecialItem>(rig, {"Radio", 7, ItemSize::Small, {0.5f, 0.4f, 0.3f}, {0.6f, 0.3f, 0.15f}, "spr-ks-radio"}, {radio}));
    auto* boardItem = kit::Item<kestrum::WallItem>(rig, {"Board", 8, ItemSize::Big, {0.1f, 0.8f, 1.2f}, {0.2f, 0.35f, 0.25f}, "spr-ks-board"}, {board});
    kit::BecomesWallWhenPlaced(*boardItem);
    add(boardItem);
    add(kit::Item<kestrum::NormalItem>(rig, {"Vase", 9, ItemSize::Medium, {0.4f, 0.6f, 0.4f}, {0.75f, 0.4f, 0.8f}, "spr-ks-vase"}, {vase}));

    kit::BuildCompass(rig, *level);
    kit::BuildEffects();
    kit::WireLevel(*level, rig, box);
}

}  // namespace game::content
