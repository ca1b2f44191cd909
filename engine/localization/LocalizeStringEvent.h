#pragma once
// Binds a LocalizedString to whatever shows it: announces the translation through OnUpdateString
// when enabled and whenever the selected locale changes while it is enabled.

#include <string>

#include "engine/core/Delegate.h"
#include "engine/localization/Locale.h"
#include "engine/localization/LocalizedString.h"
#include "engine/object/Behaviour.h"

namespace engine {

class LocalizeStringEvent : public Behaviour {
public:
    /// Changes made through the reference show at the next refresh.
    [[nodiscard]] LocalizedString& StringReference() { return stringReference_; }
    [[nodiscard]] const LocalizedString& StringReference() const { return stringReference_; }
    /// Replaces the reference and, when enabled, announces its translation.
    void SetStringReference(LocalizedString reference);

    /// Told of the translation at every refresh.
    AuthoredEvent<std::string> OnUpdateString;

    /// Announces the reference's translation in the selected locale; nothing while it is empty.
    void RefreshString();

protected:
    void EngineEnable() override;
    void EngineDisable() override;

private:
    LocalizedString stringReference_;
    Action<const Locale&> localeListener_;  // registered while enabled
};

}  // namespace engine
