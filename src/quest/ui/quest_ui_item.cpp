/*
 * Fills the tracker line from a quest record and turns a tap into a walk. Refresh keeps the record
 * it was given, and OnClick later works from that same record. The count depends on how many
 * targets the quest has, and hand-in targets get a second number for what the player already
 * holds. Missing labels are tolerated, so a prefab without one of them still shows the rest.
 */
#include "quest/ui/quest_ui_item.h"

#include <cstdint>
#include <vector>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "item/manager/item_mgr.h"
#include "quest/talk/quest_hand_in_tools.h"
#include "quest/talk/quest_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {

// Scales 0 to 255 down to 0 to 1 with full opacity, so 252 becomes about 0.988.
engine::Color Of255(const float (&_rgb)[3]) { return {_rgb[0] / 255.0f, _rgb[1] / 255.0f, _rgb[2] / 255.0f, 1.0f}; }

void SetLineText(engine::UILabel* _label, const std::string& _text) {
  if (_label != nullptr) _label->SetText(_text);
}

}  // namespace

void QuestUIItem::Init(engine::GameObject* _parentGO) {
  ITableItemValue::Init(_parentGO);
  questTypeLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "QuestTypeLabel");
  titleLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TitleLabel");
  questLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "QuestLabel");
  numberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "QuestLabel/NumberLabel");
  lockObject = widget_tools::Child(_parentGO, "LockObject");
  // The empty path puts the click on the line's own object.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] { OnClick(); });
}

void QuestUIItem::Refresh(const QuestInfoPtr& _quest, bool) {
  // Stored before the check, so refreshing with null leaves the texts but makes taps do nothing.
  questInfo = _quest;
  if (_quest == nullptr || _quest->questCfg == nullptr) return;
  const QuestConfig& row = *_quest->questCfg;
  widget_tools::SetActive(lockObject.Get(), _quest->questStatus == eQuestStatus::eQS_Unavailable);
  const auto type = static_cast<std::uint32_t>(row.QuestType);
  if (engine::UILabel* label = questTypeLabel.Get()) {
    label->SetText(StringFormat("【{0}】", MsgCfgTool::GetMsgCfgFormat("QuestType" + std::to_string(type))));
    if (row.QuestType == eQuestType::eQT_Branch) label->color = Of255(kBranchColor);
    if (row.QuestType == eQuestType::eQT_MainLine) label->color = Of255(kMainLineColor);
    if (engine::UILabel* title = titleLabel.Get()) title->color = label->color;
  }
  SetLineText(titleLabel.Get(), row.Title.value_or(std::string()));
  // The quest's own slots, up to the first empty one.
  std::uint32_t total = 0;
  std::uint32_t done = 0;
  // A gap ends the count. With slots filled, empty, filled, total is 1 and the line shows the
  // first target's own progress.
  for (const auto& slot : _quest->targetInfo) {
    if (!slot) break;
    ++total;
    if (slot->isCompleted) ++done;
  }
  // Blanked first, because the early return below would otherwise leave the previous quest's count
  // on the line.
  SetLineText(numberLabel.Get(), std::string());
  const QuestTargetInfo* first = _quest->GetTargetInfo(0);
  // No first target means the quest is not taken yet, so the text for available quests is shown
  // without a count.
  if (first == nullptr || first->questTargetCfg == nullptr) {
    SetLineText(questLabel.Get(), row.AvailableContent.value_or(std::string()));
    return;
  }
  SetLineText(questLabel.Get(), row.Content.value_or(std::string()));
  const QuestTargetConfig& target = *first->questTargetCfg;
  engine::UILabel* number = numberLabel.Get();
  if (number == nullptr) return;
  // A single target shows its own progress, such as (0/2) for none of two pets. Several targets
  // show how many are finished, such as (1/3).
  if (total == 1) {
    number->SetText(StringFormat("({0}/{1})", first->currentCount, target.TargetCount));
  } else {
    number->SetText(StringFormat("({0}/{1})", done, total));
  }
  // Adds a held amount behind the count: (2/5) with three of the item in the bag becomes (2/5)(3).
  // The first slot's type decides, also when there are several targets.
  const auto append = [number](std::uint32_t _count) { number->SetText(StringFormat("{0}({1})", number->text(), _count)); };
  if (QuestPetTool::IsGiveNpcPetQuestTargetType(target.TargetType)) append(QuestPetTool::GetFinshGiveNpcPetCatchQuestCnt(*_quest));
  if (QuestRuneTool::IsGiveNpcRuneQuestTargetType(target.TargetType)) append(QuestRuneTool::GetRuneNumber(&target));
  if (QuestEggTool::IsGiveNpcEggQuestTargetType(target.TargetType)) append(QuestEggTool::GetFinshGiveNpcEggCatchQuestCnt(*_quest));
  if (target.TargetType == eQuestTargetType::eQTT_GiveNpcItem) append(ItemMgr::Instance().GetItemNumber(target.Param2));
}

void QuestUIItem::Clear() {
  for (auto* label : {questTypeLabel.Get(), titleLabel.Get(), questLabel.Get(), numberLabel.Get()}) SetLineText(label, std::string());
}

void QuestUIItem::OnClick() {
  // The status is read at the tap, so a change to the shared record since the last Refresh counts.
  if (questInfo == nullptr || questInfo->questStatus == eQuestStatus::eQS_Unavailable) return;
  QuestTool::GotoQuestTarget(questInfo);
}

// Joins type, title, objective and count in that order, with nothing between them.
std::string QuestUIItem::GetText() const {
  std::string out;
  for (auto* label : {questTypeLabel.Get(), titleLabel.Get(), questLabel.Get(), numberLabel.Get()}) {
    if (label != nullptr) out += label->text();
  }
  return out;
}
