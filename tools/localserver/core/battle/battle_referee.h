#pragma once
// The battle referee behind RegisterBattleFeature, one class in parts:
//   battle_referee_encounter.cpp  the encounter and the line-up (who stands on the field)
//   battle_referee_commands.cpp   the commands a side may give and the order they act in
//   battle_referee_round.cpp      the round: skills with their hit and damage, potions
//   battle_referee_effects.cpp    the rule rows: weather, statuses and their rounds, abilities
//                                 and held items
//   battle_referee_catch.cpp      prepared catches, hunting battles and thrown balls
//   battle_referee_finish.cpp     the end: experience, learned skills and rewards
//   battle_referee_player.cpp     battles between two roles: both commands per round, the
//                                 countdown, surrender, a lost connection and the chat picks
// An NPC row may field two pets a side (a double battle): the client commands the pet at position
// 1, the pet beside it acts by the trainer's rule unless it was commanded first, a fainted pet is
// replaced from the bench, the battle ends when a side has none left.
// Each step reads the stored battle and stores it again before it answers. Runs on the game
// server's I/O thread.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/define/fight_define.h"
#include "config/tables/item_config.h"
#include "config/tables/skill_config.h"
#include "pet/pet_define.h"
#include "proto/field_pet.pb.h"
#include "proto/fight.pb.h"
#include "proto/pet.pb.h"
#include "proto/shiny_pet_come.pb.h"
#include "tools/localserver/core/battle/battle_feature.h"
#include "tools/localserver/core/battle/battle_rules.h"
#include "tools/localserver/core/battle/battle_store.h"

namespace battle_referee {

inline constexpr std::uint32_t kCampA = 1;
inline constexpr std::uint32_t kCampB = 2;
inline constexpr std::uint32_t kRoomFieldPet = 1;
inline constexpr std::uint32_t kRoomHunting = 4;
inline constexpr std::uint32_t kRoomPvpLeague = 101;
// The chat picks of a battle: five pictures, then nine phrases.
inline constexpr std::uint32_t kChatPicks = 14;
// Mud raises a hunting battle's catch odds, bait lowers them, within these bounds (percent).
inline constexpr std::uint32_t kMudOdds = 25;
inline constexpr std::uint32_t kBaitOdds = 10;
inline constexpr std::uint32_t kMinOdds = 50;
inline constexpr std::uint32_t kMaxOdds = 200;
inline constexpr std::uint32_t kBattleNormal = 1;
inline constexpr std::uint32_t kOnePerSide = 1;
inline constexpr std::uint32_t kTwoPerSide = 2;
inline constexpr std::uint32_t kStateCommand = 0;
inline constexpr std::uint32_t kStateResolve = 1;
inline constexpr std::uint32_t kStateFinished = 2;
inline constexpr std::uint32_t kChooseSeconds = 30;
// Used when the acting pet has no power points left in any skill.
inline constexpr std::int32_t kFallbackSkill = 1057;
// A won wild battle gives, per level of the wild pet: experience to each team pet that stood on
// the field, experience to the role, and gold.
inline constexpr std::uint32_t kPetExpPerLevel = 30;
inline constexpr std::uint32_t kRoleExpPerLevel = 10;
inline constexpr std::uint32_t kGoldPerLevel = 3;

inline std::uint32_t U(auto e) { return static_cast<std::uint32_t>(e); }

std::string_view CommandName(std::uint32_t type);
// The pet record the maths reads, from a battle pet (the fields both records share).
pb::MsgPetInfo PetInfoOf(const pb::FightPet& p);
pb::FightPet FightPetOf(const pb::MsgPetInfo& i, std::uint64_t owner, std::uint32_t bag);
pb::FightPetChangeInfo EntryOf(const pb::FightPet& p);
pb::FightMsgCampInfo Camp(std::uint64_t player, std::uint32_t bag);
// The camp of one player with a pet at each battle position, the bag indexes in position order.
pb::FightMsgCampInfo Camp(std::uint64_t player, const std::vector<std::uint32_t>& bags);
bool HasPP(const pb::FightPet& p);
pb::FightCommand Command(std::uint32_t type, std::uint32_t target, std::uint32_t param1);

// One command of a round, as the referee carries it out.
struct Action {
  std::uint32_t camp = 0;
  pb::FightCommand command;
  std::int32_t skillId = 0;
  // The slot the skill takes its power point from; 0 for the fallback skill.
  std::uint32_t slot = 0;
  // The battle position of the pet that acts (1 unless a double battle names another).
  std::uint32_t Pos() const { return std::max(1u, command.fightposindex()); }
};

// A battle between two roles while it runs: the stored battle (kept under both roles), and per
// side (0 camp A, 1 camp B) its role, session, the command it gave this round, whether it entered
// the battle scene, whether it picks a replacement, when its countdown runs out and since when its
// connection is away.
struct PlayerRoom {
  std::uint32_t kind = 0;
  std::array<std::uint64_t, 2> roles{};
  std::array<std::uint32_t, 2> sessions{};
  StoredBattle battle;
  std::array<std::optional<Action>, 2> pending{};
  std::array<bool, 2> entered{};
  std::array<bool, 2> choosing{};
  std::array<std::uint32_t, 2> deadline{};
  std::array<std::optional<std::uint32_t>, 2> awaySince{};
  // While the room is entered: the server time by which both sides must be in.
  std::uint32_t enterBy = 0;
};

class Referee {
 public:
  Referee(ServerContext& ctx_, ServerPets& pets_, ServerPetDex& dex_, ServerItems& items_)
      : ctx(ctx_), pets(pets_), dex(dex_), items(items_), store(ctx_.db) {}

