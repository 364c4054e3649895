/*
 * Implements the small panels that friend interaction windows are put together from, such as the
 * player card, the pet slot, the egg and the pet dex entries. Constructors find the controls by
 * path under a root object and hook up the buttons; later calls switch parts on or off and change
 * their text. With a null root the references stay empty and no button is hooked. Handlers capture
 * the address of their panel, so a panel with buttons must stay where it was built. The operations
 * panel also listens for time events and therefore needs its OnPreOpen and OnPreClose calls.
 */
#include "social/friend/ui/interaction/friend_interact_panels.h"

#include <utility>

#include "config/tables/pet_config.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_tween.h"
#include "engine/ui/ui_widget.h"
#include "net/manager/server_time_mgr.h"
#include "pet/tools/pet_tool.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/tools/player_text.h"
#include "ui/widgets/widget_tools.h"
#include "world/player/player_mgr.h"

namespace {

// A null root yields an empty reference without any lookup, so constructors need no test for each
// control.
template <class T>
engine::ObjectRef<T> InteractControl(engine::GameObject* root, const std::string& path) {
  return engine::ObjectRef<T>(root == nullptr ? nullptr : EngineExtends::GetChildControl<T>(root, path));
}

void InteractButton(engine::GameObject* root, const std::string& path, std::function<void()> action) {
  if (root == nullptr) return;
  UILogicToolMgr::Instance().SetButtonEvent(root, path, std::move(action));
}

// A missing object counts as not shown, so a click or tick that depends on it does nothing.
bool InteractShown(const engine::ObjectRef<engine::GameObject>& go) {
  const engine::GameObject* g = go.Get();
  return g != nullptr && g->activeSelf();
}

}  // namespace

// ---- friend value badge ----

void FriendValueBadge::Bind(engine::GameObject* _root, const std::string& _prefix) {
  // Labels are numbered from 1 and the array from 0: index 0 takes FriendValue1Label.
  for (std::size_t i = 0; i < tierLabels.size(); ++i) {
    tierLabels[i] = InteractControl<engine::UILabel>(_root, _prefix + "IntimacyContainer/FriendValue" + std::to_string(i + 1) + "Label");
  }
}

// Picks the label by range: 0 has none, 1 to 9 give tier 1, 10 to 49 tier 2, and 50 or more tier
// 3. So 9 is still tier 1 and 10 already tier 2.
int FriendValueBadge::Tier(std::uint32_t _value) {
  if (_value == 0) return 0;
  if (_value < 10) return 1;
  return _value < 50 ? 2 : 3;
}

void FriendValueBadge::Show(std::uint32_t _value) {
  // All labels go off first, so at most one is left on. A value that drops from 60 to 8 thus moves
  // from the third label to the first.
  for (const auto& label : tierLabels) widget_tools::SetActive(label, false);
  const int tier = Tier(_value);
  if (tier == 0) return;
  // Tier 0 has returned above, so the subtraction cannot go below index 0.
  const auto& label = tierLabels[static_cast<std::size_t>(tier - 1)];
  widget_tools::SetText(label, std::to_string(_value));
  widget_tools::SetActive(label, true);
}

// ---- base ----

InteractPanelBase::InteractPanelBase(engine::GameObject* _root) : parentGO(_root) {}

void InteractPanelBase::SetVisable(bool _flag) { widget_tools::SetActive(parentGO.Get(), _flag); }

engine::GameObject* InteractPanelBase::Child(const std::string& _path) const {
  engine::GameObject* root = parentGO.Get();
  return root == nullptr ? nullptr : EngineExtends::FindChildWithPath(root, _path);
}

// ---- player card ----

InteractPlayerInfoContainer::InteractPlayerInfoContainer(engine::GameObject* _root, InteractAction _onInvite)
    : InteractPanelBase(_root), onInviteButtonAction(std::move(_onInvite)) {
  if (_root == nullptr) return;
  inviteButton = engine::ObjectRef<engine::GameObject>(Child("InviteButton"));
  headSprite = InteractControl<engine::UISprite>(_root, "HeadSprite");
  roleNameLabel = InteractControl<engine::UILabel>(_root, "RoleNameLabel");
  roleLvLabel = InteractControl<engine::UILabel>(_root, "RoleLvLabel");
  badge.Bind(_root);
  InteractButton(_root, "InviteButton", [this] {
    // The action is optional: the cultivation window's own card passes none, and a tap then does
    // nothing.
    if (onInviteButtonAction) onInviteButtonAction();
  });
}

// The invite button and the player's details exclude each other. The badge is not switched here,
// so each caller sets it afterwards.
void InteractPlayerInfoContainer::ShowCard(bool _filled) {
  widget_tools::SetActive(inviteButton, !_filled);
  widget_tools::SetActive(headSprite, _filled);
  widget_tools::SetActive(roleNameLabel, _filled);
  widget_tools::SetActive(roleLvLabel, _filled);
}

