{
 "name": "HuntingInfoUI",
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
   "name": "BgContainer",
   "position": [
    0,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 900,
     "height": 600,
     "depth": 30,
     "atlas": "CommonAtlas",
     "spriteName": "PanelWhite"
    }
   ],
   "children": [
    {
     "name": "CloseButton",
     "position": [
      420,
      270,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 60,
       "depth": 33,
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
         "width": 40,
         "height": 30,
         "depth": 35,
         "text": "X"
        }
       ]
      }
     ]
    },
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
       "height": 1080,
       "depth": 29,
       "atlas": "CommonAtlas",
       "spriteName": "MaskBlack"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    }
   ]
  },
  {
   "name": "DetailContainer",
   "position": [
    0,
    0,
    0
   ],
   "children": [
    {
     "name": "ScrollView",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "depth": 41
      },
      {
       "type": "UIScrollView",
       "movement": "Vertical"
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
         "width": 800,
         "height": 1000,
         "depth": 42,
         "text": ""
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}