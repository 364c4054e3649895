{
 "name": "GuideUI",
 "components": [
  {"type": "UIPanel", "depth": 80},
  {"type": "BaseUIInfo", "groupType": "Top", "IsHasModal": false, "isRepelSeceneUI": false,
   "openAnimTypeMask": 0, "closeAnimTypeMask": 0}
 ],
 "children": [
  {
   "name": "Background",
   "components": [
    {"type": "UITexture", "width": 1920, "height": 1080, "depth": 0, "mainTexture": "GuideMask",
     "materialShader": "UI/GuideMask"}
   ]
  },
  {
   "name": "BlurButton",
   "components": [
    {"type": "UIWidget", "width": 1920, "height": 1080, "depth": 1},
    {"type": "UICollider"},
    {"type": "UIButton"}
   ]
  },
  {
   "name": "ButtonContainer",
   "children": [
    {
     "name": "BlurButton",
     "components": [
      {"type": "UIWidget", "width": 1920, "height": 1080, "depth": 2},
      {"type": "UICollider"},
      {"type": "UIButton"}
     ]
    },
    {"name": "GuideButtonParent"}
   ]
  },
  {
   "name": "HandContainer",
   "children": [
    {"name": "HandSprite", "components": [{"type": "UISprite", "width": 96, "height": 96, "depth": 20, "spriteName": "Guide_Hand"}]}
   ]
  },
  {
   "name": "TalkWidget",
   "children": [
    {
     "name": "Main",
     "children": [
      {"name": "BgSprite", "components": [{"type": "UISprite", "width": 520, "height": 200, "depth": 21, "spriteName": "Guide_Mascot"}]},
      {"name": "InfoLabel", "position": [-94.3, 44, 0],
       "components": [{"type": "UILabel", "width": 360, "height": 120, "depth": 22, "fontSize": 24}]}
     ]
    },
    {
     "name": "Sub",
     "components": [
      {"type": "Animation",
       "clips": [{"name": "UI_GuideArrowLeft", "length": 0.8}, {"name": "UI_GuideArrowRight", "length": 0.8}]}
     ],
     "children": [
      {"name": "ArrowSprite", "components": [{"type": "UISprite", "width": 48, "height": 48, "depth": 21, "spriteName": "Guide_Arrow"}]},
      {"name": "InfoLabel", "components": [{"type": "UILabel", "width": 300, "height": 80, "depth": 22, "fontSize": 22}]}
     ]
    }
   ]
  },
  {
   "name": "PassGuideButton",
   "position": [400, 300, 0],
   "components": [
    {"type": "UISprite", "width": 140, "height": 56, "depth": 30, "spriteName": "Guide_Skip"},
    {"type": "UICollider"},
    {"type": "UIButton"}
   ]
  }
 ]
}
