#include "modules/client_guild_ports.h"

#include <memory>
#include <span>

#include "core/loop/singleton.h"
#include "engine/script/script_domain.h"
#include "guild/script/consortia_host.h"
#include "guild/script/consortia_scripts.h"
#include "hotfix/loader/hot_fixed_il_ab_mgr.h"
#include "mainui/approach/approach_ports.h"
#include "pet/manager/pet_mgr.h"
#include "proto/pet.pb.h"
#include "ui/common/common_pvp_rank_ui.h"
#include "ui/common/common_store_mgr.h"
#include "world/player/player_info_ports.h"
#include "world/player/player_mgr.h"

namespace es = engine::script;

namespace {
// Made by the first install; a test's reset of every singleton lets the next one install again.
struct GuildPortNativesInstalled : Singleton<GuildPortNativesInstalled> {};

// What the guild script asks of the layers above the guild: the player's own id, the currency
// the common store's guild handler prices the guild goods in, and the places of the player's pets.
void RegisterGuildPortNatives(es::ScriptDomain& domain) {
  domain.RegisterNative("guild", "SelfId", [](std::span<const es::Value> args) -> es::Value {
    if (!args.empty()) throw es::ScriptError("client.guild.SelfId takes no arguments");
    return es::Value(PlayerMgr::Instance().GetDBID());
  });
  domain.RegisterNative("guild", "StoreCurrency", [](std::span<const es::Value> args) -> es::Value {
    if (!args.empty()) throw es::ScriptError("client.guild.StoreCurrency takes no arguments");
    ICommonStoreHandler* handler = CommonStoreMgr::Instance().GetStoreHandler(eCommonStoreDef::eCSD_Consortia);
    return es::Value(handler != nullptr ? static_cast<std::int32_t>(handler->GetCurrencyType()) : 0);
  });
  // The n-th pet the player holds (from 1; the team's first, then the bag's) as a pet position
  // record, nil past the last: the pets a script sends on a quest.
  domain.RegisterNative("guild", "PetPlace", [](std::span<const es::Value> args) -> es::Value {
    if (args.size() != 1) throw es::ScriptError("client.guild.PetPlace takes the pet's place in order");
    std::int64_t n = es::FromValue<std::int64_t>(args[0]);
    const PetMgr& pets = PetMgr::Instance();
    for (const auto* dict : {&pets.GetTeamAllPetInfo(), &pets.GetBagAllPetInfo()}) {
      for (const auto& [index, pet] : *dict) {
        if (--n != 0) continue;
        auto place = std::make_shared<pb::MsgPetPosInfo>();
        place->set_container(static_cast<std::uint32_t>(dict == &pets.GetTeamAllPetInfo() ? ePCT_TeamContainer : ePCT_BagContainer));
        place->set_posindex(index);
        return es::Value(es::Record(std::move(place)));
      }
    }
    return es::Value();
  });
  RegisterCommonPvpRankNatives(domain);
}
}  // namespace

void InstallGuildPorts() {
  ConsortiaHost::Install();
  if (!GuildPortNativesInstalled::HasInstance()) {
    (void)GuildPortNativesInstalled::Instance();
    HotFixedILABMgr::Instance().onAppDomainCreateAction.Add([](es::ScriptDomain& d) { RegisterGuildPortNatives(d); });
  }
  PlayerInfoPorts& player = PlayerInfoPorts::Instance();
  if (!player.getConsortiaName) player.getConsortiaName = [] { return ConsortiaMgrScript::Instance().GetConsortiaName(); };
  ApproachPorts& approach = ApproachPorts::Instance();
  if (!approach.isJoinConsortia) approach.isJoinConsortia = [] { return ConsortiaCommonModuleScript::Instance().IsJoinConsortia(); };
}
