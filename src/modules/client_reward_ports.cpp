/*
 * Connects the reward and approach screens to the bag, maps, runes, pets and pop-ups by filling
 * callback slots in their port singletons. Slots that already hold something are left as they are,
 * so repeated calls are harmless to them; the bag's change event is instead removed and added
 * again on each call. InstallRewardPorts also runs InstallApproachPorts, which can be called
 * alone. Control later flows back through the slots: a screen or handler calls one, and the
 * callback finds its manager or UI at that moment, doing nothing when a UI instance is null.
 */
#include "modules/client_reward_ports.h"

#include <memory>
#include <vector>

#include "battle/tools/fight_tool.h"
#include "item/giftbag/gift_bag_mgr.h"
#include "item/manager/item_mgr.h"
#include "item/ui/item_press_ui.h"
#include "item/ui/select_mutil_items_ui.h"
#include "item/ui/synthesis/item_pieces_merge_ui.h"
#include "item/use/item_use_ports.h"
#include "mainui/approach/approach_ports.h"
#include "mainui/approach/gain_approach_ui.h"
#include "net/manager/net_mgr.h"
#include "pet/ui/convert/pet_new_convert_ui.h"
#include "pet/ui/learn/learn_new_skill_mgr.h"
#include "proto/pet.pb.h"
#include "proto/npc.pb.h"
#include "world/walk/auto_walk_mgr.h"
#include "mainui/reward/reward_event_handler.h"
#include "mainui/reward/reward_ports.h"
#include "mainui/reward/reward_ui.h"
#include "pet/ui/convert/pet_convert_hosts.h"
#include "pet/view/shiny_texture_tool.h"
#include "proto/readers/evolved_trail_reward.h"
#include "proto/rune.pb.h"
#include "rune/manager/rune_mgr.h"
#include "rune/ui/rune_widgets.h"
#include "world/map/map_mgr.h"

namespace {

// Item-use results wait for their turn in the main scene's open queue.
class ItemUseRewards final : public IItemUseRewardPort {
 public:
  void ShowRewardUI(const std::vector<RewardItem>& _items) override {
    // The two item-list calls in this code pass false here, while the evolve trail route passes
    // true.
    if (RewardUI* ui = RewardUI::Instance()) ui->ShowRewardUI(_items, false, nullptr);
  }
};

// Gives the bag's event an object and method to bind to, and passes the change on to whoever
// listens at ApproachPorts.
struct ItemSyncRelay {
  void OnItemSync() { ApproachPorts::Instance().OnItemSyncAction.Invoke(); }
};

// The same display as ItemUseRewards, as a plain function because the pet conversion slot takes a
// callable and not a port object.
void ShowQueued(const std::vector<RewardItem>& items) {
  if (RewardUI* ui = RewardUI::Instance()) ui->ShowRewardUI(items, false, nullptr);
}

}  // namespace

