/*
 * Receives the server's battle messages and fits them to the speed at which the client can play
 * them. OnFightBegin makes the room, Run asks for the battle stage, and OnEnterFightStage plays
 * the opening. After that, unRoundCommandIndex counts the playbacks that hold back a command
 * selection, while two queues keep states and command results that came too early. Playback
 * callbacks carry the room they were started for and do nothing once isCurrent says it was
 * replaced. Leaving the battle stage or losing the connection releases the room.
 */
#include "battle/manager/fight_mgr.h"

#include <algorithm>
#include <functional>

#include "battle/command/fight_pvp_module.h"
#include "battle/command/fight_send_command_tool.h"
#include "battle/command/fight_waiting_module.h"
#include "hotfix/adaptor/feature_interfaces/i_check_can_fight.h"
#include "battle/manager/fight_start_process_mgr.h"
#include "battle/room/fight_room.h"
#include "pet/ui/learn/learn_new_skill_mgr.h"
#include "battle/room/fight_command_show_room_module.h"
#include "battle/room/fight_end_show_room_module.h"
#include "battle/room/fight_open_show_room_module.h"
#include "battle/tools/fight_tool.h"
#include "config/tables/scene_config.h"
#include "core/services/co_delegator.h"
#include "core/services/local_save.h"
#include "core/services/login_events.h"
#include "config/tools/msg_cfg_tool.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "world/player/player_mgr.h"
#include "world/walk/walk_mgr.h"

// Init, Run and Release walk this list front to back, so the order here is the order in which the
// modules work.
FightMgr::FightMgr() {
  fightModuleList.push_back(std::make_unique<FightWaitingModule>());
  fightModuleList.push_back(std::make_unique<FightPvpModule>());
}

// Gives null when there is no manager, so a module can ask at any time but must check the answer.
FightRoom* IFightModule::getFightRoom() { return FightMgr::HasInstance() ? FightMgr::Instance().GetFightRoom() : nullptr; }

// Defined here because the header just forward-declares FightRoom, and the unique_ptr needs the
// complete type to delete it.
FightMgr::~FightMgr() = default;

void FightMgr::Init() {
  // A second Init would register the listeners twice; the flag makes both Init and Release
  // harmless to repeat.
  if (initialised) return;
  initialised = true;
  WalkMgr::Instance().RegCheckCanWalk(this);
  WalkMgr::Instance().RegCheckChangeScene(this);
  FightStartProcessMgr::Instance().OnEnterFightStageAction.Add(this, &FightMgr::OnEnterFightStage);
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &FightMgr::onSwitchGameStageSuccess);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &FightMgr::onDisConnec);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_FIGHT_BEGIN, this, &FightMgr::OnFightBegin);
  net.RegMsgAction(MSG_FIGHT_ROUND_CHANGE_INFO_SYNC, this, &FightMgr::OnFightRoundChangeInfoSync);
  net.RegMsgAction(MSG_FIGHT_SWITCH_STATE_SYNC, this, &FightMgr::OnSwitchStateSync);
  net.RegMsgAction(MSG_FIGHT_COMMAND_RESULT_SYNC, this, &FightMgr::OnFightCommandResultSync);
  net.RegMsgAction(MSG_FIGHT_WAIT_CHOOSE_PET_DEATH_SYNC, this, &FightMgr::OnWaitChoosePetDeathSync);
  net.RegMsgAction(MSG_FIGHT_PET_DEATH_CHOOSE_RES, this, &FightMgr::OnFightPetDeathChooseRes);
  net.RegMsgAction(MSG_FIGHT_SURGE_RES, this, &FightMgr::OnFightSurgeRes);
  net.RegMsgAction(MSG_FIGHT_FINISHED, this, &FightMgr::OnFightFinished);
  for (auto& m : fightModuleList) m->Init();
}

