/*
 * Drives the server selection screen from end to end against a scripted web backend. A test sets a
 * JSON answer, opens the screen or clicks a widget, lets requests and frames settle, then reads
 * labels, active flags and the recorded requests. The answer has to be set before the action that
 * asks for it. Entry 0 of the area grid is the recent page and entry 1 the recommended page, both
 * filled by the opening answer; from entry 2 on, a selection requests that area's list.
 */
#include "login/server/select_server_ui.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/net/http_client.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "login/login_mgr.h"
#include "login/login_process_module.h"
#include "login/role/role_screens.h"
#include "net/web/php_url_mgr.h"
#include "net/web/test_web_backend.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/dialog/waiting_ui.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// Name, port and role name are derived from the id, so a check can tell which server a widget
// holds: id 41 gives "S41", port 9041 and "R41".
json Server(int id, int state = 0, bool recommended = false, int level = 7) {
  return {{"id", id},           {"number", id},         {"name", "S" + std::to_string(id)}, {"ip", "127.0.0.1"},
          {"port", 9000 + id},  {"state", state},       {"isRecommended", recommended ? 1 : 0},
          {"playerLevel", level}, {"playerName", "R" + std::to_string(id)}, {"playerHeadId", 2}};
}

// Ids count upwards from the first one: Servers(100, 12) holds 100 to 111.
json Servers(int from, int count) {
  json list = json::array();
  for (int i = 0; i < count; ++i) list.push_back(Server(from + i));
  return list;
}

class SelectServerUITest : public DialogTest {
 protected:
  void SetUp() override {
    RegisterRoleScreens(UIMgr::Instance());
    DialogTest::SetUp();
    // Each line is a key, a tab and a text. The expected labels, such as "2~3", "4 S4" and "Lv.7",
    // are built from these templates, so a change here changes them too.
    Messages(
        "SelectServerUI_0\tRecommended\nSelectServerUI_1\tRecent\nSelectServerUI_4\t{0}~{1}\n"
        "SelectServerItemWidget_0\t{0} {1}\nSelectServerItemWidget_1\tLv.{0}\n");
    // Points web requests at the test backend. The context and the host are passed by address,
    // which is why they are fixture members and not locals of SetUp.
    ctx.url = backend.BaseUrl();
    WebReqServices::Instance().SetContext(&ctx);
    WebReqServices::Instance().SetHost(&webHost);
    PhpUrlMgr::Instance().Init();
    LoginMgr::Instance().Init();
    ui = SelectServerUI::Instance();
    ASSERT_NE(ui, nullptr);
  }

  // Runs at most 50 rounds, because a reply's handler may start another request: each round
  // settles the backend, steps two frames and stops once nothing is pending. The 20 frames after
  // that let the screen finish its own work. A failed ASSERT leaves only this helper, not the test
  // that called it.
  void Settle() {
    for (int i = 0; i < 50; ++i) {
      ASSERT_TRUE(webtest::Settle(clock));
      clock.StepFrames(2);
      if (engine::HttpClient::Instance().Pending() == 0) break;
    }
    clock.StepFrames(20);
  }

  // The answer is registered first because showing the screen sends the request.
  void Open(const json& answer) {
    backend.Answer("/api/v1/player-servers", webtest::Data(answer));
    ui->ShowUI();
    Settle();
  }

