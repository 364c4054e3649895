/*
 * Runs the role creation screen as three panels, for sex, fashion and name, of which at most one
 * is shown for a given stage. Button clicks go to SelectRoleMgr, and its events come back to the
 * panels, which redraw from the manager's role type and avatar instead of keeping a copy. The name
 * step checks the input, builds the request from the avatar and sends it; a reply of 0 hides the
 * screen. Init and Release pair the screen's subscriptions, OnInitUICtrl creates the panels, and
 * each panel subscribes in its constructor and unsubscribes in its destructor.
 */
#include "login/role/select_role_ui.h"

#include <algorithm>
#include <string>

#include "config/tools/msg_cfg_tool.h"
#include "core/services/co_delegator.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "login/role/select_role_mgr.h"
#include "login/role/select_role_tool.h"
#include "net/manager/net_mgr.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/loading_ui.h"
#include "ui/dialog/message_box2_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {
void RoleScreenHint(const char* key) { UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMessage(key)); }

// Yields null for a null root as well as for a path that is not found, so a missing container
// reaches the module constructors as null and they skip their button setup.
engine::GameObject* Child(engine::GameObject* root, const char* path) {
  if (root == nullptr) return nullptr;
  engine::Transform* t = root->transform()->Find(path);
  return t != nullptr ? t->gameObject() : nullptr;
}

void ShowSprite(const engine::ObjectRef<engine::UISprite>& s, bool show) {
  if (engine::UISprite* sprite = s.Get()) sprite->gameObject()->SetActive(show);
}

bool ActiveSelf(const engine::ObjectRef<engine::GameObject>& go) {
  const engine::GameObject* g = go.Get();
  return g != nullptr && g->activeSelf();
}

using widget_tools::SetActive;

}  // namespace

// ---- step 1: sex ----

SelectRoleSexUIModule::SelectRoleSexUIModule(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  leftSelectedSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "LeftButton/SelectedSprite");
  rightSelectedSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "RightButton/SelectedSprite");
  if (_parentGO != nullptr) {
    UILogicToolMgr& tools = UILogicToolMgr::Instance();
    // Left passes true and right false, while refresh lights the left mark for the male role and
    // the right one for the female. Swapping one side without the other would mark the wrong
    // button.
    tools.SetButtonEvent(_parentGO, "LeftButton", [] { SelectRoleMgr::Instance().SelectRoleType(true); });
    tools.SetButtonEvent(_parentGO, "RightButton", [] { SelectRoleMgr::Instance().SelectRoleType(false); });
    tools.SetButtonEvent(_parentGO, "NextButton", [] {
      // Holds the player on this step until a role is chosen, because the fashion step filters its
      // store rows by role type.
      if (SelectRoleMgr::Instance().GetRoleType() == ePlayerRoleType::ePST_None) {
        RoleScreenHint("SelectRoleUI_SelectOneRole");
        return;
      }
      SelectRoleMgr::Instance().SwitchStage(eSRS_Avatar);
    });
  }
  // The event now holds this object, so the destructor has to remove the same pair, or the manager
  // would call a destroyed module.
  SelectRoleMgr::Instance().OnSelectRoleAction.Add(this, &SelectRoleSexUIModule::onSelectRole);
  HOTFIX_CTOR(SelectRoleSexUIModule, ctor, _parentGO);
}

SelectRoleSexUIModule::~SelectRoleSexUIModule() {
  SelectRoleMgr::Instance().OnSelectRoleAction.Remove(this, &SelectRoleSexUIModule::onSelectRole);
}

void SelectRoleSexUIModule::SetVisible(bool visible) {
  HOTFIX_VOID(SelectRoleSexUIModule, SetVisible, visible);
  SetActive(parentGO, visible);
  // Redraws on showing, so the marks agree with the manager even if no selection event has come
  // since the module was built.
  if (visible) refresh();
}

