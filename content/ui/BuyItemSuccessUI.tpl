{
 "name": "BuyItemSuccessUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 95
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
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
   "name": "StylishContainer",
   "position": [
    0,
    0,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "TitleLabel",
     "position": [
      0,
      380,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "Bought!",
       "width": 400,
       "height": 40,
       "fontSize": 32
      }
     ]
    },
    {
     "name": "StylishTexture",
     "position": [
      0,
      60,
      0
     ],
     "components": [
      {
       "type": "UITexture",
       "width": 600,
       "height": 600
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      -160,
      -380,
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
         "text": "Close",
         "width": 160,
         "height": 30,
         "fontSize": 24
        }
       ]
      }
     ]
    },
    {
     "name": "WearButton",
     "position": [
      160,
      -380,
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
         "text": "Wear",
         "width": 160,
         "height": 30,
         "fontSize": 24
        }
       ]
      }
     ]
    }
   ],
   "active": false
  },
  {
   "name": "BikeContainer",
   "position": [
    0,
    0,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "TitleLabel",
     "position": [
      0,
      380,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "Bought!",
       "width": 400,
       "height": 40,
       "fontSize": 32
      }
     ]
    },
    {
     "name": "BikeTexture",
     "position": [
      0,
      60,
      0
     ],
     "components": [
      {
       "type": "UITexture",
       "width": 600,
       "height": 600
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      -160,
      -380,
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
         "text": "Close",
         "width": 160,
         "height": 30,
         "fontSize": 24
        }
       ]
      }
     ]
    },
    {
     "name": "WearButton",
     "position": [
      160,
      -380,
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
         "text": "Ride",
         "width": 160,
         "height": 30,
         "fontSize": 24
        }
       ]
      }
     ]
    }
   ],
   "active": false
  }
 ]
}
