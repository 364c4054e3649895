#pragma once
// The base of the chat screen's channel panels. Showing runs the open step, activates the root
// and runs the after-open step on the next frame (hiding likewise with the close steps). A talk
// text is sent only when it passes the checks in this order: not empty; in the light edition,
// free of the player's own invite code; under 510 UTF-8 bytes; free of forbidden text; more
// than 2.0 seconds of game time after the last send; the player not banned from talking (a box
// tells the time left). Each refusal is told once and sends nothing. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/loop/singleton.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "social/chat/chat_tool.h"

// What the panels need of the chat and invitation layers (not built yet); the modules layer fills
// the slots. Empty slots: no invite code, no ban, and a send goes nowhere.
class ChatModuleHosts : public Singleton<ChatModuleHosts> {
 public:
  // InviteMgr: the player's own invite code.
  std::function<std::string()> getPlayerInviteCode;
  // ChatMgr: seconds of the talking ban left (0: none).
  std::function<std::uint32_t()> getBanTalkLeftTime;
  // ChatMgr: the base talk request of the channel, talk type text, to the target (115002).
  std::function<void(const std::string& content, std::int32_t channel, std::uint64_t targetPlayerId)> sendTalkMsg;
};

class IChatUIModule {
 public:
  static constexpr std::size_t kChatMaxLength = ChatTool::kSendLimitBytes;
  static constexpr float kSendInterval = 2.0f;

  explicit IChatUIModule(engine::GameObject* _parentGO);
  virtual ~IChatUIModule();
  IChatUIModule(const IChatUIModule&) = delete;
  IChatUIModule& operator=(const IChatUIModule&) = delete;

  virtual void OnPreOpen() {}
  virtual void OnPreClose() {}
  virtual void Refresh() {}
  virtual void OnAfterClose() {}
  virtual void OnAfterOpen() {}

  void SetVisible(bool _value);
  bool IsVisible() const;
  static std::size_t getChatMaxLength() { return kChatMaxLength; }

  bool CheckIsCanSendTalkMsg(const std::string& content);
  // Sends and marks the time when the check passes; nothing otherwise.
  void SendTalkMsg(const std::string& content, std::int32_t channel, std::uint64_t targetPlayerId);
  float GetLastSendTime() const { return lastSendTime; }

 protected:
  engine::ObjectRef<engine::GameObject> parentGO;
  // Long before any game time, so the first send is never too soon.
  float lastSendTime = -1000000.0f;

 private:
  // Cleared when the panel dies, so a queued after-step does nothing then.
  std::shared_ptr<IChatUIModule*> alive;
};
