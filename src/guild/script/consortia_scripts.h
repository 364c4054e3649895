#pragma once
// The script types of the guild and of the script-driven modes as the compiled client sees them: one accessor per type, each over
// its script singleton (ScriptSingleton) and answering the empty account's value (not joined,
// level 0, no name, place 0, no record) whenever the script or the method is missing. The screens
// are reached through the screen manager first, so asking one creates its script screen.
// Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/loop/singleton.h"
#include "engine/script/script_value.h"
#include "guild/script/script_singleton.h"
#include "proto/detective.pb.h"
#include "proto/guild.pb.h"
#include "proto/guild_economy.pb.h"

namespace engine {
class UISprite;
}
class ICommonPvpRankUIHandler;

class ConsortiaMgrScript : public Singleton<ConsortiaMgrScript> {
 public:
  bool IsJoinedConsortia() { return s.Bool("IsJoinedConsortia"); }
  // The same answer, none (logged once) while the script has no such singleton or method: a
  // go-to tells a missing guild script apart from a player without a guild.
  std::optional<bool> FindJoinedConsortia();
  // None without a guild and until the guild's information is known.
  std::optional<pb::MsgConsortiaBaseInfo> GetConsortiaBaseInfo() { return s.Record<pb::MsgConsortiaBaseInfo>("GetConsortiaBaseInfo"); }
  std::int32_t GetConsortiaLv() { return static_cast<std::int32_t>(s.Integer("GetConsortiaLv")); }
  // The empty text without a guild.
  std::string GetConsortiaName() { return s.Text("GetConsortiaName"); }
  // The guild's id and the player's office; 0 without a guild.
  std::uint64_t GetConsortiaId() { return static_cast<std::uint64_t>(s.Integer("GetConsortiaId")); }
  std::uint32_t GetDuty() { return static_cast<std::uint32_t>(s.Integer("GetDuty")); }

 private:
  ScriptSingleton s{"ConsortiaMgr"};
};

class ConsortiaMemberModuleScript : public Singleton<ConsortiaMemberModuleScript> {
 public:
  std::optional<pb::MsgConsortiaMemberItemInfo> GetMember(std::uint64_t playerId);
  // Every member in the guild's order; empty without a guild.
  pb::MsgConsortiaMemberListSync GetMemberList() {
    return s.Record<pb::MsgConsortiaMemberListSync>("GetMemberList").value_or(pb::MsgConsortiaMemberListSync());
  }

 private:
  ScriptSingleton s{"ConsortiaMemberModule"};
};

class ConsortiaCommonModuleScript : public Singleton<ConsortiaCommonModuleScript> {
 public:
  bool IsJoinConsortia() { return s.Bool("IsJoinConsortia"); }

 private:
  ScriptSingleton s{"ConsortiaCommonModule"};
};

class ConsortiaProxyModuleScript : public Singleton<ConsortiaProxyModuleScript> {
 public:
  // Whether the script took the request.
  bool GetConsortiaInfoReq(std::uint64_t consortiaId);

 private:
  ScriptSingleton s{"ConsortiaProxyModule"};
};

// The guild chat as the script keeps it, in the server's order.
class ConsortiaChatModuleScript : public Singleton<ConsortiaChatModuleScript> {
 public:
  // None without a guild and before the first entry.
  std::optional<pb::MsgConsortiaChatItem> GetLast() { return s.Record<pb::MsgConsortiaChatItem>("GetLast"); }

 private:
  ScriptSingleton s{"ConsortiaChatModule"};
};

// The guild's funds and red packets as the script keeps them from the server's pushes.
class ConsortiaEconomyModuleScript : public Singleton<ConsortiaEconomyModuleScript> {
 public:
  std::uint64_t GetFunds() { return static_cast<std::uint64_t>(s.Integer("GetFunds")); }
  // The last share taken: -1 before any take, 0 for a refused one.
  std::int64_t GetLastTaken() { return s.Integer("GetLastTaken"); }
  std::uint32_t GetPacketCount() { return static_cast<std::uint32_t>(s.Integer("GetPacketCount")); }
  // None before the first packet.
  std::optional<pb::MsgConsortiaRPGivePocketInfo> GetLatestPacket() {
    return s.Record<pb::MsgConsortiaRPGivePocketInfo>("GetLatestPacket");
  }
  std::uint32_t GetLatestTakerCount() { return static_cast<std::uint32_t>(s.Integer("GetLatestTakerCount")); }

 private:
  ScriptSingleton s{"ConsortiaEconomyModule"};
};

class ConsortiaQuestModuleScript : public Singleton<ConsortiaQuestModuleScript> {
 public:
  // The script's quest object, nil when there is none.
  engine::script::Value GetQuestInfo(std::uint32_t questId);

