/*
 * Drives four arena side panels: the invitation counter, the weekday attribute rules, the title
 * list and the pet sort menu. The two dialogs look up their widgets once in OnInitUICtrl and fill
 * them from ArenaMgr each time OnPreOpen runs, while the two containers wire their buttons in the
 * constructor and report choices through callbacks given by their owner. The invitation dialog
 * also listens for arena updates and second ticks while open, so its OnPreOpen and OnPreClose must
 * stay paired. Button handlers capture the object itself, so it has to stay at the same address
 * for as long as its buttons can fire.
 */
#include "pvp/arena/ui/arena_side_screens.h"

#include <string>

#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_widget.h"
#include "pet/ui/pet_attr_grid_container.h"
#include "pvp/arena/arena_mgr.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/player/player_grade_widgets.h"
#include "world/player/player_mgr.h"

namespace {

const engine::Vector3 kRulePanelPos(170.4f, 1.1f, 0.0f);

}  // namespace

// ---- invitations ----

void ArenaInviteInfoUI::Show(float _x, float _y, float _z) {
  CheckLoadResource();
  if (engine::Transform* t = containerTS.Get()) t->SetLocalPosition(engine::Vector3(_x, _y, _z));
  SetVisible(true, false);
}

// Converts a world position into the root's local space and passes it to Show. The resource load
// has to come first, because parentGO is needed for the conversion; with no root, the world
// coordinates are used unchanged.
void ArenaInviteInfoUI::ShowAt(engine::Vector3 _worldPos) {
  CheckLoadResource();
  engine::GameObject* root = parentGO.Get();
  const engine::Vector3 local = root != nullptr ? root->transform()->InverseTransformPoint(_worldPos) : _worldPos;
  Show(local.x, local.y, local.z);
}

void ArenaInviteInfoUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  if (engine::GameObject* container = EngineExtends::FindChildWithPath(root, "Container")) containerTS = container->transform();
  labels.Bind(root);
  UILogicToolMgr::Instance().SetButtonEvent(root, "BlurButton", [this] { SetVisible(false, false); });
}

void ArenaInviteInfoUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  // Fills the labels at once, so they don't wait for the first tick or the next arena update.
  OnArenaInfoAction();
  TimeMgr::Instance().RegisterTimeModule(this);
  subscriptions.Add(&ArenaMgr::OnArenaInfoAction, this, &ArenaInviteInfoUI::OnArenaInfoAction);
}

void ArenaInviteInfoUI::OnPreClose() {
  BaseUI::OnPreClose();
  // Undoes the registration made in OnPreOpen, so a closed panel gets no more ticks or arena
  // updates.
  TimeMgr::Instance().UnRegisterTimeModule(this);
  subscriptions.Clear();
}

// Repaints everything that depends on the arena data. With 2 bought today and a limit of 5, the
// label reads "2/5"; before any arena info exists, the bought count shows as 0.
void ArenaInviteInfoUI::OnArenaInfoAction() {
  const pb::MsgArenaInfoSync* info = ArenaMgr::Instance().GetArenaInfo();
  if (engine::UILabel* label = labels.buyCntLabel.Get()) {
    label->SetText(StringFormat("{0}/{1}", info != nullptr ? info->todaybuyinvitecnt() : 0u, ConstValueTool::GetUInValue("Arena_OneDayBuyArenaInviteMaxCnt")));
  }
  labels.SetInterval(ConstValueTool::GetUInValue("Arena_AutoAddArenaInviteSeconds"));
  onTimeFresh();
}

// Runs on each second tick as well as after a data update, so it holds only the invitation count
// and the countdown; the purchase label changes only with new data.
void ArenaInviteInfoUI::onTimeFresh() {
  const ArenaMgr& arena = ArenaMgr::Instance();
  const pb::MsgArenaInfoSync* info = arena.GetArenaInfo();
  labels.SetTimes(info != nullptr ? info->arenainvite() : 0u, ConstValueTool::GetUInValue("Arena_AutoAddMaxArenaInvite"), arena.GetAddFightCntLeftTime(),
                  ConstValueTool::GetUInValue("Arena_AutoAddArenaInviteSeconds"), "ArenaIniviteInfoUI_InviteFull");
}

void ArenaInviteInfoUI::OnTimeEvent(eTimeEventType _eTET) {
  if (_eTET == eTimeEventType::eTET_Second) onTimeFresh();
}

// ---- weekday rule ----

ArenaRuleInfoUI::ArenaRuleInfoUI() = default;
// Destroying the unique_ptr grids needs the complete PetAttrGridContainer type, which is included
// in this source.
ArenaRuleInfoUI::~ArenaRuleInfoUI() = default;

void ArenaRuleInfoUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  for (std::int32_t d = 0; d < kDays; ++d) {
    engine::GameObject* grid =
        EngineExtends::FindChildWithPath(root, StringFormat("DetailContainer/ScrollView/Table/001/prohibitAttrWidget{0}/PetAttrGrid", d));
    // Pushed for every day in order, so the list index equals the weekday number that refresh and
    // GetGrid rely on.
    petAttrGridList.push_back(std::make_unique<PetAttrGridContainer>(grid));
  }
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tool.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
}

void ArenaRuleInfoUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  refresh();
}

