// The record store's database on a PostgreSQL server, which several record
// servers on several machines can share.
#pragma once

#include <memory>
#include <string>

#include "server/sql_database.h"

namespace zemra {

// Connects to the postgresql:// address; throws StoreUnavailable when it cannot.
std::unique_ptr<SqlDatabase> OpenPostgresDatabase(const std::string& address);

}  // namespace zemra