void FightMgr::Release() {
  if (!initialised) return;
  initialised = false;
  // Each of these managers may already be gone at shutdown, so it is asked for only while its
  // instance exists.
  if (WalkMgr::HasInstance()) {
    WalkMgr::Instance().UnRegCheckCanWalk(this);
    WalkMgr::Instance().UnRegCheckChangeScene(this);
  }
  if (FightStartProcessMgr::HasInstance()) {
    FightStartProcessMgr::Instance().OnEnterFightStageAction.Remove(this, &FightMgr::OnEnterFightStage);
  }
  if (StageMgr::HasInstance()) StageMgr::Instance().OnSwitchGameStageSuccessAction.Remove(this, &FightMgr::onSwitchGameStageSuccess);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &FightMgr::onDisConnec);
  if (NetMgr::HasInstance()) {
    NetMgr& net = NetMgr::Instance();
    net.UnRegMsgAction(MSG_FIGHT_BEGIN, this, &FightMgr::OnFightBegin);
    net.UnRegMsgAction(MSG_FIGHT_ROUND_CHANGE_INFO_SYNC, this, &FightMgr::OnFightRoundChangeInfoSync);
    net.UnRegMsgAction(MSG_FIGHT_SWITCH_STATE_SYNC, this, &FightMgr::OnSwitchStateSync);
    net.UnRegMsgAction(MSG_FIGHT_COMMAND_RESULT_SYNC, this, &FightMgr::OnFightCommandResultSync);
    net.UnRegMsgAction(MSG_FIGHT_WAIT_CHOOSE_PET_DEATH_SYNC, this, &FightMgr::OnWaitChoosePetDeathSync);
    net.UnRegMsgAction(MSG_FIGHT_PET_DEATH_CHOOSE_RES, this, &FightMgr::OnFightPetDeathChooseRes);
    net.UnRegMsgAction(MSG_FIGHT_SURGE_RES, this, &FightMgr::OnFightSurgeRes);
    net.UnRegMsgAction(MSG_FIGHT_FINISHED, this, &FightMgr::OnFightFinished);
  }
  for (auto& m : fightModuleList) m->Release();
  ReleaseFightRoom();
}

// Takes ownership. The old room is released even if the new pointer is null, which leaves no
// battle running.
void FightMgr::SetFightRoom(std::unique_ptr<FightRoom> _room) {
  ReleaseFightRoom();
  fightRoom = std::move(_room);
}

// Resets the counters and queues even when no room is held. It leaves isEnterScene, msgBegin and
// msgFightFinished alone: OnFightBegin sets them for a new battle, and onDisConnec clears the
// first and the last.
void FightMgr::ReleaseFightRoom() {
  switchStateTempList.clear();
  cmdRsltSyncTempList.clear();
  unRoundCommandIndex = 0;
  isRoundHandleFinished = true;
  isPetDeathSelect = false;
  isReadyUseCommand = false;
  if (fightRoom == nullptr) return;
  // Forgotten before it is released, so nothing reaches a half-released room through here.
  std::unique_ptr<FightRoom> room = std::move(fightRoom);
  // The room is destroyed when this function returns. Callbacks that fire during Release already
  // see isCurrent fail.
  room->Release();
}

// Null and repeated entries are ignored. The list keeps bare pointers, so a checker has to
// unregister before it is destroyed.
void FightMgr::RegCheckCanFight(ICheckCanFight* _check) {
  if (_check == nullptr || std::ranges::find(checkCanFightList, _check) != checkCanFightList.end()) return;
  checkCanFightList.push_back(_check);
}

void FightMgr::UnRegCheckCanFight(ICheckCanFight* _check) { std::erase(checkCanFightList, _check); }

// With nobody registered the answer is true. The first refusal ends the walk, so checkers behind
// it are not asked in that call.
bool FightMgr::IsCheckCanFight() const {
  return std::ranges::all_of(checkCanFightList, [](ICheckCanFight* c) { return c->IsCanFight(); });
}

std::int32_t FightMgr::GetPlaySpeed() const {
  if (fightRoom != nullptr && FightTool::IsPvpType(fightRoom.get())) return kPvpSpeed;
  return LocalSave::GetInt(kSpeedKey, 1);
}

