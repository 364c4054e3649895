// Guild information, lists, search, ranking, chat and settings on the game server.
#include <algorithm>

#include "config/tables/text_config.h"
#include "config/tools/forbidden_text_tool.h"
#include "core/util/utf8.h"
#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/guild/guild_feature.h"
#include "tools/localserver/core/pets/pets_feature.h"

namespace {

// Invented names for the demo guilds; the first three wanderers lead them.
struct GuildDemo {
  const char* name;
  const char* describe;
  std::uint32_t icon;
  std::uint32_t enterType;
  std::uint32_t enterLevel;
  std::uint32_t level;
  std::uint32_t exp;
};
// Order matters: entry i goes to the wanderer at index i, and the length of the table caps how
// many demo guilds can be made.
constexpr GuildDemo kGuildDemos[] = {
    {"Lantern Moss", "Quiet walkers of the old roads.", 2, ServerGuilds::kEnterOpen, 1, 3, 420},
    {"Tide Callers", "We fish, we fight, we share.", 3, ServerGuilds::kEnterByApplication, 5, 2, 150},
    {"Ember Orchard", "Warm hearts for new trainers.", 4, ServerGuilds::kEnterOpen, 1, 1, 60},
};

}  // namespace

// Player roles are looked up first and wanderers second, since a guild member can be either. An id
// found in neither gives an empty string, not an error.
std::string ServerGuilds::PlayerName(std::uint64_t id) {
  if (const auto role = ctx.roles.FindByDbid(id)) return role->name;
  if (const auto w = WandererStore(ctx.db).Find(id)) return w->name;
  return "";
}

// Builds the whole ranking afresh on each call, reading the members of every guild and summing
// their team power. Nothing is cached, so call it once and walk the result. A guild's place is its
// position in this vector plus one. Demo guilds are made first, so even the first list a client
// asks for holds them.
std::vector<ServerGuilds::Ranked> ServerGuilds::Ranking() {
  MakeDemoGuilds();
  std::vector<Ranked> out;
  for (GuildRow& row : store.Guilds()) {
    // The row is moved from here, so the lines below must read the id from g.row and no longer
    // from row.
    Ranked g{std::move(row), {}, 0};
    g.members = store.Members(g.row.id);
    for (const auto& m : g.members) g.power += pets.TeamFightPower(m.role);
    out.push_back(std::move(g));
  }
  // Level decides first, then experience, power, earlier creation and lower id. A level 2 guild
  // with 0 experience therefore stands above a level 1 guild with 900. The id as last key keeps
  // equal guilds in a fixed order, so places do not jump between two calls.
  std::stable_sort(out.begin(), out.end(), [](const Ranked& a, const Ranked& b) {
    if (a.row.level != b.row.level) return a.row.level > b.row.level;
    if (a.row.exp != b.row.exp) return a.row.exp > b.row.exp;
    if (a.power != b.power) return a.power > b.power;
    if (a.row.created != b.row.created) return a.row.created < b.row.created;
    return a.row.id < b.row.id;
  });
  return out;
}

// Places start at 1, so 0 is free to mean that no such guild was found.
std::uint32_t ServerGuilds::RankIndexOf(std::uint64_t guild) {
  std::uint32_t place = 0;
  for (const Ranked& g : Ranking()) {
    ++place;
    if (g.row.id == guild) return place;
  }
  return 0;
}

// The place is passed in because it can't be worked out from one guild alone; the caller counts it
// while walking the ranking.
pb::MsgConsortiaBaseInfo ServerGuilds::BaseInfo(const Ranked& g, std::uint32_t rankIndex) {
  pb::MsgConsortiaBaseInfo info;
  info.set_consortiaid(g.row.id);
  // Stays 0 when no member holds the chairman's office. The name further down depends on it and is
  // then sent empty.
  info.set_chairmanid(0);
  info.set_icon(g.row.icon);
  info.set_name(g.row.name);
  info.set_describe(g.row.describe);
  info.set_entertype(g.row.enterType);
  info.set_enterlevel(g.row.enterLevel);
  std::uint32_t online = 0;
  for (const auto& m : g.members) {
    // Only members with a session of their own count as online.
    if (ctx.sessions.FindByRole(m.role) != nullptr) ++online;
    if (m.duty == ConsortiaDutyTool::kChairman) info.set_chairmanid(m.role);
  }
  info.set_onlinecnt(online);
  info.set_curmembercnt(static_cast<std::uint32_t>(g.members.size()));
  info.set_consortialv(g.row.level);
  info.set_consortiaexp(g.row.exp);
  info.set_chairmanname(info.chairmanid() != 0 ? PlayerName(info.chairmanid()) : "");
  info.set_rankindex(rankIndex);
  info.set_fightpower(g.power);
  info.set_consortiastyle(g.row.style);
  return info;
}