  engine::GameObject* Root() const { return ui->GetParentGO(); }
  engine::GameObject* At(engine::GameObject* from, const std::string& path) const {
    engine::Transform* t = from != nullptr ? from->transform()->Find(path) : nullptr;
    return t != nullptr ? t->gameObject() : nullptr;
  }
  // False means either that the object is inactive or that the path does not exist.
  bool Shown(engine::GameObject* from, const std::string& path) const {
    engine::GameObject* go = At(from, path);
    return go != nullptr && go->activeSelf();
  }
  std::string Text(engine::GameObject* from, const std::string& path) const {
    engine::GameObject* go = At(from, path);
    auto* label = go != nullptr ? go->GetComponent<engine::UILabel>() : nullptr;
    return label != nullptr ? label->text() : std::string("<none>");
  }
  engine::GameObject* Page(const char* name) const { return At(Root(), std::string("Container/") + name); }
  // Widget names count from 1, while GetItem counts from 0: ServerWidget1 shows item 0.
  engine::GameObject* RecentButton(int n) const {
    return At(Page("RecentServerContainer"), "ScrollView/Grid/ServerWidget" + std::to_string(n));
  }
  // Clicks the entry's real button, so that the screen's own handler runs, and returns after any
  // request it caused has been answered.
  void SelectArea(std::int32_t index) {
    SelectServerAreaWidget* area = ui->GetServerAreaGrid()->GetValue(index);
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(engine::UIDriver::Click(At(area->GetGameObject(), "ServerButton")));
    Settle();
  }
  // The backend also records the opening request, so only the area path is kept. The list grows
  // over the whole test, which lets a test prove that a selection sent nothing.
  std::vector<webtest::Seen> AreaRequests() const {
    std::vector<webtest::Seen> out;
    for (const auto& s : backend.Requests()) {
      if (s.path == "/api/v1/servers") out.push_back(s);
    }
    return out;
  }

  webtest::TestWebBackend backend;
  webtest::FakeContext ctx;
  webtest::FakeHost webHost;
  SelectServerUI* ui = nullptr;
};

TEST_F(SelectServerUITest, AreaListHoldsRecentRecommendedThenAreasHighestFirst) {
  struct Case {
    std::int32_t serverCount;
    std::int32_t areaMax;
    std::vector<std::string> labels;
  };
  // One area covers ten servers and a started ten counts: 10 servers give 1 area, 11 give 2 and 25
  // give 3, while a negative count gives none. Area n is labelled "n-1~n", except that the first
  // has no lower number and reads "~1".
  const std::vector<Case> cases = {
      {-3, 0, {"Recent", "Recommended"}},
      {0, 0, {"Recent", "Recommended"}},
      {1, 1, {"Recent", "Recommended", "~1"}},
      {10, 1, {"Recent", "Recommended", "~1"}},
      {11, 2, {"Recent", "Recommended", "1~2", "~1"}},
      {25, 3, {"Recent", "Recommended", "2~3", "1~2", "~1"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui->getServerAreaList(c.serverCount), c.labels) << c.serverCount;
    EXPECT_EQ(ui->GetAreaMax(), c.areaMax) << c.serverCount;
  }
  // Called for its side effect: it stores the area maximum that the id lookup uses. 50 servers
  // give 5 areas, so entry 2 is area 5 and entry 6 is area 5 - (6 - 2) = 1.
  ui->getServerAreaList(50);
  EXPECT_EQ(ui->AreaIdOfIndex(2), 5);
  EXPECT_EQ(ui->AreaIdOfIndex(6), 1);
}

TEST_F(SelectServerUITest, OpeningShowsTheRecentPageWithAreaEntriesNamedInIndexOrder) {
  // Each server brings its own case: 4 is recommended with role level 0, 3 has an ordinary state
  // and level, and 2 has a state without a sprite.
  json recent = json::array({Server(4, 1, true, 0), Server(3, 2), Server(2, 9)});
  Open({{"serverCount", 25}, {"recentServers", recent}, {"recommendServers", Servers(100, 12)}});
  ASSERT_TRUE(ui->IsVisible());
  EXPECT_FALSE(WaitingUI::Instance()->IsVisible());

  const auto areas = ui->GetServerAreaGrid()->GetValues();
  // 25 servers make 3 areas, plus the two fixed entries.
  ASSERT_EQ(areas.size(), 5u);
  for (std::int32_t i = 0; i < 5; ++i) {
    SelectServerAreaWidget* area = ui->GetServerAreaGrid()->GetValue(i);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->GetGameObject()->name(), std::to_string(990000 + i));
    EXPECT_EQ(area->IsSelect(), i == 0);
    EXPECT_EQ(Shown(area->GetGameObject(), "SelectLabel"), i == 0);
    EXPECT_EQ(Shown(area->GetGameObject(), "UnSelectLabel"), i != 0);
  }
  // This entry is not selected, so its SelectLabel is hidden, yet it already carries the text.
  EXPECT_EQ(Text(ui->GetServerAreaGrid()->GetValue(2)->GetGameObject(), "SelectLabel"), "2~3");

  EXPECT_TRUE(ui->GetRecentServerContainer()->IsVisable());
  EXPECT_FALSE(ui->GetRecomServerContainer()->IsVisable());
  EXPECT_FALSE(ui->GetServerContainer()->IsVisable());
  // The title names the first server of the recent list.
  EXPECT_EQ(Text(Root(), "Container/TitleContainer/LeastLabel"), "S4");
  EXPECT_EQ(Text(Page("RecentServerContainer"), "TitleLabel"), "Recent");

  // Three recent servers: three buttons, seven hidden; no tag on the recent page, even recommended.
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(RecentButton(n)->activeSelf(), n <= 3) << n;
  EXPECT_EQ(Text(RecentButton(1), "ServerLabel"), "4 S4");
  EXPECT_FALSE(Shown(RecentButton(1), "TagWidget/TagSprite2"));
  EXPECT_FALSE(Shown(RecentButton(1), "TagWidget/TagSprite1"));
  EXPECT_EQ(Text(RecentButton(1), "Player/NameLabel"), "R4");
  EXPECT_EQ(Text(RecentButton(1), "Player/LvLabel"), "");  // level 0: no role level
  EXPECT_EQ(Text(RecentButton(2), "Player/LvLabel"), "Lv.7");
  // State sprites: exactly the one of the state; a state outside 0 to 3 shows none.
  for (int s = 0; s < 4; ++s) {
    const std::string path = "StateWidget/StateSprite" + std::to_string(s);
    EXPECT_EQ(Shown(RecentButton(1), path), s == 1);
    EXPECT_EQ(Shown(RecentButton(2), path), s == 2);
    EXPECT_FALSE(Shown(RecentButton(3), path));
  }

  // Twelve recommended servers: the first ten show.
  const auto* recom = ui->GetRecomServerContainer();
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(recom->GetItem(i)->GetServerInfoItem().has_value());
    EXPECT_EQ(recom->GetItem(i)->GetServerInfoItem()->id, 100 + i);
  }
}