bool SelectRoleSexUIModule::IsVisible() const {
  HOTFIX_RET(SelectRoleSexUIModule, IsVisible);
  return ActiveSelf(parentGO);
}

// The event's argument is ignored and refresh asks the manager again, so the manager has to store
// the new role type before it raises the event.
void SelectRoleSexUIModule::onSelectRole(ePlayerRoleType) { refresh(); }

void SelectRoleSexUIModule::refresh() {
  const ePlayerRoleType roleType = SelectRoleMgr::Instance().GetRoleType();
  // With ePST_None both tests fail and neither side is marked.
  ShowSprite(leftSelectedSprite, roleType == ePlayerRoleType::ePST_RoleMale);
  ShowSprite(rightSelectedSprite, roleType == ePlayerRoleType::ePST_RoleFemale);
}

// ---- step 2: fashion ----

void SelectRoleStylishGridItem::Init(engine::GameObject* _parentGO) {
  HOTFIX_VOID(SelectRoleStylishGridItem, Init, _parentGO);
  IGridItemValue::Init(_parentGO);
  stylishSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "StylishSprite");
  checkSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "CheckSprite");
  // The handler captures this cell, so the cell must live as long as its button can be clicked.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] { onClick(); });
}

void SelectRoleStylishGridItem::Refresh(const StylishStoreConfig* _stylishStoreCfg) {
  HOTFIX_VOID(SelectRoleStylishGridItem, Refresh, _stylishStoreCfg);
  // Both lookups are tested before anything is written, so a null row or one without a fashion
  // entry leaves the cell exactly as it was.
  if (_stylishStoreCfg == nullptr) return;
  const StylishConfig* stylish = StylishConfigMgr::Instance().GetConfig(_stylishStoreCfg->StylishId);
  if (stylish == nullptr) return;
  stylishStoreCfg = _stylishStoreCfg;
  const ePlayerRoleType roleType = SelectRoleMgr::Instance().GetRoleType();
  if (engine::UISprite* sprite = stylishSprite.Get()) {
    CommonUITool::SetStylishSprite(sprite, static_cast<std::int32_t>(roleType), static_cast<std::int32_t>(stylish->StylishType),
                                   stylish->Param);
    sprite->gameObject()->SetActive(true);
  }
  SetName(std::to_string(stylish->ID));
  if (const ActorAvatar* avatar = SelectRoleMgr::Instance().GetActorAvatar()) {
    // The mark means "worn now": if the avatar's hat param is 23, the hat cell with Param 23 is
    // checked and one with 32 is not. Without an avatar the mark keeps its former state.
    CheckSprite(avatar->GetStylishParam(stylish->StylishType) == stylish->Param);
  }
}

void SelectRoleStylishGridItem::Empty() {
  HOTFIX_VOID(SelectRoleStylishGridItem, Empty);
  Clear();
  // Has to follow Clear, which sets the name to "1" and would otherwise overwrite the name for
  // empty cells.
  SetName(kEmptyName);
}

void SelectRoleStylishGridItem::Clear() {
  HOTFIX_VOID(SelectRoleStylishGridItem, Clear);
  IGridItemValue::Clear();
  ShowSprite(stylishSprite, false);
  // With no row stored, onClick returns at once, so a blank cell cannot change the avatar.
  stylishStoreCfg = nullptr;
  CheckSprite(false);
  SetName("1");
}

void SelectRoleStylishGridItem::CheckSprite(bool isCheck) {
  HOTFIX_VOID(SelectRoleStylishGridItem, CheckSprite, isCheck);
  ShowSprite(checkSprite, isCheck);
}

bool SelectRoleStylishGridItem::IsChecked() const {
  HOTFIX_RET(SelectRoleStylishGridItem, IsChecked);
  // The sprite's active flag is the only record of the mark; a cell without that sprite counts as
  // unchecked.
  const engine::UISprite* s = checkSprite.Get();
  return s != nullptr && s->gameObject()->activeSelf();
}

