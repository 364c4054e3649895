/*
 * Draws star progress on a row and a ring of sprites and animates one star step. Refresh turns
 * star numbers into sprite names. PlayEffect draws the start state through Refresh and then
 * launches EffectCO, which runs the effects one after another and ends by calling Refresh with the
 * end state. They share effectRoutine, the handle of the running animation, so a Refresh from
 * outside cancels an animation in progress. Effect objects stay inactive except during their own
 * step.
 */
#include "pet/ui/star/star_panel_widget.h"

#include <algorithm>

#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/effect/effect_tool.h"
#include "ui/widgets/widget_tools.h"

namespace {

// Ring layouts by maximum sub star; the others keep ring order.
constexpr std::array<std::optional<std::array<std::uint32_t, 6>>, 7> kSubIndexStarMap = {
    std::nullopt, std::nullopt, std::array<std::uint32_t, 6>{5, 1, 3, 0, 2, 4},
    std::array<std::uint32_t, 6>{5, 1, 4, 2, 0, 3}, std::nullopt, std::nullopt, std::nullopt};

void SetName(const engine::ObjectRef<engine::UISprite>& sprite, const std::string& name) {
  if (sprite) sprite->spriteName = name;
}

using widget_tools::SetActive;

// The effect comes back switched off, so that activating it later starts its step. A null result
// is passed on, and the steps that use it must cope with a missing effect.
engine::GameObject* MakeEffect(const char* name, engine::GameObject* parent) {
  engine::GameObject* effect = UILogicToolMgr::Instance().GetUIEffect(name, name);
  if (effect == nullptr) return nullptr;
  if (parent != nullptr) effect->transform()->SetParent(parent->transform(), false);
  effect->SetActive(false);
  return effect;
}

void Attach(engine::GameObject* effect, engine::UISprite* sprite) {
  if (effect == nullptr || sprite == nullptr) return;
  effect->transform()->SetParent(sprite->transform(), false);
  effect->transform()->SetLocalPosition(engine::Vector3{});
}

// A missing effect counts as zero seconds, so EffectCO moves on to its next step.
float Duration(engine::GameObject* effect) { return effect == nullptr ? 0.0f : EffectTool::GetEffectMaxDuration(effect); }

}  // namespace

StarPanelWidget::StarPanelWidget(engine::GameObject* _mainContainer, engine::GameObject* _subContainer) {
  HOTFIX_CTOR(StarPanelWidget, ctor, _mainContainer, _subContainer);
  if (_mainContainer == nullptr || _subContainer == nullptr) return;
  // Set only when both containers are given; Refresh and PlayEffect return early while it is
  // false.
  built = true;
  // The same child names are looked up in both containers: i = 0 finds "StarSprite1" in each.
  // "StarSprite0" is the centre of the ring and is fetched separately.
  for (std::size_t i = 0; i < 6; ++i) {
    const std::string name = "StarSprite" + std::to_string(i + 1);
    mainStarSprites[i] = EngineExtends::GetChildControl<engine::UISprite>(_mainContainer, name);
    subStarSprites[i] = EngineExtends::GetChildControl<engine::UISprite>(_subContainer, name);
  }
  subStarCombinedSprite = EngineExtends::GetChildControl<engine::UISprite>(_subContainer, "StarSprite0");
  subStarBrithEffectGo = MakeEffect("UI_PetStarLight", _subContainer);
  mainStarCollectEffectGo = MakeEffect("UI_PetStarCenter", _subContainer);
  mainStarUpEffectGo = MakeEffect("UI_PetStarUp", _mainContainer);
  mainStarFlyPathEffectGo = MakeEffect("UI_PetStarPath", _subContainer);
}

// The coroutine works on this object's members, so it has to stop before they are destroyed.
StarPanelWidget::~StarPanelWidget() { StopRoutine(); }

// Each table holds 0 to 5 once, so a loop over six positions reaches each sprite once. With a
// maximum of 3, position 2 is sprite 4; a maximum of 4 has no table, so position 2 is sprite 2. An
// _index of 6 or more comes back unchanged and must not be used on subStarSprites.
std::uint32_t StarPanelWidget::remapSubStarIndex(std::uint32_t _maxSubStar, std::uint32_t _index) {
  if (_maxSubStar < kSubIndexStarMap.size() && kSubIndexStarMap[_maxSubStar] && _index < 6) {
    return (*kSubIndexStarMap[_maxSubStar])[_index];
  }
  return _index;
}

std::int32_t StarPanelWidget::Tier(std::uint32_t _mainStar) { return (static_cast<std::int32_t>(_mainStar) - 1) / 6; }

