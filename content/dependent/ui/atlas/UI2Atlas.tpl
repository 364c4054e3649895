{
 "name": "UI2Atlas",
 "components": [
  {
   "type": "UIAtlas",
   "sprites": [
    "JLJM_PetBg_Empty",
    "JLJM_Icon_Bg2"
   ]
  }
 ]
}