pb::MsgConsortiaListItemInfo ServerGuilds::ListItem(const Ranked& g, std::uint32_t rankIndex) {
  pb::MsgConsortiaListItemInfo item;
  item.set_consortiaid(g.row.id);
  item.set_icon(g.row.icon);
  item.set_name(g.row.name);
  item.set_curmembernumber(static_cast<std::uint32_t>(g.members.size()));
  item.set_maxmembernumber(Capacity(g.row.level));
  for (const auto& m : g.members) {
    if (m.duty == ConsortiaDutyTool::kChairman) *item.mutable_chairmaninfo() = MemberInfo(m);
  }
  // The chairman entry is always filled: a guild without one gets the entry of a blank member row.
  if (!item.has_chairmaninfo()) *item.mutable_chairmaninfo() = MemberInfo(GuildMemberRow{});
  item.set_describe(g.row.describe);
  item.set_consortialv(g.row.level);
  item.set_consortiaexp(g.row.exp);
  item.set_entertype(g.row.enterType);
  item.set_enterlevel(g.row.enterLevel);
  item.set_rankindex(rankIndex);
  item.set_fightpower(g.power);
  item.set_consortiastyle(g.row.style);
  return item;
}

// A role without a guild still gets an answer, an empty sync, so the request never stays silent.
void ServerGuilds::SendBaseInfo(Session& session) {
  const auto member = store.Member(session.roleDbid);
  if (!member) {
    session.Send(MSG_CONSORTIA_BASEINFO_SYNC, pb::MsgConsortiaBaseInfoSync());
    return;
  }
  PushBaseInfo(member->guild, session.roleDbid);
}

std::vector<pb::MsgConsortiaListItemInfo> ServerGuilds::List() {
  std::vector<pb::MsgConsortiaListItemInfo> out;
  std::uint32_t place = 0;
  for (const Ranked& g : Ranking()) out.push_back(ListItem(g, ++place));
  return out;
}

// Finds guilds whose name holds the text anywhere, with both sides lowered so that case doesn't
// matter. Hits come in ranking order.
std::vector<pb::MsgConsortiaListItemInfo> ServerGuilds::Search(const std::string& text) {
  std::vector<pb::MsgConsortiaListItemInfo> out;
  // An empty string is found in every name, so without this check a blank search would return the
  // top of the ranking.
  if (text.empty() || !Utf8::IsValid(text)) return out;
  const std::string wanted = Utf8::ToLower(text);
  std::uint32_t place = 0;
  for (const Ranked& g : Ranking()) {
    // Counted before the filter, so a hit shows its place among all guilds. If only the guild
    // ranked 7th matches, its item says 7, not 1.
    ++place;
    if (Utf8::ToLower(g.row.name).find(wanted) == std::string::npos) continue;
    out.push_back(ListItem(g, place));
    if (out.size() >= kMaxSearchResults) break;
  }
  return out;
}

// Offers the best ranked guilds that the role could enter by level and that have a free seat, at
// most kListPage of them. The entry type isn't looked at, so guilds that take applications are
// offered too.
std::vector<pb::MsgConsortiaListItemInfo> ServerGuilds::Recommend(std::uint64_t role) {
  std::vector<pb::MsgConsortiaListItemInfo> out;
  const auto level = ctx.roles.Level(role);
  // A role whose level can't be read counts as level 0 and is offered only guilds with an entry
  // level of 0.
  const std::uint32_t roleLevel = level ? level->first : 0u;
  const auto own = store.Member(role);
  std::uint32_t place = 0;
  for (const Ranked& g : Ranking()) {
    ++place;
    if (own && own->guild == g.row.id) continue;
    // A guild at its capacity is already full, hence >=. The entry level itself is enough: with an
    // entry level of 5, a role of level 5 passes and one of level 4 is skipped.
    if (g.members.size() >= Capacity(g.row.level) || g.row.enterLevel > roleLevel) continue;
    out.push_back(ListItem(g, place));
    if (out.size() >= kListPage) break;
  }
  return out;
}

