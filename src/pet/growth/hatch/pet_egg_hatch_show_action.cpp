/*
 * Plays one egg hatch show with two routines that Begin starts side by side: petShowTime hides the
 * egg and brings the pet, while hatchEggEffectUpdate waits for the effect's end or a skip. The
 * second routine also cleans up: it stops the first, destroys the objects, resumes the sound and
 * scene helpers and shows the tip, whose close calls finished. The stored message marks the show
 * as running from Begin until finished, so it still counts as running while the tip is open.
 */
#include "pet/growth/hatch/pet_egg_hatch_show_action.h"

#include <utility>

#include "config/tables/pet_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/services/co_delegator.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/animator.h"
#include "engine/time/time.h"
#include "mainui/hud/main_scene_ui_mgr.h"
#include "pet/growth/hatch/hatch_egg_pass_ui.h"
#include "pet/growth/pet_growth_show_tool.h"
#include "pet/tools/pet_tool.h"
#include "ui/dialog/system_tips_ui.h"
#include "ui/effect/effect_tool.h"
#include "world/sound/sound_mgr.h"
#include "world/ui/scene_helper_mgr.h"

// Holding a button or touch calls OnPass on every frame; Pass only sets a flag, so repeats change
// nothing.
void PetEggHatchShowAction::PassCheck::Update() {
  const bool held = engine::Input::GetMouseButton(0) || engine::Input::GetMouseButton(1) || engine::Input::GetMouseButton(2);
  if ((held || engine::Input::touchCount() > 0) && OnPass) OnPass();
}

PetEggHatchShowAction::~PetEggHatchShowAction() {
  // Both routines use this object's members, so they are stopped before anything is destroyed.
  engine::StopRoutine(petShowCoroutine);
  engine::StopRoutine(hatchEggCoroutine);
  for (engine::ObjectRef<engine::GameObject>* go : {&petGo, &effectGO}) {
    if (*go) engine::Destroy(go->Get());
  }
}

bool PetEggHatchShowAction::Begin(const pb::MsgPetEggHatchSync* _msg, std::function<void()> _onFinish) {
  HOTFIX_RET(PetEggHatchShowAction, Begin, _msg, _onFinish);
  if (_msg == nullptr || IsRunning()) return false;
  const pb::MsgPetInfo& pet = _msg->petinfo();
  if (PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid())) == nullptr) return false;
  // The routines read this copy on later frames, so they don't depend on the caller's message.
  eggHatchMsg = *_msg;
  onFinishAction = std::move(_onFinish);
  SoundMgr::Instance().Pause();
  SceneHelperMgr::Instance().SetActive(false);
  if (HatchEggPassUI* pass = HatchEggPassUI::Instance()) {
    // The flag lasts as long as this object, so the pass screen is added once however many shows
    // run.
    if (!repelAdded) {
      MainSceneUIMgr::Instance().AddSceneRepelUI(pass);
      repelAdded = true;
    }
    pass->CheckLoadResource();
    pass->SetVisible(true, false);
    pass->SetPassAction([this] { Pass(); });
  }
  // Reset before the new effect can report a skip, or the skip of the previous show would end this
  // one.
  passHatchEggEffect = false;
  effectGO = PetGrowthShowTool::MakeSceneEffect(kEffectName, "");
  if (effectGO) effectGO->AddComponent<PassCheck>()->OnPass = [this] { Pass(); };
  petShowCoroutine = CoDelegator::Coroutine(petShowTime());
  // Without an effect the duration is 0, so the show goes to the tip at the first check, before
  // the pet is due.
  const float duration = effectGO ? EffectTool::GetEffectMaxDuration(effectGO.Get()) : 0.0f;
  hatchEggCoroutine = CoDelegator::Coroutine(hatchEggEffectUpdate(duration, PetTool::GetPetName(&eggHatchMsg->petinfo(), false)));
  return true;
}

engine::Routine PetEggHatchShowAction::petShowTime() {
  co_await engine::WaitSeconds(kEggTime);
  if (effectGO) {
    if (engine::Transform* egg = effectGO->transform()->Find("Egg")) egg->gameObject()->SetActive(false);
  }
  co_await engine::WaitSeconds(kPetDelay);
  if (!eggHatchMsg) co_return;
  const pb::MsgPetInfo& pet = eggHatchMsg->petinfo();
  const auto species = static_cast<std::int32_t>(pet.petcfgid());
  petGo = PetGrowthShowTool::MakeShowPet(species, static_cast<ePetSexType>(pet.sex()), pet.isshiny());
  if (petGo) petGo->SetActive(true);
  PetTool::PlayPetCry(species);
  if (engine::Animator* animator = PetGrowthShowTool::ModelAnimator(petGo.Get(), PetConfigMgr::Instance().GetConfig(species))) {
    animator->SetTrigger("Attack1");
  }
}

// The name is taken by value because the routine outlives the call that started it. Two frames
// pass uncounted; with 0.1 s frames and a 5 s effect, about 50 counted frames follow.
engine::Routine PetEggHatchShowAction::hatchEggEffectUpdate(float _maxDuration, std::string _petName) {
  float elapsed = 0.0f;
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  for (;;) {
    elapsed += engine::Time::deltaTime();
    if (elapsed >= _maxDuration || passHatchEggEffect) break;
    co_await engine::NextFrame();
  }
  // After a skip at 3 s the first routine is still waiting; left running, it would make a pet once
  // this cleanup is over.
  engine::StopRoutine(petShowCoroutine);
  if (petGo) engine::Destroy(petGo.Get());
  petGo = nullptr;
  if (HatchEggPassUI* pass = HatchEggPassUI::Instance()) pass->SetVisible(false, false);
  SoundMgr::Instance().UnPause();
  SceneHelperMgr::Instance().SetActive(true);
  if (effectGO) engine::Destroy(effectGO.Get());
  effectGO = nullptr;
  const std::string line = MsgCfgTool::GetMsgCfgFormat("PetEggHatchSuccess", _petName);
  SystemTipsUI* tips = SystemTipsUI::Instance();
  // The show has to finish without a tip too, or IsRunning would stay true and Begin would refuse
  // the next show.
  if (tips == nullptr) {
    ELOG_WARN("egg hatch show: no tips screen for \"{}\"", line);
    finished();
    co_return;
  }
  tips->ShowTips({line}, [this] { finished(); }, false);
}

void PetEggHatchShowAction::finished() {
  HOTFIX_VOID(PetEggHatchShowAction, finished);
  eggHatchMsg.reset();
  // The message and the callback are cleared before the call, so the callback may itself begin a
  // new show.
  std::function<void()> done = std::move(onFinishAction);
  onFinishAction = nullptr;
  if (done) done();
}
