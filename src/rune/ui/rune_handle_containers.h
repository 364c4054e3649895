#pragma once
// The two panels a rune click opens on the pet screen's rune tab: the bag-rune panel (equip the
// rune on the shown pet) and the equipped-rune panel (take it off). Each shows the rune's level
// ("LvLabel") and is built once on its template object. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "proto/pet.pb.h"
#include "proto/rune.pb.h"
#include "rune/ui/rune_widget.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

// The rune detail of a panel: the rune ("RuneButton", a full rune widget without a click), its name
// ("NameLabel"), its main stat ("MainStatsLabel") and up to four sub stats
// ("SubStatsContainer/SubStatsLabel{1..4}", each shown while it holds one), and the level
// ("LvLabel"). "PrefixStatsLabel" is hidden here; a subclass may show it. Showing or hiding the
// panel is broadcast (PETNEWUI_BASERUNE_VISIBLE_STATE); "CloseButton" and "BlurButton" hide it.
class BaseRuneHandleContainer {
 public:
  static constexpr std::size_t kSubStats = 4;
  explicit BaseRuneHandleContainer(engine::GameObject* _parentGO);
  virtual ~BaseRuneHandleContainer() = default;
  BaseRuneHandleContainer(const BaseRuneHandleContainer&) = delete;
  BaseRuneHandleContainer& operator=(const BaseRuneHandleContainer&) = delete;

  void SetVisible(bool _visible);
  bool IsVisible() const;
  // Empties the panel, then shows the rune held at that index.
  void RefreshUI(std::uint32_t _runeIndex, const pb::MsgRuneDataInfo& _rune);
  void Clear();
  // Shows the held rune again (after a lock answer).
  virtual void Refresh();
  virtual void OnSystemFunctionUpdateAction() {}
  const pb::MsgRuneDataInfo* GetRune() const { return runeDataInfo ? &*runeDataInfo : nullptr; }
  std::uint32_t GetRuneIndex() const { return runeIndex; }

 protected:
  void ShowLevel();

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> lvLabel;
  std::unique_ptr<RuneWidget> runeWidget;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> mainStatsLabel;
  engine::ObjectRef<engine::UILabel> prefixStatsLabel;
  std::array<engine::ObjectRef<engine::UILabel>, kSubStats> subStatsLabelList;
  std::uint32_t runeIndex = 1;
  std::optional<pb::MsgRuneDataInfo> runeDataInfo;
};

// The panel a bag rune opens: equip it on the shown pet, reinforce it (the reinforcement screen
// opens 0.2 s after the panel hides), convert it (only a rune of origin rarity 0 offers this; a
// locked rune is refused with a hint) or open the conversion screen to sell.
class BagRuneHandleContainer : public BaseRuneHandleContainer {
 public:
  static constexpr float kReinforceDelaySeconds = 0.2f;
  static constexpr float kEquipX = 228.0f;
  // The equip button's height with the reinforce button beside it, and in its place.
  static constexpr float kEquipYWithReinforce = -6.5f;
  static constexpr float kEquipYAlone = -95.0f;

  // `currentPet` is the pet the screen shows (none when it shows none); `isReinforceOpen` tells
  // whether the reinforcement function is open.
  BagRuneHandleContainer(engine::GameObject* _parentGO, std::function<const pb::MsgPetInfo*()> _currentPet,
                         std::function<bool()> _isReinforceOpen = nullptr);
  ~BagRuneHandleContainer() override;

  void ShowUI(std::uint32_t _bagIndex, const pb::MsgRuneDataInfo& _rune);
  // Looks the shown rune up again by its id; a rune no longer in the bag hides the panel.
  void Refresh() override;
  // The equip button sits higher with the reinforce button shown, in its place without it.
  void OnSystemFunctionUpdateAction() override;
  // The equip button: with a shown pet and rune, records the rune's pos, sends 110001 and hides.
  void OnEquipClick();
  void OnReinforceClick();
  void OnConvertClick();
  void OnSaleClick();
  // The pos of the rune whose equip request went out last; 0 before any.
  std::uint32_t LastRunePos = 0;

 private:
  std::function<const pb::MsgPetInfo*()> currentPet;
  std::function<bool()> isReinforceOpen;
  engine::ObjectRef<engine::GameObject> equipButton;
  engine::ObjectRef<engine::GameObject> reinforceButton;
  engine::ObjectRef<engine::GameObject> converButton;
  engine::RoutineHandle reinforceDelay;
};

// The panel a worn rune opens: take it off (after a yes/no question, the bag limit checked before
// and after it; only the server's pushes change the pet and the bag), reinforce it (the screen
// opens 0.2 s after the panel hides), lock it or mark it (its operator buttons address the pet and
// the slot index 0-5).
class EquipRuneHandleContainer : public BaseRuneHandleContainer {
 public:
  static constexpr std::uint32_t kMaxSlotIndex = 5;
  static constexpr float kReinforceDelaySeconds = 0.2f;

  // `findPet` looks a pet up by its object id (none when the player no longer holds it);
  // `isReinforceOpen` tells whether the reinforcement function is open.
  explicit EquipRuneHandleContainer(engine::GameObject* _parentGO,
                                    std::function<const pb::MsgPetInfo*(std::uint64_t)> _findPet = nullptr,
                                    std::function<bool()> _isReinforceOpen = nullptr);
  ~EquipRuneHandleContainer() override;

  // Clears the panel; shows it only for a slot index 0-5.
  void ShowUI(const pb::MsgPetInfo& _petInfo, std::uint32_t _slotIndex, const pb::MsgRuneDataInfo& _rune);
  // Shows the pet's fresher record of the shown rune; hides the panel once the pet is gone.
  void Refresh() override;
  void OnSystemFunctionUpdateAction() override;
  void OnTakeOffClick();
  void OnReinforceClick();
  const pb::MsgPetInfo* GetPetInfo() const { return msgPetInfo ? &*msgPetInfo : nullptr; }

 private:
  // The yes answer: the bag may have filled while the box was open.
  void confirmTakeOff(std::uint64_t _petId, std::uint32_t _slotIndex);

  std::function<const pb::MsgPetInfo*(std::uint64_t)> findPet;
  std::function<bool()> isReinforceOpen;
  engine::ObjectRef<engine::GameObject> reinforceButton;
  std::optional<pb::MsgPetInfo> msgPetInfo;
  engine::RoutineHandle reinforceDelay;
};
