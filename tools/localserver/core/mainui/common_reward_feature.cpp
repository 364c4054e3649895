/*
 * Builds the common reward push from a list of rewards, and pays a daily gift of gold to a role
 * that enters the world. Registration reads the gift's size once and, unless it is zero, adds the
 * table of paid days and an entry hook. The hook compares the role's stored day with today, grants
 * the gift, marks the day and commits, and then passes the same reward list to the push builder.
 * The builder only announces and grants nothing itself.
 */
#include "tools/localserver/core/mainui/common_reward_feature.h"

#include <optional>

#include "config/framework/reward_item.h"
#include "config/tables/store_config.h"
#include "engine/log/log.h"
#include "proto/common_reward.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/rune/rune_feature.h"
#include "tools/localserver/core/store/currency_feature.h"
#include "tools/localserver/core/server/server_context.h"

// Sorts each reward by its kind into the record of the push that can hold it. A reward that finds
// no place is logged and left out, and the rest still go. The push is sent even when no record was
// added.
void SendCommonReward(ServerContext& ctx, Session& session, std::uint32_t showType, const std::vector<RewardItem>& rewards) {
  pb::MsgCommonRewardInfoSync sync;
  sync.set_showtype(showType);
  for (const RewardItem& r : rewards) {
    switch (r.rwdType) {
      case eRewardItemType::eRTT_Rune:
      case eRewardItemType::eRTT_RuneId: {
        // The two rune kinds keep the table row in different fields: eRTT_Rune in param1,
        // eRTT_RuneId in id.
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
          // Zero stands for "not set yet", so the first pet item stays and a later one is dropped.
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
          // Leaves the switch, so the warning below is reached only by a kind that maps to no
          // currency.
          break;
        }
        ELOG_WARN("localserver: common reward of kind {} has no field; left out", static_cast<int>(r.rwdType));
    }
  }
  session.Send(MSG_COMMONREWARD_INFO_SYNC, sync);
  // The count is of the rewards passed in, those left out included.
  ELOG_INFO("localserver: role {} common reward: {} records, show type {}", session.roleDbid, rewards.size(), showType);
}

void RegisterCommonRewardFeature(ServerContext& ctx, RewardGrants& grants) {
  const std::uint32_t gold = ctx.options.entryGiftGold;
  // With no gift there is neither table nor hook, so entering the world costs nothing extra.
  if (gold == 0) return;
  // The server day each role last had the gift: one a day, however often it enters.
  ctx.db.AddMigration("entry_gift", 1,
                      "CREATE TABLE IF NOT EXISTS entry_gift (role INTEGER PRIMARY KEY, day INTEGER NOT NULL);");
  // The hook outlives this call: ctx and grants are held by reference and must live as long as it
  // does, while gold is a copy.
  ctx.onEnterWorld.push_back([&ctx, &grants, gold](Session& session) {
    const std::uint64_t role = session.roleDbid;
    const std::int64_t today = ctx.Today();
    const std::vector<RewardItem> gift{RewardItem(eRewardItemType::eRTT_Gold, 0u, gold, 0u)};
    {
      // Commit is reached only after the grant was accepted and the day marked.
      ServerDb::Transaction tx(ctx.db);
      std::optional<std::int64_t> paid;
      {
        // The inner scope ends this read before the grant and the insert use the database.
        ServerDb::Stmt last(ctx.db, "SELECT day FROM entry_gift WHERE role = ?");
        last.Bind(1, static_cast<std::int64_t>(role));
        if (last.Step()) paid = last.Int(0);
      }
      // No row means the role was never paid. With day 10 stored, entries on day 10 are refused,
      // as on day 9 should the clock go back; day 11 pays again.
      if (paid && *paid >= today) return;
      if (const auto refusal = grants.GrantRewards(role, gift, "entry gift", &session)) {
        ELOG_WARN("localserver: role {} entry gift refused: {}", role, *refusal);
        // The day is not marked on a refusal, so the role's next entry tries again.
        return;
      }
      // The role is the primary key, so a later gift overwrites the day in the role's single row.
      ServerDb::Stmt mark(ctx.db, "INSERT INTO entry_gift (role, day) VALUES (?, ?) ON CONFLICT(role) DO UPDATE SET day = excluded.day");
      mark.Bind(1, static_cast<std::int64_t>(role)).Bind(2, today);
      mark.Run();
      tx.Commit();
    }
    // Runs after the commit, so a gift that was refused or already paid is not announced.
    SendCommonReward(ctx, session, 2, gift);
  });
}
