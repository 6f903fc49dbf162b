/*
 * Keeps records, backups of unreadable records and preferences in one SQLite database. Open tries
 * the file, moves it aside and starts a new one if it is not a usable database, and otherwise
 * falls back to a database in memory. Prepare sets up the schema and a fixed set of cached
 * statements, which the later calls bind, step and reset through Use. Outside a group a single
 * write commits by itself; between BeginGroup and CommitGroup the same statements join the open
 * transaction.
 */
#include "engine/storage/SqliteSaveStore.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <system_error>

#include <sqlite3.h>

#include "engine/log/Debug.h"
#include "engine/storage/RecordText.h"
#include "engine/time/DateTime.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Journal and sync settings, measured on the development machine (ext4 on a virtual disk,
// 500 saves of a 12 KB record): WAL + synchronous=FULL took about 330 us per save (one fsync of
// the log per commit), WAL + synchronous=NORMAL about 30 us. NORMAL is chosen: in WAL mode a
// commit is atomic either way, and a crash or kill of the game loses nothing that was committed;
// only a power cut or OS crash may roll back the last commits since the previous checkpoint,
// and even then the database stays consistent. The game saves its player record several times
// within one frame, so the tenfold cost of FULL is not worth that.
constexpr const char* kPragmas = "PRAGMA synchronous=NORMAL;";

// The value column of preferences has no declared type, so SQLite converts nothing and an int, a
// float and a text come back as the kind they were bound as. GetPreference relies on this.
// AUTOINCREMENT keeps backup ids from being reused after a row is deleted.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS records ("
    "  key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL, saved_at TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS records_backup ("
    "  id INTEGER PRIMARY KEY AUTOINCREMENT, key TEXT NOT NULL, value BLOB,"
    "  reason TEXT NOT NULL, moved_at TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value);";

// The difference decides what happens to the file: NotADatabase makes Open rename it and start
// anew, while Failed (locked, read-only, no access) leaves it in place.
enum class OpenOutcome { Ok, NotADatabase, Failed };

