/*
 * Fills one entry of the gain-approach list and carries out its taps. Refresh stores the way and
 * its parameters, and the other methods work from these two members, so it has to run before a tap
 * or a request means anything. Display and tap share one test, IsFunctionOpend, which is evaluated
 * afresh each time, so a tap follows the player's present state and not the text drawn earlier.
 * Config tables supply the rows, while ApproachPorts supplies the player's progress and the calls
 * that open other screens. A port may be unset, and HasTarget then keeps its way closed.
 */
#include "mainui/approach/gain_approach_widget.h"

#include <algorithm>
#include <unordered_map>

#include "config/tables/gym_config.h"
#include "config/tables/npc_config.h"
#include "config/tables/npc_fight_config.h"
#include "config/tables/scene_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "mainui/approach/approach_ports.h"
#include "mainui/approach/gain_approach_ui.h"
#include "mainui/hud/hints_ui.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_tool.h"
#include "mainui/unlock/function_token_mgr.h"
#include "proto/npc.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {

using A = eAccessType;
using F = eFunctionTokenType;

// Serves both as the number of runs on an elite NPC's multi-sweep button and as the daily
// allowance from which the remaining attempts are counted.
constexpr std::int32_t kEliteSweepCount = 3;
constexpr std::int32_t kNormalSweepCount = 10;

bool IsOpen(F _f) { return FunctionTokenMgr::Instance().IsOpenSysFunc(_f); }

using widget_tools::SetActive;
using widget_tools::SetText;

// Gives null for a null component and for one at the top of the hierarchy, so the result can go
// straight to SetActive.
engine::GameObject* Parent(engine::Component* _c) {
  if (_c == nullptr) return nullptr;
  engine::Transform* parent = _c->gameObject()->transform()->parent();
  return parent != nullptr ? parent->gameObject() : nullptr;
}

// Reading front() of an empty vector is undefined, so callers get an optional and decide for
// themselves what a missing parameter means.
std::optional<std::int32_t> First(const std::vector<std::int32_t>& _params) {
  if (_params.empty()) return std::nullopt;
  return _params.front();
}

// Returns whichever row the difficulty map yields first and ignores the rest, so quest, cost,
// rewards and fight id in this file all come from that one row. An NPC without rows gives null, as
// a null NPC does.
const NpcFightConfig* FirstFightRow(const NpcConfig* _npc) {
  if (_npc == nullptr) return nullptr;
  for (const auto& [difficulty, row] : _npc->NpcFightCfgMgr.config) return row.get();
  return nullptr;
}

// Table keys are unsigned. Without the sign test an id of -1 would be looked up as 4294967295.
const NpcConfig* Npc(std::int32_t _id) { return _id < 0 ? nullptr : NpcConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(_id)); }

// The last parameter whose row passes its test (ways 10, 11, 14 and 15).
const GymConfig* FoundGym(const std::vector<std::int32_t>& _params) {
  const GymConfig* found = nullptr;
  for (const std::int32_t id : _params) {
    const GymConfig* gym = id < 0 ? nullptr : GymConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(id));
    // There is no break, so a later match replaces an earlier one: with parameters 5, 9, 12 where
    // 5 and 9 pass, the result is 9. The test uses the gym's scene id, not the parameter itself.
    if (gym != nullptr && ApproachPorts::Instance().IsPassedGym(gym->SceneId)) found = gym;
  }
  return found;
}
// Same search as FoundGym, but the NPC's scene has to be open rather than passed. Null means that
// no parameter qualifies, and IsFunctionOpend reads that as closed.
const NpcConfig* FoundNpc(const std::vector<std::int32_t>& _params) {
  const NpcConfig* found = nullptr;
  for (const std::int32_t id : _params) {
    const NpcConfig* npc = Npc(id);
    if (npc != nullptr && ApproachPorts::Instance().IsSceneOpen(npc->SceneId)) found = npc;
  }
  return found;
}
const ScenePositionConfig* FoundScenePos(const std::vector<std::int32_t>& _params) {
  const ScenePositionConfig* found = nullptr;
  for (const std::int32_t id : _params) {
    const ScenePositionConfig* pos = id < 0 ? nullptr : ScenePositionConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(id));
    if (pos != nullptr && ApproachPorts::Instance().IsSceneOpen(pos->SceneId)) found = pos;
  }
  return found;
}

