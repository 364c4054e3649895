#pragma once
// The skill picker of a skill item: a pet's four skills (outside battle from its record, in battle
// from its battle record); a tap on one asks the handler of the item in use whether it may take
// the item and, when it may, hands the skill's slot (counted from 1) to the caller and closes.
// Every Show forgets both kinds of record first, so a tap never acts on a skill of an earlier
// pet or battle. Lives with the item-use flow, whose handlers it asks. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "proto/fight.pb.h"
#include "proto/pet.pb.h"
#include "ui/base_ui.h"

class PetInfo;

class SkillItemUseWidget {
 public:
  void Init(engine::GameObject* _parentGO, std::function<void(std::uint32_t)> _onSlot);
  void Refresh(const pb::MsgPetSkillInfo& _skill);
  void Refresh(const pb::FightPetSkill& _skill);
  // Both records and every label emptied.
  void Clear();
  void SetVisible(bool _visible);
  void OnClick();

  engine::GameObject* GetParentGO() const { return parentGO.Get(); }
  const engine::UILabel* GetNameLabel() const { return skillNameLabel.Get(); }
  const engine::UILabel* GetPPNumberLabel() const { return ppNumberLabel.Get(); }

 private:
  void Show(std::uint32_t _skillId, std::uint32_t _curentPP, std::uint32_t _maxPP);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> skillBgSprite;
  engine::ObjectRef<engine::UILabel> skillNameLabel;
  engine::ObjectRef<engine::UILabel> skillAttrLabel;
  engine::ObjectRef<engine::UILabel> ppNumberLabel;
  std::optional<pb::MsgPetSkillInfo> fieldPetSkillInfo;
  std::optional<pb::FightPetSkill> fightPetSkillInfo;
  std::function<void(std::uint32_t)> onSlot;
};

class SkillItemUseUI : public TBaseUI<SkillItemUseUI> {
 public:
  static constexpr std::size_t kSkillCount = 4;

  void OnInitUICtrl() override;
  void OnPreClose() override;

  // Outside battle: the record's skills. Nothing without a record or an action.
  void Show(const pb::MsgPetInfo* _petInfo, std::function<void(std::uint32_t)> _skillSelectAction);
  // In battle: the battle record's skills.
  void Show(const PetInfo* _petInfo, std::function<void(std::uint32_t)> _skillSelectAction);

  SkillItemUseWidget& GetWidget(std::size_t _i) { return skillItemList.at(_i); }

 private:
  bool Prepare(bool _hasRecord, std::function<void(std::uint32_t)>& _action);
  void onSkillSelect(std::uint32_t _slot);

  std::array<SkillItemUseWidget, kSkillCount> skillItemList;
  std::function<void(std::uint32_t)> skillSelectAction;
};
