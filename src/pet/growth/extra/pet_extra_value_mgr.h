#pragma once
// Extra values: bonuses that hot-loaded code adds to every pet, a ratio and a flat value per
// attribute and a list of extra attribute systems. The handlers are the hot-fix bridge's
// adaptors; with none registered every bonus is zero. FillPetExtraVal rebuilds a record's lists
// from the handlers registered now. The manager shares the handlers it is given and never calls
// one that was unregistered. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/util/event.h"
#include "core/loop/singleton.h"
#include "hotfix/adaptor/feature_interfaces/i_pet_extra_add_value_event.h"
#include "hotfix/adaptor/feature_interfaces/i_pet_extra_attr_system_event.h"

enum ePetExtraEventType : std::int32_t { ePEET_AddRatio = 0, ePEET_AddValue = 1, ePEET_CNT = 2 };

class PetExtraValueMgr : public Singleton<PetExtraValueMgr> {
 public:
  using AddValueEvent = std::shared_ptr<IPetExtraAddValueEvent>;
  using AttrSystemEvent = std::shared_ptr<IPetExtraAttrSystemEvent>;

  // A handler already in the kind's list is not added twice.
  void RegAddValueEvent(ePetExtraEventType _type, const AddValueEvent& _event);
  void UnRegAddValueEvent(ePetExtraEventType _type, const AddValueEvent& _event);
  // A taken key keeps its first handler.
  void RegAttrSystemEvent(std::uint32_t _key, const AttrSystemEvent& _event);
  void UnRegAttrSystemEvent(std::uint32_t _key);

  // Six (ratio, value) entries, entry n - 1 for attribute n, and the systems' records; both lists
  // stay empty for an egg. A handler that throws is logged and adds nothing to this pet.
  void FillPetExtraVal(pb::MsgPetInfo* _petInfo);

 private:
  std::vector<AddValueEvent>* List(ePetExtraEventType _type);

  // Kind to handlers in registration order; an absent kind has no list yet.
  SlotDictionary<std::int32_t, std::vector<AddValueEvent>> petExraAddValueEvtDict;
  SlotDictionary<std::uint32_t, AttrSystemEvent> petExtraAttrSystemEvtDict;
};
