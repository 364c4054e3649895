#pragma once
// The cross league's rule text: the server's text cut at ";" into up to eight paragraphs. Opening
// asks the server; the screen shows when the answer comes, whoever asked, since it follows the
// cross manager's rule answers for as long as it is set up. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "core/loop/subscriptions.h"
#include "engine/core/object.h"
#include "mainui/hud/main_icon_types.h"
#include "proto/cross_pvp_league.pb.h"
#include "ui/base_ui.h"

namespace engine {
class UILabel;
}  // namespace engine

class CrossServRuleUI : public TBaseUI<CrossServRuleUI>, public IShowByTabUI {
 public:
  static constexpr std::size_t kLabelCount = 8;

  CrossServRuleUI();
  ~CrossServRuleUI() override;
  void ShowUI();
  // Opened by name from the cross league's screens; there is one page.
  void ShowUIByTabType(std::int32_t /*_tab*/) override { ShowUI(); }
  void OnRuleDescAction(const pb::MsgCrossPvpLeagueRuleDescRes& _res);
  // The paragraphs of a rule text: cut at ";", trimmed, empty ones dropped.
  static std::vector<std::string> Paragraphs(const std::string& _ruleDesc);
  const std::vector<engine::ObjectRef<engine::UILabel>>& GetRuleLabels() const { return ruleLabelList; }

  void Init() override;
  void OnPreOpen() override;
  void OnInitUICtrl() override;
  void Release() override;

 private:
  void unsubscribe();

  std::vector<engine::ObjectRef<engine::UILabel>> ruleLabelList;
  Subscriptions subscriptions;
};
