/*
 * Plays the evolution show on a small time line. Begin checks the species, creates the effect and
 * both pet models, and puts the main camera, sound and open screens away. Run then has to be
 * called repeatedly; it hides the old pet, shows the new one and opens the tip, each once when its
 * time has come. The tip's callback leads to finished, which undoes what Begin put away and calls
 * the caller's function last.
 */
#include "pet/growth/evolution/pet_evolution_show_action.h"

#include <utility>

#include "assets/manager/local_asset_mgr.h"
#include "config/tables/pet_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/services/co_delegator.h"
#include "core/util/hotfix_hook.h"
#include "core/util/presentation_tools.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/animator.h"
#include "engine/time/time.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_tween.h"
#include "mainui/hud/main_scene_ui_mgr.h"
#include "pet/growth/pet_growth_show_tool.h"
#include "pet/pet_define.h"
#include "pet/tools/pet_tool.h"
#include "ui/dialog/system_tips_ui.h"
#include "ui/ui_mgr.h"
#include "world/sound/sound_mgr.h"
#include "world/ui/scene_helper_mgr.h"

// The steps are added once and used again for every show; Begin only resets their flags. They hold
// this, so they are valid only for this very object. Run goes through them in the order they are
// added here.
PetEvolutionShowAction::PetEvolutionShowAction() {
  timeActionList.push_back({kHideFromTime, [this] { hideFromPet(); }, false});
  timeActionList.push_back({kShowToTime, [this] { showToPet(); }, false});
  timeActionList.push_back({kTipTime, [this] { showTip(); }, false});
}

PetEvolutionShowAction::~PetEvolutionShowAction() {
  // Removes the objects of a show that has not ended. After finished the references are null and
  // there is nothing left to destroy.
  for (engine::ObjectRef<engine::GameObject>* go : {&evlutionEfxGO, &fromPetGO, &toPetGO}) {
    if (*go) engine::Destroy(go->Get());
  }
}

float PetEvolutionShowAction::Elapsed() const { return IsRunning() ? engine::Time::time() - startTime : 0.0f; }

bool PetEvolutionShowAction::Begin(const pb::MsgPetEvolutionInfo* _info, std::function<void()> _onFinish) {
  HOTFIX_RET(PetEvolutionShowAction, Begin, _info, _onFinish);
  // A second call during a show is refused, and the running show keeps its message and callback.
  if (_info == nullptr || IsRunning()) return false;
  PetConfigMgr& species = PetConfigMgr::Instance();
  // Both species are checked before anything is changed. A false result therefore leaves nothing
  // to restore, and _onFinish is not called.
  if (species.GetConfig(static_cast<std::int32_t>(_info->frompetcfgid())) == nullptr ||
      species.GetConfig(static_cast<std::int32_t>(_info->evolvedpetcfgid())) == nullptr) {
    return false;
  }
  // The message is copied, because the later steps read it long after this call has returned.
  evolutionMsg = *_info;
  onFinishAction = std::move(_onFinish);
  UIMgr::Instance().CloseAllChildTopUI();
  for (EvotulitonTimeAction& step : timeActionList) step.isHandle = false;
  evlutionEfxGO = PetGrowthShowTool::MakeSceneEffect(kEffectFolder, "");
  // The effect stays off until the start time is taken, so it does not run ahead of the steps.
  if (evlutionEfxGO) evlutionEfxGO->SetActive(false);
  const auto sex = static_cast<ePetSexType>(_info->petsextype());
  fromPetGO = PetGrowthShowTool::MakeShowPet(static_cast<std::int32_t>(_info->frompetcfgid()), sex, _info->isshiny());
  if (fromPetGO) {
    fromPetGO->SetActive(true);
    // The turn is given the same time as the hide step, so it lasts as long as the old pet is on
    // show.
    engine::TweenRotation::RotateBy(fromPetGO.Get(), kHideFromTime, engine::Vector3(0, 1, 0));
  }
  toPetGO = PetGrowthShowTool::MakeShowPet(static_cast<std::int32_t>(_info->evolvedpetcfgid()), sex, _info->isshiny());
  if (toPetGO) toPetGO->SetActive(false);
  startTime = engine::Time::time();
  if (evlutionEfxGO) evlutionEfxGO->SetActive(true);
  // The reference is kept because finished has to switch this same camera on again.
  mainCamera = SceneHelperMgr::Instance().GetMainCamera();
  if (mainCamera) mainCamera->SetActive(false);
  // Pausing the sound and closing the screens each have their counterpart in finished; a change to
  // one side needs the other.
  SoundMgr::Instance().Pause();
  MainSceneUIMgr::Instance().TempCloseOpenUI();
  return true;
}