// The pointer leads into the response, so it must not be kept beyond the call that fetched the
// response. Null means the answer holds no record for this difficulty.
const pb::MsgNpcFightInfo* FightRecord(const pb::MsgNpcFightInfoRes& _res, std::uint32_t _difficulty) {
  for (const auto& info : _res.npcfightinfo()) {
    if (info.diffcultytype() == _difficulty) return &info;
  }
  return nullptr;
}

std::string Message(const std::string& _key) { return MsgCfgTool::GetMsgByMsgId(_key); }

}  // namespace

// Looks up the controls by their path in the entry template, so renaming a node there breaks the
// lookup here. Later code tests the controls or hands them to helpers that take a pointer, because
// a path may find nothing.
GainApproachWidget::GainApproachWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  engine::GameObject* root = _parentGO;
  auto label = [root](const char* path) { return EngineExtends::GetChildControl<engine::UILabel>(root, path); };
  titleLabel = label("TopContainer/PlayingLabel");
  subTitle = label("TopContainer/NpcNameLabel");
  functionSprite = EngineExtends::GetChildControl<engine::UISprite>(root, "LeftContainer/FunctionSprite");
  contentLabel = label("LeftContainer/NewLabel");
  openLabel = label("RightContainer/OpenLabel");
  leftContainer = EngineExtends::FindChildWithPath(root, "LeftContainer", false);
  rightContainer = EngineExtends::FindChildWithPath(root, "RightContainer", false);
  sweepContainer = EngineExtends::FindChildWithPath(root, "SweepContainer", false);
  remainLabel = label("TopContainer/ResidueLabel");
  sweepRewardTemplate = EngineExtends::FindChildWithPath(root, "SweepContainer/NewScrollView/RwdItemWidget", false);
  // The template is only a pattern for the reward widgets that RefreshNpcFight creates, so it
  // stays hidden itself.
  SetActive(sweepRewardTemplate.Get(), false);
  rwdGrid = EngineExtends::GetChildControl<engine::UIGrid>(root, "SweepContainer/NewScrollView/Grid");
  onetimeCost = label("SweepContainer/OneSprite/Label");
  onetimeLabel = label("SweepContainer/OneButton/NewLabel");
  onetimeButton = EngineExtends::GetChildControl<engine::UIButton>(root, "SweepContainer/OneButton");
  tentimeCost = label("SweepContainer/ThreeSprite/Label");
  tentimeLabel = label("SweepContainer/ThreeButton/NewLabel");
  tentimeButton = EngineExtends::GetChildControl<engine::UIButton>(root, "SweepContainer/ThreeButton");
  if (engine::GameObject* gift = EngineExtends::FindChildWithPath(root, "LeftContainer/RwdItemWidget", false)) {
    giftBagWidget = std::make_unique<RewardItemWidget>(gift, false);
    giftBagWidget->SetVisible(false);
  }
  // The handlers capture a bare this, so the entry must live as long as its buttons can be tapped.
  // The root gets a handler only if it carries a button component.
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  if (onetimeButton) tools.SetButtonEvent(onetimeButton.Get(), [this] { Sweep(false); });
  if (tentimeButton) tools.SetButtonEvent(tentimeButton.Get(), [this] { Sweep(true); });
  if (root != nullptr && root->GetComponent<engine::UIButton>() != nullptr) tools.SetButtonEvent(root, "", [this] { OnClicked(); });
}

// Defined here because the header only forward-declares RewardItemWidget, and unique_ptr needs the
// complete type to delete it.
GainApproachWidget::~GainApproachWidget() = default;

