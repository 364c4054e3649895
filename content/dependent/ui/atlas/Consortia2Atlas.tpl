{
 "name": "Consortia2Atlas",
 "components": [
  {
   "type": "UIAtlas",
   "sprites": [
    "ConsortiaInfoUI_Bg8",
    "ConsortiaBadge_1",
    "ConsortiaBadge_2",
    "ConsortiaBadge_3",
    "ConsortiaBadge_4",
    "ConsortiaBadge_5",
    "ConsortiaBadge_6"
   ]
  }
 ]
}
