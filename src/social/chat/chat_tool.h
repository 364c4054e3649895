#pragma once
// Builds the chat lines the client sends (text, pet share, item share) and the text a line
// shows. Shares skip the typed-text checks: the server still holds them to its own rules.
// Stateless, main thread only.
#include <cstddef>
#include <cstdint>
#include <string>

#include "proto/chat.pb.h"

namespace pb {
class MsgPetInfo;
}

class ChatTool {
 public:
  // A talk text is sent only under this many UTF-8 bytes; a line's text and a broadcast fit under it.
  static constexpr std::size_t kSendLimitBytes = 510;
  static constexpr std::size_t kLineTextBytes = kSendLimitBytes - 1;

  // What a label shows of a line and whether that label reads markup: a pet line is the message
  // table's format with its arguments escaped (markup on); any other line is the player's words,
  // cut to kLineTextBytes, for a label with markup off.
  struct LineLabel {
    std::string text;
    bool markup = false;
  };
  static LineLabel GetLineLabel(const pb::MsgTalkContent& _content);
  // The sender's name made safe for a label that does (or does not) read markup.
  static std::string GetSenderName(const pb::MsgTalkContent& _content, bool _markup);

  // A new line of the local player on the channel, stamped with the device clock; the target is
  // set for whispers only. The caller adds the text, pet or item.
  static pb::MsgTalkSendMsgReq CreateMsgBaseTalk(pb::eChatChannalType _type, pb::eChatTalkType _talkType,
                                                 std::uint64_t targetplayerId);
  // The pet into the server channel as 115002.
  static void SharePetInfo(const pb::MsgPetInfo& _petInfo);
  // The item into the server channel as 115002; an id without a row of the item table sends nothing.
  static void ShareItemId(std::uint32_t itemId);
  // The text of a line: its talkContent, or for a pet line "ChatTool_2" with the text and the
  // pet's name (both escaped, the format may carry markup).
  static std::string HandleChatLabel(const pb::MsgTalkContent& _content);
};
