// "Level422": a festive living room. The tree takes its star, two baubles on either of its
// branches and the gift beneath; the fireplace its stocking and candle; the mascot its seat on
// the sofa. The wind blows all along, and a festive clip plays before the win screen.

#include <vector>

#include "content/rooms/zarim/ZarimRoomKit.h"
#include "content/rooms/zarim/ZarimRooms.h"
#include "frameworks/zarim/HSlotItemSort.h"
#include "levels/animals/HWumbaItem422.h"
#include "levels/controllers/AmbientLevels.h"
#include "levels/items/LevelItemTypes.h"

namespace game::content {
namespace {

using namespace zarim;
using engine::Vector3;

// Builds the room from the back forwards: camera and pictures, then the places, then the items
// that target them, then the box and the level that list those items. Each step uses pointers from
// the one before, so the order can't be turned round. Three items lie loose in the room and four
// wait in the box, but the level's list needs all seven. The mascot has its own small builder
// because it alone gets a skeleton, with animation names that must match those in its skeleton
// data.
HWumbaItem422* Mascot(Vector3 at, HPlaceHolder* seat) {
    auto* mascot = Item<HWumbaItem422>("Wumba", "spr-422-wumba", at, 1, ItemSize::Big, {seat});
    GiveSkeleton(mascot, "ske-422-wumba");
    mascot->animPick = "pick";
    mascot->animSit = "sit";
    mascot->animSleep = "sleep";
    return mascot;
}

}  // namespace

void BuildLevel422Scene() {
    HCameraControl* cam = RoomCamera(kZarimRoomZone, engine::Color(0.2f, 0.25f, 0.4f));
    Floor("spr-422-floor");
    Picture("Tree", "spr-422-tree", {-4.5f, 1.5f, 0}, kFurnitureOrder);
    Picture("Fireplace", "spr-422-fireplace", {4.5f, 0.8f, 0}, kFurnitureOrder);
    Picture("Sofa", "spr-422-sofa", {0.5f, -1.4f, 0}, kFurnitureOrder);

    HPlaceHolder* starPlace = Place("StarPlace", "spr-422-place-star", {-4.5f, 3.5f, 0});
    HPlaceHolder* giftPlace = Place("GiftPlace", "spr-422-place-gift", {-4.5f, -1.2f, 0});
    // Both bauble places use one picture, since either bauble may hang on either.
    HPlaceHolder* baublePlaceA = Place("BaublePlaceA", "spr-422-place-bauble", {-5.2f, 1.0f, 0});
    HPlaceHolder* baublePlaceB = Place("BaublePlaceB", "spr-422-place-bauble", {-3.8f, 1.9f, 0});
    HPlaceHolder* stockingPlace = Place("StockingPlace", "spr-422-place-stocking", {3.7f, 0.6f, 0});
    HPlaceHolder* candlePlace = Place("CandlePlace", "spr-422-place-candle", {5.4f, 2.4f, 0});
    HPlaceHolder* seat = Place("WumbaSeat", "spr-422-place-wumba", {0.5f, -0.9f, 0});

    // Follows the order of the places: index 0 belongs to BaublePlaceA and index 1 to
    // BaublePlaceB.
    const std::vector<HSlotItemSort*> branches = SlotsAt<HSlotItemSort>({baublePlaceA, baublePlaceB});

    // Out in the room from the start.
    HWumbaItem422* mascot = Mascot({-1.6f, 2.2f, 0}, seat);
    std::vector<HRoomItemWithSlot422*> baubles{
        Item<HRoomItemWithSlot422>("BaubleA", "spr-422-bauble-a", {1.4f, 1.2f, 0}, 2, ItemSize::Small,
                                   {baublePlaceA, baublePlaceB}),
        Item<HRoomItemWithSlot422>("BaubleB", "spr-422-bauble-b", {2.4f, 2.3f, 0}, 3, ItemSize::Small,
                                   {baublePlaceA, baublePlaceB})};
    // The baubles get both sort slots as well as both places, which keeps them interchangeable; a
    // slot left out here would no longer match the places given above.
    for (HRoomItemWithSlot422* bauble : baubles) bauble->slots = {branches[0], branches[1]};

    // In the box.
    auto* star = BoxedItem<HRoomItem422>("Star", "spr-422-star", kZarimRoomBoxAt, 4, ItemSize::Small, {starPlace});
    auto* gift = BoxedItem<HRoomItem422>("Gift", "spr-422-gift", kZarimRoomBoxAt, 5, ItemSize::Medium, {giftPlace});
    auto* stocking =
        BoxedItem<HRoomItem422>("Stocking", "spr-422-stocking", kZarimRoomBoxAt, 6, ItemSize::Small, {stockingPlace});
    auto* candle =
        BoxedItem<HRoomItem422>("Candle", "spr-422-candle", kZarimRoomBoxAt, 7, ItemSize::Small, {candlePlace});

    HSpineBox* box = Box(cam, kZarimRoomBoxAt);
    // The box holds its items in two groups, star and gift, then stocking and candle. A boxed item
    // belongs both in a group here and in the level's list below.
    ItemConfig first;
    first.items = {star, gift};
    ItemConfig second;
    second.items = {stocking, candle};
    box->itemConfigs = {first, second};

    auto* room = engine::GameObject::Create("Level422")->AddComponent<Level422>();
    room->timeLimitTemp = ZarimRoomSeconds(422);
    room->windSfx = Clip("sfx-422-wind");
    room->xmasSfx = Clip("sfx-422-xmas");
    // A reference, so that the lines below fill the level's own configuration; a copy would be
    // lost when the function returns.
    HLevelConfig& config = room->levelConfig;
    // Listed by item number, 1 to 7, loose ones first.
    config.items = {mascot, baubles[0], baubles[1], star, gift, stocking, candle};
    config.boxes = {box};
    // Called before the outro position is set, so this room's own value is the one that stands.
    ConfigureShared(config, cam);
    config.endPosCamOutro = {0, 0};
}

}  // namespace game::content
