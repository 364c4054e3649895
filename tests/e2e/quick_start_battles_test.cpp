// The quick start's battles: wild battles from the grass and the developer command, balls, the command
// panels, hunting, and what a won battle stores.
#include "tests/e2e/quick_start_fixture.h"

namespace {

using namespace quick_start_e2e;

// The battle play file: the walk through the route's grass meets a wild pet, one skill is chosen
// by hand, the rest is fought automatically, and the client comes back to the route with the
// starter's hit points as the battle left them and its experience raised.
TEST_F(QuickStartTest, TheBattlePlayFileFightsAWildPetAndReturnsToTheRoute) {
  StartClient();
  std::optional<std::pair<std::uint64_t, std::uint32_t>> shown;
  // The first battle's end: the one the heal follows.
  FightMgr::Instance().OnFinishedAction.Add([&](FightRoom* room, const pb::FightFinished&) {
    if (shown) return;
    const PetInfo* lead = room->GetPlayerCamp()->GetPetInfoByFightPos(1);
    shown = std::pair{lead->GetPetID(), lead->GetHP()};
  });
  // The caught pets, which the file releases at its end.
  std::vector<pb::MsgPetInfo> newPets;
  PetMgr::Instance().OnGetNewPetAction.Add([&newPets](const pb::MsgPetInfo& pet) {
    if (pet.catchballid() != 0) newPets.push_back(pet);
  });
  // Without the world file: its double battle draws from the role's sequence the wild battles here
  // would draw from, and the third battle's wild pet must hurt the starter.
  ASSERT_EQ(Play({"start-up.play", "first-run.play", "battle.play"}, 40000), PlayRunner::Status::Finished)
      << error << "\n" << Joined(played);
  const auto battleFile = std::find(played.begin(), played.end(), "> dev fightlead 14");
  ASSERT_NE(battleFile, played.end());
  const auto fight = std::find(battleFile, played.end(), "> fight");
  ASSERT_NE(fight, played.end());
  EXPECT_TRUE((fight + 1)->starts_with("fight eFRT_FieldPet eFRS_SelectCommand round 1")) << *(fight + 1);
  // The battle screen of the first command phase: both plates at full hit points in the green
  // band, the wild side's ball row hidden, the starter's skills with their power points.
  const auto screen = std::find_if(fight, played.end(), [](const std::string& l) { return l.starts_with("FightUI "); });
  ASSERT_NE(screen, played.end()) << Joined(played);
  EXPECT_TRUE(screen->starts_with("FightUI shown commands shown balls shown/hidden ballback hidden caught hidden round hidden"))
      << *screen;
  for (const char* side : {"  plate 1 shown name ", "  plate 2 shown name "}) {
    const auto plate = std::find_if(screen, played.end(), [&](const std::string& l) { return l.starts_with(side); });
    ASSERT_NE(plate, played.end()) << side;
    EXPECT_TRUE(plate->ends_with("band XueTiao_Lv")) << *plate;
  }
  const auto tree = std::find(fight, played.end(), "> tree FightUI/BottomRightContainer/SkillContainer");
  ASSERT_NE(tree, played.end());
  const auto pp = std::find_if(tree, played.end(), [](const std::string& l) { return l.find("NumberLabel [label \"") != std::string::npos; });
  ASSERT_NE(pp, played.end()) << Joined(played);
  // The first round played as two skill performances, the starter's and the wild pet's, each with
  // its steps at the template's times and its end with the battle's callback.
  const auto replay = std::find(tree, played.end(), "> replay");
  ASSERT_NE(replay, played.end()) << Joined(played);
  std::vector<std::string> sides;
  int finished = 0;
  int steps = 0;
  for (auto it = replay + 1; it != played.end() && !it->starts_with("> "); ++it) {
    if (it->starts_with("performance skill_")) sides.push_back(it->find("(our side)") != std::string::npos ? "our" : "other");
    if (*it == "performance finished, 1 callbacks") ++finished;
    if (it->starts_with("  ")) {
      ++steps;
      // "  0.40-1.22 EffectSkillPerformance on [...]: ...": an authored time, finished no earlier.
      const std::string start = it->substr(2, 4);
      EXPECT_GE(std::stof(it->substr(7, 4)), std::stof(start)) << *it;
      EXPECT_NE(std::string("0.00 0.10 0.20 0.40 0.60").find(start), std::string::npos) << *it;
    }
  }
  std::sort(sides.begin(), sides.end());
  EXPECT_EQ(sides, (std::vector<std::string>{"other", "our"})) << Joined(played);
  EXPECT_EQ(finished, 2) << Joined(played);
  EXPECT_GE(steps, 6) << Joined(played);
  EXPECT_TRUE(std::any_of(replay, played.end(), [](const std::string& l) {
    return l.find("PetBodyMoveSkillPerformance on [") != std::string::npos && l.find("trigger ") != std::string::npos;
  })) << Joined(played);
  // The skill button's round, then round 2 with the wild pet hurt.
  const auto click = std::find(tree, played.end(), "> click FightUI/BottomRightContainer/SkillContainer/Skill1");
  ASSERT_NE(click, played.end()) << Joined(played);
  const auto next = std::find(click, played.end(), "> fight");
  ASSERT_NE(next, played.end());
  EXPECT_TRUE((next + 1)->starts_with("fight eFRT_FieldPet eFRS_SelectCommand round 2")) << *(next + 1);
  const auto wildHp = [&](std::vector<std::string>::const_iterator from) {
    const auto plate = std::find_if(from, played.cend(), [](const std::string& l) { return l.starts_with("  plate 2 "); });
    return plate != played.cend() ? plate->substr(plate->find(" hp ")) : std::string("(none)");
  };
  EXPECT_NE(wildHp(fight), wildHp(next)) << Joined(played);
  // The speed button: X2 at 1.9 with the month-card hint.
  const auto speed = std::find(next, played.end(), "> click FightUI/TopLeftContainer/SpeedButton");
  ASSERT_NE(speed, played.end());
  const auto speedLine = std::find_if(speed, played.end(), [](const std::string& l) { return l.starts_with("  speed "); });
  ASSERT_NE(speedLine, played.end());
  EXPECT_TRUE(speedLine->starts_with("  speed X2 scale 1.90")) << *speedLine;
  const auto hints = std::find(speed, played.end(), "> tree HintsUI if open");
  ASSERT_NE(hints, played.end());
  EXPECT_NE(std::find_if(hints, played.end(), [](const std::string& l) { return l.find("unlocks speed X3") != std::string::npos; }),
            played.end()) << Joined(played);
  // Holding a skill button shows the skill tip with its name until the button is let go.
  const auto skillTip = std::find(speed, played.end(), "> tree FightSkillPressUI/Container");
  ASSERT_NE(skillTip, played.end()) << Joined(played);
  EXPECT_TRUE((skillTip + 1) != played.end() && *(skillTip + 1) == "Container") << Joined(played);
  const auto tipName = std::find_if(skillTip, played.end(), [](const std::string& l) { return l.starts_with("  NameLabel [label \""); });
  ASSERT_NE(tipName, played.end());
  EXPECT_NE(*tipName, "  NameLabel [label \"\"]");
  const auto tipOpen = std::find(road.begin(), road.end(), "open FightSkillPressUI");
  ASSERT_NE(tipOpen, road.end()) << Joined(road);
  EXPECT_NE(std::find(tipOpen, road.end(), "close FightSkillPressUI"), road.end()) << Joined(road);
  // The pet list holds no pet: the only team pet stands on the field.
  const auto petList = std::find(speed, played.end(), "> tree FightUI/BottomRightContainer/PetContainer/PetScrollView/Grid");
  ASSERT_NE(petList, played.end());
  EXPECT_EQ(*(petList + 1), "Grid") << Joined(played);
  const auto firstButton = std::find_if(petList, played.end(), [](const std::string& l) { return l.starts_with("  PetButton1"); });
  ASSERT_NE(firstButton, played.end()) << Joined(played);
  EXPECT_NE(firstButton->find("not hittable"), std::string::npos) << *firstButton;
  // The steps act: the hit effect at the wild pet's point, the caster's body trigger, the target's
  // tint back to white, the camera's trigger mirrored for the wild pet's performance, the shake, the
  // fly and the scene hidden and shown again.
  const auto sawStep = [&](const std::string& kind, const std::string& what) {
    return std::any_of(replay, played.end(), [&](const std::string& l) {
      return l.find(kind + " on [") != std::string::npos && l.find(what) != std::string::npos;
    });
  };
  EXPECT_TRUE(sawStep("EffectSkillPerformance", "/EffectPos/Hit")) << Joined(played);
  EXPECT_TRUE(sawStep("PetBodyMoveSkillPerformance", "trigger Attack on the body animator of")) << Joined(played);
  EXPECT_TRUE(sawStep("PetColorSkillPerformance", "; white at ")) << Joined(played);
  EXPECT_TRUE(sawStep("CameraMoveSkillPerformance", "camera trigger SkillZoom_Reverse")) << Joined(played);
  EXPECT_TRUE(sawStep("CameraShakeSkillPerformance", "camera shake ended")) << Joined(played);
  EXPECT_TRUE(sawStep("FlyEffectSkillPerformance", "; arrived")) << Joined(played);
  EXPECT_TRUE(sawStep("NoShowSceneSkillPerformance", "scene shown")) << Joined(played);
  EXPECT_TRUE(Contains(played, "fight: auto on"));
  // The road prints each command sent and each result received.
  EXPECT_GE(std::count(road.begin(), road.end(), "sent battle command"), 2) << Joined(road);
  EXPECT_GE(std::count(road.begin(), road.end(), "received battle command result"), 2) << Joined(road);
  EXPECT_TRUE(Contains(played, "fight end: back in the world")) << Joined(played);
  // The won battle's result: the level step first, with the six values and their gains, then the
  // NPC panel with the starter's slot at its final level and the grid of experience, gold and the
  // wild pet's drop, in that order.
  const auto values = std::find(battleFile, played.end(), "> tree FightFinishChangePetlvUI/PetValueContainer if open");
  ASSERT_NE(values, played.end()) << Joined(played);
  // The first value's row: its name, then its gain.
  const std::vector<std::string> valueRows = Answer(values, played.end());
  const auto hpName = std::find(valueRows.begin(), valueRows.end(), "    NameLabel [label \"HP\"]");
  ASSERT_NE(hpName, valueRows.end()) << Joined(valueRows);
  EXPECT_TRUE(Next(valueRows.begin(), valueRows.end(), "    NameLabel ") == hpName) << Joined(valueRows);
  const auto hpGain = Next(hpName, valueRows.end(), "    AddValueLabel ");
  ASSERT_NE(hpGain, valueRows.end()) << Joined(valueRows);
  EXPECT_TRUE(hpGain->starts_with("    AddValueLabel [label \"+")) << *hpGain;
  const auto panel = std::find(values, played.end(), "> tree FightResultUI/SuccessContainer/Container/NPCContainer");
  ASSERT_NE(panel, played.end()) << Joined(played);
  const auto panelEnd = std::find_if(panel + 1, played.end(), [](const std::string& l) { return l.starts_with("> "); });
  const std::vector<std::string> panelLines(panel + 1, panelEnd);
  const auto line = [&](const std::string& text) { return std::find(panelLines.begin(), panelLines.end(), text) != panelLines.end(); };
  EXPECT_TRUE(line("    StarSprite1 [sprite \"Star\"]")) << Joined(panelLines);
  EXPECT_TRUE(line("      LvUpSprite [sprite \"Mark\"]")) << Joined(panelLines);
  std::vector<std::string> cells;
  for (auto it = panelLines.begin(); it != panelLines.end(); ++it) {
    if (it->starts_with("        0") && it + 2 < panelLines.end()) cells.push_back(it->substr(8, 3) + " " + *(it + 2));
  }
  ASSERT_EQ(cells.size(), 3u) << Joined(panelLines);
  EXPECT_EQ(cells[0].substr(0, 4), "000 ");
  EXPECT_NE(cells[0].find("\"Exp\""), std::string::npos) << cells[0];
  EXPECT_NE(cells[1].find("\"Gold\""), std::string::npos) << cells[1];
  EXPECT_EQ(cells[2].substr(0, 4), "002 ");
  // A press of next while the star shows does nothing: the panel was still there 90 frames later.
  const auto early = std::find(values, panel, "> click FightResultUI/NextButton");
  EXPECT_NE(early, panel) << Joined(played);
  // On the route after the battles, then home by the flight that ends the file.
  const auto fly = std::find(played.rbegin(), played.rend(), "> click MiniMapUI/_Content/MapButton");
  ASSERT_NE(fly, played.rend()) << Joined(played);
  const auto scene = std::find(fly, played.rend(), "> scene");
  ASSERT_NE(scene, played.rend());
  EXPECT_EQ(*(scene - 1), "scene 102 Fernleaf Path Scene_Fernleaf");
  const auto home = std::find(played.rbegin(), fly, "> scene");
  ASSERT_NE(home, fly) << Joined(played);
  EXPECT_EQ(*(home - 1), "scene 101 Town Scene_Town");
  ASSERT_TRUE(shown);
  const PetInfoPtr stored = PetMgr::Instance().GetTeamPetInfoByPetId(shown->first);
  ASSERT_NE(stored, nullptr);
  EXPECT_GT(stored->level(), 5u);
  // The three team listings: as the battle left the team, after the free heal, after the heal
  // asked again within the interval.
  std::vector<std::string> teams;
  const auto secondBattle = std::find(battleFile, played.end(), "> fight ball 100003");
  for (auto it = std::find(battleFile, secondBattle, "> pets"); it != secondBattle;
       it = std::find(it + 1, secondBattle, "> pets")) {
    if (it + 1 != secondBattle && (it + 1)->starts_with("team 1:")) teams.push_back(*(it + 1));
  }
  ASSERT_GE(teams.size(), 3u) << Joined(played);
  const std::string hurt = teams[teams.size() - 3], healed = teams[teams.size() - 2];
  EXPECT_NE(hurt.find(" hp " + std::to_string(shown->second) + "/"), std::string::npos) << hurt;
  const std::uint32_t maxHp = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, *stored);
  ASSERT_LT(shown->second, maxHp) << "the battle left the starter unhurt";
  EXPECT_NE(healed.find(" hp " + std::to_string(maxHp) + "/" + std::to_string(maxHp) + " "), std::string::npos) << healed;
  for (const auto& skill : stored->skillinfo()) EXPECT_EQ(skill.curentpp(), skill.maxpp()) << skill.skillid();
  EXPECT_EQ(teams.back(), healed);
  EXPECT_TRUE(Contains(played, "heal: not free yet")) << Joined(played);
  EXPECT_TRUE(Contains(played, "> click ShortcutUI/Container/FuncContainer/HealContainer/HealButton")) << Joined(played);
  // Back on the route in the grass, the grass hint lists the area's two pets.
  const auto hint = std::find(battleFile, played.end(), "> tree GrassHintUI/Container/NewScrollView/Grid");
  ASSERT_NE(hint, played.end()) << Joined(played);
  const auto hintEnd = std::find_if(hint + 1, played.end(), [](const std::string& l) { return l.starts_with("> "); });
  EXPECT_EQ(std::count_if(hint + 1, hintEnd, [](const std::string& l) {
              return l.size() > 2 && l.starts_with("  ") && std::isdigit(static_cast<unsigned char>(l[2])) &&
                     l.find("(inactive)") == std::string::npos;
            }), 2) << Joined(played);
  // The second battle is won by the ball from the battle bag: the caught-pet screen shows the
  // wild pet, and the pet joins the team behind the starter.
  const auto ball = std::find(battleFile, played.end(), "> fight ball 100003");
  ASSERT_NE(ball, played.end());
  EXPECT_EQ(*(ball + 1), "fight: ball 100003 used");
  ASSERT_EQ(newPets.size(), 2u) << Joined(played);
  const pb::MsgPetInfo* caught = &newPets[0];
  EXPECT_EQ(caught->catchballid(), 100003u);
  const auto catchTree = std::find(ball, played.end(), "> tree FightCatchPetUI");
  ASSERT_NE(catchTree, played.end());
  const auto shows = [&](const std::string& text) {
    return std::find_if(catchTree, played.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }) != played.end();
  };
  EXPECT_TRUE(shows("[label \"" + std::to_string(caught->level()) + "\"]")) << Joined(played);
  for (const std::uint32_t value : caught->individualvalue()) EXPECT_TRUE(shows("[label \"" + std::to_string(value) + "\"]")) << value;
  const auto pets = std::find(std::find(battleFile, played.end(), "> fight ball 100003"), played.end(), "> pets");
  ASSERT_NE(pets, played.end());
  const std::vector<std::string> afterCatch = Answer(pets, played.end());
  const auto second = Next(afterCatch.begin(), afterCatch.end(), "team 2: ");
  ASSERT_NE(second, afterCatch.end()) << Joined(played);
  EXPECT_TRUE(second->starts_with("team 2: id " + std::to_string(caught->petobjid()))) << Joined(played);
  // Back from the first battle the fight-power tip shows the old value and the gain in green.
  const auto tip = std::find(battleFile, played.end(), "> tree FightPowerTipUI/TipContainer if open");
  ASSERT_NE(tip, played.end()) << Joined(played);
  const auto tipEnd = std::find_if(tip + 1, played.end(), [](const std::string& l) { return l.starts_with("> "); });
  EXPECT_NE(std::find_if(tip, tipEnd, [](const std::string& l) { return l.starts_with("  AddLabel [label \"[24EF1BFF]+"); }), tipEnd)
      << Joined(played);
  // The third battle: the ball list holds the kit's balls, the thrown
  // weak ball misses, the bag's potion tab holds the kit's potions (the moss and dew salves) and
  // empty cells, and the potion raises the starter's hit points from one command phase to the next.
  const auto listed = [&](const std::string& command, const std::string& cell) {
    const auto at = std::find(battleFile, played.end(), command);
    if (at == played.end()) return std::pair{false, 0L};
    const auto end = std::find_if(at + 1, played.end(), [](const std::string& l) { return l.starts_with("> "); });
    const bool has = std::any_of(at, end, [&](const std::string& l) { return l.starts_with("  " + cell + " "); });
    return std::pair{has, static_cast<long>(std::count_if(at, end, [](const std::string& l) { return l.starts_with("  Empty "); }))};
  };
  const auto [ballShown, ballEmpty] = listed("> tree FightUI/BottomRightContainer/ItemContainer/ItemScrollView/Grid", "1100100000");
  EXPECT_TRUE(ballShown) << Joined(played);
  // The kit's four balls and quest 1's wicker orbs fill every cell.
  EXPECT_EQ(ballEmpty, 0) << Joined(played);
  const auto [potionShown, bagEmpty] = listed("> tree FightBagUI/Container/BagScrollView/Grid", "1100001001");
  EXPECT_TRUE(potionShown) << Joined(played);
  EXPECT_EQ(bagEmpty, 14) << Joined(played);
  const auto third = std::find(battleFile, played.end(), "> click FightUI/MiddleRightContainer/BallButton");
  ASSERT_NE(third, played.end());
  const auto ownHp = [&](std::vector<std::string>::const_iterator from) {
    const auto fightLine = std::find(from, played.cend(), "> fight");
    const auto plate = std::find_if(fightLine, played.cend(), [](const std::string& l) { return l.starts_with("  plate 1 "); });
    if (plate == played.cend()) return -1;
    const auto hp = plate->find(" hp ");
    return std::stoi(plate->substr(hp + 4));
  };
  const auto use = std::find(third, played.end(), "> click PetItemUseUI/OKButton");
  ASSERT_NE(use, played.end()) << Joined(played);
  const int hurtHp = ownHp(third);
  const int healedHp = ownHp(use);
  EXPECT_GT(hurtHp, 0) << Joined(played);
  EXPECT_GT(healedHp, hurtHp) << Joined(played);
  EXPECT_TRUE(Contains(played, "fight end: back in the world")) << Joined(played);
  // The fourth battle: the flicked strong ball holds the wild pet, which joins the team third.
  const auto flick = std::find(battleFile, played.end(), "> fight throw -20 100 100003");
  ASSERT_NE(flick, played.end()) << Joined(played);
  EXPECT_EQ(*(flick + 1), "fight: ball 100003 thrown");
  const pb::MsgPetInfo& flicked = newPets[1];
  EXPECT_EQ(flicked.catchballid(), 100003u);
  const auto flickedTeam = std::find(flick, played.end(), "> pets");
  ASSERT_NE(flickedTeam, played.end());
  const std::vector<std::string> afterFlick = Answer(flickedTeam, played.end());
  const auto flickedLine = Next(afterFlick.begin(), afterFlick.end(), "team 3: ");
  ASSERT_NE(flickedLine, afterFlick.end()) << Joined(played);
  EXPECT_TRUE(flickedLine->starts_with("team 3: id " + std::to_string(flicked.petobjid()))) << Joined(played);
  // Both caught pets are released at the end, so a next run meets the starter alone.
  EXPECT_EQ(PetMgr::Instance().GetTeamPetInfo(2), nullptr);
  EXPECT_EQ(PetMgr::Instance().GetTeamPetInfo(3), nullptr);
  // The trainer's encounter flashes his model once, to its end, before his battle scene opens.
  const auto flash = std::find(battleFile, played.end(), "> wait state npcshow done 1200");
  ASSERT_NE(flash, played.end()) << Joined(played);
  EXPECT_EQ(*(flash + 1), "npc 1003 shows started 1, last done") << Joined(played);
  const auto npcBattle = std::find(flash, played.end(), "> wait stage eGS_Fight 3000");
  EXPECT_NE(npcBattle, played.end()) << Joined(played);
  // The NPC directory on the route: the town without battle NPCs, the route with the trainer, his
  // row and details, and the route's star bar counting what the map row counts.
  const auto directory = std::find(battleFile, played.end(), "> tree WorldNpcNewUI/LContainer/NewScrollView/Grid");
  ASSERT_NE(directory, played.end()) << Joined(played);
  const std::vector<std::string> shownDirectory(directory, std::find(directory, played.end(), "> click WorldNpcNewUI/BackContainer/BackButton"));
  const auto after = [&](const std::string& anchor, const std::string& prefix) {
    const auto at = std::find(shownDirectory.begin(), shownDirectory.end(), anchor);
    const auto line = std::find_if(at, shownDirectory.end(), [&](const std::string& l) { return l.starts_with(prefix); });
    return line == shownDirectory.end() ? std::string("(none)") : *line;
  };
  EXPECT_EQ(after("  0000 [button]", "    NumLabel "), "    NumLabel [label \"0/0\"]") << Joined(shownDirectory);
  EXPECT_EQ(after("  0001 [button]", "    MapLabel "), "    MapLabel [label \"Fernleaf Path\"]") << Joined(shownDirectory);
  const std::string routeCount = after("  0001 [button]", "    NumLabel ");
  EXPECT_TRUE(routeCount.ends_with("/3\"]")) << Joined(shownDirectory);
  EXPECT_EQ(after("> tree WorldNpcNewUI/TopContainer", "  NumLabel "), routeCount.substr(2)) << Joined(shownDirectory);
  EXPECT_TRUE(Contains(shownDirectory, "    NpcNameLabel [label \"Trainer\"]")) << Joined(shownDirectory);
  EXPECT_TRUE(Contains(shownDirectory, "    NpcHeadSprite [sprite \"head_trainer_lite\"]")) << Joined(shownDirectory);
  EXPECT_TRUE(Contains(shownDirectory, "    RresidueNumLabel [label \"No limit\"]")) << Joined(shownDirectory);
  EXPECT_EQ(after("> tree WorldNpcNewUI/RightContainer/DownContainer", "    NumLabel "), "    NumLabel [label \"5\"]") << Joined(shownDirectory);
}

