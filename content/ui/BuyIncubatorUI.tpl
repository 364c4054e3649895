{
 "name": "BuyIncubatorUI",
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
   "name": "BgContainer",
   "position": [
    0,
    0,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "BlurButton",
     "components": [
      {
       "type": "UISprite",
       "width": 1920,
       "height": 1080,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "depth": -1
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
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 640,
       "height": 400
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      290,
      170,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 60,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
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
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "X",
         "width": 60,
         "height": 30,
         "fontSize": 24
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "TitleLabel",
   "position": [
    0,
    140,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "text": "Another incubator",
     "width": 400,
     "height": 36,
     "fontSize": 28
    }
   ]
  },
  {
   "name": "BuyContainer",
   "position": [
    0,
    20,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "IconSprite",
     "position": [
      -60,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 60
      }
     ]
    },
    {
     "name": "ValueLabel",
     "position": [
      40,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 120,
       "height": 30,
       "fontSize": 24
      }
     ]
    }
   ]
  },
  {
   "name": "BuyButton",
   "position": [
    0,
    -120,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 160,
     "height": 60,
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow"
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
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "Buy",
       "width": 160,
       "height": 30,
       "fontSize": 24
      }
     ]
    }
   ]
  }
 ]
}
