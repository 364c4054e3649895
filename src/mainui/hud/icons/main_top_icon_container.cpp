/*
 * Builds the top icon bar from a table of paths, decides which icons are shown, and opens the
 * screen behind a clicked one. A system function update first sets each icon's visibility and then
 * lays the visible ones out from right to left without gaps. A fold button slides both rows away
 * and, while they are folded, carries one dot for all their icons. Icons live in a map by type;
 * one whose object was not found is absent, so each lookup allows for null.
 */
#include "mainui/hud/icons/main_top_icon_container.h"

#include "config/tables/achievement_config.h"
#include "config/tables/scene_config.h"
#include "config/tables/store_config.h"
#include "core/services/local_save.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_tween.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/icons/main_icon_ports.h"
#include "mainui/main_ui_ports.h"
#include "mainui/unlock/function_token_mgr.h"
#include "net/values/value_mgr.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/system_tips_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_mgr.h"

namespace {
using T = eMainTopIconItemType;

bool Func(std::int32_t _id) { return FunctionTokenMgr::Instance().IsOpenSysFunc(static_cast<eFunctionTokenType>(_id)); }
bool Aty(std::int32_t _type) { return MainIconHosts::Instance().IsActivityOpen(_type); }

// One icon: its type, its path below the bar's parent object, and the name of an effect to hang on
// it, or null for none.
struct TopIconRow {
  T type;
  const char* path;
  const char* effect;
};
// The order here is the order of creation; the place on screen comes from the priority lists used
// by layout.
constexpr TopIconRow kTopIcons[] = {
    {T::eMTIIT_Mail, "MailButton", nullptr},
    {T::eMTIIT_Charge, "MiddleContainer/RightContainer/ChargeButton", "UI_ChargeTips"},
    {T::eMTIIT_FirstCharge, "MiddleContainer/RightContainer/FirstChargeButton", "UI_IconTips"},
    {T::eMTIIT_AtyGiftBag, "MiddleContainer/RightContainer/AtyGiftBagButton", nullptr},
    {T::eMTIIT_Welfare, "MiddleContainer/RightContainer/WelfareButton", nullptr},
    {T::eMTIIT_Activity, "MiddleContainer/RightContainer/ActivityButton", "UI_IconTips"},
    {T::eMTIIT_ShinyPetCome, "MiddleContainer/RightContainer/ShinyPetComeButton", "UI_IconTips"},
    {T::eMTIIT_Festival, "MiddleContainer/RightContainer/Activity2Button", "UI_IconTips"},
    {T::eMTIIT_LuckyCat, "MiddleContainer/RightContainer/LuckyCatButton", nullptr},
    {T::eMTIIT_NewerRecruit, "MiddleContainer/RightContainer/NewerRecruitButton", nullptr},
    {T::eMTIIT_Share, "MiddleContainer/RightContainer/ShareButton", nullptr},
    {T::eMTIIT_Store, "DownContainer/Container/MallButton", nullptr},
    {T::eMTIIT_OpenRankAty, "DownContainer/Container/OpenRankAtyButton", "UI_IconTips"},
    {T::eMTIIT_OpenServ, "DownContainer/Container/OpenServButton", "UI_IconTips"},
    {T::eMTIIT_WarToken, "DownContainer/Container/WarTokenButton", nullptr},
    {T::eMTIIT_Rank, "DownContainer/Container/RankButton", nullptr},
    {T::eMTIIT_LotteryEgg, "DownContainer/Container/LotteryButton", nullptr},
    {T::eMTIIT_LuckWheel, "DownContainer/Container/LuckWheelButton", nullptr},
    {T::eMTIIT_LeaguePwd, "DownContainer/Container/LeaguePwdButton", nullptr},
    {T::eMTIIT_LeagueLotto, "DownContainer/Container/LeagueLottoButton", nullptr},
    {T::eMTIIT_Stylish, "DownContainer/Container/StylishButton", nullptr},
    {T::eMTITI_PerfectCatch, "DownContainer/Container/PerfectCatchButton", nullptr},
    {T::eMTIIT_Strengthen, "DownContainer/Container/StrengthenButton", nullptr},
    {T::eMTIIT_Bike, "DownContainer/Container/BikeButton", nullptr},
};

// The lower icons whose visibility is refreshed. Their order does not place them, Bottom_Priority
// does; a type left out here would keep its old visibility.
constexpr T kLowerVisibilityOrder[] = {T::eMTIIT_Store,      T::eMTIIT_OpenRankAty, T::eMTIIT_OpenServ,  T::eMTIIT_WarToken,
                                       T::eMTIIT_Rank,       T::eMTIIT_LotteryEgg,  T::eMTIIT_LuckWheel, T::eMTITI_PerfectCatch,
                                       T::eMTIIT_Stylish,    T::eMTIIT_Strengthen,  T::eMTIIT_Bike,      T::eMTIIT_LeaguePwd,
                                       T::eMTIIT_LeagueLotto};

constexpr float kMiddleStartX = 330.0f;
constexpr float kLowerStartX = 185.0f;
// Distance between neighbours, counted leftwards from the start: the middle row uses 330, 195, 60,
// -75 and the lower row 185, 50, -85.
constexpr float kSlotWidth = 135.0f;
constexpr std::int32_t kLotteryEggPoint = 5;
constexpr std::uint32_t kFreeLotteryEggValue = 1;
}  // namespace

