/*
 * Drives a LocalServer as a game client would, from one test thread. Send writes framed records to
 * the socket; Take moves received chunks through the frame reader into per-type lists, and the
 * waiting methods poll those lists between bounded I/O waits. Login runs in a fixed order: the
 * backend gives a token, the login server trades it for credentials, and the gateway accepts those
 * and lets the role in. The battle, guild and walk helpers are built on the same sending and
 * waiting, with RoundTrip as the barrier that shows the server has caught up.
 */
#include "tools/localserver/testing/script_client.h"

#include "proto/walk.pb.h"
#include "tools/localserver/core/guild/guild_feature.h"
#include "tools/localserver/core/walk/walk_feature.h"

#include <httplib.h>

#include <chrono>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/util/aes.h"
#include "proto/gm_command.pb.h"
#include "proto/guild.pb.h"
#include "proto/login.pb.h"
#include "proto/pet.pb.h"
#include "proto/server_time.pb.h"

namespace {

using namespace std::chrono_literals;
// Together with the 25 ms below this gives about 5 seconds for a record that never comes. Waits
// ended by records of other types count against the limit too.
constexpr int MAX_WAITS = 200;
constexpr auto WAIT = 25ms;

}  // namespace

ScriptClient::ScriptClient(LocalServer& server_) : server(server_) {}

ScriptClient::~ScriptClient() { Close(); }

bool ScriptClient::Connect(Session::Listener listener) {
  Close();
  socket = std::make_unique<engine::TcpSocket>(io);
  // A fresh reader, so that half a frame left from the old connection is not joined to the new
  // bytes. The frames already received are kept: unread ones from the login server can still be
  // read after moving to the gateway.
  reader = FrameReader();
  // Each connection gets its own state, and the callbacks hold a share of it instead of this
  // object. A late callback of an old socket then changes only the old state, not that of the new
  // connection.
  link = std::make_shared<std::atomic<int>>(0);
  auto state = link;
  const std::uint16_t port = listener == Session::Listener::Login ? server.LoginPort() : server.GatePort();
  if (!socket->Connect(
          LocalServerOptions::LOOPBACK, port,
          [state](engine::TcpConnectOutcome outcome) { *state = outcome == engine::TcpConnectOutcome::Success ? 1 : 2; },
          [state] { *state = 2; })) {
    return false;
  }
  // The socket counts as connected a moment after its callback ran; writes before that are dropped.
  for (int i = 0; i < MAX_WAITS && (*link == 0 || (*link == 1 && !socket->IsConnected())); ++i) {
    io.WaitForCompletion(WAIT);
  }
  return IsConnected();
}

void ScriptClient::Close() {
  if (socket) socket->Close();
  socket.reset();
}

bool ScriptClient::IsConnected() const { return socket && socket->IsConnected() && link && *link == 1; }

void ScriptClient::Send(MsgTypes type, const google::protobuf::Message& record) {
  std::int32_t len = 0;
  // A record that cannot be framed is dropped without a sign to the caller, as are bytes sent
  // without a socket.
  auto frame = ProtocolTools::ToByteArray(type, record, len);
  if (frame) SendBytes(std::move(*frame));
}

void ScriptClient::SendBytes(std::vector<std::uint8_t> bytes) {
  if (socket) socket->Write(std::move(bytes));
}

// Takes every received chunk; false once nothing more can come.
bool ScriptClient::Take() {
  if (!socket) return false;
  while (auto chunk = socket->TakeReceived()) {
    reader.Feed(*chunk, [this](MsgTypes type, std::span<const std::uint8_t> frame) {
      seen[static_cast<std::uint32_t>(type)].emplace_back(frame.begin(), frame.end());
      arrivals.push_back(static_cast<std::uint32_t>(type));
      return true;
    });
  }
  // Judged after the chunks were drained, so frames that arrived just before a close are stored
  // even when this is false.
  return *link == 1 && !reader.Broken();
}

bool ScriptClient::WaitIo() { return io.WaitForCompletion(WAIT); }

std::optional<std::vector<std::uint8_t>> ScriptClient::WaitForFrame(MsgTypes type) {
  const auto key = static_cast<std::uint32_t>(type);
  for (int i = 0; i < MAX_WAITS; ++i) {
    const bool open = Take();
    auto& frames = seen[key];
    // read holds the index of the next unread frame: with 3 frames seen and read at 1, frames[1]
    // is returned and read becomes 2. This test comes before the one for a closed link, so a last
    // record sent just before the close is still delivered.
    if (frames.size() > read[key]) return frames[read[key]++];
    if (!open) return std::nullopt;
    WaitIo();
  }
  return std::nullopt;
}

void ScriptClient::Pump(int waits) {
  for (int i = 0; i < waits; ++i) {
    Take();
    WaitIo();
  }
  // Picks up what the last wait brought in.
  Take();
}

