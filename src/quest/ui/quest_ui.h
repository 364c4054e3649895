#pragma once
// The small quest panel at the side of the main screen: the current main-line quest as one line
// that a tap walks the player towards. The line folds away and back; the choice is kept in the
// local save. Reloaded on every quest sync, change and NPC binding. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "quest/ui/quest_ui_item.h"
#include "ui/base_ui.h"
#include "ui/widgets/ui_table_template.h"

class QuestUI : public TBaseUI<QuestUI> {
 public:
  using QuestTable = UITableTemplate<std::uint32_t, QuestUIItem>;

  QuestUI() = default;
  ~QuestUI() override;

  void OnInitUICtrl() override;
  void Init() override;
  void OnPreOpen() override;
  void Release() override;
  // The panel shows no red point.
  void SetRedSprite(bool) {}

  void LoadQuest();
  void SetExpand(bool _expand);
  bool IsExpand() const { return isExpand; }
  QuestUIItem* GetQuestUIItem() const { return questUIItem.get(); }
  engine::GameObject* GetContainer() const { return containerGO.Get(); }

 private:
  void OnQuestChange(QuestInfoPtr) { LoadQuest(); }
  void OnNpcBind(std::uint32_t) { LoadQuest(); }
  void unsubscribe();

  std::unique_ptr<QuestTable> questItemDict;
  bool isExpand = true;
  engine::ObjectRef<engine::GameObject> containerGO;
  std::unique_ptr<QuestUIItem> questUIItem;
  bool subscribed = false;
};