// Both can be visible while their activity is open, yet a click on them opens no screen; see the
// empty cases in onIconClicked.
bool IsInertTopIcon(eMainTopIconItemType _type) { return _type == T::eMTIIT_LeaguePwd || _type == T::eMTIIT_LeagueLotto; }

MainTopIconContainer::MainTopIconContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  // Built before the events are subscribed, because their handler looks up the lottery icon.
  buildIcons();
  for (const char* path : {"MiddleContainer/RightContainer", "DownContainer/Container"}) {
    if (auto* tween = EngineExtends::GetChildControl<engine::TweenPosition>(_parentGO, path)) iconTweenPosList.emplace_back(tween);
  }
  hideShowButton = EngineExtends::FindChildWithPath(_parentGO, "HideShowButton");
  hideShowSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "HideShowButton");
  redPointSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "HideShowButton/RedSprite");
  // The handler holds this, so the container has to live as long as the button can be clicked.
  if (_parentGO != nullptr) UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "HideShowButton", [this] { onHitShowClicked(); });
  CurrencyMgr::Instance().OnCurrencyChangeAction.Add(this, &MainTopIconContainer::OnCurrencyChangeAction);
  ValueMgr::Instance().OnValueChangeAction.Add(this, &MainTopIconContainer::OnValueChangeAction);
  // Starts unfolded: the click from false stores false and unfolds.
  isExpand = false;
  // Going through the click handler sets the rows, the arrow and the dot together, so the three
  // agree from the start.
  onHitShowClicked();
}

MainTopIconContainer::~MainTopIconContainer() {
  // The bar dies with its screen; the managers may outlive it.
  if (CurrencyMgr::HasInstance()) CurrencyMgr::Instance().OnCurrencyChangeAction.RemoveOwner(this);
  if (ValueMgr::HasInstance()) ValueMgr::Instance().OnValueChangeAction.RemoveOwner(this);
}

void MainTopIconContainer::buildIcons() {
  for (const TopIconRow& row : kTopIcons) add(row.type, row.path, row.effect);
  // Runs after the loop, when the table's icons are already in the map.
  initMainIconUIForHotFixed();
}

void MainTopIconContainer::add(eMainTopIconItemType _type, const char* _path, const char* _effect) {
  engine::GameObject* go = EngineExtends::FindChildWithPath(parentGO.Get(), _path);
  // A path missing from the screen means no icon of that type; the update, layout and dot code
  // then pass over it.
  if (go == nullptr) return;
  auto item = std::make_unique<MainTopIconItem>(_type, go, this, [this, _type] { onIconClicked(_type); });
  if (_effect != nullptr) {
    if (engine::GameObject* effect = UILogicToolMgr::Instance().GetUIEffect(_effect, _effect)) {
      // The effect's own offset is read before it gets its new parent and written back after, so
      // it sits at the same offset from the icon.
      const engine::Vector3 local = effect->transform()->localPosition();
      effect->transform()->SetParent(go->transform(), false);
      effect->transform()->SetLocalPosition(local);
    }
  }
  // Adding a type a second time replaces the earlier item and frees it.
  iconItemDict[_type] = std::move(item);
}