void ScriptClient::Forget() {
  // Taking first means that chunks already received are dropped as well. seen and read must be
  // cleared together: an old index over an empty list would make the unsigned subtraction in
  // Unread wrap to a huge number.
  Take();
  seen.clear();
  read.clear();
  arrivals.clear();
}

std::size_t ScriptClient::Unread(MsgTypes type) {
  Take();
  const auto key = static_cast<std::uint32_t>(type);
  return seen[key].size() - read[key];
}

std::optional<pb::FightFinished> ScriptClient::CatchWildWithSureBall(std::uint32_t species, std::uint32_t level) {
  pb::GMCommandMsg gm;
  // Species 12 at level 5 gives "fight wild 12 5".
  gm.set_gmcommand("fight wild " + std::to_string(species) + " " + std::to_string(level));
  Send(MSG_GM_COMMAND, gm);
  if (!WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN)) return std::nullopt;
  Send(MSG_FIGHT_ENTER_SCENE_REQ, pb::FightEnterSceneReq());
  // The throw is sent only after the server has finished the scene entry. If it does not end the
  // battle, the last wait below runs out and the result is none.
  if (!WaitForFrame(MSG_FIGHT_ENTER_SCENE_FINISHED)) return std::nullopt;
  pb::FightUseCommand use;
  auto& cmd = *use.mutable_command();
  cmd.mutable_ballparam()->set_ballhittype(3);
  cmd.mutable_ballparam()->set_curvevalue(0);
  cmd.set_fightposindex(1);
  cmd.set_commandtype(2);
  cmd.set_targetfightposindex(1);
  cmd.set_param1(100003);
  cmd.set_param2(0);
  cmd.set_param3(0);
  Send(MSG_FIGHT_USE_COMMAND, use);
  return WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED);
}

std::optional<pb::FightFinished> ScriptClient::FightWithFirstSkill() {
  Send(MSG_FIGHT_ENTER_SCENE_REQ, pb::FightEnterSceneReq());
  for (int round = 0; round < 60; ++round) {
    // Gives the end of the battle time to arrive after the previous result. Without it the next
    // command could go to a battle already over, and the wait for its result would fail.
    Pump(2);
    if (Unread(MSG_FIGHT_FINISHED) > 0) return WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED);
    SendFightCommand(0, 1);
    if (!WaitForFrame(MSG_FIGHT_COMMAND_RESULT_SYNC)) return std::nullopt;
  }
  return std::nullopt;
}

std::uint64_t ScriptClient::FoundGuild(const std::string& name) {
  pb::MsgConsortiaCreateConsortiaReq req;
  auto* info = req.mutable_createinfo();
  info->set_name(name);
  info->set_icon(1);
  info->set_describe("");
  info->set_entertype(ServerGuilds::kEnterOpen);
  info->set_enterlevel(1);
  Send(MSG_CONSORTIA_CREATE_CONSORTIA_REQ, req);
  const auto res = WaitFor<pb::MsgConsortiaCreateConsortiaRes>(MSG_CONSORTIA_CREATE_CONSORTIA_RES);
  // 0 stands for a refusal and for a missing answer alike.
  return res && res->errorcode() == 0 ? res->consortiaid() : 0;
}

bool ScriptClient::JoinGuild(std::uint64_t guild) {
  pb::MsgConsortiaJoinConsortiaReq join;
  join.set_consortiaid(guild);
  join.set_joinstring("");
  Send(MSG_CONSORTIA_JOIN_CONSORTIA_REQ, join);
  const auto joined = WaitFor<pb::MsgConsortiaJoinConsortiaRes>(MSG_CONSORTIA_JOIN_CONSORTIA_RES);
  return joined && joined->errorcode() == 0;
}

void ScriptClient::SendFightCommand(std::uint32_t type, std::uint32_t param1) {
  pb::FightUseCommand use;
  auto& cmd = *use.mutable_command();
  cmd.set_fightposindex(1);
  cmd.set_commandtype(type);
  cmd.set_targetfightposindex(1);
  cmd.set_param1(param1);
  cmd.set_param2(0);
  cmd.set_param3(0);
  Send(MSG_FIGHT_USE_COMMAND, use);
}

bool ScriptClient::RoundTrip() {
  while (Unread(MSG_SERVER_TIME_STAMP_SYNC) > 0) (void)WaitForFrame(MSG_SERVER_TIME_STAMP_SYNC);
  // Older time stamps were read away above, so the one awaited next is not a leftover. The
  // connection keeps its order, so whatever the server sent before this answer has arrived once
  // the answer is in.
  Send(MSG_HEARTBEAT, pb::MsgServerTimeStampSync());
  return WaitForFrame(MSG_SERVER_TIME_STAMP_SYNC).has_value();
}

