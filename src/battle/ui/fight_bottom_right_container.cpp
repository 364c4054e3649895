/*
 * Runs the battle command panel in steps joined by one recorded choice, openContainerUIType with
 * fightItemType. Open stores the choice, hides the sub-panels and sets the background closing;
 * OnAnimateFinished is then called once for the closing, where it arms the delayed reopening, and
 * once for the opening, where it shows whatever is recorded by then. The function button column
 * keeps no panel state: its pet, bag and ball clicks find the command panel through the battle
 * screen and call Open. The healing bag and the chat are reached through FightCommandPorts
 * instead.
 */
#include "battle/ui/fight_bottom_right_container.h"

#include "battle/manager/fight_mgr.h"
#include "battle/room/fight_room.h"
#include "battle/tools/fight_tool.h"
#include "battle/ui/fight_info_ui.h"
#include "battle/ui/fight_select_pet_container.h"
#include "battle/ui/fight_skill_container.h"
#include "battle/ui/fight_ui.h"
#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "mainui/unlock/function_token_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_open_close_animate.h"
#include "ui/widgets/widget_tools.h"

namespace {

using Kind = eFightBottomRightConatinerUIType;

FightRoom* CurrentRoom() { return FightMgr::HasInstance() ? FightMgr::Instance().GetFightRoom() : nullptr; }

// Keeps its visibility only; the ball list is built by its own panel.
class PlainItemContainer : public IFightSelectItemContainer {
 public:
  explicit PlainItemContainer(engine::GameObject* go) : root(go) {}
  void SetVisible(bool visible) override {
    if (root) root->SetActive(visible);
  }
  void Refresh(eFightItemType) override {}

 private:
  engine::ObjectRef<engine::GameObject> root;
};

using widget_tools::SetActive;

// Reads the button's own active flag, not whether its parents are visible, so the column can be
// laid out while the screen is hidden. A missing button counts as not shown.
template <class T>
bool IsShown(const engine::ObjectRef<T>& c) {
  return c && c->gameObject()->activeSelf();
}
template <class T>
void PlaceAt(const engine::ObjectRef<T>& c, float y) {
  if (c) c->gameObject()->transform()->SetLocalPosition(engine::Vector3(-115.0f, y, 0.0f));
}

}  // namespace

FightBottomRightContainer::FightBottomRightContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  selectSkillContainer = std::make_unique<FightSelectSkillContainer>(EngineExtends::FindChildWithPath(_parentGO, "SkillContainer"));
  selectPetContainer = std::make_unique<FightSelectPetContainer>(EngineExtends::FindChildWithPath(_parentGO, "PetContainer"),
                                                                 [this] { Open(Kind::eFBRCUIT_Skill, eFightItemType::eFIT_Ball); });
  engine::GameObject* items = EngineExtends::FindChildWithPath(_parentGO, "ItemContainer");
  if (const auto& make = FightCommandPorts::Instance().itemContainer) selectItemContainer = make(items);
  // With no maker installed, or one that returns null, the plain container stands in, so the
  // methods below can call selectItemContainer without a test. The maker is read during
  // construction; one installed later does not change this panel.
  if (selectItemContainer == nullptr) selectItemContainer = std::make_unique<PlainItemContainer>(items);
  openCloseAnimate = EngineExtends::GetChildControl<UIOpenCloseAnimate>(_parentGO, "BgContainer");
  if (openCloseAnimate) openCloseAnimate->OnAnimateFinishedAction.Add([this](bool isOpen) { OnAnimateFinished(isOpen); });
}

// The delayed reopening captures this, so it must not outlive the panel.
FightBottomRightContainer::~FightBottomRightContainer() { engine::StopRoutine(reopen); }

IFightSelectSkillContainer* FightBottomRightContainer::GetSkillContainer() { return selectSkillContainer.get(); }

void FightBottomRightContainer::HideAll() {
  selectSkillContainer->SetVisible(false);
  selectPetContainer->SetVisible(false);
  selectItemContainer->SetVisible(false);
}

void FightBottomRightContainer::Open(eFightBottomRightConatinerUIType _type, eFightItemType _itemType) {
  // Healing items leave the panel as it stands: the bag is a separate pop-up, so neither the
  // recorded choice nor the animation changes.
  if (_type == Kind::eFBRCUIT_Item && _itemType == eFightItemType::eFIT_HealItem) {
    if (const auto& show = FightCommandPorts::Instance().showFightBag) show();
    return;
  }
  // Asking again for the current sub-panel does nothing, which spares it a close and reopen. For
  // the item sub-panel the item kind must match too; for skills and pets it is ignored.
  if (_type == openContainerUIType && (_type != Kind::eFBRCUIT_Item || _itemType == fightItemType)) return;
  openContainerUIType = _type;
  fightItemType = _itemType;
  if (openCloseAnimate) openCloseAnimate->isOpen = false;
  HideAll();
  selectItemContainer->Refresh(fightItemType);
}