// With no fatigue left a walk through the route's grass meets no wild pet: the server refuses the
// encounter and the client shows the walk's hint. The fatigue the server pushed reaches the walk
// through the seam the assembled client installs.
TEST_F(QuickStartTest, AWalkInTheGrassWithoutFatigueMeetsNothingAndSaysSo) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error;
  pb::GMCommandMsg gm;
  gm.set_gmcommand("fatigue 0");
  NetMgr::Instance().SendMsg(MSG_GM_COMMAND, gm);
  PlayRunner runner(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
  runner.Add(PlayScript::Parse("walkto 32 22 102 3000\nfatigue\nwalkto 36 24 102 3000\nwalkto 32 22 102 3000\ntree HintsUI\n"));
  PlayRunner::Status status = PlayRunner::Status::Running;
  for (int i = 0; i < 12000 && status == PlayRunner::Status::Running; ++i) {
    status = runner.Tick();
    if (status == PlayRunner::Status::Running) Frame();
  }
  ASSERT_EQ(status, PlayRunner::Status::Finished) << runner.Error() << "\n" << Joined(played);
  // The ceiling of level 2, which quest 1 of the first run brought.
  EXPECT_TRUE(Contains(played, "fatigue 0/52")) << Joined(played);
  EXPECT_FALSE(Contains(played, "road: stage eGS_Fight")) << Joined(played);
  EXPECT_TRUE(std::any_of(played.begin(), played.end(), [](const std::string& l) { return l.find("Too tired to meet wild pets") != std::string::npos; }))
      << Joined(played);
  EXPECT_TRUE(StageMgr::Instance().IsInGameStage(eGS_Main));
}

