/*
 * Fills one quest row from a quest and its config, and sends the player to the quest's target when
 * the go button is clicked. Init finds the controls and makes the reward cells, so it must come
 * before Refresh. Refresh may run often on the same row: texts, rewards and the row name are
 * rewritten only when they differ. Clear drops the quest and forgets the drawn rewards, so that
 * the next Refresh draws them again.
 */
#include "quest/ui/main_quest_info_widget.h"

#include <optional>
#include <string>
#include <vector>

#include "config/framework/reward_item.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "proto/rune.pb.h"
#include "quest/talk/quest_tool.h"
#include "rune/tools/rune_tool.h"
#include "ui/base_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/widget_tools.h"

using widget_tools::Child;
using widget_tools::SetActive;

namespace {

// A smaller part sorts earlier within one quest type. The steps of 1,000,000 leave room for ids
// below that; a larger id would run into the next status.
std::uint64_t StatusPart(eQuestStatus _status) {
  switch (_status) {
    case eQuestStatus::eQS_Complete: return 1'000'000;
    case eQuestStatus::eQS_InComplete: return 2'000'000;
    case eQuestStatus::eQS_Available: return 3'000'000;
    default: return 9'000'000;
  }
}

void SetRowText(engine::UILabel* _label, const std::string& _text) {
  if (_label != nullptr && _label->text() != _text) _label->SetText(_text);
}

// Returns a reference to the given optional's own string or to a static empty one, so no copy is
// made; it must not outlive the optional.
const std::string& TextOr(const std::optional<std::string>& _text) {
  static const std::string empty;
  return _text ? *_text : empty;
}

}  // namespace

// Constructor and destructor are defined here because the header only declares RewardItemWidget,
// and the unique_ptr cells need the full type to delete it.
MainQuestInfoWidget::MainQuestInfoWidget() = default;
MainQuestInfoWidget::~MainQuestInfoWidget() = default;

void MainQuestInfoWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  mainQuestSprite = Child(_parentGO, "PrefixContainer/MainSprite");
  branchSprite = Child(_parentGO, "PrefixContainer/BranchSprite");
  titleLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "MainContainer/TitleLabel");
  descLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "MainContainer/DescLabel");
  questTargetCntBar = EngineExtends::GetChildControl<engine::UIProgressBar>(_parentGO, "TitleContainer/TargetProgressBar");
  questTargetCntLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TitleContainer/TargetProgressBar/NumberLabel");
  goButton = Child(_parentGO, "ButtonContainer/GoButton");
  getButton = Child(_parentGO, "ButtonContainer/GetButton");
  doneButton = Child(_parentGO, "ButtonContainer/DoneButton");
  for (std::size_t i = 0; i < kRewardCells; ++i) {
    // Cell index 0 uses the template's ItemWidget1, and index 9 uses ItemWidget10.
    rewardGrid[i] = std::make_unique<RewardItemWidget>(Child(_parentGO, "RwdItemContainer/ScrollView/ItemWidget" + std::to_string(i + 1)), true);
  }
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "ButtonContainer/GoButton", [this] {
    // A copy, so that clearing this row while the book hides cannot change the quest passed on
    // below.
    const QuestInfoPtr quest = questInfo;
    if (BaseUI* book = UIMgr::Instance().IsContainUI("QuestInfoUI") ? UIMgr::Instance().GetUI("QuestInfoUI") : nullptr) {
      book->SetVisible(false, false);
    }
    QuestTool::GotoQuestTarget(quest);
  });
}

std::uint64_t MainQuestInfoWidget::RowName(const QuestInfo& _quest) {
  const std::uint64_t type = _quest.questCfg != nullptr ? static_cast<std::uint64_t>(_quest.questCfg->QuestType) : 0;
  const std::uint64_t id = _quest.questCfg != nullptr ? _quest.questCfg->ID : _quest.questId;
  // Type 1, in progress, id 1234 gives 100,000,000 + 2,000,000 + 1234 = 102001234. The grid sorts
  // names as text, which matches number order only while the names have the same number of digits,
  // as with types 1 to 9 and ids below 1,000,000.
  return type * 100'000'000 + StatusPart(_quest.questStatus) + id;
}

