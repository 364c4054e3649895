/*
 * Draws one pet as a picker cell and passes taps on it to the owner's callback with the held
 * record. Init must run before Refresh, since it finds the icon and mark objects that Refresh
 * writes to. Refresh also names the cell after a numeric key from GetSortKey.
 */
#include "pet/ui/common/common_pet_select_grid_item.h"

#include <string>

#include "config/tables/pet_config.h"
#include "core/util/engine_extends.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

std::int32_t CommonPetSelectGridItem::GetSortKey(eCommonPetSelectSortType _sortType, std::int32_t _rank,
                                                 std::uint32_t _star, std::uint32_t _level) {
  constexpr std::uint32_t kPrimary = 10000000u;
  const auto rank = static_cast<std::uint32_t>(_rank);
  std::uint32_t primary = 0;
  switch (_sortType) {
    case eCommonPetSelectSortType::eCPSST_Star:
      primary = (100u - _star) * kPrimary;
      break;
    case eCommonPetSelectSortType::eCPSST_Level:
      // A higher level gives a smaller key. Level 50, rank 2, star 3: 950 * 10000000 wraps to
      // 910065408, and the rest adds 2700050, giving 912765458.
      primary = (1000u - _level) * kPrimary;
      break;
    case eCommonPetSelectSortType::eCPSST_Quality:
      primary = (10u - rank) * kPrimary;
      break;
  }
  const std::uint32_t key = primary + 100u + rank * 1000000u + (10u - _star) * 100000u - _level;
  return static_cast<std::int32_t>(key);
}

void CommonPetSelectGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  petIconWidget = std::make_unique<PetIconWidget>(_parentGO, false);
  selectedSprite = EngineExtends::FindChildWithPath(_parentGO, "MarkSprite");
  forbidSprite = EngineExtends::FindChildWithPath(_parentGO, "ForbidSprite");
  // The no-message type never locks the button.
  UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "", [this] { OnTap(); }, MSG_UNKNOWN, {});
}

void CommonPetSelectGridItem::OnTap() {
  // A cell that has had no record yet, or has no callback, ignores the tap.
  if (petInfo && onSelectAction) onSelectAction(petInfo);
}

bool CommonPetSelectGridItem::IsSelected() const { return selectedSprite && selectedSprite->activeSelf(); }

void CommonPetSelectGridItem::Refresh(const PetInfoPtr& _petInfo, bool _isSelected, bool _isForbid,
                                      eCommonPetSelectSortType _sortType) {
  // A redraw mostly hands the record the item holds: no shared count to touch then.
  if (petInfo != _petInfo) petInfo = _petInfo;
  if (!petInfo) return;
  const PetConfig* row = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(petInfo->petcfgid()));
  if (row == nullptr) return;
  // Syncs replace records whole, so an icon already showing this very record shows it still.
  if (petIconWidget && petIconWidget->GetPetInfo() != petInfo) petIconWidget->Refresh(petInfo);
  if (selectedSprite) selectedSprite->SetActive(_isSelected);
  // Reached only when the species row exists. The flag starts true, so a cell never drawn this far
  // counts as forbidden.
  isForbid = _isForbid;
  if (forbidSprite) forbidSprite->SetActive(_isForbid);
  std::string name = std::to_string(GetSortKey(_sortType, static_cast<std::int32_t>(row->Rank), petInfo->star(), petInfo->level()));
  // The name is compared first, so an unchanged key does not rename the object.
  if (engine::GameObject* go = GetGameObject(); go != nullptr && go->name() != name) SetName(std::move(name));
}