// A first skill that knocks the wild pet out: the wait for the next command phase ends at once,
// saying the battle has finished, and the wait for the battle's end returns once the head panel
// stands shown again.
TEST_F(QuickStartTest, WaitsForABattleSayWhenItHasFinishedAndReturnWithTheMainSceneScreens) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error;
  pb::GMCommandMsg gm;
  gm.set_gmcommand("fight wild 14 1");
  NetMgr::Instance().SendMsg(MSG_GM_COMMAND, gm);
  PlayRunner runner(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
  runner.Add(PlayScript::Parse("wait stage eGS_Fight 3000\nwait fight select 3000\nfight skill 1\nwait fight select 3000\n"
                               "wait fight end 6000\n"));
  PlayRunner::Status status = PlayRunner::Status::Running;
  int frames = 0;
  int skillAt = -1;
  int finishedAt = -1;
  bool headShown = false;
  for (; frames < 12000 && status == PlayRunner::Status::Running; ++frames) {
    status = runner.Tick();
    if (skillAt < 0 && Contains(played, "> fight skill 1")) skillAt = frames;
    if (finishedAt < 0 && Contains(played, "fight select: the battle has finished")) finishedAt = frames;
    if (Contains(played, "fight end: back in the world")) {
      BaseUI* head = PlayerHeadUI::Instance();
      headShown = head != nullptr && head->IsVisible() && !head->IsUIAnimating();
    }
    PressResultNext();
    Frame();
  }
  ASSERT_EQ(status, PlayRunner::Status::Finished) << runner.Error() << "\n" << Joined(played);
  const auto skill = std::find(played.begin(), played.end(), "> fight skill 1");
  ASSERT_NE(skill, played.end());
  ASSERT_NE(std::find(skill, played.end(), "fight select: the battle has finished"), played.end()) << Joined(played);
  // The round's show takes a few seconds; the wait's limit is 3000 frames.
  EXPECT_LT(finishedAt - skillAt, 600) << "the wait ran on after the battle had finished";
  EXPECT_TRUE(headShown) << Joined(OpenScreens());
}

