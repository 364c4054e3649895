#pragma once
// Invitations on the server: every role gets a six-character invite code of its own on its first
// entry into the world (fixed by its random seed, redrawn on a clash with another role's).
// A role without an inviter may enter another role's code once: the link and the enter reward go
// into one transaction. The code of a role this one invited, and of another role of the same
// account, is refused (answered with the state push). Tiers count the invited roles (all, those at a level, those who paid
// diamonds) from the server's own records and pay once each; a refused tier is answered naming tier 0. The inviter hears of a new invitee,
// a level-up or a payment while it is online. I/O thread only.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "proto/social_small.pb.h"
#include "tools/localserver/core/server/server_context.h"

class RewardGrants;
class ServerCharge;

class ServerInvites {
 public:
  static constexpr std::size_t kCodeLength = 6;
  // No 0/O or 1/I: a code is read off a friend's screen.
  static constexpr const char* kCodeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

  ServerInvites(ServerContext& ctx_, RewardGrants& grants_) : ctx(ctx_), grants(grants_) {}

  // The role's code, made on the first call.
  std::string CodeOf(std::uint64_t role);
  // The role's inviter, 0 for none.
  std::uint64_t InviterOf(std::uint64_t role);
  // The roles the role invited, in the order they entered its code.
  std::vector<std::uint64_t> InviteesOf(std::uint64_t role);

  void OnEnterWorld(Session& session);
  // 168000 and 168004.
  void Push(Session& session);
  std::optional<std::string> BeInvited(Session& session, const pb::MsgInviteRewardBeInvitedReq& req);
  std::optional<std::string> GetReward(Session& session, const pb::MsgInviteRewardGetRewardReq& req);
  // Inside a verified credit's transaction: the diamonds count towards the payer's inviter's tiers.
  void Paid(std::uint64_t role, std::uint32_t diamonds);
  // The invitee's inviter, when online, gets its invitee list again.
  void TellInviter(std::uint64_t invitee);

 private:
  std::vector<std::uint32_t> Taken(std::uint64_t role);
  pb::MsgInviteRewardPlayerInfoRes Invitees(std::uint64_t role);

  ServerContext& ctx;
  RewardGrants& grants;
};

ServerInvites& RegisterInviteFeature(ServerContext& ctx, RewardGrants& grants, ServerCharge& charge);
