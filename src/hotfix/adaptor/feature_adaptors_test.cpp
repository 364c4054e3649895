/*
 * Runs the adaptors against small script classes built in memory. Each test loads an assembly into
 * its own domain, registers the adaptors with it and then creates wrappers by script class name;
 * the registry is a singleton, so RegisterAll must run again for each new domain before
 * CreateInstance. Covered are the defaults of missing methods, argument order, fallback to the
 * handler bases, list conversion and the registration order.
 */
#include "hotfix/adaptor/feature_adaptors.h"

#include <gtest/gtest.h>

#include <functional>

namespace es = engine::script;

// A script class implementing every feature interface with no method at all: each wrapper gives
// the default its consumers rely on (a missing check refuses).
TEST(FeatureAdaptorTest, WrappersOfScriptsWithoutTheMethodsGiveTheDefaults) {
  es::ScriptDomain domain;
  std::string source;
  // Each name doubles as the NativeBase of a generated class and as the tail of its name, so
  // "ICheckCanFight" yields Hot.EmptyICheckCanFight.
  const std::vector<std::string> served = {
      "IBasePresser", "ICheckCanFight", "ICheckCanWalk", "ICheckChangeScene", "ICheckDeleteNpc",
      "ICheckPetCanDelete", "ICommonStoreHandler", "IMainSceneUICheck", "IPetExtraAddValueEvent",
      "IPetExtraAttrSystemEvent", "IPvpLeagueWaitingHandler", "IStoreItemInfo", "ICommonPetSelector", "IGuideModule",
      "INpcTalkInjector", "IPetInfoContainer", "IRewardPreviewContainer", "ICommonPvpRankUIHandler",
      "IPvpLeagueMatchHandler"};
  for (const std::string& s : served) source += "hot.class('Hot.Empty" + s + "', { static = { NativeBase = '" + s + "' } })\n";
  // A walk check declared with a parameter is not the operation: walking stays refused.
  source += "local W = hot.class('Hot.WalkWithArg', { static = { NativeBase = 'ICheckCanWalk' } })\n"
            "function W:IsCanWalk(x) return true end\n";
  // One assembly holds all generated classes; it has to be loaded before the registry can create
  // instances from it.
  domain.LoadAssembly(es::BuildAssembly({{"f", source}}), "f");
  ILAdaptorRegistry& reg = ILAdaptorRegistry::Instance();
  reg.RegisterAll(domain);
  // Must build the same names as the loop above, or CreateInstance would be asked for a class that
  // does not exist.
  auto make = [&](const std::string& s) { return "Hot.Empty" + s; };
  const pb::MsgPetInfo pet;
  std::vector<uint64_t> ids{1, 2};

  // Pairs an interface name with the checks for it; the function receives the full script class
  // name.
  struct Case {
    std::string served;
    std::function<void(const std::string&)> check;
  };
  // The lambdas capture the locals by reference, which is fine because they run before this test
  // returns.
  const std::vector<Case> cases = {
      {"IBasePresser", [&](const std::string& n) {
         auto w = reg.CreateInstance<IBasePresser>(n);
         EXPECT_FALSE(w->CheckBase(pet));
         EXPECT_FALSE(w->CanPressNext(nullptr, 3u, pet));
         EXPECT_FALSE(w->CheckFinal());
         EXPECT_EQ(w->GetClonePetInfo(), nullptr);
       }},
      {"ICheckCanFight", [&](const std::string& n) { EXPECT_FALSE(reg.CreateInstance<ICheckCanFight>(n)->IsCanFight()); }},
      {"ICheckCanWalk", [&](const std::string& n) { EXPECT_FALSE(reg.CreateInstance<ICheckCanWalk>(n)->IsCanWalk()); }},
      {"ICheckChangeScene",
       [&](const std::string& n) { EXPECT_FALSE(reg.CreateInstance<ICheckChangeScene>(n)->IsCanChangeScene()); }},
      {"ICheckDeleteNpc", [&](const std::string& n) { EXPECT_FALSE(reg.CreateInstance<ICheckDeleteNpc>(n)->IsCanDelete(9u)); }},
      {"ICheckPetCanDelete", [&](const std::string& n) {
         auto w = reg.CreateInstance<ICheckPetCanDelete>(n);
         // The largest 64-bit id also exercises the conversion to a script value at the top of its
         // range.
         EXPECT_FALSE(w->IsCanPetDelete(UINT64_MAX));
         EXPECT_EQ(w->GetPetCanDeleteType(), ePCDT_None);
       }},
      {"ICommonStoreHandler", [&](const std::string& n) {
         EXPECT_EQ(reg.CreateInstance<ICommonStoreHandler>(n)->GetCurrencyType(), eCurrencyType::eCT_None);
       }},
      {"IMainSceneUICheck",
       [&](const std::string& n) { EXPECT_FALSE(reg.CreateInstance<IMainSceneUICheck>(n)->IsCanOpenMainSceneUI()); }},
      {"IPetExtraAddValueEvent", [&](const std::string& n) {
         // Exactly 0.0f, since the result is the untouched starting value and no arithmetic is
         // involved.
         EXPECT_EQ(reg.CreateInstance<IPetExtraAddValueEvent>(n)->GetPetExtraAddValue(pet, ePetValueType::ePVT_Hp), 0.0f);
       }},
      {"IPetExtraAttrSystemEvent", [&](const std::string& n) {
         EXPECT_EQ(reg.CreateInstance<IPetExtraAttrSystemEvent>(n)->GetPetExtraAttrSystemEvent(pet), nullptr);
       }},
      {"IPvpLeagueWaitingHandler", [&](const std::string& n) {
         EXPECT_FALSE(reg.CreateInstance<IPvpLeagueWaitingHandler>(n)->IsGiveUpButtonVisible());
       }},
      {"IStoreItemInfo", [&](const std::string& n) {
         auto w = reg.CreateInstance<IStoreItemInfo>(n);
         EXPECT_EQ(w->GetStoreId(), 0u);
         EXPECT_EQ(w->GetStoreType(), eStoreType::eST_None);
         EXPECT_EQ(w->GetItemConfig(), nullptr);
         EXPECT_EQ(w->GetPrice(), 0u);
         EXPECT_FALSE(w->IsBuyCntLimit());
         EXPECT_EQ(w->GetLeftCnt(), 0u);
       }},
      {"ICommonPetSelector", [&](const std::string& n) {
         auto w = reg.CreateInstance<ICommonPetSelector>(n);
         // Nullopt, not an empty string: the optional result keeps the two apart.
         EXPECT_EQ(w->GetParentGOName(), std::nullopt);
         EXPECT_FALSE(w->Fliter(pet));
         EXPECT_FALSE(w->IsForbid(pet));
         EXPECT_FALSE(w->OnAdd(ids, pet));
         EXPECT_FALSE(w->OnRemove(ids, pet));
         // Has no result to compare; the point is that a missing void method is passed over
         // without an exception.
         w->RefreshContainer(ids, true);
       }},
      {"IGuideModule", [&](const std::string& n) { EXPECT_FALSE(reg.CreateInstance<IGuideModule>(n)->IsGuiding()); }},
      {"INpcTalkInjector", [&](const std::string& n) {
         auto w = reg.CreateInstance<INpcTalkInjector>(n);
         EXPECT_EQ(w->GetNpcTalkItems(12u), std::nullopt);
         // A null npc is legal here and goes through the opaque conversion.
         w->OnItemSelected(nullptr, TalkItemParam{1, 2, 3});
       }},
      {"IPetInfoContainer", [&](const std::string& n) {
         auto w = reg.CreateInstance<IPetInfoContainer>(n);
         // The container data holds a null pet on purpose, so converting it must cope with that.
         const PetInfoContainerData data(nullptr, ePetType::ePT_Shiny);
         EXPECT_FALSE(w->IsVaild(data));
         w->SetVisible(true);
         w->Refresh(data);
         w->Clear();
       }},
      {"IRewardPreviewContainer", [&](const std::string& n) {
         auto w = reg.CreateInstance<IRewardPreviewContainer>(n);
         const std::vector<RewardPreviewUIData> tabs(2);
         // Index 1 selects the second of the two default-built tabs, so the arguments are
         // consistent with each other.
         w->Refresh(static_cast<eActivityType>(30), tabs, 1);
         w->OnSelectTab(tabs[0]);
       }},
      // The two class wrappers run the handler base: the request goes out once a minute has passed.
      {"ICommonPvpRankUIHandler", [&](const std::string& n) {
         auto w = reg.CreateInstance<ICommonPvpRankUIHandler>(n);
         EXPECT_EQ(w->rankUI, nullptr);
         // The script has no OnGetRankRes, so the base notes the time; AutoRefresh right
         // afterwards is too early and returns false.
         w->OnGetRankRes(true);
         EXPECT_FALSE(w->AutoRefresh());
         // Moves the last request back by the whole limit instead of waiting, so the next
         // AutoRefresh finds the time used up and returns true.
         w->last_req_timer = engine::Time::time() - ICommonPvpRankUIHandler::REQUEST_LIMIT;
         EXPECT_TRUE(w->AutoRefresh());
       }},
      {"IPvpLeagueMatchHandler", [&](const std::string& n) {
         auto w = reg.CreateInstance<IPvpLeagueMatchHandler>(n);
         // The base has a list of its own, yet the wrapper answers none when the script lacks this
         // method.
         EXPECT_EQ(w->GetTeamPetList(0), std::nullopt);
         // This and the next call reach the base steps, which must run without a prepared screen
         // or team.
         w->OnAddPet(pet);
         w->OnStartMatchButtonClicked();
       }},
  };
  // Catches an interface added to one list but not the other. It compares counts only, so the
  // names still have to be kept equal by hand.
  ASSERT_EQ(cases.size(), served.size());
  for (const Case& c : cases) {
    // Adds the interface name to a failure message, since the checks share one loop.
    SCOPED_TRACE(c.served);
    c.check(make(c.served));
  }
  EXPECT_FALSE(reg.CreateInstance<ICheckCanWalk>("Hot.WalkWithArg")->IsCanWalk());
}

