/*
 * Drives guild lists, ranking, search, recommendations, settings and chat through scripted
 * clients, and checks the replies, the pushes and the stored rows. A Player wraps one client and
 * turns a request and its answer into a plain value that a test can compare. The fixture owns the
 * server harness and also reaches past the protocol into the guild store, to set levels or add
 * guilds that nobody founded. Pushes wait unread in a client until they are read, so a test drains
 * them before the step whose push it wants to see.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "proto/guild.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/guild/guild_feature.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

using C = GuildCode;
// Returned in place of a code when no answer came, so a check for success fails without an empty
// reply being read.
constexpr std::uint32_t kNoReply = 999;
// Younger than any guild a player founds in a test, so it ranks after them on a tie.
constexpr std::uint32_t kLater = 4000000000u;

// Move-only, because it owns its client; loops over several players therefore go through pointers.
// Resetting the client is how a test takes a player out of the world, and the helpers below must
// not be called after that. The id stays 0 when the login failed.
struct Player {
  std::unique_ptr<ScriptClient> client;
  std::uint64_t id = 0;

  // Returns the new guild's id, or 0 without a reply. The entry level of 1 and the open entry type
  // let the other players of a test join straight away.
  std::uint64_t Found(const std::string& name, std::uint32_t enterType = ServerGuilds::kEnterOpen) {
    pb::MsgConsortiaCreateConsortiaReq req;
    auto* info = req.mutable_createinfo();
    info->set_name(name);
    info->set_icon(1);
    info->set_describe("");
    info->set_entertype(enterType);
    info->set_enterlevel(1);
    client->Send(MSG_CONSORTIA_CREATE_CONSORTIA_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaCreateConsortiaRes>(MSG_CONSORTIA_CREATE_CONSORTIA_RES);
    // EXPECT and not ASSERT, since a fatal assertion needs a function that returns void.
    EXPECT_TRUE(res && res->errorcode() == 0) << name;
    return res ? res->consortiaid() : 0;
  }
  // Gives the reply's error code, 0 for success. The join string stays empty, which is enough for
  // the open guilds used here.
  std::uint32_t Join(std::uint64_t guild) {
    pb::MsgConsortiaJoinConsortiaReq req;
    req.set_consortiaid(guild);
    req.set_joinstring("");
    client->Send(MSG_CONSORTIA_JOIN_CONSORTIA_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaJoinConsortiaRes>(MSG_CONSORTIA_JOIN_CONSORTIA_RES);
    return res ? static_cast<std::uint32_t>(res->errorcode()) : kNoReply;
  }
  // Sets the office of another member on behalf of this player. The tests use duty 2 for a
  // vice-chairman and 3 for an elder; the chairman shows up as duty 1 in the ranking.
  std::uint32_t Grant(std::uint64_t who, std::uint32_t duty) {
    pb::MsgConsortiaAuthorizeReq req;
    req.set_playerid(who);
    req.set_duty(duty);
    client->Send(MSG_CONSORTIA_AUTHORIZE_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaAuthorizeRes>(MSG_CONSORTIA_AUTHORIZE_RES);
    return res ? res->errorcode() : kNoReply;
  }
  std::vector<std::string> Names(const google::protobuf::RepeatedPtrField<pb::MsgConsortiaListItemInfo>& items) {
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i.name());
    return out;
  }
  // Every page of the list, in order.
  std::vector<std::string> List() {
    client->Send(MSG_CONSORTIA_CONSORTIA_LIST_REQ, pb::MsgConsortiaConsortiaListReq());
    std::vector<std::string> out;
    // One request may be answered by several messages. The first pass waits for a page, then Pump
    // reads in what has arrived and the loop goes on while a page is unread: pages of 10 and 3
    // names would give one vector of 13. Without a reply the vector is empty.
    do {
      const auto res = client->WaitFor<pb::MsgConsortiaConsortiaListRes>(MSG_CONSORTIA_CONSORTIA_LIST_RES);
      if (!res) break;
      for (auto& n : Names(res->itemlist())) out.push_back(n);
      client->Pump();
    } while (client->Unread(MSG_CONSORTIA_CONSORTIA_LIST_RES) > 0);
    return out;
  }
  // A missing reply gives the single entry "no reply", so it can't pass for a search that rightly
  // found nothing.
  std::vector<std::string> Search(const std::string& text) {
    pb::MsgConsortiaAdvanceSearchReq req;
    req.set_name(text);
    client->Send(MSG_CONSORTIA_ADVANCE_SEARCH_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaAdvanceSearchRes>(MSG_CONSORTIA_ADVANCE_SEARCH_RES);
    return res ? Names(res->itemlist()) : std::vector<std::string>{"no reply"};
  }
  std::vector<std::string> Recommend() {
    client->Send(MSG_CONSORTIA_RECOMMEND_REQ, pb::MsgConsortiaRecommendReq());
    const auto res = client->WaitFor<pb::MsgConsortiaRecommendRes>(MSG_CONSORTIA_RECOMMEND_RES);
    return res ? Names(res->recommendlist()) : std::vector<std::string>{"no reply"};
  }
  // Hands back the whole reply, because tests look at its code, its fields and which fields are
  // set. It is empty when no reply came.
  std::optional<pb::MsgConsortiaConsortiaInfoRes> Info(std::uint64_t guild) {
    pb::MsgConsortiaConsortiaInfoReq req;
    req.set_consortiaid(guild);
    client->Send(MSG_CONSORTIA_CONSORTIA_INFO_REQ, req);
    return client->WaitFor<pb::MsgConsortiaConsortiaInfoRes>(MSG_CONSORTIA_CONSORTIA_INFO_RES);
  }
  // Gives only the code of the answer. The line itself comes back to the sender as a push too,
  // which ChatLines reads.
  std::uint32_t Chat(const std::string& text) {
    pb::MsgConsortiaSendChatMsgReq req;
    req.set_chatstring(text);
    client->Send(MSG_CONSORTIA_SEND_CHAT_MSG_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaSendChatMsgRes>(MSG_CONSORTIA_SEND_CHAT_MSG_RES);
    return res ? res->errorcode() : kNoReply;
  }
  // Sends all settings at once. The default icon 2 differs from the icon 1 that Found sets, so a
  // refused request that still wrote something would show in the stored icon.
  std::uint32_t Setting(const std::string& describe, std::uint32_t enterType = ServerGuilds::kEnterOpen, std::uint32_t icon = 2) {
    pb::MsgConsortiaSettingReq req;
    req.set_icon(icon);
    req.set_describe(describe);
    req.set_entertype(enterType);
    req.set_enterlevel(3);
    client->Send(MSG_CONSORTIA_SETTING_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaSettingRes>(MSG_CONSORTIA_SETTING_RES);
    return res ? res->errorcode() : kNoReply;
  }
  // Returns the style named in the reply, not an error code: 0 for an office without the right,
  // and the style in force when the asked one is refused.
  std::uint32_t Style(std::uint32_t style) {
    pb::MsgConsortiaChangeStyleReq req;
    req.set_style(style);
    client->Send(MSG_CONSORTIA_CHANGESTYLE_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaChangeStyleRes>(MSG_CONSORTIA_CHANGESTYLE_RES);
    return res ? res->style() : kNoReply;
  }
  // The lines of every chat push read now, as "sender:text".
  std::vector<std::string> ChatLines() {
    // Drains the queue, so a second call returns only lines that came since. Tests also call it
    // and drop the result to start from an empty queue.
    std::vector<std::string> out;
    client->Pump();
    while (client->Unread(MSG_CONSORTIA_CHAT_MSG_SYNC) > 0) {
      const auto sync = client->WaitFor<pb::MsgConsortiaChatMsgSync>(MSG_CONSORTIA_CHAT_MSG_SYNC);
      for (const auto& item : sync->chatitems()) out.push_back(std::to_string(item.playerid()) + ":" + item.param1());
    }
    return out;
  }
  // Reads away all waiting base pushes and keeps the newest. An empty result means that none came
  // since the last call, which is how a test shows that a refused change was not announced.
  std::optional<pb::MsgConsortiaBaseInfoSync> LastBase() {
    std::optional<pb::MsgConsortiaBaseInfoSync> last;
    client->Pump();
    while (client->Unread(MSG_CONSORTIA_BASEINFO_SYNC) > 0) last = client->WaitFor<pb::MsgConsortiaBaseInfoSync>(MSG_CONSORTIA_BASEINFO_SYNC);
    return last;
  }
};

// The framework builds a new fixture for each test, so the harness, and with it the server, is not
// shared between tests.
class GuildListTest : public ::testing::Test {
 protected:
  // The default argument makes this the default constructor that TEST_F needs, while derived
  // fixtures pass their own change of the options.
  explicit GuildListTest(LocalServerHarness::Tweak tweak = {})
      : harness([tweak = std::move(tweak)](LocalServerOptions& o) {
          o.openFunctions = {20};  // the guild opens at level 12
          // Runs last, so a derived fixture can override what is set above. An empty tweak must
          // not be called.
          if (tweak) tweak(o);
        }) {}
  // The device name is built from the player's name, so entering twice as "Anna" uses
  // "device-Anna" both times and brings back the same role. Tests rely on this to leave and
  // return.
  Player Enter(const std::string& name, std::uint32_t starter = 0) {
    Player p;
    p.client = harness.NewClient();
    p.client->starterChoice = starter;
    const auto self = p.client->Play("device-" + name, name);
    EXPECT_TRUE(self.has_value());
    if (self) p.id = self->dbid();
    return p;
  }
  // Built anew at each call from the harness's current server, so it can also be used after a
  // restart.
  GuildStore Store() { return GuildStore(harness.Server().Db()); }
  // Reads the whole row, changes two fields and writes it back, so the name and settings survive.
  // No request is involved.
  void SetLevel(std::uint64_t guild, std::uint32_t level, std::uint32_t exp) {
    auto row = Store().Guild(guild);
    // A fatal failure leaves only this helper; the calling test runs on with the guild unchanged.
    ASSERT_TRUE(row);
    row->level = level;
    row->exp = exp;
    Store().PutGuild(*row);
  }
  // A guild without a playing member, straight into the store.
  std::uint64_t AddBare(const std::string& name, std::uint32_t enterLevel = 1) {
    // The leading 0 is not the guild's id; AddGuild hands that back. kLater in the last field puts
    // these guilds behind founded ones when the rest is equal.
    const auto id = Store().AddGuild(GuildRow{0, name, "", 1, ServerGuilds::kEnterOpen, enterLevel, 1, 0, 0, kLater});
    EXPECT_TRUE(id);
    return id.value_or(0);
  }

  // Outlives the Player objects of a test body, whose clients it made.
  LocalServerHarness harness;
};

// Level first, then experience; an equal pair keeps the older guild first. The list, the ranking
// page and the base push agree on the places.
TEST_F(GuildListTest, RankingOrdersByLevelThenExperienceThenAge) {
  Player a = Enter("Anna"), b = Enter("Bert"), c = Enter("Cleo"), d = Enter("Dora");
  const std::uint64_t ga = a.Found("Alder"), gb = b.Found("Beech"), gc = c.Found("Cherry"), gd = d.Found("Damson");
  // Beech and Damson tie at level 2 with 30 experience, and Beech was founded first. Alder follows
  // with 10, and Cherry's 99 can't make up for level 1.
  SetLevel(ga, 2, 10);
  SetLevel(gb, 2, 30);
  SetLevel(gc, 1, 99);
  SetLevel(gd, 2, 30);
  EXPECT_EQ(a.List(), (std::vector<std::string>{"Beech", "Damson", "Alder", "Cherry"}));

  pb::MsgConsortiaRankListReq req;
  req.set_page(1);
  a.client->Send(MSG_CONSORTIA_RANKLIST_REQ, req);
  const auto rank = a.client->WaitFor<pb::MsgConsortiaRankListRes>(MSG_CONSORTIA_RANKLIST_RES);
  ASSERT_TRUE(rank);
  EXPECT_EQ(rank->page(), 1u);
  EXPECT_EQ(rank->maxpage(), 1u);
  ASSERT_EQ(rank->rankitemlist_size(), 4);
  const std::uint64_t order[] = {gb, gd, ga, gc};
  for (int i = 0; i < 4; ++i) {
    const auto& item = rank->rankitemlist(i);
    EXPECT_EQ(item.consortiaid(), order[i]);
    // Places count from 1, and the row and the base data inside it must name the same one.
    EXPECT_EQ(item.rankindex(), static_cast<std::uint32_t>(i + 1));
    EXPECT_EQ(item.baseinfo().rankindex(), static_cast<std::uint32_t>(i + 1));
    EXPECT_EQ(item.chairmanmemberinfo().playerid(), item.baseinfo().chairmanid());
    EXPECT_EQ(item.chairmanmemberinfo().duty(), 1u);
    EXPECT_TRUE(item.has_avatarinfo());
  }
  EXPECT_EQ(rank->rankitemlist(0).baseinfo().chairmanname(), "Bert");
  // The asker's own place travels beside the rows: Alder is third, and the value is its experience
  // of 10.
  EXPECT_EQ(rank->playerconsortiarankindex(), 3u);
  EXPECT_EQ(rank->playerconsortiarankvalue(), 10u);

  // Drops base pushes already waiting, so the wait below gets the answer to this request and not
  // an earlier push.
  a.LastBase();
  a.client->Send(MSG_CONSORTIA_BASEINFO_REQ, pb::MsgConsortiaBaseInfoReq());
  const auto base = a.client->WaitFor<pb::MsgConsortiaBaseInfoSync>(MSG_CONSORTIA_BASEINFO_SYNC);
  ASSERT_TRUE(base && base->has_baseinfo());
  EXPECT_EQ(base->baseinfo().rankindex(), 3u);
  EXPECT_EQ(base->baseinfo().onlinecnt(), 1u);
  EXPECT_EQ(base->baseinfo().curmembercnt(), 1u);

  // Outside any guild: an empty push, and an unranked place in a ranking without rows asked past
  // its end.
  Player e = Enter("Emil");
  e.client->Send(MSG_CONSORTIA_BASEINFO_REQ, pb::MsgConsortiaBaseInfoReq());
  const auto none = e.client->WaitFor<pb::MsgConsortiaBaseInfoSync>(MSG_CONSORTIA_BASEINFO_SYNC);
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->has_baseinfo());
  // There is one page, so a request for the seventh is answered with page 1. As places count from
  // 1, index 0 can stand for no place.
  req.set_page(7);
  e.client->Send(MSG_CONSORTIA_RANKLIST_REQ, req);
  const auto past = e.client->WaitFor<pb::MsgConsortiaRankListRes>(MSG_CONSORTIA_RANKLIST_RES);
  ASSERT_TRUE(past);
  EXPECT_EQ(past->page(), 1u);
  EXPECT_EQ(past->playerconsortiarankindex(), 0u);
}

// Each role chooses a starter pet, so each member brings team fight power.
class GuildPowerTest : public GuildListTest {
 protected:
  GuildPowerTest() : GuildListTest([](LocalServerOptions& o) { o.askStarterPet = true; }) {}
};

// On equal level and experience the members' summed team fight power decides before age.
TEST_F(GuildPowerTest, ATieOfLevelAndExperienceGoesToTheStrongerMembers) {
  // All three take the same starter, so Beech with two members outweighs Alder with one.
  Player a = Enter("Anna", 101), b = Enter("Bert", 101), c = Enter("Cleo", 101);
  const std::uint64_t older = a.Found("Alder"), younger = b.Found("Beech");
  ASSERT_EQ(c.Join(younger), 0u);
  SetLevel(older, 2, 30);
  SetLevel(younger, 2, 30);
  EXPECT_EQ(a.List(), (std::vector<std::string>{"Beech", "Alder"}));
  // Anna is no member of Beech; a guild's information can be read from outside.
  const auto strong = a.Info(younger), weak = a.Info(older);
  ASSERT_TRUE(strong && weak);
  EXPECT_GT(strong->fightpower(), weak->fightpower());
  EXPECT_EQ(strong->rankindex(), 1u);
  // Without the third member the older guild leads again.
  pb::MsgConsortiaQuitConsortiaReq quit;
  c.client->Send(MSG_CONSORTIA_QUIT_CONSORTIA_REQ, quit);
  ASSERT_TRUE(c.client->WaitFor<pb::MsgConsortiaQuitConsortiaRes>(MSG_CONSORTIA_QUIT_CONSORTIA_RES));
  // With one member on each side and the same starter, power ties as well and age decides.
  EXPECT_EQ(a.List(), (std::vector<std::string>{"Alder", "Beech"}));
}

TEST_F(GuildListTest, SearchIgnoresCaseOverNonAsciiNamesAndStopsAtTwenty) {
  Player a = Enter("Anna");
  // The literal is split because a hex escape takes in all hex digits that follow it: unsplit, the
  // "be" of "ber" would become part of the escape.
  AddBare("\xC3\x9C" "ber Oak");  // "Über Oak"
  AddBare("oak grove");
  AddBare("Pine");
  AddBare("\xC3\xA9" "cole");  // "école"
  struct Case {
    const char* text;
    std::vector<std::string> found;
  };
  // Upper and lower case must match beyond ASCII too, in both directions: \xC3\xBC finds \xC3\x9C,
  // and \xC3\x89 finds \xC3\xA9. An empty text and a byte that is not valid UTF-8 find nothing,
  // not everything.
  const Case cases[] = {
      {"OAK", {"\xC3\x9C" "ber Oak", "oak grove"}},
      {"\xC3\xBC" "ber", {"\xC3\x9C" "ber Oak"}},
      {"\xC3\x89" "COLE", {"\xC3\xA9" "cole"}},
      {"pine", {"Pine"}},
      {"birch", {}},
      {"", {}},
      {"\xff", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(a.Search(c.text), c.found) << c.text;
  // 25 names match, more than the limit, so the reply must be cut to kMaxSearchResults.
  for (int i = 0; i < 25; ++i) AddBare("Reed " + std::to_string(i));
  EXPECT_EQ(a.Search("reed").size(), ServerGuilds::kMaxSearchResults);
}

TEST_F(GuildListTest, RecommendationsHaveAFreePlaceAndAnEntryLevelTheRoleMeets) {
  Player a = Enter("Anna"), b = Enter("Bert");
  a.Found("Own Hall");
  AddBare("Open Hall");
  AddBare("High Hall", 50);
  const std::uint64_t full = AddBare("Full Hall");
  // Member rows for the roles 800001 to 800020, which don't log in during the test, use up the
  // free places of this guild.
  for (std::uint64_t r = 1; r <= 20; ++r) Store().PutMember(GuildMemberRow{800000 + r, full, 4, 0, 0});
  // Anna doesn't see her own guild, while Bert, who is in none, does. High Hall asks for level 50
  // and Full Hall has no place left, so both are missing from either list.
  EXPECT_EQ(a.Recommend(), std::vector<std::string>{"Open Hall"});
  EXPECT_EQ(b.Recommend(), (std::vector<std::string>{"Own Hall", "Open Hall"}));
}

TEST_F(GuildListTest, InformationOfAnUnknownGuildCarriesOnlyItsCode) {
  Player a = Enter("Anna");
  const std::uint64_t guild = a.Found("Rowan");
  const auto info = a.Info(guild);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->errorcode(), 0u);
  EXPECT_EQ(info->name(), "Rowan");
  EXPECT_EQ(info->rankindex(), 1u);
  ASSERT_EQ(info->itemlist_size(), 1);
  EXPECT_EQ(info->itemlist(0).name(), "Anna");
  const auto frame = [&] {
    pb::MsgConsortiaConsortiaInfoReq req;
    // One guild exists in this test, so an id 50 above it belongs to none.
    req.set_consortiaid(guild + 50);
    a.client->Send(MSG_CONSORTIA_CONSORTIA_INFO_REQ, req);
    return a.client->WaitForFrame(MSG_CONSORTIA_CONSORTIA_INFO_RES);
  }();
  ASSERT_TRUE(frame);
  const auto unknown = ProtocolTools::ParseFrom<pb::MsgConsortiaConsortiaInfoRes>(*frame);
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->errorcode(), static_cast<std::uint32_t>(C::NoGuild));
  // The has_ checks tell a field that was not set from one that was set to an empty value.
  EXPECT_FALSE(unknown->has_name());
  EXPECT_FALSE(unknown->has_consortiaid());
  EXPECT_EQ(unknown->itemlist_size(), 0);
  // Unlike the name and the id, the style is set even in this reply.
  EXPECT_TRUE(unknown->has_consortiastyle());
}

// Chairman, vice-chairman, elder, member and an outsider: only the offices with the right change
// the settings or the style; a refusal changes nothing.
TEST_F(GuildListTest, SettingsAndStyleByOffice) {
  Player chair = Enter("Chair"), vice = Enter("Vice"), elder = Enter("Elder"), member = Enter("Plain"), out = Enter("Out");
  const std::uint64_t guild = chair.Found("Linden");
  for (Player* p : {&vice, &elder, &member}) ASSERT_EQ(p->Join(guild), 0u);
  ASSERT_EQ(chair.Grant(vice.id, 2), 0u);
  ASSERT_EQ(chair.Grant(elder.id, 3), 0u);
  // Kept for comparison: after each refusal the stored row must still match it.
  const auto before = Store().Guild(guild);
  struct Case {
    const char* what;
    // Held as a function, so the request goes out when its turn in the loop comes and the row can
    // be checked after each one.
    std::function<std::uint32_t()> request;
    C code;
  };
  // The first three are refused for who asks. The last four come from the vice-chairman, who may
  // change the settings, so there the content is refused. "\xc3" alone is the start of a two-byte
  // UTF-8 character without its second byte.
  const Case cases[] = {
      {"elder", [&] { return elder.Setting("ours"); }, C::NoRight},
      {"member", [&] { return member.Setting("ours"); }, C::NoRight},
      {"outsider", [&] { return out.Setting("ours"); }, C::NotInGuild},
      {"vice, too long", [&] { return vice.Setting(std::string(121, 'x')); }, C::BadDescribe},
      {"vice, broken text", [&] { return vice.Setting("\xc3"); }, C::BadDescribe},
      {"vice, forbidden word", [&] { return vice.Setting("ask the " "\xe7\xae\xa1\xe7\x90\x86\xe5\x91\x98"); }, C::BadDescribe},
      {"vice, no such entry type", [&] { return vice.Setting("ours", 7); }, C::BadEnterType},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.request(), static_cast<std::uint32_t>(c.code)) << c.what;
    const auto now = Store().Guild(guild);
    EXPECT_EQ(now->describe, before->describe) << c.what;
    EXPECT_EQ(now->icon, before->icon) << c.what;
  }
  // Clears the pushes that joining and the new offices caused, so the next one read belongs to the
  // change below.
  for (Player* p : {&chair, &vice, &elder, &member}) p->LastBase();
  EXPECT_EQ(vice.Setting("ours", ServerGuilds::kEnterByApplication, 5), 0u);
  const auto now = Store().Guild(guild);
  EXPECT_EQ(now->describe, "ours");
  EXPECT_EQ(now->icon, 5u);
  EXPECT_EQ(now->enterType, ServerGuilds::kEnterByApplication);
  for (Player* p : {&chair, &vice, &elder, &member}) {
    const auto base = p->LastBase();
    ASSERT_TRUE(base);
    EXPECT_EQ(base->baseinfo().describe(), "ours");
  }

  EXPECT_EQ(member.Style(2), 0u);
  EXPECT_EQ(elder.Style(2), 0u);
  EXPECT_EQ(chair.Style(2), 2u);
  // The vice-chairman may change the style, but kStyleCount is not a valid one; the reply repeats
  // the style in force, 2.
  EXPECT_EQ(vice.Style(ServerGuilds::kStyleCount), 2u);
  EXPECT_EQ(Store().Guild(guild)->style, 2u);
  EXPECT_EQ(member.LastBase()->baseinfo().consortiastyle(), 2u);
}

TEST_F(GuildListTest, ChatLimitsFilterAndTheKeptWindow) {
  Player a = Enter("Anna"), out = Enter("Out");
  const std::uint64_t guild = a.Found("Hazel");
  struct Case {
    const char* what;
    std::string text;
    C code;
  };
  // The length limit counts bytes and includes its end: kMaxChatBytes pass, one more is refused.
  // BadChat covers empty, overlong and malformed text; ForbiddenChat covers well-formed text that
  // the filter stops, even with other capitals or a space inside the word.
  const Case cases[] = {
      {"empty", "", C::BadChat},
      {"white space", " \t ", C::BadChat},
      {"one byte too long", std::string(ServerGuilds::kMaxChatBytes + 1, 'x'), C::BadChat},
      {"broken text", "hi \xe4\xbd", C::BadChat},
      {"forbidden word", "I am " "\xe5\xae\x98\xe6\x96\xb9", C::ForbiddenChat},
      {"forbidden word in Chinese", "\xe5\xae\xa2\xe6\x9c\x8d here", C::ForbiddenChat},
      {"forbidden word in English", "ask support", C::ForbiddenChat},
      {"forbidden word in capitals", "ask SUPPORT", C::ForbiddenChat},
      {"forbidden word spaced out", "ask sup port", C::ForbiddenChat},
      {"a character outside the basic plane", "hi \xf0\x9f\x98\x80", C::ForbiddenChat},
      {"a character the chat filter keeps out", "a#b", C::ForbiddenChat},
      {"the longest line", std::string(ServerGuilds::kMaxChatBytes, 'x'), C::Ok},
  };
  for (const Case& c : cases) EXPECT_EQ(a.Chat(c.text), static_cast<std::uint32_t>(c.code)) << c.what;
  EXPECT_EQ(out.Chat("hello"), static_cast<std::uint32_t>(C::NotInGuild));
  // Of all the lines above, only the longest permitted one was accepted and stored.
  EXPECT_EQ(Store().Chat(guild).size(), 1u);

  for (int i = 0; i < 55; ++i) ASSERT_EQ(a.Chat("line " + std::to_string(i)), 0u);
  const auto kept = Store().Chat(guild);
  ASSERT_EQ(kept.size(), ServerGuilds::kKeptChat);
  EXPECT_EQ(kept.front().param1, "line 5");
  EXPECT_EQ(kept.back().param1, "line 54");
  EXPECT_EQ(kept.back().param2, "Anna");
  EXPECT_NE(kept.front().key, kept.back().key);

  // On entering the world again the member reads the kept window, oldest first.
  a.client.reset();
  Player again = Enter("Anna");
  const auto lines = again.ChatLines();
  ASSERT_EQ(lines.size(), ServerGuilds::kKeptChat);
  EXPECT_EQ(lines.front(), std::to_string(again.id) + ":line 5");
  EXPECT_EQ(lines.back(), std::to_string(again.id) + ":line 54");
}

// A and B of one guild read each other's lines in one order; B may not change the description
// and A's change reaches both; C, outside, finds the guild by search and reads its information.
TEST_F(GuildListTest, ThreeClientsChatSetAndFind) {
  Player a = Enter("Anna"), b = Enter("Bert"), c = Enter("Cleo");
  const std::uint64_t guild = a.Found("Juniper");
  ASSERT_EQ(b.Join(guild), 0u);
  // Empties both queues, so exactly the two lines sent below are counted.
  a.ChatLines();
  b.ChatLines();
  // Sent without waiting, so the two lines race on the server.
  pb::MsgConsortiaSendChatMsgReq req;
  req.set_chatstring("from a");
  a.client->Send(MSG_CONSORTIA_SEND_CHAT_MSG_REQ, req);
  req.set_chatstring("from b");
  b.client->Send(MSG_CONSORTIA_SEND_CHAT_MSG_REQ, req);
  ASSERT_TRUE(a.client->WaitFor<pb::MsgConsortiaSendChatMsgRes>(MSG_CONSORTIA_SEND_CHAT_MSG_RES));
  ASSERT_TRUE(b.client->WaitFor<pb::MsgConsortiaSendChatMsgRes>(MSG_CONSORTIA_SEND_CHAT_MSG_RES));
  a.client->Pump();
  b.client->Pump();
  const auto seenA = a.ChatLines(), seenB = b.ChatLines();
  ASSERT_EQ(seenA.size(), 2u);
  // Which line comes first is open, so the two views are compared with each other and not with a
  // fixed order.
  EXPECT_EQ(seenA, seenB);
  EXPECT_EQ(c.ChatLines().size(), 0u);

  a.LastBase();
  b.LastBase();
  EXPECT_EQ(b.Setting("bert's words"), static_cast<std::uint32_t>(C::NoRight));
  // A refused change must not be pushed to the other members.
  EXPECT_FALSE(a.LastBase());
  EXPECT_EQ(a.Setting("anna's words"), 0u);
  for (Player* p : {&a, &b}) {
    const auto base = p->LastBase();
    ASSERT_TRUE(base);
    EXPECT_EQ(base->baseinfo().describe(), "anna's words");
    EXPECT_EQ(base->baseinfo().onlinecnt(), 2u);
    EXPECT_EQ(base->baseinfo().curmembercnt(), 2u);
  }

  // Part of a name in lower case is enough to find it.
  EXPECT_EQ(c.Search("junip"), std::vector<std::string>{"Juniper"});
  const auto info = c.Info(guild);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->describe(), "anna's words");
  EXPECT_EQ(info->itemlist_size(), 2);
}

// With three wanderers the server makes three demo guilds, one led by each.
class GuildDemoTest : public GuildListTest {
 protected:
  GuildDemoTest() : GuildListTest([](LocalServerOptions& o) { o.wanderers = 3; }) {}
};

TEST_F(GuildDemoTest, ThreeDemoGuildsLedByWanderersAreMadeOnce) {
  Player a = Enter("Anna");
  a.Found("Own Hall");
  const auto listed = a.List();
  // Three demo guilds and Anna's own.
  EXPECT_EQ(listed.size(), 4u);
  EXPECT_EQ(Store().Guilds().size(), 4u);
  // The demo guilds exist before Anna founds hers, so the first stored guild is one of them. Its
  // single member has an id in the wanderers' range.
  const auto demo = Store().Guilds().front();
  const auto leaders = Store().Members(demo.id);
  ASSERT_EQ(leaders.size(), 1u);
  EXPECT_GE(leaders.front().role, WandererStore::kDbidBase);
  // A demo guild a player left empty is not made again on the next start.
  a.client.reset();
  Store().RemoveGuild(demo.id);
  harness.Restart();
  Player again = Enter("Anna");
  // Two demo guilds and Own Hall; a fourth entry would mean that the restart had made the removed
  // one again.
  EXPECT_EQ(again.List().size(), 3u);
  const auto info = again.Info(Store().Guilds().front().id);
  ASSERT_TRUE(info);
  ASSERT_EQ(info->itemlist_size(), 1);
  EXPECT_FALSE(info->itemlist(0).name().empty());
}

// Builds its own harness and leaves the number of wanderers at its default. The list request must
// still be answered, with no entries.
TEST(GuildDemoOff, NoDemoGuildsWithoutWanderers) {
  LocalServerHarness harness{[](LocalServerOptions& o) { o.openFunctions = {20}; }};  // the guild opens at level 12
  auto client = harness.NewClient();
  ASSERT_TRUE(client->Play("device-anna", "Anna"));
  client->Send(MSG_CONSORTIA_CONSORTIA_LIST_REQ, pb::MsgConsortiaConsortiaListReq());
  const auto res = client->WaitFor<pb::MsgConsortiaConsortiaListRes>(MSG_CONSORTIA_CONSORTIA_LIST_RES);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->itemlist_size(), 0);
}

}  // namespace
