#include "npc/talk/specific_npc_talk_mgr.h"

#include "npc/talk/npc_talk_mgr.h"
#include "npc/talk/npc_talk_ui.h"
#include "world/objects/i_specific_npc_talk.h"
#include "world/objects/npc_object.h"

void SpecificNpcTalkMgr::SetTalks(std::vector<ISpecificNpcTalk*> _talks) {
  const bool wasInitialised = initialised;
  if (wasInitialised) Release();
  specificNpcTalkDict = std::move(_talks);
  if (wasInitialised) Init();
}

void SpecificNpcTalkMgr::Init() {
  if (initialised) return;
  initialised = true;
  for (ISpecificNpcTalk* talk : specificNpcTalkDict) talk->Init();
}

void SpecificNpcTalkMgr::Release() {
  if (!initialised) return;
  initialised = false;
  for (ISpecificNpcTalk* talk : specificNpcTalkDict) talk->Release();
}

bool SpecificNpcTalkMgr::IsHandling() const {
  for (const ISpecificNpcTalk* talk : specificNpcTalkDict) {
    if (talk->IsHandle()) return true;
  }
  return false;
}

bool SpecificNpcTalkMgr::CheckAndHandleSpecficNpc(NpcObject* _npcObject, const pb::MsgNpcTalkRes& _msgRes) {
  if (_npcObject == nullptr) return false;
  // A talk left waiting for an answer that never came (a hatch screen closed unchanged) ends with
  // the next talk of any NPC; held on, it would keep every later talk screen from closing (the
  // store a talk's button opens would sit over a talk that stays, and the main panels not return).
  for (ISpecificNpcTalk* held : specificNpcTalkDict) {
    if (held->IsHandle()) held->clear();
  }
  if (const std::vector<NpcTalkItem> items = NpcTalkMgr::Instance().GetTalkItems(_npcObject->GetID()); !items.empty()) {
    items.front().talkInjector->OnItemSelected(_npcObject, items.front().itemParam);
    if (NpcTalkUI* ui = NpcTalkUI::Instance()) ui->ShowQueuedOrHide();
    return true;
  }
  for (ISpecificNpcTalk* talk : specificNpcTalkDict) {
    if (talk->CheckIsSpecficNpc(_npcObject, _msgRes)) {
      talk->HandleNpc(_npcObject);
      return true;
    }
  }
  return false;
}