MainTopIconItem* MainTopIconContainer::GetIconItem(eMainTopIconItemType _type) const {
  const auto it = iconItemDict.find(_type);
  return it != iconItemDict.end() ? it->second.get() : nullptr;
}

// Works out the answer afresh from the unlock, activity and reward states and changes nothing;
// setShown applies it.
bool MainTopIconContainer::isShown(eMainTopIconItemType _type) const {
  MainIconHosts& hosts = MainIconHosts::Instance();
  switch (_type) {
    case T::eMTIIT_Mail: return MainUIPorts::Instance().HasTeamPet();
    case T::eMTIIT_Charge: return true;
    // Two conditions: the function is open and some first charge reward is still to be taken, so
    // the icon goes away after the last one.
    case T::eMTIIT_FirstCharge: return Func(24) && !MainUIPorts::Instance().IsGetAllFirstChargeRwd();
    case T::eMTIIT_AtyGiftBag: return Func(82);
    case T::eMTIIT_Welfare: return Func(68);
    case T::eMTIIT_Activity: return Func(22);
    case T::eMTIIT_ShinyPetCome: return Aty(38);
    case T::eMTIIT_Festival: return Aty(37);
    case T::eMTIIT_LuckyCat: return Aty(39);
    // Like the first charge icon, it needs both the open function and a reward left, here today's.
    case T::eMTIIT_NewerRecruit: return Func(47) && hosts.HasNewerRecruitTodayRwd();
    case T::eMTIIT_Store: return Func(13);
    case T::eMTIIT_OpenRankAty: return hosts.IsOpenRankAtyTime();
    case T::eMTIIT_OpenServ: return !hosts.IsOpenServFinish();
    case T::eMTIIT_WarToken: return Func(81);
    case T::eMTIIT_Rank: return Func(19);
    case T::eMTIIT_LotteryEgg: return Func(44);
    case T::eMTIIT_LuckWheel: return Aty(23);
    case T::eMTIIT_LeaguePwd: return Aty(40);
    case T::eMTIIT_LeagueLotto: return Aty(41);
    case T::eMTIIT_Strengthen: return Func(69);
    // These four are hidden on each update whatever the player has unlocked.
    case T::eMTIIT_Share:
    case T::eMTIIT_Stylish:
    case T::eMTITI_PerfectCatch:
    case T::eMTIIT_Bike: return false;
  }
  // Reached for a value outside the listed types, which counts as hidden.
  return false;
}

void MainTopIconContainer::setShown(eMainTopIconItemType _type) {
  if (MainTopIconItem* item = GetIconItem(_type)) item->SetVisible(isShown(_type));
}

// Visibility has to be set before layout in both rows, since layout gives a slot to visible icons
// alone.
void MainTopIconContainer::OnSystemFunctionUpdateAction() {
  setShown(T::eMTIIT_Mail);
  for (T type : Middle_Priority) setShown(type);
  // Switched off first because layout can turn the button on but never off. One visible icon in
  // either row brings it back; with both rows empty it stays hidden.
  if (engine::GameObject* button = hideShowButton.Get()) button->SetActive(false);
  layout(Middle_Priority, kMiddleStartX);
  for (T type : kLowerVisibilityOrder) setShown(type);
  // Placed between visibility and layout so that a lower icon it shows or hides is counted when
  // the slots are given out.
  handleSysFuncForHotFixed();
  layout(Bottom_Priority, kLowerStartX);
}

