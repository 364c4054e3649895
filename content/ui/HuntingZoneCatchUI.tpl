{
 "name": "HuntingZoneCatchUI",
 "position": [
  0,
  0,
  0
 ],
 "components": [
  {
   "type": "UIPanel",
   "depth": 22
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
         "depth": 6,
         "text": "Back"
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "LeftContainer",
   "position": [
    0,
    0,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 400,
     "height": 900
    }
   ],
   "children": [
    {
     "name": "NewScrollView",
     "position": [
      -758,
      -48,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "depth": 23
      },
      {
       "type": "UIScrollView",
       "movement": "Vertical"
      }
     ],
     "children": [
      {
       "name": "TabContainer",
       "position": [
        0,
        350,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Vertical",
         "maxPerLine": 1,
         "cellWidth": 380,
         "cellHeight": 130
        }
       ],
       "children": [
        {
         "name": "TabButton1",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 360,
           "height": 120,
           "depth": 3,
           "atlas": "CommonAtlas",
           "spriteName": "Bg"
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
           "name": "PetButton",
           "position": [
            -120,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100,
             "depth": 4,
             "atlas": "CommonAtlas",
             "spriteName": "PetFrame"
            }
           ],
           "children": [
            {
             "name": "BgSprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 4,
               "atlas": "CommonAtlas",
               "spriteName": "PetFrame"
              }
             ]
            },
            {
             "name": "PetSprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 5,
               "atlas": "CommonAtlas",
               "spriteName": ""
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -40.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 6,
               "atlas": "CommonAtlas",
               "spriteName": "Star"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              30.0,
              -38.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 60,
               "height": 30,
               "depth": 6,
               "text": ""
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -40.0,
              40.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 20,
               "height": 20,
               "depth": 6,
               "atlas": "CommonAtlas",
               "spriteName": "Rank"
              }
             ]
            },
            {
             "name": "MaskSprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 7,
               "atlas": "CommonAtlas",
               "spriteName": "Mask"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            40,
            20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 30,
             "depth": 6,
             "text": ""
            }
           ]
          },
          {
           "name": "AttrSprite1",
           "position": [
            10,
            -25,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 5,
             "atlas": "CommonAtlas",
             "spriteName": ""
            }
           ]
          },
          {
           "name": "AttrSprite2",
           "position": [
            60,
            -25,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 5,
             "atlas": "CommonAtlas",
             "spriteName": ""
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
   "name": "RightContainer",
   "position": [
    200,
    0,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 1200,
     "height": 900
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
     "children": [
      {
       "name": "HelpButton",
       "position": [
        520,
        380,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 60,
         "height": 60,
         "depth": 4,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonBlue"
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
           "depth": 6,
           "text": "?"
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "PetContainer",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "PetButton1",
       "position": [
        -240,
        150,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 130,
         "depth": 4,
         "atlas": "CommonAtlas",
         "spriteName": "PetFrame"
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
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 130,
           "height": 130,
           "depth": 4,
           "atlas": "CommonAtlas",
           "spriteName": "PetFrame"
          }
         ]
        },
        {
         "name": "PetSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 120,
           "depth": 5,
           "atlas": "CommonAtlas",
           "spriteName": ""
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          0,
          -55.0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 16,
           "depth": 6,
           "atlas": "CommonAtlas",
           "spriteName": "Star"
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          45.0,
          -53.0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 30,
           "depth": 6,
           "text": ""
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          -55.0,
          55.0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "depth": 6,
           "atlas": "CommonAtlas",
           "spriteName": "Rank"
          }
         ]
        },
        {
         "name": "MaskSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 130,
           "height": 130,
           "depth": 7,
           "atlas": "CommonAtlas",
           "spriteName": "Mask"
          }
         ],
         "active": false
        },
        {
         "name": "KillSprite",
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
           "depth": 8,
           "atlas": "CommonAtlas",
           "spriteName": "Kill"
          }
         ],
         "active": false
        },
        {
         "name": "CatchSprite",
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
           "depth": 8,
           "atlas": "CommonAtlas",
           "spriteName": "Catch"
          }
         ],
         "active": false
        }
       ]
      },
      {
       "name": "PetButton2",
       "position": [
        -80,
        150,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 130,
         "depth": 4,
         "atlas": "CommonAtlas",
         "spriteName": "PetFrame"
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
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 130,
           "height": 130,
           "depth": 4,
           "atlas": "CommonAtlas",
           "spriteName": "PetFrame"
          }
         ]
        },
        {
         "name": "PetSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 120,
           "depth": 5,
           "atlas": "CommonAtlas",
           "spriteName": ""
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          0,
          -55.0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 16,
           "depth": 6,
           "atlas": "CommonAtlas",
           "spriteName": "Star"
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          45.0,
          -53.0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 30,
           "depth": 6,
           "text": ""
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          -55.0,
          55.0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "depth": 6,
           "atlas": "CommonAtlas",
           "spriteName": "Rank"
          }
         ]
        },
        {
         "name": "MaskSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 130,
           "height": 130,
           "depth": 7,
           "atlas": "CommonAtlas",
           "spriteName": "Mask"
          }
         ],
         "active": false
        },
        {
         "name": "KillSprite",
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
           "depth": 8,
           "atlas": "CommonAtlas",
           "spriteName": "Kill"
          }
         ],
         "active": false
        },
        {
         "name": "CatchSprite",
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
           "depth": 8,
           "atlas": "CommonAtlas",
           "spriteName": "Catch"
          }
         ],
         "active": false
        }
       ]
      },
      {
       "name": "PetButton3",
       "position": [
        80,
        150,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 130,
         "depth": 4,
         "atlas": "CommonAtlas",
         "spriteName": "PetFrame"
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
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 130,
           "height": 130,
           "depth": 4,
           "atlas": "CommonAtlas",
           "spriteName": "PetFrame"
          }
         ]
        },
        {
         "name": "PetSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 120,
           "depth": 5,
           "atlas": "CommonAtlas",
           "spriteName": ""
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          0,
          -55.0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 16,
           "depth": 6,
           "atlas": "CommonAtlas",
           "spriteName": "Star"
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          45.0,
          -53.0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 30,
           "depth": 6,
           "text": ""
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          -55.0,
          55.0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "depth": 6,
           "atlas": "CommonAtlas",
           "spriteName": "Rank"
          }
         ]
        },
        {
         "name": "MaskSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 130,
           "height": 130,
           "depth": 7,
           "atlas": "CommonAtlas",
           "spriteName": "Mask"
          }
         ],
         "active": false
        },
        {
         "name": "KillSprite",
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
           "depth": 8,
           "atlas": "CommonAtlas",
           "spriteName": "Kill"
          }
         ],
         "active": false
        },
        {
         "name": "CatchSprite",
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
           "depth": 8,
           "atlas": "CommonAtlas",
           "spriteName": "Catch"
          }
         ],
         "active": false
        }
       ]
      },
      {
       "name": "PetButton4",
       "position": [
        240,
        150,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 130,
         "depth": 4,
         "atlas": "CommonAtlas",
         "spriteName": "PetFrame"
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
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 130,
           "height": 130,
           "depth": 4,
           "atlas": "CommonAtlas",
           "spriteName": "PetFrame"
          }
         ]
        },
        {
         "name": "PetSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 120,
           "depth": 5,
           "atlas": "CommonAtlas",
           "spriteName": ""
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          0,
          -55.0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 16,
           "depth": 6,
           "atlas": "CommonAtlas",
           "spriteName": "Star"
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          45.0,
          -53.0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 30,
           "depth": 6,
           "text": ""
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          -55.0,
          55.0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "depth": 6,
           "atlas": "CommonAtlas",
           "spriteName": "Rank"
          }
         ]
        },
        {
         "name": "MaskSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 130,
           "height": 130,
           "depth": 7,
           "atlas": "CommonAtlas",
           "spriteName": "Mask"
          }
         ],
         "active": false
        },
        {
         "name": "KillSprite",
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
           "depth": 8,
           "atlas": "CommonAtlas",
           "spriteName": "Kill"
          }
         ],
         "active": false
        },
        {
         "name": "CatchSprite",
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
           "depth": 8,
           "atlas": "CommonAtlas",
           "spriteName": "Catch"
          }
         ],
         "active": false
        }
       ]
      },
      {
       "name": "PetButton5",
       "position": [
        400,
        150,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 130,
         "depth": 4,
         "atlas": "CommonAtlas",
         "spriteName": "PetFrame"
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
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 130,
           "height": 130,
           "depth": 4,
           "atlas": "CommonAtlas",
           "spriteName": "PetFrame"
          }
         ]
        },
        {
         "name": "PetSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 120,
           "depth": 5,
           "atlas": "CommonAtlas",
           "spriteName": ""
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          0,
          -55.0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 16,
           "depth": 6,
           "atlas": "CommonAtlas",
           "spriteName": "Star"
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          45.0,
          -53.0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 30,
           "depth": 6,
           "text": ""
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          -55.0,
          55.0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "depth": 6,
           "atlas": "CommonAtlas",
           "spriteName": "Rank"
          }
         ]
        },
        {
         "name": "MaskSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 130,
           "height": 130,
           "depth": 7,
           "atlas": "CommonAtlas",
           "spriteName": "Mask"
          }
         ],
         "active": false
        },
        {
         "name": "KillSprite",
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
           "depth": 8,
           "atlas": "CommonAtlas",
           "spriteName": "Kill"
          }
         ],
         "active": false
        },
        {
         "name": "CatchSprite",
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
           "depth": 8,
           "atlas": "CommonAtlas",
           "spriteName": "Catch"
          }
         ],
         "active": false
        }
       ]
      }
     ]
    },
    {
     "name": "BallContainer",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "Widget1",
       "position": [
        -180,
        -80,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 80,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "Bg"
        }
       ],
       "children": [
        {
         "name": "BallSprite",
         "position": [
          -50,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "depth": 5,
           "atlas": "CommonAtlas",
           "spriteName": ""
          }
         ]
        },
        {
         "name": "NumLabel",
         "position": [
          20,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 110,
           "height": 30,
           "depth": 6,
           "text": ""
          }
         ]
        },
        {
         "name": "AddButton",
         "position": [
          65,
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
           "spriteName": "Plus"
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
       "name": "Widget2",
       "position": [
        0,
        -80,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 80,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "Bg"
        }
       ],
       "children": [
        {
         "name": "BallSprite",
         "position": [
          -50,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "depth": 5,
           "atlas": "CommonAtlas",
           "spriteName": ""
          }
         ]
        },
        {
         "name": "NumLabel",
         "position": [
          20,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 110,
           "height": 30,
           "depth": 6,
           "text": ""
          }
         ]
        },
        {
         "name": "AddButton",
         "position": [
          65,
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
           "spriteName": "Plus"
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
       "name": "Widget3",
       "position": [
        180,
        -80,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 80,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "Bg"
        }
       ],
       "children": [
        {
         "name": "BallSprite",
         "position": [
          -50,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "depth": 5,
           "atlas": "CommonAtlas",
           "spriteName": ""
          }
         ]
        },
        {
         "name": "NumLabel",
         "position": [
          20,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 110,
           "height": 30,
           "depth": 6,
           "text": ""
          }
         ]
        },
        {
         "name": "AddButton",
         "position": [
          65,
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
           "spriteName": "Plus"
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
     "name": "BlackSprite",
     "position": [
      0,
      150,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 800,
       "height": 160,
       "depth": 2,
       "atlas": "CommonAtlas",
       "spriteName": "Black"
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
         "width": 400,
         "height": 30,
         "depth": 6,
         "text": "Meet pets with one key"
        }
       ]
      }
     ]
    },
    {
     "name": "DownContainer",
     "position": [
      0,
      -300,
      0
     ],
     "children": [
      {
       "name": "BlueButton",
       "position": [
        -200,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 220,
         "height": 70,
         "depth": 4,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonBlue"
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
           "width": 200,
           "height": 30,
           "depth": 6,
           "text": "One-key meet"
          }
         ]
        }
       ]
      },
      {
       "name": "YellowButton",
       "position": [
        200,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 220,
         "height": 70,
         "depth": 4,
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
           "width": 200,
           "height": 30,
           "depth": 6,
           "text": "One-key catch"
          }
         ]
        }
       ]
      },
      {
       "name": "TicketSprite",
       "position": [
        -200,
        -70,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 40,
         "height": 40,
         "depth": 4,
         "atlas": "CommonAtlas",
         "spriteName": "item_huntingpass"
        }
       ],
       "children": [
        {
         "name": "Label",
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
      },
      {
       "name": "NumLabel",
       "position": [
        200,
        -70,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 120,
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