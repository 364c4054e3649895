/*
 * Decides what an NPC says when its talk answer arrives and which buttons follow the lines.
 * Handlers are made per talk and kept in one list, which owns them; the buttons hold them only
 * weakly. When the lines run out, the list decides whether buttons appear, a gift waits for a tap
 * or the talk ends. Command answers are then passed to the handlers still in the list. Init and
 * Release pair the subscriptions, and the destructor calls Release.
 */
#include "npc/talk/npc_talk_button_container.h"

#include <algorithm>
#include <string>

#include "battle/manager/fight_mgr.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "npc/manager/npc_mgr.h"
#include "npc/talk/npc_btn_handlers.h"
#include "npc/talk/npc_talk_content_tool.h"
#include "npc/talk/npc_talk_mgr.h"
#include "npc/talk/npc_talk_ui.h"
#include "world/objects/i_specific_npc_talk.h"
#include "world/objects/npc_object.h"
#include "world/objects/scene_object_mgr.h"

namespace {

using Make = std::shared_ptr<INpcBtnHandler> (*)(NpcObject*, engine::UIButton*, std::function<void()>);

// Gives every handler type the same plain function signature, so the table can store the makers as
// function pointers. It uses make_shared, which the heal handler needs for its weak self
// reference.
template <class H>
std::shared_ptr<INpcBtnHandler> MakeHandler(NpcObject* _npc, engine::UIButton* _button, std::function<void()> _finished) {
  return std::make_shared<H>(_npc, _button, std::move(_finished));
}

struct FlagButton {
  std::uint32_t flag;
  std::uint32_t slot;
  Make make;
};

// Maps a function flag to its fixed button slot and its handler. The slot picks the button object,
// not its place on screen.
constexpr FlagButton kFlagButtons[] = {
    {eNSF_JLNurse, 1, &MakeHandler<NpcCureBtnHandler>},
    {eNSF_BikeStore, 4, &MakeHandler<NpcBikeStoreBtnHandler>},
    {eNSF_HairStore, 5, &MakeHandler<NpcHairStoreBtnHandler>},
    {eNSF_StylishStore, 6, &MakeHandler<NpcStylishStoreBtnHandler>},
    {eNSF_ItemStore, 7, &MakeHandler<NpcItemStoreBtnHandler>},
    {eNSF_Arena, 8, &MakeHandler<NpcArenaBtnHandler>},
    {eNSF_HunterZone, 9, &MakeHandler<NpcHunterBtnHandler>},
    {eNSF_EvolveStoneRep, 10, &MakeHandler<NpcEvolveStoneBtnHandler>},
    {eNSF_GoldRep, 11, &MakeHandler<NpcGoldBtnHandler>},
    {eNSF_PvpLeague, 12, &MakeHandler<NpcPvpLeagueBtnHandler>},
    {eNSF_Convey, 13, &MakeHandler<NpcConveyBtnHandler>},
};

const FlagButton* FindFlag(std::uint32_t _flag) {
  for (const FlagButton& entry : kFlagButtons) {
    if (entry.flag == _flag) return &entry;
  }
  return nullptr;
}

void SetShown(engine::UIButton* _button, bool _value) {
  if (_button != nullptr) _button->gameObject()->SetActive(_value);
}

}  // namespace

std::optional<std::uint32_t> NpcTalkButtonContainer::SlotOfFlag(std::uint32_t _flag) {
  const FlagButton* entry = FindFlag(_flag);
  return entry != nullptr ? std::optional<std::uint32_t>(entry->slot) : std::nullopt;
}

NpcTalkButtonContainer::NpcTalkButtonContainer(engine::GameObject* _parentGO, std::function<void()> _onFinishedAction)
    : parentGO(_parentGO), onFinishedAction(std::move(_onFinishedAction)) {
  // Slots count from 1 in the child names and from 0 in the array, so slot 13 is the child
  // "Button13" at index 12.
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    commandBtnList[i] = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "Button" + std::to_string(i + 1));
  }
  cancelButton = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "NoButton");
  nothingButton = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "NoThingButton");
  if (engine::UIButton* cancel = cancelButton.Get()) {
    // Removes listeners already on the button, so one tap cancels once.
    cancel->onClick.Clear();
    cancel->onClick.Add([this] { onCancel(); });
  }
}

