#pragma once
// The stand-in of the payment platform: the person at the payment sheet confirms an order at its
// confirm address, and the platform sends the backend a notification signed with its own secret
// (HMAC-SHA256). The secret is made at random on first use and kept in the server's database; it
// never leaves the server. Any thread.
#include <cstdint>
#include <mutex>
#include <string>

class ServerDb;

class PayPlatform {
 public:
  // What the platform says was paid.
  struct Notification {
    std::string orderNo;
    std::uint32_t chargeId = 0;
    std::int64_t cents = 0;
    std::string transactionId;
    std::int64_t time = 0;
  };

  explicit PayPlatform(ServerDb& db_) : db(db_) {}
  static void AddMigrations(ServerDb& db);

  // The wire text of a notification: {"payload": <JSON text>, "sign": <hex HMAC of the payload>}.
  std::string Signed(const Notification& n);
  // The notification a wire text carries when its signature is the platform's (constant-time
  // compare); false for anything else, with the reason.
  bool Verify(const std::string& wire, Notification& out, std::string& reason);
  static std::string Sign(const std::string& secret, const std::string& payload);
  static std::string NewTransactionId();

 private:
  const std::string& Secret();

  ServerDb& db;
  std::mutex mutex;
  std::string secret;
};
