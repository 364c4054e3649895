#pragma once
// The two panels a rune click opens on the pet screen's rune tab: the bag-rune panel (equip the
// rune on the shown pet) and the equipped-rune panel (take it off). Each shows the rune's level
// ("LvLabel") and is built once on its template object. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/object.h"
#include "proto/rune.pb.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine
namespace pb {
class MsgPetInfo;
}

class BaseRuneHandleContainer {
 public:
  explicit BaseRuneHandleContainer(engine::GameObject* _parentGO);
  virtual ~BaseRuneHandleContainer() = default;
  BaseRuneHandleContainer(const BaseRuneHandleContainer&) = delete;
  BaseRuneHandleContainer& operator=(const BaseRuneHandleContainer&) = delete;

  void SetVisible(bool _visible);
  bool IsVisible() const;
  // Shows the held rune again (after a lock answer).
  virtual void Refresh();
  virtual void OnSystemFunctionUpdateAction() {}
  const pb::MsgRuneDataInfo* GetRune() const { return rune ? &*rune : nullptr; }

 protected:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> lvLabel;
  std::optional<pb::MsgRuneDataInfo> rune;
};

class BagRuneHandleContainer : public BaseRuneHandleContainer {
 public:
  // `currentPet` is the pet the screen shows (none when it shows none).
  BagRuneHandleContainer(engine::GameObject* _parentGO, std::function<const pb::MsgPetInfo*()> _currentPet);

  void ShowUI(std::uint32_t _bagIndex, const pb::MsgRuneDataInfo& _rune);
  // The equip button: with a shown pet and rune, records the rune's pos, sends 110001 and hides.
  void OnEquipClick();
  // The pos of the rune whose equip request went out last; 0 before any.
  std::uint32_t LastRunePos = 0;

 private:
  std::function<const pb::MsgPetInfo*()> currentPet;
  std::uint32_t bagIndex = 0;
};

class EquipRuneHandleContainer : public BaseRuneHandleContainer {
 public:
  explicit EquipRuneHandleContainer(engine::GameObject* _parentGO);

  void ShowUI(const pb::MsgPetInfo& _petInfo, std::uint32_t _slotIndex, const pb::MsgRuneDataInfo& _rune);
  // The take-off button: refused with a hint while the bag is full.
  void OnTakeOffClick();

 private:
  std::uint64_t petId = 0;
  std::uint32_t slotIndex = 0;
};
