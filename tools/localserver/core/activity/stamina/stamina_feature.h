#pragma once
// Stamina: each role's power and fatigue, kept per role and resource with the instant the next
// point began accruing, today's purchases and the daily windows taken. Both come back one point
// per restore interval of the role's level row, up to the ceiling, from the server clock alone;
// every read brings the row up to date. A new day (in the server's zone) resets purchases and
// windows. Purchases pay diamonds through the currency ledger in one transaction with the gain. The
// power ceiling and the purchases a day follow the role's VIP level. Friends' gifts add power.
// Runs on the game server's I/O thread.
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "tools/localserver/core/server/server_context.h"
#include "tools/localserver/core/social/friend_stamina.h"

class ServerCurrency;
class ServerVip;
class VipConfig;

enum class StaminaKind : std::uint32_t { Power = 1, Fatigue = 2 };

struct StaminaRow {
  std::uint32_t value = 0;
  // When the point now accruing began; moved to now while at or above the ceiling.
  std::uint32_t anchor = 0;
  std::uint32_t day = 0;
  std::uint32_t buys = 0;
  // Bit (id - 1) set: that window's pick-up is taken today.
  std::uint64_t taken = 0;
};

class ServerStamina {
 public:
  ServerStamina(ServerContext& ctx_, ServerCurrency& currency_, ServerVip& vip_) : ctx(ctx_), currency(currency_), vip(vip_) {}

  // Brought up to date with the clock (a new role starts at its ceiling).
  StaminaRow Get(std::uint64_t role, StaminaKind kind);
  std::uint32_t Ceiling(std::uint64_t role, StaminaKind kind);
  // Seconds until the next point; 0 at or above the ceiling.
  std::uint32_t LeftTime(std::uint64_t role, StaminaKind kind, const StaminaRow& row);
  // Takes n, or refuses (false, nothing changed) when fewer are held. A session given gets the push.
  bool Spend(std::uint64_t role, StaminaKind kind, std::uint32_t n, Session* session);
  void Add(std::uint64_t role, StaminaKind kind, std::uint32_t n, Session* session);
  void Set(std::uint64_t role, StaminaKind kind, std::uint32_t value, Session* session);
  // Adds power while the role is below its level's PowerTopLimit; the refusal otherwise. No push.
  std::optional<std::string> AddPowerBelowTopLimit(std::uint64_t role, std::uint32_t n);
  // Whether power is at or above the level's PowerTopLimit (true without a level row).
  bool AtPowerTopLimit(std::uint64_t role);

  void PushInfo(Session& session, StaminaKind kind);
  void PushWindows(Session& session, StaminaKind kind);
  // Pushes to in-world sessions whose point fell due or whose day turned: only the roles whose next
  // due time came (kept per in-world role, earliest first), so a second costs nothing for the
  // others.
  void Second();
  // The role came into the world with the session, or left it; its due times are kept meanwhile.
  void Entered(Session& session);
  void Left(Session& session);
  // Every in-world role is due at the next second (the day turned).
  void AllDue();
  // The role's ceiling may have changed (its VIP or level): its rows are read again now.
  void CeilingMayHaveChanged(std::uint64_t role);

  void BuyPower(Session& session);
  void BuyFatigue(Session& session);
  void GetFatigue(Session& session, std::uint32_t id, bool useDiamond);
  // A meal of the power table: free inside its hours, for its diamonds once they passed; once a
  // day. Answered by 117005 or 117007, then the windows and the power; a refusal by the power and
  // its windows alone.
  void GetPower(Session& session, std::uint32_t id, bool useDiamond);

  // The current day number and hour in the server's zone.
  std::uint32_t Day() const;
  std::uint32_t Hour() const;

 private:
  // Logs a refused purchase or take and pushes the resource's state in its stead.
  // A refusal's reply type and record.
  using Answer = std::pair<MsgTypes, const google::protobuf::Message*>;
  void Refused(Session& session, StaminaKind kind, const Answer& answer, const char* what, const std::string& why);
  StaminaRow Load(std::uint64_t role, StaminaKind kind, bool* changed);
  void Save(std::uint64_t role, StaminaKind kind, const StaminaRow& row);
  std::uint32_t Interval(std::uint64_t role, StaminaKind kind);
  // The role's VIP row; null when the table lacks its level.
  const VipConfig* VipRow(std::uint64_t role);
  // Takes the diamonds of a purchase through the ledger with its reason, in the caller's
  // transaction; false (nothing taken) when too few are held.
  bool PayDiamonds(std::uint64_t role, std::uint32_t cost, std::string_view reason);

  // Keeps the kind's next due time of an in-world role from the row as it now stands.
  void Schedule(std::uint64_t role, StaminaKind kind, const StaminaRow& row, std::uint32_t ceiling, std::uint32_t interval);

  ServerContext& ctx;
  ServerCurrency& currency;
  ServerVip& vip;

  static constexpr std::uint32_t kNever = ~0u;
  struct InWorld {
    std::uint32_t session = 0;
    // Per kind (Power, Fatigue): when the next point falls due, and the ceiling it was worked out
    // under (a row at that ceiling accrues from the moment the ceiling rose).
    std::uint32_t due[2] = {kNever, kNever};
    std::uint32_t ceiling[2] = {0, 0};
    bool scheduled[2] = {false, false};
    std::uint32_t next = kNever;
  };
  // A grant off the I/O thread reads and schedules too; never held while taking the database's lock.
  std::mutex scheduleMutex;
  std::unordered_map<std::uint64_t, InWorld> inWorld;
  std::set<std::pair<std::uint32_t, std::uint64_t>> dueOrder;
};

// Registers the table ("stamina"), the world-entry pushes, the purchase, meal and pick-up handlers, the
// once-a-second pushes and the developer commands "power <n>" and "fatigue <n>".
ServerStamina& RegisterStaminaFeature(ServerContext& ctx, ServerCurrency& currency, ServerVip& vip);

// The friend service's stamina: a collected gift adds power below the top limit, pushed to the
// role's session once the friend service's transaction committed.
class StaminaFriendGifts final : public FriendStamina {
 public:
  StaminaFriendGifts(ServerContext& ctx_, ServerStamina& stamina_) : ctx(ctx_), stamina(stamina_) {}
  bool Add(std::uint64_t role, std::uint32_t amount) override;
  bool IsAtCap(std::uint64_t role) override { return stamina.AtPowerTopLimit(role); }

 private:
  ServerContext& ctx;
  ServerStamina& stamina;
};
