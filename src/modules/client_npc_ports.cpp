/*
 * Connects the NPC objects, talks, stores and previews to the hooks that other layers call. Most
 * hooks are filled only while still empty, so whatever was installed earlier stays in place. Two
 * steps run on every call instead: the talk starter is set again, and the purchase relay is taken
 * off its event and put back. The lambdas look up their managers and screens when they run, not at
 * install time, so a screen that does not exist yet is simply passed over until it does.
 */
#include "modules/client_npc_ports.h"

#include <memory>

#include "item/stylish/npc_stylish_store_ui.h"
#include "item/stylish/stylish_ui_tool.h"
#include "mainui/approach/approach_ports.h"
#include "mainui/hud/icons/main_icon_ports.h"
#include "npc/manager/npc_mgr.h"
#include "npc/object/npc_exclamation_mark_widget.h"
#include "npc/object/npc_model_preview.h"
#include "npc/object/npc_scene_object.h"
#include "npc/store/npc_hair_store_ui.h"
#include "npc/store/npc_store_talk_mgr.h"
#include "npc/store/npc_store_ui.h"
#include "npc/talk/npc_btn_handlers.h"
#include "npc/talk/npc_talk_content_tool.h"
#include "npc/talk/npc_talk_mgr.h"
#include "npc/talk/npc_talk_ui.h"
#include "ui/ui_framework_hooks.h"
#include "world/objects/scene_object_factory.h"
#include "world/preview/model_preview_mgr.h"
#include "world/walk/npc_in_the_way_hosts.h"

namespace {

// Holds no state and exists to give the event an object and a method to call. The answer's content
// is dropped here: the store screen is only told that an answer came, and without a screen nothing
// happens.
struct StylishBuyRelay {
  void On(const pb::MsgNpcStylishStoreBuyRes&) {
    if (NpcStylishStoreUI* ui = NpcStylishStoreUI::Instance()) ui->OnNpcStylishBuyResAction();
  }
};

}  // namespace

void InstallNpcPorts() {
  SceneObjectFactory& objects = SceneObjectFactory::Instance();
  if (!objects.npc) {
    objects.npc = [](std::uint32_t id, std::shared_ptr<const NpcConfig> row, engine::Vector3 pos) -> std::unique_ptr<NpcObject> {
      return std::make_unique<NpcSceneObject>(id, std::move(row), pos);
    };
  }
  NpcInTheWayHosts& way = NpcInTheWayHosts::Instance();
  if (!way.showMark) {
    // The check's own mark, kept for the run.
    way.showMark = [](engine::GameObject* head, std::function<void()> done) {
      // The static is built on the first call and reused by later ones, so a new request reaches
      // the same mark with a new head and a new callback.
      static NpcExclamationMarkWidget mark;
      mark.Show(head, std::move(done));
    };
  }
  if (!way.talk) {
    way.talk = [](NpcObject& npc, const std::vector<std::string>& lines, std::function<void()> done) {
      NpcTalkUI* ui = NpcTalkUI::Instance();
      if (ui == nullptr) {
        // Without a talk screen the callback runs at once, so a caller waiting for the talk to end
        // still goes on. It is tested first because calling an empty std::function throws.
        if (done) done();
        return;
      }
      ui->Talk(&npc, lines, std::move(done));
    };
  }
  UIFrameworkHooks& framework = UIFrameworkHooks::Instance();
  if (!framework.filterTalkLine) framework.filterTalkLine = &NpcTalkContentTool::TalkContentFilter;
  // A tap's walk ends in the talk manager, and so does the main screen's NPC button.
  NpcMgr::Instance().SetTalkStarter(&NpcTalkMgr::Instance());
  MainIconHosts& icons = MainIconHosts::Instance();
  if (!icons.talkToNpc) {
    icons.talkToNpc = [](SceneObject* object) {
      // The cast gives null for a null object or one that is not an NPC, and the tap is then
      // ignored.
      if (auto* npc = dynamic_cast<NpcObject*>(object)) NpcTalkMgr::Instance().TalkToNpc(*npc, true);
    };
  }
  ModelPreviewMgr& previews = ModelPreviewMgr::Instance();
  if (!previews.HasPreviewClass(ePMT_Npc)) {
    previews.SetPreviewClass(ePMT_Npc, [](engine::GameObject* root) { return std::make_unique<NpcModelPreview>(root); });
  }
  if (!previews.HasPreviewClass(ePMT_NpcUpper)) {
    previews.SetPreviewClass(ePMT_NpcUpper, [](engine::GameObject* root) { return std::make_unique<NpcUpperModelPreview>(root); });
  }
  // The NPC stores: the talk's store buttons and the item sources open them by the NPC's table id.
  const auto showItemStore = [](std::uint32_t npc) {
    if (NpcStoreUI* ui = NpcStoreUI::Instance()) ui->ShowUI(npc);
  };
  NpcStoreScreenHosts& stores = NpcStoreScreenHosts::Instance();
  if (!stores.showItemStore) stores.showItemStore = showItemStore;
  if (!stores.showHairStore) {
    stores.showHairStore = [](std::uint32_t npc) {
      if (NpcHairStoreUI* ui = NpcHairStoreUI::Instance()) ui->ShowUI(npc);
    };
  }
  ApproachPorts& approach = ApproachPorts::Instance();
  // The same lambda serves the store screens and the approach screen, so both open the item store
  // in the same way.
  if (!approach.showNpcStore) approach.showNpcStore = showItemStore;
  StylishUnlockPorts& unlock = StylishUnlockPorts::Instance();
  if (!unlock.isNpcTalked) {
    unlock.isNpcTalked = [](std::uint32_t npc) { return NpcStoreTalkMgr::Instance().IsNpcTalked(pb::eNSTT_Stylish, npc); };
  }
  // The fashion store lies below the NPC manager: its purchase answer is relayed to it.
  static StylishBuyRelay relay;
  // Remove comes before Add so that repeated installs do not stack registrations. This works
  // because the relay is static: its address is the same on every call, and it outlives this
  // function while the event still points to it.
  NpcMgr::Instance().OnNpcStylishBuyResAction.Remove(&relay, &StylishBuyRelay::On);
  NpcMgr::Instance().OnNpcStylishBuyResAction.Add(&relay, &StylishBuyRelay::On);
}
