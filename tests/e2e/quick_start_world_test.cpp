// The quick start in the world: the world play file, walks and other players in the scene, the pet
// screens and teams, rides, pop-ups, quests, friends and chat.
#include "tests/e2e/quick_start_fixture.h"

namespace {

using namespace quick_start_e2e;

// In the world, the world play file names the scene the server put the player in, lists the
// scene objects (the local player's alone), walks the town's mesh round the shop, walks the player
// a few units and looks at it on the way and on arrival, then walks it to the town's square and
// across the convey to the route; in the town he meets its wanderers.
TEST_F(QuickStartTest, TheWorldPlayFileListsTheObjectsAndAPathOnTheLoadedScene) {
  engine::log::Capture log;
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play", "world.play"}), PlayRunner::Status::Finished) << error << "\n"
                                                                                                 << Joined(played);
  // The player's object is made once, after the switch into the main stage has finished.
  const std::vector<std::string>& logged = log.Lines();
  const auto madeLine = [](const std::string& l) { return l.starts_with("world: player object "); };
  EXPECT_EQ(std::count_if(logged.begin(), logged.end(), madeLine), 1) << Joined(logged);
  const auto inMain = std::find(logged.begin(), logged.end(), "road: stage eGS_Main");
  EXPECT_LT(inMain - logged.begin(), std::find_if(logged.begin(), logged.end(), madeLine) - logged.begin()) << Joined(logged);
  // Before any walk it stands at the role's stored place with the self-info's speed, on foot,
  // and the main camera follows it.
  const auto standing = std::find(played.begin(), played.end(), "> actor player");
  ASSERT_NE(standing, played.end());
  const auto actorLine = Next(standing + 1, played.end(), "actor ");
  ASSERT_NE(actorLine, played.end());
  const auto playerStep = Next(standing + 1, played.end(), "> player");
  ASSERT_NE(playerStep, played.end());
  const auto playerLine = Next(playerStep, played.end(), "player ");
  ASSERT_NE(playerLine, played.end());
  engine::Vector3 actorAt, playerAt;
  float speed = 0;
  ASSERT_EQ(std::sscanf(actorLine->c_str(), "actor %*[^:]: at (%f, %f, %f) speed %f", &actorAt.x, &actorAt.y, &actorAt.z, &speed), 4)
      << *actorLine;
  ASSERT_EQ(std::sscanf(playerLine->c_str(), "player %*u role %*u scene 101 at (%f, %f, %f)", &playerAt.x, &playerAt.y, &playerAt.z), 3)
      << *playerLine;
  EXPECT_LT(engine::Vector3::Distance(actorAt, playerAt), 0.1f) << *actorLine;
  EXPECT_FLOAT_EQ(speed, server->Options().moveSpeed);
  EXPECT_TRUE(actorLine->ends_with(", on foot, animator -, camera follows")) << *actorLine;
  // The player's model wears the new role's parts: each merged into the one "CombineMesh" that
  // draws them and hidden; the second hair, under the hat, hidden and left out of the merge.
  const auto dressed = std::find(played.begin(), played.end(), "> tree player");
  ASSERT_NE(dressed, played.end());
  const std::vector<std::string> modelTree(dressed + 1, std::find_if(dressed + 1, played.end(), [](const std::string& l) {
                                        return l.starts_with("> ");
                                      }));
  const auto modelLine = [&](const std::string& prefix) {
    return std::find_if(modelTree.begin(), modelTree.end(), [&](const std::string& l) { return l.starts_with(prefix); });
  };
  EXPECT_EQ(std::count_if(modelTree.begin(), modelTree.end(), [](const std::string& l) { return l.starts_with("  CombineMesh "); }), 1)
      << Joined(modelTree);
  ASSERT_NE(modelLine("  CombineMesh [mesh "), modelTree.end()) << Joined(modelTree);
  ASSERT_NE(modelLine("  hat (inactive) [mesh "), modelTree.end()) << Joined(modelTree);
  ASSERT_NE(modelLine("  hair2 (inactive)"), modelTree.end()) << Joined(modelTree);
  // The merged mesh holds the worn parts' vertices (the hair's second part excepted).
  int merged = 0;
  int worn = 0;
  ASSERT_EQ(std::sscanf(modelLine("  CombineMesh [mesh ")->c_str(), "  CombineMesh [mesh %d", &merged), 1);
  for (const char* part : {"hair", "hat", "face", "body", "leg", "shoe", "bag", "watch", "accessory"}) {
    const auto at = modelLine(std::string("  ") + part + " (inactive) [mesh ");
    int n = 0;
    if (at != modelTree.end() && std::sscanf(at->c_str(), "%*s (inactive) [mesh %d", &n) == 1) worn += n;
  }
  EXPECT_GT(merged, 0);
  EXPECT_EQ(merged, worn) << Joined(modelTree);
  const auto scene = std::find(played.begin(), played.end(), "> scene");
  ASSERT_NE(scene, played.end());
  EXPECT_EQ(*(scene + 1), "scene 101 Town Scene_Town");
  // The town's scenery runs its effects: the water scrolls between the two looks, the sign shows
  // a frame of its 4 x 2 sheet, the spray plays with its delay stretched by the scenery's half second,
  // the fountain's blob shadow throws its own render texture and the bell has swung once, late.
  const auto sceneryBelow = [&](std::vector<std::string>::const_iterator look) {
    return std::vector<std::string>(look + 1, std::find_if(look + 1, played.cend(), [](const std::string& l) { return l.starts_with("> "); }));
  };
  const auto firstLook = std::find(played.cbegin(), played.cend(), "> tree MainScene/Scenery");
  ASSERT_NE(firstLook, played.cend()) << Joined(played);
  const auto secondLook = std::find(firstLook + 1, played.cend(), "> tree MainScene/Scenery");
  ASSERT_NE(secondLook, played.cend()) << Joined(played);
  const std::vector<std::string> sceneryBefore = sceneryBelow(firstLook);
  const std::vector<std::string> sceneryLater = sceneryBelow(secondLook);
  ASSERT_EQ(sceneryBefore.size(), 9u) << Joined(sceneryBefore);
  ASSERT_EQ(sceneryLater.size(), 9u) << Joined(sceneryLater);
  const auto offsetOf = [](const std::string& line, const char* name) {
    float x = -1.0f, y = -1.0f;
    EXPECT_EQ(std::sscanf(line.c_str(), (std::string("  ") + name + " [texture offset %f %f]").c_str(), &x, &y), 2) << line;
    return engine::Vector2(x, y);
  };
  for (std::size_t i : {1u, 2u}) {
    const char* name = i == 1 ? "Brook" : "Cascade";
    EXPECT_NE(offsetOf(sceneryBefore[i], name), offsetOf(sceneryLater[i], name)) << sceneryBefore[i] << " / " << sceneryLater[i];
  }
  const engine::Vector2 sign = offsetOf(sceneryLater[3], "ShopSign");
  EXPECT_FLOAT_EQ(std::fmod(sign.x, 0.25f), 0.0f) << sceneryLater[3];
  EXPECT_FLOAT_EQ(std::fmod(sign.y, 0.5f), 0.0f) << sceneryLater[3];
  EXPECT_EQ(sceneryLater[4], "  Pinwheel");
  EXPECT_EQ(sceneryLater[6], "    Spray [particles playing, delay x1.5]");
  EXPECT_EQ(sceneryLater[7], "  FountainShadow [projects \"ShadowProjector\"]");
  EXPECT_EQ(sceneryLater[8], "  BellTower [animation played 1]");
  // The main-scene screens of this build over the world, and the head panel of a new role (VIP 0)
  // that handed in its first quest (level 2).
  const auto waited = std::find(played.begin(), played.end(), "> wait screen PlayerHeadUI 600");
  ASSERT_NE(waited, played.end());
  std::vector<std::string> head(waited + 1, std::find(waited, played.end(), "> scene"));
  // The nearby-pets panel joins them with the first count of the town's wild pet near the player,
  // which may come a moment after the head panel.
  std::erase(head, "NearbyPetUI");
  // The guide's overlay stays open from start-up on, showing nothing while no guide runs.
  EXPECT_EQ(head, (std::vector<std::string>{"> screens",
                                            "GuideUI",
                                            "RewardFlyUI",
                                            "FunctionNoticeUI",
                                            "HintsUI",
                                            "PlayerHeadUI",
                                            "CurrencyUI",
                                            "QuestUI",
                                            "ChatMiniUI",
                                            "MainIconUI",
                                            "MiniMapUI",
                                            "ShortcutUI",
                                            "> tree PlayerHeadUI",
                                            "PlayerHeadUI",
                                            "  Container",
                                            "    HeadSprite [sprite \"player_head_07\"]",
                                            "    HeadButton [button]",
                                            "    LvLabel [label \"2\"]",
                                            "    RoleNameLabel [label \"Wanderer\"]",
                                            "    ExpProgressBar [progress 0]",
                                            "      ExpNumLabel [label \"0/900\"]",
                                            "    VipSprite [sprite \"HDT_Vip\"]",
                                            "      Sprite1 [sprite \"HDT_0\"]",
                                            "      Sprite2",
                                            "    RoleFightPowerLabel [label \"132\"]",
                                            "    ServerTimeLabel",
                                            "      TimeLabel [label \"\"]",
                                            "> click PlayerHeadUI/Container/HeadButton",
                                            "> wait screen PlayerInfoUI 60",
                                            "> frames 30",
                                            "> click PlayerInfoUI/BgContainer/CloseButton",
                                            "> frames 30",
                                            "> screens",
                                            "GuideUI",
                                            "RewardFlyUI",
                                            "FunctionNoticeUI",
                                            "HintsUI",
                                            "PlayerHeadUI",
                                            "CurrencyUI",
                                            "QuestUI",
                                            "ChatMiniUI",
                                            "MainIconUI",
                                            "MiniMapUI",
                                            "ShortcutUI"}))
      << Joined(played);
  const auto at = std::find(played.begin(), played.end(), "> objects");
  ASSERT_NE(at, played.end());
  // The local player and the other roles the opened friends function shows.
  const auto playerKind = Next(at + 1, played.end(), "eGOT_Player: ");
  ASSERT_NE(playerKind, played.end()) << Joined(played);
  EXPECT_EQ(*playerKind, "eGOT_Player: 4 objects") << Joined(played);
  EXPECT_NE(Next(playerKind, played.end(), "  eGOT_Player "), played.end()) << Joined(played);
  // The town's NPCs (the two quest keepers among them), its scene pet and its drop may lie among
  // them; the last kind, the town's two plots, ends the list either way.
  const auto soils = std::find(at, played.end(), "eGOT_BerrySoftSoil: 2 objects");
  ASSERT_NE(soils, played.end()) << Joined(played);
  EXPECT_LE(std::distance(at, soils), 20) << Joined(played);
  EXPECT_NE(Next(soils, played.end(), "  eGOT_BerrySoftSoil 130001 BerrySoftSoil1 (5.00, 0.00, 8.00)"), played.end()) << Joined(played);
  const auto path = std::find(played.begin(), played.end(), "> path 20 12 32 12");
  ASSERT_NE(path, played.end());
  ASSERT_NE(path + 1, played.end());
  EXPECT_TRUE((path + 1)->starts_with("path: ")) << *(path + 1);
  EXPECT_NE(*(path + 1), "path: 0 corners");
  EXPECT_NE(*(path + 1), "path: 2 corners");  // not straight through the shop
  // A short walk: the player runs while it walks and stands once it has arrived.
  const auto walk = std::find(played.begin(), played.end(), "> walkto 16 10 start");
  ASSERT_NE(walk, played.end());
  const std::vector<std::string> started = Answer(walk, played.end());
  ASSERT_FALSE(started.empty()) << Joined(played);
  EXPECT_EQ(started.front(), "walk started");
  const auto walking = Next(walk, played.end(), "> actor player");
  const auto walkWaited = Next(walk, played.end(), "> wait walk 3000");
  ASSERT_LT(walking, walkWaited) << Joined(played);
  const auto arrived = Next(walkWaited, played.end(), "> actor player");
  ASSERT_NE(arrived, played.end()) << Joined(played);
  const auto walkingLine = Next(walking, walkWaited, "actor ");
  ASSERT_NE(walkingLine, walkWaited) << Joined(played);
  EXPECT_NE(walkingLine->find(" walking, on foot, animator IsRun, camera follows"), std::string::npos) << *walkingLine;
  EXPECT_NE(Next(walkWaited, arrived, "walk finished true false at ("), arrived) << Joined(played);
  const auto standingLine = Next(arrived, played.end(), "actor ");
  ASSERT_NE(standingLine, played.end()) << Joined(played);
  EXPECT_NE(standingLine->find(", on foot, animator -, camera follows"), std::string::npos) << *standingLine;
  EXPECT_EQ(standingLine->find("walking"), std::string::npos) << *standingLine;
  // The bag holds the kit in the order the server pushed it; the page is used up.
  const auto items = std::find(played.begin(), played.end(), "> items");
  ASSERT_NE(items, played.end());
  // The kit's first two items, in the server's order.
  const std::vector<std::string> kitItems = Answer(items, played.end());
  ASSERT_GE(kitItems.size(), 2u) << Joined(played);
  EXPECT_EQ(kitItems[0], "item 1001 Moss Salve x1");
  EXPECT_EQ(kitItems[1], "item 3001 Wayfarer's Pack x1");
  // The clerk's purchase reads the bag once before the page's use.
  EXPECT_EQ(std::count(played.begin(), played.end(), "item 600002 Torn Map Page x1"), 2);
  const auto use = std::find(played.begin(), played.end(), "> item use 600002");
  ASSERT_NE(use, played.end());
  EXPECT_EQ(*(use + 1), "use reply: Torn Map Page used");
  const auto hint = std::find(use, played.end(), "      HintsLabel [label \"Used Torn Map Page\"]");
  EXPECT_NE(hint, played.end()) << Joined(played);
  EXPECT_EQ(*(hint - 1), "    FlyTextWidget(Clone)");
  // One look at the bag after the clerk's purchase, four more, two at the berry plot's, one after
  // the catch and one more after the drop's pick.
  EXPECT_EQ(std::count(played.begin(), played.end(), "> items"), 9);
  // At the lake: the rod chosen, the cast out and walking blocked, the server's bite, and after
  // the pull the rod put away with walking back.
  std::vector<std::string> fishing;
  for (auto it = played.begin(); it != played.end(); ++it) {
    if ((*it == "> state fishing" || *it == "> wait state fishing Hook 600") && it + 1 != played.end()) fishing.push_back(*(it + 1));
  }
  EXPECT_EQ(fishing, (std::vector<std::string>{"fishing None area 1 rod 1 walk allowed ride 0", "fishing Start area 1 rod 1 walk blocked ride 0",
                                               "fishing Hook area 1 rod 1 walk blocked ride 0", "fishing None area 1 rod 1 walk allowed ride 0"}))
      << Joined(played);
  // The plot: planted, ripe after four waterings, then picked for three berries.
  const auto berry = [&](const std::string& from) {
    const auto at = std::find(played.begin(), played.end(), from);
    return at != played.end() && at + 1 != played.end() ? *(at + 1) : std::string();
  };
  EXPECT_EQ(berry("> state berry"), "plot 130001 stage 1 watered no berry 500001") << Joined(played);
  const auto ripe = std::find(played.begin(), played.end(), "> click MainIconUI/MainItemBtnContainer/BerryContainer/PickButton");
  ASSERT_NE(ripe, played.end()) << Joined(played);
  EXPECT_NE(std::find(played.begin(), ripe, "plot 130001 stage 5 watered no berry 500001"), ripe) << Joined(played);
  EXPECT_NE(std::find(ripe, played.end(), "  InfoLabel [label \"You picked 3 Chimeberry\"]"), played.end()) << Joined(played);
  EXPECT_NE(std::find(ripe, played.end(), "plot 130001 stage 0 watered no berry 0"), played.end()) << Joined(played);
  // The letter is used at its point in the town, where the player was walked first.
  const auto letter = std::find(played.begin(), played.end(), "> item use 600001 3000");
  ASSERT_NE(letter, played.end());
  EXPECT_EQ(*(letter + 1), "use reply: Elder's Letter used") << Joined(played);
  EXPECT_NE(std::find(letter, played.end(), "      HintsLabel [label \"Used Elder's Letter\"]"), played.end())
      << Joined(played);
  EXPECT_EQ(std::count(played.begin(), played.end(), "item 600001 Elder's Letter x1"), 3) << Joined(played);
  const auto square = std::find(played.begin(), played.end(), "> walkto 20 6 101 3000");
  ASSERT_NE(square, played.end());
  EXPECT_TRUE((square + 1)->starts_with("walk finished true false at (")) << *(square + 1);
  // The town's map shows its four kinds of buildings and its collection; a click walks there.
  const auto tags = std::find(square, played.end(), "> tree MapUI/Container/DownContainer/DescIconContainer/DescIconScrollView/Grid");
  ASSERT_NE(tags, played.end()) << Joined(played);
  const std::vector<std::string> buildings(tags + 1, std::find_if(tags + 1, played.end(), [](const std::string& l) { return l.starts_with("> "); }));
  std::vector<std::string> shownTags;
  for (const std::string& l : buildings) {
    // The widget's name alone: `tree` adds the sprite it shows.
    if (l.starts_with("  10") && l.find("(inactive)") == std::string::npos) shownTags.push_back(l.substr(0, l.find(" [")));
  }
  EXPECT_EQ(shownTags, (std::vector<std::string>{"  1001", "  1002", "  1003", "  1014"})) << Joined(played);
  const auto collection = std::find(tags, played.end(), "> tree MapUI/Container/BgContainer/RightContainer");
  ASSERT_NE(collection, played.end());
  EXPECT_NE(std::find_if(collection, played.end(), [](const std::string& l) { return l.ends_with("NameLabel [label \"Pebblit\"]"); }),
            played.end())
      << Joined(played);
  const auto clicked = std::find(collection, played.end(), "> click MapUI/Container/_MapTexture -360 -304");
  ASSERT_NE(clicked, played.end());
  const auto walked = std::find(clicked, played.end(), "> player");
  ASSERT_NE(walked, played.end());
  float x = 0, y = 0, z = 0;
  ASSERT_EQ(std::sscanf((walked + 1)->c_str(), "player %*u role %*u scene 101 at (%f, %f, %f)", &x, &y, &z), 3) << *(walked + 1);
  EXPECT_LT(std::hypot(x - 20.0f, z - 12.0f), 0.5f) << *(walked + 1);
  const auto route = std::find(square, played.end(), "> walkto 20 10 102 3000");
  ASSERT_NE(route, played.end());
  EXPECT_TRUE((route + 1)->starts_with("walk finished true false at (")) << *(route + 1);
  // The convey's scene change loads the route as a second main stage, the flight home a third,
  // the quarry zone a fourth, the Stonecutter's double battle its fight stage and the quarry again,
  // and the way back one more.
  EXPECT_EQ(Road("stage "),
            (std::vector<std::string>{"stage eGS_Login", "stage eGS_SelectRole", "stage eGS_SelectPet", "stage eGS_Main",
                                      "stage eGS_Main", "stage eGS_Main", "stage eGS_Main", "stage eGS_Fight", "stage eGS_Main",
                                      "stage eGS_Main"}));
  // At the Stonecutter's first selection both pets of each side stand on the field, the second
  // ones too with their battle pet objects: the listing right after the wait names them.
  const auto firstSelect = std::find(played.begin(), played.end(), "> wait fight select 3000");
  ASSERT_NE(firstSelect, played.end()) << Joined(played);
  const auto listing = Next(firstSelect + 1, played.end(), "> ");
  ASSERT_NE(listing, played.end());
  ASSERT_EQ(*listing, "> fight") << Joined(played);
  const std::vector<std::string> fightRoom = Answer(listing, played.end());
  for (const char* pos : {"  pos 1 ", "  pos 2 "}) {
    const auto onField = std::count_if(fightRoom.begin(), fightRoom.end(), [pos](const std::string& l) {
      return l.starts_with(pos) && l.ends_with(" object yes");
    });
    EXPECT_EQ(onField, 2) << pos << "\n" << Joined(fightRoom);
  }
  const auto after = std::find(route, played.end(), "> scene");
  ASSERT_NE(after, played.end());
  EXPECT_EQ(*(after + 1), "scene 102 Fernleaf Path Scene_Fernleaf");
  // On the route's map a click inside the first pet area pops up its two pets; the player stays.
  const auto popup = std::find(after, played.end(), "> tree MapUI/Container/TopContainer/PetAreaContainer");
  ASSERT_NE(popup, played.end());
  EXPECT_EQ(*(popup + 1), "PetAreaContainer");
  const auto sprites = std::count_if(popup + 1, std::find(popup + 1, played.end(), "> player"), [](const std::string& l) {
    const std::string name = l.substr(0, l.find(" ["));
    return name.starts_with("    Pet") && name.ends_with("Sprite") && name.find("Ratio") == std::string::npos;
  });
  EXPECT_EQ(sprites, 2) << Joined(played);
  // Where the walk to the route ended, and where the player still stood after the map's click.
  for (const auto line : {route + 1, std::find(popup, played.end(), "> player") + 1}) {
    ASSERT_LT(line, played.end());
    const std::size_t at = line->find(" at (");
    ASSERT_NE(at, std::string::npos) << *line;
    engine::Vector3 end;
    ASSERT_EQ(std::sscanf(line->c_str() + at, " at (%f, %f, %f)", &end.x, &end.y, &end.z), 3) << *line;
    EXPECT_LT(engine::Vector3::Distance(end, {20, 0, 10}), 0.5f) << *line;
  }
  EXPECT_GT(WalkMgr::Instance().GetWalkStepNumber(), 0u);
  // The route's scene pet, tapped, is walked up to (no wild battle on the way) and says its line;
  // the next button ends the talk.
  const auto pets = std::find(popup, played.end(), "> objects scenepet");
  ASSERT_NE(pets, played.end()) << Joined(played);
  const std::vector<std::string> scenePets = Answer(pets, played.end());
  ASSERT_EQ(scenePets.size(), 2u) << Joined(played);
  EXPECT_EQ(scenePets[0], "eGOT_ScenePet: 1 objects");
  EXPECT_NE(scenePets[1].find(" (70.00, 0.00, 14.00) visible"), std::string::npos) << scenePets[1];
  const auto talk = std::find(pets, played.end(), "> tree ScenePetTalkUI");
  ASSERT_NE(talk, played.end()) << Joined(played);
  EXPECT_EQ(std::vector<std::string>(talk + 1, std::find(talk, played.end(), "> player")),
            (std::vector<std::string>{"ScenePetTalkUI", "  Container", "    InfoLabel [label \"Hiss\"]", "    NextButton [button]"}))
      << Joined(played);
  const auto talked = std::find(talk, played.end(), "> player");
  ASSERT_LT(talked + 1, played.end());
  float px = 0, pz = 0;
  ASSERT_EQ(std::sscanf((talked + 1)->c_str(), "player %*u role %*u scene 102 at (%f, %*f, %f)", &px, &pz), 2) << *(talked + 1);
  EXPECT_LE(std::hypot(px - 70.0f, pz - 14.0f), 3.0f) << *(talked + 1);
  const auto closed = std::find(talk, played.end(), "> screens");
  ASSERT_NE(closed, played.end());
  const auto closedEnd = std::find_if(closed + 1, played.end(), [](const std::string& l) { return l.starts_with("> "); });
  EXPECT_EQ(std::find(closed + 1, closedEnd, "ScenePetTalkUI"), closedEnd) << Joined(played);
  // On the route the mini-map shows the route's name; the world map's town icon lists the town's
  // buildings, the pet centre alone with a fly button, and the fly lands at the town's fly point.
  const auto title = std::find(route, played.end(), "> tree MiniMapUI/_Content/TitleWidget");
  ASSERT_NE(title, played.end()) << Joined(played);
  EXPECT_TRUE(Contains(Answer(title, played.end()), "  SceneNameLabel [label \"Fernleaf Path\"]")) << Joined(played);
  const auto panel = std::find(title, played.end(), "> tree WorldMapUI/SceneInfoContainer/BuildingContainer/BuildingScrollView/Grid");
  ASSERT_NE(panel, played.end());
  const auto panelEnd = std::find_if(panel + 1, played.end(), [](const std::string& l) { return l.starts_with("> "); });
  EXPECT_EQ(std::count(panel + 1, panelEnd, "    FlyButton [button]"), 1) << Joined(played);
  EXPECT_NE(std::find(panel + 1, panelEnd, "    BuildingNameLabel [label \"Pet Centre\"]"), panelEnd);
  const auto flown = std::find(panel, played.end(), "> scene");
  ASSERT_NE(flown, played.end());
  EXPECT_EQ(*(flown + 1), "scene 101 Town Scene_Town");
  const auto landed = Next(Next(flown, played.end(), "> player"), played.end(), "player ");
  ASSERT_NE(landed, played.end()) << Joined(played);
  EXPECT_TRUE(landed->starts_with("player 1000 role 1 scene 101 at (12.0, 0.0, 10.0)")) << *landed;
  // In the town the three wanderers were made one by one, and the one tapped was walked up to,
  // selected and shown by name, as plain text.
  const auto others = std::find(square, route, "> objects player");
  ASSERT_NE(others, route) << Joined(played);
  EXPECT_EQ(*(others + 1), "eGOT_Player: 4 objects") << Joined(played);
  for (const char* id : {" 110100 ", " 110101 ", " 110102 "}) {
    EXPECT_NE(std::find_if(others, route, [id](const std::string& l) { return l.starts_with(std::string("  eGOT_Player") + id); }),
              route) << id;
  }
  // The town's wild pet blinks: after one blink its eyes read open, then the next leaves their open row.
  const auto eyes = std::find(played.begin(), played.end(), "> actor \"pool_object_m_chitterwren(Clone)/m_chitterwren\"");
  ASSERT_NE(eyes, played.end()) << Joined(played);
  EXPECT_EQ(*(eyes + 1), "actor m_chitterwren: eyes row 0 (open) offset (0.00, 0.00)") << Joined(played);
  const auto blinked = std::find_if(eyes, played.end(), [](const std::string& l) { return l.starts_with("> wait blink "); });
  ASSERT_NE(blinked, played.end());
  EXPECT_TRUE((blinked + 1)->starts_with("actor m_chitterwren: eyes row ")) << *(blinked + 1);
  EXPECT_NE((blinked + 1)->find("(blinking) offset (0.00, -0."), std::string::npos) << *(blinked + 1);
  // Each name stands at its player's head on the screen, the local player's and the wanderers'.
  int named = 0;
  for (auto l = others + 2; l != route && l->starts_with("  eGOT_Player "); ++l) {
    const std::size_t at = l->find(" head (");
    ASSERT_NE(at, std::string::npos) << *l;
    float hx = 0, hy = 0, nx = 0, ny = 0;
    if (std::sscanf(l->c_str() + at, " head (%f, %f) name (%f, %f) shown", &hx, &hy, &nx, &ny) != 4) continue;
    EXPECT_NEAR(nx, hx, 1.0f) << *l;
    EXPECT_NEAR(ny, hy, 1.0f) << *l;
    ++named;
  }
  EXPECT_GE(named, 2) << Joined(played);
  std::string name;
  {
    ServerDb& db = server->Db();
    auto lock = db.Lock();
    ServerDb::Stmt s(db, "SELECT name FROM wanderers WHERE object_id = 110100");
    ASSERT_TRUE(s.Step());
    name = s.Text(0);
  }
  const auto tree = std::find(others, route, "> tree ProxyPlayerNewInfoUI");
  ASSERT_NE(tree, route);
  EXPECT_NE(std::find_if(tree, route, [&name](const std::string& line) {
              return line.find("NameLabel [label \"" + name + "\"]") != std::string::npos;
            }), route) << Joined(played);
  // His team stands on the information screen; its first pet opens on his pet team screen, with
  // the level the server keeps for it.
  const std::vector<pb::MsgPetInfo> team = WandererStore(server->Db()).Team(WandererStore::DbidOf(101, 0));
  ASSERT_FALSE(team.empty());
  EXPECT_NE(std::find_if(tree, route, [](const std::string& l) { return l.find("PetItem1 [button]") != std::string::npos; }), route)
      << Joined(played);
  const auto teamScreen = std::find(tree, route, "> tree ProxyPlayerPetUI/PetMainContainer");
  ASSERT_NE(teamScreen, route) << Joined(played);
  EXPECT_EQ(*(teamScreen + 1), "PetMainContainer") << Joined(played);
  EXPECT_NE(std::find(teamScreen, route, "    NumberLabel [label \"" + std::to_string(team.front().level()) + "\"]"), route)
      << Joined(played);
  // The main icon bars of a new role: the charge icon alone in the middle row at x 330, the shop
  // first in the lower row, the bag in slot 0 of the bottom row, the fold button on, and the
  // hide-and-show group as the context group. The bag screen is not built: its click opens nothing.
  const auto icons = std::find(played.begin(), played.end(), "> tree MainIconUI");
  ASSERT_NE(icons, played.end()) << Joined(played);
  const auto group = std::find(icons, played.end(), "> tree MainIconUI/MainItemBtnContainer");
  ASSERT_NE(group, played.end());
  const auto shown = [&](auto from, auto to, const std::string& entry) {
    return std::find_if(from, to, [&entry](const std::string& l) { return l.find_first_not_of(' ') != std::string::npos &&
                                                                          l.substr(l.find_first_not_of(' ')) == entry; }) != to;
  };
  for (const char* entry : {"ChargeButton [button]", "MallButton [button]", "BagButton [button]", "HideShowButton [button]",
                            "FirstChargeButton (inactive) [button, not hittable]", "ComputerButton [button]"}) {
    EXPECT_TRUE(shown(icons, group, entry)) << entry << "\n" << Joined(played);
  }
  MainIconUI* bars = MainIconUI::Instance();
  ASSERT_NE(bars, nullptr);
  EXPECT_EQ(bars->GetTopIconItem(eMainTopIconItemType::eMTIIT_Charge)->GetLocalPosition().x, 330.0f);
  EXPECT_EQ(bars->GetTopIconItem(eMainTopIconItemType::eMTIIT_Store)->GetLocalPosition().x, 185.0f);
  EXPECT_EQ(bars->GetBottomIconItem(eMainBottomIconItemType::eMBIIT_Bag)->GetLocalPosition().x, -30.0f);
  EXPECT_TRUE(bars->GetTopIconContainer()->GetHideShowButton()->activeSelf());
  EXPECT_TRUE(bars->GetMainItemBtnMgr()->IsShowMainItemButtonType(eMainItemButtonType::eMIBT_HideAndShow));
  const auto bagClick = std::find(group, played.end(), "> click MainIconUI/RightBottomContainer/BottomPanel/Container/BagButton");
  ASSERT_NE(bagClick, played.end());
  // The bag opens on the kit's consumables; the selected cell is the first by name (highest rank,
  // then lowest id).
  EXPECT_EQ(*(bagClick + 1), "> wait screen BagUI");
  const auto bagTree = std::find(bagClick, played.end(), "> tree BagUI/ItemContainer");
  ASSERT_NE(bagTree, played.end()) << Joined(played);
  std::vector<std::string> cells;
  std::string checked;
  for (auto l = bagTree + 1; l != played.end() && !l->starts_with("> ") && !l->starts_with("    ItemButton"); ++l) {
    if (l->starts_with("      ") && !l->starts_with("       ") && l->ends_with(" [button]")) cells.push_back(l->substr(6, l->size() - 15));
    if (*l == "        CheckSprite [sprite \"ButtonYellow\"]" && !cells.empty()) checked = cells.back();
  }
  std::sort(cells.begin(), cells.end());
  EXPECT_EQ(cells, (std::vector<std::string>{"0160100003", "0170080101", "0180060011", "0180100002", "0180300000", "0180500001", "0190001001",
                                             "0190002001", "0190004001", "0190100000", "0190100001"}));
  EXPECT_EQ(checked, "0160100003");
  // Two dew salves compose into the rich salve the reward screen shows; three are sold for 75.
  const auto made = std::find(bagTree, played.end(), "> click ItemPiecesMergeUI/LeftContainer/SynthesisBody/SynthesisButton");
  ASSERT_NE(made, played.end());
  const auto rewardShown = Next(made + 1, played.end(), "> wait screen RewardUI 300");
  ASSERT_NE(rewardShown, played.end()) << Joined(played);
  const auto rewardTree = Next(rewardShown, played.end(), "> tree RewardUI");
  ASSERT_NE(rewardTree, played.end()) << Joined(played);
  EXPECT_TRUE(Contains(Answer(rewardTree, played.end()), "    NameLabel [label \"Rich Moss Salve\"]")) << Joined(played);
  const auto count = std::find(made, played.end(), "> tree ItemSaleUI/SaleCntContainer/SaleCntLabel");
  ASSERT_NE(count, played.end());
  EXPECT_EQ(*(count + 1), "SaleCntLabel [label \"3\"]");
  const auto gain = Next(count + 1, played.end(), "> tree ");
  ASSERT_NE(gain, played.end()) << Joined(played);
  EXPECT_TRUE(Contains(Answer(gain, played.end()), "GetNumberLabel [label \"75\"]")) << Joined(played);
  const auto bagClosed = std::find(count, played.end(), "> click BagUI/BackContainer/BackButton");
  ASSERT_NE(bagClosed, played.end()) << Joined(played);
  EXPECT_NE(std::find(count, bagClosed, "      HintsLabel [label \"Sold\"]"), bagClosed);
  EXPECT_NE(std::find(count, bagClosed, "item 1002 Rich Moss Salve x1"), bagClosed);
  EXPECT_EQ(std::find_if(count, bagClosed, [](const std::string& l) { return l.starts_with("item 4001 "); }), bagClosed);
  // The shortcut bar's bike button: the picker holds the starter bike, riding it puts the player on
  // it and swaps the bar to the walk button once the server has answered; that button gets off.
  const std::string bikes = "> tree ShortcutUI/Container/FuncContainer/BikeContainer";
  const auto picked = std::find(bagClick, played.end(),
                                "> click ShortcutUI/Container/FuncContainer/BikeContainer/BikeItemContainer/ItemScrollView/Grid/180000001");
  ASSERT_NE(picked, played.end()) << Joined(played);
  const auto riding = std::find(picked, played.end(), "> actor player");
  ASSERT_NE(riding, played.end());
  EXPECT_NE((riding + 1)->find(", ride 1 bike,"), std::string::npos) << *(riding + 1);
  const auto swapped = std::find(riding, played.end(), bikes);
  ASSERT_NE(swapped, played.end());
  EXPECT_TRUE(shown(swapped, std::find(swapped, played.end(), "> click ShortcutUI/Container/FuncContainer/BikeContainer/WalkButton"),
                    "WalkButton [button]"))
      << Joined(played);
  EXPECT_TRUE(shown(swapped, played.end(), "RideButton (inactive) [button, not hittable]")) << Joined(played);
  const auto onFoot = std::find(swapped, played.end(), "> actor player");
  ASSERT_NE(onFoot, played.end());
  EXPECT_NE((onFoot + 1)->find(", on foot,"), std::string::npos) << *(onFoot + 1);
  // The walk stick held up: the player stands further along the camera's forward on the ground,
  // and no longer walks.
  const auto stick = std::find(onFoot, played.end(), "> drag \"UI Root/GameJoystick(Clone)/WalkJoystick\" 0 100 30");
  ASSERT_NE(stick, played.end()) << Joined(played);
  float x0 = 0, z0 = 0, x1 = 0, z1 = 0;
  ASSERT_EQ(std::sscanf((stick - 1)->c_str(), "player %*u role %*u scene %*u at (%f, %*f, %f)", &x0, &z0), 2) << *(stick - 1);
  const auto held = std::find(stick, played.end(), "> player");
  ASSERT_NE(held, played.end());
  ASSERT_EQ(std::sscanf((held + 1)->c_str(), "player %*u role %*u scene %*u at (%f, %*f, %f)", &x1, &z1), 2) << *(held + 1);
  EXPECT_TRUE((held + 1)->ends_with(" idle")) << *(held + 1);
  engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  const engine::Vector3 forward = cam->transform()->forward();
  const float along = (x1 - x0) * forward.x + (z1 - z0) * forward.z;
  const float across = (x1 - x0) * forward.z - (z1 - z0) * forward.x;
  EXPECT_GT(along, 1.0f) << *(stick - 1) << " -> " << *(held + 1);
  EXPECT_LT(std::abs(across), 0.25f * along) << *(stick - 1) << " -> " << *(held + 1);
  // The notice strip names the first closed function by key (skill recall, once the first quest
  // opened the pets and the level the friends), and the details show it on every page.
  const auto notice = std::find(bagClick, played.end(), "> tree FunctionNoticeUI");
  ASSERT_NE(notice, played.end()) << Joined(played);
  EXPECT_EQ(std::vector<std::string>(notice + 1, notice + 8),
            (std::vector<std::string>{"FunctionNoticeUI", "  Container", "    Container", "      FunctionNoticeButton [button]",
                                      "      FuncContainer (inactive)", "        FunctionIconSprite [sprite \"func_recall\"]",
                                      "        FunctionConditionLabel [label \"Skill recall is open\"]"}));
  std::vector<std::string> pages;
  for (auto at = notice; (at = std::find(at + 1, played.end(), "> tree FunctionNoticeDetailsUI/ContentContainer/FunctionConditionLabel")) !=
                         played.end();) {
    pages.push_back(*(at + 1));
  }
  EXPECT_EQ(pages, (std::vector<std::string>{"FunctionConditionLabel [label \"Skill recall opens at level 15\"]",
                                             "FunctionConditionLabel [label \"Skill recall opens at level 15\"]",
                                             "FunctionConditionLabel [label \"Skill recall opens at level 15\"]"}));
  // The town's wild pet, walked up to with the stick: the context bar offers the pet's button in
  // place of the hide-and-show button, which comes back once the player has walked off.
  const auto petGroup = std::find(onFoot, stick, "> tree MainIconUI/MainItemBtnContainer");
  ASSERT_NE(petGroup, stick) << Joined(played);
  const auto offGroup = std::find(petGroup + 1, stick, "> tree MainIconUI/MainItemBtnContainer");
  ASSERT_NE(offGroup, stick);
  const auto framed = std::find(offGroup, stick, "> actor \"Main Camera\"");
  ASSERT_NE(framed, stick);
  EXPECT_TRUE(shown(petGroup, offGroup, "ScenePetTalkButton [button]")) << Joined(played);
  EXPECT_TRUE(shown(petGroup, offGroup, "HideShowButton (inactive) [button, not hittable]")) << Joined(played);
  EXPECT_TRUE(shown(offGroup, framed, "HideShowButton [button]")) << Joined(played);
  EXPECT_TRUE(shown(offGroup, framed, "ScenePetTalkButton (inactive) [button, not hittable]")) << Joined(played);
  // The walk stick takes the player east out of the square's view area into the fountain's and
  // back: the follow camera heads for each area's framing in turn.
  std::vector<std::string> framings;
  // The framings end where the play file turns to the town's drop.
  const auto back = std::find(framed, stick, "> objects drop");
  ASSERT_NE(back, stick);
  for (auto at = framed; at != back; at = std::find(at + 1, back, "> actor \"Main Camera\"")) {
    framings.push_back(*(at + 1));
  }
  const std::string squareView = "actor Main Camera: follow distance 8.0 height 7.0 target height 1.0 yaw 0.0";
  const std::string fountainView = "actor Main Camera: follow distance 14.0 height 9.0 target height 1.5 yaw 20.0";
  EXPECT_EQ(framings, (std::vector<std::string>{squareView, fountainView, squareView}));
  std::vector<float> xs;
  for (auto at = framed; (at = std::find(at + 1, back, "> player")) != back;) {
    float x = 0;
    ASSERT_EQ(std::sscanf((at + 1)->c_str(), "player %*u role %*u scene 101 at (%f,", &x), 1) << *(at + 1);
    xs.push_back(x);
  }
  ASSERT_EQ(xs.size(), 3u);
  EXPECT_LT(xs[0], 26.0f);
  EXPECT_GT(xs[1], 26.0f);
  EXPECT_LT(xs[2], 26.0f);

  // The town's drop: listed, picked with the pick button beside it (the request and the answer on
  // the road, the tips, the token in the bag), and the token spent on the quarry zone, whose
  // scene and report the client holds until the player leaves for the town again.
  const auto drops = std::find(played.begin(), played.end(), "> objects drop");
  ASSERT_NE(drops, played.end()) << Joined(played);
  EXPECT_EQ(Answer(drops, played.end()),
            (std::vector<std::string>{"eGOT_DropItem: 1 objects",
                                      "  eGOT_DropItem 140001 pool_object_drop_stone(Clone) (6.00, 0.00, 14.00) visible"}))
      << Joined(played);
  const auto offered = std::find(drops, played.end(), "> tree MainIconUI/MainItemBtnContainer");
  ASSERT_NE(offered, played.end());
  const auto tapped = std::find(offered, played.end(), "> tap drop 140001");
  ASSERT_NE(tapped, played.end());
  EXPECT_TRUE(Contains(std::vector<std::string>(offered, tapped), "  PickItemButton [button]")) << Joined(played);
  const auto sentPick = std::find(road.begin(), road.end(), "sent drop pick");
  ASSERT_NE(sentPick, road.end()) << Joined(road);
  EXPECT_NE(std::find(sentPick, road.end(), "received drop picked"), road.end()) << Joined(road);
  const auto tips = std::find(tapped, played.end(), "> tree SystemTipsUI/Container/InfoLabel");
  ASSERT_NE(tips, played.end());
  EXPECT_EQ(*(tips + 1), "InfoLabel [label \"Wanderer found Quarry Token\"]") << Joined(played);
  const auto second = std::find(tips + 1, played.end(), "> tree SystemTipsUI/Container/InfoLabel");
  ASSERT_NE(second, played.end());
  EXPECT_EQ(*(second + 1), "InfoLabel [label \"Quarry Token is in the bag\"]") << Joined(played);
  const auto bag = std::find(second, played.end(), "> items");
  ASSERT_NE(bag, played.end());
  EXPECT_NE(std::find(bag, played.end(), "item 7101 Quarry Token x1"), played.end()) << Joined(played);
  const auto entered = std::find(bag, played.end(), "> zone enter 1");
  ASSERT_NE(entered, played.end());
  const auto beforeEntry = std::find(std::make_reverse_iterator(entered), played.rend(), "> zone");
  ASSERT_NE(beforeEntry, played.rend()) << Joined(played);
  EXPECT_TRUE(Contains(Answer(beforeEntry.base() - 1, entered), "zone: scene 101 is no zone's, no zone reported, beaten NPCs none"))
      << Joined(played);
  EXPECT_EQ(*(entered + 1), "zone enter 1: sent");
  const auto inQuarry = std::find(entered, played.end(), "> scene");
  ASSERT_NE(inQuarry, played.end());
  EXPECT_EQ(*(inQuarry + 1), "scene 3002 Stone Quarry Scene_StoneQuarry");
  EXPECT_TRUE(Contains(Answer(Next(inQuarry + 1, played.end(), "> zone"), played.end()),
                       "zone: scene 3002 is a zone's, report zone 1 scene 3002 cost item 7101, beaten NPCs none"))
      << Joined(played);
  const auto left = std::find(inQuarry, played.end(), "> zone exit");
  ASSERT_NE(left, played.end());
  // The Stonecutter's fight line shows, and is tapped away, before his battle begins.
  const auto stonecutter = std::find(inQuarry, left, "> tap npc 100312");
  ASSERT_NE(stonecutter, left) << Joined(played);
  const auto hisBattle = std::find(stonecutter, left, "> wait stage eGS_Fight 3000");
  ASSERT_NE(hisBattle, left) << Joined(played);
  EXPECT_NE(std::find(stonecutter, hisBattle, "talk: npc 100312 (Stonecutter) shown"), hisBattle) << Joined(played);
  EXPECT_NE(std::find(stonecutter, hisBattle, "line 1/1: Show me your pets"), hisBattle) << Joined(played);
  // The quarry's camera hangs under the top-down rig that follows the player; the P key shakes
  // the rig's pivot for a few frames, and it is still again after them. The tuning sliders start at
  // the rig's own height and depth; the height slider dragged raises the camera.
  std::vector<std::string> rig;
  std::copy_if(inQuarry, left, std::back_inserter(rig), [](const std::string& l) { return l.starts_with("actor Main Camera: top-down rig"); });
  ASSERT_EQ(rig.size(), 4u) << Joined(played);
  for (const std::string& l : rig) EXPECT_TRUE(l.ends_with(", tuned by its sliders, follows the player")) << l;
  EXPECT_NE(rig[0].find(" height 9.0 depth 9.0 "), std::string::npos) << rig[0];
  EXPECT_NE(rig[0].find(" still,"), std::string::npos) << rig[0];
  EXPECT_NE(rig[1].find(" shaking 0."), std::string::npos) << rig[1];
  EXPECT_NE(rig[2].find(" still,"), std::string::npos) << rig[2];
  EXPECT_NE(rig[3].find(" height 12.0 depth 9.0 "), std::string::npos) << rig[3];
  // The crystal glow turns about its upright axis at 45 degrees a second: a second of frames on,
  // it has turned on.
  std::vector<std::string> glow;
  std::copy_if(inQuarry, left, std::back_inserter(glow), [](const std::string& l) { return l.starts_with("actor CrystalGlow: turning (0, 45, 0) degrees a second x1"); });
  ASSERT_EQ(glow.size(), 2u) << Joined(played);
  EXPECT_NE(glow[0], glow[1]);
  EXPECT_EQ(*(left + 1), "zone exit: sent");
  const auto home = std::find(left, played.end(), "> scene");
  ASSERT_NE(home, played.end());
  EXPECT_EQ(*(home + 1), "scene 101 Town Scene_Town");
  EXPECT_TRUE(Contains(Answer(Next(home + 1, played.end(), "> zone"), played.end()),
                       "zone: scene 101 is no zone's, no zone reported, beaten NPCs none"))
      << Joined(played);
  EXPECT_EQ(ItemMgr::Instance().GetItemNumber(7101), 0u);
  // The trainer guards the way north between the grasses: a new role, its pets not caught yet,
  // walking in from the south is stopped at the watch area's south edge (z 28), sees his mark and
  // his line, and is turned back to his return point (55, 24) south of it, the side he came from.
  const auto guarded = std::find(played.begin(), played.end(), "> walkto 55 36 102 start");
  ASSERT_NE(guarded, played.end()) << Joined(played);
  const auto walkedBack = std::find(guarded, played.end(), "> wait state way idle 1200");
  ASSERT_NE(walkedBack, played.end()) << Joined(played);
  // In their order before the walk back: the stop, the check's state, his talk and his line.
  const auto ended = Next(guarded, walkedBack, "walk ended early false false at (");
  ASSERT_NE(ended, walkedBack) << Joined(played);
  engine::Vector3 stoppedAt;
  ASSERT_EQ(std::sscanf(ended->c_str(), "walk ended early false false at (%f, %f, %f)", &stoppedAt.x, &stoppedAt.y, &stoppedAt.z), 3)
      << *ended;
  EXPECT_TRUE(ended->ends_with("walking is not allowed now (WalkCheckNpcInTheWayMgr)")) << *ended;
  EXPECT_NEAR(stoppedAt.x, 55.0f, 0.5f);
  EXPECT_NEAR(stoppedAt.z, 28.0f, 0.6f);
  const auto stopped = std::find(ended, walkedBack, "way: npc 1003 stops the player, walking forbidden");
  ASSERT_NE(stopped, walkedBack) << Joined(played);
  EXPECT_EQ(*(stopped + 1), "way marks up 1");
  const auto guardTalk = std::find(stopped, walkedBack, "screen NpcTalkUI open");
  ASSERT_NE(guardTalk, walkedBack) << Joined(played);
  EXPECT_NE(std::find(guardTalk, walkedBack, "line 1/1: Catch a pet first"), walkedBack) << Joined(played);
  EXPECT_EQ(*(walkedBack + 1), "way: idle");
  const auto returnedLine = Next(Next(walkedBack, played.end(), "> player"), played.end(), "player ");
  ASSERT_NE(returnedLine, played.end()) << Joined(played);
  const std::string& returned = *returnedLine;
  const std::size_t atText = returned.find(" at (");
  ASSERT_NE(atText, std::string::npos) << returned;
  engine::Vector3 backAt;
  ASSERT_EQ(std::sscanf(returned.c_str() + atText, " at (%f, %f, %f)", &backAt.x, &backAt.y, &backAt.z), 3) << returned;
  EXPECT_NEAR(backAt.x, 55.0f, 1.0f) << returned;
  EXPECT_NEAR(backAt.z, 24.0f, 1.0f) << returned;
  EXPECT_LT(backAt.z, stoppedAt.z) << "turned back south, not walked past the guard: " << returned;
}

// A second run stands where the server stored the first run's end (the walk stick's last stretch
// from the town's fly point), and the server's walk-step total goes on from the first run's.
TEST_F(QuickStartTest, ASecondRunStartsWhereTheFirstRunsWalksEnded) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play", "world.play"}), PlayRunner::Status::Finished) << error << "\n"
                                                                                                 << Joined(road);
  const std::uint32_t steps = WalkMgr::Instance().GetWalkStepNumber();
  ASSERT_GT(steps, 0u);
  const std::uint64_t account = LoginInfoModule::StoredAccountId();
  const std::optional<RoleRecord> stored = server->Roles().FindRole(account, server->Options().serverId);
  ASSERT_TRUE(stored.has_value());
  // The world play file walks back to the town's fly point and takes a few steps of the walk stick
  // there; the server stores the last walk report. Reports go out once the walked distance passes
  // a threshold, not on every step nor on stopping, so that report lies at most one threshold's
  // walk behind where the player stopped: on the stick's way, or on the walk into the fly point
  // when the stick's steps did not pass it.
  EXPECT_EQ(stored->sceneId, 101u);
  const auto last = std::find(played.rbegin(), played.rend(), "> player");
  ASSERT_NE(last, played.rend());
  const auto held = std::find(last, played.rend(), "> drag \"UI Root/GameJoystick(Clone)/WalkJoystick\" 0 100 30");
  ASSERT_NE(held, played.rend());
  engine::Vector3 end, begin;
  ASSERT_EQ(std::sscanf((last - 1)->c_str(), "player %*u role %*u scene 101 at (%f, %f, %f)", &end.x, &end.y, &end.z), 3)
      << *(last - 1);
  ASSERT_EQ(std::sscanf((held + 1)->c_str(), "player %*u role %*u scene 101 at (%f, %f, %f)", &begin.x, &begin.y, &begin.z), 3)
      << *(held + 1);
  // The player lines print one decimal: a printed place may be off by the diagonal of that rounding,
  // and the detour below, measured between two printed places, by four times that.
  constexpr float kPrinted = 0.0708f;
  const engine::Vector3 kept{stored->x, 0, stored->z};
  const engine::Vector3 fly{begin.x, 0, begin.z};
  const engine::Vector3 stop{end.x, 0, end.z};
  EXPECT_LT(std::hypot(begin.x - 12.0f, begin.z - 10.0f), 0.5f) << *(held + 1);
  EXPECT_GT(engine::Vector3::Distance(fly, stop), 1.0f) << *(last - 1);
  const float onStick = engine::Vector3::Distance(fly, kept) + engine::Vector3::Distance(kept, stop) - engine::Vector3::Distance(fly, stop);
  const float behind = engine::Vector3::Distance(kept, fly) + engine::Vector3::Distance(fly, stop);
  EXPECT_TRUE(onStick <= 4 * kPrinted || behind <= WalkMgr::WALK_SEND_SERVER_DISTANCE + 4 * kPrinted)
      << *(last - 1) << " stored at " << stored->x << ", " << stored->z;
  engine::InstanceRegistry::ResetAll();
  road.clear();
  played.clear();
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "again.play", "world.play"}), PlayRunner::Status::Finished) << error << "\n"
                                                                                              << Joined(played);
  const auto first = std::find(played.begin(), played.end(), "> player");
  ASSERT_NE(first, played.end());
  // The player stands on the ground there (its height from the mesh).
  engine::Vector3 at;
  ASSERT_EQ(std::sscanf((first + 1)->c_str(), "player %*u role %*u scene 101 at (%f, %f, %f)", &at.x, &at.y, &at.z), 3) << *(first + 1);
  EXPECT_LT(std::hypot(at.x - stored->x, at.z - stored->z), kPrinted) << *(first + 1);
  // The again file's look at the player's object: the same place, the camera behind it.
  const auto actor = std::find(played.begin(), played.end(), "> actor player");
  ASSERT_NE(actor, played.end());
  ASSERT_LT(actor, first);
  engine::Vector3 actorAt;
  ASSERT_EQ(std::sscanf((actor + 1)->c_str(), "actor %*[^:]: at (%f, %f, %f)", &actorAt.x, &actorAt.y, &actorAt.z), 3) << *(actor + 1);
  EXPECT_LT(std::hypot(actorAt.x - stored->x, actorAt.z - stored->z), kPrinted) << *(actor + 1);
  EXPECT_TRUE((actor + 1)->ends_with(", on foot, animator -, camera follows")) << *(actor + 1);
  const auto square = std::find(first, played.end(), "> walkto 20 6 101 3000");
  ASSERT_NE(square, played.end());
  EXPECT_TRUE((square + 1)->starts_with("walk finished true false at (")) << *(square + 1);
  EXPECT_GT(WalkMgr::Instance().GetWalkStepNumber(), steps);
}

