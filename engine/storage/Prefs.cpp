/*
 * Forwards each preference call to a single PrefsStore held at namespace scope. Open or
 * OpenInMemory installs it and Close drops it; another store can be opened only after that. Reads
 * check for a store themselves, while changes and Save go through one throwing check.
 */
#include "engine/storage/Prefs.h"

#include "engine/core/Statics.h"
#include "engine/storage/PrefsStore.h"

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

struct CurrentStore {
    std::unique_ptr<PrefsStore> store;
    // A reset drops unsaved changes, as a crash would.
    CurrentStore() {
        // Capturing this is sound because the only instance is the static below, which never
        // moves.
        Statics::Register([this] { store.reset(); });
    }
};
CurrentStore current;

PrefsStore& Writable(std::string_view operation) {
    if (!current.store) throw std::logic_error("Prefs::" + std::string(operation) + " with no store open");
    return *current.store;
}

}  // namespace

bool Prefs::Open(const std::filesystem::path& folder) {
    if (current.store) throw std::logic_error("Prefs::Open while a store is open");
    // A failed open leaves this null, so OpenInMemory can be called straight after as a fallback.
    current.store = PrefsStore::Open(folder);
    return current.store != nullptr;
}

void Prefs::OpenInMemory() {
    if (current.store) throw std::logic_error("Prefs::OpenInMemory while a store is open");
    current.store = PrefsStore::OpenInMemory();
}

void Prefs::Close(bool save) {
    // With no store open this does nothing, unlike Save, which throws.
    if (current.store && save) current.store->Save();
    current.store.reset();
}

int32_t Prefs::GetInt(std::string_view key, int32_t def) {
    // The type must match too: after SetFloat("a", 1), GetInt("a", 7) gives 7.
    return current.store ? current.store->GetInt(key, def) : def;
}

float Prefs::GetFloat(std::string_view key, float def) {
    return current.store ? current.store->GetFloat(key, def) : def;
}

std::string Prefs::GetString(std::string_view key, std::string def) {
    return current.store ? current.store->GetString(key, std::move(def)) : def;
}

bool Prefs::HasKey(std::string_view key) { return current.store && current.store->HasKey(key); }

std::optional<int32_t> Prefs::TryGetInt(std::string_view key) {
    return current.store ? current.store->TryGetInt(key) : std::nullopt;
}

void Prefs::SetInt(std::string_view key, int32_t value) { Writable("SetInt").SetInt(key, value); }

void Prefs::SetFloat(std::string_view key, float value) { Writable("SetFloat").SetFloat(key, value); }

void Prefs::SetString(std::string_view key, std::string value) {
    Writable("SetString").SetString(key, std::move(value));
}

void Prefs::DeleteKey(std::string_view key) { Writable("DeleteKey").DeleteKey(key); }

void Prefs::DeleteAll() { Writable("DeleteAll").DeleteAll(); }

// Returns true without touching the database when nothing is pending.
bool Prefs::Save() { return Writable("Save").Save(); }

}  // namespace engine
