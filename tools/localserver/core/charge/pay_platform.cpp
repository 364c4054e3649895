/*
 * Turns a payment notification into signed wire text and back. Signed serialises the fields to a
 * JSON string and signs that string; Verify recomputes the signature over the received string
 * before it reads the fields. Both take the key from Secret, which loads it from the database or
 * creates it on first use and then keeps it in memory.
 */
#include "tools/localserver/core/charge/pay_platform.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tools/localserver/core/server/server_db.h"

namespace {

std::string RandomHex(std::size_t bytes) {
  std::string raw(bytes, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1) throw std::runtime_error("no random bytes");
  std::string out;
  // The cast keeps a byte of 0x80 or more from being formatted as a negative number. Each byte
  // gives two digits, so 8 bytes give 16 characters.
  for (const char b : raw) out += fmt::format("{:02x}", static_cast<unsigned char>(b));
  return out;
}

}  // namespace

void PayPlatform::AddMigrations(ServerDb& db) {
  // The CHECK on the primary key limits the table to one row, so there can be only one stored
  // secret.
  db.AddMigration("pay_platform", 1, "CREATE TABLE IF NOT EXISTS pay_platform (id INTEGER PRIMARY KEY CHECK (id = 1), secret TEXT NOT NULL);");
}

const std::string& PayPlatform::Secret() {
  // Held through the database work, so two threads making the first call cannot both insert a
  // secret.
  std::lock_guard guard(mutex);
  if (!secret.empty()) return secret;
  ServerDb::Transaction tx(db);
  {
    ServerDb::Stmt s(db, "SELECT secret FROM pay_platform WHERE id = 1");
    if (s.Step()) secret = s.Text(0);
  }
  if (secret.empty()) {
    const std::string made = RandomHex(32);
    ServerDb::Stmt s(db, "INSERT INTO pay_platform (id, secret) VALUES (1, ?)");
    s.Bind(1, made);
    s.Run();
    tx.Commit();
    // Set only after the commit: if the insert or commit throws, the member stays empty and the
    // next call starts again.
    secret = made;
  }
  return secret;
}

std::string PayPlatform::Sign(const std::string& key, const std::string& payload) {
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(payload.data()), payload.size(), mac,
           &length) == nullptr) {
    throw std::runtime_error("the notification cannot be signed");
  }
  std::string out;
  for (unsigned int i = 0; i < length; ++i) out += fmt::format("{:02x}", mac[i]);
  return out;
}

std::string PayPlatform::NewTransactionId() { return "TX" + RandomHex(8); }

std::string PayPlatform::Signed(const Notification& n) {
  const nlohmann::json body = {{"orderNo", n.orderNo}, {"chargeId", n.chargeId}, {"amount", n.cents}, {"transactionId", n.transactionId}, {"time", n.time}};
  const std::string payload = body.dump();
  return nlohmann::json{{"payload", payload}, {"sign", Sign(Secret(), payload)}}.dump();
}

bool PayPlatform::Verify(const std::string& wire, Notification& out, std::string& reason) {
  // With exceptions off, malformed text gives a discarded value, which is_object then refuses.
  const nlohmann::json outer = nlohmann::json::parse(wire, nullptr, false);
  if (!outer.is_object() || !outer.contains("payload") || !outer["payload"].is_string() || !outer.contains("sign") || !outer["sign"].is_string()) {
    reason = "not a platform notification";
    return false;
  }
  const std::string payload = outer["payload"].get<std::string>();
  const std::string given = outer["sign"].get<std::string>();
  const std::string expected = Sign(Secret(), payload);
  // The sizes must match first, because CRYPTO_memcmp reads the same number of bytes from both.
  if (given.size() != expected.size() || CRYPTO_memcmp(given.data(), expected.data(), expected.size()) != 0) {
    reason = "bad signature";
    return false;
  }
  const nlohmann::json body = nlohmann::json::parse(payload, nullptr, false);
  // Two types are accepted because the parser stores 5 as unsigned and -5 as signed; 5.0 is a
  // float and is refused.
  const auto field = [&body](const char* name, nlohmann::json::value_t a, nlohmann::json::value_t b) {
    return body.is_object() && body.contains(name) && (body[name].type() == a || body[name].type() == b);
  };
  using T = nlohmann::json::value_t;
  if (!field("orderNo", T::string, T::string) || !field("chargeId", T::number_unsigned, T::number_integer) ||
      !field("amount", T::number_unsigned, T::number_integer) || !field("transactionId", T::string, T::string) ||
      !field("time", T::number_unsigned, T::number_integer)) {
    reason = "a signed notification without its fields";
    return false;
  }
  // The caller's notification is untouched until every check has passed.
  out.orderNo = body["orderNo"].get<std::string>();
  out.chargeId = body["chargeId"].get<std::uint32_t>();
  out.cents = body["amount"].get<std::int64_t>();
  out.transactionId = body["transactionId"].get<std::string>();
  out.time = body["time"].get<std::int64_t>();
  return true;
}
