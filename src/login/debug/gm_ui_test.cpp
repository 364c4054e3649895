/*
 * Drives the command screen as a user would, by typing a line and clicking buttons, then compares
 * the commands that reached the fake connection with those expected. The fixture fills the pet and
 * item tables with a few names that share words, so that one search can match several rows. Each
 * test also looks at the saved line where it matters, since some shortcuts save their input and
 * others do not.
 */
#include "login/debug/gm_mgr.h"
#include "login/debug/gm_ui.h"

#if defined(CLIENT_DEVELOPER) && CLIENT_DEVELOPER
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "core/services/local_save.h"
#include "engine/storage/storage.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_controls.h"
#include "login/debug/game_debug_mgr.h"
#include "login/net_screen_fixture.h"
#include "proto/gm_command.pb.h"

namespace {

class GMUITest : public NetScreenFixture {
 protected:
  // The base fixture is set up first; the rows added after it are what the name searches run on.
  void SetUp() override {
    NetScreenFixture::SetUp();
    AddPet(25, "Fire Fox");
    AddPet(26, "Water Cat");
    AddPet(27, "Firebird");
    AddItem(3001, "Wicker Orb");
    AddItem(3002, "Moss Salve");
    AddItem(3003, "Gilded Orb");
  }

  static void AddPet(std::int32_t id, const std::string& name) {
    auto row = std::make_shared<PetConfig>();
    row->ID = id;
    row->Name = name;
    PetConfigMgr::Instance().config.Add(id, row);
  }
  static void AddItem(std::uint32_t id, const std::string& name) {
    auto row = std::make_shared<ItemConfig>();
    row->ID = id;
    row->Name = name;
    ItemConfigMgr::Instance().config.Add(id, row);
  }

