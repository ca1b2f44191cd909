#include "engine/localization/LocalizeStringEvent.h"

#include "engine/localization/LocalizationSettings.h"
#include "engine/object/ObjectWorld.h"
#include "engine/object/Ref.h"

namespace engine {

void LocalizeStringEvent::SetStringReference(LocalizedString reference) {
    stringReference_ = std::move(reference);
    if (isActiveAndEnabled()) RefreshString();
}

void LocalizeStringEvent::RefreshString() {
    if (stringReference_.IsEmpty()) return;
    OnUpdateString.Invoke(stringReference_.GetLocalizedString());
}

void LocalizeStringEvent::EngineEnable() {
    Behaviour::EngineEnable();
    // Through a Ref: the change is announced over a snapshot of the listeners, which may still
    // hold this one after an earlier listener destroyed it.
    localeListener_ = [self = Ref<LocalizeStringEvent>(this)](const Locale&) {
        LocalizeStringEvent* event = self.get();
        if (!event || !event->isActiveAndEnabled()) return;
        ObjectWorld::Current().SafeCall(event, [event] { event->RefreshString(); });
    };
    LocalizationSettings::SelectedLocaleChanged.Add(localeListener_);
    RefreshString();
}

void LocalizeStringEvent::EngineDisable() {
    LocalizationSettings::SelectedLocaleChanged.Remove(localeListener_);
    localeListener_ = nullptr;
    Behaviour::EngineDisable();
}

}  // namespace engine
