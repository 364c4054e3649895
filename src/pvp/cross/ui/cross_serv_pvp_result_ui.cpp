/*
 * Fills and drives the screen shown when a two-player battle ends. ShowUI keeps the room type and
 * its own copy of the end message, and the opening hook then calls Refresh, which chooses sides by
 * the local player's id and hands one entry to each panel. A panel draws its upper part first and
 * shows its lower part only if the room type has a league. Refresh also fills the reward grid,
 * hidden until OnContinue turns to it. finish is the common way out, both for a message that
 * cannot be drawn and for the last press.
 */
#include "pvp/cross/ui/cross_serv_pvp_result_ui.h"

#include <string>

#include "battle/manager/fight_mgr.h"
#include "battle/tools/fight_tool.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "pvp/league/ui/pvp_league_ui.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/player/player_mgr.h"
#include "world/preview/create_model_preview_info.h"
#include "world/preview/model_preview_widget.h"

namespace {

constexpr std::uint32_t kRoomArena = 3;
constexpr std::uint32_t kRoomPvpLeague = 101;
constexpr std::uint32_t kRoomPvpLeagueRobot = 1101;
// A cross fight type as FightTool::GetCrossFightType returns it, not a room type like the three
// values above.
constexpr std::int32_t kCrossNormalPvp = 1;

}  // namespace

// ---- one player's panel ----

CrossServPvpResultPlayerInfo::PointKind CrossServPvpResultPlayerInfo::PointKindOf(std::uint32_t _roomType) {
  // Starts with no currency and eGLT_None, which is what an unlisted room such as 1 or 202 keeps;
  // Refresh takes eGLT_None as the sign to leave the lower part hidden.
  PointKind kind;
  if (_roomType == kRoomArena) {
    kind = {eCurrencyType::eCT_ArenaPoint, eGradeLeagueType::eGLT_Arena};
  } else if (_roomType == kRoomPvpLeague || _roomType == kRoomPvpLeagueRobot) {
    kind = {eCurrencyType::eCT_PvpLeaguePoint, eGradeLeagueType::eGLT_PvpLeague};
  }
  // Cross rooms are recognised by their fight type instead of by number. Room 201 matches neither
  // branch above and gets its kind here. Because this test runs last, it would win over an earlier
  // match.
  if (static_cast<std::int32_t>(FightTool::GetCrossFightType(_roomType)) == kCrossNormalPvp) {
    kind = {eCurrencyType::eCT_CrossPvpPoint, eGradeLeagueType::eGLT_CrossPvp};
  }
  return kind;
}

std::string CrossServPvpResultPlayerInfo::PointText(std::uint32_t _fromPoint, std::uint32_t _toPoint) {
  // The subtraction is unsigned and wraps for a loss; the cast turns it back into a signed number.
  // From 1200 to 1190 wraps to 4294967286, which reads as -10.
  const auto change = static_cast<std::int32_t>(_toPoint - _fromPoint);
  if (change >= 1) return StringFormat("{0}(+{1})", _toPoint, change);
  // A negative number prints its own minus, so this format adds no sign: 1190 with -10 gives
  // "1190(-10)".
  if (change < 0) return StringFormat("{0}({1})", _toPoint, change);
  return std::to_string(_toPoint);
}

CrossServPvpResultPlayerInfo::CrossServPvpResultPlayerInfo(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  if (auto* texture = EngineExtends::GetChildControl<engine::UITexture>(_parentGO, "HeadTexture")) {
    previewWidget = std::make_unique<ModelPreviewWidget>(texture);
  }
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
  // The children are numbered from 1 while the lists start at 0, so PetButton1 is slot 0. A
  // missing child still adds an entry to both lists, which keeps slot k of one matched to slot k
  // of the other.
  for (std::size_t k = 1; k <= kPetIcons; ++k) {
    engine::GameObject* icon = EngineExtends::FindChildWithPath(_parentGO, StringFormat("Grid/PetButton{0}", k));
    petIconObjects.emplace_back(icon);
    petIconList.push_back(icon != nullptr ? std::make_unique<PetIconWidget>(icon, false) : nullptr);
  }
  pointLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "BgSprite1/Label2");
  leaguePointSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "BgSprite2/Sprite");
  addLeaguePointLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "BgSprite2/Label2");
  gradeContainer = std::make_unique<PvpLeagueGradeContainer>(EngineExtends::FindChildWithPath(_parentGO, "BgSprite3"));
  upArrowSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "ArrowsContiner/UpSprite");
  downArrowSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "ArrowsContiner/DownSprite");
  // BgSprite1 has to stay first in a list that is switched as a whole, because IsDownPartVisible
  // looks at the first entry alone.
  for (const char* path : {"BgSprite1", "BgSprite2", "BgSprite3", "ArrowsContiner"}) {
    downPartWidgetList.emplace_back(EngineExtends::FindChildWithPath(_parentGO, path));
  }
}