// The table is built on the first call and never changed afterwards, so the returned pointer stays
// valid. Its keys are the numeric values of the way, the same numbers that RefreshNormal puts into
// the message ids.
const std::pair<std::string, std::string>* GainApproachWidget::GetAtlasSprite(eAccessType _way) {
  static const std::unordered_map<std::int32_t, std::pair<std::string, std::string>> AtlasSpriteDict{
      {1, {"UI16Atlas", "QT_putongniudan"}},       {2, {"UI16Atlas", "BQ_shenmishandian"}},
      {3, {"UI16Atlas", "QT_jingjichangshangdian"}}, {4, {"UI16Atlas", "QT_dashishangdian"}},
      {5, {"UI16Atlas", "QT_kuafushancheng"}},     {6, {"UI11Atlas", "HQTJ_pvpduizhan"}},
      {7, {"UI11Atlas", "HQTJ_jinhualilian"}},     {8, {"UI16Atlas", "QT_jinglingyuanzheng"}},
      {9, {"UI11Atlas", "HQTJ_fushita"}},          {10, {"UI11Atlas", "HQTJ_daoguan"}},
      {11, {"UI11Atlas", "HQTJ_zhongxin"}},        {12, {"UI11Atlas", "HQTJ_gonghuishangdian"}},
      {13, {"UI11Atlas", "HQTJ_FragmentSynthesis"}}, {14, {"UI11Atlas", "HQTJ_Carry"}},
      {15, {"UI16Atlas", "QT_yewaibuzhuo"}},       {16, {"UI11Atlas", "HQTJ_FieldCollection"}},
      {17, {"UI11Atlas", "HQTJ_FieldCollection"}}, {18, {"UI11Atlas", "HQTJ_pvpduizhan"}},
  };
  const auto it = AtlasSpriteDict.find(static_cast<std::int32_t>(_way));
  return it == AtlasSpriteDict.end() ? nullptr : &it->second;
}

// A way is tied here to the port that runTap calls for it. runTap does not test its ports, so a
// new way that uses one needs a case in both places; otherwise the default answers true and an
// unset port would be called.
bool GainApproachWidget::HasTarget(eAccessType _way) {
  const ApproachPorts& p = ApproachPorts::Instance();
  switch (_way) {
    case A::eAT_LotteryEgg: return static_cast<bool>(p.showLotteryEgg);
    case A::eAT_StoreMUI: return static_cast<bool>(p.showStoreBySecretCategoryTab);
    case A::eAT_ArenaStore:
    case A::eAT_PvpLeagueStore:
    case A::eAT_CrossServStore:
    case A::eAT_ConsortiaStore: return static_cast<bool>(p.showStoreByCategoryType);
    case A::eAT_NPCFight: return static_cast<bool>(p.autoFightNpc);
    case A::eAT_Trainning: return static_cast<bool>(p.openUIByFunctionTokenType);
    case A::eAT_TrainTower: return static_cast<bool>(p.showRuneTower);
    case A::eAT_SpriteCenter: return static_cast<bool>(p.showNpcStore);
    case A::eAT_Synthesis: return static_cast<bool>(p.showItemPiecesMerge);
    case A::eAT_PetCarriedItem:
    case A::eAT_WildHarvest: return static_cast<bool>(p.walkToScenePos);
    case A::eAT_PetConvert: return static_cast<bool>(p.showPetConvert);
    case A::eAT_GiftBag: return static_cast<bool>(p.showSelectMutilItems);
    case A::eAT_Duplicate: return static_cast<bool>(p.showWorldNpcByCurrentMap);
    default: return true;
  }
}

bool GainApproachWidget::IsQuestOpend(const NpcConfig* _npc) {
  const NpcFightConfig* row = FirstFightRow(_npc);
  if (row == nullptr) return false;
  return row->FinishQuestCanFight == 0 || ApproachPorts::Instance().IsMainQuestFinished(row->FinishQuestCanFight);
}

// The conditions shared by display, request and sweep: a known NPC, an open scene, a finished
// quest and the fight function unlocked. The null test has to come first, because the scene id is
// read from the row.
bool GainApproachWidget::isNpcFightOpen(std::int32_t _npcId) const {
  const NpcConfig* npc = Npc(_npcId);
  return npc != nullptr && ApproachPorts::Instance().IsSceneOpen(npc->SceneId) && IsQuestOpend(npc) && IsOpen(F::eFTT_FightNpc);
}

