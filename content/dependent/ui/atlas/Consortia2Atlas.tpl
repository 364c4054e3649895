{
 "name": "Consortia2Atlas",
 "components": [
  {
   "type": "UIAtlas",
   "sprites": [
    "ConsortiaInfoUI_Bg8"
   ]
  }
 ]
}
