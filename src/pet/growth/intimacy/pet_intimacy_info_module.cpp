/*
 * Draws a pet's six intimacy values within the range of its level, as numbers and as a chart, and
 * sends the wash, lock and level-up requests. Refresh hands over a record, Redraw turns it into a
 * LerpData snapshot, and Show paints a snapshot, either at once or frame by frame from LerpCO.
 * isWashing links a request to its result: while it is set, the next redraw of the same pet
 * animates from the old snapshot to the new one. OnPreOpen subscribes to the manager's answers and
 * OnPreClose undoes that.
 */
#include "pet/growth/intimacy/pet_intimacy_info_module.h"

#include <algorithm>
#include <vector>

#include "config/framework/reward_item.h"
#include "config/tables/achievement_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "core/util/math_tool.h"
#include "engine/time/time.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "mainui/approach/gain_approach_ui.h"
#include "mainui/hud/describe_ui.h"
#include "mainui/reward/reward_item_widget.h"
#include "pet/growth/intimacy/pet_intimacy_mgr.h"
#include "pet/math/pet_math.h"
#include "pet/tools/pet_logic_tool.h"
#include "pet/ui/attr/pet_info_module_attr_label.h"
#include "pet/ui/pet_ui_tool.h"
#include "pet/ui/star/pet_screen_effect.h"
#include "pet/view/ability_plane_preview.h"
#include "proto/msg_types.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/effect/effect_tool.h"
#include "ui/widgets/ui_ability_effect.h"
#include "world/preview/model_preview_mgr.h"

namespace {

constexpr std::size_t kAttrCount = 6;
// One below kAttrCount, so the check in OnLockAttr keeps at least one value unlocked.
constexpr std::size_t kLockLimit = 5;
constexpr std::uint32_t kChartSize = 276;
constexpr float kChartScale = 1.3f;
constexpr float kTipSeconds = 3.0f;
const engine::Vector3 kHintOffset{450.0f, 0.0f, 0.0f};

// The offset is passed by address, which is why it lives at namespace scope. Without a hint port
// the text is dropped silently.
void Hint(const std::string& text) {
  if (const auto& hints = PetPorts::Instance().hints) hints->ShowHint(text, &kHintOffset);
}

// Takes a zero-based index, one less than the attribute type. A record with a short list reads as
// 0, so such a value never counts as progress.
std::uint32_t Value(const pb::MsgPetInfo& pet, std::size_t i) {
  return static_cast<int>(i) < pet.intimacyattrvalue_size() ? pet.intimacyattrvalue(static_cast<int>(i)) : 0u;
}

bool Locked(const pb::MsgPetInfo& pet, std::size_t i) {
  return static_cast<int>(i) < pet.intimacyattrlock_size() && pet.intimacyattrlock(static_cast<int>(i));
}

std::size_t LockCount(const pb::MsgPetInfo& pet) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < kAttrCount; ++i) n += Locked(pet, i) ? 1 : 0;
  return n;
}

// Lets cost lists of different lengths be read with one index: an entry past the end becomes item
// 0 or amount 0 instead of an out-of-range access.
std::uint32_t At(const std::vector<std::uint32_t>& list, std::size_t i) { return i < list.size() ? list[i] : 0u; }

}  // namespace

// One colour for each band of six levels, blended by BandColor; levels from 30 on use the last
// entry alone.
const std::array<engine::Color, 6> PetIntimacyInfoModule::LERP_COLORS{
    engine::Color{0.8f, 0.8f, 0.8f, 0.8f}, engine::Color{0.5f, 0.5f, 0.5f, 0.8f},
    engine::Color{0.0f, 1.0f, 0.0f, 0.8f}, engine::Color{0.0f, 0.0f, 1.0f, 0.8f},
    engine::Color{1.0f, 1.0f, 0.0f, 0.8f}, engine::Color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 0.8f}};

