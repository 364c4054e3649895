#pragma once
// The screens the shared pet widgets open that belong to subsystems built above them: the item-use
// screen on one of its tabs and the nature screen. The modules layer fills the slots; an empty
// slot opens nothing. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/loop/singleton.h"

namespace pb {
class MsgPetInfo;
}

enum class PetUseItemTypes : std::int32_t {
  Exp = 0,
  Hp = 1,
  Friendship = 2,
  Value = 3,
  Characterstic = 4,
};

class PetWidgetHosts : public Singleton<PetWidgetHosts> {
 public:
  // PetUseItemUI::Show (record, tab); the record may be none.
  std::function<void(std::shared_ptr<pb::MsgPetInfo>, PetUseItemTypes)> showUseItem;
  // PetNewCharacterUI::ShowUI (nature).
  std::function<void(std::uint32_t)> showCharacter;
};