void FightMgr::Run() {
  // The feature modules run on every frame, with or without a battle.
  for (auto& m : fightModuleList) m->Run();
  if (fightRoom == nullptr) return;
  fightRoom->Run();
  if (isEnterScene) {
    // A refusal ends the whole frame's work here, so queued states also wait; the checkers are
    // asked again on the next frame.
    if (!IsCheckCanFight()) return;
    // Cleared before the switch, so the stage is requested once per begin.
    isEnterScene = false;
    const std::string scene = FightTool::GetBattleSceneName(fightRoom.get());
    ELOG_INFO("battle: entering the battle scene {}", scene);
    StageMgr::Instance().SwitchStage(eGS_Fight, scene);
  }
  // Takes at most one queued state per frame, and none while a playback counts. A front entry
  // equal to the room's present state stays put: if a UseCommand arrives while a selection still
  // waits in its coroutine, the room is already in UseCommand, and the entry becomes due only
  // after the selection has taken effect.
  if (fightRoom->IsInited() && unRoundCommandIndex == 0 && !switchStateTempList.empty()) {
    if (static_cast<eFightRoomState>(switchStateTempList.front().roomstate()) != fightRoom->GetRoomState()) {
      const pb::FightSwitchStateSync sync = std::move(switchStateTempList.front());
      switchStateTempList.pop_front();
      applySwitchState(sync);
    }
  }
}

void FightMgr::OnFightBegin(NetMsgData _bytes) {
  // Parsing comes first, so an unreadable begin leaves a running battle untouched.
  auto msg = ParseOrLog<pb::FightBegin>(_bytes, "battle", "begin");
  if (!msg) return;
  // The previous battle ends here even if the new one is refused below.
  ReleaseFightRoom();
  auto room = std::make_unique<FightRoom>(*msg);
  // A battle ground this build does not hold would stage the battle on nothing: the start is
  // refused before anything leaves the world, so the role stays where it stands, and the battle
  // is given up so the server does not keep it open.
  const std::string scene = FightTool::GetBattleSceneName(room.get());
  if (!engine::SceneManager::HasScene(scene)) {
    ELOG_ERROR("battle: the battle scene {} is not in this build; the battle of room type {} is not started", scene, msg->roomtype());
    FightSendCommandTool::GiveUp(room.get());
    // This room was never filed as the current one, so ReleaseFightRoom would not reach it.
    room->Release();
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMessage("FightMgr_NoScene"));
    return;
  }
  // Kept as a copy because the start changes are read from it later, when the opening show has
  // ended.
  msgBegin = *msg;
  fightRoom = std::move(room);
  msgFightFinished.reset();
  selectTargetPetIndex = 1;
  // The stage switch is left to Run, where registered checkers can hold it back.
  isEnterScene = true;
  const auto type = static_cast<eFightRoomType>(msgBegin.roomtype());
  const char* kind = type == eFightRoomType::eFRT_FieldPet ? "a wild battle"
                     : type == eFightRoomType::eFRT_Npc    ? "a trainer battle"
                     : type == eFightRoomType::eFRT_Hunting ? "a hunting battle"
                                                            : "a battle";
  ELOG_INFO("battle: {} begins (room type {}), {} pets", kind, msgBegin.roomtype(), msgBegin.fightpets_size());
  OnGetStartFightMsg.Invoke();
}

void FightMgr::OnEnterFightStage() {
  if (fightRoom == nullptr) return;
  FightRoom* room = fightRoom.get();
  room->Init();
  OnPreStartFightAction.Invoke();
  // The opening counts as one running playback, so no selection is offered until releaseUnRound
  // takes this 1 back in startChanges.
  unRoundCommandIndex = 1;
  auto* open = room->GetRoomModule<FightOpenShowRoomModule>();
  auto startChanges = [this, room] {
    // The opening may end after the room was released or replaced; its callback must then leave
    // the new battle's count alone.
    if (!isCurrent(room)) return;
    auto* show = room->GetRoomModule<FightCommandShowRoomModule>();
    const auto& changes = msgBegin.petchangeinfo();
    if (show == nullptr || changes.empty()) {
      // Nothing to play: the start ends here, or the battle would never reach a selection.
      OnStartFightAction.Invoke();
      releaseUnRound();
      return;
    }
    // The changes are all started in one loop and may end at different times. The counter is
    // shared because the callbacks outlive this function. With two changes the first end makes it
    // 1 and the second makes it 2, which equals total and ends the start once.
    auto count = std::make_shared<int>(0);
    const int total = changes.size();
    for (const pb::FightPetChangeInfo& change : changes) {
      show->HandlePetChangeInfo(change, [this, room, count, total] {
        if (!isCurrent(room) || ++*count != total) return;
        OnStartFightAction.Invoke();
        releaseUnRound();
      });
    }
  };
  if (open != nullptr) {
    open->Start(std::move(startChanges));
  } else {
    startChanges();
  }
}