// The script returns true only if all three positions are right: nil config, 41 added, pet 77.
// Swapping any two slots would make it false.
TEST(FeatureAdaptorTest, PresserReceivesItsThreeArgumentsInOrder) {
  es::ScriptDomain domain;
  domain.LoadAssembly(es::BuildAssembly({{"p", R"(
    local P = hot.class("Hot.Presser", { static = { NativeBase = "IBasePresser" } })
    function P:CanPressNext(cfg, added, pet) return cfg == nil and added == 41 and pet.petObjId == 77 end
  )"}}), "p");
  ILAdaptorRegistry::Instance().RegisterAll(domain);
  auto w = ILAdaptorRegistry::Instance().CreateInstance<IBasePresser>("Hot.Presser");
  pb::MsgPetInfo pet;
  // Set as petobjid in C++ and read as petObjId in the script.
  pet.set_petobjid(77);
  EXPECT_TRUE(w->CanPressNext(nullptr, 41u, pet));
  // Same wrapper and pet with 40 in place of 41: the false shows that the slots are refilled for
  // each call and that the first true was not a constant.
  EXPECT_FALSE(w->CanPressNext(nullptr, 40u, pet));
}

// The rank script defines only Refresh and the match script only GetTeamPetList, so the other
// steps must come from the handler bases. Script null, a two-element array and an empty table are
// then read back as lists.
TEST(FeatureAdaptorTest, ClassWrappersFallBackPerStepAndListsComeBackFromScriptArrays) {
  es::ScriptDomain domain;
  domain.LoadAssembly(es::BuildAssembly({{"h", R"(
    local R = hot.class("Hot.RankHandler", { static = { NativeBase = "ICommonPvpRankUIHandler", refreshed = 0 } })
    function R:Refresh() R.refreshed = R.refreshed + 1 end
    local M = hot.class("Hot.MatchHandler", { static = { NativeBase = "IPvpLeagueMatchHandler" },
                                              fields = { first = hot.null, second = hot.null } })
    function M:GetTeamPetList(team)
      if team == 0 then return hot.null end
      return { self.first, self.second }
    end
    local T = hot.class("Hot.Talk", { static = { NativeBase = "INpcTalkInjector" } })
    function T:GetNpcTalkItems(npcId) return {} end
  )"}}), "h");
  ILAdaptorRegistry& reg = ILAdaptorRegistry::Instance();
  reg.RegisterAll(domain);

  auto rank = reg.CreateInstance<ICommonPvpRankUIHandler>("Hot.RankHandler");
  rank->OnGetRankRes(true);  // the base keeps the time and calls the script's Refresh
  // Called straight after the answer, this is too early for a new request and refreshes instead.
  // The counter goes from 0 to 1 in OnGetRankRes and to 2 here.
  rank->AutoRefresh();
  EXPECT_EQ(es::FromValue<int64_t>(domain.GetStaticField("Hot.RankHandler", "refreshed")), 2);

  auto match = reg.CreateInstance<IPvpLeagueMatchHandler>("Hot.MatchHandler");
  // A cross-cast from the handler to the wrapper part of the same object. The reference form
  // throws on a mismatch, so w needs no null check.
  auto& w = dynamic_cast<CrossBindingWrapper&>(*match);
  pb::MsgPetInfo a, b;
  a.set_petobjid(1);
  b.set_petobjid(2);
  // The script reads its fields when GetTeamPetList runs, so both must be set before team 1 is
  // requested.
  domain.SetField(w.ILInstance(), "first", es::ToValue(a));
  domain.SetField(w.ILInstance(), "second", es::ToValue(b));
  EXPECT_EQ(match->GetTeamPetList(0), std::nullopt);
  const std::optional<std::vector<pb::MsgPetInfo>> team = match->GetTeamPetList(1);
  // ASSERT stops the test here; going on with no list would dereference an empty optional below.
  ASSERT_TRUE(team);
  ASSERT_EQ(team->size(), 2u);
  // Ids 1 and 2 in this order show that the script array's order is kept.
  EXPECT_EQ((*team)[0].petobjid(), 1u);
  EXPECT_EQ((*team)[1].petobjid(), 2u);

  const auto items = reg.CreateInstance<INpcTalkInjector>("Hot.Talk")->GetNpcTalkItems(5u);
  ASSERT_TRUE(items);
  EXPECT_TRUE(items->empty());  // an empty list, not none
}

// The list is compared whole, so a new, removed or reordered adaptor needs the same change here.
// It also names adaptors defined outside the feature header, such as BaseUI and ISocket.
TEST(FeatureAdaptorTest, AllThirtyAdaptorsAreRegisteredInTheirOrder) {
  es::ScriptDomain domain;
  domain.LoadAssembly(es::BuildAssembly({{"e", "hot.class('Hot.Nothing', {})"}}), "e");
  ILAdaptorRegistry& reg = ILAdaptorRegistry::Instance();
  // The registry outlives the tests, so when earlier ones ran in the same process this also
  // requires that repeated registration leaves no duplicates.
  reg.RegisterAll(domain);
  std::vector<std::string> names;
  for (const auto& a : reg.Adaptors()) names.emplace_back(a->BaseCLRTypeName());
  EXPECT_EQ(names, (std::vector<std::string>{
                       "BaseUI", "ConfigBase", "IBasePresser", "ICheckCanFight", "ICheckCanWalk", "ICheckChangeScene",
                       "ICheckDeleteNpc", "ICheckPetCanDelete", "ICommonStoreHandler", "IFollowView", "IGameModule",
                       "IGuideModule", "IItemMergeHandle", "ILoginModule", "IMainSceneUICheck", "INpcTalkInjector",
                       "IPetInfoContainer", "IPvpLeagueWaitingHandler", "IRewardPreviewContainer", "ISocket",
                       "IStoreItemInfo", "ISwitchObject", "ITimeModule", "Behaviour", "UIDragDropItem",
                       "IPvpLeagueMatchHandler", "ICommonPetSelector", "ICommonPvpRankUIHandler",
                       "IPetExtraAttrSystemEvent", "IPetExtraAddValueEvent"}));
}