PetIntimacyInfoModule::PetIntimacyInfoModule(engine::GameObject* _parentGO, PlaceSource _place, InheritOpener _openInherit)
    : IPetInfoModule(_parentGO), place(std::move(_place)), openInherit(std::move(_openInherit)) {
  HOTFIX_CTOR(PetIntimacyInfoModule, ctor, _parentGO);
  if (_parentGO == nullptr) return;
  auto find = [_parentGO](const std::string& path) { return EngineExtends::FindChildWithPath(_parentGO, path); };
  auto label = [_parentGO](const std::string& path) { return EngineExtends::GetChildControl<engine::UILabel>(_parentGO, path); };
  upContainer = find("UpContainer");
  centerContainer = find("CenterContainer");
  downContainer = find("DownContainer");
  tipContainer = find("TipContainer");
  numericContainer = find("NumBgContainer");
  effectPointGO = find("CenterContainer/AttrValueSprite");
  lvLabel = label("UpContainer/LvLabel/Label");
  minLabel = label("UpContainer/MinLabel/Label");
  maxLabel = label("UpContainer/MaxLabel/Label");
  abilityTexture = EngineExtends::GetChildControl<engine::UITexture>(_parentGO, "CenterContainer/AttrValueSprite/AbilityTexture");
  // Index i stands for the objects numbered i + 1 and for attribute type i + 1. The other loops
  // over the six attributes rely on the same mapping.
  for (std::size_t i = 0; i < kAttrCount; ++i) {
    const std::string n = std::to_string(i + 1);
    attrWidgets[i] = std::make_unique<PetIntimacyAttrWidget>(
        find("CenterContainer/AttrTitleLabel" + n), static_cast<ePetValueType>(i + 1),
        [this](ePetValueType type, bool isLock) { OnLockAttr(type, isLock); });
    attrLabels[i] = std::make_unique<PetInfoModuleAttrLabel>(find("NumBgContainer/AttrContainer/AttrTitleLabel" + n));
  }
  materialItemWidget = std::make_unique<GainApporchRewardItemWidget>(find("DownContainer/RwdItemWidget1"));
  lockMaterialItemWidget = std::make_unique<GainApporchRewardItemWidget>(find("DownContainer/RwdItemWidget3"));
  goldItemWidget = std::make_unique<RewardItemWidget>(find("DownContainer/RwdItemWidget2"), false);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // The button is tied to the wash answer message. The paths of OnWashClick that send nothing
  // therefore call MarkRequestRefused, since no answer will follow them.
  washButton = tools.SetButtonEvent_MsgCallbackResumeNormal(
      _parentGO, "DownContainer/WashButton", [this] { OnWashClick(); }, MSG_PETINTIMACY_WASH_RES, {});
  tools.SetButtonEvent(_parentGO, "UpContainer/NumButton", [this] {
    if (numericContainer) numericContainer->SetActive(!numericContainer->activeSelf());
  });
  tools.SetButtonEvent(_parentGO, "UpContainer/TipButton", [] {
    if (SmallRuleUI* ui = SmallRuleUI::Instance()) ui->ShowUI(eRuleUIType::PetIntimacy);
  });
  tools.SetButtonEvent(_parentGO, "UpContainer/IntimacyButton", [this] { OnIntimacyClick(); });
}

// The call resolves to this class's own OnPreClose, as virtual calls in a destructor do. The tip
// timer is stopped here as well because OnPreClose leaves it running and its callback captures
// this.
PetIntimacyInfoModule::~PetIntimacyInfoModule() {
  if (listening) OnPreClose();
  engine::StopRoutine(lerpCoroutine);
  engine::StopRoutine(tipHide);
}

void PetIntimacyInfoModule::OnPreOpen() {
  HOTFIX_VOID(PetIntimacyInfoModule, OnPreOpen);
  IPetInfoModule::OnPreOpen();
  // Guards against a second open without a close, which would add the handlers twice.
  if (!listening) {
    listening = true;
    PetIntimacyMgr& mgr = PetIntimacyMgr::Instance();
    mgr.OnWashAction.Add(this, &PetIntimacyInfoModule::OnWash);
    mgr.OnUpLvAction.Add(this, &PetIntimacyInfoModule::OnUpLv);
    materialItemWidget->RegisterAutoRefresh();
    lockMaterialItemWidget->RegisterAutoRefresh();
  }
  pet_ui::Shown(numericContainer, false);
  pet_ui::Shown(tipContainer, false);
  // The chart preview is created on opening and kept until CloseChart, so a repeated open reuses
  // it.
  if (abilityPreview == nullptr && abilityTexture) {
    abilityPreview = AbilityPlanePreview::GetAbilityPlanePreview(abilityTexture.Get(), kChartSize, kChartScale);
  }
  // Cleared before the redraw so that opening paints the current values at once instead of
  // animating from an old snapshot.
  isWashing = false;
  Redraw();
}

