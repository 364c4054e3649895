{
 "name": "LineUpUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 90
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "NumberTitleLabel",
   "position": [
    -80,
    60,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "text": "Place in queue",
     "width": 240,
     "height": 40
    }
   ],
   "children": [
    {
     "name": "NumberLabel",
     "position": [
      200,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 160,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "TimeTitleLabel",
   "position": [
    -80,
    0,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "text": "Estimated wait",
     "width": 240,
     "height": 40
    }
   ],
   "children": [
    {
     "name": "NumberLabel",
     "position": [
      200,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 160,
       "height": 40
      }
     ]
    }
   ]
  },
  {
   "name": "NoButton",
   "position": [
    0,
    -100,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow",
     "width": 120,
     "height": 50
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "children": [
    {
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "text": "Quit",
       "width": 100,
       "height": 30
      }
     ]
    }
   ]
  }
 ]
}
