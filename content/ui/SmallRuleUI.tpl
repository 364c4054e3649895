{
 "name": "SmallRuleUI",
 "components": [
  {"type": "UIPanel", "depth": 45},
  {"type": "BaseUIInfo", "groupType": "Center", "isRepelSeceneUI": false}
 ],
 "children": [
  {
   "name": "BgContainer",
   "children": [
    {"name": "BlurButton", "components": [{"type": "UIWidget", "width": 1920, "height": 1080, "depth": -1},
                                          {"type": "UICollider"}, {"type": "UIButton"}]},
    {"name": "BgSprite", "components": [{"type": "UISprite", "width": 720, "height": 560}]},
    {"name": "CloseButton", "position": [330, 250, 0],
     "components": [{"type": "UISprite", "width": 50, "height": 50, "atlas": "CommonAtlas", "spriteName": "ButtonYellow"},
                    {"type": "UICollider"}, {"type": "UIButton"}]}
   ]
  },
  {
   "name": "ScrollView",
   "components": [{"type": "UIPanel", "clipping": "SoftClip", "clipSize": [640, 460]}, {"type": "UIScrollView", "movement": "Vertical"}],
   "children": [
    {"name": "DescLabel", "position": [0, 200, 0],
     "components": [{"type": "UILabel", "width": 620, "height": 40, "fontSize": 22, "pivot": "Top", "overflow": "ResizeHeight"}]}
   ]
  }
 ]
}
