/*
 * Expands one list macro per enumeration into a scoped enum and a table that pairs each member
 * with its spelled name. FIGHT_ENUM reads a list twice, once to declare the members and once to
 * fill the table, so the two can't drift apart. The values are written out in every entry, so
 * reordering a list changes no number. The member prefix does not identify the type: eFCT_ serves
 * both commands and camps, and eFCST_ both camp and room statuses. Number 1 is eFCT_ChangeMonster
 * as a command but eFCT_ACamp as a camp, so a raw number needs its enumeration to be read.
 */
#pragma once
// The battle's enumerations, with their declared names for logs (EnumName). The wire carries them
// as plain numbers; a number without a name is kept as it came.
#include <cstdint>

#include "config/framework/enum_names.h"

// Declares `enum class NAME : TYPE` from LIST(X) entries X(member, value) and its name table.
#define FIGHT_ENUM_MEMBER(m, v) m = v,
// #m turns the member into a string exactly as it is spelled in the list, so renaming a member
// also changes the text that logs show. E is not a parameter: it is the alias declared inside the
// EnumNames specialization, which is why this helper works only in the entries initializer there
// and can serve each enumeration. For X(eWT_Fog, 6) it yields {"eWT_Fog", E::eWT_Fog}, followed by
// a comma that joins it to the next pair; the comma after the last pair is legal in a braced list.
// The value v goes unused because E::m already carries it.
#define FIGHT_ENUM_ENTRY(m, v) {#m, E::m},
// LIST arrives as the bare name of a list macro and is called only when the body is rescanned,
// first with the member helper and then with the entry helper. With FIGHT_SKILL_RESULT_CODES this
// gives an enum with eFSRC_Normal = 1 and eFSRC_CriticalHit = 2, and a table of two pairs in that
// order. The body ends in its own semicolon, so uses have none. A list needs at least one entry,
// since an array of unknown bound can't be initialized from empty braces. A line comment inside
// the body would swallow the continued lines after it.
#define FIGHT_ENUM(NAME, TYPE, LIST)                                             \
  enum class NAME : TYPE { LIST(FIGHT_ENUM_MEMBER) };                           \
  template <>                                                                   \
  struct EnumNames<NAME> {                                                      \
    using E = NAME;                                                             \
    static constexpr EnumEntry<E> entries[] = {LIST(FIGHT_ENUM_ENTRY)};          \
  };

// The 68 entries come in separate runs: 10 to 14, 20 to 21, 30 to 31, 100 to 151, 1000 to 1001,
// 2000, 3000 to 3001 and 5000 to 5001. That makes 5 + 2 + 2 + 52 + 2 + 1 + 2 + 2, the total that
// fight_record_test.cpp checks, so adding an entry means changing that number too.
// ePFST_DistinyBond (115) and ePFST_DestinyBond (128) are two members, not two spellings of one;
// merging them would leave one number without a name. As the runs have gaps, the values can't be
// walked by counting up.
#define PET_FIGHT_STATUS_TYPES(X)                                                                   \
  X(ePFST_ChangeAttackLv, 10) X(ePFST_ChangeDefenseLv, 11) X(ePFST_ChangeSpeficAttackLv, 12)        \
  X(ePFST_ChangeSpeficDefenseLv, 13) X(ePFST_ChangeSpeedLv, 14) X(ePFST_HitLevel, 20)               \
  X(ePFST_DodgeLevel, 21) X(ePFST_HuntingRunRate, 30) X(ePFST_HuntingCatchRate, 31)                 \
  X(ePFST_Endure, 100) X(ePFST_Taunt, 101) X(ePFST_Confusion, 102) X(ePFST_CritivalHits, 103)       \
  X(ePFST_Flinch, 104) X(ePFST_Protect, 105) X(ePFST_FuryCutter, 106) X(ePFST_Infatuation, 107)     \
  X(ePFST_Identified, 108) X(ePFST_Drowsy, 109) X(ePFST_Disable, 110) X(ePFST_CantEscapa, 111)      \
  X(ePFST_Bound, 112) X(ePFST_NoAbility, 113) X(ePFST_Bide, 114) X(ePFST_DistinyBond, 115)          \
  X(ePFST_Grudge, 116) X(ePFST_AquaRing, 117) X(ePFST_Dive, 118) X(ePFST_Charge, 119)               \
  X(ePFST_PaiLuo, 120) X(ePFST_Imprison, 121) X(ePFST_FlashFire, 122) X(ePFST_Ingrain, 123)         \
  X(ePFST_MagnetRise, 124) X(ePFST_LeechSeed, 125) X(ePFST_CenterOfAttention, 126)                  \
  X(ePFST_Curse, 127) X(ePFST_DestinyBond, 128) X(ePFST_Minimize, 129) X(ePFST_Encore, 130)         \
  X(ePFST_Stockpile, 131) X(ePFST_Thrash, 132) X(ePFST_Dig, 133) X(ePFST_SmackDown, 134)            \
  X(ePFST_CantMove, 135) X(ePFST_Torment, 136) X(ePFST_Embargo, 137) X(ePFST_Flying, 138)           \
  X(ePFST_MagicCoat, 139) X(ePFST_PlasmaFists, 140) X(ePFST_Wish, 141) X(ePFST_PsychUp, 142)        \
  X(ePFST_Rage, 143) X(ePFST_LockOn, 144) X(ePFST_Trace, 145) X(ePFST_Unburden, 146)                \
  X(ePFST_SwiftHerb, 147) X(ePFST_ShadowForce, 148) X(ePFST_EnduranceBand, 149)                     \
  X(ePFST_Disguise, 150) X(ePFST_PerishSong, 151) X(ePFST_ChangePet, 1000)                          \
  X(ePFST_RoundKillPet, 1001) X(ePFST_ContinusDownRate, 2000) X(ePFST_ItemContinueAtkAddPower, 3000) \
  X(ePFST_ChoiceMove, 3001) X(ePFST_ThrowBait, 5000) X(ePFST_ThrowMud, 5001)
