/*
 * Shows one guide step by placing a copy of a screen's control in the guide's own layer and ending
 * the step when it is touched. ShowUI starts a routine that finds the target, copies it, reports
 * the hole's position, wires the clicks and only then makes the container visible. Run afterwards
 * keeps the effect and the copy on the real control as it moves. ShowUI, Hide and the destructor
 * stop the routine, so at most one showing is in progress. When the screen or a specially
 * looked-up target is missing, the whole guide is ended through GuideMgr.
 */
#include "quest/guide/ui/guide_button_container.h"

#include <memory>
#include <utility>

#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "quest/guide/guide_mgr.h"
#include "ui/base_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_mgr.h"

namespace guide_container_detail {

constexpr const char* kNone = "-1";

bool Contains(const std::string& _path, const char* _part) { return _path.find(_part) != std::string::npos; }

// Puts the entry's name in place of the three characters "{0}", so a name of "12" gives a path
// ending in "Grid/12". The pattern must contain "{0}", or replace throws. No name gives no target.
engine::GameObject* Entry(engine::GameObject* _root, const std::optional<std::string>& _name, const std::string& _pattern) {
  if (!_name) return nullptr;
  std::string path = _pattern;
  path.replace(path.find("{0}"), 3, *_name);
  return EngineExtends::FindChildWithPath(_root, path);
}

void EndGuide() {
  if (NormalGuideModule* normal = GuideMgr::Instance().GetNormalGuideModule()) normal->ForceGuideFinish();
}

engine::GameObject* ScreenRoot(const std::string& _name) {
  BaseUI* ui = UIMgr::Instance().GetUI(_name);
  return ui != nullptr ? ui->GetParentGO() : nullptr;
}

}  // namespace guide_container_detail


GuideButtonContainer::GuideButtonContainer(engine::GameObject* _parentGO, std::function<void(engine::Vector3)> _setHolePosition)
    : parentGO(_parentGO), setHolePosition(std::move(_setHolePosition)) {
  guideBtnPraentTs = EngineExtends::FindChildWithPath(_parentGO, "GuideButtonParent");
  blurButton = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "BlurButton");
}

// The routine works on this object's members, so it must not resume once they are gone.
GuideButtonContainer::~GuideButtonContainer() { engine::StopRoutine(showRoutine); }

