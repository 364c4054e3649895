/*
 * Keeps two registries of shared handlers, lists of bonus handlers by kind and attribute systems
 * by key, and turns their answers into the extra lists of a pet record. Registering changes only
 * the registries; a record changes when FillPetExtraVal runs on it. That call clears both lists,
 * stops there for an egg, then asks the systems, the ratio handlers and the flat-value handlers in
 * turn. Sums gather in local arrays that start at zero, so nothing carries over from one pet to
 * the next.
 */
#include "pet/growth/extra/pet_extra_value_mgr.h"

#include <algorithm>
#include <array>
#include <exception>

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "pet/math/pet_math.h"

namespace {
constexpr std::size_t kAttrCount = 6;
}

std::vector<PetExtraValueMgr::AddValueEvent>* PetExtraValueMgr::List(ePetExtraEventType _type) {
  // An absent kind gets an empty list stored on first use, so callers need no null check on the
  // result.
  auto* list = petExraAddValueEvtDict.Find(_type);
  return list != nullptr ? list : &petExraAddValueEvtDict.Set(_type, {});
}

void PetExtraValueMgr::RegAddValueEvent(ePetExtraEventType _type, const AddValueEvent& _event) {
  std::vector<AddValueEvent>* list = List(_type);
  // Equality is that of the shared pointers, so two separate handlers with the same answers both
  // stay and both count.
  if (_event != nullptr && std::find(list->begin(), list->end(), _event) == list->end()) list->push_back(_event);
}

void PetExtraValueMgr::UnRegAddValueEvent(ePetExtraEventType _type, const AddValueEvent& _event) {
  std::vector<AddValueEvent>* list = List(_type);
  const auto found = std::find(list->begin(), list->end(), _event);
  if (found != list->end()) list->erase(found);
}

void PetExtraValueMgr::RegAttrSystemEvent(std::uint32_t _key, const AttrSystemEvent& _event) {
  if (_event != nullptr) petExtraAttrSystemEvtDict.Add(_key, _event);
}

void PetExtraValueMgr::UnRegAttrSystemEvent(std::uint32_t _key) {
  HOTFIX_VOID(PetExtraValueMgr, UnRegAttrSystemEvent, _key);
  petExtraAttrSystemEvtDict.Remove(_key);
}

namespace {

// Adds one handler's six answers to the sums, or nothing when it throws.
void AddAnswers(IPetExtraAddValueEvent& handler, const pb::MsgPetInfo& pet, std::array<float, kAttrCount>& sums) {
  // Answers wait here until all six are in; a throw at the fourth attribute would otherwise leave
  // three already added to the sums.
  std::array<float, kAttrCount> answers{};
  try {
    for (std::size_t i = 0; i < kAttrCount; ++i) {
      // Attribute numbers start at 1, so index 0 asks for attribute 1.
      answers[i] = handler.GetPetExtraAddValue(pet, static_cast<ePetValueType>(i + 1));
    }
  } catch (const std::exception& e) {
    ELOG_WARN("extra values: a handler failed for pet {}, it adds nothing: {}", pet.petobjid(), e.what());
    return;
  }
  for (std::size_t i = 0; i < kAttrCount; ++i) sums[i] += answers[i];
}

}  // namespace

void PetExtraValueMgr::FillPetExtraVal(pb::MsgPetInfo* _petInfo) {
  HOTFIX_VOID(PetExtraValueMgr, FillPetExtraVal, _petInfo);
  if (_petInfo == nullptr) return;
  // Clearing comes before the egg test, so an egg also loses lists from an earlier fill.
  _petInfo->clear_petextraval();
  _petInfo->clear_petextraattrsystem();
  if (_petInfo->isegg()) return;
  // Copies: a handler may unregister itself while it is asked.
  for (const AttrSystemEvent& handler : petExtraAttrSystemEvtDict.Values()) {
    std::shared_ptr<pb::MsgPetExtraAttrSystem> system;
    try {
      system = handler->GetPetExtraAttrSystemEvent(*_petInfo);
    } catch (const std::exception& e) {
      ELOG_WARN("extra values: an attribute system failed for pet {}: {}", _petInfo->petobjid(), e.what());
    }
    if (system != nullptr) *_petInfo->add_petextraattrsystem() = *system;
  }
  std::array<float, kAttrCount> ratios{};
  std::array<float, kAttrCount> values{};
  if (const auto* list = petExraAddValueEvtDict.Find(ePEET_AddRatio)) {
    for (const AddValueEvent& handler : std::vector<AddValueEvent>(*list)) AddAnswers(*handler, *_petInfo, ratios);
  }
  if (const auto* list = petExraAddValueEvtDict.Find(ePEET_AddValue)) {
    for (const AddValueEvent& handler : std::vector<AddValueEvent>(*list)) AddAnswers(*handler, *_petInfo, values);
  }
  for (std::size_t i = 0; i < kAttrCount; ++i) {
    pb::MsgPetExtraValInfo* entry = _petInfo->add_petextraval();
    entry->set_addratio(ratios[i]);
    // A negative or non-finite sum gives 0.
    entry->set_addvalue(PetMath::Trunc(values[i]));
  }
}
