#pragma once
// Fills an interface text from the string table "LocalizeTable" in the selected language, and
// refills it whenever the language changes (through the binding component on its object).

#include <string>

#include "engine/localization/LocalizeStringEvent.h"
#include "engine/localization/LocalizedString.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"

namespace game {

class LocalizeCustom : public engine::Behaviour {
public:
    /// The entry shown; created empty.
    engine::LocalizedString m_StringReference;
    /// The text it writes.
    engine::Ref<engine::Text> txtLocalize;
    /// The binding on the same object; without one the text follows no later change of language.
    engine::Ref<engine::LocalizeStringEvent> localizeStringEvent;

    /// Writes a translation to the text, each two-character "\n" made a line break.
    void UpdateUIText(std::string localizedString);
    /// Set-up: binds the text to the first English entry whose wording it shows; without a match
    /// it removes the binding and itself 200 ms of game time later. Selects English.
    engine::Task<> AutoCompleted();

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    [[nodiscard]] engine::Action<std::string> UpdateAction() {
        return engine::Action<std::string>::Bind(this, &LocalizeCustom::UpdateUIText);
    }
};

}  // namespace game
