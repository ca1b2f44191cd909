/*
 * Builds one sample room by hand in a single call and joins its parts by pointer. Places are made
 * first, slots and areas are laid over them, and the items then take the places, slots or area
 * that their kind needs. The box receives the boxed items in two batches, while the room's config
 * receives the full item list, the box and the camera. A thing must exist before the line that
 * points at it, and the batches and the config's item list must be kept in step with the items
 * made above them.
 */
#include "content/rooms/zarim/LevelZarimTest.h"

#include <vector>

#include "content/rooms/zarim/ZarimRoomKit.h"
#include "frameworks/zarim/HRoomItemDeactive.h"
#include "frameworks/zarim/HRoomItemInRange.h"
#include "frameworks/zarim/HRoomItemStack.h"
#include "frameworks/zarim/HRoomItemWithSlot.h"

namespace game::content {

using namespace zarim;

void BuildZarimTestScene() {
    // The view zone runs from x -8 to 8 and y -7 to 7. The outermost places below are at x -6 and
    // 6.3; a new piece has to stay inside those bounds or the camera cannot show it.
    HCameraControl* cam = RoomCamera(kViewZone, engine::Color(0.3f, 0.25f, 0.22f));

    engine::SpriteRenderer* floor = Picture("Floor", "spr-zt-floor", {0, 0, 0}, kFloorOrder);
    floor->transform()->SetLocalScale({10, 10, 1});
    Picture("Table", "spr-zt-table", {-6, 0.2f, 0}, kFurnitureOrder);
    Picture("TowelRack", "spr-zt-towel-rack", {-2.2f, 3.1f, 0}, kFurnitureOrder);
    Picture("Shelf", "spr-zt-shelf", {5.8f, 2.1f, 0}, kFurnitureOrder);
    Picture("Drawer", "spr-zt-drawer", {5.5f, -2.2f, 0}, kFurnitureOrder);
    Picture("ToyBox", "spr-zt-toybox", {-5.5f, -2.4f, 0}, kFurnitureOrder);
    Picture("Basket", "spr-zt-basket", {2.6f, -2.3f, 0}, kFurnitureOrder);

    HPlaceHolder* platePlace = Place("PlatePlace", "spr-zt-place-plate", {-6, 0.9f, 0});
    HPlaceHolder* cupPlace = Place("CupPlace", "spr-zt-place-cup", {-6, 1.45f, 0});
    HPlaceHolder* bookPlaceA = Place("BookPlaceA", "spr-zt-place-book", {5.3f, 2.75f, 0});
    HPlaceHolder* bookPlaceB = Place("BookPlaceB", "spr-zt-place-book", {6.3f, 2.75f, 0});
    HPlaceHolder* sockPlace = Place("SockInDrawer", "spr-zt-place-sock", {5.5f, -2.2f, 0}, false);
    HPlaceHolder* toyPlace = Place("ToyInBox", "spr-zt-place-toy", {-5.5f, -2.4f, 0}, false);
    HPlaceHolder* ballPlace = Place("BallPlace", "spr-zt-place-ball", {2.6f, -2.3f, 0});
    HPlaceHolder* towelPlaceLow = Place("TowelPlaceLow", "spr-zt-place-towel", {-2.2f, 2.6f, 0});
    HPlaceHolder* towelPlaceHigh = Place("TowelPlaceHigh", "spr-zt-place-towel", {-2.2f, 3.3f, 0});
    HPlaceHolder* lampPlace = Place("LampPlace", "spr-zt-place-lamp", {2.6f, 3.4f, 0});

    auto* bookSlotA = engine::GameObject::Create("BookSlotA")->AddComponent<HSlotItemSort>();
    // The slot takes its position from the place instead of repeating the numbers, so moving a
    // place above moves its slot too. The other slots below are set up the same way.
    bookSlotA->transform()->SetPosition(bookPlaceA->transform()->position());
    auto* bookSlotB = engine::GameObject::Create("BookSlotB")->AddComponent<HSlotItemSort>();
    bookSlotB->transform()->SetPosition(bookPlaceB->transform()->position());
    auto* drawerSlot = engine::GameObject::Create("DrawerSlot")->AddComponent<HSlotItemSort>();
    drawerSlot->transform()->SetPosition(sockPlace->transform()->position());
    auto* towelLow = engine::GameObject::Create("TowelStackLow")->AddComponent<HSlotItemStack>();
    towelLow->transform()->SetPosition(towelPlaceLow->transform()->position());
    auto* towelHigh = engine::GameObject::Create("TowelStackHigh")->AddComponent<HSlotItemStack>();
    towelHigh->transform()->SetPosition(towelPlaceHigh->transform()->position());
    engine::BoxCollider2D* basketArea = Area("BasketArea", {2.6f, -2.3f, 0}, {1.8f, 1.2f});
    // Centred on the rack, this covers x -3.0 to -1.4 and y 2.1 to 4.1, which takes in both towel
    // places at y 2.6 and 3.3.
    engine::BoxCollider2D* rackArea = Area("RackArea", {-2.2f, 3.1f, 0}, {1.6f, 2});

    // Out in the room from the start.
    auto* lamp = Item<HRoomItemBase>("Lamp", "spr-zt-lamp", {-1.2f, 0.4f, 0}, 1, ItemSize::Medium, {lampPlace});
    std::vector<HRoomItemWithSlot*> books{
        Item<HRoomItemWithSlot>("BookA", "spr-zt-book-a", {0.9f, 0.3f, 0}, 2, ItemSize::Small, {bookPlaceA, bookPlaceB}),
        Item<HRoomItemWithSlot>("BookB", "spr-zt-book-b", {2.1f, 1.3f, 0}, 3, ItemSize::Small, {bookPlaceA, bookPlaceB})};
    for (HRoomItemWithSlot* book : books) book->slots = {bookSlotA, bookSlotB};

    // In the box.
    auto* plate = BoxedItem<HRoomItemBase>("Plate", "spr-zt-plate", kBoxAt, 4, ItemSize::Medium, {platePlace});
    auto* cup = BoxedItem<HRoomItemBase>("Cup", "spr-zt-cup", kBoxAt, 5, ItemSize::Small, {cupPlace});
    // The plate must be created before this line. It is also in the first batch and the cup in the
    // second; keep that order, since the cup depends on the plate.
    cup->firstCorrectItem = plate;
    auto* sock = BoxedItem<HRoomItemWithSlot>("Sock", "spr-zt-sock", kBoxAt, 6, ItemSize::Small, {sockPlace});
    sock->slots = {drawerSlot};
    // The sock has a single slot, at its place in the drawer, and is the one item here whose snap
    // type is set; the books, of the same class, keep the default.
    sock->snapType = SnapType::SnapDeactive;
    auto* toy = BoxedItem<HRoomItemDeactive>("Toy", "spr-zt-toy", kBoxAt, 7, ItemSize::Small, {toyPlace});
    toy->isDeactiveImmediately = true;
    auto* ball = BoxedItem<HRoomItemInRange>("Ball", "spr-zt-ball", kBoxAt, 8, ItemSize::Small, {ballPlace});
    ball->validRange = basketArea;
    std::vector<HRoomItemStack*> towels{
        BoxedItem<HRoomItemStack>("TowelA", "spr-zt-towel-a", kBoxAt, 9, ItemSize::Medium, {towelPlaceLow, towelPlaceHigh}),
        BoxedItem<HRoomItemStack>("TowelB", "spr-zt-towel-b", kBoxAt, 10, ItemSize::Medium, {towelPlaceLow, towelPlaceHigh})};
    for (HRoomItemStack* towel : towels) {
        towel->validRange = rackArea;
        towel->stacks = {towelLow, towelHigh};
    }

    HSpineBox* box = Box(cam, kBoxAt);
    ItemConfig first;
    first.items = {plate, sock, toy, ball};
    ItemConfig second;
    second.items = {cup, towels[0], towels[1]};
    // The batches are copied into the box, so both must be filled before this line. Four items and
    // three make up the seven boxed ones; the lamp and the books are in neither.
    box->itemConfigs = {first, second};

    auto* room = engine::GameObject::Create("LevelZarimTest")->AddComponent<ZarimLevelBase>();
    room->timeLimitTemp = kZarimTestSeconds;
    HLevelConfig& config = room->levelConfig;
    config.items = {lamp, books[0], books[1], plate, cup, sock, toy, ball, towels[0], towels[1]};
    config.boxes = {box};
    ConfigureShared(config, cam);
    config.endPosCamOutro = {0, 0};
}

}  // namespace game::content
