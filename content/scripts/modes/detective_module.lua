-- The detective quest slots as the server pushes them, kept for the detective screen. A lost
-- connection forgets them until the next push.
local Detective = hot.class("Hot.DetectiveModule", {
  fields = { quests = hot.null, tokens = hot.null },
  static = { Instance = hot.null },
})

local MSG = { QuestSync = 218000 }

function Detective:ctor()
  self.tokens = {}
end

function Detective:Init()
  table.insert(self.tokens, { MSG.QuestSync, client.net.RegMsgAction(MSG.QuestSync, "pb.MsgDetectiveQuestSync", function(s)
    self.quests = s
  end) })
  if client.guild ~= nil then client.guild.OnDisconnect(function() self.quests = nil end) end
end

function Detective:Release()
  for _, t in ipairs(self.tokens) do client.net.UnRegMsgAction(t[1], t[2]) end
  self.tokens = {}
end

-- The slots as last pushed; nil before the first push.
function Detective:GetQuestInfo() return self.quests end

Detective.Instance = hot.new("Hot.DetectiveModule")
return Detective.Instance