// Two client processes at once against the one server: each goes from start-up through role
// creation into the world, with a role of its own.
// Two players in the town over loopback, this client and a scripted one: each sees the other
// appear, walk and leave (the scripted one by the convey and back, this one by its connection).
TEST_F(QuickStartTest, TwoPlayersInOneSceneSeeEachOtherAppearWalkAndLeave) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  ScriptClient other(*server);
  other.starterChoice = 104;
  const auto otherSelf = other.Play("device-rambler", "Rambler");
  ASSERT_TRUE(otherSelf);
  const auto frames = [this](const std::function<bool()>& done, int limit = 1200) {
    for (int i = 0; i < limit && !done(); ++i) Frame();
    return done();
  };
  const std::uint32_t otherId = otherSelf->id();
  const auto otherObject = [otherId] { return SceneObjectMgr::Instance().GetObject(eGOT_Player, otherId); };
  // The scripted player reports first, alone; this client's first report announces both.
  other.ReportWalk(101, 14, 12);
  PlayRunner walk(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
  walk.Add(PlayScript::Parse("walkto 16 8 101 3000"));
  ASSERT_TRUE(frames([&walk] { return walk.Tick() != PlayRunner::Status::Running; }, 4000));
  // The town's wanderers are announced to him too; this client is among them.
  const SceneObject* self = PlayerMgr::Instance().GetPlayerObject();
  ASSERT_NE(self, nullptr);
  const std::uint32_t myId = self->GetID();
  std::optional<pb::ProxyPlayerObjectSync> mine;
  for (int i = 0; i < 10 && (!mine || mine->ppobject().id() != myId); ++i) {
    mine = other.WaitFor<pb::ProxyPlayerObjectSync>(MSG_PROXYPLAYER_OBJECT_SYNC);
  }
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->ppobject().id(), myId);
  EXPECT_EQ(mine->ppobject().name(), "Wanderer");
  ASSERT_TRUE(frames([&] { return otherObject() != nullptr; })) << "the scripted player never appeared";
  EXPECT_LT(std::hypot(otherObject()->GetPosition().x - 14, otherObject()->GetPosition().z - 12), 0.5f);
  // He walks a few units: his object walks there along the mesh.
  other.ReportWalk(101, 18, 12);
  ASSERT_TRUE(frames([&] { return otherObject()->GetActorView()->IsAnimState(eAS_Walk); }, 200));
  ASSERT_TRUE(frames([&] {
    const engine::Vector3 at = otherObject()->GetPosition();
    return std::hypot(at.x - 18, at.z - 12) < 0.3f && !otherObject()->GetActorView()->IsAnimState(eAS_Walk);
  }));
  // This client walks: the scripted player hears of it.
  PlayRunner again(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
  again.Add(PlayScript::Parse("walkto 20 6 101 3000"));
  ASSERT_TRUE(frames([&again] { return again.Tick() != PlayRunner::Status::Running; }, 4000));
  std::optional<pb::WalkBrocast> moved;
  for (int i = 0; i < 40 && (!moved || moved->objid() != myId); ++i) moved = other.WaitFor<pb::WalkBrocast>(MSG_WALK_BROCAST);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->objid(), myId);
  // He leaves by the convey to the route: gone here; and comes back: shown again.
  other.ReportWalk(101, 30, 0);
  ASSERT_TRUE(frames([&] { return otherObject() == nullptr; })) << "the scripted player never left";
  other.ReportWalk(102, 5, 5);
  other.ReportWalk(101, 27, 4);
  ASSERT_TRUE(frames([&] { return otherObject() != nullptr; })) << "the scripted player never came back";
  // This client's connection ends: he hears this client leave.
  engine::InstanceRegistry::ResetAll();
  std::optional<pb::LeaveSync> leave;
  for (int i = 0; i < 20 && (!leave || leave->objid() != myId); ++i) leave = other.WaitFor<pb::LeaveSync>(MSG_LEAVE_SYNC);
  ASSERT_TRUE(leave);
  EXPECT_EQ(leave->objid(), myId);
  EXPECT_EQ(leave->objecttype(), 0u);
}

