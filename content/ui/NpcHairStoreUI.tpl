{
 "name": "NpcHairStoreUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 20
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BackContainer",
   "children": [
    {
     "name": "BackButton",
     "position": [
      -850,
      480,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 60,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "depth": 1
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
         "text": "Back",
         "width": 100,
         "height": 30
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "StylishContainer",
   "children": [
    {
     "name": "StylishItemScrollView",
     "position": [
      -264,
      -161,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        680,
        760
       ],
       "clipOffset": [
        0,
        158
       ],
       "depth": 2
      },
      {
       "type": "UIScrollView",
       "movement": "Vertical"
      }
     ],
     "children": [
      {
       "name": "Grid",
       "position": [
        -220,
        400,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Horizontal",
         "cellWidth": 220,
         "cellHeight": 260,
         "maxPerLine": 3
        }
       ]
      },
      {
       "name": "StylishItemWidget",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 210,
         "height": 250,
         "atlas": "CommonAtlas",
         "spriteName": "ItemBg"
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
         "name": "SelectedSprite",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 210,
           "height": 250,
           "atlas": "CommonAtlas",
           "spriteName": "SelectFrame"
          }
         ]
        },
        {
         "name": "NoneSprite",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 210,
           "height": 250,
           "atlas": "CommonAtlas",
           "spriteName": "SelectFrame"
          }
         ]
        },
        {
         "name": "InfoContainer",
         "children": [
          {
           "name": "HairSprite",
           "position": [
            0,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 120
            }
           ]
          },
          {
           "name": "NameContainer",
           "children": [
            {
             "name": "NameLabel",
             "position": [
              0,
              -40,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 190,
               "height": 30
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "CurHairContainer",
         "position": [
          0,
          -110,
          0
         ],
         "active": false,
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
             "text": "Owned",
             "width": 100,
             "height": 30
            }
           ]
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "ShowAvatarContainer",
   "position": [
    540,
    40,
    0
   ],
   "children": [
    {
     "name": "AvatarTexture",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UITexture",
       "width": 420,
       "height": 640
      }
     ]
    },
    {
     "name": "LeftRotateButton",
     "position": [
      -180,
      -280,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 60,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "depth": 1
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
         "text": "<",
         "width": 60,
         "height": 30
        }
       ]
      }
     ]
    },
    {
     "name": "RightRotateButton",
     "position": [
      180,
      -280,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 60,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "depth": 1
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
         "text": ">",
         "width": 60,
         "height": 30
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "BuyButton",
   "position": [
    520,
    -420,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 160,
     "height": 60,
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow",
     "depth": 1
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
       "width": 140,
       "height": 30
      }
     ]
    },
    {
     "name": "CostNumberLabel",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 140,
       "height": 30
      }
     ]
    },
    {
     "name": "CurrencyIconSprite",
     "position": [
      -40,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 30,
       "height": 30
      }
     ]
    }
   ]
  }
 ]
}
