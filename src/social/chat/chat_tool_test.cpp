/*
 * Runs ChatTool against the real singletons. SetUp feeds a self-info frame through NetMgr so that
 * PlayerMgr knows the local player, and puts one pet row, one item row and one message format into
 * the config tables. The tests then check the base line field by field, the message types sent by
 * the shares, and the label text of plain and pet lines.
 */
#include "social/chat/chat_tool.h"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>

#include "config/framework/config_utility.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/text_config.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_widget.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "proto/player.pb.h"
#include "world/player/player_mgr.h"

namespace {

constexpr std::uint64_t kLocalPlayer = 7;

class ChatToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerMgr::Instance().Init();
    pb::PlayerSelfInfoSync self;
    self.set_id(1);
    self.set_dbid(kLocalPlayer);
    self.set_name("Wren");
    self.set_roletype(1);
    self.mutable_avatarinfo();
    self.set_headimage(4);
    self.set_sceneid(101);
    self.set_x(0);
    self.set_y(0);
    self.set_z(0);
    self.set_speed(5);
    // The frame comes after PlayerMgr's Init; the base line test expects its id, name and head
    // image back through PlayerMgr.
    NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_PLAYER_SELFINFO_SYNC, ProtocolTools::Encode(self)));
    NetMgr::Instance().OnSendMsgAction.Add([this](MsgTypes type) { sent.push_back(type); });
    auto species = std::make_shared<PetConfig>();
    species->ID = 30;
    // The bracket in the name makes escaping visible: the raw and the escaped form differ, which
    // the label test relies on.
    species->Name = "Fen[b]";
    PetConfigMgr::Instance().config.Set(30, species);
    auto item = std::make_shared<ItemConfig>();
    item->ID = 900;
    ItemConfigMgr::Instance().config.Set(900, item);
    // {0} takes the talk text and {1} the pet's name, so "hi" and "Rex" give hi[ffd200]Rex[-].
    ConfigUtility::FilleConfig<std::string, MessageConfig>("n\nId\tMessage\nChatTool_2\t{0}[ffd200]{1}[-]\n",
                                                          MessageConfigMgr::Instance().config, "Message");
  }
  void TearDown() override { PlayerMgr::Instance().Release(); }

  engine::ManualClock clock{0.5f};
  // Only the types of sent messages are kept, in order, so the share tests count messages and do
  // not look into them.
  std::vector<MsgTypes> sent;
};

TEST_F(ChatToolTest, TheBaseLineNamesTheLocalPlayerAndSetsTheTargetForWhispersOnly) {
  struct Case {
    pb::eChatChannalType channel;
    pb::eChatTalkType kind;
    bool hasTarget;
  };
  // Each case passes the same target id 42, so a target on a channel other than whisper would show
  // up.
  const Case cases[] = {{pb::eCCT_Whipser, pb::eCTT_Txt, true},
                        {pb::eCCT_ThisServer, pb::eCTT_Pet, false},
                        {pb::eCCT_CrossServer, pb::eCTT_Item, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channel);
    // The stamp cannot be compared exactly because the clock runs on; up to two seconds after this
    // reading are accepted.
    const auto before = static_cast<std::uint32_t>(std::time(nullptr));
    const pb::MsgTalkSendMsgReq req = ChatTool::CreateMsgBaseTalk(c.channel, c.kind, 42);
    const pb::MsgTalkContent& l = req.talkcontent();
    EXPECT_EQ(l.chatid(), "");
    EXPECT_EQ(l.type(), static_cast<std::uint32_t>(c.channel));
    EXPECT_EQ(l.chattalktype(), static_cast<std::uint32_t>(c.kind));
    EXPECT_GE(l.time(), before);
    EXPECT_LE(l.time(), before + 2);
    EXPECT_EQ(l.srcplayerinfo().playerid(), kLocalPlayer);
    EXPECT_EQ(l.srcplayerinfo().playername(), "Wren");
    EXPECT_EQ(l.srcplayerinfo().headimage(), 4u);
    EXPECT_FALSE(l.srcplayerinfo().has_serverid());
    EXPECT_EQ(l.has_targetplayerid(), c.hasTarget);
    if (c.hasTarget) { EXPECT_EQ(l.targetplayerid(), 42u); }
    // The base line carries no payload yet: a field set here would travel along with whatever the
    // caller adds.
    EXPECT_FALSE(l.has_talkcontent() || l.has_msgpetinfo() || l.has_itemid() || l.has_targetplayerinfo());
    // IsInitialized() is true only with every required field set, so the base line can be encoded
    // as it stands.
    EXPECT_TRUE(req.IsInitialized());
  }
}

TEST_F(ChatToolTest, SharesSendOneLineAndAnItemWithoutARowNone) {
  pb::MsgPetInfo pet;
  pet.set_petcfgid(30);
  ChatTool::SharePetInfo(pet);
  EXPECT_EQ(sent, std::vector<MsgTypes>{MSG_TALK_SEND_MSG_REQ});
  sent.clear();
  // SetUp adds row 900 only, so 901 takes the refusal path and must leave `sent` empty.
  ChatTool::ShareItemId(901);
  EXPECT_TRUE(sent.empty());
  ChatTool::ShareItemId(900);
  EXPECT_EQ(sent, std::vector<MsgTypes>{MSG_TALK_SEND_MSG_REQ});
}

TEST_F(ChatToolTest, ALabelShowsTheTextOrThePetLineWithEscapedParts) {
  pb::MsgTalkContent text;
  text.set_talkcontent("[ff0000]hi");
  pb::MsgTalkContent pet = text;
  pet.mutable_msgpetinfo()->set_petcfgid(30);
  // Without a nickname the name comes from species row 30, "Fen[b]"; with petname set, "Rex" is
  // shown instead.
  pb::MsgTalkContent named = pet;
  named.mutable_msgpetinfo()->set_petname("Rex");
  struct Case {
    const char* what;
    const pb::MsgTalkContent& line;
    std::string label;
  };
  // The expected labels are built with EscapeMarkup itself, so the escaped form is not spelled out
  // here. The last check of the test makes sure that escaping really changes the name.
  const std::string escapedText = engine::UILabel::EscapeMarkup("[ff0000]hi");
  const Case cases[] = {
      {"a text line as it came", text, "[ff0000]hi"},
      {"a pet line: both parts escaped", pet, escapedText + "[ffd200]" + engine::UILabel::EscapeMarkup("Fen[b]") + "[-]"},
      {"a pet with a nickname", named, escapedText + "[ffd200]Rex[-]"},
  };
  for (const Case& c : cases) EXPECT_EQ(ChatTool::HandleChatLabel(c.line), c.label) << c.what;
  EXPECT_NE(engine::UILabel::EscapeMarkup("Fen[b]"), "Fen[b]");
}

}  // namespace