TEST_F(QuickStartTest, TwoClientProcessesEnterTheWorldOfOneServerTogether) {
  const fs::path source = SourceDir();
  const std::string firstRun = ReadText(source / "content/play/first-run.play");
  ASSERT_NE(firstRun.find("\"Wanderer\""), std::string::npos);
  engine::log::Capture log;
  std::vector<std::unique_ptr<ClientProcess>> clients;
  const std::vector<std::string> names{"Wanderer", "Rambler"};
  for (const std::string& name : names) {
    const fs::path folder = root / ("client-" + name);
    fs::create_directories(folder);
    std::string play = firstRun;
    play.replace(play.find("\"Wanderer\""), 10, "\"" + name + "\"");
    // A moment in the world, so that both are there at once.
    WriteText(folder / "first-run.play", play + "frames 120\n");
    clients.push_back(std::make_unique<ClientProcess>(
        ClientProcess::Executable(),
        std::vector<std::string>{"--backend", server->BackendUrl(), "--data", (folder / "data").string(), "--content",
                                 (source / "content").string(), "--packages", (*packs / "shipped").string(), "--play",
                                 (source / "content/play/start-up.play").string(), "--play",
                                 (folder / "first-run.play").string(), "--frames", "20000"},
        folder / "client.log"));
    ASSERT_TRUE(clients.back()->Started()) << ClientProcess::Executable();
  }
  for (std::size_t i = 0; i < clients.size(); ++i) {
    EXPECT_EQ(clients[i]->Wait(), 0) << clients[i]->Output();
  }
  std::vector<std::string> made;
  {
    ServerDb& db = server->Db();
    auto lock = db.Lock();
    ServerDb::Stmt s(db, "SELECT name, account_id FROM roles ORDER BY name");
    std::set<std::int64_t> accounts;
    while (s.Step()) {
      made.push_back(s.Text(0));
      accounts.insert(s.Int(1));
    }
    EXPECT_EQ(accounts.size(), 2u);
  }
  EXPECT_EQ(made, (std::vector<std::string>{"Rambler", "Wanderer"}));
  // The server's clock kept the clients' pace: it took every walk they reported.
  server.reset();
  const auto refused = std::count_if(log.Lines().begin(), log.Lines().end(), [](const std::string& line) {
    return line.starts_with("localserver: walk report of role") && line.find(" refused: ") != std::string::npos;
  });
  EXPECT_EQ(refused, 0);
}

