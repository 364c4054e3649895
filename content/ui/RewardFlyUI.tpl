{
 "name": "RewardFlyUI",
 "components": [
  {"type": "UIPanel", "depth": 58},
  {"type": "BaseUIInfo", "groupType": "Top", "IsHasModal": false, "isRepelSeceneUI": false,
   "openAnimTypeMask": 0, "closeAnimTypeMask": 0}
 ],
 "children": [
  {
   "name": "FlyRwdWidget",
   "position": [0, 200, 0],
   "components": [
    {"type": "UIWidget", "width": 420, "height": 80},
    {"type": "TweenPosition", "from": [0, 200, 0], "to": [0, 300, 0], "duration": 0.3, "enabled": false},
    {"type": "TweenAlpha", "from": 1, "to": 0, "delay": 1.4, "duration": 0.6, "enabled": false}
   ],
   "children": [
    {"name": "RwdItemButton", "position": [-150, 0, 0],
     "components": [{"type": "UIWidget", "width": 72, "height": 72}]},
    {"name": "ItemNameLabel", "position": [40, 0, 0], "components": [{"type": "UILabel", "width": 300, "height": 40, "fontSize": 24}]}
   ]
  }
 ]
}
