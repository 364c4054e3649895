/*
 * Lets the player convert many pets at once and previews what they will yield. Refresh turns the
 * selected pets into item counts, draws one grid cell per item, and sums the counts by item rank
 * for the day's limit labels and the tip. IsForbid and IsCanAdd apply the same three conditions,
 * one to grey a cell and the other to explain a refused tap. OnConvert makes the last checks and
 * sends the request.
 */
#include "pet/ui/convert/pet_new_convert_batch_container.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_train_config.h"
#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/log/log.h"
#include "pet/manager/pet_mgr.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "ui/dialog/common_rule_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

PetNewConvertBatchContainer::PetNewConvertBatchContainer(engine::GameObject* _parentGO,
                                                         const std::vector<std::uint64_t>& _selected,
                                                         std::function<void()> _onSent)
    : IPetNewConvertContainer(_parentGO, _selected), onSent(std::move(_onSent)) {
  auto* grid = EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "TopContainer/NewScrollView/Grid");
  engine::GameObject* cell = EngineExtends::FindChildWithPath(_parentGO, "TopContainer/NewScrollView/RwdItemWidget");
  if (grid != nullptr && cell != nullptr) {
    // Cells are sorted by object name, which is why Refresh gives them zero-padded names.
    itemGrid = std::make_unique<ItemGrid>(grid, cell, engine::UISorting::Alphabetic);
  } else {
    ELOG_WARN("PetNewConvertBatchContainer: no TopContainer/NewScrollView/Grid or cell template");
  }
  for (std::int32_t r = 1; r <= kRanks; ++r) {
    // Rank r is kept at index r - 1.
    rankLimitLabels[r - 1] =
        EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "BgContainer/Rank" + std::to_string(r) + "Limit/Label");
  }
  tipLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "BgContainer/TipLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // The handler uses this container, so the container has to last as long as the button can be
  // pressed.
  tools.SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "DownContainer/ConverButton", [this] { OnConvert(); },
                                               MSG_PETTRAIN_PETEXCHANGEITEM_RES, {});
  tools.SetButtonEvent(_parentGO, "BgContainer/TipButton", [] { CommonRuleUI::Instance()->ShowUI(eRuleUIType::PetRelease); });
}

engine::UILabel* PetNewConvertBatchContainer::GetRankLimitLabel(std::int32_t _rank) const {
  // A rank outside 1 to 5 gives null instead of reading past the array.
  return _rank >= 1 && _rank <= kRanks ? rankLimitLabels[_rank - 1].Get() : nullptr;
}

bool PetNewConvertBatchContainer::IsTeamPet(std::uint64_t _petObjId) {
  return PetMgr::Instance().GetTeamPetInfoByPetId(_petObjId) != nullptr;
}

bool PetNewConvertBatchContainer::Fliter(const pb::MsgPetInfo&, const PetConfig&) const { return true; }

// Keep these conditions in step with IsCanAdd, or a greyed pet could be chosen or a normal one
// refused.
bool PetNewConvertBatchContainer::IsForbid(const pb::MsgPetInfo& _petInfo, const PetConfig&) const {
  return _petInfo.islock() || PetMgr::Instance().IsCanDeletePet(_petInfo.petobjid()) != ePCDT_None ||
         IsTeamPet(_petInfo.petobjid());
}

// The first condition that applies picks the message, so a locked team pet is reported as locked.
bool PetNewConvertBatchContainer::IsCanAdd(const pb::MsgPetInfo& _petInfo) const {
  if (RefuseByDeleteCheck(_petInfo)) return false;
  if (_petInfo.islock()) return Refuse("PetNewCharacterPetSelector_0", nullptr);
  if (IsTeamPet(_petInfo.petobjid())) return Refuse("FixPetNewConvertBatchContainer_1", nullptr);
  return true;
}