void SelectRoleStylishGridItem::onClick() {
  if (stylishStoreCfg == nullptr) return;
  const StylishConfig* stylish = StylishConfigMgr::Instance().GetConfig(stylishStoreCfg->StylishId);
  if (stylish == nullptr) return;
  const eStylishType type = stylish->StylishType;
  const std::uint32_t param = stylish->Param;
  // Type and param are copied into the action, which does not capture the cell. It can therefore
  // still run after the grid has removed this cell in the meantime.
  CoDelegator::DelayFrameAction([type, param] { SelectRoleMgr::Instance().SetStylishParam(type, param); });
}

SelectRoleAvatarUIModule::SelectRoleAvatarUIModule(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  // Without a parent both the tab container and the grid stay null; SetVisible and refresh test
  // for that and return early.
  if (_parentGO != nullptr) {
    // The callback leads to refresh, which needs both objects. Should it arrive while they are
    // still being built, the null tests there and in onTabAction let it pass without effect.
    tabContainer = std::make_unique<UITabContainer>(Child(_parentGO, "TabContainer"),
                                                    [this](std::int32_t tab) { onTabAction(tab); }, kTabCount, "ScrollView/Grid");
    UILogicToolMgr& tools = UILogicToolMgr::Instance();
    tools.SetButtonEvent(_parentGO, "ResetButton", [] { SelectRoleMgr::Instance().ResetAvatar(); });
    tools.SetButtonEvent(_parentGO, "ConfirmButton", [] { SelectRoleMgr::Instance().SwitchStage(eSRS_Name); });
    // Cells are keyed by store row ID, and blank cells share the same key space, which is why
    // refresh has to look for free keys.
    stylishGrid = std::make_unique<UIGridTemplate<std::uint32_t, SelectRoleStylishGridItem>>(
        EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "StylishContainer/ScrollView/Grid"),
        Child(_parentGO, "StylishContainer/ScrollView/StylishButton"), engine::UISorting::Alphabetic);
  }
  SelectRoleMgr::Instance().OnChangeStylishAction.Add(this, &SelectRoleAvatarUIModule::onChangeStylish);
  HOTFIX_CTOR(SelectRoleAvatarUIModule, ctor, _parentGO);
}

SelectRoleAvatarUIModule::~SelectRoleAvatarUIModule() {
  SelectRoleMgr::Instance().OnChangeStylishAction.Remove(this, &SelectRoleAvatarUIModule::onChangeStylish);
}

void SelectRoleAvatarUIModule::SetVisible(bool visible) {
  HOTFIX_VOID(SelectRoleAvatarUIModule, SetVisible, visible);
  SetActive(parentGO, visible);
  if (!visible || !tabContainer) return;
  // Entering the step selects the hat tab, whichever tab was open before.
  tabContainer->SelectTab(eSRATT_Hat);
  const ePlayerRoleType roleType = SelectRoleMgr::Instance().GetRoleType();
  if (roleType == ePlayerRoleType::ePST_RoleMale || roleType == ePlayerRoleType::ePST_RoleFemale) {
    // The socks tab is for the female role only, in line with the default look, where male socks
    // are 0. For a role type that is neither, the tab's visibility is left alone.
    tabContainer->SetTabVisible(eSRATT_Socks, roleType == ePlayerRoleType::ePST_RoleFemale);
  }
}

bool SelectRoleAvatarUIModule::IsVisible() const {
  HOTFIX_RET(SelectRoleAvatarUIModule, IsVisible);
  return ActiveSelf(parentGO);
}

void SelectRoleAvatarUIModule::onTabAction(std::int32_t) {
  // Cells of the former tab have to go first: refresh only adds or updates cells, and old rows
  // under other keys would stay among the new ones.
  if (stylishGrid) stylishGrid->RemoveAll();
  refresh(true);
}

// A change of clothes keeps the tab and its rows, so the cells are redrawn in place and the list
// is not scrolled back.
void SelectRoleAvatarUIModule::onChangeStylish() { refresh(false); }