void MainQuestInfoWidget::Refresh(const QuestInfoPtr& _quest, std::int32_t) {
  // A quest without its config leaves the row showing what it had before.
  if (_quest == nullptr || _quest->questCfg == nullptr) return;
  questInfo = _quest;
  const QuestConfig& row = *_quest->questCfg;
  const bool mainLine = row.QuestType == eQuestType::eQT_MainLine;
  SetActive(mainQuestSprite.Get(), mainLine);
  SetActive(branchSprite.Get(), !mainLine);
  SetRowText(titleLabel.Get(), TextOr(row.Title));
  std::uint32_t total = 0;
  std::uint32_t done = 0;
  // Empty slots count neither as targets nor as done.
  for (const auto& slot : _quest->targetInfo) {
    if (!slot) continue;
    ++total;
    if (slot->isCompleted) ++done;
  }
  finished = false;
  engine::UIProgressBar* bar = questTargetCntBar.Get();
  const QuestTargetInfo* first = _quest->GetTargetInfo(0);
  if (first != nullptr && first->questTargetCfg != nullptr) {
    SetRowText(descLabel.Get(), TextOr(row.Content));
    if (bar != nullptr) SetActive(bar->gameObject(), true);
    const std::uint32_t need = first->questTargetCfg->TargetCount;
    std::uint32_t shownDone = done;
    std::uint32_t shownTotal = total;
    // A single target shows its own count, several show how many are completed. One target at 3 of
    // 10 gives "3/10" and a bar of 0.3; three targets with two completed give "2/3".
    if (total == 1) {
      shownDone = first->currentCount;
      shownTotal = need;
    }
    // A target count of 0 would divide by zero, so the bar is set to empty instead.
    if (bar != nullptr) bar->SetValue(shownTotal == 0 ? 0.0f : static_cast<float>(shownDone) / static_cast<float>(shownTotal));
    SetRowText(questTargetCntLabel.Get(), std::to_string(shownDone) + "/" + std::to_string(shownTotal));
    finished = first->currentCount >= need;
  } else {
    // Without a configured first target there is no progress to show: the row uses the available
    // text, hides the bar and stays unfinished.
    SetRowText(descLabel.Get(), TextOr(row.AvailableContent));
    if (bar != nullptr) {
      bar->SetValue(0.0f);
      SetActive(bar->gameObject(), false);
    }
    SetRowText(questTargetCntLabel.Get(), std::string());
  }
  SetActive(doneButton.Get(), finished);
  SetActive(goButton.Get(), !finished);
  SetActive(getButton.Get(), false);

  // The flag is needed beside the pointer: for a quest with no reward both pointers are null from
  // the start, and without the flag the cells would never be set up.
  if (!rewardsShown || shownReward != row.QuestReward.get()) {
    ShowRewards(row.QuestReward.get());
    shownReward = row.QuestReward.get();
    rewardsShown = true;
  }
  // The name holds the status, so a status change renames the row and moves it at the grid's next
  // layout.
  const std::string name = std::to_string(RowName(*_quest));
  if (engine::GameObject* go = GetGameObject(); go != nullptr && go->name() != name) SetName(name);
}

void MainQuestInfoWidget::ShowRewards(const QuestRewardConfig* _reward) {
  // Clearing first removes what a longer earlier list left in the later cells, and also sets the
  // empty frames when there is no reward.
  ClearRewards();
  if (_reward != nullptr) {
    const QuestRewardConfig& reward = *_reward;
    const std::vector<RewardItem> rewards = reward.GetRewardItemList();
    std::size_t cell = 0;
    for (; cell < rewards.size() && cell < kRewardCells; ++cell) {
      rewardGrid[cell]->ShowRewardItem(rewards[cell]);
      rewardGrid[cell]->SetVisible(true);
    }
    // The cell index now equals the list's size, so after 3 rewards the rune goes into index 3.
    // With 10 or more rewards no cell is left and the rune is not shown.
    if (rewards.size() < kRewardCells && reward.RuneId != 0) {
      if (const auto rune = RuneTool::GetMsgRuneDataByRuneId(reward.RuneId)) {
        rewardGrid[cell]->ShowRune(&*rune);
        rewardGrid[cell]->SetNumberString("1");
        rewardGrid[cell]->SetVisible(true);
      }
    }
  }
}

void MainQuestInfoWidget::ClearRewards() {
  for (std::size_t i = 0; i < kRewardCells; ++i) {
    if (!rewardGrid[i]) continue;
    rewardGrid[i]->Clear();
    // Two rewards therefore still show five frames, while ShowRewards turns on cells 6 and 7 for a
    // list of seven.
    rewardGrid[i]->SetVisible(i < kShownCells);
  }
}

void MainQuestInfoWidget::Clear() {
  questInfo = nullptr;
  ClearRewards();
  shownReward = nullptr;
  rewardsShown = false;
}
