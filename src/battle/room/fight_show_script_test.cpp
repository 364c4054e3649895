/*
 * Runs battle rooms against small Lua classes loaded into a script domain of the test's own. The
 * fixture points FightShowScript at that domain, and until Load is called the source answers null,
 * so the modules stage natively. The Lua classes append what they receive to Hot.ShowLog.Text,
 * which the tests compare as one string to check both the arguments and the order of calls.
 * Completions stay inside the script objects until Finish calls them, so a test decides when a
 * playback ends, even after the room's release.
 */
#include "battle/room/fight_show_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/fight_test_support.h"
#include "battle/room/fight_battl_scene_info_room_module.h"
#include "battle/room/fight_command_show_room_module.h"
#include "battle/room/fight_end_show_room_module.h"
#include "battle/room/fight_open_show_room_module.h"
#include "engine/core/game_object.h"
#include "engine/script/script_domain.h"

namespace {

using namespace fight_test;
namespace es = engine::script;

// Show classes that write what reaches them into one log, keep their completions and call them
// when the test says; the scene information keeps the last model it was given and hands it back
// as every anchor.
constexpr const char* kLogAndOpenShow = R"lua(
local Log = hot.class("Hot.ShowLog", { static = { Text = "" } })
function Log.Add(t) Log.Text = Log.Text .. t .. ";" end

local O = hot.class("Hot.FightOpenShowRoomModule", { static = { Last = hot.null }, fields = { done = hot.null } })
function O:ctor(room) O.Last = self; Log.Add("open " .. tostring(room ~= nil)) end
function O:Init() Log.Add("open Init") end
function O:Run() end
function O:Release() Log.Add("open Release") end
function O:Start(done) self.done = done; Log.Add("open Start") end
function O.Finish() O.Last.done() end

)lua";

// The constructor calls the step it is given at once, so a missing or uncallable second argument
// would fail the making of the object. Finish calls the completion twice on purpose, to show that
// the second call has no effect.
constexpr const char* kCommandShow = R"lua(
local C = hot.class("Hot.FightCommandShowRoomModule", { static = { Last = hot.null },
  fields = { done = hot.null, busy = false } })
function C:ctor(room, step) C.Last = self; step(); Log.Add("command " .. tostring(room ~= nil)) end
function C:Init() Log.Add("command Init") end
function C:SwitchRoomState(s) Log.Add("command state " .. s) end
function C:Release() Log.Add("command Release") end
function C:HandlePetChangeInfo(info, done) self.busy = true; self.done = done; Log.Add("change " .. info.petId) end
function C:IsHandling() return self.busy end
function C.Finish() C.Last.busy = false; C.Last.done(); C.Last.done() end

)lua";

// Neither class has a constructor that logs, so making them leaves no trace in the log.
// CheckFinished writes whether each argument arrived: "end false none" for two absent ones, "end
// true 1" for a result with fightResult 1.
constexpr const char* kEndAndScene = R"lua(
local E = hot.class("Hot.FightEndShowRoomModule")
function E:CheckFinished(result, finished)
  Log.Add("end " .. tostring(result ~= nil) .. " " .. (finished and tostring(finished.fightResult) or "none"))
end

local S = hot.class("Hot.FightBattlSceneInfoRoomModule", { fields = { model = hot.null } })
function S:HanlePetPos(pet, model) self.model = model end
function S:GetSceneEfxGO(path) return self.model end
)lua";

// The fixture owns the script domain and switches it on through loaded, so one fixture serves both
// the native and the scripted case.
class FightShowScriptTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    FightShowScript::SetDomainSource([this] { return loaded ? &domain : nullptr; });
  }
  void TearDown() override {
    // The base class tears down while the source still answers. The source is then dropped before
    // the fixture goes, because its lambda reads this fixture's members.
    FightTest::TearDown();
    FightShowScript::SetDomainSource(nullptr);
  }
  // The parts as one module, so that they share the log.
  void Load(const std::vector<std::string>& parts) {
    std::string source;
    // Order matters: Log is a Lua local of the first part, so only the text joined after it can
    // see it.
    for (const std::string& part : parts) source += part;
    domain.LoadAssembly(es::BuildAssembly({{"shows", source}}), "shows");
    loaded = true;
  }
  std::string Log() { return es::FromValue<std::string>(domain.GetStaticField("Hot.ShowLog", "Text")); }
  // Stands for the script reaching the end of its playback: the class's static Finish calls the
  // completion kept in its Last object.
  void Finish(const std::string& type) { domain.InvokeStatic("Hot." + type, "Finish", {}); }

  es::ScriptDomain domain;
  bool loaded = false;
};

