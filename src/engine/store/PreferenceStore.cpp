#include "engine/store/PreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/store/AppPaths.h"
#include "engine/store/KeptDataFiles.h"
#include "engine/time/WallClock.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// The default store, its SQLite side files, its lock and the damaged copies moved aside.
const bool kKept = KeptDataFiles::Declare({"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm", "prefs.sqlite-journal",
                                           "prefs.sqlite.lock", "prefs.sqlite.filled", "prefs.sqlite.corrupt-*"});

constexpr int kSchemaVersion = 1;
constexpr const char* kKindInt = "int";
constexpr const char* kKindFloat = "float";
constexpr const char* kKindString = "string";

// Why a file could not be used: damage is moved aside, anything else (busy,
// out of space, I/O trouble) is left alone so a good file is never discarded.
enum class OpenFailure { None, Damaged, Unavailable };

struct OpenResult {
  OpenFailure failure = OpenFailure::None;
  std::string reason;
};

OpenFailure Classify(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_INTERRUPT:
      return OpenFailure::Unavailable;
    default:
      return OpenFailure::Damaged;
  }
}

OpenResult Failed(sqlite3* db, int rc) {
  return {Classify(rc), db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

// A prepared statement that finalizes itself.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  int prepareResult() const { return rc_; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = SQLITE_OK;
};

std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

// Runs a statement that yields one text column and gathers its rows.
int QueryTexts(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
  Statement st(db, sql);
  if (st.prepareResult() != SQLITE_OK) return st.prepareResult();
  int rc;
  while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) rows.push_back(ColumnText(st.get(), 0));
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int QueryInt(sqlite3* db, const char* sql, int64_t& out) {
  Statement st(db, sql);
  if (st.prepareResult() != SQLITE_OK) return st.prepareResult();
  int rc = sqlite3_step(st.get());
  if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_ERROR : rc;
  out = sqlite3_column_int64(st.get(), 0);
  return SQLITE_OK;
}

OpenResult CheckIntegrity(sqlite3* db) {
  std::vector<std::string> rows;
  int rc = QueryTexts(db, "PRAGMA quick_check", rows);
  if (rc != SQLITE_OK) return Failed(db, rc);
  if (rows.size() != 1 || rows[0] != "ok") {
    // SQLite lists its findings on lines of their own; the log takes one line.
    std::string found = rows.empty() ? std::string("no result") : rows[0];
    std::replace(found.begin(), found.end(), '\n', ' ');
    return {OpenFailure::Damaged, "quick_check: " + found};
  }
  return {};
}

// Checks the shape first, reading only, so a file that is not ours is moved
// aside exactly as it was; then switches to the write-ahead log and creates
// the table in an empty file.
OpenResult PrepareSchema(sqlite3* db) {
  int64_t version = 0, tables = 0;
  int rc;
  if ((rc = QueryInt(db, "PRAGMA user_version", version)) != SQLITE_OK) return Failed(db, rc);
  if ((rc = QueryInt(db, "SELECT count(*) FROM sqlite_master WHERE type='table'", tables)) != SQLITE_OK)
    return Failed(db, rc);
  bool fresh = version == 0 && tables == 0;
  if (!fresh) {
    if (version != kSchemaVersion) {
      return {OpenFailure::Damaged, "unexpected schema version " + std::to_string(version)};
    }
    std::vector<std::string> columns;
    rc = QueryTexts(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", columns);
    if (rc != SQLITE_OK) return Failed(db, rc);
    if (columns != std::vector<std::string>{"key", "kind", "value"}) {
      return {OpenFailure::Damaged, "unexpected table layout"};
    }
  }

  std::vector<std::string> mode;
  rc = QueryTexts(db, "PRAGMA journal_mode=WAL", mode);
  if (rc != SQLITE_OK) return Failed(db, rc);
  if (mode.size() != 1 || mode[0] != "wal") return {OpenFailure::Unavailable, "write-ahead log not available"};
  rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return Failed(db, rc);

  if (fresh) {
    rc = sqlite3_exec(db,
                      "BEGIN;"
                      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID;"
                      "PRAGMA user_version=1;"
                      "COMMIT;",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      OpenResult r = Failed(db, rc);
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      return r;
    }
  }
  return {};
}

// Reads every row; rows of an unknown kind are skipped, not fatal.
int LoadRows(sqlite3* db, std::map<std::string, PreferenceStore::Value, std::less<>>& out) {
  Statement st(db, "SELECT key, kind, value FROM prefs");
  if (st.prepareResult() != SQLITE_OK) return st.prepareResult();
  int rc;
  while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
    std::string key = ColumnText(st.get(), 0);
    std::string kind = ColumnText(st.get(), 1);
    int type = sqlite3_column_type(st.get(), 2);
    if (kind == kKindInt && type == SQLITE_INTEGER) {
      int64_t v = sqlite3_column_int64(st.get(), 2);
      if (v >= INT32_MIN && v <= INT32_MAX) out[key] = static_cast<int32_t>(v);
    } else if (kind == kKindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER || type == SQLITE_NULL)) {
      // SQLite stores NaN as NULL.
      out[key] = type == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                     : static_cast<float>(sqlite3_column_double(st.get(), 2));
    } else if (kind == kKindString && type != SQLITE_NULL) {
      out[key] = ColumnText(st.get(), 2);
    }
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(std::min<size_t>(text.size(), INT_MAX)),
                    SQLITE_TRANSIENT);
}

