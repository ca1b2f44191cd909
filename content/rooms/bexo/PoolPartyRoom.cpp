/*
 * Assembles the pool-party scene in one pass, from the camera and the scenery through the holders
 * and the objects to the box and the level component. Later pieces take pointers to earlier ones:
 * objects name their holders, the box and the steps name the objects, and the level gets the box,
 * the camera and the effects. The same nine objects appear in the box, in the level's item list
 * and, split four and five, in its two steps, so a change to one list has to be made in the
 * others.
 */
#include "content/rooms/bexo/PoolPartyRoom.h"

#include <string>

#include "content/rooms/RoomPictures.h"
#include "content/rooms/bexo/BexoRoomAssets.h"
#include "content/rooms/bexo/BexoRoomKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "frameworks/bexo/level501/Level501.h"

namespace game::content {
namespace {

using namespace bexo_rooms;  // NOLINT: the kit is this file's vocabulary


}  // namespace

void BuildPoolPartyScene() {
    // The camera starts at x 0, the middle of a view zone that runs from -12 to 12 in x.
    BexoRoomMoveCam* cam = CameraRig(0, kPoolPartyViewZone, engine::Color(0.5f, 0.75f, 0.9f));

    Picture("Deck", "spr-p5-deck", {0, 0, 0}, kBackdropOrder)->transform()->SetLocalScale({26, 22, 1});
    // Ten below the furniture, at -60, so the pool lies over the deck at -100 and under whatever
    // stands beside it.
    Picture("Pool", "spr-p5-pool", {0.5f, -1.2f, 0}, kFurnitureOrder - 10);
    Picture("PartyTable", "spr-p5-party-table", {-8.5f, -0.5f, 0}, kFurnitureOrder);
    Picture("Bar", "spr-p5-bar", {-2.2f, 2, 0}, kFurnitureOrder);
    Picture("Palm", "spr-p5-palm", {2.6f, 3, 0}, kFurnitureOrder);
    Picture("DjStand", "spr-p5-dj", {9.5f, 1, 0}, kFurnitureOrder);
    Picture("Lounger", "spr-p5-lounger", {6.2f, 1, 0}, kFurnitureOrder);
    Picture("LoungerByTheHedge", "spr-p5-lounger", {10.5f, -1.8f, 0}, kFurnitureOrder);

    // The item layers run from 2 to 10, within kHolderMax. The cloth's 2 is below the cake's 3, so
    // the cake is drawn on top of the cloth.
    RoomHolder* clothPlace = Holder("ClothPlace", "spr-p5-place-cloth", {-8.5f, 0, 0}, 2);
    // The cake goes on the table once the cloth is laid.
    RoomHolder* cakePlace = Holder("CakePlace", "spr-p5-place-cake", {-8.5f, 0.7f, 0}, 3, false);
    RoomHolder* cocktailPlace = Holder("CocktailPlace", "spr-p5-place-cocktail", {-2.2f, 3.15f, 0}, 4);
    RoomHolder* speakerPlace = Holder("SpeakerPlace", "spr-p5-place-speaker", {9.5f, 2.25f, 0}, 5);
    RoomHolder* ballPlace = Holder("BallPlace", "spr-p5-place-ball", {-1.8f, -0.8f, 0}, 6);
    RoomHolder* ringPlace = Holder("RingPlace", "spr-p5-place-ring", {1.2f, -1.8f, 0}, 7);
    RoomHolder* flamingoPlace = Holder("FlamingoPlace", "spr-p5-place-flamingo", {3.3f, -0.7f, 0}, 8);
    RoomHolder* gogglesPlace = Holder("GogglesPlace", "spr-p5-place-goggles", {6.2f, 1.85f, 0}, 9);
    RoomHolder* shadesPlace = Holder("ShadesPlace", "spr-p5-place-shades", {10.5f, -1, 0}, 10);
    // Ties the cake's place, which starts not ready, to the cloth's holder. Without this entry
    // nothing in the scene would connect the two.
    clothPlace->activeRoomHolders.emplace_back(cakePlace);

    // No parent is given, so the objects stand at the root of the scene. They share the box's
    // position, which puts them behind it.
    const Waiting inBox{kPoolPartyBoxAt, cam->_cam.get()};
    const auto PartyObject = [&inBox](const ObjectDef& def) { return Object<level501::Item>(def, inBox); };
    // The ids 1 to 9 are distinct within the room. The first four leave `disc` at false and get
    // rectangles; the pool things end in true and get circle colliders.
    auto* cloth = PartyObject({"Cloth", "spr-p5-cloth", 1, ItemSize::Medium, {clothPlace}});
    auto* cake = PartyObject({"Cake", "spr-p5-cake", 2, ItemSize::Medium, {cakePlace}});
    // Has to follow the creation of the cake, which itself needs its holder to exist first.
    clothPlace->itemsCanUseBooster.emplace_back(cake);
    auto* cocktail = PartyObject({"Cocktail", "spr-p5-cocktail", 3, ItemSize::Small, {cocktailPlace}});
    auto* speaker = PartyObject({"Speaker", "spr-p5-speaker", 4, ItemSize::Big, {speakerPlace}});
    auto* ball = PartyObject({"Ball", "spr-p5-ball", 5, ItemSize::Medium, {ballPlace}, true});
    auto* ring = PartyObject({"Ring", "spr-p5-ring", 6, ItemSize::Big, {ringPlace}, true});
    auto* flamingo = PartyObject({"Flamingo", "spr-p5-flamingo", 7, ItemSize::Big, {flamingoPlace}, true});
    auto* goggles = PartyObject({"Goggles", "spr-p5-goggles", 8, ItemSize::Small, {gogglesPlace}, true});
    auto* shades = PartyObject({"Shades", "spr-p5-shades", 9, ItemSize::Small, {shadesPlace}, true});

    // With the box at y -4, a local start of -5 puts StartTf at y -9.
    auto* box = Box<level501::SpawnBox>("PartyBox", std::string(kPartyBoxSkeleton), "spr-p5-box-label", kPoolPartyBoxAt, cam, -5);
    box->itemConfigs = {bexo::ItemConfig{{cloth, cake, cocktail, speaker, ball, ring, flamingo, goggles, shades}}};

    engine::GameObject* roomObject = engine::GameObject::Create("Level501");
    auto* party = roomObject->AddComponent<engine::AudioSource>();
    party->clip = Clip("sfx-bexo-pool-party");
    // Looping lets the sound fill the end scene whatever the length of the clip; with playOnAwake
    // off it stays silent until it is started.
    party->loop = true;
    party->playOnAwake = false;
    auto* room = roomObject->AddComponent<Level501>();
    room->timeLimitTemp = 300;
    room->asPoolParty = party;
    room->cam = cam;
    room->items = {cloth, cake, cocktail, speaker, ball, ring, flamingo, goggles, shades};
    room->boxes = {box};
    room->correctVfx = Effect("PlacementEffect", engine::Color(0.6f, 1, 1), 24);
    room->compass = Marker();
    room->layerHolderMax = kHolderMax;
    room->endPosCamOutro = {0, 0};
    // The steps must exist before they are indexed below.
    room->stepsSort.resize(2);
    room->stepsSort[0].items = {cloth, cake, cocktail, speaker};
    room->stepsSort[1].items = {ball, ring, flamingo, goggles, shades};
}

}  // namespace game::content