  // Encounter and line-up.
  // A walk report with steps whose stored position stands in the pet area: counted, and every so
  // many meet a wild pet of that area.
  void OnAreaReport(Session& session, std::uint32_t scene, std::uint32_t area, std::uint32_t steps);
  // The reason when no battle starts.
  std::optional<std::string> StartWild(Session& session, std::uint32_t species, std::uint32_t level,
                                       std::uint32_t scenePetCfgId);
  // A hunting-zone battle: the role's trainer against one wild pet, no team pet on the field, or
  // with the team as a wild battle.
  std::optional<std::string> StartHunting(Session& session, const HuntingBattle& hunt);
  // An NPC battle (BattleRoad::startNpc): the NPC's pets come in one after another.
  std::optional<std::string> StartNpc(Session& session, const NpcBattle& npc);
  void OnEnter(Session& session);
  void OnEnterWorld(Session& session);
  void OnContinue(Session& session, const pb::MsgFieldPetContinueFightReq& req);

  // Commands.
  void OnCommand(Session& session, const pb::FightUseCommand& req);
  // A surrender or running away from a wild, NPC or hunting battle not yet entered (its client
  // could not stage it): the battle ends with no grant. False when the command is not that.
  bool GiveUpUnstaged(Session& session, const pb::FightUseCommand& req);
  void OnDeathChoose(Session& session, const pb::FightPetDeathChooseReq& req);

  // Catch.
  // A prepared catch: one honey and flutes of distinct traits, each held by the role and taken
  // from it; kept for the next encounter and answered with the same fields. A refusal answers
  // nothing and takes nothing.
  void OnPerfectCatch(Session& session, const pb::MsgPerfectCatchPetUseItemReq& req);

  // Battles between two roles.
  std::optional<std::string> StartPlayer(Session& a, Session& b, std::uint32_t kind, const std::vector<std::uint64_t>& petsA,
                                         const std::vector<std::uint64_t>& petsB);
  // The room the role fights in and its side; null when none.
  PlayerRoom* RoomOf(std::uint64_t role, std::size_t* side = nullptr);
  // Whether the role has a battle open, of any kind.
  bool HasBattle(std::uint64_t role) { return store.Find(role) || RoomOf(role) != nullptr; }
  void OnEmoji(Session& session, const pb::MsgFightSendEmojiReq& req);
  void OnLeave(Session& session);
  // Runs the countdowns and the reconnect grace, and plays a round of each double battle left with
  // no pet at position 1 to command.
  void OnSecond();

  BattleRoad* road = nullptr;

 private:
  // Battles between two roles.
  void PlayerEnter(Session& session, PlayerRoom& room, std::size_t side);
  void PlayerCommand(Session& session, PlayerRoom& room, std::size_t side, const pb::FightCommand& c);
  // False when refused (logged); the caller answers a request's refusal.
  bool PlayerDeathChoose(PlayerRoom& room, std::size_t side, std::uint32_t bag);
  // The side's first skill with power points left, else the fallback skill.
  Action DefaultAction(PlayerRoom& room, std::size_t side);
  void ResolvePlayerRound(PlayerRoom& room);
  void NextPlayerRound(PlayerRoom& room);
  void FinishPlayer(PlayerRoom& room, std::size_t loser, bool surrender, bool offline);
  void SendSide(PlayerRoom& room, std::size_t side, MsgTypes type, const google::protobuf::Message& msg);
  void SendBoth(PlayerRoom& room, MsgTypes type, const google::protobuf::Message& msg);
  void SendPlayerCommandState(PlayerRoom& room, std::size_t side);
  void StoreRoom(PlayerRoom& room);
  static void SetFieldOf(StoredBattle& b, std::uint32_t camp, std::uint32_t bag);
  static bool HasReserve(const StoredBattle& b, std::uint64_t role);