// A won wild battle is decided and stored by the server: the pets' experience and the gold the
// result screen showed are what the client holds after a reconnection's pushes.
TEST_F(QuickStartTest, AWonBattlesExperienceAndGoldAreStoredAndShownInTheNextSession) {
  engine::log::Capture log;
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error;
  std::optional<pb::FightFinished> won;
  FightMgr::Instance().OnFinishedAction.Add([&](FightRoom*, const pb::FightFinished& finished) { won = finished; });
  // Gold above the kit's, which the next entry would otherwise top up to.
  pb::GMCommandMsg rich;
  rich.set_gmcommand("currency 1 2000");
  NetMgr::Instance().SendMsg(MSG_GM_COMMAND, rich);
  for (int i = 0; i < 600 && CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold) != 2000; ++i) Frame();
  const std::uint64_t goldBefore = CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold);
  ASSERT_EQ(goldBefore, 2000u);
  pb::GMCommandMsg gm;
  gm.set_gmcommand("fight wild 14 3");
  NetMgr::Instance().SendMsg(MSG_GM_COMMAND, gm);
  PlayRunner runner(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
  runner.Add(PlayScript::Parse("wait stage eGS_Fight 3000\nwait fight select 3000\nfight auto on\nwait fight finished 12000\n"
                               "fight\nwait screen FightResultUI 12000\n"
                               "frames 60\nclick FightResultUI/NextButton\nwait fight end 3000\n"));
  PlayRunner::Status status = PlayRunner::Status::Running;
  for (int i = 0; i < 30000 && status == PlayRunner::Status::Running; ++i) {
    status = runner.Tick();
    // The level step, when the lead gains a level, comes first.
    if (FightFinishChangePetlvUI* lv = FightFinishChangePetlvUI::Instance(); lv != nullptr && lv->IsVisible()) {
      engine::UIDriver::Click(EngineExtends::FindChildWithPath(lv->GetParentGO(), "NextButton"));
    }
    Frame();
  }
  ASSERT_EQ(status, PlayRunner::Status::Finished) << runner.Error() << "\n" << Joined(played);
  // The plates show the last round's outcome: the wild pet's at no hit points, both names plain.
  const auto finished = std::find(played.begin(), played.end(), "fight finished reached");
  ASSERT_NE(finished, played.end()) << Joined(played);
  const auto wildPlate = std::find_if(finished, played.end(), [](const std::string& l) { return l.starts_with("  plate 2 "); });
  ASSERT_NE(wildPlate, played.end()) << Joined(played);
  EXPECT_NE(wildPlate->find(" hp 0/"), std::string::npos) << *wildPlate;
  EXPECT_EQ(wildPlate->find("[-]"), std::string::npos) << *wildPlate;
  ASSERT_TRUE(won);
  ASSERT_EQ(won->fightresult(), 1u);
  ASSERT_GT(won->finishedrwd().gold(), 0u);
  ASSERT_EQ(won->petaddexpinfo_size(), 1);
  const pb::MsgPetAddExpInfo& change = won->petaddexpinfo(0).changeinfo();
  const std::uint64_t goldAfter = goldBefore + won->finishedrwd().gold();
  for (int i = 0; i < 600 && CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold) != goldAfter; ++i) Frame();
  EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold), goldBefore + won->finishedrwd().gold());
  // A new session: the connection drops and the client enters the world again.
  const auto made = [&log] {
    const std::vector<std::string>& lines = log.Lines();
    return std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("world: player object "); });
  };
  const auto before = made();
  server->Game().DropGateConnections();
  for (int i = 0; i < 3000 && made() == before; ++i) Frame();
  ASSERT_GT(made(), before) << Joined(road);
  // Until the new entry's team has come in; the day's entry gift was paid at the first entry.
  for (int i = 0; i < 600 && PetMgr::Instance().GetTeamPetInfoByPetId(won->petaddexpinfo(0).petid()) == nullptr; ++i) {
    Frame();
  }
  const PetInfoPtr lead = PetMgr::Instance().GetTeamPetInfoByPetId(won->petaddexpinfo(0).petid());
  ASSERT_NE(lead, nullptr);
  EXPECT_EQ(lead->level(), change.tolv());
  EXPECT_EQ(lead->exp(), change.toexp());
  EXPECT_GT(std::pair(change.tolv(), change.toexp()), std::pair(change.fromlv(), change.fromexp()));
  // The stored gold, and no second entry gift the same server day.
  EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold), goldAfter);
}

