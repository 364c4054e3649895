-- The guild's small services: membership for other features, the guild lookup of other screens,
-- and the static tool the compiled client calls.
local Common = hot.class("Hot.ConsortiaCommonModule", { static = { Instance = hot.null } })
function Common:IsJoinConsortia() return require("guild/consortia_mgr"):IsJoinedConsortia() end
Common.Instance = hot.new("Hot.ConsortiaCommonModule")

-- Other guilds: the list (page by page as the server sends it), the recommendations shown when
-- the list is empty, the search results and the information of one guild.
local Proxy = hot.class("Hot.ConsortiaProxyModule", {
  fields = { list = hot.null, recommended = hot.null, found = hot.null, searched = false, info = hot.null,
             tokens = hot.null, listeners = hot.null },
  static = { Instance = hot.null },
})
require("shared/reply_module").Mix(Proxy)
local MSG = { ListReq = 152129, ListRes = 152130, InfoReq = 152131, InfoRes = 152132, SearchReq = 152139,
              SearchRes = 152140, RecommendReq = 152141, RecommendRes = 152142 }

function Proxy:ctor()
  self.list = {}
  self.recommended = {}
  self.found = {}
  self.tokens = {}
  self.listeners = {}
end

function Proxy:Init()
  self:On(MSG.ListRes, "pb.MsgConsortiaConsortiaListRes", function(r)
    for _, item in ipairs(r.itemList) do table.insert(self.list, item) end
    if #self.list == 0 then
      client.net.SendMsg(MSG.RecommendReq, hot.record("pb.MsgConsortiaRecommendReq"))
    end
    self:Changed()
  end)
  self:On(MSG.RecommendRes, "pb.MsgConsortiaRecommendRes", function(r)
    self.recommended = {}
    for _, item in ipairs(r.recommendList) do table.insert(self.recommended, item) end
    self:Changed()
  end)
  self:On(MSG.SearchRes, "pb.MsgConsortiaAdvanceSearchRes", function(r)
    self.found = {}
    for _, item in ipairs(r.itemList) do table.insert(self.found, item) end
    self.searched = true
    self:Changed()
  end)
  -- A refusal is a hint and no panel: it carries no guild.
  self:On(MSG.InfoRes, "pb.MsgConsortiaConsortiaInfoRes", function(r)
    if r.errorCode ~= 0 then
      self.info = nil
      require("guild/consortia_mgr").ShowCode(r.errorCode)
    else
      self.info = r
      client.guild.OpenScreen("ConsortiaUI", true)
    end
    self:Changed()
  end)
end

function Proxy:ListReq()
  self.list = {}
  self.recommended = {}
  self.found = {}
  self.searched = false
  client.net.SendMsg(MSG.ListReq, hot.record("pb.MsgConsortiaConsortiaListReq"))
end
function Proxy:SearchReq(name)
  local req = hot.record("pb.MsgConsortiaAdvanceSearchReq")
  req.name = name
  client.net.SendMsg(MSG.SearchReq, req)
end
-- Fetches that guild; its information shows in the guild screen when it arrives.
function Proxy:GetConsortiaInfoReq(consortiaId)
  local req = hot.record("pb.MsgConsortiaConsortiaInfoReq")
  req.consortiaId = consortiaId
  client.net.SendMsg(MSG.InfoReq, req)
end
function Proxy:CloseInfo()
  self.info = nil
  self:Changed()
end
-- What the list panel shows: the search results after a search, else the list, else the
-- recommendations.
function Proxy:Shown()
  if self.searched then return self.found, "Consortia_SearchResult" end
  if #self.list > 0 then return self.list, "Consortia_List" end
  return self.recommended, "Consortia_Recommend"
end
function Proxy:GetInfo() return self.info end
Proxy.Instance = hot.new("Hot.ConsortiaProxyModule")

-- The guild's chat: entries in the order the server relays them, the last ones kept.
local Chat = hot.class("Hot.ConsortiaChatModule", {
  fields = { items = hot.null, tokens = hot.null, listeners = hot.null },
  static = { Instance = hot.null, Kept = 50 },
})
require("shared/reply_module").Mix(Chat)
local CHAT = { SendReq = 152133, SendRes = 152134, Sync = 152135 }

function Chat:ctor()
  self.items = {}
  self.tokens = {}
  self.listeners = {}
end

function Chat:Init()
  table.insert(self.tokens, { CHAT.Sync, client.net.RegMsgAction(CHAT.Sync, "pb.MsgConsortiaChatMsgSync", function(s)
    for _, item in ipairs(s.chatItems) do self:Add(item) end
    self:Changed()
  end) })
  table.insert(self.tokens, { CHAT.SendRes, client.net.RegMsgAction(CHAT.SendRes, "pb.MsgConsortiaSendChatMsgRes", function(r)
    require("guild/consortia_mgr").ShowCode(r.errorCode)
  end) })
  require("guild/consortia_mgr"):AddListener(function()
    if not require("guild/consortia_mgr"):IsJoinedConsortia() and #self.items > 0 then self.items = {} end
  end)
end

-- An entry seen already (the kept entries come again on entering the world) is not added twice.
function Chat:Add(item)
  for _, old in ipairs(self.items) do
    if old.guidKey == item.guidKey then return end
  end
  table.insert(self.items, item)
  while #self.items > Chat.Kept do table.remove(self.items, 1) end
end

function Chat:SendReq(text)
  if not require("guild/consortia_mgr"):IsJoinedConsortia() then return client.guild.Hint("ChatUI_ConsortiaLimit") end
  local req = hot.record("pb.MsgConsortiaSendChatMsgReq")
  req.chatString = text
  client.net.SendMsg(CHAT.SendReq, req)
end
function Chat:GetItems() return self.items end
function Chat:GetLast() return self.items[#self.items] end
Chat.Instance = hot.new("Hot.ConsortiaChatModule")

local Tool = hot.class("Hot.ConsortiaTool", {})
function Tool.EnterConsorita() client.guild.OpenScreen("ConsortiaUI", true) end
function Tool.GetDutyString(duty) return client.guild.Msg("Consortia_Duty_" .. tostring(duty)) end
-- The guild badges of the guild icon atlas, "ConsortiaBadge_1" on; a badge the atlas lacks shows
-- the first, so a guild row never shows an empty frame.
Tool.BadgeCount = 6
function Tool.SetDadgeIcon(sprite, badge)
  if badge < 1 or badge > Tool.BadgeCount then badge = 1 end
  client.guild.SetBadge(sprite, "ConsortiaBadge_" .. tostring(badge))
end
-- The honour the client knows of the guild: the pushed points for the player's own guild, none
-- for another (the ranking rows carry no honour).
function Tool.GetConsortiaHonor(info)
  local mgr = require("guild/consortia_mgr")
  if info ~= nil and mgr:IsJoinedConsortia() and info.consortiaId == mgr:GetConsortiaId() then return mgr:GetHonorPoint() end
  return 0
end

hot.enum("Hot.eConsortiaTabType", { "Info", "Members", "Applications", "List", "Chat", "Settings", "Donation", "Science",
                                     "RedPacket", "Store" })

return { Common.Instance, Proxy.Instance, Chat.Instance }
