{
 "name": "PetNewUI",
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
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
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
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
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
     ],
     "children": [
      {
       "name": "NewButton",
       "position": [
        150,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 100,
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
           "text": "Rename",
           "width": 80,
           "height": 30
          }
         ]
        }
       ]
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
      },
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
    },
    {
     "name": "LockButton",
     "position": [
      250,
      200,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 60,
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
       "name": "OFF",
       "components": [
        {
         "type": "UISprite",
         "width": 60,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "LockOff"
        }
       ]
      },
      {
       "name": "ON",
       "components": [
        {
         "type": "UISprite",
         "width": 60,
         "height": 60,
         "atlas": "CommonAtlas",
         "spriteName": "LockOn"
        }
       ]
      }
     ]
    },
    {
     "name": "NewLockButton",
     "position": [
      250,
      120,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 60,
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
       "name": "CheckMark",
       "components": [
        {
         "type": "UISprite",
         "width": 50,
         "height": 50,
         "atlas": "CommonAtlas",
         "spriteName": "Lock"
        }
       ]
      }
     ]
    },
    {
     "name": "ResetButton",
     "position": [
      250,
      40,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 100,
       "height": 50
      },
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
         "text": "Reset",
         "width": 80,
         "height": 30
        }
       ]
      }
     ]
    },
    {
     "name": "FollowBtn",
     "position": [
      250,
      -40,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 100,
       "height": 50
      },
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
         "text": "Follow",
         "width": 80,
         "height": 30
        }
       ]
      },
      {
       "name": "CheckMark",
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "atlas": "CommonAtlas",
         "spriteName": "Check"
        }
       ]
      }
     ]
    },
    {
     "name": "NameContainer",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "NameInput",
       "components": [
        {
         "type": "UISprite",
         "width": 300,
         "height": 50
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIInput",
         "label": "Label",
         "defaultText": ""
        }
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 280,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "CertainButton",
       "position": [
        -80,
        -80,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 50
        },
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
           "text": "OK",
           "width": 100,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "CancelButton",
       "position": [
        80,
        -80,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 50
        },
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
           "text": "Cancel",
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
   "name": "PetDexButton",
   "position": [
    -700,
    340,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow",
     "width": 100,
     "height": 50
    },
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
       "text": "Dex",
       "width": 80,
       "height": 30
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
         "text": "Info",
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
         "text": "Info",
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
         "text": "Degree",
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
         "text": "Degree",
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
         "text": "Train",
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
         "text": "Train",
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
         "text": "Bond",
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
         "text": "Bond",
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
     "name": "TabButton6",
     "position": [
      300,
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
       "name": "UpButton",
       "position": [
        220,
        260,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 140,
         "height": 50
        },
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
           "text": "Level up",
           "width": 120,
           "height": 30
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
         "name": "PetAbilityContainer",
         "children": [
          {
           "name": "AbilityNameLabel",
           "position": [
            0,
            60,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 30,
             "fontSize": 22
            }
           ]
          },
          {
           "name": "AbilityLabel",
           "position": [
            0,
            -20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 30,
             "fontSize": 22
            }
           ]
          }
         ]
        }
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 420,
         "height": 200
        }
       ]
      },
      {
       "name": "AttrMoreInfoContainer",
       "active": false,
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
         "name": "AttrContainer",
         "children": [
          {
           "name": "AttrContainer1",
           "position": [
            0,
            105,
            0
           ],
           "children": [
            {
             "name": "SpeciesValueTitleLabel",
             "position": [
              -120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "Base"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "IndividualValueTitleLabel",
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
               "fontSize": 22,
               "text": "IV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "EffortValueTitleLabel",
             "position": [
              120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "EV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "AttrContainer2",
           "position": [
            0,
            60,
            0
           ],
           "children": [
            {
             "name": "SpeciesValueTitleLabel",
             "position": [
              -120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "Base"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "IndividualValueTitleLabel",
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
               "fontSize": 22,
               "text": "IV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "EffortValueTitleLabel",
             "position": [
              120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "EV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "AttrContainer3",
           "position": [
            0,
            15,
            0
           ],
           "children": [
            {
             "name": "SpeciesValueTitleLabel",
             "position": [
              -120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "Base"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "IndividualValueTitleLabel",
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
               "fontSize": 22,
               "text": "IV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "EffortValueTitleLabel",
             "position": [
              120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "EV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "AttrContainer4",
           "position": [
            0,
            -30,
            0
           ],
           "children": [
            {
             "name": "SpeciesValueTitleLabel",
             "position": [
              -120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "Base"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "IndividualValueTitleLabel",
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
               "fontSize": 22,
               "text": "IV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "EffortValueTitleLabel",
             "position": [
              120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "EV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "AttrContainer5",
           "position": [
            0,
            -75,
            0
           ],
           "children": [
            {
             "name": "SpeciesValueTitleLabel",
             "position": [
              -120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "Base"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "IndividualValueTitleLabel",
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
               "fontSize": 22,
               "text": "IV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "EffortValueTitleLabel",
             "position": [
              120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "EV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "AttrContainer6",
           "position": [
            0,
            -120,
            0
           ],
           "children": [
            {
             "name": "SpeciesValueTitleLabel",
             "position": [
              -120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "Base"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "IndividualValueTitleLabel",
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
               "fontSize": 22,
               "text": "IV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "EffortValueTitleLabel",
             "position": [
              120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "EV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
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
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 480,
         "height": 360
        }
       ]
      },
      {
       "name": "ChangeBtnContainer",
       "position": [
        0,
        -330,
        0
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
      }
     ]
    },
    {
     "name": "StageContainer",
     "position": [
      300,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "TopContainer",
       "position": [
        0,
        250,
        0
       ],
       "children": [
        {
         "name": "PetButton1",
         "position": [
          -150,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
           "width": 110,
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
           "name": "BgSprite",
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
             "width": 110,
             "height": 110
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
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 100,
             "height": 100
            }
           ]
          },
          {
           "name": "StarSprite",
           "position": [
            0,
            -40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 60,
             "height": 20
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            0,
            -60,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 24
            }
           ]
          },
          {
           "name": "RankSprite",
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 30,
             "height": 30
            }
           ]
          },
          {
           "name": "Name",
           "position": [
            0,
            -85,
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
        },
        {
         "name": "PetButton2",
         "position": [
          150,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
           "width": 110,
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
           "name": "BgSprite",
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
             "width": 110,
             "height": 110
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
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 100,
             "height": 100
            }
           ]
          },
          {
           "name": "StarSprite",
           "position": [
            0,
            -40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 60,
             "height": 20
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            0,
            -60,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 24
            }
           ]
          },
          {
           "name": "RankSprite",
           "position": [
            40,
            40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 30,
             "height": 30
            }
           ]
          },
          {
           "name": "Name",
           "position": [
            0,
            -85,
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
        },
        {
         "name": "NumButton",
         "position": [
          0,
          -120,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 160,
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
             "text": "Stats",
             "width": 140,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "TipButton",
         "position": [
          250,
          60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 60,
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
             "text": "?",
             "width": 140,
             "height": 30
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "NumBgContainer",
       "position": [
        0,
        0,
        0
       ],
       "active": false,
       "children": [
        {
         "name": "StarContainer",
         "position": [
          0,
          180,
          0
         ],
         "children": [
          {
           "name": "FromNameLabel",
           "position": [
            -100,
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
          },
          {
           "name": "ToNameLabel",
           "position": [
            100,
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
        },
        {
         "name": "AttrContainer",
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
            120,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Stat1",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
          },
          {
           "name": "AttrTitleLabel2",
           "position": [
            0,
            80,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Stat2",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
          },
          {
           "name": "AttrTitleLabel3",
           "position": [
            0,
            40,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Stat3",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
          },
          {
           "name": "AttrTitleLabel4",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Stat4",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
          },
          {
           "name": "AttrTitleLabel5",
           "position": [
            0,
            -40,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Stat5",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
          },
          {
           "name": "AttrTitleLabel6",
           "position": [
            0,
            -80,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Stat6",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
        }
       ]
      },
      {
       "name": "MaterialContainer",
       "position": [
        0,
        40,
        0
       ],
       "children": [
        {
         "name": "NewScrollView",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UIPanel",
           "depth": 62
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
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "ItemBg",
                 "width": 100,
                 "height": 100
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
                 "width": 90,
                 "height": 90
                }
               ]
              },
              {
               "name": "NumberLabel",
               "position": [
                30,
                -35,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 80,
                 "height": 24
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
                 "width": 100,
                 "height": 100
                }
               ]
              },
              {
               "name": "PiecesSprite",
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 30,
                 "height": 30
                }
               ]
              },
              {
               "name": "YesSprite",
               "position": [
                35,
                35,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "Yes",
                 "width": 30,
                 "height": 30
                }
               ]
              },
              {
               "name": "NoSprite",
               "position": [
                35,
                35,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "No",
                 "width": 30,
                 "height": 30
                }
               ]
              },
              {
               "name": "RedSprite",
               "position": [
                45,
                45,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "RedPoint",
                 "width": 20,
                 "height": 20
                }
               ]
              }
             ]
            },
            {
             "name": "RwdItemWidget2",
             "position": [
              -180,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "atlas": "CommonAtlas",
               "spriteName": "",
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
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "ItemBg",
                 "width": 100,
                 "height": 100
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
                 "width": 90,
                 "height": 90
                }
               ]
              },
              {
               "name": "NumberLabel",
               "position": [
                30,
                -35,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 80,
                 "height": 24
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
                 "width": 100,
                 "height": 100
                }
               ]
              },
              {
               "name": "PiecesSprite",
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 30,
                 "height": 30
                }
               ]
              },
              {
               "name": "YesSprite",
               "position": [
                35,
                35,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "Yes",
                 "width": 30,
                 "height": 30
                }
               ]
              },
              {
               "name": "NoSprite",
               "position": [
                35,
                35,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "No",
                 "width": 30,
                 "height": 30
                }
               ]
              },
              {
               "name": "RedSprite",
               "position": [
                45,
                45,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "RedPoint",
                 "width": 20,
                 "height": 20
                }
               ]
              }
             ]
            },
            {
             "name": "RwdItemWidget3",
             "position": [
              -60,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "atlas": "CommonAtlas",
               "spriteName": "",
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
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "ItemBg",
                 "width": 100,
                 "height": 100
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
                 "width": 90,
                 "height": 90
                }
               ]
              },
              {
               "name": "NumberLabel",
               "position": [
                30,
                -35,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 80,
                 "height": 24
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
                 "width": 100,
                 "height": 100
                }
               ]
              },
              {
               "name": "PiecesSprite",
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 30,
                 "height": 30
                }
               ]
              },
              {
               "name": "YesSprite",
               "position": [
                35,
                35,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "Yes",
                 "width": 30,
                 "height": 30
                }
               ]
              },
              {
               "name": "NoSprite",
               "position": [
                35,
                35,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "No",
                 "width": 30,
                 "height": 30
                }
               ]
              },
              {
               "name": "RedSprite",
               "position": [
                45,
                45,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "RedPoint",
                 "width": 20,
                 "height": 20
                }
               ]
              }
             ]
            },
            {
             "name": "RwdItemWidget4",
             "position": [
              60,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "atlas": "CommonAtlas",
               "spriteName": "",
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
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "ItemBg",
                 "width": 100,
                 "height": 100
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
                 "width": 90,
                 "height": 90
                }
               ]
              },
              {
               "name": "NumberLabel",
               "position": [
                30,
                -35,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 80,
                 "height": 24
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
                 "width": 100,
                 "height": 100
                }
               ]
              },
              {
               "name": "PiecesSprite",
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 30,
                 "height": 30
                }
               ]
              },
              {
               "name": "YesSprite",
               "position": [
                35,
                35,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "Yes",
                 "width": 30,
                 "height": 30
                }
               ]
              },
              {
               "name": "NoSprite",
               "position": [
                35,
                35,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "No",
                 "width": 30,
                 "height": 30
                }
               ]
              },
              {
               "name": "RedSprite",
               "position": [
                45,
                45,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "RedPoint",
                 "width": 20,
                 "height": 20
                }
               ]
              }
             ]
            },
            {
             "name": "RwdItemWidget5",
             "position": [
              180,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "atlas": "CommonAtlas",
               "spriteName": "",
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
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "ItemBg",
                 "width": 100,
                 "height": 100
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
                 "width": 90,
                 "height": 90
                }
               ]
              },
              {
               "name": "NumberLabel",
               "position": [
                30,
                -35,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 80,
                 "height": 24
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
                 "width": 100,
                 "height": 100
                }
               ]
              },
              {
               "name": "PiecesSprite",
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 30,
                 "height": 30
                }
               ]
              },
              {
               "name": "YesSprite",
               "position": [
                35,
                35,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "Yes",
                 "width": 30,
                 "height": 30
                }
               ]
              },
              {
               "name": "NoSprite",
               "position": [
                35,
                35,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "No",
                 "width": 30,
                 "height": 30
                }
               ]
              },
              {
               "name": "RedSprite",
               "position": [
                45,
                45,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "RedPoint",
                 "width": 20,
                 "height": 20
                }
               ]
              }
             ]
            },
            {
             "name": "RwdItemWidget6",
             "position": [
              300,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "atlas": "CommonAtlas",
               "spriteName": "",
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
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "ItemBg",
                 "width": 100,
                 "height": 100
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
                 "width": 90,
                 "height": 90
                }
               ]
              },
              {
               "name": "NumberLabel",
               "position": [
                30,
                -35,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 80,
                 "height": 24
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
                 "width": 100,
                 "height": 100
                }
               ]
              },
              {
               "name": "PiecesSprite",
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "",
                 "width": 30,
                 "height": 30
                }
               ]
              },
              {
               "name": "YesSprite",
               "position": [
                35,
                35,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "Yes",
                 "width": 30,
                 "height": 30
                }
               ]
              },
              {
               "name": "NoSprite",
               "position": [
                35,
                35,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "No",
                 "width": 30,
                 "height": 30
                }
               ]
              },
              {
               "name": "RedSprite",
               "position": [
                45,
                45,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "atlas": "CommonAtlas",
                 "spriteName": "RedPoint",
                 "width": 20,
                 "height": 20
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
       "name": "CanUpDegreeContainer",
       "position": [
        0,
        -180,
        0
       ],
       "children": [
        {
         "name": "RequireLevelLabel",
         "position": [
          -250,
          40,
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
         "name": "NeedStarContainer",
         "position": [
          -80,
          40,
          0
         ],
         "children": [
          {
           "name": "StarSprite1",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "XXXG_hui1",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StarSprite2",
           "position": [
            30,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "XXXG_hui1",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StarSprite3",
           "position": [
            60,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "XXXG_hui1",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StarSprite4",
           "position": [
            90,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "XXXG_hui1",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StarSprite5",
           "position": [
            120,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "XXXG_hui1",
             "width": 24,
             "height": 24
            }
           ]
          },
          {
           "name": "StarSprite6",
           "position": [
            150,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "XXXG_hui1",
             "width": 24,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "GoldLabel",
         "position": [
          150,
          40,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 100,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "GoldSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "Gold",
             "width": 30,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "QuickWearButton",
         "position": [
          -120,
          -40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 160,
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
             "text": "Wear all",
             "width": 140,
             "height": 30
            }
           ]
          },
          {
           "name": "RedSprite",
           "position": [
            70,
            25,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "RedPoint",
             "width": 20,
             "height": 20
            }
           ]
          }
         ]
        },
        {
         "name": "ReinforceButton",
         "position": [
          120,
          -40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 160,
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
             "text": "Raise",
             "width": 140,
             "height": 30
            }
           ]
          },
          {
           "name": "RedSprite",
           "position": [
            70,
            25,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "RedPoint",
             "width": 20,
             "height": 20
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "MaxDegreeContainer",
       "position": [
        0,
        -180,
        0
       ],
       "active": false,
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
           "text": "Top degree reached",
           "width": 300,
           "height": 30
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "StarContainer",
     "position": [
      300,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "TopContainer",
       "position": [
        0,
        250,
        0
       ],
       "children": [
        {
         "name": "BackSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "PanelBg",
           "width": 340,
           "height": 60
          }
         ],
         "children": [
          {
           "name": "StarSprite1",
           "position": [
            -125,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "SX_baikong",
             "width": 40,
             "height": 40
            }
           ]
          },
          {
           "name": "StarSprite2",
           "position": [
            -75,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "SX_baikong",
             "width": 40,
             "height": 40
            }
           ]
          },
          {
           "name": "StarSprite3",
           "position": [
            -25,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "SX_baikong",
             "width": 40,
             "height": 40
            }
           ]
          },
          {
           "name": "StarSprite4",
           "position": [
            25,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "SX_baikong",
             "width": 40,
             "height": 40
            }
           ]
          },
          {
           "name": "StarSprite5",
           "position": [
            75,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "SX_baikong",
             "width": 40,
             "height": 40
            }
           ]
          },
          {
           "name": "StarSprite6",
           "position": [
            125,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "SX_baikong",
             "width": 40,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "NumButton",
         "position": [
          220,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 100,
           "height": 50
          },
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
             "text": "Stats",
             "width": 80,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "TipButton",
         "position": [
          -220,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 50,
           "height": 50
          },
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
             "width": 30,
             "height": 30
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
        80,
        0
       ],
       "children": [
        {
         "name": "StarSprite0",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "SX_baikong",
           "width": 40,
           "height": 40
          }
         ]
        },
        {
         "name": "StarSprite1",
         "position": [
          -125,
          -60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "SX_baikong",
           "width": 40,
           "height": 40
          }
         ]
        },
        {
         "name": "StarSprite2",
         "position": [
          -75,
          -60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "SX_baikong",
           "width": 40,
           "height": 40
          }
         ]
        },
        {
         "name": "StarSprite3",
         "position": [
          -25,
          -60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "SX_baikong",
           "width": 40,
           "height": 40
          }
         ]
        },
        {
         "name": "StarSprite4",
         "position": [
          25,
          -60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "SX_baikong",
           "width": 40,
           "height": 40
          }
         ]
        },
        {
         "name": "StarSprite5",
         "position": [
          75,
          -60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "SX_baikong",
           "width": 40,
           "height": 40
          }
         ]
        },
        {
         "name": "StarSprite6",
         "position": [
          125,
          -60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "SX_baikong",
           "width": 40,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "DownContainer",
       "position": [
        0,
        -200,
        0
       ],
       "children": [
        {
         "name": "RwdItemWidget1",
         "position": [
          -120,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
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
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ItemBg",
             "width": 100,
             "height": 100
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            30,
            -35,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 24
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
             "width": 100,
             "height": 100
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 30,
             "height": 30
            }
           ]
          },
          {
           "name": "AddSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "AddSprite",
             "width": 30,
             "height": 30
            }
           ]
          },
          {
           "name": "MaskSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "MaskingSprite",
             "width": 100,
             "height": 100
            }
           ]
          }
         ]
        },
        {
         "name": "RwdItemWidget2",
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
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ItemBg",
             "width": 100,
             "height": 100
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            30,
            -35,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 24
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
             "width": 100,
             "height": 100
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 30,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "UpStarButton",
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
           "width": 160,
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
             "text": "Up star",
             "width": 140,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "LvContainer",
         "position": [
          0,
          80,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Needs level",
           "width": 160,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "LvLabel",
           "position": [
            100,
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
        }
       ]
      },
      {
       "name": "NumBgContainer",
       "position": [
        0,
        -50,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "PanelBg",
         "width": 400,
         "height": 360
        }
       ],
       "children": [
        {
         "name": "AttrContainer",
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
             "text": "Stat1",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
             "text": "Stat2",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
             "text": "Stat3",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
             "text": "Stat4",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
             "text": "Stat5",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
             "text": "Stat6",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
         "name": "StarContainer",
         "position": [
          0,
          150,
          0
         ],
         "children": [
          {
           "name": "FromStarSprite",
           "position": [
            -80,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 40,
             "height": 40
            }
           ]
          },
          {
           "name": "ToStarSprite",
           "position": [
            80,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 40,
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
     "name": "IntimacyContainer",
     "position": [
      300,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "UpContainer",
       "position": [
        0,
        250,
        0
       ],
       "children": [
        {
         "name": "LvLabel",
         "position": [
          -120,
          40,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Intimacy Lv.",
           "width": 140,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "Label",
           "position": [
            90,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "1",
             "width": 60,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "MinLabel",
         "position": [
          -120,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "From",
           "width": 140,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "Label",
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
         "name": "MaxLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "To",
           "width": 100,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "Label",
           "position": [
            80,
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
         "name": "NumButton",
         "position": [
          -110,
          -60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 110,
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
             "text": "Stats",
             "width": 90,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "TipButton",
         "position": [
          10,
          -60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 110,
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
             "text": "Rules",
             "width": 90,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "IntimacyButton",
         "position": [
          130,
          -60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 110,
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
             "text": "Inherit",
             "width": 90,
             "height": 30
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
        30,
        0
       ],
       "children": [
        {
         "name": "AttrValueSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "RadarBg",
           "width": 276,
           "height": 276
          }
         ],
         "children": [
          {
           "name": "AbilityTexture",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UITexture",
             "width": 276,
             "height": 276
            }
           ]
          }
         ]
        },
        {
         "name": "AttrTitleLabel1",
         "position": [
          0,
          156,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "HP",
           "width": 110,
           "height": 26
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            0,
            -26,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "0",
             "width": 80,
             "height": 26
            }
           ]
          },
          {
           "name": "LockOnButton",
           "position": [
            60,
            -26,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "LockOpen",
             "width": 44,
             "height": 44
            },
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
               "text": "Lock",
               "width": 24,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "LockOffButton",
           "position": [
            60,
            -26,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "LockClosed",
             "width": 44,
             "height": 44
            },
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
               "text": "Unlock",
               "width": 24,
               "height": 30
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "AttrTitleLabel2",
         "position": [
          -176,
          72,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Attack",
           "width": 110,
           "height": 26
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            0,
            -26,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "0",
             "width": 80,
             "height": 26
            }
           ]
          },
          {
           "name": "LockOnButton",
           "position": [
            60,
            -26,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "LockOpen",
             "width": 44,
             "height": 44
            },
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
               "text": "Lock",
               "width": 24,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "LockOffButton",
           "position": [
            60,
            -26,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "LockClosed",
             "width": 44,
             "height": 44
            },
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
               "text": "Unlock",
               "width": 24,
               "height": 30
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "AttrTitleLabel3",
         "position": [
          -176,
          -72,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Defense",
           "width": 110,
           "height": 26
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            0,
            -26,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "0",
             "width": 80,
             "height": 26
            }
           ]
          },
          {
           "name": "LockOnButton",
           "position": [
            60,
            -26,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "LockOpen",
             "width": 44,
             "height": 44
            },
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
               "text": "Lock",
               "width": 24,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "LockOffButton",
           "position": [
            60,
            -26,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "LockClosed",
             "width": 44,
             "height": 44
            },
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
               "text": "Unlock",
               "width": 24,
               "height": 30
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "AttrTitleLabel4",
         "position": [
          176,
          -72,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Sp. Attack",
           "width": 110,
           "height": 26
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            0,
            -26,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "0",
             "width": 80,
             "height": 26
            }
           ]
          },
          {
           "name": "LockOnButton",
           "position": [
            60,
            -26,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "LockOpen",
             "width": 44,
             "height": 44
            },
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
               "text": "Lock",
               "width": 24,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "LockOffButton",
           "position": [
            60,
            -26,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "LockClosed",
             "width": 44,
             "height": 44
            },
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
               "text": "Unlock",
               "width": 24,
               "height": 30
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "AttrTitleLabel5",
         "position": [
          176,
          72,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Sp. Defense",
           "width": 110,
           "height": 26
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            0,
            -26,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "0",
             "width": 80,
             "height": 26
            }
           ]
          },
          {
           "name": "LockOnButton",
           "position": [
            60,
            -26,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "LockOpen",
             "width": 44,
             "height": 44
            },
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
               "text": "Lock",
               "width": 24,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "LockOffButton",
           "position": [
            60,
            -26,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "LockClosed",
             "width": 44,
             "height": 44
            },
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
               "text": "Unlock",
               "width": 24,
               "height": 30
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "AttrTitleLabel6",
         "position": [
          0,
          -156,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Speed",
           "width": 110,
           "height": 26
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            0,
            -26,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "0",
             "width": 80,
             "height": 26
            }
           ]
          },
          {
           "name": "LockOnButton",
           "position": [
            60,
            -26,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "LockOpen",
             "width": 44,
             "height": 44
            },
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
               "text": "Lock",
               "width": 24,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "LockOffButton",
           "position": [
            60,
            -26,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "LockClosed",
             "width": 44,
             "height": 44
            },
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
               "text": "Unlock",
               "width": 24,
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
       "name": "DownContainer",
       "position": [
        0,
        -200,
        0
       ],
       "children": [
        {
         "name": "RwdItemWidget1",
         "position": [
          -150,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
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
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ItemBg",
             "width": 100,
             "height": 100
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            30,
            -35,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 24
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
             "width": 100,
             "height": 100
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 30,
             "height": 30
            }
           ]
          },
          {
           "name": "AddSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "AddSprite",
             "width": 30,
             "height": 30
            }
           ]
          },
          {
           "name": "MaskSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "MaskingSprite",
             "width": 100,
             "height": 100
            }
           ]
          }
         ]
        },
        {
         "name": "RwdItemWidget2",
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
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ItemBg",
             "width": 100,
             "height": 100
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            30,
            -35,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 24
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
             "width": 100,
             "height": 100
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 30,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "RwdItemWidget3",
         "position": [
          150,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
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
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ItemBg",
             "width": 100,
             "height": 100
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            30,
            -35,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 24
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
             "width": 100,
             "height": 100
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 30,
             "height": 30
            }
           ]
          },
          {
           "name": "AddSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "AddSprite",
             "width": 30,
             "height": 30
            }
           ]
          },
          {
           "name": "MaskSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "MaskingSprite",
             "width": 100,
             "height": 100
            }
           ]
          }
         ]
        },
        {
         "name": "WashButton",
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
           "width": 160,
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
             "text": "Wash",
             "width": 140,
             "height": 30
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "TipContainer",
       "position": [
        0,
        120,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "PanelBg",
         "width": 300,
         "height": 60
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
           "text": "Intimacy level up!",
           "width": 280,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "NumBgContainer",
       "position": [
        0,
        -50,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "PanelBg",
         "width": 400,
         "height": 360
        }
       ],
       "children": [
        {
         "name": "AttrContainer",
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
             "text": "Stat1",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
             "text": "Stat2",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
             "text": "Stat3",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
             "text": "Stat4",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
             "text": "Stat5",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
             "text": "Stat6",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
        }
       ]
      }
     ]
    },
    {
     "name": "TrainContainer",
     "position": [
      300,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "TopContainer",
       "position": [
        0,
        250,
        0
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
           "atlas": "CommonAtlas",
           "spriteName": "PanelBg",
           "width": 640,
           "height": 120
          }
         ]
        },
        {
         "name": "Button1",
         "position": [
          -250,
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
           "name": "BackSprite",
           "position": [
            30,
            30,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "TX_PJ1",
             "width": 40,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "Label",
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
          },
          {
           "name": "DownSprite",
           "position": [
            0,
            -50,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 80,
             "height": 24
            }
           ],
           "children": [
            {
             "name": "NumLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 80,
               "height": 24
              }
             ]
            }
           ]
          },
          {
           "name": "SelectSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "SelectFrame",
             "width": 90,
             "height": 90
            }
           ]
          }
         ]
        },
        {
         "name": "Button2",
         "position": [
          -150,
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
           "name": "BackSprite",
           "position": [
            30,
            30,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "TX_PJ1",
             "width": 40,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "Label",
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
          },
          {
           "name": "DownSprite",
           "position": [
            0,
            -50,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 80,
             "height": 24
            }
           ],
           "children": [
            {
             "name": "NumLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 80,
               "height": 24
              }
             ]
            }
           ]
          },
          {
           "name": "SelectSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "SelectFrame",
             "width": 90,
             "height": 90
            }
           ]
          }
         ]
        },
        {
         "name": "Button3",
         "position": [
          -50,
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
           "name": "BackSprite",
           "position": [
            30,
            30,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "TX_PJ1",
             "width": 40,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "Label",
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
          },
          {
           "name": "DownSprite",
           "position": [
            0,
            -50,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 80,
             "height": 24
            }
           ],
           "children": [
            {
             "name": "NumLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 80,
               "height": 24
              }
             ]
            }
           ]
          },
          {
           "name": "SelectSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "SelectFrame",
             "width": 90,
             "height": 90
            }
           ]
          }
         ]
        },
        {
         "name": "Button4",
         "position": [
          50,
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
           "name": "BackSprite",
           "position": [
            30,
            30,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "TX_PJ1",
             "width": 40,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "Label",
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
          },
          {
           "name": "DownSprite",
           "position": [
            0,
            -50,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 80,
             "height": 24
            }
           ],
           "children": [
            {
             "name": "NumLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 80,
               "height": 24
              }
             ]
            }
           ]
          },
          {
           "name": "SelectSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "SelectFrame",
             "width": 90,
             "height": 90
            }
           ]
          }
         ]
        },
        {
         "name": "Button5",
         "position": [
          150,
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
           "name": "BackSprite",
           "position": [
            30,
            30,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "TX_PJ1",
             "width": 40,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "Label",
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
          },
          {
           "name": "DownSprite",
           "position": [
            0,
            -50,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 80,
             "height": 24
            }
           ],
           "children": [
            {
             "name": "NumLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 80,
               "height": 24
              }
             ]
            }
           ]
          },
          {
           "name": "SelectSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "SelectFrame",
             "width": 90,
             "height": 90
            }
           ]
          }
         ]
        },
        {
         "name": "Button6",
         "position": [
          250,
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
           "name": "BackSprite",
           "position": [
            30,
            30,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "TX_PJ1",
             "width": 40,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "Label",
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
          },
          {
           "name": "DownSprite",
           "position": [
            0,
            -50,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 80,
             "height": 24
            }
           ],
           "children": [
            {
             "name": "NumLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 80,
               "height": 24
              }
             ]
            }
           ]
          },
          {
           "name": "SelectSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "SelectFrame",
             "width": 90,
             "height": 90
            }
           ]
          }
         ]
        },
        {
         "name": "NumButton",
         "position": [
          300,
          80,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 100,
           "height": 50
          },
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
             "text": "Stats",
             "width": 80,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "TipButton",
         "position": [
          -300,
          80,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 50,
           "height": 50
          },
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
             "width": 30,
             "height": 30
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "UpLvContainer",
       "position": [
        0,
        -100,
        0
       ],
       "children": [
        {
         "name": "BgSprite",
         "position": [
          0,
          100,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "PanelBg",
           "width": 400,
           "height": 60
          }
         ],
         "children": [
          {
           "name": "TitleLabel",
           "position": [
            -100,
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
           "name": "LvLabel",
           "position": [
            100,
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
        },
        {
         "name": "ExpBar",
         "position": [
          0,
          40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "BarBg",
           "width": 400,
           "height": 24
          },
          {
           "type": "UIProgressBar"
          }
         ],
         "children": [
          {
           "name": "ExpLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 160,
             "height": 24
            }
           ]
          },
          {
           "name": "TitleLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 10,
             "height": 10
            }
           ]
          }
         ]
        },
        {
         "name": "MaxLevelTipLabel",
         "position": [
          0,
          40,
          0
         ],
         "active": false,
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
         "name": "RwdItemWidget1",
         "position": [
          -240,
          -60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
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
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ItemBg",
             "width": 100,
             "height": 100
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            30,
            -35,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 24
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
             "width": 100,
             "height": 100
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 30,
             "height": 30
            }
           ]
          },
          {
           "name": "AddSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "AddSprite",
             "width": 30,
             "height": 30
            }
           ]
          },
          {
           "name": "MaskingSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "MaskingSprite",
             "width": 100,
             "height": 100
            }
           ]
          }
         ]
        },
        {
         "name": "RwdItemWidget2",
         "position": [
          -120,
          -60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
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
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ItemBg",
             "width": 100,
             "height": 100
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            30,
            -35,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 24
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
             "width": 100,
             "height": 100
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 30,
             "height": 30
            }
           ]
          },
          {
           "name": "AddSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "AddSprite",
             "width": 30,
             "height": 30
            }
           ]
          },
          {
           "name": "MaskingSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "MaskingSprite",
             "width": 100,
             "height": 100
            }
           ]
          }
         ]
        },
        {
         "name": "RwdItemWidget3",
         "position": [
          0,
          -60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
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
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ItemBg",
             "width": 100,
             "height": 100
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            30,
            -35,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 24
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
             "width": 100,
             "height": 100
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 30,
             "height": 30
            }
           ]
          },
          {
           "name": "AddSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "AddSprite",
             "width": 30,
             "height": 30
            }
           ]
          },
          {
           "name": "MaskingSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "MaskingSprite",
             "width": 100,
             "height": 100
            }
           ]
          }
         ]
        },
        {
         "name": "RwdItemWidget4",
         "position": [
          120,
          -60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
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
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ItemBg",
             "width": 100,
             "height": 100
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            30,
            -35,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 24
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
             "width": 100,
             "height": 100
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 30,
             "height": 30
            }
           ]
          },
          {
           "name": "AddSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "AddSprite",
             "width": 30,
             "height": 30
            }
           ]
          },
          {
           "name": "MaskingSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "MaskingSprite",
             "width": 100,
             "height": 100
            }
           ]
          }
         ]
        },
        {
         "name": "RwdItemWidget5",
         "position": [
          240,
          -60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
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
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ItemBg",
             "width": 100,
             "height": 100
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            30,
            -35,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 24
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
             "width": 100,
             "height": 100
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 30,
             "height": 30
            }
           ]
          },
          {
           "name": "AddSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "AddSprite",
             "width": 30,
             "height": 30
            }
           ]
          },
          {
           "name": "MaskingSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "MaskingSprite",
             "width": 100,
             "height": 100
            }
           ]
          }
         ]
        },
        {
         "name": "ConVerButton",
         "position": [
          -120,
          -180,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 160,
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
             "text": "Convert",
             "width": 140,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "TrainButton",
         "position": [
          120,
          -180,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 160,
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
             "text": "Train all",
             "width": 140,
             "height": 30
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "BreakContainer",
       "position": [
        0,
        -100,
        0
       ],
       "active": false,
       "children": [
        {
         "name": "StarSprite",
         "position": [
          0,
          100,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "",
           "width": 40,
           "height": 40
          }
         ]
        },
        {
         "name": "RwdItemWidget",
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
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ItemBg",
             "width": 100,
             "height": 100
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            30,
            -35,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 24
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
             "width": 100,
             "height": 100
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "",
             "width": 30,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "FromLabel",
         "position": [
          -120,
          60,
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
         "name": "ToLabel",
         "position": [
          120,
          60,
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
         "name": "BreakButton",
         "position": [
          0,
          -150,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 160,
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
             "text": "Break through",
             "width": 140,
             "height": 30
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "NumBgContainer",
       "position": [
        0,
        -50,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "PanelBg",
         "width": 400,
         "height": 360
        }
       ],
       "children": [
        {
         "name": "AttrContainer",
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
             "text": "Stat1",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
             "text": "Stat2",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
             "text": "Stat3",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
             "text": "Stat4",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
             "text": "Stat5",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
             "text": "Stat6",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
        }
       ]
      }
     ]
    },
    {
     "name": "RuneContainer",
     "position": [
      300,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "TopContainer",
       "position": [
        0,
        280,
        0
       ],
       "children": [
        {
         "name": "NumButton",
         "position": [
          220,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 50,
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
             "text": "Stats",
             "width": 80,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "TipButton",
         "position": [
          340,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 50,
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
             "text": "Rules",
             "width": 80,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "TipButton2",
         "position": [
          100,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 50,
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
             "text": "Change",
             "width": 80,
             "height": 30
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "NumBgContainer",
       "position": [
        0,
        -50,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 400,
         "height": 360,
         "atlas": "CommonAtlas",
         "spriteName": "PanelBg"
        }
       ],
       "children": [
        {
         "name": "AttrContainer",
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
            60,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Stat1",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
          },
          {
           "name": "AttrTitleLabel2",
           "position": [
            0,
            20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Stat2",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
          },
          {
           "name": "AttrTitleLabel3",
           "position": [
            0,
            -20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Stat3",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
          },
          {
           "name": "AttrTitleLabel4",
           "position": [
            0,
            -60,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Stat4",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
          },
          {
           "name": "AttrTitleLabel5",
           "position": [
            0,
            -100,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Stat5",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
          },
          {
           "name": "AttrTitleLabel6",
           "position": [
            0,
            -140,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Stat6",
             "width": 120,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "FromLabel",
             "position": [
              -100,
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
            },
            {
             "name": "ToLabel",
             "position": [
              40,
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
            },
            {
             "name": "AddLabel",
             "position": [
              120,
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
        }
       ]
      },
      {
       "name": "EquipContainer",
       "position": [
        -350,
        0,
        0
       ],
       "children": [
        {
         "name": "RuneButton1",
         "position": [
          -150,
          120,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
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
           "name": "RuneSprite",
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
             "atlas": "RuneAtlas"
            }
           ],
           "children": [
            {
             "name": "NewSprite",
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
               "atlas": "RuneAtlas",
               "spriteName": ""
              }
             ]
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            20,
            -30,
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
          }
         ]
        },
        {
         "name": "RuneButton2",
         "position": [
          0,
          120,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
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
           "name": "RuneSprite",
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
             "atlas": "RuneAtlas"
            }
           ],
           "children": [
            {
             "name": "NewSprite",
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
               "atlas": "RuneAtlas",
               "spriteName": ""
              }
             ]
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            20,
            -30,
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
          }
         ]
        },
        {
         "name": "RuneButton3",
         "position": [
          150,
          120,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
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
           "name": "RuneSprite",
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
             "atlas": "RuneAtlas"
            }
           ],
           "children": [
            {
             "name": "NewSprite",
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
               "atlas": "RuneAtlas",
               "spriteName": ""
              }
             ]
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            20,
            -30,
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
          }
         ]
        },
        {
         "name": "RuneButton4",
         "position": [
          -150,
          -30,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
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
           "name": "RuneSprite",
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
             "atlas": "RuneAtlas"
            }
           ],
           "children": [
            {
             "name": "NewSprite",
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
               "atlas": "RuneAtlas",
               "spriteName": ""
              }
             ]
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            20,
            -30,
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
          }
         ]
        },
        {
         "name": "RuneButton5",
         "position": [
          0,
          -30,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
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
           "name": "RuneSprite",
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
             "atlas": "RuneAtlas"
            }
           ],
           "children": [
            {
             "name": "NewSprite",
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
               "atlas": "RuneAtlas",
               "spriteName": ""
              }
             ]
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            20,
            -30,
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
          }
         ]
        },
        {
         "name": "RuneButton6",
         "position": [
          150,
          -30,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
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
           "name": "RuneSprite",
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
             "atlas": "RuneAtlas"
            }
           ],
           "children": [
            {
             "name": "NewSprite",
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
               "atlas": "RuneAtlas",
               "spriteName": ""
              }
             ]
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            20,
            -30,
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
          }
         ]
        },
        {
         "name": "SuitAddLabel1",
         "position": [
          0,
          -190,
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
         "name": "SuitAddLabel2",
         "position": [
          0,
          -220,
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
         "name": "SuitAddLabel3",
         "position": [
          0,
          -250,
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
         "name": "ChangeButton",
         "position": [
          150,
          -300,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 50,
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
             "text": "Change",
             "width": 80,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "SuitInfoContainer",
         "position": [
          0,
          -220,
          0
         ],
         "children": [
          {
           "name": "TitleSprite",
           "position": [
            0,
            40,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 200,
             "height": 30,
             "atlas": "CommonAtlas",
             "spriteName": "PanelBg"
            }
           ]
          },
          {
           "name": "SuitAddLabel1",
           "position": [
            60,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 260,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "NewLabel",
             "position": [
              -140,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 260,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "SuitAddLabel2",
           "position": [
            60,
            -30,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 260,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "NewLabel",
             "position": [
              -140,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 260,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "SuitAddLabel3",
           "position": [
            60,
            -60,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 260,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "NewLabel",
             "position": [
              -140,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 260,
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
       "name": "BagContainer",
       "position": [
        200,
        0,
        0
       ],
       "children": [
        {
         "name": "NumberContainer",
         "position": [
          0,
          220,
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
             "width": 120,
             "height": 30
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
           "depth": 2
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
            0,
            0
           ],
           "children": [
            {
             "name": "RuneWidget1",
             "position": [
              0,
              95,
              0
             ],
             "children": [
              {
               "name": "RuneButton",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 180,
                 "height": 50,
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
                 "name": "RuneLabel",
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
                },
                {
                 "name": "NewSprite",
                 "position": [
                  80,
                  20,
                  0
                 ],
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
             "name": "RuneWidget2",
             "position": [
              0,
              40,
              0
             ],
             "children": [
              {
               "name": "RuneButton",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 180,
                 "height": 50,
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
                 "name": "RuneLabel",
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
                },
                {
                 "name": "NewSprite",
                 "position": [
                  80,
                  20,
                  0
                 ],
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
             "name": "RuneWidget3",
             "position": [
              0,
              -15,
              0
             ],
             "children": [
              {
               "name": "RuneButton",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 180,
                 "height": 50,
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
                 "name": "RuneLabel",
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
                },
                {
                 "name": "NewSprite",
                 "position": [
                  80,
                  20,
                  0
                 ],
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
             "name": "RuneWidget4",
             "position": [
              0,
              -70,
              0
             ],
             "children": [
              {
               "name": "RuneButton",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 180,
                 "height": 50,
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
                 "name": "RuneLabel",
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
                },
                {
                 "name": "NewSprite",
                 "position": [
                  80,
                  20,
                  0
                 ],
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
             "name": "RuneWidget5",
             "position": [
              0,
              -125,
              0
             ],
             "children": [
              {
               "name": "RuneButton",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 180,
                 "height": 50,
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
                 "name": "RuneLabel",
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
                },
                {
                 "name": "NewSprite",
                 "position": [
                  80,
                  20,
                  0
                 ],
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
             "name": "RuneWidget6",
             "position": [
              0,
              -180,
              0
             ],
             "children": [
              {
               "name": "RuneButton",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 180,
                 "height": 50,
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
                 "name": "RuneLabel",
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
                },
                {
                 "name": "NewSprite",
                 "position": [
                  80,
                  20,
                  0
                 ],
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
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "RuneContainer",
       "position": [
        200,
        0,
        0
       ],
       "active": false,
       "children": [
        {
         "name": "RuneContainer",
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
             "depth": 2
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
              -150,
              150,
              0
             ],
             "components": [
              {
               "type": "UIGrid",
               "arrangement": "Horizontal",
               "maxPerLine": 4,
               "cellWidth": 100,
               "cellHeight": 100
              }
             ]
            },
            {
             "name": "RuneWidget",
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
              },
              {
               "type": "UICollider"
              },
              {
               "type": "UIButton"
              }
             ],
             "children": [
              {
               "name": "RuneSprite",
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
                 "atlas": "RuneAtlas"
                }
               ],
               "children": [
                {
                 "name": "NewSprite",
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
                   "atlas": "RuneAtlas",
                   "spriteName": ""
                  }
                 ]
                }
               ]
              },
              {
               "name": "LvLabel",
               "position": [
                20,
                -30,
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
               "name": "NewSprite",
               "position": [
                35,
                35,
                0
               ],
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
              },
              {
               "name": "StarSprite",
               "position": [
                0,
                -36,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 60,
                 "height": 16,
                 "atlas": "RuneAtlas",
                 "spriteName": ""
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
         "name": "SuitNumberLabel",
         "position": [
          0,
          -220,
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
         "name": "SuitAddLabel",
         "position": [
          0,
          -250,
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
         "name": "CloseButton",
         "position": [
          180,
          220,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 50,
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
             "text": "Back",
             "width": 60,
             "height": 30
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "EquipRuneHandleContainer",
       "position": [
        0,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 300,
         "height": 200,
         "atlas": "CommonAtlas",
         "spriteName": "PanelBg"
        }
       ],
       "children": [
        {
         "name": "RuneButton",
         "position": [
          -228,
          120,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "PanelBg"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RuneSprite",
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
             "atlas": "RuneAtlas",
             "spriteName": ""
            }
           ],
           "children": [
            {
             "name": "NewSprite",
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
               "atlas": "RuneAtlas",
               "spriteName": ""
              }
             ]
            }
           ]
          },
          {
           "name": "StarSprite",
           "position": [
            0,
            -40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 16,
             "atlas": "RuneAtlas",
             "spriteName": ""
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            30,
            30,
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
           "name": "LockSprite",
           "position": [
            -36,
            36,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24,
             "atlas": "RuneAtlas",
             "spriteName": ""
            }
           ],
           "active": false
          },
          {
           "name": "DiscardSprite",
           "position": [
            36,
            36,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24,
             "atlas": "RuneAtlas",
             "spriteName": ""
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          -40,
          150,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 260,
           "height": 30
          }
         ]
        },
        {
         "name": "MainStatsLabel",
         "position": [
          -40,
          110,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 260,
           "height": 30
          }
         ]
        },
        {
         "name": "PrefixStatsLabel",
         "position": [
          -40,
          80,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 260,
           "height": 30
          }
         ],
         "active": false
        },
        {
         "name": "SubStatsContainer",
         "position": [
          -40,
          40,
          0
         ],
         "children": [
          {
           "name": "SubStatsLabel1",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 260,
             "height": 30
            }
           ],
           "active": false
          },
          {
           "name": "SubStatsLabel2",
           "position": [
            0,
            -30,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 260,
             "height": 30
            }
           ],
           "active": false
          },
          {
           "name": "SubStatsLabel3",
           "position": [
            0,
            -60,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 260,
             "height": 30
            }
           ],
           "active": false
          },
          {
           "name": "SubStatsLabel4",
           "position": [
            0,
            -90,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 260,
             "height": 30
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "LockButton",
         "position": [
          -228,
          -150,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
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
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Lock",
             "width": 80,
             "height": 30
            }
           ]
          },
          {
           "name": "NewSprite",
           "position": [
            36,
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
             "spriteName": "ButtonYellow"
            }
           ]
          }
         ]
        },
        {
         "name": "DiscardButton",
         "position": [
          -108,
          -150,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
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
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Discard",
             "width": 80,
             "height": 30
            }
           ]
          },
          {
           "name": "NewSprite",
           "position": [
            36,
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
             "spriteName": "ButtonYellow"
            }
           ]
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          0,
          50,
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
         "name": "UnEquipButton",
         "position": [
          0,
          -50,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 50,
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
             "text": "TakeOff",
             "width": 80,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "CloseButton",
         "position": [
          130,
          80,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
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
             "text": "X",
             "width": 20,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "ReinforceButton",
         "position": [
          0,
          20,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 50,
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
             "text": "Reinforce",
             "width": 80,
             "height": 30
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "BagRuneHandleContainer",
       "position": [
        0,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 600,
         "height": 420,
         "atlas": "CommonAtlas",
         "spriteName": "PanelBg"
        }
       ],
       "children": [
        {
         "name": "RuneButton",
         "position": [
          -228,
          120,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "CommonAtlas",
           "spriteName": "PanelBg"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "RuneSprite",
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
             "atlas": "RuneAtlas",
             "spriteName": ""
            }
           ],
           "children": [
            {
             "name": "NewSprite",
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
               "atlas": "RuneAtlas",
               "spriteName": ""
              }
             ]
            }
           ]
          },
          {
           "name": "StarSprite",
           "position": [
            0,
            -40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 16,
             "atlas": "RuneAtlas",
             "spriteName": ""
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            30,
            30,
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
           "name": "LockSprite",
           "position": [
            -36,
            36,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24,
             "atlas": "RuneAtlas",
             "spriteName": ""
            }
           ],
           "active": false
          },
          {
           "name": "DiscardSprite",
           "position": [
            36,
            36,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 24,
             "height": 24,
             "atlas": "RuneAtlas",
             "spriteName": ""
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "NameLabel",
         "position": [
          -40,
          150,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 260,
           "height": 30
          }
         ]
        },
        {
         "name": "MainStatsLabel",
         "position": [
          -40,
          110,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 260,
           "height": 30
          }
         ]
        },
        {
         "name": "PrefixStatsLabel",
         "position": [
          -40,
          80,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 260,
           "height": 30
          }
         ],
         "active": false
        },
        {
         "name": "SubStatsContainer",
         "position": [
          -40,
          40,
          0
         ],
         "children": [
          {
           "name": "SubStatsLabel1",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 260,
             "height": 30
            }
           ],
           "active": false
          },
          {
           "name": "SubStatsLabel2",
           "position": [
            0,
            -30,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 260,
             "height": 30
            }
           ],
           "active": false
          },
          {
           "name": "SubStatsLabel3",
           "position": [
            0,
            -60,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 260,
             "height": 30
            }
           ],
           "active": false
          },
          {
           "name": "SubStatsLabel4",
           "position": [
            0,
            -90,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 260,
             "height": 30
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "LockButton",
         "position": [
          -228,
          -150,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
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
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Lock",
             "width": 80,
             "height": 30
            }
           ]
          },
          {
           "name": "NewSprite",
           "position": [
            36,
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
             "spriteName": "ButtonYellow"
            }
           ]
          }
         ]
        },
        {
         "name": "DiscardButton",
         "position": [
          -108,
          -150,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 100,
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
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Discard",
             "width": 80,
             "height": 30
            }
           ]
          },
          {
           "name": "NewSprite",
           "position": [
            36,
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
             "spriteName": "ButtonYellow"
            }
           ]
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          -150,
          150,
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
         "name": "EquipButton",
         "position": [
          228,
          -95,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 140,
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
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Equip",
             "width": 80,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "ReinforceButton",
         "position": [
          228,
          -95,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 140,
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
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Reinforce",
             "width": 120,
             "height": 30
            }
           ]
          }
         ],
         "active": false
        },
        {
         "name": "ConverButton",
         "position": [
          228,
          82,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 140,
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
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Convert",
             "width": 120,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "SaleButton",
         "position": [
          228,
          170,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 140,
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
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Sell",
             "width": 120,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "CloseButton",
         "position": [
          280,
          190,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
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
             "text": "X",
             "width": 20,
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
   "name": "ComputerPanel",
   "children": [
    {
     "name": "PetContainer"
    }
   ]
  }
 ]
}
