#pragma once
// The NPC function buttons of the talk screen, one handler per function. Each is made on its
// fixed slot by the talk composition and lives until the screen drops its handler list; a tap
// plays the select sound, then opens a screen or sends an NPC command and ends the talk. Main
// thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/loop/singleton.h"
#include "engine/routine/routine.h"
#include "ui/dialog/i_npc_btn_handler.h"

// The NPC store screens, which lie above the talk; filled where the client is assembled. Unset,
// the button only ends the talk.
class NpcStoreScreenHosts : public Singleton<NpcStoreScreenHosts> {
 public:
  // NpcStoreUI.ShowUI and NpcHairStoreUI.ShowUI, with the NPC's table id.
  std::function<void(std::uint32_t)> showItemStore;
  std::function<void(std::uint32_t)> showHairStore;
};

// A handler's screen named through the screen manager: one the client does not have logs one
// warning (once per name) and the talk just ends.
bool OpenNpcFunctionScreen(const std::string& _uiName);

// Made by make_shared: the heal's wait holds it weakly.
class NpcCureBtnHandler : public INpcBtnHandler, public std::enable_shared_from_this<NpcCureBtnHandler> {
 public:
  static constexpr std::uint32_t kMomNpcCfgId = 100001;
  NpcCureBtnHandler(NpcObject* _npc, engine::UIButton* _button, std::function<void()> _onFinished);
  ~NpcCureBtnHandler() override;
  void OnButtonClicked() override;
  void onFinished() override;
  void OnCommandMsgHandler(const pb::MsgNpcSelectCommandRes& _res) override;

 private:
  void Finish(bool _healed);
  std::uint32_t npcId = 0;
  std::uint32_t npcCfgId = 0;
  engine::RoutineHandle waiting;
  bool finished = false;
};

// Opens a screen by name and ends the talk; the item store and the screens after it do so only
// for a set NPC.
class NpcScreenBtnHandler : public INpcBtnHandler {
 public:
  NpcScreenBtnHandler(NpcObject* _npc, engine::UIButton* _button, std::function<void()> _onFinished, std::string _uiName,
                      bool _needsNpc, bool _hideTalk);
  void OnButtonClicked() override;
  const std::string& UIName() const { return uiName; }

 private:
  std::string uiName;
  bool needsNpc = true;
  bool hideTalk = false;
};

class NpcBikeStoreBtnHandler : public NpcScreenBtnHandler {
 public:
  NpcBikeStoreBtnHandler(NpcObject* _npc, engine::UIButton* _button, std::function<void()> _onFinished);
};
// The three store buttons open their screen for the NPC's table id; the item store only for a set
// NPC. Then the talk ends.
class NpcStoreBtnHandler : public INpcBtnHandler {
 public:
  enum class Store { Hair, Stylish, Item };
  NpcStoreBtnHandler(NpcObject* _npc, engine::UIButton* _button, std::function<void()> _onFinished, Store _store)
      : INpcBtnHandler(_npc, _button, std::move(_onFinished)), store(_store) {}
  void OnButtonClicked() override;

 private:
  Store store;
};
class NpcHairStoreBtnHandler : public NpcStoreBtnHandler {
 public:
  NpcHairStoreBtnHandler(NpcObject* _npc, engine::UIButton* _button, std::function<void()> _onFinished)
      : NpcStoreBtnHandler(_npc, _button, std::move(_onFinished), Store::Hair) {}
};
class NpcStylishStoreBtnHandler : public NpcStoreBtnHandler {
 public:
  NpcStylishStoreBtnHandler(NpcObject* _npc, engine::UIButton* _button, std::function<void()> _onFinished)
      : NpcStoreBtnHandler(_npc, _button, std::move(_onFinished), Store::Stylish) {}
};
class NpcItemStoreBtnHandler : public NpcStoreBtnHandler {
 public:
  NpcItemStoreBtnHandler(NpcObject* _npc, engine::UIButton* _button, std::function<void()> _onFinished)
      : NpcStoreBtnHandler(_npc, _button, std::move(_onFinished), Store::Item) {}
};
class NpcArenaBtnHandler : public NpcScreenBtnHandler {
 public:
  NpcArenaBtnHandler(NpcObject* _npc, engine::UIButton* _button, std::function<void()> _onFinished)
      : NpcScreenBtnHandler(_npc, _button, std::move(_onFinished), "ArenaNewUI", true, false) {}
};
class NpcHunterBtnHandler : public NpcScreenBtnHandler {
 public:
  NpcHunterBtnHandler(NpcObject* _npc, engine::UIButton* _button, std::function<void()> _onFinished)
      : NpcScreenBtnHandler(_npc, _button, std::move(_onFinished), "HuntingZoneUI", true, false) {}
};
class NpcPvpLeagueBtnHandler : public NpcScreenBtnHandler {
 public:
  NpcPvpLeagueBtnHandler(NpcObject* _npc, engine::UIButton* _button, std::function<void()> _onFinished)
      : NpcScreenBtnHandler(_npc, _button, std::move(_onFinished), "PvpLeagueUI", true, false) {}
};

// What these two functions stand for is not settled: the button only ends the talk.
class NpcEvolveStoneBtnHandler : public INpcBtnHandler {
 public:
  using INpcBtnHandler::INpcBtnHandler;
  void OnButtonClicked() override;
};
class NpcGoldBtnHandler : public INpcBtnHandler {
 public:
  using INpcBtnHandler::INpcBtnHandler;
  void OnButtonClicked() override;
};

class NpcConveyBtnHandler : public INpcBtnHandler {
 public:
  NpcConveyBtnHandler(NpcObject* _npc, engine::UIButton* _button, std::function<void()> _onFinished);
  void OnButtonClicked() override;
};

// Made on the nothing button for an item gift: it takes the gift command's answer.
class NpcGetEvtItemBtnHandler : public INpcBtnHandler {
 public:
  NpcGetEvtItemBtnHandler(NpcObject* _npc, engine::UIButton* _button, std::function<void()> _onFinished);
  void OnCommandMsgHandler(const pb::MsgNpcSelectCommandRes& _res) override;

 private:
  std::uint32_t npcCfgId = 0;
};
