{
 "name": "UI_GuideCircle",
 "children": [
  {
   "name": "Circle",
   "components": [
    {"type": "UISprite", "width": 160, "height": 160, "depth": 25, "spriteName": "Guide_Circle"},
    {"type": "Animation", "clips": [{"name": "UI_GuideCircle", "length": 1.2}]}
   ]
  }
 ]
}
