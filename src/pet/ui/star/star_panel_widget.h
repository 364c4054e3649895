#pragma once
// The star panel: the main star row (six stars coloured by tier, a tier being six main stars),
// the sub-star ring laid out by the maximum sub star, its centre sprite, and the effect routine
// that animates one star step. Sprite names come from fixed tables; a main star of 0 lights
// nothing and names past a table's end show the empty star. Without either container the panel
// builds nothing and every call does nothing. Owned by its tab module; main thread only.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/routine/routine.h"

namespace engine {
class GameObject;
class UISprite;
}  // namespace engine

class StarPanelWidget {
 public:
  static constexpr std::array<const char*, 6> mainStarEmptySpriteNames = {"SX_baikong", "SX_lvkong",    "SX_lankong",
                                                                          "SX_zikong",  "SX_chengkong", "SX_chengkong"};
  static constexpr std::array<const char*, 6> mainStarSpriteNames = {"XXXG_hui1", "XXXG_lv1",    "XXXG_lan1",
                                                                     "XXXG_zi1",  "XXXG_huang1", "XXXG_huang1"};
  static constexpr std::array<const char*, 6> subStarSpriteNames = {"SX_huizhu", "SX_baizhu", "SX_lvzhu",
                                                                    "SX_lanzhu", "SX_zizhu",  "SX_chengzhu"};

  StarPanelWidget(engine::GameObject* _mainContainer, engine::GameObject* _subContainer);
  ~StarPanelWidget();
  StarPanelWidget(const StarPanelWidget&) = delete;
  StarPanelWidget& operator=(const StarPanelWidget&) = delete;

  void Refresh(std::uint32_t _mainStar, std::uint32_t _subStar, std::uint32_t _maxSubStar);
  void PlayEffect(std::uint32_t _startMainStar, std::uint32_t _startSubStar, std::uint32_t _startMaxSubStar,
                  std::uint32_t _endMainStar, std::uint32_t _endSubStar, std::uint32_t _endMaxSubStar);
  void ClearEffect();
  void Clear();
  bool IsPlaying() const { return effectRoutine.IsRunning(); }

  // The ring sprite (0 to 5, sprite "StarSprite{n+1}") at ring position _index for the layout.
  static std::uint32_t remapSubStarIndex(std::uint32_t _maxSubStar, std::uint32_t _index);
  // Tier of a main star, (m - 1) / 6 in signed arithmetic: main star 0 is tier 0 with none lit.
  static std::int32_t Tier(std::uint32_t _mainStar);
  static std::string MainStarName(std::int32_t _tier, bool _lit);
  static std::string SubStarName(std::int32_t _tier, bool _lit);

  engine::UISprite* GetMainStarSprite(std::size_t i) const { return mainStarSprites[i].Get(); }
  engine::UISprite* GetSubStarSprite(std::size_t i) const { return subStarSprites[i].Get(); }
  engine::UISprite* GetSubStarCombinedSprite() const { return subStarCombinedSprite.Get(); }

 private:
  engine::Routine EffectCO(std::uint32_t startMain, std::uint32_t startMax, std::uint32_t endMain, std::uint32_t endSub,
                           std::uint32_t endMax);
  engine::GameObject* BirthEffect(std::uint32_t _rank);
  void StopRoutine();

  std::array<engine::ObjectRef<engine::UISprite>, 6> mainStarSprites;
  std::array<engine::ObjectRef<engine::UISprite>, 6> subStarSprites;
  engine::ObjectRef<engine::UISprite> subStarCombinedSprite;
  engine::RoutineHandle effectRoutine;
  engine::ObjectRef<engine::GameObject> subStarBrithEffectGo;
  engine::ObjectRef<engine::GameObject> mainStarCollectEffectGo;
  engine::ObjectRef<engine::GameObject> mainStarUpEffectGo;
  engine::ObjectRef<engine::GameObject> mainStarFlyPathEffectGo;
  std::map<std::uint32_t, engine::ObjectRef<engine::GameObject>> mainStarBrithEffectGoDict;
  bool built = false;
};
