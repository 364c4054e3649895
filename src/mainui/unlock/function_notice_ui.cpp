/*
 * Feeds three screens from two managers. A change of the next function reaches the strip as a
 * config row, which it stores and draws; its details button folds the strip and opens the details
 * screen, which reads the manager's notice list by index. The announcement takes a token type from
 * the token manager, keeps it in a field and queues itself, then draws from that field when it
 * opens. A subscribed flag in each class pairs one Add with one Remove: the strip and the
 * announcement listen from Init to Release, the details screen from pre-open to pre-close.
 */
#include "mainui/unlock/function_notice_ui.h"

#include <unordered_map>

#include "config/tools/msg_cfg_tool.h"
#include "core/loop/stage_mgr.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_tween.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/main_scene_open_ui_mgr.h"
#include "mainui/unlock/function_notice_mgr.h"
#include "mainui/unlock/function_token_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {

// Shared by the strip and the details screen. An unset atlas or sprite name is passed on as an
// empty string, and the resize comes last because it takes its size from the sprite just set.
void ShowNoticeIcon(engine::UISprite* _sprite, const FunctionNoticeConfig& _row) {
  if (_sprite == nullptr) return;
  UILogicToolMgr::Instance().SetSpriteWithAtlasName(_sprite, _row.AtlasName.value_or(""), _row.SpriteName.value_or(""));
  _sprite->MakePixelPerfect();
}

using widget_tools::SetText;

}  // namespace

void FunctionNoticeUI::Init() {
  HOTFIX_VOID(FunctionNoticeUI, Init);
  BaseUI::Init();
  // The base Init runs on every call, but a second Init without a Release between them must not
  // add the handler twice, or one change would run refresh twice.
  if (subscribed) return;
  subscribed = true;
  FunctionNoticeMgr::Instance().OnNextOpenFunctionAction.Add(this, &FunctionNoticeUI::refresh);
}

void FunctionNoticeUI::Release() {
  HOTFIX_VOID(FunctionNoticeUI, Release);
  BaseUI::Release();
  if (!subscribed) return;
  subscribed = false;
  FunctionNoticeMgr::Instance().OnNextOpenFunctionAction.Remove(this, &FunctionNoticeUI::refresh);
}

