#pragma once
// A sheet of the fourteen languages: each one's own name, as the language panel shows it, over
// a line of its own string table. For looking at the fonts with `roomsort shot`.

namespace game::content {

void BuildLanguageNamesScene();

}  // namespace game::content
