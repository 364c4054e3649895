#pragma once
// The screen on which the player places a new skill: replace one of the pet's four skills or give
// the new one up. The choice goes to the caller's select action (pet, index, new skill, replaced
// skill), where index is the replaced record's own slot (1 to 4), a free slot's number, or 0 for
// giving up; the finished action runs 0.2 s later, once. Opened through the main scene's queue at
// the lowest priority. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "pet/ui/skill/pet_skill_info_widget.h"
#include "pet/ui/skill/pet_skill_slot_view.h"
#include "proto/pet.pb.h"
#include "ui/base_ui.h"

class LearnSkillWidget {
 public:
  using SelectAction = std::function<void(std::uint32_t, std::uint32_t)>;

  // A null action makes a widget that chooses nothing (the new skill's).
  LearnSkillWidget(engine::GameObject* _parentGO, std::uint32_t _unIndex, SelectAction _onSelectSkillAction,
                   PetSkillInfoWidget* _skillInfoWidget);

  void Refresh(const SkillConfig& _row, std::uint32_t _curentPP, std::uint32_t _maxPP);
  // A record without a skill row keeps the texts shown.
  void Refresh(const pb::MsgPetSkillInfo& _skill);
  void Clear();
  void SetAttributeType(std::int32_t _type);
  void SetVisible(bool _visible);
  // The slot's choice: a free slot at once, a held skill after the player confirms.
  void OnClick();

  std::uint32_t GetSkillId() const { return skillId; }
  std::uint32_t GetIndex() const { return unIndex; }
  const std::optional<pb::MsgPetSkillInfo>& GetRecord() const { return fieldPetSkillInfo; }
  const PetSkillSlotView& GetView() const { return view; }
  engine::GameObject* GetParentGO() const { return parentGO.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  PetSkillSlotView view;
  engine::ObjectRef<engine::UISprite> bgSprite;
  std::optional<pb::MsgPetSkillInfo> fieldPetSkillInfo;
  std::uint32_t skillId = 0;
  std::uint32_t unIndex = 0;
  SelectAction onSelectSkillAction;
  PetSkillInfoWidget* skillInfoWidget = nullptr;
};

class LearnSkillUI : public TBaseUI<LearnSkillUI> {
 public:
  using SelectAction = std::function<void(std::uint64_t, std::uint32_t, std::uint32_t, std::uint32_t)>;
  static constexpr std::size_t kSlotCount = 4;
  static constexpr float kFinishDelay = 0.2f;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  std::int32_t GetOpenPrority() override { return -100; }

  // By pet id: false (nothing shown) when the record's skill row is missing or the pet is not in
  // the team.
  bool Show(std::uint64_t _petId, const pb::MsgPetLearnSkillInfo* _info, std::function<void()> _onFinished,
            SelectAction _onSelect);
  // False (nothing shown) for no pet, or a missing skill or species row.
  bool Show(const pb::MsgPetInfo* _petInfo, std::uint32_t _newSkillId, std::function<void()> _onFinished,
            SelectAction _onSelect);
  void onSelectSkill(std::uint32_t _index, std::uint32_t _replacedSkillId);
  void OnGiveUpClicked();
  void OnItemSyncAction();
  void OnTeamPetInfoSyncAction();

  PetSkillInfoWidget* GetPetSkillInfoWidget() const { return skillInfoWidget.get(); }
  LearnSkillWidget* GetNewSkillWidget() const { return newSkillWidget.get(); }
  LearnSkillWidget* GetSlotWidget(std::size_t _k) const { return petSkillWidgetList.at(_k - 1).get(); }
  const pb::MsgPetInfo* GetPetInfo() const { return petInfo ? &*petInfo : nullptr; }
  std::uint32_t GetNewSkillId() const { return newSkillId; }

 private:
  void fillSlots();

  engine::ObjectRef<engine::UILabel> petLabel;
  engine::ObjectRef<engine::UILabel> descLabel;
  std::unique_ptr<PetSkillInfoWidget> skillInfoWidget;
  std::unique_ptr<LearnSkillWidget> newSkillWidget;
  std::array<std::unique_ptr<LearnSkillWidget>, kSlotCount> petSkillWidgetList;
  std::optional<pb::MsgPetInfo> petInfo;
  std::uint32_t newSkillId = 0;
  std::function<void()> onHandleFinishedAction;
  SelectAction onSelectSkillAction;
};
