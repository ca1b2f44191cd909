/*
 * Fills the asset catalogue with the pictures, hat skeletons and sounds of the Zarim rooms, and
 * the scene system with the rooms themselves. RegisterZarimRoomAssets works from kArt and from the
 * literals in its body, while RegisterZarimRoomScenes walks kZarimRooms; neither calls the other.
 * What joins an asset to the room that shows it is the key string alone, so a key changed here has
 * to change wherever a room asks for it. Skeletons are written as JSON text by
 * zarim::HatSkeletonJson and registered like any other asset.
 */
#include <string>
#include <string_view>
#include <utility>

#include "content/art/LabelledArt.h"
#include "content/rooms/zarim/ZarimRoomKit.h"
#include "content/rooms/zarim/ZarimRooms.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneSystem.h"
#include "engine/skeleton/SkeletonDataAsset.h"

namespace game::content {
namespace {

using engine::Color;

// Items in strong colours, their places the same shape pale with the name in lower case,
// furniture muted with its name in capitals; at 100 pixels a world unit.
const LabelledArtDef kArt[] = {
    // 422: the festive living room.
    {"spr-422-floor", "", {0.78f, 0.86f, 0.92f}, {160, 160}, false, 10},
    {"spr-422-tree", "TREE", {0.15f, 0.45f, 0.2f}, {260, 380}, false, 30, Color::white(), 0.1f},
    {"spr-422-fireplace", "FIREPLACE", {0.55f, 0.3f, 0.25f}, {300, 200}, false, 26, Color::white(), 0.15f},
    {"spr-422-sofa", "SOFA", {0.45f, 0.3f, 0.55f}, {320, 140}, false, 30, Color::white(), 0.2f},
    {"spr-422-star", "STAR", {1, 0.85f, 0.1f}, {80, 80}, true, 22},
    {"spr-422-place-star", "star", {1, 0.85f, 0.1f, 0.4f}, {80, 80}, true, 22},
    {"spr-422-gift", "GIFT", {0.9f, 0.15f, 0.2f}, {100, 90}, false, 24, Color::white()},
    {"spr-422-place-gift", "gift", {0.9f, 0.15f, 0.2f, 0.35f}, {100, 90}, false, 24},
    {"spr-422-stocking", "SOCK", {0.95f, 0.95f, 0.95f}, {60, 100}, false, 18},
    {"spr-422-place-stocking", "sock", {0.95f, 0.95f, 0.95f, 0.45f}, {60, 100}, false, 18},
    {"spr-422-candle", "CANDLE", {1, 0.6f, 0.2f}, {60, 110}, false, 16},
    {"spr-422-place-candle", "candle", {1, 0.6f, 0.2f, 0.4f}, {60, 110}, false, 16},
    {"spr-422-bauble-a", "BL-A", {0.2f, 0.4f, 0.95f}, {60, 60}, true, 16, Color::white()},
    {"spr-422-bauble-b", "BL-B", {0.85f, 0.3f, 0.85f}, {60, 60}, true, 16, Color::white()},
    {"spr-422-place-bauble", "bauble", {0.6f, 0.5f, 0.9f, 0.4f}, {60, 60}, true, 14},
    {"spr-422-wumba", "WUMBA", {0.55f, 0.8f, 0.35f}, {110, 120}, true, 22},
    {"spr-422-place-wumba", "wumba", {0.55f, 0.8f, 0.35f, 0.4f}, {110, 120}, true, 22},
    // 532: the garden shed.
    {"spr-532-floor", "", {0.55f, 0.75f, 0.45f}, {160, 160}, false, 10},
    {"spr-532-bench", "BENCH", {0.55f, 0.4f, 0.25f}, {300, 110}, false, 28, Color::white(), 0.2f},
    {"spr-532-birdhouse", "BIRDHOUSE", {0.7f, 0.5f, 0.3f}, {200, 200}, false, 22, Color::white(), 0.15f},
    {"spr-532-toolbox", "TOOLBOX", {0.35f, 0.4f, 0.5f}, {200, 120}, false, 22, Color::white(), 0.15f},
    {"spr-532-bird", "BIRD", {0.95f, 0.8f, 0.1f}, {90, 90}, true, 20},
    {"spr-532-place-bird", "bird", {0.95f, 0.8f, 0.1f, 0.4f}, {90, 90}, true, 20},
    {"spr-532-pot", "POT", {0.8f, 0.4f, 0.2f}, {90, 80}, false, 22, Color::white()},
    {"spr-532-place-pot", "pot", {0.8f, 0.4f, 0.2f, 0.35f}, {90, 80}, false, 22},
    {"spr-532-can", "CAN", {0.2f, 0.6f, 0.8f}, {100, 80}, false, 22, Color::white()},
    {"spr-532-place-can", "can", {0.2f, 0.6f, 0.8f, 0.35f}, {100, 80}, false, 22},
    {"spr-532-hammer", "HAMMER", {0.5f, 0.5f, 0.55f}, {110, 50}, false, 18, Color::white()},
    {"spr-532-place-hammer", "hammer", {0.5f, 0.5f, 0.55f, 0.6f}, {110, 50}, false, 18},
    {"spr-532-glove-a", "GLV-A", {0.9f, 0.3f, 0.5f}, {70, 70}, false, 16, Color::white()},
    {"spr-532-glove-b", "GLV-B", {0.3f, 0.75f, 0.3f}, {70, 70}, false, 16, Color::white()},
    {"spr-532-place-glove", "glove", {0.6f, 0.5f, 0.4f, 0.4f}, {70, 70}, false, 16},
    // 503: the children's bedroom.
    {"spr-503-floor", "", {0.7f, 0.65f, 0.8f}, {160, 160}, false, 10},
    {"spr-503-bed", "BED", {0.5f, 0.35f, 0.3f}, {320, 200}, false, 28, Color::white(), 0.12f},
    {"spr-503-night-table", "NIGHT TABLE", {0.55f, 0.45f, 0.35f}, {160, 110}, false, 16, Color::white(), 0.15f},
    {"spr-503-chest", "TOY CHEST", {0.4f, 0.55f, 0.6f}, {200, 130}, false, 22, Color::white(), 0.15f},
    {"spr-503-shelf", "SHELF", {0.55f, 0.4f, 0.3f}, {240, 70}, false, 20, Color::white(), 0.2f},
    {"spr-503-blanket", "BLANKET", {0, 0, 0, 0}, {200, 40}, false, 20, Color::white()},
    {"spr-503-toy-cat", "TOY CAT", {0, 0, 0, 0}, {160, 40}, false, 18, Color::white()},
    {"spr-503-pillow", "PILLOW", {0.95f, 0.95f, 1}, {130, 70}, false, 20},
    {"spr-503-place-pillow", "pillow", {0.95f, 0.95f, 1, 0.45f}, {130, 70}, false, 20},
    {"spr-503-lamp", "LAMP", {1, 0.9f, 0.4f}, {70, 100}, false, 18},
    {"spr-503-place-lamp", "lamp", {1, 0.9f, 0.4f, 0.4f}, {70, 100}, false, 18},
    {"spr-503-slippers", "SLIPPERS", {0.9f, 0.4f, 0.6f}, {120, 60}, false, 16, Color::white()},
    {"spr-503-place-slippers", "slippers", {0.9f, 0.4f, 0.6f, 0.6f}, {120, 60}, false, 16},
    {"spr-503-book-a", "BK-A", {0.2f, 0.5f, 0.9f}, {60, 90}, false, 18, Color::white()},
    {"spr-503-book-b", "BK-B", {0.9f, 0.5f, 0.1f}, {60, 90}, false, 18, Color::white()},
    {"spr-503-place-book", "book", {0.5f, 0.5f, 0.6f, 0.4f}, {60, 90}, false, 18},
    // 544: the laundry room.
    {"spr-544-floor", "", {0.85f, 0.85f, 0.8f}, {160, 160}, false, 10},
    {"spr-544-washer", "WASHER", {0.9f, 0.92f, 0.95f}, {200, 220}, false, 24, Color::black(), 0.12f},
    {"spr-544-shelf", "SHELF", {0.5f, 0.4f, 0.35f}, {240, 240}, false, 24, Color::white(), 0.08f},
    {"spr-544-hamper", "HAMPER", {0.65f, 0.55f, 0.35f}, {180, 140}, false, 22, Color::black(), 0.15f},
    {"spr-544-towel-a", "TWL-A", {0.3f, 0.5f, 0.9f}, {140, 45}, false, 18, Color::white()},
    {"spr-544-towel-b", "TWL-B", {0.9f, 0.45f, 0.3f}, {140, 45}, false, 18, Color::white()},
    {"spr-544-towel-c", "TWL-C", {0.4f, 0.8f, 0.4f}, {140, 45}, false, 18},
    {"spr-544-place-towel", "towel", {0.6f, 0.6f, 0.7f, 0.35f}, {140, 45}, false, 18},
    {"spr-544-soap", "SOAP", {0.95f, 0.6f, 0.85f}, {80, 100}, false, 20},
    {"spr-544-place-soap", "soap", {0.95f, 0.6f, 0.85f, 0.35f}, {80, 100}, false, 20},
    {"spr-544-shirt", "SHIRT", {0.95f, 0.95f, 0.3f}, {110, 100}, false, 20},
    {"spr-544-place-shirt", "shirt", {0.95f, 0.95f, 0.3f, 0.6f}, {110, 100}, false, 20},
    {"spr-544-basket-a", "BSK-A", {0.7f, 0.3f, 0.7f}, {90, 70}, false, 18, Color::white()},
    {"spr-544-basket-b", "BSK-B", {0.3f, 0.7f, 0.7f}, {90, 70}, false, 18, Color::white()},
    {"spr-544-place-basket", "basket", {0.5f, 0.5f, 0.7f, 0.35f}, {90, 70}, false, 18},
};

}  // namespace

// The box skeleton and the sfx-zt sounds that the room kit asks for are not registered by this
// body; they come from RegisterZarimTestAssets.
void RegisterZarimRoomAssets(engine::AssetCatalog& catalog) {
    // A new picture needs only a row in kArt. Sizes are in pixels, so spr-422-tree at 260 by 380
    // stands 2.6 by 3.8 world units. An item and its place are separate rows: resize spr-422-gift
    // and spr-422-place-gift together, or the mark no longer has the item's shape.
    for (const LabelledArtDef& def : kArt) RegisterLabelledArt(catalog, def);
    // Brings in the rooms with animated decor, so a caller has one function to call for both
    // groups.
    RegisterZarimDecorRoomAssets(catalog);
    // The hat's tilt grows by 8 for each animation in the list: pick turns it to 8 in 0.3 seconds,
    // sit to 16 in 1 second and sleep to 24 in 1.2. Reordering the list therefore changes the
    // angles. The catalogue knows the skeleton as ske-422-wumba; wumba-422 is only the name inside
    // the JSON.
    engine::SkeletonDataAsset::Register(
        catalog, "ske-422-wumba",
        zarim::HatSkeletonJson("wumba-422", "0.85, 0.1, 0.1", {{"pick", 0.3f}, {"sit", 1}, {"sleep", 1.2f}}));
    // The colour goes into the JSON as it is written, with an alpha of 1 added after it. The
    // picture spr-503-blanket has a fill of alpha 0, so laid over this hat it adds the white name
    // without covering the hat.
    engine::SkeletonDataAsset::Register(
        catalog, "ske-503-blanket",
        zarim::HatSkeletonJson("blanket-503", "0.3, 0.5, 0.85",
                               {{"0-start", 0.6f}, {"1-loop-wait", 0.8f}, {"1-run-1", 0.7f}}));
    // A single animation takes the first step of tilt, 8, and reaches it at the end of its 1
    // second.
    engine::SkeletonDataAsset::Register(catalog, "ske-503-toy",
                                        zarim::HatSkeletonJson("toy-503", "0.95, 0.55, 0.2", {{"1-cat-start", 1}}));
    // The hat repeats the colour of the spr-532-bird picture, 0.95, 0.8, 0.1. The two are written
    // out separately, so they stay alike only if both are changed.
    engine::SkeletonDataAsset::Register(catalog, "ske-532-bird",
                                        zarim::HatSkeletonJson("bird-532", "0.95, 0.8, 0.1", {{"idle2", 1}}));
    // std::pair deduces const char* for each key, whatever its length, so the four pairs share one
    // type and can form a list. The lengths must stay float literals: a plain 3 would make a pair
    // of another type and the loop would not compile.
    for (const auto& [key, seconds] : {std::pair{"sfx-422-wind", 3.0f}, std::pair{"sfx-422-xmas", 2.5f},
                                       std::pair{"sfx-503-question", 0.8f}, std::pair{"sfx-503-meo", 0.6f}}) {
        // Plain locals are made because a structured binding cannot be captured by a lambda before
        // C++20.
        const std::string name = key;
        const float length = seconds;
        // The lambda captures by value, so it owns its name and length and can be called after the
        // loop has moved on. Capturing by reference would leave it pointing at locals that end
        // with each turn.
        catalog.Register(name, [name, length] { return engine::AudioClip::Create(name, length); });
    }
}

// A room added to kZarimRooms gets its scene with no change here. The onMap flag is not consulted,
// so a room kept off the map would be registered too.
void RegisterZarimRoomScenes(engine::SceneSystem& scenes) {
    // The builder is handed over as a function pointer and not called, so no room is built at this
    // point. The first row gives Level422, index 20 and BuildLevel422Scene. The index has to come
    // from the row and not from its position, since the indices jump from 23 to 33 between
    // Level503 and Level494.
    for (const ZarimRoom& room : kZarimRooms) scenes.Register(room.scene, room.buildIndex, room.build);
}

}  // namespace game::content