// Gathers the rows of the current tab, fills one cell for each, then pads with blanks up to
// kMinCells. With isReposition the grid is rebuilt and scrolled to its start; otherwise existing
// cells are reused through their keys.
void SelectRoleAvatarUIModule::refresh(bool isReposition) {
  HOTFIX_VOID(SelectRoleAvatarUIModule, refresh, isReposition);
  if (!stylishGrid || !tabContainer) return;
  const ePlayerRoleType roleType = SelectRoleMgr::Instance().GetRoleType();
  std::vector<const StylishStoreConfig*> rows;
  // The tab is read from the container, not passed in, so its current index must be up to date
  // before onTabAction runs. An unknown tab gives no types and hence only blank cells.
  for (eStylishType type : SelectRoleTool::GetStylishTypeList(tabContainer->GetCurTabIndex())) {
    const auto part = SelectRoleTool::GetDefaultAllStylishStoreConfig(roleType, type);
    rows.insert(rows.end(), part.begin(), part.end());
  }
  if (isReposition) stylishGrid->RemoveAll();
  for (const StylishStoreConfig* row : rows) {
    SelectRoleStylishGridItem* item = stylishGrid->GetValue(row->ID);
    if (item == nullptr) item = stylishGrid->Add(row->ID, std::make_unique<SelectRoleStylishGridItem>());
    if (item != nullptr) item->Refresh(row);
  }
  // Empty cells keep the grid at least a page long, under the keys from 0; a key a shown row
  // already holds is passed over, so a low row id is never emptied.
  auto isRowKey = [&rows](std::uint32_t key) {
    return std::any_of(rows.begin(), rows.end(), [key](const StylishStoreConfig* r) { return r->ID == key; });
  };
  // Example with row ids 0 and 2 and two blanks to add: key 0 is taken, so the first blank gets 1;
  // then 2 is taken, so the second gets 3. If the rows already reach kMinCells, no blank is added.
  std::uint32_t key = 0;
  for (std::size_t i = rows.size(); i < kMinCells; ++i, ++key) {
    while (isRowKey(key)) ++key;
    SelectRoleStylishGridItem* item = stylishGrid->GetValue(key);
    if (item == nullptr) item = stylishGrid->Add(key, std::make_unique<SelectRoleStylishGridItem>());
    if (item != nullptr) item->Empty();
  }
  if (isReposition) {
    auto* grid = stylishGrid.get();
    // The action runs later and holds a raw grid pointer that the module owns. The weak reference
    // to alive tells whether the module still exists, so it must be tested before the grid is
    // touched.
    CoDelegator::DelayFrameAction([grid, live = std::weak_ptr<bool>(alive)] {
      if (live.expired()) return;
      grid->RePositionNow();
      grid->SpringBegin(engine::Vector3(0.0f, -26.0f, 0.0f), 50.0f);
    });
  }
}

// ---- step 3: name ----

SelectRoleNameUIModule::SelectRoleNameUIModule(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  nameInput = EngineExtends::GetChildControl<engine::UIInput>(_parentGO, "NameInput");
  if (_parentGO != nullptr) {
    UILogicToolMgr& tools = UILogicToolMgr::Instance();
    tools.SetButtonEvent(_parentGO, "DiceButton", [this] { onDice(); });
    // The reply callback is empty because the result is handled in onSetRoleName, which the
    // manager's event calls.
    tools.SetButtonEvent_MsgCallbackResumeNormal(
        _parentGO, "StartButton", [this] { onCreateRoleButtonClicked(); }, MSG_PLAYER_SETROLENAME_RES, [](NetMsgData) {});
  }
  SelectRoleMgr::Instance().OnSetRoleNameAction.Add(this, &SelectRoleNameUIModule::onSetRoleName);
  HOTFIX_CTOR(SelectRoleNameUIModule, ctor, _parentGO);
}

