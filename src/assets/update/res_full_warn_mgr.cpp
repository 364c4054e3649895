/*
 * Turns bag syncs into nearly-full message boxes. Init subscribes to three sync events of the
 * registered sources; each handler then compares a count with its level and hands a message id and
 * a button action to Show. Sources must be set before Init, which otherwise subscribes to nothing,
 * and must stay alive until Release, since the handlers and button actions call through
 * subscribed_.
 */
#include "assets/update/res_full_warn_mgr.h"
#include "core/util/hotfix_hook.h"

#include "engine/core/instance_registry.h"
#include "engine/log/log.h"

namespace {

IResFullWarnSources*& Sources() {
  static IResFullWarnSources* sources = nullptr;
  return sources;
}

}  // namespace

void ResFullWarnMgr::SetSources(IResFullWarnSources* sources) {
  HOTFIX_STATIC_VOID(ResFullWarnMgr, SetSources, sources);
  Sources() = sources;
  // The recorded callback clears the pointer, so sources do not carry over a registry reset.
  if (sources != nullptr) engine::InstanceRegistry::Record([] { Sources() = nullptr; });
}

void ResFullWarnMgr::Init() {
  HOTFIX_VOID(ResFullWarnMgr, Init);
  IResFullWarnSources* s = Sources();
  if (s == nullptr) {
    // The bag subsystem registers its sources when it is part of the build.
    ELOG_INFO("ResFullWarnMgr: no bag sources registered; nothing is watched");
    return;
  }
  // Held apart from Sources() so that Release unsubscribes from the object Init used, even if
  // SetSources was called in between.
  subscribed_ = s;
  s->OnBagPetInfoSyncAction().Add(this, &ResFullWarnMgr::OnBagPetInfoSyncAction);
  s->OnItemSyncAction().Add(this, &ResFullWarnMgr::OnItemSyncAction);
  s->OnRuneUpdateAction().Add(this, &ResFullWarnMgr::OnRuneUpdateAction);
}

void ResFullWarnMgr::Release() {
  HOTFIX_VOID(ResFullWarnMgr, Release);
  if (subscribed_ == nullptr) return;
  subscribed_->OnBagPetInfoSyncAction().Remove(this, &ResFullWarnMgr::OnBagPetInfoSyncAction);
  subscribed_->OnItemSyncAction().Remove(this, &ResFullWarnMgr::OnItemSyncAction);
  subscribed_->OnRuneUpdateAction().Remove(this, &ResFullWarnMgr::OnRuneUpdateAction);
  subscribed_ = nullptr;
}

// Needs subscribed_ to be set; the handlers check it before they call.
void ResFullWarnMgr::Show(const char* msgId, const std::function<void()>& okAction) {
  if (!hideAction_) {
    hideAction_ = [this] {
      // The box may still be open after Release, so the pointer is tested when the action runs.
      if (subscribed_) subscribed_->HideMsgBoxUI();
    };
  }
  subscribed_->ShowMsgBoxUI(subscribed_->GetMsgByMsgId(msgId), okAction, hideAction_);
}

void ResFullWarnMgr::OnItemSyncAction() {
  HOTFIX_VOID(ResFullWarnMgr, OnItemSyncAction);
  if (subscribed_ == nullptr || subscribed_->GetAllItemInfoCount() < kItemWarnCount) return;
  if (!itemOkAction_) {
    itemOkAction_ = [this] {
      if (subscribed_) subscribed_->ShowBagItemTab();
    };
  }
  Show("ItemContainerIsNearFull", itemOkAction_);
}

// With the margin of 20, a capacity of 200 warns from 180 pets on.
void ResFullWarnMgr::OnBagPetInfoSyncAction() {
  HOTFIX_VOID(ResFullWarnMgr, OnBagPetInfoSyncAction);
  // Signed: a capacity below the margin warns at any count.
  if (subscribed_ == nullptr || subscribed_->GetBagAllPetInfoCount() < subscribed_->GetBagCapacity() - kPetWarnMargin) return;
  if (!petOkAction_) {
    petOkAction_ = [this] {
      if (!subscribed_) return;
      subscribed_->ShowPetBaseInfoTab();
      subscribed_->ShowPetComputerContainer();
    };
  }
  Show("PetContainerIsNearFull", petOkAction_);
}

void ResFullWarnMgr::OnRuneUpdateAction(int32_t) {
  if (subscribed_ == nullptr || subscribed_->GetAllRuneDataCount() < kRuneWarnCount) return;
  if (!runeOkAction_) {
    runeOkAction_ = [this] {
      if (subscribed_ && !subscribed_->IsPetNewUIVisible()) subscribed_->ShowPetRuneTab();
    };
  }
  Show("RuneContainerIsNearFull", runeOkAction_);
}