void FunctionNoticeUI::OnInitUICtrl() {
  HOTFIX_VOID(FunctionNoticeUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  functionNoticeUIWidget = EngineExtends::FindChildWithPath(root, "Container/Container/FuncContainer", false);
  // The words start hidden to match isExpand, which starts as false.
  if (engine::GameObject* go = functionNoticeUIWidget.Get()) go->SetActive(false);
  tweenPosition = GetChildControl<engine::TweenPosition>("Container/Container");
  // The tween's finish callback runs after both directions of the move, so the handler itself
  // tells expanding from collapsing.
  if (engine::TweenPosition* tween = tweenPosition.Get()) tween->SetOnFinished([this] { onAddFinishTweenPosition(); });
  functionIconSprite = GetChildControl<engine::UISprite>("Container/Container/FuncContainer/FunctionIconSprite");
  functionConditionLabel = GetChildControl<engine::UILabel>("Container/Container/FuncContainer/FunctionConditionLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "Container/Container/FunctionNoticeButton", [this] { onHitShowClicked(); });
  tools.SetButtonEvent(root, "Container/Container/FuncContainer/DetailsButton", [this] { onDetailsClicked(); });
}

void FunctionNoticeUI::Show(bool _visible) {
  HOTFIX_VOID(FunctionNoticeUI, Show, _visible);
  CheckLoadResource();
  SetVisible(_visible, false);
}

// Keeps the pointer and not a copy, so the row has to stay alive until the next call replaces it.
// Null means no function is left to announce: it hides the strip and makes isHaveNextFunction
// false.
void FunctionNoticeUI::refresh(const FunctionNoticeConfig* _config) {
  nextOpenFunction = _config;
  if (_config == nullptr) {
    if (IsVisible()) SetVisible(false, false);
    return;
  }
  // Comes before the icon and label are used, since both belong to the loaded resource.
  CheckLoadResource();
  ShowNoticeIcon(functionIconSprite.Get(), *_config);
  SetText(functionConditionLabel.Get(), _config->UnlockShowWords.value_or(""));
  // Outside the main scene, or while scenes are switching, the new content is set but the strip
  // stays as it was; Show can bring it up later.
  if (!IsVisible() && StageMgr::Instance().IsMainSceneAndNoInSwitching()) SetVisible(true, false);
}

void FunctionNoticeUI::onHitShowClicked() {
  HOTFIX_VOID(FunctionNoticeUI, onHitShowClicked);
  const bool wasExpand = isExpand;
  // The tween gets the state from before the flip: the first tap passes false and leaves isExpand
  // true, the second passes true and leaves it false.
  if (engine::TweenPosition* tween = tweenPosition.Get()) tween->Play(isExpand);
  isExpand = !isExpand;
  // Collapsing hides the words before the strip moves; expanding shows them once it has moved.
  if (wasExpand) {
    if (engine::GameObject* go = functionNoticeUIWidget.Get()) go->SetActive(false);
  }
}

void FunctionNoticeUI::onAddFinishTweenPosition() {
  // Also covers a quick second tap: if the strip was folded again before the move ended, isExpand
  // is already false and the words stay hidden.
  if (!isExpand) return;
  if (engine::GameObject* go = functionNoticeUIWidget.Get()) go->SetActive(true);
}

void FunctionNoticeUI::onDetailsClicked() {
  // The details button sits inside the container that shows only while expanded, so this toggle
  // folds the strip.
  onHitShowClicked();
  if (FunctionNoticeDetailsUI* details = FunctionNoticeDetailsUI::Instance()) details->SetVisible(true, false);
}

void FunctionNoticeDetailsUI::OnInitUICtrl() {
  HOTFIX_VOID(FunctionNoticeDetailsUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  functionIconSprite = GetChildControl<engine::UISprite>("ContentContainer/FunctionIconSprite");
  functionConditionLabel = GetChildControl<engine::UILabel>("ContentContainer/FunctionConditionLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
  leftButton = tools.SetButtonEvent(root, "ContentContainer/LeftButton", [this] { onLeftClicked(); });
  rightButton = tools.SetButtonEvent(root, "ContentContainer/RightButton", [this] { onRightClicked(); });
}

void FunctionNoticeDetailsUI::OnPreOpen() {
  HOTFIX_VOID(FunctionNoticeDetailsUI, OnPreOpen);
  BaseUI::OnPreOpen();
  if (!subscribed) {
    subscribed = true;
    FunctionNoticeMgr::Instance().onFunctionNoticeChangeAction.Add(this, &FunctionNoticeDetailsUI::refresh);
  }
  // Sets total from the current list before a page is chosen, because the left and right buttons
  // wrap by total.
  refresh();
  index = 0;
  selectFunction(index);
}

void FunctionNoticeDetailsUI::OnPreClose() {
  HOTFIX_VOID(FunctionNoticeDetailsUI, OnPreClose);
  BaseUI::OnPreClose();
  if (!subscribed) return;
  subscribed = false;
  FunctionNoticeMgr::Instance().onFunctionNoticeChangeAction.Remove(this, &FunctionNoticeDetailsUI::refresh);
}

void FunctionNoticeDetailsUI::refresh() {
  HOTFIX_VOID(FunctionNoticeDetailsUI, refresh);
  const auto& list = FunctionNoticeMgr::Instance().FunctionNoticeList();
  if (list.empty() && IsVisible()) SetVisible(false, false);
  total = static_cast<std::int32_t>(list.size());
  // The list only shrinks, so hidden buttons never need to come back.
  if (total == 1) {
    if (engine::UIButton* b = leftButton.Get()) b->gameObject()->SetActive(false);
    if (engine::UIButton* b = rightButton.Get()) b->gameObject()->SetActive(false);
  }
}

void FunctionNoticeDetailsUI::selectFunction(std::int32_t _i) {
  const auto& list = FunctionNoticeMgr::Instance().FunctionNoticeList();
  // An empty list or a notice gone since the last page shows nothing new.
  if (_i < 0 || static_cast<std::size_t>(_i) >= list.size()) return;
  const FunctionNoticeConfig& row = *list[static_cast<std::size_t>(_i)];
  ShowNoticeIcon(functionIconSprite.Get(), row);
  SetText(functionConditionLabel.Get(), row.PromptText.value_or(""));
}

void FunctionNoticeDetailsUI::onRightClicked() {
  // With a total of 3, index 2 goes to 0, because 3 < 3 fails.
  index = index + 1 < total ? index + 1 : 0;
  selectFunction(index);
}

void FunctionNoticeDetailsUI::onLeftClicked() {
  // With a total of 3, index 0 goes to 2. With a total of 0 it becomes -1, which selectFunction
  // ignores.
  index = index - 1 < 0 ? total - 1 : index - 1;
  selectFunction(index);
}

const std::pair<std::string, std::string>* FuncOpenUI::GetFuncTokenEntry(eFunctionTokenType _funcTokenType) {
  using F = eFunctionTokenType;
  // Titles are read once, when the class is first used.
  static const std::unordered_map<std::int32_t, std::pair<std::string, std::string>> funcTokeTypes{
      {static_cast<std::int32_t>(F::eFTT_Consortia), {"MainIcon3", MsgCfgTool::GetMessage("FuncOpenUI_0")}},
      {static_cast<std::int32_t>(F::eFTT_Friend), {"MainIcon4", MsgCfgTool::GetMessage("FuncOpenUI_1")}},
      {static_cast<std::int32_t>(F::eFTT_PvpLeague), {"MainIcon5", MsgCfgTool::GetMessage("FuncOpenUI_2")}},
      {static_cast<std::int32_t>(F::eFTT_Hunter), {"MainIcon6", MsgCfgTool::GetMessage("WorldMap_Building8")}},
      {static_cast<std::int32_t>(F::eFTT_FightNpc), {"MainIcon8", MsgCfgTool::GetMessage("NpcTalkUI_Fight")}},
  };
  const auto it = funcTokeTypes.find(static_cast<std::int32_t>(_funcTokenType));
  // The map is static and const, so the returned pointer stays valid after the call. For example,
  // eFTT_Friend gives "MainIcon4" and the text of FuncOpenUI_1.
  return it == funcTokeTypes.end() ? nullptr : &it->second;
}

void FuncOpenUI::Init() {
  HOTFIX_VOID(FuncOpenUI, Init);
  BaseUI::Init();
  if (subscribed) return;
  subscribed = true;
  FunctionTokenMgr::Instance().OnSystemFuncOpenAction.Add(this, &FuncOpenUI::OnSystemFuncOpenAction);
}

void FuncOpenUI::Release() {
  HOTFIX_VOID(FuncOpenUI, Release);
  BaseUI::Release();
  if (!subscribed) return;
  subscribed = false;
  FunctionTokenMgr::Instance().OnSystemFuncOpenAction.Remove(this, &FuncOpenUI::OnSystemFuncOpenAction);
}

void FuncOpenUI::OnInitUICtrl() {
  HOTFIX_VOID(FuncOpenUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  funcIcon = GetChildControl<engine::UISprite>("FuncIcon");
  funcLabel = GetChildControl<engine::UILabel>("TitleBody/Label");
  UILogicToolMgr::Instance().SetButtonEvent(parentGO.Get(), "BgContainer/BlurButton", [this] { SetVisible(false, false); });
}

void FuncOpenUI::OnSystemFuncOpenAction(eFunctionTokenType _funcTokenType) {
  HOTFIX_VOID(FuncOpenUI, OnSystemFuncOpenAction, _funcTokenType);
  // Types without an entry are dropped here, before funcTokenType changes, so they neither load
  // nor queue the screen.
  if (GetFuncTokenEntry(_funcTokenType) == nullptr) return;
  // Stored before queueing, because OnPreOpen looks the entry up again from this field.
  funcTokenType = _funcTokenType;
  CheckLoadResource();
  MainSceneOpenUIMgr::Instance().OpenUI(this);
}

void FuncOpenUI::OnPreOpen() {
  HOTFIX_VOID(FuncOpenUI, OnPreOpen);
  BaseUI::OnPreOpen();
  const auto* entry = GetFuncTokenEntry(funcTokenType);
  if (entry == nullptr) return;
  // Changes the sprite name alone, so the icon has to be in the atlas the sprite already uses.
  if (engine::UISprite* icon = funcIcon.Get()) icon->spriteName = entry->first;
  SetText(funcLabel.Get(), entry->second);
}