// The target is tested before the player's progress, so a way whose port is unset is closed
// whatever has been unlocked. The parameter tests here also protect runTap, which replaces a
// missing first parameter with 0.
bool GainApproachWidget::IsFunctionOpend() const {
  if (!HasTarget(accessType)) return false;
  const auto first = First(accessParam);
  switch (accessType) {
    case A::eAT_LotteryEgg:
    case A::eAT_ArenaStore: return IsOpen(F::eFTT_ArenaLeague);
    case A::eAT_StoreMUI: return first.has_value() && IsOpen(F::eFTT_Store);
    case A::eAT_PvpLeagueStore: return IsOpen(F::eFTT_PvpLeague);
    case A::eAT_CrossServStore: return IsOpen(F::eFTT_CrossServPvp);
    case A::eAT_NPCFight: return first.has_value() && isNpcFightOpen(*first);
    case A::eAT_Trainning: return IsOpen(F::eFTT_ExpeditionAgainst);
    case A::eAT_TrainTower: return IsOpen(F::eFTT_RuneTower);
    case A::eAT_Club: return FoundGym(accessParam) != nullptr;
    case A::eAT_SpriteCenter: return FoundNpc(accessParam) != nullptr;
    case A::eAT_ConsortiaStore: return ApproachPorts::Instance().IsJoinConsortia() && IsOpen(F::eFTT_Consortia);
    case A::eAT_Synthesis:
    case A::eAT_PetConvert: return first.has_value();
    case A::eAT_PetCarriedItem:
    case A::eAT_WildHarvest: return FoundScenePos(accessParam) != nullptr;
    // The sign test must precede the cast. A gift bag counts as open only while the player holds
    // at least one.
    case A::eAT_GiftBag: return first.has_value() && *first >= 0 && ApproachPorts::Instance().ItemNumber(static_cast<std::uint32_t>(*first)) != 0;
    default: return true;
  }
}

// The way and parameters are stored before RefreshNormal reads them, and the entry is shown last,
// once it is filled. Entries are reused, so whatever an earlier way may have left behind has to be
// reset on this path.
void GainApproachWidget::Refresh(eAccessType _accessType, const std::vector<std::int32_t>& _subAccess) {
  accessType = _accessType;
  accessParam = _subAccess;
  RefreshNormal();
  SetVisible(true);
}

// Writes the general texts first and then lets the sweep or gift-bag part overwrite them.
// Reversing that order would lose the special texts. For way 7 the title comes from message
// ItemAccessTitle7 and the content from ItemAccessContent7.
void GainApproachWidget::RefreshNormal() {
  const std::string number = std::to_string(static_cast<std::int32_t>(accessType));
  SetText(titleLabel.Get(), Message("ItemAccessTitle" + number));
  SetText(contentLabel.Get(), Message("ItemAccessContent" + number));
  const bool open = IsFunctionOpend();
  SetText(openLabel.Get(), Message(open ? "GainApproachWidget_0" : "GainApproachWidget_1"));
  SetText(subTitle.Get(), "");
  SetText(remainLabel.Get(), "");
  const bool sweep = IsCanSweep();
  SetActive(leftContainer.Get(), !sweep);
  SetActive(sweepContainer.Get(), sweep);
  SetActive(rightContainer.Get(), true);
  // Hidden on each refresh, because the entry may have shown a gift bag before; RefreshGiftBag
  // shows it again when its row exists.
  if (giftBagWidget) giftBagWidget->SetVisible(false);
  if (sweep) RefreshNpcFight();
  if (accessType == A::eAT_GiftBag) {
    RefreshGiftBag();
    SetText(titleLabel.Get(), Message("GainApproachWidget_2"));
    const auto first = First(accessParam);
    const bool holds = first.has_value() && *first >= 0 && ApproachPorts::Instance().ItemNumber(static_cast<std::uint32_t>(*first)) != 0;
    SetText(openLabel.Get(), Message(holds ? "GainApproachWidget_3" : "GainApproachWidget_4"));
  }
  if (const auto* icon = GetAtlasSprite(accessType); icon != nullptr && functionSprite) {
    UILogicToolMgr::Instance().SetSpriteWithAtlasName(functionSprite.Get(), icon->first, icon->second);
  }
  if (!HasTarget(accessType)) {
    ELOG_INFO("gain approach: way {} leads to a screen that is not part of this build; shown closed", number);
  }
}

