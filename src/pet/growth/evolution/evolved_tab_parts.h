#pragma once
// The parts of the pet screen's evolution tab: the chain strip's entries, the base-value
// comparison and the condition and material panel. The tab that hosts them builds them on its
// template and tells them which row to show. Missing table rows end a refresh silently. Main
// thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "config/tables/pet_evolution_config.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "pet/pet_define.h"
#include "world/preview/model_preview_widget.h"
#include "ui/widgets/list_item_value.h"

namespace engine {
class GameObject;
class UIButton;
class UICollider;
class UILabel;
class UISprite;
}  // namespace engine
namespace pb {
class MsgPetInfo;
}
class ItemConfig;

enum class ePetEvolvedConditionTitleType : std::int32_t {
  ePECTT_Level = 1,
  ePECTT_Material = 2,
  ePECTT_FriendShip = 3,
  ePECTT_DayTime = 4,
  ePECTT_LeanSkill = 5,
  ePECTT_CarryItem = 6,
};

enum class eEvolvedWidgetType : std::int32_t { eEVT_CurPet = 0, eEVT_CanEvolved = 1, eEVT_NoEvolved = 2 };

// One entry of the chain strip: a species name, or an arrow between two stages.
class EvolvedWidget : public ITableItemValue {
 public:
  void Init(engine::GameObject* _parentGO) override;
  void Clear() override;
  void Refresh(const PetEvolutionConfig* _petEvoCfg, eEvolvedWidgetType _type, std::uint32_t _number);
  void Arrow(std::uint32_t _number);
  // A tap with a row set: the host's selection.
  void OnClick();

  std::function<void(const PetEvolutionConfig*)> onSelect;
  const PetEvolutionConfig* GetPetEvoCfg() const { return petEvoCfg; }
  eEvolvedWidgetType GetWidgetType() const { return widgetType; }

 private:
  engine::ObjectRef<engine::UISprite> uiSprite;
  engine::ObjectRef<engine::UIButton> petButton;
  engine::ObjectRef<engine::UICollider> boxCollider;
  engine::ObjectRef<engine::UILabel> petNameLabel;
  engine::ObjectRef<engine::UISprite> arrowSprite;
  const PetEvolutionConfig* petEvoCfg = nullptr;
  eEvolvedWidgetType widgetType = eEvolvedWidgetType::eEVT_CurPet;
};

// The model preview of the selected target species. A refresh shows the model a frame later, and
// only while the pet screen and this part of its tab are shown.
class EvolvedBaseContainer {
 public:
  static constexpr std::uint32_t kMaxSize = 384;
  static constexpr float kScale = 1.3f;

  explicit EvolvedBaseContainer(engine::GameObject* _parentGO);
  ~EvolvedBaseContainer();
  void Refresh(const pb::MsgPetInfo* _pet, const PetEvolutionConfig* _petEvoCfg);
  void Refresh(std::uint32_t _petCfgId, ePetSexType _sex, bool _isShiny);
  void SetVisible(bool _visible);
  bool IsVisible() const;
  void Clear();

  ModelPreviewWidget* PreviewWidget() const { return previewWidget.get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<ModelPreviewWidget> previewWidget;
  std::shared_ptr<const pb::MsgPetInfo> msgPetInfo;
  const PetEvolutionConfig* petEvoCfg = nullptr;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

// From, to and difference of one base value.
class EvolvedChangeAttr {
 public:
  explicit EvolvedChangeAttr(engine::GameObject* _parentGO);
  void Refresh(std::uint32_t _from, std::uint32_t _to);

  engine::UILabel* FromLabel() const { return fromLabel.Get(); }
  engine::UILabel* ToLabel() const { return toLabel.Get(); }
  engine::UILabel* AddLabel() const { return addLabel.Get(); }

 private:
  engine::ObjectRef<engine::UILabel> fromLabel;
  engine::ObjectRef<engine::UILabel> toLabel;
  engine::ObjectRef<engine::UILabel> addLabel;
};

// The species base values before and after, six rows.
class EvolvedChangeInfoContainer {
 public:
  explicit EvolvedChangeInfoContainer(engine::GameObject* _parentGO);
  void Refresh(const pb::MsgPetInfo* _pet, const PetEvolutionConfig* _petEvoCfg);
  void SetVisible(bool _visible);
  void Clear() {}

  EvolvedChangeAttr* Attr(std::int32_t _valueType) const;
  engine::UILabel* FromPetLabel() const { return fromPetLabel.Get(); }
  engine::UILabel* ToPetLabel() const { return toPetLabel.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> fromPetLabel;
  engine::ObjectRef<engine::UILabel> toPetLabel;
  std::map<std::int32_t, std::unique_ptr<EvolvedChangeAttr>> evolvedAttrDict;
};

// One material slot: icon and needed count; a tap opens the ways to obtain the item.
class EvolvedItemWidget {
 public:
  explicit EvolvedItemWidget(engine::GameObject* _parentGO);
  void Refresh(std::uint32_t _itemId, std::uint32_t _number);
  void SetVisible(bool _visible);
  bool IsVisible() const;
  void SetLocalPosition(engine::Vector3 _position);
  engine::Vector3 GetLocalPosition() const;
  void Clear();
  void OnClick();

  const ItemConfig* GetItemCfg() const { return itemCfg.get(); }
  engine::UILabel* NumberLabel() const { return numberLabel.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIButton> uiButton;
  engine::ObjectRef<engine::UISprite> itemSprite;
  engine::ObjectRef<engine::UILabel> numberLabel;
  std::shared_ptr<const ItemConfig> itemCfg;
};

// The conditions of the selected evolution and its materials.
class EvolvedMaterialContainer {
 public:
  static constexpr std::size_t kSlots = 4;

  explicit EvolvedMaterialContainer(engine::GameObject* _parentGO);
  void Refresh(const PetEvolutionConfig* _petEvoCfg);
  void SetVisible(bool _visible);

  bool IsTitleShown(ePetEvolvedConditionTitleType _type) const;
  EvolvedItemWidget* Slot(std::size_t _index) const { return needItemWidgetList.at(_index).get(); }
  engine::UILabel* NeedLvLabel() const { return needLvLabel.Get(); }
  engine::UILabel* FriendshipLabel() const { return friendshipLabel.Get(); }
  engine::UILabel* DayTimeLabel() const { return dayTimeLabel.Get(); }
  engine::UILabel* LearnSkillLabel() const { return learnSkillLabel.Get(); }
  engine::UILabel* LevelUpEvolutionLabel() const { return levelUpEvolutionLabel.Get(); }
  engine::GameObject* EvolutionButton() const { return evolutionButton.Get(); }

 private:
  void ShowTitle(ePetEvolvedConditionTitleType _type, bool _show);

  engine::ObjectRef<engine::GameObject> parentGO;
  std::array<std::unique_ptr<EvolvedItemWidget>, kSlots> needItemWidgetList;
  std::map<ePetEvolvedConditionTitleType, engine::ObjectRef<engine::GameObject>> evolvedConTitleDict;
  engine::ObjectRef<engine::UILabel> needLvLabel;
  engine::ObjectRef<engine::UILabel> friendshipLabel;
  engine::ObjectRef<engine::UILabel> dayTimeLabel;
  engine::ObjectRef<engine::UILabel> learnSkillLabel;
  engine::ObjectRef<engine::GameObject> evolutionButton;
  engine::ObjectRef<engine::UILabel> levelUpEvolutionLabel;
};
