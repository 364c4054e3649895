/*
 * Runs script handlers through the extra-value natives and checks the numbers they leave on a pet
 * message. One domain loads the handler classes, receives the adaptors and natives, and then loads
 * small scripts whose asserts do the registering and unregistering. The same pet is filled again
 * after each change, so every later check shows the effect of the step before it.
 */
#include "modules/client_extra_value_bridge.h"

#include <gtest/gtest.h>

#include "engine/script/script_domain.h"
#include "hotfix/adaptor/cross_binding_adaptor.h"
#include "pet/growth/extra/pet_extra_value_mgr.h"
#include "proto/pet.pb.h"

namespace es = engine::script;

namespace {

// Hot-loaded code registers its handlers through the natives: a flat bonus of 2.5 per level on
// attack and a ratio on speed, an attribute system, and a handler that fails.
constexpr const char* kScript = R"lua(
local B = hot.class("Hot.LevelBonus", { static = { NativeBase = "IPetExtraAddValueEvent" } })
function B:GetPetExtraAddValue(pet, t) if t == 2 then return 2.5 * pet.level end return 0 end
local R = hot.class("Hot.SpeedRatio", { static = { NativeBase = "IPetExtraAddValueEvent" } })
function R:GetPetExtraAddValue(pet, t) if t == 6 then return 0.5 end return 0 end
local F = hot.class("Hot.Broken", { static = { NativeBase = "IPetExtraAddValueEvent" } })
function F:GetPetExtraAddValue(pet, t) error("broken") end
local S = hot.class("Hot.Science", { static = { NativeBase = "IPetExtraAttrSystemEvent" } })
function S:GetPetExtraAttrSystemEvent(pet) return nil end
)lua";

TEST(ExtraValueBridgeTest, ScriptsRegisterAndUnregisterTheirHandlersByTypeName) {
  es::ScriptDomain domain;
  domain.LoadAssembly(es::BuildAssembly({{"extra", kScript}}), "extra");
  // Adaptors and natives must be in place before the next assembly, because its top-level code
  // calls client.PetExtraValueMgr while it loads.
  ILAdaptorRegistry::Instance().RegisterAll(domain);
  RegisterExtraValueNatives(domain);
  domain.LoadAssembly(es::BuildAssembly({{"reg", R"lua(
assert(client.PetExtraValueMgr.RegAddValueEvent(1, "Hot.LevelBonus"))
assert(not client.PetExtraValueMgr.RegAddValueEvent(1, "Hot.LevelBonus"))
assert(client.PetExtraValueMgr.RegAddValueEvent(1, "Hot.Broken"))
assert(client.PetExtraValueMgr.RegAddValueEvent(0, "Hot.SpeedRatio"))
assert(client.PetExtraValueMgr.RegAttrSystemEvent(7, "Hot.Science"))
assert(not pcall(client.PetExtraValueMgr.RegAddValueEvent, 5, "Hot.LevelBonus"))
assert(not pcall(client.PetExtraValueMgr.RegAddValueEvent, 1, "Hot.Missing"))
)lua"}}), "reg");
  pb::MsgPetInfo pet;
  pet.set_petobjid(1);
  pet.set_level(3);
  PetExtraValueMgr::Instance().FillPetExtraVal(&pet);
  // The entry for type t sits at index t - 1: attack, type 2, is read at 1 and speed, type 6, at
  // 5.
  ASSERT_EQ(pet.petextraval_size(), 6);
  // 2.5 x 3 is 7.5, which the unsigned field holds as 7; had the refused duplicate counted too,
  // the sum would be 15.
  EXPECT_EQ(pet.petextraval(1).addvalue(), 7u) << "2.5 x 3, once; the broken handler adds nothing";
  EXPECT_EQ(pet.petextraval(5).addratio(), 0.5f);
  // Hot.Science is registered under key 7 but returns nil, and a nil answer adds no entry.
  EXPECT_EQ(pet.petextraattrsystem_size(), 0);

  domain.LoadAssembly(es::BuildAssembly({{"unreg", R"lua(
assert(client.PetExtraValueMgr.UnRegAddValueEvent(1, "Hot.LevelBonus"))
assert(not client.PetExtraValueMgr.UnRegAddValueEvent(1, "Hot.LevelBonus"))
assert(client.PetExtraValueMgr.UnRegAttrSystemEvent(7))
)lua"}}), "unreg");
  // Filling the same message again replaces the earlier 7 instead of adding to it.
  PetExtraValueMgr::Instance().FillPetExtraVal(&pet);
  EXPECT_EQ(pet.petextraval(1).addvalue(), 0u);
  // A new domain drops what the old one registered.
  RegisterExtraValueNatives(domain);
  // No script unregistered Hot.SpeedRatio, so its 0.5 would still show here if the second
  // registration had kept the old handlers.
  PetExtraValueMgr::Instance().FillPetExtraVal(&pet);
  EXPECT_EQ(pet.petextraval(5).addratio(), 0.0f);
}

}  // namespace
