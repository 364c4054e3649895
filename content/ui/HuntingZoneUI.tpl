{
 "name": "HuntingZoneUI",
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
   "name": "NoActivityBgContainer",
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
     "depth": 1,
     "atlas": "CommonAtlas",
     "spriteName": "BgForest"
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
   "name": "LeftContainer",
   "position": [
    -560,
    40,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 600,
     "height": 700
    }
   ],
   "children": [
    {
     "name": "LendaryWidget",
     "position": [
      0,
      120,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 520,
       "height": 300,
       "depth": 4,
       "atlas": "CommonAtlas",
       "spriteName": "PanelBlue"
      }
     ],
     "children": [
      {
       "name": "NameLabel",
       "position": [
        0,
        100,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 400,
         "height": 40,
         "depth": 6,
         "text": ""
        }
       ]
      },
      {
       "name": "LeftTimeContainer",
       "position": [
        0,
        -120,
        0
       ],
       "children": [
        {
         "name": "TimeLabel",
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
           "depth": 6,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "AreaContainer",
       "position": [
        0,
        -150,
        0
       ],
       "children": [
        {
         "name": "AreaLabel",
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
           "depth": 6,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "FleeTimeContainer",
       "position": [
        0,
        -130,
        0
       ],
       "children": [
        {
         "name": "TitleLabel",
         "position": [
          0,
          20,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 200,
           "height": 30,
           "depth": 6,
           "text": ""
          }
         ]
        },
        {
         "name": "HTimeLabel",
         "position": [
          -50,
          -10,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 40,
           "height": 30,
           "depth": 6,
           "text": ""
          }
         ]
        },
        {
         "name": "MTimeLabel",
         "position": [
          0,
          -10,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 40,
           "height": 30,
           "depth": 6,
           "text": ""
          }
         ]
        },
        {
         "name": "STimeLabel",
         "position": [
          50,
          -10,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 40,
           "height": 30,
           "depth": 6,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "AppearTimeContainer",
       "position": [
        0,
        -130,
        0
       ],
       "children": [
        {
         "name": "TitleLabel",
         "position": [
          0,
          20,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 200,
           "height": 30,
           "depth": 6,
           "text": ""
          }
         ]
        },
        {
         "name": "HTimeLabel",
         "position": [
          -50,
          -10,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 40,
           "height": 30,
           "depth": 6,
           "text": ""
          }
         ]
        },
        {
         "name": "MTimeLabel",
         "position": [
          0,
          -10,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 40,
           "height": 30,
           "depth": 6,
           "text": ""
          }
         ]
        },
        {
         "name": "STimeLabel",
         "position": [
          50,
          -10,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 40,
           "height": 30,
           "depth": 6,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "InfoContainer",
       "position": [
        0,
        120,
        0
       ],
       "children": [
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
           "width": 200,
           "height": 30,
           "depth": 6,
           "text": ""
          }
         ]
        },
        {
         "name": "StarContainer",
         "position": [
          0,
          -30,
          0
         ],
         "children": [
          {
           "name": "StarSprite1",
           "position": [
            -40,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 18,
             "height": 18,
             "depth": 6,
             "atlas": "CommonAtlas",
             "spriteName": "Star"
            }
           ]
          },
          {
           "name": "StarSprite2",
           "position": [
            -20,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 18,
             "height": 18,
             "depth": 6,
             "atlas": "CommonAtlas",
             "spriteName": "Star"
            }
           ]
          },
          {
           "name": "StarSprite3",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 18,
             "height": 18,
             "depth": 6,
             "atlas": "CommonAtlas",
             "spriteName": "Star"
            }
           ]
          },
          {
           "name": "StarSprite4",
           "position": [
            20,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 18,
             "height": 18,
             "depth": 6,
             "atlas": "CommonAtlas",
             "spriteName": "Star"
            }
           ]
          },
          {
           "name": "StarSprite5",
           "position": [
            40,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 18,
             "height": 18,
             "depth": 6,
             "atlas": "CommonAtlas",
             "spriteName": "Star"
            }
           ]
          }
         ]
        },
        {
         "name": "InfoButton",
         "position": [
          110,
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
           "spriteName": "Info"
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
       "name": "CatchSprite",
       "position": [
        80,
        60,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 60,
         "height": 60,
         "depth": 7,
         "atlas": "CommonAtlas",
         "spriteName": "Catch"
        }
       ],
       "active": false
      },
      {
       "name": "ActivityTagSprite",
       "position": [
        -80,
        60,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 60,
         "height": 30,
         "depth": 7,
         "atlas": "CommonAtlas",
         "spriteName": "Activity"
        }
       ],
       "active": false
      },
      {
       "name": "PetTexture",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UITexture",
         "width": 240,
         "height": 240,
         "depth": 4
        }
       ]
      }
     ]
    },
    {
     "name": "LuckyContainer",
     "position": [
      0,
      -200,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 520,
       "height": 200,
       "depth": 4,
       "atlas": "CommonAtlas",
       "spriteName": "PanelBlue"
      }
     ],
     "children": [
      {
       "name": "LuckyProgressBar",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 400,
         "height": 24,
         "depth": 5,
         "atlas": "CommonAtlas",
         "spriteName": "BarBack"
        },
        {
         "type": "UIProgressBar",
         "foreground": "ForeGroundSprite"
        }
       ],
       "children": [
        {
         "name": "ForeGroundSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 400,
           "height": 24,
           "depth": 6,
           "atlas": "CommonAtlas",
           "spriteName": "BarYellow"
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
           "width": 200,
           "height": 24,
           "depth": 7,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "LuckyDoubleSprite",
       "position": [
        220,
        40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 60,
         "height": 60,
         "depth": 7,
         "atlas": "CommonAtlas",
         "spriteName": "DoubleDrop"
        }
       ]
      },
      {
       "name": "InfoButton",
       "position": [
        220,
        -60,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 60,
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
           "width": 40,
           "height": 30,
           "depth": 5,
           "text": "?"
          }
         ]
        }
       ]
      },
      {
       "name": "LuckyPetInfoContainer",
       "position": [
        0,
        160,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 500,
         "height": 240,
         "depth": 10,
         "atlas": "CommonAtlas",
         "spriteName": "PanelWhite"
        }
       ],
       "children": [
        {
         "name": "BlurButton",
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
           "depth": 1,
           "atlas": "CommonAtlas",
           "spriteName": "MaskBlack"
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
         "name": "InfoLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 460,
           "height": 200,
           "depth": 12,
           "text": "Catch enough pets and the legendary pet comes"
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
    380,
    60,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 800,
     "height": 800
    }
   ],
   "children": [
    {
     "name": "HuntingInfoWidget",
     "position": [
      0,
      300,
      0
     ],
     "children": [
      {
       "name": "Info1Widget",
       "children": [
        {
         "name": "OpenTimeWidget",
         "position": [
          -200,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 30,
           "depth": 5,
           "text": "Open"
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            120,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 200,
             "height": 30,
             "depth": 5,
             "text": ""
            }
           ]
          }
         ]
        },
        {
         "name": "HuntingTimeWidget",
         "position": [
          200,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 30,
           "depth": 5,
           "text": "Meets"
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            120,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 30,
             "depth": 5,
             "text": ""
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
     "name": "HighRatePetWidget",
     "position": [
      0,
      120,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 760,
       "height": 200
      }
     ],
     "children": [
      {
       "name": "PetWidget1",
       "position": [
        -300,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 140,
         "depth": 5,
         "atlas": "CommonAtlas",
         "spriteName": "SlotBack"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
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
           "width": 130,
           "height": 30,
           "depth": 7,
           "text": ""
          }
         ]
        },
        {
         "name": "PetSprite",
         "position": [
          0,
          10,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "depth": 6,
           "atlas": "CommonAtlas",
           "spriteName": ""
          }
         ]
        }
       ]
      },
      {
       "name": "PetWidget2",
       "position": [
        -150,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 140,
         "depth": 5,
         "atlas": "CommonAtlas",
         "spriteName": "SlotBack"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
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
           "width": 130,
           "height": 30,
           "depth": 7,
           "text": ""
          }
         ]
        },
        {
         "name": "PetSprite",
         "position": [
          0,
          10,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "depth": 6,
           "atlas": "CommonAtlas",
           "spriteName": ""
          }
         ]
        }
       ]
      },
      {
       "name": "PetWidget3",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 140,
         "depth": 5,
         "atlas": "CommonAtlas",
         "spriteName": "SlotBack"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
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
           "width": 130,
           "height": 30,
           "depth": 7,
           "text": ""
          }
         ]
        },
        {
         "name": "PetSprite",
         "position": [
          0,
          10,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "depth": 6,
           "atlas": "CommonAtlas",
           "spriteName": ""
          }
         ]
        }
       ]
      },
      {
       "name": "PetWidget4",
       "position": [
        150,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 140,
         "depth": 5,
         "atlas": "CommonAtlas",
         "spriteName": "SlotBack"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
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
           "width": 130,
           "height": 30,
           "depth": 7,
           "text": ""
          }
         ]
        },
        {
         "name": "PetSprite",
         "position": [
          0,
          10,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "depth": 6,
           "atlas": "CommonAtlas",
           "spriteName": ""
          }
         ]
        }
       ]
      },
      {
       "name": "PetWidget5",
       "position": [
        300,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 140,
         "depth": 5,
         "atlas": "CommonAtlas",
         "spriteName": "SlotBack"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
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
           "width": 130,
           "height": 30,
           "depth": 7,
           "text": ""
          }
         ]
        },
        {
         "name": "PetSprite",
         "position": [
          0,
          10,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 110,
           "depth": 6,
           "atlas": "CommonAtlas",
           "spriteName": ""
          }
         ]
        }
       ]
      },
      {
       "name": "InfoButton",
       "position": [
        360,
        90,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 40,
         "height": 40,
         "depth": 8,
         "atlas": "CommonAtlas",
         "spriteName": "Info"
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
       "name": "EncounterPetInfoContainer",
       "position": [
        0,
        -120,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 520,
         "height": 120,
         "depth": 20,
         "atlas": "CommonAtlas",
         "spriteName": "PanelWhite"
        }
       ],
       "children": [
        {
         "name": "BlurButton",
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
           "depth": 1,
           "atlas": "CommonAtlas",
           "spriteName": "MaskBlack"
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
       "name": "PetAreaDetailContainer",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 300,
         "height": 80,
         "depth": 20,
         "atlas": "CommonAtlas",
         "spriteName": "PanelWhite"
        }
       ],
       "children": [
        {
         "name": "BlurButton",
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
           "depth": 1,
           "atlas": "CommonAtlas",
           "spriteName": "MaskBlack"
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
         "name": "AreaNameLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 280,
           "height": 40,
           "depth": 22,
           "text": ""
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "LowRatePetWidget",
     "position": [
      0,
      -160,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 760,
       "height": 200
      }
     ],
     "children": [
      {
       "name": "PetWidget1",
       "position": [
        -312,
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
         "spriteName": "SlotBack"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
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
           "width": 110,
           "height": 30,
           "depth": 7,
           "text": ""
          }
         ]
        },
        {
         "name": "PetTexture",
         "position": [
          0,
          10,
          0
         ],
         "components": [
          {
           "type": "UITexture",
           "width": 160,
           "height": 160,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "PetWidget2",
       "position": [
        -187,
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
         "spriteName": "SlotBack"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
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
           "width": 110,
           "height": 30,
           "depth": 7,
           "text": ""
          }
         ]
        },
        {
         "name": "PetTexture",
         "position": [
          0,
          10,
          0
         ],
         "components": [
          {
           "type": "UITexture",
           "width": 160,
           "height": 160,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "PetWidget3",
       "position": [
        -62,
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
         "spriteName": "SlotBack"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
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
           "width": 110,
           "height": 30,
           "depth": 7,
           "text": ""
          }
         ]
        },
        {
         "name": "PetTexture",
         "position": [
          0,
          10,
          0
         ],
         "components": [
          {
           "type": "UITexture",
           "width": 160,
           "height": 160,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "PetWidget4",
       "position": [
        62,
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
         "spriteName": "SlotBack"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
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
           "width": 110,
           "height": 30,
           "depth": 7,
           "text": ""
          }
         ]
        },
        {
         "name": "PetTexture",
         "position": [
          0,
          10,
          0
         ],
         "components": [
          {
           "type": "UITexture",
           "width": 160,
           "height": 160,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "PetWidget5",
       "position": [
        187,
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
         "spriteName": "SlotBack"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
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
           "width": 110,
           "height": 30,
           "depth": 7,
           "text": ""
          }
         ]
        },
        {
         "name": "PetTexture",
         "position": [
          0,
          10,
          0
         ],
         "components": [
          {
           "type": "UITexture",
           "width": 160,
           "height": 160,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "PetWidget6",
       "position": [
        312,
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
         "spriteName": "SlotBack"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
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
           "width": 110,
           "height": 30,
           "depth": 7,
           "text": ""
          }
         ]
        },
        {
         "name": "PetTexture",
         "position": [
          0,
          10,
          0
         ],
         "components": [
          {
           "type": "UITexture",
           "width": 160,
           "height": 160,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "PetAreaDetailContainer",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 300,
         "height": 80,
         "depth": 20,
         "atlas": "CommonAtlas",
         "spriteName": "PanelWhite"
        }
       ],
       "children": [
        {
         "name": "BlurButton",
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
           "depth": 1,
           "atlas": "CommonAtlas",
           "spriteName": "MaskBlack"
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
         "name": "AreaNameLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 280,
           "height": 40,
           "depth": 22,
           "text": ""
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
    -440,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 1800,
     "height": 160
    }
   ],
   "children": [
    {
     "name": "CostItemWidget",
     "position": [
      300,
      0,
      0
     ],
     "children": [
      {
       "name": "CostItemSprite",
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
         "depth": 5,
         "atlas": "ItemAtlas",
         "spriteName": "item_huntingpass"
        }
       ]
      },
      {
       "name": "CostItemNumberLabel",
       "position": [
        110,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "depth": 5,
         "text": ""
        }
       ]
      }
     ]
    },
    {
     "name": "DetailInfoButton",
     "position": [
      -800,
      0,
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
         "text": "Rules"
        }
       ]
      }
     ]
    },
    {
     "name": "ActivityInfoButton",
     "position": [
      -640,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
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
         "width": 140,
         "height": 30,
         "depth": 5,
         "text": "Activity"
        }
       ]
      }
     ]
    },
    {
     "name": "OneKeyButton",
     "position": [
      560,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 180,
       "height": 70,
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
         "text": "Quick catch"
        }
       ]
      }
     ]
    },
    {
     "name": "EnterButton",
     "position": [
      780,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 180,
       "height": 70,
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
         "text": "Enter"
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}