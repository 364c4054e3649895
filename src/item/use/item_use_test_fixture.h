/*
 * Gives the item tests a world they can steer from both ends. Table rows are set directly in the
 * config managers, while bag, team and replies come in as received messages and pass through the
 * real managers. One FakePorts object stands behind all the ports, so its log keeps a single order
 * across walk, screens and battle. A test usually adds rows and syncs, starts a use through flow,
 * answers with the kept callbacks and then compares the log and SentUses().
 */
#pragma once
// The fixture of the item-use tests: the bag, the pet store and the use flow on a loopback game
// connection, a few table rows, and fakes for every port of the flow that log what they were
// asked and keep the callbacks, so a test answers as the walk or a picker would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "config/tables/character_config.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "core/services/login_events.h"
#include "item/manager/item_mgr.h"
#include "item/manager/item_test_support.h"
#include "item/use/item_use_mgr.h"
#include "item/use/item_use_ports.h"
#include "login/net_screen_fixture.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_ports.h"
#include "proto/pet.pb.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/redpoint_mgr.h"

namespace item_use_test {

// The text of the tips screen's line (item_use_tip_probe_test.cpp).
std::string ShownTip();

// Logs most requests and keeps the latest callback of each kind; a new request overwrites the one
// before. Callbacks do not run by themselves, so the flow stays waiting until the test calls one.
class FakePorts final : public IItemUseWalkPort,
                        public IItemUseItemScreens,
                        public IItemUsePetScreens,
                        public IItemUseRewardPort,
                        public IItemUseFightPort,
                        public IItemUsePowerPort,
                        public IPetPlayerPort {
 public:
  // Empty until a test sets it, which the flow takes as no player object and so skips the distance
  // check.
  std::optional<engine::Vector3> GetPlayerPosition() override { return position; }
  void WalkToScenePos(std::uint32_t sceneId, engine::Vector3 pos, std::function<void(bool)> done) override {
    Log(fmt::format("walk {} ({}, {}, {})", sceneId, pos.x, pos.y, pos.z));
    walkDone = std::move(done);
  }
  void ShowGiftBagPicker(const ItemConfig& item, std::uint32_t preselect) override {
    Log(fmt::format("gift picker {} {}", item.ID, preselect));
  }
  void ShowExpItemScreen(std::uint32_t petIndex, std::uint32_t itemId) override {
    Log(fmt::format("exp screen {} {}", petIndex, itemId));
  }
  bool IsExpItemScreenVisible() override { return expScreenVisible; }
  void ShowExpItemUseRes(const pb::MsgUseItemRes& res) override { Log(fmt::format("exp screen reply {}", res.itemid())); }
  void ShowPetPicker(bool carry, std::function<void(std::uint32_t)> pick) override {
    Log(carry ? "pet picker carry" : "pet picker use");
    petPick = std::move(pick);
    // Stays true after a pick; only HidePetPicker resets it.
    petPickerVisible = true;
  }
  bool IsPetPickerVisible() override { return petPickerVisible; }
  void HidePetPicker() override {
    Log("hide pet picker");
    petPickerVisible = false;
  }
  void ShowSkillPicker(const pb::MsgPetInfo& pet, std::function<void(std::uint32_t)> pick) override {
    Log(fmt::format("skill picker {}", pet.petobjid()));
    skillPick = std::move(pick);
  }
  // Visible means that a callback is kept. A pick does not drop it, and the battle picker shares
  // the same field, so that one counts as visible too.
  bool IsSkillPickerVisible() override { return static_cast<bool>(skillPick); }
  void HideSkillPicker() override {
    Log("hide skill picker");
    skillPick = nullptr;
  }
  void NewLearnSkill(const pb::MsgPetInfo& pet, const std::vector<pb::MsgPetLearnSkillInfo>& skills) override {
    std::string ids;
    // An "r" after the id marks a skill that needs another one replaced: 103 with the flag set is
    // logged as 103r.
    for (const auto& s : skills) ids += fmt::format(" {}{}", s.skillid(), s.isneedreplace() ? "r" : "");
    Log(fmt::format("new skills of {}:{}", pet.petobjid(), ids));
  }
  void ShowLearnSkill(const pb::MsgPetInfo& pet, std::uint32_t newSkill,
                      std::function<void(std::uint64_t, std::uint32_t, std::uint32_t, std::uint32_t)> slot) override {
    Log(fmt::format("learn skill {} for {}", newSkill, pet.petobjid()));
    learnSlot = std::move(slot);
  }
  void ShowRewardUI(const std::vector<RewardItem>& items) override {
    std::string text = "rewards";
    for (const RewardItem& r : items) text += fmt::format(" {}:{}x{}", static_cast<int>(r.rwdType), r.id, r.number);
    Log(text);
  }
  bool IsInFight() override { return inFight; }
  void UseItemCommand(std::uint32_t itemId, std::uint32_t target, std::uint32_t skill) override {
    Log(fmt::format("fight use {} {} {}", itemId, target, skill));
  }
  bool ShowFightPetSkillPicker(std::uint32_t petIndex, std::function<void(std::uint32_t)> pick) override {
    Log(fmt::format("fight skill picker {}", petIndex));
    skillPick = std::move(pick);
    // This fake finds a fight pet at any position, so the flow's branch for a missing fight pet is
    // not reached through it.
    return true;
  }
  // True lets the stamina item through; a test sets the field to false to act as if the limit were
  // reached.
  bool CheckPlayerPowerLimit() override { return powerBelowLimit; }
  std::uint32_t GetLevel() override { return level; }
  bool CreateFollowPet() override { return false; }
  bool IsHaveMapPetDexReward() override { return false; }

  void Log(std::string line) { log.push_back(std::move(line)); }

  std::optional<engine::Vector3> position;
  bool inFight = false;
  bool powerBelowLimit = true;
  bool expScreenVisible = false;
  bool petPickerVisible = false;
  std::uint32_t level = 1;
  std::function<void(bool)> walkDone;
  std::function<void(std::uint32_t)> petPick;
  std::function<void(std::uint32_t)> skillPick;
  std::function<void(std::uint64_t, std::uint32_t, std::uint32_t, std::uint32_t)> learnSlot;
  std::vector<std::string> log;
};

class ItemUseFixture : public NetScreenFixture {
 protected:
  void SetUp() override {
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    ItemUsePorts& p = ItemUsePorts::Instance();
    // The same object goes into each port, and before the managers start, so none of them runs
    // without its fakes.
    p.walk = fakes;
    p.itemScreens = fakes;
    p.petScreens = fakes;
    p.rewards = fakes;
    p.fight = fakes;
    p.power = fakes;
    PetPorts::Instance().player = fakes;
    RedpointMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    // ItemMgr starts before ItemUseMgr, which subscribes to its reply event during Init.
    ItemMgr::Instance().Init();
    PetMgr::Instance().Init();
    ItemUseMgr::Instance().Init();
    // The two species ids that the tests give to Pet(); a pet of another species would have no
    // row.
    Species(1, "Cinderpup");
    Species(2, "Rillfin");
    // A row for character level 1, the level FakePorts reports by default. Its SpriteMaxLv of 15
    // lies above the level 10 of a pet from Pet().
    PlayerLevel(1, 15);
  }
  // Stops the managers in the reverse order of SetUp, so the use flow can unsubscribe while
  // ItemMgr is still running, and the connection goes last.
  void TearDown() override {
    ItemUseMgr::Instance().Release();
    PetMgr::Instance().Release();
    ItemMgr::Instance().Release();
    CurrencyMgr::Instance().Release();
    RedpointMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }

