// The store --db names: a postgresql:// address, else a SQLite file.
#include <string_view>

#include "server/postgres_database.h"
#include "server/sql_record_store.h"
#include "server/sqlite_database.h"

namespace zemra {

std::unique_ptr<RecordStore> OpenRecordStore(const std::string& db) {
  const std::string_view name = db;
  if (name.starts_with("postgresql://") || name.starts_with("postgres://")) {
    return MakeSqlRecordStore(OpenPostgresDatabase(db));
  }
  return MakeSqlRecordStore(OpenSqliteDatabase(db));
}

}  // namespace zemra
