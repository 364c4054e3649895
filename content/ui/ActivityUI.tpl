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
      }
     ]
    }
   ]
  }
 ]
}