// Works in three passes: count the items, draw the cells while summing by rank, then write the
// labels from those sums.
void PetNewConvertBatchContainer::Refresh(bool _reposition) {
  PetMgr& pets = PetMgr::Instance();
  std::vector<std::pair<std::uint32_t, std::uint32_t>> yields;  // item id and count, first seen first
  for (const std::uint64_t id : selectedPetObjIds) {
    auto pet = pets.GetTeamPetInfoByPetId(id);
    if (pet == nullptr) pet = pets.GetBagPetInfoByPetId(id);
    if (pet == nullptr) {
      ELOG_INFO("PetNewConvertBatchContainer: pet {} is no longer held; left out", id);
      continue;
    }
    // Such pets add nothing to the preview, and neither does a species without a row or without an
    // exchange item.
    if (pet->isegg() || pet->getsign() == 1) continue;
    const PetConfig* species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet->petcfgid()));
    const std::uint32_t item = species != nullptr ? PetTrainItemConfigTool::GetExchangeItemId(*species) : 0;
    if (item == 0) continue;
    // A linear search keeps the items in the order first met, and that order decides which cell
    // each one gets.
    auto it = std::find_if(yields.begin(), yields.end(), [item](const auto& y) { return y.first == item; });
    if (it == yields.end()) {
      yields.emplace_back(item, 1);
    } else {
      ++it->second;
    }
  }
  rankCountDict.clear();
  if (itemGrid) {
    std::vector<std::uint32_t> keys;
    for (std::uint32_t k = 0; k < yields.size(); ++k) {
      const auto [item, count] = yields[k];
      // Cells are keyed by position, not by item, so an existing cell is reused for whatever item
      // now stands there.
      ConvertItemWidget* cell = itemGrid->GetValue(k);
      if (cell == nullptr) cell = itemGrid->Add(k, std::make_unique<ConvertItemWidget>());
      const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(item);
      const std::int32_t rank = row != nullptr ? static_cast<std::int32_t>(row->Rank) : 0;
      if (cell != nullptr) {
        cell->Refresh(item, std::to_string(count));
        // Higher ranks get smaller numbers: rank 5 with Param2 90 gives 90, rank 3 with Param2 7
        // gives 207, and an item without a row starts at 500. Ranks stay apart as long as Param2
        // is below 100.
        const std::uint32_t order =
            static_cast<std::uint32_t>(5 - rank) * 100u + (row != nullptr ? static_cast<std::uint32_t>(row->Param2) : 0u);
        // The padding makes text order agree with number order: "000090" comes before "000207",
        // while "90" would come after "207".
        cell->SetName(StringFormat("{0:000000}", order));
      }
      // Added up because several items can share a rank. Items without a row land under rank 0,
      // which the label loop does not read.
      rankCountDict[rank] += count;
      keys.push_back(k);
    }
    // Drops the cells beyond the current count: going from four items to two removes keys 2 and 3.
    itemGrid->DeleteNoInList(keys);
    itemGrid->RePositionNow();
    if (_reposition) itemGrid->SpringBeginDefault(50.0f);
  }
  bool over = false;
  for (std::int32_t r = 1; r <= kRanks; ++r) {
    const std::uint32_t used = GetTodayConvertedValue(r);
    const std::uint32_t max = GetDayMaxConvertValue(r);
    const auto chosen = rankCountDict.find(r);
    std::string text;
    if (chosen != rankCountDict.end() && chosen->second > 0) {
      // With 8 used, 5 chosen and a maximum of 10 the total is 13, so the tip is due and the label
      // is capped at 10/10. A total of exactly 10 is still within the limit. The sum is made in 64
      // bits so that it cannot wrap.
      const std::uint64_t total = static_cast<std::uint64_t>(used) + chosen->second;
      over = over || total > max;
      text = StringFormat("[356fb8]{0}[-][356fb8]/{1}[-]", std::min<std::uint64_t>(max, total), max);
    } else {
      text = StringFormat("[356fb8]{0}/{1}[-]", used, max);
    }
    if (engine::UILabel* label = rankLimitLabels[r - 1].Get()) label->SetText(text);
  }
  if (engine::UILabel* tip = tipLabel.Get()) {
    // One rank over its limit is enough to show the tip, and a later redraw within the limits
    // hides it again.
    EngineExtends::SetActive(tip, over);
    if (over) tip->SetText(MsgCfgTool::GetMsgByMsgId("PetNewConvertUI_OutOfLimit"));
  }
}

void PetNewConvertBatchContainer::Clear() {
  // Only the cells go; the rank counts and labels keep their values until the next Refresh.
  if (itemGrid) itemGrid->RemoveAll();
}

// With pets 5 and 8 in the team, the ids {5} give false because 8 would remain, and {1, 5, 8} give
// true. Ids from outside the team make no difference.
bool PetNewConvertBatchContainer::isContaineAllTeamPet(const std::vector<std::uint64_t>& _ids) {
  for (const auto& [pos, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
    if (pet == nullptr || pet->petobjid() == 0 || pet->isegg()) continue;
    if (std::find(_ids.begin(), _ids.end(), pet->petobjid()) == _ids.end()) return false;
  }
  return true;
}

void PetNewConvertBatchContainer::OnConvert() {
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  if (selectedPetObjIds.empty()) {
    // Neither refusal sends anything, so no answer message will follow for the button.
    tools.RefuseRequest("PetNewConvertBatchContainer_0");
  } else if (isContaineAllTeamPet(selectedPetObjIds)) {
    tools.RefuseRequest("PetNewConvertBatchContainer_1");
  } else {
    PetMgr::Instance().PetExchangeItem(selectedPetObjIds);
    // Runs straight after the request is sent, without waiting for the server's answer.
    if (onSent) onSent();
  }
}