  // Encounter and line-up.
  static bool Alive(const pb::MsgPetInfo& p);
  StoredBattle NewBattle(std::uint64_t role);
  static std::uint64_t Draw(StoredBattle& b);
  std::optional<std::string> Begin(Session& session, StoredBattle battle, std::uint32_t species, std::uint32_t level);
  void SendBegin(Session& session, const StoredBattle& battle);
  void SendCommandState(Session& session, const StoredBattle& battle);
  static void SendState(Session& session, std::uint32_t roomState);
  // The pet of a side by owner and bag index.
  static pb::FightPet* Pet(StoredBattle& b, std::uint64_t owner, std::uint32_t bag);
  static const pb::FightMsgCampInfo& CampOf(const StoredBattle& b, std::uint32_t camp);
  // Battle positions a side has: 1, or 2 in a double battle.
  static std::uint32_t Positions(const StoredBattle& b) { return std::max(1u, b.begin.monsternumbertype()); }
  // The bag index at the battle position; 0 when none stands there.
  static std::uint32_t FieldBag(const StoredBattle& b, std::uint32_t camp, std::uint32_t pos = 1);
  static const pb::FightPet* Field(const StoredBattle& b, std::uint32_t camp, std::uint32_t pos = 1);
  static pb::FightPet* Field(StoredBattle& b, std::uint32_t camp, std::uint32_t pos = 1);
  // The side's pets at their battle positions, in position order.
  static std::vector<const pb::FightPet*> FieldPets(const StoredBattle& b, std::uint32_t camp);
  // Whether the bag index stands at any battle position of the side.
  static bool OnField(const StoredBattle& b, std::uint32_t camp, std::uint32_t bag);
  // Puts the team pet of the bag index at camp A's battle position.
  static void SetField(StoredBattle& b, std::uint32_t bag, std::uint32_t pos = 1);
  // Whether the owner has a pet with hit points left.
  static bool AnyLiving(const StoredBattle& b, std::uint64_t owner);
  // Camp A's positions whose pet fainted while a living pet waits on the bench: the replacements
  // the role is asked for.
  static std::vector<std::uint32_t> ChoicePositions(const StoredBattle& b);
  // Rooms whose end goes to BattleRoad::onNpcEnd: neither a wild nor a hunting battle.
  static bool IsNpcRoom(const StoredBattle& b);
  // The hit points a boss battle's team took from the boss so far.
  static std::uint32_t BossDamage(const StoredBattle& b);
  // Whether a boss battle has played its last round.
  static bool RoundsRunOut(const StoredBattle& b) { return b.roundCap != 0 && b.round >= b.roundCap; }
  // The NPC's next living pet off the field comes in for the fainted one at the battle position (its
  // entry sent); false when none is left.
  bool NextNpcPet(Session& session, StoredBattle& b, std::uint32_t pos = 1);

  // Commands and their order.
  std::optional<Action> PlayerAction(StoredBattle& b, const pb::FightCommand& c, std::string& refusal);
  // A double battle's command for one of the role's fighting pets: kept until the pet at position
  // 1 has one, then the round is played; running away ends the battle at once.
  void DoubleCommand(Session& session, StoredBattle& b, const pb::FightCommand& c);
  // A double battle's round: the commands given, and the trainer's rule for each of the role's
  // fighting pets without one.
  void PlayDoubleRound(Session& session, StoredBattle& b);
  // Whether the role's side has a living pet at position 1, the one its client commands.
  static bool LeadFights(const StoredBattle& b);
  // The wild pet's skills with power points in slot order, one after another. In a double battle
  // the trainer's pet at the position acts by RuleAction.
  Action WildAction(StoredBattle& b, std::uint32_t pos = 1);
  // A double battle's pet acting by itself: its skills with power points in turn by the round, at
  // a living rival drawn from the battle's sequence.
  Action RuleAction(StoredBattle& b, std::uint32_t camp, std::uint32_t pos);
  // The round's actions, the player's and the other side's, in the order they act (the pet
  // tables' scope must be open).
  std::vector<Action> RoundOrder(StoredBattle& b, const std::vector<Action>& mine);
  const ItemConfig* ItemRow(std::uint32_t id) const;
  static bool IsHpPotion(eItemType type);
  // Why a hit-point item cannot go on the team pet at that bag index now; none when it can.
  std::optional<std::string> PotionRefusal(StoredBattle& b, std::uint64_t role, const ItemConfig& item, std::uint32_t bag);