// The fixed underlying type makes each std::uint32_t value a valid value of the enum, so a
// received number can be cast before its name is looked up; 15 has no name here and still keeps
// its value. eFightRoomState below takes std::int32_t because eFRS_Start is -1, which an unsigned
// type would reject at compile time. Scoped enums don't convert to integers by themselves, so
// filling a message field needs a static_cast. The helpers are expanded at each use, so their
// #undef lines must stay after the last FIGHT_ENUM; a new list needs its own #undef to stay out of
// including files.
FIGHT_ENUM(ePetFightStatusType, std::uint32_t, PET_FIGHT_STATUS_TYPES)

#define WEATHER_TYPES(X)                                                                          \
  X(eWT_Clear, 1) X(eWT_Sun, 2) X(eWT_Rainy, 3) X(eWT_Haily, 4) X(eWT_SandStorm, 5) X(eWT_Fog, 6) \
  X(eWT_HeavyRain, 10) X(eWT_ExtremelyHarshSunlight, 11) X(eWT_StrongWind, 12)
FIGHT_ENUM(eWeatherType, std::uint32_t, WEATHER_TYPES)

#define USE_SKILL_RETURN_CODES(X)                                                                   \
  X(eUSFC_Success, 0) X(eUSFC_NoHit, 1) X(eUSFC_Failed, 2) X(eUSFC_NoEffect, 3)                     \
  X(eUSFC_HaveFightStatus, 4) X(eUSFC_Paralysis, 100) X(eUSFC_Frozen, 101) X(eUSFC_Sleep, 102)      \
  X(eUSFC_QuickGuard, 200) X(eUSFC_SafeGuard, 201) X(eUSFC_WideGuard, 202) X(eUSFC_Taunt, 203)      \
  X(eUSFC_Confusiton, 204) X(eUSFC_ChaoNao, 205) X(eUSFC_Flinch, 206) X(eUSFC_SuckerPunch, 207)     \
  X(eUSFC_Protect, 208) X(eUSFC_DuanTouQian, 209) X(eUSFC_Attract, 210) X(eUSFC_Imprison, 211)      \
  X(eUSFC_ChongYaoNoFruit, 212) X(eUSFC_Dive, 213) X(eUSFC_Disable, 214)                            \
  X(eUSFC_StockpileFull, 215) X(eUSFC_NoStockpile, 216) X(eUSFC_HyperBeam, 217)                     \
  X(eUSFC_CantMove, 218) X(eUSFC_Dig, 219) X(eUSFC_Flying, 220) X(eUSFC_SteelCantNoPoison, 221)     \
  X(eUSFC_PoisonCantNoPoison, 222) X(eUSFC_NoNormalCantChangeStatus, 223) X(eUSFC_FakeOut, 224)     \
  X(eUSFC_DreamEater, 225) X(eUSFC_LeafGuard, 226) X(eUSFC_ShadowForce, 227)
FIGHT_ENUM(eUseSkillReturnCode, std::uint32_t, USE_SKILL_RETURN_CODES)

#define JL_BALL_HIT_TYPES(X) \
  X(ePBHT_Unknown, 0) X(ePBHT_Missed, 1) X(ePBHT_Nice, 2) X(ePBHT_Greate, 3) X(ePBHT_Perfect, 4)
FIGHT_ENUM(eJLBallHitType, std::uint32_t, JL_BALL_HIT_TYPES)

#define PLAYER_FIGHT_RESULTS(X) \
  X(ePFR_Win, 1) X(ePFR_Lose, 2) X(ePFR_Draw, 3) X(ePFR_RunAway, 4) X(ePFR_CatchPet, 5)
