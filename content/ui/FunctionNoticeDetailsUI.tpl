{
 "name": "FunctionNoticeDetailsUI",
 "components": [
  {"type": "UIPanel", "depth": 40},
  {"type": "BaseUIInfo", "groupType": "Center", "isRepelSeceneUI": false}
 ],
 "children": [
  {
   "name": "BgContainer",
   "children": [
    {"name": "BlurButton", "components": [{"type": "UIWidget", "width": 1920, "height": 1080, "depth": -1},
                                          {"type": "UICollider"}, {"type": "UIButton"}]}
   ]
  },
  {
   "name": "ContentContainer",
   "children": [
    {"name": "BgSprite", "components": [{"type": "UISprite", "width": 640, "height": 360}]},
    {"name": "FunctionIconSprite", "position": [0, 60, 0], "components": [{"type": "UISprite", "width": 120, "height": 120}]},
    {"name": "FunctionConditionLabel", "position": [0, -80, 0],
     "components": [{"type": "UILabel", "width": 520, "height": 80, "fontSize": 24}]},
    {"name": "LeftButton", "position": [-280, 0, 0],
     "components": [{"type": "UISprite", "width": 60, "height": 90, "atlas": "CommonAtlas", "spriteName": "ButtonYellow"},
                    {"type": "UICollider"}, {"type": "UIButton"}]},
    {"name": "RightButton", "position": [280, 0, 0],
     "components": [{"type": "UISprite", "width": 60, "height": 90, "atlas": "CommonAtlas", "spriteName": "ButtonYellow"},
                    {"type": "UICollider"}, {"type": "UIButton"}]}
   ]
  }
 ]
}