bool IsNotADatabase(int rc) {
  // Extended result codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779,
  // and 779 & 0xff is 11, SQLITE_CORRUPT.
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Resets a cached statement when a call is done with it.
class Use {
 public:
  explicit Use(sqlite3_stmt* s) : s_(s) {}
  ~Use() {
    // A stepped SELECT that is not reset keeps its read transaction open, and a statement must be
    // reset before it can be bound again. Clearing the bindings drops the copies of the bound
    // text.
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;
  sqlite3_stmt* operator*() const { return s_; }

 private:
  sqlite3_stmt* s_;
};

void BindText(sqlite3_stmt* s, int i, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes at once; callers pass temporaries that are gone
  // before the statement is stepped. The explicit length keeps embedded zero bytes.
  sqlite3_bind_text(s, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnBytes(sqlite3_stmt* s, int i) {
  // The pointer is fetched before the length, since the length refers to the converted value. NULL
  // and a zero-length blob both give a null pointer, hence the empty string.
  const void* p = sqlite3_column_blob(s, i);
  const int n = sqlite3_column_bytes(s, i);
  return p ? std::string(static_cast<const char*>(p), static_cast<size_t>(n)) : std::string();
}

std::string AsideName(const std::string& path) {
  const DateTime now = DateTime::UtcNow();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02dT%02d%02d%02dZ", now.Year(), now.Month(), now.Day(), now.Hour(),
                now.Minute(), now.Second());
  std::string name = path + ".unreadable-" + stamp;
  std::error_code ec;
  // A second file moved aside within the same second gets "-2", the next "-3". If the existence
  // check itself fails it answers false, which ends the loop.
  for (int n = 2; fs::exists(name, ec); ++n) name = path + ".unreadable-" + stamp + "-" + std::to_string(n);
  return name;
}

}  // namespace

// A null db means that no database could be opened; the store's calls test for it before they
// touch a statement.
struct SqliteSaveStore::Impl {
  sqlite3* db = nullptr;
  std::string path;
  bool persistent = false;
  std::string openError;
  sqlite3_stmt* save = nullptr;
  sqlite3_stmt* load = nullptr;
  sqlite3_stmt* addBackup = nullptr;
  sqlite3_stmt* removeRecord = nullptr;
  sqlite3_stmt* listBackups = nullptr;
  sqlite3_stmt* setPreference = nullptr;
  sqlite3_stmt* getPreference = nullptr;

  // SQLite leaves the handle null when it could not allocate it, so there is no connection to ask
  // for a message.
  std::string Error() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

  void Close() {
    // Statements are finalized before the connection closes. Finalizing or closing null does
    // nothing, and the pointers are nulled, so Close can run again and TryOpen can reuse this
    // object.
    for (sqlite3_stmt** s : {&save, &load, &addBackup, &removeRecord, &listBackups, &setPreference, &getPreference}) {
      sqlite3_finalize(*s);
      *s = nullptr;
    }
    sqlite3_close_v2(db);
    db = nullptr;
  }

  bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

  // The first column of the first row of a query; rc receives the failing result code.
  std::optional<std::string> QueryText(const char* sql, int& rc) {
    sqlite3_stmt* s = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    std::optional<std::string> out;
    if (rc == SQLITE_OK) {
      rc = sqlite3_step(s);
      if (rc == SQLITE_ROW) out = ColumnBytes(s, 0);
      // A row and an empty result both count as success; an empty result leaves the returned
      // optional empty.
      if (rc == SQLITE_ROW || rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_finalize(s);
    return out;
  }

  OpenOutcome TryOpen(const std::string& file, std::string& error) {
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
      // Read before Close, which drops the handle that holds the message. A failed open can still
      // return a handle, so it has to be closed.
      error = Error();
      Close();
      return OpenOutcome::Failed;
    }
    // Waits up to 2000 ms for another connection's lock before a call gives up with SQLITE_BUSY.
    sqlite3_busy_timeout(db, 2000);
    auto outcome = Prepare(rc, error);
    if (outcome != OpenOutcome::Ok) Close();
    return outcome;
  }

  OpenOutcome Prepare(int& rc, std::string& error) {
    auto fail = [&](int code) {
      error = Error();
      return IsNotADatabase(code) ? OpenOutcome::NotADatabase : OpenOutcome::Failed;
    };
    // SQLite opens files lazily, so a file that is not a database is first noticed here rather
    // than in sqlite3_open_v2. The mode it answers is ignored: a database in memory cannot use WAL
    // and still passes.
    QueryText("PRAGMA journal_mode=WAL", rc);
    if (rc != SQLITE_OK) return fail(rc);
    const auto check = QueryText("PRAGMA quick_check", rc);
    if (rc != SQLITE_OK) return fail(rc);
    // The check reports damage as rows of text with a successful result code, so the text has to
    // be compared as well.
    if (check && *check != "ok") {
      error = "integrity check: " + *check;
      return OpenOutcome::NotADatabase;
    }
    if (sqlite3_exec(db, kPragmas, nullptr, nullptr, nullptr) != SQLITE_OK) return fail(sqlite3_errcode(db));
    if (sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) return fail(sqlite3_errcode(db));
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&save,
         "INSERT INTO records(key, value, saved_at) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET value = excluded.value, saved_at = excluded.saved_at"},
        {&load, "SELECT value FROM records WHERE key = ?1"},
        {&addBackup, "INSERT INTO records_backup(key, value, reason, moved_at) VALUES(?1, ?2, ?3, ?4)"},
        {&removeRecord, "DELETE FROM records WHERE key = ?1"},
        {&listBackups, "SELECT id, key, value, reason, moved_at FROM records_backup ORDER BY id"},
        {&setPreference,
         "INSERT INTO preferences(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
        {&getPreference, "SELECT value FROM preferences WHERE key = ?1"},
    };
    // Prepared after the schema has run, because preparing fails while a table does not exist.
    for (const auto& [stmt, sql] : statements)
      if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) != SQLITE_OK)
        return fail(sqlite3_errcode(db));
    // A database that opens but cannot be written (a read-only file or folder) would keep every
    // save of the run in nothing: try one write, and undo it.
    if (sqlite3_db_readonly(db, "main") == 1) {
      error = "the database is read-only";
      return OpenOutcome::Failed;
    }
    // BEGIN IMMEDIATE takes the write lock straight away, and the insert is skipped if that fails.
    const bool wrote = Exec("BEGIN IMMEDIATE") &&
                       Exec("INSERT OR REPLACE INTO preferences(key, value) VALUES('.write-check', 1)");
    // The message is taken before ROLLBACK, which would replace it with its own result.
    if (!wrote) error = "it cannot be written: " + Error();
    Exec("ROLLBACK");
    if (!wrote) return OpenOutcome::Failed;
    return OpenOutcome::Ok;
  }
};

SqliteSaveStore::SqliteSaveStore() : impl_(std::make_unique<Impl>()) {}