std::string UtcStamp() {
  DateTime t = WallClock::UtcNow();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02dT%02d%02d%02dZ", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}

fs::path WithSuffix(const fs::path& p, std::string_view suffix) {
  fs::path out = p;
  out += std::string(suffix);
  return out;
}

// The marker beside a file that held a store when it was last closed.
fs::path FilledMarker(const fs::path& file) { return WithSuffix(file, ".filled"); }

bool IsEmptyFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec) && fs::file_size(p, ec) == 0 && !ec;
}

// A store file cut to nothing (a full disk, a bad copy, a tool that
// truncated it) opens as a valid empty database, and every setting would be
// silently gone. A file that was closed holding the store leaves its marker,
// so an empty file with the marker beside it (and no log holding rows) is
// damage, not a fresh install.
bool EmptiedSinceClosed(const fs::path& file) {
  std::error_code ec;
  if (!IsEmptyFile(file) || !fs::exists(FilledMarker(file), ec)) return false;
  const fs::path wal = WithSuffix(file, "-wal");
  return !fs::exists(wal, ec) || IsEmptyFile(wal);
}

void MarkFilled(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) == 0 || ec) return;
  if (fs::exists(FilledMarker(file), ec)) return;
  std::ofstream(FilledMarker(file), std::ios::binary);  // a missing marker only weakens the check
}

// "file:" + the path with every byte outside the unreserved set and "/"
// percent-encoded (a "?" or "#" in a folder name must stay part of the path),
// opened as immutable: SQLite then reads the main file without any -shm.
std::string ImmutableUri(const fs::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  std::error_code ec;
  const fs::path absolute = fs::absolute(file, ec);
  for (unsigned char c : (ec ? file : absolute).string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xF];
    }
  }
  return uri + "?immutable=1";
}

class DefaultStoreHolder : public WorldService {
 public:
  explicit DefaultStoreHolder(World&) {}
  std::unique_ptr<PreferenceStore> store;
  // The data folder revision the store's file was resolved for: reads come
  // many times a frame, and building the file path each time would allocate.
  uint64_t folderRevision = 0;
};

}  // namespace

struct PreferenceStore::Db {
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;

  ~Db() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    sqlite3_finalize(removeAll);
    sqlite3_close_v2(db);  // the last connection checkpoints and removes the log
  }
  // Runs a prepared write statement once; returns true when it took effect.
  bool Run(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE;
  }
};

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(const fs::path& file) { Open(file); }

PreferenceStore::~PreferenceStore() { Close(); }

bool PreferenceStore::isPersistent() const { return db_ != nullptr; }

bool PreferenceStore::Open(const fs::path& file) {
  Close();
  values_.clear();
  ++revision_;
  path_ = file;
  readOnly_ = false;
  writeFailing_ = false;

  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (ec) {
    Log::Error("PreferenceStore: cannot create the folder of " + file.string() + ": " + ec.message() +
               "; keeping settings in memory only");
    return false;
  }

  fs::path lockPath = WithSuffix(file, ".lock");
  lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lockFd_ < 0) {
    // A read-only data folder (or anything else in the lock's place): without
    // the lock this process may not write, but the player's file may well be
    // readable, and showing defaults instead of it would look like lost progress.
    StartReadOnly("cannot create " + lockPath.string() + ": " + std::strerror(errno));
    return false;
  }
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    int err = errno;
    if (err == EWOULDBLOCK) {
      ::close(std::exchange(lockFd_, -1));
      StartReadOnly(file.string() + " is in use by another process");
      return false;
    }
    // A file system without locks: go on as the writer rather than lose settings.
    Log::Warning("PreferenceStore: cannot lock " + lockPath.string() + ": " + std::strerror(err));
  } else {
    holdsLock_ = true;
  }

  if (EmptiedSinceClosed(file) && !MoveAside("the file is empty, but it held the store when it was last closed"))
    Log::Error("PreferenceStore: " + file.string() + " is empty, but it held the store when it was last closed, "
               "and it cannot be moved aside");
  std::string failure;
  bool damaged = false;
  if (OpenWritable(&failure, &damaged)) return true;
  if (damaged && MoveAside(failure)) {
    if (OpenWritable(&failure, &damaged)) return true;
  }
  Log::Error("PreferenceStore: cannot open " + file.string() + " (" + failure + "); keeping settings in memory only");
  return false;
}

