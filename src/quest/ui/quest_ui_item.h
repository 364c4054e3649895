#pragma once
// The tracker's one line: the quest type in brackets, the title, the objective and its count. A
// tap sends the player towards the quest's target unless the quest is locked. Main thread only.
#include <string>

#include "engine/core/object.h"
#include "quest/manager/quest_info.h"
#include "ui/widgets/list_item_value.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

class QuestUIItem : public ITableItemValue {
 public:
  // Colours of the type and title by quest type (of 255).
  static constexpr float kBranchColor[3] = {1, 202, 166};
  static constexpr float kMainLineColor[3] = {252, 239, 47};

  void Init(engine::GameObject* _parentGO) override;
  void Refresh(const QuestInfoPtr& _quest, bool _unused = false);
  void Clear() override;
  void OnClick();

  const QuestInfoPtr& GetQuestInfo() const { return questInfo; }
  // The line's texts as shown, for reports.
  std::string GetText() const;

 private:
  QuestInfoPtr questInfo;
  engine::ObjectRef<engine::UILabel> questTypeLabel;
  engine::ObjectRef<engine::UILabel> titleLabel;
  engine::ObjectRef<engine::UILabel> questLabel;
  engine::ObjectRef<engine::UILabel> numberLabel;
  engine::ObjectRef<engine::GameObject> lockObject;
};
