/*
 * Applies the server's mail messages to the local store and tells listeners about it. Each handler
 * parses its message, changes mailInfoDict and only then raises its events, so a listener reads
 * the updated store. A message that fails to parse changes nothing and raises nothing. Init
 * registers the handlers and Release takes the same ones away, so the two must be kept in step.
 */
#include "social/mail/manager/mail_mgr.h"

#include "core/services/login_events.h"
#include "core/util/hotfix_hook.h"
#include "net/manager/net_mgr.h"
#include "net/manager/server_time_mgr.h"
#include "net/parse_or_log.h"
#include "proto/msg_types.h"

namespace {
constexpr const char* kMailFeature = "mail";
}  // namespace

void MailMgr::Init() {
  HOTFIX_VOID(MailMgr, Init);
  NetMgr& net = NetMgr::Instance();
  net.RegMsgAction(MSG_MAIL_SYNC, this, &MailMgr::OnMailSync);
  net.RegMsgAction(MSG_MAIL_GET_THINGS_RES, this, &MailMgr::OnMailGetThingRes);
  net.RegMsgAction(MSG_MAIL_READ_RES, this, &MailMgr::OnMailReadRes);
  net.RegMsgAction(MSG_MAIL_DELETE_RES, this, &MailMgr::OnMailDelete);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &MailMgr::OnDisConnecAction);
}

void MailMgr::Release() {
  HOTFIX_VOID(MailMgr, Release);
  // Asking first keeps shutdown from calling Instance on a network manager that is already gone;
  // its registrations need no removal then.
  if (NetMgr::HasInstance()) {
    NetMgr& net = NetMgr::Instance();
    net.UnRegMsgAction(MSG_MAIL_SYNC, this, &MailMgr::OnMailSync);
    net.UnRegMsgAction(MSG_MAIL_GET_THINGS_RES, this, &MailMgr::OnMailGetThingRes);
    net.UnRegMsgAction(MSG_MAIL_READ_RES, this, &MailMgr::OnMailReadRes);
    net.UnRegMsgAction(MSG_MAIL_DELETE_RES, this, &MailMgr::OnMailDelete);
  }
  if (LoginEventsHost::HasInstance()) {
    LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &MailMgr::OnDisConnecAction);
  }
}

void MailMgr::ReadMailReq(const std::vector<std::string>& _mailIds) {
  HOTFIX_VOID(MailMgr, ReadMailReq, _mailIds);
  if (_mailIds.empty()) return;
  pb::MailReadReq req;
  for (const std::string& id : _mailIds) req.add_mailid(id);
  NetMgr::Instance().SendMsg(MSG_MAIL_READ_REQ, req);
}

std::shared_ptr<MailMsgInfo> MailMgr::GetMailById(const std::string& _mailId) const {
  const std::shared_ptr<MailMsgInfo>* found = mailInfoDict.Find(_mailId);
  return found == nullptr ? nullptr : *found;
}

void MailMgr::OnMailSync(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MailSync>(data, kMailFeature, "mail push");
  if (!msg) return;
  // Read once, so all mails of one push are stamped with the same time.
  const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
  for (const pb::MailInfo& info : msg->mailinfos()) {
    // A push adds or replaces the mails it names and leaves the others alone. A known id gets a
    // new object, so a screen holding the old one must fetch the mail again to see the change.
    mailInfoDict.Set(info.mailid(), std::make_shared<MailMsgInfo>(info, now));
  }
  OnMailUpdateAction.Invoke();
}

void MailMgr::OnMailReadRes(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MailReadRes>(data, kMailFeature, "mail read answer");
  if (!msg) return;
  for (const std::string& id : msg->mailid()) {
    // The flag changes inside the shared object, so holders of the mail see it at once. Ids not in
    // the store are skipped.
    if (std::shared_ptr<MailMsgInfo>* mail = mailInfoDict.Find(id)) (*mail)->mailInfo.set_isreaded(true);
  }
  OnMailUpdateAction.Invoke();
}

void MailMgr::OnMailGetThingRes(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MailGetThingsRes>(data, kMailFeature, "mail attachment answer");
  if (!msg) return;
  for (const std::string& id : msg->mailid()) {
    if (std::shared_ptr<MailMsgInfo>* mail = mailInfoDict.Find(id)) (*mail)->mailInfo.set_isgetthing(true);
  }
  // The specific event goes out before the general one, and both find the taken flags already set.
  OnMailGetThingAction.Invoke(*msg);
  OnMailUpdateAction.Invoke();
}

void MailMgr::OnMailDelete(NetMsgData data) {
  const auto msg = ParseOrLog<pb::MailDeleteRes>(data, kMailFeature, "mail delete answer");
  if (!msg) return;
  std::vector<std::string> titles;
  for (const std::string& id : msg->mailid()) {
    // The title has to be copied before the removal below. If the reply names a and b but only a
    // is held, the list carries one title.
    if (const std::shared_ptr<MailMsgInfo>* mail = mailInfoDict.Find(id)) titles.push_back((*mail)->mailInfo.title());
    mailInfoDict.Remove(id);
  }
  OnMailDeleteAction.Invoke(titles);
  OnMailUpdateAction.Invoke();
}

// Empties the store without raising an event; objects that screens still hold stay alive.
void MailMgr::OnDisConnecAction() { mailInfoDict.Clear(); }