// Balls used from the battle bag in a battle started by the developer command: a weak ball at a
// pet of full hit points fails and the wild pet acts; the strong one catches it, the pet is pushed
// and stored, and the battle ends through the caught-pet screen.
TEST_F(QuickStartTest, ABallFromTheBattleBagFailsOrCatchesTheWildPet) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error;
  std::uint32_t result = 0;
  FightMgr::Instance().OnFinishedAction.Add([&](FightRoom*, const pb::FightFinished& finished) { result = finished.fightresult(); });
  pb::GMCommandMsg gm;
  gm.set_gmcommand("fight wild 14 3");
  NetMgr::Instance().SendMsg(MSG_GM_COMMAND, gm);
  PlayRunner runner(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
  runner.Add(PlayScript::Parse("wait stage eGS_Fight 3000\nwait fight select 3000\nfight ball 100000\nwait fight select 3000\n"
                               "fight ball 100003\nwait screen FightCatchPetUI 3000\nclick FightCatchPetUI/NextButton\n"
                               "wait fight end 3000\n"));
  engine::log::Capture log;
  PlayRunner::Status status = PlayRunner::Status::Running;
  for (int i = 0; i < 30000 && status == PlayRunner::Status::Running; ++i) {
    status = runner.Tick();
    Frame();
  }
  ASSERT_EQ(status, PlayRunner::Status::Finished) << runner.Error() << "\n" << Joined(played);
  EXPECT_EQ(result, 5u);
  EXPECT_TRUE(log.Contains("battle: the ball shakes 1 time: the pet breaks free")) << Joined(log.Lines());
  EXPECT_TRUE(log.Contains("battle: the ball shakes 3 times: caught")) << Joined(log.Lines());
  for (int i = 0; i < 600 && PetMgr::Instance().GetPetInfo(ePCT_TeamContainer, 2) == nullptr; ++i) Frame();
  const auto caught = PetMgr::Instance().GetPetInfo(ePCT_TeamContainer, 2);
  ASSERT_NE(caught, nullptr);
  EXPECT_EQ(caught->petcfgid(), 14u);
  EXPECT_EQ(caught->level(), 3u);
  EXPECT_EQ(ItemMgr::Instance().GetItemNumber(100000), 1u);
  EXPECT_EQ(ItemMgr::Instance().GetItemNumber(100003), 4u);
}

