/*
 * Works out what a held use button would do to a pet, on a clone that callers can read while the
 * real record stays unchanged. For experience and level items CheckBase comes first, because it
 * loads the level row whose SpriteMaxLv caps the later steps. CanPressNext then sets the clone
 * from the count so far, and CheckFinal tells whether that result is still below the cap. The
 * friendship presser takes the same path with a fixed cap and no level row.
 */
#include "item/handler/exp_item_presser.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "item/use/i_item.h"
#include "pet/math/pet_math.h"
#include "pet/pet_ports.h"
#include "ui/ui_framework_hooks.h"

namespace {

// count × per item, kept within what the experience rule takes.
std::int32_t Times(std::uint32_t count, std::uint32_t each) {
  // The product is formed in 64 bits so it cannot wrap: 50000 × 50000 is 2500000000, which is then
  // cut to 2147483647.
  const std::uint64_t total = static_cast<std::uint64_t>(count) * each;
  return static_cast<std::int32_t>(std::min<std::uint64_t>(total, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

bool ExpItemPresser::CheckBase(const pb::MsgPetInfo& _petInfo) {
  if (UIFrameworkHooks::Instance().VaskLaunchRunning()) return false;
  const auto& player = PetPorts::Instance().player;
  // Without a player the lookup uses level 0; a missing row refuses the press.
  characterConfig = CharacterConfigMgr::Instance().GetConfig(player ? player->GetLevel() : 0u);
  return characterConfig != nullptr && _petInfo.level() < characterConfig->SpriteMaxLv;
}

bool ExpItemPresser::CanPressNext(const ItemConfig* _itemCfg, std::uint32_t _curAddValue, const pb::MsgPetInfo& _petInfo) {
  if (!clonePetInfo) clonePetInfo = std::make_shared<pb::MsgPetInfo>(_petInfo);
  if (_itemCfg == nullptr) return false;
  const std::uint32_t each = PetMath::Trunc(_itemCfg->Param1);
  // The clone restarts from _petInfo because _curAddValue is the whole count so far; adding to an
  // already raised clone would count earlier steps twice.
  if (_itemCfg->ItemType == eItemType::eIT_Exp) {
    *clonePetInfo = _petInfo;
    PetMath::AddExp(*clonePetInfo, Times(_curAddValue, each));
    return true;
  }
  if (_itemCfg->ItemType == eItemType::eIT_AddPetLv) {
    // Level 10 with three items of 2 levels gives 16, or 15 when SpriteMaxLv is 15.
    std::uint64_t level = _petInfo.level() + static_cast<std::uint64_t>(_curAddValue) * each;
    if (characterConfig != nullptr) level = std::min<std::uint64_t>(level, characterConfig->SpriteMaxLv);
    clonePetInfo->set_level(static_cast<std::uint32_t>(std::min<std::uint64_t>(level, std::numeric_limits<std::uint32_t>::max())));
    return true;
  }
  return false;
}

// Also refuses, with the hint, when there is no clone or no level row yet.
bool ExpItemPresser::CheckFinal() {
  if (clonePetInfo && characterConfig != nullptr && clonePetInfo->level() < characterConfig->SpriteMaxLv) return true;
  ItemUseShow::Hint("ExpItemPresser_0");
  return false;
}

bool FriendshipItemPresser::CanPressNext(const ItemConfig* _itemCfg, std::uint32_t _curAddValue, const pb::MsgPetInfo& _petInfo) {
  if (_itemCfg == nullptr || _itemCfg->ItemType != eItemType::eIT_ChangeFriendship) return false;
  if (!clonePetInfo) clonePetInfo = std::make_shared<pb::MsgPetInfo>(_petInfo);
  // Friendship 250 plus two items of 10 makes 270, stored as 255; CheckFinal then refuses.
  const std::uint64_t value = _petInfo.friendship() + static_cast<std::uint64_t>(_curAddValue) * PetMath::Trunc(_itemCfg->Param1);
  clonePetInfo->set_friendship(static_cast<std::uint32_t>(std::min<std::uint64_t>(value, kMaxFriendship)));
  return true;
}

bool FriendshipItemPresser::CheckFinal() {
  if (clonePetInfo && clonePetInfo->friendship() < kMaxFriendship) return true;
  ItemUseShow::Hint("FriendshipItemPresser_0");
  return false;
}
