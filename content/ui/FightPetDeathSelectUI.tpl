{
 "name": "FightPetDeathSelectUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 30
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Top",
   "IsHasModal": false
  }
 ],
 "children": [
  {
   "name": "BlurButton",
   "components": [
    {
     "type": "UISprite",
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
   "name": "PetContainer",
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
      -341,
      267,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        320,
        660
       ]
      },
      {
       "type": "UIScrollView",
       "movement": "Vertical"
      }
     ],
     "children": [
      {
       "name": "Table",
       "components": [
        {
         "type": "UITable",
         "columns": 1
        }
       ],
       "children": [
        {
         "name": "PetWidget1",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 300,
           "height": 100,
           "atlas": "FightAtlas",
           "spriteName": "DeathSlotBg"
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
           "name": "PetWidget",
           "position": [
            -100,
            0,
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
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80
              }
             ]
            }
           ]
          },
          {
           "name": "TitleLabel",
           "position": [
            20,
            20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 26,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            20,
            -20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 40,
             "height": 24,
             "fontSize": 18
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
               "height": 26,
               "fontSize": 20
              }
             ]
            }
           ]
          },
          {
           "name": "StatusSprite",
           "position": [
            110,
            20,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 30,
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
               "width": 60,
               "height": 24,
               "fontSize": 16
              }
             ]
            }
           ]
          },
          {
           "name": "HpProgressBar",
           "position": [
            20,
            -40,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 160,
             "height": 16,
             "atlas": "FightAtlas",
             "spriteName": "HpBar"
            },
            {
             "type": "UIProgressBar"
            }
           ],
           "children": [
            {
             "name": "HpLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 120,
               "height": 26,
               "fontSize": 20
              }
             ]
            }
           ]
          },
          {
           "name": "SelectedSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 310,
             "height": 110,
             "atlas": "FightAtlas",
             "spriteName": "Selected"
            }
           ]
          }
         ]
        },
        {
         "name": "PetWidget2",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 300,
           "height": 100,
           "atlas": "FightAtlas",
           "spriteName": "DeathSlotBg"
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
           "name": "PetWidget",
           "position": [
            -100,
            0,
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
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80
              }
             ]
            }
           ]
          },
          {
           "name": "TitleLabel",
           "position": [
            20,
            20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 26,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            20,
            -20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 40,
             "height": 24,
             "fontSize": 18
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
               "height": 26,
               "fontSize": 20
              }
             ]
            }
           ]
          },
          {
           "name": "StatusSprite",
           "position": [
            110,
            20,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 30,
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
               "width": 60,
               "height": 24,
               "fontSize": 16
              }
             ]
            }
           ]
          },
          {
           "name": "HpProgressBar",
           "position": [
            20,
            -40,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 160,
             "height": 16,
             "atlas": "FightAtlas",
             "spriteName": "HpBar"
            },
            {
             "type": "UIProgressBar"
            }
           ],
           "children": [
            {
             "name": "HpLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 120,
               "height": 26,
               "fontSize": 20
              }
             ]
            }
           ]
          },
          {
           "name": "SelectedSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 310,
             "height": 110,
             "atlas": "FightAtlas",
             "spriteName": "Selected"
            }
           ]
          }
         ]
        },
        {
         "name": "PetWidget3",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 300,
           "height": 100,
           "atlas": "FightAtlas",
           "spriteName": "DeathSlotBg"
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
           "name": "PetWidget",
           "position": [
            -100,
            0,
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
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80
              }
             ]
            }
           ]
          },
          {
           "name": "TitleLabel",
           "position": [
            20,
            20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 26,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            20,
            -20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 40,
             "height": 24,
             "fontSize": 18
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
               "height": 26,
               "fontSize": 20
              }
             ]
            }
           ]
          },
          {
           "name": "StatusSprite",
           "position": [
            110,
            20,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 30,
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
               "width": 60,
               "height": 24,
               "fontSize": 16
              }
             ]
            }
           ]
          },
          {
           "name": "HpProgressBar",
           "position": [
            20,
            -40,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 160,
             "height": 16,
             "atlas": "FightAtlas",
             "spriteName": "HpBar"
            },
            {
             "type": "UIProgressBar"
            }
           ],
           "children": [
            {
             "name": "HpLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 120,
               "height": 26,
               "fontSize": 20
              }
             ]
            }
           ]
          },
          {
           "name": "SelectedSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 310,
             "height": 110,
             "atlas": "FightAtlas",
             "spriteName": "Selected"
            }
           ]
          }
         ]
        },
        {
         "name": "PetWidget4",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 300,
           "height": 100,
           "atlas": "FightAtlas",
           "spriteName": "DeathSlotBg"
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
           "name": "PetWidget",
           "position": [
            -100,
            0,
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
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80
              }
             ]
            }
           ]
          },
          {
           "name": "TitleLabel",
           "position": [
            20,
            20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 26,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            20,
            -20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 40,
             "height": 24,
             "fontSize": 18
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
               "height": 26,
               "fontSize": 20
              }
             ]
            }
           ]
          },
          {
           "name": "StatusSprite",
           "position": [
            110,
            20,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 30,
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
               "width": 60,
               "height": 24,
               "fontSize": 16
              }
             ]
            }
           ]
          },
          {
           "name": "HpProgressBar",
           "position": [
            20,
            -40,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 160,
             "height": 16,
             "atlas": "FightAtlas",
             "spriteName": "HpBar"
            },
            {
             "type": "UIProgressBar"
            }
           ],
           "children": [
            {
             "name": "HpLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 120,
               "height": 26,
               "fontSize": 20
              }
             ]
            }
           ]
          },
          {
           "name": "SelectedSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 310,
             "height": 110,
             "atlas": "FightAtlas",
             "spriteName": "Selected"
            }
           ]
          }
         ]
        },
        {
         "name": "PetWidget5",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 300,
           "height": 100,
           "atlas": "FightAtlas",
           "spriteName": "DeathSlotBg"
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
           "name": "PetWidget",
           "position": [
            -100,
            0,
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
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80
              }
             ]
            }
           ]
          },
          {
           "name": "TitleLabel",
           "position": [
            20,
            20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 26,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            20,
            -20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 40,
             "height": 24,
             "fontSize": 18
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
               "height": 26,
               "fontSize": 20
              }
             ]
            }
           ]
          },
          {
           "name": "StatusSprite",
           "position": [
            110,
            20,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 30,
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
               "width": 60,
               "height": 24,
               "fontSize": 16
              }
             ]
            }
           ]
          },
          {
           "name": "HpProgressBar",
           "position": [
            20,
            -40,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 160,
             "height": 16,
             "atlas": "FightAtlas",
             "spriteName": "HpBar"
            },
            {
             "type": "UIProgressBar"
            }
           ],
           "children": [
            {
             "name": "HpLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 120,
               "height": 26,
               "fontSize": 20
              }
             ]
            }
           ]
          },
          {
           "name": "SelectedSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 310,
             "height": 110,
             "atlas": "FightAtlas",
             "spriteName": "Selected"
            }
           ]
          }
         ]
        },
        {
         "name": "PetWidget6",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 300,
           "height": 100,
           "atlas": "FightAtlas",
           "spriteName": "DeathSlotBg"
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
           "name": "PetWidget",
           "position": [
            -100,
            0,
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
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80
              }
             ]
            }
           ]
          },
          {
           "name": "TitleLabel",
           "position": [
            20,
            20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 26,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "LvLabel",
           "position": [
            20,
            -20,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 40,
             "height": 24,
             "fontSize": 18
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
               "height": 26,
               "fontSize": 20
              }
             ]
            }
           ]
          },
          {
           "name": "StatusSprite",
           "position": [
            110,
            20,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 60,
             "height": 30,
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
               "width": 60,
               "height": 24,
               "fontSize": 16
              }
             ]
            }
           ]
          },
          {
           "name": "HpProgressBar",
           "position": [
            20,
            -40,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 160,
             "height": 16,
             "atlas": "FightAtlas",
             "spriteName": "HpBar"
            },
            {
             "type": "UIProgressBar"
            }
           ],
           "children": [
            {
             "name": "HpLabel",
             "components": [
              {
               "type": "UILabel",
               "width": 120,
               "height": 26,
               "fontSize": 20
              }
             ]
            }
           ]
          },
          {
           "name": "SelectedSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "width": 310,
             "height": 110,
             "atlas": "FightAtlas",
             "spriteName": "Selected"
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
   "name": "FightPetAttrContainer",
   "position": [
    250,
    0,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 500,
     "height": 600
    }
   ],
   "children": [
    {
     "name": "NameLabel",
     "position": [
      -120,
      250,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 120,
       "height": 26,
       "fontSize": 20
      }
     ],
     "children": [
      {
       "name": "SexSprite",
       "position": [
        90,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 38,
         "height": 40
        }
       ]
      },
      {
       "name": "LvLabel",
       "position": [
        140,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 60,
         "height": 26,
         "fontSize": 20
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
           "width": 60,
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
     "name": "NumberTitleLabel",
     "position": [
      -180,
      210,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 60,
       "height": 26,
       "fontSize": 20
      }
     ],
     "children": [
      {
       "name": "HpProgressBar",
       "position": [
        120,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 20,
         "atlas": "FightAtlas",
         "spriteName": "HpBar"
        },
        {
         "type": "UIProgressBar"
        }
       ]
      },
      {
       "name": "HpLabel",
       "position": [
        120,
        -24,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 120,
         "height": 26,
         "fontSize": 20
        }
       ]
      }
     ]
    },
    {
     "name": "AttrTitleLabel",
     "position": [
      -180,
      170,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 60,
       "height": 26,
       "fontSize": 20
      }
     ],
     "children": [
      {
       "name": "AttrSprite1",
       "position": [
        60,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 90,
         "height": 34,
         "atlas": "FightAttrAtlas",
         "spriteName": "Pet1"
        }
       ],
       "children": [
        {
         "name": "NameLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 26,
           "fontSize": 20
          }
         ]
        }
       ]
      },
      {
       "name": "AttrSprite2",
       "position": [
        160,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 90,
         "height": 34,
         "atlas": "FightAttrAtlas",
         "spriteName": "Pet1"
        }
       ],
       "children": [
        {
         "name": "NameLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 120,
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
     "name": "AttrContainer",
     "components": [
      {
       "type": "UIWidget",
       "width": 10,
       "height": 10
      }
     ],
     "children": [
      {
       "name": "AttrLabel1",
       "position": [
        -180,
        130,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 100,
         "height": 26,
         "fontSize": 20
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
           "width": 60,
           "height": 26,
           "fontSize": 20
          }
         ]
        }
       ]
      },
      {
       "name": "AttrLabel2",
       "position": [
        40,
        130,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 100,
         "height": 26,
         "fontSize": 20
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
           "width": 60,
           "height": 26,
           "fontSize": 20
          }
         ]
        }
       ]
      },
      {
       "name": "AttrLabel3",
       "position": [
        -180,
        96,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 100,
         "height": 26,
         "fontSize": 20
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
           "width": 60,
           "height": 26,
           "fontSize": 20
          }
         ]
        }
       ]
      },
      {
       "name": "AttrLabel4",
       "position": [
        40,
        96,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 100,
         "height": 26,
         "fontSize": 20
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
           "width": 60,
           "height": 26,
           "fontSize": 20
          }
         ]
        }
       ]
      },
      {
       "name": "AttrLabel5",
       "position": [
        -180,
        62,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 100,
         "height": 26,
         "fontSize": 20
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
           "width": 60,
           "height": 26,
           "fontSize": 20
          }
         ]
        }
       ]
      },
      {
       "name": "AttrLabel6",
       "position": [
        40,
        62,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 100,
         "height": 26,
         "fontSize": 20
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
           "width": 60,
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
     "name": "SkillContainer",
     "position": [
      0,
      0,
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
       "name": "BgSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 480,
         "height": 185,
         "atlas": "FightAtlas",
         "spriteName": "SkillBg"
        }
       ]
      },
      {
       "name": "Skill1",
       "position": [
        0,
        -40,
        0
       ],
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
         "name": "NameLabel",
         "position": [
          -80,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 26,
           "fontSize": 20
          }
         ]
        },
        {
         "name": "AttrSprite",
         "position": [
          40,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 30,
           "atlas": "FightAttrAtlas",
           "spriteName": "Petxy1"
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 26,
             "fontSize": 20
            }
           ]
          }
         ]
        },
        {
         "name": "EffectSprite",
         "position": [
          130,
          0,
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
           "name": "GreateEffectLabel",
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 26,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NoGoodEffectLabel",
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 26,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NoEffectLabel",
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 26,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NormalEffectLabel",
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "width": 120,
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
       "name": "Skill2",
       "position": [
        0,
        -115,
        0
       ],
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
         "name": "NameLabel",
         "position": [
          -80,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 26,
           "fontSize": 20
          }
         ]
        },
        {
         "name": "AttrSprite",
         "position": [
          40,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 30,
           "atlas": "FightAttrAtlas",
           "spriteName": "Petxy1"
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 26,
             "fontSize": 20
            }
           ]
          }
         ]
        },
        {
         "name": "EffectSprite",
         "position": [
          130,
          0,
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
           "name": "GreateEffectLabel",
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 26,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NoGoodEffectLabel",
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 26,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NoEffectLabel",
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 26,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NormalEffectLabel",
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "width": 120,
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
       "name": "Skill3",
       "position": [
        0,
        -190,
        0
       ],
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
         "name": "NameLabel",
         "position": [
          -80,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 26,
           "fontSize": 20
          }
         ]
        },
        {
         "name": "AttrSprite",
         "position": [
          40,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 30,
           "atlas": "FightAttrAtlas",
           "spriteName": "Petxy1"
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 26,
             "fontSize": 20
            }
           ]
          }
         ]
        },
        {
         "name": "EffectSprite",
         "position": [
          130,
          0,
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
           "name": "GreateEffectLabel",
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 26,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NoGoodEffectLabel",
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 26,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NoEffectLabel",
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 26,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NormalEffectLabel",
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "width": 120,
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
       "name": "Skill4",
       "position": [
        0,
        -265,
        0
       ],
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
         "name": "NameLabel",
         "position": [
          -80,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 120,
           "height": 26,
           "fontSize": 20
          }
         ]
        },
        {
         "name": "AttrSprite",
         "position": [
          40,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 30,
           "atlas": "FightAttrAtlas",
           "spriteName": "Petxy1"
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 26,
             "fontSize": 20
            }
           ]
          }
         ]
        },
        {
         "name": "EffectSprite",
         "position": [
          130,
          0,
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
           "name": "GreateEffectLabel",
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 26,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NoGoodEffectLabel",
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 26,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NoEffectLabel",
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 26,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NormalEffectLabel",
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 26,
             "fontSize": 20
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
   "name": "SwitchButton",
   "position": [
    250,
    -420,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 180,
     "height": 64,
     "atlas": "FightAtlas",
     "spriteName": "SwitchButton"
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
       "width": 120,
       "height": 26,
       "fontSize": 20
      }
     ]
    }
   ]
  }
 ]
}
