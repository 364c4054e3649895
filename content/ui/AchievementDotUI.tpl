{
 "name": "AchievementDotUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 30
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "components": [],
   "children": [
    {
     "name": "BlurButton",
     "components": [
      {
       "type": "UISprite",
       "width": 1920,
       "height": 1080,
       "spriteName": ""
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
     "components": [
      {
       "type": "UISprite",
       "width": 860,
       "height": 700,
       "spriteName": "Common_PopBg"
      }
     ]
    },
    {
     "name": "BlueSprite",
     "position": [
      0,
      300,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 300,
       "height": 50,
       "spriteName": "Achieve_PointBg"
      }
     ],
     "children": [
      {
       "name": "Label",
       "position": [
        -60,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Points",
         "width": 120,
         "height": 36
        }
       ],
       "children": [
        {
         "name": "Num",
         "position": [
          100,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "0",
           "width": 100,
           "height": 36
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      400,
      320,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 60,
       "spriteName": "Common_Close"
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
   "name": "RewardScrollView",
   "position": [
    0,
    -30,
    0
   ],
   "components": [
    {
     "type": "UIPanel",
     "clipping": "SoftClip",
     "clipSize": [
      800,
      540
     ]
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
      0,
      200,
      0
     ],
     "components": [
      {
       "type": "UIGrid",
       "cellWidth": 780,
       "cellHeight": 140,
       "maxPerLine": 1
      }
     ]
    },
    {
     "name": "RewardWidget",
     "components": [
      {
       "type": "UISprite",
       "width": 760,
       "height": 130,
       "spriteName": "Achieve_BoxRow"
      }
     ],
     "children": [
      {
       "name": "RwdItemContainer",
       "position": [
        -60,
        0,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "RwdItemWidget1",
         "position": [
          -300,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
           "width": 80,
           "height": 80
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
           "name": "BgSprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ItemBg",
             "width": 80,
             "height": 80
            }
           ]
          },
          {
           "name": "ItemSprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 72,
             "height": 72
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            24,
            -28,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 70,
             "height": 22
            }
           ]
          },
          {
           "name": "QualitySprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 80,
             "height": 80
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 24,
             "height": 24
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "RwdItemWidget2",
         "position": [
          -200,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
           "width": 80,
           "height": 80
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
           "name": "BgSprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ItemBg",
             "width": 80,
             "height": 80
            }
           ]
          },
          {
           "name": "ItemSprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 72,
             "height": 72
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            24,
            -28,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 70,
             "height": 22
            }
           ]
          },
          {
           "name": "QualitySprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 80,
             "height": 80
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 24,
             "height": 24
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "RwdItemWidget3",
         "position": [
          -100,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
           "width": 80,
           "height": 80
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
           "name": "BgSprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ItemBg",
             "width": 80,
             "height": 80
            }
           ]
          },
          {
           "name": "ItemSprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 72,
             "height": 72
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            24,
            -28,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 70,
             "height": 22
            }
           ]
          },
          {
           "name": "QualitySprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 80,
             "height": 80
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 24,
             "height": 24
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "RwdItemWidget4",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
           "width": 80,
           "height": 80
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
           "name": "BgSprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ItemBg",
             "width": 80,
             "height": 80
            }
           ]
          },
          {
           "name": "ItemSprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 72,
             "height": 72
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            24,
            -28,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 70,
             "height": 22
            }
           ]
          },
          {
           "name": "QualitySprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 80,
             "height": 80
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 24,
             "height": 24
            }
           ],
           "active": false
          }
         ]
        }
       ]
      },
      {
       "name": "MainContainer",
       "position": [
        240,
        0,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "Label",
         "position": [
          -100,
          30,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Points",
           "width": 120,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "NumLabel",
           "position": [
            90,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "0",
             "width": 80,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "Button1",
         "position": [
          60,
          -20,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 140,
           "height": 56,
           "spriteName": "Common_BtnYellow"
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
             "text": "Claim",
             "width": 120,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "Button2",
         "position": [
          60,
          -20,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 140,
           "height": 56,
           "spriteName": "Common_BtnGrey"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "active": false,
         "children": [
          {
           "name": "Label",
           "components": [
            {
             "type": "UILabel",
             "text": "Claim",
             "width": 120,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "GetOverSprite",
         "position": [
          60,
          -20,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 60,
           "spriteName": "Achieve_Got"
          }
         ],
         "active": false
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
