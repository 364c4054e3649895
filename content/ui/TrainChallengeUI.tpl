{
 "name": "TrainChallengeUI",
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
   "name": "BgContainer",
   "children": [
    {
     "name": "BgSprite",
     "components": [
      {
       "type": "UISprite",
       "width": 1920,
       "height": 1080,
       "depth": 0,
       "atlas": "CommonAtlas",
       "spriteName": "FullBg"
      }
     ]
    },
    {
     "name": "BackButton1",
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
         "depth": 5,
         "text": "Back"
        }
       ]
      }
     ]
    },
    {
     "name": "BackButton2",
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
         "depth": 5,
         "text": "Back"
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "MainContainer",
   "children": [
    {
     "name": "LeftContainer",
     "position": [
      -450,
      0,
      0
     ],
     "children": [
      {
       "name": "FigureContainer",
       "children": [
        {
         "name": "Num1",
         "position": [
          -300,
          250,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 90,
           "height": 90,
           "depth": 3
          }
         ],
         "children": [
          {
           "name": "GraySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_gray"
            }
           ]
          },
          {
           "name": "LightSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_light"
            }
           ],
           "active": false
          },
          {
           "name": "NumLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 30,
             "depth": 6,
             "text": "1"
            }
           ]
          }
         ]
        },
        {
         "name": "Num2",
         "position": [
          -150,
          250,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 90,
           "height": 90,
           "depth": 3
          }
         ],
         "children": [
          {
           "name": "GraySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_gray"
            }
           ]
          },
          {
           "name": "LightSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_light"
            }
           ],
           "active": false
          },
          {
           "name": "NumLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 30,
             "depth": 6,
             "text": "2"
            }
           ]
          }
         ]
        },
        {
         "name": "Num3",
         "position": [
          0,
          250,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 90,
           "height": 90,
           "depth": 3
          }
         ],
         "children": [
          {
           "name": "GraySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_gray"
            }
           ]
          },
          {
           "name": "LightSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_light"
            }
           ],
           "active": false
          },
          {
           "name": "NumLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 30,
             "depth": 6,
             "text": "3"
            }
           ]
          }
         ]
        },
        {
         "name": "Num4",
         "position": [
          150,
          250,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 90,
           "height": 90,
           "depth": 3
          }
         ],
         "children": [
          {
           "name": "GraySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_gray"
            }
           ]
          },
          {
           "name": "LightSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_light"
            }
           ],
           "active": false
          },
          {
           "name": "NumLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 30,
             "depth": 6,
             "text": "4"
            }
           ]
          }
         ]
        },
        {
         "name": "Num5",
         "position": [
          300,
          250,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 90,
           "height": 90,
           "depth": 3
          }
         ],
         "children": [
          {
           "name": "GraySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_gray"
            }
           ]
          },
          {
           "name": "LightSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_light"
            }
           ],
           "active": false
          },
          {
           "name": "NumLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 30,
             "depth": 6,
             "text": "5"
            }
           ]
          }
         ]
        },
        {
         "name": "Num6",
         "position": [
          -300,
          50,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 90,
           "height": 90,
           "depth": 3
          }
         ],
         "children": [
          {
           "name": "GraySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_gray"
            }
           ]
          },
          {
           "name": "LightSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_light"
            }
           ],
           "active": false
          },
          {
           "name": "NumLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 30,
             "depth": 6,
             "text": "6"
            }
           ]
          }
         ]
        },
        {
         "name": "Num7",
         "position": [
          -150,
          50,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 90,
           "height": 90,
           "depth": 3
          }
         ],
         "children": [
          {
           "name": "GraySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_gray"
            }
           ]
          },
          {
           "name": "LightSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_light"
            }
           ],
           "active": false
          },
          {
           "name": "NumLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 30,
             "depth": 6,
             "text": "7"
            }
           ]
          }
         ]
        },
        {
         "name": "Num8",
         "position": [
          0,
          50,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 90,
           "height": 90,
           "depth": 3
          }
         ],
         "children": [
          {
           "name": "GraySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_gray"
            }
           ]
          },
          {
           "name": "LightSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_light"
            }
           ],
           "active": false
          },
          {
           "name": "NumLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 30,
             "depth": 6,
             "text": "8"
            }
           ]
          }
         ]
        },
        {
         "name": "Num9",
         "position": [
          150,
          50,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 90,
           "height": 90,
           "depth": 3
          }
         ],
         "children": [
          {
           "name": "GraySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_gray"
            }
           ]
          },
          {
           "name": "LightSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_light"
            }
           ],
           "active": false
          },
          {
           "name": "NumLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 30,
             "depth": 6,
             "text": "9"
            }
           ]
          }
         ]
        },
        {
         "name": "Num10",
         "position": [
          300,
          50,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 90,
           "height": 90,
           "depth": 3
          }
         ],
         "children": [
          {
           "name": "GraySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_gray"
            }
           ]
          },
          {
           "name": "LightSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_light"
            }
           ],
           "active": false
          },
          {
           "name": "NumLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 30,
             "depth": 6,
             "text": "10"
            }
           ]
          }
         ]
        },
        {
         "name": "Num11",
         "position": [
          -300,
          -150,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 90,
           "height": 90,
           "depth": 3
          }
         ],
         "children": [
          {
           "name": "GraySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_gray"
            }
           ]
          },
          {
           "name": "LightSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_light"
            }
           ],
           "active": false
          },
          {
           "name": "NumLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 30,
             "depth": 6,
             "text": "11"
            }
           ]
          }
         ]
        },
        {
         "name": "Num12",
         "position": [
          -150,
          -150,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 90,
           "height": 90,
           "depth": 3
          }
         ],
         "children": [
          {
           "name": "GraySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_gray"
            }
           ]
          },
          {
           "name": "LightSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_light"
            }
           ],
           "active": false
          },
          {
           "name": "NumLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 30,
             "depth": 6,
             "text": "12"
            }
           ]
          }
         ]
        },
        {
         "name": "Num13",
         "position": [
          0,
          -150,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 90,
           "height": 90,
           "depth": 3
          }
         ],
         "children": [
          {
           "name": "GraySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_gray"
            }
           ]
          },
          {
           "name": "LightSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_light"
            }
           ],
           "active": false
          },
          {
           "name": "NumLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 30,
             "depth": 6,
             "text": "13"
            }
           ]
          }
         ]
        },
        {
         "name": "Num14",
         "position": [
          150,
          -150,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 90,
           "height": 90,
           "depth": 3
          }
         ],
         "children": [
          {
           "name": "GraySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_gray"
            }
           ]
          },
          {
           "name": "LightSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_light"
            }
           ],
           "active": false
          },
          {
           "name": "NumLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 30,
             "depth": 6,
             "text": "14"
            }
           ]
          }
         ]
        },
        {
         "name": "Num15",
         "position": [
          300,
          -150,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 90,
           "height": 90,
           "depth": 3
          }
         ],
         "children": [
          {
           "name": "GraySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_gray"
            }
           ]
          },
          {
           "name": "LightSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 4,
             "atlas": "ui_challenge",
             "spriteName": "layer_light"
            }
           ],
           "active": false
          },
          {
           "name": "NumLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 60,
             "height": 30,
             "depth": 6,
             "text": "15"
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "SnakeContainer",
       "children": [
        {
         "name": "SnakeSprite1",
         "position": [
          -225,
          250,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 12,
           "depth": 2,
           "atlas": "ui_challenge",
           "spriteName": "layer_path"
          }
         ],
         "active": false
        },
        {
         "name": "SnakeSprite2",
         "position": [
          -75,
          250,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 12,
           "depth": 2,
           "atlas": "ui_challenge",
           "spriteName": "layer_path"
          }
         ],
         "active": false
        },
        {
         "name": "SnakeSprite3",
         "position": [
          75,
          250,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 12,
           "depth": 2,
           "atlas": "ui_challenge",
           "spriteName": "layer_path"
          }
         ],
         "active": false
        },
        {
         "name": "SnakeSprite4",
         "position": [
          225,
          250,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 12,
           "depth": 2,
           "atlas": "ui_challenge",
           "spriteName": "layer_path"
          }
         ],
         "active": false
        },
        {
         "name": "SnakeSprite5",
         "position": [
          375,
          250,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 12,
           "depth": 2,
           "atlas": "ui_challenge",
           "spriteName": "layer_path"
          }
         ],
         "active": false
        },
        {
         "name": "SnakeSprite6",
         "position": [
          -225,
          50,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 12,
           "depth": 2,
           "atlas": "ui_challenge",
           "spriteName": "layer_path"
          }
         ],
         "active": false
        },
        {
         "name": "SnakeSprite7",
         "position": [
          -75,
          50,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 12,
           "depth": 2,
           "atlas": "ui_challenge",
           "spriteName": "layer_path"
          }
         ],
         "active": false
        },
        {
         "name": "SnakeSprite8",
         "position": [
          75,
          50,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 12,
           "depth": 2,
           "atlas": "ui_challenge",
           "spriteName": "layer_path"
          }
         ],
         "active": false
        },
        {
         "name": "SnakeSprite9",
         "position": [
          225,
          50,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 12,
           "depth": 2,
           "atlas": "ui_challenge",
           "spriteName": "layer_path"
          }
         ],
         "active": false
        },
        {
         "name": "SnakeSprite10",
         "position": [
          375,
          50,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 12,
           "depth": 2,
           "atlas": "ui_challenge",
           "spriteName": "layer_path"
          }
         ],
         "active": false
        },
        {
         "name": "SnakeSprite11",
         "position": [
          -225,
          -150,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 12,
           "depth": 2,
           "atlas": "ui_challenge",
           "spriteName": "layer_path"
          }
         ],
         "active": false
        },
        {
         "name": "SnakeSprite12",
         "position": [
          -75,
          -150,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 12,
           "depth": 2,
           "atlas": "ui_challenge",
           "spriteName": "layer_path"
          }
         ],
         "active": false
        },
        {
         "name": "SnakeSprite13",
         "position": [
          75,
          -150,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 12,
           "depth": 2,
           "atlas": "ui_challenge",
           "spriteName": "layer_path"
          }
         ],
         "active": false
        },
        {
         "name": "SnakeSprite14",
         "position": [
          225,
          -150,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 12,
           "depth": 2,
           "atlas": "ui_challenge",
           "spriteName": "layer_path"
          }
         ],
         "active": false
        },
        {
         "name": "SnakeSprite15",
         "position": [
          375,
          -150,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 12,
           "depth": 2,
           "atlas": "ui_challenge",
           "spriteName": "layer_path"
          }
         ],
         "active": false
        }
       ]
      },
      {
       "name": "NowBgLabel",
       "position": [
        0,
        420,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 300,
         "height": 36,
         "depth": 6,
         "text": ""
        }
       ],
       "children": [
        {
         "name": "Label",
         "position": [
          0,
          -40,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 300,
           "height": 36,
           "depth": 6,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "PatternContainer",
       "position": [
        0,
        -200,
        0
       ],
       "children": [
        {
         "name": "EasyButton",
         "position": [
          -120,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 160,
           "height": 60,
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
             "width": 140,
             "height": 30,
             "depth": 6,
             "text": "Normal"
            }
           ]
          }
         ]
        },
        {
         "name": "HardButton",
         "position": [
          120,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 160,
           "height": 60,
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
             "width": 140,
             "height": 30,
             "depth": 6,
             "text": "Hell"
            }
           ]
          }
         ]
        },
        {
         "name": "EasyLockSprite",
         "position": [
          -60,
          20,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "depth": 8,
           "atlas": "CommonAtlas",
           "spriteName": "Lock"
          }
         ],
         "active": false
        },
        {
         "name": "HardLockSprite",
         "position": [
          180,
          20,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "depth": 8,
           "atlas": "CommonAtlas",
           "spriteName": "Lock"
          }
         ]
        }
       ]
      },
      {
       "name": "EmbattleButton",
       "position": [
        -250,
        -330,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 60,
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
           "width": 140,
           "height": 30,
           "depth": 6,
           "text": "Team"
          }
         ]
        }
       ]
      },
      {
       "name": "BeginButton",
       "position": [
        0,
        -330,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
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
         "name": "NewLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 180,
           "height": 30,
           "depth": 6,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "SweepButton",
       "position": [
        250,
        -330,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 60,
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
           "width": 140,
           "height": 30,
           "depth": 6,
           "text": "Sweep"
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
      450,
      0,
      0
     ],
     "children": [
      {
       "name": "TopContainer",
       "position": [
        0,
        420,
        0
       ],
       "children": [
        {
         "name": "EverydayLabel",
         "position": [
          -150,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 300,
           "height": 36,
           "depth": 6,
           "text": ""
          }
         ]
        },
        {
         "name": "ResetButton",
         "position": [
          120,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 140,
           "height": 56,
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
             "width": 120,
             "height": 30,
             "depth": 6,
             "text": "Reset"
            }
           ]
          }
         ]
        },
        {
         "name": "ExplainButton",
         "position": [
          260,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 56,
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
       "name": "InfoContainer",
       "components": [
        {
         "type": "UIWidget",
         "width": 600,
         "height": 300,
         "depth": 20
        }
       ],
       "active": false
      },
      {
       "name": "NewScrollView",
       "position": [
        0,
        -40,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "depth": 21,
         "clipping": "SoftClip",
         "clipSize": [
          700,
          760
         ]
        },
        {
         "type": "UIScrollView",
         "movement": "Vertical"
        }
       ],
       "children": [
        {
         "name": "ListWidget",
         "components": [
          {
           "type": "UIWidget",
           "width": 660,
           "height": 160,
           "depth": 10
          }
         ],
         "children": [
          {
           "name": "BgSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 660,
             "height": 160,
             "depth": 10,
             "atlas": "CommonAtlas",
             "spriteName": "PanelBg"
            }
           ]
          },
          {
           "name": "HeadTexture",
           "position": [
            -250,
            0,
            0
           ],
           "components": [
            {
             "type": "UITexture",
             "width": 150,
             "height": 150,
             "depth": 12
            }
           ]
          },
          {
           "name": "NewLabel",
           "position": [
            0,
            40,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 360,
             "height": 30,
             "depth": 14,
             "text": ""
            }
           ]
          },
          {
           "name": "ResultWinSprite",
           "position": [
            250,
            30,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 80,
             "depth": 15,
             "atlas": "ui_challenge",
             "spriteName": "result_win"
            }
           ],
           "active": false
          },
          {
           "name": "ResultLoserSprite",
           "position": [
            250,
            30,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 80,
             "depth": 15,
             "atlas": "ui_challenge",
             "spriteName": "result_lose"
            }
           ],
           "active": false
          },
          {
           "name": "AwardButton",
           "position": [
            250,
            -40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 50,
             "depth": 14,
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
               "depth": 16,
               "text": "Rewards"
              }
             ]
            }
           ]
          },
          {
           "name": "PetContainer",
           "position": [
            80,
            0,
            0
           ],
           "children": [
            {
             "name": "Pet1",
             "position": [
              -150,
              -50,
              0
             ],
             "children": [
              {
               "name": "PetHeadSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 50,
                 "height": 50,
                 "depth": 14
                }
               ],
               "active": false
              },
              {
               "name": "UnknownSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 50,
                 "height": 50,
                 "depth": 14,
                 "atlas": "ui_challenge",
                 "spriteName": "pet_unknown"
                }
               ]
              }
             ]
            },
            {
             "name": "Pet2",
             "position": [
              -90,
              -50,
              0
             ],
             "children": [
              {
               "name": "PetHeadSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 50,
                 "height": 50,
                 "depth": 14
                }
               ],
               "active": false
              },
              {
               "name": "UnknownSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 50,
                 "height": 50,
                 "depth": 14,
                 "atlas": "ui_challenge",
                 "spriteName": "pet_unknown"
                }
               ]
              }
             ]
            },
            {
             "name": "Pet3",
             "position": [
              -30,
              -50,
              0
             ],
             "children": [
              {
               "name": "PetHeadSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 50,
                 "height": 50,
                 "depth": 14
                }
               ],
               "active": false
              },
              {
               "name": "UnknownSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 50,
                 "height": 50,
                 "depth": 14,
                 "atlas": "ui_challenge",
                 "spriteName": "pet_unknown"
                }
               ]
              }
             ]
            },
            {
             "name": "Pet4",
             "position": [
              30,
              -50,
              0
             ],
             "children": [
              {
               "name": "PetHeadSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 50,
                 "height": 50,
                 "depth": 14
                }
               ],
               "active": false
              },
              {
               "name": "UnknownSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 50,
                 "height": 50,
                 "depth": 14,
                 "atlas": "ui_challenge",
                 "spriteName": "pet_unknown"
                }
               ]
              }
             ]
            },
            {
             "name": "Pet5",
             "position": [
              90,
              -50,
              0
             ],
             "children": [
              {
               "name": "PetHeadSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 50,
                 "height": 50,
                 "depth": 14
                }
               ],
               "active": false
              },
              {
               "name": "UnknownSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 50,
                 "height": 50,
                 "depth": 14,
                 "atlas": "ui_challenge",
                 "spriteName": "pet_unknown"
                }
               ]
              }
             ]
            },
            {
             "name": "Pet6",
             "position": [
              150,
              -50,
              0
             ],
             "children": [
              {
               "name": "PetHeadSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 50,
                 "height": 50,
                 "depth": 14
                }
               ],
               "active": false
              },
              {
               "name": "UnknownSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 50,
                 "height": 50,
                 "depth": 14,
                 "atlas": "ui_challenge",
                 "spriteName": "pet_unknown"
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
         "name": "Grid",
         "position": [
          0,
          300,
          0
         ],
         "components": [
          {
           "type": "UIGrid",
           "cellWidth": 680,
           "cellHeight": 170,
           "maxPerLine": 1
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
   "name": "EmbattleContainer",
   "children": [
    {
     "name": "LeftContainer",
     "position": [
      -350,
      0,
      0
     ],
     "children": [
      {
       "name": "NewScrollView",
       "position": [
        -325,
        -79,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "depth": 22,
         "clipping": "SoftClip",
         "clipSize": [
          660,
          700
         ]
        },
        {
         "type": "UIScrollView",
         "movement": "Vertical"
        }
       ],
       "children": [
        {
         "name": "PetButton",
         "components": [
          {
           "type": "UIWidget",
           "width": 100,
           "height": 100,
           "depth": 30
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
             "width": 100,
             "height": 100,
             "depth": 30,
             "atlas": "UI2Atlas",
             "spriteName": "JLJM_Icon_Bg2"
            }
           ]
          },
          {
           "name": "PetSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 31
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
             "depth": 33,
             "atlas": "UI17Atlas",
             "spriteName": "XXXG_hui1"
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            0,
            36.0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 80,
             "height": 24,
             "depth": 34,
             "text": "",
             "fontSize": 18
            }
           ]
          },
          {
           "name": "RankSprite",
           "position": [
            -36.0,
            36.0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 28,
             "height": 28,
             "depth": 34,
             "atlas": "UI17Atlas"
            }
           ]
          },
          {
           "name": "QualitySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100,
             "depth": 30
            }
           ]
          },
          {
           "name": "MaskSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100,
             "depth": 36,
             "atlas": "CommonAtlas",
             "spriteName": "MaskBlack"
            }
           ],
           "active": false
          },
          {
           "name": "MarkSprite",
           "position": [
            30,
            30,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30,
             "depth": 36,
             "atlas": "CommonAtlas",
             "spriteName": "Tick"
            }
           ],
           "active": false
          },
          {
           "name": "LockSprite",
           "position": [
            -30,
            -30,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30,
             "depth": 36,
             "atlas": "CommonAtlas",
             "spriteName": "Lock"
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "Grid",
         "position": [
          -270,
          290,
          0
         ],
         "components": [
          {
           "type": "UIGrid",
           "cellWidth": 110,
           "cellHeight": 110,
           "maxPerLine": 6
          }
         ]
        }
       ]
      },
      {
       "name": "CapacityLabel",
       "position": [
        0,
        380,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 300,
         "height": 36,
         "depth": 26,
         "text": ""
        }
       ]
      },
      {
       "name": "ScreenButton",
       "position": [
        300,
        380,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 56,
         "depth": 24,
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
         "name": "NewLabel",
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
           "depth": 26,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "ScreenContainer",
       "position": [
        300,
        260,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 160,
         "depth": 28
        }
       ],
       "children": [
        {
         "name": "LvButton",
         "position": [
          0,
          40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 56,
           "depth": 29,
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
             "depth": 31,
             "text": "Level"
            }
           ]
          }
         ]
        },
        {
         "name": "StarButton",
         "position": [
          0,
          -40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 56,
           "depth": 29,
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
             "depth": 31,
             "text": "Stars"
            }
           ]
          }
         ]
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "RightContainer",
     "position": [
      550,
      0,
      0
     ],
     "children": [
      {
       "name": "TabContainer",
       "position": [
        0,
        380,
        0
       ],
       "children": [
        {
         "name": "TabButton1",
         "position": [
          -120,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 60,
           "depth": 24,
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
           "name": "YesSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 200,
             "height": 60,
             "depth": 25,
             "atlas": "CommonAtlas",
             "spriteName": "TabOn"
            }
           ],
           "active": true
          },
          {
           "name": "NoSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 200,
             "height": 60,
             "depth": 25,
             "atlas": "CommonAtlas",
             "spriteName": "TabOff"
            }
           ],
           "active": false
          },
          {
           "name": "Label",
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 30,
             "depth": 27,
             "text": "Team"
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton2",
         "position": [
          120,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 60,
           "depth": 24,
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
           "name": "YesSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 200,
             "height": 60,
             "depth": 25,
             "atlas": "CommonAtlas",
             "spriteName": "TabOn"
            }
           ],
           "active": false
          },
          {
           "name": "NoSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 200,
             "height": 60,
             "depth": 25,
             "atlas": "CommonAtlas",
             "spriteName": "TabOff"
            }
           ],
           "active": true
          },
          {
           "name": "Label",
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 30,
             "depth": 27,
             "text": "Reserve"
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "PetNumLabel",
       "position": [
        0,
        300,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 200,
         "height": 36,
         "depth": 26,
         "text": ""
        }
       ]
      },
      {
       "name": "PetContainer1",
       "position": [
        0,
        60,
        0
       ],
       "children": [
        {
         "name": "PetButton1",
         "position": [
          -110,
          110,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 100,
           "height": 100,
           "depth": 30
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
             "width": 100,
             "height": 100,
             "depth": 30,
             "atlas": "UI2Atlas",
             "spriteName": "JLJM_Icon_Bg2"
            }
           ]
          },
          {
           "name": "PetSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 31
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
             "depth": 33,
             "atlas": "UI17Atlas",
             "spriteName": "XXXG_hui1"
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            0,
            36.0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 80,
             "height": 24,
             "depth": 34,
             "text": "",
             "fontSize": 18
            }
           ]
          },
          {
           "name": "RankSprite",
           "position": [
            -36.0,
            36.0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 28,
             "height": 28,
             "depth": 34,
             "atlas": "UI17Atlas"
            }
           ]
          },
          {
           "name": "QualitySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100,
             "depth": 30
            }
           ]
          },
          {
           "name": "DyingSprite",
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
             "depth": 36,
             "atlas": "CommonAtlas",
             "spriteName": "MaskBlack"
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "PetButton2",
         "position": [
          0,
          110,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 100,
           "height": 100,
           "depth": 30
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
             "width": 100,
             "height": 100,
             "depth": 30,
             "atlas": "UI2Atlas",
             "spriteName": "JLJM_Icon_Bg2"
            }
           ]
          },
          {
           "name": "PetSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 31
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
             "depth": 33,
             "atlas": "UI17Atlas",
             "spriteName": "XXXG_hui1"
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            0,
            36.0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 80,
             "height": 24,
             "depth": 34,
             "text": "",
             "fontSize": 18
            }
           ]
          },
          {
           "name": "RankSprite",
           "position": [
            -36.0,
            36.0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 28,
             "height": 28,
             "depth": 34,
             "atlas": "UI17Atlas"
            }
           ]
          },
          {
           "name": "QualitySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100,
             "depth": 30
            }
           ]
          },
          {
           "name": "DyingSprite",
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
             "depth": 36,
             "atlas": "CommonAtlas",
             "spriteName": "MaskBlack"
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "PetButton3",
         "position": [
          110,
          110,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 100,
           "height": 100,
           "depth": 30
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
             "width": 100,
             "height": 100,
             "depth": 30,
             "atlas": "UI2Atlas",
             "spriteName": "JLJM_Icon_Bg2"
            }
           ]
          },
          {
           "name": "PetSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 31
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
             "depth": 33,
             "atlas": "UI17Atlas",
             "spriteName": "XXXG_hui1"
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            0,
            36.0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 80,
             "height": 24,
             "depth": 34,
             "text": "",
             "fontSize": 18
            }
           ]
          },
          {
           "name": "RankSprite",
           "position": [
            -36.0,
            36.0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 28,
             "height": 28,
             "depth": 34,
             "atlas": "UI17Atlas"
            }
           ]
          },
          {
           "name": "QualitySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100,
             "depth": 30
            }
           ]
          },
          {
           "name": "DyingSprite",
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
             "depth": 36,
             "atlas": "CommonAtlas",
             "spriteName": "MaskBlack"
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "PetButton4",
         "position": [
          -110,
          -10,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 100,
           "height": 100,
           "depth": 30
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
             "width": 100,
             "height": 100,
             "depth": 30,
             "atlas": "UI2Atlas",
             "spriteName": "JLJM_Icon_Bg2"
            }
           ]
          },
          {
           "name": "PetSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 31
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
             "depth": 33,
             "atlas": "UI17Atlas",
             "spriteName": "XXXG_hui1"
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            0,
            36.0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 80,
             "height": 24,
             "depth": 34,
             "text": "",
             "fontSize": 18
            }
           ]
          },
          {
           "name": "RankSprite",
           "position": [
            -36.0,
            36.0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 28,
             "height": 28,
             "depth": 34,
             "atlas": "UI17Atlas"
            }
           ]
          },
          {
           "name": "QualitySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100,
             "depth": 30
            }
           ]
          },
          {
           "name": "DyingSprite",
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
             "depth": 36,
             "atlas": "CommonAtlas",
             "spriteName": "MaskBlack"
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "PetButton5",
         "position": [
          0,
          -10,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 100,
           "height": 100,
           "depth": 30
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
             "width": 100,
             "height": 100,
             "depth": 30,
             "atlas": "UI2Atlas",
             "spriteName": "JLJM_Icon_Bg2"
            }
           ]
          },
          {
           "name": "PetSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 31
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
             "depth": 33,
             "atlas": "UI17Atlas",
             "spriteName": "XXXG_hui1"
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            0,
            36.0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 80,
             "height": 24,
             "depth": 34,
             "text": "",
             "fontSize": 18
            }
           ]
          },
          {
           "name": "RankSprite",
           "position": [
            -36.0,
            36.0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 28,
             "height": 28,
             "depth": 34,
             "atlas": "UI17Atlas"
            }
           ]
          },
          {
           "name": "QualitySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100,
             "depth": 30
            }
           ]
          },
          {
           "name": "DyingSprite",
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
             "depth": 36,
             "atlas": "CommonAtlas",
             "spriteName": "MaskBlack"
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "PetButton6",
         "position": [
          110,
          -10,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 100,
           "height": 100,
           "depth": 30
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
             "width": 100,
             "height": 100,
             "depth": 30,
             "atlas": "UI2Atlas",
             "spriteName": "JLJM_Icon_Bg2"
            }
           ]
          },
          {
           "name": "PetSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 90,
             "height": 90,
             "depth": 31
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
             "depth": 33,
             "atlas": "UI17Atlas",
             "spriteName": "XXXG_hui1"
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            0,
            36.0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 80,
             "height": 24,
             "depth": 34,
             "text": "",
             "fontSize": 18
            }
           ]
          },
          {
           "name": "RankSprite",
           "position": [
            -36.0,
            36.0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 28,
             "height": 28,
             "depth": 34,
             "atlas": "UI17Atlas"
            }
           ]
          },
          {
           "name": "QualitySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100,
             "depth": 30
            }
           ]
          },
          {
           "name": "DyingSprite",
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
             "depth": 36,
             "atlas": "CommonAtlas",
             "spriteName": "MaskBlack"
            }
           ],
           "active": false
          }
         ]
        }
       ]
      },
      {
       "name": "PetContainer2",
       "position": [
        0,
        60,
        0
       ],
       "children": [
        {
         "name": "Grid",
         "children": [
          {
           "name": "PetButton1",
           "position": [
            -165,
            165,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 30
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
               "width": 100,
               "height": 100,
               "depth": 30,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_Icon_Bg2"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 31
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
               "depth": 33,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 34,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 34,
               "atlas": "UI17Atlas"
              }
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 30
              }
             ]
            },
            {
             "name": "DyingSprite",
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
               "depth": 36,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton2",
           "position": [
            -55,
            165,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 30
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
               "width": 100,
               "height": 100,
               "depth": 30,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_Icon_Bg2"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 31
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
               "depth": 33,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 34,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 34,
               "atlas": "UI17Atlas"
              }
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 30
              }
             ]
            },
            {
             "name": "DyingSprite",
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
               "depth": 36,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton3",
           "position": [
            55,
            165,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 30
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
               "width": 100,
               "height": 100,
               "depth": 30,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_Icon_Bg2"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 31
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
               "depth": 33,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 34,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 34,
               "atlas": "UI17Atlas"
              }
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 30
              }
             ]
            },
            {
             "name": "DyingSprite",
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
               "depth": 36,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton4",
           "position": [
            165,
            165,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 30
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
               "width": 100,
               "height": 100,
               "depth": 30,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_Icon_Bg2"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 31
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
               "depth": 33,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 34,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 34,
               "atlas": "UI17Atlas"
              }
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 30
              }
             ]
            },
            {
             "name": "DyingSprite",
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
               "depth": 36,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton5",
           "position": [
            -165,
            55,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 30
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
               "width": 100,
               "height": 100,
               "depth": 30,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_Icon_Bg2"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 31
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
               "depth": 33,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 34,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 34,
               "atlas": "UI17Atlas"
              }
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 30
              }
             ]
            },
            {
             "name": "DyingSprite",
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
               "depth": 36,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton6",
           "position": [
            -55,
            55,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 30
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
               "width": 100,
               "height": 100,
               "depth": 30,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_Icon_Bg2"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 31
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
               "depth": 33,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 34,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 34,
               "atlas": "UI17Atlas"
              }
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 30
              }
             ]
            },
            {
             "name": "DyingSprite",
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
               "depth": 36,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton7",
           "position": [
            55,
            55,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 30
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
               "width": 100,
               "height": 100,
               "depth": 30,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_Icon_Bg2"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 31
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
               "depth": 33,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 34,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 34,
               "atlas": "UI17Atlas"
              }
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 30
              }
             ]
            },
            {
             "name": "DyingSprite",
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
               "depth": 36,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton8",
           "position": [
            165,
            55,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 30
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
               "width": 100,
               "height": 100,
               "depth": 30,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_Icon_Bg2"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 31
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
               "depth": 33,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 34,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 34,
               "atlas": "UI17Atlas"
              }
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 30
              }
             ]
            },
            {
             "name": "DyingSprite",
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
               "depth": 36,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton9",
           "position": [
            -165,
            -55,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 30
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
               "width": 100,
               "height": 100,
               "depth": 30,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_Icon_Bg2"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 31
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
               "depth": 33,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 34,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 34,
               "atlas": "UI17Atlas"
              }
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 30
              }
             ]
            },
            {
             "name": "DyingSprite",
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
               "depth": 36,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton10",
           "position": [
            -55,
            -55,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 30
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
               "width": 100,
               "height": 100,
               "depth": 30,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_Icon_Bg2"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 31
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
               "depth": 33,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 34,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 34,
               "atlas": "UI17Atlas"
              }
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 30
              }
             ]
            },
            {
             "name": "DyingSprite",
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
               "depth": 36,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton11",
           "position": [
            55,
            -55,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 30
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
               "width": 100,
               "height": 100,
               "depth": 30,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_Icon_Bg2"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 31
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
               "depth": 33,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 34,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 34,
               "atlas": "UI17Atlas"
              }
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 30
              }
             ]
            },
            {
             "name": "DyingSprite",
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
               "depth": 36,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          },
          {
           "name": "PetButton12",
           "position": [
            165,
            -55,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100,
             "depth": 30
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
               "width": 100,
               "height": 100,
               "depth": 30,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_Icon_Bg2"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 90,
               "height": 90,
               "depth": 31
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
               "depth": 33,
               "atlas": "UI17Atlas",
               "spriteName": "XXXG_hui1"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "depth": 34,
               "text": "",
               "fontSize": 18
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -36.0,
              36.0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 34,
               "atlas": "UI17Atlas"
              }
             ]
            },
            {
             "name": "QualitySprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 30
              }
             ]
            },
            {
             "name": "DyingSprite",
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
               "depth": 36,
               "atlas": "CommonAtlas",
               "spriteName": "MaskBlack"
              }
             ],
             "active": false
            }
           ]
          }
         ]
        }
       ],
       "active": false
      },
      {
       "name": "AffirmButton",
       "position": [
        0,
        -330,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 70,
         "depth": 24,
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
           "width": 180,
           "height": 30,
           "depth": 26,
           "text": "Confirm"
          }
         ]
        }
       ]
      },
      {
       "name": "ExplainLabel",
       "position": [
        0,
        -330,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 400,
         "height": 36,
         "depth": 26,
         "text": "The run's team, as the server holds it"
        }
       ],
       "active": false
      }
     ]
    }
   ],
   "active": false
  },
  {
   "name": "AwardLookContainer",
   "components": [
    {
     "type": "UIPanel",
     "depth": 40
    }
   ],
   "children": [
    {
     "name": "BgContainer",
     "children": [
      {
       "name": "BlurButton",
       "components": [
        {
         "type": "UIWidget",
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
       "name": "BgSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 760,
         "height": 640,
         "depth": 41,
         "atlas": "CommonAtlas",
         "spriteName": "PanelBg"
        }
       ]
      },
      {
       "name": "CloseButton",
       "position": [
        350,
        290,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 60,
         "height": 60,
         "depth": 43,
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
         "components": [
          {
           "type": "UILabel",
           "width": 40,
           "height": 30,
           "depth": 44,
           "text": "X",
           "fontSize": 20
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "NpcHeadTexture",
     "position": [
      -200,
      80,
      0
     ],
     "components": [
      {
       "type": "UITexture",
       "width": 150,
       "height": 150,
       "depth": 42
      }
     ]
    },
    {
     "name": "CustomsLabel",
     "position": [
      100,
      160,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 300,
       "height": 36,
       "depth": 44,
       "text": ""
      }
     ]
    },
    {
     "name": "NpcNameLabel",
     "position": [
      100,
      110,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 300,
       "height": 36,
       "depth": 44,
       "text": ""
      }
     ]
    },
    {
     "name": "SealYesSprite",
     "position": [
      200,
      40,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 100,
       "height": 100,
       "depth": 45,
       "atlas": "ui_challenge",
       "spriteName": "seal_yes"
      }
     ],
     "active": false
    },
    {
     "name": "SealNoSprite",
     "position": [
      200,
      40,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 100,
       "height": 100,
       "depth": 45,
       "atlas": "ui_challenge",
       "spriteName": "seal_no"
      }
     ],
     "active": false
    },
    {
     "name": "NewScrollView",
     "position": [
      0,
      -160,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "depth": 41,
       "clipping": "SoftClip",
       "clipSize": [
        660,
        140
       ]
      },
      {
       "type": "UIScrollView",
       "movement": "Horizontal"
      }
     ],
     "children": [
      {
       "name": "RwdItemWidget",
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "depth": 44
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
           "width": 100,
           "height": 100,
           "depth": 44
          }
         ],
         "active": false
        },
        {
         "name": "ItemSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
           "depth": 45
          }
         ]
        },
        {
         "name": "QualitySprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 46,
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
           "height": 30,
           "depth": 47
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
           "width": 80,
           "height": 24,
           "depth": 48,
           "text": "",
           "fontSize": 20
          }
         ]
        }
       ]
      },
      {
       "name": "Grid",
       "position": [
        -270,
        0,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "cellWidth": 110,
         "cellHeight": 110,
         "maxPerLine": 0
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