#pragma once
// Mailboxes on the game server, per role in the database: each mail's title, body, send time,
// expiry, read and taken flags, and its attachments. A role entering the world loses its expired
// mails and gets the rest; a mail filed while its owner is in the world is pushed at once. The
// server alone decides: a read marks only the role's own mails (a read mail without attachments
// keeps three days at most); a take grants a mail's attachments exactly once, the taken flag set
// by a conditional update in the same transaction as the grant, and a refusal by any store (a full
// pet bag) leaves the mail untaken and nothing granted; a delete removes only mails without
// untaken attachments. A new role's first entry files the welcome mail (--no-welcome-mail turns
// it off). The developer command "mail send" files a mail. I/O thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "proto/mail.pb.h"
#include "tools/localserver/core/server/server_context.h"

class RewardGrants;

class ServerMail {
 public:
  static constexpr std::size_t kTitleBytes = 64;
  static constexpr std::size_t kBodyBytes = 2000;
  static constexpr const char* kWelcomeTitle = "Welcome, trainer";
  static constexpr const char* kWelcomeBody =
      "The harbour office wishes you fair winds on your first journey. A little gold, a few diamonds "
      "and a letter from the elder are enclosed.";

  virtual ~ServerMail() = default;
  // Files a mail (pushed at once while its owner is in the world); the new mail's id, or none when
  // the title, the body or an attachment is refused (one log line).
  virtual std::optional<std::string> FileMail(std::uint64_t role, const std::string& title, const std::string& body,
                                              const std::vector<pb::MailThingInfo>& attachments) = 0;
  // The mail service of a running server, for tests that reach it after assembly.
  static ServerMail* Of(const ServerContext& ctx);
};

// The attachment a "kind:id:count" developer argument names; none when it does not read.
std::optional<pb::MailThingInfo> MailThingOf(std::uint32_t kind, std::uint32_t id, std::uint32_t count);

ServerMail& RegisterMailFeature(ServerContext& ctx, RewardGrants& grants);