NpcTalkButtonContainer::~NpcTalkButtonContainer() { Release(); }

void NpcTalkButtonContainer::Init() {
  // The flag makes repeated calls harmless: a second Init would otherwise subscribe twice, and a
  // second Release returns at once.
  if (subscribed) return;
  subscribed = true;
  NpcTalkMgr::Instance().OnNpcTalkedAction.Add(this, &NpcTalkButtonContainer::onNpcTalkedAction);
  NpcMgr::Instance().OnNpcCommandResAction.Add(this, &NpcTalkButtonContainer::onNpcCommandResAction);
  FightMgr::Instance().RegCheckCanFight(this);
}

void NpcTalkButtonContainer::Release() {
  if (!subscribed) return;
  subscribed = false;
  // At shutdown the managers may be gone before this container, so each is asked for only if it
  // still exists.
  if (NpcTalkMgr::HasInstance()) NpcTalkMgr::Instance().OnNpcTalkedAction.Remove(this, &NpcTalkButtonContainer::onNpcTalkedAction);
  if (NpcMgr::HasInstance()) NpcMgr::Instance().OnNpcCommandResAction.Remove(this, &NpcTalkButtonContainer::onNpcCommandResAction);
  if (FightMgr::HasInstance()) FightMgr::Instance().UnRegCheckCanFight(this);
}

engine::UIButton* NpcTalkButtonContainer::GetSlotButton(std::uint32_t _slot) const {
  // Slot 0 and slots past the end give null; testing for at least 1 first keeps the unsigned
  // subtraction from wrapping.
  return _slot >= 1 && _slot <= kSlotCount ? commandBtnList[_slot - 1].Get() : nullptr;
}

void NpcTalkButtonContainer::Clear() {
  for (const auto& button : commandBtnList) SetShown(button.Get(), false);
  SetShown(cancelButton.Get(), false);
}

void NpcTalkButtonContainer::ClearBtnHandler() { npcBtnHandlerList.clear(); }

void NpcTalkButtonContainer::onCancel() {
  if (onFinishedAction) onFinishedAction();
}

void NpcTalkButtonContainer::OnTalkContentFiniedCheck(bool _isTypeFinished, NpcTalkContent& _content) {
  if (!_content.IsFinished()) return;
  // A front handler on the nothing button means there is no choice to offer, so this case is
  // settled before the function buttons.
  if (!npcBtnHandlerList.empty() && npcBtnHandlerList.front()->GetUIButton() == nothingButton.Get()) {
    // A gift waits for the tap after its last line; any other handler there ends the lines at once.
    const bool gift = dynamic_cast<NpcGetEvtItemBtnHandler*>(npcBtnHandlerList.front().get()) != nullptr;
    if (!gift || !_isTypeFinished) _content.Finished();
    return;
  }
  if (!npcBtnHandlerList.empty()) {
    // Function buttons stay hidden while lines remain and appear together with the cancel button
    // after the last one.
    for (const auto& handler : npcBtnHandlerList) handler->SetVisible(true);
    SetShown(cancelButton.Get(), true);
    return;
  }
  // With no handlers, the end of typing leaves the last line standing; a later call without that
  // flag ends the talk.
  if (!_isTypeFinished && onFinishedAction) onFinishedAction();
}

void NpcTalkButtonContainer::Adopt(std::shared_ptr<INpcBtnHandler> _handler) {
  if (engine::UIButton* button = _handler->GetUIButton()) {
    // Slot buttons are reused from talk to talk, so the previous handler's listener has to go
    // first.
    button->onClick.Clear();
    // A strong capture would keep the handler alive on the button after the list is cleared.
    // Locking also holds it through its own click, during which finishing may empty the list.
    button->onClick.Add([weak = std::weak_ptr<INpcBtnHandler>(_handler)] {
      if (const auto held = weak.lock()) held->OnButtonClicked();
    });
  }
  npcBtnHandlerList.push_back(std::move(_handler));
}

