{
 "name": "HatchEggPassUI",
 "components": [
  {"type": "UIPanel", "depth": 60},
  {"type": "BaseUIInfo", "groupType": "Top", "IsHasModal": false, "isRepelSeceneUI": true,
   "openAnimTypeMask": 0, "closeAnimTypeMask": 0}
 ],
 "children": [
  {
   "name": "PassButton",
   "position": [820, 460, 0],
   "components": [{"type": "UISprite", "width": 160, "height": 60}, {"type": "UICollider"}, {"type": "UIButton"}],
   "children": [
    {"name": "PassLabel", "components": [{"type": "UILabel", "text": "Skip", "fontSize": 24, "width": 140, "height": 40}]}
   ]
  }
 ]
}
