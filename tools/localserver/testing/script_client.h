#pragma once
// A scripted client over loopback for tests of the server's features: it connects to the login
// server or the gateway of a LocalServer, sends records and waits for records, on a socket and
// I/O thread of its own, so several of them run side by side in one test. The waits are bounded
// by a number of I/O waits, never by sleeping. Not thread-safe: one test thread drives it.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/message.h>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/net/tcp_socket.h"
#include "net/protocol_tools.h"
#include "proto/fight.pb.h"
#include "proto/player.pb.h"
#include "tools/localserver/core/local_server.h"
#include "tools/localserver/core/server/frame_reader.h"

class ScriptClient {
 public:
  struct Credentials {
    std::uint64_t accountId = 0;
    std::string accessToken;
  };

  explicit ScriptClient(LocalServer& server);
  ~ScriptClient();

  // Connects to one listener (closing any connection before); false when it does not connect.
  bool Connect(Session::Listener listener);
  void Close();
  bool IsConnected() const;
  void Send(MsgTypes type, const google::protobuf::Message& record);
  // Walks to (x, 0, z) of the scene as the client does, a report (MSG_WALK_REQ) every few units
  // from the last place this client or the server put the role, the server's clock moved on by the
  // seconds each takes at the role's speed; the last report carries the steps and the area. Tests
  // of refused walks send the record themselves.
  void ReportWalk(std::uint32_t scene, float x, float z, std::uint32_t steps = 0, std::uint32_t area = 0);
  // Where the role stands now, for a test that moved it with records of its own.
  void StandsAt(std::uint32_t scene, engine::Vector3 at) { walkedTo.emplace(scene, at); }
  // Bytes as they are, for tests of broken streams.
  void SendBytes(std::vector<std::uint8_t> bytes);

  // The next unread frame of a type, decoded; none when it does not come.
  template <class T>
  std::optional<T> WaitFor(MsgTypes type) {
    const auto frame = WaitForFrame(type);
    if (!frame) return std::nullopt;
    return ProtocolTools::ParseFrom<T>(*frame);
  }
  std::optional<std::vector<std::uint8_t>> WaitForFrame(MsgTypes type);
  // Lets the I/O settle a little: what arrives meanwhile is kept.
  void Pump(int waits = 5);
  // Takes what has arrived and drops every frame received so far, read or not (long runs that
  // need none of them).
  void Forget();
  std::size_t Unread(MsgTypes type);
  // A wild battle against the species at the level (the developer command "fight wild") ended by
  // a sure ball throw from the first position; the battle's end, none when a step was not
  // answered.
  std::optional<pb::FightFinished> CatchWildWithSureBall(std::uint32_t species, std::uint32_t level);
  // One battle command of the first position at the first target: its type (skill, item, run...)
  // and first parameter (the skill slot, the item).
  void SendFightCommand(std::uint32_t type, std::uint32_t param1);
  // A battle whose begin was read, entered and fought with the first position's skill slot 1
  // until it ends (at most 60 rounds); its end, none when a step was not answered.
  std::optional<pb::FightFinished> FightWithFirstSkill();
  // Founds an open guild of the name, entry from level 1: its id, 0 when refused. Joins the guild
  // of the id: false when refused.
  std::uint64_t FoundGuild(const std::string& name);
  bool JoinGuild(std::uint64_t guild);
  // Whether a frame of the type came since the last read of it (a heartbeat's round trip makes a
  // "no" firm); the frames are read.
  bool Answered(MsgTypes type);
  // A heartbeat and its answer, so that everything the server sent before is in; false when the
  // answer does not come.
  bool RoundTrip();
  // A developer command, sent without waiting.
  void SendGm(const std::string& line);
  // After a round trip, every unread record of the type, oldest first.
  template <class T>
  std::vector<T> TakeAll(MsgTypes type) {
    (void)RoundTrip();
    std::vector<T> all;
    while (Unread(type) > 0) {
      if (auto r = WaitFor<T>(type)) all.push_back(*r);
    }
    return all;
  }
  // The newest of them.
  template <class T>
  std::optional<T> TakeLast(MsgTypes type) {
    auto all = TakeAll<T>(type);
    if (all.empty()) return std::nullopt;
    return all.back();
  }
  // The types of every frame received so far, in arrival order (for tests of push order).
  const std::vector<std::uint32_t>& Arrivals() const { return arrivals; }
  // Waits until the server closed the connection; false when it stays open.
  bool WaitClosed();

  // Posts enciphered parameters to a backend path; the deciphered envelope ({"code", "message",
  // "data"}), or none when the request failed or the answer does not decipher.
  std::optional<nlohmann::json> PostBackend(const std::string& path, const nlohmann::json& params);

  // The device road: the backend's platform login for `deviceName`, then the login server.
  std::optional<Credentials> LogIn(const std::string& deviceName);
  // The gateway: verification, a new role named `roleName` when the account has none, entering
  // the world. The self-info of the role. When the server asks for a starter pet, EnterWorld
  // chooses starterChoice, or ends with none when it is 0.
  std::optional<pb::PlayerSelfInfoSync> EnterWorld(const Credentials& who, const std::string& roleName);
  // Both.
  std::optional<pb::PlayerSelfInfoSync> Play(const std::string& deviceName, const std::string& roleName);

  std::uint32_t starterChoice = 0;

  const std::optional<Credentials>& LastCredentials() const { return credentials; }

 private:
  bool Take();
  bool WaitIo();

  LocalServer& server;
  engine::TcpIoThread io;
  std::unique_ptr<engine::TcpSocket> socket;
  FrameReader reader;
  std::shared_ptr<std::atomic<int>> link;  // 0 connecting, 1 connected, 2 failed or lost
  std::map<std::uint32_t, std::vector<std::vector<std::uint8_t>>> seen;
  std::map<std::uint32_t, std::size_t> read;
  std::vector<std::uint32_t> arrivals;
  std::optional<Credentials> credentials;
  std::optional<std::pair<std::uint32_t, engine::Vector3>> walkedTo;
};
