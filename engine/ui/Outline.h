#pragma once
// A shadow in four directions: copies moved by (±x, ±y) of effectDistance, behind the graphic.

#include "engine/ui/Shadow.h"

namespace engine {

class Outline : public Shadow {
public:
    void ModifyDrawList(UIDrawList& list) const override;
};

}  // namespace engine
