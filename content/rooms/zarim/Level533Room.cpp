// "Level533": the vet's clinic. First the three pieces of trash go into the bobbing bin, then the
// broom comes in and sweeps the dirt off the waiting-room floor; only then does the camera turn
// to the consulting room, where the boxes appear. There the doctor dog sits on his chair and the
// pig lies on the examination table (and cries), the stethoscope hangs on its hook, the bandages
// go onto either end of the shelf and the pills into the medicine cabinet.

#include <string>
#include <vector>

#include "content/art/LabelledArt.h"
#include "content/rooms/zarim/ZarimRoomKit.h"
#include "content/rooms/zarim/ZarimRooms.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/PaintBrush.h"
#include "engine/render/PaintSurface.h"
#include "engine/render/SpriteMask.h"
#include "frameworks/zarim/HSlotItemSort.h"
#include "levels/animals/HDrDog533.h"
#include "levels/animals/PlainAnimals.h"
#include "levels/controllers/Level533.h"
#include "levels/items/LevelItemTypes.h"

namespace game::content {
namespace {

using namespace zarim;
using engine::Color;
using engine::Vector3;

// Items in strong colours, their places the same shape pale with the name in lower case,
// furniture muted with its name in capitals; the trash in greys and browns.
const LabelledArtDef kArt[] = {
    {"spr-533-floor", "", {0.8f, 0.88f, 0.86f}, {160, 160}, false, 10},
    {"spr-533-bin", "BIN", {0.25f, 0.45f, 0.3f}, {140, 170}, false, 24, Color::white(), 0.3f},
    {"spr-533-can", "CAN", {0.6f, 0.6f, 0.65f}, {60, 80}, false, 16},
    {"spr-533-paper", "PAPER", {0.92f, 0.9f, 0.82f}, {80, 60}, true, 14},
    {"spr-533-peel", "PEEL", {0.85f, 0.75f, 0.1f}, {80, 50}, false, 14},
    {"spr-533-broom", "BROOM", {0.75f, 0.5f, 0.2f}, {70, 200}, false, 16, Color::white(), 0.7f},
    {"spr-533-dirt-label", "DIRT", {0, 0, 0, 0}, {160, 50}, false, 28, Color::white()},
    {"spr-533-exam-table", "EXAM TABLE", {0.5f, 0.65f, 0.8f}, {220, 90}, false, 18, Color::white(), 0.3f},
    {"spr-533-chair", "CHAIR", {0.5f, 0.35f, 0.25f}, {120, 120}, false, 20, Color::white(), 0.2f},
    {"spr-533-shelf", "SHELF", {0.55f, 0.45f, 0.35f}, {220, 60}, false, 18, Color::white(), 0.2f},
    {"spr-533-cabinet", "MEDICINE", {0.9f, 0.92f, 0.95f}, {150, 160}, false, 20, Color::black(), 0.2f},
    {"spr-533-hook", "HOOK", {0.4f, 0.4f, 0.45f}, {90, 50}, false, 14, Color::white()},
    {"spr-533-dog", "DR DOG", {0.55f, 0.4f, 0.25f}, {110, 120}, true, 18, Color::white()},
    {"spr-533-place-dog", "dr dog seated", {0.55f, 0.4f, 0.25f, 0.7f}, {120, 130}, false, 14, Color::white()},
    {"spr-533-pig", "PIG", {0.95f, 0.6f, 0.7f}, {120, 90}, true, 20},
    {"spr-533-place-pig", "pig", {0.95f, 0.6f, 0.7f, 0.4f}, {120, 90}, true, 20},
    {"spr-533-stethoscope", "STETHO", {0.2f, 0.3f, 0.9f}, {90, 70}, false, 14, Color::white()},
    {"spr-533-place-stethoscope", "stetho", {0.2f, 0.3f, 0.9f, 0.4f}, {90, 70}, false, 14},
    {"spr-533-bandage-a", "BND-A", {0.95f, 0.4f, 0.4f}, {70, 60}, false, 14, Color::white()},
    {"spr-533-bandage-b", "BND-B", {0.4f, 0.85f, 0.5f}, {70, 60}, false, 14},
    {"spr-533-place-bandage", "bandage", {0.6f, 0.6f, 0.6f, 0.4f}, {70, 60}, false, 14},
    {"spr-533-pills", "PILLS", {0.9f, 0.5f, 0.95f}, {60, 80}, false, 14},
    {"spr-533-place-pills", "pills", {0.9f, 0.5f, 0.95f, 0.6f}, {60, 80}, false, 14},
};

/// The bin stands in the waiting room; the trash rests inside it, seen through its mask.
constexpr Vector3 kBinAt{-3.0f, -0.6f, 0};
/// Where the camera turns for the sorting, and where the boxes stand there.
constexpr engine::Vector2 kSortRoom{4.1f, 0};
// The sorting camera centres on x 4.1, so the box stands 1.1 to the right of the middle of that
// view. The boxed items are created at this same point.
constexpr Vector3 kBoxAt{5.2f, -3.6f, 0};

// Builds a one-shot burst that stays silent until something plays it: looping and play-on-awake
// are both off. With 0.5 seconds of emission and particles living 0.6, the last of them is gone
// about 1.1 seconds after the start.
engine::ParticleSystem* Effect(const char* name, Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    particles->main().loop = false;
    particles->main().duration = 0.5f;
    particles->main().startLifetime = 0.6f;
    particles->main().playOnAwake = false;
    return particles;
}

/// A picture the finger drags, taking the touch (no pan starts on it) over its whole sprite.
engine::BoxCollider2D* Draggable(engine::SpriteRenderer* renderer) {
    engine::GameObject* go = renderer->gameObject();
    go->layer = engine::LayerMask::NameToLayer("Draggable");
    auto* collider = go->AddComponent<engine::BoxCollider2D>();
    // The touch area is measured from the sprite once, here, so changing the art size in kArt
    // changes the collider with it, but swapping the sprite later would leave the old size behind.
    // The sprite must already be registered when this runs.
    const engine::Bounds bounds = renderer->sprite->bounds();
    collider->size = {bounds.size().x, bounds.size().y};
    return collider;
}

// Wires one piece of trash to the bin. The opening and the point above the bin are shared by the
// pieces, while inBin is a resting point of its own for each, so that they do not come to rest on
// top of one another.
HTrash533* Trash(const char* name, const char* art, Vector3 at, engine::Collider2D* opening,
                 engine::Transform* aboveBin, engine::Transform* inBin) {
    engine::SpriteRenderer* renderer = Picture(name, art, at, kItemOrder);
    auto* trash = renderer->gameObject()->AddComponent<HTrash533>();
    // The collider returned by Draggable is the one the trash keeps, so the area that takes the
    // touch and the area the trash knows as its own are the same object.
    trash->coll2d = Draggable(renderer);
    trash->spriteRenderer = renderer;
    trash->sizeBin = opening;
    trash->targetToStartThrow = aboveBin;
    trash->placeHolder = inBin;
    trash->pickSfx = Clip("sfx-zt-pick");
    trash->placeSfx = Clip("sfx-zt-place");
    // Bound last, once the collider, the targets and the sounds are in place. Keep new fields
    // above this call.
    trash->BindPointerRelay();
    return trash;
}

// A bare transform with no picture, used to mark a position that other components hold by
// reference.
engine::Transform* Point(const char* name, Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go->transform();
}

/// The dirt on the waiting-room floor and the broom that sweeps it, hidden until it comes in.
HBroomController533* DirtAndBroom(Vector3 dirtAt, Vector3 broomAt) {
    // The dirt is an object of its own, not a child of the broom, so it lies in plain view while
    // the broom is still switched off.
    engine::GameObject* dirt = engine::GameObject::Create("Dirt");
    dirt->transform()->SetPosition(dirtAt);
    // The mesh lies two steps above the floor order and the label one step above the mesh, so the
    // word stays readable over the dirt.
    dirt->AddComponent<engine::MeshRenderer>()->sortingOrder = kFloorOrder + 2;
    auto* surface = dirt->AddComponent<engine::PaintSurface>();
    // The size and the cell counts belong together: 3.2 by 1.4 units over 32 by 14 cells makes
    // square cells of 0.1 unit. Change one without the other and the cells stretch, which makes
    // the swept edge coarser in one direction.
    surface->size = {3.2f, 1.4f};
    surface->cellsX = 32;
    surface->cellsY = 14;
    surface->paintColor = Color(0.45f, 0.33f, 0.2f, 1);
    // The label is kept as a game object because the broom receives it separately, as dirtyEffect.
    // It is not part of the dirt mesh and does not vanish with the painted cells.
    engine::GameObject* label = Picture("DirtLabel", "spr-533-dirt-label", dirtAt, kFloorOrder + 3)->gameObject();

    // Twenty steps above the ordinary item order, so the broom passes in front of any item it is
    // dragged across.
    engine::SpriteRenderer* renderer = Picture("Broom", "spr-533-broom", broomAt, kItemOrder + 20);
    engine::GameObject* go = renderer->gameObject();
    engine::BoxCollider2D* collider = Draggable(renderer);
    // The bristles sweep at the broom's foot.
    engine::GameObject* bristles = engine::GameObject::Create("Bristles", go->transform());
    // The bristles are a child of the broom and so follow the drag, but this position is given in
    // world space. It therefore starts from broomAt: with the broom at (1.6, 2.6) the bristles
    // stand at (1.6, 1.8).
    bristles->transform()->SetPosition(broomAt + Vector3{0, -0.8f, 0});
    auto* brush = bristles->AddComponent<engine::PaintBrush>();
    brush->surface = surface;
    // The stroke is 0.9 units wide against dirt 1.4 units high, so one pass along the middle
    // leaves a strip of about 0.25 above and below. The floor takes more than one stroke to cover.
    brush->radius = 0.45f;
    auto* broom = go->AddComponent<HBroomController533>();
    // This is the renderer added to the dirt object above, fetched back through the surface, so
    // the broom's mesh and its paint surface belong to the same object.
    broom->dirtyMesh = surface->gameObject()->GetComponent<engine::MeshRenderer>();
    broom->hitBetween = brush;
    broom->cleanCounters = surface;
    broom->dirtyEffect = label;
    broom->coll2d = collider;
    broom->pickSfx = Clip("sfx-zt-pick");
    broom->dropSfx = Clip("sfx-zt-place");
    broom->cleanSfx = Clip("sfx-533-sweep");
    broom->BindPointerRelay();
    // Switched off only after the wiring is complete. The returned pointer goes to the room, which
    // needs it to bring the broom in, since the object is inactive from here on.
    go->SetActive(false);
    return broom;
}

}  // namespace

// Run this before BuildLevel533Scene: the scene names its art, skeletons and sounds by these keys,
// and already reads the sprites while building, for the bin's mask and for the drag colliders.
void RegisterLevel533Assets(engine::AssetCatalog& catalog) {
    for (const LabelledArtDef& def : kArt) RegisterLabelledArt(catalog, def);
    // The dog has two skeletons: this one is worn by the draggable dog, and the next one sits at
    // the chair. Their clips differ in name, idle1_chair here and idle2_chair there, so the two
    // keys cannot be exchanged.
    engine::SkeletonDataAsset::Register(
        catalog, "ske-533-dog", HatSkeletonJson("dog-533", "0.95, 0.95, 0.95", {{"idle1_chair", 1}}));
    engine::SkeletonDataAsset::Register(
        catalog, "ske-533-dog-seated", HatSkeletonJson("dog-seated-533", "0.95, 0.95, 0.95", {{"idle2_chair", 1}}));
    // The clip name must stay the same as the animCry given to the pig in the scene. The animation
    // lasts 0.8 seconds and the crying sound 1.5, so the two do not end together.
    engine::SkeletonDataAsset::Register(catalog, "ske-533-pig",
                                        HatSkeletonJson("pig-533", "0.3, 0.7, 0.95", {{"cry", 0.8f}}));
    for (const auto& [key, seconds] : {std::pair{"sfx-533-sweep", 0.3f}, std::pair{"sfx-533-blink", 0.5f},
                                       std::pair{"sfx-533-appear", 0.5f}, std::pair{"sfx-533-cry", 1.5f}}) {
        // The lambda below may run long after this loop has ended, so it captures its own copies.
        // Plain locals are needed for that, because a structured binding cannot be captured by a
        // lambda before C++20.
        const std::string name = key;
        const float length = seconds;
        catalog.Register(name, [name, length] { return engine::AudioClip::Create(name, length); });
    }
}

// Builds both halves of the clinic at once and hands the parts to the Level533 component at the
// end, which holds the references needed to run the stages in order. Places are made before the
// items that go to them, since an item takes its places when it is created.
void BuildLevel533Scene() {
    HCameraControl* cam = RoomCamera(kZarimRoomZone, engine::Color(0.35f, 0.5f, 0.5f));
    Floor("spr-533-floor");

    // The waiting room: the bin, the trash and, under it all, the dirt.
    engine::SpriteRenderer* binPicture = Picture("Bin", "spr-533-bin", kBinAt, kFurnitureOrder + 5);
    // The mask takes the bin's own sprite, so its outline matches the picture exactly. If the
    // bin's art changes shape, the mask changes with it.
    binPicture->gameObject()->AddComponent<engine::SpriteMask>()->sprite = binPicture->sprite;
    // With the bin at y -0.6 the opening is centred on (-3, -0.05) and measures 1.4 by 1.0, so it
    // covers x from -3.7 to -2.3 and y from -0.55 to 0.45, which is the upper part of the bin and
    // a little air above it.
    engine::BoxCollider2D* opening = Area("BinOpening", kBinAt + Vector3{0, 0.55f, 0}, {1.4f, 1.0f});
    // At y 0.8 this point lies above the top edge of the opening, so a throw that starts here
    // comes down into the bin from above.
    engine::Transform* aboveBin = Point("AboveBin", kBinAt + Vector3{0, 1.4f, 0});
    std::vector<engine::Ref<HTrash533>> trashes;
    // The resting points are spread around this one by 0.3 to either side: the can at x -3.3, the
    // paper at -3.0 and the peel at -2.7, all at y -0.8.
    const Vector3 inBin = kBinAt + Vector3{0, -0.2f, 0};
    trashes.emplace_back(
        Trash("Can", "spr-533-can", {0.2f, 1.6f, 0}, opening, aboveBin, Point("CanInBin", inBin + Vector3{-0.3f, 0, 0})));
    trashes.emplace_back(Trash("Paper", "spr-533-paper", {-1.4f, 2.6f, 0}, opening, aboveBin, Point("PaperInBin", inBin)));
    trashes.emplace_back(
        Trash("Peel", "spr-533-peel", {1.8f, 0.6f, 0}, opening, aboveBin, Point("PeelInBin", inBin + Vector3{0.3f, 0, 0})));
    // The dirt covers x from -2.0 to 1.2 and y from -1.1 to 0.3. The bristles start at y 1.8 with
    // a radius of 0.45, well clear of it, so nothing is swept before the broom is dragged down.
    HBroomController533* broom = DirtAndBroom({-0.4f, -0.4f, 0}, {1.6f, 2.6f, 0});

    // The consulting room.
    Picture("ExamTable", "spr-533-exam-table", {3.0f, 2.4f, 0}, kFurnitureOrder);
    // The chair is kept as a game object because the dog needs it below. The rest of the furniture
    // here is only looked at, and its pointers are dropped.
    engine::GameObject* chair = Picture("Chair", "spr-533-chair", {6.8f, 0.6f, 0}, kFurnitureOrder)->gameObject();
    Picture("Shelf", "spr-533-shelf", {4.6f, 0.4f, 0}, kFurnitureOrder);
    Picture("Cabinet", "spr-533-cabinet", {6.8f, 3.4f, 0}, kFurnitureOrder);
    Picture("Hook", "spr-533-hook", {4.9f, 4.3f, 0}, kFurnitureOrder);

    HPlaceHolder* dogSeat = Place("DogSeat", "spr-533-place-dog", {6.8f, 0.8f, 0}, false);
    // The seated dog is a child of the seat, one step above the places, and is a different
    // skeleton from the one on the draggable dog. The room receives this one as skeAnimDog.
    engine::SkeletonAnimation* seatedDog =
        SkeletonAt(dogSeat->gameObject()->name() + "Skeleton", "ske-533-dog-seated", dogSeat->transform()->position(),
                   kPlaceOrder + 1, dogSeat->transform());
    HPlaceHolder* pigPlace = Place("PigPlace", "spr-533-place-pig", {3.0f, 2.8f, 0});
    HPlaceHolder* hookPlace = Place("StethoscopePlace", "spr-533-place-stethoscope", {4.9f, 3.8f, 0});
    // The shelf is centred on x 4.6, so its two ends lie 0.6 to the left and right of it, at 4.0
    // and 5.2.
    HPlaceHolder* endA = Place("BandagePlaceA", "spr-533-place-bandage", {4.0f, 0.75f, 0});
    HPlaceHolder* endB = Place("BandagePlaceB", "spr-533-place-bandage", {5.2f, 0.75f, 0});
    HPlaceHolder* pillsPlace = Place("PillsInCabinet", "spr-533-place-pills", {6.8f, 3.4f, 0}, false);
    // One slot is attached to each end of the shelf, and both bandages are given the same two
    // slots, so that an end taken by one can be known to the other.
    const std::vector<HSlotItemSort*> ends = SlotsAt<HSlotItemSort>({endA, endB});

    // Out in the consulting room from the start.
    auto* dog = Item<HDrDog533>("DrDog", "spr-533-dog", {5.0f, -1.6f, 0}, 1, ItemSize::Big, {dogSeat});
    GiveSkeleton(dog, "ske-533-dog");
    dog->chair = chair;
    // Must match the clip registered in ske-533-dog, the skeleton given to this dog, and not the
    // clip of the seated one.
    dog->animIdle1Chair = "idle1_chair";
    auto* pig = Item<HPig533>("Pig", "spr-533-pig", {7.2f, -1.8f, 0}, 2, ItemSize::Big, {pigPlace});
    // The skeleton is kept because the room needs it as well as the pig: it is passed on as
    // skeAnimPig.
    engine::SkeletonAnimation* pigSkeleton = GiveSkeleton(pig, "ske-533-pig");
    pig->animCry = "cry";

    // In the boxes, held back (hidden, their items out of reach) until the floor is clean.
    auto* stethoscope = BoxedItem<HRoomItem533>("Stethoscope", "spr-533-stethoscope", kBoxAt, 3, ItemSize::Small,
                                                {hookPlace});
    // Both bandages list both ends of the shelf, so either may go to either end and the order in
    // which they are placed does not matter.
    std::vector<HRoomItemWithSlot533*> bandages{
        BoxedItem<HRoomItemWithSlot533>("BandageA", "spr-533-bandage-a", kBoxAt, 4, ItemSize::Small, {endA, endB}),
        BoxedItem<HRoomItemWithSlot533>("BandageB", "spr-533-bandage-b", kBoxAt, 5, ItemSize::Small, {endA, endB})};
    // The slots name the same two ends as the places given above. Both lists have to be changed
    // together if the shelf gets another place.
    for (HRoomItemWithSlot533* bandage : bandages) bandage->slots = {ends[0], ends[1]};
    auto* pills =
        BoxedItem<HRoomItemDeactive533>("Pills", "spr-533-pills", kBoxAt, 6, ItemSize::Small, {pillsPlace});
    pills->isDeactiveImmediately = true;

    HSpineBox* box = Box(cam, kBoxAt);
    // Four items in two batches of two. The bandages are split between the batches, so the first
    // has one end of the shelf to choose freely and the second takes the one that remains.
    ItemConfig first;
    first.items = {stethoscope, bandages[0]};
    ItemConfig second;
    second.items = {bandages[1], pills};
    box->itemConfigs = {first, second};
    // Walking the batches instead of naming the items means that an item added to a batch is
    // blocked too. The batches hold references, so the block lands on the items themselves
    // although the configs were copied into the box.
    for (const ItemConfig& batch : box->itemConfigs)
        for (const auto& item : batch.items) item->BlockControl(true);
    // Hiding the box and blocking its items are two separate holds, and both have to be lifted
    // when the sorting begins.
    box->gameObject()->SetActive(false);

    auto* room = engine::GameObject::Create("Level533")->AddComponent<Level533>();
    room->timeLimitTemp = ZarimRoomSeconds(533);
    room->bin = binPicture->transform();
    room->trashes = trashes;
    room->broom = broom;
    room->starEffect = Effect("StarEffect", {kSortRoom.x, 1, 0});
    // Taken from the broom's transform, which still stands at its starting point (1.6, 2.6), so
    // the burst marks the spot where the broom comes in. It does not follow the broom afterwards.
    room->appearEffect = Effect("AppearEffect", broom->transform()->position());
    room->blinkSfx = Clip("sfx-533-blink");
    room->appearSfx = Clip("sfx-533-appear");
    room->pigAndDog = {dog, pig};
    room->skeAnimPig = pigSkeleton;
    // This is the dog at the chair, not the skeleton worn by the item in pigAndDog.
    room->skeAnimDog = seatedDog;
    room->crySfx = Clip("sfx-533-cry");
    room->startPosSortRoom = kSortRoom;
    HLevelConfig& config = room->levelConfig;
    // The list holds the boxed items as well as the two that are out from the start, in the order
    // of their ids, 1 to 6. The trash and the broom are not sorting items and are given to the
    // room in fields of their own.
    config.items = {dog, pig, stethoscope, bandages[0], bandages[1], pills};
    config.boxes = {box};
    ConfigureShared(config, cam);
    // Set after the shared configuration, so this value is the one that stands. The outro ends on
    // the consulting room, where the sorting took place, and not on the waiting room.
    config.endPosCamOutro = kSortRoom;
}

}  // namespace game::content
