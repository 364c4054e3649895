/*
 * Holds what the conversion modes share: showing and hiding their panel, reading each rank's use
 * and allowance for the day, and telling the player why a pet is refused. RefuseByDeleteCheck asks
 * PetMgr for a reason and passes it on as a message.
 */
#include "pet/ui/convert/pet_new_convert_container.h"

#include "config/tools/msg_cfg_tool.h"
#include "engine/core/game_object.h"
#include "net/values/value_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_ports.h"
#include "pet/tools/pet_tool.h"
#include "proto/pet.pb.h"
#include "proto/value.pb.h"

bool IPetNewConvertContainer::Visible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

void IPetNewConvertContainer::Visible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

std::uint32_t IPetNewConvertContainer::GetTodayConvertedValue(std::int32_t _rank) {
  if (_rank < 1 || _rank > 5) return 0;
  // Needs the five rank values to be numbered in a row: rank 3 reads the value two after Rank1.
  return ValueMgr::Instance().GetValueNumber(static_cast<pb::eValueType>(pb::eVT_TrainPetExchange_Rank1 + _rank - 1));
}

std::uint32_t IPetNewConvertContainer::GetDayMaxConvertValue(std::int32_t _rank) {
  if (_rank < 1 || _rank > 5) return 0;
  return ConstValueTool::GetUInValue("PetTrain_DayExchangePetNumber_Rank" + std::to_string(_rank));
}

void IPetNewConvertContainer::Hint(const std::string& _msgKey, const pb::MsgPetInfo* _namedPet) {
  // Given a pet, the message is formatted with its name; otherwise the text is used as it stands.
  const std::string text = _namedPet != nullptr
                               ? MsgCfgTool::GetMsgCfgFormat(_msgKey, PetTool::GetPetName(_namedPet, true))
                               : MsgCfgTool::GetMsgByMsgId(_msgKey);
  if (const auto& hints = PetPorts::Instance().hints) hints->ShowHint(text, nullptr);
}

bool IPetNewConvertContainer::RefuseByDeleteCheck(const pb::MsgPetInfo& _petInfo) {
  const ePetCanDeleteType reason = PetMgr::Instance().IsCanDeletePet(_petInfo.petobjid());
  if (reason == ePCDT_None) return false;
  // The reason's number picks the message, so reason 2 reads "CantConvertPet2" and a new reason
  // needs a text of its own.
  Refuse("CantConvertPet" + std::to_string(static_cast<std::int32_t>(reason)), &_petInfo);
  return true;
}
