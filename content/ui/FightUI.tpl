{
 "name": "FightUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 10
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Bottom",
   "IsHasModal": false
  }
 ],
 "children": [
  {
   "name": "TopLeftContainer",
   "position": [
    -760,
    440,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 400,
     "height": 120
    }
   ],
   "children": [
    {
     "name": "RunAwayButton",
     "position": [
      120,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 90,
       "height": 90,
       "atlas": "FightAtlas",
       "spriteName": "RunAwayButton"
      },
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
         "width": 80,
         "height": 26,
         "fontSize": 20
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "BottomRightContainer",
   "position": [
    560,
    -380,
    0
   ],
   "active": false,
   "components": [
    {
     "type": "UIWidget",
     "width": 600,
     "height": 240
    }
   ],
   "children": [
    {
     "name": "SkillContainer",
     "components": [
      {
       "type": "UIWidget",
       "width": 560,
       "height": 200
      }
     ],
     "children": [
      {
       "name": "Skill1",
       "position": [
        -140,
        50,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 260,
         "height": 90,
         "atlas": "FightAtlas",
         "spriteName": "SkillButton"
        },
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
          15,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 220,
           "height": 30,
           "fontSize": 24
          }
         ]
        },
        {
         "name": "PPLabel",
         "position": [
          60,
          -25,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ]
        }
       ]
      },
      {
       "name": "Skill2",
       "position": [
        140,
        50,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 260,
         "height": 90,
         "atlas": "FightAtlas",
         "spriteName": "SkillButton"
        },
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
          15,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 220,
           "height": 30,
           "fontSize": 24
          }
         ]
        },
        {
         "name": "PPLabel",
         "position": [
          60,
          -25,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ]
        }
       ]
      },
      {
       "name": "Skill3",
       "position": [
        -140,
        -50,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 260,
         "height": 90,
         "atlas": "FightAtlas",
         "spriteName": "SkillButton"
        },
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
          15,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 220,
           "height": 30,
           "fontSize": 24
          }
         ]
        },
        {
         "name": "PPLabel",
         "position": [
          60,
          -25,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 24,
           "fontSize": 18
          }
         ]
        }
       ]
      },
      {
       "name": "Skill4",
       "position": [
        140,
        -50,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 260,
         "height": 90,
         "atlas": "FightAtlas",
         "spriteName": "SkillButton"
        },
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
          15,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 220,
           "height": 30,
           "fontSize": 24
          }
         ]
        },
        {
         "name": "PPLabel",
         "position": [
          60,
          -25,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 24,
           "fontSize": 18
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
   "name": "MiddleRightContainer",
   "position": [
    860,
    0,
    0
   ],
   "active": false,
   "components": [
    {
     "type": "UIWidget",
     "width": 140,
     "height": 400
    }
   ],
   "children": [
    {
     "name": "FightButton",
     "position": [
      0,
      150,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 110,
       "height": 110,
       "atlas": "FightAtlas",
       "spriteName": "FightButton"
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
     "name": "PetButton",
     "position": [
      0,
      30,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 110,
       "height": 110,
       "atlas": "FightAtlas",
       "spriteName": "PetButton"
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
     "name": "BagButton",
     "position": [
      0,
      -90,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 110,
       "height": 110,
       "atlas": "FightAtlas",
       "spriteName": "BagButton"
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
   "name": "BallBackButton",
   "position": [
    760,
    -420,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 100,
     "height": 100,
     "atlas": "FightAtlas",
     "spriteName": "BallBackButton"
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "active": false
  },
  {
   "name": "FightInfoContainer1",
   "position": [
    -620,
    -400,
    0
   ],
   "active": false,
   "components": [
    {
     "type": "UIWidget",
     "width": 420,
     "height": 120
    }
   ],
   "children": [
    {
     "name": "PetNameLabel",
     "position": [
      -40,
      30,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 220,
       "height": 30,
       "fontSize": 24
      }
     ]
    },
    {
     "name": "SexSprite",
     "position": [
      90,
      30,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 24,
       "height": 24,
       "atlas": "CommonAtlas"
      }
     ]
    },
    {
     "name": "LvLabel",
     "position": [
      130,
      30,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 40,
       "height": 24,
       "fontSize": 20,
       "text": "Lv"
      }
     ],
     "children": [
      {
       "name": "NumberLabel",
       "position": [
        40,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 50,
         "height": 24,
         "fontSize": 20
        }
       ]
      }
     ]
    },
    {
     "name": "HpContainer",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 300,
       "height": 20
      }
     ],
     "children": [
      {
       "name": "HpProgressBar",
       "components": [
        {
         "type": "UISprite",
         "width": 260,
         "height": 16,
         "atlas": "FightAtlas",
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
           "width": 260,
           "height": 16,
           "atlas": "FightAtlas",
           "spriteName": "XueTiao_Lv"
          }
         ]
        }
       ]
      },
      {
       "name": "NumberLabel",
       "position": [
        0,
        -20,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 120,
         "height": 20,
         "fontSize": 18
        }
       ]
      }
     ]
    },
    {
     "name": "PetAttrContainer",
     "position": [
      -170,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 100,
       "height": 40
      }
     ],
     "children": [
      {
       "name": "PetAttrSprite1",
       "position": [
        -40,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 36,
         "height": 36,
         "atlas": "FightAtlas",
         "spriteName": "Pet1"
        }
       ],
       "children": [
        {
         "name": "PetAttrLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 40,
           "height": 20,
           "fontSize": 14
          }
         ]
        }
       ]
      },
      {
       "name": "PetAttrSprite2",
       "position": [
        4,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 36,
         "height": 36,
         "atlas": "FightAtlas",
         "spriteName": "Pet1"
        }
       ],
       "children": [
        {
         "name": "PetAttrLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 40,
           "height": 20,
           "fontSize": 14
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "StatusContainer",
     "position": [
      170,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 60,
       "height": 30
      }
     ],
     "children": [
      {
       "name": "StatusSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 56,
         "height": 26,
         "atlas": "FightAtlas",
         "spriteName": "Status1"
        }
       ],
       "children": [
        {
         "name": "StatusLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 56,
           "height": 20,
           "fontSize": 14
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "ExpContainer",
     "position": [
      0,
      -32,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 300,
       "height": 8
      }
     ],
     "children": [
      {
       "name": "ExpProgressBar",
       "components": [
        {
         "type": "UISprite",
         "width": 260,
         "height": 6,
         "atlas": "FightAtlas",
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
           "width": 260,
           "height": 6,
           "atlas": "FightAtlas",
           "spriteName": "ExpBar"
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "PetDetailInfoButton",
     "position": [
      -150,
      30,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 40,
       "height": 40,
       "atlas": "FightAtlas",
       "spriteName": "DetailButton"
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
     "name": "AbilityButton1",
     "position": [
      0,
      60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 36,
       "atlas": "FightAtlas",
       "spriteName": "AbilityButton"
      },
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
         "width": 110,
         "height": 26,
         "fontSize": 18
        }
       ]
      },
      {
       "name": "AbilityMoreInfoContainer",
       "position": [
        0,
        110,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UIWidget",
         "width": 300,
         "height": 160
        }
       ],
       "children": [
        {
         "name": "PetAbilityContainer",
         "children": [
          {
           "name": "AbilityNameLabel",
           "position": [
            0,
            50,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 260,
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
             "width": 260,
             "height": 90,
             "fontSize": 18
            }
           ]
          }
         ]
        },
        {
         "name": "CloseButton",
         "position": [
          130,
          60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "atlas": "CommonAtlas",
           "spriteName": "CloseButton"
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
     "name": "PetAttrStateContainer1",
     "position": [
      0,
      -120,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 200,
       "height": 200
      }
     ],
     "children": [
      {
       "name": "ScrollView",
       "components": [
        {
         "type": "UIPanel",
         "depth": 62
        },
        {
         "type": "UIScrollView"
        }
       ],
       "children": [
        {
         "name": "Grid",
         "components": [
          {
           "type": "UIGrid",
           "cellHeight": 28
          }
         ],
         "children": [
          {
           "name": "AttackState",
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 24,
             "fontSize": 18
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
               "width": 40,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "DefenseState",
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 24,
             "fontSize": 18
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
               "width": 40,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "SpeficAttackState",
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 24,
             "fontSize": 18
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
               "width": 40,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "SpeficDefenseState",
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 24,
             "fontSize": 18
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
               "width": 40,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "SpeedState",
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 24,
             "fontSize": 18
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
               "width": 40,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "HitRateState",
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 24,
             "fontSize": 18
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
               "width": 40,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "DodgeRateState",
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 24,
             "fontSize": 18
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
               "width": 40,
               "height": 24,
               "fontSize": 18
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
     "name": "BallContainer",
     "position": [
      -100,
      -50,
      0
     ],
     "components": [
      {
       "type": "UIGrid",
       "cellWidth": 34
      }
     ],
     "children": [
      {
       "name": "Ball1",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "atlas": "FightAtlas",
         "spriteName": "TeamBall"
        }
       ]
      },
      {
       "name": "Ball2",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "atlas": "FightAtlas",
         "spriteName": "TeamBall"
        }
       ]
      },
      {
       "name": "Ball3",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "atlas": "FightAtlas",
         "spriteName": "TeamBall"
        }
       ]
      },
      {
       "name": "Ball4",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "atlas": "FightAtlas",
         "spriteName": "TeamBall"
        }
       ]
      },
      {
       "name": "Ball5",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "atlas": "FightAtlas",
         "spriteName": "TeamBall"
        }
       ]
      },
      {
       "name": "Ball6",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "atlas": "FightAtlas",
         "spriteName": "TeamBall"
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "FightInfoContainer2",
   "position": [
    620,
    420,
    0
   ],
   "active": false,
   "components": [
    {
     "type": "UIWidget",
     "width": 420,
     "height": 120
    }
   ],
   "children": [
    {
     "name": "PetNameLabel",
     "position": [
      -40,
      30,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 220,
       "height": 30,
       "fontSize": 24
      }
     ]
    },
    {
     "name": "SexSprite",
     "position": [
      90,
      30,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 24,
       "height": 24,
       "atlas": "CommonAtlas"
      }
     ]
    },
    {
     "name": "LvLabel",
     "position": [
      130,
      30,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 40,
       "height": 24,
       "fontSize": 20,
       "text": "Lv"
      }
     ],
     "children": [
      {
       "name": "NumberLabel",
       "position": [
        40,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 50,
         "height": 24,
         "fontSize": 20
        }
       ]
      }
     ]
    },
    {
     "name": "HpContainer",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 300,
       "height": 20
      }
     ],
     "children": [
      {
       "name": "HpProgressBar",
       "components": [
        {
         "type": "UISprite",
         "width": 260,
         "height": 16,
         "atlas": "FightAtlas",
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
           "width": 260,
           "height": 16,
           "atlas": "FightAtlas",
           "spriteName": "XueTiao_Lv"
          }
         ]
        }
       ]
      },
      {
       "name": "NumberLabel",
       "position": [
        0,
        -20,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 120,
         "height": 20,
         "fontSize": 18
        }
       ]
      }
     ]
    },
    {
     "name": "PetAttrContainer",
     "position": [
      -170,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 100,
       "height": 40
      }
     ],
     "children": [
      {
       "name": "PetAttrSprite1",
       "position": [
        -40,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 36,
         "height": 36,
         "atlas": "FightAtlas",
         "spriteName": "Pet1"
        }
       ],
       "children": [
        {
         "name": "PetAttrLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 40,
           "height": 20,
           "fontSize": 14
          }
         ]
        }
       ]
      },
      {
       "name": "PetAttrSprite2",
       "position": [
        4,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 36,
         "height": 36,
         "atlas": "FightAtlas",
         "spriteName": "Pet1"
        }
       ],
       "children": [
        {
         "name": "PetAttrLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 40,
           "height": 20,
           "fontSize": 14
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "StatusContainer",
     "position": [
      170,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 60,
       "height": 30
      }
     ],
     "children": [
      {
       "name": "StatusSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 56,
         "height": 26,
         "atlas": "FightAtlas",
         "spriteName": "Status1"
        }
       ],
       "children": [
        {
         "name": "StatusLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 56,
           "height": 20,
           "fontSize": 14
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "PetDetailInfoButton",
     "position": [
      -150,
      30,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 40,
       "height": 40,
       "atlas": "FightAtlas",
       "spriteName": "DetailButton"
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
     "name": "AbilityButton2",
     "position": [
      0,
      60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 36,
       "atlas": "FightAtlas",
       "spriteName": "AbilityButton"
      },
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
         "width": 110,
         "height": 26,
         "fontSize": 18
        }
       ]
      },
      {
       "name": "AbilityMoreInfoContainer",
       "position": [
        0,
        110,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UIWidget",
         "width": 300,
         "height": 160
        }
       ],
       "children": [
        {
         "name": "PetAbilityContainer",
         "children": [
          {
           "name": "AbilityNameLabel",
           "position": [
            0,
            50,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 260,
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
             "width": 260,
             "height": 90,
             "fontSize": 18
            }
           ]
          }
         ]
        },
        {
         "name": "CloseButton",
         "position": [
          130,
          60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "atlas": "CommonAtlas",
           "spriteName": "CloseButton"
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
     "name": "PetAttrStateContainer2",
     "position": [
      0,
      -120,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 200,
       "height": 200
      }
     ],
     "children": [
      {
       "name": "ScrollView",
       "components": [
        {
         "type": "UIPanel",
         "depth": 62
        },
        {
         "type": "UIScrollView"
        }
       ],
       "children": [
        {
         "name": "Grid",
         "components": [
          {
           "type": "UIGrid",
           "cellHeight": 28
          }
         ],
         "children": [
          {
           "name": "AttackState",
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 24,
             "fontSize": 18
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
               "width": 40,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "DefenseState",
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 24,
             "fontSize": 18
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
               "width": 40,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "SpeficAttackState",
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 24,
             "fontSize": 18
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
               "width": 40,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "SpeficDefenseState",
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 24,
             "fontSize": 18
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
               "width": 40,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "SpeedState",
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 24,
             "fontSize": 18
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
               "width": 40,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "HitRateState",
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 24,
             "fontSize": 18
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
               "width": 40,
               "height": 24,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "DodgeRateState",
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 24,
             "fontSize": 18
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
               "width": 40,
               "height": 24,
               "fontSize": 18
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
     "name": "BallContainer",
     "position": [
      -100,
      -50,
      0
     ],
     "components": [
      {
       "type": "UIGrid",
       "cellWidth": 34
      }
     ],
     "children": [
      {
       "name": "Ball1",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "atlas": "FightAtlas",
         "spriteName": "TeamBall"
        }
       ]
      },
      {
       "name": "Ball2",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "atlas": "FightAtlas",
         "spriteName": "TeamBall"
        }
       ]
      },
      {
       "name": "Ball3",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "atlas": "FightAtlas",
         "spriteName": "TeamBall"
        }
       ]
      },
      {
       "name": "Ball4",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "atlas": "FightAtlas",
         "spriteName": "TeamBall"
        }
       ]
      },
      {
       "name": "Ball5",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "atlas": "FightAtlas",
         "spriteName": "TeamBall"
        }
       ]
      },
      {
       "name": "Ball6",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "atlas": "FightAtlas",
         "spriteName": "TeamBall"
        }
       ]
      }
     ]
    },
    {
     "name": "IsCatchedSprite",
     "position": [
      -130,
      30,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 30,
       "height": 30,
       "atlas": "FightAtlas",
       "spriteName": "IsCatched"
      }
     ]
    }
   ]
  },
  {
   "name": "DialogContainer1",
   "position": [
    -500,
    -150,
    0
   ],
   "active": false,
   "components": [
    {
     "type": "UISprite",
     "width": 160,
     "height": 80,
     "atlas": "FightAtlas",
     "spriteName": "ChatBubble"
    }
   ],
   "children": [
    {
     "name": "EmojiLabel",
     "components": [
      {
       "type": "UILabel",
       "width": 120,
       "height": 40,
       "fontSize": 24
      }
     ]
    }
   ]
  },
  {
   "name": "DialogContainer2",
   "position": [
    500,
    280,
    0
   ],
   "active": false,
   "components": [
    {
     "type": "UISprite",
     "width": 160,
     "height": 80,
     "atlas": "FightAtlas",
     "spriteName": "ChatBubble"
    }
   ],
   "children": [
    {
     "name": "EmojiLabel",
     "components": [
      {
       "type": "UILabel",
       "width": 120,
       "height": 40,
       "fontSize": 24
      }
     ]
    }
   ]
  },
  {
   "name": "FightRoundLabel",
   "position": [
    0,
    480,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "width": 200,
     "height": 36,
     "fontSize": 28
    }
   ]
  },
  {
   "name": "FightDamage",
   "position": [
    0,
    440,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "width": 400,
     "height": 30,
     "fontSize": 22
    }
   ]
  }
 ]
}
