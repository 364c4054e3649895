{
 "name": "ArenaRefreshUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 85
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
   "name": "Bg",
   "position": [
    0,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 500,
     "height": 300,
     "depth": 1,
     "atlas": "CommonAtlas",
     "spriteName": "PanelBg"
    }
   ]
  },
  {
   "name": "FreeButton",
   "position": [
    -110,
    -60,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 180,
     "height": 70,
     "depth": 3,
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
       "width": 160,
       "height": 30,
       "depth": 5,
       "text": ""
      }
     ]
    }
   ]
  },
  {
   "name": "CostDiamondButton",
   "position": [
    110,
    -60,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 180,
     "height": 70,
     "depth": 3,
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
       "width": 160,
       "height": 30,
       "depth": 5,
       "text": "Draw"
      }
     ]
    },
    {
     "name": "DaimondSprite",
     "position": [
      -50,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 40,
       "height": 40,
       "depth": 5,
       "atlas": "CommonAtlas",
       "spriteName": "DiamondIcon"
      }
     ],
     "children": [
      {
       "name": "CostNumberLabel",
       "position": [
        50,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 80,
         "height": 30,
         "depth": 6,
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