SelectRoleNameUIModule::~SelectRoleNameUIModule() {
  SelectRoleMgr::Instance().OnSetRoleNameAction.Remove(this, &SelectRoleNameUIModule::onSetRoleName);
}

void SelectRoleNameUIModule::SetVisible(bool visible) {
  HOTFIX_VOID(SelectRoleNameUIModule, SetVisible, visible);
  SetActive(parentGO, visible);
  if (visible) {
    // Each showing starts with an empty field, so a name typed before going back is not kept.
    if (engine::UIInput* input = nameInput.Get()) input->SetValue(std::string());
  }
}

bool SelectRoleNameUIModule::IsVisible() const {
  HOTFIX_RET(SelectRoleNameUIModule, IsVisible);
  return ActiveSelf(parentGO);
}

void SelectRoleNameUIModule::onDice() {
  // GetRandomName can return an empty text; the field is then cleared and the start button answers
  // with the empty-name refusal.
  if (engine::UIInput* input = nameInput.Get()) input->SetValue(SelectRoleTool::GetRandomName());
}

// Translates the avatar's params into config row IDs, which is what the request carries. It
// returns nothing if there is no avatar or if a worn param has no matching row, so an incomplete
// outfit is not sent.
std::optional<pb::MsgSetRoleNameReq> SelectRoleNameUIModule::BuildSetRoleNameReq(const std::string& name) {
  const SelectRoleMgr& mgr = SelectRoleMgr::Instance();
  const ActorAvatar* avatar = mgr.GetActorAvatar();
  if (avatar == nullptr) return std::nullopt;
  const ePlayerRoleType roleType = mgr.GetRoleType();
  pb::MsgSetRoleNameReq req;
  req.set_rolename(name);
  req.set_role(static_cast<std::uint32_t>(roleType));
  // Hat through socks in type order; hair is not the player's choice here.
  for (auto t = static_cast<std::int32_t>(eStylishType::eST_Hat); t <= static_cast<std::int32_t>(eStylishType::eST_Socks); ++t) {
    const auto type = static_cast<eStylishType>(t);
    const std::uint32_t param = avatar->GetStylishParam(type);
    // A param of 0 adds no ID. A male hat param of 23, for instance, is looked up by role, type
    // and param, and the ID of the row found is added.
    if (param == 0) continue;
    const StylishConfig* row = StylishConfigTool::GetStylishCfgByTypeAndParam(roleType, type, param);
    if (row == nullptr) return std::nullopt;
    req.add_stylishcfgid(row->ID);
  }
  return req;
}

// Checks role, name and outfit in that order and sends only if all pass. Each exit that sends
// nothing calls RefuseRequest or MarkRequestRefused, since no reply will follow for the button; a
// new early return has to do the same.
void SelectRoleNameUIModule::onCreateRoleButtonClicked() {
  HOTFIX_VOID(SelectRoleNameUIModule, onCreateRoleButtonClicked);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  const ePlayerRoleType roleType = SelectRoleMgr::Instance().GetRoleType();
  if (roleType == ePlayerRoleType::ePST_None) {
    tools.RefuseRequest("SelectRoleUI_SelectOneRole");
    return;
  }
  if (roleType != ePlayerRoleType::ePST_RoleMale && roleType != ePlayerRoleType::ePST_RoleFemale) {
    tools.MarkRequestRefused();
    return;
  }
  const engine::UIInput* input = nameInput.Get();
  // A missing input control gives an empty name, which ends in the Empty refusal below.
  const std::string name = input != nullptr ? input->value() : std::string();
  switch (CheckRoleName(name)) {
    case eRoleNameCheck::Empty: tools.RefuseRequest("SelectRoleUI_NameEmpty"); return;
    case eRoleNameCheck::TooLong: tools.RefuseRequest("SelectRoleUI_NameToLong"); return;
    case eRoleNameCheck::Forbidden: tools.RefuseRequest("ContainsForbiddenText"); return;
    case eRoleNameCheck::Ok: break;
  }
  const std::optional<pb::MsgSetRoleNameReq> req = BuildSetRoleNameReq(name);
  // This refusal carries no message key, unlike the name checks above.
  if (!req) {
    tools.MarkRequestRefused();
    return;
  }
  NetMgr::Instance().SendMsg(MSG_PLAYER_SETROLENAME_REQ, *req);
}