CrossServPvpResultPlayerInfo::~CrossServPvpResultPlayerInfo() = default;

// Takes away what one battle may show and the next may not: arrows, pet icons and the model.
// Refresh calls it first, since the same panel serves one battle after another. The label texts
// are left as they are.
void CrossServPvpResultPlayerInfo::Clear() {
  for (engine::UISprite* arrow : {upArrowSprite.Get(), downArrowSprite.Get()}) {
    if (arrow != nullptr) arrow->gameObject()->SetActive(false);
  }
  for (std::size_t k = 0; k < petIconList.size(); ++k) {
    if (petIconList[k]) petIconList[k]->Clear();
    if (engine::GameObject* go = petIconObjects[k].Get()) go->SetActive(false);
  }
  if (previewWidget) previewWidget->Clear();
}

void CrossServPvpResultPlayerInfo::setDownPartWidetsVisible(bool _visible) {
  for (const auto& part : downPartWidgetList) {
    if (engine::GameObject* go = part.Get()) go->SetActive(_visible);
  }
}

// Counts by each icon's own active flag, so a hidden parent does not change the result.
std::size_t CrossServPvpResultPlayerInfo::ShownPetIcons() const {
  std::size_t shown = 0;
  for (const auto& icon : petIconObjects) {
    if (engine::GameObject* go = icon.Get(); go != nullptr && go->activeSelf()) ++shown;
  }
  return shown;
}

bool CrossServPvpResultPlayerInfo::IsDownPartVisible() const {
  engine::GameObject* first = downPartWidgetList.empty() ? nullptr : downPartWidgetList.front().Get();
  return first != nullptr && first->activeSelf();
}

// The lower part is hidden first and shown again on the last line, so each early return leaves it
// hidden. The points text is written before the league check: room 1 with 5 to 9 points still sets
// "9(+4)", though the part holding that label stays hidden.
void CrossServPvpResultPlayerInfo::Refresh(std::uint32_t _roomType, const pb::MsgCrossServerEndFightPlayerInfo& _info) {
  Clear();
  if (!_info.has_serverplayerinfo()) return;
  const pb::MsgCrossServerPlayerInfo& p = _info.serverplayerinfo();
  setDownPartWidetsVisible(false);
  if (previewWidget) {
    CreateModelPreviewInfo model(ePMT_Player, p.roletype(), 0, 0, p.roletype());
    model.avatarInfo.emplace(p.avatarinfo());
    previewWidget->Refresh(model, kModelScale);
  }
  if (engine::UILabel* l = nameLabel.Get()) {
    // Server number 0 means the bare name; another number goes through the message template
    // together with the name.
    l->SetText(p.servernumber() != 0 ? MsgCfgTool::GetMsgCfgFormat("CrossServPvpResultPlayerInfo_0", p.name(), p.servernumber()) : p.name());
  }
  // Bounded by both the icon slots and the team size: a team of eight fills six icons, a team of
  // two leaves four hidden by Clear. Each widget gets its own copy of the pet message, so it does
  // not depend on how long _info lives.
  for (std::size_t k = 0; k < kPetIcons && k < static_cast<std::size_t>(p.petinfo_size()); ++k) {
    if (engine::GameObject* go = petIconObjects[k].Get()) go->SetActive(true);
    if (petIconList[k]) {
      petIconList[k]->SetVisible(true);
      petIconList[k]->Refresh(std::make_shared<pb::MsgPetInfo>(p.petinfo(static_cast<int>(k))));
    }
  }
  if (engine::UILabel* l = pointLabel.Get()) l->SetText(PointText(_info.frompoint(), _info.topoint()));
  const PointKind kind = PointKindOf(_roomType);
  if (kind.leagueType == eGradeLeagueType::eGLT_None) return;
  if (kind.currency) CommonUITool::SetCurrencyType(leaguePointSprite.Get(), *kind.currency);
  if (engine::UILabel* l = addLeaguePointLabel.Get()) l->SetText(StringFormat("+{0}", _info.getstorepoint()));
  if (gradeContainer) gradeContainer->Refresh(_info.topoint(), _info.tograde(), kind.leagueType);
  // The arrows compare grades, not points. Grade 1 to 2 shows the up arrow, and an unchanged grade
  // shows neither, however far the points moved.
  if (engine::UISprite* up = upArrowSprite.Get()) up->gameObject()->SetActive(_info.fromgrade() < _info.tograde());
  if (engine::UISprite* down = downArrowSprite.Get()) down->gameObject()->SetActive(_info.tograde() < _info.fromgrade());
  setDownPartWidetsVisible(true);
}