void FightBottomRightContainer::OnAnimateFinished(bool _isOpen) {
  if (!_isOpen) {
    // A second closing replaces the pending reopening instead of adding another, so at most one
    // delay is running.
    engine::StopRoutine(reopen);
    reopen = CoDelegator::DelaySecondsAction(kReopenSeconds, [this] {
      if (openCloseAnimate) openCloseAnimate->isOpen = true;
    });
    return;
  }
  // The choice is read when the opening ends, not when it was asked for: after Open for pets and
  // then for balls during one animation, the balls appear.
  switch (openContainerUIType) {
    case Kind::eFBRCUIT_Skill:
      selectSkillContainer->SetVisible(true);
      break;
    case Kind::eFBRCUIT_Pet:
      selectPetContainer->SetVisible(true);
      break;
    case Kind::eFBRCUIT_Item:
      selectItemContainer->SetVisible(true);
      selectItemContainer->Refresh(fightItemType);
      break;
  }
}

// Stops a pending reopening first, or it would fire into the fresh state. A recorded skill or item
// choice survives and shows once the opening ends; a pet choice goes through Open, which sets the
// background closing again and comes back with the skills.
void FightBottomRightContainer::Reset() {
  engine::StopRoutine(reopen);
  if (openCloseAnimate) {
    openCloseAnimate->Reset();
    openCloseAnimate->isOpen = true;
  }
  fightItemType = eFightItemType::eFIT_Ball;
  HideAll();
  if (openContainerUIType == Kind::eFBRCUIT_Pet) Open(Kind::eFBRCUIT_Skill, eFightItemType::eFIT_Ball);
}

void FightBottomRightContainer::OnPreOpen() { openContainerUIType = Kind::eFBRCUIT_Skill; }

FightMiddleRightContainer::FightMiddleRightContainer(engine::GameObject* _parentGO)
    : parentGO(_parentGO),
      petButton(EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "PetButton")),
      bagButton(EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "BagButton")),
      ballButton(EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "BallButton")),
      dialogButton(EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "DialogButton")) {
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  if (petButton) tools.SetButtonEvent(petButton.Get(), [this] { OnPetButtonClicked(); });
  if (bagButton) tools.SetButtonEvent(bagButton.Get(), [this] { OnBagButtonClicked(); });
  if (ballButton) tools.SetButtonEvent(ballButton.Get(), [this] { OnBallButtonClicked(); });
  if (dialogButton) tools.SetButtonEvent(dialogButton.Get(), [this] { OnDialogButtonClicked(); });
}

// Looked up on each call instead of stored. Null when there is no battle screen or its panel is
// another implementation, and the click is then dropped.
FightBottomRightContainer* FightMiddleRightContainer::BottomRight() const {
  FightUI* screen = FightUI::Instance();
  return screen != nullptr ? dynamic_cast<FightBottomRightContainer*>(screen->GetBottomRightContainer()) : nullptr;
}

void FightMiddleRightContainer::Refresh() {
  const FightRoom* room = CurrentRoom();
  if (room == nullptr) return;
  const FunctionTokenMgr& tokens = FunctionTokenMgr::Instance();
  const auto type = room->GetFightRoomType();
  SetActive(dialogButton, FightTool::IsPvpType(room));
  SetActive(petButton, tokens.IsOpenSysFunc(eFunctionTokenType::eFTT_FightSwitchPet));
  const bool items = tokens.IsOpenSysFunc(eFunctionTokenType::eFTT_BagUI) &&
                     (type == eFightRoomType::eFRT_FieldPet || type == eFightRoomType::eFRT_Npc || type == eFightRoomType::eFRT_NpcRobot);
  SetActive(bagButton, items);
  SetActive(ballButton, items);
  // Positions follow the active flags, so the SetActive calls above must come first. Places are
  // 150 apart, counted from -125: with ball and bag shown n is 2, pets sit at 150 * 2 - 125 = 175
  // and chat at 325; with neither, pets take -125 and chat 25.
  PlaceAt(bagButton, IsShown(ballButton) ? 25.0f : -125.0f);
  const int n = (IsShown(ballButton) ? 1 : 0) + (IsShown(bagButton) ? 1 : 0);
  PlaceAt(petButton, 150.0f * static_cast<float>(n) - 125.0f);
  PlaceAt(dialogButton, 150.0f * static_cast<float>(IsShown(petButton) ? n + 1 : n) - 125.0f);
}

void FightMiddleRightContainer::OnPetButtonClicked() {
  if (FightBottomRightContainer* bottomRight = BottomRight()) bottomRight->Open(Kind::eFBRCUIT_Pet, eFightItemType::eFIT_Ball);
}

void FightMiddleRightContainer::OnBagButtonClicked() {
  const FightRoom* room = CurrentRoom();
  FightInfoUI* log = FightInfoUI::Instance();
  if (room != nullptr && room->GetFightRoomType() == eFightRoomType::eFRT_Arena) {
    if (log != nullptr) log->AddTextByMsgCfg("FightBagUI_ArenaCantUseItem");
    return;
  }
  if (FightTool::IsPvpType(room)) {
    if (log != nullptr) log->AddTextByMsgCfg("FightBagUI_PvpLeagueCantUseItem");
    return;
  }
  if (FightBottomRightContainer* bottomRight = BottomRight()) bottomRight->Open(Kind::eFBRCUIT_Item, eFightItemType::eFIT_HealItem);
}

void FightMiddleRightContainer::OnBallButtonClicked() {
  if (FightBottomRightContainer* bottomRight = BottomRight()) bottomRight->Open(Kind::eFBRCUIT_Item, eFightItemType::eFIT_Ball);
}

void FightMiddleRightContainer::OnDialogButtonClicked() {
  if (const auto& show = FightCommandPorts::Instance().showFightDialog) show();
}
