{
 "name": "PvpLeagueUI",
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
   "name": "TabContainer",
   "position": [
    -840,
    330,
    0
   ],
   "children": [
    {
     "name": "TabButton",
     "children": [
      {
       "name": "Button1",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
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
           "width": 120,
           "height": 30,
           "depth": 5,
           "text": "League"
          }
         ]
        }
       ]
      },
      {
       "name": "Button2",
       "position": [
        0,
        -80,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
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
           "width": 120,
           "height": 30,
           "depth": 5,
           "text": "Ranking"
          }
         ]
        }
       ]
      },
      {
       "name": "Button3",
       "position": [
        0,
        -160,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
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
           "width": 120,
           "height": 30,
           "depth": 5,
           "text": "Store"
          }
         ]
        }
       ]
      },
      {
       "name": "Button4",
       "position": [
        0,
        -240,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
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
           "width": 120,
           "height": 30,
           "depth": 5,
           "text": "Formation"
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
   "name": "MiddleContainer",
   "position": [
    0,
    100,
    0
   ],
   "children": [
    {
     "name": "InstructionsButton",
     "position": [
      300,
      300,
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
     "name": "MatchValue",
     "position": [
      0,
      -120,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 200,
       "height": 40,
       "depth": 5,
       "text": ""
      }
     ]
    },
    {
     "name": "DayTimeContainer",
     "position": [
      0,
      300,
      0
     ],
     "children": [
      {
       "name": "DayTime1Label",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 300,
         "height": 40,
         "depth": 5,
         "text": ""
        }
       ]
      }
     ]
    },
    {
     "name": "SeasonTimeContainer",
     "position": [
      0,
      250,
      0
     ],
     "children": [
      {
       "name": "SeasonTimeLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 400,
         "height": 40,
         "depth": 5,
         "text": ""
        }
       ]
      }
     ]
    },
    {
     "name": "PvpLeagueGradeContainer",
     "position": [
      0,
      120,
      0
     ],
     "components": [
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
    }
   ]
  },
  {
   "name": "RightContainer",
   "position": [
    700,
    100,
    0
   ],
   "children": [
    {
     "name": "GradeBoxButton",
     "position": [
      0,
      100,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 200,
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
         "width": 180,
         "height": 30,
         "depth": 5,
         "text": "Grade boxes"
        }
       ]
      }
     ]
    },
    {
     "name": "SeasonRewardButton",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 200,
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
         "width": 180,
         "height": 30,
         "depth": 5,
         "text": "Season rewards"
        }
       ]
      }
     ]
    },
    {
     "name": "RankRewardButton",
     "position": [
      0,
      -100,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 200,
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
         "width": 180,
         "height": 30,
         "depth": 5,
         "text": "Rank rewards"
        }
       ]
      }
     ]
    },
    {
     "name": "RuleButton",
     "position": [
      0,
      -200,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 200,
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
         "width": 180,
         "height": 30,
         "depth": 5,
         "text": "Rules"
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
    -350,
    0
   ],
   "children": [
    {
     "name": "MatchButton",
     "position": [
      700,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 200,
       "height": 80,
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
         "width": 180,
         "height": 30,
         "depth": 5,
         "text": "Start"
        }
       ]
      }
     ]
    },
    {
     "name": "BGSprite",
     "position": [
      0,
      120,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 900,
       "height": 80,
       "depth": 1
      }
     ],
     "children": [
      {
       "name": "CrossRankSprite",
       "position": [
        -300,
        0,
        0
       ],
       "children": [
        {
         "name": "CrossRankLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 200,
           "height": 40,
           "depth": 5,
           "text": "Not ranked"
          }
         ]
        }
       ]
      },
      {
       "name": "LocalRankSprite",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "LocalRankLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 200,
           "height": 40,
           "depth": 5,
           "text": ""
          }
         ]
        }
       ]
      },
      {
       "name": "NumberSprite",
       "position": [
        300,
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
           "width": 200,
           "height": 40,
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
     "name": "PetItem",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "Grid",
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
           "depth": 2,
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
             "depth": 3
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
           "depth": 2,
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
             "depth": 3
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
           "depth": 2,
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
             "depth": 3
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
           "depth": 2,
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
             "depth": 3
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
           "depth": 2,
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
             "depth": 3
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
           "depth": 2,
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
             "depth": 3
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
}
