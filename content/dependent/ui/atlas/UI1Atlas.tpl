{
 "name": "UI1Atlas",
 "components": [
  {
   "type": "UIAtlas",
   "sprites": [
    "PetEgg",
    "Mark",
    "Selected",
    "Lock",
    "RedPoint",
    "ArrowDown",
    "ArrowUp",
    "PJ_1_1",
    "PJ_1_2",
    "PJ_2_1",
    "PJ_2_2",
    "PJ_3_1",
    "PJ_3_2",
    "PJ_4_1",
    "PJ_4_2",
    "PJ_5_1",
    "PJ_5_2",
    "PJ_6_1",
    "PJ_6_2",
    "djk1",
    "djk2",
    "djk3",
    "djk4",
    "djk5",
    "SexMale",
    "SexFemale",
    "icon_bike_basic",
    "icon_board_neon"
   ]
  }
 ]
}