// ---- the screen ----

CrossServPvpResultUI::CrossServPvpResultUI() = default;
CrossServPvpResultUI::~CrossServPvpResultUI() = default;

void CrossServPvpResultUI::ShowUI(std::optional<std::uint32_t> _roomType, const pb::FightFinished* _finished) {
  if (!_roomType || _finished == nullptr) return;
  fightRoomType = _roomType;
  // A copy is needed because Refresh and each later press read the message after the caller's
  // object may be gone.
  msgFightFinished = *_finished;
  CheckLoadResource();
  // Puts the first page back, since the previous battle may have been closed on the reward page.
  if (engine::GameObject* go = infoContainer.Get()) go->SetActive(true);
  if (engine::GameObject* go = rwdContainer.Get()) go->SetActive(false);
  SetVisible(true, false);
}

void CrossServPvpResultUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  myResult = std::make_unique<CrossServPvpResultPlayerInfo>(EngineExtends::FindChildWithPath(root, "IntegralContainer/LeftContiner"));
  otherResult = std::make_unique<CrossServPvpResultPlayerInfo>(EngineExtends::FindChildWithPath(root, "IntegralContainer/RightContiner"));
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent(root, "IntegralContainer/AddFriendButton", [] {});
  tool.SetButtonEvent(root, "IntegralContainer/ShareButton", [] {});
  winSprite = EngineExtends::FindChildWithPath(root, "IntegralContainer/TopContiner/WinSprite");
  loseSprite = EngineExtends::FindChildWithPath(root, "IntegralContainer/TopContiner/LostSprite");
  infoContainer = EngineExtends::FindChildWithPath(root, "IntegralContainer");
  rwdContainer = EngineExtends::FindChildWithPath(root, "RewardContainer");
  auto* grid = EngineExtends::GetChildControl<engine::UIGrid>(root, "RewardContainer/Scroll View/Grid");
  engine::GameObject* item = EngineExtends::FindChildWithPath(root, "RewardContainer/Scroll View/ItemWidget");
  // Without both the grid and the item template there is no reward grid, and showRewardItems then
  // does nothing.
  if (grid != nullptr && item != nullptr) rewardGrid = std::make_unique<RewardGrid>(grid, item, engine::UISorting::Alphabetic);
  tool.SetButtonEvent(root, "BgContainer/BlurButton", [this] { OnContinue(); });
}

void CrossServPvpResultUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  Refresh();
}

void CrossServPvpResultUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (myResult) myResult->Clear();
  if (otherResult) otherResult->Clear();
}

bool CrossServPvpResultUI::IsRewardPageShown() const {
  engine::GameObject* go = rwdContainer.Get();
  return go != nullptr && go->activeSelf();
}

// The battle manager is told before the screen hides.
void CrossServPvpResultUI::finish() {
  if (FightMgr::HasInstance()) FightMgr::Instance().FightFinshed();
  SetVisible(false, false);
}