void ArenaRuleInfoUI::refresh() {
  const ArenaMgr& arena = ArenaMgr::Instance();
  // The second bound keeps the loop inside the list, so nothing is touched while the grids are
  // still unbuilt.
  for (std::int32_t d = 0; d < kDays && d < static_cast<std::int32_t>(petAttrGridList.size()); ++d) {
    const std::vector<ePetAttributeType> types = arena.GetAllowPetAttrListWeekDay(d);
    petAttrGridList[static_cast<std::size_t>(d)]->Refresh(&types, kRulePanelPos, engine::Vector2(0.0f, 0.0f));
  }
}

// Returns a borrowed pointer that the panel still owns. Days outside the built list, such as -1,
// give nullptr.
PetAttrGridContainer* ArenaRuleInfoUI::GetGrid(std::int32_t _day) const {
  return _day >= 0 && _day < static_cast<std::int32_t>(petAttrGridList.size()) ? petAttrGridList[static_cast<std::size_t>(_day)].get() : nullptr;
}

// ---- titles ----

ArenaTitleInfoContainer::ArenaTitleInfoContainer(engine::GameObject* _parentGO, std::function<void()> _onTitleButton,
                                                 std::function<void(ePlayerTitleType)> _onSetPlayerTitleAction)
    : parentGO(_parentGO), onSetPlayerTitleAction(std::move(_onSetPlayerTitleAction)) {
  if (_parentGO == nullptr) return;
  arenaArrowSprite = EngineExtends::FindChildWithPath(_parentGO, "LeftContainer/ArenaTitleButton/ArrowSprite");
  for (std::uint32_t t = kFirstTitle; t <= kLastTitle; ++t) {
    engine::GameObject* item =
        EngineExtends::FindChildWithPath(_parentGO, "LeftContainer/TitlesContainer/ScrollView/Grid/TitleValueWidget" + std::to_string(t));
    // Items are stored in title order, so title t sits at index t - kFirstTitle, which Refresh
    // uses for its lookup.
    areaTitleItemList.push_back(std::make_unique<PlayerTitleItem>(item, static_cast<ePlayerTitleType>(t),
                                                                  [this](ePlayerTitleType title) { onClickPlayerTitle(title); }));
  }
  arenaTitleButton = EngineExtends::FindChildWithPath(_parentGO, "LeftContainer/ArenaTitleButton");
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "LeftContainer/ArenaTitleButton", [cb = std::move(_onTitleButton)] {
    if (cb) cb();
  });
}

ArenaTitleInfoContainer::~ArenaTitleInfoContainer() = default;

void ArenaTitleInfoContainer::Refresh(bool _onlyOwned) {
  const auto owned = static_cast<std::uint32_t>(PlayerMgr::Instance().GetRoleArenaTitleType());
  for (std::uint32_t t = kFirstTitle; t <= kLastTitle; ++t) {
    PlayerTitleItem& item = *areaTitleItemList[t - kFirstTitle];
    // Titles are cumulative: holding one implies all lower ones. If the role holds kFirstTitle +
    // 1, the first two items count as owned and the rest are hidden when _onlyOwned is set, or
    // shown as not owned otherwise.
    const bool has = owned >= t;
    item.SetVisable(!_onlyOwned || has);
    item.Refresh(has);
  }
}

void ArenaTitleInfoContainer::onClickPlayerTitle(ePlayerTitleType _titleType) {
  const auto title = static_cast<std::uint32_t>(_titleType);
  const auto owned = static_cast<std::uint32_t>(PlayerMgr::Instance().GetRoleArenaTitleType());
  // Values below the first title are refused along with those above the role's own, so the
  // callback only receives a title the role holds. A role with no title has every click answered
  // by the hint.
  if (title < kFirstTitle || title > owned) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("ArenaTitleInfoContainer_0"));
    return;
  }
  if (onSetPlayerTitleAction) onSetPlayerTitleAction(_titleType);
}

void ArenaTitleInfoContainer::SetShowTitleState(bool _isShow) {
  isShowNow = _isShow;
  if (engine::GameObject* arrow = arenaArrowSprite.Get()) arrow->transform()->Rotate(engine::Vector3(0.0f, 0.0f, _isShow ? -180.0f : 180.0f));
}

void ArenaTitleInfoContainer::SetUnVisableTitleGridItems() {
  for (const auto& item : areaTitleItemList) item->SetVisable(false);
}

// ---- sort drop-down ----

ArenaPetSortContainer::ArenaPetSortContainer(engine::GameObject* _parentGO, SortAction _onSortAction)
    : parentGO(_parentGO), onSortAction(std::move(_onSortAction)) {
  if (_parentGO == nullptr) return;
  for (std::int32_t k = 1; k <= 3; ++k) {
    // k is captured by value, so each button keeps its own number, which OnSortButton casts
    // straight to eArenaSortType. Button suffixes and enum values must therefore stay in step.
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "SortButton" + std::to_string(k), [this, k] { OnSortButton(k); });
  }
}

void ArenaPetSortContainer::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

void ArenaPetSortContainer::OnSortButton(std::int32_t _value) {
  if (!onSortAction) return;
  const auto chosen = static_cast<eArenaSortType>(_value);
  // Picking the current order again just closes the menu without a new sort. sortType is updated
  // before the callback, so code run from it already sees the new choice.
  if (chosen != sortType) {
    sortType = chosen;
    onSortAction(chosen);
  }
  SetVisible(false);
}
