/*
 * Fills one achievement row and handles its buttons. Init finds the controls and wires the buttons
 * once; Refresh then clears the row and binds it to a config, which the handlers read at click
 * time. Progress and claim state decide which button shows and the object name by which the grid
 * sorts the row.
 */
#include "quest/achievement/ui/achieve_quest_info_widget.h"

#include <optional>
#include <string>
#include <vector>

#include "config/framework/reward_item.h"
#include "config/tables/achievement_config.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "proto/msg_types.h"
#include "quest/achievement/achievement_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

using widget_tools::Child;
using widget_tools::SetActive;

namespace {

const std::string& AchieveTextOr(const std::optional<std::string>& _text) {
  // Static, so that the returned reference stays valid when the optional is empty.
  static const std::string empty;
  return _text ? *_text : empty;
}

void AchieveRowText(engine::UILabel* _label, const std::string& _text) {
  if (_label != nullptr && _label->text() != _text) _label->SetText(_text);
}

std::string RowDescribe(const AchievementConfig& _cfg) {
  const std::string& format = AchieveTextOr(_cfg.Describe);
  try {
    // The order is fixed by the table texts: Progress is the first argument and Condition the
    // second.
    const FormatArg args[] = {FormatArg(_cfg.Progress), FormatArg(_cfg.Condition)};
    return StringFormatArgs(format, args);
  } catch (const std::exception&) {
    // A table text that does not fit its numbers shows as it stands.
    return format;
  }
}

}  // namespace

AchieveQuestInfoWidget::AchieveQuestInfoWidget() = default;
AchieveQuestInfoWidget::~AchieveQuestInfoWidget() = default;

// Must run before Refresh is given a config with rewards, as that uses the reward cells without a
// null test.
void AchieveQuestInfoWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  for (std::size_t i = 0; i < prefixSprites.size(); ++i) {
    prefixSprites[i] = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "PrefixContainer/BgSprite" + std::to_string(i + 1));
  }
  titleLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "MainContainer/TitleLabel");
  descLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "MainContainer/DescLabel");
  targetBar = EngineExtends::GetChildControl<engine::UIProgressBar>(_parentGO, "TitleContainer/TargetProgressBar");
  targetLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TitleContainer/TargetProgressBar/NumberLabel");
  for (std::size_t i = 0; i < kRewardCells; ++i) {
    rewardGrid[i] = std::make_unique<RewardItemWidget>(Child(_parentGO, "RwdItemContainer/ScrollView/ItemWidget" + std::to_string(i + 1)), true);
  }
  goButton = Child(_parentGO, "ButtonContainer/GoButton");
  getButton = Child(_parentGO, "ButtonContainer/GetButton");
  doneButton = Child(_parentGO, "ButtonContainer/DoneButton");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // Reads achieveConfig when clicked, so a later Refresh retargets the button without wiring it
  // again; after Clear it passes null, which GotoBtnClicked ignores.
  tools.SetButtonEvent(_parentGO, "ButtonContainer/GoButton", [this] { AchieveQuestInfoWidgetTool::GotoBtnClicked(achieveConfig); });
  tools.SetButtonEvent_MsgCallbackResumeNormal(
      _parentGO, "ButtonContainer/GetButton",
      [this] {
        // A row the client can see is not claimable sends nothing and stays usable.
        if (achieveConfig == nullptr || !AchieveQuestInfoWidgetTool::IsClaimable(*achieveConfig)) {
          UILogicToolMgr::Instance().MarkRequestRefused();
          return;
        }
        AchievementMgr::Instance().GetAchieveRewardReq(achieveConfig->ID);
      },
      MSG_ACHIEVEMENT_GET_REWARD_RES, nullptr);
}

// Puts claimable rows first, then those in progress, then taken ones. ID 12 becomes 1000012,
// 2000012 or 3000012; while IDs stay below 1,000,000 the names all have seven digits, so
// alphabetic order equals numeric order.
std::uint32_t AchieveQuestInfoWidget::RowName(const AchievementConfig& _cfg) {
  if (AchievementMgr::Instance().IsGetReward(_cfg.ID)) return _cfg.ID + 3'000'000;
  return _cfg.ID + (AchieveQuestInfoWidgetTool::IsReached(_cfg) ? 1'000'000 : 2'000'000);
}

void AchieveQuestInfoWidget::Refresh(const AchievementConfig* _cfg) {
  // Clearing first hides reward cells that the new config does not fill. With a null config the
  // row stays like this, without buttons or rewards.
  Clear();
  if (_cfg == nullptr) return;
  achieveConfig = _cfg;
  const AchievementConfig& row = *_cfg;
  AchieveRowText(titleLabel.Get(), AchieveTextOr(row.Achievement));
  AchieveRowText(descLabel.Get(), RowDescribe(row));

  std::vector<RewardItem> rewards;
  // A reward list that cannot be read costs the row only its rewards: the list stays empty and the
  // rest is still filled in.
  try {
    rewards = row.GetAchieveRwdList();
  } catch (const std::exception& e) {
    ELOG_WARN("achievement {}: {}", row.ID, e.what());
  }
  for (std::size_t i = 0; i < rewards.size() && i < kRewardCells; ++i) {
    rewardGrid[i]->ShowRewardItem(rewards[i]);
    rewardGrid[i]->SetVisible(true);
  }

  const std::uint32_t n = AchieveQuestInfoWidgetTool::GetCurFinishNumber(&row);
  AchieveRowText(targetLabel.Get(), std::to_string(n) + "/" + std::to_string(row.Progress));
  // With 3 of 10 the label reads 3/10 and the bar stands at 0.3. A Progress of 0 counts as
  // reached, since n is unsigned, so the division below never sees a zero.
  const bool reached = n >= row.Progress;
  if (engine::UIProgressBar* bar = targetBar.Get()) {
    bar->SetValue(reached || row.Progress == 0 ? 1.0f : static_cast<float>(n) / static_cast<float>(row.Progress));
  }
  const bool taken = AchievementMgr::Instance().IsGetReward(row.ID);
  // The three conditions exclude each other and cover every case, so exactly one button is
  // switched on.
  SetActive(goButton.Get(), !reached);
  SetActive(doneButton.Get(), reached && taken);
  SetActive(getButton.Get(), reached && !taken);

  const std::string name = std::to_string(RowName(row));
  // The name is what the grid sorts by, so it is set here, before the page repositions the grid,
  // and only when it differs.
  if (engine::GameObject* go = GetGameObject(); go != nullptr && go->name() != name) SetName(name);

  if (engine::UISprite* icon = prefixSprites[0].Get()) {
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(icon, AchieveTextOr(row.IconAtlas), AchieveTextOr(row.Icon));
  }
}

void AchieveQuestInfoWidget::Clear() {
  // Dropping the config also disarms the handlers: the get button refuses a null row. Labels, bar,
  // name and icon keep their last values.
  achieveConfig = nullptr;
  SetActive(goButton.Get(), false);
  SetActive(getButton.Get(), false);
  SetActive(doneButton.Get(), false);
  for (auto& cell : rewardGrid) {
    // Cells are missing until Init has run, so Clear may be called before it.
    if (!cell) continue;
    cell->Clear();
    cell->SetVisible(false);
  }
}