void SelectRoleNameUIModule::onSetRoleName(const pb::MsgSetRoleNameRes& res) {
  switch (res.errorcode()) {
    case -1: RoleScreenHint("UnknowException"); return;
    case 1: RoleScreenHint("SelectRoleUI_NameExist"); return;
    case 0:
      // Only code 0 hides the screen. The other codes show a hint and leave the name step open,
      // with the typed text in place for another try.
      if (SelectRoleUI* ui = SelectRoleUI::Instance()) ui->SetVisible(false, false);
      return;
    default:
      // A code this client does not know is still a refusal: the player stays on the name step.
      RoleScreenHint("UnknowException");
      return;
  }
}

// ---- the screen ----

void SelectRoleUI::Init() {
  HOTFIX_VOID(SelectRoleUI, Init);
  BaseUI::Init();
  // Init may run again without a Release between; the flag stops a second subscription, which
  // would handle each stage switch twice.
  if (subscribed) return;
  subscribed = true;
  SelectRoleMgr::Instance().OnSwitchRoleStageAction.Add(this, &SelectRoleUI::onSwitchRoleStageAction);
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &SelectRoleUI::onSwitchGameStage);
}

void SelectRoleUI::Release() {
  HOTFIX_VOID(SelectRoleUI, Release);
  BaseUI::Release();
  if (!subscribed) return;
  // Resetting the flag lets a later Init subscribe again, and a repeated Release stops at the test
  // above.
  subscribed = false;
  SelectRoleMgr::Instance().OnSwitchRoleStageAction.Remove(this, &SelectRoleUI::onSwitchRoleStageAction);
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Remove(this, &SelectRoleUI::onSwitchGameStage);
}

void SelectRoleUI::OnInitUICtrl() {
  HOTFIX_VOID(SelectRoleUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  // If this runs again, each new module is built and subscribed before the assignment destroys the
  // old one, which then removes only its own subscription.
  sexUIModule = std::make_unique<SelectRoleSexUIModule>(Child(root, "SexContainer"));
  avatarUIModule = std::make_unique<SelectRoleAvatarUIModule>(Child(root, "AvatarContainer"));
  nameUIModule = std::make_unique<SelectRoleNameUIModule>(Child(root, "NameContainer"));
  backButton = GetChildControl<engine::UIButton>("BackButton");
  videoTexture = GetChildControl<engine::UITexture>("VideoTexture");
  videoSkipButton = GetChildControl<engine::UIButton>("VideoTexture/SkipButton");
  if (engine::UITexture* texture = videoTexture.Get()) {
    videoPlayer = texture->gameObject()->GetComponent<engine::VideoPlayer>();
    // The video's sound plays from the same object.
    if (engine::VideoPlayer* player = videoPlayer.Get()) player->SetTargetAudioSource(0, texture->gameObject());
    // The video object stays hidden until playVideoCorotinue turns it on.
    texture->gameObject()->SetActive(false);
  }
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "BackButton", [] { SelectRoleMgr::Instance().Back(); });
  // A tap on the picture asks first and ends the video only on a yes; the skip button below ends
  // it without asking.
  tools.SetButtonEvent(root, "VideoTexture", [this] {
    if (MessageBox2UI* box = MessageBox2UI::Instance()) {
      box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMessage("SelectRoleUI_0"),
                        [this] { playVideoCorotinueEnd(); }, nullptr, true);
    }
  });
  tools.SetButtonEvent(root, "VideoTexture/SkipButton", [this] { playVideoCorotinueEnd(); });
}

