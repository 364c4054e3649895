{
 "name": "BuyCurrencyPointUI",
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
   "name": "ConvertBody",
   "children": [
    {
     "name": "Currency",
     "position": [
      0,
      80,
      0
     ],
     "children": [
      {
       "name": "CurrencyType",
       "position": [
        -200,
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
       "name": "Value",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "0",
         "width": 120,
         "height": 30,
         "fontSize": 24
        }
       ]
      },
      {
       "name": "Plus",
       "children": [
        {
         "name": "One",
         "position": [
          120,
          0,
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
         ]
        },
        {
         "name": "Ten",
         "position": [
          200,
          0,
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
         ]
        }
       ]
      },
      {
       "name": "Minus",
       "children": [
        {
         "name": "One",
         "position": [
          -120,
          0,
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
         ]
        },
        {
         "name": "Ten",
         "position": [
          -200,
          0,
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
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "Cost",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "Diamond",
       "position": [
        -80,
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
       "name": "Value",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "0",
         "width": 120,
         "height": 30,
         "fontSize": 24
        }
       ]
      }
     ]
    },
    {
     "name": "Current",
     "position": [
      0,
      -60,
      0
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
         "text": "",
         "width": 300,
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
   "name": "OkButton",
   "position": [
    100,
    -160,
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
  },
  {
   "name": "CloseButton",
   "position": [
    300,
    200,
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
   ]
  }
 ]
}
