#pragma once
// The shared pet information panel beside the storage box: one team or bag pet, addressed by
// container and position and looked up again on every refresh, in a top, a middle and a bottom
// part (an egg shows only the bottom part and the egg tip). Built once by its owner on the
// owner's child; a refresh while hidden is remembered and shown when the panel is. Main thread.
#include <cstdint>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "pet/pet_define.h"
#include "pet/ui/common/common_pet_info_down_container.h"
#include "pet/ui/common/common_pet_info_middle_container.h"
#include "pet/ui/common/common_pet_info_top_container.h"

class CommonPetInfoContainer {
 public:
  // Nothing is built on a missing root.
  explicit CommonPetInfoContainer(engine::GameObject* _parentGO);
  ~CommonPetInfoContainer();
  CommonPetInfoContainer(const CommonPetInfoContainer&) = delete;
  CommonPetInfoContainer& operator=(const CommonPetInfoContainer&) = delete;

  void Refresh(ePetContainerType _ePCT, std::uint32_t _index);
  void SetVisable(bool _value);
  bool IsVisible() const;
  void onTeamInfoUpdate();

  ePetContainerType GetLastPCT() const { return lastPCT; }
  std::uint32_t GetLastIndex() const { return lastIndex; }
  CommonPetInfoTopContainer* GetTopContainer() const { return topContainer.get(); }
  CommonPetInfoMiddleContainer* GetMiddleContainer() const { return middleContainer.get(); }
  CommonPetInfoDownContainer* GetDownContainer() const { return downContainer.get(); }
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }

  // The storage box's child the panel is built on: a copy of the panel's part under it.
  static std::unique_ptr<CommonPetInfoContainer> BuildOn(engine::GameObject* _anchor);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<CommonPetInfoTopContainer> topContainer;
  std::unique_ptr<CommonPetInfoMiddleContainer> middleContainer;
  std::unique_ptr<CommonPetInfoDownContainer> downContainer;
  engine::ObjectRef<engine::GameObject> eggTipContainer;
  ePetContainerType lastPCT = ePCT_NoneContainer;
  std::uint32_t lastIndex = 0;
};
