#include "net/manager/net_mgr.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "core/util/byte_tool.h"
#include "core/util/crc32_utils.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "net/manager/net_msg_callcack_mgr.h"
#include "proto/login.pb.h"

namespace {

std::uint32_t ReadUInt(const std::uint8_t* at) {
  return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
         static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

}  // namespace

NetMgr::NetMgr() : encryptor(std::make_unique<Encryptor>()) {
  backStreamBuffer.resize(STREAM_BUFFER_CAPACITY);
  HOTFIX_CTOR(NetMgr, ctor);
}

NetMgr::~NetMgr() = default;

void NetMgr::Init() {
  HOTFIX_VOID(NetMgr, Init);
  socket.OnSocketConnectAction.Add(this, &NetMgr::OnSocketConnect);
  socket.OnDisconnectAction.Add(this, &NetMgr::OnSocketDisconnect);
  TimeMgr::Instance().RegisterTimeModule(this);
}

void NetMgr::Release() {
  HOTFIX_VOID(NetMgr, Release);
  OnReceiveNetMsgActionDict.clear();
  lastAction = {};
  if (TimeMgr::HasInstance()) TimeMgr::Instance().UnRegisterTimeModule(this);
}

void NetMgr::Connect(const std::string& Ip, std::int32_t nPort) {
  HOTFIX_VOID(NetMgr, Connect, Ip, nPort);
  closeRequested = false;
  connectedOnce = false;
  socket.Connect(Ip, nPort);
  isInit = true;
}

void NetMgr::Close() {
  HOTFIX_VOID(NetMgr, Close);
  ELOG_INFO("NetMgr: closing the connection to {}", socket.GetIpAndPort());
  closeRequested = true;
  socket.CloseTest();
}

bool NetMgr::IsSocketConnect(const std::string& _strIp, std::int32_t _port) const {
  HOTFIX_RET(NetMgr, IsSocketConnect, _strIp, _port);
  return GetIsSocketConnect(_strIp + ":" + std::to_string(_port));
}

bool NetMgr::GetIsSocketConnect(const std::string& _ipandport) const {
  HOTFIX_RET(NetMgr, GetIsSocketConnect, _ipandport);
  return socket.IsConnected() && socket.GetIpAndPort() == _ipandport;
}

void NetMgr::Flush() {
  HOTFIX_VOID(NetMgr, Flush);
  streamBegin = streamEnd = 0;
  ++flushCount;
}

NetMsgAction::Token NetMgr::RegMsgAction(MsgTypes _msgType, NetMsgAction::Handler _msgAction) {
  HOTFIX_RET(NetMgr, RegMsgAction_1, _msgType, _msgAction);
  return ActionsOf(_msgType).Add(std::move(_msgAction));
}

void NetMgr::UnRegMsgAction(MsgTypes _msgType, NetMsgAction::Token token) {
  HOTFIX_VOID(NetMgr, UnRegMsgAction_1, _msgType, token);
  if (auto it = OnReceiveNetMsgActionDict.find(_msgType); it != OnReceiveNetMsgActionDict.end()) {
    it->second.Remove(token);
  }
}

bool NetMgr::SendRecord(MsgTypes type, const google::protobuf::Message& record) {
  std::int32_t nLen = 0;
  std::optional<std::vector<std::uint8_t>> frame = ProtocolTools::ToByteArray(type, record, nLen);
  if (!frame) {
    ELOG_ERROR("NetMgr.SendMsg: {} (type {}) has a body of {} bytes, over the limit of {}; not sent",
               record.GetTypeName(), static_cast<std::uint32_t>(type), nLen, ProtocolTools::MAX_BODY_SIZE);
    return false;
  }
  encryptor->Encrypt(*frame, ProtocolTools::HEAD_SIZE, static_cast<std::int32_t>(frame->size()));
  socket.Send(std::move(*frame));
  OnSendMsgAction.Invoke(type);
  return true;
}

// I/O thread.
void NetMgr::OnSocketConnect(eSocketState state) {
  std::lock_guard lock(connectEvtMutex);
  connectEvtList.push_back(state);
}

// One line per loss; what the client does next is logged by whoever takes the disconnect.
void NetMgr::LogLoss() {
  if (closeRequested) {
    ELOG_INFO("NetMgr: the connection to {} is closed", socket.GetIpAndPort());
  } else {
    ELOG_WARN("NetMgr: the connection to {} was lost", socket.GetIpAndPort());
  }
  closeRequested = false;
}

void NetMgr::OnSocketDisconnect() {
  LogLoss();
  connectedOnce = false;
  encryptor->Reset();
  Flush();
  OnDisconnectAction.Invoke();
}

void NetMgr::Run() {
  HOTFIX_VOID(NetMgr, Run);
  if (!isInit) return;
  std::optional<eSocketState> outcome;
  {
    std::lock_guard lock(connectEvtMutex);
    if (!connectEvtList.empty()) {
      outcome = connectEvtList.front();
      connectEvtList.pop_front();
    }
  }
  if (outcome) {
    // One outcome per frame, and nothing else in that frame.
    Flush();
    encryptor->Reset();
    if (*outcome == eSS_Success) {
      connectedOnce = true;
      OnConnectSuccEvent.Invoke();
    } else {
      // The socket reports a peer that closed while receiving as a refusal.
      if (connectedOnce) {
        LogLoss();
      } else {
        ELOG_WARN("NetMgr: cannot connect to {} ({})", socket.GetIpAndPort(),
                  *outcome == eSS_Refused ? "refused" : *outcome == eSS_NetworkUnreachable ? "network unreachable" : "failed");
      }
      connectedOnce = false;
      OnDisconnectAction.Invoke();
    }
    return;
  }
  socket.Run();
  HeartBeat();
  OnReceiveSocketStreamHandler();
}

void NetMgr::HeartBeat() {
  if (!isSendHeartBeat()) return;
  float divisor = 1.0f;
  if (isInFight && isInFight()) divisor = std::min(engine::Time::timeScale(), MAX_FIGHT_HEART_BEAT_DIVISOR);
  // A paused battle (scale 0) has no game time to add; dividing would poison the total.
  if (divisor > 0.0f) heartBeatTotalTimeValue += engine::Time::deltaTime() / divisor;
  if (heartBeatTotalTimeValue >= HEART_BEAT_INTERVAL) {
    if (socket.IsConnected()) SendMsg(MSG_HEARTBEAT, pb::HeartBeat());
    heartBeatTotalTimeValue = 0.0f;
  }
}

void NetMgr::OnReceiveSocketStreamHandler() {
  bool any = false;
  while (std::optional<std::vector<std::uint8_t>> chunk = socket.GetReceiveData()) {
    Append(*chunk);
    any = true;
  }
  if (any || BufferedBytes() >= static_cast<std::size_t>(ProtocolTools::HEAD_SIZE)) CutAndDispatch();
}

void NetMgr::OnReceiveBytes(NetMsgData bytes) {
  HOTFIX_VOID(NetMgr, OnReceiveBytes, bytes);
  if (BufferedBytes() != 0) {
    Append(bytes);
    CutAndDispatch();
    return;
  }
  // Nothing held back: whole frames are dispatched straight from the caller's bytes and only an
  // unfinished tail is copied, so a large read is not copied first.
  const std::size_t consumed = CutAndDispatchFrom(bytes);
  if (consumed != kDropped) Append(bytes.subspan(consumed));
}

void NetMgr::Append(NetMsgData bytes) {
  if (bytes.empty()) return;
  const std::size_t live = streamEnd - streamBegin;
  if (streamEnd + bytes.size() > backStreamBuffer.size()) {
    // Compact first; grow only when the live bytes and the new ones do not fit.
    if (streamBegin != 0) {
      std::memmove(backStreamBuffer.data(), backStreamBuffer.data() + streamBegin, live);
      streamBegin = 0;
      streamEnd = live;
    }
    if (live + bytes.size() > backStreamBuffer.size()) {
      backStreamBuffer.resize(std::max(backStreamBuffer.size() * 2, live + bytes.size()));
    }
  }
  std::memcpy(backStreamBuffer.data() + streamEnd, bytes.data(), bytes.size());
  streamEnd += bytes.size();
}

NetMgr::FrameCheck NetMgr::CheckFrame(const std::uint8_t* at, std::size_t available, std::uint32_t& length) {
  constexpr std::size_t head = ProtocolTools::HEAD_SIZE;
  length = ReadUInt(at);
  const std::uint32_t type = ReadUInt(at + 4);
  if (length < head || length >= static_cast<std::uint32_t>(ProtocolTools::MAX_PACKET_SIZE)) {
    // Nothing behind a header that cannot be right can be trusted either: as with a bad
    // checksum, the stream is dropped once and the closed connection raises the disconnect.
    ELOG_ERROR("NetMgr: broken stream from {}, frame header says type {} length {}; connection dropped",
               socket.GetIpAndPort(), type, length);
    Flush();
    socket.CloseTest();
    OnBrokenStreamEvent.Invoke();
    return FrameCheck::Broken;
  }
  if (length >= LOG_FRAME_SIZE) ELOG_WARN("type -> {}  length -> {}", type, length);
  if (available < length) return FrameCheck::Incomplete;
  const std::uint32_t checksum = ReadUInt(at + 8);
  const std::uint32_t actual =
      length == head ? 0u : CRC32Utils::Compute(NetMsgData(at + head, length - head));
  if (actual != checksum) {
    // The stream can no longer be trusted: nothing more is cut from it, and the connection is
    // closed so the next tick raises the disconnect.
    ELOG_ERROR("NetMgr: checksum of message {} from {} is {:#010x}, header says {:#010x}; connection dropped",
               type, socket.GetIpAndPort(), actual, checksum);
    Flush();
    socket.CloseTest();
    return FrameCheck::BadChecksum;
  }
  return FrameCheck::Whole;
}

void NetMgr::CutAndDispatch() {
  constexpr std::size_t head = ProtocolTools::HEAD_SIZE;
  while (streamEnd - streamBegin >= head) {
    const std::uint8_t* at = backStreamBuffer.data() + streamBegin;
    std::uint32_t length = 0;
    if (CheckFrame(at, streamEnd - streamBegin, length) != FrameCheck::Whole) return;
    // Consumed before it runs, so a handler that flushes or reads on sees the stream after it.
    streamBegin += length;
    const std::uint64_t flushesBefore = flushCount;
    Dispatch(static_cast<MsgTypes>(ReadUInt(at + 4)), NetMsgData(at, length));
    if (flushCount != flushesBefore) return;
  }
  if (streamBegin == streamEnd) streamBegin = streamEnd = 0;
}

std::size_t NetMgr::CutAndDispatchFrom(NetMsgData bytes) {
  constexpr std::size_t head = ProtocolTools::HEAD_SIZE;
  std::size_t pos = 0;
  while (bytes.size() - pos >= head) {
    const std::uint8_t* at = bytes.data() + pos;
    std::uint32_t length = 0;
    const std::uint64_t flushesBefore = flushCount;
    const FrameCheck check = CheckFrame(at, bytes.size() - pos, length);
    if (flushCount != flushesBefore) return kDropped;
    if (check != FrameCheck::Whole) return pos;
    pos += length;
    Dispatch(static_cast<MsgTypes>(ReadUInt(at + 4)), NetMsgData(at, length));
    if (flushCount != flushesBefore) return kDropped;
  }
  return pos;
}

NetMsgAction* NetMgr::FindAction(MsgTypes type) {
  if (lastAction.valid && lastAction.type == type) return lastAction.action;
  auto it = OnReceiveNetMsgActionDict.find(type);
  NetMsgAction* action = it != OnReceiveNetMsgActionDict.end() ? &it->second : nullptr;
  lastAction = {true, type, action};
  return action;
}

NetMsgAction& NetMgr::ActionsOf(MsgTypes type) {
  // A new entry may fill the type the last lookup found empty; the map's nodes never move.
  lastAction = {};
  return OnReceiveNetMsgActionDict[type];
}

void NetMgr::Dispatch(MsgTypes type, NetMsgData frame) {
  try {
    NetMsgCallcackMgr& hooks = NetMsgCallcackMgr::Instance();
    hooks.PreMsgHandle(type, frame);
    if (NetMsgAction* action = FindAction(type)) action->Invoke(frame);
    hooks.AfterMsgHandle(type, frame);
  } catch (const std::exception& e) {
    // Only this frame is lost; the frames behind it are still dispatched.
    ELOG_ERROR("NetMgr: handling message {} failed: {}", static_cast<std::uint32_t>(type), e.what());
  } catch (...) {
    ELOG_ERROR("NetMgr: handling message {} failed", static_cast<std::uint32_t>(type));
  }
}
