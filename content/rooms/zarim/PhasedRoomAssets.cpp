// The art, skeletons and clips of the rooms that play in phases: the cat's living room (470),
// the three-floor house (507) and the flooded bedroom (508).

#include <string>
#include <utility>

#include "content/art/LabelledArt.h"
#include "content/rooms/zarim/ZarimRoomKit.h"
#include "content/rooms/zarim/ZarimRooms.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/skeleton/SkeletonDataAsset.h"

namespace game::content {
namespace {

using engine::Color;

// As the other rooms: items strong, places the same shape pale in lower case, furniture muted in
// capitals; mini-game pieces drawn round.
const LabelledArtDef kArt[] = {
    // 470: the cat's living room.
    {"spr-470-floor", "", {0.85f, 0.75f, 0.6f}, {160, 160}, false, 10},
    {"spr-470-sofa", "SOFA", {0.3f, 0.45f, 0.6f}, {300, 140}, false, 28, Color::white(), 0.2f},
    {"spr-470-tv", "TV", {0.2f, 0.2f, 0.22f}, {220, 170}, false, 24, Color::white(), 0.1f},
    {"spr-470-screen", "GAME OVER", {1, 1, 1}, {170, 100}, false, 18},
    {"spr-470-basket", "CAT BASKET", {0.7f, 0.5f, 0.3f}, {180, 90}, false, 16, Color::white(), 0.2f},
    {"spr-470-tank", "TANK", {0.55f, 0.75f, 0.85f}, {200, 150}, false, 22, Color::black(), 0.12f},
    {"spr-470-tank-live", "LIVE TANK", {0.2f, 0.6f, 0.95f}, {200, 150}, false, 22, Color::white(), 0.12f},
    {"spr-470-window", "WINDOW", {0.75f, 0.85f, 0.95f}, {200, 180}, false, 20, Color::black(), 0.85f},
    {"spr-470-window-open", "WINDOW OPEN", {0.95f, 0.9f, 0.6f}, {200, 180}, false, 18, Color::black(), 0.85f},
    {"spr-470-curtain", "CURTAIN", {0.7f, 0.25f, 0.3f}, {200, 150}, false, 20, Color::white()},
    {"spr-470-curtain-open", "OPEN", {0.7f, 0.25f, 0.3f, 0.5f}, {60, 180}, false, 16, Color::white()},
    {"spr-470-door", "DOOR", {0.5f, 0.35f, 0.2f}, {140, 260}, false, 22, Color::white()},
    {"spr-470-shadow", "SHADOW", {0.2f, 0.2f, 0.25f, 0.4f}, {160, 60}, false, 16, Color::white()},
    {"spr-470-bin", "BIN", {0.45f, 0.5f, 0.45f}, {140, 130}, false, 22, Color::white(), 0.3f},
    {"spr-470-paper", "PAPER", {0.98f, 0.98f, 0.9f}, {70, 70}, true, 14},
    {"spr-470-paper-in", "p", {0.98f, 0.98f, 0.9f}, {30, 30}, true, 12},
    {"spr-470-tut", "SWIPE TO PAN", {0.1f, 0.1f, 0.1f, 0.7f}, {320, 70}, false, 24, Color::white()},
    {"spr-470-cat", "CAT", {0, 0, 0, 0}, {100, 40}, false, 22, Color::white()},
    {"spr-470-hearts", "HEARTS", {1, 0.4f, 0.6f}, {140, 50}, false, 18, Color::white()},
    {"spr-470-fish", "FISH", {1, 0.55f, 0.1f}, {90, 60}, true, 18},
    {"spr-470-place-fish", "fish", {1, 0.55f, 0.1f, 0.4f}, {90, 60}, true, 18},
    {"spr-470-rockery", "ROCKS", {0.55f, 0.55f, 0.5f}, {90, 70}, false, 18, Color::white()},
    {"spr-470-place-rockery", "rocks", {0.55f, 0.55f, 0.5f, 0.45f}, {90, 70}, false, 18},
    {"spr-470-cushion", "CUSHION", {0.95f, 0.8f, 0.2f}, {120, 80}, false, 18},
    {"spr-470-place-cushion", "cushion", {0.95f, 0.8f, 0.2f, 0.4f}, {120, 80}, false, 18},
    {"spr-470-remote", "REMOTE", {0.15f, 0.15f, 0.6f}, {110, 45}, false, 16, Color::white()},
    {"spr-470-place-remote", "remote", {0.15f, 0.15f, 0.6f, 0.4f}, {110, 45}, false, 16},
    {"spr-470-yarn", "YARN", {0.85f, 0.2f, 0.6f}, {70, 70}, true, 16, Color::white()},
    {"spr-470-place-yarn", "yarn", {0.85f, 0.2f, 0.6f, 0.4f}, {70, 70}, true, 16},
    // 507: the three-floor house.
    {"spr-507-floor", "", {0.6f, 0.75f, 0.6f}, {160, 160}, false, 10},
    {"spr-507-ground-floor", "GROUND FLOOR", {0.8f, 0.75f, 0.65f}, {780, 240}, false, 20, Color::black(), 0.9f},
    {"spr-507-middle-floor", "MIDDLE FLOOR", {0.75f, 0.7f, 0.8f}, {780, 240}, false, 20, Color::black(), 0.9f},
    {"spr-507-top-floor", "TOP FLOOR", {0.7f, 0.8f, 0.85f}, {780, 240}, false, 20, Color::black(), 0.9f},
    {"spr-507-middle-wall", "WALLPAPER", {0.9f, 0.8f, 0.55f}, {780, 240}, false, 20, Color::black(), 0.9f},
    {"spr-507-shoe-rack", "SHOE RACK", {0.5f, 0.35f, 0.25f}, {180, 90}, false, 16, Color::white(), 0.2f},
    {"spr-507-umbrella-stand", "STAND", {0.3f, 0.35f, 0.4f}, {110, 110}, false, 16, Color::white(), 0.2f},
    {"spr-507-bed", "BED", {0.55f, 0.4f, 0.45f}, {260, 140}, false, 22, Color::white(), 0.2f},
    {"spr-507-nightstand", "NIGHTSTAND", {0.5f, 0.4f, 0.3f}, {150, 110}, false, 14, Color::white(), 0.2f},
    {"spr-507-chair", "ROCKING CHAIR", {0.6f, 0.45f, 0.3f}, {170, 130}, false, 14, Color::white()},
    {"spr-507-grandma", "GRANDMA", {0, 0, 0, 0}, {150, 40}, false, 20, Color::white()},
    {"spr-507-box-stand", "BOX STAND", {0.45f, 0.35f, 0.3f}, {280, 60}, false, 18, Color::white()},
    {"spr-507-assembled", "DINING SET", {0, 0, 0, 0}, {180, 40}, false, 18, Color::white()},
    {"spr-507-shoes", "SHOES", {0.8f, 0.2f, 0.2f}, {100, 60}, false, 16, Color::white()},
    {"spr-507-place-shoes", "shoes", {0.8f, 0.2f, 0.2f, 0.4f}, {100, 60}, false, 16},
    {"spr-507-umbrella", "UMBRELLA", {0.2f, 0.3f, 0.9f}, {60, 130}, false, 12, Color::white()},
    {"spr-507-place-umbrella", "umbr", {0.2f, 0.3f, 0.9f, 0.4f}, {60, 130}, false, 14},
    {"spr-507-plant", "PLANT", {0.2f, 0.7f, 0.25f}, {80, 110}, false, 16, Color::white()},
    {"spr-507-place-plant", "plant", {0.2f, 0.7f, 0.25f, 0.4f}, {80, 110}, false, 16},
    {"spr-507-table", "TABLE", {0.75f, 0.5f, 0.25f}, {150, 80}, false, 18, Color::white()},
    {"spr-507-place-table", "table", {0.75f, 0.5f, 0.25f, 0.4f}, {150, 80}, false, 18},
    {"spr-507-chaira", "CHAIR-A", {0.95f, 0.6f, 0.2f}, {80, 100}, false, 14},
    {"spr-507-chairb", "CHAIR-B", {0.6f, 0.9f, 0.3f}, {80, 100}, false, 14},
    {"spr-507-place-chair", "chair", {0.8f, 0.75f, 0.3f, 0.4f}, {80, 100}, false, 14},
    {"spr-507-curtain", "CURTAIN", {0.6f, 0.2f, 0.7f}, {90, 140}, false, 14, Color::white()},
    {"spr-507-place-curtain", "curtain", {0.6f, 0.2f, 0.7f, 0.4f}, {90, 140}, false, 14},
    {"spr-507-pillow", "PILLOW", {0.95f, 0.95f, 1}, {110, 60}, false, 16},
    {"spr-507-place-pillow", "pillow", {0.95f, 0.95f, 1, 0.45f}, {110, 60}, false, 16},
    {"spr-507-teddy", "TEDDY", {0.6f, 0.4f, 0.2f}, {80, 90}, true, 16, Color::white()},
    {"spr-507-place-teddy", "teddy", {0.6f, 0.4f, 0.2f, 0.4f}, {80, 90}, true, 16},
    {"spr-507-lamp", "LAMP", {1, 0.9f, 0.35f}, {60, 90}, false, 14},
    {"spr-507-place-lamp", "lamp", {1, 0.9f, 0.35f, 0.4f}, {60, 90}, false, 14},
    // 508: the flooded bedroom.
    {"spr-508-floor", "", {0.75f, 0.7f, 0.65f}, {160, 160}, false, 10},
    {"spr-508-window", "WINDOW", {0.35f, 0.3f, 0.3f}, {360, 190}, false, 20, Color::white(), 0.9f},
    {"spr-508-glass-1", "GLASS-1", {0.7f, 0.9f, 1, 0.85f}, {100, 140}, false, 14},
    {"spr-508-glass-2", "GLASS-2", {0.6f, 0.85f, 0.95f, 0.85f}, {100, 140}, false, 14},
    {"spr-508-glass-3", "GLASS-3", {0.75f, 0.95f, 0.9f, 0.85f}, {100, 140}, false, 14},
    {"spr-508-bed", "BED", {0.45f, 0.35f, 0.5f}, {300, 170}, false, 24, Color::white(), 0.15f},
    {"spr-508-quilt", "QUILT", {0.85f, 0.55f, 0.65f}, {220, 70}, false, 16},
    {"spr-508-desk", "DESK", {0.55f, 0.4f, 0.3f}, {220, 110}, false, 20, Color::white(), 0.2f},
    {"spr-508-wardrobe", "WARDROBE", {0.5f, 0.35f, 0.3f}, {180, 200}, false, 18, Color::white(), 0.3f},
    {"spr-508-bin", "BIN", {0.35f, 0.55f, 0.4f}, {140, 130}, false, 22, Color::white(), 0.3f},
    {"spr-508-can", "CAN", {0.85f, 0.1f, 0.1f}, {60, 80}, false, 14, Color::white()},
    {"spr-508-peel", "PEEL", {1, 0.9f, 0.1f}, {80, 50}, true, 14},
    {"spr-508-wrapper", "WRAP", {0.3f, 0.8f, 0.9f}, {70, 60}, false, 14},
    {"spr-508-sparkle", "*", {1, 1, 0.6f, 0.8f}, {120, 120}, true, 60},
    {"spr-508-rain", "RAIN", {0.5f, 0.6f, 0.9f, 0.35f}, {780, 400}, false, 40, Color::white()},
    {"spr-508-water", "WATER", {0.2f, 0.45f, 0.9f, 0.6f}, {1600, 900}, false, 60, Color::white(), 0.85f},
    {"spr-508-seaweed", "SEAWEED", {0, 0, 0, 0}, {140, 30}, false, 16, Color::white()},
    {"spr-508-bubble", "o", {0.8f, 0.9f, 1, 0.7f}, {40, 40}, true, 20},
    {"spr-508-fish", "FISH", {0, 0, 0, 0}, {100, 40}, false, 22, Color::white()},
    {"spr-508-pillow", "PILLOW", {0.95f, 0.95f, 1}, {120, 60}, false, 16},
    {"spr-508-place-pillow", "pillow", {0.95f, 0.95f, 1, 0.45f}, {120, 60}, false, 16},
    {"spr-508-teddy", "TEDDY", {0.6f, 0.4f, 0.2f}, {80, 90}, true, 16, Color::white()},
    {"spr-508-place-teddy", "teddy", {0.6f, 0.4f, 0.2f, 0.4f}, {80, 90}, true, 16},
    {"spr-508-lamp", "LAMP", {1, 0.85f, 0.3f}, {60, 90}, false, 14},
    {"spr-508-place-lamp", "lamp", {1, 0.85f, 0.3f, 0.4f}, {60, 90}, false, 14},
    {"spr-508-book", "BOOK", {0.2f, 0.5f, 0.2f}, {70, 90}, false, 14, Color::white()},
    {"spr-508-place-book", "book", {0.2f, 0.5f, 0.2f, 0.4f}, {70, 90}, false, 14},
};

/// The dining set: a table, two chairs and a curtain, each on a bone and in a skin of its own.
std::string DiningSetJson() {
    // Each row holds a part's name, the x of its bone, its red, green and blue, and the width of
    // its picture. All of it is text because it is pasted straight into the JSON, so the numbers
    // must be written as JSON allows (0.95, not .95 or 0.95f) and a name must not contain a quote.
    // The chairs stand 1.4 to either side of the table: 0.3 - 1.4 is -1.1 and 0.3 + 1.4 is 1.7.
    const char* parts[][4] = {{"chair1", "-1.1", "0.95, 0.6, 0.2", "0.7"},
                              {"chair2", "1.7", "0.6, 0.9, 0.3", "0.7"},
                              {"table", "0.3", "0.75, 0.5, 0.25", "1.4"},
                              {"curtain", "-3.2", "0.6, 0.2, 0.7", "0.8"}};
    // The list opens with the root bone, which the parts name as their parent. Since it is never
    // empty, each part can be added with a leading comma.
    std::string bones = R"({"name": "root"})";
    // Unlike the bones and skins, this list starts empty, so the loop has to test for the first
    // entry before it writes a comma.
    std::string slots;
    // The default skin lists no attachments. A part's picture is found only in the skin named
    // after the part, which is what lets the pieces of the set be shown one by one.
    std::string skins = R"({"name": "default", "attachments": []})";
    for (const auto& part : parts) {
        // A std::string is needed here because two character pointers cannot be joined with +;
        // having one string in each chain below makes the whole chain a string.
        const std::string name = part[0];
        // For chair1 this adds , {"name": "chair1", "parent": "root", "x": -1.1} to the list. No y
        // is written for a part; the rise in the animation below is made by the root.
        bones += R"(, {"name": ")" + name + R"(", "parent": "root", "x": )" + part[1] + "}";
        // The part's one name serves as slot, bone and attachment name, and again as skin name
        // below, so the four must stay equal for the links to hold. The comma is left out for the
        // first slot only. The row's three colour values get a fourth here: the table ends up with
        // [0.75, 0.5, 0.25, 1].
        slots += std::string(slots.empty() ? "" : ",") + R"({"name": ")" + name + R"(", "bone": ")" + name +
                 R"(", "attachment": ")" + name + R"(", "color": [)" + part[2] + ", 1]}";
        // Each skin holds one attachment, tied to the slot of the same name. The width comes from
        // the row, 1.4 for the table and 0.7 for a chair, while the height is 0.8 for all four
        // parts.
        skins += R"(, {"name": ")" + name + R"(", "attachments": [{"slot": ")" + name + R"(", "name": ")" + name +
                 R"(", "width": )" + part[3] + R"(, "height": 0.8}]})";
    }
    // Both animations key only the root, so whichever parts are shown move together. In "appear"
    // the set rises 0.6 units to its resting height over 0.8 seconds. In "loop" it tilts to 2
    // degrees at 0.6 and is back at 0 at 1.2, so the last key equals the first and the repeat has
    // no jump. The neighbouring raw strings have no + between them because the compiler joins
    // literals itself; the final ]} closes the animation list and the skeleton.
    return R"({"name": "dining-507", "bones": [)" + bones + R"(], "slots": [)" + slots + R"(], "skins": [)" + skins +
           R"(], "animations": [)"
           R"({"name": "appear", "duration": 0.8, "bones": [{"bone": "root", "translate": [{"time": 0, "x": 0, "y": -0.6}, {"time": 0.8, "x": 0, "y": 0}]}]},)"
           R"({"name": "loop", "duration": 1.2, "bones": [{"bone": "root", "rotate": [{"time": 0, "angle": 0}, {"time": 0.6, "angle": 2}, {"time": 1.2, "angle": 0}]}]}]})";
}

}  // namespace

