#include "tools/localserver/core/mainui/common_reward_feature.h"

#include <optional>

#include "config/framework/reward_item.h"
#include "config/tables/store_config.h"
#include "engine/log/log.h"
#include "proto/common_reward.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/rune/rune_feature.h"
#include "tools/localserver/core/store/currency_feature.h"
#include "tools/localserver/core/server/server_context.h"

void SendCommonReward(ServerContext& ctx, Session& session, std::uint32_t showType, const std::vector<RewardItem>& rewards) {
  pb::MsgCommonRewardInfoSync sync;
  sync.set_showtype(showType);
  for (const RewardItem& r : rewards) {
    switch (r.rwdType) {
      case eRewardItemType::eRTT_Rune:
      case eRewardItemType::eRTT_RuneId: {
        const std::uint32_t row = r.rwdType == eRewardItemType::eRTT_Rune ? r.param1 : r.id;
        if (auto rune = ServerRunes::RowRune(ctx, row)) {
          *sync.add_runedatainfo() = std::move(*rune);
        } else {
          ELOG_WARN("localserver: common reward names rune row {}, which the rune table lacks; left out", row);
        }
        break;
      }
      case eRewardItemType::eRTT_Gold:
      case eRewardItemType::eRTT_Diamond: {
        pb::MsgCurrencyNumberInfo& c = *sync.add_currencyinfo();
        c.set_currency(static_cast<std::uint32_t>(r.rwdType == eRewardItemType::eRTT_Gold ? eCurrencyType::eCT_Gold
                                                                                           : eCurrencyType::eCT_Diamond));
        c.set_cynumber(r.number);
        break;
      }
      case eRewardItemType::eRTT_Item: {
        pb::MsgItemNumberInfo& i = *sync.add_numberinfo();
        i.set_itemid(r.id);
        i.set_itemnumber(r.number);
        break;
      }
      case eRewardItemType::eRTT_Pet: {
        pb::MsgCommonPetInfo& p = *sync.add_petinfo();
        p.set_petid(r.id);
        p.set_isshiny(r.param1 != 0);
        break;
      }
      case eRewardItemType::eRTT_PetItem:
        // One pet item per push: the record has a single field for it.
        if (sync.petitemid() != 0) {
          ELOG_WARN("localserver: common reward holds a second pet item {}; left out", r.id);
        } else {
          sync.set_petitemid(r.id);
        }
        break;
      default:
        // Every other currency (arena points and the rest) is a currency entry as gold is.
        if (const std::optional<eCurrencyType> currency = CurrencyOfReward(r.rwdType)) {
          pb::MsgCurrencyNumberInfo& c = *sync.add_currencyinfo();
          c.set_currency(static_cast<std::uint32_t>(*currency));
          c.set_cynumber(r.number);
          break;
        }
        ELOG_WARN("localserver: common reward of kind {} has no field; left out", static_cast<int>(r.rwdType));
    }
  }
  session.Send(MSG_COMMONREWARD_INFO_SYNC, sync);
  ELOG_INFO("localserver: role {} common reward: {} records, show type {}", session.roleDbid, rewards.size(), showType);
}

void RegisterCommonRewardFeature(ServerContext& ctx, ServerCurrency& currency) {
  const std::uint32_t gold = ctx.options.entryGiftGold;
  if (gold == 0) return;
  ctx.onEnterWorld.push_back([&ctx, &currency, gold](Session& session) {
    if (!currency.Change(session.roleDbid, {{static_cast<std::uint32_t>(eCurrencyType::eCT_Gold), static_cast<std::int64_t>(gold)}},
                         "entry gift", &session)) {
      return;
    }
    SendCommonReward(ctx, session, 2, {RewardItem(eRewardItemType::eRTT_Gold, 0u, gold, 0u)});
  });
}
