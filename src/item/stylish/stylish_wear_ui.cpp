/*
 * Drives the wear screen by keeping the selected piece's id and leaving the drawing of tabs, grid
 * and preview to a StylishScreenCore. Clicks on tabs and items come back through callbacks given
 * to that core. The wear and take-off buttons only send requests; the marks and preview are
 * redrawn when StylishWearMgr reports a change, which it does only between OnPreOpen and
 * OnPreClose.
 */
#include "item/stylish/stylish_wear_ui.h"

#include "config/tables/store_config.h"
#include "item/stylish/stylish_mgr.h"
#include "item/use/item_use_show.h"
#include "net/manager/net_mgr.h"
#include "proto/msg_types.h"
#include "proto/stylish.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

std::vector<std::uint32_t> OwnedIds(eStylishTypeWidgetType _tab) {
  std::vector<std::uint32_t> ids;
  for (const auto& row : StylishUITool::GetStylishBagCfgList(_tab)) ids.push_back(row->ID);
  return ids;
}

}  // namespace

StylishWearUI::StylishWearUI() = default;
StylishWearUI::~StylishWearUI() = default;

void StylishWearUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  // The callbacks capture this, and the core is owned by this screen. OwnedIds supplies the row
  // ids for a tab.
  core = std::make_unique<StylishScreenCore>(
      this, root, [this](eStylishTypeWidgetType tab) { SelectStylishWidgetType(tab, true); }, OwnedIds,
      [this] { return std::make_unique<StylishWearItemWidget>([this](std::uint32_t id) { SelectStylishItem(id); }); });
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "WearButton", [this] { OnWearClick(); });
  tools.SetButtonEvent_MsgCallbackResumeNormal(root, "TakeoffHatButton", [this] { OnTakeoffHatClick(); }, MSG_WEARSTYLISH_TAKEOFF_HAT_RES,
                                               nullptr);
}

void StylishWearUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  StylishWearMgr& wear = StylishWearMgr::Instance();
  // Both handlers are added before the core is tested, and OnPreClose removes the same pairs
  // whether or not a core exists.
  wear.OnWearChangeAction.Add(this, &StylishWearUI::OnWearChangeAction);
  wear.OnInfoUpdateAction.Add(this, &StylishWearUI::onInfoSync);
  if (!core) return;
  core->PreOpen();
  // Passing true also clears the piece left selected from the last opening.
  SelectStylishWidgetType(eStylishTypeWidgetType::eSTWT_Body, true);
}

void StylishWearUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  if (core) core->AfterOpen();
}

void StylishWearUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (core) core->PreClose();
  StylishWearMgr& wear = StylishWearMgr::Instance();
  wear.OnWearChangeAction.Remove(this, &StylishWearUI::OnWearChangeAction);
  wear.OnInfoUpdateAction.Remove(this, &StylishWearUI::onInfoSync);
}

void StylishWearUI::SelectStylishWidgetType(eStylishTypeWidgetType _tab, bool _reposition) {
  if (!core) return;
  core->ShowTab(_tab, _reposition);
  // A real tab switch drops the selection, while a redraw with false keeps it.
  if (_reposition) SelectStylishItem(0);
}

eStylishTypeWidgetType StylishWearUI::GetCurStylishWidgetType() const {
  return core ? core->GetCurTab() : eStylishTypeWidgetType::eSTWT_Hat;
}

void StylishWearUI::SelectStylishItem(std::uint32_t _stylishCfgId) {
  // The id is stored first because OnInfoUpdateAction reads it from the field.
  stylishCfgId = _stylishCfgId;
  if (core) core->MarkSelected(_stylishCfgId);
  OnInfoUpdateAction();
}

void StylishWearUI::OnInfoUpdateAction() {
  if (!core) return;
  const StylishConfig* piece = nullptr;
  // With id 0 the core gets a null piece; an id without a row leaves the preview as it was.
  if (stylishCfgId != 0) {
    piece = StylishConfigMgr::Instance().GetConfig(stylishCfgId);
    if (piece == nullptr) return;
  }
  core->RefreshPreview(piece);
}

void StylishWearUI::OnWearChangeAction() { SelectStylishWidgetType(GetCurStylishWidgetType(), false); }

void StylishWearUI::onInfoSync() {
  // The wear answer comes before the worn set that it changed; the marks are drawn again here.
  OnWearChangeAction();
  OnInfoUpdateAction();
}

void StylishWearUI::OnWearClick() {
  if (stylishCfgId == 0) {
    ItemUseShow::Hint("StylishWearUI_SelectWearItem");
    return;
  }
  const StylishConfig* piece = StylishConfigMgr::Instance().GetConfig(stylishCfgId);
  if (piece == nullptr) return;
  // The worn value of a slot is compared with the row's Param, not its ID. When they match, no
  // request is sent.
  if (piece->Param == StylishWearMgr::Instance().GetWearStylish(piece->StylishType)) return;
  pb::MsgWearStylishChangeReq req;
  req.set_stylishcfgid(stylishCfgId);
  NetMgr::Instance().SendMsg(MSG_WEARSTYLISH_CHANGE_REQ, req);
}

void StylishWearUI::OnTakeoffHatClick() {
  // No hat: nothing goes out and the button waits for its time-out all the same.
  if (StylishWearMgr::Instance().GetWearStylish(eStylishType::eST_Hat) == 0) return;
  NetMgr::Instance().SendMsg(MSG_WEARSTYLISH_TAKEOFF_HAT_REQ, pb::MsgWearStylishTakeoffHatReq());
}
