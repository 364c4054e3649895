{
 "name": "PetAttrUI",
 "components": [
  {
   "type": "UISprite",
   "atlas": "FightAttrAtlas",
   "spriteName": "PetAttr1",
   "width": 90,
   "height": 36
  }
 ],
 "children": [
  {
   "name": "NameLabel",
   "components": [
    {
     "type": "UILabel",
     "width": 160,
     "height": 30,
     "fontSize": 22
    }
   ]
  }
 ]
}