  // Twenty frames are stepped to let the screen finish opening before it is used.
  void Open() {
    GMUI::Instance()->SetVisible(true, false);
    clock.StepFrames(20);
    ASSERT_TRUE(GMUI::Instance()->IsVisible());
  }
  static engine::UIInput* Input() {
    return engine::UIDriver::Find("UI Root/GMUI/InputContainer/GmMsgInput")->GetComponent<engine::UIInput>();
  }
  // Types the line, presses send, and returns the commands that went to the server.
  std::vector<std::string> Type(const std::string& line) {
    Open();
    // Has to follow Open, because opening overwrites the input with the last saved line.
    Input()->SetValue(line);
    EXPECT_TRUE(engine::UIDriver::Click("UI Root/GMUI/InputContainer/SendMsgButton"));
    clock.StepFrames(20);
    // The screen closes after every send, even when the line was empty or handled locally.
    EXPECT_FALSE(GMUI::Instance()->IsVisible());
    return Commands();
  }
  // Taking the frames also removes them, so each call returns only the commands sent since the one
  // before. Any frame of another type fails the test.
  std::vector<std::string> Commands() {
    std::vector<std::string> out;
    for (const SentFrame& f : TakeSent()) {
      EXPECT_EQ(f.type, MSG_GM_COMMAND);
      out.push_back(Parse<pb::GMCommandMsg>(f).gmcommand());
    }
    return out;
  }
  // The default differs from an empty string, so a line that was never saved can be told from one
  // saved empty.
  static std::string Saved() { return LocalSave::GetString(GMUI::GMUI_KEY, "<none>"); }
};

TEST_F(GMUITest, KeywordSendsItsCommandsInOrderAndIsNotSaved) {
  const std::vector<std::string> expected = {"addpet 1 100",   "setlv 80",           "openallfunc",
                                             "passquest 3034", "adddiamond 99999999", "addgold 99999999"};
  EXPECT_EQ(Type("quenbrol"), expected);
  EXPECT_EQ(Saved(), "<none>");
  // Compared exactly: with a capital letter it is an ordinary command.
  EXPECT_EQ(Type("Quenbrol"), std::vector<std::string>{"Quenbrol"});
  EXPECT_EQ(Saved(), "Quenbrol");
}

TEST_F(GMUITest, KeywordComesFromTheSetting) {
  engine::storage::Storage::Settings().SetString(GMUI::KEYWORD_SETTING, "letmein");
  EXPECT_EQ(Type("letmein").size(), 6u);
  // Once the setting holds another word, the default keyword is an ordinary command.
  EXPECT_EQ(Type("quenbrol"), std::vector<std::string>{"quenbrol"});
}

TEST_F(GMUITest, ThreeWordsWithPAddEveryMatchingPet) {
  // "Fire" is in the names of pets 25 and 27 but not 26, and each match gets its own command with
  // the count 3.
  EXPECT_EQ(Type("p Fire 3"), (std::vector<std::string>{"addpet 25 3", "addpet 27 3"}));
  EXPECT_EQ(Saved(), "p Fire 3");
  EXPECT_EQ(Type("P Cat x"), std::vector<std::string>{"addpet 26 1"});  // unparsable count: 1
  EXPECT_TRUE(Type("p Dragon 2").empty());  // no pet: nothing sent, still saved
  EXPECT_EQ(Saved(), "p Dragon 2");
  EXPECT_EQ(Type("q Fire 3"), std::vector<std::string>{"q Fire 3"});  // not p: as typed
}

TEST_F(GMUITest, TwoWordsAddEveryMatchingItemOrGoAsTyped) {
  // "many" is not a number, so the count falls back to 1 for both orbs.
  EXPECT_EQ(Type("Orb many"), (std::vector<std::string>{"additem 3001 1", "additem 3003 1"}));
  EXPECT_EQ(Saved(), "Orb many");
  EXPECT_EQ(Type("Salve 5"), std::vector<std::string>{"additem 3002 5"});
  // No item name contains "setlv", so the line is sent unchanged and then saved as an ordinary
  // command.
  EXPECT_EQ(Type("setlv 80"), std::vector<std::string>{"setlv 80"});
  EXPECT_EQ(Saved(), "setlv 80");
}

TEST_F(GMUITest, WithADeveloperTokenEachCommandIsPrecededByTheLinePresentingIt) {
  GMMgr::Instance().SetDeveloperToken("c0ffee42");
  EXPECT_EQ(Type("setlv 80"), (std::vector<std::string>{"developer c0ffee42", "setlv 80"}));
  // An empty token turns the extra line off again.
  GMMgr::Instance().SetDeveloperToken("");
  EXPECT_EQ(Type("setlv 81"), (std::vector<std::string>{"setlv 81"}));
}

TEST_F(GMUITest, StartGuideIsHandledLocallyAndNeverSaved) {
  std::vector<std::uint32_t> steps;
  DebugHooks::Instance().startGuide = [&](std::uint32_t s) { steps.push_back(s); };
  EXPECT_TRUE(Type("startguide abc").empty());
  EXPECT_TRUE(Type("StartGuide 12").empty());
  EXPECT_TRUE(Type("startguide").empty());
  // All three lines were consumed, but only the one with a numeric second word started a step; the
  // capitals in it made no difference.
  EXPECT_EQ(steps, std::vector<std::uint32_t>{12});
  EXPECT_EQ(Saved(), "<none>");
}

TEST_F(GMUITest, EmptyInputSendsNothingAndOpeningRestoresTheLastCommand) {
  // Nothing is saved for an empty line either, so the next opening would not show it as the last
  // command.
  EXPECT_TRUE(Type("").empty());
  EXPECT_EQ(Type("openallfunc"), std::vector<std::string>{"openallfunc"});
  Open();
  EXPECT_EQ(Input()->value(), "openallfunc");
  EXPECT_TRUE(Input()->isSelected());
}

TEST_F(GMUITest, ReadyMadeItemsSendTheirCommands) {
  Open();
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/GMUI/ButtonContainer/Scroll View/Grid/1000"));
  // Read directly, without Type, because a ready-made button sends on the click itself and does
  // not use the input.
  const std::vector<std::string> sent = Commands();
  ASSERT_EQ(sent.size(), 66u);
  EXPECT_EQ(sent.front(), "additem 101300 100");
  // Index 29 is the last of the first range's 30 ids, 30 opens the second range, and 30 + 18 = 48
  // opens the third.
  EXPECT_EQ(sent[29], "additem 101329 100");
  EXPECT_EQ(sent[30], "additem 101400 100");
  EXPECT_EQ(sent[48], "additem 101500 100");
  EXPECT_EQ(sent.back(), "additem 101517 100");
  // Key 1005 is the fifth of the single-command buttons, which start at 1001.
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/GMUI/ButtonContainer/Scroll View/Grid/1005"));
  EXPECT_EQ(Commands(), std::vector<std::string>{"createplayer 50"});
}

}  // namespace
#endif
