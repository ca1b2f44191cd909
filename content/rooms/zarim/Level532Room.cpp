// "Level532": the garden shed. The bird goes home to its birdhouse, the pot and the watering
// can onto the bench, the hammer into the toolbox, and the two gloves onto either hook.

#include <vector>

#include "content/rooms/zarim/ZarimRoomKit.h"
#include "content/rooms/zarim/ZarimRooms.h"
#include "frameworks/zarim/HSlotItemSort.h"
#include "levels/animals/PlainAnimals.h"
#include "levels/controllers/FrameworkLevels.h"
#include "levels/items/LevelItemTypes.h"

namespace game::content {
using namespace zarim;

// Lays out a plain sorting room: three pieces of furniture, six places, six items and one box,
// with no cutscene parts for the controller. Four items have one fixed place, while the two gloves
// share a pair of hooks through slots. Slots are made from places and items from both, so the
// order of the blocks matters. The controller comes last and receives just a time limit and the
// level config.
void BuildLevel532Scene() {
    HCameraControl* cam = RoomCamera(kZarimRoomZone, engine::Color(0.35f, 0.5f, 0.35f));
    Floor("spr-532-floor");
    Picture("Birdhouse", "spr-532-birdhouse", {-5, 2.2f, 0}, kFurnitureOrder);
    Picture("Bench", "spr-532-bench", {0.3f, -0.8f, 0}, kFurnitureOrder);
    Picture("Toolbox", "spr-532-toolbox", {5, 1.6f, 0}, kFurnitureOrder);

    HPlaceHolder* nest = Place("BirdPlace", "spr-532-place-bird", {-5, 2.4f, 0});
    HPlaceHolder* potPlace = Place("PotPlace", "spr-532-place-pot", {-0.6f, -0.3f, 0});
    HPlaceHolder* canPlace = Place("CanPlace", "spr-532-place-can", {1.2f, -0.3f, 0});
    // Lies at the toolbox's own position, so the two must be moved together.
    HPlaceHolder* hammerPlace = Place("HammerInToolbox", "spr-532-place-hammer", {5, 1.6f, 0}, false);
    // The hooks hang 0.6 either side of x 5, the line of the toolbox above them.
    HPlaceHolder* hookA = Place("GloveHookA", "spr-532-place-glove", {4.4f, -1.4f, 0});
    HPlaceHolder* hookB = Place("GloveHookB", "spr-532-place-glove", {5.6f, -1.4f, 0});
    const std::vector<HSlotItemSort*> hooks = SlotsAt<HSlotItemSort>({hookA, hookB});

    // Out in the shed from the start.
    auto* bird = Item<HWumbaBird532>("Bird", "spr-532-bird", {-1.8f, 2.6f, 0}, 1, ItemSize::Medium, {nest});
    // Gives the bird its skeleton before the name of its second idle animation is set. The
    // controller takes no pointer to it in this room.
    GiveSkeleton(bird, "ske-532-bird");
    bird->animIdle2 = "idle2";
    std::vector<HRoomItemWithSlot532*> gloves{
        Item<HRoomItemWithSlot532>("GloveA", "spr-532-glove-a", {1.6f, 2.0f, 0}, 2, ItemSize::Small, {hookA, hookB}),
        Item<HRoomItemWithSlot532>("GloveB", "spr-532-glove-b", {2.6f, 1.0f, 0}, 3, ItemSize::Small, {hookA, hookB})};
    // Both gloves may use both hooks, in line with the two places they were created with.
    for (HRoomItemWithSlot532* glove : gloves) glove->slots = {hooks[0], hooks[1]};

    // In the box.
    auto* pot = BoxedItem<HRoomItem532>("Pot", "spr-532-pot", kZarimRoomBoxAt, 4, ItemSize::Small, {potPlace});
    auto* can = BoxedItem<HRoomItem532>("Can", "spr-532-can", kZarimRoomBoxAt, 5, ItemSize::Small, {canPlace});
    auto* hammer =
        BoxedItem<HRoomItemDeactive532>("Hammer", "spr-532-hammer", kZarimRoomBoxAt, 6, ItemSize::Small, {hammerPlace});
    hammer->isDeactiveImmediately = true;

    HSpineBox* box = Box(cam, kZarimRoomBoxAt);
    ItemConfig first;
    // The box empties in two batches: the pot and the hammer, then the can alone. The two things
    // for the bench therefore come out separately.
    first.items = {pot, hammer};
    ItemConfig second;
    second.items = {can};
    box->itemConfigs = {first, second};

    auto* room = engine::GameObject::Create("Level532")->AddComponent<Level532>();
    room->timeLimitTemp = ZarimRoomSeconds(532);
    HLevelConfig& config = room->levelConfig;
    // Holds the three items lying out in the shed as well as the three in the box. The batches
    // above cover the boxed ones only.
    config.items = {bird, gloves[0], gloves[1], pot, can, hammer};
    config.boxes = {box};
    ConfigureShared(config, cam);
    config.endPosCamOutro = {0, 0};
}

}  // namespace game::content