std::string StarPanelWidget::MainStarName(std::int32_t _tier, bool _lit) {
  if (_tier < 0 || _tier >= static_cast<std::int32_t>(mainStarSpriteNames.size())) return mainStarEmptySpriteNames[0];
  return _lit ? mainStarSpriteNames[static_cast<std::size_t>(_tier)] : mainStarEmptySpriteNames[static_cast<std::size_t>(_tier)];
}

std::string StarPanelWidget::SubStarName(std::int32_t _tier, bool _lit) {
  // Entry 0 is the unlit sprite, so lit tiers are shifted by one: tier 2 lit reads entry 3,
  // "SX_lanzhu".
  const std::int32_t index = _lit ? _tier + 1 : 0;
  if (index < 0 || index >= static_cast<std::int32_t>(subStarSpriteNames.size())) return subStarSpriteNames[0];
  return subStarSpriteNames[static_cast<std::size_t>(index)];
}

// Main star 8 gives tier 1 with two lit stars, since (8 - 1) / 6 = 1 and (8 - 1) % 6 + 1 = 2.
void StarPanelWidget::Refresh(std::uint32_t _mainStar, std::uint32_t _subStar, std::uint32_t _maxSubStar) {
  HOTFIX_VOID(StarPanelWidget, Refresh, _mainStar, _subStar, _maxSubStar);
  if (!built) return;
  // A stopped routine no longer reaches the lines that hide its effects, so they are hidden here.
  if (effectRoutine.IsRunning()) {
    StopRoutine();
    ClearEffect();
  }
  const std::int32_t tier = Tier(_mainStar);
  // Signed: main star 0 lights none.
  const std::int32_t lit = _mainStar == 0 ? 0 : (static_cast<std::int32_t>(_mainStar) - 1) % 6 + 1;
  for (std::int32_t i = 0; i < 6; ++i) SetName(mainStarSprites[static_cast<std::size_t>(i)], MainStarName(tier, i < lit));
  for (std::uint32_t i = 0; i < 6; ++i) {
    const auto& sprite = subStarSprites[remapSubStarIndex(_maxSubStar, i)];
    // A maximum of N shows N + 1 positions, six at most. With 3, positions 0 to 3 are shown and
    // positions 4 and 5, which are sprites 0 and 3, are hidden.
    const bool shown = _maxSubStar != 0 && i <= _maxSubStar;
    if (sprite) sprite->gameObject()->SetActive(shown);
    if (shown) SetName(sprite, SubStarName(tier, i + 1 <= _subStar));
  }
  SetName(subStarCombinedSprite, MainStarName(tier, _subStar == 6 && _maxSubStar != 0));
}

void StarPanelWidget::ClearEffect() {
  HOTFIX_VOID(StarPanelWidget, ClearEffect);
  SetActive(subStarBrithEffectGo.Get(), false);
  SetActive(mainStarCollectEffectGo.Get(), false);
  SetActive(mainStarUpEffectGo.Get(), false);
  SetActive(mainStarFlyPathEffectGo.Get(), false);
  for (auto& [rank, effect] : mainStarBrithEffectGoDict) SetActive(effect.Get(), false);
}

void StarPanelWidget::Clear() {
  HOTFIX_VOID(StarPanelWidget, Clear);
  // Stopped first, since a routine left running would later redraw the stars over the cleared
  // sprites.
  StopRoutine();
  for (auto& sprite : mainStarSprites) SetName(sprite, "SX_baikong");
  for (auto& sprite : subStarSprites) SetName(sprite, "SX_huizhu");
  SetName(subStarCombinedSprite, "SX_huizhu");
  ClearEffect();
}

void StarPanelWidget::StopRoutine() {
  if (effectRoutine.IsRunning()) engine::StopRoutine(effectRoutine);
  effectRoutine = {};
}

engine::GameObject* StarPanelWidget::BirthEffect(std::uint32_t _rank) {
  // Birth effects are made on first use. An entry whose reference is empty is not reused, so a
  // failed creation is tried again on the next call.
  if (auto it = mainStarBrithEffectGoDict.find(_rank); it != mainStarBrithEffectGoDict.end() && it->second) {
    return it->second.Get();
  }
  static constexpr const char* kNames[] = {"UI_PetStarCenterWhite", "UI_PetStarCenterGreen", "UI_PetStarCenterBlue",
                                           "UI_PetStarCenterPurple", "UI_PetStarCenterOrange"};
  const std::uint32_t index = std::clamp<std::uint32_t>(_rank, 1, 5) - 1;
  engine::UISprite* centre = subStarCombinedSprite.Get();
  engine::GameObject* effect = MakeEffect(kNames[index], centre != nullptr ? centre->gameObject() : nullptr);
  // Stored under the unclamped rank: ranks 5 and 6 both use the last name but keep separate
  // objects.
  mainStarBrithEffectGoDict[_rank] = engine::ObjectRef<engine::GameObject>(effect);
  return effect;
}

