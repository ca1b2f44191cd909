#include "engine/storage/PrefsStore.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SetAside.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = PrefsStore::Value;
using Values = PrefsStore::Values;

// Our one table. ANY in a STRICT table keeps each value's storage class, which is its type:
// INTEGER an int, REAL a float, TEXT a string, and NULL a float NaN (SQLite binds NaN as NULL).
constexpr std::string_view kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT, WITHOUT ROWID";

struct FinalizeStmt {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

// Why a file cannot serve as the store.
struct Problem {
    bool damaged;  // the file itself is bad (move it aside), not merely unreachable (leave it be)
    std::string reason;
    bool valuesSound = false;  // every value was read back; only writing to the file fails
};

// Errors that say nothing about the file: another process holds it, or the disk failed this
// time. Whatever else SQLite reports about a file means the file cannot serve as the store.
bool Passing(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_IOERR:
        case SQLITE_FULL: return true;
        default: return false;
    }
}

Problem SqlProblem(sqlite3* db) { return {!Passing(sqlite3_extended_errcode(db)), sqlite3_errmsg(db)}; }

Stmt Prepare(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
    return Stmt(stmt);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : "";
}

// Nullopt for anything this store never writes.
std::optional<Value> ColumnValue(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 v = sqlite3_column_int64(stmt, column);
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) break;
            return Value(static_cast<int32_t>(v));
        }
        case SQLITE_FLOAT: {
            const double v = sqlite3_column_double(stmt, column);
            if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) break;
            return Value(static_cast<float>(v));
        }
        case SQLITE_NULL: return Value(std::numeric_limits<float>::quiet_NaN());
        case SQLITE_TEXT: return Value(ColumnText(stmt, column));
        default: break;
    }
    return std::nullopt;
}

