{
 "name": "FightHuntingUI",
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
     "name": "SpeedButton",
     "position": [
      100,
      -100,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 80,
       "atlas": "FightAtlas",
       "spriteName": "X1"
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
   "name": "BottomRightContainer",
   "position": [
    600,
    -330,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 600,
     "height": 240
    }
   ],
   "children": [
    {
     "name": "CmdContainer",
     "children": [
      {
       "name": "ThrowMudButton",
       "position": [
        -330,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 150,
         "height": 150,
         "atlas": "FightAtlas",
         "spriteName": "ThrowMud"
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
          -60,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "ThrowBaitButton",
       "position": [
        -170,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 150,
         "height": 150,
         "atlas": "FightAtlas",
         "spriteName": "ThrowBait"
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
          -60,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 30,
           "fontSize": 22
          }
         ]
        }
       ]
      },
      {
       "name": "BallButton",
       "position": [
        -10,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 150,
         "height": 150,
         "atlas": "FightAtlas",
         "spriteName": "HuntingBall"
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
         "name": "DescLabel",
         "position": [
          0,
          -60,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 30,
           "fontSize": 22
          }
         ]
        },
        {
         "name": "BgSprite",
         "position": [
          50,
          50,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 50,
           "height": 30,
           "atlas": "FightAtlas",
           "spriteName": "CountBg"
          }
         ],
         "children": [
          {
           "name": "LeftZoneBallLabel",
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
    },
    {
     "name": "RunAwayButton",
     "position": [
      150,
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
   "name": "BallBackButton",
   "position": [
    700,
    -350,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 120,
     "height": 120,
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
  }
 ]
}
