/*
 * Turns the end message of a battle into the failed or the success panel, and finishes the battle
 * when the player leaves. The screen keeps the message, lets the pet level screen go first if
 * there is a level change, and then chooses the panel from the room and the result. The success
 * panel in turn fills the part that fits the kind of battle. Paths that leave the result hide the
 * screen before they tell the battle manager to finish.
 */
#include "battle/ui/result/fight_result_ui.h"

#include <string>

#include "battle/define/fight_define.h"
#include "battle/manager/fight_mgr.h"
#include "battle/room/fight_room.h"
#include "battle/tools/fight_tool.h"
#include "battle/ui/consortia_boss_success_ui.h"
#include "battle/ui/fight_ui.h"
#include "battle/ui/result/fight_finish_change_petlv_ui.h"
#include "battle/ui/result/fight_mode_result_panels.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_tween.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// Both panels have their title at the same path. The result may be null, which ShowPanel handles.
engine::TweenScale* TitleTween(engine::GameObject* _root) {
  return EngineExtends::GetChildControl<engine::TweenScale>(_root, "Container/TitleBgContainer/BgSprite5");
}

// Showing restarts the title's scale animation; hiding only deactivates.
void ShowPanel(engine::GameObject* _root, engine::TweenScale* _tween, bool _visible, const std::function<void()>& _noTween) {
  if (_root == nullptr) return;
  _root->SetActive(_visible);
  if (!_visible) return;
  // Without a tween no finish callback would ever come, so the step that follows the animation
  // runs right away.
  if (_tween == nullptr) {
    _noTween();
    return;
  }
  // A tween that has already played rests at its end, so it is rewound to run again on the next
  // showing.
  _tween->ResetToBeginning();
  _tween->PlayForward();
}

// The pointers lead into the message, in its order, and are valid only as long as that message
// lives.
std::vector<const pb::MsgPetAddExpTotalInfo*> ExpList(const pb::FightFinished& _msg) {
  std::vector<const pb::MsgPetAddExpTotalInfo*> list;
  for (const auto& info : _msg.petaddexpinfo()) list.push_back(&info);
  return list;
}

}  // namespace

FightResultSuccessUI::FightResultSuccessUI(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  engine::GameObject* root = _parentGO;
  titleObject = EngineExtends::FindChildWithPath(root, "Container/TitleBgContainer");
  fieldFightSuccessUI = std::make_unique<FieldFightResultSuccessUI>(EngineExtends::FindChildWithPath(root, "Container/FieldContainer"));
  npcFightSuccessUI = std::make_unique<NPCFightResultSuccessUI>(EngineExtends::FindChildWithPath(root, "Container/NPCContainer"));
  towerFightSuccessUI = std::make_unique<TowerFightResultSuccessUI>(EngineExtends::FindChildWithPath(root, "Container/TowerContainer"));
  consortiaBossSuccessUI =
      std::make_unique<ConsortiaBossSuccessUI>(EngineExtends::FindChildWithPath(root, "Container/ConsortiaBossContainer"));
  tweenScale = TitleTween(root);
  if (engine::TweenScale* tween = tweenScale.Get()) tween->SetOnFinished([this] { onAddOnFinished(); });
  successEffectGO = EngineExtends::FindChildWithPath(root, "Container/TitleBgContainer/UI_FightSuccess");
  // Stays hidden until the title animation has finished; onAddOnFinished then turns it on.
  if (successEffectGO) successEffectGO->SetActive(false);
}

FightResultSuccessUI::~FightResultSuccessUI() = default;

void FightResultSuccessUI::onAddOnFinished() {
  if (successEffectGO) successEffectGO->SetActive(true);
}