TEST_F(SelectServerUITest, AreaEntriesRequestTheirAreaIdAndShowTheListLastFirst) {
  Open({{"serverCount", 25}, {"recentServers", Servers(1, 1)}, {"recommendServers", json::array({Server(7, 0, true)})}});
  // The ids ascend here and the page reverses them, so 23 becomes item 0 and its recommended tag
  // is expected on ServerWidget1.
  backend.Answer("/api/v1/servers", webtest::Data({{"servers", json::array({Server(21), Server(22), Server(23, 0, true)})}}));

  // With 3 areas, entry 2 asks for area 3 and entry 4, selected below, for area 3 - (4 - 2) = 1.
  SelectArea(2);
  ASSERT_EQ(AreaRequests().size(), 1u);
  EXPECT_EQ(AreaRequests()[0].params["areaId"], "3");
  EXPECT_TRUE(ui->GetServerContainer()->IsVisable());
  EXPECT_FALSE(ui->GetRecentServerContainer()->IsVisable());
  EXPECT_FALSE(ui->GetRecomServerContainer()->IsVisable());
  EXPECT_EQ(Text(Page("ServerContainer"), "TitleLabel"), "2~3");
  const auto* page = ui->GetServerContainer();
  EXPECT_EQ(page->GetItem(0)->GetServerInfoItem()->id, 23);
  EXPECT_EQ(page->GetItem(2)->GetServerInfoItem()->id, 21);
  EXPECT_TRUE(Shown(Page("ServerContainer"), "ServerWidget1/TagWidget/TagSprite2"));  // tags on here
  EXPECT_FALSE(Shown(Page("ServerContainer"), "ServerWidget4"));

  SelectArea(4);
  ASSERT_EQ(AreaRequests().size(), 2u);
  EXPECT_EQ(AreaRequests()[1].params["areaId"], "1");
  EXPECT_EQ(Text(Page("ServerContainer"), "TitleLabel"), "~1");

  SelectArea(1);
  EXPECT_TRUE(ui->GetRecomServerContainer()->IsVisable());
  EXPECT_FALSE(ui->GetServerContainer()->IsVisable());
  EXPECT_TRUE(Shown(Page("RecommendServerContainer"), "ServerWidget1/TagWidget/TagSprite2"));
  // The recommended page was filled on opening, so selecting it adds no request.
  EXPECT_EQ(AreaRequests().size(), 2u);
}

