/*
 * Runs the hatch, egg and fossil NPC talks through their handlers without a scene NPC. Install
 * points the HatchTalkHosts callbacks at this object, so spoken lines collect in said and an
 * opened answer screen is only recorded in screen. Talk then offers a talk result with one
 * function flag to the handlers, and Answer closes the recorded screen and does what the chosen
 * word stands for: opening a pet screen, sending a request or adding a line. Install has to run
 * before Talk, or the handlers' lines and screens don't arrive here.
 */
#include "pet/growth/hatch/hatch_talk_stand_in.h"

#include "config/tables/item_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "net/manager/net_mgr.h"
#include "pet/growth/hatch/hatch_pet_ui.h"
#include "pet/growth/hatch/hatch_select_pet_ui.h"
#include "pet/growth/hatch/hatch_talk_hosts.h"
#include "pet/growth/hatch/pet_hatch_mgr.h"
#include "proto/hatch.pb.h"
#include "proto/msg_types.h"
#include "world/objects/npc_object.h"

namespace {

// An id no scene object takes.
constexpr std::uint32_t kStandInNpcId = 0xFFFFFF00u;

}  // namespace

HatchTalkStandIn::HatchTalkStandIn() : talks{&hatchTalk, &eggTalk, &fossilTalk} {}

HatchTalkStandIn::~HatchTalkStandIn() = default;

void HatchTalkStandIn::Install() {
  // On a repeated Install this releases the handlers before they are initialised again; on the
  // first one it returns at once.
  Uninstall();
  installed = true;
  current = this;
  HatchTalkHosts& hosts = HatchTalkHosts::Instance();
  hosts.talk = [this](NpcObject*, const std::vector<std::string>& lines, std::function<void()> done) {
    said.insert(said.end(), lines.begin(), lines.end());
    // The callback runs inside the call, so a screen it opens is already recorded when the talk
    // returns.
    if (done) done();
  };
  hosts.openHatchMenu = [this](NpcObject*) { screen = Screen::HatchMenu; };
  hosts.openEggMenu = [this](NpcObject*) { screen = Screen::EggMenu; };
  hosts.openFossilScreen = [this](NpcObject*, const ItemConfig& item) {
    screen = Screen::Fossil;
    fossilItemId = item.ID;
  };
  for (ISpecificNpcTalk* talk : talks) talk->Init();
}

void HatchTalkStandIn::Uninstall() {
  if (!installed) return;
  installed = false;
  // A later Install on another object may have replaced current, which then has to stay.
  if (current == this) current = nullptr;
  if (PetHatchMgr::HasInstance()) {
    for (ISpecificNpcTalk* talk : talks) talk->Release();
  }
  if (HatchTalkHosts::HasInstance()) {
    HatchTalkHosts& hosts = HatchTalkHosts::Instance();
    hosts.talk = nullptr;
    hosts.openHatchMenu = nullptr;
    hosts.openEggMenu = nullptr;
    hosts.openFossilScreen = nullptr;
  }
}

bool HatchTalkStandIn::Talk(const std::string& _function) {
  // An unknown word gives 0 and is refused below, before the open screen is touched.
  const std::uint32_t flag = _function == "hatch" ? eNSF_Hatch : _function == "egg" ? eNSF_Egg : _function == "fossil" ? eNSF_NpcFossil : 0u;
  if (flag == 0) return false;
  if (!npc) npc = std::make_unique<NpcObject>(kStandInNpcId, nullptr);
  screen = Screen::None;
  pb::MsgNpcTalkRes res;
  res.set_npcid(kStandInNpcId);
  res.add_sysflag(flag);
  for (ISpecificNpcTalk* talk : talks) {
    if (talk->CheckIsSpecficNpc(npc.get(), res)) {
      talk->HandleNpc(npc.get());
      break;
    }
  }
  // True means the word was known, not that a handler took the talk.
  return true;
}

// An empty result means the answer was accepted, and text is the refusal. With the fossil screen
// open, "yes" matches none of the branches, so the refusal comes back and the screen stays open.
std::optional<std::string> HatchTalkStandIn::Answer(const std::string& _word) {
  const Screen open = screen;
  if (open == Screen::HatchMenu && (_word == "give" || _word == "get" || _word == "cancel")) {
    screen = Screen::None;
    if (_word == "give") {
      if (HatchSelectPetUI* ui = HatchSelectPetUI::Instance()) ui->ShowUI();
    } else if (_word == "get") {
      if (HatchPetUI* ui = HatchPetUI::Instance()) ui->ShowUI();
    }
    return std::nullopt;
  }
  if (open == Screen::EggMenu && (_word == "yes" || _word == "no")) {
    screen = Screen::None;
    if (_word == "yes") NetMgr::Instance().SendMsg(MSG_HATCHPET_GET_HATCHEGG_REQ, pb::MsgHatchPetGetHatchEggReq());
    return std::nullopt;
  }
  if (open == Screen::Fossil && (_word == "give" || _word == "cancel")) {
    screen = Screen::None;
    if (_word == "give") {
      pb::MsgNpcSelectCommandReq req;
      req.set_npcid(kStandInNpcId);
      req.set_commandtype(eNCT_GiveNpcItem);
      req.set_param1(fossilItemId);
      req.set_param2(0);
      NetMgr::Instance().SendMsg(MSG_NPC_SELECT_COMMAND_REQ, req);
    } else {
      said.push_back(MsgCfgTool::GetMsgByMsgId("FossileNpcTalk3"));
    }
    return std::nullopt;
  }
  return std::string(open == Screen::None ? "no talk screen is open" : "the open talk screen has no answer '" + _word + "'");
}

std::vector<std::string> HatchTalkStandIn::TakeSaid() {
  std::vector<std::string> lines;
  // Swapping with an empty list hands out each line once.
  lines.swap(said);
  return lines;
}