void CrossServPvpResultUI::Refresh() {
  for (engine::GameObject* banner : {winSprite.Get(), loseSprite.Get()}) {
    if (banner != nullptr) banner->SetActive(false);
  }
  // Two entries are required because both are read by index below. Anything less ends the battle
  // at once instead of showing a half-filled screen.
  if (!msgFightFinished || !fightRoomType || !msgFightFinished->has_crosspvpleagueinfo() ||
      msgFightFinished->crosspvpleagueinfo().crossendfightplayerinfo_size() < 2) {
    finish();
    return;
  }
  const auto& players = msgFightFinished->crosspvpleagueinfo().crossendfightplayerinfo();
  const std::uint64_t self = PlayerMgr::HasInstance() ? PlayerMgr::Instance().GetDBID() : 0;
  // Entry 0 alone is compared, and entry 1 goes left whenever it does not match. With local id 7
  // and entries 9, 7, the second entry is drawn on the left.
  const bool firstIsMine = players.Get(0).playerdbid() == self;
  const pb::MsgCrossServerEndFightPlayerInfo& left = players.Get(firstIsMine ? 0 : 1);
  const pb::MsgCrossServerEndFightPlayerInfo& right = players.Get(firstIsMine ? 1 : 0);
  if (myResult) myResult->Refresh(*fightRoomType, left);
  if (otherResult) otherResult->Refresh(*fightRoomType, right);
  // Result 1 is the win; any other value, such as 2, shows the lose banner. Both were switched off
  // above, so one at most is visible.
  engine::GameObject* banner = msgFightFinished->fightresult() == 1 ? winSprite.Get() : loseSprite.Get();
  if (banner != nullptr) banner->SetActive(true);
  showRewardItems(msgFightFinished->has_finishedrwd() ? &msgFightFinished->finishedrwd() : nullptr);
}

void CrossServPvpResultUI::showRewardItems(const pb::MsgFightFinishReward* _reward) {
  if (!rewardGrid) return;
  // Emptied before the null check, so a battle without rewards does not keep the cells of the one
  // before.
  rewardGrid->RemoveAll();
  if (_reward == nullptr) return;
  const std::vector<RewardItem> items = FightTool::HandleFightFinishRwd(_reward);
  std::int32_t key = 0;
  for (const RewardItem& reward : items) {
    RewardItemGridWidget* cell = rewardGrid->GetValue(key);
    if (cell == nullptr) cell = rewardGrid->Add(key, std::make_unique<RewardItemGridWidget>());
    if (cell != nullptr) {
      cell->Refresh(&reward);
      cell->SetName(std::to_string(key));
    }
    ++key;
  }
  // The rune takes the key after the last item: three items use 0 to 2, and the rune gets 3.
  if (_reward->runedatalist_size() > 0) {
    RewardItemGridWidget* cell = rewardGrid->GetValue(key);
    if (cell == nullptr) cell = rewardGrid->Add(key, std::make_unique<RewardItemGridWidget>());
    if (cell != nullptr) {
      cell->SetName(std::to_string(key));
      if (RewardItemWidget* widget = cell->GetRwdItemWidget()) widget->ShowRune(&_reward->runedatalist(0));
    }
  }
  if (engine::UIScrollView* view = rewardGrid->GetScrollView()) {
    if (auto* panel = view->GetComponent<engine::UIPanel>()) {
      // The two offsets cancel out (-125 + 125 = 0): the content moves while the clip window stays
      // in place. Change them together, or the window shifts with the panel.
      panel->transform()->SetLocalPosition(engine::Vector3(0, -125, 0));
      panel->clipOffset = engine::Vector2(0, 125);
    }
  }
}

// With rewards the first press turns the page, and the second finds the reward page shown and
// finishes. Without rewards the first press finishes.
void CrossServPvpResultUI::OnContinue() {
  if (!msgFightFinished || !FightTool::IsHaveRwd(&*msgFightFinished) || IsRewardPageShown()) {
    finish();
    return;
  }
  if (engine::GameObject* go = infoContainer.Get()) go->SetActive(false);
  if (engine::GameObject* go = rwdContainer.Get()) go->SetActive(true);
}
