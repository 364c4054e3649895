#pragma once
// The pet benchmarks' shared world: twelve species, a 900-pet bag spread over levels, stars and
// degrees, and the content folder for the widget templates.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench_source.h"
#include "config/tables/pet_config.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "pet/pet_test_support.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"

namespace pet_bench {

constexpr std::uint64_t kPets = 900;
using PetPtr = std::shared_ptr<pb::MsgPetInfo>;

// Twelve species over every rank, two of them myths; the pets spread over levels, stars and
// degrees so that every sort type meets ties and orders.
inline void Setup() {
  static bool done = false;
  if (done) return;
  done = true;
  bench_source::UseSourceContent();
  engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
  pet_test::FillConstants(pet_test::MathConstants());
  for (std::int32_t id = 1; id <= 12; ++id) {
    auto row = std::make_shared<PetConfig>();
    row->ID = id;
    row->Rank = static_cast<ePetRank>(1 + id % 5);
    row->Type = {static_cast<ePetAttributeType>(1 + id % 18), static_cast<ePetAttributeType>(1 + (id * 7) % 18)};
    row->HP = row->Attack = row->Defense = row->SpecialAttack = row->SpecialDefense = row->Speed = 40 + static_cast<std::uint32_t>(id);
    row->AtlasName = "pet_icon_01";
    row->ResourceName = "m_auroryn";
    PetConfigMgr::Instance().config.Set(id, row);
  }
  for (std::uint32_t myth : {4u, 9u}) {
    auto row = std::make_shared<PetMythConfig>();
    row->ID = myth;
    PetMythConfigMgr::Instance().config.Set(myth, row);
  }
}

inline std::vector<PetPtr> Bag(std::uint64_t count = kPets) {
  std::vector<PetPtr> bag;
  for (std::uint64_t i = 0; i < count; ++i) {
    auto pet = std::make_shared<pb::MsgPetInfo>();
    pet->set_petobjid(1000 + (i * 7919) % 100003);
    pet->set_petcfgid(static_cast<std::uint32_t>(1 + i % 12));
    pet->set_level(static_cast<std::uint32_t>(1 + (i * 37) % 100));
    pet->set_star(static_cast<std::uint32_t>((i * 13) % 31));
    pet->set_degree(static_cast<std::uint32_t>((i * 5) % 9));
    pet->set_isshiny(i % 17 == 0);
    for (int t = 0; t < 6; ++t) {
      pet->add_individualvalue(static_cast<std::uint32_t>((i + t) % 32));
      pet->add_effortvalue(0);
      pet->add_intimacyattrvalue(0);
      pet->add_pettraininfo();
    }
    pet->mutable_pettraindegreeinfo();
    bag.push_back(std::move(pet));
  }
  return bag;
}

// One record as the server sends it, through the client's own frame reading.
template <class T>
void Receive(MsgTypes type, const T& record) {
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, ProtocolTools::Encode(record)));
}

// The server's bag push holding the pets at positions 1, 2, ...
inline pb::MsgBagPetSync BagSync(const std::vector<PetPtr>& pets) {
  pb::MsgBagPetSync bag;
  std::uint32_t pos = 0;
  for (const auto& pet : pets) {
    auto* e = bag.add_bagpetinfos();
    e->set_posindex(++pos);
    *e->mutable_petinfo() = *pet;
  }
  return bag;
}

}  // namespace pet_bench