FIGHT_ENUM(ePlayerFightResult, std::uint32_t, PLAYER_FIGHT_RESULTS)

#define FIGHT_DIALOG_EMOTICON_TYPES(X) \
  X(eFDET_NONE, 0) X(eFDET_Happy, 1) X(eFDET_Anger, 2) X(eFDET_Sorrow, 3) X(eFDET_Joy, 4) X(eFDET_Bye, 5)
FIGHT_ENUM(eFightDialogEmoticonType, std::uint32_t, FIGHT_DIALOG_EMOTICON_TYPES)

#define USE_ITEM_FAILED_CODES(X) X(eUIFC_Success, 0) X(eUIFC_NoFieldCantCatchPet, 1) X(eUIFC_CantUse, 2)
FIGHT_ENUM(eUseItemFailedCode, std::uint32_t, USE_ITEM_FAILED_CODES)

#define RUN_AWAY_FAIL_CODES(X) \
  X(eRAFC_Fail, 0) X(eRAFC_ChaoNao, 1) X(eRAFC_CantRunAwayState, 2) X(eRAFC_Bound, 3) X(eRAFC_Ingrain, 4)
FIGHT_ENUM(eRunAwayFailCode, std::uint32_t, RUN_AWAY_FAIL_CODES)

#define CHANGE_PET_FAIL_CODES(X) \
  X(eCPFC_Fail, 0) X(eCPFC_ChaoNao, 1) X(eCPFC_CantRunAwayState, 2) X(eCPFC_Bound, 3) X(eCPFC_Ingrain, 4)
FIGHT_ENUM(eChangePetFailCode, std::uint32_t, CHANGE_PET_FAIL_CODES)

#define FIGHT_SKILL_RESULT_CODES(X) X(eFSRC_Normal, 1) X(eFSRC_CriticalHit, 2)
FIGHT_ENUM(eFightSkillResultCode, std::uint32_t, FIGHT_SKILL_RESULT_CODES)

#define FIGHT_NO_USUAL_RESULT_TYPES(X) X(eFNURT_None, 0) X(eFNURT_CantMove, 1) X(eFNURT_ContinusSkill, 2)
FIGHT_ENUM(eFightNoUsusalResultType, std::uint32_t, FIGHT_NO_USUAL_RESULT_TYPES)

// The command kinds of FightCommand, shared by the client's sender and the server.
#define FIGHT_COMMAND_TYPES(X)                                                                  \
  X(eFCT_Battle, 0) X(eFCT_ChangeMonster, 1) X(eFCT_UseThings, 2) X(eFCT_RunAway, 3)            \
  X(eFCT_Surrender, 4) X(eFCT_ThrowMud, 10) X(eFCT_ThrowBait, 11) X(eFCT_HuntingPetAction, 12) \
  X(eFCT_Cnt, 13)
FIGHT_ENUM(eFightCommandType, std::uint32_t, FIGHT_COMMAND_TYPES)

// The battle kinds; from 100 up PvP, from 200 cross-server, from 1000 robot variants.
#define FIGHT_ROOM_TYPES(X)                                                                             \
  X(eFRT_FieldPet, 1) X(eFRT_Npc, 2) X(eFRT_Arena, 3) X(eFRT_Hunting, 4) X(eFRT_RuneTower, 5)           \
  X(eFRT_EvolvedTrail, 6) X(eFRT_Expedition, 7) X(eFRT_Forest, 8) X(eFRT_AttrConquest, 9)               \
  X(eFRT_NpcRobot, 10) X(eFRT_StrengthenCourse, 40) X(eFRT_ConsortiaBoss, 50) X(eFRT_ConsortiaGym, 51)  \
  X(eFRT_ConsortiaPve, 52) X(eFRT_FieldPvp, 100) X(eFRT_PvpLeague, 101) X(eFRT_CrossConsortiaPvp, 150) \
  X(eFRT_CrossPvpLeagueBase, 200) X(eFRT_RobotBase, 1000) X(eFRT_PvpLeagueRobot, 1101)                 \
  X(eFRT_CrossPvpNormalRobot, 1201)
FIGHT_ENUM(eFightRoomType, std::uint32_t, FIGHT_ROOM_TYPES)

#define FIGHT_BATTLE_TYPES(X) X(eFBT_Normal, 1) X(eFBT_Rotation, 2) X(eFBT_UnlimitSurge, 3)
FIGHT_ENUM(eFightBattleType, std::uint32_t, FIGHT_BATTLE_TYPES)

#define FIGHT_ROOM_STATES(X) X(eFRS_Start, -1) X(eFRS_SelectCommand, 0) X(eFRS_UseCommand, 1) X(eFRS_Finished, 2)
FIGHT_ENUM(eFightRoomState, std::int32_t, FIGHT_ROOM_STATES)