// A ball flicked up from the throw point through the engine's input flies at the wild pet: the
// catch command reports a hit on it, not a miss, and the battle goes on to its next command phase.
TEST_F(QuickStartTest, AFlickedBallFliesAtTheWildPetAndLandsOnIt) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error;
  std::vector<pb::FightCommand> sent;
  const auto token = FightSendCommandTool::OnCommandSent().Add([&](const pb::FightUseCommand& c) { sent.push_back(c.command()); });
  pb::GMCommandMsg gm;
  gm.set_gmcommand("fight wild 14 3");
  NetMgr::Instance().SendMsg(MSG_GM_COMMAND, gm);
  PlayRunner runner(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
  runner.Add(PlayScript::Parse("wait stage eGS_Fight 3000\nwait fight select 3000\nfight throw -20 100\nwait fight use 3000\nwait fight select 3000\n"
                               "fight run\nwait screen FightResultUI 3000\nframes 5\nclick FightResultUI/NextButton\nwait fight end 3000\n"));
  PlayRunner::Status status = PlayRunner::Status::Running;
  for (int i = 0; i < 30000 && status == PlayRunner::Status::Running; ++i) {
    status = runner.Tick();
    Frame();
  }
  FightSendCommandTool::OnCommandSent().Remove(token);
  ASSERT_EQ(status, PlayRunner::Status::Finished) << runner.Error() << "\n" << Joined(played);
  const auto thrown = std::find(played.begin(), played.end(), "> fight throw -20 100");
  ASSERT_NE(thrown, played.end());
  EXPECT_TRUE((thrown + 1)->starts_with("fight: ball ") && (thrown + 1)->ends_with(" thrown")) << Joined(played);
  const auto ball = std::find_if(sent.begin(), sent.end(), [](const pb::FightCommand& c) { return c.has_ballparam(); });
  ASSERT_NE(ball, sent.end()) << Joined(played);
  EXPECT_GT(ball->ballparam().ballhittype(), static_cast<std::uint32_t>(eJLBallHitType::ePBHT_Missed));
  EXPECT_EQ(ball->targetfightposindex(), 1u);
}

