{
 "name": "UI3Atlas",
 "components": [
  {
   "type": "UIAtlas",
   "sprites": [
    "Arena_Point",
    "Arena_Rank",
    "Star",
    "StarBg"
   ]
  }
 ]
}
