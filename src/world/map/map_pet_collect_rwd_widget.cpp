/*
 * Binds the reward progress nodes under a parent game object and moves, shows or fills them.
 * Constructing the outer widget binds the whole tree: it finds its own controls, then hands child
 * nodes to three reward items and the diamond note, which look up theirs in turn. Later calls go
 * through the stored references, so nothing is searched for again.
 */
#include "world/map/map_pet_collect_rwd_widget.h"
#include "world/map/map_widget_util.h"

#include <cmath>
#include <string>

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

using map_widget::Child;
using map_widget::Control;
using map_widget::SetActive;

}  // namespace

MapGetDiamondInfoWidget::MapGetDiamondInfoWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  getDiamondLabel = Control<engine::UILabel>(_parentGO, "GetDiamondLabel");
  // The handler keeps this widget's address, so the widget has to stay in place for as long as the
  // button can fire.
  if (_parentGO != nullptr) UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "BlurButton", [this] { SetVisible(false); });
}

void MapGetDiamondInfoWidget::SetNumber(std::uint32_t _number) {
  if (engine::UILabel* l = getDiamondLabel.Get()) l->SetText(std::to_string(_number));
}

void MapGetDiamondInfoWidget::SetVisible(bool _visible) { SetActive(parentGO.Get(), _visible); }

MapPetRwdItem::MapPetRwdItem(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  rwdBoxSprite = Control<engine::UISprite>(_parentGO, "BoxSprite");
  rwdOpenBoxSprite = Control<engine::UISprite>(_parentGO, "OpenBoxSprite");
  numberLabel = Control<engine::UILabel>(_parentGO, "NumberLabel");
  // A button the node already carries is kept, so the item never adds a second one.
  if (_parentGO != nullptr && _parentGO->GetComponent<engine::UIButton>() == nullptr) {
    _parentGO->AddComponent<engine::UIButton>();
  }
}

void MapPetRwdItem::SetVisible(bool _visible) { SetActive(parentGO.Get(), _visible); }

void MapPetRwdItem::SetRatioPos(float _ratio) {
  engine::GameObject* go = parentGO.Get();
  if (go == nullptr) return;
  engine::Transform* t = go->transform();
  const engine::Vector3 p = t->localPosition();
  // The ratio isn't clamped, and the fraction is cut towards zero: 0 gives -215, 0.25 gives
  // -106.25 and so -106, 0.5 gives 2.5 and so 2, 1 gives 220.
  t->SetLocalPosition(engine::Vector3(std::trunc(_ratio * kBarLength + kBarStart), p.y, p.z));
}

MapPetCollectRwdWidget::MapPetCollectRwdWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  numberLabel = Control<engine::UILabel>(_parentGO, "CollectNumberWidget/NumberLabel");
  progressBar = Control<engine::UIProgressBar>(_parentGO, "RwdProgressContainer/CatchProgressBar");
  for (std::size_t i = 0; i < mapPetRwdItemList.size(); ++i) {
    engine::GameObject* node = _parentGO == nullptr ? nullptr
                                                    : EngineExtends::FindChildWithPath(
                                                          _parentGO, "RwdProgressContainer/RwdWidget" + std::to_string(i + 1));
    // Node names count from 1 and slots from 0. An item is made even without a node, so slots 0 to
    // 2 are never null.
    mapPetRwdItemList[i] = std::make_unique<MapPetRwdItem>(node);
  }
  getDiamondWidget = std::make_unique<MapGetDiamondInfoWidget>(
      _parentGO == nullptr ? nullptr : EngineExtends::FindChildWithPath(_parentGO, "GetDiamondInfoContainer"));
}

MapPetCollectRwdWidget::~MapPetCollectRwdWidget() = default;

bool MapPetCollectRwdWidget::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

void MapPetCollectRwdWidget::SetVisible(bool _visible) { SetActive(parentGO.Get(), _visible); }
