{
 "name": "HuntingActivityInfoUI",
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
   "name": "InfoLabel",
   "position": [
    0,
    60,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "width": 800,
     "height": 300,
     "depth": 34,
     "text": "A legendary pet visits the hunting grounds while the activity runs"
    }
   ]
  },
  {
   "name": "ADDescButton",
   "position": [
    0,
    -220,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 200,
     "height": 60,
     "depth": 34,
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
       "width": 180,
       "height": 30,
       "depth": 36,
       "text": "Details"
      }
     ]
    }
   ]
  }
 ]
}