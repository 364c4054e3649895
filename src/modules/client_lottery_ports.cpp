#include "modules/client_lottery_ports.h"

#include <cstdint>

#include "activity/lottery/lottery_egg_mgr.h"
#include "mainui/approach/approach_ports.h"
#include "pet/ui/convert/pet_convert_hosts.h"
#include "ui/ui_mgr.h"

namespace {

// LotteryEggMgr's token answer, raised again where the conversion screens listen.
struct TokenRelay {
  void OnSuccess(std::uint32_t diamonds) { PetConvertHosts::Instance().onTokenConvertSuccess.Invoke(diamonds); }
};

}  // namespace

void InstallLotteryPorts() {
  PetConvertHosts& convert = PetConvertHosts::Instance();
  if (!convert.convertLotteryToken) convert.convertLotteryToken = [] { LotteryEggMgr::Instance().ConvertLotteryTokenReq(); };
  ApproachPorts& approach = ApproachPorts::Instance();
  if (!approach.showLotteryEgg) {
    approach.showLotteryEgg = [] {
      if (BaseUI* egg = UIMgr::Instance().GetUI("LotteryEggUI")) egg->SetVisible(true, false);
    };
  }
  static TokenRelay relay;
  LotteryEggMgr& egg = LotteryEggMgr::Instance();
  egg.OnTokenConvertSuccess.RemoveOwner(&relay);
  egg.OnTokenConvertSuccess.Add(&relay, &TokenRelay::OnSuccess);
}