// Sets the visibility of all four parts on every call, so nothing from an earlier battle stays on
// show, then fills the part for the given kind and shows the whole panel last.
void FightResultSuccessUI::ShowUI(eFightSuccessNpcType _eFSNT, std::uint32_t _addExp,
                                  const std::vector<const pb::MsgPetAddExpTotalInfo*>& _msgAddExpList, std::uint32_t _starNumber,
                                  const pb::MsgFightFinishReward* _fightReward, const pb::MsgFightBossInfo* _bossInfo) {
  if (FightUI* fightUI = FightUI::Instance()) fightUI->SetVisible(false, false);
  eFSNT = _eFSNT;
  fieldFightSuccessUI->SetVisible(_eFSNT == eFightSuccessNpcType::eFSNT_Field);
  npcFightSuccessUI->SetVisible(_eFSNT == eFightSuccessNpcType::eFSNT_Npc);
  towerFightSuccessUI->SetVisible(_eFSNT == eFightSuccessNpcType::eFSNT_RuneTower);
  // Depends on the boss record and not on the kind, so an NPC battle with a boss record shows both
  // parts.
  consortiaBossSuccessUI->SetVisible(_bossInfo != nullptr);
  // A boss showing moves the field part to kFieldBossY, so each call first puts it back.
  fieldFightSuccessUI->SetY(kFieldY);
  switch (_eFSNT) {
    case eFightSuccessNpcType::eFSNT_RuneTower: towerFightSuccessUI->ShowUI(_fightReward); break;
    case eFightSuccessNpcType::eFSNT_Npc: npcFightSuccessUI->ShowUI(_addExp, _msgAddExpList, _starNumber, _fightReward); break;
    case eFightSuccessNpcType::eFSNT_Field: fieldFightSuccessUI->ShowUI(_msgAddExpList); break;
    // The consortia boss kind has no case of its own; its content comes from the boss record
    // below.
    default: break;
  }
  if (_bossInfo != nullptr) {
    FightRoom* room = FightMgr::Instance().GetFightRoom();
    // Without a room there are no pets to list: the battle is finished and the panel is not shown.
    if (room == nullptr) {
      FightMgr::Instance().FightFinshed();
      return;
    }
    // Here the field part lists the player's pets from the room, not the experience records.
    fieldFightSuccessUI->ShowUI(room->GetPlayerPetList());
    consortiaBossSuccessUI->ShowUI(_bossInfo);
    fieldFightSuccessUI->SetY(kFieldBossY);
    if (titleObject) titleObject->SetActive(false);
  } else if (titleObject) {
    titleObject->SetActive(true);
  }
  SetVisible(true);
}

// The NPC part counts only while it is visible, so one hidden in the middle of its star show does
// not hold the screen.
bool FightResultSuccessUI::IsAnimating() const { return npcFightSuccessUI->IsVisible() && npcFightSuccessUI->IsAnimating(); }

// Asks the part that the last ShowUI filled; the tower and boss kinds report no count-up.
bool FightResultSuccessUI::IsAddExping() const {
  if (eFSNT == eFightSuccessNpcType::eFSNT_Npc) return npcFightSuccessUI->IsAddExping();
  if (eFSNT == eFightSuccessNpcType::eFSNT_Field) return fieldFightSuccessUI->IsAddExping();
  return false;
}

void FightResultSuccessUI::SetVisible(bool _visible) {
  ShowPanel(parentGO.Get(), tweenScale.Get(), _visible, [this] { onAddOnFinished(); });
}

bool FightResultSuccessUI::IsVisible() const { return parentGO && parentGO->activeSelf(); }

FightResultFailedUI::FightResultFailedUI(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  tweenScale = TitleTween(_parentGO);
  if (engine::TweenScale* tween = tweenScale.Get()) tween->SetOnFinished([this] { onAddOnFinished(); });
  faileEffectGO = EngineExtends::FindChildWithPath(_parentGO, "Container/TitleBgContainer/UI_FightFailed");
  if (faileEffectGO) faileEffectGO->SetActive(false);
  static constexpr const char* kButtons[] = {"PetLvButton", "PetDegreeButton", "PetStarButton", "PetTrainButton", "RuneButton"};
  // The buttons are numbered from 1 in array order, so PetLvButton passes 1 and RuneButton 5. The
  // number is captured by value because i is gone when a click arrives. The bound must match the
  // array's length.
  for (std::uint32_t i = 0; i < 5; ++i) {
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO, std::string("Container/StrongerContainer/") + kButtons[i],
                                              [this, type = i + 1] { onStrengthenBtnClicked(type); });
  }
}

void FightResultFailedUI::onAddOnFinished() {
  if (faileEffectGO) faileEffectGO->SetActive(true);
}

void FightResultFailedUI::SetVisible(bool _visible) {
  ShowPanel(parentGO.Get(), tweenScale.Get(), _visible, [this] { onAddOnFinished(); });
}

bool FightResultFailedUI::IsVisible() const { return parentGO && parentGO->activeSelf(); }

void FightResultFailedUI::onStrengthenBtnClicked(std::uint32_t _type) {
  // Stored before the battle is finished, so the choice is already there while FightFinshed runs.
  lastStrengthenType = _type;
  // Hidden first, so the result is not left over the world.
  if (FightResultUI* ui = FightResultUI::Instance()) ui->SetVisible(false, false);
  FightMgr::Instance().FightFinshed();
}

