// "Level493": the den with the cat, the snake and the string lights. The snake goes into its
// terrarium, the bowl to the cat, the cushion into the cat's bed, the yarn into the basket, the
// two books onto either end of the shelf. The cat and its bed answer their items; at the end
// the camera closes in on the window and fireworks go off.

#include <vector>

#include "content/rooms/zarim/ZarimRoomKit.h"
#include "content/rooms/zarim/ZarimRooms.h"
#include "engine/particles/ParticleSystem.h"
#include "frameworks/zarim/HSlotItemSort.h"
#include "levels/animals/RoutineAnimals.h"
#include "levels/controllers/CameraCutsceneLevels.h"
#include "levels/decor/BlinkingDecor.h"
#include "levels/decor/CatDecor493.h"
#include "levels/items/LevelItemTypes.h"

namespace game::content {
namespace {

using namespace zarim;
using engine::Vector3;

// The component sits on a third object, apart from the two pictures, so switching either picture
// off does not deactivate the component that does the switching. The lights start lit, and nothing
// is returned because the room never refers to them.
void StringLights() {
    engine::GameObject* on = Picture("LedsOn", "spr-493-leds-on", {0, 5.0f, 0}, kFurnitureOrder)->gameObject();
    engine::GameObject* off = HiddenPicture("LedsOff", "spr-493-leds-off", {0, 5.0f, 0}, kFurnitureOrder);
    auto* leds = engine::GameObject::Create("StringLights")->AddComponent<HLedDecor>();
    leds->ledOn = on;
    leds->ledOff = off;
}

// Builds the fireworks without starting them: play on awake is off, so code has to call for them.
// Once played they loop in cycles of 1.5 seconds, with each particle living 0.8 seconds.
engine::ParticleSystem* FireWork(Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create("FireWork");
    go->transform()->SetPosition(at);
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    particles->main().loop = true;
    particles->main().duration = 1.5f;
    particles->main().startLifetime = 0.8f;
    particles->main().playOnAwake = false;
    return particles;
}

}  // namespace

// Cat and cat bed are built before the items because the listeners further down bind to them, and
// the shelf slots before the books that share them.
void BuildLevel493Scene() {
    HCameraControl* cam = RoomCamera(kZarimRoomZone, engine::Color(0.25f, 0.2f, 0.35f));
    Floor("spr-493-floor");
    Picture("Window", "spr-493-window", {0, 3.4f, 0}, kFurnitureOrder);
    Picture("Terrarium", "spr-493-terrarium", {4.8f, 0.4f, 0}, kFurnitureOrder);
    Picture("Shelf", "spr-493-shelf", {4.8f, 3.0f, 0}, kFurnitureOrder);
    Picture("Basket", "spr-493-basket", {-1.2f, -1.6f, 0}, kFurnitureOrder);
    StringLights();
    auto* cat = LabelledSkeletonAt("Cat", "ske-493-cat", "spr-493-cat", {-3.0f, 0.6f, 0})
                    ->gameObject()
                    ->AddComponent<HCatAnim493>();
    // The new component was added to the object that already carries the skeleton, so the lookup
    // finds it there. Adding the component to another object would leave this null.
    cat->skeAnim = cat->GetComponent<engine::SkeletonAnimation>();
    // This name and the ones below must exist in the cat's skeleton data, as they are looked up by
    // text at run time.
    cat->animPlace = "place";
    cat->animIdle = "idle";
    cat->animEnd = "end";
    auto* catBed = LabelledSkeletonAt("CatBed", "ske-493-cat-bed", "spr-493-cat-bed", {-5.2f, -0.6f, 0})
                       ->gameObject()
                       ->AddComponent<HCatBedAnim>();
    catBed->skeAnim = catBed->GetComponent<engine::SkeletonAnimation>();
    catBed->animPlace = "place";
    catBed->animDone = "done";

    HPlaceHolder* snakePlace = Place("SnakePlace", "spr-493-place-snake", {4.8f, 0.3f, 0});
    HPlaceHolder* bowlPlace = Place("BowlPlace", "spr-493-place-bowl", {-2.2f, 0.1f, 0});
    HPlaceHolder* cushionPlace = Place("CushionPlace", "spr-493-place-cushion", {-5.2f, -0.3f, 0});
    HPlaceHolder* yarnPlace = Place("YarnInBasket", "spr-493-place-yarn", {-1.2f, -1.6f, 0}, false);
    HPlaceHolder* shelfA = Place("BookPlaceA", "spr-493-place-book", {4.2f, 3.35f, 0});
    HPlaceHolder* shelfB = Place("BookPlaceB", "spr-493-place-book", {5.4f, 3.35f, 0});
    // The slots are used by index below, so the order of this list matters: ends[0] belongs to
    // shelfA and ends[1] to shelfB.
    const std::vector<HSlotItemSort*> ends = SlotsAt<HSlotItemSort>({shelfA, shelfB});

    // Out in the den from the start.
    auto* snake = Item<HSnake493>("Snake", "spr-493-snake", {1.2f, -0.6f, 0}, 1, ItemSize::Medium, {snakePlace});
    // The snake is built as a picture item first and gets its skeleton afterwards, as the call
    // needs the finished item.
    GiveSkeleton(snake, "ske-493-snake");
    snake->animPlace = "place";
    snake->animIdle = "idle";
    auto* bowl = Item<HRoomItem493>("Bowl", "spr-493-bowl", {0.6f, 1.2f, 0}, 2, ItemSize::Small, {bowlPlace});
    // Each book names both shelf places, so neither end is reserved for one book: BookA may stand
    // on the right and BookB on the left, or the other way round.
    std::vector<HRoomItemWithSlot493*> books{
        Item<HRoomItemWithSlot493>("BookA", "spr-493-book-a", {1.6f, 0.6f, 0}, 3, ItemSize::Small, {shelfA, shelfB}),
        Item<HRoomItemWithSlot493>("BookB", "spr-493-book-b", {2.6f, 1.8f, 0}, 4, ItemSize::Small, {shelfA, shelfB})};
    // Both books receive the same two slot objects, not a pair each, so they refer to one shared
    // state of the shelf. Keep the order equal to that of the places above.
    for (HRoomItemWithSlot493* book : books) book->slots = {ends[0], ends[1]};

    // In the box.
    auto* cushion =
        BoxedItem<HRoomItem493>("Cushion", "spr-493-cushion", kZarimRoomBoxAt, 5, ItemSize::Medium, {cushionPlace});
    auto* yarn =
        BoxedItem<HRoomItemDeactive493>("Yarn", "spr-493-yarn", kZarimRoomBoxAt, 6, ItemSize::Small, {yarnPlace});
    yarn->isDeactiveImmediately = true;

    // The cat comes to its bowl, its bed fluffs up under the cushion, and the yarn ends its play.
    bowl->OnDoneSort.AddPersistentListener(engine::Action<>::Bind(cat, &HCatAnim493::OnPlaced));
    cushion->OnDoneSort.AddPersistentListener(engine::Action<>::Bind(catBed, &HCatBedAnim::OnPlaced));
    // Bowl and yarn act on the same cat through different methods, while the cushion acts on the
    // bed alone. Binding needs the target object to exist already.
    yarn->OnDoneSort.AddPersistentListener(engine::Action<>::Bind(cat, &HCatAnim493::OnEnd));

    HSpineBox* box = Box(cam, kZarimRoomBoxAt);
    ItemConfig first;
    first.items = {cushion};
    ItemConfig second;
    second.items = {yarn};
    // The cushion and the yarn come in sets of one, in this order.
    box->itemConfigs = {first, second};

    auto* room = engine::GameObject::Create("Level493")->AddComponent<Level493>();
    room->timeLimitTemp = ZarimRoomSeconds(493);
    // Placed 0.2 above the window's centre at (0, 3.4), so the bursts appear over it.
    room->fireWork = FireWork({0, 3.6f, 0});
    room->effectExplosion = Clip("sfx-493-explosion");
    room->othorViewFireWork = 4;
    HLevelConfig& config = room->levelConfig;
    // The books are taken by index, so a third book in the vector would also have to be added here
    // by hand.
    config.items = {snake, bowl, books[0], books[1], cushion, yarn};
    config.boxes = {box};
    ConfigureShared(config, cam);
    // The camera ends 2 units up on the centre line, towards the window.
    config.endPosCamOutro = {0, 2};
}

}  // namespace game::content