  // The rule rows (battlerule).
  const BattleRules& Rules();
  static void SetWeather(StoredBattle& b, std::uint32_t weather, std::uint32_t rounds);
  static std::uint32_t StatusOf(const StoredBattle& b, const pb::FightPet& p);
  // A field pet's entry in the command state's round, as both kinds of room send it.
  static void AddRoundPet(pb::FightRoundInfo& round, const StoredBattle& b, const pb::FightPet& p);
  // A new battle's field: the weather of its ground, then the abilities of the pets on it.
  void OpenField(StoredBattle& b);
  // The entry of a pet coming onto the field, with what its ability does there.
  pb::FightPetChangeInfo EnterField(StoredBattle& b, const pb::FightPet& p);
  // A round's end on the field: statuses take their hit points and count their rounds down, held
  // items act, the weather counts its rounds down. The pet changes to send.
  std::vector<pb::FightPetChangeInfo> RoundEnd(StoredBattle& b);

  // The round.
  std::uint32_t Attr(ePetValueType type, const pb::FightPet& p);
  pb::FightCommandResult UseSkill(StoredBattle& b, const Action& a);
  void ResolveRound(Session& session, StoredBattle& b, const std::vector<Action>& mine);
  // A double battle after its round: the trainer's fainted pets replaced, then the end, the role's
  // replacements asked for, or the next round.
  void EndDoubleRound(Session& session, StoredBattle& b);
  // The role is asked for a replacement of a fainted pet, the battle stored waiting on it.
  void AskDeathChoice(Session& session, StoredBattle& b);
  // The potion heals the team pet by its row's value (or share of the maximum) and is spent.
  void UsePotion(Session& session, StoredBattle& b, const ItemConfig& item, std::uint32_t bag, pb::FightItemUseResult& out);

  // Catch.
  // The status row of a flute item: a status item whose row is of a shiny, character or
  // individual-value kind; none otherwise.
  const StatusConfig* FluteStatus(std::uint32_t itemId);
  // The traits of a prepared catch on the wild pet: shiny, the nature of the character flute's
  // first parameter, the individual value its first parameter names for the value type of its
  // expiry parameter (at most 31). The preparation is used up.
  void ApplyPreparedCatch(std::uint64_t role, pb::MsgPetInfo& wild);
  // A hunting battle's command: mud and bait move the stored catch odds, a ball is thrown with
  // them, running away ends the battle. The wild pet does not fight back.
  void HuntingCommand(Session& session, StoredBattle& b, const pb::FightCommand& c);
  // A ball at the wild pet: refused outside a field battle, not usable unless it is a ball row held
  // by the role with room for the pet; otherwise caught or not by the catch rule. The ball is
  // taken either way. Returns the caught pet's record.
  std::optional<pb::MsgPetInfo> ThrowBall(Session& session, StoredBattle& b, const pb::FightCommand& c,
                                          pb::FightItemUseResult& out);

  // A hunting battle's end for BattleRoad::onHuntingEnd.
  void HuntingEnded(Session& session, const StoredBattle& b, bool caught, bool won);
  // A hunting-zone battle: of the hunting room, or a wild battle a hunting feature named.
  static bool IsHuntingBattle(const StoredBattle& b) { return b.begin.roomtype() == kRoomHunting || b.huntingKey != 0; }

  // A battle ended without an end: removed, and the hunting or NPC feature that started it told.
  void DropBattle(Session& session, const StoredBattle& b);

  // Finish with experience, learned skills and rewards.
  void Finish(Session& session, StoredBattle& b, ePlayerFightResult result, const pb::MsgPetInfo* caught = nullptr);
  // The wild species' drop: the first pet-area row of it that names one.
  std::optional<std::pair<std::uint32_t, std::uint32_t>> DropOf(std::uint32_t species);
  // Levels the pet by the experience (capped by the role's level) and gives it the level-up
  // skills it reached while a slot is free; the others are offered as needing a replacement.
  static pb::MsgPetAddExpTotalInfo AddPetExp(pb::MsgPetInfo& info, std::uint32_t exp, std::uint32_t roleLevel,
                                             const ConfigTable<int32_t, SkillConfig>& skills);

  ServerContext& ctx;
  ServerPets& pets;
  ServerPetDex& dex;
  ServerItems& items;
  BattleStore store;
  std::vector<std::unique_ptr<PlayerRoom>> rooms;
  // Roles whose double battle waits for a command with no pet at position 1: the next second plays
  // the round.
  std::vector<std::uint64_t> unattended;
};

}  // namespace battle_referee
