{
 "name": "ItemAddPetExpUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 60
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
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow",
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
   "name": "PetWidget",
   "position": [
    0,
    100,
    0
   ],
   "children": [
    {
     "name": "PetButton",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 100,
       "height": 100,
       "depth": 1
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      -220,
      0,
      0
     ],
     "children": [
      {
       "name": "BgSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 100,
         "height": 100,
         "depth": 1
        }
       ]
      },
      {
       "name": "PetSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "PetHeadAtlas",
         "spriteName": "",
         "width": 90,
         "height": 90,
         "depth": 2
        }
       ]
      },
      {
       "name": "StarSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 30,
         "height": 30,
         "depth": 3
        }
       ],
       "position": [
        -35,
        35,
        0
       ]
      },
      {
       "name": "LvLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 80,
         "height": 24
        }
       ],
       "position": [
        0,
        -40,
        0
       ]
      }
     ]
    },
    {
     "name": "TitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 240,
       "height": 30
      }
     ],
     "position": [
      0,
      50,
      0
     ]
    },
    {
     "name": "LvLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "Lv",
       "width": 40,
       "height": 24
      }
     ],
     "position": [
      -40,
      10,
      0
     ],
     "children": [
      {
       "name": "NumberLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 120,
         "height": 24
        }
       ],
       "position": [
        70,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "ExpWidget",
     "position": [
      40,
      -40,
      0
     ],
     "children": [
      {
       "name": "ExpProgressBar",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 300,
         "height": 24,
         "depth": 1
        },
        {
         "type": "UIProgressBar",
         "foreground": "Foreground"
        }
       ],
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "Foreground",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 300,
           "height": 24,
           "depth": 2
          }
         ]
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 200,
           "height": 24
          }
         ],
         "position": [
          0,
          0,
          0
         ]
        },
        {
         "name": "AddExpLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 200,
           "height": 24
          }
         ],
         "position": [
          0,
          30,
          0
         ]
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "ItemNumberWidget",
   "position": [
    0,
    -80,
    0
   ],
   "children": [
    {
     "name": "UseCntSlider",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 400,
       "height": 24,
       "depth": 1
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UISlider",
       "foreground": "Foreground",
       "numberOfSteps": 0,
       "value": 0
      }
     ],
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "Foreground",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 400,
         "height": 24,
         "depth": 2
        }
       ]
      }
     ]
    },
    {
     "name": "UseCntLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 80,
       "height": 30
      }
     ],
     "position": [
      240,
      0,
      0
     ]
    }
   ]
  },
  {
   "name": "MaxButton",
   "components": [
    {
     "type": "UISprite",
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow",
     "width": 120,
     "height": 60,
     "depth": 1
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "position": [
    260,
    -150,
    0
   ]
  },
  {
   "name": "OkButton",
   "components": [
    {
     "type": "UISprite",
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow",
     "width": 160,
     "height": 60,
     "depth": 1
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
    -220,
    0
   ]
  }
 ]
}
