{
 "name": "ConvertDiamondUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 50
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BgSprite",
   "components": [
    {
     "type": "UIWidget",
     "width": 1920,
     "height": 1080,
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
   "name": "ConvertBody",
   "components": [
    {
     "type": "UISprite",
     "width": 600,
     "height": 360,
     "depth": 0
    }
   ],
   "children": [
    {
     "name": "Currency1",
     "position": [
      -150,
      40,
      0
     ],
     "children": [
      {
       "name": "Icon",
       "components": [
        {
         "type": "UISprite",
         "width": 60,
         "height": 60,
         "depth": 2
        }
       ]
      },
      {
       "name": "Value",
       "position": [
        0,
        -50,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      }
     ]
    },
    {
     "name": "Currency2",
     "position": [
      150,
      40,
      0
     ],
     "children": [
      {
       "name": "Icon",
       "components": [
        {
         "type": "UISprite",
         "width": 60,
         "height": 60,
         "depth": 2
        }
       ]
      },
      {
       "name": "Value",
       "position": [
        0,
        -50,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "OkButton",
   "position": [
    0,
    -130,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 180,
     "height": 60,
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
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30,
       "fontSize": 20,
       "depth": 5
      }
     ]
    }
   ]
  },
  {
   "name": "CloseButton",
   "position": [
    280,
    160,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 60,
     "height": 60,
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
   ]
  }
 ]
}
