#include "modules/client_rune_ports.h"

#include <memory>

#include "login/login_mgr.h"
#include "pet/math/fight_math_value.h"
#include "pet/pet_ports.h"
#include "proto/rune.pb.h"
#include "rune/manager/rune_local_save.h"
#include "rune/manager/rune_mgr.h"
#include "rune/tools/rune_tool.h"

namespace {

class RunePetPort final : public IPetRunePort {
 public:
  std::uint32_t AddPetAttrValue(ePetValueType _ePVT, std::uint32_t _baseValue,
                                const google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo>& _runes) override {
    // The value types and the rune types share their numbers.
    return RuneTool::AddPetAttrValue(static_cast<eRuneTypeDef>(_ePVT), _baseValue, _runes,
                                     FightMathValue::GetMathValue(eFMCT_RuneTransitioTransitionWeight));
  }
  void AddOrRead(const std::string& _runeId) override { RuneLocalSave::Instance().AddOrRead(_runeId); }
};

}  // namespace

void InstallRunePorts() {
  PetPorts& pets = PetPorts::Instance();
  if (pets.rune == nullptr) pets.rune = std::make_shared<RunePetPort>();
  LoginMgr& login = LoginMgr::Instance();
  login.OnDisConnecAction.Remove(&RuneMgr::Instance(), &RuneMgr::OnDisConnecAction);
  login.OnDisConnecAction.Add(&RuneMgr::Instance(), &RuneMgr::OnDisConnecAction);
}
