#pragma once
// One quest row of the seven-day window: the row's rewards, its description and progress, and one
// of go, get and the taken mark. A row without a pushed state, or without a target, is left as it
// was and not shown. The get button is bound to the claim's answer; the claim goes out only when
// the local state allows it. Main thread.
#include <memory>
#include <vector>

#include "activity/daily/open_serv_aty_go_button_handle.h"
#include "engine/core/object.h"
#include "ui/widgets/list_item_value.h"

namespace engine {
class GameObject;
class UIButton;
class UIGrid;
class UILabel;
}  // namespace engine
class OpenServAtyRewardConfig;
class RewardItemWidget;

class OpenServAtyInfoGridItem : public IGridItemValue {
 public:
  OpenServAtyInfoGridItem();
  explicit OpenServAtyInfoGridItem(engine::GameObject* _parentGO);
  ~OpenServAtyInfoGridItem() override;

  void Init(engine::GameObject* _parentGO) override;
  void Refresh(const OpenServAtyRewardConfig* cfg);
  void OnGoClick();
  void OnGetRwdClick();

  const OpenServAtyRewardConfig* GetConfig() const { return atyRwdCfg; }
  const std::vector<std::unique_ptr<RewardItemWidget>>& GetRewardWidgets() const { return rewardItemList; }

 private:
  engine::ObjectRef<engine::GameObject> rwdItemTemplate;
  engine::ObjectRef<engine::UIGrid> itemGrid;
  std::vector<std::unique_ptr<RewardItemWidget>> rewardItemList;
  engine::ObjectRef<engine::UILabel> descLabel;
  engine::ObjectRef<engine::UILabel> progressLabel;
  engine::ObjectRef<engine::UIButton> goButton;
  engine::ObjectRef<engine::UIButton> getRwdButton;
  engine::ObjectRef<engine::GameObject> hadGetRwdSprite;
  const OpenServAtyRewardConfig* atyRwdCfg = nullptr;
  OpenServAtyGoButtonHandle goButtonHandle;
};
