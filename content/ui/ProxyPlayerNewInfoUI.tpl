{
 "name": "ProxyPlayerNewInfoUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 0
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "components": [],
   "children": [
    {
     "name": "BlurButton",
     "components": [
      {
       "type": "UIWidget",
       "width": 1920,
       "height": 1080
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
       "width": 1100,
       "height": 640
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      520,
      290,
      0
     ],
     "components": [
      {
       "type": "UISprite",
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
       "components": [
        {
         "type": "UILabel",
         "text": "X",
         "width": 200,
         "height": 40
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
    -300,
    0,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "PetTeamContainer",
     "components": [],
     "children": [
      {
       "name": "PetItem1",
       "position": [
        -420,
        -380,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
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
         "name": "BgSprite",
         "position": [
          290,
          -190,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        },
        {
         "name": "PetSprite",
         "position": [
          327,
          -137,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          364,
          -84,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          401,
          -31,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          438,
          22,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "PetItem2",
       "position": [
        -320,
        -380,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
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
         "name": "BgSprite",
         "position": [
          290,
          -190,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        },
        {
         "name": "PetSprite",
         "position": [
          327,
          -137,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          364,
          -84,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          401,
          -31,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          438,
          22,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "PetItem3",
       "position": [
        -220,
        -380,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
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
         "name": "BgSprite",
         "position": [
          290,
          -190,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        },
        {
         "name": "PetSprite",
         "position": [
          327,
          -137,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          364,
          -84,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          401,
          -31,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          438,
          22,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "PetItem4",
       "position": [
        -120,
        -380,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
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
         "name": "BgSprite",
         "position": [
          290,
          -190,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        },
        {
         "name": "PetSprite",
         "position": [
          327,
          -137,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          364,
          -84,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          401,
          -31,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          438,
          22,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "PetItem5",
       "position": [
        -20,
        -380,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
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
         "name": "BgSprite",
         "position": [
          290,
          -190,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        },
        {
         "name": "PetSprite",
         "position": [
          327,
          -137,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          364,
          -84,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          401,
          -31,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          438,
          22,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "PetItem6",
       "position": [
        80,
        -380,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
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
         "name": "BgSprite",
         "position": [
          290,
          -190,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        },
        {
         "name": "PetSprite",
         "position": [
          327,
          -137,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          364,
          -84,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          401,
          -31,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          438,
          22,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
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
   "name": "RightContainer",
   "position": [
    200,
    0,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "TopContainer",
     "position": [
      0,
      80,
      0
     ],
     "components": [],
     "children": [
      {
       "name": "NameLabel",
       "position": [
        0,
        160,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 300,
         "height": 40
        }
       ]
      },
      {
       "name": "LvTitleLabel",
       "position": [
        -100,
        110,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Lv.",
         "width": 80,
         "height": 40
        }
       ],
       "children": [
        {
         "name": "LvLabel",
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
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "IDContainer",
       "position": [
        0,
        60,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "ValueLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 240,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "ConsortiaContainer",
       "position": [
        0,
        10,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "ValueLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 240,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "MaxLvTitleLabel",
       "position": [
        -100,
        -40,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Max Lv.",
         "width": 120,
         "height": 40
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
           "width": 80,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "PetMaxLvTitleLabel",
       "position": [
        -100,
        -90,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Pet max Lv.",
         "width": 160,
         "height": 40
        }
       ],
       "children": [
        {
         "name": "PetMaxLabel",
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
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "PlayerTitleWidget",
       "position": [
        150,
        160,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "WearTitleSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 40
          }
         ]
        },
        {
         "name": "UnWearTitleLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "No title",
           "width": 120,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "ExpProgressBar",
       "position": [
        0,
        -140,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 200,
           "height": 40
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
      -160,
      0
     ],
     "components": [],
     "children": [
      {
       "name": "DescLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 500,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "ButtonContainer",
     "position": [
      0,
      -250,
      0
     ],
     "components": [],
     "children": [
      {
       "name": "AddFriendButton",
       "position": [
        -270,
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
         "components": [
          {
           "type": "UILabel",
           "text": "Add friend",
           "width": 200,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "AddBlackListButton",
       "position": [
        -90,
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
         "components": [
          {
           "type": "UILabel",
           "text": "Block",
           "width": 200,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "FightButton",
       "position": [
        90,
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
         "components": [
          {
           "type": "UILabel",
           "text": "Duel",
           "width": 200,
           "height": 40
          }
         ]
        }
       ]
      },
      {
       "name": "PrivateChatButton",
       "position": [
        270,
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
         "components": [
          {
           "type": "UILabel",
           "text": "Chat",
           "width": 200,
           "height": 40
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