#pragma once
// A pet cell of the inheritance screen's recycled list: the shared pet cell with the template's
// "MaskSprite" as the cover of a pet that cannot receive the source's intimacy. Main thread only.
#include <functional>
#include <utility>

#include "pet/ui/convert/pet_new_convert_pet_wrap_widget.h"

class IntimacyInheritPetWrapItem final : public PetNewConvertPetWrapWidget {
 public:
  explicit IntimacyInheritPetWrapItem(std::function<void(PetInfoPtr)> _onSelectAction)
      : PetNewConvertPetWrapWidget(std::move(_onSelectAction), "MaskSprite") {}

  bool IsSelected() const { return IsMarked(); }
  bool IsMasked() const { return IsCovered(); }
};
