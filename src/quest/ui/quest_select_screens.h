#pragma once
// The three hand-in selection screens the responder's talk opens: the fitting pets of team and
// bag, the fitting eggs, or the fitting runes of the bag, for the quest's first open hand-in
// target of the screen's kind. A pick is checked and sent to the server as the quest's NPC
// command; the screen then hides and progress returns through the quest syncs. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/object.h"
#include "proto/rune.pb.h"
#include "quest/manager/quest_info.h"
#include "quest/talk/quest_hand_in_tools.h"
#include "ui/base_ui.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"
#include "ui/widgets/ui_table_template.h"

class CommonBgWidget;
class PetIconWidget;
class RuneWidget;
namespace engine {
class GameObject;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine

// What the three screens share: the quest, its target and the NPC talked to.
class QuestSelectScreenState {
 public:
  std::uint32_t GetNpcId() const { return npcId; }
  const QuestInfoPtr& GetQuestInfo() const { return questInfo; }
  const QuestTargetInfo* GetQuestTargetInfo() const { return questTargetInfo ? &*questTargetInfo : nullptr; }

 protected:
  // Forgets the last quest and finds the first filled, open target of the kind; false without one.
  bool Take(std::uint32_t _questId, std::uint32_t _npcId, bool (*_isKind)(eQuestTargetType));

  std::uint32_t npcId = 0;
  QuestInfoPtr questInfo;
  std::optional<QuestTargetInfo> questTargetInfo;
};

class QuestSelectPetUI;

class QuestSelectPetTableItem : public ITableItemValue {
 public:
  explicit QuestSelectPetTableItem(QuestSelectPetUI* _screen);
  ~QuestSelectPetTableItem() override;
  void Init(engine::GameObject* _parentGO) override;
  void RefreshUI(const QuestSelectPetInfo& _info);
  void Clear() override;
  void OnClick();
  const std::optional<QuestSelectPetInfo>& GetSelectPetInfo() const { return selectPetInfo; }

 private:
  QuestSelectPetUI* screen;
  std::unique_ptr<PetIconWidget> petIconWidget;
  engine::ObjectRef<engine::UILabel> petNameLabel;
  engine::ObjectRef<engine::UILabel> lvLabel;
  engine::ObjectRef<engine::UISprite> petStatusSprite;
  engine::ObjectRef<engine::UIProgressBar> hpBar;
  engine::ObjectRef<engine::UILabel> hpLabel;
  engine::ObjectRef<engine::GameObject> lockSprite;
  std::optional<QuestSelectPetInfo> selectPetInfo;
};

class QuestSelectPetUI : public TBaseUI<QuestSelectPetUI>, public QuestSelectScreenState {
 public:
  using PetTable = UITableTemplate<std::uint64_t, QuestSelectPetTableItem>;
  void OnInitUICtrl() override;
  void ShowWithQuestId(std::uint32_t _questId, std::uint32_t _npcId);
  // The pick's checks in order; sends and hides when they pass.
  void Choose(const QuestSelectPetInfo& _pick);
  PetTable* GetPetTable() const { return petItemDict.get(); }

 private:
  std::unique_ptr<PetTable> petItemDict;
};

class QuestSelectEggUI;

class QuestSelectEggGridItem : public IGridItemValue {
 public:
  explicit QuestSelectEggGridItem(QuestSelectEggUI* _screen) : screen(_screen) {}
  void Init(engine::GameObject* _parentGO) override;
  void RefreshUI(const QuestSelectPetInfo& _info);
  void Clear() override { selectPetInfo.reset(); }
  void OnClick();
  const std::optional<QuestSelectPetInfo>& GetSelectPetInfo() const { return selectPetInfo; }

 private:
  QuestSelectEggUI* screen;
  engine::ObjectRef<engine::UISprite> eggSprite;
  std::optional<QuestSelectPetInfo> selectPetInfo;
};

class QuestSelectEggUI : public TBaseUI<QuestSelectEggUI>, public QuestSelectScreenState {
 public:
  using EggGrid = UIGridTemplate<std::uint64_t, QuestSelectEggGridItem>;
  QuestSelectEggUI();
  ~QuestSelectEggUI() override;
  void OnInitUICtrl() override;
  void ShowWithQuestId(std::uint32_t _questId, std::uint32_t _npcId);
  void Choose(const QuestSelectPetInfo& _pick);
  EggGrid* GetEggGrid() const { return eggGridDict.get(); }

 private:
  std::unique_ptr<CommonBgWidget> commonBgWidget;
  std::unique_ptr<EggGrid> eggGridDict;
};

class QuestSelectRuneUI;

class QuestSelectRuneGridItem : public IGridItemValue {
 public:
  explicit QuestSelectRuneGridItem(QuestSelectRuneUI* _screen);
  ~QuestSelectRuneGridItem() override;
  void Init(engine::GameObject* _parentGO) override;
  void RefreshUI(std::uint32_t _index, const pb::MsgRuneDataInfo& _rune);
  void Clear() override;
  std::uint32_t GetIndex() const { return index; }
  RuneWidget* GetRuneWidget() const { return runeWidget.get(); }

 private:
  QuestSelectRuneUI* screen;
  std::unique_ptr<RuneWidget> runeWidget;
  std::uint32_t index = 0;
  std::optional<pb::MsgRuneDataInfo> runeDataInfo;
};

class QuestSelectRuneUI : public TBaseUI<QuestSelectRuneUI>, public QuestSelectScreenState {
 public:
  using RuneGrid = UIGridTemplate<std::uint32_t, QuestSelectRuneGridItem>;
  QuestSelectRuneUI();
  ~QuestSelectRuneUI() override;
  void OnInitUICtrl() override;
  void ShowWithQuestId(std::uint32_t _questId, std::uint32_t _npcId);
  void Choose(std::uint32_t _bagIndex);
  RuneGrid* GetRuneGrid() const { return runeGridDict.get(); }

 private:
  std::unique_ptr<CommonBgWidget> commonBgWidget;
  std::unique_ptr<RuneGrid> runeGridDict;
};
