/*
 * Counts a pet's experience up from its old to its new value and draws each step as a bar and a
 * level number. Showing a record copies it, draws the starting state and waits out a delay; then a
 * coroutine feeds growing values to onSetExp until the target level and experience are reached.
 * Both the delay and the coroutine use the slot itself, so they are stopped before its state is
 * reset or the slot goes away.
 */
#include "battle/ui/result/fight_result_pet_ui.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/manager/fight_mgr.h"
#include "battle/object/pet_info.h"
#include "battle/room/fight_room.h"
#include "config/tables/character_config.h"
#include "config/tables/pet_config.h"
#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_tween.h"
#include "engine/ui/ui_widget.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "world/sound/sound_mgr.h"

// The upper bounds belong to the lower band: level 15 still gives 0.07, level 16 already 0.2.
float FightExpStep::LevelFactor(std::uint32_t _lv) {
  if (_lv <= 15) return 0.07f;
  if (_lv <= 30) return 0.2f;
  if (_lv <= 45) return 0.3f;
  return 0.5f;
}

// The base is 70 for gains of up to two levels and jumps to 220 at three. The fraction is cut
// before tripling: level 15 without a gain gives 2.05 x 70 = 143.5, cut to 143, so 429 a second.
std::uint32_t FightExpStep::Speed(std::uint32_t _lv, std::uint32_t _changeLv) {
  const float base = _changeLv < 3 ? 70.0f : static_cast<float>(_changeLv) * 50.0f + 70.0f;
  const float perSecond = (static_cast<float>(_lv) * LevelFactor(_lv) + 1.0f) * base;
  return static_cast<std::uint32_t>(perSecond) * 3u;
}

std::uint32_t FightExpStep::Step(std::uint32_t _lv, std::uint32_t _changeLv, float _deltaTime) {
  const float step = _deltaTime * static_cast<float>(Speed(_lv, _changeLv));
  // A negative value must not reach the cast, because converting it to an unsigned type is
  // undefined. The fraction of a step is dropped, not carried into the next frame.
  return step <= 0.0f ? 0u : static_cast<std::uint32_t>(step);
}

std::optional<std::uint32_t> FightExpStep::Need(const LevelConfig* _row, std::uint32_t _lv) {
  // The level itself is the index, so level 5 reads Exp[5] and the list needs an entry for index 0
  // as well.
  if (_row == nullptr || _lv >= _row->Exp.size()) return std::nullopt;
  return _row->Exp[_lv];
}

const LevelConfig* FightExpStep::LevelRow(std::uint32_t _levelingRate) {
  return LevelConfigMgr::Instance().GetConfig(_levelingRate);
}

namespace {

void PlayLevelUpSounds() {
  SoundMgr::Instance().PlaySFX("SFX_EXP_FULL");
  // The delayed sound captures nothing of the slot, so it may still play after the slot is cleared
  // or destroyed.
  CoDelegator::DelaySecondsAction(FightExpStep::kLevelUpSoundDelay, [] { SoundMgr::Instance().PlaySFX("SFX_LEVEL_UP"); });
}

PetInfo* RoomPet(std::uint64_t _petId) {
  FightRoom* room = FightMgr::Instance().GetFightRoom();
  return room != nullptr ? room->GetPetByPetId(_petId) : nullptr;
}

}  // namespace

FightResultPetUI::FightResultPetUI(engine::GameObject* _parentGO, bool _isPlayMusic)
    : parentGO(_parentGO), isPlayMusic(_isPlayMusic) {
  petIconWidget = std::make_unique<PetIconWidget>(_parentGO, false);
  lvLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LvLabel");
  lvNumberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LvLabel/LvNumberLabel");
  lvUPSprite = EngineExtends::FindChildWithPath(_parentGO, "LvUpSprite");
  expProgressbar = EngineExtends::GetChildControl<engine::UIProgressBar>(_parentGO, "ExpProgressBar");
}

// The waiting delay and the coroutine hold this object's pointer and must not outlive it.
FightResultPetUI::~FightResultPetUI() { stopRoutines(); }

void FightResultPetUI::stopRoutines() {
  engine::StopRoutine(delayRoutine);
  engine::StopRoutine(addExpRoutine);
  delayRoutine = {};
  addExpRoutine = {};
}

// Stops the routines first, so that none of them continues on the zeroed values. The icon and the
// slot's visibility stay as they are.
void FightResultPetUI::Clear() {
  stopRoutines();
  isAddExping = false;
  if (lvNumberLabel) lvNumberLabel->SetText("");
  if (lvUPSprite) lvUPSprite->SetActive(false);
  if (expProgressbar) expProgressbar->SetValue(0.0f);
  changeLv = 0;
  msgPetAddExpInfo.reset();
  petId = 0;
  curLv = toLv = 0;
  curExp = 0.0f;
  toExp = 0;
}

