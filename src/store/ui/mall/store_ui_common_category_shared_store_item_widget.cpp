#include "store/ui/mall/store_ui_common_category_shared_store_item_widget.h"

#include <memory>
#include <string>

#include "config/framework/reward_item.h"
#include "config/tables/store_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/world.h"
#include "engine/ui/ui_widget.h"
#include "ui/common/common_store_hosts.h"
#include "ui/common/common_store_item_module.h"
#include "ui/common/common_store_mgr.h"
#include "ui/dialog/common_ui_tool.h"

namespace {
// The guild level, from the hot-loaded guild manager, is below the goods'.
bool IsLockedForGuild(const CommonStoreItemConfig& cfg) {
  return cfg.UnlockConsortiaLevel != 0 &&
         static_cast<std::int64_t>(CommonStoreHosts::Instance().GetConsortiaLv()) < static_cast<std::int64_t>(cfg.UnlockConsortiaLevel);
}
}  // namespace

std::uint32_t StoreUICommonCategorySharedStoreItemWidget::SortValue(std::uint32_t unlockConsortiaLevel, std::uint32_t id) {
  return unlockConsortiaLevel * 100000u + id + 3000000000u;
}

void StoreUICommonCategorySharedStoreItemWidget::Init(engine::GameObject* _parentGO) {
  IStoreItemWidget::Init(_parentGO);
  if (_parentGO == nullptr) return;
  lockContainer = EngineExtends::FindChildWithPath(_parentGO, "LockContainer");
  unlockDescLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LockContainer/UnlockDescLabel");
}

void StoreUICommonCategorySharedStoreItemWidget::Clear() {
  IStoreItemWidget::Clear();
  msgStoreItem.reset();
  if (engine::GameObject* lock = lockContainer.Get()) lock->SetActive(false);
}

void StoreUICommonCategorySharedStoreItemWidget::Dispose() {
  SetVisible(false);
  if (engine::GameObject* go = parentGO.Get()) engine::DestroyImmediate(go);
  parentGO = nullptr;
}

void StoreUICommonCategorySharedStoreItemWidget::Refresh(const std::optional<pb::MsgCommonStoreItem>& _msgStoreItem) {
  Clear();
  if (!_msgStoreItem) return;
  msgStoreItem = _msgStoreItem;
  const CommonStoreItemConfig* cfg = CommonStoreItemConfigMgr::Instance().GetConfig(msgStoreItem->id());
  if (cfg == nullptr) return;
  if (IsLockedForGuild(*cfg)) {
    if (engine::UILabel* l = unlockDescLabel.Get()) l->SetText(MsgCfgTool::GetMsgCfgFormat("CommonStoreConsortiaUnLockDesc", cfg->UnlockConsortiaLevel));
    if (engine::GameObject* lock = lockContainer.Get()) lock->SetActive(true);
  }
  ICommonStoreHandler* handler = CommonStoreMgr::Instance().GetStoreHandler(static_cast<eCommonStoreDef>(cfg->StoreType));
  if (handler == nullptr) return;
  if (cfg->DayBuyCnt != 0) {
    if (engine::UILabel* title = canBuyLeftTitleLabel.Get()) title->gameObject()->SetActive(true);
    // Never below 0, so a count above the limit cannot wrap round.
    const std::uint32_t today = msgStoreItem->todaybuycnt();
    const std::uint32_t left = today >= cfg->DayBuyCnt ? 0u : cfg->DayBuyCnt - today;
    if (engine::UILabel* l = canBuyLeftLabel.Get()) l->SetText(StringFormat("{0}/{1}", left, cfg->DayBuyCnt));
  }
  if (cfg->ItemId != 0) refresh(RewardItem(eRewardItemType::eRTT_Item, cfg->ItemId, 1u, 0u), cfg->CostStorePoint);
  if (cfg->PetId != 0) refresh(RewardItem(eRewardItemType::eRTT_Pet, cfg->PetId, 1u, 0u), cfg->CostStorePoint);
  setItemValue(SortValue(cfg->UnlockConsortiaLevel, msgStoreItem->id()));
  CommonUITool::SetCurrencyType(currencyTypeSprite.Get(), handler->GetCurrencyType());
  SetButtonClicked([this] { OnClicked(); });
  SetVisible(true);
}

void StoreUICommonCategorySharedStoreItemWidget::OnClicked() {
  if (!msgStoreItem) return;
  const CommonStoreItemConfig* cfg = CommonStoreItemConfigMgr::Instance().GetConfig(msgStoreItem->id());
  if (cfg == nullptr || IsLockedForGuild(*cfg)) return;
  if (const auto& show = CommonStoreHosts::Instance().showBuyItemModule) show(std::make_shared<CommonStoreItemModule>(msgStoreItem));
}
