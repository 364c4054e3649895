/*
 * Fills and tears down a card that is half interface, half 3D stage. ShowUI opens the screen,
 * hides the forms and shows the requested one, which reads badges, texts, avatar and team from
 * their managers and places the models on the anchors of the stage form with the same index. The
 * forms share one stage with a single player model, so the old form must be closed before the new
 * one opens. Closing the screen destroys the forms' models first and hides the stage after that.
 */
#include "activity/outreach/share_ui.h"

#include <string>

#include "activity/outreach/share_mgr.h"
#include "boot/data/game_data_center.h"
#include "config/tables/pet_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/ui_controls.h"
#include "item/stylish/stylish_mgr.h"
#include "modes/gym/gym_mgr.h"
#include "pet/dex/pet_dex_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/ui_widget_hooks.h"
#include "world/fx/motion_components.h"
#include "world/player/player_mgr.h"

namespace {
// Accepts a null root, so a lookup below a missing node gives null as well.
engine::GameObject* ShareChild(engine::GameObject* root, const std::string& path) {
  return root != nullptr ? EngineExtends::FindChildWithPath(root, path) : nullptr;
}
}  // namespace

SharePosGOFormContainer::SharePosGOFormContainer(engine::GameObject* _parentGO)
    : parentGO(_parentGO), playerGO(ShareChild(_parentGO, "PlayerPos")) {
  for (std::uint32_t slot = 1; slot <= kPetSlots; ++slot) {
    // An absent anchor gets no entry, and GetPetPosGO then answers null for that slot.
    if (engine::GameObject* anchor = ShareChild(_parentGO, "PetPos" + std::to_string(slot))) petGODict[slot] = anchor;
  }
}

engine::GameObject* SharePosGOFormContainer::GetPetPosGO(std::uint32_t _slot) const {
  const auto it = petGODict.find(_slot);
  return it != petGODict.end() ? it->second.Get() : nullptr;
}

void SharePosGOFormContainer::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

void SharePosGOFormContainer::Refresh() {
  for (const auto& entry : petGODict) {
    engine::GameObject* go = entry.second.Get();
    if (go == nullptr) continue;
    if (auto* sort = go->GetComponent<AddChildRenderSort>()) sort->Refresh();
  }
}

SharePosGameObject::SharePosGameObject() : UI3dBaseWidget("Component/UI3DPos", "ShareObjectPos") {
  // Stage node Form1 belongs to interface node Form1Widget; the shared index is the only link
  // between them.
  for (std::uint32_t index = 1; index <= ShareUI::kFormCount; ++index) {
    if (engine::GameObject* form = ShareChild(parentGO.Get(), "Form" + std::to_string(index))) {
      sharePosGOFormDict[index] = std::make_unique<SharePosGOFormContainer>(form);
    }
  }
}

SharePosGOFormContainer* SharePosGameObject::GetSharePosForm(std::uint32_t _formIndex) const {
  const auto it = sharePosGOFormDict.find(_formIndex);
  return it != sharePosGOFormDict.end() ? it->second.get() : nullptr;
}

engine::GameObject* SharePosGameObject::BuildPlayerAt(engine::GameObject* _anchor, const UICreatePlayerInfo& _info) {
  return BuildPlayer(_anchor != nullptr ? _anchor->transform() : nullptr, "SharePlayer", _info);
}

ShareInfoContainer::ShareInfoContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  serverAndNameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ServerAndNameLabel");
  playerIdLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PlayerIdLabel");
  petDexLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PetDexLabel");
}

void ShareInfoContainer::Refresh() {
  const PlayerMgr& player = PlayerMgr::Instance();
  const std::int32_t server = GameDataCenter::Instance().GetServerId();
  if (engine::UILabel* l = serverAndNameLabel.Get()) {
    // A server id of 0 or less is shown as 1, while an id such as 7 is shown as it is.
    l->SetText(MsgCfgTool::GetMsgCfgFormat("ShareUI_ServerAndName", player.GetRoleName(), server > 0 ? server : 1));
  }
  if (engine::UILabel* l = playerIdLabel.Get()) l->SetText(MsgCfgTool::GetMsgCfgFormat("ShareUI_PlayerId", player.GetDBID()));
  if (engine::UILabel* l = petDexLabel.Get()) {
    const PetDexMgr& dex = PetDexMgr::Instance();
    l->SetText(MsgCfgTool::GetMsgCfgFormat("ShareUI_PetDex", dex.GetCatchedPetDexCnt(), dex.GetCatchedPetDexShinyCnt(),
                                           PetConfig::MaxPetDexNumber));
  }
}

