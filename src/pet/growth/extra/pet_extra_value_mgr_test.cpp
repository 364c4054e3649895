/*
 * Checks the manager through fake handlers whose answers are fixed, comparing the filled record
 * with sums worked out by hand. Fixed stands in for a bonus handler and System for an attribute
 * system; Pet builds a record that already carries stale entries, and Entries flattens the result
 * for comparison. The tests go through the one shared manager instance.
 */
#include "pet/growth/extra/pet_extra_value_mgr.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Answers a fixed value per attribute (1 to 6); throws for a pet of the id it is told to.
struct Fixed : IPetExtraAddValueEvent {
  // A failFor of 0 means the handler never throws.
  explicit Fixed(std::map<int, float> v, std::uint64_t failFor = 0) : values(std::move(v)), fail(failFor) {}
  float GetPetExtraAddValue(const pb::MsgPetInfo& pet, ePetValueType t) override {
    if (fail != 0 && pet.petobjid() == fail) throw std::runtime_error("script error");
    const auto it = values.find(static_cast<int>(t));
    // An attribute missing from the map answers zero, so a test lists just the ones it cares
    // about.
    return it == values.end() ? 0.0f : it->second;
  }
  std::map<int, float> values;
  std::uint64_t fail;
};

// Type 0 answers null, which stands for a system with nothing to add.
struct System : IPetExtraAttrSystemEvent {
  explicit System(std::uint32_t t) : type(t) {}
  std::shared_ptr<pb::MsgPetExtraAttrSystem> GetPetExtraAttrSystemEvent(const pb::MsgPetInfo&) override {
    if (type == 0) return nullptr;
    auto s = std::make_shared<pb::MsgPetExtraAttrSystem>();
    s->set_extraattrtype(type);
    s->set_param1(7);
    return s;
  }
  std::uint32_t type;
};

pb::MsgPetInfo Pet(std::uint64_t id) {
  pb::MsgPetInfo pet;
  pet.set_petobjid(id);
  // Stale lists from an earlier fill are replaced.
  pet.add_petextraval()->set_addvalue(99);
  pet.add_petextraattrsystem()->set_extraattrtype(9);
  return pet;
}

std::vector<std::pair<float, std::uint32_t>> Entries(const pb::MsgPetInfo& pet) {
  std::vector<std::pair<float, std::uint32_t>> out;
  for (const auto& e : pet.petextraval()) out.emplace_back(e.addratio(), e.addvalue());
  return out;
}

TEST(PetExtraValueMgrTest, NoHandlerGivesSixZeroEntriesAndAnEggNothing) {
  PetExtraValueMgr& mgr = PetExtraValueMgr::Instance();
  pb::MsgPetInfo pet = Pet(1);
  mgr.FillPetExtraVal(&pet);
  // Six entries and not seven: the stale one that Pet put in is gone.
  EXPECT_EQ(Entries(pet), (std::vector<std::pair<float, std::uint32_t>>(6, {0.0f, 0u})));
  EXPECT_EQ(pet.petextraattrsystem_size(), 0);
  // With a handler registered, the egg's empty lists below can come only from its egg flag.
  mgr.RegAddValueEvent(ePEET_AddValue, std::make_shared<Fixed>(std::map<int, float>{{1, 5}}));
  pb::MsgPetInfo egg = Pet(2);
  egg.set_isegg(true);
  mgr.FillPetExtraVal(&egg);
  EXPECT_EQ(egg.petextraval_size(), 0);
  EXPECT_EQ(egg.petextraattrsystem_size(), 0);
  mgr.FillPetExtraVal(nullptr);
}

TEST(PetExtraValueMgrTest, HandlersAddUpOnceEachAndAFailingOneAddsNothing) {
  PetExtraValueMgr& mgr = PetExtraValueMgr::Instance();
  auto first = std::make_shared<Fixed>(std::map<int, float>{{2, 1.5f}, {6, -4.0f}});
  auto second = std::make_shared<Fixed>(std::map<int, float>{{2, 2.0f}, {3, 0.75f}}, 5);
  auto ratio = std::make_shared<Fixed>(std::map<int, float>{{1, 0.25f}});
  mgr.RegAddValueEvent(ePEET_AddValue, first);
  mgr.RegAddValueEvent(ePEET_AddValue, first);  // counted once
  mgr.RegAddValueEvent(ePEET_AddValue, second);
  mgr.RegAddValueEvent(ePEET_AddRatio, ratio);
  pb::MsgPetInfo pet = Pet(1);
  mgr.FillPetExtraVal(&pet);
  // 1.5 + 2.0 = 3.5 gives 3; 0.75 gives 0; a negative sum gives 0.
  EXPECT_EQ(Entries(pet), (std::vector<std::pair<float, std::uint32_t>>{
                              {0.25f, 0u}, {0.0f, 3u}, {0.0f, 0u}, {0.0f, 0u}, {0.0f, 0u}, {0.0f, 0u}}));
  // The second handler fails for pet 5: only the first counts there.
  pb::MsgPetInfo failing = Pet(5);
  mgr.FillPetExtraVal(&failing);
  // The first handler's 1.5 alone truncates to 1; with the second's 2.0 it would have been 3.
  EXPECT_EQ(failing.petextraval(1).addvalue(), 1u);
  EXPECT_EQ(failing.petextraval(0).addratio(), 0.25f);
  mgr.UnRegAddValueEvent(ePEET_AddValue, first);
  // Removal goes by the handler object, so a new one of the same type leaves the registered ratio
  // in place, as the last check shows.
  mgr.UnRegAddValueEvent(ePEET_AddRatio, std::make_shared<Fixed>(std::map<int, float>{}));  // not registered
  mgr.FillPetExtraVal(&pet);
  // What remains is the second handler's 2.0.
  EXPECT_EQ(pet.petextraval(1).addvalue(), 2u);
  EXPECT_EQ(pet.petextraval(0).addratio(), 0.25f);
}

TEST(PetExtraValueMgrTest, AttributeSystemsInKeyOrderAndATakenKeyKeepsItsFirstHandler) {
  PetExtraValueMgr& mgr = PetExtraValueMgr::Instance();
  mgr.RegAttrSystemEvent(20, std::make_shared<System>(1));
  mgr.RegAttrSystemEvent(20, std::make_shared<System>(3));  // ignored
  mgr.RegAttrSystemEvent(10, std::make_shared<System>(2));
  // A null answer adds no record, hence two records from three registered keys.
  mgr.RegAttrSystemEvent(30, std::make_shared<System>(0));  // answers none
  pb::MsgPetInfo pet = Pet(1);
  mgr.FillPetExtraVal(&pet);
  ASSERT_EQ(pet.petextraattrsystem_size(), 2);
  // Key 20 was registered before key 10 and its record comes first, so the order seen here is that
  // of registration and not of the key's size. Type 1 also shows that the second handler offered
  // for key 20 was dropped.
  EXPECT_EQ(pet.petextraattrsystem(0).extraattrtype(), 1u);
  EXPECT_EQ(pet.petextraattrsystem(1).extraattrtype(), 2u);
  EXPECT_EQ(pet.petextraattrsystem(0).param1(), 7u);
  mgr.UnRegAttrSystemEvent(20);
  mgr.FillPetExtraVal(&pet);
  ASSERT_EQ(pet.petextraattrsystem_size(), 1);
  EXPECT_EQ(pet.petextraattrsystem(0).extraattrtype(), 2u);
}

}  // namespace