void PetIntimacyInfoModule::OnPreClose() {
  HOTFIX_VOID(PetIntimacyInfoModule, OnPreClose);
  IPetInfoModule::OnPreClose();
  if (listening) {
    listening = false;
    // Checked first so that closing does not touch a manager that no longer exists; listening is
    // already cleared by then either way.
    if (PetIntimacyMgr::HasInstance()) {
      PetIntimacyMgr& mgr = PetIntimacyMgr::Instance();
      mgr.OnWashAction.Remove(this, &PetIntimacyInfoModule::OnWash);
      mgr.OnUpLvAction.Remove(this, &PetIntimacyInfoModule::OnUpLv);
    }
    materialItemWidget->UnregisterAutoRefresh();
    lockMaterialItemWidget->UnregisterAutoRefresh();
  }
  CloseChart();
  StopLerp();
}

void PetIntimacyInfoModule::CloseChart() {
  if (abilityPreview == nullptr) return;
  ModelBasePreview* base = abilityPreview;
  if (ModelPreviewMgr::HasInstance()) ModelPreviewMgr::Instance().Close(base);
  // Dropped even when the manager is gone, so that Show stops using the preview and the next
  // opening can ask for a new one.
  abilityPreview = nullptr;
}

void PetIntimacyInfoModule::Clear() {
  HOTFIX_VOID(PetIntimacyInfoModule, Clear);
  IPetInfoModule::Clear();
  // Redraw shows the first three containers again; the tip and the number panel come back only
  // through a level-up and the number button.
  for (const auto* go : {&upContainer, &centerContainer, &downContainer, &tipContainer, &numericContainer}) pet_ui::Shown(*go, false);
}

bool PetIntimacyInfoModule::IsHaveRedPoint() {
  HOTFIX_RET(PetIntimacyInfoModule, IsHaveRedPoint);
  return PetLogicTool::IsCanWashIntimacy(msgPetInfo.get(), false);
}

// The result is kept in funcEnable for the wash button and copied to the six widgets for their
// lock buttons, so both follow the same state.
void PetIntimacyInfoModule::OnSystemFunctionUpdateAction() {
  HOTFIX_VOID(PetIntimacyInfoModule, OnSystemFunctionUpdateAction);
  funcEnable = pet_ui::IsFunctionOpen(eFunctionTokenType::eFTT_Intimacy);
  for (auto& widget : attrWidgets) widget->SetFuncEnable(funcEnable);
}

void PetIntimacyInfoModule::Refresh(std::shared_ptr<const pb::MsgPetInfo> _petInfo) {
  HOTFIX_VOID(PetIntimacyInfoModule, Refresh, _petInfo.get());
  IPetInfoModule::Refresh(std::move(_petInfo));
  // A hidden tab only takes the record; OnPreOpen draws it later.
  if (IsVisible()) Redraw();
}

// Attrs keeps the raw values in attribute order, while Values holds the normalised ones in chart
// order, so the same index can mean different attributes in the two arrays.
LerpData PetIntimacyInfoModule::MakeLerpData(const pb::MsgPetInfo& _petInfo, const PetIntimacyConfig& _cfg) {
  LerpData data;
  data.Lv = _cfg.IntimacyLv;
  data.MinValue = _cfg.MinValue;
  data.MaxValue = _cfg.MaxValue;
  std::array<float, 6> normalised{};
  for (std::size_t i = 0; i < kAttrCount; ++i) {
    data.Attrs[i] = Value(_petInfo, i);
    // An empty or inverted range shows no progress.
    float x = 0.0f;
    // The values are unsigned, so the comparison with MinValue also keeps the subtraction from
    // wrapping round to a huge number.
    if (_cfg.MaxValue > _cfg.MinValue && data.Attrs[i] > _cfg.MinValue) {
      x = static_cast<float>(data.Attrs[i] - _cfg.MinValue) / static_cast<float>(_cfg.MaxValue - _cfg.MinValue);
    }
    // A range that starts above 0 begins at 0.4 on the chart. With a range of 16 to 24, a value of
    // 20 gives x = 0.5 and a chart value of 0.7; with a range of 0 to 8, a value of 4 gives plain
    // 0.5.
    normalised[i] = _cfg.MinValue != 0 ? 0.4f + 0.6f * x : x;
  }
  for (std::size_t axis = 0; axis < kAttrCount; ++axis) data.Values[axis] = normalised[static_cast<std::size_t>(kChartOrder[axis])];
  data.Color = BandColor(_petInfo.intimacylv(), data.Values);
  return data;
}

