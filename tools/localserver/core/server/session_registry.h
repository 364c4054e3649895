#pragma once
// The sessions connected now, in the order they came, and the three ways to reach them: one
// session, the sessions of a scene, every session in the world. Other players, chat, PvP and the
// social features build on it. I/O thread only (tests read Entries through GameServer).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tools/localserver/core/server/session.h"

// What a session shows of itself, for tests and diagnostics.
struct SessionEntry {
  std::uint32_t id = 0;
  Session::Listener listener = Session::Listener::Gate;
  Session::State state = Session::State::Connected;
  std::uint64_t accountId = 0;
  std::uint64_t roleDbid = 0;
  std::string roleName;
  std::uint32_t sceneId = 0;
};

class SessionRegistry {
 public:
  void Add(std::shared_ptr<Session> session);
  void Remove(std::uint32_t id);

  Session* Find(std::uint32_t id) const;
  // The session a role is in the world with, if any.
  Session* FindByRole(std::uint64_t roleDbid) const;
  // The gateway sessions verified for an account (in the world or not), in connection order.
  std::vector<Session*> OfAccount(std::uint64_t accountId) const;
  // The sessions in the world in a scene, in connection order.
  std::vector<Session*> InScene(std::uint32_t sceneId) const;
  std::vector<Session*> InWorld() const;

  // False when no such session is connected.
  bool SendTo(std::uint32_t id, MsgTypes type, const google::protobuf::Message& record) const;
  // Every session in the world in the scene but `exceptId` (0: none); how many it reached.
  std::size_t SendToScene(std::uint32_t sceneId, MsgTypes type, const google::protobuf::Message& record,
                          std::uint32_t exceptId = 0) const;
  std::size_t SendToAll(MsgTypes type, const google::protobuf::Message& record) const;

  std::vector<SessionEntry> Entries() const;
  std::size_t Size() const { return sessions.size(); }
  // Closes every session (the registry empties as their connections end).
  void CloseAll(Session::Listener listener) const;
  void CloseAll() const;

 private:
  // By id, kept sorted: walks over every session (a line for the whole world) read one array.
  std::vector<std::shared_ptr<Session>> sessions;
};