ShareBadgeWidget::ShareBadgeWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  backSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "BackBadgeSprite");
  frontSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "FrontBadgeSprite");
}

void ShareBadgeWidget::SetIsOwn(bool _isOwn) {
  // The front sprite's active flag is the only record of ownership; IsOwn reads it back, and the
  // back sprite is left as it is.
  if (engine::UISprite* front = frontSprite.Get()) front->gameObject()->SetActive(_isOwn);
}

bool ShareBadgeWidget::IsOwn() const {
  const engine::UISprite* front = frontSprite.Get();
  // Looks at the sprite's own flag, not its parents', so the answer stays the same while the form
  // is hidden.
  return front != nullptr && front->gameObject()->activeSelf();
}

ShareFormContainer::ShareFormContainer(ShareUI& _ui, std::uint32_t _formIndex, engine::GameObject* _parentGO)
    : ui(_ui), parentGO(_parentGO), formIndex(_formIndex) {
  qrCodeTexture = EngineExtends::GetChildControl<engine::UITexture>(_parentGO, "QRCodeTexture");
  // A widget is made for each gym from 1 to 8 even where its node is missing, so open() can use
  // the entries without a null check.
  for (std::uint32_t gym = 1; gym <= kBadgeCount; ++gym) {
    badgeWidgetDict[gym] = std::make_unique<ShareBadgeWidget>(ShareChild(_parentGO, "BadgeContainer/BadgeWidget" + std::to_string(gym)));
  }
  shareInfoContainer = std::make_unique<ShareInfoContainer>(ShareChild(_parentGO, "InfoContainer"));
}

void ShareFormContainer::SetVisible(bool _visible) {
  engine::GameObject* root = parentGO.Get();
  if (_visible) {
    SharePosGameObject* stage = ui.GetSharePosGameObject();
    SharePosGOFormContainer* stageForm = stage != nullptr ? stage->GetSharePosForm(formIndex) : nullptr;
    // Without a stage or a matching set of anchors nothing changes: the form keeps its earlier
    // state and no model is made.
    if (stageForm == nullptr) return;
    // Filled before the root is switched on, so the form appears with its current badges and
    // texts.
    open(*stageForm);
    if (root != nullptr) root->SetActive(true);
  } else {
    close();
    if (root != nullptr) root->SetActive(false);
  }
}

bool ShareFormContainer::IsVisible() const {
  const engine::GameObject* root = parentGO.Get();
  return root != nullptr && root->activeSelf();
}

const ShareBadgeWidget* ShareFormContainer::GetBadge(std::uint32_t _gymIndex) const {
  const auto it = badgeWidgetDict.find(_gymIndex);
  return it != badgeWidgetDict.end() ? it->second.get() : nullptr;
}

