#pragma once
// The hatch screen: the pets of the two hatch places, why the pair cannot breed, and the
// take-back of the selected place's pet for gold. It refreshes when it opens, not on later hatch
// messages. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "proto/pet.pb.h"
#include "ui/base_ui.h"

// One hatch place's panel.
class HatchPetPetContainer {
 public:
  HatchPetPetContainer(engine::GameObject* _parentGO, std::uint32_t _hatchPos, std::function<void(std::uint32_t)> _onClickAction);
  HatchPetPetContainer(const HatchPetPetContainer&) = delete;
  HatchPetPetContainer& operator=(const HatchPetPetContainer&) = delete;

  // The other pet may be none; a pet without a species row leaves the panel cleared.
  void Refresh(const pb::MsgPetInfo& _pet, const pb::MsgPetInfo* _otherPet);
  void Clear();
  void SetSelected(bool _selected);
  bool IsSelected() const;
  const pb::MsgPetInfo* GetPetInfo() const { return petInfo.get(); }
  // The background sprite's name ("" before any tint).
  std::string GetBgSpriteName() const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<PetIconWidget> petIconWidget;
  engine::ObjectRef<engine::UILabel> petNameLabel;
  engine::ObjectRef<engine::GameObject> selectMarkSprite;
  std::shared_ptr<pb::MsgPetInfo> petInfo;
  std::uint32_t hatchPos = 0;
  std::vector<engine::ObjectRef<engine::UISprite>> bgSpriteList;
  std::function<void(std::uint32_t)> onClickAction;
};

class HatchPetUI : public TBaseUI<HatchPetUI> {
 public:
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void ShowUI();

  void refresh();
  void onSelectPetAction(std::uint32_t _hatchPos);
  // The take-back button's press.
  void OnGetPet();

  std::uint32_t GetHatchPetPos() const { return hatchPetPos; }
  HatchPetPetContainer* GetLeft() const { return leftPetContainer.get(); }
  HatchPetPetContainer* GetRight() const { return rightPetContainer.get(); }

 private:
  engine::ObjectRef<engine::UILabel> contentLabel;
  engine::ObjectRef<engine::UILabel> warningLabel;
  engine::ObjectRef<engine::UILabel> costGoldLabel;
  std::unique_ptr<HatchPetPetContainer> leftPetContainer;
  std::unique_ptr<HatchPetPetContainer> rightPetContainer;
  std::uint32_t hatchPetPos = 0;
};
