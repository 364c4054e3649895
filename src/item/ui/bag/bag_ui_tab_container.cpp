/*
 * Builds the six bag tabs and switches between them. A click runs from the tab widget to the
 * container's ShowTabInfo, which redraws the strip and then tells the owner, so a click and a call
 * from code take the same path. No tab is selected until ShowTabInfo is first called.
 */
#include "item/ui/bag/bag_ui_tab_container.h"

#include <string>

#include "core/util/engine_extends.h"
#include "ui/dialog/redpoint_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {

using widget_tools::SetActive;

}  // namespace

BagUITabWidget::BagUITabWidget(engine::GameObject* _parentGO, eBagUITabType _type, std::function<void(eBagUITabType)> _onClick)
    : parentGO(_parentGO), tabType(_type), onClick(std::move(_onClick)) {
  if (_parentGO == nullptr) return;
  nameLabel = EngineExtends::FindChildWithPath(_parentGO, "NameLabel");
  nameNoSelectedLabel = EngineExtends::FindChildWithPath(_parentGO, "NameNoSelectedLabel");
  selectedSprite = EngineExtends::FindChildWithPath(_parentGO, "SelectedSprite");
  noSelectedSprite = EngineExtends::FindChildWithPath(_parentGO, "NoSelectedSprite");
  redpointSprite = EngineExtends::FindChildWithPath(_parentGO, "RedpointSprite");
  // Hidden until SetSelected or RefreshRedpoint works out the real state.
  SetActive(redpointSprite.Get(), false);
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] {
    if (onClick) onClick(tabType);
  });
}

void BagUITabWidget::SetSelected(bool _selected) {
  selected = _selected;
  SetActive(nameLabel.Get(), _selected);
  SetActive(selectedSprite.Get(), _selected);
  SetActive(nameNoSelectedLabel.Get(), !_selected);
  SetActive(noSelectedSprite.Get(), !_selected);
  RefreshRedpoint();
}

void BagUITabWidget::RefreshRedpoint() {
  bool lit = false;
  // The instance is tested first, so a strip drawn while no red-point manager exists shows no
  // mark. Tabs other than item and pieces stay unlit.
  if (RedpointMgr::HasInstance()) {
    if (tabType == eBagUITabType::eBUITT_Item) lit = RedpointMgr::Instance().GetValue(eRedpointType::ItemSynthesizable);
    if (tabType == eBagUITabType::eBUITT_Pieces) lit = RedpointMgr::Instance().GetValue(eRedpointType::FragmentSynthesizable);
  }
  SetActive(redpointSprite.Get(), lit);
}

bool BagUITabWidget::IsRedpointShown() const {
  const engine::GameObject* go = redpointSprite.Get();
  return go != nullptr && go->activeSelf();
}

void BagUITabWidget::SetVisible(bool _visible) { SetActive(parentGO.Get(), _visible); }

bool BagUITabWidget::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

void BagUITabWidget::SetLocalPosition(engine::Vector3 _pos) {
  if (engine::GameObject* go = parentGO.Get()) go->transform()->SetLocalPosition(_pos);
}

BagUITabContainer::BagUITabContainer(engine::GameObject* _parentGO, std::function<void(eBagUITabType)> _onSelect)
    : onSelect(std::move(_onSelect)) {
  // The number is both the value of eBagUITabType and the end of the child's name: 4 is
  // eBUITT_Pieces on TabButton4. A new tab needs the enum value, the loop end and the child.
  for (std::int32_t t = 1; t <= 6; ++t) {
    const auto type = static_cast<eBagUITabType>(t);
    // The callback captures the container's this, so the container must stay at its address.
    tabWidgets[type] = std::make_unique<BagUITabWidget>(EngineExtends::FindChildWithPath(_parentGO, "TabButton" + std::to_string(t)), type,
                                                        [this](eBagUITabType picked) { ShowTabInfo(picked); });
  }
}

void BagUITabContainer::ShowTabInfo(eBagUITabType _type) {
  // The callback comes last and so finds the strip already switched. It also runs for the tab
  // already selected, and for a type without a tab, which leaves none selected.
  for (auto& entry : tabWidgets) entry.second->SetSelected(false);
  if (BagUITabWidget* w = GetBagTabWidget(_type)) w->SetSelected(true);
  if (onSelect) onSelect(_type);
}

BagUITabWidget* BagUITabContainer::GetBagTabWidget(eBagUITabType _type) const {
  const auto it = tabWidgets.find(_type);
  return it == tabWidgets.end() ? nullptr : it->second.get();
}

void BagUITabContainer::OnChangeStateAction(eRedpointType _type, bool) {
  // Bag is the trigger, while each tab then reads its own type; the passed value is not used.
  if (_type != eRedpointType::Bag) return;
  for (auto& entry : tabWidgets) entry.second->RefreshRedpoint();
}
