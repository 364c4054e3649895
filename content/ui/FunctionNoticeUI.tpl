{
 "name": "FunctionNoticeUI",
 "components": [
  {"type": "UIPanel", "depth": 6},
  {"type": "BaseUIInfo", "groupType": "Bottom", "IsHasModal": false, "isRepelSeceneUI": false,
   "openAnimTypeMask": 0, "closeAnimTypeMask": 0}
 ],
 "children": [
  {
   "name": "Container",
   "position": [-840, 120, 0],
   "children": [
    {
     "name": "Container",
     "position": [0, 0, 0],
     "components": [
      {"type": "UIWidget", "width": 320, "height": 90},
      {"type": "TweenPosition", "from": [0, 0, 0], "to": [-240, 0, 0], "duration": 0.25, "enabled": false}
     ],
     "children": [
      {"name": "FunctionNoticeButton", "position": [140, 0, 0],
       "components": [{"type": "UISprite", "width": 40, "height": 90, "atlas": "CommonAtlas", "spriteName": "ButtonYellow"},
                      {"type": "UICollider"}, {"type": "UIButton"}]},
      {
       "name": "FuncContainer",
       "active": false,
       "children": [
        {"name": "FunctionIconSprite", "position": [-100, 0, 0], "components": [{"type": "UISprite", "width": 72, "height": 72}]},
        {"name": "FunctionConditionLabel", "position": [20, 0, 0],
         "components": [{"type": "UILabel", "width": 180, "height": 60, "fontSize": 20}]},
        {"name": "DetailsButton", "position": [20, 0, 0],
         "components": [{"type": "UIWidget", "width": 240, "height": 80}, {"type": "UICollider"}, {"type": "UIButton"}]}
       ]
      }
     ]
    }
   ]
  }
 ]
}
