/*
 * Plays a pet's experience gain on the battle screen after a fight and, if its level changed,
 * lists the new stats. ShowUI gathers the pet, its plate and the level data into members, then
 * waitingCO, onDelayStep and addExpCO run in turn, with onSetExp moving the bar and the level
 * frame by frame. onFinishedHandler ends the count: with the level unchanged it calls the finish
 * callback, otherwise it leads to the stat panel, whose Next button calls it. One showing runs at
 * a time, since the routines share these members.
 */
#include "battle/ui/result/fight_finish_change_petlv_ui.h"

#include <algorithm>
#include <string>

#include "battle/define/fight_define.h"
#include "battle/manager/fight_mgr.h"
#include "battle/object/pet_object.h"
#include "battle/res/fight_reource_mono_room_module.h"
#include "battle/res/fight_resource_pool.h"
#include "battle/room/fight_camp.h"
#include "battle/room/fight_room.h"
#include "battle/ui/fight_info_ui.h"
#include "battle/ui/fight_pet_info_container.h"
#include "battle/ui/fight_ui.h"
#include "battle/ui/result/fight_result_pet_ui.h"
#include "config/tables/character_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/services/co_delegator.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "pet/manager/pet_mgr.h"
#include "pet/math/pet_math.h"
#include "pet/tools/pet_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/sound/sound_mgr.h"

FightChangePetLvValueWidget::FightChangePetLvValueWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  curValueLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "CurValueLabel");
  addValueLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "AddValueLabel");
}

void FightChangePetLvValueWidget::Show(std::uint32_t _value, std::int64_t _add) {
  if (curValueLabel) curValueLabel->SetText(std::to_string(_value));
  if (addValueLabel) addValueLabel->SetText(StringFormat("+{0}", _add));
}

FightFinishChangePetlvUI::FightFinishChangePetlvUI() = default;

FightFinishChangePetlvUI::~FightFinishChangePetlvUI() { stopRoutines(); }

void FightFinishChangePetlvUI::stopRoutines() {
  engine::StopRoutine(waitRoutine);
  engine::StopRoutine(addExpRoutine);
  waitRoutine = {};
  addExpRoutine = {};
}

void FightFinishChangePetlvUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  if (baseUIInfo && baseUIInfo->tweenPosition) baseUIInfo->tweenPosition->from = engine::Vector3(840.0f, 0.0f, 0.0f);
  engine::GameObject* root = parentGO.Get();
  // Row numbers double as ePetValueType values, from 1 up to and including ePVT_Cnt; a row the
  // template lacks gets no entry.
  for (std::int32_t i = 1; i <= static_cast<std::int32_t>(ePetValueType::ePVT_Cnt); ++i) {
    engine::GameObject* row = EngineExtends::FindChildWithPath(root, "PetValueContainer/ValueWidget" + std::to_string(i));
    if (row != nullptr) petValueDict[static_cast<ePetValueType>(i)] = std::make_unique<FightChangePetLvValueWidget>(row);
  }
  UILogicToolMgr::Instance().SetButtonEvent(root, "NextButton", [this] { onNextClicked(); });
}

FightChangePetLvValueWidget* FightFinishChangePetlvUI::GetValueWidget(ePetValueType _type) const {
  auto it = petValueDict.find(_type);
  return it != petValueDict.end() ? it->second.get() : nullptr;
}

void FightFinishChangePetlvUI::onNextClicked() {
  // A showing started by the callback opens this panel only after its own waits, so the hide that
  // follows closes the old one.
  invokeFinish();
  SetVisible(false, false);
}

void FightFinishChangePetlvUI::invokeFinish() {
  // Taken first: the callback may start the next showing.
  std::function<void()> action = std::move(onFinishAction);
  // A moved-from std::function has no guaranteed state, so it is emptied by hand.
  onFinishAction = nullptr;
  if (action) action();
}