// Opens path_ for writing, checks it and loads every row. On failure the
// connection is closed, `failure` holds the reason and `damaged` says whether
// the file itself is at fault.
bool PreferenceStore::OpenWritable(std::string* failure, bool* damaged) {
  db_ = std::make_unique<Db>();
  int rc = sqlite3_open_v2(path_.c_str(), &db_->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  OpenResult result;
  if (rc != SQLITE_OK) {
    result = Failed(db_->db, rc);
    // A path that cannot be opened although it exists (a folder, a broken
    // file) counts as damaged; a missing folder or a busy file does not.
    std::error_code ec;
    if (!fs::exists(path_, ec)) result.failure = OpenFailure::Unavailable;
  } else {
    sqlite3_extended_result_codes(db_->db, 1);
    sqlite3_busy_timeout(db_->db, 2000);
    result = CheckIntegrity(db_->db);
    if (result.failure == OpenFailure::None) result = PrepareSchema(db_->db);
    if (result.failure == OpenFailure::None) {
      values_.clear();
      rc = LoadRows(db_->db, values_);
      if (rc != SQLITE_OK) result = Failed(db_->db, rc);
    }
    if (result.failure == OpenFailure::None) {
      const char* upsert =
          "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
          "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
      if ((rc = sqlite3_prepare_v3(db_->db, upsert, -1, SQLITE_PREPARE_PERSISTENT, &db_->upsert, nullptr)) !=
              SQLITE_OK ||
          (rc = sqlite3_prepare_v3(db_->db, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                                   &db_->remove, nullptr)) != SQLITE_OK ||
          (rc = sqlite3_prepare_v3(db_->db, "DELETE FROM prefs", -1, SQLITE_PREPARE_PERSISTENT, &db_->removeAll,
                                   nullptr)) != SQLITE_OK) {
        result = Failed(db_->db, rc);
      }
    }
  }
  if (result.failure == OpenFailure::None) return true;
  db_.reset();
  values_.clear();
  *failure = result.reason;
  *damaged = result.failure == OpenFailure::Damaged;
  return false;
}

void PreferenceStore::StartReadOnly(const std::string& why) {
  readOnly_ = true;
  LoadSnapshotReadOnly();
  Log::Error("PreferenceStore: " + why + "; working read-only (changes will not be saved)");
}

void PreferenceStore::LoadSnapshotReadOnly() {
  std::error_code ec;
  if (!fs::exists(path_, ec)) return;  // nothing stored yet: opening would only fail
  if (LoadSnapshot(path_.string(), SQLITE_OPEN_READONLY)) return;
  values_.clear();
  // A cleanly closed file has no log beside it, and SQLite cannot open it
  // read-only where it may not create one (a read-only folder). With no log
  // holding rows there is nothing beyond the main file, so read that alone;
  // a log with rows is never skipped over (the store then starts empty).
  const fs::path wal = WithSuffix(path_, "-wal");
  const bool logHoldsRows = fs::is_regular_file(wal, ec) && fs::file_size(wal, ec) > 0 && !ec;
  if (logHoldsRows) return;
  if (!LoadSnapshot(ImmutableUri(path_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)) values_.clear();
}

bool PreferenceStore::LoadSnapshot(const std::string& name, int flags) {
  sqlite3* db = nullptr;
  bool loaded = false;
  if (sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, 2000);
    loaded = LoadRows(db, values_) == SQLITE_OK;
  }
  sqlite3_close_v2(db);
  return loaded;
}

bool PreferenceStore::MoveAside(const std::string& reason) {
  fs::path aside = WithSuffix(path_, ".corrupt-" + UtcStamp());
  std::error_code ec;
  for (int n = 2; fs::exists(aside, ec); ++n) aside = WithSuffix(path_, ".corrupt-" + UtcStamp() + "-" + std::to_string(n));
  fs::rename(path_, aside, ec);
  if (ec) return false;  // the caller's error line covers it
  // The old log must not be replayed onto the fresh file; the index is rebuilt.
  std::error_code ignored;
  if (fs::exists(WithSuffix(path_, "-wal"), ignored)) fs::rename(WithSuffix(path_, "-wal"), WithSuffix(aside, "-wal"), ignored);
  fs::remove(WithSuffix(path_, "-shm"), ignored);
  Log::Error("PreferenceStore: " + path_.string() + " was damaged (" + reason + "); moved it aside to " +
             aside.filename().string() + " and started a fresh store");
  return true;
}

void PreferenceStore::Close() {
  const bool wasWriting = db_ != nullptr;
  db_.reset();  // the last connection checkpoints: the main file now holds every row
  if (wasWriting) MarkFilled(path_);
  holdsLock_ = false;
  if (lockFd_ >= 0) {
    ::flock(lockFd_, LOCK_UN);
    ::close(std::exchange(lockFd_, -1));
  }
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* v = std::get_if<int32_t>(&it->second);
  return v ? *v : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* v = std::get_if<float>(&it->second);
  return v ? *v : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(fallback);
}

std::optional<std::string> PreferenceStore::FindString(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? std::optional<std::string>(*v) : std::nullopt;
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::vector<std::string> PreferenceStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) { Put(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void PreferenceStore::Put(std::string_view key, Value value) {
  auto it = values_.find(key);
  // A slider or a per-frame setter stores the same value again and again;
  // the row already holds it, unless writes have been failing.
  if (it != values_.end() && it->second == value && !writeFailing_) return;
  ++revision_;
  if (db_) {
    sqlite3_stmt* st = db_->upsert;
    BindText(st, 1, key);
    if (const auto* i = std::get_if<int32_t>(&value)) {
      BindText(st, 2, kKindInt);
      sqlite3_bind_int(st, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
      BindText(st, 2, kKindFloat);
      sqlite3_bind_double(st, 3, static_cast<double>(*f));
    } else {
      const auto& s = std::get<std::string>(value);
      BindText(st, 2, kKindString);
      BindText(st, 3, s);
    }
    ReportWrite(db_->Run(st), "write");
  }
  if (it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
}

void PreferenceStore::DeleteKey(std::string_view key) {
  ++revision_;
  if (db_) {
    BindText(db_->remove, 1, key);
    ReportWrite(db_->Run(db_->remove), "delete");
  }
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void PreferenceStore::DeleteAll() {
  ++revision_;
  if (db_) ReportWrite(db_->Run(db_->removeAll), "delete all");
  values_.clear();
}

// One error line when writes start failing (a full disk would otherwise
// flood the log), and again only after they have recovered.
void PreferenceStore::ReportWrite(bool ok, std::string_view what) {
  if (ok) {
    writeFailing_ = false;
    return;
  }
  if (writeFailing_) return;
  writeFailing_ = true;
  Log::Error("PreferenceStore: " + std::string(what) + " failed on " + path_.string() + ": " +
             sqlite3_errmsg(db_->db) + "; the change is kept in memory only");
}

bool PreferenceStore::Save() {
  if (!db_) return false;
  int rc = sqlite3_wal_checkpoint_v2(db_->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  return rc == SQLITE_OK;
}

bool PreferenceStore::CanOpen(const fs::path& file, std::string* why) {
  std::error_code ec;
  const bool existed = fs::exists(file, ec);
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
  if (rc != SQLITE_OK && why) *why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  sqlite3_close_v2(db);
  if (!existed && IsEmptyFile(file)) fs::remove(file, ec);
  return rc == SQLITE_OK;
}

PreferenceStore& PreferenceStore::Default() {
  World* world = World::Current();
  if (!world) throw std::logic_error("PreferenceStore::Default used with no current World");
  auto& holder = world->Service<DefaultStoreHolder>();
  const uint64_t revision = AppPaths::persistentDataPathRevision();
  if (holder.store && holder.folderRevision == revision) return *holder.store;
  fs::path file = AppPaths::persistentDataPath() / kDefaultFileName;
  if (!holder.store) {
    holder.store = std::make_unique<PreferenceStore>(file);
  } else if (holder.store->path() != file) {
    holder.store->Open(file);  // same object, so references handed out stay valid
  }
  holder.folderRevision = revision;
  return *holder.store;
}

void PreferenceStore::CloseDefault() {
  World* world = World::Current();
  if (!world) return;
  if (auto* holder = world->FindService<DefaultStoreHolder>()) holder->store.reset();
}

}  // namespace engine