#define FIGHT_MONSTER_NUMBER_TYPES(X) X(eFMNT_One, 1) X(eFMNT_Two, 2) X(eFMNT_Three, 3)
FIGHT_ENUM(eFightMonsterNumberType, std::uint32_t, FIGHT_MONSTER_NUMBER_TYPES)

#define FIGHT_PLAYER_NUMBER_TYPES(X) X(eFPNT_One, 1) X(eFPNT_Two, 2) X(eFPNT_Three, 3)
FIGHT_ENUM(eFightPlayerNumberType, std::uint32_t, FIGHT_PLAYER_NUMBER_TYPES)

#define FIGHT_CAMP_TYPES(X) X(eFCT_ACamp, 1) X(eFCT_BCamp, 2) X(eFCT_Unknown, 3)
FIGHT_ENUM(eFightCampType, std::uint32_t, FIGHT_CAMP_TYPES)

#define FIGHT_CAMP_STATUS_TYPES(X)                                                                      \
  X(eFCST_QuickGuard, 1) X(eFCST_WideGuard, 2) X(eFCST_CraftyGuard, 3) X(eFCST_SafeGuard, 4)            \
  X(eFCST_LunChang, 100) X(eFCST_ShunFeng, 101) X(eFCST_ToxicSpikes, 102) X(eFCST_Spikes, 103)          \
  X(eFCST_LightScreen, 104) X(eFCST_LuckyChant, 105) X(eFCST_Mist, 106) X(eFCST_Reflect, 107)           \
  X(eFCST_StealthRock, 108)
FIGHT_ENUM(eFightCampStatusType, std::uint32_t, FIGHT_CAMP_STATUS_TYPES)

#define FIGHT_ROOM_STATUS_TYPES(X)                                                                      \
  X(eFRST_None, 0) X(eFRST_Uproar, 1) X(eFRST_WonderRoom, 2) X(eFRST_WaterSport, 3)                     \
  X(eFCST_GrassyTerrain, 4) X(eFCST_MudSport, 5) X(eFCST_FutureAttack, 6) X(eFCST_Haze, 7)              \
  X(eFCST_TrickRoom, 8) X(eFCST_MistyTerrain, 9) X(eFCST_Gravity, 10) X(eFCST_ElectricTerrain, 11)      \
  X(eFCST_PsychicTerrain, 12) X(eFCST_TorchTerrain, 13) X(eFCST_ThunderTerrain, 14)                     \
  X(eFCST_IcyTerrain, 15) X(eFCST_TimeTerrain, 16) X(eFCST_SpaceTerrain, 17) X(eFCST_ReversalTerrain, 18)
FIGHT_ENUM(eFightRoomStatusType, std::uint32_t, FIGHT_ROOM_STATUS_TYPES)

#define FIGHT_OBJECT_TYPES(X) X(eFOT_Pet, 1) X(eFOT_Trainer, 2)
FIGHT_ENUM(eFightObjectType, std::uint32_t, FIGHT_OBJECT_TYPES)

// Signed: a robot kind below the cross-server range folds to a negative number.
#define CROSS_FIGHT_TYPES(X) X(eCFT_None, 0) X(eCFT_NormalPvp, 1) X(eCFT_HonorPvp, 2) X(eCFT_NightPvp, 3)
FIGHT_ENUM(eCrossFightType, std::int32_t, CROSS_FIGHT_TYPES)

#undef FIGHT_ENUM
#undef PET_FIGHT_STATUS_TYPES
#undef WEATHER_TYPES
#undef USE_SKILL_RETURN_CODES
#undef JL_BALL_HIT_TYPES
#undef PLAYER_FIGHT_RESULTS
#undef FIGHT_DIALOG_EMOTICON_TYPES
#undef USE_ITEM_FAILED_CODES
#undef RUN_AWAY_FAIL_CODES
#undef CHANGE_PET_FAIL_CODES
#undef FIGHT_SKILL_RESULT_CODES
#undef FIGHT_NO_USUAL_RESULT_TYPES
#undef FIGHT_COMMAND_TYPES
#undef FIGHT_ROOM_TYPES
#undef FIGHT_BATTLE_TYPES
#undef FIGHT_ROOM_STATES
#undef FIGHT_MONSTER_NUMBER_TYPES
#undef FIGHT_PLAYER_NUMBER_TYPES
#undef FIGHT_CAMP_TYPES
#undef FIGHT_CAMP_STATUS_TYPES
#undef FIGHT_ROOM_STATUS_TYPES
#undef FIGHT_OBJECT_TYPES
#undef CROSS_FIGHT_TYPES
#undef FIGHT_ENUM_ENTRY
#undef FIGHT_ENUM_MEMBER
