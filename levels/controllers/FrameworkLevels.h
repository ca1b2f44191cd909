#pragma once
// Rooms that play the framework's level flow unchanged, under their own names.

#include "frameworks/zarim/ZarimLevelBase.h"

namespace game {

class Level494 : public ZarimLevelBase {};
class Level532 : public ZarimLevelBase {};
class Level544 : public ZarimLevelBase {};

}  // namespace game