// Two players on a server without the quick start's kit: each makes a role, walks in the town, and
// meets the other there; both walks arrive.
TEST_F(QuickStartTest, TwoClientProcessesOnAServerWithItsDefaultsWalkInTheTownAndSeeEachOther) {
  StartDefaultServer();
  const fs::path source = SourceDir();
  // The first-run road as far as the world; its later steps use the quick start's kit.
  const std::string firstRun = ReadText(source / "content/play/first-run.play");
  const std::string inTheWorld = "wait stage eGS_Main 3000\n";
  const std::size_t end = firstRun.find(inTheWorld);
  ASSERT_NE(end, std::string::npos);
  const std::string road = firstRun.substr(0, end + inTheWorld.size());
  ASSERT_NE(road.find("\"Wanderer\""), std::string::npos);
  struct Player {
    std::string name;
    std::string walks[2];
  };
  const Player players[] = {{"Wanderer", {"16 8", "14 12"}}, {"Rambler", {"18 10", "20 6"}}};
  std::vector<std::unique_ptr<ClientProcess>> clients;
  for (const Player& p : players) {
    const fs::path folder = root / ("client-" + p.name);
    fs::create_directories(folder);
    std::string play = road;
    play.replace(play.find("\"Wanderer\""), 10, "\"" + p.name + "\"");
    // Both in the town: a walk, until the other shows, a second walk; then a while for the other
    // to see this one.
    play += "frames 60\nwalkto " + p.walks[0] + " 101 3000\nwait objects player 2 6000\nwalkto " + p.walks[1] +
            " 101 3000\nobjects player\nframes 600\n";
    WriteText(folder / "road.play", play);
    clients.push_back(std::make_unique<ClientProcess>(
        ClientProcess::Executable(),
        std::vector<std::string>{"--backend", server->BackendUrl(), "--data", (folder / "data").string(), "--content",
                                 (source / "content").string(), "--packages", (*packs / "shipped").string(), "--play",
                                 (source / "content/play/start-up.play").string(), "--play", (folder / "road.play").string(),
                                 "--frames", "30000"},
        folder / "client.log"));
    ASSERT_TRUE(clients.back()->Started()) << ClientProcess::Executable();
  }
  for (std::size_t i = 0; i < clients.size(); ++i) {
    SCOPED_TRACE(players[i].name);
    EXPECT_EQ(clients[i]->Wait(), 0) << clients[i]->Output();
    const std::string out = clients[i]->Output();
    EXPECT_EQ(out.find("walk ended early"), std::string::npos) << out;
    for (const std::string& walk : players[i].walks) {
      const std::size_t line = out.find("> walkto " + walk + " 101 3000");
      ASSERT_NE(line, std::string::npos) << out;
      EXPECT_NE(out.find("walk finished true false", line), std::string::npos) << out;
    }
    // The other player came into sight: his object beside this player's.
    EXPECT_NE(out.find("eGOT_Player: 2 objects"), std::string::npos) << out;
  }
}

// The again file's nature step: the pet screen's nature button opens the nature screen for the
// lead; the kit's spare storage pet is taken as the material, the server draws another nature,
// the replace keeps it, and the spare is given up.
TEST_F(QuickStartTest, TheNatureScreenRedrawsTheLeadsNatureGivingUpTheSparePet) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(played);
  const std::uint32_t before = PetMgr::Instance().GetTeamPetInfo(1)->characterstictype();
  engine::InstanceRegistry::ResetAll();
  road.clear();
  played.clear();
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "again.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(played);
  const auto draw = std::find(road.begin(), road.end(), "sent nature draw");
  ASSERT_NE(draw, road.end()) << Joined(road);
  const auto drawn = std::find(draw, road.end(), "received nature drawn");
  ASSERT_NE(drawn, road.end()) << Joined(road);
  const auto kept = std::find(drawn, road.end(), "sent nature choice");
  ASSERT_NE(kept, road.end()) << Joined(road);
  EXPECT_NE(std::find(kept, road.end(), "received nature chosen"), road.end()) << Joined(road);
  const auto lead = PetMgr::Instance().GetTeamPetInfo(1);
  ASSERT_NE(lead, nullptr);
  EXPECT_NE(lead->characterstictype(), before);
  // The last pets listing shows the lead with the new nature and one spare fewer than the
  // file's first listing.
  const auto spares = [this](std::vector<std::string>::const_iterator from) {
    const auto end = std::find_if(from + 1, played.cend(), [](const std::string& l) { return l.starts_with("> "); });
    return std::count_if(from, end, [](const std::string& l) { return l.find(" Sprigmole lv 2 ") != std::string::npos; });
  };
  const auto first = std::find(played.cbegin(), played.cend(), "> pets");
  const auto last = std::find(played.crbegin(), played.crend(), "> pets").base() - 1;
  ASSERT_NE(first, played.cend()) << Joined(played);
  ASSERT_NE(first, last) << Joined(played);
  EXPECT_GE(spares(first), 1) << Joined(played);
  EXPECT_EQ(spares(last), spares(first) - 1) << Joined(played);
  const auto leadLine = std::find_if(last, played.cend(), [](const std::string& l) { return l.starts_with("team 1: "); });
  ASSERT_NE(leadLine, played.cend()) << Joined(played);
  EXPECT_NE(leadLine->find(" nature " + std::to_string(lead->characterstictype()) + " "), std::string::npos) << *leadLine;
  ExpectOnlyTheWorldOnScreen();
}

// The dex the server keeps for the role: a pet it grants arrives as a caught species, and the next
// run of the same role gets the same records on entering the world. The attribute filter screen
// opens in the assembled client and its buttons edit the lists it was given.
TEST_F(QuickStartTest, ARolesCaughtSpeciesReachTheDexAndComeBackOnTheNextRun) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  ExpectOnlyTheWorldOnScreen();
  PetDexMgr& dex = PetDexMgr::Instance();
  // A new role has met only the starter it chose, the species it evolved into, the one it
  // hatched and the welcome offer's Ripplet.
  EXPECT_EQ(dex.GetPetDexCnt(), 4u);
  EXPECT_TRUE(dex.IsHave(104));
  EXPECT_TRUE(dex.IsHave(105));
  EXPECT_TRUE(dex.IsHave(401));
  EXPECT_TRUE(dex.IsHave(7));
  pb::GMCommandMsg grant;
  grant.set_gmcommand("addpet 4 5");
  NetMgr::Instance().SendMsg(MSG_GM_COMMAND, grant);
  for (int i = 0; i < 600 && !dex.IsHave(4); ++i) Frame();
  EXPECT_TRUE(dex.IsHave(4));
  EXPECT_EQ(dex.GetCatchedPetDexCnt(), 5u);

  auto types = std::make_shared<PetAttrClassifyUI::AttrList>(PetAttrClassifyUI::GetAllPetAttributeTypes());
  auto ranks = std::make_shared<PetAttrClassifyUI::RankList>();
  bool confirmed = false;
  PetAttrClassifyUI::Instance()->Show(types, ranks, [&] { confirmed = true; });
  Settle();
  ASSERT_TRUE(Contains(OpenScreens(), "PetAttrClassifyUI")) << Joined(OpenScreens());
  engine::GameObject* screen = ClientPlayWorld().ScreenRoot("PetAttrClassifyUI");
  ASSERT_NE(screen, nullptr);
  for (const char* path : {"DownContainer/SelectButton1", "TopContainer/SelectButton", "BlackMasking/NextButton"}) {
    engine::Transform* button = screen->transform()->Find(path);
    ASSERT_NE(button, nullptr) << path;
    EXPECT_TRUE(engine::UIDriver::Click(button->gameObject())) << path;
  }
  EXPECT_EQ(*ranks, (PetAttrClassifyUI::RankList{ePetRank::ePR_Orange}));
  EXPECT_TRUE(types->empty());
  EXPECT_TRUE(confirmed);
  Settle();
  EXPECT_FALSE(Contains(OpenScreens(), "PetAttrClassifyUI"));

  engine::InstanceRegistry::ResetAll();
  road.clear();
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "again.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  PetDexMgr& again = PetDexMgr::Instance();
  for (int i = 0; i < 600 && again.GetPetDexCnt() == 0; ++i) Frame();
  EXPECT_TRUE(again.IsHave(4));
  EXPECT_TRUE(again.IsHave(104));
  // The starter evolved in the first run: its next species is caught too.
  EXPECT_TRUE(again.IsHave(105));
  EXPECT_TRUE(again.IsHave(401));
  EXPECT_TRUE(again.IsHave(7));
  EXPECT_EQ(again.GetPetDexCnt(), 5u);
  EXPECT_EQ(again.GetCatchedPetDexCnt(), 5u);
}

// The team row of the assembled client: dragging the lead onto the second slot asks the server to
// swap them, and the team sync the server answers with ends the drop and shows them swapped. The
// bag pet picker opens on the same client with only fillers, the team's pets not being in the bag.
TEST_F(QuickStartTest, DraggingATeamSlotOntoAnotherSwapsThePetsOnTheServer) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  ExpectOnlyTheWorldOnScreen();
  pb::GMCommandMsg grant;
  grant.set_gmcommand("addpet 4 5");
  NetMgr::Instance().SendMsg(MSG_GM_COMMAND, grant);
  PetMgr& pets = PetMgr::Instance();
  for (int i = 0; i < 600 && pets.GetTeamPetInfo(2) == nullptr; ++i) Frame();
  ASSERT_NE(pets.GetTeamPetInfo(2), nullptr);
  const std::uint64_t lead = pets.GetTeamPetInfo(1)->petobjid();
  const std::uint64_t second = pets.GetTeamPetInfo(2)->petobjid();

  TeamPetContainer row(PetAttrPanel::InstantiatePart("TeamPetContainer", nullptr), false);
  row.Refresh();
  const auto redraw = pets.OnTeamPetInfoSyncAction.Add([&row] { row.Refresh(); });
  auto* drag = row.GetSlot(1)->GetGameObject()->GetComponent<TeamPetDragDropItem>();
  ASSERT_NE(drag, nullptr);
  ASSERT_TRUE(drag->enabled());
  drag->OnDragStart();
  drag->OnDrag(engine::Vector2(120, 30));
  drag->StopDragging(row.GetSlot(2)->GetGameObject());
  EXPECT_TRUE(drag->IsWaitingSwitch());
  for (int i = 0; i < 600 && drag->IsWaitingSwitch(); ++i) Frame();
  EXPECT_FALSE(drag->IsWaitingSwitch());
  EXPECT_EQ(pets.GetTeamPetInfo(1)->petobjid(), second);
  EXPECT_EQ(pets.GetTeamPetInfo(2)->petobjid(), lead);
  EXPECT_EQ(row.GetSlot(1)->GetPetInfo()->petobjid(), second);
  EXPECT_EQ(row.GetSlot(2)->GetPetInfo()->petobjid(), lead);
  pets.OnTeamPetInfoSyncAction.Remove(redraw);

  std::vector<std::uint64_t> picked;
  SelectPetByBagUI::Instance()->ShowUI([&](SelectPetByBagUI::PetInfoPtr p) { picked.push_back(p->petobjid()); });
  Settle();
  ASSERT_TRUE(Contains(OpenScreens(), "SelectPetByBagUI")) << Joined(OpenScreens());
  EXPECT_EQ(SelectPetByBagUI::Instance()->GetGrid()->GetCount(), SelectPetByBagUI::kMinCells);
  engine::Transform* ok = ClientPlayWorld().ScreenRoot("SelectPetByBagUI")->transform()->Find("Container/OKButton");
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(engine::UIDriver::Click(ok->gameObject()));
  Settle();
  EXPECT_FALSE(Contains(OpenScreens(), "SelectPetByBagUI"));
  EXPECT_TRUE(picked.empty());
}