// A wild battle fought on the battle screen's own buttons with a two-pet team: the lead uses a
// skill, the weak second pet is switched in and faints, the replacement screen sends the lead back
// (the first living pet) and the run-away button ends the battle.
TEST_F(QuickStartTest, TheCommandPanelsSwitchAPetReplaceItWhenItFaintsAndRunAway) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error;
  PetMgr& pets = PetMgr::Instance();
  const auto gm = [](const std::string& command) {
    pb::GMCommandMsg msg;
    msg.set_gmcommand(command);
    NetMgr::Instance().SendMsg(MSG_GM_COMMAND, msg);
  };
  gm("addpet 4 1");
  for (int i = 0; i < 3000 && pets.GetPetInfo(ePCT_TeamContainer, 2) == nullptr; ++i) Frame();
  ASSERT_NE(pets.GetPetInfo(ePCT_TeamContainer, 2), nullptr);
  std::vector<pb::FightCommand> sent;
  std::vector<std::uint32_t> replacements;
  const auto commandToken = FightSendCommandTool::OnCommandSent().Add([&](const pb::FightUseCommand& c) { sent.push_back(c.command()); });
  const auto deathToken =
      FightSendCommandTool::OnDeathChooseSent().Add([&](const pb::FightPetDeathChooseReq& r) { replacements.push_back(r.posmap().bagpos()); });
  std::uint32_t result = 0;
  FightMgr::Instance().OnFinishedAction.Add([&](FightRoom*, const pb::FightFinished& finished) { result = finished.fightresult(); });
  const auto run = [&](const std::string& script) {
    PlayRunner runner(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
    runner.Add(PlayScript::Parse(script));
    PlayRunner::Status status = PlayRunner::Status::Running;
    for (int i = 0; i < 30000 && status == PlayRunner::Status::Running; ++i) {
      status = runner.Tick();
      PressResultNext();
      Frame();
    }
    return status == PlayRunner::Status::Finished ? std::string() : runner.Error();
  };
  // Strong enough that the lead's first skill never ends the battle, whatever the draws before.
  gm("fight wild 14 9");
  ASSERT_EQ(run("wait stage eGS_Fight 3000\nwait fight select 3000\nframes 30\n"
                "click FightUI/BottomRightContainer/SkillContainer/Skill1\nwait fight select 3000\nframes 30\n"
                "click FightUI/MiddleRightContainer/PetButton\nframes 60\n"
                "click FightUI/BottomRightContainer/PetContainer/PetScrollView/Grid/PetButton1\nframes 5\n"
                "click FightPetSwitchUI/Container/SwitchButton\n"),
            "") << Joined(played);
  // The weak pet keeps using its first skill until it faints and the replacement screen opens.
  const auto replacementOpen = [] {
    const FightPetDeathSelectUI* ui = FightPetDeathSelectUI::Instance();
    return ui != nullptr && ui->IsVisible();
  };
  for (int round = 0; round < 10 && !replacementOpen(); ++round) {
    for (int i = 0; i < 600 && !replacementOpen() && !FightMgr::Instance().IsReadyUseCommand(); ++i) Frame();
    if (replacementOpen()) break;
    ASSERT_EQ(run("frames 30\nclick FightUI/BottomRightContainer/SkillContainer/Skill1\nframes 5\n"), "") << Joined(played);
  }
  ASSERT_TRUE(replacementOpen()) << Joined(played);
  ASSERT_EQ(run("click FightPetDeathSelectUI/SwitchButton\nwait fight select 3000\nframes 30\n"
                "click FightUI/TopLeftContainer/RunAwayButton\nwait fight end 3000\n"),
            "") << Joined(played);
  FightSendCommandTool::OnCommandSent().Remove(commandToken);
  FightSendCommandTool::OnDeathChooseSent().Remove(deathToken);
  ASSERT_GE(sent.size(), 3u);
  EXPECT_EQ(sent.front().commandtype(), 0u);
  EXPECT_EQ(sent.front().param1(), 1u);
  EXPECT_EQ(sent[1].commandtype(), 1u);
  EXPECT_EQ(sent[1].param1(), 2u);
  EXPECT_EQ(sent.back().commandtype(), 3u);
  EXPECT_EQ(replacements, std::vector<std::uint32_t>{1u});
  EXPECT_EQ(result, 4u);
}

// A hunting battle started by the developer command: the hunting screen serves it (the battle
// screen stays hidden), mud and bait each send their command and are answered, and the run-away
// button ends the battle back in the world.
TEST_F(QuickStartTest, AHuntingBattleTakesMudAndBaitOnItsOwnScreenAndEndsOnRunningAway) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error;
  std::uint32_t result = 0;
  FightMgr::Instance().OnFinishedAction.Add([&](FightRoom*, const pb::FightFinished& finished) { result = finished.fightresult(); });
  bool battleScreenShown = false;
  FightMgr::Instance().OnReadyUseCommandAction.Add([&] { battleScreenShown = battleScreenShown || FightUI::Instance()->IsVisible(); });
  pb::GMCommandMsg gm;
  gm.set_gmcommand("fight hunting 14 3");
  NetMgr::Instance().SendMsg(MSG_GM_COMMAND, gm);
  PlayRunner runner(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
  runner.Add(PlayScript::Parse("wait stage eGS_Fight 3000\nwait fight select 3000\nwait screen FightHuntingUI 1200\nframes 30\n"
                               "click FightHuntingUI/BottomRightContainer/CmdContainer/ThrowMudButton\nwait fight select 3000\nframes 30\n"
                               "click FightHuntingUI/BottomRightContainer/CmdContainer/ThrowBaitButton\nwait fight select 3000\nframes 30\n"
                               "click FightHuntingUI/BottomRightContainer/RunAwayButton\nwait fight end 3000\n"));
  engine::log::Capture log;
  PlayRunner::Status status = PlayRunner::Status::Running;
  for (int i = 0; i < 30000 && status == PlayRunner::Status::Running; ++i) {
    status = runner.Tick();
    PressResultNext();
    Frame();
  }
  ASSERT_EQ(status, PlayRunner::Status::Finished) << runner.Error() << "\n" << Joined(played) << Joined(log.Lines());
  EXPECT_EQ(result, 4u);
  EXPECT_FALSE(battleScreenShown);
  EXPECT_TRUE(log.Contains("localserver: role 1 throws mud in its hunting battle: catch odds 125%")) << Joined(log.Lines());
  EXPECT_TRUE(log.Contains("localserver: role 1 throws bait in its hunting battle: catch odds 115%")) << Joined(log.Lines());
  EXPECT_GE(std::count(road.begin(), road.end(), "sent battle command"), 3) << Joined(road);
  for (int i = 0; i < 600 && FightHuntingUI::Instance()->IsVisible(); ++i) Frame();
  EXPECT_FALSE(FightHuntingUI::Instance()->IsVisible());
}

