#pragma once
// One received mail with the server time of its arrival: what the mail screens ask of it. The
// mail manager owns it and flips its read and taken flags when the server's replies arrive.
#include <cstdint>
#include <string>
#include <vector>

#include "config/framework/reward_item.h"
#include "proto/mail.pb.h"

class MailMsgInfo {
 public:
  MailMsgInfo(pb::MailInfo _mailInfo, std::uint32_t _timeSync) : mailInfo(std::move(_mailInfo)), timeSync(_timeSync) {}

  // The lifetime left, counted down from the arrival on the server clock: minutes and seconds
  // under an hour, hours and minutes under a day, "NumberDay" from a day on; empty once run out.
  std::string GetLeftTimeString() const;
  // At least one attachment of a kind other than nothing (kinds past the last known count too).
  bool IsHaveThing() const;
  // Untaken attachments, or unread without attachments.
  bool IsRedPoint() const;
  // One reward entry per attachment that makes one, built anew on every call.
  std::vector<RewardItem> GetRewardItemList() const;

  pb::MailInfo mailInfo;
  std::uint32_t timeSync = 0;
};
