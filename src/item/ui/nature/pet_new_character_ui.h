#pragma once
// The nature screen: 24 nature buttons with the stats text of the highlighted one, a cost panel
// (gold and one material pet of the wash row's rank, picked in the shared pet picker) and the draw
// button. The server draws (107650/107651); the highlight spins to the drawn nature 0.05 s a
// step, then the player keeps it or the old one (107652/107653). Nature 25 has no button: a
// drawn 25 ends the spin with no button highlighted. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "net/net_msg_action.h"
#include "hotfix/adaptor/feature_interfaces/i_common_pet_selector.h"
#include "proto/pet.pb.h"
#include "ui/base_ui.h"
#include "ui/widgets/switch_around_tool.h"

class PetWashCharacterConfig;
class PetIconWidget;
class RewardItemWidget;

enum class PetNewCharacterSelectUseType : std::uint32_t {
  ePNCSUT_Item = 1,
  ePNCSUT_GoldAndPet = 2,
};

// The pet the screen works on and its place, read from the pet screen unless a test sets it.
struct PetNewCharacterTarget {
  std::shared_ptr<pb::MsgPetInfo> pet;
  std::uint32_t container = 0;
  std::uint32_t index = 0;
};

class PetNewCharacterPetSelector final : public ICommonPetSelector {
 public:
  std::optional<std::string> GetParentGOName() override { return std::string("Single"); }
  void InitContainer(engine::GameObject* _parentGO) override;
  void RefreshContainer(const std::vector<std::uint64_t>& _petIds, bool _isReposition) override;
  bool Fliter(const pb::MsgPetInfo& _petInfo) override;
  bool IsForbid(const pb::MsgPetInfo& _petInfo) override;
  bool OnAdd(std::vector<std::uint64_t>& _petIds, const pb::MsgPetInfo& _petInfo) override;
  bool OnRemove(std::vector<std::uint64_t>& _petIds, const pb::MsgPetInfo& _petInfo) override;
  void Clear() override {}
  void OnPreOpen() override;
  void OnPreClose() override;

  std::shared_ptr<pb::MsgPetInfo> SelectedPetInfo;
  std::int32_t NeedRank = 0;
  std::uint64_t SelfPetObjId = 0;
  std::function<void(std::shared_ptr<pb::MsgPetInfo>)> onSelect;
  // Closes the picker (the shared picker by default).
  std::function<void()> closePicker;

 private:
  bool RankFits(const pb::MsgPetInfo& _petInfo) const;
  engine::ObjectRef<engine::GameObject> panel;
  engine::ObjectRef<engine::UILabel> titleLabel;
  engine::ObjectRef<engine::UILabel> tipLabel;
  std::unique_ptr<PetIconWidget> petIconWidget;
  engine::ObjectRef<engine::UIButton> confirmButton;
};

class PetNewCharacterSelectItem {
 public:
  PetNewCharacterSelectItem(engine::GameObject* _root, std::function<PetNewCharacterTarget()> _target);
  ~PetNewCharacterSelectItem();
  PetNewCharacterSelectItem(const PetNewCharacterSelectItem&) = delete;
  PetNewCharacterSelectItem& operator=(const PetNewCharacterSelectItem&) = delete;

  bool CanUse();
  void AutoSelect();
  void Refresh();
  pb::MsgPetPosInfo SelectPetPos() const;
  PetNewCharacterSelectUseType UseType = PetNewCharacterSelectUseType::ePNCSUT_GoldAndPet;
  void showPetSelect();
  void onSelect(std::shared_ptr<pb::MsgPetInfo> _pet);

  std::uint32_t GetGoldRequire() const { return goldRequire; }
  const std::shared_ptr<pb::MsgPetInfo>& GetSelectPetInfo() const { return selectPetInfo; }
  PetNewCharacterPetSelector& GetSelector() { return petSelector; }
  // Opens the shared picker with the selector (the shared picker by default).
  std::function<void(ICommonPetSelector*)> openPicker;