// The conversion screen of the assembled client against the local server: two bag pets chosen in
// batch mode go, and their training items and the day's count come back.
TEST_F(QuickStartTest, TwoBagPetsConvertedInBatchModeBecomeTrainingItemsOnTheServer) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  ExpectOnlyTheWorldOnScreen();
  PetMgr& pets = PetMgr::Instance();
  // Five more fill the team; two go to the bag beside the pet the first run hatched and the
  // welcome offers' Ripplet.
  for (int n = 0; n < 7; ++n) {
    pb::GMCommandMsg grant;
    grant.set_gmcommand("addpet 4 5");
    NetMgr::Instance().SendMsg(MSG_GM_COMMAND, grant);
  }
  for (int i = 0; i < 3000 && pets.GetBagAllPetInfo().Count() < 4; ++i) Frame();
  ASSERT_EQ(pets.GetBagAllPetInfo().Count(), 4u);
  constexpr std::uint32_t kGreenFireSandbag = 423102;
  const std::uint32_t before = ItemMgr::Instance().GetItemNumber(kGreenFireSandbag);

  PetNewConvertUI* ui = PetNewConvertUI::Instance();
  ui->ShowBatch();
  Settle();
  ASSERT_TRUE(Contains(OpenScreens(), "PetNewConvertUI")) << Joined(OpenScreens());
  for (const auto& [pos, pet] : pets.GetBagAllPetInfo()) {
    if (pet->petcfgid() == 4) ui->onSelectAction(pet);
  }
  ASSERT_EQ(ui->SelectedPetObjIds().size(), 2u);
  engine::Transform* convert = ClientPlayWorld().ScreenRoot("PetNewConvertUI")->transform()->Find("LContainer/DownContainer/ConverButton");
  ASSERT_NE(convert, nullptr);
  EXPECT_TRUE(engine::UIDriver::Click(convert->gameObject()));
  // The pushes of the bag and the items may come before the conversion's own answer, which the
  // screen's counter and reloaded list wait for.
  for (int i = 0; i < 3000 && (pets.GetBagAllPetInfo().Count() > 2 || ItemMgr::Instance().GetItemNumber(kGreenFireSandbag) == before ||
                               ui->GetBatchContainer()->GetTodayConvertedValue(2) < 2 || ui->GetPetDict().size() != 8u);
       ++i) {
    Frame();
  }
  EXPECT_EQ(pets.GetBagAllPetInfo().Count(), 2u);
  EXPECT_EQ(ItemMgr::Instance().GetItemNumber(kGreenFireSandbag), before + 2);
  EXPECT_EQ(ui->GetBatchContainer()->GetTodayConvertedValue(2), 2u);
  EXPECT_TRUE(ui->SelectedPetObjIds().empty());
  EXPECT_EQ(ui->GetPetDict().size(), 8u);  // the reloaded list: the team, the hatched pet and the Ripplet
}

// The route recorder takes the walked route's start, a point asked for on the way and its end;
// the developer walk controller then walks the player through those points again from the end.
TEST_F(QuickStartTest, ARecordedRouteIsReplayedThroughItsPointsByTheDeveloperWalkController) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  std::vector<std::string> lines;
  PlayRunner runner(std::make_shared<ClientPlayWorld>(), [&lines](const std::string& line) { lines.push_back(line); });
  runner.Add(PlayScript::Parse("player\nroute start\nframes 2\nwalkto 14 10\nroute point\nframes 2\nwalkto 14 13\n"
                               "route stop\nframes 2\nroute\nroute replay 3000\nplayer\n"));
  PlayRunner::Status status = PlayRunner::Status::Running;
  for (int i = 0; i < 8000 && status == PlayRunner::Status::Running; ++i) {
    status = runner.Tick();
    if (status == PlayRunner::Status::Running) Frame();
  }
  ASSERT_EQ(status, PlayRunner::Status::Finished) << runner.Error() << "\n" << Joined(lines);
  float x = 0, y = 0, z = 0;
  ASSERT_EQ(std::sscanf(lines.at(1).c_str(), "player %*u role %*u scene %*u at (%f, %f, %f)", &x, &y, &z), 3) << lines.at(1);
  const auto shown = std::find(lines.begin(), lines.end(), "> route");
  ASSERT_NE(shown, lines.end());
  const std::string recorded = "route: recording off, recorded ";
  ASSERT_TRUE((shown + 1)->starts_with(recorded)) << *(shown + 1);
  const std::string route = (shown + 1)->substr(recorded.size());
  EXPECT_EQ(std::count(route.begin(), route.end(), ';'), 2) << route;
  float points[9] = {};
  ASSERT_EQ(std::sscanf(route.c_str(), "%f,%f,%f;%f,%f,%f;%f,%f,%f", &points[0], &points[1], &points[2], &points[3], &points[4],
                        &points[5], &points[6], &points[7], &points[8]), 9) << route;
  // The player line gives one decimal; the first run's walk back from Mum ends off the grid.
  EXPECT_NEAR(points[0], x, 0.051f);
  EXPECT_NEAR(points[2], z, 0.051f);
  EXPECT_LT(std::hypot(points[3] - 14.0f, points[5] - 10.0f), 0.5f) << route;
  EXPECT_LT(std::hypot(points[6] - 14.0f, points[8] - 13.0f), 0.5f) << route;
  const auto replay = std::find(lines.begin(), lines.end(), "> route replay 3000");
  ASSERT_NE(replay, lines.end());
  EXPECT_EQ(*(replay + 1), "route replay of 3 points started");
  EXPECT_NE(Next(replay + 1, Next(replay + 1, lines.end(), "> "), "route walked 3 points to ("), Next(replay + 1, lines.end(), "> "))
      << Joined(lines);
  ASSERT_EQ(std::sscanf(lines.back().c_str(), "player %*u role %*u scene %*u at (%f, %f, %f)", &x, &y, &z), 3) << lines.back();
  EXPECT_LT(std::hypot(x - points[6], z - points[8]), 0.3f) << lines.back();
}

// The developer build's debug menu lists its pages; the battle page loads the capture and effect
// test scene beside the current one, whose testers start (the ball hidden), and unloads it again.
TEST_F(QuickStartTest, TheDebugMenuListsItsPagesAndTheBattlePageLoadsTheTestSceneBesideTheCurrentOne) {
  StartClient();
  std::vector<std::string> lines;
  PlayRunner runner(std::make_shared<ClientPlayWorld>(), [&lines](const std::string& line) { lines.push_back(line); });
  // Once the start-up's scene loads are done, so none of them replaces the test scene.
  runner.Add(PlayScript::Parse("wait stage eGS_Login 3000\ndebug\ndebug battlescene\ndebug load BattleEffectTest\nframes 10\n"));
  PlayRunner::Status status = PlayRunner::Status::Running;
  for (int i = 0; i < 4000 && status == PlayRunner::Status::Running; ++i) {
    status = runner.Tick();
    if (status == PlayRunner::Status::Running) Frame();
  }
  ASSERT_EQ(status, PlayRunner::Status::Finished) << runner.Error() << "\n" << Joined(lines);
  const std::vector<std::string> menu{"> debug", "debug: 4 buttons", "  log", "  assetbundle", "  fight", "  battlescene"};
  EXPECT_TRUE(std::search(lines.begin(), lines.end(), menu.begin(), menu.end()) != lines.end()) << Joined(lines);
  const std::vector<std::string> page{"> debug battlescene", "debug: 3 buttons", "  back main menu", "  load BattleEffectTest",
                                      "  unload BattleEffectTest"};
  EXPECT_TRUE(std::search(lines.begin(), lines.end(), page.begin(), page.end()) != lines.end()) << Joined(lines);
  ASSERT_TRUE(engine::SceneManager::GetSceneByName("BattleEffectTest").has_value());
  engine::GameObject* ball = engine::GameObject::FindRoot("TestBall");
  ASSERT_NE(ball, nullptr);
  EXPECT_FALSE(ball->activeSelf());
  runner.Add(PlayScript::Parse("debug unload BattleEffectTest\nframes 10\n"));
  status = PlayRunner::Status::Running;
  for (int i = 0; i < 200 && status == PlayRunner::Status::Running; ++i) {
    status = runner.Tick();
    if (status == PlayRunner::Status::Running) Frame();
  }
  ASSERT_EQ(status, PlayRunner::Status::Finished) << runner.Error();
  EXPECT_FALSE(engine::SceneManager::GetSceneByName("BattleEffectTest").has_value());
}

// The function-unlock service is not built yet: the test opens the reset function the way it will.
struct ResetUnlocked : IPetFunctionPort {
  bool IsFunctionOpen(eFunctionTokenType type) override { return type == eFunctionTokenType::eFTT_PetReset; }
};

