{
 "name": "PetEvolvedContainer",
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
    100,
    0
   ],
   "children": [
    {
     "name": "Scroll View",
     "position": [
      -64,
      180,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "depth": 2
      },
      {
       "type": "UIScrollView",
       "movement": "Horizontal"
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
       "components": [
        {
         "type": "UITable",
         "columns": 0
        }
       ]
      },
      {
       "name": "EvolvedWidget",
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
         "name": "PetLabel",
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
        },
        {
         "name": "ArrowSprite",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30,
           "atlas": "CommonAtlas",
           "spriteName": "Arrow"
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "EvolvedContainer",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "PetTexture",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UITexture",
         "width": 384,
         "height": 384
        }
       ]
      }
     ]
    },
    {
     "name": "ChangeInfoContainer",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "FromPetLabel",
       "position": [
        -100,
        140,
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
       "name": "ToPetLabel",
       "position": [
        100,
        140,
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
    }
   ]
  },
  {
   "name": "MaterialContainer",
   "position": [
    0,
    -200,
    0
   ],
   "children": [
    {
     "name": "LvTitleLabel",
     "position": [
      -200,
      60,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "Level",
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
         "width": 80,
         "height": 30
        }
       ]
      }
     ]
    },
    {
     "name": "MaterialLabel",
     "position": [
      -200,
      30,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "Materials",
       "width": 160,
       "height": 30
      }
     ]
    },
    {
     "name": "FriendShipLabel",
     "position": [
      -200,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "Friendship",
       "width": 160,
       "height": 30
      }
     ],
     "children": [
      {
       "name": "ValueLabel",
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
         "height": 30
        }
       ]
      }
     ]
    },
    {
     "name": "DayTimeLabel",
     "position": [
      -200,
      -30,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "Time",
       "width": 160,
       "height": 30
      }
     ],
     "children": [
      {
       "name": "TimeLabel",
       "position": [
        100,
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
     "name": "LearnSkillLabel",
     "position": [
      -200,
      -60,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "Skill",
       "width": 160,
       "height": 30
      }
     ],
     "children": [
      {
       "name": "SkillNameLabel",
       "position": [
        100,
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
     "name": "CarryItemLabel",
     "position": [
      -200,
      -90,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "Carry",
       "width": 160,
       "height": 30
      }
     ]
    },
    {
     "name": "LevelUpEvolutionTip",
     "position": [
      0,
      -120,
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
     "name": "ItemContainer",
     "position": [
      100,
      0,
      0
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
         "name": "ItemButton1",
         "position": [
          -150,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80,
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
           "name": "ItemSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 70,
             "height": 70
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            0,
            -30,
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
          }
         ]
        },
        {
         "name": "ItemButton2",
         "position": [
          -50,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80,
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
           "name": "ItemSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 70,
             "height": 70
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            0,
            -30,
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
          }
         ]
        },
        {
         "name": "ItemButton3",
         "position": [
          50,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80,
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
           "name": "ItemSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 70,
             "height": 70
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            0,
            -30,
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
          }
         ]
        },
        {
         "name": "ItemButton4",
         "position": [
          150,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80,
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
           "name": "ItemSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 70,
             "height": 70
            }
           ]
          },
          {
           "name": "NumberLabel",
           "position": [
            0,
            -30,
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
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "EvolutionButton",
     "position": [
      250,
      -120,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 120,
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
         "text": "Evolve",
         "width": 100,
         "height": 30
        }
       ]
      }
     ]
    },
    {
     "name": "DataPreviewButton",
     "position": [
      250,
      60,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 120,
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
       "name": "NewLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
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
   "name": "NoEvolvedContainer",
   "position": [
    0,
    -200,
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
       "text": "No further evolution",
       "width": 300,
       "height": 30
      }
     ]
    }
   ]
  }
 ]
}
