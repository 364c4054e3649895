{
 "name": "UI6Atlas",
 "components": [
  {
   "type": "UIAtlas",
   "sprites": [
    "RankUI_FightPower",
    "RankUI_PetDex",
    "RankUI_Head1_Bg3",
    "RankUI_Head2_Bg3",
    "RankUI_Head3_Bg3",
    "RankUI_NumBg",
    "RankUI_ItemBg",
    "RankUI_OwnBg",
    "RankUI_Empty"
   ]
  }
 ]
}
