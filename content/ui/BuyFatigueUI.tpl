{
 "name": "BuyFatigueUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 0
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BlurButton",
   "components": [
    {
     "type": "UIWidget",
     "width": 1920,
     "height": 1080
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
   "name": "BgSprite",
   "components": [
    {
     "type": "UISprite",
     "width": 560,
     "height": 340
    }
   ]
  },
  {
   "name": "TitleLabel",
   "components": [
    {
     "type": "UILabel",
     "text": "Buy fatigue",
     "width": 200,
     "height": 40
    }
   ],
   "position": [
    0,
    130,
    0
   ]
  },
  {
   "name": "LeftCntTitleLabel",
   "components": [
    {
     "type": "UILabel",
     "text": "Purchases",
     "width": 200,
     "height": 40
    }
   ],
   "position": [
    -120,
    70,
    0
   ],
   "children": [
    {
     "name": "LeftCntLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 200,
       "height": 40
      }
     ],
     "position": [
      200,
      0,
      0
     ]
    }
   ]
  },
  {
   "name": "DiamondContainer",
   "position": [
    -120,
    10,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 240,
     "height": 50
    }
   ],
   "children": [
    {
     "name": "NumberLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 200,
       "height": 40
      }
     ],
     "position": [
      80,
      0,
      0
     ]
    }
   ]
  },
  {
   "name": "FatigueContainer",
   "position": [
    120,
    10,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 240,
     "height": 50
    }
   ],
   "children": [
    {
     "name": "NumberLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 200,
       "height": 40
      }
     ],
     "position": [
      80,
      0,
      0
     ]
    }
   ]
  },
  {
   "name": "ConfirmButton",
   "components": [
    {
     "type": "UIWidget",
     "width": 220,
     "height": 70
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "position": [
    0,
    -110,
    0
   ],
   "children": [
    {
     "name": "Label",
     "components": [
      {
       "type": "UILabel",
       "text": "Buy",
       "width": 200,
       "height": 40
      }
     ]
    }
   ]
  }
 ]
}
