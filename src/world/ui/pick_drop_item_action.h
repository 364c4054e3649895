#pragma once
// The presentation of a picked-up drop: the drop's pick sound (an effect), then two system tips
// one after the other ("PickDropItemTips1", "PickDropItemTips2", each with the role's name and the item's
// name). While a presentation runs the player can neither walk nor open main-scene screens.
// Overlapping pick-ups keep the hold until the latest presentation has ended. The drop-item layer
// owns one and hands it every pick-up answer; main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/loop/loop_ports.h"
#include "hotfix/adaptor/feature_interfaces/i_main_scene_ui_check.h"

// The two ids of the pick-up answer (MsgDropItemPickItemRes) that the presentation reads.
struct PickedDropItem {
  std::uint32_t dropitemid = 0;
  std::uint32_t dropItemCfgId = 0;
};

class PickDropItemAction : public ICheckCanWalk, public IMainSceneUICheck {
 public:
  // Registers with the walk checks and the main-scene screen checks.
  PickDropItemAction();
  ~PickDropItemAction() override;
  PickDropItemAction(const PickDropItemAction&) = delete;
  PickDropItemAction& operator=(const PickDropItemAction&) = delete;

  bool IsCanWalk() override { return !isPicking; }
  bool IsCanOpenMainSceneUI() override { return !isPicking; }
  bool IsPicking() const { return isPicking; }

  // Nothing for no answer, a missing drop or item row, or no local player.
  void HandleGetItem(std::optional<PickedDropItem> _res);

 private:
  void pickAction(std::uint64_t _sequence, const std::string& _role, const std::string& _itemName);
  static std::string Tip(const std::string& _key, const std::string& _role, const std::string& _item);

  bool isPicking = false;
  // Presentations started; the latest one's end clears the hold.
  std::uint64_t started = 0;
  // The tips' completions outlive nothing: they test this first.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
