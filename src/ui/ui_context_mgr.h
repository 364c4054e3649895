#pragma once
// The stack of full screens to return to: a screen pushes itself when it opens; when the top
// screen closes, the one below opens again. A stage switch hides every stacked screen.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/hotfix_hook.h"
#include "ui/base_ui.h"

class UIContextMgr : public Singleton<UIContextMgr>, public IGameModule {
 public:
  struct UIContextInfo {
    UIContextInfo(BaseUI* _baseUI, std::function<void()> _openUIAction)
        : baseUI(_baseUI), openUIAction(std::move(_openUIAction)) {}
    BaseUI* baseUI;
    std::function<void()> openUIAction;
  };

  void Init() override;
  void Run() override {
    HOTFIX_VOID(UIContextMgr, Run);
  }
  void Release() override;

  void Push(BaseUI* popUI, std::function<void()> openUIAction);
  void Pop(BaseUI* ui);
  void Clear() {
    HOTFIX_VOID(UIContextMgr, Clear);
    contexBaseUIList.clear();
  }
  bool IsEmpty() const {
    HOTFIX_RET(UIContextMgr, IsEmpty);
    return contexBaseUIList.empty();
  }
  bool isConainBaseUI(const BaseUI* ui) const;
  const std::vector<UIContextInfo>& GetContextList() const { return contexBaseUIList; }

  void OnCloseUIAction(BaseUI* ui);
  void OnStarSwitchGameStageAction(std::int32_t current, std::int32_t last);

 private:
  std::vector<UIContextInfo> contexBaseUIList;
  bool subscribed_ = false;
};

// Prepares the start-scene screens the start-up steps need before any bundle is available.
class PreUIMgr : public Singleton<PreUIMgr> {
 public:
  void Init();
  bool IsInit() const {
    HOTFIX_RET(PreUIMgr, IsInit);
    return isInit;
  }

 private:
  bool isInit = false;
};

// Closes all screens when the game stage switches to login (and, in the main edition, to battle).
class UIHelperMgr : public Singleton<UIHelperMgr>, public IGameModule {
 public:
  void Init() override;
  void Run() override {
    HOTFIX_VOID(UIHelperMgr, Run);
  }
  void Release() override;
  void OnStartSwitchGameStageAction(std::int32_t targetStage, std::int32_t curStage);

 private:
  bool subscribed_ = false;
};