void InstallRewardPorts() {
  RewardPorts& ports = RewardPorts::Instance();
  if (!ports.showGainApproach) {
    ports.showGainApproach = [](std::uint32_t itemId) {
      if (GainApproachUI* ui = GainApproachUI::Instance()) ui->Show(itemId);
    };
  }
  // The approach slots are filled as part of the reward ports, so a caller of this function needs
  // no second call for them.
  InstallApproachPorts();
  if (!ports.createShiny) ports.createShiny = ShinyTextureTool::CreateTo;
  if (!ports.startShiny) ports.startShiny = ShinyTextureTool::StartShiny;
  if (!ports.stopShiny) ports.stopShiny = ShinyTextureTool::StopShiny;
  // The long press of a reward icon explains it in the press pop-up, beside the icon.
  if (!ports.showItemPress) {
    ports.showItemPress = [](const RewardItem& item, engine::Vector3 at, std::int32_t width) {
      ItemPressUI* ui = ItemPressUI::Instance();
      if (ui == nullptr) return;
      // The content goes in first and the position follows only if that left the pop-up visible,
      // so a reward that shows nothing is not placed.
      ui->ShowRewardItem(item);
      if (ui->IsVisible()) ui->SetPoition(at, width);
    };
  }
  if (!ports.hideItemPress) {
    ports.hideItemPress = [] {
      // A pop-up that is already hidden is left alone, so hiding twice has no further effect.
      if (ItemPressUI* ui = ItemPressUI::Instance(); ui != nullptr && ui->IsVisible()) ui->SetVisible(false, false);
    };
  }

  // A reward's rune shows on its button as the rune tab shows it: the rarity background.
  if (!ports.showRune) {
    ports.showRune = [](engine::GameObject* runeButton, const pb::MsgRuneDataInfo* rune) {
      if (runeButton == nullptr) return;
      // The view is built and bound anew for each call, so nothing is kept about the button
      // between calls and any button may be passed.
      RuneView view;
      view.Bind(runeButton);
      if (rune != nullptr) {
        view.Show(*rune);
      } else {
        // A null rune is a valid request: it wipes what an earlier reward left on a reused button.
        view.Clear();
      }
    };
  }

  ItemUsePorts& itemUse = ItemUsePorts::Instance();
  // The port is held by shared pointer, so it lives as long as the slot or another holder keeps
  // it.
  if (itemUse.rewards == nullptr) itemUse.rewards = std::make_shared<ItemUseRewards>();
  PetConvertHosts& convert = PetConvertHosts::Instance();
  if (!convert.showRewards) convert.showRewards = ShowQueued;

  EvolvedTrailRewardRoute& trail = EvolvedTrailRewardRoute::Instance();
  if (!trail.onEvolveTrailAutoFightResAction) {
    trail.onEvolveTrailAutoFightResAction = [](const EvolvedTrailAutoFightReward& reward) {
      // This route hands over runes beside the items, in one call, so both appear in the same
      // reward display.
      if (RewardUI* ui = RewardUI::Instance()) ui->ShowRewardUI(reward.items, reward.runes, true, nullptr);
    };
  }

  RewardEventRoutes& routes = RewardEventRoutes::Instance();
  if (!routes.mapRwd) {
    // Each route is a pair, first subscribe and then unsubscribe. Both must name the same handler
    // and method, or the Remove would not match the Add.
    routes.mapRwd = {[](RewardEventHandler& h) { MapMgr::Instance().OnGetRwdAction.Add(&h, &RewardEventHandler::OnGetMapRwdAction); },
                     [](RewardEventHandler& h) { MapMgr::Instance().OnGetRwdAction.Remove(&h, &RewardEventHandler::OnGetMapRwdAction); }};
  }
  if (!routes.runeConvert) {
    routes.runeConvert = {
        [](RewardEventHandler& h) { RuneMgr::Instance().OnRuneConvertResAction.Add(&h, &RewardEventHandler::OnRuneConvertResAction); },
        [](RewardEventHandler& h) { RuneMgr::Instance().OnRuneConvertResAction.Remove(&h, &RewardEventHandler::OnRuneConvertResAction); }};
  }
  if (!routes.diamondBuyGiftBag) {
    routes.diamondBuyGiftBag = {
        [](RewardEventHandler& h) { GiftBagMgr::Instance().OnDiamondBuyGiftBagAction.Add(&h, &RewardEventHandler::OnDiamondBuyGiftBagAction); },
        [](RewardEventHandler& h) {
          GiftBagMgr::Instance().OnDiamondBuyGiftBagAction.Remove(&h, &RewardEventHandler::OnDiamondBuyGiftBagAction);
        }};
  }
  if (!routes.learnNewSkill) {
    routes.learnNewSkill = [](const google::protobuf::RepeatedPtrField<pb::MsgPetAddExpTotalInfo>& infos) {
      std::vector<LearnNewSkillPetInfo> pets = FightTool::HandleLearnNewSkill(infos);
      // The screen opens only when at least one pet has a new skill; experience gains without one
      // end here.
      if (!pets.empty()) LearnNewSkillMgr::Instance().NewLearnSkill(pets, nullptr);
    };
  }
}

void InstallApproachPorts() {
  ApproachPorts& ports = ApproachPorts::Instance();
  // The count is read from the bag at each call, so the answer follows the bag and not the moment
  // of installation.
  if (!ports.itemNumber) ports.itemNumber = [](std::uint32_t id) { return ItemMgr::Instance().GetItemNumber(id); };
  // The bag's change event reaches the screen and the material slots; added again after a reset
  // of the managers, never twice.
  static ItemSyncRelay relay;
  // The relay is static, so its address is the same on each call and this Remove finds the earlier
  // subscription. Without it, a second call would make one bag change notify the listeners twice.
  ItemMgr::Instance().OnItemSyncAction.Remove(&relay, &ItemSyncRelay::OnItemSync);
  ItemMgr::Instance().OnItemSyncAction.Add(&relay, &ItemSyncRelay::OnItemSync);
  if (!ports.isSceneOpen) {
    // The sign is tested before the cast, since -1 would turn into 4294967295 and be looked up as
    // a scene id. A negative scene counts as not open.
    ports.isSceneOpen = [](std::int32_t scene) { return scene >= 0 && MapMgr::Instance().IsOpenBySceneId(static_cast<std::uint32_t>(scene)); };
  }
  if (!ports.walkToScenePos) ports.walkToScenePos = [](std::uint32_t pos) { AutoWalkMgr::Instance().WalkToScenePosCfg(pos, nullptr); };
  if (!ports.showItemPiecesMerge) {
    ports.showItemPiecesMerge = [](std::uint32_t itemId) {
      if (ItemPiecesMergeUI* ui = ItemPiecesMergeUI::Instance()) ui->Show(itemId);
    };
  }
  if (!ports.showSelectMutilItems) {
    ports.showSelectMutilItems = [](const ItemConfig& giftBag, std::uint32_t wantedItemId) {
      // The wanted item goes along with the gift bag's row, so the selection screen knows which of
      // its contents was asked for.
      if (SelectMutilItemsUI* ui = SelectMutilItemsUI::Instance()) ui->ShowUI(giftBag, wantedItemId);
    };
  }
  if (!ports.showPetConvert) {
    ports.showPetConvert = [](std::uint32_t itemId) {
      if (PetNewConvertUI* ui = PetNewConvertUI::Instance()) ui->Show(itemId);
    };
  }
}