void FightResultPetUI::Show(const pb::MsgPetAddExpTotalInfo* _info) {
  if (_info == nullptr) return;
  Clear();
  msgPetAddExpInfo = *_info;
  petId = _info->petid();
  const pb::MsgPetAddExpInfo& change = _info->changeinfo();
  curLv = change.fromlv();
  toLv = change.tolv();
  curExp = static_cast<float>(change.fromexp());
  toExp = change.toexp();
  // A target level below the starting one counts as no gain; the unsigned subtraction would
  // otherwise wrap to a huge number and with it the speed.
  changeLv = toLv > change.fromlv() ? toLv - change.fromlv() : 0u;
  if (const PetInfo* pet = RoomPet(petId); pet != nullptr && petIconWidget) {
    petIconWidget->Refresh(static_cast<std::int32_t>(pet->GetFightPet().petcfgid()), pet->GetStar(), pet->GetLevel(),
                           pet->GetSex(), pet->IsShiny(), pet->GetDegreeQuaility());
  }
  // The caption: the icon writes the old level there, the number beside it counts.
  if (lvLabel) lvLabel->SetText("Lv");
  // Draws the starting state, but can also move it: at the level cap or without a level table it
  // jumps straight to the end values.
  onSetExp(curExp);
  SetVisible(true);
  // Compares the message's values, since the call above may have changed curLv and curExp. An
  // unchanged pet returns before it is marked as counting.
  if (change.fromlv() == change.tolv() && change.fromexp() == change.toexp()) return;
  isAddExping = true;
  delayRoutine = CoDelegator::DelaySecondsAction(FightExpStep::kStartDelay, [this] { onDelayStart(); });
}

void FightResultPetUI::Show(const PetInfo* _petInfo) {
  if (_petInfo == nullptr) return;
  if (petIconWidget) {
    petIconWidget->Refresh(static_cast<std::int32_t>(_petInfo->GetFightPet().petcfgid()), _petInfo->GetStar(),
                           _petInfo->GetLevel(), _petInfo->GetSex(), _petInfo->IsShiny(), _petInfo->GetDegreeQuaility());
  }
  // onSetExp turns the bar on again when the slot next shows a record below the level cap.
  if (expProgressbar) expProgressbar->gameObject()->SetActive(false);
  SetVisible(true);
}

// Goes from the pet to its species and on to the table of the species' levelling rate; a gap
// anywhere on the way gives null.
const LevelConfig* FightResultPetUI::levelRow() const {
  const PetInfo* pet = RoomPet(petId);
  const PetConfig* species = pet != nullptr ? pet->GetPetCfg() : nullptr;
  return species != nullptr ? FightExpStep::LevelRow(species->LevelingRate) : nullptr;
}

void FightResultPetUI::onDelayStart() {
  delayRoutine = {};
  // Without a level table the slot keeps its starting bar and stays marked.
  if (levelRow() == nullptr) return;
  // At the cap there is nothing left to count, so the mark is taken back without starting the
  // coroutine.
  if (curLv >= FightExpStep::kMaxLv) {
    isAddExping = false;
    return;
  }
  addExpRoutine = CoDelegator::Coroutine(addExpCO());
}

engine::Routine FightResultPetUI::addExpCO() {
  // Reaching the experience is not enough while levels are still missing. In the final level
  // onSetExp limits the value to toExp, so the loop ends exactly on it.
  while (!(curLv == toLv && curExp >= static_cast<float>(toExp))) {
    co_await engine::NextFrame();
    const std::uint32_t step = FightExpStep::Step(curLv, changeLv, engine::Time::deltaTime());
    onSetExp(curExp + static_cast<float>(step));
  }
  isAddExping = false;
  addExpRoutine = {};
}

// Applies a new experience value and passes at most one level per call. With 100 needed, level 5
// at 78 plus a step of 28 gives 106, which becomes level 6 with 6 left.
void FightResultPetUI::onSetExp(float _exp) {
  if (curLv < FightExpStep::kMaxLv && expProgressbar) expProgressbar->gameObject()->SetActive(true);
  const LevelConfig* row = RoomPet(petId) != nullptr ? levelRow() : nullptr;
  const auto need = FightExpStep::Need(row, curLv);
  // Jumps to the end values and returns before the bar and the number are written, so both keep
  // what they showed before.
  if (curLv >= FightExpStep::kMaxLv || !need) {
    curLv = toLv;
    curExp = static_cast<float>(toExp);
    return;
  }
  curExp = _exp;
  if (curLv == toLv) curExp = std::min(curExp, static_cast<float>(toExp));
  std::uint32_t shownNeed = *need;
  if (curExp >= static_cast<float>(*need) && curLv < toLv) {
    curLv += 1;
    curExp -= static_cast<float>(*need);
    // The rest carried into the final level is no more than the pet has there.
    if (curLv == toLv) curExp = std::min(curExp, static_cast<float>(toExp));
    if (isPlayMusic) PlayLevelUpSounds();
    if (lvNumberLabel) {
      if (auto* tween = lvNumberLabel->gameObject()->GetComponent<engine::UITweener>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
      }
    }
    if (lvUPSprite) lvUPSprite->SetActive(true);
    // From here the bar is measured against the new level's need, not the one just passed.
    shownNeed = FightExpStep::Need(row, curLv).value_or(0);
  }
  // A need of 0 shows a full bar instead of dividing by zero.
  if (expProgressbar) expProgressbar->SetValue(shownNeed == 0 ? 1.0f : curExp / static_cast<float>(shownNeed));
  if (lvNumberLabel) lvNumberLabel->SetText(std::to_string(curLv));
}

void FightResultPetUI::SetVisible(bool _visible) {
  if (parentGO) parentGO->SetActive(_visible);
}

bool FightResultPetUI::IsVisible() const { return parentGO && parentGO->activeSelf(); }

void FightResultPetUI::SetLocalPosition(engine::Vector3 _pos) {
  if (parentGO) parentGO->transform()->SetLocalPosition(_pos);
}
