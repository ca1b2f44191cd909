/*
 * Builds the asset and localization keys from the booster's enum name, so renaming a CurrencyType
 * value also changes which picture and texts are looked up. The picture arrives after a wait, the
 * two texts at once.
 */
#include "ui/popups/BoosterPopupParts.h"

#include <string>

#include "core/statics/Static.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/render/Sprite.h"
#include "foundation/assets/HAddressable.h"

namespace game::booster_parts {

engine::Task<> LoadIcon(engine::Ref<engine::Image> icon, CurrencyType booster) {
    const engine::Ref<engine::Sprite> sprite =
        co_await HAddressable::LoadAS<engine::Sprite>("Icon" + std::string(ToString(booster)), false);
    // The popup may have been closed during the load, so the image is checked only after it.
    if (!icon) co_return;
    icon->sprite = sprite;
    icon->SetAlpha(1);
}

void WriteNameAndDescription(const engine::Ref<engine::Text>& name, const engine::Ref<engine::Text>& desc, CurrencyType booster) {
    const std::string suffix(ToString(booster));
    if (name) name->text = engine::LocalizationSettings::GetLocalizedString(Static::LocalizeTable, "key_boostername_" + suffix);
    if (desc) desc->text = engine::LocalizationSettings::GetLocalizedString(Static::LocalizeTable, "key_boosterdesc_" + suffix);
}

}  // namespace game::booster_parts
