// PostgreSQL through libpqxx: a connection for each request being answered,
// kept for the next one while it works, dropped when the server went away.
#include "server/postgres_database.h"

#include <chrono>
#include <mutex>
#include <semaphore>

#include <pqxx/pqxx>

#include "server/held_slot.h"
#include "server/record_store.h"

namespace zemra {
namespace {

// A transaction that lost a race (the same key's journeys kept at once on
// two servers, a deadlock) is run again this many times in all.
constexpr int kAttempts = 4;
// Connections a server process opens at most, so that several servers stay
// within the database's max_connections (100 by default); a transaction
// waits this long for one before its request is answered 503.
constexpr std::ptrdiff_t kConnections = 16;
constexpr std::chrono::seconds kConnectionWait{5};

class PostgresSession final : public SqlSession {
 public:
  explicit PostgresSession(pqxx::work& work) : work_(work) {}

  std::vector<SqlRow> Query(const std::string& sql, const std::vector<std::string>& params) override {
    const pqxx::result result = work_.exec_params(sql, pqxx::prepare::make_dynamic_params(params));
    std::vector<SqlRow> rows;
    rows.reserve(result.size());
    for (const auto& found : result) {
      SqlRow row;
      for (const auto& field : found) {
        if (field.is_null()) {
          row.emplace_back();
        } else {
          row.emplace_back(std::string(field.c_str(), field.size()));
        }
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }

 private:
  pqxx::work& work_;
};

// Classes of SQLSTATE that are the database's state, not the request's:
// connection (08), resources such as a full disk (53), the administrator's
// shutdown (57), the system (58), and a lock not granted (55P03).
bool DatabaseState(const std::string& state) {
  const std::string kind = state.substr(0, 2);
  return kind == "08" || kind == "53" || kind == "57" || kind == "58" || state == "55P03";
}

class PostgresDatabase final : public SqlDatabase {
 public:
  explicit PostgresDatabase(std::string address) : address_(std::move(address)) { Release(Acquire()); }

  void Transact(Access, const std::function<void(SqlSession&)>& work) override {
    const HeldSlot lease(leases_, leases_.try_acquire_for(kConnectionWait));
    if (!lease.Held()) throw StoreUnavailable("PostgreSQL: every connection of this server is busy");
    for (int attempt = 1;; ++attempt) {
      std::unique_ptr<pqxx::connection> connection = Acquire();
      try {
        pqxx::work transaction(*connection);
        PostgresSession session(transaction);
        work(session);
        transaction.commit();
        Release(std::move(connection));
        return;
      } catch (const pqxx::broken_connection& error) {
        // The connections kept from before a restart of the database are all
        // gone: once more on a new one before the request is turned away.
        DropIdle();
        if (attempt >= 2) throw StoreUnavailable(std::string("PostgreSQL: ") + error.what());
      } catch (const pqxx::in_doubt_error& error) {
        throw StoreUnavailable(std::string("PostgreSQL: ") + error.what());
      } catch (const pqxx::transaction_rollback& error) {
        Release(std::move(connection));
        if (attempt == kAttempts) throw StoreUnavailable(std::string("PostgreSQL: ") + error.what());
      } catch (const pqxx::unique_violation& error) {
        Release(std::move(connection));
        if (attempt == kAttempts) throw;
      } catch (const pqxx::sql_error& error) {
        if (DatabaseState(error.sqlstate())) throw StoreUnavailable(std::string("PostgreSQL: ") + error.what());
        Release(std::move(connection));
        throw;
      }
    }
  }

  std::string IdColumn() const override { return "BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY"; }
  // Servers starting together migrate one after another.
  std::string SchemaLock() const override { return "SELECT pg_advisory_xact_lock(6161616)"; }

 private:
  std::unique_ptr<pqxx::connection> Acquire() {
    {
      const std::lock_guard lock(mutex_);
      if (!idle_.empty()) {
        std::unique_ptr<pqxx::connection> connection = std::move(idle_.back());
        idle_.pop_back();
        if (connection->is_open()) return connection;
      }
    }
    try {
      return std::make_unique<pqxx::connection>(address_);
    } catch (const pqxx::broken_connection& error) {
      throw StoreUnavailable(std::string("PostgreSQL: ") + error.what());
    }
  }

  void DropIdle() {
    const std::lock_guard lock(mutex_);
    idle_.clear();
  }

  void Release(std::unique_ptr<pqxx::connection> connection) {
    const std::lock_guard lock(mutex_);
    idle_.push_back(std::move(connection));
  }

  std::string address_;
  // Held for a transaction's whole length: no more connections are open than these.
  std::counting_semaphore<kConnections> leases_{kConnections};
  std::mutex mutex_;
  std::vector<std::unique_ptr<pqxx::connection>> idle_;
};

}  // namespace

std::unique_ptr<SqlDatabase> OpenPostgresDatabase(const std::string& address) {
  return std::make_unique<PostgresDatabase>(address);
}

}  // namespace zemra