 private:
  engine::ObjectRef<engine::GameObject> root;
  std::function<PetNewCharacterTarget()> target;
  std::unique_ptr<RewardItemWidget> goldWidget;
  std::unique_ptr<PetIconWidget> petIconWidget;
  engine::ObjectRef<engine::GameObject> addSprite;
  engine::ObjectRef<engine::GameObject> maskSprite;
  engine::ObjectRef<engine::UISprite> rankSprite;
  std::uint32_t itemId = 0;
  std::uint32_t goldRequire = 0;
  const PetWashCharacterConfig* washCfg = nullptr;
  std::shared_ptr<pb::MsgPetInfo> selectPetInfo;
  PetNewCharacterPetSelector petSelector;
};

class PetNewCharacterUI : public TBaseUI<PetNewCharacterUI> {
 public:
  static constexpr std::uint32_t kButtons = 24;
  static constexpr float kSpinStep = 0.05f;

  class CharacterButton final : public ISwitchObject {
   public:
    CharacterButton(PetNewCharacterUI& _ui, engine::GameObject* _go, std::uint32_t _id);
    void OnSwitchIn() override { PerformClick(); }
    void OnSwitchOut() override {}
    void PerformClick();
    void SetHighlight(bool _on);
    std::uint32_t CharacteristicsId = 0;
    bool IsHighlighted() const;

   private:
    PetNewCharacterUI& ui;
    engine::ObjectRef<engine::UIButton> button;
    engine::ObjectRef<engine::GameObject> selectSprite;
    engine::ObjectRef<engine::GameObject> highlightSprite;
  };

  // The buttons a spin switches in, from the one after `current` to `target` (1 to 24 each); a
  // target outside the buttons (nature 25) runs one lap back to `current`.
  static std::vector<std::uint32_t> SpinSteps(std::uint32_t _current, std::uint32_t _target);

  void ShowUI(std::uint32_t _characteristicsId);
  void onChareacterButtonClick(std::uint32_t _id);
  bool CanClick() const;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  // Read at every use; the pet screen's pet by default.
  std::function<PetNewCharacterTarget()> target;

  std::uint32_t HighlightedId() const;
  bool IsSpinning() const { return spinning; }
  bool IsReplaceGroupShown() const;
  PetNewCharacterSelectItem* GetSelectItem() const { return selectItem.get(); }
  engine::UILabel* GetDetailLabel() const { return detailLabel.Get(); }
  engine::UILabel* GetNewLabel() const { return newCharacterisiticLabel.Get(); }
  engine::GameObject* GetSucceedContainer() const { return succeedContainer.Get(); }

 private:
  PetNewCharacterTarget Target() const;
  void OnWash();
  void OnDrawRes(NetMsgData _data);
  void OnReplaceRes(NetMsgData _data);
  void SendChoice(bool _isReplace);
  void OnClose();
  void ShowDrawGroup(bool _draw);
  void SetDecideButtons(bool _enabled);
  std::string StatsText(std::uint32_t _id) const;

  std::vector<std::shared_ptr<CharacterButton>> characterButtons;
  CharacterButton* lastClickCharacterButton = nullptr;
  std::unique_ptr<PetNewCharacterSelectItem> selectItem;
  engine::ObjectRef<engine::UILabel> detailLabel;
  engine::ObjectRef<engine::UILabel> petDetailLabel;
  engine::ObjectRef<engine::UIButton> washButton;
  engine::ObjectRef<engine::UIButton> replaceButton;
  engine::ObjectRef<engine::UIButton> cancelButton;
  engine::ObjectRef<engine::UIButton> closeButton;
  engine::ObjectRef<engine::GameObject> possess;
  engine::ObjectRef<engine::GameObject> selectItemGO;
  engine::ObjectRef<engine::GameObject> succeedContainer;
  engine::ObjectRef<engine::UILabel> oldCharacterisiticLabel;
  engine::ObjectRef<engine::UILabel> newCharacterisiticLabel;
  engine::RoutineHandle spin;
  bool spinning = false;
  std::uint64_t itemSync = 0;
};