// The pet screen in the assembled client: the play file's lock and new name come back in the pet
// sync; a long name the client would refuse is refused by the server too; the follow button and a
// reset of a pet above the level constant (its preview, the confirmation, the diamonds) are decided
// there; and a second run finds every stored value.
TEST_F(QuickStartTest, ThePetScreenLocksRenamesFollowsAndResetsThroughTheServer) {
  // The quick start's spare rune, which pets.play exchanges and converts.
  tweakOptions = [](LocalServerOptions& o) { o.demoSpareRune = 40006; };
  StartServer(true);
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play", "pets.play"}), PlayRunner::Status::Finished) << error << "\n"
                                                                                                << Joined(played);
  // The training item switch: the droplet sandbag picked as the source, then one of the six held
  // gone once the server has answered.
  const auto switched = std::find(played.begin(), played.end(), "> tree SandbagConvertUI/LeftContainer/DownContainer/NumLabel");
  ASSERT_NE(switched, played.end()) << Joined(played);
  EXPECT_EQ(*(switched + 1), "NumLabel [label \"1/5\"]") << Joined(played);
  // The pet screen came from the main screen's pet icon, which carried the red point of a team
  // pet with something to do.
  const auto icon = std::find(played.begin(), played.end(), "> tree MainIconUI/RightBottomContainer/BottomPanel/Container/ComputerButton");
  ASSERT_NE(icon, played.end()) << Joined(played);
  EXPECT_EQ(*(icon + 1), "ComputerButton [button]") << Joined(played);
  EXPECT_TRUE(Contains(Answer(icon, played.end()), "  RedSprite [sprite \"Common_RedPoint\"]")) << Joined(played);
  EXPECT_EQ(Next(icon + 1, played.end(), "> "), Next(icon + 1, played.end(), "> click MainIconUI/RightBottomContainer/BottomPanel/Container/ComputerButton"))
      << Joined(played);
  // The kit's pack opened from the bag: the reward screen shows its moss salves and wicker orbs.
  const auto pack = std::find(played.begin(), played.end(), "> click SelectMutilItemsUI/ConfirmButton");
  ASSERT_NE(pack, played.end()) << Joined(played);
  const auto packReward = std::find(pack, played.end(), "> tree RewardUI/RwdItemContainer/RwdScrollView/Grid");
  ASSERT_NE(packReward, played.end()) << Joined(played);
  for (const char* cell : {"  590001001 [button]", "  590002001 [button]"}) {
    EXPECT_NE(std::find(packReward, played.end(), cell), played.end()) << cell << "\n" << Joined(played);
  }
  // The starter is selected in the team row.
  const auto row = std::find(played.begin(), played.end(), "> tree PetNewUI/PetTeamContainer/TeamPetContainer/ScrollView/Grid/PetButton1");
  ASSERT_NE(row, played.end()) << Joined(played);
  // A shown child's line: its name, then at most its widget's text or picture.
  const auto shown = [this](std::vector<std::string>::const_iterator from, const std::string& child) {
    return std::find_if(from, played.cend(), [&](const std::string& l) {
      return (l == child || l.starts_with(child + " [")) && l.find("(inactive)") == std::string::npos;
    });
  };
  EXPECT_NE(shown(row, "  SelectedSprite"), played.cend()) << Joined(played);
  const auto lock = std::find(played.begin(), played.end(), "> click PetNewUI/PetMainContainer/NewLockButton");
  ASSERT_NE(lock, played.end()) << Joined(played);
  EXPECT_NE(shown(lock, "  CheckMark"), played.cend()) << Joined(played);
  EXPECT_TRUE(Contains(played, "NameLabel [label \"Sparky\"]")) << Joined(played);
  // The storage box opens over the bag, holding the pet the first run hatched and the welcome
  // offer's Ripplet.
  const auto box = std::find(played.begin(), played.end(),
                             "> tree PetNewUI/ComputerPanel/PetContainer/PetComputerContainer/PetComputerContainer/"
                             "CapacityTitleLabel/NumberLabel");
  ASSERT_NE(box, played.end()) << Joined(played);
  ASSERT_NE(box + 1, played.end());
  EXPECT_TRUE((box + 1)->starts_with("NumberLabel [label \"2/")) << Joined(played);
  // A tap on the starter in the box's team row fills the information panel beside the box.
  const PetConfig* shownStarter =
      PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(PetMgr::Instance().GetTeamPetInfo(1)->petcfgid()));
  ASSERT_NE(shownStarter, nullptr);
  const std::string panelRoot =
      "PetNewUI/ComputerPanel/PetContainer/PetComputerContainer/PetComputerContainer/CommonPetInfoContainer/"
      "CommonPetInfoContainer/";
  const auto infoName =
      std::find(std::vector<std::string>::const_iterator(box), played.cend(), "> tree " + panelRoot + "TopContainer/NameLabel");
  ASSERT_NE(infoName, played.cend()) << Joined(played);
  ASSERT_NE(infoName + 1, played.cend());
  EXPECT_EQ(*(infoName + 1), "NameLabel [label \"" + shownStarter->Name.value_or("") + "\"]") << Joined(played);
  const auto putIn = std::find(infoName, played.cend(), "> tree " + panelRoot + "DownContainer/PutInButton");
  ASSERT_NE(putIn, played.cend()) << Joined(played);
  EXPECT_NE(shown(putIn, "  EnableSprite"), played.cend()) << Joined(played);
  // The dex button opens the dex on the starter's dex number: the species panel shows the number's
  // first form, never met, and the count of met entries of the generation (the welcome Ripplet's); the drop-down then shows
  // the starter's own form, caught.
  const PetConfig* starter = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(PetMgr::Instance().GetTeamPetInfo(1)->petcfgid()));
  ASSERT_NE(starter, nullptr);
  const auto dex = std::find(played.cbegin(), played.cend(), std::string("> tree PetDexInfoUI/LeftContainer/PetInfoContainer/PetNameLabel"));
  ASSERT_NE(dex, played.cend()) << Joined(played);
  ASSERT_NE(dex + 1, played.cend());
  EXPECT_EQ(*(dex + 1), "PetNameLabel [label \"?\"]") << Joined(played);
  const auto count = std::find(dex, played.cend(), std::string("> tree PetDexInfoUI/RightContainer/SearchContainer/NumLabel"));
  ASSERT_NE(count, played.cend());
  ASSERT_NE(count + 1, played.cend());
  EXPECT_TRUE((count + 1)->starts_with("NumLabel [label \"1/")) << Joined(played);
  const auto form = std::find(count, played.cend(), std::string("> tree PetDexInfoUI/LeftContainer/PetInfoContainer"));
  ASSERT_NE(form, played.cend());
  EXPECT_NE(shown(form, "  PetNameLabel [label \"" + starter->Name.value_or("") + "\"]"), played.cend()) << Joined(played);
  EXPECT_NE(shown(form, "  PetDexNumberLabel [label \"" + StringFormat("{0:D3}", starter->PetDex) + "\"]"), played.cend())
      << Joined(played);
  EXPECT_EQ(shown(form, "      ContentLabel"), played.cend()) << Joined(played);
  EXPECT_NE(std::find_if(form, played.cend(),
                         [](const std::string& l) { return l.find("No pet goes by the name Nobody") != std::string::npos; }),
            played.cend())
      << Joined(played);
  // The shipped species fill three pages of the all-dex screen.
  const auto pages = std::find(form, played.cend(), std::string("> tree PetAllDexInfoUI/PageLabel"));
  ASSERT_NE(pages, played.cend()) << Joined(played);
  ASSERT_NE(pages + 1, played.cend());
  EXPECT_EQ(*(pages + 1), "PageLabel [label \"2/3\"]") << Joined(played);
  // The information screen of the starter's species: the HP base stat with its bar, then the
  // level-up skills named by their levels, in level order.
  const auto stat = std::find(played.begin(), played.end(), "> tree PetInfoUI/RightContainer/PetInfoContainer/AttrTitleLabel1");
  ASSERT_NE(stat, played.end()) << Joined(played);
  EXPECT_NE(std::find_if(stat, played.end(), [](const std::string& l) { return l.starts_with("  ProgressBar [progress 0."); }),
            played.end())
      << Joined(played);
  const auto skills = std::find(played.begin(), played.end(), "> tree PetInfoUI/RightContainer/PetSkillContainer/ScrollView/Grid");
  ASSERT_NE(skills, played.end()) << Joined(played);
  std::vector<std::string> levels;
  for (auto l = skills + 2; l != played.end() && l->starts_with("  "); ++l) {
    if (l->size() > 2 && (*l)[2] != ' ') levels.push_back(l->substr(2, 3));
  }
  EXPECT_EQ(levels, (std::vector<std::string>{"001", "005", "009", "014"})) << Joined(played);
  // The experience button opens the pet item screen on the experience items of the table: one
  // page, the dew before the candy.
  const auto page = std::find(played.cbegin(), played.cend(), std::string("> tree PetUseItemUI/ItemContainer/PageBody/PageLabel"));
  ASSERT_NE(page, played.end()) << Joined(played);
  ASSERT_NE(page + 1, played.end());
  EXPECT_EQ(*(page + 1), "PageLabel [label \"1/1\"]") << Joined(played);
  const auto dew = shown(page, "  70101");
  ASSERT_NE(dew, played.cend()) << Joined(played);
  EXPECT_NE(shown(dew, "  80101"), played.cend()) << Joined(played);
  // No growth dew is left, so the one-key level-up is refused at once; a tap on the leap candy
  // uses it, and the server raises the starter one level.
  const auto oneKey = std::find(page, played.cend(), std::string("> click PetUseItemUI/ItemContainer/OneKeyLvUpButton"));
  ASSERT_NE(oneKey, played.cend()) << Joined(played);
  const auto candy = std::find(page, played.cend(), std::string("> tree PetUseItemUI/ItemContainer/NewScrollView/Grid/80101/ItemWidget/NumberLabel"));
  ASSERT_NE(candy, played.cend()) << Joined(played);
  ASSERT_NE(candy + 1, played.cend());
  EXPECT_EQ(*(candy + 1), "NumberLabel [label \"x0\"]") << Joined(played);
  EXPECT_TRUE(std::find_if(oneKey, candy, [](const std::string& l) { return l.find("(not enough held)") != std::string::npos; }) != candy)
      << Joined(played);
  // The team listed next: the lead at level 8.
  const auto listed = Next(candy + 1, played.cend(), "> ");
  ASSERT_NE(listed, played.cend()) << Joined(played);
  EXPECT_EQ(*listed, "> pets") << Joined(played);
  const std::vector<std::string> team = Answer(listed, played.cend());
  const auto leadLine = Next(team.begin(), team.end(), "team 1: ");
  ASSERT_NE(leadLine, team.end()) << Joined(played);
  EXPECT_NE(leadLine->find(" lv 8 "), std::string::npos) << Joined(played);
  PetMgr& pets = PetMgr::Instance();
  ASSERT_NE(pets.GetTeamPetInfo(1), nullptr);
  EXPECT_TRUE(pets.GetTeamPetInfo(1)->islock());
  EXPECT_EQ(pets.GetTeamPetInfo(1)->petname(), "Sparky");
  // The star tab: no star lit before the up-star, the first lit after the server's answer, and the
  // cost area of the first step. The training tab: the first run's sandbag moved the bar and its
  // one-key training reached the first stage's highest level, where pets.play's sandbag is refused
  // with the client's hint and nothing changes.
  const auto starBefore = std::find(played.cbegin(), played.cend(), std::string("> tree PetNewUI/PetContainer/StarContainer/TopContainer/BackSprite"));
  ASSERT_NE(starBefore, played.cend()) << Joined(played);
  EXPECT_NE(shown(starBefore, "  StarSprite1 [sprite \"SX_baikong\"]"), played.cend()) << Joined(played);
  const auto upStar = std::find(starBefore, played.cend(), std::string("> click PetNewUI/PetContainer/StarContainer/DownContainer/UpStarButton"));
  ASSERT_NE(upStar, played.cend()) << Joined(played);
  EXPECT_NE(shown(upStar, "  StarSprite1 [sprite \"XXXG_hui1\"]"), played.cend()) << Joined(played);
  // The star moved the team's fight power: its tip shows the gain in green.
  const auto starTip = std::find(upStar, played.cend(), std::string("> tree FightPowerTipUI/TipContainer if open"));
  ASSERT_NE(starTip, played.cend()) << Joined(played);
  const auto starTipEnd = std::find_if(starTip + 1, played.cend(), [](const std::string& l) { return l.starts_with("> "); });
  EXPECT_NE(std::find_if(starTip, starTipEnd, [](const std::string& l) { return l.starts_with("  AddLabel [label \"[24EF1BFF]+"); }),
            starTipEnd)
      << Joined(played);
  EXPECT_EQ(pets.GetTeamPetInfo(1)->star(), 1u);
  const std::string sandbag = "> click PetNewUI/PetContainer/TrainContainer/UpLvContainer/RwdItemWidget1";
  const auto fed = std::find(played.cbegin(), upStar, sandbag);
  ASSERT_NE(fed, upStar) << Joined(played);
  EXPECT_NE(shown(fed, "  ExpLabel [label \"60/100\"]"), played.cend()) << Joined(played);
  const auto trained = std::find(fed, upStar, std::string("> click PetNewUI/PetContainer/TrainContainer/UpLvContainer/TrainButton"));
  ASSERT_NE(trained, upStar) << Joined(played);
  EXPECT_NE(shown(trained, "LvLabel [label \"Level 2/2\"]"), upStar) << Joined(played);
  const auto feed = std::find(upStar, played.cend(), sandbag);
  ASSERT_NE(feed, played.cend()) << Joined(played);
  ASSERT_NE(feed + 2, played.cend()) << Joined(played);
  EXPECT_EQ(feed[1], "> wait text HintsUI \"This stage's highest level is reached\" 120") << Joined(played);
  EXPECT_EQ(feed[2], "HintsUI holds \"This stage's highest level is reached\"") << Joined(played);
  EXPECT_EQ(pets.GetTeamPetInfo(1)->pettraininfo(0).level(), 2u);
  EXPECT_EQ(ItemMgr::Instance().GetItemNumber(420001), 2u);  // one starshard of the three spent
  // The kit's 1000, the entry's gift of 10, quest 1's 500 and the 1480 the spare rune's three
  // levels cost, given back by its exchange, less the first run's degree raise (100) and the step's 200.
  EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold), 2690u);
  // The rune tab: six empty slots; the attack type's grid holds the first starter rune and then
  // seven fillers (the count is odd, so the first takes the counter that starts at half the grid);
  // the equip goes through the server and fills slot 1.
  const auto runeGrid = std::find(feed, played.cend(),
                                  std::string("> tree PetNewUI/PetContainer/RuneContainer/RuneContainer/RuneContainer/ScrollView/Grid"));
  ASSERT_NE(runeGrid, played.cend()) << Joined(played);
  std::vector<std::string> cells;
  for (auto l = runeGrid + 2; l != played.cend() && l->starts_with("  "); ++l) {
    if ((*l)[2] != ' ' && l->find("(inactive)") == std::string::npos) cells.push_back(l->substr(2, l->find_first_of(" [", 2) - 2));
  }
  EXPECT_EQ(cells, (std::vector<std::string>{"100001", "999005", "999001", "999006", "999002", "999007", "999003", "999008"}))
      << Joined(played);
  const auto equip = std::find(runeGrid, played.cend(), std::string("> click PetNewUI/PetContainer/RuneContainer/BagRuneHandleContainer/EquipButton"));
  ASSERT_NE(equip, played.cend()) << Joined(played);
  EXPECT_NE(shown(equip, "  RuneSprite [sprite \"fuwen_bg2\"]"), played.cend()) << Joined(played);
  // The reinforce screen opened on the worn rune; without star dust in this kit its attempt is
  // refused before any request. The take-off then put the rune back: slot 1 is empty again.
  EXPECT_NE(std::find(equip, played.cend(), std::string("> wait screen RuneReinforceUI 60")), played.cend()) << Joined(played);
  EXPECT_EQ(pets.GetTeamPetInfo(1)->runedata_size(), 0);
  EXPECT_EQ(RuneMgr::Instance().GetTotalNumber(), 2u);

  // Past the client's check, the server refuses a 33-byte name on its own: its answer comes, the
  // name stays.
  int renameAnswers = 0;
  NetMgr::Instance().RegMsgAction(MSG_PET_CHANGENAME_RES, [&renameAnswers](NetMsgData) { ++renameAnswers; });
  pets.Rename(ePCT_TeamContainer, 1, std::string(33, 'z'));
  ASSERT_TRUE(FramesUntil([&] { return renameAnswers > 0; }));
  EXPECT_EQ(pets.GetTeamPetInfo(1)->petname(), "Sparky");

  for (const char* line : {"addpet 4 12", "currency 2 100"}) {
    pb::GMCommandMsg command;
    command.set_gmcommand(line);
    NetMgr::Instance().SendMsg(MSG_GM_COMMAND, command);
  }
  for (int i = 0; i < 600 && (pets.GetTeamPetInfo(2) == nullptr ||
                              CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) != 100);
       ++i) {
    Frame();
  }
  ASSERT_NE(pets.GetTeamPetInfo(2), nullptr);
  CloseShareCardIfItComes();
  const std::uint64_t second = pets.GetTeamPetInfo(2)->petobjid();
  PetNewUI* screen = PetNewUI::Instance();
  // The play file ends in the bag; the pet screen opens again through the screen manager.
  ASSERT_TRUE(ClientPlayWorld().OpenScreen("PetNewUI") == std::nullopt);
  for (int i = 0; i < 600 && !screen->IsVisible(); ++i) Frame();
  Settle();
  ASSERT_TRUE(screen->IsVisible());
  screen->SelectPetInfo(ePCT_TeamContainer, 2);
  engine::GameObject* root = screen->GetParentGO();
  ASSERT_TRUE(engine::UIDriver::Click(root->transform()->Find("PetMainContainer/FollowBtn")->gameObject()));
  for (int i = 0; i < 600 && pets.GetFollowPetInstId() != second; ++i) Frame();
  EXPECT_EQ(pets.GetFollowPetInstId(), second);

  PetPorts::Instance().functions = std::make_shared<ResetUnlocked>();
  // The reset button is never shown by the panel; its action is what a tap would run.
  screen->GetMainInfoContainer()->OnReset();
  PetResetUI* reset = PetResetUI::Instance();
  for (int i = 0; i < 600 && !reset->IsVisible(); ++i) Frame();
  ASSERT_TRUE(reset->IsVisible());
  Settle();
  // Its rule button opens the reset rules over it; closing them leaves the preview.
  ASSERT_TRUE(engine::UIDriver::Click(reset->GetParentGO()->transform()->Find("RuleButton")->gameObject()));
  Settle();
  SmallRuleUI* resetRule = SmallRuleUI::Instance();
  ASSERT_TRUE(resetRule->IsVisible());
  const std::vector<std::string> resetRuleTree =
      PlayRunner::Tree(*resetRule->GetParentGO()->transform()->Find("ScrollView/DescLabel")->gameObject());
  EXPECT_NE(resetRuleTree.at(0).find("A reset takes the pet back to level 1"), std::string::npos) << Joined(resetRuleTree);
  resetRule->SetVisible(false, false);
  Settle();
  ASSERT_TRUE(reset->IsVisible());
  EXPECT_EQ(reset->GetCostDiamondLabel()->text(), "100");
  EXPECT_EQ(reset->GetItemGrid()->GetCount(), 1);  // the experience above level 1, as dews
  reset->OnConfirm();
  Settle();
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/MessageBoxUI/YesButton"));
  for (int i = 0; i < 600 && pets.GetTeamPetInfo(2)->level() != 1; ++i) Frame();
  EXPECT_EQ(pets.GetTeamPetInfo(2)->level(), 1u);
  for (int i = 0; i < 600 && CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) != 0; ++i) Frame();
  EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond), 0u);

  engine::InstanceRegistry::ResetAll();
  road.clear();
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "again.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  PetMgr& again = PetMgr::Instance();
  for (int i = 0; i < 600 && again.GetTeamPetInfo(2) == nullptr; ++i) Frame();
  ASSERT_NE(again.GetTeamPetInfo(1), nullptr);
  ASSERT_NE(again.GetTeamPetInfo(2), nullptr);
  EXPECT_TRUE(again.GetTeamPetInfo(1)->islock());
  EXPECT_EQ(again.GetTeamPetInfo(1)->petname(), "Sparky");
  EXPECT_EQ(again.GetTeamPetInfo(2)->level(), 1u);
  EXPECT_EQ(again.GetFollowPetInstId(), second);
  // The star and the training the first session bought, and what they cost, as the server kept them.
  EXPECT_EQ(again.GetTeamPetInfo(1)->star(), 1u);
  EXPECT_EQ(again.GetTeamPetInfo(1)->pettraininfo(0).level(), 2u);
  EXPECT_EQ(again.GetTeamPetInfo(1)->pettraininfo(0).exp(), 0u);
  EXPECT_EQ(ItemMgr::Instance().GetItemNumber(420001), 2u);
  const PetConfig* lead = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(again.GetTeamPetInfo(1)->petcfgid()));
  ASSERT_NE(lead, nullptr);
  const PetTrainItemConfig* sandbags = PetTrainItemConfigTool::GetByAttributeAndRank(lead->Type[0], lead->Rank);
  ASSERT_NE(sandbags, nullptr);
  // Six ember sandbags, one fed to the pet and three more by the one-key training up to the stage's
  // highest level, one switched from a droplet sandbag for diamonds.
  EXPECT_EQ(ItemMgr::Instance().GetItemNumber(sandbags->ItemId[0]), 3u);
  EXPECT_EQ(ItemMgr::Instance().GetItemNumber(423111), 5u);
}

// The reinforce tab module in the assembled client (no shipped screen hosts it): a stored pet of
// the same star picked as material, the request past the tab's checks, the server's star and
// removal, and a second run that finds both.
TEST_F(QuickStartTest, TheReinforceTabConsumesAStoredPetThroughTheServer) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(played);
  PetMgr& pets = PetMgr::Instance();
  for (const char* line : {"addpet 4 10", "addpet 4 5", "currency 1 5000"}) {
    pb::GMCommandMsg command;
    command.set_gmcommand(line);
    NetMgr::Instance().SendMsg(MSG_GM_COMMAND, command);
  }
  for (int i = 0; i < 600 && pets.GetTeamPetInfo(3) == nullptr; ++i) Frame();
  ASSERT_NE(pets.GetTeamPetInfo(3), nullptr);
  const std::uint64_t material = pets.GetTeamPetInfo(3)->petobjid();
  pets.MovePetToBag(3);
  for (int i = 0; i < 600 && pets.GetBagPetInfoByPetId(material) == nullptr; ++i) Frame();
  const auto stored = pets.GetBagPetInfoByPetId(material);
  ASSERT_NE(stored, nullptr);
  const auto bagPos = pets.GetPetContainerPosByPetId(material);
  ASSERT_TRUE(bagPos.has_value());
  for (int i = 0; i < 60; ++i) Frame();
  const std::uint64_t target = pets.GetTeamPetInfo(2)->petobjid();

  engine::GameObject* root = PetAttrPanel::InstantiatePart("PetReinforceContainer", engine::UIDriver::Find("UI Root"));
  ASSERT_NE(root, nullptr);
  auto reinforce = std::make_unique<PetReinforceInfoModule>(root, ReinforceStorageBox{});
  reinforce->Refresh(pets.GetTeamPetInfo(2));
  reinforce->SetVisible(true);
  ASSERT_TRUE(reinforce->BagPetClicked(bagPos->index, stored));
  reinforce->OnReinforceClick();
  for (int i = 0; i < 600 && (pets.GetTeamPetInfo(2)->star() != 1 || pets.GetBagPetInfoByPetId(material) != nullptr); ++i) Frame();
  EXPECT_EQ(pets.GetTeamPetInfo(2)->star(), 1u);
  EXPECT_EQ(pets.GetBagPetInfoByPetId(material), nullptr);
  reinforce.reset();

  engine::InstanceRegistry::ResetAll();
  road.clear();
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "again.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  PetMgr& again = PetMgr::Instance();
  for (int i = 0; i < 600 && again.GetTeamPetInfo(2) == nullptr; ++i) Frame();
  ASSERT_NE(again.GetTeamPetInfo(2), nullptr);
  EXPECT_EQ(again.GetTeamPetInfo(2)->petobjid(), target);
  EXPECT_EQ(again.GetTeamPetInfo(2)->star(), 1u);
  EXPECT_EQ(again.GetPetInfoByPetId(material), nullptr);
}

// The shared pet teams of the assembled client against the local server: every mode pushed on
// entering, an add from the formation screen's list and a swap answered, and a forest pet held back
// from release by the client's check and by the server, while a boss-team pet goes and leaves its
// team.
TEST_F(QuickStartTest, TheCommonPetTeamsFollowTheServerAndHoldAForestPetBack) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  ExpectOnlyTheWorldOnScreen();
  CommonPetTeamMgr& teams = CommonPetTeamMgr::Instance();
  for (int mode = 0; mode < pb::eCPTC_Cnt; ++mode) {
    const auto* ids = teams.GetPetIdList(static_cast<eCommonPetTeamType>(mode));
    ASSERT_NE(ids, nullptr) << mode;
    EXPECT_TRUE(ids->empty()) << mode;
  }
  PetMgr& pets = PetMgr::Instance();
  for (int n = 0; n < 2; ++n) {
    pb::GMCommandMsg grant;
    grant.set_gmcommand("addpet 4 5");
    NetMgr::Instance().SendMsg(MSG_GM_COMMAND, grant);
  }
  for (int i = 0; i < 600 && pets.GetTeamPetInfo(3) == nullptr; ++i) Frame();
  ASSERT_NE(pets.GetTeamPetInfo(3), nullptr);
  const std::uint64_t lead = pets.GetTeamPetInfo(1)->petobjid();
  const std::uint64_t second = pets.GetTeamPetInfo(2)->petobjid();
  const std::uint64_t third = pets.GetTeamPetInfo(3)->petobjid();
  const auto forest = [&teams] { return *teams.GetPetIdList(pb::eCPTC_Forest); };
  const auto waitFor = [this](const std::function<bool()>& done) {
    for (int i = 0; i < 600 && !done(); ++i) Frame();
  };

  teams.AddPetReq(pb::eCPTC_Forest, second);
  waitFor([&] { return teams.IsContainPetId(pb::eCPTC_Forest, second); });
  EXPECT_EQ(forest(), (std::vector<std::uint64_t>{second}));

  auto info = std::make_shared<CommonFormationInfo>(pb::eCPTC_Forest, eFormationStyle::Normal);
  info->limitCount = 3;
  CommonFormationUI* screen = CommonFormationUI::Instance();
  screen->ShowUI(info);
  Settle();
  ASSERT_TRUE(Contains(OpenScreens(), "CommonFormationUI")) << Joined(OpenScreens());
  PetIconWidgetMultiRowWrapWidget* leadCell = nullptr;
  for (const auto& [key, cell] : screen->GetLeftContainer()->GetPetWrap()->GetAllItem()) {
    if (cell->IsVisible() && cell->GetPetInfo() != nullptr && cell->GetPetInfo()->petobjid() == lead) leadCell = cell.get();
  }
  ASSERT_NE(leadCell, nullptr);
  EXPECT_TRUE(engine::UIDriver::Click(leadCell->GetGameObject()));
  waitFor([&] { return teams.IsContainPetId(pb::eCPTC_Forest, lead); });
  EXPECT_EQ(forest(), (std::vector<std::uint64_t>{second, lead}));
  engine::Transform* count = screen->GetParentGO()->transform()->Find("RightContainer/TypeOne/PetNumLabel");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->gameObject()->GetComponent<engine::UILabel>()->text(), "2/3");

  teams.SwitchPetReq(pb::eCPTC_Forest, second, lead);
  waitFor([&] { return forest().front() == lead; });
  EXPECT_EQ(forest(), (std::vector<std::uint64_t>{lead, second}));
  screen->SetVisible(false, false);
  Settle();

  EXPECT_EQ(pets.IsCanDeletePet(second), static_cast<ePetCanDeleteType>(102));
  // Past the client's check, the server keeps the forest pet on its own, and says so.
  int releaseAnswers = 0;
  NetMgr::Instance().RegMsgAction(MSG_PET_RELEASE_RES, [&releaseAnswers](NetMsgData) { ++releaseAnswers; });
  pets.ReleasePet(ePCT_TeamContainer, 2);
  ASSERT_TRUE(FramesUntil([&] { return releaseAnswers > 0; }));
  ASSERT_NE(pets.GetPetInfoByPetId(second), nullptr);

  teams.AddPetReq(pb::eCPTC_ConsortiaBoss, third);
  waitFor([&] { return teams.IsContainPetId(pb::eCPTC_ConsortiaBoss, third); });
  EXPECT_EQ(pets.IsCanDeletePet(third), ePCDT_None);
  pets.ReleasePet(ePCT_TeamContainer, 3);
  waitFor([&] { return pets.GetPetInfoByPetId(third) == nullptr; });
  EXPECT_EQ(pets.GetPetInfoByPetId(third), nullptr);
  waitFor([&] { return teams.GetPetIdList(pb::eCPTC_ConsortiaBoss)->empty(); });
  EXPECT_TRUE(teams.GetPetIdList(pb::eCPTC_ConsortiaBoss)->empty());
}

