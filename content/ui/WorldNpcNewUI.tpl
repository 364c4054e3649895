{
 "name": "WorldNpcNewUI",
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
   "components": [
    {
     "type": "UISprite",
     "width": 1920,
     "height": 1080,
     "atlas": "CommonAtlas",
     "spriteName": "PanelBg"
    }
   ]
  },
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
         "text": "Back",
         "width": 100,
         "height": 40
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "LContainer",
   "position": [
    -780,
    0,
    0
   ],
   "children": [
    {
     "name": "TopContainer",
     "position": [
      0,
      380,
      0
     ],
     "children": [
      {
       "name": "LButton",
       "position": [
        -60,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 110,
         "height": 50,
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
         "components": [
          {
           "type": "UILabel",
           "text": "Normal",
           "width": 100,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "RButton",
       "position": [
        60,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 110,
         "height": 50,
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
         "components": [
          {
           "type": "UILabel",
           "text": "Elite",
           "width": 100,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "GreenButton",
       "position": [
        -60,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 110,
         "height": 50,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonGreen"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Normal",
           "width": 100,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "RedButton",
       "position": [
        60,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 110,
         "height": 50,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonRed"
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Elite",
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
        260,
        720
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
        320,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Vertical",
         "cellWidth": 250,
         "cellHeight": 90,
         "maxPerLine": 1,
         "sorting": "Alphabetic"
        }
       ]
      },
      {
       "name": "SelectWidget",
       "active": false,
       "components": [
        {
         "type": "UIWidget",
         "width": 250,
         "height": 84
        },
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
           "width": 250,
           "height": 84,
           "atlas": "CommonAtlas",
           "spriteName": "ListSelected"
          }
         ]
        },
        {
         "name": "NoSelectBgSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 250,
           "height": 84,
           "atlas": "CommonAtlas",
           "spriteName": "ListNormal"
          }
         ]
        },
        {
         "name": "LockBgSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 250,
           "height": 84,
           "atlas": "CommonAtlas",
           "spriteName": "ListLocked"
          }
         ]
        },
        {
         "name": "MapLabel",
         "position": [
          -20,
          10,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 180,
           "height": 30,
           "fontSize": 22
          }
         ]
        },
        {
         "name": "LockMapLabel",
         "position": [
          -20,
          10,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 180,
           "height": 30,
           "fontSize": 22
          }
         ]
        },
        {
         "name": "NumLabel",
         "position": [
          40,
          -22,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 100,
           "height": 24,
           "fontSize": 18
          }
         ]
        },
        {
         "name": "LocationSprite",
         "position": [
          -20,
          -22,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 24,
           "height": 24,
           "atlas": "CommonAtlas",
           "spriteName": "Star"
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
   "name": "LeftContainer",
   "position": [
    -470,
    -40,
    0
   ],
   "children": [
    {
     "name": "NewScrollView",
     "components": [
      {
       "type": "UIPanel",
       "depth": 22,
       "clipping": "SoftClip",
       "clipSize": [
        330,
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
       "name": "Table",
       "position": [
        0,
        340,
        0
       ],
       "components": [
        {
         "type": "UITable",
         "columns": 1,
         "sorting": "Alphabetic",
         "padding": [
          0,
          8
         ]
        }
       ]
      },
      {
       "name": "NpcWidget",
       "active": false,
       "components": [
        {
         "type": "UIWidget",
         "width": 320,
         "height": 110
        },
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
         "components": [
          {
           "type": "UISprite",
           "width": 320,
           "height": 110,
           "atlas": "CommonAtlas",
           "spriteName": "ListSelected"
          }
         ]
        },
        {
         "name": "NoSelectSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 320,
           "height": 110,
           "atlas": "CommonAtlas",
           "spriteName": "ListNormal"
          }
         ]
        },
        {
         "name": "NpcHeadSprite",
         "position": [
          -110,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
           "atlas": "NpcHeadAtlas"
          }
         ]
        },
        {
         "name": "NpcHeadTexture",
         "position": [
          -110,
          0,
          0
         ],
         "components": [
          {
           "type": "UITexture",
           "width": 100,
           "height": 100
          }
         ]
        },
        {
         "name": "NpcNameLabel",
         "position": [
          40,
          20,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 180,
           "height": 30,
           "fontSize": 22
          }
         ]
        },
        {
         "name": "StarContainer",
         "position": [
          40,
          -24,
          0
         ],
         "children": [
          {
           "name": "Star1",
           "position": [
            -36,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 32,
             "height": 32,
             "atlas": "UI3Atlas",
             "spriteName": "Star"
            }
           ]
          },
          {
           "name": "Star2",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 32,
             "height": 32,
             "atlas": "UI3Atlas",
             "spriteName": "Star"
            }
           ]
          },
          {
           "name": "Star3",
           "position": [
            36,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 32,
             "height": 32,
             "atlas": "UI3Atlas",
             "spriteName": "Star"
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
   "name": "TopContainer",
   "position": [
    230,
    420,
    0
   ],
   "children": [
    {
     "name": "StarSprite",
     "position": [
      -420,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 40,
       "height": 40,
       "atlas": "UI3Atlas",
       "spriteName": "Star"
      }
     ]
    },
    {
     "name": "NumLabel",
     "position": [
      -360,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "?/?",
       "width": 100,
       "height": 30,
       "fontSize": 24
      }
     ]
    },
    {
     "name": "NewProgressBar",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 600,
       "height": 18,
       "atlas": "CommonAtlas",
       "spriteName": "ProgressBg"
      },
      {
       "type": "UIProgressBar",
       "foreground": "Foreground"
      }
     ],
     "children": [
      {
       "name": "Foreground",
       "components": [
        {
         "type": "UISprite",
         "width": 600,
         "height": 18,
         "atlas": "CommonAtlas",
         "spriteName": "ProgressFill"
        }
       ]
      }
     ]
    },
    {
     "name": "RwdButton1",
     "position": [
      -83.4,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 70,
       "height": 70
      },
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
        -46,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "?",
         "width": 60,
         "height": 24,
         "fontSize": 18
        }
       ]
      },
      {
       "name": "GreenOnSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "atlas": "CommonAtlas",
         "spriteName": "BoxGreenOpen"
        }
       ]
      },
      {
       "name": "GreenOffSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "atlas": "CommonAtlas",
         "spriteName": "BoxGreen"
        }
       ]
      },
      {
       "name": "RedOnSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "atlas": "CommonAtlas",
         "spriteName": "BoxRedOpen"
        }
       ]
      },
      {
       "name": "RedOffSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "atlas": "CommonAtlas",
         "spriteName": "BoxRed"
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
         "atlas": "CommonAtlas",
         "spriteName": "BoxLight"
        }
       ]
      }
     ]
    },
    {
     "name": "RwdButton2",
     "position": [
      108.00000000000006,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 70,
       "height": 70
      },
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
        -46,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "?",
         "width": 60,
         "height": 24,
         "fontSize": 18
        }
       ]
      },
      {
       "name": "GreenOnSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "atlas": "CommonAtlas",
         "spriteName": "BoxGreenOpen"
        }
       ]
      },
      {
       "name": "GreenOffSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "atlas": "CommonAtlas",
         "spriteName": "BoxGreen"
        }
       ]
      },
      {
       "name": "RedOnSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "atlas": "CommonAtlas",
         "spriteName": "BoxRedOpen"
        }
       ]
      },
      {
       "name": "RedOffSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "atlas": "CommonAtlas",
         "spriteName": "BoxRed"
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
         "atlas": "CommonAtlas",
         "spriteName": "BoxLight"
        }
       ]
      }
     ]
    },
    {
     "name": "RwdButton3",
     "position": [
      300.0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 70,
       "height": 70
      },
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
        -46,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "?",
         "width": 60,
         "height": 24,
         "fontSize": 18
        }
       ]
      },
      {
       "name": "GreenOnSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "atlas": "CommonAtlas",
         "spriteName": "BoxGreenOpen"
        }
       ]
      },
      {
       "name": "GreenOffSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "atlas": "CommonAtlas",
         "spriteName": "BoxGreen"
        }
       ]
      },
      {
       "name": "RedOnSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "atlas": "CommonAtlas",
         "spriteName": "BoxRedOpen"
        }
       ]
      },
      {
       "name": "RedOffSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 70,
         "atlas": "CommonAtlas",
         "spriteName": "BoxRed"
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
         "atlas": "CommonAtlas",
         "spriteName": "BoxLight"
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
    330,
    -40,
    0
   ],
   "children": [
    {
     "name": "TopContainer",
     "position": [
      0,
      260,
      0
     ],
     "children": [
      {
       "name": "NpcHeadSprite",
       "position": [
        -240,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 120,
         "atlas": "NpcHeadAtlas"
        }
       ]
      },
      {
       "name": "RresidueLabel",
       "position": [
        -40,
        40,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Attempts",
         "width": 200,
         "height": 30,
         "fontSize": 22
        }
       ],
       "children": [
        {
         "name": "RresidueNumLabel",
         "position": [
          130,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 120,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "StarContainer",
       "position": [
        60,
        -30,
        0
       ],
       "children": [
        {
         "name": "Star1",
         "position": [
          0,
          0,
          0
         ],
         "children": [
          {
           "name": "NewSprite",
           "position": [
            -160,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30,
             "atlas": "UI3Atlas",
             "spriteName": "Star"
            }
           ]
          },
          {
           "name": "NewLabel",
           "position": [
            40,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 300,
             "height": 28,
             "fontSize": 20
            }
           ]
          }
         ]
        },
        {
         "name": "Star2",
         "position": [
          0,
          -40,
          0
         ],
         "children": [
          {
           "name": "NewSprite",
           "position": [
            -160,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30,
             "atlas": "UI3Atlas",
             "spriteName": "Star"
            }
           ]
          },
          {
           "name": "NewLabel",
           "position": [
            40,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 300,
             "height": 28,
             "fontSize": 20
            }
           ]
          }
         ]
        },
        {
         "name": "Star3",
         "position": [
          0,
          -80,
          0
         ],
         "children": [
          {
           "name": "NewSprite",
           "position": [
            -160,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30,
             "atlas": "UI3Atlas",
             "spriteName": "Star"
            }
           ]
          },
          {
           "name": "NewLabel",
           "position": [
            40,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 300,
             "height": 28,
             "fontSize": 20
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
     "name": "CenterContainer",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "PetContainer",
       "position": [
        0,
        60,
        0
       ],
       "children": [
        {
         "name": "TitleLabel",
         "position": [
          -200,
          60,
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
         "name": "PetHeadSprite1",
         "position": [
          -250,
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
         "name": "PetHeadSprite2",
         "position": [
          -150,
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
         "name": "PetHeadSprite3",
         "position": [
          -50,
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
         "name": "PetHeadSprite4",
         "position": [
          50,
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
         "name": "PetHeadSprite5",
         "position": [
          150,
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
         "name": "PetHeadSprite6",
         "position": [
          250,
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
         "name": "QualitySprite1",
         "position": [
          -250,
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
         "name": "QualitySprite2",
         "position": [
          -150,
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
         "name": "QualitySprite3",
         "position": [
          -50,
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
         "name": "QualitySprite4",
         "position": [
          50,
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
         "name": "QualitySprite5",
         "position": [
          150,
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
         "name": "QualitySprite6",
         "position": [
          250,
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
        }
       ]
      },
      {
       "name": "NewScrollView",
       "position": [
        0,
        -100,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "depth": 23,
         "clipping": "SoftClip",
         "clipSize": [
          600,
          110
         ]
        },
        {
         "type": "UIScrollView",
         "movement": "Horizontal"
        }
       ],
       "children": [
        {
         "name": "Grid",
         "position": [
          -250,
          0,
          0
         ],
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Horizontal",
           "cellWidth": 100,
           "cellHeight": 100,
           "maxPerLine": 0,
           "sorting": "Alphabetic"
          }
         ]
        },
        {
         "name": "RwdItemWidget",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 70,
           "height": 70
          }
         ],
         "children": [
          {
           "name": "BgSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 70,
             "height": 70,
             "atlas": "CommonAtlas",
             "spriteName": "ItemBg"
            }
           ]
          },
          {
           "name": "ItemSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 60
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            20,
            -24,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 60,
             "height": 20,
             "fontSize": 16
            }
           ]
          },
          {
           "name": "QualitySprite",
           "components": [
            {
             "type": "UISprite",
             "width": 70,
             "height": 70
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20
            }
           ]
          },
          {
           "name": "LittleSignSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20
            }
           ]
          },
          {
           "name": "ItemNameLabel",
           "position": [
            0,
            -50,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 100,
             "height": 20,
             "fontSize": 16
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
     "name": "DownContainer",
     "position": [
      0,
      -280,
      0
     ],
     "children": [
      {
       "name": "ExpendLabel",
       "position": [
        -220,
        60,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 160,
         "height": 30,
         "fontSize": 22
        }
       ],
       "children": [
        {
         "name": "NumLabel",
         "position": [
          110,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 80,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "FormationButton",
       "position": [
        -270,
        -20,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "qxan"
        },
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
         "components": [
          {
           "type": "UILabel",
           "text": "Team",
           "width": 120,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "AutoButton",
       "position": [
        -120,
        -20,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "qxan"
        },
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
         "components": [
          {
           "type": "UILabel",
           "text": "Sweep",
           "width": 120,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "AutoTenButton",
       "position": [
        30,
        -20,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 130,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "qxan"
        },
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
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 120,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "ResetButton",
       "position": [
        190,
        -20,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 130,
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
         "name": "NewLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "Buy",
           "width": 120,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "ChallengeButton",
       "position": [
        190,
        -20,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 130,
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
         "name": "NewLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "Challenge",
           "width": 120,
           "height": 30,
           "fontSize": 22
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