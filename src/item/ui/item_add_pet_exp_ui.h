#pragma once
// The experience item screen: the player feeds a count of one experience item to one team pet.
// The slider's full length is the most items that still help the pet up to the player level's
// cap; OK sends one use of that count and the reply's experience fills the bar level by level
// with sounds (the full-screen show queue waits while it fills). Levels and experience from the
// reply are read only within the pet's experience table: outside it the bar ends at the reply's
// values. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "config/tables/character_config.h"
#include "config/tables/pet_config.h"
#include "core/util/event.h"
#include "engine/ui/ui_widget.h"
#include "proto/item.pb.h"
#include "proto/pet.pb.h"
#include "ui/base_ui.h"

class GuideConfig;
class PetIconWidget;

namespace engine {
class UIProgressBar;
class UISlider;
}  // namespace engine

class ItemAddPetExpUI : public TBaseUI<ItemAddPetExpUI> {
 public:
  ItemAddPetExpUI();
  ~ItemAddPetExpUI() override;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void Run() override;

  void ShowUI(std::uint32_t _petIndex, std::uint32_t _itemId);
  void ShowUseItemRes(const pb::MsgUseItemRes& _res);
  bool IsChangingExp() const { return isChangeingExp; }
  std::uint32_t getCanUseMaxItemNumber() const;
  void OnPassedGuideConfig(const GuideConfig& _guide);

  // The slider's current count (what OK would send).
  std::uint32_t GetUseCount() const;
  std::uint32_t GetPetIndex() const { return petIndex; }
  std::uint32_t GetCurLv() const { return curLv; }
  float GetCurExp() const { return curExp; }
  engine::UISlider* GetSlider() const { return useCntSlider.Get(); }
  const engine::UILabel* GetUseCntLabel() const { return useCntLabel.Get(); }
  const engine::UILabel* GetAddLabel() const { return addLabel.Get(); }
  const engine::UILabel* GetLvLabel() const { return lvLabel.Get(); }
  const engine::UILabel* GetExpLabel() const { return expLabel.Get(); }
  engine::UIProgressBar* GetExpBar() const { return expProgressBar.Get(); }
  // Experience per second of the animation's current level.
  std::uint32_t AnimationSpeed() const;

 private:
  const LevelConfig* levelTable() const;
  const CharacterConfig* playerLevelRow() const;
  // Experience a pet of the level needs for the next; none outside the table.
  std::optional<std::uint32_t> levelExp(std::uint32_t _lv) const;
  void setLvLabel(std::uint32_t _lv);
  void onSliderChange();
  void onMax();
  void onOk();
  void onClose();
  void onSetExp(float _value);
  void finishAnimation();
  static void PlaySFX(const std::string& _name);

  std::unique_ptr<PetIconWidget> petIconWidget;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> lvLabel;
  engine::ObjectRef<engine::UIProgressBar> expProgressBar;
  engine::ObjectRef<engine::UILabel> expLabel;
  engine::ObjectRef<engine::UILabel> addLabel;
  engine::ObjectRef<engine::UISlider> useCntSlider;
  engine::ObjectRef<engine::UILabel> useCntLabel;

  std::uint32_t petIndex = 0;
  std::uint32_t itemId = 0;
  std::shared_ptr<const PetConfig> petCfg;

  std::uint32_t curLv = 0;
  std::uint32_t toLv = 0;
  float curExp = 0.0f;
  std::uint32_t toExp = 0;
  std::uint32_t changeLv = 0;
  bool isChangeingExp = false;
  std::shared_ptr<const pb::MsgPetInfo> learnPet;
  std::vector<pb::MsgPetLearnSkillInfo> learnSkills;
  bool subscribed = false;
};