pb::MsgConsortiaConsortiaInfoRes ServerGuilds::Info(std::uint64_t guild) {
  pb::MsgConsortiaConsortiaInfoRes res;
  std::uint32_t place = 0;
  for (const Ranked& g : Ranking()) {
    // The place is counted during the search, which spares a second full ranking through
    // RankIndexOf.
    ++place;
    if (g.row.id != guild) continue;
    res.set_errorcode(static_cast<std::uint32_t>(GuildCode::Ok));
    res.set_consortiaid(g.row.id);
    res.set_icon(g.row.icon);
    res.set_name(g.row.name);
    res.set_describe(g.row.describe);
    res.set_entertype(g.row.enterType);
    res.set_enterlevel(g.row.enterLevel);
    res.set_consortialv(g.row.level);
    res.set_consortiaexp(g.row.exp);
    res.set_rankindex(place);
    for (const auto& m : g.members) *res.add_itemlist() = MemberInfo(m);
    res.set_fightpower(g.power);
    res.set_consortiastyle(g.row.style);
    return res;
  }
  // Reached only when no ranked guild has this id. The reply then carries just the error code and
  // a style of 0.
  res.set_errorcode(static_cast<std::uint32_t>(GuildCode::NoGuild));
  res.set_consortiastyle(0);
  return res;
}

pb::MsgConsortiaRankListRes ServerGuilds::RankList(std::uint64_t role, std::uint32_t page) {
  const std::vector<Ranked> ranking = Ranking();
  // Rounds up, and an empty ranking still has one page. Were kRankPage 10, 21 guilds would give
  // (21 + 9) / 10 = 3 pages.
  const auto maxPage = static_cast<std::uint32_t>(std::max<std::size_t>(1, (ranking.size() + kRankPage - 1) / kRankPage));
  // A page of 0 becomes the first and one past the end becomes the last. The clamp needs maxPage
  // to be at least 1, which the line above ensures.
  page = std::clamp(page, 1u, maxPage);
  pb::MsgConsortiaRankListRes res;
  res.set_page(page);
  res.set_maxpage(maxPage);
  // Both values stay 0 for a role without a guild.
  res.set_playerconsortiarankindex(0);
  res.set_playerconsortiarankvalue(0);
  const auto own = store.Member(role);
  WandererStore wanderersKept(ctx.db);
  for (std::size_t i = 0; i < ranking.size(); ++i) {
    const Ranked& g = ranking[i];
    const auto place = static_cast<std::uint32_t>(i + 1);
    // Done before the page filter, and the loop runs over all guilds, so the asking role learns
    // its own guild's place even when that guild is on another page.
    if (own && own->guild == g.row.id) {
      res.set_playerconsortiarankindex(place);
      res.set_playerconsortiarankvalue(g.row.exp);
    }
    // Turns a place into its page, counted from 1. With 10 per page, place 10 gives 9 / 10 + 1 = 1
    // and place 11 gives 10 / 10 + 1 = 2.
    if ((place - 1) / kRankPage + 1 != page) continue;
    pb::MsgConsortiaRankItem* item = res.add_rankitemlist();
    item->set_consortiaid(g.row.id);
    *item->mutable_baseinfo() = BaseInfo(g, place);
    item->set_rankindex(place);
    // Taken from the base info filled just above, so both parts of the item name the same
    // chairman.
    const std::uint64_t chairman = item->baseinfo().chairmanid();
    for (const auto& m : g.members) {
      if (m.role == chairman) *item->mutable_chairmanmemberinfo() = MemberInfo(m);
    }
    if (!item->has_chairmanmemberinfo()) *item->mutable_chairmanmemberinfo() = MemberInfo(GuildMemberRow{});
    // Without a chairman there is no avatar, role type or pet to show, and the item goes out
    // without them.
    if (chairman == 0) continue;
    if (const auto roleRecord = ctx.roles.FindByDbid(chairman)) {
      // The avatar source is an optional callback; when it isn't set, the field is left out.
      if (ctx.wornAvatar) *item->mutable_avatarinfo() = ctx.wornAvatar(chairman);
      item->set_roletype(roleRecord->roleType);
      const auto team = pets.Store().List(chairman, PetStore::kTeam);
      // The first pet in the team stands for the chairman; an empty team leaves the field unset.
      if (!team.empty()) *item->mutable_chairmanpetinfo() = team.front().info;
    } else if (const auto w = wanderersKept.Find(chairman)) {
      *item->mutable_avatarinfo() = w->avatar;
      item->set_roletype(w->roleType);
      const auto team = wanderersKept.Team(chairman);
      if (!team.empty()) *item->mutable_chairmanpetinfo() = team.front();
    }
  }
  return res;
}

