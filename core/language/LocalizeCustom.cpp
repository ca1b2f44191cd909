/*
 * Shows a translated string in a text component and keeps it current. OnEnable fetches the string
 * once, Start subscribes UpdateUIText to the binding's update event, and OnDestroy unsubscribes
 * it. AutoCompleted is the set-up step that finds the table entry from the wording already in the
 * text; OnEnable writes nothing until an entry is bound.
 */
#include "core/language/LocalizeCustom.h"

#include "engine/core/Log.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"
#include "foundation/extensions/OrvComponentExtensions.h"

namespace game {
namespace {

constexpr const char* kTable = "LocalizeTable";

std::string WithLineBreaks(std::string text) {
    // Two characters shrink to one, so the search goes on right after the new break: in a\nb the
    // match is at 1 and the next search starts at 2, the b.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

}  // namespace

void LocalizeCustom::UpdateUIText(std::string localizedString) {
    txtLocalize->text = WithLineBreaks(std::move(localizedString));
}

void LocalizeCustom::OnEnable() {
    m_StringReference.SetTableReference(kTable);
    // A text not yet bound to an entry (before AutoCompleted) keeps its wording rather than
    // showing the missing-translation text.
    if (m_StringReference.IsEmpty()) return;
    UpdateUIText(m_StringReference.GetLocalizedString());
}

void LocalizeCustom::Start() {
    if (!localizeStringEvent) return;
    localizeStringEvent->StringReference().SetTableReference(kTable);
    localizeStringEvent->OnUpdateString.AddListener(UpdateAction());
}

void LocalizeCustom::OnDestroy() {
    if (localizeStringEvent) localizeStringEvent->OnUpdateString.RemoveListener(UpdateAction());
}

engine::Task<> LocalizeCustom::AutoCompleted() {
    co_await engine::BindTo(this);
    localizeStringEvent = OrvExtensionMethods::GetOrAddComponent<engine::LocalizeStringEvent>(gameObject());
    txtLocalize = GetComponent<engine::Text>();
    const engine::Locale* english = engine::LocalizationSettings::AvailableLocales().GetLocale("en-GB");
    engine::LocalizationSettings::SetSelectedLocale(*english);
    m_StringReference.SetTableReference(kTable);
    const engine::StringTable* table = engine::LocalizationSettings::GetStringTable(kTable);
    // Without a table both components stay; only a search that finds no match leads to the removal
    // below.
    if (!table) co_return;
    for (const engine::StringTableEntry& entry : table->Entries()) {
        // The comparison is exact and uses the raw entry, before its escaped breaks are converted.
        if (entry.LocalizedValue() != txtLocalize->text) continue;
        m_StringReference.SetTableEntryReference(entry.Key());
        m_StringReference.RefreshString();
        localizeStringEvent->SetStringReference(m_StringReference);
        UpdateUIText(entry.LocalizedValue());
        engine::Log::Error("<color=#00FF1A>Success:" + entry.LocalizedValue() + " </color>");
        co_return;
    }
    engine::Log::Error("<color=#FF0000>Failed </color>");
    co_await engine::Delay(200);
    // The binding goes first, because the reference to it is a member of the component destroyed
    // next.
    engine::Object::DestroyImmediate(localizeStringEvent.get());
    engine::Object::DestroyImmediate(this);
}

}  // namespace game