void FightMgr::releaseUnRound() {
  // A state switch may already have reset the count; it never wraps below 0.
  if (unRoundCommandIndex > 0) --unRoundCommandIndex;
}

// Reports the finish only when no command result is waiting, so that the end screen cannot
// overtake them. The pointer refers to the member and is good until that is reset.
const pb::FightFinished* FightMgr::getMsgFightFinished() const {
  if (!msgFightFinished || !cmdRsltSyncTempList.empty()) return nullptr;
  return &*msgFightFinished;
}

// Ends a round change or a replacement. The count is given back first, then the end is checked,
// then a death choice that arrived during the playback is offered. Clearing isPetDeathSelect last
// keeps that choice from being offered again by the next playback.
void FightMgr::onRoundPlaybackEnd(FightRoom* _room, bool _deathChoice) {
  if (!isCurrent(_room)) return;
  releaseUnRound();
  if (_deathChoice) isRoundHandleFinished = true;
  if (auto* end = _room->GetRoomModule<FightEndShowRoomModule>()) end->CheckFinished(getMsgFightFinished());
  if (isPetDeathSelect) OnSelectDeathPetAction.Invoke();
  isRoundHandleFinished = true;
  isPetDeathSelect = false;
}

namespace {

// A round change or a replacement: each plays one pet change that holds back the next selection.
template <class Msg>
void StartRoundPlayback(FightRoom* _room, NetMsgData _bytes, const char* _what,
                        void (FightCommandShowRoomModule::*_play)(const Msg&, FightCommandShowRoomModule::Completion),
                        const std::function<void()>& _onStart, FightCommandShowRoomModule::Completion _onEnd) {
  if (_room == nullptr) return;
  auto msg = ParseOrLog<Msg>(_bytes, "battle", _what);
  if (!msg) return;
  auto* show = _room->GetRoomModule<FightCommandShowRoomModule>();
  if (show == nullptr) {
    ELOG_WARN("battle: a {} before the battle scene is ready is dropped", _what);
    return;
  }
  // Runs after every check that can drop the message. Raising the count earlier would leave a hold
  // that no playback end takes back, and selections would stay blocked.
  _onStart();
  (show->*_play)(*msg, std::move(_onEnd));
}

}  // namespace

void FightMgr::OnFightRoundChangeInfoSync(NetMsgData _bytes) {
  // The room is remembered by pointer for the end callback; a null one is turned away inside
  // StartRoundPlayback.
  FightRoom* room = fightRoom.get();
  StartRoundPlayback<pb::FightPetChangeInfo>(room, _bytes, "round change", &FightCommandShowRoomModule::HandlePetChangeInfo,
                                             [this] { holdSelection(); }, [this, room] { onRoundPlaybackEnd(room, false); });
}

void FightMgr::OnFightPetDeathChooseRes(NetMsgData _bytes) {
  FightRoom* room = fightRoom.get();
  StartRoundPlayback<pb::FightPetDeathChooseRes>(room, _bytes, "replacement", &FightCommandShowRoomModule::HandleDeathChoose,
                                                 [this] { holdSelection(); }, [this, room] { onRoundPlaybackEnd(room, true); });
}

// Paired with releaseUnRound in onRoundPlaybackEnd. Two overlapping playbacks make the count 2,
// and a selection waits for both to end.
void FightMgr::holdSelection() {
  isRoundHandleFinished = false;
  ++unRoundCommandIndex;
}

void FightMgr::OnSwitchStateSync(NetMsgData _bytes) {
  if (fightRoom == nullptr) return;
  auto msg = ParseOrLog<pb::FightSwitchStateSync>(_bytes, "battle", "state");
  if (!msg) return;
  // A state is queued for three reasons: the room is already in it, others wait ahead of it and
  // order must hold, or the room is not initialised. A running playback is no reason here;
  // applySwitchState deals with that.
  const bool same = static_cast<eFightRoomState>(msg->roomstate()) == fightRoom->GetRoomState();
  if (same || !switchStateTempList.empty() || !fightRoom->IsInited()) {
    switchStateTempList.push_back(std::move(*msg));
    return;
  }
  applySwitchState(*msg);
}

