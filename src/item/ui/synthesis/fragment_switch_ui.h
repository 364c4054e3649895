#pragma once
// Turns fragments of one kind into another at a fixed ratio by a synthesis row; the piece merge
// panel opens it with the number of target fragments one synthesis needs. A switch goes only into
// a kind the player already holds. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "ui/base_ui.h"

class ItemSynthesisConfig;
class RewardItemWidget;

class FragmentSwitchUI : public TBaseUI<FragmentSwitchUI> {
 public:
  FragmentSwitchUI();
  ~FragmentSwitchUI() override;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  void Show(const ItemSynthesisConfig& _row, std::uint32_t _needToSwitchCount);
  void Refresh();
  void Judgement(std::int64_t _number);
  void OnMinus() { Judgement(static_cast<std::int64_t>(currentConvertNumber) - 1); }
  void OnAdd() { Judgement(static_cast<std::int64_t>(currentConvertNumber) + 1); }
  void OnMax() { Judgement(maxCanConvertNumber); }
  void OnConvert();

  std::uint32_t GetCurrent() const { return currentConvertNumber; }
  std::uint32_t GetMax() const { return maxCanConvertNumber; }
  const engine::UILabel* GetNumLabel() const { return numLabel.Get(); }
  const engine::UILabel* GetNeedLabel() const { return needLabel.Get(); }

 private:
  void onItemSync() { Refresh(); }
  void onSynthesis(std::uint32_t _cfgId, std::uint32_t _number);

  std::shared_ptr<const ItemSynthesisConfig> synthesisConfig;
  std::uint32_t needToSwitchCount = 0;
  std::uint32_t currentConvertNumber = 1;
  std::uint32_t maxCanConvertNumber = 1;
  std::unique_ptr<RewardItemWidget> givenWidget;
  std::unique_ptr<RewardItemWidget> receivedWidget;
  std::unique_ptr<RewardItemWidget> needWidget;
  engine::ObjectRef<engine::UILabel> givenName;
  engine::ObjectRef<engine::UILabel> receivedName;
  engine::ObjectRef<engine::UILabel> numLabel;
  engine::ObjectRef<engine::UILabel> needLabel;
};