void InteractPlayerInfoContainer::RefreshFriendInfo(std::uint32_t _headId, const std::string& _name, std::uint32_t _lv,
                                                    std::uint32_t _friendValue) {
  ShowCard(true);
  CommonUITool::SetPlayerHeadSprite(headSprite.Get(), _headId);
  widget_tools::SetText(roleNameLabel, PlayerText::ForLabel(_name, PlayerText::kRoleNameBytes));
  widget_tools::SetText(roleLvLabel, std::to_string(_lv));
  badge.Show(_friendValue);
}

void InteractPlayerInfoContainer::RefreshSelfInfo() {
  const PlayerMgr& player = PlayerMgr::Instance();
  // The own player has no friend value; passing 0 keeps every badge label hidden.
  RefreshFriendInfo(player.GetHeadImage(), player.GetRoleName(), static_cast<std::uint32_t>(player.GetLevel()), 0);
}

void InteractPlayerInfoContainer::RefreshEmpty() {
  ShowCard(false);
  // Without this the badge of the previous friend would stay on the empty card.
  badge.Show(0);
}

// ---- pet slot ----

InteractPetInfoContainer::InteractPetInfoContainer(engine::GameObject* _root, InteractAction _onAddPet)
    : InteractPanelBase(_root), onAddPetButtonAction(std::move(_onAddPet)) {
  if (_root == nullptr) return;
  addPetButton = engine::ObjectRef<engine::GameObject>(Child("AddPetButton"));
  petButton = engine::ObjectRef<engine::GameObject>(Child("PetButton"));
  petSprite = InteractControl<engine::UISprite>(_root, "PetButton/PetSprite");
  InteractButton(_root, "AddPetButton", [this] {
    if (onAddPetButtonAction) onAddPetButtonAction();
  });
  // Tapping the shown pet lets the player choose again.
  InteractButton(_root, "PetButton", [this] {
    // The stored id doubles as the sign that a pet is shown; Refresh sets it to 0 when it empties
    // the slot.
    if (petCfgId != 0 && onAddPetButtonAction) onAddPetButtonAction();
  });
}

// Either a zero id or _isEmpty empties the slot, so Refresh(true, true, 7) shows no pet. _showAdd
// matters only then: it decides whether the add button appears or the slot stays blank. With a pet
// shown, the add button is always off.
void InteractPetInfoContainer::Refresh(bool _isEmpty, bool _showAdd, std::uint32_t _petCfgId) {
  if (_petCfgId == 0 || _isEmpty) {
    petCfgId = 0;
    widget_tools::SetActive(addPetButton, _showAdd);
    widget_tools::SetActive(petButton, false);
    return;
  }
  widget_tools::SetActive(addPetButton, false);
  widget_tools::SetActive(petButton, true);
  petCfgId = _petCfgId;
  CommonUITool::SetPetSprite(petSprite.Get(), _petCfgId);
}

// ---- egg ----

InteractEggInfoContainer::InteractEggInfoContainer(engine::GameObject* _root, InteractAction _onEgg)
    : InteractPanelBase(_root), onEggButtonAction(std::move(_onEgg)) {
  if (_root == nullptr) return;
  egg1Sprite = InteractControl<engine::UISprite>(_root, "EggSprite1");
  egg2Sprite = InteractControl<engine::UISprite>(_root, "EggSprite2");
  getEggWidget = engine::ObjectRef<engine::GameObject>(Child("GetEggContainer"));
  // Starts hidden, so the egg cannot be collected until SetIsFinish(true).
  widget_tools::SetActive(getEggWidget, false);
  InteractButton(_root, "EggButton", [this] {
    // The visible hint is itself the permission to collect; there is no separate flag that could
    // disagree with it.
    if (InteractShown(getEggWidget) && onEggButtonAction) onEggButtonAction();
  });
}

// Changes more than the look: the egg button's handler reads this visibility to decide whether a
// tap counts.
void InteractEggInfoContainer::SetIsFinish(bool _flag) { widget_tools::SetActive(getEggWidget, _flag); }

// ---- state ----

InteractStateInfoContainer::InteractStateInfoContainer(engine::GameObject* _root, InteractAction _onReady, InteractAction _onGetBack)
    : InteractPanelBase(_root), onReadyButtonAction(std::move(_onReady)), onGetBackButtonAction(std::move(_onGetBack)) {
  if (_root == nullptr) return;
  readyButton = engine::ObjectRef<engine::GameObject>(Child("ReadyButton"));
  getBackButton = engine::ObjectRef<engine::GameObject>(Child("GetBackButton"));
  readyNowWidget = engine::ObjectRef<engine::GameObject>(Child("ReadyNowWidget"));
  // What ready and get back lead to is the server side's, which this client has not.
  InteractButton(_root, "ReadyButton", [] {});
  InteractButton(_root, "GetBackButton", [] {});
}

