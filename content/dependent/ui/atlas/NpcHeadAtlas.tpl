{
 "name": "NpcHeadAtlas",
 "components": [
  {
   "type": "UIAtlas",
   "sprites": [
    "head_trainer",
    "head_trainer_lite"
   ]
  }
 ]
}