// Battles started by the developer command, fought to a loss and run away from: each ends back in
// the world with the team's stored hit points those the battle showed.
TEST_F(QuickStartTest, ABattleStartedByTheDeveloperCommandIsLostOrRunFrom) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error;
  std::optional<std::pair<std::uint64_t, std::uint32_t>> shown;
  std::uint32_t result = 0;
  FightMgr::Instance().OnFinishedAction.Add([&](FightRoom* room, const pb::FightFinished& finished) {
    const PetInfo* lead = room->GetPlayerCamp()->GetPetInfoByFightPos(1);
    shown = std::pair{lead->GetPetID(), lead->GetHP()};
    result = finished.fightresult();
  });
  struct Case {
    const char* level;
    const char* commands;
    std::uint32_t result;
  };
  for (const Case& c : {Case{"3", "fight run\n", 4}, Case{"40", "fight auto on\n", 2}}) {
    shown.reset();
    pb::GMCommandMsg gm;
    gm.set_gmcommand(std::string("fight wild 14 ") + c.level);
    NetMgr::Instance().SendMsg(MSG_GM_COMMAND, gm);
    PlayRunner runner(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
    runner.Add(PlayScript::Parse(std::string("wait stage eGS_Fight 3000\nwait fight select 3000\n") + c.commands +
                                 "wait fight end 20000\n"));
    PlayRunner::Status status = PlayRunner::Status::Running;
    for (int i = 0; i < 30000 && status == PlayRunner::Status::Running; ++i) {
      status = runner.Tick();
      PressResultNext();
      Frame();
    }
    ASSERT_EQ(status, PlayRunner::Status::Finished) << c.level << ": " << runner.Error() << "\n" << Joined(played);
    ASSERT_TRUE(shown) << c.level;
    EXPECT_EQ(result, c.result) << c.level;
    // Once the team sync after the end has come in.
    const auto synced = [&] {
      const PetInfoPtr pet = PetMgr::Instance().GetTeamPetInfoByPetId(shown->first);
      return pet != nullptr && pet->hp() == shown->second;
    };
    for (int i = 0; i < 600 && !synced(); ++i) Frame();
    const PetInfoPtr stored = PetMgr::Instance().GetTeamPetInfoByPetId(shown->first);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->hp(), shown->second) << c.level;
  }
  EXPECT_EQ(shown->second, 0u);  // the lost battle's lead fainted
}

// A lead with four skills fights until it reaches a level that teaches a fifth: the learning
// screen opens back in the world, the player forgets slot 2 for the new skill, the server stores
// it, and the next session finds it.
TEST_F(QuickStartTest, ASkillPastTheFourthSlotIsPlacedOnTheLearningScreenAndKept) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error;
  PetMgr& pets = PetMgr::Instance();
  for (const char* line : {"addexp 200000", "addpet 2 19"}) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand(line);
    NetMgr::Instance().SendMsg(MSG_GM_COMMAND, gm);
  }
  for (int i = 0; i < 600 && pets.GetTeamPetInfo(2) == nullptr; ++i) Frame();
  ASSERT_NE(pets.GetTeamPetInfo(2), nullptr);
  CloseShareCardIfItComes();
  const std::uint64_t lead = pets.GetTeamPetInfo(2)->petobjid();
  pets.SwitchPet(ePCT_TeamContainer, 1, ePCT_TeamContainer, 2);
  for (int i = 0; i < 600 && pets.GetTeamPetInfo(1)->petobjid() != lead; ++i) Frame();
  ASSERT_EQ(pets.GetTeamPetInfo(1)->petobjid(), lead);
  ASSERT_EQ(pets.GetTeamPetInfo(1)->skillinfo_size(), 4);
  const std::uint32_t forgotten = pets.GetTeamPetInfo(1)->skillinfo(1).skillid();

  for (int battle = 0; battle < 10 && pets.GetTeamPetInfo(1)->level() < 20; ++battle) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand("fight wild 14 12");
    NetMgr::Instance().SendMsg(MSG_GM_COMMAND, gm);
    PlayRunner runner(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
    runner.Add(PlayScript::Parse("wait stage eGS_Fight 3000\nwait fight select 3000\nfight auto on\nwait fight end 20000\n"));
    PlayRunner::Status status = PlayRunner::Status::Running;
    for (int i = 0; i < 30000 && status == PlayRunner::Status::Running; ++i) {
      status = runner.Tick();
      PressResultNext();
      CloseShareCard();
      Frame();
    }
    ASSERT_EQ(status, PlayRunner::Status::Finished) << runner.Error() << "\n" << Joined(played);
    for (int i = 0; i < 30; ++i) Frame();
  }
  ASSERT_GE(pets.GetTeamPetInfo(1)->level(), 20u);
  LearnSkillUI* learn = LearnSkillUI::Instance();
  for (int i = 0; i < 3000 && !learn->IsVisible(); ++i) {
    CloseShareCard();
    Frame();
  }
  ASSERT_TRUE(learn->IsVisible()) << Joined(road);
  Settle();
  ASSERT_NE(learn->GetPetInfo(), nullptr);
  EXPECT_EQ(learn->GetPetInfo()->petobjid(), lead);
  EXPECT_EQ(learn->GetNewSkillId(), 1010u);
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/LearnSkillUI/SkillWidget2"));
  Settle();
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/MessageBoxUI/YesButton"));
  for (int i = 0; i < 600 && pets.GetTeamPetInfo(1)->skillinfo(1).skillid() != 1010u; ++i) Frame();
  EXPECT_EQ(pets.GetTeamPetInfo(1)->skillinfo(1).skillid(), 1010u);
  for (int i = 0; i < 600 && (learn->IsVisible() || !Contains(road, "close LearnSkillUI")); ++i) Frame();
  EXPECT_FALSE(learn->IsVisible());
  EXPECT_TRUE(Contains(road, "close LearnSkillUI")) << Joined(road);
  // The battles left the lead hurt; the next session's potion step wants a team at full health,
  // so the free heal (due for a new role) is taken first.
  const std::uint32_t hurt = pets.GetTeamPetInfo(1)->hp();
  pb::MsgHealHealReq heal;
  heal.set_iscostdiamond(false);
  NetMgr::Instance().SendMsg(MSG_HEAL_HEAL_REQ, heal);
  for (int i = 0; i < 600 && pets.GetTeamPetInfo(1)->hp() == hurt; ++i) Frame();

  engine::InstanceRegistry::ResetAll();
  road.clear();
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "again.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  PetMgr& again = PetMgr::Instance();
  for (int i = 0; i < 600 && again.GetTeamPetInfo(1) == nullptr; ++i) Frame();
  ASSERT_NE(again.GetTeamPetInfo(1), nullptr);
  EXPECT_EQ(again.GetTeamPetInfo(1)->petobjid(), lead);
  EXPECT_EQ(again.GetTeamPetInfo(1)->skillinfo(1).skillid(), 1010u);
  EXPECT_NE(again.GetTeamPetInfo(1)->skillinfo(1).skillid(), forgotten);
}
}  // namespace
