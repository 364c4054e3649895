{
 "name": "FightAtlas",
 "components": [
  {
   "type": "UIAtlas",
   "sprites": [
    "arena_title_101",
    "arena_title_102",
    "arena_title_103",
    "arena_title_104",
    "arena_title_105",
    "arena_title_106",
    "arena_title_107",
    "AbilityButton",
    "AttackState",
    "AutoButton",
    "BackButton",
    "BagBg",
    "BagButton",
    "BallBackButton",
    "BallButton",
    "BarBack",
    "Battle_shoudong",
    "CancelButton",
    "ChatBubble",
    "CommandBg",
    "CountBg",
    "CountDownBg",
    "DeathSlotBg",
    "DefenseState",
    "DetailButton",
    "DialogBtnBg",
    "DialogButton",
    "DodgeRateState",
    "EffectDown",
    "EffectUp",
    "ExpBar",
    "FightButton",
    "FightDialogUI_1",
    "FightDialogUI_2",
    "FightDialogUI_3",
    "FightDialogUI_4",
    "FightDialogUI_5",
    "HitRateState",
    "HpBar",
    "HuntingBall",
    "InfoBox",
    "IsCatched",
    "ItemButtonBg",
    "NextArrow",
    "NoEffect",
    "PPBg",
    "Pet1",
    "PetButton",
    "PetButtonBg",
    "PetIconBg",
    "RestrainButton",
    "RunAwayButton",
    "Selected",
    "SkillBg",
    "SkillButton",
    "SpeedButton",
    "SpeedState",
    "SpeficAttackState",
    "SpeficDefenseState",
    "Status1",
    "SurgeButton",
    "SwitchBg",
    "SwitchButton",
    "TabBg",
    "TabOff",
    "TabOn",
    "TeamBall",
    "TeamBallBg",
    "ThrowBait",
    "ThrowMud",
    "TipBg",
    "UseButtonBg",
    "WaitingBg",
    "WuPin_BeiJing",
    "X1",
    "XueTiao_Lv"
   ],
   "sizes": [
    {
     "sprite": "arena_title_101",
     "width": 168,
     "height": 56
    },
    {
     "sprite": "arena_title_102",
     "width": 168,
     "height": 56
    },
    {
     "sprite": "arena_title_103",
     "width": 168,
     "height": 56
    },
    {
     "sprite": "arena_title_104",
     "width": 168,
     "height": 56
    },
    {
     "sprite": "arena_title_105",
     "width": 168,
     "height": 56
    },
    {
     "sprite": "arena_title_106",
     "width": 168,
     "height": 56
    },
    {
     "sprite": "arena_title_107",
     "width": 168,
     "height": 56
    }
   ]
  }
 ]
}