// With a missing, negative or unknown bag id it logs and returns, leaving the general content text
// in place and the bag icon hidden.
void GainApproachWidget::RefreshGiftBag() {
  const auto first = First(accessParam);
  const ItemConfig* row = first.has_value() && *first >= 0 ? ItemConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(*first)) : nullptr;
  if (row == nullptr) {
    ELOG_ERROR("获取途径 礼包配置错误 礼包id{}", first.value_or(0));
    return;
  }
  if (giftBagWidget) {
    giftBagWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, row->ID, 1u, 0u));
    giftBagWidget->SetVisible(true);
  }
  SetText(contentLabel.Get(), row->Name.value_or(""));
}

// Starts from a closed panel with costs and buttons hidden, and opens it up only if the scene and
// quest allow it and the fight record has arrived. Until then the entry reads as closed, even
// where the player could fight. Without a fight row it returns early and the general texts stay.
void GainApproachWidget::RefreshNpcFight() {
  const auto first = First(accessParam);
  const NpcConfig* npc = first.has_value() ? Npc(*first) : nullptr;
  const NpcFightConfig* fight = FirstFightRow(npc);
  if (fight == nullptr) return;
  const SceneConfig* scene = SceneConfigMgr::Instance().GetConfig(npc->SceneId);
  const bool elite = scene != nullptr && scene->IsElite;
  const std::int32_t n = elite ? kEliteSweepCount : kNormalSweepCount;
  engine::GameObject* rewardTemplate = sweepRewardTemplate.Get();
  if (rewardTemplate != nullptr && rwdGrid) {
    RewardTool::CreateRewardItemWidgets(rewardTemplate, rwdGrid.Get(), rewardItemWidgets, fight->GetSweepRwdItemList(), true);
  }
  // Widened to 64 bits so that the multiplication by the sweep count cannot overflow 32 bits. A
  // cost of 6 shows 6 and, for a normal NPC, 60.
  const auto cost = static_cast<std::int64_t>(fight->CostPower);
  SetText(onetimeLabel.Get(), MsgCfgTool::GetMsgCfgFormat("GainApproachWidget_NPCFight_0", 1));
  SetText(tentimeLabel.Get(), MsgCfgTool::GetMsgCfgFormat("GainApproachWidget_NPCFight_0", n));
  SetText(onetimeCost.Get(), std::to_string(cost));
  SetText(tentimeCost.Get(), std::to_string(cost * n));
  SetText(remainLabel.Get(), "");
  SetText(openLabel.Get(), Message("GainApproachWidget_1"));
  // The cost label sits inside a sprite, so its parent is switched to make the sprite vanish
  // together with the number.
  SetActive(Parent(onetimeCost.Get()), false);
  SetActive(Parent(tentimeCost.Get()), false);
  SetActive(onetimeButton.Get(), false);
  SetActive(tentimeButton.Get(), false);
  const ApproachPorts& ports = ApproachPorts::Instance();
  const pb::MsgNpcFightInfoRes* res = ports.GetFightInfoRes(npc->ID);
  const pb::MsgNpcFightInfo* info = res != nullptr ? FightRecord(*res, fight->Difficulty) : nullptr;
  if (ports.IsSceneOpen(npc->SceneId) && IsQuestOpend(npc) && info != nullptr) {
    SetText(openLabel.Get(), "");
    // Never below zero: a count past the daily three must not wrap the cost.
    const std::int32_t r = std::max<std::int32_t>(0, kEliteSweepCount - static_cast<std::int32_t>(std::min<std::uint32_t>(info->todayfightcnt(), 3u)));
    // An elite button offers only the attempts left today: after 1 fight r is 2, so a cost of 6
    // shows 12. After 5 fights the count is capped at 3 and r is 0. Normal NPCs keep the count of
    // 10 set above.
    if (elite) {
      SetText(tentimeLabel.Get(), MsgCfgTool::GetMsgCfgFormat("GainApproachWidget_NPCFight_0", r));
      SetText(tentimeCost.Get(), std::to_string(cost * r));
      SetText(remainLabel.Get(), MsgCfgTool::GetMsgCfgFormat("GainApproachWidget_NPCFight_5", r, kEliteSweepCount));
    } else {
      SetText(remainLabel.Get(), Message("GainApproachWidget_NPCFight_3"));
    }
    // Below three stars no sweep is offered. Only the multi button appears, with another label and
    // no cost.
    if (info->starnumber() < 3) {
      SetText(tentimeLabel.Get(), Message("GainApproachWidget_NPCFight_9"));
      SetActive(tentimeButton.Get(), true);
    } else {
      SetActive(Parent(onetimeCost.Get()), true);
      SetActive(Parent(tentimeCost.Get()), true);
      SetActive(onetimeButton.Get(), true);
      SetActive(tentimeButton.Get(), true);
      // With the elite attempts used up, the multi button stays as the way to buy more, so its
      // label changes and the costs and the single button go away again. This must follow the
      // block that switches them on.
      if (elite && info->todayfightcnt() >= 3) {
        SetActive(Parent(onetimeCost.Get()), false);
        SetActive(Parent(tentimeCost.Get()), false);
        SetActive(onetimeButton.Get(), false);
        SetText(tentimeLabel.Get(), Message("NpcTalkUI_Buy"));
      }
    }
  }
  SetText(titleLabel.Get(), Message("GainApproachWidget_NPCFight_10") + npc->Name.value_or(""));
}