// Starts a showing, ending one still running; the earlier callback is replaced without being
// called. The values needed from _info are copied into members, so the routines do not depend on
// it afterwards.
void FightFinishChangePetlvUI::ShowUI(const pb::MsgFightFinishedPetChangeLvInfo* _info, std::function<void()> _onFinishAction) {
  HOTFIX_VOID(FightFinishChangePetlvUI, ShowUI, _info, _onFinishAction);
  CheckLoadResource();
  stopRoutines();
  isAddExping = false;
  lastGainSound.clear();
  FightUI* fightUI = FightUI::Instance();
  // Returns the battle to time scale 1, so the waits and the count that follow run at normal
  // speed.
  if (fightUI != nullptr && fightUI->GetTopLefContainer() != nullptr) fightUI->GetTopLefContainer()->Reset();
  onFinishAction = std::move(_onFinishAction);
  petUIContainer = nullptr;
  msgPetInfo.reset();
  fromLv = curLv = toLv = fromExp = toExp = changeLv = 0;
  curExp = 0.0f;
  petObjectId = 0;
  // Any lookup missing: nothing is animated or shown and the result decision follows at once.
  if (_info == nullptr || fightUI == nullptr) return invokeFinish();
  // Each lookup runs only if the one before it succeeded, so the single test of pet covers them
  // all.
  petUIContainer = fightUI->GetPetUIContainer(_info->petid());
  PetTool::PetInfoPtr record = petUIContainer != nullptr ? PetMgr::Instance().GetPetInfoByPetId(_info->petid()) : nullptr;
  const PetConfig* species = record != nullptr ? PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(record->petcfgid())) : nullptr;
  FightRoom* room = species != nullptr ? FightMgr::Instance().GetFightRoom() : nullptr;
  FightCamp* camp = room != nullptr ? room->GetCampByType(eFightCampType::eFCT_ACamp) : nullptr;
  PetObject* pet = camp != nullptr ? camp->GetPetObjectByFightPos(1) : nullptr;
  if (pet == nullptr) {
    petUIContainer = nullptr;
    return invokeFinish();
  }
  msgPetInfo = *record;
  levelingRate = species->LevelingRate;
  petObjectId = pet->GetID();
  fromLv = curLv = _info->fromlv();
  toLv = _info->tolv();
  fromExp = _info->fromexp();
  curExp = static_cast<float>(fromExp);
  toExp = _info->toexp();
  changeLv = toLv > fromLv ? toLv - fromLv : 0u;
  if (fromLv == toLv && fromExp == toExp) return onFinishedHandler();
  // waitingCO does not go on until the battle screen is visible, so it is shown here.
  fightUI->SetVisible(true, false);
  fightUI->SetPlayerPetInfoVisible(true);
  waitRoutine = CoDelegator::Coroutine(waitingCO());
}

engine::Routine FightFinishChangePetlvUI::waitingCO() {
  while (FightUI::Instance() == nullptr || !FightUI::Instance()->IsVisible()) co_await engine::NextFrame();
  co_await engine::WaitSeconds(kVisibleDelay);
  isAddExping = true;
  co_await engine::WaitSeconds(kStartDelay);
  // The handle is dropped before going on: the finish callback may call ShowUI, whose stopRoutines
  // would otherwise stop the routine that is running this code.
  waitRoutine = {};
  onDelayStep();
}

const LevelConfig* FightFinishChangePetlvUI::levelRow() const { return FightExpStep::LevelRow(levelingRate); }

void FightFinishChangePetlvUI::onDelayStep() {
  if (curLv >= FightExpStep::kMaxLv) {
    isAddExping = false;
    return onFinishedHandler();
  }
  const std::uint32_t need = FightExpStep::Need(levelRow(), curLv).value_or(0);
  if (changeLv >= 2) {
    lastGainSound = "SFX_EXP_GAIN_LONG";
  } else {
    // One level up takes the rest of this level plus the part in the next. With need 100, curExp
    // 80 and toExp 30 that is 50, half a level.
    const float gain = changeLv == 1 ? static_cast<float>(need) + static_cast<float>(toExp) - curExp
                                     : static_cast<float>(toExp) - curExp;
    // need is 0 when no figure is found for the level, and the test keeps that out of the
    // division.
    const bool isLong = need != 0 && gain / static_cast<float>(need) >= kLongGainShare;
    lastGainSound = isLong ? "SFX_EXP_GAIN_LONG" : "SFX_EXP_GAIN";
  }
  SoundMgr::Instance().PlaySFX(lastGainSound);
  addExpRoutine = CoDelegator::Coroutine(addExpCO());
}

engine::Routine FightFinishChangePetlvUI::addExpCO() {
  while (!(curLv == toLv && curExp >= static_cast<float>(toExp))) {
    co_await engine::NextFrame();
    const std::uint32_t step = FightExpStep::Step(curLv, changeLv, engine::Time::deltaTime());
    onSetExp(curExp + static_cast<float>(step));
  }
  addExpRoutine = {};
  onFinishedHandler();
  isAddExping = false;
}

