#pragma once
// The training exchanges with the server: level-up, break-through, training-item switch (sent
// here) and the pet-for-item exchange (sent by the pet store), each answer raised as an event.
// Keeps no game state, no timer and never repeats a request; the screens redraw from the pet and
// item syncs. A game module on the main thread; the handlers stay registered from Init to Release.
#include <cstdint>
#include <string>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "pet/manager/pet_container_pos.h"

namespace pb {
class MsgPetTrainUpLvRes;
class MsgPetTrainBreakRes;
class MsgPetTrainItemChangeRes;
class MsgPetTrainPetExchangeItemRes;
}  // namespace pb

class PetTrainMgr : public Singleton<PetTrainMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  // One item entry {item, count} for the stat of the pet at that position (107750).
  void UpLv(ePetContainerType _ePCT, std::uint32_t _petIndex, std::uint32_t _attrType, std::uint32_t _itemId,
            std::uint32_t _count);
  void Break(ePetContainerType _ePCT, std::uint32_t _petIndex);
  void ConvertSandbag(std::uint32_t _srcItemId, std::uint32_t _targetItemId, std::uint32_t _count);

  // The stat's name, "+n" for a sub-degree above 0, in the degree's quality colour; the empty text
  // for a degree outside 1 to 6.
  static std::string GetTrainName(std::uint32_t _attrType, std::uint32_t _degree, std::uint32_t _subDegree);

  Event<const pb::MsgPetTrainUpLvRes&> OnTrainLvUpAction;
  Event<const pb::MsgPetTrainBreakRes&> OnTrainBreakAction;
  Event<const pb::MsgPetTrainItemChangeRes&> OnTrainItemChangeAction;
  Event<const pb::MsgPetTrainPetExchangeItemRes&> OnTrainPetExchangeItemAction;

 private:
  void OnUpLvRes(NetMsgData data);
  void OnBreakRes(NetMsgData data);
  void OnItemChangeRes(NetMsgData data);
  void OnPetExchangeItemRes(NetMsgData data);
};
