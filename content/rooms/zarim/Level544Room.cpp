// "Level544": the laundry room. Two towels stack on the shelf's two boards, the soap goes on the
// washer, the shirt into the washer, and the two baskets onto either end of the hamper's lid.

#include <vector>

#include "content/rooms/zarim/ZarimRoomKit.h"
#include "content/rooms/zarim/ZarimRooms.h"
#include "frameworks/zarim/HSlotItemSort.h"
#include "frameworks/zarim/HSlotItemStack.h"
#include "levels/controllers/FrameworkLevels.h"
#include "levels/items/LevelItemTypes.h"

namespace game::content {
using namespace zarim;

// Builds the room in an order set by its pointers: places first, then the slots made from those
// places, then the items that point at both, then the box batches that list items, and last the
// Level544 component, whose config gathers the items, the box and the camera.
void BuildLevel544Scene() {
    HCameraControl* cam = RoomCamera(kZarimRoomZone, engine::Color(0.6f, 0.65f, 0.7f));
    Floor("spr-544-floor");
    Picture("Washer", "spr-544-washer", {-5, 0.6f, 0}, kFurnitureOrder);
    Picture("Shelf", "spr-544-shelf", {5, 2.4f, 0}, kFurnitureOrder);
    Picture("Hamper", "spr-544-hamper", {0.8f, -1.3f, 0}, kFurnitureOrder);

    HPlaceHolder* towelLow = Place("TowelPlaceLow", "spr-544-place-towel", {5, 1.8f, 0});
    HPlaceHolder* towelHigh = Place("TowelPlaceHigh", "spr-544-place-towel", {5, 3.0f, 0});
    HPlaceHolder* soapPlace = Place("SoapPlace", "spr-544-place-soap", {-5.4f, 2.3f, 0});
    HPlaceHolder* shirtPlace = Place("ShirtInWasher", "spr-544-place-shirt", {-5, 0.4f, 0}, false);
    HPlaceHolder* lidA = Place("BasketPlaceA", "spr-544-place-basket", {0.1f, -0.6f, 0});
    HPlaceHolder* lidB = Place("BasketPlaceB", "spr-544-place-basket", {1.5f, -0.6f, 0});

    const std::vector<HSlotItemStack*> boards = SlotsAt<HSlotItemStack>({towelLow, towelHigh});
    const std::vector<HSlotItemSort*> ends = SlotsAt<HSlotItemSort>({lidA, lidB});
    // The area is centred on the shelf and spans x 3.9 to 6.1 and y 1.3 to 3.5. Both towel places,
    // at y 1.8 and 3.0, lie inside it; a board moved past those edges needs a larger area.
    engine::BoxCollider2D* shelfArea = Area("ShelfArea", {5, 2.4f, 0}, {2.2f, 2.2f});

    // Out in the room from the start.
    auto* soap = Item<HRoomItem544>("Soap", "spr-544-soap", {-1.8f, 2.4f, 0}, 1, ItemSize::Small, {soapPlace});
    std::vector<HRoomItemWithSlot544*> baskets{
        Item<HRoomItemWithSlot544>("BasketA", "spr-544-basket-a", {1.8f, 2.2f, 0}, 2, ItemSize::Small, {lidA, lidB}),
        Item<HRoomItemWithSlot544>("BasketB", "spr-544-basket-b", {2.8f, 1.0f, 0}, 3, ItemSize::Small, {lidA, lidB})};
    // Both baskets point at the same two slot objects, in the order of their place list (ends[0]
    // goes with lidA), so either basket can use either end.
    for (HRoomItemWithSlot544* basket : baskets) basket->slots = {ends[0], ends[1]};

    // In the box.
    std::vector<HRoomItemStack544*> towels{BoxedItem<HRoomItemStack544>("TowelA", "spr-544-towel-a", kZarimRoomBoxAt, 4,
                                                                        ItemSize::Medium, {towelLow, towelHigh}),
                                           BoxedItem<HRoomItemStack544>("TowelB", "spr-544-towel-b", kZarimRoomBoxAt, 5,
                                                                        ItemSize::Medium, {towelLow, towelHigh})};
    for (HRoomItemStack544* towel : towels) {
        towel->validRange = shelfArea;
        towel->stacks = {boards[0], boards[1]};
    }
    auto* shirt =
        BoxedItem<HRoomItemDeactive544>("Shirt", "spr-544-shirt", kZarimRoomBoxAt, 6, ItemSize::Medium, {shirtPlace});
    shirt->isDeactiveImmediately = true;

    HSpineBox* box = Box(cam, kZarimRoomBoxAt);
    ItemConfig first;
    // Each boxed item belongs to exactly one batch, with one towel in each. The soap and the
    // baskets lie in the room already and stay out of both.
    first.items = {towels[0], shirt};
    ItemConfig second;
    second.items = {towels[1]};
    box->itemConfigs = {first, second};

    auto* room = engine::GameObject::Create("Level544")->AddComponent<Level544>();
    room->timeLimitTemp = ZarimRoomSeconds(544);
    HLevelConfig& config = room->levelConfig;
    // Loose and boxed items are listed alike, six in all, and config is a reference, so the writes
    // land in the room itself. A new boxed item must be added both here and to a batch.
    config.items = {soap, baskets[0], baskets[1], towels[0], towels[1], shirt};
    config.boxes = {box};
    ConfigureShared(config, cam);
    // Set after ConfigureShared, so this value stands whatever the shared set-up writes.
    config.endPosCamOutro = {0, 0};
}

}  // namespace game::content
