#pragma once
// The function buttons of the NPC talk screen: fourteen slots "Button1".."Button14", the cancel
// button "NoButton" and the nothing button "NoThingButton". It answers the talk response (an
// injector's item, an item gift, or the NPC's lines with one handler per function flag on its
// fixed slot), tells its handlers of every NPC command answer, and refuses battles while
// handlers are offered. Handlers that leave the list are detached at once and destroyed on the
// next frame, so one may end the talk from inside its own call. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "hotfix/adaptor/feature_interfaces/i_check_can_fight.h"
#include "proto/npc.pb.h"
#include "ui/dialog/i_npc_btn_handler.h"

class NpcObject;
class NpcTalkContent;
namespace engine {
class GameObject;
class UIButton;
}  // namespace engine

class NpcTalkButtonContainer : public ICheckCanFight {
 public:
  static constexpr std::size_t kSlotCount = 14;
  static constexpr float kButtonX = -212.0f;
  static constexpr float kButtonY = 254.0f;
  static constexpr float kButtonStep = 130.0f;

  // The slot (1 to 14) of a function flag's button; none for a flag without a button.
  static std::optional<std::uint32_t> SlotOfFlag(std::uint32_t _flag);
  // The local position of the button made for entry _index of the response's flags.
  static engine::Vector3 ButtonPosition(std::size_t _index) {
    return {kButtonX, kButtonY + kButtonStep * static_cast<float>(_index), 0.0f};
  }

  NpcTalkButtonContainer(engine::GameObject* _parentGO, std::function<void()> _onFinishedAction);
  ~NpcTalkButtonContainer() override;
  NpcTalkButtonContainer(const NpcTalkButtonContainer&) = delete;
  NpcTalkButtonContainer& operator=(const NpcTalkButtonContainer&) = delete;

  void Init();
  void Release();
  // Hides the fourteen slots and the cancel button.
  void Clear();
  void ClearBtnHandler();
  void OnTalkContentFiniedCheck(bool _isTypeFinished, NpcTalkContent& _content);
  bool IsCanFight() override { return npcBtnHandlerList.empty(); }
  void onNpcTalkedAction(std::uint32_t _npcId, const pb::MsgNpcTalkRes& _res);
  void onNpcCommandResAction(const pb::MsgNpcSelectCommandRes& _res);

  const std::vector<std::shared_ptr<INpcBtnHandler>>& GetHandlers() const { return npcBtnHandlerList; }
  engine::UIButton* GetSlotButton(std::uint32_t _slot) const;
  engine::UIButton* GetCancelButton() const { return cancelButton.Get(); }
  engine::UIButton* GetNothingButton() const { return nothingButton.Get(); }

 private:
  void getNpcBtnHandler(NpcObject* _npc, const pb::MsgNpcTalkRes& _res);
  // Rebinds the handler's button through a weak hold, so a click that ends the talk keeps the
  // handler alive until the click returns.
  void Adopt(std::shared_ptr<INpcBtnHandler> _handler);
  void onCancel();

  engine::ObjectRef<engine::GameObject> parentGO;
  std::array<engine::ObjectRef<engine::UIButton>, kSlotCount> commandBtnList;
  engine::ObjectRef<engine::UIButton> cancelButton;
  engine::ObjectRef<engine::UIButton> nothingButton;
  std::vector<std::shared_ptr<INpcBtnHandler>> npcBtnHandlerList;
  std::function<void()> onFinishedAction;
  bool subscribed = false;
};