// In the world the role rides its starter bike, buys a skateboard (the store's purchase screen
// sends the same request), sells the bike it sits on and rides the board; it takes a free name and
// is refused one another role holds. After a reconnection the server's stored rides and name come
// back, and a fresh player object rides the board.
TEST_F(QuickStartTest, RidesAndARenameAreKeptByTheServerAcrossAReconnection) {
  engine::log::Capture log;
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  ExpectOnlyTheWorldOnScreen();
  const auto frames = [this](const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) Frame();
    return done();
  };
  const auto actorLine = [] {
    const SceneObject* player = PlayerMgr::Instance().GetPlayerObject();
    if (player == nullptr) return std::string("no player object");
    return ClientPlayWorld().Actor(*player->GetGameObject()).value_or("no actor line");
  };
  BikeMgr& bikes = BikeMgr::Instance();
  EXPECT_EQ(bikes.GetHaveBikeList(), std::vector<std::uint32_t>{1});
  EXPECT_EQ(bikes.GetCurRideBikeId(), 0u);

  bikes.RideBike(1);
  ASSERT_TRUE(frames([&] { return bikes.GetCurRideBikeId() == 1; }));
  EXPECT_NE(actorLine().find(", ride 1 bike,"), std::string::npos) << actorLine();
  // The scooter is on sale for diamonds (the skateboard is not).
  pb::MsgBuyBikeReq buy;
  buy.set_buycfgid(3);
  NetMgr::Instance().SendMsg(MSG_BUY_BIKE_REQ, buy);
  ASSERT_TRUE(frames([&] { return bikes.IsHaveBike(3); }));
  // Selling the bike it sits on puts the player on foot.
  bikes.SaleBike(1);
  ASSERT_TRUE(frames([&] { return !bikes.IsHaveBike(1); }));
  EXPECT_EQ(bikes.GetCurRideBikeId(), 0u);
  EXPECT_NE(actorLine().find(", on foot,"), std::string::npos) << actorLine();
  bikes.RideBike(3);
  ASSERT_TRUE(frames([&] { return bikes.GetCurRideBikeId() == 3; }));
  EXPECT_NE(actorLine().find(", ride 3 bike,"), std::string::npos) << actorLine();

  ScriptClient other(*server);
  other.starterChoice = 104;
  ASSERT_TRUE(other.Play("device-rambler", "Rambler"));
  std::vector<std::pair<std::int32_t, std::string>> answers;
  PlayerMgr::Instance().OnChangeNameResAction.Add(
      [&answers](const pb::MsgPlayerChangeNameRes& res) { answers.emplace_back(res.errorcode(), res.rolename()); });
  for (const char* name : {"Rambler", "Strider"}) {
    pb::MsgPlayerChangeNameReq rename;
    rename.set_rolename(name);
    NetMgr::Instance().SendMsg(MSG_PLAYER_CHANGE_NAME_REQ, rename);
    const std::size_t before = answers.size();
    ASSERT_TRUE(frames([&] { return answers.size() > before; })) << name;
    if (answers.back().first != 0) {
      EXPECT_EQ(PlayerMgr::Instance().GetRoleName(), "Wanderer");
    }
  }
  EXPECT_EQ(answers, (std::vector<std::pair<std::int32_t, std::string>>{{1, "Wanderer"}, {0, "Strider"}}));
  EXPECT_EQ(PlayerMgr::Instance().GetRoleName(), "Strider");

  const auto made = [&log] {
    const std::vector<std::string>& lines = log.Lines();
    return std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("world: player object "); });
  };
  ASSERT_EQ(made(), 1);
  int pushes = 0;
  bikes.OnInfoUpdateAction.Add([&pushes] { ++pushes; });
  server->Game().DropGateConnections();
  ASSERT_TRUE(frames([&] { return made() == 2; }, 3000)) << Joined(road);
  EXPECT_EQ(pushes, 1) << "the rides were not pushed again on the reconnection";
  EXPECT_EQ(bikes.GetHaveBikeList(), std::vector<std::uint32_t>{3});
  EXPECT_EQ(bikes.GetCurRideBikeId(), 3u);
  EXPECT_NE(actorLine().find(", ride 3 bike,"), std::string::npos) << actorLine();
  EXPECT_EQ(PlayerMgr::Instance().GetRoleName(), "Strider");
  EXPECT_EQ(server->Roles().FindRole(LoginInfoModule::StoredAccountId(), server->Options().serverId).value().name, "Strider");
}

// An item reward's icon leads to where the item is obtained: one entry per way, and one per
// parameter of the NPC-fight and gift-bag ways, each closed or open as the new role stands.
TEST_F(QuickStartTest, AnItemRewardsIconOpensTheScreenOfTheWaysToObtainIt) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  Settle();
  RewardUI* reward = RewardUI::Instance();
  ASSERT_NE(reward, nullptr);
  reward->ShowRewardUI({RewardItem(eRewardItemType::eRTT_Item, 1002u, 2u, 0u)}, true, nullptr);
  Settle();
  const std::vector<RewardUIItemWidget*> entries = reward->GetSortedEntries();
  ASSERT_EQ(entries.size(), 1u);
  RewardItemWidget* icon = entries[0]->GetRwdItemWidget();
  icon->SetBtnClickApproach();
  icon->OnClicked();
  Settle();
  GainApproachUI* approach = GainApproachUI::Instance();
  ASSERT_NE(approach, nullptr);
  ASSERT_TRUE(approach->IsVisible()) << Joined(road);
  std::vector<std::string> ways;
  for (const auto& w : approach->GetApproachList()) {
    if (!w->GetVisible()) continue;
    std::string params;
    for (const std::int32_t p : w->GetParams()) params += " " + std::to_string(p);
    ways.push_back(std::to_string(static_cast<int>(w->GetAccessType())) + params + (w->IsFunctionOpend() ? " open" : " closed"));
  }
  // The store way opens the store window; the trainer's fights are not open to a new role; the kit
  // holds both items the gift-bag way names, so it opens the bag's choice screen; the synthesis way
  // opens the piece merge screen.
  EXPECT_EQ(ways, (std::vector<std::string>{"2 5 open", "6 1003 closed", "17 3001 open", "17 1001 open", "13 1001 open"}));
  const std::vector<std::string> tree = PlayRunner::Tree(*approach->GetParentGO()->transform()->Find("TopContainer")->gameObject());
  EXPECT_NE(std::find(tree.begin(), tree.end(), "  NewLabel [label \"Rich Moss Salve\"]"), tree.end()) << Joined(tree);
}

// The description, rule, odds and press-tip pop-ups open through their public calls on the
// shipped tables in the world.
TEST_F(QuickStartTest, TheDescriptionRuleOddsAndPressTipPopUpsOpenInTheWorld) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  Settle();
  SmallRuleUI* rule = SmallRuleUI::Instance();
  ASSERT_NE(rule, nullptr);
  rule->ShowUI(eRuleUIType::RuneTower);
  Settle();
  ASSERT_TRUE(rule->IsVisible());
  const std::vector<std::string> ruleTree = PlayRunner::Tree(*rule->GetParentGO()->transform()->Find("ScrollView/DescLabel")->gameObject());
  EXPECT_EQ(ruleTree.at(0), "DescLabel [label \"Beat the guard of a floor to climb on\n\nA lost fight costs no attempt\"]") << Joined(ruleTree);
  rule->SetVisible(false, false);
  Settle();

  RewardRatioUI* ratio = RewardRatioUI::Instance();
  ASSERT_NE(ratio, nullptr);
  std::vector<RewardPreviewUIData> tabs(2);
  tabs[0].tabName = "Secret";
  tabs[0].rewardItems.emplace_back().set_condition1(5.0f);
  tabs[1].tabName = "Legend";
  tabs[1].rewardItems.emplace_back().set_condition1(4.0f);
  ratio->ShowUI(tabs, 30);
  Settle();
  ASSERT_TRUE(ratio->IsVisible());
  const std::vector<std::string> odds = PlayRunner::Tree(*ratio->GetParentGO()->transform()->Find("UIGrid")->gameObject());
  EXPECT_NE(std::find(odds.begin(), odds.end(), "    Label [label \"73.68%\"]"), odds.end()) << Joined(odds);
  EXPECT_NE(std::find(odds.begin(), odds.end(), "    Label [label \"26.32%\"]"), odds.end()) << Joined(odds);
  ratio->SetVisible(false, false);
  Settle();
  // The preview of the same tabs: the first tab selected, its title, and the odds button.
  RewardPreviewUI* preview = RewardPreviewUI::Instance();
  ASSERT_NE(preview, nullptr);
  tabs[0].titleName = "Secret finds";
  preview->Show(30, tabs);
  Settle();
  ASSERT_TRUE(preview->IsVisible());
  const std::vector<std::string> top = PlayRunner::Tree(*preview->GetParentGO()->transform()->Find("TopContainer/TitleBar")->gameObject());
  EXPECT_NE(std::find(top.begin(), top.end(), "    TypeLabel [label \"Secret finds\"]"), top.end()) << Joined(top);
  EXPECT_NE(std::find(top.begin(), top.end(), "  RatioCheck [sprite \"ButtonYellow\"]"), top.end()) << Joined(top);
  preview->SetVisible(false, false);
  Settle();

  RewardPressUI* press = RewardPressUI::Instance();
  ASSERT_NE(press, nullptr);
  press->ShowRewardItem(std::vector<RewardItem>(3, RewardItem(eRewardItemType::eRTT_Item, 1001u, 1u, 0u)));
  press->SetPoition({0.0f, 0.0f, 0.0f}, 198.0f);
  Settle();
  ASSERT_TRUE(press->IsVisible());
  EXPECT_EQ(press->GetBgSprite()->width(), 785);
  press->SetVisible(false, false);
  Settle();

  // A control bound to a description shows it while pressed.
  engine::GameObject* head = PlayerHeadUI::Instance()->GetParentGO()->transform()->Find("Container/HeadButton")->gameObject();
  DescribeUI::SetPressEvent(head->GetComponent<engine::UIButton>(), "Your trainer card");
  engine::UIEventListener::Get(head)->onPress.Invoke(head, true);
  Settle();
  DescribeUI* describe = DescribeUI::Instance();
  ASSERT_NE(describe, nullptr);
  ASSERT_TRUE(describe->IsVisible());
  EXPECT_EQ(PlayRunner::Tree(*describe->GetParentGO()->transform()->Find("ScrollView/ContentLabel")->gameObject()).at(0),
            "ContentLabel [label \"Your trainer card\"]");
  engine::UIEventListener::Get(head)->onPress.Invoke(head, false);
  Settle();
  EXPECT_FALSE(describe->IsVisible());
}

// The player card of the assembled client against the local server: the 3D preview of the role
// with the starter beside it, its team slot opening the pet screen on the starter with both tabs.
TEST_F(QuickStartTest, ThePlayerCardPreviewsTheRoleWithItsStarterAndItsSlotShowsThePet) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  ExpectOnlyTheWorldOnScreen();
  const auto starter = PetMgr::Instance().GetPetInfo(ePCT_TeamContainer, 1);
  ASSERT_NE(starter, nullptr);
  engine::Transform* head = PlayerHeadUI::Instance()->GetParentGO()->transform()->Find("Container/HeadButton");
  ASSERT_NE(head, nullptr);
  ASSERT_TRUE(engine::UIDriver::Click(head->gameObject()));
  Settle();
  PlayerInfoUI* card = PlayerInfoUI::Instance();
  ASSERT_TRUE(card->IsVisible());
  ModelPreviewWidget* preview = card->GetPlayerInfoContainer()->GetPreviewWidget();
  ASSERT_NE(preview, nullptr);
  ASSERT_NE(preview->GetModleBasePreview(), nullptr);
  const CreateModelPreviewInfo* shown = preview->GetModleBasePreview()->GetCreateInfo();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->type, ePMT_PlayerAndPet);
  EXPECT_EQ(shown->param1, starter->petcfgid());
  EXPECT_FLOAT_EQ(card->GetPlayerInfoContainer()->GetPreviewScale(), PlayerInfoContainer::kPlayerAndPetScale);
  // An empty account's arena and league: closed, so only their nothing pictures.
  const std::vector<std::string> middle = PlayRunner::Tree(*card->GetParentGO()->transform()->Find("RightContainer/MiddleContainer")->gameObject());
  EXPECT_EQ(std::count_if(middle.begin(), middle.end(), [](const std::string& l) { return l.find("NoThingSprite (inactive)") != std::string::npos; }), 0)
      << Joined(middle);
  EXPECT_EQ(std::count_if(middle.begin(), middle.end(), [](const std::string& l) { return l.find("  Container (inactive)") != std::string::npos; }), 2)
      << Joined(middle);

  engine::Transform* slot = card->GetParentGO()->transform()->Find("LeftContainer/PetContainer/PetButton1");
  ASSERT_NE(slot, nullptr);
  ASSERT_TRUE(engine::UIDriver::Click(slot->gameObject()));
  Settle();
  PlayerPetInfoUI* pets = PlayerPetInfoUI::Instance();
  ASSERT_TRUE(pets->IsVisible()) << Joined(OpenScreens());
  ASSERT_EQ(pets->GetPetInfoList().size(), 1u);
  EXPECT_EQ(pets->GetPetInfoList()[0]->petobjid(), starter->petobjid());
  PlayerPetInfoRightContainer* right = pets->GetRightContainer();
  EXPECT_EQ(right->GetInfoContainer()->GetLevelLabel()->text(), "Lv." + std::to_string(starter->level()));
  EXPECT_EQ(right->GetInfoContainer()->GetSkillLabel(0)->gameObject()->activeSelf(), starter->skillinfo_size() > 0);
  ASSERT_NE(right->GetPetContainer()->GetPetInfo(), nullptr);
  EXPECT_EQ(right->GetPetContainer()->GetPetInfo()->petobjid(), starter->petobjid());
  engine::Transform* detailTab = pets->GetParentGO()->transform()->Find("TabContainer/TabButton2");
  ASSERT_NE(detailTab, nullptr);
  ASSERT_TRUE(engine::UIDriver::Click(detailTab->gameObject()));
  Frame();
  EXPECT_TRUE(right->GetDetailContainer()->IsVisible());
  EXPECT_FALSE(right->GetInfoContainer()->IsVisible());
  EXPECT_EQ(right->GetDetailContainer()->GetLevelLabel()->text(), "Lv." + std::to_string(starter->level()));
  engine::Transform* close = pets->GetParentGO()->transform()->Find("BackContainer/CloseButton");
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(engine::UIDriver::Click(close->gameObject()));
  Settle();
  EXPECT_FALSE(pets->IsVisible());
  EXPECT_TRUE(card->IsVisible());
}