void ScriptClient::SendGm(const std::string& line) {
  pb::GMCommandMsg gm;
  gm.set_gmcommand(line);
  Send(MSG_GM_COMMAND, gm);
}

bool ScriptClient::Answered(MsgTypes type) {
  // Without an answer only the frames already here can be judged, and they stay unread.
  if (!RoundTrip()) return Unread(type) > 0;
  const bool any = Unread(type) > 0;
  while (Unread(type) > 0) (void)WaitForFrame(type);
  return any;
}

bool ScriptClient::WaitClosed() {
  for (int i = 0; i < MAX_WAITS; ++i) {
    if (!Take()) return true;
    WaitIo();
  }
  return false;
}

std::optional<nlohmann::json> ScriptClient::PostBackend(const std::string& path, const nlohmann::json& params) {
  const LocalServerOptions& options = server.Options();
  httplib::Client http(LocalServerOptions::LOOPBACK, server.HttpPort());
  const auto reply = http.Post(path, AES::Encrypt(params.dump(), options.aesKey, options.aesIv), "text/plain");
  // Failed requests, other statuses, text that does not decipher or parse, and JSON that is not an
  // object all end as none, so callers may index the envelope by key.
  if (!reply || reply->status != 200) return std::nullopt;
  try {
    auto envelope = nlohmann::json::parse(AES::Decrypt(reply->body, options.aesKey, options.aesIv));
    if (envelope.is_object()) return envelope;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

std::optional<ScriptClient::Credentials> ScriptClient::LogIn(const std::string& deviceName) {
  // The backend's platform login, as the client's channel host posts it.
  const auto envelope = PostBackend(
      "/api/v1/account-quick", {{"loginType", "1"}, {"token", "script-token"}, {"channelAccountId", deviceName}});
  // An envelope without a code counts as -1 and so as a failure.
  if (!envelope || envelope->value("code", -1) != 0) return std::nullopt;
  const std::string phpToken = (*envelope)["data"].value("token", "");

  // The login request goes out only after the login server has announced itself with its info
  // record.
  if (!Connect(Session::Listener::Login) || !WaitFor<pb::MsgLoginServerInfoSync>(MSG_LOGINSERVER_INFO_SYNC)) {
    return std::nullopt;
  }
  pb::MsgSdkPHPLoginReq req;
  req.set_phptoken(phpToken);
  req.set_extvalue("0");
  req.set_channel(0);
  Send(MSG_SDK_PHP_LOGIN_REQ, req);
  const auto sync = WaitFor<pb::MsgClientLoginSuccessSync>(MSG_CLIENT_LOGIN_SUCCESS_SYNC);
  if (!sync) return std::nullopt;
  // Remembered for later: ReportWalk looks up the role by this account, and LastCredentials hands
  // out the token.
  credentials = Credentials{sync->accountid(), sync->accesstoken()};
  return credentials;
}

std::optional<pb::PlayerSelfInfoSync> ScriptClient::EnterWorld(const Credentials& who, const std::string& roleName) {
  // Connect closes the login server's connection first; only the credentials carry over.
  if (!Connect(Session::Listener::Gate)) return std::nullopt;
  pb::ClienttoGateServerVerifyReq verify;
  verify.set_accountid(who.accountId);
  verify.set_accesstoken(who.accessToken);
  verify.set_serverid(server.Options().serverId);
  Send(MSG_CLIENT_TO_GATESERVER_VERIFY_REQ, verify);
  const auto verdict = WaitFor<pb::ClienttoGateServerVerifyRes>(MSG_CLIENT_TO_GATESERVER_VERIFY_RES);
  if (!verdict || verdict->errorcode() != 0) return std::nullopt;
  // A role entering the world sends its self-info; a new account is asked for a name first.
  for (int i = 0; i < MAX_WAITS; ++i) {
    if (Unread(MSG_PLAYER_SELFINFO_SYNC) > 0) break;
    if (Unread(MSG_PLAYER_SETROLENAME_SYNC) > 0) {
      (void)WaitForFrame(MSG_PLAYER_SETROLENAME_SYNC);
      pb::MsgSetRoleNameReq name;
      name.set_rolename(roleName);
      name.set_role(pb::ePST_RoleFemale);
      Send(MSG_PLAYER_SETROLENAME_REQ, name);
      const auto res = WaitFor<pb::MsgSetRoleNameRes>(MSG_PLAYER_SETROLENAME_RES);
      if (!res || res->errorcode() != 0) return std::nullopt;
      // The self-info is awaited below, with a full set of waits of its own.
      break;
    }
    // Unread ignores whether the link is up, so this call is what ends the loop early when the
    // server closes the connection.
    if (!Take()) return std::nullopt;
    WaitIo();
  }
  auto self = WaitFor<pb::PlayerSelfInfoSync>(MSG_PLAYER_SELFINFO_SYNC);
  if (!self) return std::nullopt;
  // Replaces a place remembered from an earlier entry, so the next walk starts where the server
  // put the role.
  walkedTo.emplace(self->sceneid(), engine::Vector3(self->x(), self->y(), self->z()));
  // A role owning no pet may be asked for a starter before the entry record.
  for (int i = 0; i < MAX_WAITS && Unread(MSG_PLAYER_ENTERWORLD) == 0; ++i) {
    if (Unread(MSG_PET_TEAM_NEED_SELECT_PET_SYNC) > 0) {
      // Ends at once, because the server is waiting for a choice that this client was not given.
      if (starterChoice == 0) return std::nullopt;
      (void)WaitForFrame(MSG_PET_TEAM_NEED_SELECT_PET_SYNC);
      pb::MsgPetTeamSelectStartPetReq choice;
      choice.set_petcfgid(starterChoice);
      Send(MSG_PET_TEAM_SELECT_START_PET_REQ, choice);
      break;
    }
    if (!Take()) return std::nullopt;
    WaitIo();
  }
  if (!WaitForFrame(MSG_PLAYER_ENTERWORLD)) return std::nullopt;
  return self;
}

std::optional<pb::PlayerSelfInfoSync> ScriptClient::Play(const std::string& deviceName, const std::string& roleName) {
  const auto who = LogIn(deviceName);
  if (!who) return std::nullopt;
  return EnterWorld(*who, roleName);
}

void ScriptClient::ReportWalk(std::uint32_t scene, float x, float z, std::uint32_t steps, std::uint32_t area) {
  // The walk goes as the client's does: a report every kWalkReportSpacing units, each after the
  // seconds it takes at the role's speed, the last one with the steps (and their time). It starts
  // where this client last stood, or after a scene change where the server put the role; from
  // nowhere known it is one report after the whole allowance.
  const float speed = server.Options().moveSpeed;
  std::optional<engine::Vector3> from;
  // The remembered place counts only in the same scene. After a scene change the server's own
  // record of the role is asked, and it too must be in the scene walked in.
  if (walkedTo && walkedTo->first == scene) from = walkedTo->second;
  if (!from && credentials) {
    const auto role = server.Roles().FindRole(credentials->accountId, server.Options().serverId);
    if (role && role->sceneId == scene) from = engine::Vector3(role->x, role->y, role->z);
  }
  float seconds = kWalkCreditSeconds;
  if (from && speed > 0.0f) {
    const float dx = x - from->x;
    const float dz = z - from->z;
    const float distance = std::hypot(dx, dz);
    // At least one leg, so that a walk of distance 0 still sends its report. A distance of 2.5
    // spacings gives 3 legs of about 0.83 spacing: the loop sends two reports, at one third and
    // two thirds of the way, and the code after it sends the third.
    const int legs = std::max(1, static_cast<int>(std::ceil(distance / kWalkReportSpacing)));
    const float leg = distance / static_cast<float>(legs);
    for (int i = 1; i < legs; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(legs);
      (void)RoundTrip();
      // The round trip before this lets the server handle the earlier report before its clock
      // moves on. The shift is in whole seconds, rounded up so that no leg is faster than the
      // role's speed: 1.2 seconds become 2.
      server.Clock().Shift(static_cast<std::int64_t>(std::ceil(leg / speed)));
      pb::WalkReq part;
      part.set_sceneid(scene);
      part.set_x(from->x + dx * t);
      part.set_y(0);
      part.set_z(from->z + dz * t);
      part.set_areaid(0);
      // Steps and area are left at 0 on the way and sent once, with the last report.
      part.set_stepnumber(0);
      Send(MSG_WALK_REQ, part);
    }
    // Only the last leg's time is left, since the loop has already moved the clock for the others.
    seconds = leg / speed;
  }
  // The longer of the two times counts: if the leg takes 2 seconds and the steps need 5, the clock
  // moves by 5.
  seconds = std::max(seconds, static_cast<float>(steps) / kWalkStepsPerSecond);
  (void)RoundTrip();
  server.Clock().Shift(static_cast<std::int64_t>(std::ceil(seconds)));
  const engine::Vector3 to(x, 0.0f, z);
  // No answer is awaited, so the target is taken as reached and the next walk in this scene starts
  // from it. A test that moves the role by other means corrects this with StandsAt.
  walkedTo.emplace(scene, to);
  pb::WalkReq req;
  req.set_sceneid(scene);
  req.set_x(x);
  req.set_y(0);
  req.set_z(z);
  req.set_areaid(area);
  req.set_stepnumber(steps);
  Send(MSG_WALK_REQ, req);
}