// The rules are tried from top to bottom and the first match wins, so their order matters. The
// letter tells showCO which one matched: only 'h', the plain path, is waited for when nothing is
// found.
GuideTarget GuideButtonContainer::FindTarget(const GuideConfig& _config, engine::GameObject* _root, const GuideTargetFinders& _finders,
                                             std::uint32_t _firstPetCfgId) {
  const std::string path = _config.UICtrlPath.value_or("");
  const std::int32_t p1 = _config.ExtendParam1;
  if (guide_container_detail::Contains(path, "MechineContainer/Mechine")) {
    engine::GameObject* found = EngineExtends::FindChildWithPath(_root, path);
    // Matching this rule also changes the screen: the real control's sprite is set to white.
    if (auto* sprite = EngineExtends::GetChildControl<engine::UISprite>(found, "Sprite")) sprite->color = engine::Color::white();
    return {'a', found};
  }
  constexpr const char* kStorageGrid = "ComputerPanel/PetContainer/PetScrollView/Grid";
  if (guide_container_detail::Contains(path, kStorageGrid) && p1 == 198) {
    const auto name = _finders.petStorageEntry ? _finders.petStorageEntry(198) : std::nullopt;
    return {'b', guide_container_detail::Entry(_root, name, "ComputerPanel/PetContainer/PetScrollView/Grid/{0}")};
  }
  if (guide_container_detail::Contains(path, "PetTeamContainer/ScrollView/Grid") && p1 == 198) {
    const auto name = _finders.petTeamEntry ? _finders.petTeamEntry(198) : std::nullopt;
    return {'c', guide_container_detail::Entry(_root, name, "PetTeamContainer/ScrollView/Grid/{0}")};
  }
  // Storage paths with parameter 198 were taken by rule 'b'. Of the rest, guide type 24 is let
  // through to rule 'f', which looks the pet up by totem, and other types point at the first pet.
  if (guide_container_detail::Contains(path, kStorageGrid) && _config.GuideType != 24) {
    const auto name = _finders.firstPetStorageEntry ? _finders.firstPetStorageEntry() : std::nullopt;
    return {'d', guide_container_detail::Entry(_root, name, "ComputerPanel/PetContainer/PetScrollView/Grid/{0}")};
  }
  if (guide_container_detail::Contains(path, "FriendContainer/FindContainer/ScrollView/Grid")) {
    const auto name = _finders.topFriendSearchEntry ? _finders.topFriendSearchEntry() : std::nullopt;
    return {'e', guide_container_detail::Entry(_root, name, "FriendContainer/FindContainer/ScrollView/Grid/{0}/ButtonContainer/ApplyButton")};
  }
  if (guide_container_detail::Contains(path, kStorageGrid)) return {'f', _finders.petStorageTotem ? _finders.petStorageTotem(p1) : nullptr};
  if (_config.GuideType == 78 && p1 > 0 && _config.ExtendParam2 > 0 && _config.ExtendParam3 > 0) {
    // The first pet chooses which parameter names the child. With parameters 11, 12 and 13, pet 1
    // gives "/11", pet 4 "/12" and pet 7 "/13"; another pet gives "/0".
    std::int32_t n = 0;
    if (_firstPetCfgId == 7) {
      n = _config.ExtendParam3;
    } else if (_firstPetCfgId == 4) {
      n = _config.ExtendParam2;
    } else if (_firstPetCfgId == 1) {
      n = p1;
    }
    return {'g', EngineExtends::FindChildWithPath(_root, path + "/" + std::to_string(n))};
  }
  return {'h', EngineExtends::FindChildWithPath(_root, path)};
}

void GuideButtonContainer::ShowUI(const GuideConfig& _config, std::function<void()> _finish) {
  engine::StopRoutine(showRoutine);
  showRoutine = CoDelegator::Coroutine(showCO(_config, std::move(_finish)));
}

// The config is taken by value because the routine can wait over many frames, long after the
// caller's row reference may have gone.
engine::Routine GuideButtonContainer::showCO(GuideConfig _config, std::function<void()> _finish) {
  destroyCopy();
  forgetTarget();
  // The effect is fetched once and reused by later steps. It stays hidden until a target's
  // position is known.
  if (!guideFxGO && parentGO) {
    if (engine::GameObject* fx = UILogicToolMgr::Instance().GetUIEffect(kEffectName, kEffectName)) {
      fx->transform()->SetParent(parentGO->transform(), false);
      fx->SetActive(false);
      guideFxGO = fx;
    }
  }
  const std::string uiName = _config.UIName.value_or(guide_container_detail::kNone);
  engine::GameObject* root = guide_container_detail::ScreenRoot(uiName);
  if (root == nullptr) {
    ELOG_WARN("guide: row {} points at screen \"{}\", which is not there; the guide ends", _config.ID, uiName);
    guide_container_detail::EndGuide();
    co_return;
  }
  const std::uint32_t firstPet = GuideMgr::Instance().World().GetFirstPetCfgId();
  GuideTarget found = FindTarget(_config, root, finders, firstPet);
  // A special rule that finds nothing ends the guide at once, since the wait below repeats only
  // the plain path lookup.
  if (found.target == nullptr && found.rule != 'h') {
    ELOG_WARN("guide: row {} finds no target on \"{}\" (rule {}); the guide ends", _config.ID, uiName, found.rule);
    guide_container_detail::EndGuide();
    co_return;
  }
  if (found.target == nullptr) {
    // The skip button stays, so the player can always leave.
    ELOG_WARN("guide: row {} waits for \"{}\" on \"{}\", which is not there yet", _config.ID, _config.UICtrlPath.value_or(""), uiName);
    while (found.target == nullptr) {
      co_await engine::NextFrame();
      // The screen is looked up again each frame because it may close or be rebuilt meanwhile. The
      // wait has no time limit; it ends when the target appears or the routine is stopped.
      root = guide_container_detail::ScreenRoot(uiName);
      found.target = root != nullptr ? EngineExtends::FindChildWithPath(root, _config.UICtrlPath.value_or("")) : nullptr;
    }
  }
  engine::GameObject* target = found.target;
  followerWidget = target;
  const engine::Vector3 at = target->transform()->position();
  if (guideFxGO) guideFxGO->transform()->SetPosition(at);
  destroyCopy();
  engine::GameObject* copy = guideBtnPraentTs ? engine::InstantiateInPlace(*target, guideBtnPraentTs.Get()) : nullptr;
  if (copy != nullptr) {
    copy->SetActive(true);
    guideWidget = copy;
    if (setHolePosition) setHolePosition(copy->transform()->localPosition());
  }
  if (guideFxGO) guideFxGO->SetActive(_config.IsClickPath);
  hook(_config, std::move(_finish));
  SetVisible(true);
}

