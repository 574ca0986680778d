// The record store over either database: its schema, its migrations and its
// queries, written once.
#pragma once

#include <memory>

#include "server/record_store.h"
#include "server/sql_database.h"

namespace zemra {

// Creates or migrates the schema, then answers from the database.
std::unique_ptr<RecordStore> MakeSqlRecordStore(std::unique_ptr<SqlDatabase> database);

}  // namespace zemra
