/*
 * Fills a goods cell from a store entry and the config row with the same id, and turns a tap into
 * a buy dialog. Refresh clears the cell first and shows it last, so an unknown id or a store
 * without a handler returns before the call that shows it. The guild lock is worked out anew on a
 * tap, so it follows the guild level of that moment.
 */
#include "ui/common/common_store_goods_widget.h"

#include <memory>

#include "config/framework/reward_item.h"
#include "config/tables/store_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/world.h"
#include "engine/ui/ui_widget.h"
#include "ui/common/common_store_hosts.h"
#include "ui/common/common_store_item_module.h"
#include "ui/common/common_store_mgr.h"
#include "ui/dialog/common_ui_tool.h"

namespace {
// The guild level, from the hot-loaded guild manager, is below the goods'.
bool IsGoodsLockedForGuild(const CommonStoreItemConfig& cfg) {
  // Level 0 in the config means no lock; with level 3, a guild of level 2 is locked out and one of
  // level 3 is not. An empty host slot counts as guild level 0. Both sides are widened so that
  // signed and unsigned levels compare by value.
  return cfg.UnlockConsortiaLevel != 0 &&
         static_cast<std::int64_t>(CommonStoreHosts::Instance().GetConsortiaLv()) < static_cast<std::int64_t>(cfg.UnlockConsortiaLevel);
}
}  // namespace

void CommonStoreGoodsWidget::Init(engine::GameObject* _parentGO) {
  IStoreItemWidget::Init(_parentGO);
  if (_parentGO == nullptr) return;
  lockContainer = EngineExtends::FindChildWithPath(_parentGO, "LockContainer");
  unlockDescLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LockContainer/UnlockDescLabel");
}

void CommonStoreGoodsWidget::Clear() {
  IStoreItemWidget::Clear();
  msgStoreItem.reset();
  if (engine::GameObject* lock = lockContainer.Get()) lock->SetActive(false);
}

void CommonStoreGoodsWidget::Dispose() {
  SetVisible(false);
  if (engine::GameObject* go = parentGO.Get()) engine::DestroyImmediate(go);
  parentGO = nullptr;
}

void CommonStoreGoodsWidget::Refresh(const std::optional<pb::MsgCommonStoreItem>& _msgStoreItem) {
  Clear();
  if (!_msgStoreItem) return;
  msgStoreItem = _msgStoreItem;
  const CommonStoreItemConfig* cfg = CommonStoreItemConfigMgr::Instance().GetConfig(msgStoreItem->id());
  if (cfg == nullptr) return;
  const bool locked = IsGoodsLockedForGuild(*cfg);
  if (locked) {
    if (engine::UILabel* l = unlockDescLabel.Get()) l->SetText(MsgCfgTool::GetMsgCfgFormat("CommonStoreConsortiaUnLockDesc", cfg->UnlockConsortiaLevel));
    if (engine::GameObject* lock = lockContainer.Get()) lock->SetActive(true);
  }
  ICommonStoreHandler* handler = CommonStoreMgr::Instance().GetStoreHandler(static_cast<eCommonStoreDef>(cfg->StoreType));
  if (handler == nullptr) return;
  // A daily limit of 0 means no limit, so the limit line is left as Clear put it.
  if (cfg->DayBuyCnt != 0) {
    if (engine::UILabel* title = canBuyLeftTitleLabel.Get()) title->gameObject()->SetActive(true);
    if (engine::UILabel* l = canBuyLeftLabel.Get()) l->SetText(BuyLimitText(msgStoreItem->todaybuycnt(), cfg->DayBuyCnt));
  }
  if (cfg->ItemId != 0) refresh(RewardItem(eRewardItemType::eRTT_Item, cfg->ItemId, 1u, 0u), cfg->CostStorePoint);
  if (cfg->PetId != 0) refresh(RewardItem(eRewardItemType::eRTT_Pet, cfg->PetId, 1u, 0u), cfg->CostStorePoint);
  if (const std::optional<std::uint32_t> value = CellValue(*cfg, locked)) setItemValue(*value);
  CommonUITool::SetCurrencyType(currencyTypeSprite.Get(), handler->GetCurrencyType());
  // The callback holds a bare this, so the widget must outlive the button's use of it.
  SetButtonClicked([this] { OnClicked(); });
  SetVisible(true);
}

void CommonStoreGoodsWidget::OnClicked() {
  if (!msgStoreItem) return;
  const CommonStoreItemConfig* cfg = CommonStoreItemConfigMgr::Instance().GetConfig(msgStoreItem->id());
  if (cfg == nullptr || IsGoodsLockedForGuild(*cfg)) return;
  // The module takes its own copy of the entry, so a later Refresh of this cell does not change
  // the good in an open dialog.
  if (const auto& show = CommonStoreHosts::Instance().showBuyItemModule) show(std::make_shared<CommonStoreItemModule>(msgStoreItem));
}