// On a click path where both the control and its copy have a button, touching the copy presses the
// real button and then ends the step. Otherwise a touch on the copy or the blur button ends the
// step without pressing the real control.
void GuideButtonContainer::hook(const GuideConfig& _config, std::function<void()> _finish) {
  engine::UIButton* real = followerWidget ? followerWidget->GetComponent<engine::UIButton>() : nullptr;
  engine::UIButton* copied = guideWidget ? guideWidget->GetComponent<engine::UIButton>() : nullptr;
  if (blurButton) blurButton->onClick.Clear();
  if (copied != nullptr) copied->onClick.Clear();
  // One touch ends the step: a second one (the copy and the catcher share it) does nothing.
  auto done = std::make_shared<bool>(false);
  auto end = [this, done, finish = std::move(_finish)] {
    if (*done) return;
    *done = true;
    SetVisible(false);
    forgetTarget();
    destroyCopy();
    // This runs last, after the clean-up: if it showed the next step first, the clean-up would
    // hide that step again.
    if (finish) finish();
  };
  if (real != nullptr && _config.IsClickPath && copied != nullptr) {
    // A reference that can be tested, since the real button may be destroyed before the touch. The
    // step then still ends, only without a press.
    engine::ObjectRef<engine::UIButton> realRef(real);
    copied->onClick.Add([done, realRef, end] {
      if (*done) return;
      // The current button is cleared for the real button's click and put back afterwards, so the
      // outer click finds it unchanged.
      engine::UIButton* clicking = engine::UIButton::current;
      engine::UIButton::current = nullptr;
      if (realRef) realRef->OnClick();
      engine::UIButton::current = clicking;
      end();
    });
    return;
  }
  if (blurButton) blurButton->onClick.Add(end);
  if (copied != nullptr) copied->onClick.Add(end);
}

// Takes the step off the screen without calling its finish callback, so hiding does not count as
// completing the step.
void GuideButtonContainer::Hide() {
  engine::StopRoutine(showRoutine);
  showRoutine = {};
  forgetTarget();
  destroyCopy();
  if (blurButton) blurButton->onClick.Clear();
  SetVisible(false);
}

void GuideButtonContainer::destroyCopy() {
  if (guideWidget) engine::Destroy(guideWidget.Get());
  guideWidget = nullptr;
}

void GuideButtonContainer::forgetTarget() { followerWidget = nullptr; }

void GuideButtonContainer::SetVisible(bool _visible) {
  if (parentGO) parentGO->SetActive(_visible);
}

bool GuideButtonContainer::IsVisible() const { return parentGO && parentGO->activeSelf(); }

void GuideButtonContainer::Run() {
  if (!followerWidget || !IsVisible()) return;
  const engine::Vector3 at = followerWidget->transform()->position();
  // The effect is the reference when there is one, otherwise the copy. If it already stands on the
  // target nothing is moved.
  engine::GameObject* marker = guideFxGO ? guideFxGO.Get() : guideWidget.Get();
  if (marker == nullptr || marker->transform()->position() == at) return;
  if (guideFxGO) guideFxGO->transform()->SetPosition(at);
  if (guideWidget) guideWidget->transform()->SetPosition(at);
}
