// "Level504": the café corner. The bear goes into the armchair, the two tables onto their
// spots and a cloth onto each placed table, the vase onto the cupboard and the napkins into it.
// At the end the hero drinks the coffee and the bear takes fright.

#include <vector>

#include "content/rooms/zarim/ZarimRoomKit.h"
#include "content/rooms/zarim/ZarimRooms.h"
#include "frameworks/zarim/HSlotItemSort.h"
#include "levels/animals/PlainAnimals.h"
#include "levels/controllers/SkeletonCutsceneLevels.h"
#include "levels/items/HCarpet504.h"
#include "levels/items/LevelItemTypes.h"

namespace game::content {
using namespace zarim;

// Builds the whole room in one pass, in dependency order: furniture and skeletons first, then the
// places, the slots laid over the paired places, the items that point at both, the box, and last
// the controller. Local pointers carry the wiring, so a later step can only use what an earlier
// one has made. The tables and cloths are linked twice, to their own pair of slots and, for the
// cloths, to the tables as well. The controller gets the cutscene parts directly, while the items
// and the box reach it through its level config.
void BuildLevel504Scene() {
    HCameraControl* cam = RoomCamera(kZarimRoomZone, engine::Color(0.45f, 0.35f, 0.3f));
    Floor("spr-504-floor");
    Picture("Armchair", "spr-504-armchair", {-5, 0.4f, 0}, kFurnitureOrder);
    Picture("Counter", "spr-504-counter", {4.8f, 0.2f, 0}, kFurnitureOrder);
    Picture("Cupboard", "spr-504-cupboard", {4.8f, 2.8f, 0}, kFurnitureOrder);
    engine::SkeletonAnimation* hero = LabelledSkeletonAt("Hero", "ske-504-hero", "spr-504-hero", {5.4f, 1.0f, 0});
    // One order above the counter, so the cup is drawn in front of it. The object is kept because
    // the controller needs it for the ending.
    engine::GameObject* coffee =
        Picture("CoffeeCup", "spr-504-coffee", {4.2f, 0.9f, 0}, kFurnitureOrder + 1)->gameObject();

    HPlaceHolder* bearPlace = Place("BearPlace", "spr-504-place-bear", {-5, 0.8f, 0});
    HPlaceHolder* tableSpotA = Place("TableSpotA", "spr-504-place-table", {-2.2f, -0.8f, 0});
    HPlaceHolder* tableSpotB = Place("TableSpotB", "spr-504-place-table", {0.6f, -0.8f, 0});
    // The cloth spots share their x with the table spots and lie 0.25 higher (-0.55 against -0.8).
    // Move a table spot and its cloth spot has to move with it.
    HPlaceHolder* clothSpotA = Place("ClothSpotA", "spr-504-place-carpet", {-2.2f, -0.55f, 0});
    HPlaceHolder* clothSpotB = Place("ClothSpotB", "spr-504-place-carpet", {0.6f, -0.55f, 0});
    HPlaceHolder* vasePlace = Place("VasePlace", "spr-504-place-vase", {4.3f, 3.5f, 0});
    HPlaceHolder* napkinsPlace = Place("NapkinsInCupboard", "spr-504-place-napkins", {4.9f, 2.6f, 0}, false);
    const std::vector<HSlotItemSort*> tableSlots = SlotsAt<HSlotItemSort>({tableSpotA, tableSpotB});
    const std::vector<HSlotItemSort*> clothSlots = SlotsAt<HSlotItemSort>({clothSpotA, clothSpotB});

    // Out in the room from the start.
    auto* bear = Item<HBear504>("Bear", "spr-504-bear", {-1.8f, 2.4f, 0}, 1, ItemSize::Medium, {bearPlace});
    // Has to come before the controller is filled in below, which takes the bear's skeleton
    // pointer as it is at that moment.
    GiveSkeleton(bear, "ske-504-bear");
    bear->animIdle = "idle";
    std::vector<HTable504*> tables{
        Item<HTable504>("TableA", "spr-504-table-a", {1.6f, 1.2f, 0}, 2, ItemSize::Medium, {tableSpotA, tableSpotB}),
        Item<HTable504>("TableB", "spr-504-table-b", {2.8f, 2.6f, 0}, 3, ItemSize::Medium, {tableSpotA, tableSpotB})};
    // Both tables get both slots, matching the two places in their constructor lists, so either
    // table fits either spot.
    for (HTable504* table : tables) table->slots = {tableSlots[0], tableSlots[1]};
    auto* vase = Item<HRoomItem504>("Vase", "spr-504-vase", {0.2f, 3.0f, 0}, 4, ItemSize::Small, {vasePlace});

    // In the box.
    std::vector<HCarpet504*> cloths{BoxedItem<HCarpet504>("ClothA", "spr-504-carpet-a", kZarimRoomBoxAt, 5,
                                                          ItemSize::Small, {clothSpotA, clothSpotB}),
                                    BoxedItem<HCarpet504>("ClothB", "spr-504-carpet-b", kZarimRoomBoxAt, 6,
                                                          ItemSize::Small, {clothSpotA, clothSpotB})};
    for (HCarpet504* cloth : cloths) {
        cloth->slots = {clothSlots[0], clothSlots[1]};
        // Listed by table, while the slots are listed by spot. TableA may end up on either spot,
        // so tables[0] need not be the one under clothSlots[0].
        cloth->tables = {tables[0], tables[1]};
    }
    auto* napkins = BoxedItem<HRoomItemDeactive504>("Napkins", "spr-504-napkins", kZarimRoomBoxAt, 7, ItemSize::Small,
                                                    {napkinsPlace});
    napkins->isDeactiveImmediately = true;

    HSpineBox* box = Box(cam, kZarimRoomBoxAt);
    ItemConfig first;
    // The three boxed items come in two batches, two and then one, with the cloths split between
    // them.
    first.items = {cloths[0], napkins};
    ItemConfig second;
    second.items = {cloths[1]};
    box->itemConfigs = {first, second};

    auto* room = engine::GameObject::Create("Level504")->AddComponent<Level504>();
    room->timeLimitTemp = ZarimRoomSeconds(504);
    room->coffeeCup = coffee;
    room->skeHero = hero;
    room->skeBear = bear->skeAnim.get();
    room->startSfx = Clip("sfx-504-start");
    room->heroSfx = Clip("sfx-504-hero");
    room->drinkSfx = Clip("sfx-504-drink");
    HLevelConfig& config = room->levelConfig;
    // All seven items in id order, boxed or not; a new item needs an entry here, and one in a
    // batch too if it starts in the box.
    config.items = {bear, tables[0], tables[1], vase, cloths[0], cloths[1], napkins};
    config.boxes = {box};
    ConfigureShared(config, cam);
    config.endPosCamOutro = {2, 0};
}

}  // namespace game::content
