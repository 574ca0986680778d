// SQLite through its C library: one connection in write-ahead mode, one
// transaction at a time, which is all one file takes anyway.
#include "server/sqlite_database.h"

#include <sqlite3.h>

#include <mutex>
#include <vector>

#include "server/record_store.h"

namespace zemra {
namespace {

// How long a transaction waits for another process's lock before the
// request is answered "try again later".
constexpr int kBusyMilliseconds = 3000;

struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

// The faults of the file and its locks are the database's, not the request's.
[[noreturn]] void Fail(sqlite3* db, int code) {
  const std::string message = std::string("SQLite: ") + sqlite3_errmsg(db);
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PROTOCOL:
    case SQLITE_NOTADB:
      throw StoreUnavailable(message);
    default:
      throw std::runtime_error(message);
  }
}

class SqliteSession final : public SqlSession {
 public:
  explicit SqliteSession(sqlite3* db) : db_(db) {}

  std::vector<SqlRow> Query(const std::string& sql, const std::vector<std::string>& params) override {
    sqlite3_stmt* raw = nullptr;
    if (const int code = sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr); code != SQLITE_OK) {
      Fail(db_, code);
    }
    const std::unique_ptr<sqlite3_stmt, FinalizeStatement> statement(raw);
    // "$1" is a named parameter to SQLite, numbered in the order names first
    // appear, which is their own order in every statement of the store.
    for (std::size_t i = 0; i < params.size(); ++i) {
      sqlite3_bind_text(raw, static_cast<int>(i + 1), params[i].data(), static_cast<int>(params[i].size()), SQLITE_TRANSIENT);
    }
    std::vector<SqlRow> rows;
    for (;;) {
      const int code = sqlite3_step(raw);
      if (code == SQLITE_DONE) break;
      if (code != SQLITE_ROW) Fail(db_, code);
      SqlRow row;
      for (int column = 0; column < sqlite3_column_count(raw); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, column));
        if (text == nullptr) {
          row.emplace_back();
        } else {
          row.emplace_back(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(raw, column))));
        }
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }

 private:
  sqlite3* db_;
};

using Connection = std::unique_ptr<sqlite3, CloseDatabase>;

Connection Open(const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  Connection connection(raw);
  if (code != SQLITE_OK) {
    throw StoreUnavailable("SQLite cannot open " + file.string() + ": " + (raw ? sqlite3_errmsg(raw) : "no memory"));
  }
  sqlite3_busy_timeout(raw, kBusyMilliseconds);
  SqliteSession(raw).Query("PRAGMA foreign_keys = ON", {});
  return connection;
}

// Runs work between BEGIN and COMMIT on the connection, or rolls it back.
void RunTransaction(sqlite3* db, const char* begin, const std::function<void(SqlSession&)>& work) {
  SqliteSession session(db);
  session.Query(begin, {});
  try {
    work(session);
    session.Query("COMMIT", {});
  } catch (...) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// One writer at a time, as SQLite has it; readers on connections of their
// own, which in write-ahead mode read the last commit while a write goes on.
class SqliteDatabase final : public SqlDatabase {
 public:
  explicit SqliteDatabase(std::filesystem::path file) : file_(std::move(file)), writer_(Open(file_)) {
    SqliteSession(writer_.get()).Query("PRAGMA journal_mode = WAL", {});
  }

  void Transact(Access access, const std::function<void(SqlSession&)>& work) override {
    if (access == Access::kWrite) {
      const std::lock_guard lock(writer_mutex_);
      // IMMEDIATE takes the write lock at once, so a transaction never fails
      // halfway for want of it.
      RunTransaction(writer_.get(), "BEGIN IMMEDIATE", work);
      return;
    }
    Connection reader = TakeReader();
    try {
      RunTransaction(reader.get(), "BEGIN", work);
    } catch (...) {
      GiveBack(std::move(reader));
      throw;
    }
    GiveBack(std::move(reader));
  }

  std::string IdColumn() const override { return "INTEGER PRIMARY KEY"; }
  std::string SchemaLock() const override { return {}; }

 private:
  Connection TakeReader() {
    {
      const std::lock_guard lock(readers_mutex_);
      if (!readers_.empty()) {
        Connection reader = std::move(readers_.back());
        readers_.pop_back();
        return reader;
      }
    }
    return Open(file_);
  }

  void GiveBack(Connection reader) {
    const std::lock_guard lock(readers_mutex_);
    readers_.push_back(std::move(reader));
  }

  std::filesystem::path file_;
  Connection writer_;
  std::mutex writer_mutex_;
  std::mutex readers_mutex_;
  std::vector<Connection> readers_;
};

}  // namespace

std::unique_ptr<SqlDatabase> OpenSqliteDatabase(const std::filesystem::path& file) {
  return std::make_unique<SqliteDatabase>(file);
}

}  // namespace zemra
