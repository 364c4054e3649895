#pragma once
// What the storage box needs of the pet screen it is a panel of: selecting a stored pet there,
// and handing a pick to the star-up module. The modules layer
// fills the slots; an empty slot does nothing. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/loop/singleton.h"
#include "pet/pet_define.h"

namespace pb {
class MsgPetInfo;
}

class PetComputerHosts : public Singleton<PetComputerHosts> {
 public:
  // PetNewUI::SelectPetInfo (container, position).
  std::function<void(ePetContainerType, std::uint32_t)> selectPetInfo;
  // PetReinforceInfoModule::BagPetClicked (bag position, record).
  std::function<void(std::uint32_t, std::shared_ptr<pb::MsgPetInfo>)> reinforceBagPetClicked;
};
