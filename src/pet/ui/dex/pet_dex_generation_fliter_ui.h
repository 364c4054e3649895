#pragma once
// The dex list's generation filter: a generation drop-down and a region drop-down of eight options
// each, both selecting the same generation (0 every generation, 1 to 7 one). A plain panel built
// by the list over its search container; the list sets the one change handler.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"

namespace engine {
class GameObject;
}

class PetDexGenerationFliterUI {
 public:
  static constexpr std::uint32_t kOptionCount = 8;

  explicit PetDexGenerationFliterUI(engine::GameObject* _parentGO);

  // Stores the generation, closes both panels, copies the option texts into the drop-downs and
  // calls the change handler.
  void SetGeneration(std::uint32_t _generation);
  std::uint32_t GetGeneration() const { return Generation; }
  void SetVisible(bool _visible);
  // The drop-down labels back to their template texts.
  void Reset();
  void OnClickSortButton(bool _isAge);

  std::function<void()> OnGenerationChanged;

 private:
  struct DropDown {
    engine::ObjectRef<engine::GameObject> root;
    engine::ObjectRef<engine::UILabel> sortLabel;
    engine::ObjectRef<engine::GameObject> onSprite;
    engine::ObjectRef<engine::GameObject> sprite;
    engine::ObjectRef<engine::GameObject> container;
    std::array<engine::ObjectRef<engine::UILabel>, kOptionCount> optionLabels;
    std::string defaultName;
  };
  void Bind(DropDown& _drop, engine::GameObject* _root, bool _isAge);
  void ShowPanels(bool _age, bool _region);

  std::uint32_t Generation = 0;
  DropDown age;
  DropDown region;
};