 private:
  ScriptSingleton s{"ConsortiaQuestModule"};
};

class ConsortiaGymModuleScript : public Singleton<ConsortiaGymModuleScript> {
 public:
  std::uint32_t GetPlayerRankIndex() { return static_cast<std::uint32_t>(s.Integer("GetPlayerRankIndex")); }
  std::uint32_t GetPlayerRankPoint() { return static_cast<std::uint32_t>(s.Integer("GetPlayerRankPoint")); }

 private:
  ScriptSingleton s{"ConsortiaGymModule"};
};

class ConsortiaBossConfigMgrScript : public Singleton<ConsortiaBossConfigMgrScript> {
 public:
  // The rounds of the boss's battle (its row's CombatRound); none without the row or the field.
  std::optional<std::int32_t> GetCombatRound(std::uint32_t bossId);

 private:
  ScriptSingleton s{"ConsortiaBossConfigMgr"};
};

class LendaryComeMgrScript : public Singleton<LendaryComeMgrScript> {
 public:
  std::uint32_t GetPlayerRankIndex() { return static_cast<std::uint32_t>(s.Integer("GetPlayerRankIndex")); }
  std::uint32_t GetPlayerDamage() { return static_cast<std::uint32_t>(s.Integer("GetPlayerDamage")); }
  // Asks the server to fight the legendary pet of the species; whether the script's method ran.
  bool GotoReq(std::uint32_t petCfgId);

 private:
  ScriptSingleton s{"LendaryComeMgr"};
};

class FixManagerScript : public Singleton<FixManagerScript> {
 public:
  // Whether the script opened the function's screen.
  bool OpenUIByFunctionTokenType(std::int32_t functionTokenType);

 private:
  ScriptSingleton s{"FixManager"};
};

class DetectiveModuleScript : public Singleton<DetectiveModuleScript> {
 public:
  // The quest slots as the server last pushed them; none before the first push.
  std::optional<pb::MsgDetectiveQuestSync> GetQuestInfo() { return s.Record<pb::MsgDetectiveQuestSync>("GetQuestInfo"); }

 private:
  ScriptSingleton s{"DetectiveModule"};
};

// The script screens the go-to buttons open: the guild's and those of the script-driven modes.
enum class eConsortiaScreen : std::int32_t {
  eCS_Info = 0,        // ConsortiaUI on its "Info" tab
  eCS_Donation = 1,    // ConsortiaDonationUI
  eCS_ForestBattle = 2,
  eCS_Detective = 3,
  eCS_HonorPvp = 4,    // HonorPvpUI
  eCS_AttrTrial = 5,   // AttrTrialUI
};

// The script screens the compiled client opens: one lookup of each screen's script singleton,
// a miss logged once; false when the script has no such screen or method.
class ConsortiaScreensScript : public Singleton<ConsortiaScreensScript> {
 public:
  // ConsortiaUI on its tab (a member of eConsortiaTabType, "Info" unless told).
  bool ShowConsortiaTab(const std::string& tab = "Info");
  bool ShowDonation();
  bool ShowForestBattle();
  bool ShowDetective();
  bool ShowHonorPvp();
  bool ShowAttrTrial();
  bool Show(eConsortiaScreen screen);
  // The screen's script type ("ConsortiaUI", "ConsortiaDonationUI", ...).
  static const char* TypeName(eConsortiaScreen screen);

 private:
  bool Screen(ScriptSingleton& screen, const char* method, std::span<const engine::script::Value> args);

  ScriptSingleton consortiaUI{"ConsortiaUI"};
  ScriptSingleton donationUI{"ConsortiaDonationUI"};
  ScriptSingleton forestBattleUI{"ForestBattleUI"};
  ScriptSingleton detectiveUI{"DetectiveUI"};
  ScriptSingleton honorPvpUI{"HonorPvpUI"};
  ScriptSingleton attrTrialUI{"AttrTrialUI"};
};

// The static ConsortiaTool.
class ConsortiaToolScript {
 public:
  // Whether the script entered the guild; false without the script or its method.
  static bool EnterConsorita();
  // The office's name; the empty text without the script.
  static std::string GetDutyString(std::uint32_t duty);
  static bool SetDadgeIcon(engine::UISprite* sprite, std::int32_t badge);
  static void GetConsortiaHonor(const pb::MsgConsortiaBaseInfo& info);
};

// The rank screen's two script list handlers, made by name.
class ConsortiaRankHandlers {
 public:
  static constexpr const char* kGym = "ConsortiaGymRankUIHandler";
  static constexpr const char* kLendaryDamager = "LendaryDamagerRankUIHandler";
  // The new script handler, null (logged once) when the script has no such type.
  static std::unique_ptr<ICommonPvpRankUIHandler> Create(const char* type, std::span<const engine::script::Value> args);
};
