// What the record store asks of a database, so its queries and the schema's
// migrations are written once for SQLite and PostgreSQL: statements with
// numbered parameters ($1, $2, ...) whose values and answers are text.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zemra {

using SqlRow = std::vector<std::optional<std::string>>;

class SqlSession {
 public:
  virtual ~SqlSession() = default;
  virtual std::vector<SqlRow> Query(const std::string& sql, const std::vector<std::string>& params = {}) = 0;
};

// Whether a transaction writes: SQLite lets readers run beside the one writer.
enum class Access { kRead, kWrite };

class SqlDatabase {
 public:
  virtual ~SqlDatabase() = default;
  // Runs work in one transaction that keeps all of it or nothing; throws
  // StoreUnavailable when the database cannot answer now. A transaction that
  // lost a race to another server's is run again.
  virtual void Transact(Access access, const std::function<void(SqlSession&)>& work) = 0;
  // The column type of a table's own increasing id.
  virtual std::string IdColumn() const = 0;
  // The statement that makes other servers wait while one migrates the
  // schema; empty where the transaction itself already does.
  virtual std::string SchemaLock() const = 0;
};

}  // namespace zemra