// Fills the catalog in three passes: labelled pictures, skeletons, then sound clips. The rooms
// find these assets by their key text, so a key changed here must be changed where a room asks for
// it, and the catalog has to be filled before a room looks one up.
void RegisterPhasedRoomAssets(engine::AssetCatalog& catalog) {
    // The table is in this file's unnamed namespace, so another source file can have a kArt of its
    // own without a clash. Rows that stop early, such as the pillows, leave their last fields to
    // the defaults of LabelledArtDef.
    for (const LabelledArtDef& def : kArt) RegisterLabelledArt(catalog, def);
    // The catalog key and the name given to the skeleton are separate texts here: "ske-470-cat"
    // and "cat-470". The animation names do not follow one pattern across these rooms ("1start"
    // here, "1-anim-start" for the grandma), so copy a name exactly where it is played instead of
    // working it out from another skeleton.
    engine::SkeletonDataAsset::Register(catalog, "ske-470-cat",
                                        zarim::HatSkeletonJson("cat-470", "0.95, 0.6, 0.2", {{"1start", 1}, {"2loop", 1}}));
    // Despite its key, this skeleton holds the whole dining set, with both chairs and the curtain.
    // It has its own JSON because it needs four parts in separate skins, where the others here
    // come from the shared hat builder.
    engine::SkeletonDataAsset::Register(catalog, "ske-507-table", DiningSetJson());
    // The picture "spr-507-grandma" has a colour with alpha 0, so it supplies only the word; the
    // figure itself comes from this skeleton. The cat of 470 and the fish and seaweed of 508 are
    // split between picture and skeleton in the same way.
    engine::SkeletonDataAsset::Register(
        catalog, "ske-507-grandma",
        zarim::HatSkeletonJson("grandma-507", "0.8, 0.8, 0.85", {{"1-anim-start", 1.2f}, {"1-loop", 1}}));
    // Only the fish of 508 has a skeleton. The "spr-470-fish" picture belongs to another room and
    // is a solid one with a place of its own, so the room number in the key matters.
    engine::SkeletonDataAsset::Register(
        catalog, "ske-508-fish",
        zarim::HatSkeletonJson("fish-508", "1, 0.5, 0.1", {{"05-endgame-start", 1.2f}, {"06-endgame-loop", 1}}));
    engine::SkeletonDataAsset::Register(
        catalog, "ske-508-seaweed",
        zarim::HatSkeletonJson("seaweed-508", "0.1, 0.6, 0.3", {{"sway-start", 0.6f}, {"sway-loop", 1}}));
    // The list's type is worked out from its elements, so every pair must come out as the same
    // type, here a character pointer and a float. Writing 3 or 0.5 in place of 3.0f or 0.5f would
    // make a pair of another type and the loop would not compile.
    for (const auto& [key, seconds] :
         {std::pair{"sfx-470-blink", 0.5f}, std::pair{"sfx-470-meow", 0.6f}, std::pair{"sfx-470-door", 0.5f},
          std::pair{"sfx-470-curtain", 0.6f}, std::pair{"sfx-507-table", 0.8f}, std::pair{"sfx-507-appear", 0.7f},
          std::pair{"sfx-508-glass", 0.4f}, std::pair{"sfx-508-appear", 0.6f}, std::pair{"sfx-508-girl", 0.9f},
          std::pair{"sfx-508-rain", 3.0f}}) {
        // The two loop names are structured bindings, which a lambda cannot capture before C++20,
        // so ordinary variables are made from them. The string also gives the factory its own copy
        // of the key.
        const std::string name = key;
        const float length = seconds;
        // Name and length are captured by value because they end with this pass of the loop, while
        // the catalog may call the factory later; captured by reference they would dangle. The
        // clip is made from just a name and a length, when the factory runs.
        catalog.Register(name, [name, length] { return engine::AudioClip::Create(name, length); });
    }
}

}  // namespace game::content
