/*
 * Sends the level-up, break-through and item switch requests of pet training and turns the
 * server's answers into events. Requests go out with the caller's values unchecked, and no answer
 * is stored here. The exchange request is sent by the pet store; only its answer arrives here.
 * Init binds the four answer handlers to the network manager, and Release must unbind the same
 * four.
 */
#include "pet/manager/pet_train_mgr.h"

#include <array>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "pet/pet_define.h"
#include "proto/msg_types.h"
#include "proto/pet_growth.pb.h"
#include "proto/pet_train.pb.h"

namespace {

// Quality colours of degrees 1 to 6.
constexpr std::array<const char*, 6> kDegreeColours = {"[FFFFFFFF]{0}[-]", "[31E3A7FF]{0}[-]", "[33B5FFFF]{0}[-]",
                                                      "[F660FFFF]{0}[-]", "[FF8C4DFF]{0}[-]", "[FF5E5FFF]{0}[-]"};

// The enum's own number goes on the wire, so renumbering the enum would change what the server is
// told.
pb::MsgPetPosInfo Pos(ePetContainerType _ePCT, std::uint32_t _petIndex) {
  pb::MsgPetPosInfo pos;
  pos.set_container(static_cast<std::uint32_t>(_ePCT));
  pos.set_posindex(_petIndex);
  return pos;
}

// Shared path of the four answer handlers: without a listener, with unreadable data or when the
// done test fails, it ends without an event. Listeners get a reference to a message that lives
// only for this call, so they must copy what they want to keep.
template <class Msg>
void Raise(const Event<const Msg&>& event, NetMsgData data, const char* what, bool (*done)(const Msg&) = nullptr) {
  // Parsed only for a listener: an answer while no screen listens changes nothing.
  if (!event.HasSubscribers()) return;
  const auto msg = ParseOrLog<Msg>(data, "pet training", what);
  if (msg && (done == nullptr || done(*msg))) event.Invoke(*msg);
}

// The server answers a refusal naming no pet (place 0, no container) or a switch of none: nothing
// changed, so nothing is shown.
template <class Msg>
bool NamesPet(const Msg& msg) {
  return msg.srcpetposinfo().container() != ePCT_NoneContainer;
}
bool SwitchedSome(const pb::MsgPetTrainItemChangeRes& msg) { return msg.number() != 0; }

}  // namespace

void PetTrainMgr::Init() {
  HOTFIX_VOID(PetTrainMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_PETTRAIN_UPLV_RES, this, &PetTrainMgr::OnUpLvRes);
  net.RegMsgAction(MSG_PETTRAIN_BREAK_RES, this, &PetTrainMgr::OnBreakRes);
  net.RegMsgAction(MSG_PETTRAIN_ITEMCHANGE_RES, this, &PetTrainMgr::OnItemChangeRes);
  net.RegMsgAction(MSG_PETTRAIN_PETEXCHANGEITEM_RES, this, &PetTrainMgr::OnPetExchangeItemRes);
}

void PetTrainMgr::Release() {
  HOTFIX_VOID(PetTrainMgr, Release);
  // With the network manager already gone there is nothing left to unregister from.
  if (!NetMgr::HasInstance()) return;
  NetMgr& net = NetMgr::Instance();
  net.UnRegMsgAction(MSG_PETTRAIN_UPLV_RES, this, &PetTrainMgr::OnUpLvRes);
  net.UnRegMsgAction(MSG_PETTRAIN_BREAK_RES, this, &PetTrainMgr::OnBreakRes);
  net.UnRegMsgAction(MSG_PETTRAIN_ITEMCHANGE_RES, this, &PetTrainMgr::OnItemChangeRes);
  net.UnRegMsgAction(MSG_PETTRAIN_PETEXCHANGEITEM_RES, this, &PetTrainMgr::OnPetExchangeItemRes);
}

void PetTrainMgr::UpLv(ePetContainerType _ePCT, std::uint32_t _petIndex, std::uint32_t _attrType, std::uint32_t _itemId,
                       std::uint32_t _count) {
  HOTFIX_VOID(PetTrainMgr, UpLv, _ePCT, _petIndex, _attrType, _itemId, _count);
  pb::MsgPetTrainUpLvReq req;
  *req.mutable_srcpetposinfo() = Pos(_ePCT, _petIndex);
  req.set_attrtype(_attrType);
  // The message can list several items, but a call fills one entry, so using two kinds of item
  // takes two calls.
  pb::MsgPetUpLvItemInfo* item = req.add_useiteminfo();
  item->set_itemid(_itemId);
  item->set_usenumber(_count);
  NetMgr::Instance().SendMsg(MSG_PETTRAIN_UPLV_REQ, req);
}

void PetTrainMgr::Break(ePetContainerType _ePCT, std::uint32_t _petIndex) {
  HOTFIX_VOID(PetTrainMgr, Break, _ePCT, _petIndex);
  pb::MsgPetTrainBreakReq req;
  *req.mutable_srcpetposinfo() = Pos(_ePCT, _petIndex);
  NetMgr::Instance().SendMsg(MSG_PETTRAIN_BREAK_REQ, req);
}

void PetTrainMgr::ConvertSandbag(std::uint32_t _srcItemId, std::uint32_t _targetItemId, std::uint32_t _count) {
  HOTFIX_VOID(PetTrainMgr, ConvertSandbag, _srcItemId, _targetItemId, _count);
  pb::MsgPetTrainItemChangeReq req;
  req.set_srcitemid(_srcItemId);
  req.set_targetitemid(_targetItemId);
  req.set_number(_count);
  NetMgr::Instance().SendMsg(MSG_PETTRAIN_ITEMCHANGE_REQ, req);
}

// The degree picks the colour and the sub-degree is added only when it is not 0: a text "Power"
// with degree 2 and sub-degree 3 gives "[31E3A7FF]Power+3[-]".
std::string PetTrainMgr::GetTrainName(std::uint32_t _attrType, std::uint32_t _degree, std::uint32_t _subDegree) {
  HOTFIX_STATIC_RET(PetTrainMgr, GetTrainName, _attrType, _degree, _subDegree);
  // This test guards the array index below: the degree is unsigned, so 0 minus 1 would wrap round
  // to a huge index.
  if (_degree < 1 || _degree > kDegreeColours.size()) return "";
  const std::string key = "PetTrainInfoModule_AttrName_" + std::to_string(_attrType);
  std::string text = MsgCfgTool::GetMsgByMsgId(key, true);
  // A missing text is logged but does not stop the call; the result is then the colour tags around
  // nothing, or around "+3" for sub-degree 3.
  if (text.empty()) ELOG_WARN("PetTrainMgr: no message {}", key);
  if (_subDegree != 0) text = StringFormat("{0}+{1}", text, _subDegree);
  return StringFormat(kDegreeColours[_degree - 1], text);
}

void PetTrainMgr::OnUpLvRes(NetMsgData data) {
  Raise(OnTrainLvUpAction, data, "level-up answer", &NamesPet<pb::MsgPetTrainUpLvRes>);
}
void PetTrainMgr::OnBreakRes(NetMsgData data) {
  Raise(OnTrainBreakAction, data, "break-through answer", &NamesPet<pb::MsgPetTrainBreakRes>);
}
void PetTrainMgr::OnItemChangeRes(NetMsgData data) { Raise(OnTrainItemChangeAction, data, "item switch answer", &SwitchedSome); }
// No done test is passed, so any readable exchange answer reaches the listeners.
void PetTrainMgr::OnPetExchangeItemRes(NetMsgData data) {
  Raise(OnTrainPetExchangeItemAction, data, "exchange answer");
}