TEST_F(SelectServerUITest, FailedAreaRequestHidesTheWaitingScreenAndLeavesEveryPageHidden) {
  // 11 servers make 2 areas, so entry 3, selected below, is area 1. The recent page is showing
  // before the click and must not come back after the failure.
  Open({{"serverCount", 11}, {"recentServers", Servers(1, 2)}});
  backend.Answer("/api/v1/servers", webtest::Reply{500, "down", false});
  SelectArea(3);
  EXPECT_FALSE(WaitingUI::Instance()->IsVisible());
  EXPECT_FALSE(ui->GetServerContainer()->IsVisable());
  EXPECT_FALSE(ui->GetRecentServerContainer()->IsVisable());
  EXPECT_FALSE(ui->GetRecomServerContainer()->IsVisable());
}

TEST_F(SelectServerUITest, FailedFirstOpeningStillShowsTheScreenWithoutAreas) {
  // Open wraps its argument as a successful answer, so the failure is set up by hand.
  backend.Answer("/api/v1/player-servers", webtest::Reply{500, "down", false});
  ui->ShowUI();
  Settle();
  EXPECT_TRUE(ui->IsVisible());
  EXPECT_FALSE(WaitingUI::Instance()->IsVisible());
  // Not even the recent and recommended entries are created.
  EXPECT_EQ(ui->GetServerAreaGrid()->GetCount(), 0);
}

TEST_F(SelectServerUITest, TappingAServerHandsItToTheLoginProcessAndCloses) {
  Open({{"serverCount", 3}, {"recentServers", Servers(40, 2)}});
  // The second button holds id 41, the second of 40 and 41.
  ASSERT_TRUE(engine::UIDriver::Click(At(RecentButton(2), "ServerButton")));
  const auto& chosen = LoginMgr::Instance().GetLoginModule<LoginProcessModule>().GetSelectGateServerInfo();
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->id, 41);
  EXPECT_EQ(chosen->port, 9041);
  clock.StepFrames(20);
  EXPECT_FALSE(ui->IsVisible());
}

TEST_F(SelectServerUITest, EveryOpeningAsksTheBackendAgain) {
  Open({{"serverCount", 30}, {"recentServers", Servers(1, 1)}});
  // 30 servers give 3 areas and 5 entries; the second answer with 5 servers gives 1 area and 3
  // entries. Going down shows that entries of the earlier opening do not remain.
  ASSERT_EQ(ui->GetServerAreaGrid()->GetCount(), 5);
  ASSERT_TRUE(engine::UIDriver::Click(At(Root(), "Container/BgContainer/BlurButton")));
  clock.StepFrames(20);
  EXPECT_FALSE(ui->IsVisible());
  Open({{"serverCount", 5}, {"recentServers", Servers(8, 1)}});
  EXPECT_EQ(ui->GetServerAreaGrid()->GetCount(), 3);
  EXPECT_EQ(Text(Root(), "Container/TitleContainer/LeastLabel"), "S8");
}

}  // namespace
