{
 "name": "PetInfoUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 65
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BackContainer",
   "children": [
    {
     "name": "BlurButton",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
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
     "position": [
      600,
      320,
      0
     ]
    }
   ]
  },
  {
   "name": "LeftContainer",
   "position": [
    -400,
    0,
    0
   ],
   "children": [
    {
     "name": "PetBaseInfoContainer",
     "children": [
      {
       "name": "TopContainer",
       "position": [
        0,
        260,
        0
       ],
       "children": [
        {
         "name": "StarContainer",
         "children": [
          {
           "name": "StarSprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 40,
             "height": 40
            }
           ]
          },
          {
           "name": "RankSprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 40,
             "height": 40
            }
           ],
           "position": [
            60,
            0,
            0
           ]
          }
         ]
        },
        {
         "name": "NameLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 200,
           "height": 30
          }
         ],
         "position": [
          0,
          -40,
          0
         ]
        },
        {
         "name": "LvLabel",
         "children": [
          {
           "name": "NumberLabel",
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
         "name": "FightLabel",
         "children": [
          {
           "name": "Num",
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
      }
     ]
    },
    {
     "name": "PetDexButton",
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
     "position": [
      0,
      -300,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "",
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
   "name": "TabContainer",
   "position": [
    250,
    320,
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
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      -270,
      0,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 100,
         "height": 30
        }
       ]
      },
      {
       "name": "SelectSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 60
        }
       ]
      },
      {
       "name": "NoSelectSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 60
        }
       ]
      }
     ]
    },
    {
     "name": "SkillButton",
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
     "position": [
      -130,
      0,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 100,
         "height": 30
        }
       ]
      },
      {
       "name": "SelectSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 60
        }
       ]
      },
      {
       "name": "NoSelectSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 60
        }
       ]
      }
     ]
    },
    {
     "name": "StudyButton",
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
     "position": [
      10,
      0,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 100,
         "height": 30
        }
       ]
      },
      {
       "name": "SelectSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 60
        }
       ]
      },
      {
       "name": "NoSelectSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 60
        }
       ]
      }
     ]
    },
    {
     "name": "EggButton",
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
     "position": [
      150,
      0,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 100,
         "height": 30
        }
       ]
      },
      {
       "name": "SelectSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 60
        }
       ]
      },
      {
       "name": "NoSelectSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 60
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
     "name": "PetInfoContainer",
     "position": [
      250,
      0,
      0
     ],
     "children": [
      {
       "name": "AttrContainer",
       "position": [
        -300,
        230,
        0
       ],
       "children": [
        {
         "name": "AttrSprite1",
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "spriteName": "PetAttr1",
           "width": 60,
           "height": 30
          }
         ],
         "position": [
          0,
          0,
          0
         ],
         "children": [
          {
           "name": "AttrLabel",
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
         "name": "AttrSprite2",
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "spriteName": "PetAttr1",
           "width": 60,
           "height": 30
          }
         ],
         "position": [
          70,
          0,
          0
         ],
         "children": [
          {
           "name": "AttrLabel",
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
         "name": "AttrButton",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 60,
           "height": 40
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "position": [
          150,
          0,
          0
         ]
        }
       ]
      },
      {
       "name": "AbilityContainer",
       "position": [
        150,
        200,
        0
       ],
       "children": [
        {
         "name": "Ability1Button",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 160,
           "height": 40
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "position": [
          0,
          0,
          0
         ],
         "children": [
          {
           "name": "NewLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 150,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "Info1Button",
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
         "position": [
          100,
          0,
          0
         ]
        },
        {
         "name": "Ability2Button",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 160,
           "height": 40
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "position": [
          0,
          -50,
          0
         ],
         "children": [
          {
           "name": "NewLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 150,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "Info2Button",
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
         "position": [
          100,
          -50,
          0
         ]
        },
        {
         "name": "HiddenContainer",
         "position": [
          0,
          -100,
          0
         ],
         "children": [
          {
           "name": "Button",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 160,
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
               "text": "",
               "width": 150,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "InfoButton",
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
           "position": [
            100,
            0,
            0
           ]
          }
         ]
        },
        {
         "name": "EggContainer",
         "position": [
          0,
          -150,
          0
         ],
         "children": [
          {
           "name": "Button",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 160,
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
               "text": "",
               "width": 150,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "InfoButton",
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
           "position": [
            100,
            0,
            0
           ]
          }
         ]
        },
        {
         "name": "PetTypeContainer",
         "position": [
          0,
          -200,
          0
         ],
         "children": [
          {
           "name": "Button",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 160,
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
               "text": "",
               "width": 150,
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
       "name": "EggGroupInfoContainer",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "BlurButton",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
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
         "name": "InfoLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 400,
           "height": 120
          }
         ]
        }
       ]
      },
      {
       "name": "Container",
       "position": [
        -300,
        180,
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
       "name": "AttrTitleLabel1",
       "components": [
        {
         "type": "UILabel",
         "text": "HP",
         "width": 100,
         "height": 30
        }
       ],
       "position": [
        -300,
        140,
        0
       ],
       "children": [
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 60,
           "height": 30
          }
         ],
         "position": [
          90,
          0,
          0
         ]
        },
        {
         "name": "ProgressBar",
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 20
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
             "width": 200,
             "height": 20
            }
           ]
          }
         ],
         "position": [
          150,
          0,
          0
         ]
        }
       ]
      },
      {
       "name": "AttrTitleLabel2",
       "components": [
        {
         "type": "UILabel",
         "text": "Attack",
         "width": 100,
         "height": 30
        }
       ],
       "position": [
        -300,
        100,
        0
       ],
       "children": [
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 60,
           "height": 30
          }
         ],
         "position": [
          90,
          0,
          0
         ]
        },
        {
         "name": "ProgressBar",
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 20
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
             "width": 200,
             "height": 20
            }
           ]
          }
         ],
         "position": [
          150,
          0,
          0
         ]
        }
       ]
      },
      {
       "name": "AttrTitleLabel3",
       "components": [
        {
         "type": "UILabel",
         "text": "Defense",
         "width": 100,
         "height": 30
        }
       ],
       "position": [
        -300,
        60,
        0
       ],
       "children": [
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 60,
           "height": 30
          }
         ],
         "position": [
          90,
          0,
          0
         ]
        },
        {
         "name": "ProgressBar",
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 20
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
             "width": 200,
             "height": 20
            }
           ]
          }
         ],
         "position": [
          150,
          0,
          0
         ]
        }
       ]
      },
      {
       "name": "AttrTitleLabel4",
       "components": [
        {
         "type": "UILabel",
         "text": "Sp. Atk",
         "width": 100,
         "height": 30
        }
       ],
       "position": [
        -300,
        20,
        0
       ],
       "children": [
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 60,
           "height": 30
          }
         ],
         "position": [
          90,
          0,
          0
         ]
        },
        {
         "name": "ProgressBar",
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 20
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
             "width": 200,
             "height": 20
            }
           ]
          }
         ],
         "position": [
          150,
          0,
          0
         ]
        }
       ]
      },
      {
       "name": "AttrTitleLabel5",
       "components": [
        {
         "type": "UILabel",
         "text": "Sp. Def",
         "width": 100,
         "height": 30
        }
       ],
       "position": [
        -300,
        -20,
        0
       ],
       "children": [
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 60,
           "height": 30
          }
         ],
         "position": [
          90,
          0,
          0
         ]
        },
        {
         "name": "ProgressBar",
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 20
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
             "width": 200,
             "height": 20
            }
           ]
          }
         ],
         "position": [
          150,
          0,
          0
         ]
        }
       ]
      },
      {
       "name": "AttrTitleLabel6",
       "components": [
        {
         "type": "UILabel",
         "text": "Speed",
         "width": 100,
         "height": 30
        }
       ],
       "position": [
        -300,
        -60,
        0
       ],
       "children": [
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 60,
           "height": 30
          }
         ],
         "position": [
          90,
          0,
          0
         ]
        },
        {
         "name": "ProgressBar",
         "components": [
          {
           "type": "UISprite",
           "width": 200,
           "height": 20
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
             "width": 200,
             "height": 20
            }
           ]
          }
         ],
         "position": [
          150,
          0,
          0
         ]
        }
       ]
      },
      {
       "name": "TotalContainer",
       "position": [
        -300,
        -110,
        0
       ],
       "children": [
        {
         "name": "NumLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 60,
           "height": 30
          }
         ],
         "position": [
          90,
          0,
          0
         ]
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
       "name": "AttrValueSprite",
       "position": [
        150,
        -150,
        0
       ],
       "children": [
        {
         "name": "AbilityTexture",
         "components": [
          {
           "type": "UITexture",
           "width": 276,
           "height": 276
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "PetSkillContainer",
     "position": [
      250,
      0,
      0
     ],
     "children": [
      {
       "name": "ScrollView",
       "components": [
        {
         "type": "UIPanel",
         "depth": 1,
         "clipping": "SoftClip",
         "clipSize": [
          700,
          560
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
         "components": [
          {
           "type": "UIGrid",
           "cellWidth": 700,
           "cellHeight": 70,
           "maxPerLine": 1
          }
         ]
        },
        {
         "name": "SkillItem",
         "components": [
          {
           "type": "UIWidget",
           "width": 680,
           "height": 64
          }
         ],
         "children": [
          {
           "name": "LevelLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 60,
             "height": 30
            }
           ],
           "position": [
            -280,
            0,
            0
           ]
          },
          {
           "name": "NameLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 180,
             "height": 30
            }
           ],
           "position": [
            -100,
            0,
            0
           ]
          },
          {
           "name": "AttrBgSprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "FightAttrAtlas",
             "spriteName": "Petxy1",
             "width": 100,
             "height": 40
            }
           ],
           "position": [
            40,
            0,
            0
           ],
           "children": [
            {
             "name": "AttrLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 90,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "PowerLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 60,
             "height": 30
            }
           ],
           "position": [
            160,
            0,
            0
           ]
          },
          {
           "name": "PPLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 60,
             "height": 30
            }
           ],
           "position": [
            240,
            0,
            0
           ]
          },
          {
           "name": "InfoButton",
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
           "position": [
            310,
            0,
            0
           ]
          }
         ]
        },
        {
         "name": "PetSkillMoreInfoContainer",
         "position": [
          160,
          -100,
          0
         ],
         "children": [
          {
           "name": "BlurButton",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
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
           "name": "PetSkillInfoContainer",
           "children": [
            {
             "name": "SkillNameLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 300,
               "height": 30
              }
             ],
             "position": [
              0,
              40,
              0
             ]
            },
            {
             "name": "SkillInfoLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 300,
               "height": 80
              }
             ],
             "position": [
              0,
              0,
              0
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
     "name": "StudyContainer",
     "position": [
      250,
      0,
      0
     ],
     "children": [
      {
       "name": "ScrollView",
       "components": [
        {
         "type": "UIPanel",
         "depth": 1,
         "clipping": "SoftClip",
         "clipSize": [
          700,
          560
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
         "components": [
          {
           "type": "UIGrid",
           "cellWidth": 700,
           "cellHeight": 70,
           "maxPerLine": 1
          }
         ]
        },
        {
         "name": "SkillItem",
         "components": [
          {
           "type": "UIWidget",
           "width": 680,
           "height": 64
          }
         ],
         "children": [
          {
           "name": "StudySprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "UI1Atlas",
             "spriteName": "TM01",
             "width": 50,
             "height": 50
            }
           ],
           "position": [
            -280,
            0,
            0
           ]
          },
          {
           "name": "NameLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 180,
             "height": 30
            }
           ],
           "position": [
            -100,
            0,
            0
           ]
          },
          {
           "name": "AttrBgSprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "FightAttrAtlas",
             "spriteName": "Petxy1",
             "width": 100,
             "height": 40
            }
           ],
           "position": [
            40,
            0,
            0
           ],
           "children": [
            {
             "name": "AttrLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 90,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "PowerLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 60,
             "height": 30
            }
           ],
           "position": [
            160,
            0,
            0
           ]
          },
          {
           "name": "PPLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 60,
             "height": 30
            }
           ],
           "position": [
            240,
            0,
            0
           ]
          },
          {
           "name": "InfoButton",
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
           "position": [
            310,
            0,
            0
           ]
          }
         ]
        },
        {
         "name": "PetSkillMoreInfoContainer",
         "position": [
          160,
          -100,
          0
         ],
         "children": [
          {
           "name": "BlurButton",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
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
           "name": "PetSkillInfoContainer",
           "children": [
            {
             "name": "SkillNameLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 300,
               "height": 30
              }
             ],
             "position": [
              0,
              40,
              0
             ]
            },
            {
             "name": "SkillInfoLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 300,
               "height": 80
              }
             ],
             "position": [
              0,
              0,
              0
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
     "name": "EggContainer",
     "position": [
      250,
      0,
      0
     ],
     "children": [
      {
       "name": "ScrollView",
       "components": [
        {
         "type": "UIPanel",
         "depth": 1,
         "clipping": "SoftClip",
         "clipSize": [
          700,
          560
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
         "components": [
          {
           "type": "UIGrid",
           "cellWidth": 700,
           "cellHeight": 70,
           "maxPerLine": 1
          }
         ]
        },
        {
         "name": "SkillItem",
         "components": [
          {
           "type": "UIWidget",
           "width": 680,
           "height": 64
          }
         ],
         "children": [
          {
           "name": "NameLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 180,
             "height": 30
            }
           ],
           "position": [
            -100,
            0,
            0
           ]
          },
          {
           "name": "AttrBgSprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "FightAttrAtlas",
             "spriteName": "Petxy1",
             "width": 100,
             "height": 40
            }
           ],
           "position": [
            40,
            0,
            0
           ],
           "children": [
            {
             "name": "AttrLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 90,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "PowerLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 60,
             "height": 30
            }
           ],
           "position": [
            160,
            0,
            0
           ]
          },
          {
           "name": "PPLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 60,
             "height": 30
            }
           ],
           "position": [
            240,
            0,
            0
           ]
          },
          {
           "name": "InfoButton",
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
           "position": [
            310,
            0,
            0
           ]
          }
         ]
        },
        {
         "name": "PetSkillMoreInfoContainer",
         "position": [
          160,
          -100,
          0
         ],
         "children": [
          {
           "name": "BlurButton",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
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
           "name": "PetSkillInfoContainer",
           "children": [
            {
             "name": "SkillNameLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 300,
               "height": 30
              }
             ],
             "position": [
              0,
              40,
              0
             ]
            },
            {
             "name": "SkillInfoLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 300,
               "height": 80
              }
             ],
             "position": [
              0,
              0,
              0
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
 ]
}
