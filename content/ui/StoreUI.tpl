{
 "name": "StoreUI",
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
   "name": "TabContainer",
   "position": [
    -820,
    300,
    0
   ],
   "children": [
    {
     "name": "NewScrollView",
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        200,
        700
       ],
       "depth": 1
      },
      {
       "type": "UIScrollView",
       "movement": "Vertical"
      }
     ],
     "children": [
      {
       "name": "Grid",
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Vertical",
         "cellWidth": 180,
         "cellHeight": 110,
         "maxPerLine": 1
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
           "width": 180,
           "height": 90,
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
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 90,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Goods",
             "width": 160,
             "height": 30,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NoSelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 90,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ],
           "active": false
          },
          {
           "name": "NameNoSelectedLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Goods",
             "width": 160,
             "height": 30,
             "fontSize": 20
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "TabButton2",
         "position": [
          0,
          -110,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 90,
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
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 90,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ],
           "active": false
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Arena",
             "width": 160,
             "height": 30,
             "fontSize": 20
            }
           ],
           "active": false
          },
          {
           "name": "NoSelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 90,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ]
          },
          {
           "name": "NameNoSelectedLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Arena",
             "width": 160,
             "height": 30,
             "fontSize": 20
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton3",
         "position": [
          0,
          -220,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 90,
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
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 90,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ],
           "active": false
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "League",
             "width": 160,
             "height": 30,
             "fontSize": 20
            }
           ],
           "active": false
          },
          {
           "name": "NoSelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 90,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ]
          },
          {
           "name": "NameNoSelectedLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "League",
             "width": 160,
             "height": 30,
             "fontSize": 20
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton4",
         "position": [
          0,
          -330,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 90,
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
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 90,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ],
           "active": false
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Cross League",
             "width": 160,
             "height": 30,
             "fontSize": 20
            }
           ],
           "active": false
          },
          {
           "name": "NoSelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 90,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ]
          },
          {
           "name": "NameNoSelectedLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Cross League",
             "width": 160,
             "height": 30,
             "fontSize": 20
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton5",
         "position": [
          0,
          -440,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 90,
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
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 90,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ],
           "active": false
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Guild",
             "width": 160,
             "height": 30,
             "fontSize": 20
            }
           ],
           "active": false
          },
          {
           "name": "NoSelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 90,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ]
          },
          {
           "name": "NameNoSelectedLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Guild",
             "width": 160,
             "height": 30,
             "fontSize": 20
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton6",
         "position": [
          0,
          -550,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 90,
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
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 90,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ],
           "active": false
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Lottery",
             "width": 160,
             "height": 30,
             "fontSize": 20
            }
           ],
           "active": false
          },
          {
           "name": "NoSelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 90,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ]
          },
          {
           "name": "NameNoSelectedLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Lottery",
             "width": 160,
             "height": 30,
             "fontSize": 20
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton7",
         "position": [
          0,
          -660,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 90,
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
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 90,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ],
           "active": false
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Gift bags",
             "width": 160,
             "height": 30,
             "fontSize": 20
            }
           ],
           "active": false
          },
          {
           "name": "NoSelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 90,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ]
          },
          {
           "name": "NameNoSelectedLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Gift bags",
             "width": 160,
             "height": 30,
             "fontSize": 20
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
   "name": "MallContainer",
   "children": [
    {
     "name": "ItemContainer",
     "position": [
      100,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "ItemSplitContainer",
       "position": [
        0,
        420,
        0
       ],
       "children": [
        {
         "name": "TabButton1",
         "position": [
          -300,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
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
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ],
           "active": false
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 160,
             "height": 30,
             "fontSize": 20
            }
           ],
           "active": false
          },
          {
           "name": "UnSelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ]
          },
          {
           "name": "NameNoSelectedLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 160,
             "height": 30,
             "fontSize": 20
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton2",
         "position": [
          -100,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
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
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ],
           "active": false
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 160,
             "height": 30,
             "fontSize": 20
            }
           ],
           "active": false
          },
          {
           "name": "UnSelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ]
          },
          {
           "name": "NameNoSelectedLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 160,
             "height": 30,
             "fontSize": 20
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "ScrollView",
       "position": [
        0,
        -40,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "clipping": "SoftClip",
         "clipSize": [
          1000,
          760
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
         "name": "ItemGrid",
         "position": [
          -360,
          300,
          0
         ],
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Horizontal",
           "cellWidth": 240,
           "cellHeight": 280,
           "maxPerLine": 4
          }
         ]
        },
        {
         "name": "ItemButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 220,
           "height": 260,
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
           "name": "RwdItemWidget",
           "position": [
            0,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100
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
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100
              }
             ]
            },
            {
             "name": "ItemSprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90
              }
             ]
            },
            {
             "name": "QualitySprite",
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
               "atlas": "UI1Atlas",
               "spriteName": "djk1"
              }
             ]
            },
            {
             "name": "PiecesSprite",
             "position": [
              -35,
              35,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 30,
               "height": 30
              }
             ]
            },
            {
             "name": "NumberLabel",
             "position": [
              20,
              -35,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 80,
               "height": 24,
               "fontSize": 20
              }
             ]
            },
            {
             "name": "NameLabel",
             "position": [
              0,
              -70,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            -30,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 30,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NumberContainer",
           "position": [
            0,
            -70,
            0
           ],
           "children": [
            {
             "name": "ItemSprite",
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
            },
            {
             "name": "CostLabel",
             "position": [
              30,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 120,
               "height": 30,
               "fontSize": 20
              }
             ]
            }
           ]
          },
          {
           "name": "CanBuyLimitTitleLabel",
           "position": [
            0,
            110,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Left today",
             "width": 200,
             "height": 26,
             "fontSize": 18
            }
           ],
           "active": false,
           "children": [
            {
             "name": "CanBuyLimitLabel",
             "position": [
              0,
              -24,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 120,
               "height": 26,
               "fontSize": 18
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
     "name": "CrossServerContainer",
     "position": [
      100,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "RefreshSprite",
       "position": [
        0,
        340,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 1000,
         "height": 60
        }
       ],
       "children": [
        {
         "name": "RefreshTimeLabel",
         "position": [
          -300,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 400,
           "height": 30,
           "fontSize": 24
          }
         ]
        },
        {
         "name": "PaySprite",
         "position": [
          250,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "Value",
           "position": [
            40,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 30,
             "fontSize": 24
            }
           ]
          },
          {
           "name": "NumberTitleLabel",
           "position": [
            -160,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Refreshes",
             "width": 120,
             "height": 30,
             "fontSize": 22
            }
           ],
           "children": [
            {
             "name": "NumberLabel",
             "position": [
              80,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 80,
               "height": 30,
               "fontSize": 24
              }
             ]
            }
           ]
          },
          {
           "name": "RefreshButton",
           "position": [
            160,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 140,
             "height": 56,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "depth": 3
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
       "name": "ScrollView",
       "position": [
        0,
        -80,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "clipping": "SoftClip",
         "clipSize": [
          1000,
          680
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
         "name": "ItemGrid",
         "position": [
          -360,
          300,
          0
         ],
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Horizontal",
           "cellWidth": 240,
           "cellHeight": 280,
           "maxPerLine": 4
          }
         ]
        },
        {
         "name": "ItemButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 220,
           "height": 260,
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
           "name": "RwdItemWidget",
           "position": [
            0,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100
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
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100
              }
             ]
            },
            {
             "name": "ItemSprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90
              }
             ]
            },
            {
             "name": "QualitySprite",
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
               "atlas": "UI1Atlas",
               "spriteName": "djk1"
              }
             ]
            },
            {
             "name": "PiecesSprite",
             "position": [
              -35,
              35,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 30,
               "height": 30
              }
             ]
            },
            {
             "name": "NumberLabel",
             "position": [
              20,
              -35,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 80,
               "height": 24,
               "fontSize": 20
              }
             ]
            },
            {
             "name": "NameLabel",
             "position": [
              0,
              -70,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            -30,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 30,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NumberContainer",
           "position": [
            0,
            -70,
            0
           ],
           "children": [
            {
             "name": "ItemSprite",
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
            },
            {
             "name": "CostLabel",
             "position": [
              30,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 120,
               "height": 30,
               "fontSize": 20
              }
             ]
            }
           ]
          },
          {
           "name": "CanBuyLimitTitleLabel",
           "position": [
            0,
            110,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Left today",
             "width": 200,
             "height": 26,
             "fontSize": 18
            }
           ],
           "active": false,
           "children": [
            {
             "name": "CanBuyLimitLabel",
             "position": [
              0,
              -24,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 120,
               "height": 26,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "LockContainer",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 220,
             "height": 260,
             "depth": 5
            }
           ],
           "children": [
            {
             "name": "UnlockDescLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 30,
               "fontSize": 22,
               "depth": 6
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
     "name": "GiftBagContainer",
     "position": [
      100,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "GiftBagSplitContainer",
       "position": [
        0,
        420,
        0
       ],
       "children": [
        {
         "name": "TabButton1",
         "position": [
          -400,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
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
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ],
           "active": false
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Super",
             "width": 160,
             "height": 30,
             "fontSize": 20
            }
           ],
           "active": false
          },
          {
           "name": "UnSelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ]
          },
          {
           "name": "NameNoSelectedLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Super",
             "width": 160,
             "height": 30,
             "fontSize": 20
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton2",
         "position": [
          -200,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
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
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ],
           "active": false
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Pets",
             "width": 160,
             "height": 30,
             "fontSize": 20
            }
           ],
           "active": false
          },
          {
           "name": "UnSelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ]
          },
          {
           "name": "NameNoSelectedLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Pets",
             "width": 160,
             "height": 30,
             "fontSize": 20
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton3",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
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
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ],
           "active": false
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Levels",
             "width": 160,
             "height": 30,
             "fontSize": 20
            }
           ],
           "active": false
          },
          {
           "name": "UnSelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ]
          },
          {
           "name": "NameNoSelectedLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Levels",
             "width": 160,
             "height": 30,
             "fontSize": 20
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton4",
         "position": [
          200,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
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
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ],
           "active": false
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Training",
             "width": 160,
             "height": 30,
             "fontSize": 20
            }
           ],
           "active": false
          },
          {
           "name": "UnSelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ]
          },
          {
           "name": "NameNoSelectedLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Training",
             "width": 160,
             "height": 30,
             "fontSize": 20
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton5",
         "position": [
          400,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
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
           "name": "SelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ],
           "active": false
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Limited",
             "width": 160,
             "height": 30,
             "fontSize": 20
            }
           ],
           "active": false
          },
          {
           "name": "UnSelectedSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 60,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            }
           ]
          },
          {
           "name": "NameNoSelectedLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Limited",
             "width": 160,
             "height": 30,
             "fontSize": 20
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "ScrollView",
       "position": [
        0,
        -40,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "clipping": "SoftClip",
         "clipSize": [
          1000,
          760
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
         "name": "ItemGrid",
         "position": [
          -360,
          300,
          0
         ],
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Horizontal",
           "cellWidth": 240,
           "cellHeight": 280,
           "maxPerLine": 4
          }
         ]
        },
        {
         "name": "ItemButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 220,
           "height": 260,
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
           "name": "MarkSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 232,
             "height": 272,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonBlue",
             "depth": 0
            }
           ],
           "active": false
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            -30,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 30,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NumberContainer",
           "position": [
            0,
            -70,
            0
           ],
           "children": [
            {
             "name": "ItemSprite",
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
            },
            {
             "name": "CostLabel",
             "position": [
              30,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 120,
               "height": 30,
               "fontSize": 20
              }
             ]
            }
           ]
          },
          {
           "name": "CanBuyLimitTitleLabel",
           "position": [
            0,
            110,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Left",
             "width": 200,
             "height": 26,
             "fontSize": 18
            }
           ],
           "active": false,
           "children": [
            {
             "name": "CanBuyLimitLabel",
             "position": [
              0,
              -24,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 120,
               "height": 26,
               "fontSize": 18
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
    }
   ]
  }
 ]
}
