-- The guild screen. Without a guild: a create panel and a join-by-id panel. With one: the tabs
-- Info, Members (with the actions the player's office allows on a member named by id) and
-- Applications (for an office that may accept), Chat and Settings (for an office with that right).
-- Above them, in or out of a guild: the guild list with its search, and another guild's
-- information. Names, descriptions and chat lines are shown as plain text. The economy tabs:
-- Donation (donate gold or diamonds, take the day's boxes), Science (the levels, raised by an
-- office with that right), Red packets (give one, take the newest) and Store (the guild goods
-- of the common store, priced in the currency of its guild handler). Boss: the guild's boss with its
-- hit points and the player's battles left today, summoned when not open, fought while open.
local UI = hot.class("Hot.ConsortiaUI", {
  fields = { tab = 0, ctrl = hot.null },
  static = { NativeBase = "BaseUI", Instance = hot.null },
})

local ENTER_OPEN = 1
local ENTER_BY_APPLICATION = 2
local TAB = { Info = 0, Members = 1, Applications = 2, List = 3, Chat = 4, Settings = 5, Donation = 6, Science = 7,
              RedPacket = 8, Store = 9, PvpTeam = 10, Boss = 11 }
UI.TAB = TAB
-- The donation rows of the two buttons, the packet kind given, the science type the panel raises
-- unless another is typed.
local DONATE_GOLD = 1
local DONATE_DIAMOND = 2
local POCKET_TYPE = 1
local SCIENCE_TYPE = 10

local function Mgr() return require("guild/consortia_mgr") end
local function Members() return require("guild/consortia_member_module") end
local function Proxy() return require("guild/consortia_modules")[2] end
local function Chat() return require("guild/consortia_modules")[3] end
local function Eco() return require("guild/consortia_economy_module") end
local function Pvp() return require("guild/consortia_pvp_module") end
local function Boss() return require("guild/consortia_boss_module") end
local G = client.guild

function UI:ctor()
  UI.Instance = self
  self.ctrl = {}
  local function refresh()
    if self.ctrl.root ~= nil and G.IsVisible(self) then self:Refresh() end
  end
  Mgr():AddListener(refresh)
  Proxy():AddListener(refresh)
  Chat():AddListener(refresh)
  Eco():AddListener(refresh)
  Pvp():AddListener(refresh)
  Boss():AddListener(refresh)
  require("guild/consortia_benefits_module"):AddListener(refresh)
  require("guild/consortia_pvp_season_module"):AddListener(refresh)
end

function UI:OnInitUICtrl()
  client.BaseUI.CallBase(self, "OnInitUICtrl")
  local c = {}
  local function find(path) return G.Find(self, path) end
  c.root = true
  c.createPanel = find("CreatePanel")
  c.nameInput = find("CreatePanel/NameInput")
  c.joinPanel = find("JoinPanel")
  c.idInput = find("JoinPanel/IdInput")
  c.guildPanel = find("GuildPanel")
  c.infoPanel = find("GuildPanel/InfoPanel")
  c.membersPanel = find("GuildPanel/MembersPanel")
  c.applyPanel = find("GuildPanel/ApplicationsPanel")
  c.applyTab = find("GuildPanel/Tabs/ApplicationsTab")
  c.info = {
    name = find("GuildPanel/InfoPanel/NameLabel"), level = find("GuildPanel/InfoPanel/LevelLabel"),
    id = find("GuildPanel/InfoPanel/IdLabel"), count = find("GuildPanel/InfoPanel/CountLabel"),
    duty = find("GuildPanel/InfoPanel/DutyLabel"), quit = find("GuildPanel/InfoPanel/QuitButton"),
    dissolve = find("GuildPanel/InfoPanel/DissolveButton"),
  }
  c.memberList = find("GuildPanel/MembersPanel/ListLabel")
  c.memberTarget = find("GuildPanel/MembersPanel/TargetInput")
  c.memberActions = {
    Dismiss = find("GuildPanel/MembersPanel/DismissButton"), Grant = find("GuildPanel/MembersPanel/PromoteButton"),
    Withdraw = find("GuildPanel/MembersPanel/WithdrawButton"), HandOver = find("GuildPanel/MembersPanel/HandOverButton"),
    Invite = find("GuildPanel/MembersPanel/InviteButton"),
  }
  c.applyList = find("GuildPanel/ApplicationsPanel/ListLabel")
  c.applyTarget = find("GuildPanel/ApplicationsPanel/TargetInput")
  c.applyActions = {
    Accept = find("GuildPanel/ApplicationsPanel/AcceptButton"), Reject = find("GuildPanel/ApplicationsPanel/RejectButton"),
    RejectAll = find("GuildPanel/ApplicationsPanel/RejectAllButton"),
  }
  c.chatTab = find("GuildPanel/Tabs/ChatTab")
  c.settingsTab = find("GuildPanel/Tabs/SettingsTab")
  c.chatPanel = find("GuildPanel/ChatPanel")
  c.chatList = find("GuildPanel/ChatPanel/ListLabel")
  c.chatInput = find("GuildPanel/ChatPanel/Input")
  c.settingsPanel = find("GuildPanel/SettingsPanel")
  c.settings = {
    describe = find("GuildPanel/SettingsPanel/DescribeInput"), level = find("GuildPanel/SettingsPanel/EnterLevelInput"),
    open = find("GuildPanel/SettingsPanel/OpenButton"), apply = find("GuildPanel/SettingsPanel/ApplyButton"),
    style = find("GuildPanel/SettingsPanel/StyleInput"),
  }
  c.listPanel = find("ListPanel")
  c.listTitle = find("ListPanel/TitleLabel")
  c.listLabel = find("ListPanel/ListLabel")
  c.searchInput = find("ListPanel/SearchInput")
  c.listTarget = find("ListPanel/TargetInput")
  c.guildInfo = {
    panel = find("GuildInfoPanel"), name = find("GuildInfoPanel/NameLabel"), detail = find("GuildInfoPanel/DetailLabel"),
    describe = find("GuildInfoPanel/DescribeLabel"), members = find("GuildInfoPanel/MembersLabel"),
    join = find("GuildInfoPanel/JoinButton"),
  }
  c.donationTab = find("GuildPanel/Tabs/DonationTab")
  c.scienceTab = find("GuildPanel/Tabs/ScienceTab")
  c.packetTab = find("GuildPanel/Tabs/RedPacketTab")
  c.storeTab = find("GuildPanel/Tabs/StoreTab")
  c.donationPanel = find("GuildPanel/DonationPanel")
  c.donation = {
    info = find("GuildPanel/DonationPanel/InfoLabel"), boxes = find("GuildPanel/DonationPanel/BoxLabel"),
    box = find("GuildPanel/DonationPanel/BoxInput"),
  }
  c.sciencePanel = find("GuildPanel/SciencePanel")
  c.science = {
    list = find("GuildPanel/SciencePanel/ListLabel"), type = find("GuildPanel/SciencePanel/TypeInput"),
    up = find("GuildPanel/SciencePanel/UpButton"),
  }
  c.packetPanel = find("GuildPanel/RedPacketPanel")
  c.packet = {
    list = find("GuildPanel/RedPacketPanel/ListLabel"), blessing = find("GuildPanel/RedPacketPanel/BlessingInput"),
  }
  c.storePanel = find("GuildPanel/StorePanel")
  c.store = {
    list = find("GuildPanel/StorePanel/ListLabel"), target = find("GuildPanel/StorePanel/TargetInput"),
  }
  c.pvpTab = find("GuildPanel/Tabs/PvpTeamTab")
  c.pvpPanel = find("GuildPanel/PvpTeamPanel")
  c.pvp = {
    list = find("GuildPanel/PvpTeamPanel/ListLabel"), team = find("GuildPanel/PvpTeamPanel/TeamLabel"),
    target = find("GuildPanel/PvpTeamPanel/TargetInput"), dismiss = find("GuildPanel/PvpTeamPanel/DismissButton"),
  }
  c.bossTab = find("GuildPanel/Tabs/BossTab")
  c.bossPanel = find("GuildPanel/BossPanel")
  c.boss = {
    info = find("GuildPanel/BossPanel/InfoLabel"), rank = find("GuildPanel/BossPanel/RankLabel"),
    summon = find("GuildPanel/BossPanel/SummonButton"), fight = find("GuildPanel/BossPanel/FightButton"),
  }
  self.ctrl = c
  self.enterType = ENTER_OPEN

  G.OnClick(c.bossTab, function() self:ShowTab(TAB.Boss) end)
  G.OnClick(find("GuildPanel/Tabs/QuestTab"), function() G.OpenScreen("ConsortiaQuestUI", true) end)
  local function shownBoss(fn)
    return function()
      local b = Boss():GetShown()
      if b ~= nil then fn(b) end
    end
  end
  G.OnClick(c.boss.summon, shownBoss(function(b) Boss():SummonReq(b.bossId) end))
  G.OnClick(c.boss.fight, shownBoss(function(b) Boss():BattleReq(b.bossId) end))
  G.OnClick(find("GuildPanel/BossPanel/RankButton"), shownBoss(function(b) Boss():RankReq(b.bossId) end))
  G.OnClick(find("GuildPanel/BossPanel/CitiesButton"), function() require("guild/consortia_pve_ui").Open() end)

  G.OnClick(c.donationTab, function() self:ShowTab(TAB.Donation) end)
  G.OnClick(c.scienceTab, function() self:ShowTab(TAB.Science) end)
  G.OnClick(c.packetTab, function() self:ShowTab(TAB.RedPacket) end)
  G.OnClick(c.storeTab, function() self:ShowTab(TAB.Store) end)
  G.OnClick(c.pvpTab, function()
    self:ShowTab(TAB.PvpTeam)
    Pvp():ListReq()
  end)
  -- The team panel's target: a member's id to invite or dismiss, or a team's key to enter.
  local function target() return G.GetInput(c.pvp.target) end
  G.OnClick(find("GuildPanel/PvpTeamPanel/CreateButton"), function() Pvp():CreateReq() end)
  G.OnClick(find("GuildPanel/PvpTeamPanel/InviteButton"), function()
    local id = math.tointeger(tonumber(target()))
    if id ~= nil then Pvp():InviteReq(id) end
  end)
  G.OnClick(find("GuildPanel/PvpTeamPanel/EnterButton"), function()
    if target() ~= "" then Pvp():EnterReq(target()) end
  end)
  G.OnClick(find("GuildPanel/PvpTeamPanel/AcceptButton"), function()
    local invitation = Pvp():GetLatestInvitation()
    if invitation ~= nil then Pvp():AnswerReq(invitation.teamGuidKey, Pvp().ANSWER_ACCEPT) end
  end)
  G.OnClick(find("GuildPanel/PvpTeamPanel/LeaveButton"), function() Pvp():ActionReq(Pvp().ACTION_LEAVE) end)
  -- The guild gym standing on the shared rank screen (the assembled client's).
  G.OnClick(find("GuildPanel/PvpTeamPanel/GymRankButton"), function()
    if G.ShowGymRank ~= nil then G.ShowGymRank() end
  end)
  G.OnClick(c.pvp.dismiss, function()
    local id = math.tointeger(tonumber(target()))
    if id ~= nil then Pvp():ActionReq(Pvp().ACTION_DISMISS, id) end
  end)
  require("guild/consortia_pvp_season_ui").Bind(self, find)
  G.OnClick(find("GuildPanel/DonationPanel/DonateButton"), function() Eco():DonateReq(DONATE_GOLD) end)
  G.OnClick(find("GuildPanel/DonationPanel/DiamondButton"), function() Eco():DonateReq(DONATE_DIAMOND) end)
  G.OnClick(find("GuildPanel/DonationPanel/BoxButton"), function()
    local id = math.tointeger(tonumber(G.GetInput(c.donation.box))) or 1
    Eco():GetBoxReq(id)
  end)
  G.OnClick(c.science.up, function()
    local attr = math.tointeger(tonumber(G.GetInput(c.science.type))) or SCIENCE_TYPE
    Eco():SciUpReq(attr)
  end)
  G.OnClick(find("GuildPanel/RedPacketPanel/GiveButton"), function()
    Eco():GiveReq(POCKET_TYPE, G.GetInput(c.packet.blessing))
  end)
  -- Takes the newest packet; the server refuses a second take of one packet.
  G.OnClick(find("GuildPanel/RedPacketPanel/TakeButton"), function()
    local p = Eco():GetLatestPacket()
    if p == nil then return G.Hint("Consortia_RedPocket_None") end
    Eco():TakeReq(p.guidKey)
  end)
  G.OnClick(find("GuildPanel/StorePanel/BuyButton"), function()
    local id = math.tointeger(tonumber(G.GetInput(c.store.target)))
    if id == nil then return end
    Eco():BuyReq(id, 1)
  end)

  G.OnClick(find("CloseButton"), function() G.SetVisible(self, false) end)
  G.OnClick(find("ListTab"), function() self:ShowTab(TAB.List) end)
  G.OnClick(find("ListPanel/BackButton"), function() self:ShowTab(TAB.Info) end)
  G.OnClick(find("ListPanel/SearchButton"), function() Proxy():SearchReq(G.GetInput(c.searchInput)) end)
  G.OnClick(find("ListPanel/InfoButton"), function()
    local id = math.tointeger(tonumber(G.GetInput(c.listTarget)))
    if id == nil then return G.Hint("Consortia_Error_7") end
    Proxy():GetConsortiaInfoReq(id)
  end)
  G.OnClick(c.guildInfo.join, function()
    local info = Proxy():GetInfo()
    if info ~= nil then Mgr():JoinReq(info.consortiaId, "") end
  end)
  G.OnClick(find("GuildInfoPanel/CloseButton"), function() Proxy():CloseInfo() end)
  G.OnClick(c.chatTab, function() self:ShowTab(TAB.Chat) end)
  G.OnClick(c.settingsTab, function() self:ShowTab(TAB.Settings) end)
  G.OnClick(find("GuildPanel/ChatPanel/SendButton"), function()
    local text = G.GetInput(c.chatInput)
    if text == "" then return end
    Chat():SendReq(text)
    G.SetInput(c.chatInput, "")
  end)
  G.OnClick(c.settings.open, function() self.enterType = ENTER_OPEN end)
  G.OnClick(c.settings.apply, function() self.enterType = ENTER_BY_APPLICATION end)
  G.OnClick(find("GuildPanel/SettingsPanel/SaveButton"), function()
    local level = math.tointeger(tonumber(G.GetInput(c.settings.level))) or 1
    Mgr():SettingReq(G.GetInput(c.settings.describe), self.enterType, level)
  end)
  G.OnClick(find("GuildPanel/SettingsPanel/StyleButton"), function()
    local style = math.tointeger(tonumber(G.GetInput(c.settings.style)))
    if style ~= nil and style >= 0 then Mgr():StyleReq(style) end
  end)
  G.OnClick(find("CreatePanel/ConfirmButton"), function()
    Mgr():CreateReq(G.GetInput(c.nameInput), "", ENTER_OPEN, 1)
  end)
  G.OnClick(find("JoinPanel/ConfirmButton"), function()
    local id = math.tointeger(tonumber(G.GetInput(c.idInput)))
    if id == nil then return G.Hint("Consortia_Error_7") end
    Mgr():JoinReq(id, "")
  end)
  G.OnClick(find("GuildPanel/Tabs/InfoTab"), function() self:ShowTab(TAB.Info) end)
  G.OnClick(find("GuildPanel/Tabs/MembersTab"), function() self:ShowTab(TAB.Members) end)
  G.OnClick(c.applyTab, function() self:ShowTab(TAB.Applications) end)
  G.OnClick(c.info.quit, function() Mgr():QuitReq() end)
  G.OnClick(c.info.dissolve, function() Mgr():DissolveReq() end)
  -- The prayers, star boxes and welfare packets have a screen of their own.
  G.OnClick(find("GuildPanel/InfoPanel/BenefitsButton"), function()
    require("guild/consortia_benefits_ui")
    G.OpenScreen("ConsortiaBenefitsUI", true)
  end)

  local function target(input)
    return math.tointeger(tonumber(G.GetInput(input)))
  end
  local function withMember(fn)
    return function()
      local id = target(c.memberTarget)
      if id == nil or Members():GetMember(id) == nil then return G.Hint("Consortia_Error_11") end
      fn(id)
    end
  end
  G.OnClick(c.memberActions.Dismiss, withMember(function(id) Mgr():FireReq(id) end))
  G.OnClick(c.memberActions.Grant, withMember(function(id) Mgr():AuthorizeReq(id, 3) end))
  G.OnClick(c.memberActions.Withdraw, withMember(function(id) Mgr():DeauthorizeReq(id) end))
  G.OnClick(c.memberActions.HandOver, withMember(function(id) Mgr():AuthorizeReq(id, 1) end))
  G.OnClick(c.memberActions.Invite, function()
    local id = target(c.memberTarget)
    if id == nil then return G.Hint("Consortia_Error_11") end
    Mgr():InviteReq(id)
  end)
  local function withApplication(fn)
    return function()
      local id = target(c.applyTarget)
      for _, a in ipairs(Members():GetApplications()) do
        if a.playerId == id then return fn(a) end
      end
      G.Hint("Consortia_Error_14")
    end
  end
  -- An application's key is its applicant and time, as the server names it.
  G.OnClick(c.applyActions.Accept, withApplication(function(a) Mgr():AcceptReq(a.playerId, UI.KeyOf(a)) end))
  G.OnClick(c.applyActions.Reject, withApplication(function(a) Mgr():RejectReq(a.playerId, UI.KeyOf(a)) end))
  G.OnClick(c.applyActions.RejectAll, function() Mgr():RejectAllReq() end)
end

function UI.KeyOf(application) return tostring(application.playerId) .. ":" .. tostring(application.applyTime) end

function UI:OnPreOpen()
  client.BaseUI.CallBase(self, "OnPreOpen")
  self:Refresh()
end

function UI:ShowTab(tab)
  if tab == TAB.List and self.tab ~= TAB.List then Proxy():ListReq() end
  if tab == TAB.Store then Eco():GoodsReq() end
  if tab == TAB.Settings and self.ctrl.root ~= nil then
    local base = Mgr():GetConsortiaBaseInfo()
    if base ~= nil then
      G.SetInput(self.ctrl.settings.describe, base.describe)
      G.SetInput(self.ctrl.settings.level, tostring(base.enterLevel))
      self.enterType = base.enterType
    end
  end
  self.tab = tab
  if not G.IsVisible(self) then G.SetVisible(self, true) end
  if self.ctrl.root ~= nil then self:Refresh() end
end

local function Lines(list, line)
  local out = {}
  for _, item in ipairs(list) do table.insert(out, line(item)) end
  return table.concat(out, "\n")
end
UI.Lines = Lines

-- One guild of a list, search or recommendation as a line.
function UI.ListLine(item)
  return item.rankIndex .. ". " .. item.name .. " Lv." .. item.consortiaLv .. " " .. item.curMemberNumber .. "/" ..
    item.maxMemberNumber .. " " .. item.chairmanInfo.name .. " #" .. item.consortiaId
end

function UI:RefreshOthers(info)
  local c = self.ctrl
  local g = c.guildInfo
  G.SetActive(g.panel, info ~= nil)
  G.SetActive(c.listPanel, info == nil)
  if info ~= nil then
    G.SetText(g.name, info.name)
    G.SetText(g.detail, "#" .. info.consortiaId .. " Lv." .. info.consortiaLv .. " " .. G.Msg("Consortia_Rank") .. " " ..
      info.rankIndex .. " " .. #info.itemList)
    G.SetText(g.describe, info.describe)
    G.SetText(g.members, Lines(info.itemList, function(m)
      return m.name .. " " .. G.Msg("Consortia_Duty_" .. m.duty) .. " Lv." .. m.playerLv
    end))
    G.SetActive(g.join, not Mgr():IsJoinedConsortia())
    return
  end
  local shown, title = Proxy():Shown()
  G.SetText(c.listTitle, G.Msg(title))
  G.SetText(c.listLabel, Lines(shown, UI.ListLine))
end

function UI:Refresh()
  local c = self.ctrl
  local mgr = Mgr()
  local joined = mgr:IsJoinedConsortia()
  local info = Proxy():GetInfo()
  local others = info ~= nil or self.tab == TAB.List
  G.SetActive(c.createPanel, not joined and not others)
  G.SetActive(c.joinPanel, not joined and not others)
  G.SetActive(c.guildPanel, joined and not others)
  if others then return self:RefreshOthers(info) end
  G.SetActive(c.listPanel, false)
  G.SetActive(c.guildInfo.panel, false)
  if not joined then return end
  -- The benefits button is marked while one of its red points is on.
  local ben = require("guild/consortia_benefits_module")
  local me = G.SelfId ~= nil and G.SelfId() or 0
  local marked = ben:HasRedPoint(ben.RED_BOX, me) or ben:HasRedPoint(ben.RED_PRAY, me) or ben:HasRedPoint(ben.RED_WELFARE, me)
  G.SetText(G.Find(self, "GuildPanel/InfoPanel/BenefitsButton/Label"), G.Msg("ConsortiaBenefits_Button") .. (marked and " (!)" or ""))
  local canAccept = mgr:HasRight("Accept")
  local canSet = mgr:HasRight("Settings")
  if self.tab == TAB.Applications and not canAccept then self.tab = TAB.Info end
  if self.tab == TAB.Settings and not canSet then self.tab = TAB.Info end
  G.SetActive(c.applyTab, canAccept)
  G.SetActive(c.settingsTab, canSet)
  G.SetActive(c.infoPanel, self.tab == TAB.Info)
  G.SetActive(c.membersPanel, self.tab == TAB.Members)
  G.SetActive(c.applyPanel, self.tab == TAB.Applications)
  G.SetActive(c.chatPanel, self.tab == TAB.Chat)
  G.SetActive(c.settingsPanel, self.tab == TAB.Settings)
  G.SetActive(c.donationPanel, self.tab == TAB.Donation)
  G.SetActive(c.sciencePanel, self.tab == TAB.Science)
  G.SetActive(c.packetPanel, self.tab == TAB.RedPacket)
  G.SetActive(c.storePanel, self.tab == TAB.Store)
  G.SetActive(c.pvpPanel, self.tab == TAB.PvpTeam)
  G.SetActive(c.bossPanel, self.tab == TAB.Boss)
  self:RefreshPvpTeams()
  self:RefreshBoss()
  self:RefreshEconomy()
  G.SetText(c.chatList, Lines(Chat():GetItems(), function(item) return item.param2 .. ": " .. item.param1 end))

  local name = mgr:GetConsortiaName()
  G.SetText(c.info.name, name or "")
  G.SetText(c.info.level, tostring(mgr:GetConsortiaLv()))
  G.SetText(c.info.id, tostring(mgr:GetConsortiaId()))
  G.SetText(c.info.count, tostring(#Members():GetMembers()))
  G.SetText(c.info.duty, G.Msg("Consortia_Duty_" .. mgr:GetDuty()))
  G.SetActive(c.info.dissolve, mgr:HasRight("Dissolve"))

  G.SetText(c.memberList, Lines(Members():GetMembers(), function(m)
    return m.playerId .. " " .. m.name .. " " .. G.Msg("Consortia_Duty_" .. m.duty) .. " Lv." .. m.playerLv
  end))
  G.SetActive(c.memberActions.Dismiss, mgr:HasRight("Dismiss"))
  G.SetActive(c.memberActions.Grant, mgr:HasRight("Grant"))
  G.SetActive(c.memberActions.Withdraw, mgr:HasRight("Grant"))
  G.SetActive(c.memberActions.HandOver, mgr:HasRight("Grant") and mgr:GetDuty() == 1)
  G.SetActive(c.memberActions.Invite, mgr:HasRight("Invite"))

  G.SetText(c.applyList, Lines(Members():GetApplications(), function(a)
    return a.playerId .. " " .. a.playerName .. " Lv." .. a.playerLv .. " " .. a.joinString
  end))
end

-- The economy tabs: what the server last pushed.
function UI:RefreshEconomy()
  local c = self.ctrl
  local mgr = Mgr()
  local base = mgr:GetConsortiaBaseInfo()
  -- The assembled client offers the player's id and the guild goods' currency; a bare host does not.
  local me = G.SelfId ~= nil and Members():GetMember(G.SelfId()) or nil
  local taken = {}
  for _, id in ipairs(mgr:GetTakenBoxes()) do table.insert(taken, tostring(id)) end
  G.SetText(c.donation.info, G.Msg("Consortia_Exp") .. " " .. (base ~= nil and base.consortiaExp or 0) .. "  " ..
    G.Msg("Consortia_Contribution") .. " " .. (me ~= nil and me.totalDonateValue or 0) .. "  " ..
    G.Msg("Consortia_TodayDonations") .. " " .. (me ~= nil and me.todayDonateValue or 0))
  G.SetText(c.donation.boxes, G.Msg("Consortia_BoxesTaken") .. " " .. table.concat(taken, ","))
  local levels = {}
  for _, info in ipairs(Eco():GetScience()) do table.insert(levels, info.attrType .. ": Lv." .. info.attrLv) end
  G.SetText(c.science.list, G.Msg("Consortia_Funds") .. " " .. Eco():GetFunds() .. "\n" .. table.concat(levels, "\n"))
  G.SetActive(c.science.up, mgr:HasRight("SciTech"))
  G.SetText(c.packet.list, Lines(Eco():GetPackets(), function(p)
    return p.info.guidKey .. " " .. #p.takers .. "/" .. p.info.totalPocketNumber .. " " .. p.info.msgBlessing
  end))
  local currency = G.StoreCurrency ~= nil and G.StoreCurrency() or 0
  G.SetText(c.store.list, Lines(Eco():GetGoods(), function(item)
    return "#" .. item.id .. " " .. G.GoodsPrice(item.id) .. " " .. G.Msg("CurrencyName_" .. currency) .. " " ..
      item.todayBuyCnt .. "/" .. G.GoodsLimit(item.id)
  end))
end

-- The boss panel: the boss the server last pushed, summoned while it is not open and fought while
-- the player has battles left today; the ranking as last asked for.
function UI:RefreshBoss()
  local c = self.ctrl
  local b = Boss():GetShown()
  G.SetActive(c.boss.summon, b ~= nil and b.bossState ~= Boss().OPEN)
  G.SetActive(c.boss.fight, b ~= nil and Boss():CanFight(b))
  if b == nil then
    G.SetText(c.boss.info, G.Msg("ConsortiaBoss_None"))
  else
    local row = require("guild/consortia_boss_config"):GetConfig(b.bossId)
    local name = (row ~= hot.null and row ~= nil) and row.Name or tostring(b.bossId)
    G.SetText(c.boss.info, name .. " " .. G.Msg("ConsortiaBoss_State_" .. b.bossState) .. " " .. b.bossHp .. "/" ..
      b.maxBossHp .. "  " .. G.Msg("ConsortiaBoss_Tries") .. " " .. Boss():TriesLeft(b))
  end
  local r = Boss():GetRanking()
  G.SetText(c.boss.rank, Lines(r.items or {}, function(item)
    return item.rankIndex .. ". " .. item.playerName .. " " .. item.valueNumber
  end))
end

-- The team panel: the guild's open teams and the player's own team with its captain first.
function UI:RefreshPvpTeams()
  local c = self.ctrl
  require("guild/consortia_pvp_season_ui").Refresh(self)
  G.SetText(c.pvp.list, Lines(Pvp():GetTeams(), function(t)
    return t.teamGuidKey .. " " .. #t.pvpPlayerInfo .. "/3"
  end))
  local team = Pvp():GetTeam()
  if team == nil then
    G.SetText(c.pvp.team, G.Msg("ConsortiaPvp_NoTeam"))
    G.SetActive(c.pvp.dismiss, false)
    return
  end
  local lines = { team.teamGuidKey }
  for _, p in ipairs(team.pvpPlayerInfo) do
    local role = p.playerId == team.teamLeaderPlayerId and G.Msg("ConsortiaPvp_Captain") or G.Msg("ConsortiaPvp_Member")
    table.insert(lines, p.playerId .. " " .. p.playerName .. " " .. role)
  end
  G.SetText(c.pvp.team, table.concat(lines, "\n"))
  G.SetActive(c.pvp.dismiss, G.SelfId ~= nil and G.SelfId() == team.teamLeaderPlayerId)
end

return UI
