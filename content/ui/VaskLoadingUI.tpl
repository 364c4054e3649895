{
 "name": "VaskLoadingUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 100
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal",
   "IsHasModal": false,
   "isRepelSeceneUI": false,
   "openAnimTypeMask": 0,
   "closeAnimTypeMask": 0
  }
 ],
 "children": [
  {
   "name": "BgContiner",
   "children": [
    {
     "name": "BgSprite",
     "components": [
      {
       "type": "UISprite",
       "atlas": "VaskAtlas5",
       "spriteName": "VaskLoadingBg",
       "width": 1920,
       "height": 1080
      }
     ]
    }
   ]
  },
  {
   "name": "HintLabel",
   "position": [
    0,
    -440,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 800,
     "height": 40
    }
   ]
  }
 ]
}
