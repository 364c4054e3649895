{
 "name": "CrossServPvpResultUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 70
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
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
       "type": "UISprite",
       "width": 1920,
       "height": 1080,
       "depth": 0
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
   "name": "IntegralContainer",
   "children": [
    {
     "name": "TopContiner",
     "position": [
      0,
      400,
      0
     ],
     "children": [
      {
       "name": "WinSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 400,
         "height": 120,
         "depth": 3
        }
       ],
       "active": false
      },
      {
       "name": "LostSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 400,
         "height": 120,
         "depth": 3
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "LeftContiner",
     "position": [
      -420,
      80,
      0
     ],
     "children": [
      {
       "name": "HeadTexture",
       "position": [
        0,
        150,
        0
       ],
       "components": [
        {
         "type": "UITexture",
         "width": 300,
         "height": 300,
         "depth": 4
        }
       ]
      },
      {
       "name": "NameLabel",
       "position": [
        0,
        -20,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 300,
         "height": 30,
         "fontSize": 22,
         "depth": 6,
         "text": ""
        }
       ]
      },
      {
       "name": "Grid",
       "position": [
        0,
        -80,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Horizontal",
         "maxPerLine": 0,
         "cellWidth": 80,
         "cellHeight": 80
        }
       ],
       "children": [
        {
         "name": "PetButton1",
         "position": [
          -120,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 70,
           "height": 70,
           "depth": 6
          }
         ],
         "active": false
        },
        {
         "name": "PetButton2",
         "position": [
          -40,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 70,
           "height": 70,
           "depth": 6
          }
         ],
         "active": false
        },
        {
         "name": "PetButton3",
         "position": [
          40,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 70,
           "height": 70,
           "depth": 6
          }
         ],
         "active": false
        },
        {
         "name": "PetButton4",
         "position": [
          120,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 70,
           "height": 70,
           "depth": 6
          }
         ],
         "active": false
        },
        {
         "name": "PetButton5",
         "position": [
          200,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 70,
           "height": 70,
           "depth": 6
          }
         ],
         "active": false
        },
        {
         "name": "PetButton6",
         "position": [
          280,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 70,
           "height": 70,
           "depth": 6
          }
         ],
         "active": false
        }
       ]
      },
      {
       "name": "BgSprite1",
       "position": [
        0,
        -140,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 300,
         "height": 40,
         "depth": 5
        }
       ],
       "children": [
        {
         "name": "Label2",
         "components": [
          {
           "type": "UILabel",
           "width": 200,
           "height": 30,
           "fontSize": 22,
           "depth": 6,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "BgSprite2",
       "position": [
        0,
        -185,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 300,
         "height": 40,
         "depth": 5
        }
       ],
       "children": [
        {
         "name": "Sprite",
         "position": [
          -60,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 36,
           "height": 36,
           "depth": 6
          }
         ]
        },
        {
         "name": "Label2",
         "position": [
          40,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 30,
           "fontSize": 22,
           "depth": 6,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "BgSprite3",
       "position": [
        0,
        -230,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 200,
         "height": 80,
         "depth": 5
        },
        {
         "type": "UIWidget",
         "width": 200,
         "height": 200,
         "depth": 2
        }
       ],
       "children": [
        {
         "name": "GradeIcon",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 160,
           "height": 160,
           "depth": 4,
           "atlas": "Pvp3Atals",
           "spriteName": "DSLS_01"
          }
         ]
        },
        {
         "name": "TitleSprite2",
         "position": [
          0,
          -100,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 160,
           "height": 40,
           "depth": 5,
           "atlas": "Pvp3Atals",
           "spriteName": "DSLS_01_Name"
          }
         ]
        },
        {
         "name": "StarContainer",
         "position": [
          0,
          -150,
          0
         ],
         "children": [
          {
           "name": "StarsSprite1",
           "position": [
            -50,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "Pvp3Atals",
             "spriteName": "DSLS_000"
            }
           ]
          },
          {
           "name": "StarsSprite2",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "Pvp3Atals",
             "spriteName": "DSLS_000"
            }
           ]
          },
          {
           "name": "StarsSprite3",
           "position": [
            50,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "Pvp3Atals",
             "spriteName": "DSLS_000"
            }
           ]
          },
          {
           "name": "StarsSprite4",
           "position": [
            100,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "Pvp3Atals",
             "spriteName": "DSLS_000"
            }
           ]
          },
          {
           "name": "StarsSprite5",
           "position": [
            150,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "Pvp3Atals",
             "spriteName": "DSLS_000"
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "ArrowsContiner",
       "position": [
        120,
        -230,
        0
       ],
       "children": [
        {
         "name": "UpSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 40,
           "depth": 7
          }
         ],
         "active": false
        },
        {
         "name": "DownSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 40,
           "depth": 7
          }
         ],
         "active": false
        }
       ]
      }
     ]
    },
    {
     "name": "RightContiner",
     "position": [
      420,
      80,
      0
     ],
     "children": [
      {
       "name": "HeadTexture",
       "position": [
        0,
        150,
        0
       ],
       "components": [
        {
         "type": "UITexture",
         "width": 300,
         "height": 300,
         "depth": 4
        }
       ]
      },
      {
       "name": "NameLabel",
       "position": [
        0,
        -20,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 300,
         "height": 30,
         "fontSize": 22,
         "depth": 6,
         "text": ""
        }
       ]
      },
      {
       "name": "Grid",
       "position": [
        0,
        -80,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Horizontal",
         "maxPerLine": 0,
         "cellWidth": 80,
         "cellHeight": 80
        }
       ],
       "children": [
        {
         "name": "PetButton1",
         "position": [
          -120,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 70,
           "height": 70,
           "depth": 6
          }
         ],
         "active": false
        },
        {
         "name": "PetButton2",
         "position": [
          -40,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 70,
           "height": 70,
           "depth": 6
          }
         ],
         "active": false
        },
        {
         "name": "PetButton3",
         "position": [
          40,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 70,
           "height": 70,
           "depth": 6
          }
         ],
         "active": false
        },
        {
         "name": "PetButton4",
         "position": [
          120,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 70,
           "height": 70,
           "depth": 6
          }
         ],
         "active": false
        },
        {
         "name": "PetButton5",
         "position": [
          200,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 70,
           "height": 70,
           "depth": 6
          }
         ],
         "active": false
        },
        {
         "name": "PetButton6",
         "position": [
          280,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 70,
           "height": 70,
           "depth": 6
          }
         ],
         "active": false
        }
       ]
      },
      {
       "name": "BgSprite1",
       "position": [
        0,
        -140,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 300,
         "height": 40,
         "depth": 5
        }
       ],
       "children": [
        {
         "name": "Label2",
         "components": [
          {
           "type": "UILabel",
           "width": 200,
           "height": 30,
           "fontSize": 22,
           "depth": 6,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "BgSprite2",
       "position": [
        0,
        -185,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 300,
         "height": 40,
         "depth": 5
        }
       ],
       "children": [
        {
         "name": "Sprite",
         "position": [
          -60,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 36,
           "height": 36,
           "depth": 6
          }
         ]
        },
        {
         "name": "Label2",
         "position": [
          40,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 30,
           "fontSize": 22,
           "depth": 6,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "BgSprite3",
       "position": [
        0,
        -230,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 200,
         "height": 80,
         "depth": 5
        },
        {
         "type": "UIWidget",
         "width": 200,
         "height": 200,
         "depth": 2
        }
       ],
       "children": [
        {
         "name": "GradeIcon",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 160,
           "height": 160,
           "depth": 4,
           "atlas": "Pvp3Atals",
           "spriteName": "DSLS_01"
          }
         ]
        },
        {
         "name": "TitleSprite2",
         "position": [
          0,
          -100,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 160,
           "height": 40,
           "depth": 5,
           "atlas": "Pvp3Atals",
           "spriteName": "DSLS_01_Name"
          }
         ]
        },
        {
         "name": "StarContainer",
         "position": [
          0,
          -150,
          0
         ],
         "children": [
          {
           "name": "StarsSprite1",
           "position": [
            -50,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "Pvp3Atals",
             "spriteName": "DSLS_000"
            }
           ]
          },
          {
           "name": "StarsSprite2",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "Pvp3Atals",
             "spriteName": "DSLS_000"
            }
           ]
          },
          {
           "name": "StarsSprite3",
           "position": [
            50,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "Pvp3Atals",
             "spriteName": "DSLS_000"
            }
           ]
          },
          {
           "name": "StarsSprite4",
           "position": [
            100,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "Pvp3Atals",
             "spriteName": "DSLS_000"
            }
           ]
          },
          {
           "name": "StarsSprite5",
           "position": [
            150,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 6,
             "atlas": "Pvp3Atals",
             "spriteName": "DSLS_000"
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "ArrowsContiner",
       "position": [
        120,
        -230,
        0
       ],
       "children": [
        {
         "name": "UpSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 40,
           "depth": 7
          }
         ],
         "active": false
        },
        {
         "name": "DownSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 40,
           "depth": 7
          }
         ],
         "active": false
        }
       ]
      }
     ]
    },
    {
     "name": "AddFriendButton",
     "position": [
      300,
      -420,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 60,
       "depth": 4
      },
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
         "width": 140,
         "height": 30,
         "fontSize": 22,
         "depth": 5,
         "text": ""
        }
       ]
      }
     ]
    },
    {
     "name": "ShareButton",
     "position": [
      500,
      -420,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 60,
       "depth": 4
      },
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
         "width": 140,
         "height": 30,
         "fontSize": 22,
         "depth": 5,
         "text": ""
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "RewardContainer",
   "children": [
    {
     "name": "Scroll View",
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        900,
        150
       ],
       "depth": 72
      },
      {
       "type": "UIScrollView",
       "movement": "Horizontal"
      }
     ],
     "children": [
      {
       "name": "Grid",
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Horizontal",
         "sorting": "Alphabetic",
         "maxPerLine": 0,
         "cellWidth": 120,
         "cellHeight": 120
        }
       ]
      },
      {
       "name": "ItemWidget",
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "depth": 4
        },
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
           "depth": 4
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
           "depth": 5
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
           "depth": 6,
           "atlas": "UI1Atlas",
           "spriteName": "djk1"
          }
         ]
        },
        {
         "name": "PiecesSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30,
           "depth": 7
          }
         ],
         "position": [
          -35,
          35,
          0
         ],
         "active": false
        },
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 20,
           "depth": 8,
           "text": ""
          }
         ],
         "position": [
          20,
          -35,
          0
         ]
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
