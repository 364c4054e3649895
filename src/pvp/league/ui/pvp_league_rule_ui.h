#pragma once
// The league's rules as the server words them: up to ten paragraphs from the rule text (";"
// between them), with the grade block under the last one shown. The screen shows itself when a
// rule answer arrives, whoever asked; ShowUI asks. It stores the answer's rule number in the
// local save. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "core/loop/subscriptions.h"
#include "engine/core/object.h"
#include "proto/pvp_league.pb.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

class PvpLeagueRuleUI : public TBaseUI<PvpLeagueRuleUI> {
 public:
  static constexpr std::size_t kRuleLabels = 10;
  static constexpr float kGradeTop = 505.0f;
  static constexpr float kParagraphStep = 70.0f;

  PvpLeagueRuleUI();
  ~PvpLeagueRuleUI() override;

  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;

  void ShowUI();
  void OnRuleDescAction(const pb::MsgPvpLeagueRuleDescRes& _res);

  // The rule text's paragraphs: trimmed, empty ones dropped.
  static std::vector<std::string> Paragraphs(const std::string& _ruleDesc);
  // The grade block's height under that many shown paragraphs.
  static float GradeWidgetY(std::size_t _shown) { return kGradeTop - kParagraphStep * static_cast<float>(_shown); }

  engine::UILabel* GetRuleLabel(std::size_t _i) const { return _i < ruleLabelList.size() ? ruleLabelList[_i].Get() : nullptr; }
  engine::GameObject* GetGradeWidget() const { return uiGradeWidget.Get(); }

 private:
  std::vector<engine::ObjectRef<engine::UILabel>> ruleLabelList;
  engine::ObjectRef<engine::GameObject> uiGradeWidget;
  Subscriptions subscriptions;
};
