{
 "name": "FriendSwitchTipUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 40
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BackContainer",
   "position": [
    0,
    0,
    0
   ],
   "children": [
    {
     "name": "BlurButton",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 1920,
       "height": 1080
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": []
    }
   ]
  },
  {
   "name": "BgSprite",
   "position": [
    0,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 600,
     "height": 160
    }
   ]
  },
  {
   "name": "Label",
   "position": [
    0,
    0,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 560,
     "height": 120
    }
   ]
  }
 ]
}