void NpcTalkButtonContainer::getNpcBtnHandler(NpcObject* _npc, const pb::MsgNpcTalkRes& _res) {
  for (int i = 0; i < _res.sysflag_size(); ++i) {
    // Flags without a table entry are skipped and get no button.
    const FlagButton* entry = FindFlag(_res.sysflag(i));
    if (entry == nullptr) continue;
    engine::UIButton* button = GetSlotButton(entry->slot);
    std::shared_ptr<INpcBtnHandler> handler = entry->make(_npc, button, onFinishedAction);
    // The place follows the flag's index in the message, not its slot: an arena flag sent first
    // moves "Button8" to the first position. A missing button still gets a handler, which can
    // receive command answers.
    if (button != nullptr) button->gameObject()->transform()->SetLocalPosition(ButtonPosition(static_cast<std::size_t>(i)));
    Adopt(std::move(handler));
  }
}

void NpcTalkButtonContainer::onNpcTalkedAction(std::uint32_t _npcId, const pb::MsgNpcTalkRes& _res) {
  // Done before any early return, so handlers of the previous talk do not outlive it even when
  // this NPC cannot be found.
  ClearBtnHandler();
  auto* npc = dynamic_cast<NpcObject*>(SceneObjectMgr::Instance().GetObject(eGOT_Npc, _npcId));
  if (npc == nullptr) return;
  NpcTalkUI* ui = NpcTalkUI::Instance();
  if (ui == nullptr) return;
  NpcTalkMgr& talks = NpcTalkMgr::Instance();
  // Injected talk items come first, then an item gift, then the ordinary talk. Only the first item
  // is selected, and no function buttons are made in that case.
  if (const std::vector<NpcTalkItem> items = talks.GetTalkItems(_npcId); !items.empty()) {
    items.front().talkInjector->OnItemSelected(npc, items.front().itemParam);
    ui->ShowQueuedOrHide();
    return;
  }
  if (const NpcEventTriggerConfig* gift = NpcTalkContentTool::GetNpcGiveItemEventTriggerConfig(npc)) {
    // The callback copies the two ids instead of holding the NPC or row pointer, as it runs only
    // once the lines are over.
    const bool queued = ui->Talk(npc, gift->EventTalk, [npcId = _npcId, rowId = gift->ID] {
      NpcMgr::Instance().UseNpcCommand(npcId, pb::eNCT_GetEventItem, rowId, 0);
    });
    // Placed on the nothing button, which is how the check after the last line recognises a gift.
    // If the talk did not open, no handler is left waiting for an answer.
    if (queued) Adopt(std::make_shared<NpcGetEvtItemBtnHandler>(npc, nothingButton.Get(), onFinishedAction));
    return;
  }
  // Made before the talk opens, so the list is already filled when the content check first looks
  // at it.
  getNpcBtnHandler(npc, _res);
  const NpcConfig* row = npc->GetNpcConfig();
  const bool queued = ui->Talk(npc, NpcTalkContentTool::GetNpcTalkContent(npc, eNpcEventType::eNET_Talk),
                               [npcId = _npcId, cfgId = row != nullptr ? row->ID : 0u] {
                                 NpcTalkMgr::Instance().SendTalkFinished(npcId, cfgId, NpcTalkMgr::kNormalTalkFinished);
                               });
  // A talk that did not open offers no buttons (and blocks no battle).
  if (!queued) ClearBtnHandler();
}

void NpcTalkButtonContainer::onNpcCommandResAction(const pb::MsgNpcSelectCommandRes& _res) {
  // The first handler to end the talk empties the list: the later ones are not told.
  const std::vector<std::shared_ptr<INpcBtnHandler>> handlers = npcBtnHandlerList;
  for (const auto& handler : handlers) {
    if (std::find(npcBtnHandlerList.begin(), npcBtnHandlerList.end(), handler) == npcBtnHandlerList.end()) break;
    handler->OnCommandMsgHandler(_res);
  }
}
