#pragma once
// Predicts a pet's level while the use button of an experience or level item is held: each step
// of the count levels a copy of the pet, and the count stops where the player's level caps the
// pet. One per item widget of the pet item screen; main thread only.
#include <memory>

#include "config/tables/character_config.h"
#include "hotfix/adaptor/feature_interfaces/i_base_presser.h"

class ExpItemPresser final : public IBasePresser {
 public:
  // Reads the player's level row; run it before the other operations.
  bool CheckBase(const pb::MsgPetInfo& _petInfo) override;
  bool CanPressNext(const ItemConfig* _itemCfg, std::uint32_t _curAddValue, const pb::MsgPetInfo& _petInfo) override;
  bool CheckFinal() override;
  std::shared_ptr<pb::MsgPetInfo> GetClonePetInfo() override { return clonePetInfo; }

 private:
  std::shared_ptr<pb::MsgPetInfo> clonePetInfo;
  const CharacterConfig* characterConfig = nullptr;
};

// The same for friendship items: the copy's friendship rises by the item's amount per step, up to
// the most a pet can have.
class FriendshipItemPresser final : public IBasePresser {
 public:
  static constexpr std::uint32_t kMaxFriendship = 255;

  bool CheckBase(const pb::MsgPetInfo&) override { return true; }
  bool CanPressNext(const ItemConfig* _itemCfg, std::uint32_t _curAddValue, const pb::MsgPetInfo& _petInfo) override;
  bool CheckFinal() override;
  std::shared_ptr<pb::MsgPetInfo> GetClonePetInfo() override { return clonePetInfo; }

 private:
  std::shared_ptr<pb::MsgPetInfo> clonePetInfo;
};
