// "Level503": the children's bedroom. The pillow and the lamp go on the bed and the night
// table, the slippers into the chest, the two picture books onto either end of the shelf. At
// the end the blanket on the bed stirs, waits, runs, and the toy cat wakes.

#include <vector>

#include "content/rooms/zarim/ZarimRoomKit.h"
#include "content/rooms/zarim/ZarimRooms.h"
#include "frameworks/zarim/HSlotItemSort.h"
#include "levels/controllers/SkeletonCutsceneLevels.h"
#include "levels/items/LevelItemTypes.h"

namespace game::content {
using namespace zarim;

void BuildLevel503Scene() {
    HCameraControl* cam = RoomCamera(kZarimRoomZone, engine::Color(0.3f, 0.3f, 0.45f));
    Floor("spr-503-floor");
    Picture("Bed", "spr-503-bed", {-4.6f, 0.6f, 0}, kFurnitureOrder);
    Picture("NightTable", "spr-503-night-table", {-1.6f, 1.6f, 0}, kFurnitureOrder);
    Picture("Chest", "spr-503-chest", {4.8f, -1.2f, 0}, kFurnitureOrder);
    Picture("Shelf", "spr-503-shelf", {4.8f, 2.6f, 0}, kFurnitureOrder);
    engine::SkeletonAnimation* blanket =
        LabelledSkeletonAt("Blanket", "ske-503-blanket", "spr-503-blanket", {-4.6f, 0.2f, 0});
    engine::SkeletonAnimation* toy = LabelledSkeletonAt("ToyCat", "ske-503-toy", "spr-503-toy-cat", {2.6f, -1.6f, 0});

    HPlaceHolder* pillowPlace = Place("PillowPlace", "spr-503-place-pillow", {-5.6f, 1.4f, 0});
    HPlaceHolder* lampPlace = Place("LampPlace", "spr-503-place-lamp", {-1.6f, 2.4f, 0});
    HPlaceHolder* slipperPlace = Place("SlippersInChest", "spr-503-place-slippers", {4.8f, -1.2f, 0}, false);
    HPlaceHolder* shelfA = Place("BookPlaceA", "spr-503-place-book", {4.2f, 2.9f, 0});
    HPlaceHolder* shelfB = Place("BookPlaceB", "spr-503-place-book", {5.4f, 2.9f, 0});
    const std::vector<HSlotItemSort*> ends = SlotsAt<HSlotItemSort>({shelfA, shelfB});

    // Out in the room from the start.
    auto* lamp = Item<HRoomItem503>("Lamp", "spr-503-lamp", {0.2f, 2.2f, 0}, 1, ItemSize::Medium, {lampPlace});
    std::vector<HRoomItemWithSlot503*> books{
        Item<HRoomItemWithSlot503>("BookA", "spr-503-book-a", {1.6f, 1.0f, 0}, 2, ItemSize::Small, {shelfA, shelfB}),
        Item<HRoomItemWithSlot503>("BookB", "spr-503-book-b", {2.6f, 2.2f, 0}, 3, ItemSize::Small, {shelfA, shelfB})};
    for (HRoomItemWithSlot503* book : books) book->slots = {ends[0], ends[1]};

    // In the box.
    auto* pillow =
        BoxedItem<HRoomItem503>("Pillow", "spr-503-pillow", kZarimRoomBoxAt, 4, ItemSize::Medium, {pillowPlace});
    auto* slippers = BoxedItem<HRoomItemDeactive503>("Slippers", "spr-503-slippers", kZarimRoomBoxAt, 5,
                                                     ItemSize::Small, {slipperPlace});
    slippers->isDeactiveImmediately = true;

    HSpineBox* box = Box(cam, kZarimRoomBoxAt);
    ItemConfig first;
    first.items = {pillow, slippers};
    box->itemConfigs = {first};

    auto* room = engine::GameObject::Create("Level503")->AddComponent<Level503>();
    room->timeLimitTemp = ZarimRoomSeconds(503);
    room->skeAnimBlanket = blanket;
    room->skeAnimToy = toy;
    room->questionSfx = Clip("sfx-503-question");
    room->meoSfx = Clip("sfx-503-meo");
    HLevelConfig& config = room->levelConfig;
    config.items = {lamp, books[0], books[1], pillow, slippers};
    config.boxes = {box};
    ConfigureShared(config, cam);
    config.endPosCamOutro = {-3, 0};
}

}  // namespace game::content