int BindValue(sqlite3_stmt* stmt, int index, const Value& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) return sqlite3_bind_int(stmt, index, *i);
    if (const auto* f = std::get_if<float>(&value)) return sqlite3_bind_double(stmt, index, *f);
    const auto& s = std::get<std::string>(value);
    return sqlite3_bind_text64(stmt, index, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Checks the file, creates our table in a new one, and loads every value.
std::optional<Problem> Load(sqlite3* db, Values& values) {
    // The full check: the quick one misses keys stored out of order, which lose later updates.
    Stmt check = Prepare(db, "PRAGMA integrity_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return SqlProblem(db);
    if (std::string verdict = ColumnText(check.get(), 0); verdict != "ok") {
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // one log line
        return Problem{true, "integrity check: " + verdict};
    }

    Stmt schema = Prepare(db, "SELECT type, name, sql FROM sqlite_master");
    if (!schema) return SqlProblem(db);
    int objects = 0;
    bool ours = false;
    int rc;
    while ((rc = sqlite3_step(schema.get())) == SQLITE_ROW) {
        ++objects;
        ours = ColumnText(schema.get(), 0) == "table" && ColumnText(schema.get(), 1) == "prefs" &&
               ColumnText(schema.get(), 2) == kCreateTable;
    }
    if (rc != SQLITE_DONE) return SqlProblem(db);
    if (objects == 0) {
        if (sqlite3_exec(db, std::string(kCreateTable).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            return SqlProblem(db);
        }
        return std::nullopt;
    }
    if (objects != 1 || !ours) return Problem{true, "not a preferences database"};

    Stmt rows = Prepare(db, "SELECT key, value FROM prefs");
    if (!rows) return SqlProblem(db);
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        auto value = ColumnValue(rows.get(), 1);
        if (!value) return Problem{true, "a value of a type this store never writes"};
        values.emplace(ColumnText(rows.get(), 0), std::move(*value));
    }
    if (rc != SQLITE_DONE) return SqlProblem(db);
    return std::nullopt;
}

// A file SQLite opens for reading only (written by a newer format, or without write
// permission) would take every change of the run and keep none. The probe is rolled back.
std::optional<Problem> ProbeWrite(sqlite3* db) {
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return SqlProblem(db);
    std::optional<Problem> problem;
    if (sqlite3_exec(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES('', 0)", nullptr, nullptr, nullptr) !=
        SQLITE_OK) {
        problem = SqlProblem(db);
        problem->valuesSound = true;
    }
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return problem;
}

// `raw` receives the connection, also on failure; the caller owns it.
std::optional<Problem> OpenAndLoad(const char* path, sqlite3*& raw, Values& values) {
    raw = nullptr;
    const int rc = sqlite3_open_v2(path, &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Problem{!Passing(rc), raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
    // The default rollback journal, flushed fully at every commit: a crash loses no saved change.
    sqlite3_exec(raw, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    if (auto problem = Load(raw, values)) return problem;
    return ProbeWrite(raw);
}

// Sets a damaged file aside with the journal beside it, which belongs to it: left in place it
// would be played back into the new store.
std::optional<fs::path> SetAsideWithJournal(const fs::path& path, std::string& error) {
    const auto aside = SetFileAside(path, error);
    if (!aside) return std::nullopt;
    std::error_code ec;
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        fs::path from = path;
        from += suffix;
        fs::path to = *aside;
        to += suffix;
        if (fs::exists(from, ec)) fs::rename(from, to, ec);
    }
    return aside;
}

// A new store is written whole, its table made, through a temporary file and a rename: a run
// stopped while SQLite made it in place would leave an empty file, which reads as damaged.
bool WriteNewStore(const fs::path& path, std::string& error) {
    sqlite3* raw = nullptr;
    bool made = sqlite3_open(":memory:", &raw) == SQLITE_OK &&
                sqlite3_exec(raw, std::string(kCreateTable).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_int64 size = 0;
    unsigned char* bytes = made ? sqlite3_serialize(raw, "main", &size, 0) : nullptr;
    if (!bytes) error = raw ? sqlite3_errmsg(raw) : "out of memory";
    made = bytes && WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes), size), &error);
    sqlite3_free(bytes);
    sqlite3_close(raw);
    return made;
}

}  // namespace

void PrefsStore::CloseDb::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

PrefsStore::PrefsStore(Db db, Values values) : db_(std::move(db)), values_(std::move(values)) {}

PrefsStore::~PrefsStore() = default;

std::unique_ptr<PrefsStore> PrefsStore::Open(const fs::path& folder) {
    const fs::path path = folder / "prefs.db";
    Db db;
    Values values;
    const auto openAndLoad = [&] {
        sqlite3* raw = nullptr;
        auto problem = OpenAndLoad(path.c_str(), raw, values);
        db.reset(raw);
        return problem;
    };

    std::optional<Problem> problem;
    std::error_code ec;
    const bool exists = fs::exists(path, ec);
    if (!exists && !ec) {
        if (std::string error; !WriteNewStore(path, error)) {
            Log::Error("Prefs: cannot make " + path.string() + ": " + error);
            return nullptr;
        }
    }
    // SQLite takes an empty file for a new database, but we never leave one behind.
    if (fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0 && !ec) {
        problem = Problem{true, "the file is empty"};
    } else {
        problem = openAndLoad();
    }

    if (problem && problem->damaged && exists) {
        db.reset();
        Values carried = problem->valuesSound ? std::move(values) : Values{};
        std::string error;
        const auto aside = SetAsideWithJournal(path, error);
        if (!aside) {
            Log::Error("Prefs: " + path.string() + " is damaged (" + problem->reason + ") and " + error);
            return nullptr;
        }
        Log::Warning("Prefs: " + path.string() + " was damaged (" + problem->reason + "); moved it to " +
                     aside->filename().string() +
                     (carried.empty() ? " and started with empty preferences" : " and carried its values over"));
        values.clear();
        problem = openAndLoad();
        if (!problem) {
            std::unique_ptr<PrefsStore> store(new PrefsStore(std::move(db), std::move(values)));
            for (auto& [key, value] : carried) store->Put(key, std::move(value));
            store->Save();
            return store;
        }
    }
    if (problem) {
        Log::Error("Prefs: cannot open " + path.string() + ": " + problem->reason);
        return nullptr;
    }
    return std::unique_ptr<PrefsStore>(new PrefsStore(std::move(db), std::move(values)));
}

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() {
    sqlite3* raw = nullptr;
    Values values;
    const auto problem = OpenAndLoad(":memory:", raw, values);
    Db db(raw);
    // Only running out of memory could stop it, and then nothing runs.
    if (problem) throw std::runtime_error("Prefs: cannot make a store in memory: " + problem->reason);
    return std::unique_ptr<PrefsStore>(new PrefsStore(std::move(db), std::move(values)));
}

int32_t PrefsStore::GetInt(std::string_view key, int32_t def) const { return TryGetInt(key).value_or(def); }

std::optional<int32_t> PrefsStore::TryGetInt(std::string_view key) const {
    const auto it = values_.find(key);
    const auto* value = it != values_.end() ? std::get_if<int32_t>(&it->second) : nullptr;
    return value ? std::optional<int32_t>(*value) : std::nullopt;
}

float PrefsStore::GetFloat(std::string_view key, float def) const {
    const auto it = values_.find(key);
    const auto* value = it != values_.end() ? std::get_if<float>(&it->second) : nullptr;
    return value ? *value : def;
}

std::string PrefsStore::GetString(std::string_view key, std::string def) const {
    const auto it = values_.find(key);
    const auto* value = it != values_.end() ? std::get_if<std::string>(&it->second) : nullptr;
    return value ? *value : def;
}

bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefsStore::SetInt(std::string_view key, int32_t value) { Put(key, value); }

void PrefsStore::SetFloat(std::string_view key, float value) { Put(key, value); }

void PrefsStore::SetString(std::string_view key, std::string value) { Put(key, std::move(value)); }

void PrefsStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    MarkDirty(key);
}

void PrefsStore::DeleteAll() {
    values_.clear();
    dirtyKeys_.clear();
    clearOnSave_ = true;
}

bool PrefsStore::Save() {
    if (!clearOnSave_ && dirtyKeys_.empty()) return true;
    std::string error;
    if (!Commit(error)) {
        sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        Log::Error("Prefs: save failed, the changes stay pending: " + error);
        return false;
    }
    dirtyKeys_.clear();
    clearOnSave_ = false;
    return true;
}

void PrefsStore::Put(std::string_view key, Value value) {
    if (const auto it = values_.find(key); it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(key, std::move(value));
    }
    MarkDirty(key);
}

void PrefsStore::MarkDirty(std::string_view key) {
    if (dirtyKeys_.find(key) == dirtyKeys_.end()) dirtyKeys_.emplace(key);
}

bool PrefsStore::Commit(std::string& error) {
    sqlite3* db = db_.get();
    const auto failed = [&] {
        error = sqlite3_errmsg(db);
        return false;
    };
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return failed();
    if (clearOnSave_ && sqlite3_exec(db, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return failed();
    }
    Stmt put = Prepare(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
    Stmt erase = Prepare(db, "DELETE FROM prefs WHERE key = ?1");
    if (!put || !erase) return failed();
    for (const auto& key : dirtyKeys_) {
        const auto it = values_.find(key);
        sqlite3_stmt* stmt = it != values_.end() ? put.get() : erase.get();
        if (BindText(stmt, 1, key) != SQLITE_OK) return failed();
        if (it != values_.end() && BindValue(stmt, 2, it->second) != SQLITE_OK) return failed();
        if (sqlite3_step(stmt) != SQLITE_DONE) return failed();
        sqlite3_reset(stmt);
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return failed();
    return true;
}

}  // namespace engine
