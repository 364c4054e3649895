{
 "name": "HintsUI",
 "components": [
  {"type": "UIPanel", "depth": 60},
  {"type": "BaseUIInfo", "groupType": "Top", "IsHasModal": false, "isRepelSeceneUI": false,
   "openAnimTypeMask": 0, "closeAnimTypeMask": 0}
 ],
 "children": [
  {
   "name": "Container",
   "children": [
    {
     "name": "FlyTextWidget",
     "position": [0, 200, 0],
     "components": [
      {"type": "UIWidget", "width": 600, "height": 50},
      {"type": "TweenPosition", "from": [0, 200, 0], "to": [0, 300, 0], "duration": 0.3, "enabled": false},
      {"type": "TweenAlpha", "from": 1, "to": 0, "delay": 1.2, "duration": 0.6, "enabled": false}
     ],
     "children": [
      {"name": "HintsLabel", "components": [{"type": "UILabel", "width": 560, "height": 40, "fontSize": 24}]}
     ]
    }
   ]
  }
 ]
}