// Returns the reason for a refusal, or nothing when the text may pass. A table that isn't there
// refuses nothing. Words are matched as plain fragments with their case as written, so a word is
// also found inside a longer one.
std::optional<std::string> ServerGuilds::TextRefusal(const std::string& text) {
  const auto* forbidden = ctx.tables.TryGet<std::string, ForbiddenTextConfig>("ForbiddenText", "guilds");
  if (forbidden == nullptr) return std::nullopt;
  // Both the table's key and its fragment in the server's language are refused.
  for (const auto& [key, row] : *forbidden) {
    // A row without an ID falls back to the key, which is then merely checked twice.
    for (const std::string* word : {&key, row->ID ? &*row->ID : &key}) {
      // An empty word would be found in every text and refuse all of them.
      if (!word->empty() && text.find(*word) != std::string::npos) return "the text holds a forbidden word";
    }
  }
  return std::nullopt;
}

// Checks run before anything is written, so a refused line is neither stored nor relayed. An
// accepted line is stored first and then sent to the guild's online members.
GuildCode ServerGuilds::Chat(Session& session, const std::string& text) {
  const std::uint64_t role = session.roleDbid;
  const auto member = store.Member(role);
  if (!member) return Refuse("chat", role, GuildCode::NotInGuild, "the role is in no guild");
  // Trimming serves only this test; the line is stored and sent with its spaces. The length limit
  // counts bytes, not characters.
  if (Utf8::Trim(text).empty() || text.size() > kMaxChatBytes || !Utf8::IsValid(text)) {
    return Refuse("chat", role, GuildCode::BadChat, "the line is empty, too long or not UTF-8");
  }
  // The filter of the other chat channels, and the fragments in both languages as the
  // description has them.
  if (ForbiddenTextTool::IsContainsForbiddenText(text, false, pets.Forbidden())) {
    return Refuse("chat", role, GuildCode::ForbiddenChat, "the chat filter refuses the line");
  }
  if (const auto why = TextRefusal(text)) return Refuse("chat", role, GuildCode::ForbiddenChat, why->c_str());
  GuildChatRow row;
  row.guild = member->guild;
  row.type = kChatByPlayer;
  row.player = role;
  row.param1 = text;
  // The sender's name is kept with the line, as it is at the moment of sending.
  row.param2 = PlayerName(role);
  row.time = ctx.clock.Now();
  // The row handed back replaces the local one, because the key sent below is not set here but
  // comes from the store.
  row = store.AddChat(std::move(row), kKeptChat);
  pb::MsgConsortiaChatMsgSync sync;
  auto* item = sync.add_chatitems();
  item->set_guidkey(row.key);
  item->set_type(row.type);
  item->set_playerid(row.player);
  item->set_param1(row.param1);
  item->set_param2(row.param2);
  item->set_param3(row.param3);
  item->set_time(row.time);
  for (Session* s : Online(member->guild)) s->Send(MSG_CONSORTIA_CHAT_MSG_SYNC, sync);
  return GuildCode::Ok;
}

// All checks come before the first change, so the settings are taken over together or not at all.
GuildCode ServerGuilds::Setting(Session& session, std::uint32_t icon, const std::string& describe, std::uint32_t enterType,
                                std::uint32_t enterLevel) {
  const std::uint64_t role = session.roleDbid;
  const auto actor = ActorOf(role);
  if (!actor) return Refuse("settings", role, GuildCode::NotInGuild, "the role is in no guild");
  if (!actor->duty->Settings) return Refuse("settings", role, GuildCode::NoRight, "the office may not change settings");
  // The limit is in bytes: 120 bytes hold 120 ASCII letters but only 40 characters of three bytes
  // each.
  if (describe.size() > ConstValue("ConsortiaDescribeMaxBytes", 120) || !Utf8::IsValid(describe)) {
    return Refuse("settings", role, GuildCode::BadDescribe, "the description is too long or not UTF-8");
  }
  if (TextRefusal(describe)) return Refuse("settings", role, GuildCode::BadDescribe, "the description holds a forbidden word");
  if (enterType != kEnterOpen && enterType != kEnterByApplication) {
    return Refuse("settings", role, GuildCode::BadEnterType, "no such entry type");
  }
  auto guild = store.Guild(actor->member.guild);
  if (!guild) return Refuse("settings", role, GuildCode::NoGuild, "the guild is gone");
  guild->icon = icon;
  guild->describe = describe;
  guild->enterType = enterType;
  guild->enterLevel = enterLevel;
  // The push below gets only the guild's id, so the changed row has to be stored before it.
  store.PutGuild(*guild);
  ELOG_INFO("localserver: role {} changed the settings of guild {}", role, guild->id);
  PushBaseInfo(guild->id);
  return GuildCode::Ok;
}

