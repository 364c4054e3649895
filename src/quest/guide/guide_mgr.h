#pragma once
// The tutorial's game module: registers the guide modules (the table-driven NormalGuideModule
// first), keeps which guide types are complete (from the server's 121000 push, and a type it
// reports itself), runs the standing tip guides, asks the server to mark a type complete when its
// guide starts, and answers
// whether a guide runs. A trigger that fires before the session's first push is held and weighed
// when the push arrives, so a guide the server holds complete neither starts nor is reported
// again. A battle start ends a guide that has no step on the battle screen; a disconnect forgets
// the completion state and the tip guides. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/guide_config.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/manager/msg_sender.h"
#include "net/net_msg_action.h"
#include "quest/guide/guide_ports.h"
#include "quest/guide/normal_guide_module.h"
#include "core/loop/loop_ports.h"

class GuideMgr : public Singleton<GuideMgr>, public IGameModule, public ICheckCanWalk {
 public:
  using StateFactory = std::function<std::unique_ptr<IGuideState>(const GuideConfig&)>;

  GuideMgr();
  ~GuideMgr() override;

  void Init() override;
  void Run() override;
  void Release() override;

  template <class T>
  T* GetGuideModule() const {
    for (const auto& module : guideMdlDict) {
      if (auto* found = dynamic_cast<T*>(module.get())) return found;
    }
    return nullptr;
  }
  NormalGuideModule* GetNormalGuideModule() const { return normalGuideModule; }

  bool IsGuiding();
  bool IsPreGuiding() const { return normalGuideModule != nullptr && normalGuideModule->IsPreGuiding(); }
  bool IsGuideTypeComplete(std::uint32_t _guideType) const;
  void GuideCompleteReq(std::uint32_t _guideType);
  void PassGuideConfigHandle(const GuideConfig& _config);
  bool IsCanWalk() override { return true; }

  // Held while no completion push has arrived since the connection began: true when the trigger
  // was kept for that push.
  bool HoldTrigger(eGuideTriggerType _triggerType, std::uint32_t _param);
  bool HoldTrigger(const std::string& _uiName);
  bool HasGuideInfo() const { return hasGuideInfo; }
  const std::vector<std::pair<std::uint32_t, bool>>& GetGuideInfoList() const { return guideInfoList; }
  std::size_t GetTipGuideCount() const { return iGuideStateList.size(); }

  // The state that runs a row, or none for a row shown by the screen (GuideStateFactory unless a
  // test puts its own factory in place).
  std::unique_ptr<IGuideState> CreateGuideState(const GuideConfig& _config) const;

  IGuideWorld& World();
  IGuideScreen& Screen();
  // Null returns to the game's own reader / to the guide screen (GuideUI).
  void SetWorld(IGuideWorld* _world) { world = _world; }
  void SetScreen(IGuideScreen* _screen) { screen = _screen; }
  StateFactory stateFactory;
  MsgSender sender;

 private:
  struct HeldTrigger {
    eGuideTriggerType type;
    std::uint32_t param;
    std::string uiName;
  };
  void OnGuideInfoSync(NetMsgData _data);
  void OnGetStartFightMsg();
  void OnDisConnec();
  void setGuideInfo(std::uint32_t _guideType, bool _complete);

  // Completion by guide type, in the order the types were first pushed.
  std::vector<std::pair<std::uint32_t, bool>> guideInfoList;
  std::vector<std::unique_ptr<IGuideModule>> guideMdlDict;
  std::vector<std::pair<std::uint32_t, std::unique_ptr<IGuideState>>> iGuideStateList;
  std::vector<std::uint32_t> deleteList;
  NormalGuideModule* normalGuideModule = nullptr;
  std::vector<HeldTrigger> heldTriggers;
  bool hasGuideInfo = false;
  bool inited = false;
  IGuideWorld* world = nullptr;
  IGuideScreen* screen = nullptr;
  std::unique_ptr<IGuideWorld> gameWorld;
};