// Each of the three known states turns on its own control and turns the other two off, so GetBack
// leaves just the get back button. Any other value hides the whole panel.
void InteractStateInfoContainer::Refresh(eFriendInteractStateType _state) {
  switch (_state) {
    case eFriendInteractStateType::eFIST_Ready:
    case eFriendInteractStateType::eFIST_GetBack:
    case eFriendInteractStateType::eFIST_ReadyNow:
      widget_tools::SetActive(readyButton, _state == eFriendInteractStateType::eFIST_Ready);
      widget_tools::SetActive(getBackButton, _state == eFriendInteractStateType::eFIST_GetBack);
      widget_tools::SetActive(readyNowWidget, _state == eFriendInteractStateType::eFIST_ReadyNow);
      return;
    default:
      SetVisable(false);
  }
}

// ---- progress ----

InteractProgressInfoContainer::InteractProgressInfoContainer(engine::GameObject* _root, InteractAction _onFinish)
    : InteractPanelBase(_root), onFinishAction(std::move(_onFinish)) {
  if (_root == nullptr) return;
  progressBar = InteractControl<engine::UIProgressBar>(_root, "ProgressBar");
  finishButton = engine::ObjectRef<engine::GameObject>(Child("FinishButton"));
  InteractButton(_root, "FinishButton", [this] {
    if (onFinishAction) onFinishAction();
  });
}

void InteractProgressInfoContainer::SetProgress(float _value) {
  // The finish button below is updated even when the bar is missing.
  if (engine::UIProgressBar* bar = progressBar.Get()) bar->SetValue(_value);
  // Compared in float: widened to double, a progress of 0.999f reads as just above 0.999.
  widget_tools::SetActive(finishButton, _value > 0.999f);
}

// ---- operations ----

InteractOpetionInfoContainer::InteractOpetionInfoContainer(engine::GameObject* _root, InteractAction _onItem, InteractAction _onEncourage)
    : InteractPanelBase(_root), onItemButtonAction(std::move(_onItem)), onEncourageButtonAction(std::move(_onEncourage)) {
  if (_root == nullptr) return;
  itemButton = engine::ObjectRef<engine::GameObject>(Child("ItemButton"));
  encourageButton = engine::ObjectRef<engine::GameObject>(Child("EncourageButton"));
  encourageLeftTimeLabel = InteractControl<engine::UILabel>(_root, "EncourageButton/LeftTimeLabel");
  // Hidden means no waiting time, so encouraging is possible until a tick finds time left.
  widget_tools::SetActive(encourageLeftTimeLabel, false);
  InteractButton(_root, "ItemButton", [this] {
    if (onItemButtonAction) onItemButtonAction();
  });
  InteractButton(_root, "EncourageButton", [this] {
    const engine::UILabel* label = encourageLeftTimeLabel.Get();
    // The countdown label serves as the lock: while it is on, taps are swallowed and the action
    // does not run. Whoever changes when the label shows also changes when encouraging is allowed.
    if (label != nullptr && label->gameObject()->activeSelf()) return;
    if (onEncourageButtonAction) onEncourageButtonAction();
  });
}

// The time manager was given a bare pointer to this panel, so a panel destroyed while open has to
// be taken off first.
InteractOpetionInfoContainer::~InteractOpetionInfoContainer() { OnPreClose(); }

void InteractOpetionInfoContainer::OnPreOpen() {
  // A second open without a close in between must not register the panel twice.
  if (registered) return;
  TimeMgr::Instance().RegisterTimeModule(this);
  registered = true;
}

void InteractOpetionInfoContainer::OnPreClose() {
  // Makes closing repeatable: the destructor may follow a normal close, or a panel that was never
  // opened.
  if (!registered) return;
  TimeMgr::Instance().UnRegisterTimeModule(this);
  registered = false;
}

void InteractOpetionInfoContainer::OnTimeEvent(eTimeEventType _eTET) {
  // Only the one-second event counts, and there is nothing to update while the encourage button is
  // hidden.
  if (_eTET != eTimeEventType::eTET_Second || !InteractShown(encourageButton)) return;
  const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
  // Both times are unsigned, so a plain subtraction would wrap to a huge number once the end has
  // passed. With an end of 100 and a time of 101 this gives 0.
  const std::uint32_t left = leftEndTime > now ? leftEndTime - now : 0u;
  if (left == 0) {
    // Hiding the label also unlocks the encourage button.
    widget_tools::SetActive(encourageLeftTimeLabel, false);
    return;
  }
  widget_tools::SetActive(encourageLeftTimeLabel, true);
  // 125 seconds read 02:05. Minutes do not roll over into hours, so 3600 seconds read 60:00.
  widget_tools::SetText(encourageLeftTimeLabel, StringFormat("{0:D2}:{1:D2}", left / 60, left % 60));
}