SqliteSaveStore::~SqliteSaveStore() { impl_->Close(); }

// Returns a store even when the file cannot be used; callers tell the cases apart with
// persistent() and openError().
std::shared_ptr<SqliteSaveStore> SqliteSaveStore::Open(const std::string& path) {
  std::shared_ptr<SqliteSaveStore> store(new SqliteSaveStore());
  Impl& impl = *store->impl_;
  impl.path = path;
  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  // A bare file name has no parent, and there is nothing to create. A failure is not reported here
  // but added to the message if opening fails too.
  if (!parent.empty()) fs::create_directories(parent, ec);

  std::string error;
  OpenOutcome outcome = impl.TryOpen(path, error);
  if (outcome != OpenOutcome::Ok && ec) error += " (its folder could not be made: " + ec.message() + ")";
  if (outcome == OpenOutcome::NotADatabase) {
    const std::string aside = AsideName(path);
    // TryOpen has already closed the connection, so the file is no longer held open by this store.
    fs::rename(path, aside, ec);
    if (ec) {
      error += "; renaming it aside failed: " + ec.message();
    } else {
      // The log may hold commits not yet copied into the main file, so it travels with it under
      // the matching name; left behind, it would sit beside the new database. The -shm file is
      // just an index into the log and can be rebuilt.
      if (fs::exists(path + "-wal")) fs::rename(path + "-wal", aside + "-wal", ec);
      fs::remove(path + "-shm", ec);
      Debug::LogError("Save store: '" + path + "' is not a readable save database (" + error + "); it was moved to '" +
                      aside + "' and a new one was created");
      outcome = impl.TryOpen(path, error);
    }
  }
  if (outcome == OpenOutcome::Ok) {
    impl.persistent = true;
    return store;
  }
  // Kept before the attempt in memory, which may overwrite error. persistent stays false, and
  // OpenPersistent checks that.
  impl.openError = error;
  Debug::LogError("Save store: cannot open '" + path + "' (" + error + "); saves are kept in memory for this run only");
  if (impl.TryOpen(":memory:", error) != OpenOutcome::Ok)
    Debug::LogError("Save store: cannot even open a database in memory (" + error + "); nothing will be saved");
  return store;
}

const std::string& SqliteSaveStore::path() const { return impl_->path; }

bool SqliteSaveStore::persistent() const { return impl_->persistent; }

const std::string& SqliteSaveStore::openError() const { return impl_->openError; }

bool SqliteSaveStore::Save(const std::string& key, const nlohmann::json& value) {
  std::string reason;
  if (!record_text::CheckSavable(key, value, reason)) {
    Debug::LogError("Save store: refused to save '" + key + "': " + reason);
    return false;
  }
  if (!impl_->db) return false;
  Use s(impl_->save);
  BindText(*s, 1, key);
  BindText(*s, 2, record_text::Dump(key, value));
  BindText(*s, 3, DateTime::UtcNow().ToString());
  if (sqlite3_step(*s) != SQLITE_DONE) {
    Debug::LogError("Save store: could not save '" + key + "': " + impl_->Error());
    return false;
  }
  return true;
}

std::optional<nlohmann::json> SqliteSaveStore::Load(const std::string& key) {
  if (!impl_->db) return std::nullopt;
  std::string bytes;
  {
    // The inner block resets the SELECT before MoveToBackup deletes the same row. The bytes are
    // copied out first because the column's memory does not outlive the reset.
    Use s(impl_->load);
    BindText(*s, 1, key);
    const int rc = sqlite3_step(*s);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
      Debug::LogError("Save store: could not read '" + key + "': " + impl_->Error());
      return std::nullopt;
    }
    bytes = ColumnBytes(*s, 0);
  }
  std::string reason;
  if (auto value = record_text::Parse(bytes, reason)) return value;
  long long id = 0;
  if (MoveToBackup(key, bytes, reason, id))
    Debug::LogError("Save store: the stored value of '" + key + "' could not be read (" + reason +
                    "); it is kept as backup #" + std::to_string(id) + " and the game starts it afresh");
  else
    Debug::LogError("Save store: the stored value of '" + key + "' could not be read (" + reason +
                    ") nor moved aside (" + impl_->Error() + "); it stays in place");
  return std::nullopt;
}