// Nothing is loaded here, so the source gives null, Make returns null and each module has to hold
// its native staging.
TEST_F(FightShowScriptTest, WithoutHotLoadedClassesEachModuleStagesNatively) {
  FightRoom& room = Room(Wild(7));
  room.Init();
  EXPECT_NE(room.GetRoomModule<FightOpenShowRoomModule>()->GetNative(), nullptr);
  EXPECT_NE(room.GetRoomModule<FightCommandShowRoomModule>()->GetNative(), nullptr);
  EXPECT_NE(room.GetRoomModule<FightEndShowRoomModule>()->GetNative(), nullptr);
  EXPECT_NE(room.GetRoomModule<FightBattlSceneInfoRoomModule>()->GetNative(), nullptr);
  EXPECT_FALSE(room.GetRoomModule<FightCommandShowRoomModule>()->IsScripted());
}

TEST_F(FightShowScriptTest, TheHotLoadedClassesReceiveEveryCallAndCompleteOnceAndNeverAfterTheRelease) {
  Load({kLogAndOpenShow, kCommandShow, kEndAndScene});
  FightRoom& room = Room(Wild(7));
  room.Init();
  auto* open = room.GetRoomModule<FightOpenShowRoomModule>();
  auto* show = room.GetRoomModule<FightCommandShowRoomModule>();
  auto* end = room.GetRoomModule<FightEndShowRoomModule>();
  ASSERT_TRUE(open->IsScripted());
  ASSERT_TRUE(show->IsScripted());
  EXPECT_EQ(show->GetNative(), nullptr);
  // Both constructors come before the first Init, so the room makes all its modules before it
  // initialises them.
  EXPECT_EQ(Log(), "open true;command true;open Init;command Init;");

  int opened = 0;
  open->Start([&] { ++opened; });
  // Start only hands the completion over; the count stays at 0 until the script calls it.
  EXPECT_EQ(opened, 0);
  Finish("FightOpenShowRoomModule");
  EXPECT_EQ(opened, 1);

  int played = 0;
  pb::FightPetChangeInfo change;
  change.set_petid(101);
  EXPECT_FALSE(show->IsHandling());
  show->HandlePetChangeInfo(change, [&] { ++played; });
  EXPECT_TRUE(show->IsHandling());
  Finish("FightCommandShowRoomModule");  // the script calls its completion twice
  EXPECT_FALSE(show->IsHandling());
  EXPECT_EQ(played, 1);

  pb::FightFinished won;
  won.set_fightresult(1);
  // Without a result and without a finish the script sees two nulls, which gives "end false none"
  // in the log.
  end->CheckFinished(nullptr);
  end->CheckFinished(pb::FightCommandResultSync(), &won);

  pb::FightSwitchStateSync state;
  state.set_roomstate(static_cast<std::uint32_t>(eFightRoomState::eFRS_SelectCommand));
  // Only the command class defines SwitchRoomState, so this adds the single entry "command state
  // 0" and the open show's missing method is skipped.
  room.SwitchRoomState(state);
  // This playback is left unfinished, so a completion is still outstanding when the room is
  // released.
  show->HandlePetChangeInfo(change, [&] { ++played; });
  room.Release();
  // The script object is still reachable through C.Last and calls its completion again, but the
  // release has cut it off, so played stays at 1.
  Finish("FightCommandShowRoomModule");
  EXPECT_EQ(played, 1) << "a completion after the release does nothing";
  EXPECT_EQ(Log(), "open true;command true;open Init;command Init;open Start;change 101;end false none;end true 1;command state 0;"
                   "change 101;open Release;command Release;");
}

TEST_F(FightShowScriptTest, AMissingMethodIsSkippedAndObjectResultsCrossBack) {
  // A command show with nothing but its constructor: no playback, never handling.
  Load({"local Log = hot.class(\"Hot.ShowLog\", { static = { Text = \"\" } })\n"
        "function Log.Add(t) Log.Text = Log.Text .. t .. \";\" end\n"
        "hot.class(\"Hot.FightCommandShowRoomModule\")\n",
        kEndAndScene});
  FightRoom& room = Room(Wild(7));
  room.Init();
  auto* show = room.GetRoomModule<FightCommandShowRoomModule>();
  ASSERT_TRUE(show->IsScripted());
  bool done = false;
  show->HandleCommandResultSync(pb::FightCommandResultSync(), [&] { done = true; });
  EXPECT_FALSE(show->IsHandling());
  // A skipped method never receives its completion in a form it could call, so the caller's
  // callback does not run either.
  EXPECT_FALSE(done);

  auto* info = room.GetRoomModule<FightBattlSceneInfoRoomModule>();
  engine::GameObject* model = engine::GameObject::Create("Model");
  // The script keeps the model and returns it for whatever path is asked, so the next check proves
  // that the same object crosses into the script and back.
  info->HanlePetPos(room.GetPlayerCampPetObject(1), model);
  EXPECT_EQ(info->GetSceneEfxGO("CampA/Pos1"), model);
}

}  // namespace