// Has no memory of earlier requests: each call that passes the test sends another one, so limiting
// them is up to the caller. The answer is not awaited here; RefreshNpcFight picks it up through
// GetFightInfoRes on a later refresh.
void GainApproachWidget::RequestNpcInfo() {
  const auto first = First(accessParam);
  if (!first.has_value() || !isNpcFightOpen(*first)) return;
  if (const auto& request = ApproachPorts::Instance().requireNpcFightInfo) request(static_cast<std::uint32_t>(*first));
}

// Runs straight from the sweep buttons without passing through OnClicked, so it repeats the open
// test and checks its ports itself.
void GainApproachWidget::Sweep(bool _multi) {
  const auto first = First(accessParam);
  if (!first.has_value() || !isNpcFightOpen(*first)) return;
  const NpcConfig* npc = Npc(*first);
  const NpcFightConfig* fight = FirstFightRow(npc);
  if (fight == nullptr) return;
  ApproachPorts& ports = ApproachPorts::Instance();
  const pb::MsgNpcFightInfoRes* res = ports.GetFightInfoRes(npc->ID);
  // The size test protects the index. With two stars or fewer the player is led to the NPC in the
  // world instead of sweeping.
  if (res != nullptr && res->npcfightinfo_size() > 0 && res->npcfightinfo(0).starnumber() <= 2) {
    closeAll();
    if (ports.showWorldNpcByNpc) ports.showWorldNpcByNpc(npc->ID);
    return;
  }
  if (!ports.autoFightNpc) return;
  // The ids are copied because the callback may run after this entry is gone. It captures neither
  // this nor the rows, and looks up the buy port only when it is called.
  const std::uint32_t npcId = npc->ID;
  const std::uint32_t fightId = fight->ID;
  ports.autoFightNpc(fight->NpcId, _multi, true, [npcId, fightId] {
    if (const auto& buy = ApproachPorts::Instance().buyCnt) buy(npcId, fightId);
  });
}

// A closed way answers with a hint instead. For an NPC fight the hint tells an unfinished quest
// from other causes; an empty parameter list or an unknown NPC counts as an unfinished quest.
void GainApproachWidget::OnClicked() {
  if (IsFunctionOpend()) {
    runTap();
    return;
  }
  HintsUI* hints = HintsUI::Instance();
  if (hints == nullptr) return;
  if (accessType == A::eAT_NPCFight) {
    const auto first = First(accessParam);
    const bool quest = first.has_value() && IsQuestOpend(Npc(*first));
    hints->ShowString(Message(quest ? "SystemNoOpen" : "GainApproachWidget_6"));
  } else if (accessType == A::eAT_GiftBag) {
    hints->ShowString(Message("GainApproachWidget_5"));
  } else {
    hints->ShowString(Message("SystemNoOpen"));
  }
}

