/*
 * Remembers granted purchases as a set of text entries, stored as one JSON array. Callers build an
 * entry with KeyOf, ask Contains before granting and call Add afterwards; the stored set is read
 * on first use.
 */
#include "services/purchases/GrantedPurchases.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace game {

std::string GrantedPurchases::KeyOf(const platform::Product& product) {
    if (product.type == platform::ProductType::NonConsumable) return product.id;
    // Without a transaction, two purchases of the same consumable could not be told apart.
    if (product.transactionId.empty()) return {};
    return product.id + ":" + product.transactionId;
}

bool GrantedPurchases::Contains(std::string_view entry) {
    Read();
    return entries_.contains(entry);
}

void GrantedPurchases::Add(const std::string& entry) {
    // Add writes the whole set, so without this read it would replace the stored entries with the
    // new one alone.
    Read();
    entries_.insert(entry);
    engine::Prefs::SetString(key, nlohmann::json(entries_).dump());
    engine::Prefs::Save();
}

void GrantedPurchases::Read() {
    if (read_) return;
    read_ = true;
    if (!engine::Prefs::HasKey(key)) return;
    try {
        for (const auto& entry : nlohmann::json::parse(engine::Prefs::GetString(key))) entries_.insert(entry.get<std::string>());
    } catch (const std::exception&) {
        // Granting again what was paid for beats refusing it: the record starts over.
        entries_.clear();
        engine::Log::Error("The record of granted purchases does not parse; it starts again");
    }
}

}  // namespace game