// Blends from the level's band colour towards the next one, weighted by the mean chart value.
// Level 9 gives a = 1 and b = 2, and with a mean of 0.8 t is (12 - 9) / 6 * 0.8 = 0.4. From level
// 30 both indices are 5, so t no longer matters.
engine::Color PetIntimacyInfoModule::BandColor(std::uint32_t _intimacyLv, const std::array<float, 6>& _values) {
  const std::uint32_t a = std::min<std::uint32_t>(_intimacyLv / 6, 5);
  const std::uint32_t b = std::clamp<std::uint32_t>(a + 1, 1, 5);
  float mean = 0.0f;
  for (const float v : _values) mean += v;
  mean /= 6.0f;
  // A float division: the integer one would make t 0 for most levels.
  const float t = (6.0f * static_cast<float>(b) - static_cast<float>(_intimacyLv)) / 6.0f * mean;
  return engine::Color::Lerp(LERP_COLORS[a], LERP_COLORS[b], t);
}

void PetIntimacyInfoModule::Redraw() {
  if (msgPetInfo == nullptr) return;
  // Holds the record for the whole method, so the pet reference stays valid even if the member is
  // changed on the way.
  const std::shared_ptr<const pb::MsgPetInfo> record = msgPetInfo;
  const pb::MsgPetInfo& pet = *record;
  // Read on every redraw that has a record, since the wash, lock and level-up requests name the
  // pet by container and index, not by object id.
  if (place) std::tie(petContainerType, petIndex) = place();
  intimacyCfg = PetIntimacyConfigMgrTool::GetByIntimacyLv(pet.intimacylv());
  if (intimacyCfg == nullptr) {
    // A level without its row has nothing to show.
    Clear();
    // Put back after Clear, so that the module still has its pet for button presses and later
    // redraws.
    msgPetInfo = record;
    return;
  }
  pet_ui::Shown(upContainer, true);
  pet_ui::Shown(centerContainer, true);
  pet_ui::Shown(downContainer, true);
  // Another pet is painted at once, because animating between the values of two pets would mean
  // nothing. Dropping lerpEnd keeps the old pet's target from becoming a later starting point.
  if (pet.petobjid() != prePetObjId) {
    StopLerp();
    lerpStart = MakeLerpData(pet, *intimacyCfg);
    lerpEnd.reset();
    Show(*lerpStart);
  } else if (isWashing && lerpStart) {
    StopLerp();
    // Starts from the last target even if its animation was cut short: when a move from A to B is
    // interrupted by C, the next one runs from B to C.
    if (lerpEnd) lerpStart = lerpEnd;
    lerpEnd = MakeLerpData(pet, *intimacyCfg);
    // The range labels jump; the level and the values move.
    lerpStart->MinValue = lerpEnd->MinValue;
    lerpStart->MaxValue = lerpEnd->MaxValue;
    isWashing = false;
    lerpCoroutine = CoDelegator::Coroutine(LerpCO());
  } else {
    StopLerp();
    // A redraw that no wash or level-up asked for, such as one after a lock change, also ends a
    // running animation and shows the final values.
    lerpStart = MakeLerpData(pet, *intimacyCfg);
    lerpEnd.reset();
    Show(*lerpStart);
  }
  prePetObjId = pet.petobjid();

  // A copy of the pet as it would be at the top of this level: unlocked values are raised to
  // MaxValue, locked ones stay. With a maximum of 24, a locked 18 stays 18 and an unlocked 18
  // becomes 24. The list is padded to six first because protobuf's indexed setter needs an
  // existing element.
  pb::MsgPetInfo full = pet;
  while (full.intimacyattrvalue_size() < static_cast<int>(kAttrCount)) full.add_intimacyattrvalue(0);
  for (std::size_t i = 0; i < kAttrCount; ++i) {
    attrWidgets[i]->RefreshLock(Locked(pet, i));
    if (!Locked(pet, i)) full.set_intimacyattrvalue(static_cast<int>(i), intimacyCfg->MaxValue);
  }
  for (std::size_t i = 0; i < kAttrCount; ++i) {
    const auto type = static_cast<ePetValueType>(i + 1);
    // Passes the attribute as it is now and as it would be with the unlocked values full.
    attrLabels[i]->Refresh(PetMath::GetAttrValue(type, pet), PetMath::GetAttrValue(type, full));
  }

  // The cost list's last entry serves every larger lock count, as the affordability check reads it.
  std::size_t k = LockCount(pet);
  // With four entries, two locks read entry 2 and five locks read entry 3, the last. An empty list
  // leaves k alone, and At then gives item 0 with amount 0.
  if (!intimacyCfg->NeedItem.empty() && k >= intimacyCfg->NeedItem.size()) k = intimacyCfg->NeedItem.size() - 1;
  materialItemWidget->ShowItem(At(intimacyCfg->NeedItem, k), At(intimacyCfg->ItemNumber, k));
  goldItemWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Gold, 0, intimacyCfg->CostGold, 0));
  // The lock cost list has no entry for zero locks, so it is read one place lower: one lock uses
  // entry 0. Without locks the slot is cleared.
  if (k >= 1) {
    lockMaterialItemWidget->ShowItem(At(intimacyCfg->LockCostItem, k - 1), At(intimacyCfg->LockItemNumber, k - 1));
  } else {
    lockMaterialItemWidget->Clear();
  }

  bool allFull = true;
  // Missing values read as 0, so an incomplete record does not count as full while MaxValue is
  // above 0.
  for (std::size_t i = 0; i < kAttrCount; ++i) allFull = allFull && Value(pet, i) >= intimacyCfg->MaxValue;
  if (!allFull) return;
  // At the top level there is nothing left to wash or to level up to, so the costs and the wash
  // button are hidden and no request is sent.
  if (pet.intimacylv() >= PetIntimacyConfigMgrTool::GetMaxLevel()) {
    pet_ui::Shown(downContainer, false);
    return;
  }
  // Once per record: a refused or slow answer is not asked again and again on every redraw.
  // Partial: a record the server left a required field out of must not throw here.
  std::string key = pet.SerializePartialAsString();
  // The key is the whole serialised record, so any change in the pet allows a new request, while a
  // redraw of the same data does not.
  if (key == upLvSentFor) return;
  upLvSentFor = std::move(key);
  // Must come after the branches above, whose StopLerp clears the flag. It makes the record with
  // the new level animate like a wash.
  isWashing = true;
  PetIntimacyMgr::Instance().UpLv(petContainerType, petIndex);
}