bool SqliteSaveStore::MoveToBackup(const std::string& key, const std::string& bytes, const std::string& reason,
                                   long long& id) {
  // A savepoint nests inside a group as well as standing alone: copy and delete go together.
  if (!impl_->Exec("SAVEPOINT move_to_backup")) return false;
  bool ok = false;
  {
    Use add(impl_->addBackup);
    BindText(*add, 1, key);
    // Bound as a blob so that the unreadable bytes are kept exactly, whatever their encoding.
    sqlite3_bind_blob(*add, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    BindText(*add, 3, reason);
    BindText(*add, 4, DateTime::UtcNow().ToString());
    ok = sqlite3_step(*add) == SQLITE_DONE;
    // The id column is the table's rowid, so this is the new backup's number. It has meaning only
    // when the insert succeeded, and Load uses it only then.
    id = sqlite3_last_insert_rowid(impl_->db);
  }
  if (ok) {
    Use remove(impl_->removeRecord);
    BindText(*remove, 1, key);
    ok = sqlite3_step(*remove) == SQLITE_DONE;
  }
  // ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE follows in both
  // cases. Outside a group RELEASE commits; inside one the change still depends on the outer
  // transaction.
  if (!ok) impl_->Exec("ROLLBACK TO move_to_backup");
  impl_->Exec("RELEASE move_to_backup");
  return ok;
}

std::vector<SaveBackup> SqliteSaveStore::Backups() {
  std::vector<SaveBackup> out;
  if (!impl_->db) return out;
  Use s(impl_->listBackups);
  // The column numbers follow the SELECT list, which is in the order of SaveBackup's fields.
  while (sqlite3_step(*s) == SQLITE_ROW)
    out.push_back({sqlite3_column_int64(*s, 0), ColumnBytes(*s, 1), ColumnBytes(*s, 2), ColumnBytes(*s, 3),
                   ColumnBytes(*s, 4)});
  return out;
}

bool SqliteSaveStore::SetPreference(const std::string& key, const PreferenceValue& value) {
  if (!record_text::AcceptPreference(key, value)) return false;
  if (!impl_->db) return false;
  Use s(impl_->setPreference);
  BindText(*s, 1, key);
  if (const int* i = std::get_if<int>(&value))
    sqlite3_bind_int(*s, 2, *i);
  else if (const float* f = std::get_if<float>(&value))
    sqlite3_bind_double(*s, 2, *f);
  else
    BindText(*s, 2, std::get<std::string>(value));
  if (sqlite3_step(*s) != SQLITE_DONE) {
    Debug::LogError("Preferences: could not store '" + key + "': " + impl_->Error());
    return false;
  }
  return true;
}

std::optional<PreferenceValue> SqliteSaveStore::GetPreference(const std::string& key) {
  if (!impl_->db) return std::nullopt;
  Use s(impl_->getPreference);
  BindText(*s, 1, key);
  if (sqlite3_step(*s) != SQLITE_ROW) return std::nullopt;
  // The stored type is what tells the kinds apart. A float was widened to double when written, so
  // narrowing it gives back the same value.
  switch (sqlite3_column_type(*s, 0)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 v = sqlite3_column_int64(*s, 0);
      // Clamped rather than wrapped: a stored 3000000000 reads as 2147483647.
      return static_cast<int>(v < INT_MIN ? INT_MIN : (v > INT_MAX ? INT_MAX : v));
    }
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(*s, 0));
    case SQLITE_TEXT: return ColumnBytes(*s, 0);
    default:
      Debug::LogWarning("Preferences: '" + key + "' holds neither a number nor text; its default is used");
      return std::nullopt;
  }
}

void SqliteSaveStore::BeginGroup() {
  // IMMEDIATE takes the write lock at the start, so a busy database shows here and not at the
  // group's first save.
  if (impl_->db && !impl_->Exec("BEGIN IMMEDIATE"))
    Debug::LogError("Save store: could not begin a group of saves: " + impl_->Error());
}

bool SqliteSaveStore::CommitGroup() {
  if (!impl_->db) return false;
  if (sqlite3_get_autocommit(impl_->db)) return true;
  if (impl_->Exec("COMMIT")) return true;
  Debug::LogError("Save store: a group of saves could not be written and was undone: " + impl_->Error());
  // A failed COMMIT can leave the transaction open; without this the next BEGIN would fail.
  impl_->Exec("ROLLBACK");
  return false;
}

void SqliteSaveStore::RollbackGroup() {
  // SQLite rolls a transaction back by itself after some errors. Autocommit is then on again and
  // there is nothing left to undo.
  if (impl_->db && !sqlite3_get_autocommit(impl_->db)) impl_->Exec("ROLLBACK");
}

}  // namespace engine
