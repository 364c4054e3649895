#pragma once
// One stat's training icon: the stat's picture in the colour of the training degree, the
// sub-degree badge, the level against the stage maximum and the selection mark. It reports a
// level change of the same pet to its level-up callback; a newly shown pet never counts as one.
// The training tab and the other-player pet screens build it; main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/object.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine
namespace pb {
class MsgPetInfo;
}

class PetTrainAttrWidget {
 public:
  static constexpr std::array<const char*, 6> SPRITENAME_BASE = {"XIN", "JIAN", "DUN", "DIAN", "D", "XIE"};
  static constexpr std::array<const char*, 5> SPRITENAME_SUFFIX = {"bai", "lv", "lan", "zi", "cheng"};

  PetTrainAttrWidget(engine::GameObject* _parentGO, std::uint32_t _attrType, std::function<void(std::uint32_t)> _onClick);

  void Refresh(const pb::MsgPetInfo& _petInfo);
  void SetSelect(bool _select);
  void SetOnLvUp(std::function<void(std::uint32_t)> _onLvUp) { onLvUp = std::move(_onLvUp); }
  void PlayEffect();

  // "{base}_{suffix}" of the stat and degree; the base alone for a degree outside 1 to 5.
  static std::string IconName(std::uint32_t _attrType, std::uint32_t _degree);

  std::uint32_t GetAttrType() const { return attrType; }
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> iconSprite;
  engine::ObjectRef<engine::UISprite> backSprite;
  engine::ObjectRef<engine::UILabel> backLabel;
  engine::ObjectRef<engine::UILabel> numLabel;
  engine::ObjectRef<engine::GameObject> selectSprite;
  std::uint32_t attrType = 0;
  std::uint64_t petObjId = 0;
  std::uint32_t prevLv = 0;
  std::function<void(std::uint32_t)> onLvUp;
};
