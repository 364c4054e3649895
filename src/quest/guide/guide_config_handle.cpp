/*
 * Builds the step list in two passes. The first copies the row pointers and puts a made step
 * before a main-icon row whose container is folded; the second hands the whole list to the handler
 * with the process's guide type, which may insert, replace or clear steps. The handlers share the
 * static list helpers of IGuideCfgHandle, which look steps up by id.
 */
#include "quest/guide/guide_config_handle.h"

#include <algorithm>

#include "quest/guide/guide_ports.h"

namespace {
constexpr const char* kMainIconUI = "MainIconUI";

// An unset text contains nothing, so such a row gets no unfold step.
bool Contains(const std::optional<std::string>& _text, const char* _part) {
  return _text && _text->find(_part) != std::string::npos;
}
}  // namespace

void IGuideCfgHandle::HandleGuideConfig(GuideStepList&, const GuideProcessConfig&, IGuideWorld&) {}

// Returns the first match, or -1, which addGuideConfig and changeGuideConfigBtnPath both take as
// nothing to do.
int IGuideCfgHandle::getGuideIndexById(const GuideStepList& _list, std::uint32_t _id) {
  for (std::size_t i = 0; i < _list.size(); ++i) {
    if (_list[i]->ID == _id) return static_cast<int>(i);
  }
  return -1;
}

void IGuideCfgHandle::removeGuideCfgById(GuideStepList& _list, std::uint32_t _id) {
  std::erase_if(_list, [_id](const auto& step) { return step->ID == _id; });
}

void IGuideCfgHandle::changeGuideConfigBtnPath(GuideStepList& _list, std::uint32_t _id, const std::string& _path) {
  const int index = getGuideIndexById(_list, _id);
  if (index < 0) return;
  // The list points at the table's own rows, so the path is set on a copy and just this list's
  // pointer is swapped.
  auto copy = std::make_shared<GuideConfig>(*_list[static_cast<std::size_t>(index)]);
  copy->UICtrlPath = _path;
  _list[static_cast<std::size_t>(index)] = std::move(copy);
}

void IGuideCfgHandle::addGuideConfig(GuideStepList& _list, int _index, const std::string& _uiName, const std::string& _path) {
  if (_index < 0) return;
  // An index past the end appends: 9 in a list of three inserts at 3.
  const auto at = _list.begin() + std::min(static_cast<std::size_t>(_index), _list.size());
  _list.insert(at, GuideConfigHandle::MakeStep(_uiName, _path));
}

void GuideRuneReinforceCfgHandle::HandleGuideConfig(GuideStepList& _list, const GuideProcessConfig&, IGuideWorld& _world) {
  std::uint32_t petIndex = 0;
  std::uint32_t runeIndex = 0;
  bool found = false;
  for (const auto& [pos, runes] : _world.GetTeamPetRunes()) {
    if (runes.empty()) continue;
    petIndex = pos;
    runeIndex = runes.front();
    found = true;
    break;
  }
  // The numbers go straight into button names, and 0 counts as no target here, so the guide is
  // left without steps.
  if (!found || petIndex == 0 || runeIndex == 0) {
    _list.clear();
    return;
  }
  // Inserting at the pet step's index puts the team button right before it. The rune step is then
  // looked up by id, so the shift by one does not matter.
  addGuideConfig(_list, getGuideIndexById(_list, kPetStepId), "PetNewUI",
                 "PetTeamContainer/ScrollView/Grid/PetButton" + std::to_string(petIndex));
  changeGuideConfigBtnPath(_list, kRuneStepId, "PetContainer/RuneContainer/EquipContainer/RuneButton" + std::to_string(runeIndex));
}

void GuidePetEvolveCfgHandle::HandleGuideConfig(GuideStepList& _list, const GuideProcessConfig&, IGuideWorld&) { _list.clear(); }

GuideConfigHandle::GuideConfigHandle() {
  guideCfgHandleList.push_back(std::make_unique<GuideRuneReinforceCfgHandle>());
  guideCfgHandleList.push_back(std::make_unique<GuidePetEvolveCfgHandle>());
}

std::shared_ptr<GuideConfig> GuideConfigHandle::MakeStep(const std::string& _uiName, const std::string& _path) {
  auto step = std::make_shared<GuideConfig>();
  step->WaitingUIName = _uiName;
  step->UIName = _uiName;
  step->UICtrlPath = _path;
  step->GuideTip = std::string();
  return step;
}

void GuideConfigHandle::HandleGuideConfig(GuideStepList& _list, const GuideProcessConfig* _process, IGuideWorld& _world) {
  if (_process == nullptr) return;
  _list.clear();
  for (const auto& row : _process->guideConfigList) {
    if (row == nullptr) continue;
    if (row->UIName == kMainIconUI) {
      // Stays empty when the row's container is unfolded or the row lies in neither one; a row
      // gets at most one unfold step.
      std::string path;
      if (Contains(row->UICtrlPath, "TopContainer") && !_world.IsTopIconExpand()) path = "TopContainer/HideShowButton";
      if (Contains(row->UICtrlPath, "RightBottomContainer") && !_world.IsItemButtonExpand()) path = "RightBottomContainer/HideShowButton";
      if (!path.empty()) _list.push_back(MakeStep(kMainIconUI, path));
    }
    _list.push_back(row);
  }
  // Runs after the rows are in, since a handler searches the finished list.
  for (const auto& handle : guideCfgHandleList) {
    if (handle->GetGuideType() != _process->GuideType) continue;
    handle->HandleGuideConfig(_list, *_process, _world);
    break;
  }
}
