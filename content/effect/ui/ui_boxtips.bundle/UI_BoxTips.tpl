{
 "name": "UI_BoxTips",
 "components": [],
 "children": [
  {
   "name": "Glow",
   "components": [
    {
     "type": "UISprite",
     "width": 120,
     "height": 120,
     "depth": 8,
     "spriteName": "BoxTips_Glow"
    }
   ]
  }
 ]
}