// Paints one snapshot, for direct draws and for single animation frames alike, and keeps a copy in
// shown. Without a chart preview the labels and numbers are still updated.
void PetIntimacyInfoModule::Show(const LerpData& _data) {
  shown = _data;
  pet_ui::Text(lvLabel, std::to_string(_data.Lv));
  pet_ui::Text(minLabel, std::to_string(_data.MinValue));
  pet_ui::Text(maxLabel, std::to_string(_data.MaxValue));
  // The "MAX" text depends on exact equality with the snapshot's MaxValue, so during an animation
  // it appears only once the moving value arrives there.
  for (std::size_t i = 0; i < kAttrCount; ++i) attrWidgets[i]->RefreshValue(_data.Attrs[i], _data.Attrs[i] == _data.MaxValue);
  if (abilityPreview != nullptr) {
    if (UIAbilityEffect* effect = abilityPreview->GetAbilityEffect()) {
      effect->abilityList.assign(_data.Values.begin(), _data.Values.end());
      effect->SetColor(_data.Color);
    }
  }
}

// Also clears isWashing, so code that wants the next redraw to animate has to set the flag after
// this call.
void PetIntimacyInfoModule::StopLerp() {
  engine::StopRoutine(lerpCoroutine);
  lerpCoroutine = {};
  isWashing = false;
}

