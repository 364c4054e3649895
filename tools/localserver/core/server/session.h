#pragma once
// One client connection as the features see it: who it is (account, role, scene), how far it got
// (connected, verified, in the world) and a way to send it records. Owned by the SessionRegistry;
// used on the game server's I/O thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "proto/msg_types.h"

class Session {
 public:
  enum class Listener { Login, Gate };
  enum class State { Connected, Verified, InWorld };
  // One encoded frame; a line sent to many sessions is one buffer they all queue.
  using Frame = std::shared_ptr<const std::vector<std::uint8_t>>;
  // Queues a whole frame for writing; closes the connection.
  using Writer = std::function<void(Frame frame)>;
  using Closer = std::function<void()>;

  // `ender` ends the session at once (EndNow); without it EndNow only closes.
  Session(std::uint32_t id, Listener listener, Writer writer, Closer closer, Closer ender = {});

  // Sends one record; a record too long for a frame is logged and dropped.
  void Send(MsgTypes type, const google::protobuf::Message& record);
  // The frame of a record, for sending the same one to many sessions; none (logged) when the
  // record is too long for a frame.
  static Frame FrameOf(MsgTypes type, const google::protobuf::Message& record);
  void SendFrame(Frame frame) { writer(std::move(frame)); }
  // Closes the connection once what is queued went out; the session leaves the registry when the
  // connection has ended.
  void Close();
  // Ends the session now (its leave hooks run, it leaves the registry, nothing more is queued or
  // taken) and closes the connection a moment later, so that what was queued reaches the client:
  // for a session another one replaces. Not from the session's own handlers.
  void EndNow();

  std::uint32_t Id() const { return id; }
  Listener GetListener() const { return listener; }
  static const char* ListenerName(Listener l) { return l == Listener::Login ? "login server" : "gateway"; }

  // Set by the login feature once the gateway verified the connection.
  State state = State::Connected;
  std::uint64_t accountId = 0;
  // Set by the role feature when the role enters the world.
  std::uint64_t roleDbid = 0;
  std::string roleName;
  std::uint32_t sceneId = 0;
  std::uint32_t objectId = 0;
  // Set once the connection presented the server's developer token.
  bool developerTrusted = false;

 private:
  std::uint32_t id;
  Listener listener;
  Writer writer;
  Closer closer;
  Closer ender;
};