void PetEvolutionShowAction::Run() {
  HOTFIX_VOID(PetEvolutionShowAction, Run);
  if (!IsRunning()) return;
  const float elapsed = engine::Time::time() - startTime;
  // The running state is asked again before each step, since showTip can end the show within this
  // loop.
  for (std::size_t i = 0; i < timeActionList.size() && IsRunning(); ++i) {
    EvotulitonTimeAction& step = timeActionList[i];
    // After a long frame several steps can be due at once. They then run in one call, in list
    // order, and none is skipped.
    if (step.isHandle || step.timeValue > elapsed) continue;
    // Marked before the action runs, so that a nested call of Run would not start the same step
    // again.
    step.isHandle = true;
    if (step.handleAction) step.handleAction();
  }
}

void PetEvolutionShowAction::hideFromPet() {
  if (fromPetGO) fromPetGO->SetActive(false);
}

void PetEvolutionShowAction::showToPet() {
  if (!toPetGO || !evolutionMsg) return;
  toPetGO->SetActive(true);
  const PetConfig* to = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(evolutionMsg->evolvedpetcfgid()));
  // A model without an animator is still shown, just without the attack movement.
  if (engine::Animator* animator = PetGrowthShowTool::ModelAnimator(toPetGO.Get(), to)) animator->SetTrigger("Attack1");
}

void PetEvolutionShowAction::showTip() {
  if (!evolutionMsg) return;
  PetConfigMgr& species = PetConfigMgr::Instance();
  const PetConfig* from = species.GetConfig(static_cast<std::int32_t>(evolutionMsg->frompetcfgid()));
  const PetConfig* to = species.GetConfig(static_cast<std::int32_t>(evolutionMsg->evolvedpetcfgid()));
  PetTool::PlayPetCry(static_cast<std::int32_t>(evolutionMsg->evolvedpetcfgid()));
  const std::string line = MsgCfgTool::GetMsgCfgFormat("Evolution_Sccess", from != nullptr ? from->Name.value_or("") : "",
                                                       to != nullptr ? to->Name.value_or("") : "");
  SystemTipsUI* tips = SystemTipsUI::Instance();
  if (tips == nullptr) {
    // Without the tips screen nothing could close the show: it ends at once.
    ELOG_WARN("evolution show: no tips screen for \"{}\"", line);
    finished();
    return;
  }
  // From here the show waits for the tips screen: no timed step ends it, only this callback.
  tips->ShowTips({line}, [this] { finished(); }, false);
}

void PetEvolutionShowAction::finished() {
  HOTFIX_VOID(PetEvolutionShowAction, finished);
  // Makes a repeated call harmless, so the caller's function runs once per show.
  if (!IsRunning()) return;
  startTime = 0.0f;
  evolutionMsg.reset();
  for (engine::ObjectRef<engine::GameObject>* go : {&evlutionEfxGO, &fromPetGO, &toPetGO}) {
    if (*go) engine::Destroy(go->Get());
    *go = nullptr;
  }
  if (mainCamera) mainCamera->SetActive(true);
  mainCamera = nullptr;
  SoundMgr::Instance().UnPause();
  MainSceneUIMgr::Instance().ResumeTempCloseOpenUI();
  // The callback is taken out before it is called. By then the show is fully ended, so it may
  // begin a new one, whose own callback is not overwritten.
  std::function<void()> done = std::move(onFinishAction);
  onFinishAction = nullptr;
  if (done) done();
}

void PetEvolutionShowAction::playPetObjectAnimation(engine::GameObject* _go, const std::string& _trigger,
                                                    std::function<void()> _callback) {
  // Without an object, an AnimationRoot child or an animator on it, the function returns and
  // _callback is not called.
  if (_go == nullptr) return;
  engine::Transform* root = _go->transform()->Find("AnimationRoot");
  engine::Animator* animator = root != nullptr ? root->gameObject()->GetComponent<engine::Animator>() : nullptr;
  if (animator == nullptr) return;
  // The same text serves to look up the length and to set the trigger, so the two must share a
  // name.
  const float length = AnimatorTool::GetAnimationTime(animator, _trigger);
  animator->SetTrigger(_trigger);
  CoDelegator::DelaySecondsAction(length, std::move(_callback));
}
