#pragma once
// The skill tab of a pet screen: the up to four skills of one pet record in their slots (keyed by
// each record's slot number), a shared detail pop-up, and the skill machine and skill recall
// buttons, which act only for a team pet of the own pet screen. Made with slot switching, the
// slots can be dragged through a hot-loaded component. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "pet/ui/i_pet_info_module.h"
#include "pet/ui/skill/pet_skill_info_widget.h"
#include "pet/ui/skill/pet_skill_slot_view.h"
#include "proto/pet.pb.h"

class PetSkillWidget {
 public:
  PetSkillWidget(engine::GameObject* _parentGO, PetSkillInfoWidget* _skillInfoWidget);

  // A record without a skill row keeps the texts shown.
  void Refresh(const pb::MsgPetSkillInfo& _skill);
  void Clear();
  void SetVisible(bool _visible);
  bool IsVisible() const;
  void SetAttributeType(std::int32_t _type) { view.SetAttributeType(_type); }
  // Nothing while the slot holds no record.
  void OnClickInfoButton();

  engine::GameObject* GetParentGO() const { return parentGO.Get(); }
  const PetSkillSlotView& GetView() const { return view; }
  const std::optional<pb::MsgPetSkillInfo>& GetRecord() const { return msgSkillInfo; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  PetSkillSlotView view;
  std::optional<pb::MsgPetSkillInfo> msgSkillInfo;
  PetSkillInfoWidget* skillInfoWidget = nullptr;
};

class PetSkillInfoModule : public IPetInfoModule {
 public:
  static constexpr std::uint32_t kSlotCount = 4;
  static constexpr const char* kDragComponent = "PetSkillDragDropItem";

  PetSkillInfoModule(engine::GameObject* _parentGO, bool _isSwitchSkillable);
  ~PetSkillInfoModule() override;

  void OnPreOpen() override;
  void Refresh(std::shared_ptr<const pb::MsgPetInfo> _petInfo) override;
  void Clear() override;
  void OnSystemFunctionUpdateAction() override;

  void OnClickSkillMachineButton();
  void OnClickSkillRecallButton();

  PetSkillInfoWidget* GetSkillInfoWidget() const { return skillInfoWidget.get(); }
  PetSkillWidget* GetSlot(std::int32_t _slot) const;
  engine::GameObject* GetSkillMachineButton() const { return skillMachineButton.Get(); }
  engine::GameObject* GetSkillRecallButton() const { return skillRecallButton.Get(); }
  engine::GameObject* GetRecallSelect() const { return skillRecallSelectGO.Get(); }
  engine::GameObject* GetRecallUnSelect() const { return skillRecallUnSelectGO.Get(); }
  engine::UILabel* GetRecallConditionLabel() const { return skillRecallConditionLabel.Get(); }

 private:
  static std::string RecallReminder();
  // Whether the own pet screen shows a team pet.
  static bool IsOwnTeamPetShown();

  engine::ObjectRef<engine::GameObject> skillMachineButton;
  engine::ObjectRef<engine::GameObject> skillRecallButton;
  engine::ObjectRef<engine::GameObject> skillRecallSelectGO;
  engine::ObjectRef<engine::GameObject> skillRecallUnSelectGO;
  engine::ObjectRef<engine::UILabel> skillRecallConditionLabel;
  std::unique_ptr<PetSkillInfoWidget> skillInfoWidget;
  std::map<std::int32_t, std::unique_ptr<PetSkillWidget>> skillWidgetDict;
};