// ---- friend-value notices ----

InteractFriendValueItem::InteractFriendValueItem(engine::GameObject* _root) : InteractPanelBase(_root) {
  if (_root == nullptr) return;
  contentLabel = InteractControl<engine::UILabel>(_root, "NoticeLabel");
  // A row stays hidden until Refresh gives it a text.
  SetVisable(false);
}

void InteractFriendValueItem::Refresh(const std::string& _text) {
  if (_text.empty()) {
    SetVisable(false);
    return;
  }
  widget_tools::SetText(contentLabel, _text);
  SetVisable(true);
}

InteractFriendValueContainer::InteractFriendValueContainer(engine::GameObject* _root) : InteractPanelBase(_root) {
  // Room for all rows is reserved up front, so adding one never moves those already built.
  itemList.reserve(kRows);
  for (int i = 1; i <= kRows; ++i) {
    // Rows are created even without a root, as empty ones, so that every index below kRows is
    // valid in Add.
    itemList.emplace_back(_root == nullptr ? nullptr : Child("ScrollView/Table/ContentWidget" + std::to_string(i)));
  }
}

// Fills rows from the top. Once all kRows are used, further texts are dropped, though index still
// counts them, until Clear starts again at the first row. An empty text uses up its row and leaves
// it hidden.
void InteractFriendValueContainer::Add(const std::string& _text) {
  if (index >= 0 && index < kRows) itemList[static_cast<std::size_t>(index)].Refresh(_text);
  ++index;
}

void InteractFriendValueContainer::Clear() {
  // Old texts stay in the labels, but Refresh writes a new one before it shows a row again.
  for (InteractFriendValueItem& item : itemList) item.SetVisable(false);
  index = 0;
}

// ---- pet dex ----

InteractPetDexInfoContainer::InteractPetDexInfoContainer(engine::GameObject* _root) : InteractPanelBase(_root) {
  if (_root == nullptr) return;
  for (std::size_t i = 0; i < petDexSprites.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    petDexSprites[i] = InteractControl<engine::UISprite>(_root, "PetDexSprite" + n);
    petDexExpLabels[i] = InteractControl<engine::UILabel>(_root, "PetDexExpLabel" + n);
    // The tween sits on the label's own object, hence the same path as the line above.
    petDexExpTweens[i] = InteractControl<engine::TweenPosition>(_root, "PetDexExpLabel" + n);
    if (engine::TweenPosition* tween = petDexExpTweens[i].Get()) {
      // The gain disappears when its movement ends. The index is captured by value because the
      // loop variable is gone by then.
      tween->SetOnFinished([this, i] { widget_tools::SetActive(petDexExpLabels[i], false); });
    }
    widget_tools::SetActive(petDexSprites[i], false);
    widget_tools::SetActive(petDexExpLabels[i], false);
    InteractButton(_root, "PetDexButton" + n, [] {});
  }
}

// Entries count from 0, so entry 0 is PetDexSprite1, and _entry must lie within the array. An id
// without a pet config changes nothing: an icon shown before stays, and a hidden one stays hidden.
void InteractPetDexInfoContainer::SetPetDexInfo(std::size_t _entry, std::uint32_t _petCfgId) {
  const PetConfig* cfg = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_petCfgId));
  if (cfg == nullptr) return;
  PetTool::SetPetDexIcon(petDexSprites[_entry].Get(), cfg);
  widget_tools::SetActive(petDexSprites[_entry], true);
}

// Shows a gain above its entry, such as EXP+20 for 20; the tween's finish handler set in the
// constructor hides it again.
void InteractPetDexInfoContainer::SetPetDexExp(std::size_t _entry, std::int32_t _value) {
  widget_tools::SetActive(petDexExpLabels[_entry], true);
  widget_tools::SetText(petDexExpLabels[_entry], StringFormat("EXP+{0}", _value));
  if (engine::TweenPosition* tween = petDexExpTweens[_entry].Get()) {
    // Playing resumes from the current position, so without the reset a second gain would not run
    // the whole way.
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

void InteractPetDexInfoContainer::SetVisablePetDex1(bool _flag) { widget_tools::SetActive(petDexSprites[0], _flag); }
void InteractPetDexInfoContainer::SetVisablePetDex2(bool _flag) { widget_tools::SetActive(petDexSprites[1], _flag); }

// Clears the icons left by the last visit; SetPetDexInfo brings one back once its pet is known.
// The gain labels are not touched here.
void InteractPetDexInfoContainer::OnPreOpen() {
  SetVisablePetDex1(false);
  SetVisablePetDex2(false);
}
