#pragma once
// PreferenceStore: a small key-value store for settings and light progress.
//
// Storage: one SQLite file (journal_mode=WAL, synchronous=NORMAL) with the
// table prefs(key TEXT PRIMARY KEY, kind TEXT, value) and user_version 1.
// Every row is read into an in-memory map at open; Get* and HasKey read only
// the map. Each SetInt/SetFloat/SetString/DeleteKey/DeleteAll updates the
// map and writes through at once in its own statement with bound parameters,
// so a process that is killed right after a Set* loses nothing. A Set* of the
// value a key already holds writes nothing. Save()
// checkpoints the write-ahead log into the main file (call it on pause/quit);
// it is not needed for safety.
//
// Values are int32, float or UTF-8 text, and a key holds one kind at a time.
// Reading a key as another kind than it holds gives the default (an int is
// not silently read as a float). Setting a key to another kind replaces it.
//
// Damaged files: a file that cannot be opened, fails PRAGMA quick_check (a
// damaged page, also one that lost rows), is an SQLite file of another shape,
// or is empty where it held the store when it was last closed (closing leaves
// the marker "<name>.filled" beside a file that holds the store) is renamed
// to "<name>.corrupt-<UTC yyyymmddThhmmssZ>" (its -wal file goes along, so a
// stale log cannot be replayed onto the fresh file) and a fresh store starts.
// Exactly one error line is logged for it.
//
// One writer per file: the store holds flock(LOCK_EX) on "<file>.lock" for as
// long as it is open. Another process (or a second store on the same file in
// this process) that cannot take the lock logs one error and works read-only:
// it starts from a snapshot of the file's rows, and its own changes stay in
// memory and are lost when it closes. Nothing it does can damage the file.
// A lock file that cannot be made (a read-only data folder, anything else in
// its place) is taken the same way: the stored rows are read, nothing is
// written, and one error line says that changes will not be saved.
// If the folder cannot be made, or the file cannot be opened for writing
// under the lock, the store also works in memory (isPersistent() is false).
//
// Main thread only: the store does no locking of its own.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class PreferenceStore {
 public:
  using Value = std::variant<int32_t, float, std::string>;
  // The default store's file in the data folder.
  static constexpr const char* kDefaultFileName = "prefs.sqlite";

  // A store in memory only (nothing is written).
  PreferenceStore();
  explicit PreferenceStore(const std::filesystem::path& file);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // Closes any open file, then opens `file` (creating it and its folder).
  // Returns true when changes will be written to the file.
  bool Open(const std::filesystem::path& file);
  // Checkpoints, closes the file and releases the lock. The map is kept.
  void Close();

  int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  // The text under `key`; nothing when the key is absent or holds another kind
  // (for callers whose default is "no text" rather than a fallback text).
  std::optional<std::string> FindString(std::string_view key) const;
  bool HasKey(std::string_view key) const;
  std::vector<std::string> Keys() const;

  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Moves the write-ahead log into the main file. False when not persistent.
  bool Save();

  // A number that changes whenever a value changes or another file opens, so
  // a reader can keep what it made of a value (a parsed text) while it holds.
  uint64_t revision() const { return revision_; }

  // Changes reach the file.
  bool isPersistent() const;
  // Another holder has the file, or its lock cannot be made: changes stay in memory.
  bool isReadOnly() const { return readOnly_; }
  // This store holds the file's single-writer lock: no other process works
  // on this data folder as its writer (sweeping its leftovers is safe).
  bool holdsWriterLock() const { return holdsLock_; }
  const std::filesystem::path& path() const { return path_; }

  // Whether SQLite can open a store at `file` (a path too long for it, or a
  // folder it may not use, cannot), checked without opening the store: no
  // lock, no check, no error line, and nothing left behind that was not
  // there. False with the reason in `why`.
  static bool CanOpen(const std::filesystem::path& file, std::string* why = nullptr);

  // The current world's store at AppPaths::persistentDataPath()/"prefs.sqlite",
  // opened on first use (and reopened if the data folder has moved since).
  // Throws std::logic_error when there is no current world.
  static PreferenceStore& Default();
  // Closes the current world's default store (tests; the next Default() reopens).
  static void CloseDefault();

 private:
  struct Db;

  void Put(std::string_view key, Value value);
  void ReportWrite(bool ok, std::string_view what);
  bool OpenWritable(std::string* failure, bool* damaged);
  void StartReadOnly(const std::string& why);
  void LoadSnapshotReadOnly();
  bool LoadSnapshot(const std::string& name, int flags);
  bool MoveAside(const std::string& reason);

  std::filesystem::path path_;
  std::map<std::string, Value, std::less<>> values_;
  std::unique_ptr<Db> db_;
  int lockFd_ = -1;
  bool readOnly_ = false;
  bool holdsLock_ = false;
  bool writeFailing_ = false;
  uint64_t revision_ = 0;
};

}  // namespace engine
