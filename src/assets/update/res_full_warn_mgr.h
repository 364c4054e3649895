#pragma once
// Warns when the item bag, the pet bag or the rune bag is nearly full: on each sync of one of them
// that reaches its warning level, a one-button message box says so, and its button opens the screen
// where the player can make room.
#include <cstdint>
#include <functional>
#include <string>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"

// What the warnings need from the bag managers and the screens above this layer; the game layer
// registers an implementation before the module's Init. Without one nothing is watched.
class IResFullWarnSources {
 public:
  virtual ~IResFullWarnSources() = default;
  virtual Event<>& OnItemSyncAction() = 0;        // ItemMgr
  virtual Event<>& OnBagPetInfoSyncAction() = 0;  // PetMgr
  virtual Event<int32_t>& OnRuneUpdateAction() = 0;  // RuneMgr; the rune index is not used
  virtual int32_t GetAllItemInfoCount() = 0;
  virtual int32_t GetBagAllPetInfoCount() = 0;
  virtual int32_t GetBagCapacity() = 0;
  virtual int32_t GetAllRuneDataCount() = 0;
  // MsgCfgTool::GetMsgByMsgId: the empty text for a missing message.
  virtual std::string GetMsgByMsgId(const std::string& msgId) = 0;
  // MessageBoxUI::ShowMsgBoxUI, one-button kind, not opened at once.
  virtual void ShowMsgBoxUI(const std::string& content, std::function<void()> okAction, std::function<void()> otherAction) = 0;
  virtual void HideMsgBoxUI() = 0;
  virtual void ShowBagItemTab() = 0;                  // BagUI on eBUITT_Item
  virtual void ShowPetBaseInfoTab() = 0;              // PetNewUI on ePUITT_BaseInfo
  virtual void ShowPetComputerContainer() = 0;        // its pet-storage panel
  virtual bool IsPetNewUIVisible() = 0;
  virtual void ShowPetRuneTab() = 0;                  // PetNewUI on ePUITT_Rune
};

class ResFullWarnMgr : public Singleton<ResFullWarnMgr>, public IGameModule {
 public:
  static constexpr int32_t kItemWarnCount = 1480;
  static constexpr int32_t kPetWarnMargin = 20;
  static constexpr int32_t kRuneWarnCount = 580;

  static void SetSources(IResFullWarnSources* sources);

  void Init() override;
  void Release() override;
  void Run() override {
    HOTFIX_VOID(ResFullWarnMgr, Run);
  }

  void OnItemSyncAction();
  void OnBagPetInfoSyncAction();
  void OnRuneUpdateAction(int32_t runeIndex);

 private:
  void Show(const char* msgId, const std::function<void()>& okAction);

  IResFullWarnSources* subscribed_ = nullptr;
  // Made on first use and reused for every later warning.
  std::function<void()> itemOkAction_, petOkAction_, runeOkAction_, hideAction_;
};
