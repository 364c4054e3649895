#pragma once
// The three skill lists of the pet information screen, built from a species' rows alone: the
// level-up list (first skills at level 1, then each learned skill with its level), the skill
// machine list (machine and tutor skills that some skill machine item teaches) and the egg list
// (hatch skills over the evolution line, each once). Each is a keyed grid sorted by the items'
// object names ("000" levels, "00000000" ids) with a detail pop-up. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/skill_config.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "hotfix/adaptor/feature_interfaces/i_pet_info_container.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

class GuideConfig;

// The name and description pop-up of a list, inside its scroll view.
class PetSkillMoreInfoContainer {
 public:
  explicit PetSkillMoreInfoContainer(engine::GameObject* _parentGO);
  ~PetSkillMoreInfoContainer();
  PetSkillMoreInfoContainer(const PetSkillMoreInfoContainer&) = delete;
  PetSkillMoreInfoContainer& operator=(const PetSkillMoreInfoContainer&) = delete;

  void RefreshSkillInfo(const std::string& _name, const std::string& _text);
  void SetLocalPosition(float _x, float _y, float _z);
  void SetVisible(bool _visible);
  bool IsVisible() const;
  // Guide step 10 hides the pop-up.
  void OnPassedGuideConfig(const GuideConfig& _cfg);

  engine::GameObject* GetParentGO() const { return parentGO.Get(); }
  engine::UILabel* GetNameLabel() const { return skillNameLabel.Get(); }
  engine::UILabel* GetInfoLabel() const { return skillInfoLabel.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> skillNameLabel;
  engine::ObjectRef<engine::UILabel> skillInfoLabel;
};

// One item's labels; the level label only on level-up items, the icon only on machine items.
struct PetSkillItemView {
  void Bind(engine::GameObject* _go);
  // Name, attribute mark, power and PP; the level and icon are the caller's.
  void Fill(const SkillConfig& _row);
  void SetAttributeType(std::int32_t _type);
  void Clear();

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> levelLabel;
  engine::ObjectRef<engine::UISprite> iconSprite;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UISprite> attrBgSprite;
  engine::ObjectRef<engine::UILabel> attributeLabel;
  engine::ObjectRef<engine::UILabel> powerLabel;
  engine::ObjectRef<engine::UILabel> ppLabel;
};

enum class ePetSkillItemKind : std::uint8_t { Level, Machine, Egg };

class PetSkillListItemWidget : public IGridItemValue {
 public:
  PetSkillListItemWidget(ePetSkillItemKind _kind, std::function<void(std::int32_t)> _onClickInfoButtonAction)
      : kind(_kind), OnClickInfoButtonAction(std::move(_onClickInfoButtonAction)) {}
  void Init(engine::GameObject* _parentGO) override;
  // The level is read by level-up items only.
  void Refresh(const SkillConfig& _row, std::int32_t _level);
  void Clear() override;

  std::int32_t GetSkillId() const { return skillId; }
  const PetSkillItemView& GetView() const { return view; }

 private:
  ePetSkillItemKind kind;
  std::function<void(std::int32_t)> OnClickInfoButtonAction;
  PetSkillItemView view;
  std::int32_t skillId = 0;
};

// The skill panel of an egg-list item: the shared item view, and the panel's root named by the
// skill id in eight digits so a grid ordering by name orders by id.
class PetEggSkillContainer : public PetSkillItemView {
 public:
  // The index is kept and not used otherwise.
  PetEggSkillContainer(engine::GameObject* _parentGO, std::int32_t _skillIndex);
  // Nothing without a row.
  void FillSkillInfo(const SkillConfig* _row);
  void SetAttributeType(ePetAttributeType _type) { PetSkillItemView::SetAttributeType(static_cast<std::int32_t>(_type)); }
  void SetVisible(bool _visible);

 private:
  std::int32_t skillIndex = 0;
};

// An item of the egg list: its info button reports the skill id.
class PetEggSkillItemWidget : public PetSkillListItemWidget {
 public:
  explicit PetEggSkillItemWidget(std::function<void(std::int32_t)> _onClickInfoButtonAction)
      : PetSkillListItemWidget(ePetSkillItemKind::Egg, std::move(_onClickInfoButtonAction)) {}
  void Refresh(const SkillConfig& _row) { PetSkillListItemWidget::Refresh(_row, 0); }
};

// The shared frame of the three lists.
class PetInfoSkillListBase : public IPetInfoContainer {
 public:
  using Grid = UIGridTemplate<std::uint32_t, PetSkillListItemWidget>;

  PetInfoSkillListBase(engine::GameObject* _parentGO, ePetSkillItemKind _kind, engine::Vector3 _springTo);
  ~PetInfoSkillListBase() override;

  void SetVisible(bool _isVisible) override;
  bool IsVaild(const PetInfoContainerData&) override { return true; }
  void Clear() override;
  void onGridItemClicked(std::int32_t _skillId);

  Grid* GetGrid() const { return petSkillsGrid.get(); }
  PetSkillMoreInfoContainer* GetMoreInfo() const { return petSkillMoreInfoContainer.get(); }
  // The skill ids in display order (the grid's name order).
  std::vector<std::uint32_t> GetShownSkillIds() const;

 protected:
  // Rows (with their levels) in the order collected; the grid orders them by name.
  void Fill(const std::vector<std::pair<std::shared_ptr<const SkillConfig>, std::int32_t>>& _rows);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> scrollView;
  std::unique_ptr<Grid> petSkillsGrid;
  std::unique_ptr<PetSkillMoreInfoContainer> petSkillMoreInfoContainer;
  ePetSkillItemKind kind;
  engine::Vector3 springTo;
};

class PetInfoSkillContainer : public PetInfoSkillListBase {
 public:
  explicit PetInfoSkillContainer(engine::GameObject* _parentGO);
  void Refresh(const PetInfoContainerData& _data) override;
};

class PetInfoTMContainer : public PetInfoSkillListBase {
 public:
  explicit PetInfoTMContainer(engine::GameObject* _parentGO);
  void Refresh(const PetInfoContainerData& _data) override;
};

class PetInfoEggSkillContainer : public PetInfoSkillListBase {
 public:
  explicit PetInfoEggSkillContainer(engine::GameObject* _parentGO);
  void Refresh(const PetInfoContainerData& _data) override;
  bool IsVaild(const PetInfoContainerData& _data) override;
  // The hatch skills of the line, first appearance first; a missing species row ends the line.
  static std::vector<std::shared_ptr<const SkillConfig>> CollectEggSkills(const PetConfig& _cfg);
};