FightResultUI::FightResultUI() = default;
FightResultUI::~FightResultUI() = default;

// Creates both panels; until this has run they are null, which is why OnPreClose and ShowUI check
// them.
void FightResultUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  failedUI = std::make_unique<FightResultFailedUI>(EngineExtends::FindChildWithPath(root, "FailedContainer"));
  successUI = std::make_unique<FightResultSuccessUI>(EngineExtends::FindChildWithPath(root, "SuccessContainer"));
  UILogicToolMgr::Instance().SetButtonEvent(root, "NextButton", [this] { onNextBtnClicked(); });
}

void FightResultUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (failedUI) failedUI->SetVisible(false);
  if (successUI) successUI->SetVisible(false);
}

void FightResultUI::ShowUI(const pb::FightFinished& _msg) {
  HOTFIX_VOID(FightResultUI, ShowUI, _msg);
  CheckLoadResource();
  if (!failedUI || !successUI) return;
  // Both panels are hidden before anything else is decided, so an earlier result is not visible
  // during the pet level screen or when there is no room.
  failedUI->SetVisible(false);
  successUI->SetVisible(false);
  if (FightMgr::Instance().GetFightRoom() == nullptr) return;
  // Keeps a copy, because the result may be handled only after the level screen, when the caller's
  // message may be gone. The pointers passed on from here lead into this copy.
  msgFinished = _msg;
  if (_msg.has_petchangelvinfo()) {
    // The result waits for the level screen's callback, so this call returns before either panel
    // is chosen.
    FightFinishChangePetlvUI::Instance()->ShowUI(&msgFinished->petchangelvinfo(), [this] { showHandleResult(); });
    return;
  }
  showHandleResult();
}

void FightResultUI::showHandleResult() {
  FightRoom* room = FightMgr::Instance().GetFightRoom();
  // The room is checked again, since it may have ended while the level screen was open.
  if (room == nullptr || !msgFinished) return;
  const pb::FightFinished& msg = *msgFinished;
  const pb::MsgFightFinishReward* reward = msg.has_finishedrwd() ? &msg.finishedrwd() : nullptr;
  const pb::MsgFightBossInfo* boss = msg.has_bossinfo() ? &msg.bossinfo() : nullptr;
  // Comes before the look at the result, so a consortia boss battle gets the success panel even
  // when it was lost.
  if (FightTool::IsConsortiaBoss(room)) {
    successUI->ShowUI(eFightSuccessNpcType::eFSNT_ConsortiaBoss, msg.addexp(), ExpList(msg), msg.starnumber(), reward, boss);
    SetVisible(true, false);
    return;
  }
  const auto result = static_cast<ePlayerFightResult>(msg.fightresult());
  // Catching the pet counts as a win; every other result goes to the failed panel.
  if (result != ePlayerFightResult::ePFR_Win && result != ePlayerFightResult::ePFR_CatchPet) {
    failedUI->SetVisible(true);
    SetVisible(true, false);
    return;
  }
  // A win that brings nothing has no panel to show, so the battle finishes at once.
  if (!FightTool::IsHaveRwd(&msg)) {
    FightMgr::Instance().FightFinshed();
    return;
  }
  eFightSuccessNpcType kind = eFightSuccessNpcType::eFSNT_Npc;
  // Set only for NPC rooms; in other room types reaching this point a boss record in the message
  // is ignored.
  const pb::MsgFightBossInfo* passedBoss = nullptr;
  switch (room->GetFightRoomType()) {
    case eFightRoomType::eFRT_Npc: passedBoss = boss; break;
    case eFightRoomType::eFRT_RuneTower:
    case eFightRoomType::eFRT_EvolvedTrail:
    case eFightRoomType::eFRT_Expedition:
    case eFightRoomType::eFRT_Forest:
    case eFightRoomType::eFRT_AttrConquest: kind = eFightSuccessNpcType::eFSNT_RuneTower; break;
    default: break;
  }
  successUI->ShowUI(kind, msg.addexp(), ExpList(msg), msg.starnumber(), reward, passedBoss);
  SetVisible(true, false);
}

void FightResultUI::onNextBtnClicked() {
  // A press during the star show is ignored; with three stars that lasts about a second. A running
  // experience count-up does not hold the button back.
  if (successUI && successUI->IsAnimating()) return;
  SetVisible(false, false);
  FightMgr::Instance().FightFinshed();
}