void FightMgr::applySwitchState(const pb::FightSwitchStateSync& _sync) {
  const auto state = static_cast<eFightRoomState>(_sync.roomstate());
  isReadyUseCommand = false;
  OnSwitchRoomStateAction.Invoke(state);
  // A listener of the event above may have ended the battle, so the room is checked again.
  if (fightRoom == nullptr) return;
  if (state != eFightRoomState::eFRS_SelectCommand) {
    // Any state other than the selection takes effect at once and drops the holds of playbacks
    // still running. Their ends then find the count at 0, which releaseUnRound tolerates.
    unRoundCommandIndex = 0;
    fightRoom->SwitchRoomState(_sync);
    return;
  }
  FightRoom* room = fightRoom.get();
  // Everything the coroutine needs is passed as a parameter, because parameters are copied into
  // its frame. Captures would belong to the temporary lambda, which is gone after the first wait.
  CoDelegator::Coroutine([](FightMgr* self, FightRoom* room, pb::FightSwitchStateSync sync) -> engine::Routine {
    while (self->isCurrent(room) && self->unRoundCommandIndex != 0) co_await engine::NextFrame();
    // The wait also ends when the room is released or replaced, and then the pointer must not be
    // used.
    if (!self->isCurrent(room)) co_return;
    room->SwitchRoomState(sync);
    auto* show = room->GetRoomModule<FightCommandShowRoomModule>();
    // Without a waiting result the player may choose now. Otherwise the front result is played
    // first, and its end offers the selection.
    if (self->cmdRsltSyncTempList.empty()) {
      // A result still playing offers the selection when it ends.
      if (show != nullptr && show->IsHandling()) co_return;
      self->isReadyUseCommand = true;
      self->OnReadyUseCommandAction.Invoke();
      co_return;
    }
    while (self->isCurrent(room) && show != nullptr && show->IsHandling()) co_await engine::NextFrame();
    // The queue may have been emptied during the wait, for example by results played on because
    // the finish had arrived.
    if (!self->isCurrent(room) || self->cmdRsltSyncTempList.empty()) co_return;
    const pb::FightCommandResultSync next = std::move(self->cmdRsltSyncTempList.front());
    self->cmdRsltSyncTempList.pop_front();
    self->handleCommandResult(next);
  }(this, room, _sync));
}

void FightMgr::OnFightCommandResultSync(NetMsgData _bytes) {
  if (fightRoom == nullptr) return;
  auto msg = ParseOrLog<pb::FightCommandResultSync>(_bytes, "battle", "command result");
  if (!msg) return;
  auto* show = fightRoom->GetRoomModule<FightCommandShowRoomModule>();
  if (show == nullptr) {
    ELOG_WARN("battle: a command result before the battle scene is ready is dropped");
    return;
  }
  // One result plays at a time; later ones queue in order of arrival.
  if (show->IsHandling()) {
    cmdRsltSyncTempList.push_back(std::move(*msg));
    return;
  }
  handleCommandResult(*msg);
}

void FightMgr::handleCommandResult(const pb::FightCommandResultSync& _sync) {
  FightRoom* room = fightRoom.get();
  // The end callback reads the result long after the caller's message is gone, so both share this
  // copy.
  auto result = std::make_shared<pb::FightCommandResultSync>(_sync);
  room->HandleCommandResultSync(*result, [this, room, result] {
    if (!isCurrent(room)) return;
    // While more results wait, getMsgFightFinished gives null here, so the finish is passed on
    // with the last result.
    if (auto* end = room->GetRoomModule<FightEndShowRoomModule>()) end->CheckFinished(*result, getMsgFightFinished());
    if (cmdRsltSyncTempList.empty()) {
      // A selection that came while this result played and found nothing waiting is offered now.
      if (room->GetRoomState() == eFightRoomState::eFRS_SelectCommand && !isReadyUseCommand && msgFightFinished == std::nullopt &&
          unRoundCommandIndex == 0 && switchStateTempList.empty()) {
        isReadyUseCommand = true;
        OnReadyUseCommandAction.Invoke();
      }
      return;
    }
    // With the end held no selection follows: the waiting results play one after another.
    if (msgFightFinished) {
      // Without a finish, waiting results stay queued until the next selection state takes the
      // front one. With it, each call takes one entry out, so the chain stops when the queue is
      // empty.
      const pb::FightCommandResultSync next = std::move(cmdRsltSyncTempList.front());
      cmdRsltSyncTempList.pop_front();
      handleCommandResult(next);
    }
  });
}