void SelectRoleUI::OnPreOpen() {
  HOTFIX_VOID(SelectRoleUI, OnPreOpen);
  BaseUI::OnPreOpen();
}

void SelectRoleUI::OnPreClose() {
  HOTFIX_VOID(SelectRoleUI, OnPreClose);
  BaseUI::OnPreClose();
}

void SelectRoleUI::onSwitchRoleStageAction(eSelectRoleStage stage) {
  HOTFIX_VOID(SelectRoleUI, onSwitchRoleStageAction, static_cast<std::int32_t>(stage));
  // Comes first because the lines below use the button and modules that OnInitUICtrl creates. The
  // null tests cover the case where they are still absent.
  CheckLoadResource();
  // Relies on the enum's order: the button shows only for stages after eSRS_Sex, as the first step
  // has nothing to go back to.
  if (engine::UIButton* back = backButton.Get()) back->gameObject()->SetActive(stage > eSRS_Sex);
  if (sexUIModule) sexUIModule->SetVisible(stage == eSRS_Sex);
  if (avatarUIModule) avatarUIModule->SetVisible(stage == eSRS_Avatar);
  if (nameUIModule) nameUIModule->SetVisible(stage == eSRS_Name);
  // The panels are switched before the screen is shown, so it appears with the right step.
  SetVisible(true, false);
}

void SelectRoleUI::onSwitchGameStage(eGameStage current, eGameStage) {
  // Reacts only when the select-role stage has been entered, and then takes down the loading
  // screen; other stage switches are ignored.
  if (current != eGS_SelectRole) return;
  if (LoadingUI* loading = LoadingUI::Instance()) loading->SetActive(false);
}

engine::Routine SelectRoleUI::playVideoCorotinue() {
  if (const auto& pause = SelectRoleHooks::Instance().pauseAllSound) pause();
  // A texture left from an earlier start goes back to the pool here; overwriting the pointer below
  // would lose it.
  if (renderTexture) engine::RenderTexturePool::Instance().Release(renderTexture);  // a second start
  engine::UITexture* texture = videoTexture.Get();
  if (texture != nullptr) {
    texture->gameObject()->SetActive(true);
    // Black until the first picture (a headless texture starts empty).
    renderTexture = engine::RenderTexturePool::Instance().Get(1920, 1080);
    texture->renderTexture = renderTexture;
  }
  if (engine::VideoPlayer* player = videoPlayer.Get()) player->targetTexture = renderTexture;
  if (engine::UIButton* skip = videoSkipButton.Get()) skip->gameObject()->SetActive(false);
  // The player's state is first read after ten seconds, so a player that is not yet running does
  // not end the routine at once. After that the reference is looked up anew on each pass, since
  // the object may vanish between frames, and the loop then ends as well.
  co_await engine::WaitSeconds(10.0f);
  while (videoPlayer.Get() != nullptr && videoPlayer.Get()->isPlaying()) co_await engine::NextFrame();
  playVideoCorotinueEnd();
}

// Reached from the routine's end, the confirmed tap and the skip button, so it can run more than
// once for one video. The texture pointer is cleared after its release, and a second call
// therefore returns nothing twice to the pool.
void SelectRoleUI::playVideoCorotinueEnd() {
  HOTFIX_VOID(SelectRoleUI, playVideoCorotinueEnd);
  if (const auto& resume = SelectRoleHooks::Instance().resumeAllSound) resume();
  if (engine::UITexture* texture = videoTexture.Get()) {
    texture->renderTexture = nullptr;
    texture->gameObject()->SetActive(false);
  }
  if (renderTexture) {
    engine::RenderTexturePool::Instance().Release(renderTexture);
    renderTexture = nullptr;
  }
  if (engine::VideoPlayer* player = videoPlayer.Get()) {
    // The player must let go of the texture too, because the pool may hand it to another user.
    player->targetTexture = nullptr;
    player->Stop();
  }
}