// Returns the style in force after the call: the new one on success, the old one when the change
// is refused, 0 when there is no guild. The result code is optional and goes out through the
// pointer.
std::uint32_t ServerGuilds::ChangeStyle(Session& session, std::uint32_t style, GuildCode* code) {
  const std::uint64_t role = session.roleDbid;
  auto result = [code](GuildCode c) {
    if (code != nullptr) *code = c;
  };
  const auto actor = ActorOf(role);
  if (!actor) {
    result(Refuse("style", role, GuildCode::NotInGuild, "the role is in no guild"));
    return 0;
  }
  // Loaded before the right is checked, because the refusals below answer with the guild's current
  // style.
  auto guild = store.Guild(actor->member.guild);
  if (!guild) {
    result(Refuse("style", role, GuildCode::NoGuild, "the guild is gone"));
    return 0;
  }
  if (!actor->duty->Settings) {
    result(Refuse("style", role, GuildCode::NoRight, "the office may not change the style"));
    return guild->style;
  }
  // Valid styles run from 0 to kStyleCount - 1.
  if (style >= kStyleCount) {
    result(Refuse("style", role, GuildCode::BadStyle, "no such style"));
    return guild->style;
  }
  guild->style = style;
  store.PutGuild(*guild);
  result(GuildCode::Ok);
  PushBaseInfo(guild->id);
  return style;
}

// Two marks guard this: demoChecked stops repeated work in this object, and the mark in the store
// keeps the guilds from being made again on a later run.
void ServerGuilds::MakeDemoGuilds() {
  if (demoChecked) return;
  // Set before the conditions are tested, so the first call decides for good. The source of
  // wanderers has to be in place before anything asks for a ranking.
  demoChecked = true;
  if (ctx.options.wanderers == 0 || !wanderers || store.DemoGuildsMade()) return;
  const std::vector<WandererRecord> leaders = wanderers();
  std::size_t made = 0;
  {
    // Guilds, their chairmen and the mark are written in one transaction, so they belong together
    // and count only from the commit on.
    ServerDb::Transaction tx(ctx.db);
    for (std::size_t i = 0; i < std::size(kGuildDemos) && i < leaders.size(); ++i) {
      const GuildDemo& d = kGuildDemos[i];
      const WandererRecord& leader = leaders[i];
      // A leader who already belongs to a guild is passed over together with the demo entry at the
      // same index; the entry doesn't move on to the next leader.
      if (store.Member(leader.dbid)) continue;
      // The id is 0 here, as the real one is known only once AddGuild returns it; the chairman's
      // row below uses that one.
      const GuildRow row{0, d.name, d.describe, d.icon, d.enterType, d.enterLevel, d.level, d.exp, 0, ctx.clock.Now()};
      const auto id = store.AddGuild(row);
      if (!id) continue;
      store.PutMember(GuildMemberRow{leader.dbid, *id, ConsortiaDutyTool::kChairman, ctx.clock.Now(), 0});
      ++made;
    }
    // Set even when every entry was skipped, so demo guilds are not tried again with this
    // database.
    store.SetDemoGuildsMade();
    tx.Commit();
  }
  ELOG_INFO("localserver: {} demo guilds made", made);
}

