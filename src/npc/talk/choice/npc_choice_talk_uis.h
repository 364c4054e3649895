#pragma once
// The three small choice screens that end a hatching NPC's talk: the hatch menu (give a pet, get
// pets back, cancel), the egg menu (take the egg or not) and the fossil screen (hand the fossil
// over or not). Each blocks walking while shown; every button closes it, and all but the fossil
// screen's cancel close the talk screen too. Main thread only.
#include <cstdint>
#include <map>

#include "core/loop/loop_ports.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"

class ItemConfig;
class NpcObject;
namespace engine {
class UIButton;
}

class NpcHatchTalkUI : public TBaseUI<NpcHatchTalkUI>, public ICheckCanWalk {
 public:
  enum eNpcHatchButtonType : std::int32_t { eNHBT_Give = 0, eNHBT_Get = 1, eNHBT_Cancel = 2 };

  void OnPreClose() override;
  void OnPreOpen() override;
  void OnInitUICtrl() override;
  bool IsCanWalk() override;

  engine::UIButton* GetButton(eNpcHatchButtonType _type) const;

 private:
  // Cancel first, then get while pets are left, then give while a place is free; laid out upwards.
  void refresh();
  void onClick(eNpcHatchButtonType _type);

  std::map<eNpcHatchButtonType, engine::ObjectRef<engine::UIButton>> hatchBtnDict;
};

class NpcEggTalkUI : public TBaseUI<NpcEggTalkUI>, public ICheckCanWalk {
 public:
  void OnPreClose() override;
  void OnPreOpen() override;
  void OnInitUICtrl() override;
  bool IsCanWalk() override;

 private:
  void onYes();
  void onNo();
};

class NpcFossileTalkUI : public TBaseUI<NpcFossileTalkUI>, public ICheckCanWalk {
 public:
  enum eNpcFossileButtonType : std::int32_t { eNFBT_Give = 0, eNFBT_Cancel = 1 };

  // Opens only with both the NPC and the fossil's row.
  void ShowUI(NpcObject* _npcObject, const ItemConfig* _itemCfg);

  void OnPreClose() override;
  void OnPreOpen() override;
  void OnInitUICtrl() override;
  bool IsCanWalk() override;

 private:
  void onGive();
  void onCancel();

  // The NPC is held by object id: one removed while the screen is open is not used.
  NpcObject* liveNpc() const;
  std::uint32_t npcObjectId = 0;
  const ItemConfig* itemCfg = nullptr;
  std::map<eNpcFossileButtonType, engine::ObjectRef<engine::UIButton>> fossileBtnDict;
};