// Hides the icon while the player is in a gym or repetition and never shows one. After leaving,
// the icons come back with the next system function update, which sets their visibility again.
bool MainTopIconContainer::checkVisibleMainTopIconItem(MainTopIconItem* _item) const {
  if (InGymOrRepetition()) {
    _item->SetVisible(false);
    return false;
  }
  return true;
}

// T is the alias for the icon type and not a template parameter; N alone is deduced, so both
// priority lists can use this whatever their lengths.
template <std::size_t N>
void MainTopIconContainer::layout(const std::array<T, N>& _priority, float _startX) {
  std::int32_t slot = 0;
  for (T type : _priority) {
    MainTopIconItem* item = GetIconItem(type);
    if (item == nullptr) continue;
    checkVisibleMainTopIconItem(item);
    // A hidden icon uses up no slot. With three middle icons and the second hidden, the first goes
    // to 330 and the third to 195.
    if (!item->IsVisible()) continue;
    item->SetLocalPosition(_startX - kSlotWidth * static_cast<float>(slot), 0.0f, 0.0f);
    ++slot;
  }
  if (slot > 0) {
    if (engine::GameObject* button = hideShowButton.Get()) button->SetActive(true);
  }
}

// Folds or unfolds both rows. The tweens and the saved flag take the state before the click, the
// arrow and the dot the state after it, so the line that flips isExpand must stay between them.
void MainTopIconContainer::onHitShowClicked() {
  for (auto& tween : iconTweenPosList) {
    if (engine::TweenPosition* t = tween.Get()) t->Play(isExpand);
  }
  // Written with the state before the click and never read back.
  LocalSave::SetBool("IS_OPEN_MAINICON_TOP_UI", isExpand);
  isExpand = !isExpand;
  if (engine::UISprite* sprite = hideShowSprite.Get()) {
    // Turned half way round the y axis while unfolded, which mirrors the sprite, and back to no
    // rotation when folded.
    sprite->transform()->SetLocalEulerAngles(isExpand ? engine::Vector3{0.0f, 180.0f, 0.0f} : engine::Vector3{});
  }
  UpdateRedPoint();
}

// Recomputes the fold button's dot from the icons. It is cleared first, so the early return for
// the unfolded state leaves it off; there the icons show their own dots. When folded, a single
// icon with a dot in either row is enough to light it.
void MainTopIconContainer::UpdateRedPoint() {
  engine::UISprite* dot = redPointSprite.Get();
  if (dot == nullptr) return;
  dot->gameObject()->SetActive(false);
  if (isExpand) return;
  bool any = false;
  for (T type : Middle_Priority) {
    if (const MainTopIconItem* item = GetIconItem(type); item != nullptr && item->IsHaveRedPoint()) any = true;
  }
  for (T type : Bottom_Priority) {
    if (const MainTopIconItem* item = GetIconItem(type); item != nullptr && item->IsHaveRedPoint()) any = true;
  }
  dot->gameObject()->SetActive(any);
}

// Read from the dot's own active flag, so it can be true while the whole bar is hidden, and is
// false if the sprite was not found.
bool MainTopIconContainer::IsFoldDotOn() const {
  const engine::UISprite* dot = redPointSprite.Get();
  return dot != nullptr && dot->gameObject()->activeSelf();
}

void MainTopIconContainer::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

bool MainTopIconContainer::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

void MainTopIconContainer::SetLocalPosition(float _x, float _y, float _z) {
  if (engine::GameObject* go = parentGO.Get()) go->transform()->SetLocalPosition({_x, _y, _z});
}

void MainTopIconContainer::OnCurrencyChangeAction(eCurrencyType _type) {
  // Other currencies have no part in the dot, so their changes are passed over.
  if (static_cast<std::int32_t>(_type) == kLotteryEggPoint) refreshLotteryDot();
}

// The event does not say which value changed, so the dot is worked out again each time.
void MainTopIconContainer::OnValueChangeAction() { refreshLotteryDot(); }