void FightFinishChangePetlvUI::onSetExp(float _exp) {
  const LevelConfig* row = levelRow();
  const auto need = FightExpStep::Need(row, curLv);
  // At the top level, or with no need known, jumping to the target values lets addExpCO's loop
  // end.
  if (curLv >= FightExpStep::kMaxLv || !need) {
    curLv = toLv;
    curExp = static_cast<float>(toExp);
    return;
  }
  curExp = _exp;
  if (curLv == toLv) curExp = std::min(curExp, static_cast<float>(toExp));
  // At most one level per call; a rest that still exceeds the next level's need is dealt with in a
  // later call. With need 100, 95 plus a step of 12 gives 107, so the level rises and 7 stays.
  if (curExp >= static_cast<float>(*need) && curLv < toLv) {
    curLv += 1;
    curExp -= static_cast<float>(*need);
    // The rest carried into the final level is no more than the pet has there.
    if (curLv == toLv) curExp = std::min(curExp, static_cast<float>(toExp));
    SoundMgr::Instance().PlaySFX("SFX_EXP_FULL");
    // The action captures nothing, so the sound does not depend on this screen still being there.
    CoDelegator::DelaySecondsAction(FightExpStep::kLevelUpSoundDelay, [] { SoundMgr::Instance().PlaySFX("SFX_LEVEL_UP"); });
    FightRoom* room = FightMgr::Instance().GetFightRoom();
    if (room == nullptr) return;
    FightCamp* camp = room->GetCampByType(eFightCampType::eFCT_ACamp);
    PetObject* pet = camp != nullptr ? camp->GetPetObjectByFightPos(1) : nullptr;
    auto* res = room->GetRoomModule<FightReourceMonoRoomModule>();
    FightResourcePool* pool = res != nullptr ? res->GetResourcePool() : nullptr;
    if (pet != nullptr && pool != nullptr) {
      if (engine::GameObject* point = pet->GetEffectPosGO(eSkillEffectPos::eSEP_Center)) {
        pool->PlayOnceEffect(kLevelUpEffectId, point->transform()->position(), point->transform()->rotation(), nullptr);
      }
    }
    if (FightUI* fightUI = FightUI::Instance()) {
      if (FightPetInfoContainer* plate = fightUI->GetPetUIContainer(petObjectId)) plate->SetLv(static_cast<std::int32_t>(curLv));
    }
  }
  // Asked again because the level may just have risen: the 7 left over is measured against the new
  // level's need. A need of 0 shows a full bar.
  const std::uint32_t shownNeed = FightExpStep::Need(row, curLv).value_or(0);
  // The plate's experience bar (its SetProgressBar fills the hit-point bar).
  engine::UIProgressBar* bar = petUIContainer != nullptr ? petUIContainer->GetExpProgressBar() : nullptr;
  if (bar != nullptr) bar->SetValue(shownNeed == 0 ? 1.0f : curExp / static_cast<float>(shownNeed));
}

void FightFinishChangePetlvUI::onFinishedHandler() {
  // With the level unchanged there are no new stats to list. Otherwise the callback stays stored
  // until Next is pressed.
  if (fromLv == toLv) return invokeFinish();
  const std::string name = msgPetInfo ? PetTool::GetPetName(&*msgPetInfo, true) : std::string();
  const std::string text = MsgCfgTool::GetMsgCfgFormat("FightChangePetLvDesc", name, toLv);
  FightInfoUI* log = FightInfoUI::Instance();
  auto showValues = [this] {
    for (const auto& [type, row] : petValueDict) {
      const std::uint32_t now = getPetAttrValue(type, toLv);
      // Both values come from the same pet at two levels, so the difference is the level's alone:
      // 52 now and 49 before show as +3.
      const std::uint32_t before = getPetAttrValue(type, fromLv);
      row->Show(now, static_cast<std::int64_t>(now) - static_cast<std::int64_t>(before));
    }
    SetVisible(true, false);
  };
  if (log == nullptr) return showValues();
  log->AddText(text, showValues, FightInfoUI::kShowSeconds);
}

// Works on a copy with the level replaced, so the stored pet stays as it was for the next call.
std::uint32_t FightFinishChangePetlvUI::getPetAttrValue(ePetValueType _type, std::uint32_t _level) const {
  if (!msgPetInfo) return 0;
  pb::MsgPetInfo copy = *msgPetInfo;
  copy.set_level(_level);
  return PetMath::GetAttrValue(_type, copy);
}
