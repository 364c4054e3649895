#pragma once
// The client's copy of the player's mailbox, kept from the server's mail messages (120000-120006).
// It never changes a mail on its own: the read and taken flags flip only when the server's reply
// names the mail, and a mail leaves only by a delete reply or a disconnect. Entries are shared so
// a screen holding one keeps a valid object after the store dropped or replaced it. A game module
// on the main thread.
#include <memory>
#include <string>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/mail.pb.h"
#include "social/mail/manager/mail_msg_info.h"

class MailMgr : public Singleton<MailMgr>, public IGameModule {
 public:
  using MailDict = SlotDictionary<std::string, std::shared_ptr<MailMsgInfo>>;

  void Init() override;
  void Release() override;
  void Run() override {}

  // Sends one read request listing the ids; nothing for an empty list.
  void ReadMailReq(const std::vector<std::string>& _mailIds);
  const MailDict& GetAllMail() const { return mailInfoDict; }
  // None when the id is not held.
  std::shared_ptr<MailMsgInfo> GetMailById(const std::string& _mailId) const;

  // After each of the four server messages was applied.
  Event<> OnMailUpdateAction;
  // The titles of the mails just deleted (possibly none).
  Event<const std::vector<std::string>&> OnMailDeleteAction;
  // The taken reply just applied, unknown ids included.
  Event<const pb::MailGetThingsRes&> OnMailGetThingAction;

 private:
  void OnMailSync(NetMsgData data);
  void OnMailGetThingRes(NetMsgData data);
  void OnMailReadRes(NetMsgData data);
  void OnMailDelete(NetMsgData data);
  void OnDisConnecAction();

  MailDict mailInfoDict;
};
