#pragma once
// The game-server connection: the handler table keyed by message type, the generic send, and the
// per-frame tick that writes queued frames, keeps the heartbeat, cuts received bytes into frames
// and dispatches them on the main thread. The connection never reconnects by itself; the login
// subsystem does so on OnDisconnectAction.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/services/time_mgr.h"
#include "core/util/hotfix_hook.h"
#include "net/encryptor.h"
#include "net/net_msg_action.h"
#include "net/nomra_socket.h"
#include "net/protocol_tools.h"

class NetMgr : public Singleton<NetMgr>, public IGameModule, public ITimeModule {
 public:
  static constexpr float HEART_BEAT_INTERVAL = 8.0f;
  static constexpr float MAX_FIGHT_HEART_BEAT_DIVISOR = 2.2f;
  static constexpr std::uint32_t LOG_FRAME_SIZE = 30000;
  static constexpr std::size_t STREAM_BUFFER_CAPACITY = 4096;

  NetMgr();
  ~NetMgr() override;

  Event<> OnConnectSuccEvent;
  // A connect failed or the connection was lost.
  Event<> OnDisconnectAction;
  // A frame header that cannot be right (length 11 or less, or MAX_PACKET_SIZE or more): the
  // screens show the broken-stream box, whose button logs out. Raised on every tick that finds
  // it; the bytes stay until the connection is closed.
  Event<> OnBrokenStreamEvent;
  // Raised on the main thread for every record handed to the socket, with its type.
  Event<MsgTypes> OnSendMsgAction;

  void Init() override;
  void Release() override;
  void Run() override;
  void OnTimeEvent(eTimeEventType) override {}

  void Connect(const std::string& Ip, std::int32_t nPort);
  // Closes the socket without forgetting it; the next tick raises OnDisconnectAction.
  void Close();
  bool IsConnected() const {
    HOTFIX_RET(NetMgr, IsConnected);
    return socket.IsConnected();
  }
  bool IsSocketConnect(const std::string& _strIp, std::int32_t _port) const;
  bool GetIsSocketConnect(const std::string& _ipandport) const;
  // Empties the reassembly buffer.
  void Flush();

  // Handlers of one type run in the order of registration; the same handler added twice runs
  // twice. UnRegMsgAction removes its most recent registration; absent types or handlers are
  // ignored.
  template <class C>
  void RegMsgAction(MsgTypes _msgType, C* owner, void (C::*method)(NetMsgData)) {
    ActionsOf(_msgType).Add(owner, method);
  }
  template <class C>
  void UnRegMsgAction(MsgTypes _msgType, C* owner, void (C::*method)(NetMsgData)) {
    if (auto it = OnReceiveNetMsgActionDict.find(_msgType); it != OnReceiveNetMsgActionDict.end()) {
      it->second.Remove(owner, method);
    }
  }
  NetMsgAction::Token RegMsgAction(MsgTypes _msgType, NetMsgAction::Handler _msgAction);
  void UnRegMsgAction(MsgTypes _msgType, NetMsgAction::Token token);

  // Encodes, frames and queues one record; frames reach the wire in the order of the calls and
  // are dropped while not connected. False, with an error logged and nothing queued, when the
  // body is over the frame limit; a record the serialiser cannot write throws.
  template <class T>
  bool SendMsg(MsgTypes _msgType, const T& _obj) {
    return SendRecord(_msgType, _obj);
  }

  bool isSendHeartBeat() const {
    HOTFIX_RET(NetMgr, isSendHeartBeat);
    return true;
  }

  // Appends received bytes to the reassembly buffer and dispatches every complete frame. The tick
  // feeds it what the socket received; tools and tests may feed it directly. Main thread, never
  // from inside a handler.
  void OnReceiveBytes(NetMsgData bytes);

  // Whether a battle runs (the battle core, which sits above the network core, provides it); in
  // a battle the heartbeat counts game time divided by the time scale, at most 2.2. Unset: never.
  void SetInFightQuery(std::function<bool()> query) {
    HOTFIX_VOID(NetMgr, SetInFightQuery, query);
    isInFight = std::move(query);
  }
  NomraSocket& GetSocket() { return socket; }
  const IEncryptor& GetEncryptor() const { return *encryptor; }
  // Bytes received and not yet cut into frames.
  std::size_t BufferedBytes() const {
    HOTFIX_RET(NetMgr, BufferedBytes);
    return streamEnd - streamBegin;
  }

 private:
  bool SendRecord(MsgTypes type, const google::protobuf::Message& record);
  void OnSocketConnect(eSocketState state);
  void OnSocketDisconnect();
  void LogLoss();
  void HeartBeat();
  void OnReceiveSocketStreamHandler();
  enum class FrameCheck { Whole, Incomplete, Broken, BadChecksum };
  // The header and checksum of the frame at `at` with `available` bytes behind it; length is
  // read from the header. A broken header or a bad checksum flushes and closes the connection
  // (a broken header also raises OnBrokenStreamEvent).
  FrameCheck CheckFrame(const std::uint8_t* at, std::size_t available, std::uint32_t& length);
  void CutAndDispatch();
  // Dispatches the whole frames at the front of bytes; the count of bytes used, or kDropped when
  // the rest must be dropped (a flush).
  std::size_t CutAndDispatchFrom(NetMsgData bytes);
  static constexpr std::size_t kDropped = static_cast<std::size_t>(-1);
  void Dispatch(MsgTypes type, NetMsgData frame);
  // The handlers of a type, or null; the last answer is kept, since streams mostly repeat types.
  NetMsgAction* FindAction(MsgTypes type);
  NetMsgAction& ActionsOf(MsgTypes type);
  void Append(NetMsgData bytes);

  std::unordered_map<MsgTypes, NetMsgAction> OnReceiveNetMsgActionDict;
  struct LastAction {
    bool valid = false;
    MsgTypes type{};
    NetMsgAction* action = nullptr;
  } lastAction;
  std::mutex connectEvtMutex;
  std::deque<eSocketState> connectEvtList;
  std::unique_ptr<IEncryptor> encryptor;

  // backStreamBuffer: live bytes are [streamBegin, streamEnd). Storage moves only while nothing
  // is being dispatched, so a handler's frame view stays valid even if it calls Flush.
  std::vector<std::uint8_t> backStreamBuffer;
  std::size_t streamBegin = 0;
  std::size_t streamEnd = 0;
  std::uint64_t flushCount = 0;

  bool isInit = false;
  // Close was asked for: the loss that follows is no fault.
  bool closeRequested = false;
  // The connection under way was made (its loss is a loss, not a failed connect).
  bool connectedOnce = false;
  float heartBeatTotalTimeValue = 0.0f;
  std::function<bool()> isInFight;

  // Last: the socket goes first, so no I/O callback reaches the members above during teardown.
  NomraSocket socket;
};
