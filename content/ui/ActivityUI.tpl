{
 "name": "ActivityUI",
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
   "name": "BgSprite",
   "position": [
    0,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 1920,
     "height": 1080,
     "spriteName": "Activity_Bg"
    }
   ]
  },
  {
   "name": "BackContainer",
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
       "name": "TitleLabel",
       "position": [
        120,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 36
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
    -700,
    0,
    0
   ],
   "children": [
    {
     "name": "TabScrollView",
     "position": [
      -10,
      327,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "depth": 21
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
        0,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Vertical",
         "cellWidth": 220,
         "cellHeight": 90
        }
       ],
       "children": [
        {
         "name": "TabButton10",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 220,
           "height": 80,
           "spriteName": "Activity_Tab"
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
           "name": "SelectedContainer",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 220,
             "height": 80,
             "spriteName": "Activity_TabSelected",
             "depth": 1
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
               "text": "Daily Gifts",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "UnSelectedContainer",
           "position": [
            0,
            0,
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
               "text": "Daily Gifts",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "RedSprite",
           "position": [
            95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint",
             "depth": 2
            }
           ]
          },
          {
           "name": "LimitedSprite",
           "position": [
            -95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 20,
             "spriteName": "Activity_Limited",
             "depth": 2
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton200",
         "position": [
          0,
          -90,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 220,
           "height": 80,
           "spriteName": "Activity_Tab"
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
           "name": "SelectedContainer",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 220,
             "height": 80,
             "spriteName": "Activity_TabSelected",
             "depth": 1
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
               "text": "Gift Bags",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "UnSelectedContainer",
           "position": [
            0,
            0,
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
               "text": "Gift Bags",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "RedSprite",
           "position": [
            95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint",
             "depth": 2
            }
           ]
          },
          {
           "name": "LimitedSprite",
           "position": [
            -95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 20,
             "spriteName": "Activity_Limited",
             "depth": 2
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton201",
         "position": [
          0,
          -180,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 220,
           "height": 80,
           "spriteName": "Activity_Tab"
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
           "name": "SelectedContainer",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 220,
             "height": 80,
             "spriteName": "Activity_TabSelected",
             "depth": 1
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
               "text": "Month Cards",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "UnSelectedContainer",
           "position": [
            0,
            0,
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
               "text": "Month Cards",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "RedSprite",
           "position": [
            95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint",
             "depth": 2
            }
           ]
          },
          {
           "name": "LimitedSprite",
           "position": [
            -95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 20,
             "spriteName": "Activity_Limited",
             "depth": 2
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton28",
         "position": [
          0,
          -270,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 220,
           "height": 80,
           "spriteName": "Activity_Tab"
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
           "name": "SelectedContainer",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 220,
             "height": 80,
             "spriteName": "Activity_TabSelected",
             "depth": 1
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
               "text": "Single Pay",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "UnSelectedContainer",
           "position": [
            0,
            0,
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
               "text": "Single Pay",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "RedSprite",
           "position": [
            95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint",
             "depth": 2
            }
           ]
          },
          {
           "name": "LimitedSprite",
           "position": [
            -95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 20,
             "spriteName": "Activity_Limited",
             "depth": 2
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton24",
         "position": [
          0,
          -360,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 220,
           "height": 80,
           "spriteName": "Activity_Tab"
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
           "name": "SelectedContainer",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 220,
             "height": 80,
             "spriteName": "Activity_TabSelected",
             "depth": 1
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
               "text": "Pay Days",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "UnSelectedContainer",
           "position": [
            0,
            0,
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
               "text": "Pay Days",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "RedSprite",
           "position": [
            95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint",
             "depth": 2
            }
           ]
          },
          {
           "name": "LimitedSprite",
           "position": [
            -95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 20,
             "spriteName": "Activity_Limited",
             "depth": 2
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton15",
         "position": [
          0,
          -450,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 220,
           "height": 80,
           "spriteName": "Activity_Tab"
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
           "name": "SelectedContainer",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 220,
             "height": 80,
             "spriteName": "Activity_TabSelected",
             "depth": 1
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
               "text": "Diamond Rewards",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "UnSelectedContainer",
           "position": [
            0,
            0,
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
               "text": "Diamond Rewards",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "RedSprite",
           "position": [
            95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint",
             "depth": 2
            }
           ]
          },
          {
           "name": "LimitedSprite",
           "position": [
            -95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 20,
             "spriteName": "Activity_Limited",
             "depth": 2
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton9",
         "position": [
          0,
          -540,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 220,
           "height": 80,
           "spriteName": "Activity_Tab"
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
           "name": "SelectedContainer",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 220,
             "height": 80,
             "spriteName": "Activity_TabSelected",
             "depth": 1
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
               "text": "Daily Six",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "UnSelectedContainer",
           "position": [
            0,
            0,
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
               "text": "Daily Six",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "RedSprite",
           "position": [
            95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint",
             "depth": 2
            }
           ]
          },
          {
           "name": "LimitedSprite",
           "position": [
            -95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 20,
             "spriteName": "Activity_Limited",
             "depth": 2
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton25",
         "position": [
          0,
          -630,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 220,
           "height": 80,
           "spriteName": "Activity_Tab"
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
           "name": "SelectedContainer",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 220,
             "height": 80,
             "spriteName": "Activity_TabSelected",
             "depth": 1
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
               "text": "Growth Fund",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "UnSelectedContainer",
           "position": [
            0,
            0,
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
               "text": "Growth Fund",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "RedSprite",
           "position": [
            95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint",
             "depth": 2
            }
           ]
          },
          {
           "name": "LimitedSprite",
           "position": [
            -95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 20,
             "spriteName": "Activity_Limited",
             "depth": 2
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton6",
         "position": [
          0,
          -720,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 220,
           "height": 80,
           "spriteName": "Activity_Tab"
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
           "name": "SelectedContainer",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 220,
             "height": 80,
             "spriteName": "Activity_TabSelected",
             "depth": 1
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
               "text": "Login Rewards",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "UnSelectedContainer",
           "position": [
            0,
            0,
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
               "text": "Login Rewards",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "RedSprite",
           "position": [
            95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint",
             "depth": 2
            }
           ]
          },
          {
           "name": "LimitedSprite",
           "position": [
            -95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 20,
             "spriteName": "Activity_Limited",
             "depth": 2
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton14",
         "position": [
          0,
          -810,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 220,
           "height": 80,
           "spriteName": "Activity_Tab"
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
           "name": "SelectedContainer",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 220,
             "height": 80,
             "spriteName": "Activity_TabSelected",
             "depth": 1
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
               "text": "Pay Ranking",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "UnSelectedContainer",
           "position": [
            0,
            0,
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
               "text": "Pay Ranking",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "RedSprite",
           "position": [
            95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint",
             "depth": 2
            }
           ]
          },
          {
           "name": "LimitedSprite",
           "position": [
            -95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 20,
             "spriteName": "Activity_Limited",
             "depth": 2
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton1",
         "position": [
          0,
          -900,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 220,
           "height": 80,
           "spriteName": "Activity_Tab"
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
           "name": "SelectedContainer",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 220,
             "height": 80,
             "spriteName": "Activity_TabSelected",
             "depth": 1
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
               "text": "Catch Ranking",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "UnSelectedContainer",
           "position": [
            0,
            0,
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
               "text": "Catch Ranking",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "RedSprite",
           "position": [
            95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint",
             "depth": 2
            }
           ]
          },
          {
           "name": "LimitedSprite",
           "position": [
            -95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 20,
             "spriteName": "Activity_Limited",
             "depth": 2
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton2",
         "position": [
          0,
          -990,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 220,
           "height": 80,
           "spriteName": "Activity_Tab"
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
           "name": "SelectedContainer",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 220,
             "height": 80,
             "spriteName": "Activity_TabSelected",
             "depth": 1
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
               "text": "Arena Ranking",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "UnSelectedContainer",
           "position": [
            0,
            0,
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
               "text": "Arena Ranking",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "RedSprite",
           "position": [
            95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint",
             "depth": 2
            }
           ]
          },
          {
           "name": "LimitedSprite",
           "position": [
            -95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 20,
             "spriteName": "Activity_Limited",
             "depth": 2
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton3",
         "position": [
          0,
          -1080,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 220,
           "height": 80,
           "spriteName": "Activity_Tab"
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
           "name": "SelectedContainer",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 220,
             "height": 80,
             "spriteName": "Activity_TabSelected",
             "depth": 1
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
               "text": "Miraso",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "UnSelectedContainer",
           "position": [
            0,
            0,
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
               "text": "Miraso",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "RedSprite",
           "position": [
            95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint",
             "depth": 2
            }
           ]
          },
          {
           "name": "LimitedSprite",
           "position": [
            -95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 20,
             "spriteName": "Activity_Limited",
             "depth": 2
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton4",
         "position": [
          0,
          -1170,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 220,
           "height": 80,
           "spriteName": "Activity_Tab"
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
           "name": "SelectedContainer",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 220,
             "height": 80,
             "spriteName": "Activity_TabSelected",
             "depth": 1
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
               "text": "Daily Pay",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "UnSelectedContainer",
           "position": [
            0,
            0,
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
               "text": "Daily Pay",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "RedSprite",
           "position": [
            95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint",
             "depth": 2
            }
           ]
          },
          {
           "name": "LimitedSprite",
           "position": [
            -95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 20,
             "spriteName": "Activity_Limited",
             "depth": 2
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton7",
         "position": [
          0,
          -1260,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 220,
           "height": 80,
           "spriteName": "Activity_Tab"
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
           "name": "SelectedContainer",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 220,
             "height": 80,
             "spriteName": "Activity_TabSelected",
             "depth": 1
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
               "text": "Invite Friends",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "UnSelectedContainer",
           "position": [
            0,
            0,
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
               "text": "Invite Friends",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "RedSprite",
           "position": [
            95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint",
             "depth": 2
            }
           ]
          },
          {
           "name": "LimitedSprite",
           "position": [
            -95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 20,
             "spriteName": "Activity_Limited",
             "depth": 2
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton5",
         "position": [
          0,
          -1350,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 220,
           "height": 80,
           "spriteName": "Activity_Tab"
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
           "name": "SelectedContainer",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 220,
             "height": 80,
             "spriteName": "Activity_TabSelected",
             "depth": 1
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
               "text": "Level Rewards",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "UnSelectedContainer",
           "position": [
            0,
            0,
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
               "text": "Level Rewards",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "RedSprite",
           "position": [
            95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint",
             "depth": 2
            }
           ]
          },
          {
           "name": "LimitedSprite",
           "position": [
            -95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 20,
             "spriteName": "Activity_Limited",
             "depth": 2
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton8",
         "position": [
          0,
          -1440,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 220,
           "height": 80,
           "spriteName": "Activity_Tab"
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
           "name": "SelectedContainer",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 220,
             "height": 80,
             "spriteName": "Activity_TabSelected",
             "depth": 1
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
               "text": "Charge Rewards",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "UnSelectedContainer",
           "position": [
            0,
            0,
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
               "text": "Charge Rewards",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "RedSprite",
           "position": [
            95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint",
             "depth": 2
            }
           ]
          },
          {
           "name": "LimitedSprite",
           "position": [
            -95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 20,
             "spriteName": "Activity_Limited",
             "depth": 2
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton202",
         "position": [
          0,
          -1530,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 220,
           "height": 80,
           "spriteName": "Activity_Tab"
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
           "name": "SelectedContainer",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 220,
             "height": 80,
             "spriteName": "Activity_TabSelected",
             "depth": 1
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
               "text": "Meals",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "UnSelectedContainer",
           "position": [
            0,
            0,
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
               "text": "Meals",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "RedSprite",
           "position": [
            95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint",
             "depth": 2
            }
           ]
          },
          {
           "name": "LimitedSprite",
           "position": [
            -95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 20,
             "spriteName": "Activity_Limited",
             "depth": 2
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton203",
         "position": [
          0,
          -1620,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 220,
           "height": 80,
           "spriteName": "Activity_Tab"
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
           "name": "SelectedContainer",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 220,
             "height": 80,
             "spriteName": "Activity_TabSelected",
             "depth": 1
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
               "text": "Daily Sign-in",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "UnSelectedContainer",
           "position": [
            0,
            0,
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
               "text": "Daily Sign-in",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "RedSprite",
           "position": [
            95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "spriteName": "Common_RedPoint",
             "depth": 2
            }
           ]
          },
          {
           "name": "LimitedSprite",
           "position": [
            -95,
            30,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 20,
             "spriteName": "Activity_Limited",
             "depth": 2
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
   "name": "ActivityContainer",
   "position": [
    120,
    0,
    0
   ],
   "children": [
    {
     "name": "RankArenaContainer",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "AtyTimeContainer",
       "position": [
        0,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyTimeLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 600,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "AtyDescContainer",
       "position": [
        560,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyDescButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "spriteName": "Activity_Desc"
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
       "name": "InfoContainer",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "TabContainer",
         "position": [
          0,
          300,
          0
         ],
         "children": [
          {
           "name": "Tab1Button",
           "position": [
            -400,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 200,
             "height": 70,
             "spriteName": "Tab_Normal"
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
               "width": 200,
               "height": 70,
               "spriteName": "Tab_Selected"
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
               "width": 200,
               "height": 70,
               "spriteName": "Tab_Normal"
              }
             ]
            },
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
               "text": "Ranking",
               "width": 180,
               "height": 50
              }
             ]
            }
           ]
          },
          {
           "name": "Tab2Button",
           "position": [
            -180,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 200,
             "height": 70,
             "spriteName": "Tab_Normal"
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
               "width": 200,
               "height": 70,
               "spriteName": "Tab_Selected"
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
               "width": 200,
               "height": 70,
               "spriteName": "Tab_Normal"
              }
             ]
            },
            {
             "name": "RedSprite",
             "position": [
              90,
              30,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 24,
               "height": 24,
               "spriteName": "RedPoint"
              }
             ]
            },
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
               "text": "Rewards",
               "width": 180,
               "height": 50
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "RankContainer",
         "position": [
          0,
          -40,
          0
         ],
         "children": [
          {
           "name": "RankScrollView",
           "position": [
            0,
            0,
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
             "name": "Grid",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UIGrid",
               "arrangement": "Vertical",
               "cellWidth": 1100,
               "cellHeight": 130
              }
             ]
            },
            {
             "name": "RankItem",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 1100,
               "height": 120,
               "spriteName": "Activity_RowBg"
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
               "name": "RankIndexContainer",
               "position": [
                -480,
                0,
                0
               ],
               "children": [
                {
                 "name": "RankBgSprite",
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
                   "height": 90
                  }
                 ]
                },
                {
                 "name": "Top3RankSprite",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "RankWidget",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "active": false,
                 "children": [
                  {
                   "name": "RankLabel",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "components": [
                    {
                     "type": "UILabel",
                     "text": "",
                     "width": 60,
                     "height": 36
                    }
                   ]
                  }
                 ]
                }
               ]
              },
              {
               "name": "PlayerInfoContainer",
               "position": [
                -300,
                0,
                0
               ],
               "children": [
                {
                 "name": "PlayerHeadSprite",
                 "position": [
                  -60,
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
                 "name": "PlayerNameLabel",
                 "position": [
                  80,
                  20,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 200,
                   "height": 30
                  }
                 ]
                },
                {
                 "name": "ValueContainer",
                 "position": [
                  80,
                  -20,
                  0
                 ],
                 "children": [
                  {
                   "name": "ValueLabel",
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
                     "height": 30
                    }
                   ]
                  }
                 ]
                }
               ]
              },
              {
               "name": "RwdItemContainer",
               "position": [
                100,
                0,
                0
               ],
               "children": [
                {
                 "name": "RwdItemButton1",
                 "position": [
                  0,
                  0,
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
                   "name": "SelectSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "active": false,
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 110,
                     "height": 110,
                     "spriteName": "ButtonYellow"
                    }
                   ]
                  },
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
                     "width": 120,
                     "height": 24,
                     "fontSize": 18
                    }
                   ]
                  }
                 ]
                },
                {
                 "name": "RwdItemButton2",
                 "position": [
                  120,
                  0,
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
                   "name": "SelectSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "active": false,
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 110,
                     "height": 110,
                     "spriteName": "ButtonYellow"
                    }
                   ]
                  },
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
                     "width": 120,
                     "height": 24,
                     "fontSize": 18
                    }
                   ]
                  }
                 ]
                },
                {
                 "name": "RwdItemButton3",
                 "position": [
                  240,
                  0,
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
                   "name": "SelectSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "active": false,
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 110,
                     "height": 110,
                     "spriteName": "ButtonYellow"
                    }
                   ]
                  },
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
                     "width": 120,
                     "height": 24,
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
        },
        {
         "name": "RewardContainer",
         "position": [
          0,
          -40,
          0
         ],
         "children": [
          {
           "name": "RewardScrollView",
           "position": [
            0,
            0,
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
             "name": "Grid",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UIGrid",
               "arrangement": "Vertical",
               "cellWidth": 1100,
               "cellHeight": 130
              }
             ]
            },
            {
             "name": "RewardItem",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 1100,
               "height": 120,
               "spriteName": "Activity_RowBg"
              }
             ],
             "children": [
              {
               "name": "ValueContainer",
               "position": [
                -450,
                0,
                0
               ],
               "children": [
                {
                 "name": "NumberLabel",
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
                   "height": 36
                  }
                 ]
                }
               ]
              },
              {
               "name": "RwdItemContainer",
               "position": [
                -200,
                0,
                0
               ],
               "children": [
                {
                 "name": "RwdItemButton1",
                 "position": [
                  0,
                  0,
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
                   "name": "SelectSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "active": false,
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 110,
                     "height": 110,
                     "spriteName": "ButtonYellow"
                    }
                   ]
                  },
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
                     "width": 120,
                     "height": 24,
                     "fontSize": 18
                    }
                   ]
                  }
                 ]
                },
                {
                 "name": "RwdItemButton2",
                 "position": [
                  120,
                  0,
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
                   "name": "SelectSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "active": false,
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 110,
                     "height": 110,
                     "spriteName": "ButtonYellow"
                    }
                   ]
                  },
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
                     "width": 120,
                     "height": 24,
                     "fontSize": 18
                    }
                   ]
                  }
                 ]
                },
                {
                 "name": "RwdItemButton3",
                 "position": [
                  240,
                  0,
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
                   "name": "SelectSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "active": false,
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 110,
                     "height": 110,
                     "spriteName": "ButtonYellow"
                    }
                   ]
                  },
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
                     "width": 120,
                     "height": 24,
                     "fontSize": 18
                    }
                   ]
                  }
                 ]
                }
               ]
              },
              {
               "name": "ButtonContainer",
               "position": [
                450,
                0,
                0
               ],
               "children": [
                {
                 "name": "GetButton",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 180,
                   "height": 70,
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
                     "text": "Claim",
                     "width": 160,
                     "height": 50
                    }
                   ]
                  }
                 ]
                },
                {
                 "name": "NoFinishedLabel",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "Not reached",
                   "width": 180,
                   "height": 36
                  }
                 ]
                },
                {
                 "name": "GetRwdSprite",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 120,
                   "height": 80,
                   "spriteName": "Activity_Got"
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
         "name": "PlayerInfoContainer",
         "position": [
          0,
          -380,
          0
         ],
         "children": [
          {
           "name": "MyRankWidget",
           "position": [
            -300,
            0,
            0
           ],
           "children": [
            {
             "name": "RankLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 36
              }
             ]
            }
           ]
          },
          {
           "name": "ValueContainer",
           "position": [
            200,
            0,
            0
           ],
           "children": [
            {
             "name": "ValueLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 36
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
     "name": "RankCatchPetContainer",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "AtyTimeContainer",
       "position": [
        0,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyTimeLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 600,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "AtyDescContainer",
       "position": [
        560,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyDescButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "spriteName": "Activity_Desc"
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
       "name": "InfoContainer",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "TabContainer",
         "position": [
          0,
          300,
          0
         ],
         "children": [
          {
           "name": "Tab1Button",
           "position": [
            -400,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 200,
             "height": 70,
             "spriteName": "Tab_Normal"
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
               "width": 200,
               "height": 70,
               "spriteName": "Tab_Selected"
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
               "width": 200,
               "height": 70,
               "spriteName": "Tab_Normal"
              }
             ]
            },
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
               "text": "Ranking",
               "width": 180,
               "height": 50
              }
             ]
            }
           ]
          },
          {
           "name": "Tab2Button",
           "position": [
            -180,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 200,
             "height": 70,
             "spriteName": "Tab_Normal"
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
               "width": 200,
               "height": 70,
               "spriteName": "Tab_Selected"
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
               "width": 200,
               "height": 70,
               "spriteName": "Tab_Normal"
              }
             ]
            },
            {
             "name": "RedSprite",
             "position": [
              90,
              30,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 24,
               "height": 24,
               "spriteName": "RedPoint"
              }
             ]
            },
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
               "text": "Rewards",
               "width": 180,
               "height": 50
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "RankContainer",
         "position": [
          0,
          -40,
          0
         ],
         "children": [
          {
           "name": "RankScrollView",
           "position": [
            0,
            0,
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
             "name": "Grid",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UIGrid",
               "arrangement": "Vertical",
               "cellWidth": 1100,
               "cellHeight": 130
              }
             ]
            },
            {
             "name": "RankItem",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 1100,
               "height": 120,
               "spriteName": "Activity_RowBg"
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
               "name": "RankIndexContainer",
               "position": [
                -480,
                0,
                0
               ],
               "children": [
                {
                 "name": "RankBgSprite",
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
                   "height": 90
                  }
                 ]
                },
                {
                 "name": "Top3RankSprite",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "RankWidget",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "active": false,
                 "children": [
                  {
                   "name": "RankLabel",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "components": [
                    {
                     "type": "UILabel",
                     "text": "",
                     "width": 60,
                     "height": 36
                    }
                   ]
                  }
                 ]
                }
               ]
              },
              {
               "name": "PlayerInfoContainer",
               "position": [
                -300,
                0,
                0
               ],
               "children": [
                {
                 "name": "PlayerHeadSprite",
                 "position": [
                  -60,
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
                 "name": "PlayerNameLabel",
                 "position": [
                  80,
                  20,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 200,
                   "height": 30
                  }
                 ]
                },
                {
                 "name": "ValueContainer",
                 "position": [
                  80,
                  -20,
                  0
                 ],
                 "children": [
                  {
                   "name": "ValueLabel",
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
                     "height": 30
                    }
                   ]
                  }
                 ]
                }
               ]
              },
              {
               "name": "RwdItemContainer",
               "position": [
                100,
                0,
                0
               ],
               "children": [
                {
                 "name": "RwdItemButton1",
                 "position": [
                  0,
                  0,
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
                   "name": "SelectSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "active": false,
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 110,
                     "height": 110,
                     "spriteName": "ButtonYellow"
                    }
                   ]
                  },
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
                     "width": 120,
                     "height": 24,
                     "fontSize": 18
                    }
                   ]
                  }
                 ]
                },
                {
                 "name": "RwdItemButton2",
                 "position": [
                  120,
                  0,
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
                   "name": "SelectSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "active": false,
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 110,
                     "height": 110,
                     "spriteName": "ButtonYellow"
                    }
                   ]
                  },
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
                     "width": 120,
                     "height": 24,
                     "fontSize": 18
                    }
                   ]
                  }
                 ]
                },
                {
                 "name": "RwdItemButton3",
                 "position": [
                  240,
                  0,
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
                   "name": "SelectSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "active": false,
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 110,
                     "height": 110,
                     "spriteName": "ButtonYellow"
                    }
                   ]
                  },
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
                     "width": 120,
                     "height": 24,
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
        },
        {
         "name": "RewardContainer",
         "position": [
          0,
          -40,
          0
         ],
         "children": [
          {
           "name": "RewardScrollView",
           "position": [
            0,
            0,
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
             "name": "Grid",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UIGrid",
               "arrangement": "Vertical",
               "cellWidth": 1100,
               "cellHeight": 130
              }
             ]
            },
            {
             "name": "RewardItem",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 1100,
               "height": 120,
               "spriteName": "Activity_RowBg"
              }
             ],
             "children": [
              {
               "name": "ValueContainer",
               "position": [
                -450,
                0,
                0
               ],
               "children": [
                {
                 "name": "NumberLabel",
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
                   "height": 36
                  }
                 ]
                }
               ]
              },
              {
               "name": "RwdItemContainer",
               "position": [
                -200,
                0,
                0
               ],
               "children": [
                {
                 "name": "RwdItemButton1",
                 "position": [
                  0,
                  0,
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
                   "name": "SelectSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "active": false,
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 110,
                     "height": 110,
                     "spriteName": "ButtonYellow"
                    }
                   ]
                  },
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
                     "width": 120,
                     "height": 24,
                     "fontSize": 18
                    }
                   ]
                  }
                 ]
                },
                {
                 "name": "RwdItemButton2",
                 "position": [
                  120,
                  0,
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
                   "name": "SelectSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "active": false,
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 110,
                     "height": 110,
                     "spriteName": "ButtonYellow"
                    }
                   ]
                  },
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
                     "width": 120,
                     "height": 24,
                     "fontSize": 18
                    }
                   ]
                  }
                 ]
                },
                {
                 "name": "RwdItemButton3",
                 "position": [
                  240,
                  0,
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
                   "name": "SelectSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "active": false,
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 110,
                     "height": 110,
                     "spriteName": "ButtonYellow"
                    }
                   ]
                  },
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
                     "width": 120,
                     "height": 24,
                     "fontSize": 18
                    }
                   ]
                  }
                 ]
                }
               ]
              },
              {
               "name": "ButtonContainer",
               "position": [
                450,
                0,
                0
               ],
               "children": [
                {
                 "name": "GetButton",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 180,
                   "height": 70,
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
                     "text": "Claim",
                     "width": 160,
                     "height": 50
                    }
                   ]
                  }
                 ]
                },
                {
                 "name": "NoFinishedLabel",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "Not reached",
                   "width": 180,
                   "height": 36
                  }
                 ]
                },
                {
                 "name": "GetRwdSprite",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 120,
                   "height": 80,
                   "spriteName": "Activity_Got"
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
         "name": "PlayerInfoContainer",
         "position": [
          0,
          -380,
          0
         ],
         "children": [
          {
           "name": "MyRankWidget",
           "position": [
            -300,
            0,
            0
           ],
           "children": [
            {
             "name": "RankLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 36
              }
             ]
            }
           ]
          },
          {
           "name": "ValueContainer",
           "position": [
            200,
            0,
            0
           ],
           "children": [
            {
             "name": "ValueLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 36
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "PetInfoButton",
         "position": [
          450,
          300,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 160,
           "height": 60,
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
             "text": "Reward pet",
             "width": 140,
             "height": 40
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
     "name": "LoginContainer",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "AtyTimeContainer",
       "position": [
        0,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyTimeLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 600,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "AtyDescContainer",
       "position": [
        560,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyDescButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "spriteName": "Activity_Desc"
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
       "name": "DayContainer",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "DayContainer1",
         "position": [
          -450,
          150,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 260,
           "height": 260,
           "spriteName": "Activity_DayBg"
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
           "name": "DayLabel",
           "position": [
            0,
            100,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Day 1",
             "width": 160,
             "height": 30
            }
           ]
          },
          {
           "name": "ItemContainer",
           "position": [
            0,
            0,
            0
           ],
           "children": [
            {
             "name": "RwdItemButton",
             "position": [
              0,
              0,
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
               "name": "SelectSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 110,
                 "height": 110,
                 "spriteName": "ButtonYellow"
                }
               ]
              },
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
                 "width": 120,
                 "height": 24,
                 "fontSize": 18
                }
               ]
              }
             ]
            },
            {
             "name": "ItemNameLabel",
             "position": [
              0,
              -80,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 30
              }
             ]
            }
           ]
          },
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
             "width": 270,
             "height": 270,
             "spriteName": "Activity_DaySelected",
             "depth": 2
            }
           ]
          },
          {
           "name": "MarkSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 80,
             "spriteName": "Activity_Got",
             "depth": 3
            }
           ]
          }
         ]
        },
        {
         "name": "DayContainer2",
         "position": [
          -150,
          150,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 260,
           "height": 260,
           "spriteName": "Activity_DayBg"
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
           "name": "DayLabel",
           "position": [
            0,
            100,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Day 2",
             "width": 160,
             "height": 30
            }
           ]
          },
          {
           "name": "ItemContainer",
           "position": [
            0,
            0,
            0
           ],
           "children": [
            {
             "name": "RwdItemButton",
             "position": [
              0,
              0,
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
               "name": "SelectSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 110,
                 "height": 110,
                 "spriteName": "ButtonYellow"
                }
               ]
              },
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
                 "width": 120,
                 "height": 24,
                 "fontSize": 18
                }
               ]
              }
             ]
            },
            {
             "name": "ItemNameLabel",
             "position": [
              0,
              -80,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 30
              }
             ]
            }
           ]
          },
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
             "width": 270,
             "height": 270,
             "spriteName": "Activity_DaySelected",
             "depth": 2
            }
           ]
          },
          {
           "name": "MarkSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 80,
             "spriteName": "Activity_Got",
             "depth": 3
            }
           ]
          }
         ]
        },
        {
         "name": "DayContainer3",
         "position": [
          150,
          150,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 260,
           "height": 260,
           "spriteName": "Activity_DayBg"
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
           "name": "DayLabel",
           "position": [
            0,
            100,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Day 3",
             "width": 160,
             "height": 30
            }
           ]
          },
          {
           "name": "ItemContainer",
           "position": [
            0,
            0,
            0
           ],
           "children": [
            {
             "name": "RwdItemButton",
             "position": [
              0,
              0,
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
               "name": "SelectSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 110,
                 "height": 110,
                 "spriteName": "ButtonYellow"
                }
               ]
              },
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
                 "width": 120,
                 "height": 24,
                 "fontSize": 18
                }
               ]
              }
             ]
            },
            {
             "name": "ItemNameLabel",
             "position": [
              0,
              -80,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 30
              }
             ]
            }
           ]
          },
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
             "width": 270,
             "height": 270,
             "spriteName": "Activity_DaySelected",
             "depth": 2
            }
           ]
          },
          {
           "name": "MarkSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 80,
             "spriteName": "Activity_Got",
             "depth": 3
            }
           ]
          }
         ]
        },
        {
         "name": "DayContainer4",
         "position": [
          450,
          150,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 260,
           "height": 260,
           "spriteName": "Activity_DayBg"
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
           "name": "DayLabel",
           "position": [
            0,
            100,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Day 4",
             "width": 160,
             "height": 30
            }
           ]
          },
          {
           "name": "ItemContainer",
           "position": [
            0,
            0,
            0
           ],
           "children": [
            {
             "name": "RwdItemButton",
             "position": [
              0,
              0,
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
               "name": "SelectSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 110,
                 "height": 110,
                 "spriteName": "ButtonYellow"
                }
               ]
              },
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
                 "width": 120,
                 "height": 24,
                 "fontSize": 18
                }
               ]
              }
             ]
            },
            {
             "name": "ItemNameLabel",
             "position": [
              0,
              -80,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 30
              }
             ]
            }
           ]
          },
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
             "width": 270,
             "height": 270,
             "spriteName": "Activity_DaySelected",
             "depth": 2
            }
           ]
          },
          {
           "name": "MarkSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 80,
             "spriteName": "Activity_Got",
             "depth": 3
            }
           ]
          }
         ]
        },
        {
         "name": "DayContainer5",
         "position": [
          -450,
          -150,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 260,
           "height": 260,
           "spriteName": "Activity_DayBg"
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
           "name": "DayLabel",
           "position": [
            0,
            100,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Day 5",
             "width": 160,
             "height": 30
            }
           ]
          },
          {
           "name": "ItemContainer",
           "position": [
            0,
            0,
            0
           ],
           "children": [
            {
             "name": "RwdItemButton",
             "position": [
              0,
              0,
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
               "name": "SelectSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 110,
                 "height": 110,
                 "spriteName": "ButtonYellow"
                }
               ]
              },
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
                 "width": 120,
                 "height": 24,
                 "fontSize": 18
                }
               ]
              }
             ]
            },
            {
             "name": "ItemNameLabel",
             "position": [
              0,
              -80,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 30
              }
             ]
            }
           ]
          },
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
             "width": 270,
             "height": 270,
             "spriteName": "Activity_DaySelected",
             "depth": 2
            }
           ]
          },
          {
           "name": "MarkSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 80,
             "spriteName": "Activity_Got",
             "depth": 3
            }
           ]
          }
         ]
        },
        {
         "name": "DayContainer6",
         "position": [
          -150,
          -150,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 260,
           "height": 260,
           "spriteName": "Activity_DayBg"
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
           "name": "DayLabel",
           "position": [
            0,
            100,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Day 6",
             "width": 160,
             "height": 30
            }
           ]
          },
          {
           "name": "ItemContainer",
           "position": [
            0,
            0,
            0
           ],
           "children": [
            {
             "name": "RwdItemButton",
             "position": [
              0,
              0,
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
               "name": "SelectSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 110,
                 "height": 110,
                 "spriteName": "ButtonYellow"
                }
               ]
              },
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
                 "width": 120,
                 "height": 24,
                 "fontSize": 18
                }
               ]
              }
             ]
            },
            {
             "name": "ItemNameLabel",
             "position": [
              0,
              -80,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 30
              }
             ]
            }
           ]
          },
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
             "width": 270,
             "height": 270,
             "spriteName": "Activity_DaySelected",
             "depth": 2
            }
           ]
          },
          {
           "name": "MarkSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 80,
             "spriteName": "Activity_Got",
             "depth": 3
            }
           ]
          }
         ]
        },
        {
         "name": "DayContainer7",
         "position": [
          150,
          -150,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 260,
           "height": 260,
           "spriteName": "Activity_DayBg"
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
           "name": "DayLabel",
           "position": [
            0,
            100,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Day 7",
             "width": 160,
             "height": 30
            }
           ]
          },
          {
           "name": "ItemContainer",
           "position": [
            0,
            0,
            0
           ],
           "children": [
            {
             "name": "RwdItemButton",
             "position": [
              0,
              0,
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
               "name": "SelectSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 110,
                 "height": 110,
                 "spriteName": "ButtonYellow"
                }
               ]
              },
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
                 "width": 120,
                 "height": 24,
                 "fontSize": 18
                }
               ]
              }
             ]
            },
            {
             "name": "ItemNameLabel",
             "position": [
              0,
              -80,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 30
              }
             ]
            }
           ]
          },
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
             "width": 270,
             "height": 270,
             "spriteName": "Activity_DaySelected",
             "depth": 2
            }
           ]
          },
          {
           "name": "MarkSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 80,
             "spriteName": "Activity_Got",
             "depth": 3
            }
           ]
          }
         ]
        },
        {
         "name": "DayContainer8",
         "position": [
          450,
          -150,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 260,
           "height": 260,
           "spriteName": "Activity_DayBg"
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
           "name": "DayLabel",
           "position": [
            0,
            100,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Day 8",
             "width": 160,
             "height": 30
            }
           ]
          },
          {
           "name": "ItemContainer",
           "position": [
            0,
            0,
            0
           ],
           "children": [
            {
             "name": "RwdItemButton",
             "position": [
              0,
              0,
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
               "name": "SelectSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 110,
                 "height": 110,
                 "spriteName": "ButtonYellow"
                }
               ]
              },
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
                 "width": 120,
                 "height": 24,
                 "fontSize": 18
                }
               ]
              }
             ]
            },
            {
             "name": "ItemNameLabel",
             "position": [
              0,
              -80,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 30
              }
             ]
            }
           ]
          },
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
             "width": 270,
             "height": 270,
             "spriteName": "Activity_DaySelected",
             "depth": 2
            }
           ]
          },
          {
           "name": "MarkSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 80,
             "spriteName": "Activity_Got",
             "depth": 3
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "TomorrowItem",
       "position": [
        600,
        -320,
        0
       ],
       "active": false,
       "children": [
        {
         "name": "RwdItemButton",
         "position": [
          0,
          0,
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
           "name": "SelectSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 110,
             "height": 110,
             "spriteName": "ButtonYellow"
            }
           ]
          },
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
             "width": 120,
             "height": 24,
             "fontSize": 18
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
     "name": "LevelContainer",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "AtyTimeContainer",
       "position": [
        0,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyTimeLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 600,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "AtyDescContainer",
       "position": [
        560,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyDescButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "spriteName": "Activity_Desc"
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
       "name": "ScrollView",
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
         "type": "UIScrollView",
         "movement": "Vertical"
        }
       ],
       "children": [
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
           "arrangement": "Vertical",
           "cellWidth": 1200,
           "cellHeight": 150
          }
         ]
        },
        {
         "name": "LevelWidget",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 1200,
           "height": 140,
           "spriteName": "Activity_RowBg"
          }
         ],
         "children": [
          {
           "name": "LvTitleContainer",
           "position": [
            -500,
            0,
            0
           ],
           "children": [
            {
             "name": "LvLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 80,
               "height": 36
              }
             ]
            }
           ]
          },
          {
           "name": "RwdItemContainer",
           "position": [
            -300,
            0,
            0
           ],
           "children": [
            {
             "name": "RwdItemButton1",
             "position": [
              0,
              0,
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
               "name": "SelectSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 110,
                 "height": 110,
                 "spriteName": "ButtonYellow"
                }
               ]
              },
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
                 "width": 120,
                 "height": 24,
                 "fontSize": 18
                }
               ]
              }
             ]
            },
            {
             "name": "RwdItemButton2",
             "position": [
              120,
              0,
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
               "name": "SelectSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 110,
                 "height": 110,
                 "spriteName": "ButtonYellow"
                }
               ]
              },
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
                 "width": 120,
                 "height": 24,
                 "fontSize": 18
                }
               ]
              }
             ]
            },
            {
             "name": "RwdItemButton3",
             "position": [
              240,
              0,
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
               "name": "SelectSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 110,
                 "height": 110,
                 "spriteName": "ButtonYellow"
                }
               ]
              },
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
                 "width": 120,
                 "height": 24,
                 "fontSize": 18
                }
               ]
              }
             ]
            },
            {
             "name": "RwdItemButton4",
             "position": [
              360,
              0,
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
               "name": "SelectSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 110,
                 "height": 110,
                 "spriteName": "ButtonYellow"
                }
               ]
              },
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
                 "width": 120,
                 "height": 24,
                 "fontSize": 18
                }
               ]
              }
             ]
            },
            {
             "name": "RwdItemButton5",
             "position": [
              480,
              0,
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
               "name": "SelectSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 110,
                 "height": 110,
                 "spriteName": "ButtonYellow"
                }
               ]
              },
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
                 "width": 120,
                 "height": 24,
                 "fontSize": 18
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "ButtonContainer",
           "position": [
            450,
            0,
            0
           ],
           "children": [
            {
             "name": "GetButton",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 160,
               "height": 60,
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
                 "text": "Claim",
                 "width": 120,
                 "height": 30
                }
               ]
              }
             ]
            },
            {
             "name": "GetRwdSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 120,
               "height": 80,
               "spriteName": "Activity_Got"
              }
             ]
            },
            {
             "name": "NoFinishedLabel",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 160,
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
     "name": "InviteFriendContainer",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "AtyTimeContainer",
       "position": [
        0,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyTimeLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 600,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "AtyDescContainer",
       "position": [
        560,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyDescButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "spriteName": "Activity_Desc"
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
       "name": "WriteCodeButton",
       "position": [
        420,
        300,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 60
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
           "text": "Enter a code",
           "width": 200,
           "height": 60,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "CopyContainer",
       "position": [
        -200,
        300,
        0
       ],
       "children": [
        {
         "name": "InviteCodeContainer",
         "position": [
          0,
          0,
          0
         ],
         "children": [
          {
           "name": "CodeLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 240,
             "height": 40,
             "fontSize": 28
            }
           ]
          }
         ]
        },
        {
         "name": "CopyButton",
         "position": [
          220,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 140,
           "height": 60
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
             "text": "Copy",
             "width": 140,
             "height": 60,
             "fontSize": 22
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
        0,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "depth": 22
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
          0,
          0
         ],
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Vertical",
           "cellWidth": 1200,
           "cellHeight": 150
          }
         ]
        },
        {
         "name": "InviteFriendWidget",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 1200,
           "height": 140,
           "spriteName": "Activity_RowBg"
          }
         ],
         "children": [
          {
           "name": "TitleLabel",
           "position": [
            -300,
            40,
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
           "name": "RwdItemContainer",
           "position": [
            -300,
            0,
            0
           ],
           "children": [
            {
             "name": "RwdItemButton1",
             "position": [
              0,
              0,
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
               "name": "SelectSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 110,
                 "height": 110,
                 "spriteName": "ButtonYellow"
                }
               ]
              },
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
                 "width": 120,
                 "height": 24,
                 "fontSize": 18
                }
               ]
              }
             ]
            },
            {
             "name": "RwdItemButton2",
             "position": [
              120,
              0,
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
               "name": "SelectSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 110,
                 "height": 110,
                 "spriteName": "ButtonYellow"
                }
               ]
              },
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
                 "width": 120,
                 "height": 24,
                 "fontSize": 18
                }
               ]
              }
             ]
            },
            {
             "name": "RwdItemButton3",
             "position": [
              240,
              0,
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
               "name": "SelectSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 110,
                 "height": 110,
                 "spriteName": "ButtonYellow"
                }
               ]
              },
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
                 "width": 120,
                 "height": 24,
                 "fontSize": 18
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "ButtonContainer",
           "position": [
            450,
            0,
            0
           ],
           "children": [
            {
             "name": "GetButton",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 160,
               "height": 60,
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
                 "text": "Claim",
                 "width": 120,
                 "height": 30
                }
               ]
              }
             ]
            },
            {
             "name": "GetRwdSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 120,
               "height": 80,
               "spriteName": "Activity_Got"
              }
             ]
            },
            {
             "name": "NoFinishedLabel",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 160,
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
     "name": "ChargeContainer",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "AtyTimeContainer",
       "position": [
        0,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyTimeLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 600,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "AtyDescContainer",
       "position": [
        560,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyDescButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "spriteName": "Activity_Desc"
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
       "name": "ChargeTitleLabel",
       "position": [
        -300,
        320,
        0
       ],
       "children": [
        {
         "name": "NumberLabel",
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
           "height": 36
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
         "depth": 22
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
          0,
          0
         ],
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Vertical",
           "cellWidth": 1200,
           "cellHeight": 150
          }
         ]
        },
        {
         "name": "ChargeWidget",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 1200,
           "height": 140,
           "spriteName": "Activity_RowBg"
          }
         ],
         "children": [
          {
           "name": "TitleLabel",
           "position": [
            -480,
            0,
            0
           ],
           "children": [
            {
             "name": "ValueLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 220,
               "height": 36
              }
             ]
            }
           ]
          },
          {
           "name": "RwdItemContainer",
           "position": [
            -250,
            0,
            0
           ],
           "children": [
            {
             "name": "RwdItemButton1",
             "position": [
              0,
              0,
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
               "name": "SelectSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 110,
                 "height": 110,
                 "spriteName": "ButtonYellow"
                }
               ]
              },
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
                 "width": 120,
                 "height": 24,
                 "fontSize": 18
                }
               ]
              }
             ]
            },
            {
             "name": "RwdItemButton2",
             "position": [
              120,
              0,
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
               "name": "SelectSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 110,
                 "height": 110,
                 "spriteName": "ButtonYellow"
                }
               ]
              },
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
                 "width": 120,
                 "height": 24,
                 "fontSize": 18
                }
               ]
              }
             ]
            },
            {
             "name": "RwdItemButton3",
             "position": [
              240,
              0,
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
               "name": "SelectSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 110,
                 "height": 110,
                 "spriteName": "ButtonYellow"
                }
               ]
              },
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
                 "width": 120,
                 "height": 24,
                 "fontSize": 18
                }
               ]
              }
             ]
            },
            {
             "name": "RwdItemButton4",
             "position": [
              360,
              0,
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
               "name": "SelectSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 110,
                 "height": 110,
                 "spriteName": "ButtonYellow"
                }
               ]
              },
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
                 "width": 120,
                 "height": 24,
                 "fontSize": 18
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "ButtonContainer",
           "position": [
            480,
            0,
            0
           ],
           "children": [
            {
             "name": "GoButton",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 180,
               "height": 70,
               "spriteName": "ButtonBlue"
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
             "name": "GetButton",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 180,
               "height": 70,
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
             "name": "GetRwdSprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 120,
               "height": 80,
               "spriteName": "Activity_Got"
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
     "name": "DayPayContainer",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "AtyTimeContainer",
       "position": [
        0,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyTimeLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 600,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "AtyDescContainer",
       "position": [
        560,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyDescButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "spriteName": "Activity_Desc"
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
       "name": "ItemContainer",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "ChargeTitleLabel",
         "position": [
          -300,
          320,
          0
         ],
         "children": [
          {
           "name": "NumberLabel",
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
             "height": 36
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
           "depth": 22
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
            0,
            0
           ],
           "components": [
            {
             "type": "UIGrid",
             "arrangement": "Vertical",
             "cellWidth": 1200,
             "cellHeight": 150,
             "sorting": "Alphabetic"
            }
           ]
          },
          {
           "name": "DayPayItem",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 1200,
             "height": 140,
             "spriteName": "Activity_RowBg"
            }
           ],
           "children": [
            {
             "name": "TitleLabel",
             "position": [
              -480,
              0,
              0
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 220,
                 "height": 36
                }
               ]
              }
             ]
            },
            {
             "name": "RwdItemContainerTemp",
             "position": [
              -250,
              0,
              0
             ],
             "children": [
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
                 "arrangement": "Horizontal",
                 "cellWidth": 120,
                 "cellHeight": 120
                }
               ],
               "children": [
                {
                 "name": "RwdItemButton1",
                 "position": [
                  0,
                  0,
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
                   "name": "SelectSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "active": false,
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 110,
                     "height": 110,
                     "spriteName": "ButtonYellow"
                    }
                   ]
                  },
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
                     "width": 120,
                     "height": 24,
                     "fontSize": 18
                    }
                   ]
                  }
                 ]
                },
                {
                 "name": "RwdItemButton2",
                 "position": [
                  120,
                  0,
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
                   "name": "SelectSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "active": false,
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 110,
                     "height": 110,
                     "spriteName": "ButtonYellow"
                    }
                   ]
                  },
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
                     "width": 120,
                     "height": 24,
                     "fontSize": 18
                    }
                   ]
                  }
                 ]
                }
               ]
              },
              {
               "name": "RwdItemButton",
               "position": [
                0,
                0,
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
                 "name": "SelectSprite",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 110,
                   "height": 110,
                   "spriteName": "ButtonYellow"
                  }
                 ]
                },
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
                   "width": 120,
                   "height": 24,
                   "fontSize": 18
                  }
                 ]
                }
               ]
              }
             ]
            },
            {
             "name": "ButtonContainer",
             "position": [
              480,
              0,
              0
             ],
             "children": [
              {
               "name": "GoButton",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 180,
                 "height": 70,
                 "spriteName": "ButtonBlue"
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
               "name": "GetButton",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 180,
                 "height": 70,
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
               "name": "GetRwdSprite",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 120,
                 "height": 80,
                 "spriteName": "Activity_Got"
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
    },
    {
     "name": "OnePayContainer",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "AtyTimeContainer",
       "position": [
        0,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyTimeLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 600,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "AtyDescContainer",
       "position": [
        560,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyDescButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "spriteName": "Activity_Desc"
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
       "name": "ItemContainer",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "ScrollView",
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
           "type": "UIScrollView",
           "movement": "Vertical"
          }
         ],
         "children": [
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
             "arrangement": "Vertical",
             "cellWidth": 1200,
             "cellHeight": 150,
             "sorting": "Alphabetic"
            }
           ]
          },
          {
           "name": "DayPayItem",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 1200,
             "height": 140,
             "spriteName": "Activity_RowBg"
            }
           ],
           "children": [
            {
             "name": "TitleLabel",
             "position": [
              -480,
              0,
              0
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 220,
                 "height": 36
                }
               ]
              }
             ]
            },
            {
             "name": "RwdItemContainer",
             "position": [
              -120,
              0,
              0
             ],
             "children": [
              {
               "name": "ScrollView",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UIPanel",
                 "depth": 23
                }
               ],
               "children": [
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
                   "arrangement": "Horizontal",
                   "cellWidth": 120,
                   "cellHeight": 120
                  }
                 ]
                },
                {
                 "name": "RwdItemButton",
                 "position": [
                  0,
                  0,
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
                   "name": "SelectSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "active": false,
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 110,
                     "height": 110,
                     "spriteName": "ButtonYellow"
                    }
                   ]
                  },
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
                     "width": 120,
                     "height": 24,
                     "fontSize": 18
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
             "name": "ButtonContainer",
             "position": [
              480,
              0,
              0
             ],
             "children": [
              {
               "name": "GoButton",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 180,
                 "height": 70,
                 "spriteName": "ButtonBlue"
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
               "name": "GetButton",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 180,
                 "height": 70,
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
               "name": "GetRwdSprite",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 120,
                 "height": 80,
                 "spriteName": "Activity_Got"
                }
               ]
              },
              {
               "name": "GetTimes",
               "position": [
                0,
                -50,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 160,
                 "height": 32,
                 "supportEncoding": true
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
    },
    {
     "name": "DailyPayRewardContainer",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "AtyTimeContainer",
       "position": [
        0,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyTimeLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 600,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "AtyDescContainer",
       "position": [
        560,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyDescButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "spriteName": "Activity_Desc"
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
       "name": "InfoContainer",
       "position": [
        150,
        0,
        0
       ],
       "children": [
        {
         "name": "RwdPetNameLabel",
         "position": [
          -300,
          330,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 300,
           "height": 36,
           "fontSize": 28
          }
         ]
        },
        {
         "name": "PetTexture",
         "position": [
          -300,
          120,
          0
         ],
         "components": [
          {
           "type": "UITexture",
           "width": 360,
           "height": 360
          }
         ]
        },
        {
         "name": "RwdItemContainer",
         "position": [
          200,
          200,
          0
         ],
         "children": [
          {
           "name": "RwdItemButton1",
           "position": [
            -180,
            0,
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
             "name": "SelectSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 110,
               "height": 110,
               "spriteName": "ButtonYellow"
              }
             ]
            },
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
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "RwdItemButton2",
           "position": [
            -60,
            0,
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
             "name": "SelectSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 110,
               "height": 110,
               "spriteName": "ButtonYellow"
              }
             ]
            },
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
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "RwdItemButton3",
           "position": [
            60,
            0,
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
             "name": "SelectSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 110,
               "height": 110,
               "spriteName": "ButtonYellow"
              }
             ]
            },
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
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "RwdItemButton4",
           "position": [
            180,
            0,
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
             "name": "SelectSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 110,
               "height": 110,
               "spriteName": "ButtonYellow"
              }
             ]
            },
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
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "ProgressLabel",
         "position": [
          0,
          -120,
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
        },
        {
         "name": "ProgressBar",
         "position": [
          0,
          -170,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 1000,
           "height": 24,
           "spriteName": "DailySign_BarBg"
          },
          {
           "type": "UIProgressBar",
           "foreground": "Foreground",
           "value": 0
          }
         ],
         "children": [
          {
           "name": "Foreground",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 1000,
             "height": 24,
             "spriteName": "DailySign_Bar",
             "depth": 1
            }
           ]
          }
         ]
        },
        {
         "name": "ProgressBoxContainer",
         "position": [
          0,
          -280,
          0
         ],
         "children": [
          {
           "name": "BoxButton1",
           "position": [
            -400,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 120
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
             "name": "Box",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "CloseBoxSprite",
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
                 "spriteName": "Activity_BoxClose"
                }
               ],
               "children": [
                {
                 "name": "SelectSprite",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 120,
                   "height": 120,
                   "spriteName": "Activity_BoxSelect",
                   "depth": 2
                  }
                 ]
                }
               ]
              },
              {
               "name": "OpenBoxSprite",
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
                 "height": 100,
                 "spriteName": "Activity_BoxOpen"
                }
               ]
              }
             ]
            },
            {
             "name": "DayLabel",
             "position": [
              0,
              -75,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "1",
               "width": 120,
               "height": 24,
               "fontSize": 20
              }
             ]
            }
           ]
          },
          {
           "name": "BoxButton2",
           "position": [
            -200,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 120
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
             "name": "Box",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "CloseBoxSprite",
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
                 "spriteName": "Activity_BoxClose"
                }
               ],
               "children": [
                {
                 "name": "SelectSprite",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 120,
                   "height": 120,
                   "spriteName": "Activity_BoxSelect",
                   "depth": 2
                  }
                 ]
                }
               ]
              },
              {
               "name": "OpenBoxSprite",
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
                 "height": 100,
                 "spriteName": "Activity_BoxOpen"
                }
               ]
              }
             ]
            },
            {
             "name": "DayLabel",
             "position": [
              0,
              -75,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "2",
               "width": 120,
               "height": 24,
               "fontSize": 20
              }
             ]
            }
           ]
          },
          {
           "name": "BoxButton3",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 120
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
             "name": "Box",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "CloseBoxSprite",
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
                 "spriteName": "Activity_BoxClose"
                }
               ],
               "children": [
                {
                 "name": "SelectSprite",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 120,
                   "height": 120,
                   "spriteName": "Activity_BoxSelect",
                   "depth": 2
                  }
                 ]
                }
               ]
              },
              {
               "name": "OpenBoxSprite",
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
                 "height": 100,
                 "spriteName": "Activity_BoxOpen"
                }
               ]
              }
             ]
            },
            {
             "name": "DayLabel",
             "position": [
              0,
              -75,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "3",
               "width": 120,
               "height": 24,
               "fontSize": 20
              }
             ]
            }
           ]
          },
          {
           "name": "BoxButton4",
           "position": [
            200,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 120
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
             "name": "Box",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "CloseBoxSprite",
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
                 "spriteName": "Activity_BoxClose"
                }
               ],
               "children": [
                {
                 "name": "SelectSprite",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 120,
                   "height": 120,
                   "spriteName": "Activity_BoxSelect",
                   "depth": 2
                  }
                 ]
                }
               ]
              },
              {
               "name": "OpenBoxSprite",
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
                 "height": 100,
                 "spriteName": "Activity_BoxOpen"
                }
               ]
              }
             ]
            },
            {
             "name": "DayLabel",
             "position": [
              0,
              -75,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "4",
               "width": 120,
               "height": 24,
               "fontSize": 20
              }
             ]
            }
           ]
          },
          {
           "name": "BoxButton5",
           "position": [
            400,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 120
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
             "name": "Box",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "CloseBoxSprite",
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
                 "spriteName": "Activity_BoxClose"
                }
               ],
               "children": [
                {
                 "name": "SelectSprite",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 120,
                   "height": 120,
                   "spriteName": "Activity_BoxSelect",
                   "depth": 2
                  }
                 ]
                }
               ]
              },
              {
               "name": "OpenBoxSprite",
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
                 "height": 100,
                 "spriteName": "Activity_BoxOpen"
                }
               ]
              }
             ]
            },
            {
             "name": "DayLabel",
             "position": [
              0,
              -75,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "5",
               "width": 120,
               "height": 24,
               "fontSize": 20
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "PayButton",
         "position": [
          350,
          -420,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 70,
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
             "text": "Pay",
             "width": 180,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "PetInfoButton",
         "position": [
          -300,
          -40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 160,
           "height": 60,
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
             "text": "Pet info",
             "width": 140,
             "height": 30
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
     "name": "DailyGiftRewardContainer",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "AtyTimeContainer",
       "position": [
        0,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyTimeLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 600,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "AtyDescContainer",
       "position": [
        560,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyDescButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "spriteName": "Activity_Desc"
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
       "name": "InfoContainer",
       "position": [
        150,
        -40,
        0
       ],
       "children": [
        {
         "name": "GiftItem1",
         "position": [
          -420,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 380,
           "height": 560,
           "spriteName": "Activity_GiftBg"
          }
         ],
         "children": [
          {
           "name": "TitleLabel",
           "position": [
            0,
            230,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 300,
             "height": 36,
             "fontSize": 26
            }
           ]
          },
          {
           "name": "LimitLabel",
           "position": [
            0,
            180,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 30,
             "fontSize": 22
            }
           ]
          },
          {
           "name": "RwdItemButton1",
           "position": [
            -90,
            60,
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
             "name": "SelectSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 110,
               "height": 110,
               "spriteName": "ButtonYellow"
              }
             ]
            },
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
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "RwdItemButton2",
           "position": [
            90,
            60,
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
             "name": "SelectSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 110,
               "height": 110,
               "spriteName": "ButtonYellow"
              }
             ]
            },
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
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "RwdItemButton3",
           "position": [
            -90,
            -100,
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
             "name": "SelectSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 110,
               "height": 110,
               "spriteName": "ButtonYellow"
              }
             ]
            },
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
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "RwdItemButton4",
           "position": [
            90,
            -100,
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
             "name": "SelectSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 110,
               "height": 110,
               "spriteName": "ButtonYellow"
              }
             ]
            },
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
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "BuyButton",
           "position": [
            0,
            -230,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 220,
             "height": 70,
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
             "name": "DisableSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 220,
               "height": 70,
               "spriteName": "ButtonGray",
               "depth": 2
              }
             ]
            },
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
               "width": 200,
               "height": 30
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "GiftItem2",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 380,
           "height": 560,
           "spriteName": "Activity_GiftBg"
          }
         ],
         "children": [
          {
           "name": "TitleLabel",
           "position": [
            0,
            230,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 300,
             "height": 36,
             "fontSize": 26
            }
           ]
          },
          {
           "name": "LimitLabel",
           "position": [
            0,
            180,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 30,
             "fontSize": 22
            }
           ]
          },
          {
           "name": "RwdItemButton1",
           "position": [
            -90,
            60,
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
             "name": "SelectSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 110,
               "height": 110,
               "spriteName": "ButtonYellow"
              }
             ]
            },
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
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "RwdItemButton2",
           "position": [
            90,
            60,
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
             "name": "SelectSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 110,
               "height": 110,
               "spriteName": "ButtonYellow"
              }
             ]
            },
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
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "RwdItemButton3",
           "position": [
            -90,
            -100,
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
             "name": "SelectSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 110,
               "height": 110,
               "spriteName": "ButtonYellow"
              }
             ]
            },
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
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "RwdItemButton4",
           "position": [
            90,
            -100,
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
             "name": "SelectSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 110,
               "height": 110,
               "spriteName": "ButtonYellow"
              }
             ]
            },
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
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "BuyButton",
           "position": [
            0,
            -230,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 220,
             "height": 70,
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
             "name": "DisableSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 220,
               "height": 70,
               "spriteName": "ButtonGray",
               "depth": 2
              }
             ]
            },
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
               "width": 200,
               "height": 30
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "GiftItem3",
         "position": [
          420,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 380,
           "height": 560,
           "spriteName": "Activity_GiftBg"
          }
         ],
         "children": [
          {
           "name": "TitleLabel",
           "position": [
            0,
            230,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 300,
             "height": 36,
             "fontSize": 26
            }
           ]
          },
          {
           "name": "LimitLabel",
           "position": [
            0,
            180,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 30,
             "fontSize": 22
            }
           ]
          },
          {
           "name": "RwdItemButton1",
           "position": [
            -90,
            60,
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
             "name": "SelectSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 110,
               "height": 110,
               "spriteName": "ButtonYellow"
              }
             ]
            },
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
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "RwdItemButton2",
           "position": [
            90,
            60,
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
             "name": "SelectSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 110,
               "height": 110,
               "spriteName": "ButtonYellow"
              }
             ]
            },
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
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "RwdItemButton3",
           "position": [
            -90,
            -100,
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
             "name": "SelectSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 110,
               "height": 110,
               "spriteName": "ButtonYellow"
              }
             ]
            },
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
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "RwdItemButton4",
           "position": [
            90,
            -100,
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
             "name": "SelectSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 110,
               "height": 110,
               "spriteName": "ButtonYellow"
              }
             ]
            },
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
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "BuyButton",
           "position": [
            0,
            -230,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 220,
             "height": 70,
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
             "name": "DisableSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 220,
               "height": 70,
               "spriteName": "ButtonGray",
               "depth": 2
              }
             ]
            },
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
               "width": 200,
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
     "name": "DiamondCostContainer",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "AtyTimeContainer",
       "position": [
        0,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyTimeLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 600,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "AtyDescContainer",
       "position": [
        560,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyDescButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "spriteName": "Activity_Desc"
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
       "name": "DiamondTitleLabel",
       "position": [
        -300,
        320,
        0
       ],
       "children": [
        {
         "name": "NumberLabel",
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
           "height": 36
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
         "depth": 22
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
          0,
          0
         ],
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Vertical",
           "cellWidth": 1200,
           "cellHeight": 150
          }
         ]
        },
        {
         "name": "DiamondWidget",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 1200,
           "height": 140,
           "spriteName": "Activity_RowBg"
          }
         ],
         "children": [
          {
           "name": "TitleLabel",
           "position": [
            -480,
            0,
            0
           ],
           "children": [
            {
             "name": "ValueLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 220,
               "height": 36
              }
             ]
            }
           ]
          },
          {
           "name": "RwdItemContainer",
           "position": [
            -250,
            0,
            0
           ],
           "children": [
            {
             "name": "RwdItemButton1",
             "position": [
              0,
              0,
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
               "name": "SelectSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 110,
                 "height": 110,
                 "spriteName": "ButtonYellow"
                }
               ]
              },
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
                 "width": 120,
                 "height": 24,
                 "fontSize": 18
                }
               ]
              }
             ]
            },
            {
             "name": "RwdItemButton2",
             "position": [
              120,
              0,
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
               "name": "SelectSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 110,
                 "height": 110,
                 "spriteName": "ButtonYellow"
                }
               ]
              },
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
                 "width": 120,
                 "height": 24,
                 "fontSize": 18
                }
               ]
              }
             ]
            },
            {
             "name": "RwdItemButton3",
             "position": [
              240,
              0,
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
               "name": "SelectSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 110,
                 "height": 110,
                 "spriteName": "ButtonYellow"
                }
               ]
              },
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
                 "width": 120,
                 "height": 24,
                 "fontSize": 18
                }
               ]
              }
             ]
            },
            {
             "name": "RwdItemButton4",
             "position": [
              360,
              0,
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
               "name": "SelectSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 110,
                 "height": 110,
                 "spriteName": "ButtonYellow"
                }
               ]
              },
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
                 "width": 120,
                 "height": 24,
                 "fontSize": 18
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "ButtonContainer",
           "position": [
            480,
            0,
            0
           ],
           "children": [
            {
             "name": "GoButton",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 180,
               "height": 70,
               "spriteName": "ButtonBlue"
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
             "name": "GetButton",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 180,
               "height": 70,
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
             "name": "GetRwdSprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 120,
               "height": 80,
               "spriteName": "Activity_Got"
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
     "name": "MirasoContainer",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "AtyTimeContainer",
       "position": [
        0,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyTimeLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 600,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "AtyDescContainer",
       "position": [
        560,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyDescButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "spriteName": "Activity_Desc"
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
       "name": "BuyLimitLabel",
       "position": [
        350,
        -330,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 30,
         "fontSize": 22
        }
       ]
      },
      {
       "name": "BuyButton",
       "position": [
        350,
        -400,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 220,
         "height": 70,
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
         "name": "EnableSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 220,
           "height": 70,
           "spriteName": "ButtonYellow",
           "depth": 2
          }
         ]
        },
        {
         "name": "DisableSprite",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 220,
           "height": 70,
           "spriteName": "ButtonGray",
           "depth": 2
          }
         ]
        },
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
           "width": 200,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "AddtionalRwdContainer",
       "position": [
        350,
        -150,
        0
       ],
       "children": [
        {
         "name": "RwdContainer",
         "position": [
          0,
          0,
          0
         ],
         "children": [
          {
           "name": "RwdItemWidget1",
           "position": [
            -180,
            0,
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
             "name": "SelectSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 110,
               "height": 110,
               "spriteName": "ButtonYellow"
              }
             ]
            },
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
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "RwdItemWidget2",
           "position": [
            -60,
            0,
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
             "name": "SelectSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 110,
               "height": 110,
               "spriteName": "ButtonYellow"
              }
             ]
            },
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
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "RwdItemWidget3",
           "position": [
            60,
            0,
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
             "name": "SelectSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 110,
               "height": 110,
               "spriteName": "ButtonYellow"
              }
             ]
            },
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
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "RwdItemWidget4",
           "position": [
            180,
            0,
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
             "name": "SelectSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 110,
               "height": 110,
               "spriteName": "ButtonYellow"
              }
             ]
            },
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
               "width": 120,
               "height": 24,
               "fontSize": 18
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
       "name": "InfoBtnContainer",
       "position": [
        -250,
        -300,
        0
       ],
       "children": [
        {
         "name": "WaterButton",
         "position": [
          -200,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 160,
           "height": 60,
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
             "text": "Water",
             "width": 140,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "GrassButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 160,
           "height": 60,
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
             "text": "Grass",
             "width": 140,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "FireButton",
         "position": [
          200,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 160,
           "height": 60,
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
             "text": "Fire",
             "width": 140,
             "height": 30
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
     "name": "RankPayContainer",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "AtyTimeContainer",
       "position": [
        0,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyTimeLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 600,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "AtyDescContainer",
       "position": [
        560,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyDescButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "spriteName": "Activity_Desc"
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
       "name": "InfoContainer",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "TabContainer",
         "position": [
          0,
          300,
          0
         ],
         "children": [
          {
           "name": "Tab1Button",
           "position": [
            -400,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 200,
             "height": 70,
             "spriteName": "Tab_Normal"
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
               "width": 200,
               "height": 70,
               "spriteName": "Tab_Selected"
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
               "width": 200,
               "height": 70,
               "spriteName": "Tab_Normal"
              }
             ]
            },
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
               "text": "Ranking",
               "width": 180,
               "height": 50
              }
             ]
            }
           ]
          },
          {
           "name": "Tab2Button",
           "position": [
            -180,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 200,
             "height": 70,
             "spriteName": "Tab_Normal"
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
               "width": 200,
               "height": 70,
               "spriteName": "Tab_Selected"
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
               "width": 200,
               "height": 70,
               "spriteName": "Tab_Normal"
              }
             ]
            },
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
               "text": "Rewards",
               "width": 180,
               "height": 50
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "ValueContainer",
         "position": [
          0,
          240,
          0
         ],
         "children": [
          {
           "name": "YSilverLabel",
           "position": [
            -400,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "0",
             "width": 160,
             "height": 36
            }
           ]
          },
          {
           "name": "YGoldLabel",
           "position": [
            -150,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "0",
             "width": 160,
             "height": 36
            }
           ]
          },
          {
           "name": "PayButton",
           "position": [
            200,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 70,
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
               "text": "Charge",
               "width": 160,
               "height": 50
              }
             ]
            }
           ]
          },
          {
           "name": "ExchangeButton",
           "position": [
            420,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 180,
             "height": 70,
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
               "text": "Exchange pets",
               "width": 160,
               "height": 50
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "RankContainer",
         "position": [
          0,
          -40,
          0
         ],
         "children": [
          {
           "name": "RankScrollView",
           "position": [
            0,
            0,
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
             "name": "Grid",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UIGrid",
               "arrangement": "Vertical",
               "cellWidth": 1100,
               "cellHeight": 110
              }
             ]
            },
            {
             "name": "RankItem",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 1100,
               "height": 100,
               "spriteName": "Activity_RowBg"
              }
             ],
             "children": [
              {
               "name": "RankIndexContainer",
               "position": [
                -480,
                0,
                0
               ],
               "children": [
                {
                 "name": "Top3RankSprite",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "RankWidget",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "active": false,
                 "children": [
                  {
                   "name": "RankLabel",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "components": [
                    {
                     "type": "UILabel",
                     "text": "",
                     "width": 60,
                     "height": 36
                    }
                   ]
                  }
                 ]
                }
               ]
              },
              {
               "name": "PlayerInfoContainer",
               "position": [
                -250,
                0,
                0
               ],
               "children": [
                {
                 "name": "PlayerHeadSprite",
                 "position": [
                  -60,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 80,
                   "height": 80
                  }
                 ]
                },
                {
                 "name": "PlayerNameLabel",
                 "position": [
                  80,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 200,
                   "height": 30
                  }
                 ]
                },
                {
                 "name": "ValueContainer",
                 "position": [
                  400,
                  0,
                  0
                 ],
                 "children": [
                  {
                   "name": "YGoldLabel",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "components": [
                    {
                     "type": "UILabel",
                     "text": "",
                     "width": 120,
                     "height": 30
                    }
                   ]
                  },
                  {
                   "name": "YSilverLabel",
                   "position": [
                    200,
                    0,
                    0
                   ],
                   "components": [
                    {
                     "type": "UILabel",
                     "text": "",
                     "width": 120,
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
          }
         ]
        },
        {
         "name": "RewardContainer",
         "position": [
          0,
          -40,
          0
         ],
         "children": [
          {
           "name": "RewardScrollView",
           "position": [
            0,
            0,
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
             "name": "Grid",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UIGrid",
               "arrangement": "Vertical",
               "cellWidth": 1100,
               "cellHeight": 130
              }
             ]
            },
            {
             "name": "RewardItem",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 1100,
               "height": 120,
               "spriteName": "Activity_RowBg"
              }
             ],
             "children": [
              {
               "name": "ValueContainer",
               "position": [
                -450,
                0,
                0
               ],
               "children": [
                {
                 "name": "NumberLabel",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 200,
                   "height": 36
                  }
                 ]
                }
               ]
              },
              {
               "name": "RwdItemContainer",
               "position": [
                -200,
                0,
                0
               ],
               "children": [
                {
                 "name": "RwdItemButton1",
                 "position": [
                  0,
                  0,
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
                   "name": "SelectSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "active": false,
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 110,
                     "height": 110,
                     "spriteName": "ButtonYellow"
                    }
                   ]
                  },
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
                     "width": 120,
                     "height": 24,
                     "fontSize": 18
                    }
                   ]
                  }
                 ]
                },
                {
                 "name": "RwdItemButton2",
                 "position": [
                  120,
                  0,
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
                   "name": "SelectSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "active": false,
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 110,
                     "height": 110,
                     "spriteName": "ButtonYellow"
                    }
                   ]
                  },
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
                     "width": 120,
                     "height": 24,
                     "fontSize": 18
                    }
                   ]
                  }
                 ]
                },
                {
                 "name": "RwdItemButton3",
                 "position": [
                  240,
                  0,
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
                   "name": "SelectSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "active": false,
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 110,
                     "height": 110,
                     "spriteName": "ButtonYellow"
                    }
                   ]
                  },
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
                     "width": 120,
                     "height": 24,
                     "fontSize": 18
                    }
                   ]
                  }
                 ]
                },
                {
                 "name": "RwdItemButton4",
                 "position": [
                  360,
                  0,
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
                   "name": "SelectSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "active": false,
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 110,
                     "height": 110,
                     "spriteName": "ButtonYellow"
                    }
                   ]
                  },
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
                     "width": 120,
                     "height": 24,
                     "fontSize": 18
                    }
                   ]
                  }
                 ]
                },
                {
                 "name": "RwdItemButton5",
                 "position": [
                  480,
                  0,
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
                   "name": "SelectSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "active": false,
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 110,
                     "height": 110,
                     "spriteName": "ButtonYellow"
                    }
                   ]
                  },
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
                     "width": 120,
                     "height": 24,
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
        },
        {
         "name": "PlayerInfoContainer",
         "position": [
          0,
          -380,
          0
         ],
         "children": [
          {
           "name": "MyRankWidget",
           "position": [
            -300,
            0,
            0
           ],
           "children": [
            {
             "name": "RankLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "Not ranked",
               "width": 200,
               "height": 36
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
     "name": "GrowingFundContainer",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "AtyTimeContainer",
       "position": [
        0,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyTimeLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 600,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "AtyDescContainer",
       "position": [
        560,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyDescButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "spriteName": "Activity_Desc"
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
       "name": "BgContainer",
       "position": [
        0,
        260,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 1200,
         "height": 200,
         "spriteName": "Activity_FundBanner"
        }
       ],
       "children": [
        {
         "name": "GoButton",
         "position": [
          450,
          -40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 70,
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
       "name": "RewardContainer",
       "position": [
        0,
        -120,
        0
       ],
       "children": [
        {
         "name": "RewardItem",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 220,
           "height": 300,
           "spriteName": "Activity_FundBg"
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
           "name": "SelectBg",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 230,
             "height": 310,
             "spriteName": "Activity_FundSelect"
            }
           ]
          },
          {
           "name": "RwdItemWidget",
           "position": [
            0,
            20,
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
             "name": "SelectSprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 110,
               "height": 110,
               "spriteName": "ButtonYellow"
              }
             ]
            },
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
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "Level",
           "position": [
            0,
            -110,
            0
           ],
           "children": [
            {
             "name": "Lebel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 36
              }
             ]
            }
           ]
          },
          {
           "name": "GetObj",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 80,
             "spriteName": "Activity_Got"
            }
           ]
          }
         ]
        },
        {
         "name": "ScrollView",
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
           "type": "UIScrollView",
           "movement": "Horizontal"
          }
         ],
         "children": [
          {
           "name": "UIGrid",
           "position": [
            -480,
            0,
            0
           ],
           "components": [
            {
             "type": "UIGrid",
             "arrangement": "Horizontal",
             "cellWidth": 240,
             "cellHeight": 320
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
     "name": "CardContainer",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "AtyTimeContainer",
       "position": [
        0,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyTimeLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 600,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "AtyDescContainer",
       "position": [
        560,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyDescButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "spriteName": "Activity_Desc"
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
       "name": "MonthCardWidget",
       "position": [
        -270,
        -40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 520,
         "height": 640,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "depth": 1
        }
       ],
       "children": [
        {
         "name": "TitleLabel",
         "position": [
          0,
          280,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Month Card",
           "width": 300,
           "height": 30,
           "fontSize": 20
          }
         ]
        },
        {
         "name": "PayGetNumberContainer",
         "position": [
          -40,
          190,
          0
         ],
         "children": [
          {
           "name": "TotalGetNumberSprite1",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 28,
             "height": 40,
             "atlas": "CommonAtlas",
             "spriteName": "DiamondCard_Text_01",
             "depth": 3
            }
           ]
          },
          {
           "name": "TotalGetNumberSprite2",
           "position": [
            28,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 28,
             "height": 40,
             "atlas": "CommonAtlas",
             "spriteName": "DiamondCard_Text_01",
             "depth": 3
            }
           ]
          },
          {
           "name": "TotalGetNumberSprite3",
           "position": [
            56,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 28,
             "height": 40,
             "atlas": "CommonAtlas",
             "spriteName": "DiamondCard_Text_01",
             "depth": 3
            }
           ]
          },
          {
           "name": "TotalGetNumberSprite4",
           "position": [
            84,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 28,
             "height": 40,
             "atlas": "CommonAtlas",
             "spriteName": "DiamondCard_Text_01",
             "depth": 3
            }
           ]
          }
         ]
        },
        {
         "name": "DayGetNumberLabel",
         "position": [
          0,
          110,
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
        },
        {
         "name": "TotalGetNumberLabel",
         "position": [
          0,
          70,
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
        },
        {
         "name": "RemainingTimeLabel",
         "position": [
          0,
          30,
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
        },
        {
         "name": "ItemContainer",
         "position": [
          0,
          -60,
          0
         ],
         "children": [
          {
           "name": "ItemWidget1",
           "position": [
            -180,
            0,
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
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100
              }
             ],
             "active": false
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
             "components": [
              {
               "type": "UISprite",
               "width": 30,
               "height": 30
              }
             ],
             "active": false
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
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "ItemWidget2",
           "position": [
            -60,
            0,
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
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100
              }
             ],
             "active": false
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
             "components": [
              {
               "type": "UISprite",
               "width": 30,
               "height": 30
              }
             ],
             "active": false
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
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "ItemWidget3",
           "position": [
            60,
            0,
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
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100
              }
             ],
             "active": false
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
             "components": [
              {
               "type": "UISprite",
               "width": 30,
               "height": 30
              }
             ],
             "active": false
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
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "ItemWidget4",
           "position": [
            180,
            0,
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
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100
              }
             ],
             "active": false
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
             "components": [
              {
               "type": "UISprite",
               "width": 30,
               "height": 30
              }
             ],
             "active": false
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
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ],
             "active": false
            }
           ]
          }
         ]
        },
        {
         "name": "BuyButton",
         "position": [
          0,
          -240,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 70,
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
           "name": "NumberLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 180,
             "height": 30,
             "fontSize": 20
            }
           ]
          }
         ]
        },
        {
         "name": "BuyStateSprite",
         "position": [
          0,
          -240,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 70,
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "depth": 2
          }
         ],
         "active": false
        }
       ]
      },
      {
       "name": "MonthHonorableCardWidget",
       "position": [
        150,
        -40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 520,
         "height": 640,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "depth": 1
        }
       ],
       "children": [
        {
         "name": "TitleLabel",
         "position": [
          0,
          280,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Month Card",
           "width": 300,
           "height": 30,
           "fontSize": 20
          }
         ]
        },
        {
         "name": "PayGetNumberContainer",
         "position": [
          -40,
          190,
          0
         ],
         "children": [
          {
           "name": "TotalGetNumberSprite1",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 28,
             "height": 40,
             "atlas": "CommonAtlas",
             "spriteName": "DiamondCard_Text_01",
             "depth": 3
            }
           ]
          },
          {
           "name": "TotalGetNumberSprite2",
           "position": [
            28,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 28,
             "height": 40,
             "atlas": "CommonAtlas",
             "spriteName": "DiamondCard_Text_01",
             "depth": 3
            }
           ]
          },
          {
           "name": "TotalGetNumberSprite3",
           "position": [
            56,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 28,
             "height": 40,
             "atlas": "CommonAtlas",
             "spriteName": "DiamondCard_Text_01",
             "depth": 3
            }
           ]
          },
          {
           "name": "TotalGetNumberSprite4",
           "position": [
            84,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 28,
             "height": 40,
             "atlas": "CommonAtlas",
             "spriteName": "DiamondCard_Text_01",
             "depth": 3
            }
           ]
          }
         ]
        },
        {
         "name": "DayGetNumberLabel",
         "position": [
          0,
          110,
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
        },
        {
         "name": "TotalGetNumberLabel",
         "position": [
          0,
          70,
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
        },
        {
         "name": "RemainingTimeLabel",
         "position": [
          0,
          30,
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
        },
        {
         "name": "ItemContainer",
         "position": [
          0,
          -60,
          0
         ],
         "children": [
          {
           "name": "ItemWidget1",
           "position": [
            -180,
            0,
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
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100
              }
             ],
             "active": false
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
             "components": [
              {
               "type": "UISprite",
               "width": 30,
               "height": 30
              }
             ],
             "active": false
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
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "ItemWidget2",
           "position": [
            -60,
            0,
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
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100
              }
             ],
             "active": false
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
             "components": [
              {
               "type": "UISprite",
               "width": 30,
               "height": 30
              }
             ],
             "active": false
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
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "ItemWidget3",
           "position": [
            60,
            0,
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
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100
              }
             ],
             "active": false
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
             "components": [
              {
               "type": "UISprite",
               "width": 30,
               "height": 30
              }
             ],
             "active": false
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
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "ItemWidget4",
           "position": [
            180,
            0,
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
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100
              }
             ],
             "active": false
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
             "components": [
              {
               "type": "UISprite",
               "width": 30,
               "height": 30
              }
             ],
             "active": false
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
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ],
             "active": false
            }
           ]
          }
         ]
        },
        {
         "name": "BuyButton",
         "position": [
          0,
          -240,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 70,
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
           "name": "NumberLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 180,
             "height": 30,
             "fontSize": 20
            }
           ]
          }
         ]
        },
        {
         "name": "BuyStateSprite",
         "position": [
          0,
          -240,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 70,
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "depth": 2
          }
         ],
         "active": false
        }
       ]
      },
      {
       "name": "ForeverCardWidget",
       "position": [
        570,
        -40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 520,
         "height": 640,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "depth": 1
        }
       ],
       "children": [
        {
         "name": "TitleLabel",
         "position": [
          0,
          280,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Month Card",
           "width": 300,
           "height": 30,
           "fontSize": 20
          }
         ]
        },
        {
         "name": "PayGetNumberContainer",
         "position": [
          -40,
          190,
          0
         ],
         "children": [
          {
           "name": "TotalGetNumberSprite1",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 28,
             "height": 40,
             "atlas": "CommonAtlas",
             "spriteName": "DiamondCard_Text_01",
             "depth": 3
            }
           ]
          },
          {
           "name": "TotalGetNumberSprite2",
           "position": [
            28,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 28,
             "height": 40,
             "atlas": "CommonAtlas",
             "spriteName": "DiamondCard_Text_01",
             "depth": 3
            }
           ]
          },
          {
           "name": "TotalGetNumberSprite3",
           "position": [
            56,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 28,
             "height": 40,
             "atlas": "CommonAtlas",
             "spriteName": "DiamondCard_Text_01",
             "depth": 3
            }
           ]
          },
          {
           "name": "TotalGetNumberSprite4",
           "position": [
            84,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 28,
             "height": 40,
             "atlas": "CommonAtlas",
             "spriteName": "DiamondCard_Text_01",
             "depth": 3
            }
           ]
          }
         ]
        },
        {
         "name": "DayGetNumberLabel",
         "position": [
          0,
          110,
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
        },
        {
         "name": "TotalGetNumberLabel",
         "position": [
          0,
          70,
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
        },
        {
         "name": "RemainingTimeLabel",
         "position": [
          0,
          30,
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
        },
        {
         "name": "ItemContainer",
         "position": [
          0,
          -60,
          0
         ],
         "children": [
          {
           "name": "ItemWidget1",
           "position": [
            -180,
            0,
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
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100
              }
             ],
             "active": false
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
             "components": [
              {
               "type": "UISprite",
               "width": 30,
               "height": 30
              }
             ],
             "active": false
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
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "ItemWidget2",
           "position": [
            -60,
            0,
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
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100
              }
             ],
             "active": false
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
             "components": [
              {
               "type": "UISprite",
               "width": 30,
               "height": 30
              }
             ],
             "active": false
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
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "ItemWidget3",
           "position": [
            60,
            0,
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
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100
              }
             ],
             "active": false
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
             "components": [
              {
               "type": "UISprite",
               "width": 30,
               "height": 30
              }
             ],
             "active": false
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
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "ItemWidget4",
           "position": [
            180,
            0,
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
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100
              }
             ],
             "active": false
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
             "components": [
              {
               "type": "UISprite",
               "width": 30,
               "height": 30
              }
             ],
             "active": false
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
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 120,
               "height": 24,
               "fontSize": 18
              }
             ],
             "active": false
            }
           ]
          }
         ]
        },
        {
         "name": "BuyButton",
         "position": [
          0,
          -240,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 70,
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
           "name": "NumberLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 180,
             "height": 30,
             "fontSize": 20
            }
           ]
          }
         ]
        },
        {
         "name": "BuyStateSprite",
         "position": [
          0,
          -240,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 70,
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "depth": 2
          }
         ],
         "active": false
        }
       ]
      }
     ]
    },
    {
     "name": "FoodContainer",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "AtyTimeContainer",
       "position": [
        0,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyTimeLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 600,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "AtyDescContainer",
       "position": [
        560,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyDescButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "spriteName": "Activity_Desc"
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
       "name": "Widget1",
       "position": [
        -400,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 340,
         "height": 500,
         "spriteName": "Food_Bg"
        }
       ],
       "children": [
        {
         "name": "TopSprite",
         "position": [
          0,
          120,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 260,
           "height": 200,
           "spriteName": "Food_Meal1"
          }
         ]
        },
        {
         "name": "GetOverSprite",
         "position": [
          0,
          120,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 120,
           "spriteName": "Food_Got",
           "depth": 2
          }
         ]
        },
        {
         "name": "TimeLabel",
         "position": [
          0,
          -40,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 240,
           "height": 30
          }
         ]
        },
        {
         "name": "GetButton",
         "position": [
          0,
          -160,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 64,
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
             "text": "Eat",
             "width": 120,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "GetByDiamondButton",
         "position": [
          0,
          -160,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 64,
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
           "name": "NumLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "GrayButton",
         "position": [
          0,
          -160,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 64,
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
             "text": "Eat",
             "width": 120,
             "height": 30
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "Widget2",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 340,
         "height": 500,
         "spriteName": "Food_Bg"
        }
       ],
       "children": [
        {
         "name": "TopSprite",
         "position": [
          0,
          120,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 260,
           "height": 200,
           "spriteName": "Food_Meal2"
          }
         ]
        },
        {
         "name": "GetOverSprite",
         "position": [
          0,
          120,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 120,
           "spriteName": "Food_Got",
           "depth": 2
          }
         ]
        },
        {
         "name": "TimeLabel",
         "position": [
          0,
          -40,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 240,
           "height": 30
          }
         ]
        },
        {
         "name": "GetButton",
         "position": [
          0,
          -160,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 64,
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
             "text": "Eat",
             "width": 120,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "GetByDiamondButton",
         "position": [
          0,
          -160,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 64,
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
           "name": "NumLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "GrayButton",
         "position": [
          0,
          -160,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 64,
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
             "text": "Eat",
             "width": 120,
             "height": 30
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "Widget3",
       "position": [
        400,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 340,
         "height": 500,
         "spriteName": "Food_Bg"
        }
       ],
       "children": [
        {
         "name": "TopSprite",
         "position": [
          0,
          120,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 260,
           "height": 200,
           "spriteName": "Food_Meal3"
          }
         ]
        },
        {
         "name": "GetOverSprite",
         "position": [
          0,
          120,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 120,
           "spriteName": "Food_Got",
           "depth": 2
          }
         ]
        },
        {
         "name": "TimeLabel",
         "position": [
          0,
          -40,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 240,
           "height": 30
          }
         ]
        },
        {
         "name": "GetButton",
         "position": [
          0,
          -160,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 64,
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
             "text": "Eat",
             "width": 120,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "GetByDiamondButton",
         "position": [
          0,
          -160,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 64,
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
           "name": "NumLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "GrayButton",
         "position": [
          0,
          -160,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 64,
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
             "text": "Eat",
             "width": 120,
             "height": 30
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
     "name": "SignInConainer",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "AtyTimeContainer",
       "position": [
        0,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyTimeLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 600,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "AtyDescContainer",
       "position": [
        560,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyDescButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "spriteName": "Activity_Desc"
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
       "name": "TopContainer",
       "position": [
        0,
        280,
        0
       ],
       "children": [
        {
         "name": "Label",
         "position": [
          -500,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 300,
           "height": 36
          }
         ]
        },
        {
         "name": "NewProgressBar",
         "position": [
          120,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 600,
           "height": 24,
           "spriteName": "DailySign_BarBg"
          },
          {
           "type": "UIProgressBar",
           "foreground": "Foreground",
           "value": 0
          }
         ],
         "children": [
          {
           "name": "Foreground",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 600,
             "height": 24,
             "spriteName": "DailySign_Bar",
             "depth": 1
            }
           ]
          }
         ]
        },
        {
         "name": "Button1",
         "position": [
          -130,
          0,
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
           "name": "OffSprite",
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
             "spriteName": "DailySign_BoxOpen"
            }
           ]
          },
          {
           "name": "ONSprite",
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
             "spriteName": "DailySign_BoxClose"
            },
            {
             "type": "Animator",
             "clips": [
              {
               "name": "UI_ItemShake",
               "length": 0.5,
               "loop": true
              }
             ],
             "states": [
              {
               "name": "UI_ItemShake",
               "clip": "UI_ItemShake"
              }
             ]
            }
           ]
          },
          {
           "name": "LightSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 120,
             "spriteName": "DailySign_BoxLight"
            }
           ]
          },
          {
           "name": "Sign",
           "position": [
            0,
            -70,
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
               "width": 60,
               "height": 30
              }
             ]
            },
            {
             "name": "Sprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 30,
               "spriteName": "DailySign_NumLight"
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "Button2",
         "position": [
          150,
          0,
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
           "name": "OffSprite",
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
             "spriteName": "DailySign_BoxOpen"
            }
           ]
          },
          {
           "name": "ONSprite",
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
             "spriteName": "DailySign_BoxClose"
            },
            {
             "type": "Animator",
             "clips": [
              {
               "name": "UI_ItemShake",
               "length": 0.5,
               "loop": true
              }
             ],
             "states": [
              {
               "name": "UI_ItemShake",
               "clip": "UI_ItemShake"
              }
             ]
            }
           ]
          },
          {
           "name": "LightSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 120,
             "spriteName": "DailySign_BoxLight"
            }
           ]
          },
          {
           "name": "Sign",
           "position": [
            0,
            -70,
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
               "width": 60,
               "height": 30
              }
             ]
            },
            {
             "name": "Sprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 30,
               "spriteName": "DailySign_NumLight"
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "Button3",
         "position": [
          380,
          0,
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
           "name": "OffSprite",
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
             "spriteName": "DailySign_BoxOpen"
            }
           ]
          },
          {
           "name": "ONSprite",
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
             "spriteName": "DailySign_BoxClose"
            },
            {
             "type": "Animator",
             "clips": [
              {
               "name": "UI_ItemShake",
               "length": 0.5,
               "loop": true
              }
             ],
             "states": [
              {
               "name": "UI_ItemShake",
               "clip": "UI_ItemShake"
              }
             ]
            }
           ]
          },
          {
           "name": "LightSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 120,
             "spriteName": "DailySign_BoxLight"
            }
           ]
          },
          {
           "name": "Sign",
           "position": [
            0,
            -70,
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
               "width": 60,
               "height": 30
              }
             ]
            },
            {
             "name": "Sprite",
             "position": [
              0,
              0,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 30,
               "spriteName": "DailySign_NumLight"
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
       "name": "DayScrollView",
       "position": [
        0,
        -100,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "depth": 22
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
          0,
          0
         ],
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Horizontal",
           "cellWidth": 130,
           "cellHeight": 140,
           "maxPerLine": 7
          }
         ]
        },
        {
         "name": "DaySignWidget",
         "position": [
          0,
          0,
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
           "name": "SelectSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 110,
             "height": 110,
             "spriteName": "ButtonYellow"
            }
           ]
          },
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
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ]
          },
          {
           "name": "SignedBgSprite",
           "position": [
            0,
            0,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 120,
             "spriteName": "DailySign_Today",
             "depth": 2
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
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100,
             "spriteName": "DailySign_Signed",
             "depth": 3
            }
           ]
          },
          {
           "name": "DayLabel",
           "position": [
            0,
            60,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 60,
             "height": 24
            }
           ]
          },
          {
           "name": "VipSprite",
           "position": [
            35,
            35,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 24,
             "spriteName": "DailySign_Vip",
             "depth": 4
            }
           ],
           "children": [
            {
             "name": "VipLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 40,
               "height": 24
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
     "name": "DailyOnePayContainer",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "AtyTimeContainer",
       "position": [
        0,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyTimeLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 600,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "AtyDescContainer",
       "position": [
        560,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyDescButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "spriteName": "Activity_Desc"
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
       "name": "RwdItemWidget1",
       "position": [
        -60,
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
         "name": "SelectSprite",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "ButtonYellow"
          }
         ]
        },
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
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ]
        }
       ]
      },
      {
       "name": "RwdItemWidget2",
       "position": [
        80,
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
         "name": "SelectSprite",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "spriteName": "ButtonYellow"
          }
         ]
        },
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
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ]
        }
       ]
      },
      {
       "name": "BuyButton",
       "position": [
        0,
        -250,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 220,
         "height": 70,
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
           "width": 200,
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
}