// Two players meet through the friends window: Bearer's role is made first, then Asker finds it by
// name and asks; Bearer's friend icon and requests tab light up while the window is closed, he
// accepts and both lists show the friendship; Asker gives stamina and Bearer's collect follows the
// server's answer.
TEST_F(QuickStartTest, TwoPlayersBecomeFriendsThroughTheFriendsWindowAndShareStamina) {
  tweakOptions = [](LocalServerOptions& o) { o.demoFriends = false; };
  StartServer(true);
  const auto road = [](const std::string& name) { return NewRoleRoad(name); };
  const std::string again = kReturningRoad;
  const auto client = [this](const std::string& name, const std::string& play, const std::string& log) {
    return PlayerProcess(name, play, log, 60000);
  };
  // Both open the friends function the way a player's level would: the server and its screen.
  const std::string openFriends = "dev openfunc 7\nwait screen FuncOpenUI 600\nframes 30\nclick FuncOpenUI/BgContainer/BlurButton\n"
                                  "wait screen MainIconUI 600\n";
  // Bearer's role first, so that the name search finds it, with its friends function open before
  // Asker's request can reach it (the icon's mark is set as a request arrives).
  {
    auto made = client("Bearer", road("Bearer") + openFriends + "frames 30\n", "make");
    ASSERT_TRUE(made->Started()) << ClientProcess::Executable();
    ASSERT_EQ(made->Wait(), 0) << made->Output();
  }
  const std::string find = "FriendUI/FriendContainer/FindContainer/";
  const std::string list = "FriendUI/FriendContainer/FriendContainer/";
  auto asker = client("Asker", road("Asker") + openFriends + "open FriendUI\nwait screen FriendUI\nframes 10\nclick FriendUI/TabContainer/TabButton2\n" +
                                   "frames 5\ntype " + find + "TopContainer/NameInput Bearer leave\nclick " + find +
                                   "TopContainer/SearchButton\nwait shown " + find + "SearchOneContainer 600\ntree " + find +
                                   "SearchOneContainer\nclick " + find + "SearchOneContainer/#2/ButtonContainer/ApplyButton\n" +
                                   "wait state friends Bearer 12000\nclick FriendUI/TabContainer/TabButton1\nframes 10\ntree " + list +
                                   "ScrollView/Grid\nclick " + list + "ScrollView/Grid/#1/ButtonContainer/GiveButton\n" +
                                   "wait state friends \"sent true\" 3000\nstate friends\nframes 600\n",
                       "friends");
  auto bearer = client("Bearer", again + "wait state friends Asker 12000\nframes 10\n" +
                                     "tree MainIconUI/RightBottomContainer/BottomPanel/Container/FriendButton\nopen FriendUI\n" +
                                     "wait screen FriendUI\nframes 10\ntree FriendUI/TabContainer/TabButton3\n" +
                                     "click FriendUI/TabContainer/TabButton3\nframes 5\n" +
                                     "tree FriendUI/FriendContainer/ApplyContainer/ScrollView/Grid\n" +
                                     "click FriendUI/FriendContainer/ApplyContainer/ScrollView/Grid/#1/ButtonContainer/AgressButton\n" +
                                     "frames 60\nclick FriendUI/TabContainer/TabButton1\nframes 10\nstate friends\n" +
                                     "wait state friends true 12000\nframes 10\ntree " + list + "ScrollView/Grid\nclick " + list +
                                     "ScrollView/Grid/#1/ButtonContainer/GetButton\nframes 60\nstate friends\ntree " + list +
                                     "ScrollView/Grid\n",
                       "friends");
  ASSERT_TRUE(asker->Started() && bearer->Started());
  EXPECT_EQ(bearer->Wait(), 0) << bearer->Output();
  EXPECT_EQ(asker->Wait(), 0) << asker->Output();
  const std::string a = asker->Output();
  const std::string b = bearer->Output();
  ASSERT_NE(a.find("play: friends.play ran to its end"), std::string::npos) << a;
  ASSERT_NE(b.find("play: friends.play ran to its end"), std::string::npos) << b;
  // The found player in the pop-up, asked from it.
  const std::size_t popup = a.find("play: SearchOneContainer");
  ASSERT_NE(popup, std::string::npos) << a;
  EXPECT_NE(a.find("NameLabel [label \"Bearer\"]", popup), std::string::npos) << a;
  // The request lit the friend icon and the requests tab while the window was closed.
  const std::size_t icon = b.find("> tree MainIconUI/RightBottomContainer/BottomPanel/Container/FriendButton");
  ASSERT_NE(icon, std::string::npos) << b;
  const std::size_t iconRed = b.find("RedSprite", icon);
  ASSERT_NE(iconRed, std::string::npos) << b;
  EXPECT_EQ(b.compare(iconRed, 20, "RedSprite [sprite \"C"), 0) << b.substr(iconRed, 40);
  const std::size_t tab = b.find("> tree FriendUI/TabContainer/TabButton3");
  ASSERT_NE(tab, std::string::npos) << b;
  const std::size_t tabRed = b.find("play:   RedSprite", tab);
  ASSERT_NE(tabRed, std::string::npos) << b;
  EXPECT_NE(b.substr(tabRed, 30).find("RedSprite\n"), std::string::npos) << b.substr(tabRed, 40);
  const std::size_t requests = b.find("> tree FriendUI/FriendContainer/ApplyContainer/ScrollView/Grid");
  ASSERT_NE(requests, std::string::npos) << b;
  EXPECT_NE(b.find("NameLabel [label \"Asker\"]", requests), std::string::npos) << b;
  // Both lists show the friendship; Asker's gift went out.
  ServerDb& db = server->Db();
  auto lock = db.Lock();
  const auto roleId = [&db](const char* name) {
    ServerDb::Stmt s(db, "SELECT dbid FROM roles WHERE name = ?");
    s.Bind(1, std::string(name));
    return s.Step() ? static_cast<std::uint64_t>(s.Int(0)) : 0u;
  };
  const std::uint64_t askerId = roleId("Asker");
  const std::uint64_t bearerId = roleId("Bearer");
  EXPECT_NE(b.find("friend " + std::to_string(askerId) + " Asker online"), std::string::npos) << b;
  EXPECT_NE(a.find("friend " + std::to_string(bearerId) + " Bearer online lv 1 sent true"), std::string::npos) << a;
  // Bearer's collect as the server answered it: a collected gift hides the button.
  ServerDb::Stmt gift(db, "SELECT collected FROM friend_gifts WHERE giver = ? AND receiver = ?");
  gift.Bind(1, static_cast<std::int64_t>(askerId)).Bind(2, static_cast<std::int64_t>(bearerId));
  ASSERT_TRUE(gift.Step()) << "the gift is kept";
  const bool collected = gift.Int(0) != 0;
  const std::size_t after = b.rfind("> state friends");
  ASSERT_NE(after, std::string::npos);
  EXPECT_NE(b.find(std::string("collect ") + (collected ? "false" : "true"), after), std::string::npos) << b.substr(after);
  const std::size_t last = b.rfind("GetButton");
  ASSERT_NE(last, std::string::npos);
  EXPECT_EQ(b.compare(last, 20, "GetButton (inactive)") == 0, collected) << b.substr(last, 60);
}

// Accepting quest 1 starts the first tutorial, which the server stores as finished before any step
// shows; the next session does not start it again, and a finish report for a type no guide row
// uses changes nothing.
TEST_F(QuickStartTest, TheFirstQuestStartsTheFirstGuideOnceForGood) {
  const auto guideLines = [this] {
    std::vector<std::vector<std::string>> out;
    for (auto it = played.begin(); it != played.end(); ++it) {
      if (*it == "> guide") out.emplace_back(it + 1, std::find_if(it + 1, played.end(), [](const std::string& l) { return l.starts_with("> "); }));
    }
    return out;
  };
  const auto finished = [this](std::uint64_t role) {
    ServerDb::Stmt s(server->Db(), "SELECT guide_type FROM guide_done WHERE role = ? ORDER BY seq");
    s.Bind(1, static_cast<std::int64_t>(role));
    std::vector<std::uint32_t> types;
    while (s.Step()) types.push_back(static_cast<std::uint32_t>(s.Int(0)));
    return types;
  };
  StartClient();
  std::vector<std::uint32_t> passed;
  GuidePassEvents::Instance().OnPassedGuideConfig.Add([&passed](const GuideConfig& row) { passed.push_back(row.ID); });
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(played);
  EXPECT_EQ(passed, (std::vector<std::uint32_t>{11, 12}));
  const std::vector<std::vector<std::string>> first = guideLines();
  ASSERT_EQ(first.size(), 5u) << Joined(played);
  // The first step shows over the quest tracker's line; pressing its copy moves on to the bubble,
  // which a touch ends. The type counts complete from its report on.
  EXPECT_EQ(first[0], (std::vector<std::string>{"guide: type 5 running, row 11, waiting for no screen",
                                                "shown: QuestUI/Container/QuestWidget as GuideUI/ButtonContainer/GuideButtonParent/QuestWidget(Clone)",
                                                "last started: 5", "queue: empty", "complete: 5"}));
  for (std::size_t i : {1u, 2u}) {
    EXPECT_EQ(first[i], (std::vector<std::string>{"guide: type 5 running, row 12, waiting for no screen", "last started: 5", "queue: empty",
                                                  "complete: 5"}));
  }
  for (std::size_t i : {3u, 4u}) {
    EXPECT_EQ(first[i], (std::vector<std::string>{"guide: none", "last started: 5", "queue: empty", "complete: 5"}));
  }
  const std::optional<RoleRecord> role = server->Roles().FindRole(LoginInfoModule::StoredAccountId(), server->Options().serverId);
  ASSERT_TRUE(role.has_value());
  EXPECT_EQ(finished(role->dbid), std::vector<std::uint32_t>{5});
  {
    // The report gets no answer: the server's warning says it was read and passed over.
    engine::log::Capture log;
    GuideMgr::Instance().GuideCompleteReq(424242);
    ASSERT_TRUE(FramesUntil([&] { return log.Contains("reported guide type 424242 complete, which no guide row uses"); }));
  }
  EXPECT_EQ(finished(role->dbid), std::vector<std::uint32_t>{5});

  engine::InstanceRegistry::ResetAll();
  played.clear();
  road.clear();
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "again.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(played);
  const std::vector<std::vector<std::string>> again = guideLines();
  ASSERT_EQ(again.size(), 1u) << Joined(played);
  EXPECT_EQ(again[0], (std::vector<std::string>{"guide: none", "last started: none", "queue: empty", "complete: 5"}));
  EXPECT_EQ(finished(role->dbid), std::vector<std::uint32_t>{5});
}

// Two players of one server: a line one sends on the own-server tab of the chat window reaches the
// other's open window and mini chat bar, live or from the server's history when he enters later.
TEST_F(QuickStartTest, ALineFromTheChatWindowReachesTheOtherPlayersWindowAndMiniBar) {
  const fs::path source = SourceDir();
  const std::string firstRun = ReadText(source / "content/play/first-run.play");
  const std::string inTheWorld = "wait stage eGS_Main 3000\n";
  const std::size_t end = firstRun.find(inTheWorld);
  ASSERT_NE(end, std::string::npos);
  const std::string road = firstRun.substr(0, end + inTheWorld.size()) + OpeningPagesClosed();
  ASSERT_NE(road.find("\"Wanderer\""), std::string::npos);
  const std::string panel = "ChatUI/Container/ContentContainer/ServerContainer/";
  const std::string open = "wait screen ChatMiniUI 3000\nclick ChatMiniUI/Container/Container/OpenChatButton\nwait screen ChatUI\n"
                           "frames 10\nclick ChatUI/Container/TabContainer/TabButton2\nframes 5\n";
  struct Player {
    std::string name;
    std::string steps;
  };
  const Player players[] = {
      {"Wanderer", open + "frames 300\ntype " + panel +
                       "SendContainer/TalkInput \"Evening, Rambler\" replace\nclick " + panel + "SendContainer/SendButton\nframes 120\n"},
      {"Rambler", open + "wait state chat Rambler 40000\nframes 10\ntree " + panel +
                      "ScrollView/Table\nclick ChatUI/Container/CloseButton\nframes 30\ntree ChatMiniUI\n"},
  };
  std::vector<std::unique_ptr<ClientProcess>> clients;
  for (const Player& p : players) {
    const fs::path folder = root / ("client-" + p.name);
    fs::create_directories(folder);
    std::string play = road;
    play.replace(play.find("\"Wanderer\""), 10, "\"" + p.name + "\"");
    WriteText(folder / "chat.play", play + "frames 60\n" + p.steps);
    clients.push_back(std::make_unique<ClientProcess>(
        ClientProcess::Executable(),
        std::vector<std::string>{"--backend", server->BackendUrl(), "--data", (folder / "data").string(), "--content",
                                 (source / "content").string(), "--packages", (*packs / "shipped").string(), "--play",
                                 (source / "content/play/start-up.play").string(), "--play", (folder / "chat.play").string(),
                                 "--frames", "80000"},
        folder / "client.log"));
    ASSERT_TRUE(clients.back()->Started()) << ClientProcess::Executable();
  }
  for (auto& client : clients) EXPECT_EQ(client->Wait(), 0) << client->Output();
  const std::string out = clients[1]->Output();
  const std::size_t table = out.find("> tree " + panel + "ScrollView/Table");
  ASSERT_NE(table, std::string::npos) << out << clients[0]->Output();
  const std::size_t mini = out.find("> tree ChatMiniUI", table);
  ASSERT_NE(mini, std::string::npos) << out;
  const std::string window = out.substr(table, mini - table);
  EXPECT_NE(window.find("Wanderer"), std::string::npos) << window;
  EXPECT_NE(window.find("Evening, Rambler"), std::string::npos) << window;
  EXPECT_NE(out.find("Wanderer: Evening, Rambler", mini), std::string::npos) << out.substr(mini);
}

// Two friends of one server: the whisper one sends from the chat window his friend-list row opened
// reaches the other's whisper tab, where the sender is among the recent contacts and his line shows
// once he is picked.
TEST_F(QuickStartTest, AWhisperFromTheFriendListReachesTheFriendsWhisperTab) {
  // Both roles hold the friends function, which the name search and the request need.
  tweakOptions = [](LocalServerOptions& o) {
    o.demoFriends = false;
    o.openFunctions.push_back(7);
  };
  StartServer(true);
  const auto road = [](const std::string& name) { return NewRoleRoad(name); };
  const std::string again = kReturningRoad;
  const auto client = [this](const std::string& name, const std::string& play, const std::string& log) {
    return PlayerProcess(name, play, log, 80000);
  };
  // Bearer's role first, so that the name search finds it.
  {
    auto made = client("Bearer", road("Bearer") + "frames 30\n", "make");
    ASSERT_TRUE(made->Started()) << ClientProcess::Executable();
    ASSERT_EQ(made->Wait(), 0) << made->Output();
  }
  const std::string find = "FriendUI/FriendContainer/FindContainer/";
  const std::string list = "FriendUI/FriendContainer/FriendContainer/";
  const std::string whisper = "ChatUI/Container/ContentContainer/PrivateContainer/";
  const std::string contacts = whisper + "PrivateChatContainer/Container/LeastContainer/ScrollView/Table";
  const std::string openChat = "wait screen ChatMiniUI 3000\nclick ChatMiniUI/Container/Container/OpenChatButton\nwait screen ChatUI\n"
                               "frames 10\nclick ChatUI/Container/TabContainer/TabButton4\nframes 10\n";
  auto asker = client("Asker", road("Asker") + "open FriendUI\nwait screen FriendUI\nframes 10\nclick FriendUI/TabContainer/TabButton2\n" +
                                   "frames 5\ntype " + find + "TopContainer/NameInput Bearer leave\nclick " + find +
                                   "TopContainer/SearchButton\nwait shown " + find + "SearchOneContainer 600\nclick " + find +
                                   "SearchOneContainer/#2/ButtonContainer/ApplyButton\nwait state friends Bearer 12000\n" +
                                   "click FriendUI/TabContainer/TabButton1\nframes 10\nclick " + list +
                                   "ScrollView/Grid/#1/ButtonContainer/ChatButton\nwait screen ChatUI\nframes 30\ntype " + whisper +
                                   "SendContainer/TalkInput \"Quietly now, Bearer\" replace\nclick " + whisper +
                                   "SendContainer/SendButton\nframes 120\ntree " + whisper + "ScrollView/Table\nframes 600\n",
                       "whisper");
  auto bearer = client("Bearer", again + "wait state friends Asker 12000\nopen FriendUI\nwait screen FriendUI\nframes 10\n" +
                                     "click FriendUI/TabContainer/TabButton3\nframes 5\n" +
                                     "click FriendUI/FriendContainer/ApplyContainer/ScrollView/Grid/#1/ButtonContainer/AgressButton\n" +
                                     "frames 60\nclick FriendUI/BackContainer/BackButton\nframes 30\n" + openChat +
                                     "wait state chat Quietly 12000\nclick ChatUI/Container/CloseButton\nframes 30\n" + openChat +
                                     "frames 60\ntree " + contacts + "\nclick " + contacts + "/#1/WidgetButton\nframes 30\ntree " + whisper +
                                     "ScrollView/Table\nstate chat\n",
                       "whisper");
  ASSERT_TRUE(asker->Started() && bearer->Started());
  EXPECT_EQ(bearer->Wait(), 0) << bearer->Output();
  EXPECT_EQ(asker->Wait(), 0) << asker->Output();
  const std::string a = asker->Output();
  const std::string b = bearer->Output();
  ASSERT_NE(a.find("play: whisper.play ran to its end"), std::string::npos) << a;
  ASSERT_NE(b.find("play: whisper.play ran to its end"), std::string::npos) << b;
  // The sender's own conversation shows the line.
  const std::size_t sent = a.find("> tree " + whisper + "ScrollView/Table");
  ASSERT_NE(sent, std::string::npos) << a;
  EXPECT_NE(a.find("Quietly now, Bearer", sent), std::string::npos) << a.substr(sent);
  ServerDb& db = server->Db();
  std::uint64_t askerId = 0;
  {
    auto lock = db.Lock();
    ServerDb::Stmt s(db, "SELECT dbid FROM roles WHERE name = 'Asker'");
    ASSERT_TRUE(s.Step());
    askerId = static_cast<std::uint64_t>(s.Int(0));
  }
  // Asker heads the recent contacts of the reopened window, and picking him shows his line.
  const std::size_t listed = b.find("> tree " + contacts);
  ASSERT_NE(listed, std::string::npos) << b;
  const std::size_t shown = b.find("> tree " + whisper + "ScrollView/Table", listed);
  ASSERT_NE(shown, std::string::npos) << b;
  EXPECT_NE(b.substr(listed, shown - listed).find("NameLabel [label \"Asker\"]"), std::string::npos) << b.substr(listed, shown - listed);
  const std::size_t state = b.find("> state chat", shown);
  ASSERT_NE(state, std::string::npos) << b;
  const std::string conversation = b.substr(shown, state - shown);
  EXPECT_NE(conversation.find("Asker"), std::string::npos) << conversation;
  EXPECT_NE(conversation.find("Quietly now, Bearer"), std::string::npos) << conversation;
  EXPECT_NE(b.find("line 1 ", state), std::string::npos) << b.substr(state);
  EXPECT_NE(b.find("contact " + std::to_string(askerId) + " Asker", state), std::string::npos) << b.substr(state);
}
}  // namespace
