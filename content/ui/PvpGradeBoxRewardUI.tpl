{
 "name": "PvpGradeBoxRewardUI",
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
   "name": "BgContainer",
   "components": [
    {
     "type": "UIWidget",
     "width": 1920,
     "height": 1080,
     "depth": -1
    }
   ],
   "children": [
    {
     "name": "CloseButton",
     "position": [
      600,
      400,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 120,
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
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 100,
         "height": 30,
         "depth": 5,
         "text": "Close"
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "NewScrollView",
   "position": [
    0,
    0,
    0
   ],
   "components": [
    {
     "type": "UIPanel",
     "depth": 61,
     "clipping": "SoftClip",
     "clipSize": [
      1400,
      500
     ]
    },
    {
     "type": "UIScrollView",
     "movement": "Horizontal"
    }
   ],
   "children": [
    {
     "name": "Widget",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UIWidget",
       "width": 300,
       "height": 420,
       "depth": 2
      }
     ],
     "children": [
      {
       "name": "TitleLabel",
       "position": [
        0,
        170,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 200,
         "height": 40,
         "depth": 5,
         "text": ""
        }
       ]
      },
      {
       "name": "Grid",
       "position": [
        0,
        40,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "cellWidth": 100,
         "cellHeight": 100,
         "maxPerLine": 3
        }
       ],
       "children": [
        {
         "name": "ItemWidget",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
           "depth": 3
          }
         ],
         "children": [
          {
           "name": "Icon",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 80,
             "depth": 4
            }
           ]
          },
          {
           "name": "NumLabel",
           "position": [
            30,
            -30,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 24,
             "depth": 6,
             "text": ""
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "GetButton",
       "position": [
        0,
        -150,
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
           "text": "Claim"
          }
         ]
        }
       ]
      },
      {
       "name": "GrayButton",
       "position": [
        0,
        -150,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 60,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonGray"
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
           "text": "Not reached"
          }
         ]
        }
       ]
      },
      {
       "name": "LQSprite",
       "position": [
        0,
        -150,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 60,
         "depth": 5,
         "atlas": "Pvp3Atals",
         "spriteName": "pvp_claimed"
        }
       ]
      }
     ]
    },
    {
     "name": "Grid",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIGrid",
       "cellWidth": 320,
       "cellHeight": 440,
       "maxPerLine": 0
      }
     ]
    }
   ]
  }
 ]
}
