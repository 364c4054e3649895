{
 "name": "ArenaNewUI",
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
    0,
    0,
    0
   ],
   "children": [
    {
     "name": "TopWidget",
     "position": [
      -480,
      250,
      0
     ],
     "children": [
      {
       "name": "MainWidget",
       "position": [
        -200,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 180,
         "height": 200,
         "depth": 3
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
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
           "depth": 4,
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
            -100,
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
           "name": "StarsSprite3",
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
           "name": "StarsSprite4",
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
           "name": "StarsSprite5",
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
          }
         ]
        }
       ]
      },
      {
       "name": "CurrentRankTitleLabel",
       "position": [
        60,
        80,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "depth": 5,
         "text": "Place"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Title",
         "position": [
          0,
          0,
          0
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            140,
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
      },
      {
       "name": "IntegralResultsContainer",
       "position": [
        60,
        30,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 300,
         "height": 40,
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
         "name": "TitleLabel",
         "position": [
          -60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "depth": 5,
           "text": "Arena points"
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            140,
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
      },
      {
       "name": "ChallengesNumberContainer",
       "position": [
        60,
        -20,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 300,
         "height": 40,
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
         "name": "TitleLabel",
         "position": [
          -60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "depth": 5,
           "text": "Invitations"
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "position": [
            140,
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
      },
      {
       "name": "NumberButton",
       "position": [
        300,
        -20,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 50,
         "height": 50,
         "depth": 5,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonPlus"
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
       "name": "InstructionsButton",
       "position": [
        300,
        80,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 50,
         "height": 50,
         "depth": 5,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonHelp"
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
       "name": "ValueSprite",
       "position": [
        60,
        -80,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 300,
         "height": 40,
         "depth": 4,
         "atlas": "CommonAtlas",
         "spriteName": "FightPowerBar"
        }
       ],
       "children": [
        {
         "name": "AttackFightPowerLabel",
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
           "depth": 5,
           "text": ""
          }
         ]
        },
        {
         "name": "GradeBoxButton",
         "position": [
          -200,
          -60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 50,
           "depth": 5,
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
             "depth": 7,
             "text": "Grade boxes"
            }
           ]
          }
         ]
        },
        {
         "name": "SeasonRewardButton",
         "position": [
          -60,
          -60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 50,
           "depth": 5,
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
             "depth": 7,
             "text": "Season"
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
      -480,
      -150,
      0
     ],
     "children": [
      {
       "name": "TabContainer",
       "position": [
        -250,
        120,
        0
       ],
       "children": [
        {
         "name": "TabButton1",
         "position": [
          -60,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 50,
           "depth": 5,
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
             "depth": 7,
             "text": "Attack"
            }
           ]
          },
          {
           "name": "SelectSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 50,
             "depth": 6,
             "atlas": "CommonAtlas",
             "spriteName": "TabSelect"
            }
           ]
          }
         ]
        },
        {
         "name": "TabButton2",
         "position": [
          70,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 50,
           "depth": 5,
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
             "depth": 7,
             "text": "Defence"
            }
           ]
          },
          {
           "name": "SelectSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 50,
             "depth": 6,
             "atlas": "CommonAtlas",
             "spriteName": "TabSelect"
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "RuleButton",
       "position": [
        40,
        120,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 50,
         "height": 50,
         "depth": 5,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonHelp"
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
       "name": "SortButton",
       "position": [
        120,
        120,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 50,
         "depth": 5,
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
           "width": 80,
           "height": 30,
           "depth": 7,
           "text": "Sort"
          }
         ]
        }
       ]
      },
      {
       "name": "SortContainer",
       "position": [
        120,
        40,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 120,
         "height": 180,
         "depth": 8,
         "atlas": "CommonAtlas",
         "spriteName": "TipBg"
        }
       ],
       "children": [
        {
         "name": "SortButton1",
         "position": [
          0,
          60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 50,
           "depth": 9,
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
             "width": 90,
             "height": 30,
             "depth": 11,
             "text": "Team"
            }
           ]
          }
         ]
        },
        {
         "name": "SortButton2",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 50,
           "depth": 9,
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
             "width": 90,
             "height": 30,
             "depth": 11,
             "text": "Level"
            }
           ]
          }
         ]
        },
        {
         "name": "SortButton3",
         "position": [
          0,
          -60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 50,
           "depth": 9,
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
             "width": 90,
             "height": 30,
             "depth": 11,
             "text": "Star"
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "AttackDefentContainer",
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
          0,
          0
         ],
         "children": [
          {
           "name": "PetButton1",
           "position": [
            -275,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100,
             "depth": 3,
             "atlas": "UI2Atlas",
             "spriteName": "JLJM_Icon_Bg2"
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIButton"
            }
           ],
           "children": [
            {
             "name": "PetButton",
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
               "depth": 4,
               "atlas": "CommonAtlas",
               "spriteName": ""
              }
             ]
            }
           ]
          },
          {
           "name": "PetButton2",
           "position": [
            -165,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100,
             "depth": 3,
             "atlas": "UI2Atlas",
             "spriteName": "JLJM_Icon_Bg2"
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIButton"
            }
           ],
           "children": [
            {
             "name": "PetButton",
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
               "depth": 4,
               "atlas": "CommonAtlas",
               "spriteName": ""
              }
             ]
            }
           ]
          },
          {
           "name": "PetButton3",
           "position": [
            -55,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100,
             "depth": 3,
             "atlas": "UI2Atlas",
             "spriteName": "JLJM_Icon_Bg2"
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIButton"
            }
           ],
           "children": [
            {
             "name": "PetButton",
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
               "depth": 4,
               "atlas": "CommonAtlas",
               "spriteName": ""
              }
             ]
            }
           ]
          },
          {
           "name": "PetButton4",
           "position": [
            55,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100,
             "depth": 3,
             "atlas": "UI2Atlas",
             "spriteName": "JLJM_Icon_Bg2"
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIButton"
            }
           ],
           "children": [
            {
             "name": "PetButton",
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
               "depth": 4,
               "atlas": "CommonAtlas",
               "spriteName": ""
              }
             ]
            }
           ]
          },
          {
           "name": "PetButton5",
           "position": [
            165,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100,
             "depth": 3,
             "atlas": "UI2Atlas",
             "spriteName": "JLJM_Icon_Bg2"
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIButton"
            }
           ],
           "children": [
            {
             "name": "PetButton",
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
               "depth": 4,
               "atlas": "CommonAtlas",
               "spriteName": ""
              }
             ]
            }
           ]
          },
          {
           "name": "PetButton6",
           "position": [
            275,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100,
             "depth": 3,
             "atlas": "UI2Atlas",
             "spriteName": "JLJM_Icon_Bg2"
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIButton"
            }
           ],
           "children": [
            {
             "name": "PetButton",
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
               "depth": 4,
               "atlas": "CommonAtlas",
               "spriteName": ""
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
     "name": "FuncContainer",
     "position": [
      -480,
      -380,
      0
     ],
     "children": [
      {
       "name": "ChangePetTeamButton",
       "position": [
        -330,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 150,
         "height": 60,
         "depth": 5,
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
           "width": 130,
           "height": 30,
           "depth": 7,
           "text": "Team"
          }
         ]
        }
       ]
      },
      {
       "name": "WorldRankButton",
       "position": [
        -160,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 150,
         "height": 60,
         "depth": 5,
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
           "width": 130,
           "height": 30,
           "depth": 7,
           "text": "Ranking"
          }
         ]
        }
       ]
      },
      {
       "name": "BattleReportButton",
       "position": [
        10,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 150,
         "height": 60,
         "depth": 5,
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
           "width": 130,
           "height": 30,
           "depth": 7,
           "text": "Reports"
          }
         ]
        }
       ]
      },
      {
       "name": "ArenaStoreButton",
       "position": [
        180,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 150,
         "height": 60,
         "depth": 5,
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
           "width": 130,
           "height": 30,
           "depth": 7,
           "text": "Store"
          }
         ]
        }
       ]
      },
      {
       "name": "WeeklyRewardButton",
       "position": [
        350,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 150,
         "height": 60,
         "depth": 5,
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
           "width": 130,
           "height": 30,
           "depth": 7,
           "text": "Weekly"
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
    420,
    0,
    0
   ],
   "children": [
    {
     "name": "FightContainer",
     "position": [
      0,
      60,
      0
     ],
     "children": [
      {
       "name": "FightScrollView",
       "position": [
        -12,
        155,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "depth": 61,
         "clipping": "SoftClip",
         "clipCenter": [
          0,
          0
         ],
         "clipSize": [
          600,
          620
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
          200,
          0
         ],
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Vertical",
           "cellHeight": 160,
           "cellWidth": 600,
           "sorting": "None"
          }
         ]
        },
        {
         "name": "PlayerWidget",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 560,
           "height": 150,
           "depth": 62
          }
         ],
         "children": [
          {
           "name": "LevelLabel",
           "position": [
            -200,
            50,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 30,
             "depth": 64,
             "text": ""
            }
           ]
          },
          {
           "name": "HeadBgSprite",
           "position": [
            -200,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100,
             "depth": 63,
             "atlas": "CommonAtlas",
             "spriteName": "HeadBg"
            }
           ],
           "children": [
            {
             "name": "HeadSprite",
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
               "depth": 64,
               "atlas": "CommonAtlas",
               "spriteName": "HeadIcon_1"
              }
             ]
            },
            {
             "name": "ExpandButton",
             "position": [
              40,
              -40,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 40,
               "depth": 65,
               "atlas": "CommonAtlas",
               "spriteName": "ButtonPlus"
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
           "name": "NameLabel",
           "position": [
            -40,
            40,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 200,
             "height": 30,
             "depth": 64,
             "text": ""
            }
           ]
          },
          {
           "name": "ArenaPointSprite",
           "position": [
            -40,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 50,
             "height": 50,
             "depth": 63,
             "atlas": "Pvp3Atals",
             "spriteName": "DSLS_01"
            }
           ],
           "children": [
            {
             "name": "ValueLabel",
             "position": [
              80,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 100,
               "height": 30,
               "depth": 64,
               "text": ""
              }
             ]
            }
           ]
          },
          {
           "name": "FightPowerSprite",
           "position": [
            -40,
            -40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 63,
             "atlas": "CommonAtlas",
             "spriteName": "FightPowerIcon"
            }
           ],
           "children": [
            {
             "name": "ValueLabel",
             "position": [
              80,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 100,
               "height": 30,
               "depth": 64,
               "text": ""
              }
             ]
            }
           ]
          },
          {
           "name": "BattleState",
           "position": [
            200,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 60,
             "depth": 64,
             "atlas": "CommonAtlas",
             "spriteName": "ArenaBeaten"
            }
           ]
          },
          {
           "name": "FightButton",
           "position": [
            200,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 140,
             "height": 60,
             "depth": 64,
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
               "depth": 66,
               "text": "Fight"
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
     "name": "ChangeFightWidget",
     "position": [
      0,
      -360,
      0
     ],
     "children": [
      {
       "name": "LeftTimeLabel",
       "position": [
        -150,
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
      },
      {
       "name": "ChangePlayerButton",
       "position": [
        100,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 60,
         "depth": 5,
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
           "depth": 7,
           "text": "New rivals"
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "ProxyPlayerPetContainer",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 420,
       "height": 300,
       "depth": 80,
       "atlas": "CommonAtlas",
       "spriteName": "TipBg"
      }
     ],
     "children": [
      {
       "name": "PetContainer",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "PetButton1",
         "position": [
          -120,
          60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
           "depth": 83,
           "atlas": "UI2Atlas",
           "spriteName": "JLJM_Icon_Bg2"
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
         "name": "PetButton2",
         "position": [
          0,
          60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
           "depth": 83,
           "atlas": "UI2Atlas",
           "spriteName": "JLJM_Icon_Bg2"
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
         "name": "PetButton3",
         "position": [
          120,
          60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
           "depth": 83,
           "atlas": "UI2Atlas",
           "spriteName": "JLJM_Icon_Bg2"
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
         "name": "PetButton4",
         "position": [
          -120,
          -60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
           "depth": 83,
           "atlas": "UI2Atlas",
           "spriteName": "JLJM_Icon_Bg2"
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
         "name": "PetButton5",
         "position": [
          0,
          -60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
           "depth": 83,
           "atlas": "UI2Atlas",
           "spriteName": "JLJM_Icon_Bg2"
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
         "name": "PetButton6",
         "position": [
          120,
          -60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
           "depth": 83,
           "atlas": "UI2Atlas",
           "spriteName": "JLJM_Icon_Bg2"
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
       "name": "CloseButton",
       "position": [
        190,
        130,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 50,
         "height": 50,
         "depth": 82,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonClose"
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
       "name": "CloseButton2",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UIWidget",
         "width": 1920,
         "height": 1080,
         "depth": 79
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