void ShareFormContainer::open(SharePosGOFormContainer& _stageForm) {
  // A form shown twice in a row would otherwise overwrite the references in petObjectDict and
  // leave the earlier pet models standing with nothing to destroy them.
  close();
  for (auto& [gym, badge] : badgeWidgetDict) badge->SetIsOwn(GymMgr::Instance().IsPassedGymByGymIndex(gym));
  shareInfoContainer->Refresh();
  UICreatePlayerInfo who;
  who.roleType = static_cast<ePlayerRoleType>(PlayerMgr::Instance().GetRoleType());
  who.avatarInfo = StylishWearMgr::Instance().GetAvatarInfoCopy();
  if (SharePosGameObject* stage = ui.GetSharePosGameObject()) playerGO = stage->BuildPlayerAt(_stageForm.GetPlayerPosGO(), who);
  const auto& create = UIWidgetHooks::Instance().createPetObjectSkin;
  for (const auto& [slot, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
    // Empty slots and eggs get no model, and without the creation hook no pet does. A team with a
    // pet in slot 1 and an egg in slot 2 gives a pet count of 1.
    if (pet == nullptr || pet->isegg() || !create) continue;
    engine::GameObject* model = create(pet->petcfgid(), static_cast<std::int32_t>(pet->sex()), pet->isshiny());
    if (model == nullptr) continue;
    if (engine::GameObject* anchor = _stageForm.GetPetPosGO(slot)) model->transform()->SetParent(anchor->transform(), false);
    // Clears whatever placement the model came with, so that it stands exactly on its anchor.
    model->transform()->SetLocalPosition(engine::Vector3::zero());
    model->transform()->SetLocalRotation(engine::Quaternion::identity());
    model->SetActive(true);
    petObjectDict[slot] = model;
  }
  // Has to come after the loop, because it applies the anchors' render order to the models just
  // placed under them.
  _stageForm.Refresh();
}

void ShareFormContainer::close() {
  // The player's root is the stage's model.
  if (playerGO) {
    if (SharePosGameObject* stage = ui.GetSharePosGameObject()) stage->Clear();
  }
  playerGO = nullptr;
  for (auto& [slot, pet] : petObjectDict) {
    // A model may have been destroyed elsewhere, in which case the reference gives null and only
    // the entry is dropped. With both references emptied, a second close does nothing.
    if (engine::GameObject* go = pet.Get()) engine::Destroy(go);
  }
  petObjectDict.clear();
}

void ShareUI::OnInitUICtrl() {
  HOTFIX_VOID(ShareUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  for (std::uint32_t index = 1; index <= kFormCount; ++index) {
    engine::GameObject* form = ShareChild(root, "Form" + std::to_string(index) + "Widget");
    if (form != nullptr) shareFormDict[index] = std::make_unique<ShareFormContainer>(*this, index, form);
  }
  sharePosGameObject = std::make_unique<SharePosGameObject>();
  // Hidden until OnPreOpen, since the stage is created together with the controls and not with the
  // first form shown.
  sharePosGameObject->SetVisible(false);
  UILogicToolMgr::Instance().SetButtonEvent(root, "ShareButton", [this] { onShareButtonClicked(); });
}

void ShareUI::onShareButtonClicked() {
  // Size 0 by 0 asks for the whole screen. The card closes from the callback, a delayed action
  // after the capture reports, so it is still on display while the picture is taken.
  ShareMgr::Instance().CaptureScreen(
      [this](const std::string&) {
        CoDelegator::DelayFrameAction([this] { SetVisible(false, false); });
      },
      0, 0);
}

void ShareUI::ShowUI(std::uint32_t _formIndex) {
  HOTFIX_VOID(ShareUI, ShowUI, _formIndex);
  CheckLoadResource();
  SetVisible(true, false);
  const auto it = shareFormDict.find(_formIndex);
  // An index without a form, such as 3 when there are two, leaves the screen open and the forms as
  // they were.
  if (it == shareFormDict.end()) return;
  // Hiding comes first for the sake of the shared stage: if form 1 were closed after form 2 had
  // opened, its close would clear the player just built for form 2.
  for (auto& [index, form] : shareFormDict) form->SetVisible(false);
  it->second->SetVisible(true);
}

const ShareFormContainer* ShareUI::GetForm(std::uint32_t _formIndex) const {
  const auto it = shareFormDict.find(_formIndex);
  return it != shareFormDict.end() ? it->second.get() : nullptr;
}

void ShareUI::OnPreOpen() {
  HOTFIX_VOID(ShareUI, OnPreOpen);
  BaseUI::OnPreOpen();
  if (sharePosGameObject) sharePosGameObject->SetVisible(true);
}

void ShareUI::OnPreClose() {
  HOTFIX_VOID(ShareUI, OnPreClose);
  BaseUI::OnPreClose();
  // The forms go first, while the stage is still up, because their close reaches back to it to
  // clear the player model.
  for (auto& [index, form] : shareFormDict) form->SetVisible(false);
  if (sharePosGameObject) sharePosGameObject->SetVisible(false);
}