void StarPanelWidget::PlayEffect(std::uint32_t _startMainStar, std::uint32_t _startSubStar, std::uint32_t _startMaxSubStar,
                                 std::uint32_t _endMainStar, std::uint32_t _endSubStar, std::uint32_t _endMaxSubStar) {
  HOTFIX_VOID(StarPanelWidget, PlayEffect, _startMainStar, _startSubStar, _startMaxSubStar, _endMainStar, _endSubStar,
              _endMaxSubStar);
  if (!built) return;
  // Also ends an earlier animation, so the handle assigned next does not replace a running one.
  Refresh(_startMainStar, _startSubStar, _startMaxSubStar);
  effectRoutine = CoDelegator::Coroutine(EffectCO(_startMainStar, _startMaxSubStar, _endMainStar, _endSubStar, _endMaxSubStar));
}

engine::Routine StarPanelWidget::EffectCO(std::uint32_t startMain, std::uint32_t startMax, std::uint32_t endMain,
                                          std::uint32_t endSub, std::uint32_t endMax) {
  std::uint32_t s = endSub;
  // An end sub star of 0 means the ring was filled by this step, so the position after the maximum
  // is lit: a start maximum of 3 gives s = 4, ring position 3.
  if (s == 0) s = std::min<std::uint32_t>(startMax + 1, 6);
  // Taken from the start star, because the ring still belongs to the old tier during the
  // animation: main star 7 is tier 1, colour 2, "UI_PetStarCenterGreen".
  const std::uint32_t colour = static_cast<std::uint32_t>(std::max(0, Tier(startMain))) + 1;
  const std::size_t slot = static_cast<std::size_t>(endMain == 0 ? 0 : (endMain - 1) % 6);
  if (startMax != 0 && s >= 1) {
    engine::UISprite* sprite = subStarSprites[remapSubStarIndex(startMax, s - 1)].Get();
    engine::GameObject* light = subStarBrithEffectGo.Get();
    Attach(light, sprite);
    SetActive(light, true);
    co_await engine::WaitSeconds(Duration(light));
    SetActive(light, false);
    if (sprite != nullptr) sprite->spriteName = SubStarName(static_cast<std::int32_t>(colour) - 1, true);
  }
  if (endMain == startMain) {
    // The handle is emptied before Refresh; otherwise Refresh would find this routine running and
    // stop it from within itself.
    effectRoutine = {};
    Refresh(endMain, endSub, endMax);
    co_return;
  }
  // The main star changes, so the shown ring sprites go dark before the collect effect plays at
  // the centre.
  for (std::uint32_t i = 0; i < 6; ++i) {
    if (startMax != 0 && i <= startMax) SetName(subStarSprites[remapSubStarIndex(startMax, i)], "SX_huizhu");
  }
  engine::GameObject* collect = mainStarCollectEffectGo.Get();
  SetActive(collect, true);
  co_await engine::WaitSeconds(Duration(collect));
  SetActive(collect, false);
  engine::GameObject* birth = BirthEffect(colour);
  SetActive(birth, true);
  co_await engine::WaitSeconds(Duration(birth));
  SetActive(birth, false);
  engine::GameObject* path = mainStarFlyPathEffectGo.Get();
  engine::UISprite* centre = subStarCombinedSprite.Get();
  engine::UISprite* target = mainStarSprites[slot].Get();
  if (path != nullptr && centre != nullptr && target != nullptr) {
    // Both ends are read once, and the path moves between them in a straight line over half a
    // second: after 0.25 s, t is 0.5 and it is midway. If a sprite or the path is missing, the
    // flight is skipped and the star-up effect still plays.
    const engine::Vector3 from = centre->transform()->position();
    const engine::Vector3 to = target->transform()->position();
    path->transform()->SetPosition(from);
    path->SetActive(true);
    float elapsed = 0.0f;
    for (;;) {
      co_await engine::NextFrame();
      elapsed += engine::Time::deltaTime();
      if (elapsed >= 0.5f) break;
      const float t = std::clamp(elapsed / 0.5f, 0.0f, 1.0f);
      path->transform()->SetPosition(from + (to - from) * t);
    }
    path->SetActive(false);
  }
  engine::GameObject* up = mainStarUpEffectGo.Get();
  // Moved at each step, because the one star-up effect serves all six main star slots.
  Attach(up, target);
  SetActive(up, true);
  co_await engine::WaitSeconds(Duration(up));
  SetActive(up, false);
  effectRoutine = {};
  Refresh(endMain, endSub, endMax);
}
