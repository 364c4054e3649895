#pragma once
// Result screen tests: the battle screens and the two result screens loaded, the end message fed
// to the battle manager as the server sends it and handed to the result screen,
// one level table (100 experience per level), and the battle's finishes counted.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/catch/fight_catch_ports.h"
#include "battle/ui/fight_ui.h"
#include "battle/ui/fight_ui_test_support.h"
#include "battle/ui/result/fight_finish_change_petlv_ui.h"
#include "battle/ui/result/fight_result_ui.h"
#include "config/tables/character_config.h"
#include "config/tables/pet_config.h"
#include "net/protocol_tools.h"
#include "ui/widgets/star_show_ctrl.h"

namespace fight_result_test {

class FightResultTest : public fight_ui_test::FightUITest {
 protected:
  static constexpr std::uint64_t kSelf = 7;
  void SetUp() override {
    FightUITest::SetUp();
    StarShowCtrl::RegisterTemplateComponent();
    fightUI = Loaded<FightUI>();
    resultUI = Loaded<FightResultUI>();
    changeUI = Loaded<FightFinishChangePetlvUI>();
    // The end show's own call is left out: each test hands the message to the screen itself.
    FightCatchPorts::Instance().showFightResult = [](const pb::FightFinished&) {};
    FightMgr::Instance().OnFinishedAction.Add([this](FightRoom*, const pb::FightFinished&) { ++finishes; });
    FillLevels();
  }
  // The level table of species 11's levelling rate: 100 experience for each level below 100.
  static void FillLevels() {
    const PetConfig* species = PetConfigMgr::Instance().GetConfig(11);
    ASSERT_NE(species, nullptr);
    std::string exp = "0";
    for (int lv = 1; lv <= 100; ++lv) exp += lv < 100 ? ";100" : ";0";
    ConfigUtility::FilleConfig<uint32_t, LevelConfig>(Tsv({"MonsterType", "Exp"}, {{std::to_string(species->LevelingRate), exp}}),
                                                      LevelConfigMgr::Instance().config, "Level");
  }
  void TearDown() override {
    FightCatchPorts::Instance().showFightResult = nullptr;
    FightUITest::TearDown();
  }
  // A one-against-one room of that type: the player's lead (id 101, species 11) and the other
  // side's pet (900).
  FightRoom& Start(std::uint32_t type, std::uint32_t teamSize = 1) {
    std::vector<pb::FightPet> pets;
    for (std::uint32_t bag = 1; bag <= teamSize; ++bag) pets.push_back(fight_test::Pet(kSelf, bag, 100 + bag));
    const std::uint64_t other = type > 99 ? 8 : fight_test::kWild;
    pets.push_back(fight_test::Pet(other, 1, 900, 14));
    FightRoom& room = Room(fight_test::Begin(type, fight_test::Camp({{1, kSelf}}, {{1, 1}}), fight_test::Camp({{1, other}}, {{1, 1}}), pets),
                           kSelf);
    room.Init();
    return room;
  }
  static pb::FightFinished Finished(std::uint32_t result) {
    pb::FightFinished f;
    f.set_fightresult(result);
    f.set_starnumber(0);
    f.set_isoffline(false);
    f.set_issurrender(false);
    return f;
  }
  // The end message held by the battle manager as the server pushes it, then handed to the screen
  // as the end show does.
  void End(const pb::FightFinished& f) {
    std::int32_t length = 0;
    FightMgr::Instance().OnFightFinished(ProtocolTools::ToByteArray(0, f, length).value());
    resultUI->ShowUI(f);
    Frames(1);
  }
  static pb::MsgPetAddExpTotalInfo Gain(std::uint64_t pet, std::uint32_t fromLv, std::uint32_t fromExp, std::uint32_t toLv,
                                        std::uint32_t toExp) {
    pb::MsgPetAddExpTotalInfo g;
    g.set_petid(pet);
    g.mutable_changeinfo()->set_fromlv(fromLv);
    g.mutable_changeinfo()->set_fromexp(fromExp);
    g.mutable_changeinfo()->set_tolv(toLv);
    g.mutable_changeinfo()->set_toexp(toExp);
    return g;
  }
  static bool Active(const engine::GameObject* go) { return go != nullptr && go->activeSelf(); }
  engine::GameObject* Child(const char* path) const { return EngineExtends::FindChildWithPath(resultUI->GetParentGO(), path); }

  FightUI* fightUI = nullptr;
  FightResultUI* resultUI = nullptr;
  FightFinishChangePetlvUI* changeUI = nullptr;
  int finishes = 0;
};

}  // namespace fight_result_test
