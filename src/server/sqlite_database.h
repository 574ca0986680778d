// The record store's database in one SQLite file, for one machine.
#pragma once

#include <filesystem>
#include <memory>

#include "server/sql_database.h"

namespace zemra {

// Opens or creates the file; throws StoreUnavailable when it cannot.
std::unique_ptr<SqlDatabase> OpenSqliteDatabase(const std::filesystem::path& file);

}  // namespace zemra