void MainTopIconContainer::refreshLotteryDot() {
  MainTopIconItem* item = GetIconItem(T::eMTIIT_LotteryEgg);
  if (item == nullptr) return;
  const bool hasPoints = CurrencyMgr::Instance().GetCurrencyNumber(static_cast<eCurrencyType>(kLotteryEggPoint)) != 0;
  // The dot is on with points to spend or with the value still 0. No points and value 0 gives on,
  // no points and value 1 gives off, 3 points and value 1 gives on.
  item->SetRedPoint(hasPoints || ValueMgr::Instance().GetValueNumber(kFreeLotteryEggValue) == 0);
}

void MainTopIconContainer::onIconClicked(eMainTopIconItemType _type) {
  // Checked before anything else, so without a team pet each icon answers with the same tip and
  // opens nothing.
  if (!MainUIPorts::Instance().HasTeamPet()) {
    SystemTipsUI::Instance()->ShowByFormatMsgId("StartGameNoGetFirstPet");
    return;
  }
  MainTopIconItem* item = GetIconItem(_type);
  // A true result means the item has dealt with the click itself, and the switch below is not
  // reached.
  if (item != nullptr && item->hotFixClickedHandle()) return;
  MainIconHosts& hosts = MainIconHosts::Instance();
  switch (_type) {
    case T::eMTIIT_Mail: MainIconScreenOpener::Open("MailUI"); break;
    case T::eMTIIT_Charge:
      // A host hook, when set, takes the place of opening the screen by name.
      if (hosts.showCharge) {
        hosts.showCharge();
      } else {
        MainIconScreenOpener::Open("ChargeUI");
      }
      break;
    case T::eMTIIT_FirstCharge: MainIconScreenOpener::Open("FirstChargeRewardUI"); break;
    case T::eMTIIT_AtyGiftBag: MainIconScreenOpener::Open("LimitTimeGiftUI"); break;
    // Welfare and activity share one opener and differ in its flag, so the two calls must keep
    // opposite values.
    case T::eMTIIT_Welfare: MainIconScreenOpener::OpenActivity(true); break;
    case T::eMTIIT_Activity: MainIconScreenOpener::OpenActivity(false); break;
    case T::eMTIIT_ShinyPetCome: MainIconScreenOpener::Open("ShinyPetComeActivityUI"); break;
    case T::eMTIIT_Festival: MainIconScreenOpener::Open("Activity2UI"); break;
    case T::eMTIIT_LuckyCat: MainIconScreenOpener::Open("FortuneCatUI"); break;
    case T::eMTIIT_NewerRecruit: MainIconScreenOpener::Open("NewerRecruitUI"); break;
    case T::eMTIIT_Share: MainIconScreenOpener::Open("Share2UI"); break;
    case T::eMTIIT_Store: MainIconScreenOpener::Open("StoreUI", 1); break;
    case T::eMTIIT_OpenRankAty: MainIconScreenOpener::Open("CompetitionListUI"); break;
    case T::eMTIIT_OpenServ: MainIconScreenOpener::Open("SevenDayActivityUI"); break;
    case T::eMTIIT_WarToken: MainIconScreenOpener::Open("WarTokenUI"); break;
    case T::eMTIIT_Rank: MainIconScreenOpener::Open("RankUI", 1); break;
    case T::eMTIIT_LotteryEgg: MainIconScreenOpener::Open("LotteryEggUI"); break;
    case T::eMTIIT_LuckWheel: MainIconScreenOpener::Open("LuckPoolUI"); break;
    // Listed although they do nothing: the switch has no default, so a compiler that checks enum
    // switches can warn about a type without a case.
    case T::eMTIIT_LeaguePwd:
    case T::eMTIIT_LeagueLotto: break;
    case T::eMTIIT_Stylish: MainIconScreenOpener::Open("StylishStoreUI"); break;
    case T::eMTITI_PerfectCatch: MainIconScreenOpener::Open("PerfectCatchPetUI"); break;
    case T::eMTIIT_Strengthen: MainIconScreenOpener::Open("StrengthenUI", 0); break;
    case T::eMTIIT_Bike: MainIconScreenOpener::Open("BuyBikeUI"); break;
  }
}