// Called before the target screen is opened, since closing afterwards would take the new screen
// away too. The approach screen is hidden separately if it is still visible after the general
// close.
void GainApproachWidget::closeAll() const {
  UIMgr::Instance().CloseAllUIExceptMainUI();
  if (GainApproachUI* ui = GainApproachUI::Instance(); ui != nullptr && ui->IsVisible()) ui->SetVisible(false, false);
}

// Expects that IsFunctionOpend has just returned true, as OnClicked ensures. That is why ports are
// called untested and the first parameter is cast without a sign check for the gift bag.
void GainApproachWidget::runTap() {
  ApproachPorts& p = ApproachPorts::Instance();
  const std::int32_t first = First(accessParam).value_or(0);
  // Closes just the approach screen, so that for synthesis and pet conversion the screens beneath
  // it stay open.
  auto closeApproach = [] {
    if (GainApproachUI* ui = GainApproachUI::Instance(); ui != nullptr && ui->IsVisible()) ui->SetVisible(false, false);
  };
  switch (accessType) {
    case A::eAT_LotteryEgg: closeAll(); p.showLotteryEgg(); break;
    case A::eAT_StoreMUI: closeAll(); p.showStoreBySecretCategoryTab(first); break;
    case A::eAT_ArenaStore: closeAll(); p.showStoreByCategoryType(2); break;
    case A::eAT_PvpLeagueStore: closeAll(); p.showStoreByCategoryType(3); break;
    case A::eAT_CrossServStore: closeAll(); p.showStoreByCategoryType(4); break;
    case A::eAT_ConsortiaStore: closeAll(); p.showStoreByCategoryType(5); break;
    case A::eAT_Trainning: closeAll(); p.openUIByFunctionTokenType(static_cast<std::int32_t>(F::eFTT_ExpeditionAgainst)); break;
    case A::eAT_TrainTower: closeAll(); p.showRuneTower(); break;
    case A::eAT_Club:
      if (FoundGym(accessParam) != nullptr) closeAll();
      break;
    case A::eAT_SpriteCenter:
      // The search is repeated to get the row itself. The row belongs to the config table, so its
      // id can still be read after closeAll.
      if (const NpcConfig* npc = FoundNpc(accessParam)) {
        closeAll();
        p.showNpcStore(npc->ID);
      }
      break;
    case A::eAT_Synthesis: closeApproach(); p.showItemPiecesMerge(static_cast<std::uint32_t>(first)); break;
    case A::eAT_PetConvert: closeApproach(); p.showPetConvert(static_cast<std::uint32_t>(first)); break;
    case A::eAT_PetCarriedItem:
    case A::eAT_WildHarvest:
      if (const ScenePositionConfig* pos = FoundScenePos(accessParam)) {
        closeAll();
        p.walkToScenePos(pos->ID);
      }
      break;
    case A::eAT_GiftBag: {
      const ItemConfig* bag = ItemConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(first));
      if (bag == nullptr) {
        ELOG_ERROR("获取途径 礼包配置错误 礼包id{}", first);
        break;
      }
      // The item this screen was opened for goes along with the bag, or 0 if there is none. The
      // approach screen is not closed here, and its current item is read while it is still set.
      const GainApproachUI* ui = GainApproachUI::Instance();
      const ItemConfig* wanted = ui != nullptr ? ui->GetCurrentCfg() : nullptr;
      p.showSelectMutilItems(*bag, wanted != nullptr ? wanted->ID : 0u);
      break;
    }
    case A::eAT_Duplicate: p.showWorldNpcByCurrentMap(); break;
    default: break;
  }
}

bool GainApproachWidget::GetVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

void GainApproachWidget::SetVisible(bool _visible) { SetActive(parentGO.Get(), _visible); }

// The destructor does not do this, so the owner has to call it when the clone should leave the
// scene as well. A second call finds no object if the reference has been cleared by then.
void GainApproachWidget::Destroy() {
  if (engine::GameObject* go = parentGO.Get()) engine::DestroyImmediate(go);
}