engine::Routine PetIntimacyInfoModule::LerpCO() {
  LerpData scratch;
  float elapsed = 0.0f;
  while (true) {
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
    // Both snapshots are checked again after each wait, because they are members that a redraw may
    // have reset in the meantime.
    if (elapsed >= kLerpSeconds || !lerpStart || !lerpEnd) break;
    // The fraction reaches 1 after 0.3 seconds; at 0.15 seconds the values are halfway.
    const float s = elapsed * 3.3333333f;
    const LerpData& from = *lerpStart;
    const LerpData& to = *lerpEnd;
    scratch.Lv = MathTool::ULerp(from.Lv, to.Lv, s);
    scratch.MinValue = MathTool::ULerp(from.MinValue, to.MinValue, s);
    scratch.MaxValue = MathTool::ULerp(from.MaxValue, to.MaxValue, s);
    for (std::size_t i = 0; i < kAttrCount; ++i) {
      scratch.Attrs[i] = MathTool::ULerp(from.Attrs[i], to.Attrs[i], s);
      scratch.Values[i] = engine::Mathf::Lerp(from.Values[i], to.Values[i], s);
    }
    scratch.Color = engine::Color::Lerp(from.Color, to.Color, s);
    Show(scratch);
  }
  // The loop normally leaves between two frames, short of the target, so the exact end values are
  // painted once more here.
  if (lerpEnd) Show(*lerpEnd);
}

void PetIntimacyInfoModule::OnWashClick() {
  if (msgPetInfo == nullptr) {
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  if (!funcEnable) {
    const FunctionUnlockConfig* row =
        FunctionUnlockConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(eFunctionTokenType::eFTT_Intimacy));
    // The unlock row's own reminder is preferred; the general text serves when the row or its
    // reminder is missing.
    Hint(row != nullptr && row->UnlockReminder ? *row->UnlockReminder : MsgCfgTool::GetMsgByMsgId("SystemNoOpen"));
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  if (!PetLogicTool::IsCanWashIntimacy(msgPetInfo.get(), true, kHintOffset)) {
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  // Set before sending, so the record that follows finds the flag. It lasts until a redraw, a
  // reopening or a close clears it.
  isWashing = true;
  PetIntimacyMgr::Instance().Wash(petContainerType, petIndex);
}

void PetIntimacyInfoModule::OnIntimacyClick() {
  if (msgPetInfo == nullptr) return;
  // The lock of the whole pet is tested before its level, so a locked pet at level 1 gets the lock
  // hint. Only an unlocked pet above level 1 can be the source of an inheritance.
  if (msgPetInfo->islock()) {
    Hint(MsgCfgTool::GetMsgByMsgId("PetIntimacyInfoModule_0"));
  } else if (msgPetInfo->intimacylv() > 1) {
    if (openInherit) openInherit(msgPetInfo);
  } else {
    Hint(MsgCfgTool::GetMsgByMsgId("PetIntimacyInfoModule_1"));
  }
}

void PetIntimacyInfoModule::OnLockAttr(ePetValueType _attrType, bool _isLock) {
  if (msgPetInfo == nullptr) return;
  // The limit applies to locking only. With five values locked a sixth is refused, while unlocking
  // still goes through, so the player can always get back below the limit.
  if (_isLock && LockCount(*msgPetInfo) >= kLockLimit) {
    Hint(MsgCfgTool::GetMsgByMsgId("PetIntimacyInfoModule_2"));
    return;
  }
  PetIntimacyMgr::Instance().LockAttr(petContainerType, petIndex, _attrType, _isLock);
}

// Plays the effect only and does not read the answer; the new values are drawn when the pet record
// reaches Refresh.
void PetIntimacyInfoModule::OnWash(const pb::MsgPetIntimacyWashRes&) {
  if (effectPointGO) EffectTool::PlayUIEffectOnce(effectPointGO.Get(), "UI_PetIntimacyRandom");
}

void PetIntimacyInfoModule::OnUpLv(const pb::MsgPetIntimacyUpLvRes&) {
  pet_ui::Shown(tipContainer, true);
  if (effectPointGO) EffectTool::PlayUIEffectOnce(effectPointGO.Get(), "UI_PetIntimacyLevelUp");
  PlayScreenPetEffect("PetIntimacyUp");
  // A second level-up within three seconds restarts the countdown; otherwise the first timer would
  // hide the tip too early.
  engine::StopRoutine(tipHide);
  tipHide = CoDelegator::DelaySecondsAction(kTipSeconds, [this] { pet_ui::Shown(tipContainer, false); });
}
