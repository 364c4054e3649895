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
      85,
      -330,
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
    },
    {
     "name": "SpeedButton",
     "position": [
      85,
      -75,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 80,
       "atlas": "FightAtlas",
       "spriteName": "SpeedButton"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "SpeedLabel1",
       "components": [
        {
         "type": "UILabel",
         "width": 70,
         "height": 26,
         "fontSize": 22
        }
       ]
      }
     ]
    },
    {
     "name": "AutoButton",
     "position": [
      85,
      -160,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 80,
       "atlas": "FightAtlas",
       "spriteName": "AutoButton"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Sprite1",
       "components": [
        {
         "type": "UISprite",
         "width": 60,
         "height": 60,
         "atlas": "FightAtlas",
         "spriteName": "Battle_shoudong"
        }
       ]
      },
      {
       "name": "NewLabel",
       "position": [
        0,
        -40,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 80,
         "height": 22,
         "fontSize": 18
        }
       ]
      }
     ]
    },
    {
     "name": "RestrainButton",
     "position": [
      85,
      -245,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 80,
       "atlas": "FightAtlas",
       "spriteName": "RestrainButton"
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
     "name": "SurgeButton",
     "position": [
      185,
      -75,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 80,
       "atlas": "FightAtlas",
       "spriteName": "SurgeButton"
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
     "name": "CountDownContainer",
     "position": [
      300,
      0,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 40,
       "atlas": "FightAtlas",
       "spriteName": "CountDownBg"
      }
     ],
     "children": [
      {
       "name": "TimeLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 150,
         "height": 30,
         "fontSize": 24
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
     "name": "BgContainer",
     "components": [
      {
       "type": "UISprite",
       "width": 600,
       "height": 240,
       "atlas": "FightAtlas",
       "spriteName": "CommandBg"
      },
      {
       "type": "UIOpenCloseAnimate",
       "animateSeconds": 0.2,
       "openSize": [
        600,
        240
       ],
       "closeSize": [
        600,
        20
       ],
       "openPos": [
        0,
        0,
        0
       ],
       "closePos": [
        0,
        -110,
        0
       ]
      }
     ]
    },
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
         "name": "BgContainer",
         "components": [
          {
           "type": "UIWidget",
           "width": 10,
           "height": 10
          }
         ],
         "children": [
          {
           "name": "BgSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 260,
             "height": 90,
             "atlas": "FightAttrAtlas",
             "spriteName": "Petdy1"
            }
           ]
          },
          {
           "name": "AttrBgSprite",
           "position": [
            80,
            30,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 30,
             "atlas": "FightAttrAtlas",
             "spriteName": "Petxy1"
            }
           ]
          }
         ]
        },
        {
         "name": "CategorySprite",
         "position": [
          -100,
          25,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30,
           "atlas": "UI1Atlas",
           "spriteName": "MoveCategory1"
          }
         ]
        },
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
         "name": "AttrLabel",
         "position": [
          80,
          30,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 16
          }
         ]
        },
        {
         "name": "PPSprite",
         "position": [
          60,
          -25,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 30,
           "atlas": "FightAtlas",
           "spriteName": "PPBg"
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 100,
             "height": 24,
             "fontSize": 18
            }
           ]
          }
         ]
        },
        {
         "name": "EffectContainer",
         "position": [
          -100,
          -25,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 10,
           "height": 10
          }
         ],
         "children": [
          {
           "name": "EffectUpSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30,
             "atlas": "FightAtlas",
             "spriteName": "EffectUp"
            }
           ]
          },
          {
           "name": "EffectDownSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30,
             "atlas": "FightAtlas",
             "spriteName": "EffectDown"
            }
           ]
          },
          {
           "name": "NoEffectSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30,
             "atlas": "FightAtlas",
             "spriteName": "NoEffect"
            }
           ]
          }
         ]
        },
        {
         "name": "EmptyLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 200,
           "height": 30,
           "fontSize": 22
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
         "name": "BgContainer",
         "components": [
          {
           "type": "UIWidget",
           "width": 10,
           "height": 10
          }
         ],
         "children": [
          {
           "name": "BgSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 260,
             "height": 90,
             "atlas": "FightAttrAtlas",
             "spriteName": "Petdy1"
            }
           ]
          },
          {
           "name": "AttrBgSprite",
           "position": [
            80,
            30,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 30,
             "atlas": "FightAttrAtlas",
             "spriteName": "Petxy1"
            }
           ]
          }
         ]
        },
        {
         "name": "CategorySprite",
         "position": [
          -100,
          25,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30,
           "atlas": "UI1Atlas",
           "spriteName": "MoveCategory1"
          }
         ]
        },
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
         "name": "AttrLabel",
         "position": [
          80,
          30,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 16
          }
         ]
        },
        {
         "name": "PPSprite",
         "position": [
          60,
          -25,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 30,
           "atlas": "FightAtlas",
           "spriteName": "PPBg"
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 100,
             "height": 24,
             "fontSize": 18
            }
           ]
          }
         ]
        },
        {
         "name": "EffectContainer",
         "position": [
          -100,
          -25,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 10,
           "height": 10
          }
         ],
         "children": [
          {
           "name": "EffectUpSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30,
             "atlas": "FightAtlas",
             "spriteName": "EffectUp"
            }
           ]
          },
          {
           "name": "EffectDownSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30,
             "atlas": "FightAtlas",
             "spriteName": "EffectDown"
            }
           ]
          },
          {
           "name": "NoEffectSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30,
             "atlas": "FightAtlas",
             "spriteName": "NoEffect"
            }
           ]
          }
         ]
        },
        {
         "name": "EmptyLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 200,
           "height": 30,
           "fontSize": 22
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
         "name": "BgContainer",
         "components": [
          {
           "type": "UIWidget",
           "width": 10,
           "height": 10
          }
         ],
         "children": [
          {
           "name": "BgSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 260,
             "height": 90,
             "atlas": "FightAttrAtlas",
             "spriteName": "Petdy1"
            }
           ]
          },
          {
           "name": "AttrBgSprite",
           "position": [
            80,
            30,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 30,
             "atlas": "FightAttrAtlas",
             "spriteName": "Petxy1"
            }
           ]
          }
         ]
        },
        {
         "name": "CategorySprite",
         "position": [
          -100,
          25,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30,
           "atlas": "UI1Atlas",
           "spriteName": "MoveCategory1"
          }
         ]
        },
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
         "name": "AttrLabel",
         "position": [
          80,
          30,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 16
          }
         ]
        },
        {
         "name": "PPSprite",
         "position": [
          60,
          -25,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 30,
           "atlas": "FightAtlas",
           "spriteName": "PPBg"
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 100,
             "height": 24,
             "fontSize": 18
            }
           ]
          }
         ]
        },
        {
         "name": "EffectContainer",
         "position": [
          -100,
          -25,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 10,
           "height": 10
          }
         ],
         "children": [
          {
           "name": "EffectUpSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30,
             "atlas": "FightAtlas",
             "spriteName": "EffectUp"
            }
           ]
          },
          {
           "name": "EffectDownSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30,
             "atlas": "FightAtlas",
             "spriteName": "EffectDown"
            }
           ]
          },
          {
           "name": "NoEffectSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30,
             "atlas": "FightAtlas",
             "spriteName": "NoEffect"
            }
           ]
          }
         ]
        },
        {
         "name": "EmptyLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 200,
           "height": 30,
           "fontSize": 22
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
         "name": "BgContainer",
         "components": [
          {
           "type": "UIWidget",
           "width": 10,
           "height": 10
          }
         ],
         "children": [
          {
           "name": "BgSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 260,
             "height": 90,
             "atlas": "FightAttrAtlas",
             "spriteName": "Petdy1"
            }
           ]
          },
          {
           "name": "AttrBgSprite",
           "position": [
            80,
            30,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 80,
             "height": 30,
             "atlas": "FightAttrAtlas",
             "spriteName": "Petxy1"
            }
           ]
          }
         ]
        },
        {
         "name": "CategorySprite",
         "position": [
          -100,
          25,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30,
           "atlas": "UI1Atlas",
           "spriteName": "MoveCategory1"
          }
         ]
        },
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
         "name": "AttrLabel",
         "position": [
          80,
          30,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 16
          }
         ]
        },
        {
         "name": "PPSprite",
         "position": [
          60,
          -25,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 110,
           "height": 30,
           "atlas": "FightAtlas",
           "spriteName": "PPBg"
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 100,
             "height": 24,
             "fontSize": 18
            }
           ]
          }
         ]
        },
        {
         "name": "EffectContainer",
         "position": [
          -100,
          -25,
          0
         ],
         "components": [
          {
           "type": "UIWidget",
           "width": 10,
           "height": 10
          }
         ],
         "children": [
          {
           "name": "EffectUpSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30,
             "atlas": "FightAtlas",
             "spriteName": "EffectUp"
            }
           ]
          },
          {
           "name": "EffectDownSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30,
             "atlas": "FightAtlas",
             "spriteName": "EffectDown"
            }
           ]
          },
          {
           "name": "NoEffectSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30,
             "atlas": "FightAtlas",
             "spriteName": "NoEffect"
            }
           ]
          }
         ]
        },
        {
         "name": "EmptyLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 200,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      }
     ],
     "active": false
    },
    {
     "name": "PetContainer",
     "active": false,
     "components": [
      {
       "type": "UIWidget",
       "width": 10,
       "height": 10
      }
     ],
     "children": [
      {
       "name": "PetScrollView",
       "position": [
        -201,
        0,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "clipping": "SoftClip",
         "clipSize": [
          540,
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
         "name": "Grid",
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Horizontal",
           "cellWidth": 130,
           "cellHeight": 130
          }
         ],
         "children": [
          {
           "name": "PetButton1",
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 120,
             "atlas": "FightAtlas",
             "spriteName": "PetButtonBg"
            },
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
               "width": 120,
               "height": 120,
               "atlas": "FightAtlas",
               "spriteName": "PetIconBg"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -45,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 20
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              45,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 26,
               "fontSize": 20
              }
             ]
            },
            {
             "name": "EmptyLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 100,
               "height": 26,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "PetButton2",
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 120,
             "atlas": "FightAtlas",
             "spriteName": "PetButtonBg"
            },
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
               "width": 120,
               "height": 120,
               "atlas": "FightAtlas",
               "spriteName": "PetIconBg"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -45,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 20
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              45,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 26,
               "fontSize": 20
              }
             ]
            },
            {
             "name": "EmptyLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 100,
               "height": 26,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "PetButton3",
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 120,
             "atlas": "FightAtlas",
             "spriteName": "PetButtonBg"
            },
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
               "width": 120,
               "height": 120,
               "atlas": "FightAtlas",
               "spriteName": "PetIconBg"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -45,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 20
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              45,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 26,
               "fontSize": 20
              }
             ]
            },
            {
             "name": "EmptyLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 100,
               "height": 26,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "PetButton4",
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 120,
             "atlas": "FightAtlas",
             "spriteName": "PetButtonBg"
            },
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
               "width": 120,
               "height": 120,
               "atlas": "FightAtlas",
               "spriteName": "PetIconBg"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -45,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 20
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              45,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 26,
               "fontSize": 20
              }
             ]
            },
            {
             "name": "EmptyLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 100,
               "height": 26,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "PetButton5",
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 120,
             "atlas": "FightAtlas",
             "spriteName": "PetButtonBg"
            },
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
               "width": 120,
               "height": 120,
               "atlas": "FightAtlas",
               "spriteName": "PetIconBg"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -45,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 20
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              45,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 26,
               "fontSize": 20
              }
             ]
            },
            {
             "name": "EmptyLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 100,
               "height": 26,
               "fontSize": 18
              }
             ]
            }
           ]
          },
          {
           "name": "PetButton6",
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 120,
             "atlas": "FightAtlas",
             "spriteName": "PetButtonBg"
            },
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
               "width": 120,
               "height": 120,
               "atlas": "FightAtlas",
               "spriteName": "PetIconBg"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -45,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 20
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              45,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 26,
               "fontSize": 20
              }
             ]
            },
            {
             "name": "EmptyLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 100,
               "height": 26,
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
       "name": "BackButton",
       "position": [
        250,
        80,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 80,
         "atlas": "FightAtlas",
         "spriteName": "BackButton"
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
     "name": "ItemContainer",
     "active": false,
     "components": [
      {
       "type": "UIWidget",
       "width": 560,
       "height": 200
      }
     ],
     "children": [
      {
       "name": "ItemScrollView",
       "position": [
        -202,
        0,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "clipping": "SoftClip",
         "clipSize": [
          540,
          160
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
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Horizontal",
           "cellWidth": 130,
           "cellHeight": 150
          }
         ]
        },
        {
         "name": "ItemButton",
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 140,
           "atlas": "FightAtlas",
           "spriteName": "ItemButtonBg"
          },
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
            10,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 110,
             "height": 110,
             "atlas": "FightAtlas",
             "spriteName": "WuPin_BeiJing"
            }
           ]
          },
          {
           "name": "ItemSprite",
           "position": [
            0,
            10,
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
           "name": "NameLabel",
           "position": [
            0,
            -55,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 110,
             "height": 24,
             "fontSize": 18
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            35,
            -25,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 50,
             "height": 22,
             "fontSize": 18
            }
           ]
          },
          {
           "name": "EmptyLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 100,
             "height": 26,
             "fontSize": 18
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "BackButton",
       "position": [
        240,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 70,
         "height": 140,
         "atlas": "FightAtlas",
         "spriteName": "BackButton"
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
    },
    {
     "name": "BallButton",
     "position": [
      -115,
      175,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 110,
       "height": 110,
       "atlas": "FightAtlas",
       "spriteName": "BallButton"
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
     "name": "DialogButton",
     "position": [
      -115,
      325,
      0
     ],
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 110,
       "height": 110,
       "atlas": "FightAtlas",
       "spriteName": "DialogButton"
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
       "type": "UIWidget",
       "width": 210,
       "height": 36
      }
     ],
     "children": [
      {
       "name": "BgSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 210,
         "height": 36,
         "atlas": "FightAtlas",
         "spriteName": "TeamBallBg"
        }
       ],
       "children": [
        {
         "name": "BallSprite1",
         "position": [
          -85,
          0,
          0
         ],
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
         "name": "BallSprite2",
         "position": [
          -51,
          0,
          0
         ],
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
         "name": "BallSprite3",
         "position": [
          -17,
          0,
          0
         ],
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
         "name": "BallSprite4",
         "position": [
          17,
          0,
          0
         ],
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
         "name": "BallSprite5",
         "position": [
          51,
          0,
          0
         ],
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
         "name": "BallSprite6",
         "position": [
          85,
          0,
          0
         ],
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
       "type": "UIWidget",
       "width": 210,
       "height": 36
      }
     ],
     "children": [
      {
       "name": "BgSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 210,
         "height": 36,
         "atlas": "FightAtlas",
         "spriteName": "TeamBallBg"
        }
       ],
       "children": [
        {
         "name": "BallSprite1",
         "position": [
          -85,
          0,
          0
         ],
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
         "name": "BallSprite2",
         "position": [
          -51,
          0,
          0
         ],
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
         "name": "BallSprite3",
         "position": [
          -17,
          0,
          0
         ],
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
         "name": "BallSprite4",
         "position": [
          17,
          0,
          0
         ],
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
         "name": "BallSprite5",
         "position": [
          51,
          0,
          0
         ],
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
         "name": "BallSprite6",
         "position": [
          85,
          0,
          0
         ],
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
     "type": "UIWidget",
     "width": 200,
     "height": 90
    }
   ],
   "children": [
    {
     "name": "EmoticonSprite",
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 80,
       "atlas": "FightAtlas",
       "spriteName": "FightDialogUI_1"
      }
     ]
    },
    {
     "name": "DialogWidgetContainer",
     "components": [
      {
       "type": "UIWidget",
       "width": 200,
       "height": 60
      }
     ],
     "children": [
      {
       "name": "BgSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 60,
         "atlas": "FightAtlas",
         "spriteName": "ChatBubble"
        }
       ]
      },
      {
       "name": "DialogLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22,
         "overflow": "ResizeFreely"
        }
       ]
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
     "type": "UIWidget",
     "width": 200,
     "height": 90
    }
   ],
   "children": [
    {
     "name": "EmoticonSprite",
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 80,
       "atlas": "FightAtlas",
       "spriteName": "FightDialogUI_1"
      }
     ]
    },
    {
     "name": "DialogWidgetContainer",
     "components": [
      {
       "type": "UIWidget",
       "width": 200,
       "height": 60
      }
     ],
     "children": [
      {
       "name": "BgSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 60,
         "atlas": "FightAtlas",
         "spriteName": "ChatBubble"
        }
       ]
      },
      {
       "name": "DialogLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "fontSize": 22,
         "overflow": "ResizeFreely"
        }
       ]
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
