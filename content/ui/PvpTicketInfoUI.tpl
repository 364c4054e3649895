{
 "name": "PvpTicketInfoUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 80
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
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
     "type": "UIWidget",
     "width": 1920,
     "height": 1080,
     "depth": 0
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ]
  },
  {
   "name": "Container",
   "position": [
    0,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 360,
     "height": 120,
     "depth": 2,
     "atlas": "CommonAtlas",
     "spriteName": "TipBg"
    }
   ],
   "children": [
    {
     "name": "DescLabel",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 320,
       "height": 80,
       "depth": 5,
       "text": ""
      }
     ]
    }
   ]
  }
 ]
}
