#pragma once
// The play commands' view of the running client: the screen manager's open screens, the stage
// manager's stage, the scene object manager's objects, the loaded scene's navigation mesh and the
// pet store (its pets with the attributes the pet maths computes, and its requests, as the pet
// screens call them), the bag (its items, and the use and hold actions as its buttons call them)
// and purchases through the SDK logic.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "play/play_runner.h"

class ClientPlayWorld final : public IPlayWorld {
 public:
  // What `dev` presents before each command, for a server that takes developer commands only from
  // the client it started (empty: nothing is presented).
  explicit ClientPlayWorld(std::string developerToken_ = {}) : developerToken(std::move(developerToken_)) {}
  ~ClientPlayWorld() override;
  std::vector<std::string> OpenScreens() override;
  engine::GameObject* ScreenRoot(const std::string& name) override;
  std::optional<std::string> OpenScreen(const std::string& name, std::optional<std::int32_t> tab = std::nullopt) override;
  std::optional<bool> InStage(const std::string& name) override;
  std::optional<std::vector<std::string>> SceneObjects(const std::string& kind) override;
  std::optional<std::string> CurrentScene() override;
  std::optional<engine::GameObject*> SceneObjectNode(const std::string& kind, std::uint32_t id) override;
  std::vector<engine::Vector3> NavPath(engine::Vector2 from, engine::Vector2 to) override;
  std::vector<std::string> Pets() override;
  std::vector<std::string> Npcs() override;
  std::vector<std::string> Quests() override;
  std::vector<std::string> Achievements() override;
  std::vector<std::string> NpcFight(std::uint32_t _npcCfgId) override;
  std::string QuestGo(std::uint32_t _questId) override;
  std::optional<std::string> PetRequest(const std::vector<std::string>& args) override;
  std::vector<std::string> PetInfo(std::uint32_t container, std::uint32_t pos, std::string& error) override;
  bool PetRequestAnswered() override;
  std::vector<std::string> Items() override;
  std::vector<std::string> Currency() override;
  std::vector<std::string> Vip() override;
  std::vector<std::string> Activities() override;
  std::vector<std::string> Stamina(const std::string& kind) override;
  std::vector<std::string> Runes() override;
  std::vector<std::string> Tower() override;
  std::optional<std::string> ItemRequest(const std::vector<std::string>& args) override;
  std::optional<std::string> ItemAnswer() override { return itemAnswer; }
  std::vector<std::string> Daily() override;
  std::vector<std::string> SevenDay() override;
  std::optional<std::string> DailyRequest(const std::vector<std::string>& args) override;
  std::optional<std::string> DailyAnswer() override { return dailyAnswer; }
  // Through the friend search by name (as the friends window searches) and the duel manager.
  std::optional<std::string> DuelInvite(const std::string& name, bool first) override;
  std::optional<std::uint32_t> DuelAnswer() override { return duelInvited ? std::optional<std::uint32_t>(0) : duelCode; }
  std::string DuelCancel() override;
  // The purchase goes through the SDK logic's pay manager; it has reached the SDK once the
  // device's native side holds a new buy envelope.
  std::optional<std::string> Buy(std::uint32_t product) override;
  std::optional<std::string> BuyOutcome(bool& failed) override;
  std::optional<std::string> Pay(bool confirm) override;
  bool IsPayHeld() override;
  bool PurchaseUnderWay() override;
  std::optional<std::string> PayOutcome() override;
  // "at (x, y, z) speed s[ walking], ride <id> <kind>|on foot, animator <true bools>|-".
  // ", camera follows" ends the line of the object the main camera follows.
  std::optional<std::string> Actor(const engine::GameObject& node) override;
  engine::GameObject* PlayerNode() override;
  std::optional<std::int32_t> BlinkRow(const engine::GameObject& node) override;
  std::optional<std::string> WalkTo(engine::Vector2 point, std::int32_t scene) override;
  std::optional<std::string> WalkResult() override { return walkResult; }
  std::string Player() override;
  std::vector<std::string> Replay() override;
  std::string LineUp(std::uint32_t place) override;
  std::vector<std::string> Shows() override;
  std::vector<std::string> Guide() override;
  std::string CacheFile(const std::string& name) override;
  // The zone manager's state; "enter <id>" and "exit" call its requests.
  std::vector<std::string> Zone(const std::vector<std::string>& args) override;
  std::vector<std::string> Gym(const std::vector<std::string>& args) override;
  std::vector<std::string> GoldZone(const std::vector<std::string>& args) override;
  std::vector<std::string> Hunting(const std::vector<std::string>& args) override;
  // The printer of the feature's row in the table of states.
  std::vector<std::string> State(const std::string& feature, bool& refused) override;
  std::vector<std::string> Debug(const std::vector<std::string>& args, bool& refused) override;
  std::vector<std::string> Route(const std::vector<std::string>& args, bool& refused) override;
  std::optional<std::string> RouteReplayResult() override;
  // A drop: the main screen's pick button while that drop is the object the player stands by.
  std::optional<engine::GameObject*> TapButton(const std::string& kind, std::uint32_t id, std::string& why) override;
  // Through the hatching talks' stand-in; each line said as "npc: <line>".
  std::vector<std::string> Talk(const std::vector<std::string>& args, bool& refused) override;
  std::vector<std::string> TalkScreen();
  // The battle manager's current room.
  std::vector<std::string> Fight() override;
  std::string FightAction(const std::vector<std::string>& args, bool& refused) override;
  std::optional<engine::Vector2> OfferThrowBall(std::uint32_t itemId, std::string& why) override;
  std::string ThrownBall() override;
  std::optional<std::string> FightReached(const std::string& state) override;
  std::optional<std::string> DevCommand(const std::string& line) override;

 private:
  // The `state pets` lines: the `pets` lines without the heal, each with its record's digest.
  std::vector<std::string> PetRecords();
  void ListenToPets();
  void ListenToItems();

  struct BuyState {
    std::size_t envelopesBefore = 0;
    bool failed = false;
  };
  std::shared_ptr<BuyState> buy;
  // The order of the latest buy request at the payment sheet, and the line of the payment under
  // way (none while the platform has not answered).
  std::string lastPayOrder;
  std::shared_ptr<std::optional<std::string>> payOutcome;
  bool petAnswered = true;
  std::optional<std::string> walkResult;
  std::uint64_t teamToken = 0;
  std::uint64_t bagToken = 0;
  std::optional<std::string> itemAnswer = std::string();
  std::uint64_t useToken = 0;
  std::uint64_t carryToken = 0;
  std::optional<std::string> dailyAnswer = std::string();
  std::uint64_t dailyTaskToken = 0;
  std::uint64_t dailyBoxToken = 0;
  // `duel invite`: the name searched, the latest answer's code and whether one invitation stood.
  std::string duelName;
  std::optional<std::uint32_t> duelCode;
  bool duelInvited = false;
  std::uint64_t duelSearchToken = 0;
  std::uint64_t duelInviteToken = 0;
  std::uint32_t throwItemId = 0;  // the ball `fight throw` offered
  // The room states switched to since the last `wait fight` ended, one bit per state: a use or end
  // state and the next selection can arrive in one frame, and the wait must still see it passed.
  std::uint64_t fightStateToken = 0;
  std::uint32_t passedFightStates = 0;
  // The pet a `pet release` gives up: its request is answered once the store no longer holds it
  // (a sync of an earlier request may come after the release was sent).
  std::uint64_t releasedPet = 0;
  // Frames `wait fight end` has stood back in the world without the main-scene screens.
  std::int32_t framesHeldBack = 0;
  std::string developerToken;
};
