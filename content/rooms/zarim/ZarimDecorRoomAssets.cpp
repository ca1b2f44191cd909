// The art, skeletons and clips of the rooms dressed with animated decor: 493, 494, 502, 504
// and 505.

#include <string>
#include <utility>
#include <vector>

#include "content/art/LabelledArt.h"
#include "content/rooms/zarim/ZarimRoomKit.h"
#include "content/rooms/zarim/ZarimRooms.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/skeleton/SkeletonDataAsset.h"

namespace game::content {
namespace {

using engine::Color;

// As the other rooms: items strong, their places pale with the name in lower case, furniture
// muted in capitals; decor drawn by a skeleton gets a see-through label over its hat.
const LabelledArtDef kArt[] = {
    // 494: the bedroom with the rocking-horse picture.
    {"spr-494-floor", "", {0.8f, 0.75f, 0.65f}, {160, 160}, false, 10},
    {"spr-494-bed", "BED", {0.45f, 0.35f, 0.5f}, {320, 200}, false, 28, Color::white(), 0.12f},
    {"spr-494-drawer", "DRAWER", {0.55f, 0.45f, 0.35f}, {200, 130}, false, 22, Color::white(), 0.15f},
    {"spr-494-bed-anim", "BEDCOVER", {0, 0, 0, 0}, {200, 40}, false, 18, Color::white()},
    {"spr-494-horse-1", "HORSE 1", {0.85f, 0.6f, 0.3f}, {160, 120}, false, 22},
    {"spr-494-horse-2", "HORSE 2", {0.75f, 0.5f, 0.25f}, {160, 120}, false, 22},
    {"spr-494-horse-3", "HORSE 3", {0.65f, 0.4f, 0.2f}, {160, 120}, false, 22, Color::white()},
    {"spr-494-rabbit", "RABBIT", {0.95f, 0.95f, 0.95f}, {110, 120}, true, 20},
    {"spr-494-place-rabbit", "rabbit", {0.95f, 0.95f, 0.95f, 0.45f}, {110, 120}, true, 20},
    {"spr-494-pillow", "PILLOW", {0.6f, 0.8f, 1}, {130, 70}, false, 20},
    {"spr-494-place-pillow", "pillow", {0.6f, 0.8f, 1, 0.45f}, {130, 70}, false, 20},
    {"spr-494-socks", "SOCKS", {0.9f, 0.3f, 0.4f}, {90, 70}, false, 18, Color::white()},
    {"spr-494-place-socks", "socks", {0.9f, 0.3f, 0.4f, 0.6f}, {90, 70}, false, 18},
    {"spr-494-frame-a", "FR-A", {0.2f, 0.55f, 0.3f}, {70, 90}, false, 18, Color::white()},
    {"spr-494-frame-b", "FR-B", {0.3f, 0.3f, 0.8f}, {70, 90}, false, 18, Color::white()},
    {"spr-494-place-frame", "frame", {0.4f, 0.45f, 0.55f, 0.4f}, {70, 90}, false, 18},
    // 502: the garden.
    {"spr-502-floor", "", {0.5f, 0.72f, 0.4f}, {160, 160}, false, 10},
    {"spr-502-feeder", "FEEDER", {0.6f, 0.45f, 0.3f}, {160, 140}, false, 22, Color::white(), 0.15f},
    {"spr-502-flowerbed", "FLOWERBED", {0.45f, 0.3f, 0.2f}, {260, 110}, false, 22, Color::white(), 0.2f},
    {"spr-502-stand", "BOX STAND", {0.4f, 0.35f, 0.3f}, {460, 60}, false, 22, Color::white()},
    {"spr-502-box-1", "BOX 1", {0, 0, 0, 0}, {120, 40}, false, 30, Color::white()},
    {"spr-502-box-2", "BOX 2", {0, 0, 0, 0}, {120, 40}, false, 30, Color::white()},
    {"spr-502-tree", "TREE", {0, 0, 0, 0}, {160, 40}, false, 24, Color::white()},
    {"spr-502-cat", "CAT", {0, 0, 0, 0}, {120, 40}, false, 22, Color::white()},
    {"spr-502-birdhouse", "BIRDHOUSE", {0.85f, 0.35f, 0.2f}, {130, 110}, false, 16, Color::white()},
    {"spr-502-place-birdhouse", "birdhouse", {0.85f, 0.35f, 0.2f, 0.4f}, {130, 110}, false, 16},
    {"spr-502-seeds", "SEEDS", {0.95f, 0.85f, 0.4f}, {80, 80}, false, 18},
    {"spr-502-place-seeds", "seeds", {0.95f, 0.85f, 0.4f, 0.6f}, {80, 80}, false, 18},
    {"spr-502-can", "CAN", {0.2f, 0.5f, 0.85f}, {100, 80}, false, 22, Color::white()},
    {"spr-502-place-can", "can", {0.2f, 0.5f, 0.85f, 0.35f}, {100, 80}, false, 22},
    {"spr-502-ball", "BALL", {1, 0.5f, 0.75f}, {70, 70}, true, 18},
    {"spr-502-place-ball", "ball", {1, 0.5f, 0.75f, 0.4f}, {70, 70}, true, 18},
    {"spr-502-pot-a", "POT-A", {0.9f, 0.55f, 0.15f}, {80, 80}, false, 18},
    {"spr-502-pot-b", "POT-B", {0.6f, 0.2f, 0.7f}, {80, 80}, false, 18, Color::white()},
    {"spr-502-place-pot", "pot", {0.75f, 0.4f, 0.4f, 0.4f}, {80, 80}, false, 18},
    // 504: the café corner.
    {"spr-504-floor", "", {0.88f, 0.8f, 0.7f}, {160, 160}, false, 10},
    {"spr-504-armchair", "ARMCHAIR", {0.6f, 0.3f, 0.3f}, {200, 180}, false, 22, Color::white(), 0.15f},
    {"spr-504-counter", "COUNTER", {0.45f, 0.35f, 0.3f}, {240, 120}, false, 22, Color::white(), 0.2f},
    {"spr-504-cupboard", "CUPBOARD", {0.5f, 0.5f, 0.45f}, {180, 130}, false, 22, Color::white(), 0.15f},
    {"spr-504-hero", "HERO", {0, 0, 0, 0}, {120, 40}, false, 22, Color::white()},
    {"spr-504-coffee", "COFFEE", {0.4f, 0.25f, 0.15f}, {80, 70}, true, 16, Color::white()},
    {"spr-504-bear", "BEAR", {0.6f, 0.4f, 0.2f}, {110, 120}, true, 22, Color::white()},
    {"spr-504-place-bear", "bear", {0.6f, 0.4f, 0.2f, 0.4f}, {110, 120}, true, 22},
    {"spr-504-table-a", "TBL-A", {0.3f, 0.6f, 0.6f}, {150, 90}, false, 20, Color::white()},
    {"spr-504-table-b", "TBL-B", {0.6f, 0.6f, 0.25f}, {150, 90}, false, 20, Color::white()},
    {"spr-504-place-table", "table", {0.45f, 0.6f, 0.45f, 0.35f}, {150, 90}, false, 20},
    {"spr-504-carpet-a", "CLOTH-A", {0.95f, 0.3f, 0.3f}, {130, 40}, false, 16, Color::white()},
    {"spr-504-carpet-b", "CLOTH-B", {0.3f, 0.4f, 0.95f}, {130, 40}, false, 16, Color::white()},
    {"spr-504-place-carpet", "cloth", {0.6f, 0.35f, 0.6f, 0.45f}, {130, 40}, false, 16},
    {"spr-504-vase", "VASE", {0.55f, 0.85f, 0.95f}, {60, 100}, false, 16},
    {"spr-504-place-vase", "vase", {0.55f, 0.85f, 0.95f, 0.4f}, {60, 100}, false, 16},
    {"spr-504-napkins", "NAPKINS", {0.95f, 0.95f, 0.85f}, {110, 60}, false, 16},
    {"spr-504-place-napkins", "napkins", {0.95f, 0.95f, 0.85f, 0.6f}, {110, 60}, false, 16},
    // 505: the rabbits' room.
    {"spr-505-floor", "", {0.75f, 0.82f, 0.7f}, {160, 160}, false, 10},
    {"spr-505-hutch", "HUTCH", {0.55f, 0.4f, 0.25f}, {280, 180}, false, 26, Color::white(), 0.12f},
    {"spr-505-cabinet", "CABINET", {0.45f, 0.4f, 0.5f}, {220, 160}, false, 22, Color::white(), 0.85f},
    {"spr-505-mat", "MAT", {0.6f, 0.7f, 0.5f}, {220, 90}, false, 20, Color::white(), 0.2f},
    {"spr-505-lamp-on", "LAMP ON", {1, 0.95f, 0.4f}, {100, 110}, true, 16},
    {"spr-505-lamp-off", "LAMP OFF", {0.35f, 0.35f, 0.3f}, {100, 110}, true, 16, Color::white()},
    {"spr-505-female", "SHE-RABBIT", {1, 0.75f, 0.85f}, {110, 110}, true, 14},
    {"spr-505-heart", "HEART", {0.95f, 0.15f, 0.35f}, {90, 80}, true, 16, Color::white()},
    {"spr-505-rabbit", "RABBIT", {0.85f, 0.85f, 0.9f}, {110, 120}, true, 20},
    {"spr-505-place-rabbit", "rabbit", {0.85f, 0.85f, 0.9f, 0.45f}, {110, 120}, true, 20},
    {"spr-505-hay", "HAY", {0.95f, 0.85f, 0.3f}, {100, 70}, false, 18},
    {"spr-505-place-hay", "hay", {0.95f, 0.85f, 0.3f, 0.6f}, {100, 70}, false, 18},
    {"spr-505-jar-a", "JAR-A", {0.3f, 0.7f, 0.9f}, {60, 80}, false, 16},
    {"spr-505-jar-b", "JAR-B", {0.9f, 0.4f, 0.2f}, {60, 80}, false, 16, Color::white()},
    {"spr-505-place-jar", "jar", {0.6f, 0.55f, 0.55f, 0.8f}, {60, 80}, false, 16},
    {"spr-505-carrot-a", "CRT-A", {1, 0.55f, 0.1f}, {50, 90}, false, 14},
    {"spr-505-carrot-b", "CRT-B", {0.4f, 0.75f, 0.2f}, {50, 90}, false, 14},
    {"spr-505-place-carrot", "carrot", {0.7f, 0.65f, 0.2f, 0.4f}, {50, 90}, false, 14},
    // 493: the den with the cat, the snake and the string lights.
    {"spr-493-floor", "", {0.55f, 0.5f, 0.65f}, {160, 160}, false, 10},
    {"spr-493-window", "WINDOW", {0.15f, 0.2f, 0.4f}, {260, 160}, false, 24, Color::white(), 0.8f},
    {"spr-493-terrarium", "TERRARIUM", {0.35f, 0.55f, 0.4f}, {220, 150}, false, 20, Color::white(), 0.15f},
    {"spr-493-shelf", "SHELF", {0.55f, 0.4f, 0.3f}, {220, 60}, false, 20, Color::white(), 0.2f},
    {"spr-493-basket", "BASKET", {0.7f, 0.6f, 0.35f}, {160, 110}, false, 20, Color::black(), 0.15f},
    {"spr-493-leds-on", "LEDS ON", {1, 0.9f, 0.2f}, {300, 40}, false, 18},
    {"spr-493-leds-off", "LEDS OFF", {0.3f, 0.3f, 0.35f}, {300, 40}, false, 18, Color::white()},
    {"spr-493-cat", "CAT", {0, 0, 0, 0}, {120, 40}, false, 22, Color::white()},
    {"spr-493-cat-bed", "CAT BED", {0, 0, 0, 0}, {160, 40}, false, 20, Color::white()},
    {"spr-493-snake", "SNAKE", {0.3f, 0.8f, 0.3f}, {140, 70}, false, 20},
    {"spr-493-place-snake", "snake", {0.3f, 0.8f, 0.3f, 0.45f}, {140, 70}, false, 20},
    {"spr-493-bowl", "BOWL", {0.2f, 0.6f, 0.95f}, {80, 50}, true, 16, Color::white()},
    {"spr-493-place-bowl", "bowl", {0.2f, 0.6f, 0.95f, 0.4f}, {80, 50}, true, 16},
    {"spr-493-cushion", "CUSHION", {0.95f, 0.5f, 0.6f}, {120, 60}, false, 16},
    {"spr-493-place-cushion", "cushion", {0.95f, 0.5f, 0.6f, 0.45f}, {120, 60}, false, 16},
    {"spr-493-yarn", "YARN", {0.85f, 0.2f, 0.85f}, {70, 70}, true, 16, Color::white()},
    {"spr-493-place-yarn", "yarn", {0.85f, 0.2f, 0.85f, 0.6f}, {70, 70}, true, 16},
    {"spr-493-book-a", "BK-A", {0.9f, 0.3f, 0.2f}, {60, 90}, false, 18, Color::white()},
    {"spr-493-book-b", "BK-B", {0.2f, 0.3f, 0.7f}, {60, 90}, false, 18, Color::white()},
    {"spr-493-place-book", "book", {0.5f, 0.35f, 0.5f, 0.4f}, {60, 90}, false, 18},
};

// One row of the skeleton table below. The two pointers own nothing, so they must point at text
// that outlives the row, as string literals do; the animation list owns its strings.
struct SkeletonDef {
    // Used twice for each row: as the key in the catalog and as the name handed to the skeleton
    // builder. The room number inside it keeps namesakes apart, as with "ske-494-rabbit" and
    // "ske-505-rabbit".
    const char* key;
    // Red, green and blue from 0 to 1 as one text with commas, for example "0.6, 0.4, 0.8", with
    // no brackets and no alpha.
    const char* rgb;
    // Animation names, each with its number, kept in the order written. A name needs to be unique
    // only within its own skeleton: "place" and "idle" both turn up in several rows, so a name
    // means nothing without the key it goes with.
    std::vector<std::pair<std::string, float>> animations;
};

}  // namespace

// Registers the pictures, skeletons and clips of five rooms under text keys that the rooms use to
// find them, so the catalog must be filled before a room asks for one. All five rooms have
// pictures and at least one skeleton here, but 494 has no clip in the list at the end. A key or
// animation name changed here must be changed in the room that uses it too.
void RegisterZarimDecorRoomAssets(engine::AssetCatalog& catalog) {
    // Paired things share one place picture: jar A and jar B each have a row, but
    // "spr-505-place-jar" is the single place row for both, and the frames, pots, tables, cloths,
    // carrots and books are done alike. A new item of such a pair therefore needs its own picture
    // but no new place row.
    for (const LabelledArtDef& def : kArt) RegisterLabelledArt(catalog, def);
    // Six of these ten skeletons go with a picture that is only a see-through label: the bed
    // cover, both cats, the tree, the hero and the cat bed. The two rabbits, the bear and the
    // snake have solid pictures as well. The keys do not always match: "ske-494-bed" goes with
    // "spr-494-bed-anim", since "spr-494-bed" is the furniture. A plain 1 or 3 is accepted as an
    // animation's number because the field's type is already fixed as float, and the hero's "1" is
    // a name, not a number.
    const SkeletonDef skeletons[] = {
        {"ske-494-bed", "0.6, 0.4, 0.8", {{"appear", 0.9f}, {"idle-loop", 1.5f}}},
        {"ske-494-rabbit", "0.95, 0.6, 0.7", {{"place", 0.5f}, {"done", 0.6f}, {"done-loop", 1}}},
        {"ske-502-cat", "0.95, 0.6, 0.2", {{"appear", 0.8f}, {"idle", 1.2f}}},
        {"ske-502-tree", "0.2, 0.55, 0.2", {{"appear", 1}, {"idle", 2}}},
        {"ske-504-hero", "0.2, 0.3, 0.8", {{"1", 3}}},
        {"ske-504-bear", "0.5, 0.3, 0.1", {{"idle", 1}, {"fear", 0.8f}}},
        {"ske-505-rabbit", "0.8, 0.8, 0.95", {{"start", 0.6f}, {"idle", 1}, {"2-end", 1.5f}}},
        {"ske-493-cat", "0.9, 0.5, 0.1", {{"place", 0.7f}, {"idle", 1.2f}, {"end", 1}}},
        {"ske-493-cat-bed", "0.7, 0.3, 0.5", {{"place", 0.5f}, {"done", 0.8f}}},
        {"ske-493-snake", "0.2, 0.7, 0.2", {{"place", 0.6f}, {"idle", 1}}},
    };
    // The first row, for instance, calls the builder with "ske-494-bed", its colour text and the
    // two animations "appear" and "idle-loop", and registers the result under that same key. The
    // JSON is built here, during registration, whereas a clip further down is made only when its
    // factory is called.
    for (const SkeletonDef& def : skeletons)
        engine::SkeletonDataAsset::Register(catalog, def.key, zarim::HatSkeletonJson(def.key, def.rgb, def.animations));
    // Unlike the skeleton rows, these pairs have no declared type to convert to: the compiler
    // deduces one from each pair and they all have to agree. That is why even a whole number of
    // seconds is written 3.0f; a bare 3 would give a pair with an int and stop the loop from
    // compiling.
    for (const auto& [key, seconds] :
         {std::pair{"sfx-502-birds", 3.0f}, std::pair{"sfx-504-start", 0.8f}, std::pair{"sfx-504-hero", 0.7f},
          std::pair{"sfx-504-drink", 0.6f}, std::pair{"sfx-505-fun", 1.2f}, std::pair{"sfx-493-explosion", 1.5f}}) {
        // Copied out of the structured binding because lambdas cannot capture one before C++20.
        // Making it a std::string means the factory holds the text itself and not a pointer to it.
        const std::string name = key;
        const float length = seconds;
        // The key also becomes the clip's name, so "sfx-502-birds" yields a clip of that name with
        // length 3. Both values are captured by copy since the factory can outlive this pass of
        // the loop; a reference capture would be left pointing at variables that are gone.
        catalog.Register(name, [name, length] { return engine::AudioClip::Create(name, length); });
    }
}

}  // namespace game::content