void FightMgr::OnWaitChoosePetDeathSync(NetMsgData _bytes) {
  if (fightRoom == nullptr) return;
  auto msg = ParseOrLog<pb::FightWaitChoosePetDeathSync>(_bytes, "battle", "replacement wait");
  if (!msg || msg->userid().empty()) return;
  // Stored before the ids are compared, so the waiting time is kept even when another player has
  // to choose.
  fightRoom->SetWaitingSeconds(msg->waitingseconds());
  const std::uint64_t self = PlayerMgr::Instance().GetDBID();
  for (const std::uint64_t id : msg->userid()) {
    if (id != self) continue;
    if (isRoundHandleFinished) {
      OnSelectDeathPetAction.Invoke();
    } else {
      // Remembered for onRoundPlaybackEnd, which offers the choice when the running playback is
      // over.
      isPetDeathSelect = true;
    }
  }
}

void FightMgr::OnFightSurgeRes(NetMsgData _bytes) {
  if (fightRoom == nullptr) return;
  auto msg = ParseOrLog<pb::MsgFightSurgeRes>(_bytes, "battle", "surge");
  if (!msg) return;
  // The empty completion means a surge neither holds back a selection nor checks for the end.
  if (auto* show = fightRoom->GetRoomModule<FightCommandShowRoomModule>()) show->HandleSurge(*msg, [] {});
}

void FightMgr::OnFightFinished(NetMsgData _bytes) {
  if (fightRoom == nullptr) return;
  auto msg = ParseOrLog<pb::FightFinished>(_bytes, "battle", "finish");
  if (!msg) return;
  // Stored before anything is shown. If a show is running, the end callback of that playback picks
  // the finish up.
  msgFightFinished = std::move(*msg);
  auto* show = fightRoom->GetRoomModule<FightCommandShowRoomModule>();
  if (show != nullptr && !show->IsHandling()) {
    if (auto* end = fightRoom->GetRoomModule<FightEndShowRoomModule>()) end->CheckFinished(getMsgFightFinished());
  }
}

void FightMgr::FightFinshed() {
  if (!msgFightFinished || fightRoom == nullptr) return;
  // A copy, because listeners and the steps below may reset the member while it is still needed.
  const pb::FightFinished finished = *msgFightFinished;
  OnFinishedAction.Invoke(fightRoom.get(), finished);
  std::vector<LearnNewSkillPetInfo> learned = FightTool::HandleLearnNewSkill(finished.petaddexpinfo());
  if (!learned.empty()) LearnNewSkillMgr::Instance().NewLearnSkill(learned, nullptr);
  // The room is not released here; onSwitchGameStageSuccess does that once the battle stage has
  // been left.
  ReturnToWorldScene();
  msgFightFinished.reset();
}

void FightMgr::ReturnToWorldScene() {
  const SceneConfig* scene = WalkMgr::Instance().GetSceneConfig();
  auto row = scene != nullptr ? SceneConfigMgr::Instance().GetSharedConfig(scene->ID) : nullptr;
  if (row == nullptr) {
    ELOG_WARN("battle: no world scene to return to");
    return;
  }
  StageMgr::Instance().SwitchScene(row);
}

void FightMgr::onSwitchGameStageSuccess(eGameStage _current, eGameStage _last) {
  (void)_current;
  if (_last != eGS_Fight || fightRoom == nullptr) return;
  // Released before the event, so listeners of OnEndFightAction already find IsInFight false.
  ReleaseFightRoom();
  OnEndFightAction.Invoke();
}

void FightMgr::onDisConnec() {
  // Released, not only forgotten: its modules stop listening and cannot act in a later battle.
  ReleaseFightRoom();
  // A stage switch still pending would otherwise be carried out for the next room that is set.
  isEnterScene = false;
  msgFightFinished.reset();
}
