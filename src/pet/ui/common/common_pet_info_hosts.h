#pragma once
// What the shared pet information panel needs of the chat layer: sharing the shown pet in the
// server channel. The modules layer fills the slot; an empty slot shares nothing (and no "shared"
// hint is shown). Main thread only.
#include <functional>

#include "core/loop/singleton.h"

namespace pb {
class MsgPetInfo;
}

class CommonPetInfoHosts : public Singleton<CommonPetInfoHosts> {
 public:
  // ChatTool::SharePetInfo: the pet into the server chat channel.
  std::function<void(const pb::MsgPetInfo&)> sharePetInfo;
};