  // The returned reference is to the row the table shares, so a test can change fields after the
  // call. Calling it again with the same id puts a new row in its place; take the new reference
  // then.
  static ItemConfig& Item(std::uint32_t id, eItemType type, eItemUseType use, const std::string& name = "Thing") {
    auto row = std::make_shared<ItemConfig>();
    row->ID = id;
    row->Name = name;
    row->ItemType = type;
    row->UseType = use;
    ItemConfigMgr::Instance().config.Set(id, row);
    return *row;
  }
  static PetConfig& Species(std::int32_t id, const std::string& name) {
    auto row = std::make_shared<PetConfig>();
    row->ID = id;
    row->Name = name;
    PetConfigMgr::Instance().config.Set(id, row);
    return *row;
  }
  static void PlayerLevel(std::uint32_t lv, std::uint32_t spriteMaxLv) {
    auto row = std::make_shared<CharacterConfig>();
    row->Lv = lv;
    row->SpriteMaxLv = spriteMaxLv;
    CharacterConfigMgr::Instance().config.Set(lv, row);
  }
  static void AbilityRow(std::uint32_t id, const std::string& name) {
    auto row = std::make_shared<PetAbilityConfig>();
    // The table is keyed by the enum type, so the plain number is converted once and the row's ID
    // serves as the key.
    row->ID = static_cast<ePetAbilityType>(id);
    row->Name = name;
    PetAbilityConfigMgr::Instance().config.Set(row->ID, row);
  }
  // Goes in as a server sync, so ItemMgr updates its bag through its normal message path.
  static void Bag(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& items) {
    Receive(MSG_ITEM_SYNC, item_test::ItemSync(items));
  }
  // A pet of species 1 at level 10 with two skills, named so that texts tell pets apart.
  static pb::MsgPetInfo Pet(std::uint64_t id, const std::string& name, std::uint32_t species = 1) {
    pb::MsgPetInfo pet;
    pet.set_petobjid(id);
    pet.set_petcfgid(species);
    pet.set_petname(name);
    pet.set_level(10);
    pet.set_hp(30);
    // Six entries in each list, all equal, so a test that needs one value to stand out must change
    // it itself.
    for (int t = 0; t < 6; ++t) {
      pet.add_individualvalue(20);
      pet.add_effortvalue(8);
    }
    // skillindex counts from 1 but the repeated field from 0: skillinfo(0) is skill 101 and
    // skillinfo(1) is skill 102.
    for (std::uint32_t s = 1; s <= 2; ++s) {
      auto* skill = pet.add_skillinfo();
      skill->set_skillindex(s);
      skill->set_skillid(100 + s);
    }
    // The call alone creates the sub-message, so it counts as present even with all its fields at
    // their defaults.
    pet.mutable_pettraindegreeinfo();
    return pet;
  }
  // Each sync carries one place, so a test calls this once for each pet.
  static void Team(std::uint32_t pos, const pb::MsgPetInfo& pet) {
    pb::MsgTeamPetSync sync;
    auto* e = sync.add_teampetinfos();
    e->set_posindex(pos);
    *e->mutable_petinfo() = pet;
    Receive(MSG_PET_TEAM_INFO_SYNC, sync);
  }
  // Fills the places that a reply naming the bag container reads, apart from the team's places of
  // the same number.
  static void Stored(std::uint32_t pos, const pb::MsgPetInfo& pet) {
    pb::MsgBagPetSync sync;
    auto* e = sync.add_bagpetinfos();
    e->set_posindex(pos);
    *e->mutable_petinfo() = pet;
    Receive(MSG_PET_BAG_INFO_SYNC, sync);
  }
  // Takes the whole way of a server reply: through ItemMgr's event to the use flow and its
  // handlers.
  static void Reply(const pb::MsgUseItemRes& res) { Receive(MSG_USE_ITEM_RES, res); }

  // The use requests sent since the last call, as "item n p1 p2 p3".
  std::vector<std::string> SentUses() {
    std::vector<std::string> uses;
    // TakeSent hands over all waiting frames, and those of other types are dropped here. A test
    // that needs another request, such as a hold, must call TakeSent itself instead.
    for (const SentFrame& f : TakeSent()) {
      if (f.type != MSG_USE_ITEM_REQ) continue;
      const auto req = Parse<pb::MsgUseItemReq>(f);
      uses.push_back(fmt::format("{} {} {} {} {}", req.itemid(), req.itemnumber(), req.param1(), req.param2(), req.param3()));
    }
    return uses;
  }

  // Made anew with each fixture object, so a test starts with an empty log and no callbacks.
  std::shared_ptr<FakePorts> fakes = std::make_shared<FakePorts>();
  // The flow is the shared singleton and outlives the test; Release in TearDown clears its pending
  // use.
  ItemUseMgr& flow = ItemUseMgr::Instance();
};

}  // namespace item_use_test
