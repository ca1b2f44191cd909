#pragma once
// A marker that authoring puts on items a level swaps; it has no behaviour of its own.

#include "engine/object/Behaviour.h"

namespace game {

class HChangeItem : public engine::Behaviour {};

}  // namespace game
