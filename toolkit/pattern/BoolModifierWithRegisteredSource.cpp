/*
 * Keeps each id at most once and derives the flag from whether any remain. List and flag are both
 * updated before the callback, so a listener reads the new value.
 */
#include "toolkit/pattern/BoolModifierWithRegisteredSource.h"

#include <algorithm>

namespace game {

void BoolModifierWithRegisteredSource::AddModifier(int32_t id) {
    if (std::find(_sources.begin(), _sources.end(), id) != _sources.end()) return;
    _sources.push_back(id);
    _value = true;
    Changed();
}

void BoolModifierWithRegisteredSource::RemoveModifier(int32_t id) {
    std::erase(_sources, id);
    _value = !_sources.empty();
    Changed();
}

void BoolModifierWithRegisteredSource::ClearAll() {
    _sources.clear();
    _value = false;
    Changed();
}

}  // namespace game
