{
 "name": "PlayerInfoUI",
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
   "name": "BgContainer",
   "children": [
    {
     "name": "BlurButton",
     "position": [
      -376,
      -144,
      0
     ],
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
     "name": "CloseButton",
     "position": [
      -339,
      -91,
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
     ]
    }
   ]
  },
  {
   "name": "LeftContainer",
   "children": [
    {
     "name": "PlayerPetTexture",
     "position": [
      -265,
      15,
      0
     ],
     "components": [
      {
       "type": "UITexture",
       "width": 300,
       "height": 400
      }
     ]
    },
    {
     "name": "PetDexButton",
     "position": [
      -228,
      68,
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
       "name": "NumberLabel",
       "position": [
        -191,
        121,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30
        }
       ]
      }
     ]
    },
    {
     "name": "LikeButton",
     "position": [
      -154,
      174,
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
       "name": "NumberLabel",
       "position": [
        -117,
        227,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30
        }
       ]
      }
     ]
    },
    {
     "name": "WearTitleSprite",
     "position": [
      -80,
      -220,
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
     "name": "PlayerFightPowerContainer",
     "position": [
      -43,
      -167,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 40,
       "height": 30
      }
     ],
     "children": [
      {
       "name": "ValueLabel",
       "position": [
        -6,
        -114,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30
        }
       ]
      }
     ]
    },
    {
     "name": "PetContainer",
     "children": [
      {
       "name": "PetButton1",
       "position": [
        68,
        -8,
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
       "name": "PetButton2",
       "position": [
        105,
        45,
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
          -425,
          75,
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
          -388,
          128,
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
          -351,
          181,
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
          -314,
          234,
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
          -277,
          -213,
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
       "name": "PetButton3",
       "position": [
        142,
        98,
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
          -240,
          -160,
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
          -203,
          -107,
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
          -166,
          -54,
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
          -129,
          -1,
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
          -92,
          52,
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
       "name": "PetButton4",
       "position": [
        179,
        151,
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
          -55,
          105,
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
          -18,
          158,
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
          19,
          211,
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
          56,
          -236,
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
          93,
          -183,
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
       "name": "PetButton5",
       "position": [
        216,
        204,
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
          130,
          -130,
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
          167,
          -77,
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
          204,
          -24,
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
          241,
          29,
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
          278,
          82,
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
       "name": "PetButton6",
       "position": [
        253,
        -243,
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
          315,
          135,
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
          352,
          188,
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
          389,
          241,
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
          426,
          -206,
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
          -437,
          -153,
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
   "children": [
    {
     "name": "TopContainer",
     "children": [
      {
       "name": "NameLabel",
       "position": [
        -326,
        6,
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
       "name": "HeadBgSprite",
       "children": [
        {
         "name": "HeadSprite",
         "position": [
          -252,
          112,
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
       "name": "LvTitleLabel",
       "children": [
        {
         "name": "LvLabel",
         "position": [
          -178,
          218,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "ExpProgressBar",
       "position": [
        -141,
        -229,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 14
        },
        {
         "type": "UIProgressBar"
        }
       ],
       "children": [
        {
         "name": "Label",
         "position": [
          -104,
          -176,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "IDContainer",
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          -30,
          -70,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "ConsortiaContainer",
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          44,
          36,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "MaxLvTitleLabel",
       "children": [
        {
         "name": "LvLabel",
         "position": [
          118,
          142,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "PetMaxLvTitleLabel",
       "children": [
        {
         "name": "PetMaxLabel",
         "position": [
          192,
          248,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "PlayerTitleWidget",
       "children": [
        {
         "name": "WearTitleSprite",
         "position": [
          266,
          -146,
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
         "name": "UnWearTitleLabel",
         "position": [
          303,
          -93,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "No title",
           "width": 160,
           "height": 30
          }
         ]
        },
        {
         "name": "SwitchButton",
         "position": [
          340,
          -40,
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
         ]
        }
       ]
      },
      {
       "name": "VipSprite",
       "children": [
        {
         "name": "Sprite1",
         "position": [
          414,
          66,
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
         "name": "Sprite2",
         "position": [
          -449,
          119,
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
         "name": "EntButton",
         "position": [
          -412,
          172,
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
           "name": "NoSprite",
           "position": [
            -375,
            225,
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
         "name": "HonorableButton",
         "position": [
          -338,
          -222,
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
           "name": "NoSprite",
           "position": [
            -301,
            -169,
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
         "name": "PerpetualButton",
         "position": [
          -264,
          -116,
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
           "name": "NoSprite",
           "position": [
            -227,
            -63,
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
         "name": "FundEntButton",
         "position": [
          -190,
          -10,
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
           "name": "NoSprite",
           "position": [
            -153,
            43,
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
         "name": "GoButton",
         "position": [
          -116,
          96,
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
           "name": "NoSprite",
           "position": [
            -79,
            149,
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
      },
      {
       "name": "SettingButton",
       "position": [
        -42,
        202,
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
       ]
      },
      {
       "name": "ChangeNameButton",
       "position": [
        -5,
        -245,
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
       ]
      },
      {
       "name": "ChangeHeadButton",
       "position": [
        32,
        -192,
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
       ]
      }
     ]
    },
    {
     "name": "MiddleContainer",
     "children": [
      {
       "name": "ArenaContainer",
       "children": [
        {
         "name": "NoThingSprite",
         "position": [
          143,
          -33,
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
         "name": "Container",
         "children": [
          {
           "name": "RankSprite",
           "position": [
            217,
            73,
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
           "name": "RankNameSprite",
           "position": [
            254,
            126,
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
           "name": "RankTitleLabel",
           "children": [
            {
             "name": "NumberLabel",
             "position": [
              328,
              232,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "NoInRankLabel",
           "position": [
            365,
            -215,
            0
           ],
           "components": [
            {
             "type": "UILabel",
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
       "name": "PvpLeagueContainer",
       "children": [
        {
         "name": "NoThingSprite",
         "position": [
          439,
          -109,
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
         "name": "Container",
         "children": [
          {
           "name": "RankSprite",
           "position": [
            -387,
            -3,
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
           "name": "RankNameSprite",
           "position": [
            -350,
            50,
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
           "name": "RankTitleLabel",
           "children": [
            {
             "name": "NumberLabel",
             "position": [
              -276,
              156,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "NoInRankLabel",
           "position": [
            -239,
            209,
            0
           ],
           "components": [
            {
             "type": "UILabel",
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
     "name": "DownContainer",
     "children": [
      {
       "name": "DescLabel",
       "position": [
        -165,
        -185,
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
       "name": "DescInput",
       "position": [
        -128,
        -132,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 400,
         "height": 40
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
     "name": "SwitchUserButton",
     "position": [
      -91,
      -79,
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
     ]
    },
    {
     "name": "RedeemCodeButton",
     "position": [
      -54,
      -26,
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
     ]
    }
   ]
  }
 ]
}