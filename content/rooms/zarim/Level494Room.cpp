// "Level494": the bedroom with the rocking-horse picture. The rabbit goes onto the bed and the
// pillow to its head, the socks into the drawer, the two frames onto either hook of the wall.
// The bedcover settles in as the room opens, and the horse rocks picture by picture.

#include <vector>

#include "content/art/PlaceholderArt.h"
#include "content/rooms/zarim/ZarimRoomKit.h"
#include "content/rooms/zarim/ZarimRooms.h"
#include "frameworks/zarim/HSlotItemSort.h"
#include "levels/animals/RoutineAnimals.h"
#include "levels/controllers/FrameworkLevels.h"
#include "levels/decor/BlinkingDecor.h"
#include "levels/decor/EntranceLoopDecor.h"
#include "levels/items/LevelItemTypes.h"

namespace game::content {
namespace {

using namespace zarim;

// Sets up two decorations that run on their own components. Nothing is returned, as neither the
// items nor the controller refer to them.
void Decor() {
    engine::SkeletonAnimation* cover =
        LabelledSkeletonAt("BedCover", "ske-494-bed", "spr-494-bed-anim", {-4.6f, 0.2f, 0});
    auto* bed = cover->gameObject()->AddComponent<HBedAnim>();
    bed->skeAnim = cover;
    // Both names must match animations in the bedcover's skeleton data.
    bed->animAppear = "appear";
    bed->animIdleLoop = "idle-loop";

    engine::SpriteRenderer* picture = Picture("HorsePicture", "spr-494-horse-1", {4.6f, 3.0f, 0}, kFurnitureOrder);
    auto* horse = picture->gameObject()->AddComponent<HorseAnim>();
    // The component changes the sprite of the renderer on its own object, so no second picture is
    // needed for the horse.
    horse->mainSprite = picture;
    // The list order is the order of the pictures. It begins with the same art the picture was
    // created with, so the first step causes no jump; a longer cycle only needs more names here.
    for (const char* frame : {"spr-494-horse-1", "spr-494-horse-2", "spr-494-horse-3"})
        horse->animSprite.emplace_back(Art(frame));
}

}  // namespace

// Bed and drawer are plain scenery; what accepts an item is the place holder set over each. Places
// come first, then slots, items, box and controller, as each step uses pointers from the one
// before.
void BuildLevel494Scene() {
    HCameraControl* cam = RoomCamera(kZarimRoomZone, engine::Color(0.35f, 0.3f, 0.4f));
    Floor("spr-494-floor");
    Picture("Bed", "spr-494-bed", {-4.6f, 0.6f, 0}, kFurnitureOrder);
    Picture("Drawer", "spr-494-drawer", {4.8f, -1.2f, 0}, kFurnitureOrder);
    Decor();

    HPlaceHolder* rabbitPlace = Place("RabbitPlace", "spr-494-place-rabbit", {-3.9f, 1.0f, 0});
    HPlaceHolder* pillowPlace = Place("PillowPlace", "spr-494-place-pillow", {-5.6f, 1.4f, 0});
    HPlaceHolder* socksPlace = Place("SocksInDrawer", "spr-494-place-socks", {4.8f, -1.2f, 0}, false);
    HPlaceHolder* hookA = Place("FrameHookA", "spr-494-place-frame", {-1.0f, 3.2f, 0});
    HPlaceHolder* hookB = Place("FrameHookB", "spr-494-place-frame", {0.4f, 3.2f, 0});
    // One slot for each hook, in the order given, so hooks[0] goes with hookA and hooks[1] with
    // hookB.
    const std::vector<HSlotItemSort*> hooks = SlotsAt<HSlotItemSort>({hookA, hookB});

    // Out in the room from the start.
    auto* rabbit = Item<HRabit494>("Rabbit", "spr-494-rabbit", {-1.6f, 1.6f, 0}, 1, ItemSize::Medium, {rabbitPlace});
    // This has to follow the creation of the rabbit, whose object receives the skeleton; the three
    // names below refer to animations in it.
    GiveSkeleton(rabbit, "ske-494-rabbit");
    rabbit->animPlace = "place";
    rabbit->animDone = "done";
    rabbit->animDoneLoop = "done-loop";
    // Either frame may hang on either hook, since both list both places.
    std::vector<HRoomItemWithSlot494*> frames{
        Item<HRoomItemWithSlot494>("FrameA", "spr-494-frame-a", {1.6f, 1.0f, 0}, 2, ItemSize::Small, {hookA, hookB}),
        Item<HRoomItemWithSlot494>("FrameB", "spr-494-frame-b", {2.6f, 2.2f, 0}, 3, ItemSize::Small, {hookA, hookB})};
    // The frames share the same two slot objects, so both look at one record of each hook.
    for (HRoomItemWithSlot494* frame : frames) frame->slots = {hooks[0], hooks[1]};

    // In the box.
    auto* pillow =
        BoxedItem<HRoomItem494>("Pillow", "spr-494-pillow", kZarimRoomBoxAt, 4, ItemSize::Medium, {pillowPlace});
    auto* socks =
        BoxedItem<HRoomDeactiveItem494>("Socks", "spr-494-socks", kZarimRoomBoxAt, 5, ItemSize::Small, {socksPlace});
    socks->isDeactiveImmediately = true;

    HSpineBox* box = Box(cam, kZarimRoomBoxAt);
    ItemConfig first;
    first.items = {pillow, socks};
    // A single set offers the pillow and the socks together.
    box->itemConfigs = {first};

    auto* room = engine::GameObject::Create("Level494")->AddComponent<Level494>();
    room->timeLimitTemp = ZarimRoomSeconds(494);
    HLevelConfig& config = room->levelConfig;
    // Frames are listed by index, so another frame in the vector must be added here too. The total
    // is three loose items and two boxed ones.
    config.items = {rabbit, frames[0], frames[1], pillow, socks};
    config.boxes = {box};
    ConfigureShared(config, cam);
    // The outro stays at the room's centre, as there is no spot to close in on.
    config.endPosCamOutro = {0, 0};
}

}  // namespace game::content
