{
 "name": "ProxyPlayerPetUI",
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
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 120,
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
   "name": "PetMainContainer",
   "position": [
    -400,
    0,
    0
   ],
   "children": [
    {
     "name": "LvLabel",
     "position": [
      -200,
      300,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "Lv",
       "width": 60,
       "height": 30
      }
     ],
     "children": [
      {
       "name": "NumberLabel",
       "position": [
        60,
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
      }
     ]
    },
    {
     "name": "PetTexture",
     "components": [
      {
       "type": "UITexture",
       "width": 500,
       "height": 500
      }
     ]
    },
    {
     "name": "CarryItemButton",
     "position": [
      -250,
      -250,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 80,
       "height": 80
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "atlas": "CommonAtlas",
         "spriteName": "SlotEmpty"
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
       ]
      }
     ]
    },
    {
     "name": "CarryBerryItemButton",
     "position": [
      -150,
      -250,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 80,
       "height": 80
      }
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "atlas": "CommonAtlas",
         "spriteName": "SlotEmpty"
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
       ]
      }
     ]
    },
    {
     "name": "SexSprite",
     "position": [
      100,
      300,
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
     "name": "NameLabel",
     "position": [
      0,
      340,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 200,
       "height": 40
      }
     ]
    },
    {
     "name": "MessageButton",
     "position": [
      250,
      340,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 100,
       "height": 40
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "Info",
         "width": 80,
         "height": 30
        }
       ]
      }
     ]
    },
    {
     "name": "StarContainer",
     "position": [
      0,
      280,
      0
     ],
     "children": [
      {
       "name": "StarSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 60,
         "height": 30
        }
       ]
      },
      {
       "name": "RankSprite",
       "position": [
        70,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 60,
         "height": 30
        }
       ]
      }
     ]
    },
    {
     "name": "CharacterButton",
     "position": [
      0,
      -300,
      0
     ],
     "children": [
      {
       "name": "CharacterLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 160,
         "height": 30
        }
       ]
      },
      {
       "name": "InfoButton",
       "position": [
        100,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 40,
         "height": 40
        },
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
           "text": "?",
           "width": 20,
           "height": 30
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "PetEggTimeContainer",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "NewSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 40,
         "atlas": "CommonAtlas",
         "spriteName": "EggTime"
        }
       ],
       "children": [
        {
         "name": "TimeLabel",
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
     "name": "CharactersticInfoContainer",
     "active": false,
     "children": [
      {
       "name": "InfoLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 300,
         "height": 60
        }
       ]
      },
      {
       "name": "BlurButton",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 300,
         "height": 100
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
     "name": "FightLabel",
     "position": [
      0,
      -340,
      0
     ],
     "children": [
      {
       "name": "Num",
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
   "name": "PetTeamContainer",
   "position": [
    0,
    -430,
    0
   ]
  },
  {
   "name": "TabContainer",
   "children": [
    {
     "name": "TabButton1",
     "position": [
      -450,
      440,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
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
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "Base",
         "width": 120,
         "height": 30
        }
       ]
      },
      {
       "name": "NameNoSelectedLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "Base",
         "width": 120,
         "height": 30
        }
       ]
      },
      {
       "name": "SelectedSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "TabOn"
        }
       ]
      },
      {
       "name": "NoSelectedSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "TabOff"
        }
       ]
      },
      {
       "name": "RedSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 20,
         "height": 20,
         "atlas": "CommonAtlas",
         "spriteName": "RedPoint"
        }
       ]
      }
     ]
    },
    {
     "name": "TabButton2",
     "position": [
      -300,
      440,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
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
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "Skills",
         "width": 120,
         "height": 30
        }
       ]
      },
      {
       "name": "NameNoSelectedLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "Skills",
         "width": 120,
         "height": 30
        }
       ]
      },
      {
       "name": "SelectedSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "TabOn"
        }
       ]
      },
      {
       "name": "NoSelectedSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "TabOff"
        }
       ]
      },
      {
       "name": "RedSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 20,
         "height": 20,
         "atlas": "CommonAtlas",
         "spriteName": "RedPoint"
        }
       ]
      }
     ]
    },
    {
     "name": "TabButton3",
     "position": [
      -150,
      440,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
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
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "Runes",
         "width": 120,
         "height": 30
        }
       ]
      },
      {
       "name": "NameNoSelectedLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "Runes",
         "width": 120,
         "height": 30
        }
       ]
      },
      {
       "name": "SelectedSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "TabOn"
        }
       ]
      },
      {
       "name": "NoSelectedSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "TabOff"
        }
       ]
      },
      {
       "name": "RedSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 20,
         "height": 20,
         "atlas": "CommonAtlas",
         "spriteName": "RedPoint"
        }
       ]
      }
     ]
    },
    {
     "name": "TabButton4",
     "position": [
      0,
      440,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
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
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "Evolution",
         "width": 120,
         "height": 30
        }
       ]
      },
      {
       "name": "NameNoSelectedLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "Evolution",
         "width": 120,
         "height": 30
        }
       ]
      },
      {
       "name": "SelectedSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "TabOn"
        }
       ]
      },
      {
       "name": "NoSelectedSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "TabOff"
        }
       ]
      },
      {
       "name": "RedSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 20,
         "height": 20,
         "atlas": "CommonAtlas",
         "spriteName": "RedPoint"
        }
       ]
      }
     ]
    },
    {
     "name": "TabButton5",
     "position": [
      150,
      440,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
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
       "name": "NameLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "Star",
         "width": 120,
         "height": 30
        }
       ]
      },
      {
       "name": "NameNoSelectedLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "Star",
         "width": 120,
         "height": 30
        }
       ]
      },
      {
       "name": "SelectedSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "TabOn"
        }
       ]
      },
      {
       "name": "NoSelectedSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "TabOff"
        }
       ]
      },
      {
       "name": "RedSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 20,
         "height": 20,
         "atlas": "CommonAtlas",
         "spriteName": "RedPoint"
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "PetContainer",
   "children": [
    {
     "name": "PetInfoContainer",
     "position": [
      300,
      0,
      0
     ],
     "children": [
      {
       "name": "HpWidget",
       "position": [
        0,
        300,
        0
       ],
       "children": [
        {
         "name": "HpProgressBar",
         "components": [
          {
           "type": "UISprite",
           "width": 300,
           "height": 24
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
           "components": [
            {
             "type": "UISprite",
             "width": 300,
             "height": 24
            }
           ]
          },
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "0",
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
       "name": "ExpWidget",
       "position": [
        0,
        260,
        0
       ],
       "children": [
        {
         "name": "ExpProgressBar",
         "components": [
          {
           "type": "UISprite",
           "width": 300,
           "height": 24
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
           "components": [
            {
             "type": "UISprite",
             "width": 300,
             "height": 24
            }
           ]
          },
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "0",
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
       "name": "AttrContainer",
       "position": [
        0,
        210,
        0
       ],
       "children": [
        {
         "name": "AttrSprite1",
         "position": [
          -100,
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
           "name": "AttrLabel",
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
        },
        {
         "name": "AttrSprite2",
         "position": [
          60,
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
           "name": "AttrLabel",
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
        },
        {
         "name": "InfoButton",
         "position": [
          200,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 40,
           "height": 40
          },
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
             "text": "?",
             "width": 20,
             "height": 30
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "AbilityContainer",
       "position": [
        0,
        170,
        0
       ],
       "children": [
        {
         "name": "AbilityButton",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 200,
           "height": 40
          },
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
             "width": 160,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "InfoButton",
         "position": [
          140,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 40,
           "height": 40
          },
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
             "text": "?",
             "width": 20,
             "height": 30
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "FSContainer",
       "position": [
        0,
        120,
        0
       ],
       "children": [
        {
         "name": "HeartContainer",
         "children": [
          {
           "name": "Heart1Sprite",
           "position": [
            -150,
            20,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24,
             "atlas": "CommonAtlas",
             "spriteName": "Heart"
            }
           ]
          },
          {
           "name": "Heart2Sprite",
           "position": [
            -120,
            20,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24,
             "atlas": "CommonAtlas",
             "spriteName": "Heart"
            }
           ]
          },
          {
           "name": "Heart3Sprite",
           "position": [
            -90,
            20,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24,
             "atlas": "CommonAtlas",
             "spriteName": "Heart"
            }
           ]
          },
          {
           "name": "Heart4Sprite",
           "position": [
            -60,
            20,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24,
             "atlas": "CommonAtlas",
             "spriteName": "Heart"
            }
           ]
          },
          {
           "name": "Heart5Sprite",
           "position": [
            -30,
            20,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24,
             "atlas": "CommonAtlas",
             "spriteName": "Heart"
            }
           ]
          }
         ]
        },
        {
         "name": "FriendshipLabel",
         "position": [
          -195,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "0/255",
           "width": 120,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "ValueContainer",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "AttrTitleLabel1",
         "position": [
          0,
          80,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "HP",
           "width": 120,
           "height": 30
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
             "text": "",
             "width": 80,
             "height": 30
            }
           ]
          },
          {
           "name": "RuneLabel",
           "position": [
            200,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "AttrTitleLabel2",
         "position": [
          0,
          40,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Attack",
           "width": 120,
           "height": 30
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
             "text": "",
             "width": 80,
             "height": 30
            }
           ]
          },
          {
           "name": "RuneLabel",
           "position": [
            200,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "AttrTitleLabel3",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Defense",
           "width": 120,
           "height": 30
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
             "text": "",
             "width": 80,
             "height": 30
            }
           ]
          },
          {
           "name": "RuneLabel",
           "position": [
            200,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "AttrTitleLabel4",
         "position": [
          0,
          -40,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Sp. Attack",
           "width": 120,
           "height": 30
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
             "text": "",
             "width": 80,
             "height": 30
            }
           ]
          },
          {
           "name": "RuneLabel",
           "position": [
            200,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "AttrTitleLabel5",
         "position": [
          0,
          -80,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Sp. Defense",
           "width": 120,
           "height": 30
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
             "text": "",
             "width": 80,
             "height": 30
            }
           ]
          },
          {
           "name": "RuneLabel",
           "position": [
            200,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "AttrTitleLabel6",
         "position": [
          0,
          -120,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Speed",
           "width": 120,
           "height": 30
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
             "text": "",
             "width": 80,
             "height": 30
            }
           ]
          },
          {
           "name": "RuneLabel",
           "position": [
            200,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "Container",
         "position": [
          0,
          -150,
          0
         ],
         "children": [
          {
           "name": "InfoButton",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 120,
             "height": 40
            },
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
               "text": "Details",
               "width": 100,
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
       "name": "SpeciesButton",
       "position": [
        0,
        -200,
        0
       ],
       "children": [
        {
         "name": "CharacterLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 160,
           "height": 30
          }
         ]
        },
        {
         "name": "InfoButton",
         "position": [
          100,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 40,
           "height": 40
          },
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
             "text": "?",
             "width": 20,
             "height": 30
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "CharacterButton",
       "position": [
        0,
        -240,
        0
       ],
       "children": [
        {
         "name": "CharacterLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 160,
           "height": 30
          }
         ]
        },
        {
         "name": "InfoButton",
         "position": [
          100,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 40,
           "height": 40
          },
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
             "text": "?",
             "width": 20,
             "height": 30
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "StateButton",
       "position": [
        0,
        -280,
        0
       ],
       "children": [
        {
         "name": "CharacterLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 160,
           "height": 30
          }
         ]
        },
        {
         "name": "InfoButton",
         "position": [
          100,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 40,
           "height": 40
          },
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
             "text": "?",
             "width": 20,
             "height": 30
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "SexSprite",
       "position": [
        200,
        300,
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
       "name": "AbilityMoreInfoContainer",
       "active": false,
       "children": [
        {
         "name": "NameLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 160,
           "height": 30
          }
         ]
        },
        {
         "name": "InfoLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 300,
           "height": 80
          }
         ]
        },
        {
         "name": "BlurButton",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 400,
           "height": 300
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
       "name": "AttrMoreInfoContainer",
       "active": false,
       "children": [
        {
         "name": "Container1",
         "children": [
          {
           "name": "SpecialLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 160,
             "height": 30
            }
           ]
          },
          {
           "name": "IndividualLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 160,
             "height": 30
            }
           ]
          },
          {
           "name": "EffortLabel",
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
        },
        {
         "name": "Container2",
         "children": [
          {
           "name": "SpecialLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 160,
             "height": 30
            }
           ]
          },
          {
           "name": "IndividualLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 160,
             "height": 30
            }
           ]
          },
          {
           "name": "EffortLabel",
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
        },
        {
         "name": "Container3",
         "children": [
          {
           "name": "SpecialLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 160,
             "height": 30
            }
           ]
          },
          {
           "name": "IndividualLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 160,
             "height": 30
            }
           ]
          },
          {
           "name": "EffortLabel",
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
        },
        {
         "name": "Container4",
         "children": [
          {
           "name": "SpecialLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 160,
             "height": 30
            }
           ]
          },
          {
           "name": "IndividualLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 160,
             "height": 30
            }
           ]
          },
          {
           "name": "EffortLabel",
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
        },
        {
         "name": "Container5",
         "children": [
          {
           "name": "SpecialLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 160,
             "height": 30
            }
           ]
          },
          {
           "name": "IndividualLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 160,
             "height": 30
            }
           ]
          },
          {
           "name": "EffortLabel",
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
        },
        {
         "name": "Container6",
         "children": [
          {
           "name": "SpecialLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 160,
             "height": 30
            }
           ]
          },
          {
           "name": "IndividualLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 160,
             "height": 30
            }
           ]
          },
          {
           "name": "EffortLabel",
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
        },
        {
         "name": "BlurButton",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 400,
           "height": 300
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
       "name": "ChangeBtnContainer",
       "position": [
        0,
        -330,
        0
       ],
       "active": false
      },
      {
       "name": "CharactersticInfoContainer",
       "active": false,
       "children": [
        {
         "name": "InfoLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 300,
           "height": 60
          }
         ]
        },
        {
         "name": "BlurButton",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 300,
           "height": 100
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
     "name": "SkillContainer",
     "active": false,
     "children": [
      {
       "name": "SkillWidget1",
       "position": [
        300,
        220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 420,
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
         "name": "CategorySprite",
         "position": [
          -170,
          20,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "UI1Atlas",
           "spriteName": "",
           "width": 40,
           "height": 40
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          -40,
          20,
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
        },
        {
         "name": "AttrLabel",
         "position": [
          120,
          20,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 80,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "NewSprite",
           "position": [
            -50,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "FightAttrAtlas",
             "spriteName": "",
             "width": 30,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "PPTitleLabel",
         "position": [
          -150,
          -25,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "PP",
           "width": 40,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "PPNumberLabel",
           "position": [
            60,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "PowerTitleLabel",
         "position": [
          -10,
          -25,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Power",
           "width": 60,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "PowerLabel",
           "position": [
            60,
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
          }
         ]
        },
        {
         "name": "HitRateTitleLabel",
         "position": [
          120,
          -25,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Hit",
           "width": 40,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "HitRateLabel",
           "position": [
            60,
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
          }
         ]
        },
        {
         "name": "InfoButton",
         "position": [
          190,
          20,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonInfo",
           "width": 40,
           "height": 40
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
       "name": "SkillWidget2",
       "position": [
        300,
        90,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 420,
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
         "name": "CategorySprite",
         "position": [
          -170,
          20,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "UI1Atlas",
           "spriteName": "",
           "width": 40,
           "height": 40
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          -40,
          20,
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
        },
        {
         "name": "AttrLabel",
         "position": [
          120,
          20,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 80,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "NewSprite",
           "position": [
            -50,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "FightAttrAtlas",
             "spriteName": "",
             "width": 30,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "PPTitleLabel",
         "position": [
          -150,
          -25,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "PP",
           "width": 40,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "PPNumberLabel",
           "position": [
            60,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "PowerTitleLabel",
         "position": [
          -10,
          -25,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Power",
           "width": 60,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "PowerLabel",
           "position": [
            60,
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
          }
         ]
        },
        {
         "name": "HitRateTitleLabel",
         "position": [
          120,
          -25,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Hit",
           "width": 40,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "HitRateLabel",
           "position": [
            60,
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
          }
         ]
        },
        {
         "name": "InfoButton",
         "position": [
          190,
          20,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonInfo",
           "width": 40,
           "height": 40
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
       "name": "SkillWidget3",
       "position": [
        300,
        -40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 420,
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
         "name": "CategorySprite",
         "position": [
          -170,
          20,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "UI1Atlas",
           "spriteName": "",
           "width": 40,
           "height": 40
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          -40,
          20,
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
        },
        {
         "name": "AttrLabel",
         "position": [
          120,
          20,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 80,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "NewSprite",
           "position": [
            -50,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "FightAttrAtlas",
             "spriteName": "",
             "width": 30,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "PPTitleLabel",
         "position": [
          -150,
          -25,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "PP",
           "width": 40,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "PPNumberLabel",
           "position": [
            60,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "PowerTitleLabel",
         "position": [
          -10,
          -25,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Power",
           "width": 60,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "PowerLabel",
           "position": [
            60,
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
          }
         ]
        },
        {
         "name": "HitRateTitleLabel",
         "position": [
          120,
          -25,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Hit",
           "width": 40,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "HitRateLabel",
           "position": [
            60,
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
          }
         ]
        },
        {
         "name": "InfoButton",
         "position": [
          190,
          20,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonInfo",
           "width": 40,
           "height": 40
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
       "name": "SkillWidget4",
       "position": [
        300,
        -170,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 420,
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
         "name": "CategorySprite",
         "position": [
          -170,
          20,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "UI1Atlas",
           "spriteName": "",
           "width": 40,
           "height": 40
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          -40,
          20,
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
        },
        {
         "name": "AttrLabel",
         "position": [
          120,
          20,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 80,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "NewSprite",
           "position": [
            -50,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "FightAttrAtlas",
             "spriteName": "",
             "width": 30,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "PPTitleLabel",
         "position": [
          -150,
          -25,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "PP",
           "width": 40,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "PPNumberLabel",
           "position": [
            60,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "PowerTitleLabel",
         "position": [
          -10,
          -25,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Power",
           "width": 60,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "PowerLabel",
           "position": [
            60,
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
          }
         ]
        },
        {
         "name": "HitRateTitleLabel",
         "position": [
          120,
          -25,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Hit",
           "width": 40,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "HitRateLabel",
           "position": [
            60,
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
          }
         ]
        },
        {
         "name": "InfoButton",
         "position": [
          190,
          20,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonInfo",
           "width": 40,
           "height": 40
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
       "name": "SkillInfoContainer",
       "active": false,
       "position": [
        300,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 400,
         "height": 200
        }
       ],
       "children": [
        {
         "name": "SkillNameLabel",
         "position": [
          0,
          60,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 300,
           "height": 30
          }
         ]
        },
        {
         "name": "SkillInfoLabel",
         "position": [
          0,
          -20,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 360,
           "height": 100
          }
         ]
        },
        {
         "name": "BlurButton",
         "components": [
          {
           "type": "UIWidget",
           "width": 2000,
           "height": 1200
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
