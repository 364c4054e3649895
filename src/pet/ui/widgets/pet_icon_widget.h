#pragma once
// The square or round pet icon every pet list draws: the degree background, the species picture
// or the egg picture, the star, "Lv" and level, the rank and the sparkle of a shiny pet. Bound to
// an icon object of a screen's layout, whose parts it finds by child path; the screen owns the
// widget and the layout. Main thread only.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace pb {
class MsgPetInfo;
}

// The record each icon object of a list shows, as the sorting bar reads it.
using PetInfoByTransform = std::unordered_map<const engine::Transform*, std::shared_ptr<pb::MsgPetInfo>>;

class PetIconWidget {
 public:
  using PetInfoPtr = std::shared_ptr<pb::MsgPetInfo>;

  PetIconWidget(engine::GameObject* _parentGO, bool _isCircle);

  // The record is kept (shared) until the next Refresh or Clear.
  void Refresh(PetInfoPtr _petInfo);
  // A pet described by values; the sex is not drawn. Nothing happens without a species row.
  void Refresh(std::int32_t _petCfgId, std::uint32_t _star, std::uint32_t _level, std::uint32_t _sex, bool _isShiny,
               std::uint32_t _degreeQuality);
  // The mask shows a chosen pet; the mark a chosen or a banned one.
  void RefreshCustom(PetInfoPtr _petInfo, bool _isSelect, bool _isBan);
  // Empties the icon; the root keeps its visibility.
  void Clear();
  void SetVisible(bool _visible);
  void SetMask(bool _visible);

  const PetInfoPtr& GetPetInfo() const { return msgPetInfo; }
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  // A record of a species without a row draws an empty icon; the fault is logged once a species.
  static void LogMissingSpecies(std::int32_t _petCfgId);
  engine::UISprite* GetBgSprite() const { return bgSprite.Get(); }
  engine::UISprite* GetStarSprite() const { return starSprite.Get(); }
  engine::UISprite* GetPetSprite() const { return petSprite.Get(); }
  engine::UILabel* GetLvLabel() const { return lvLabel.Get(); }
  engine::UISprite* GetRankSprite() const { return rankSprite.Get(); }
  engine::UITexture* GetShinyTexture() const { return shinyTexture.Get(); }

 private:
  void SetShiny(bool _isShiny);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> bgSprite;
  engine::ObjectRef<engine::UISprite> starSprite;
  engine::ObjectRef<engine::UISprite> petSprite;
  engine::ObjectRef<engine::UILabel> lvLabel;
  engine::ObjectRef<engine::UISprite> rankSprite;
  engine::ObjectRef<engine::UITexture> shinyTexture;
  bool isCircle = false;
  engine::ObjectRef<engine::GameObject> maskSprite;
  engine::ObjectRef<engine::GameObject> markSprite;
  PetInfoPtr msgPetInfo;
};
