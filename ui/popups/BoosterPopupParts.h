#pragma once
// What the quick-buy and new-booster popups show of a booster: its picture ("Icon" and the
// booster's name, loaded and made opaque), and its name and description in the player's language.

#include "core/vocabulary/GameEnums.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::booster_parts {

/// Loads the booster's picture into `icon`; completes once it is there.
engine::Task<> LoadIcon(engine::Ref<engine::Image> icon, CurrencyType booster);
/// "key_boostername_" and "key_boosterdesc_" with the booster's name.
void WriteNameAndDescription(const engine::Ref<engine::Text>& name, const engine::Ref<engine::Text>& desc, CurrencyType booster);

}  // namespace game::booster_parts