// The handlers keep a reference to guilds, which therefore has to live as long as they can be
// called.
void RegisterGuildListHandlers(ServerContext& ctx, ServerGuilds& guilds) {
  ctx.tables.Declare<std::string, ForbiddenTextConfig>("ForbiddenText", TableRows::MayBeEmpty);
  using L = Session::Listener;
  // Handlers that need this helper capture it by value, since the local is gone once registration
  // ends.
  auto code = [](GuildCode c) { return static_cast<std::uint32_t>(c); };
  ctx.handlers.Handle<pb::MsgConsortiaBaseInfoReq>(
      L::Gate, MSG_CONSORTIA_BASEINFO_REQ, Needs::InWorld,
      [&guilds](Session& s, const pb::MsgConsortiaBaseInfoReq&) { guilds.SendBaseInfo(s); });
  ctx.handlers.Handle<pb::MsgConsortiaConsortiaListReq>(
      L::Gate, MSG_CONSORTIA_CONSORTIA_LIST_REQ, Needs::InWorld, [&guilds](Session& s, const pb::MsgConsortiaConsortiaListReq&) {
        // Page by page; an empty list is one empty reply.
        const auto items = guilds.List();
        std::size_t i = 0;
        do {
          pb::MsgConsortiaConsortiaListRes res;
          // The index i runs on across replies while n starts anew in each. Were kListPage 20, 45
          // guilds would go out as replies of 20, 20 and 5.
          for (std::size_t n = 0; n < ServerGuilds::kListPage && i < items.size(); ++n, ++i) *res.add_itemlist() = items[i];
          s.Send(MSG_CONSORTIA_CONSORTIA_LIST_RES, res);
        } while (i < items.size());
      });
  ctx.handlers.Handle<pb::MsgConsortiaAdvanceSearchReq>(
      L::Gate, MSG_CONSORTIA_ADVANCE_SEARCH_REQ, Needs::InWorld, [&guilds](Session& s, const pb::MsgConsortiaAdvanceSearchReq& r) {
        pb::MsgConsortiaAdvanceSearchRes res;
        for (auto& item : guilds.Search(r.name())) *res.add_itemlist() = std::move(item);
        s.Send(MSG_CONSORTIA_ADVANCE_SEARCH_RES, res);
      });
  ctx.handlers.Handle<pb::MsgConsortiaRecommendReq>(
      L::Gate, MSG_CONSORTIA_RECOMMEND_REQ, Needs::InWorld, [&guilds](Session& s, const pb::MsgConsortiaRecommendReq&) {
        pb::MsgConsortiaRecommendRes res;
        for (auto& item : guilds.Recommend(s.roleDbid)) *res.add_recommendlist() = std::move(item);
        s.Send(MSG_CONSORTIA_RECOMMEND_RES, res);
      });
  ctx.handlers.Handle<pb::MsgConsortiaConsortiaInfoReq>(
      L::Gate, MSG_CONSORTIA_CONSORTIA_INFO_REQ, Needs::InWorld, [&guilds](Session& s, const pb::MsgConsortiaConsortiaInfoReq& r) {
        s.Send(MSG_CONSORTIA_CONSORTIA_INFO_RES, guilds.Info(r.consortiaid()));
      });
  ctx.handlers.Handle<pb::MsgConsortiaRankListReq>(
      L::Gate, MSG_CONSORTIA_RANKLIST_REQ, Needs::InWorld, [&guilds](Session& s, const pb::MsgConsortiaRankListReq& r) {
        s.Send(MSG_CONSORTIA_RANKLIST_RES, guilds.RankList(s.roleDbid, r.page()));
      });
  ctx.handlers.Handle<pb::MsgConsortiaSendChatMsgReq>(
      L::Gate, MSG_CONSORTIA_SEND_CHAT_MSG_REQ, Needs::InWorld, [&guilds, code](Session& s, const pb::MsgConsortiaSendChatMsgReq& r) {
        // The answer comes after the relay, so the sender holds its own line when it reads the code.
        pb::MsgConsortiaSendChatMsgRes res;
        res.set_errorcode(code(guilds.Chat(s, r.chatstring())));
        s.Send(MSG_CONSORTIA_SEND_CHAT_MSG_RES, res);
      });
  ctx.handlers.Handle<pb::MsgConsortiaSettingReq>(
      L::Gate, MSG_CONSORTIA_SETTING_REQ, Needs::InWorld, [&guilds, code](Session& s, const pb::MsgConsortiaSettingReq& r) {
        pb::MsgConsortiaSettingRes res;
        res.set_errorcode(code(guilds.Setting(s, r.icon(), r.describe(), r.entertype(), r.enterlevel())));
        s.Send(MSG_CONSORTIA_SETTING_RES, res);
      });
  ctx.handlers.Handle<pb::MsgConsortiaChangeStyleReq>(
      L::Gate, MSG_CONSORTIA_CHANGESTYLE_REQ, Needs::InWorld, [&guilds](Session& s, const pb::MsgConsortiaChangeStyleReq& r) {
        pb::MsgConsortiaChangeStyleRes res;
        // No result code is asked for. The client sees a refusal by getting back a style other
        // than the one it wanted.
        res.set_style(guilds.ChangeStyle(s, r.style()));
        s.Send(MSG_CONSORTIA_CHANGESTYLE_RES, res);
      });
}
