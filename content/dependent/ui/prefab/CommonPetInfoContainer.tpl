{
 "name": "CommonPetInfoContainer",
 "components": [
  {
   "type": "UIWidget",
   "width": 520,
   "height": 640
  }
 ],
 "children": [
  {
   "name": "TopContainer",
   "position": [
    0,
    200,
    0
   ],
   "children": [
    {
     "name": "LockButton",
     "position": [
      -200,
      80,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 50,
       "height": 50,
       "depth": 4,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonRound"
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
       "name": "LockSprite",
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
         "depth": 5,
         "atlas": "UI17Atlas",
         "spriteName": "Lock"
        }
       ]
      },
      {
       "name": "UnLockSprite",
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
         "depth": 5,
         "atlas": "UI17Atlas",
         "spriteName": "UnLock"
        }
       ]
      }
     ]
    },
    {
     "name": "SexSprite",
     "position": [
      -140,
      80,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 30,
       "height": 30,
       "depth": 5,
       "atlas": "UI17Atlas",
       "spriteName": ""
      }
     ]
    },
    {
     "name": "NameLabel",
     "position": [
      -40,
      80,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30,
       "fontSize": 20,
       "depth": 6
      }
     ]
    },
    {
     "name": "StarContainer",
     "position": [
      60,
      80,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 10,
       "height": 10,
       "depth": 5,
       "atlas": "UI17Atlas",
       "spriteName": ""
      }
     ],
     "children": [
      {
       "name": "StarSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 20,
         "depth": 5,
         "atlas": "UI17Atlas",
         "spriteName": ""
        }
       ]
      }
     ]
    },
    {
     "name": "RankSprite",
     "position": [
      140,
      80,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 40,
       "height": 20,
       "depth": 5,
       "atlas": "UI17Atlas",
       "spriteName": ""
      }
     ]
    },
    {
     "name": "LvLabel",
     "position": [
      -180,
      40,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 60,
       "height": 30,
       "fontSize": 20,
       "depth": 6
      }
     ],
     "children": [
      {
       "name": "NumberLabel",
       "position": [
        50,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 50,
         "height": 30,
         "fontSize": 20,
         "depth": 6
        }
       ]
      }
     ]
    },
    {
     "name": "HpProgressBar",
     "position": [
      0,
      40,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 220,
       "height": 24,
       "depth": 4,
       "atlas": "CommonAtlas",
       "spriteName": "BarBg"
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
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 220,
         "height": 24,
         "depth": 5,
         "atlas": "CommonAtlas",
         "spriteName": "BarFg"
        }
       ]
      },
      {
       "name": "ValueLabel",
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
         "fontSize": 18,
         "depth": 6
        }
       ]
      }
     ]
    },
    {
     "name": "ExpProgressBar",
     "position": [
      0,
      10,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 220,
       "height": 24,
       "depth": 4,
       "atlas": "CommonAtlas",
       "spriteName": "BarBg"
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
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 220,
         "height": 24,
         "depth": 5,
         "atlas": "CommonAtlas",
         "spriteName": "BarFg"
        }
       ]
      },
      {
       "name": "ValueLabel",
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
         "fontSize": 18,
         "depth": 6
        }
       ]
      }
     ]
    },
    {
     "name": "SpeciesLabel",
     "position": [
      -180,
      -20,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 80,
       "height": 30,
       "fontSize": 20,
       "depth": 6
      }
     ]
    },
    {
     "name": "PetAttrLabel",
     "position": [
      0,
      -20,
      0
     ],
     "children": [
      {
       "name": "AttrSprite1",
       "position": [
        -30,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 40,
         "height": 40,
         "depth": 5,
         "atlas": "FightAttrAtlas",
         "spriteName": ""
        }
       ],
       "children": [
        {
         "name": "NameLabel",
         "position": [
          0,
          -26,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 30,
           "fontSize": 16,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "AttrSprite2",
       "position": [
        30,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 40,
         "height": 40,
         "depth": 5,
         "atlas": "FightAttrAtlas",
         "spriteName": ""
        }
       ],
       "children": [
        {
         "name": "NameLabel",
         "position": [
          0,
          -26,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 30,
           "fontSize": 16,
           "depth": 6
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "PetCharacterLabel",
     "position": [
      -120,
      -60,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 120,
       "height": 30,
       "fontSize": 20,
       "depth": 6
      }
     ]
    },
    {
     "name": "PetFeaturesLabel",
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
       "fontSize": 20,
       "depth": 6
      }
     ]
    },
    {
     "name": "PetHoldLabel",
     "position": [
      120,
      -60,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 120,
       "height": 30,
       "fontSize": 20,
       "depth": 6
      }
     ]
    },
    {
     "name": "ShareButton",
     "position": [
      200,
      80,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 50,
       "height": 50,
       "depth": 4,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonShare"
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
     "name": "PetTexture",
     "position": [
      0,
      -160,
      0
     ],
     "components": [
      {
       "type": "UITexture",
       "width": 350,
       "height": 350
      }
     ]
    }
   ]
  },
  {
   "name": "MiddleContainer",
   "position": [
    0,
    -80,
    0
   ],
   "children": [
    {
     "name": "AttrContainer",
     "children": [
      {
       "name": "TitleContainer",
       "position": [
        0,
        60,
        0
       ],
       "children": [
        {
         "name": "InfoButton",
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
           "depth": 4,
           "atlas": "CommonAtlas",
           "spriteName": "ButtonInfo"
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
       "name": "AttrLabel1",
       "position": [
        -150,
        20,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 80,
         "height": 30,
         "fontSize": 20,
         "depth": 6
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 30,
           "fontSize": 20,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "AttrLabel2",
       "position": [
        0,
        20,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 80,
         "height": 30,
         "fontSize": 20,
         "depth": 6
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 30,
           "fontSize": 20,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "AttrLabel3",
       "position": [
        150,
        20,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 80,
         "height": 30,
         "fontSize": 20,
         "depth": 6
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 30,
           "fontSize": 20,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "AttrLabel4",
       "position": [
        -150,
        -10,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 80,
         "height": 30,
         "fontSize": 20,
         "depth": 6
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 30,
           "fontSize": 20,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "AttrLabel5",
       "position": [
        0,
        -10,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 80,
         "height": 30,
         "fontSize": 20,
         "depth": 6
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 30,
           "fontSize": 20,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "AttrLabel6",
       "position": [
        150,
        -10,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 80,
         "height": 30,
         "fontSize": 20,
         "depth": 6
        }
       ],
       "children": [
        {
         "name": "ValueLabel",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 60,
           "height": 30,
           "fontSize": 20,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "AttrMoreInfoContainer",
       "active": false,
       "components": [
        {
         "type": "UIWidget",
         "width": 480,
         "height": 360
        }
       ],
       "children": [
        {
         "name": "BlurButton",
         "components": [
          {
           "type": "UIWidget",
           "width": 1920,
           "height": 1080,
           "depth": -1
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
         "name": "AttrContainer",
         "children": [
          {
           "name": "AttrContainer1",
           "position": [
            0,
            105,
            0
           ],
           "children": [
            {
             "name": "SpeciesValueTitleLabel",
             "position": [
              -120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "Base"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "IndividualValueTitleLabel",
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
               "fontSize": 22,
               "text": "IV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "EffortValueTitleLabel",
             "position": [
              120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "EV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "AttrContainer2",
           "position": [
            0,
            60,
            0
           ],
           "children": [
            {
             "name": "SpeciesValueTitleLabel",
             "position": [
              -120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "Base"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "IndividualValueTitleLabel",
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
               "fontSize": 22,
               "text": "IV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "EffortValueTitleLabel",
             "position": [
              120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "EV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "AttrContainer3",
           "position": [
            0,
            15,
            0
           ],
           "children": [
            {
             "name": "SpeciesValueTitleLabel",
             "position": [
              -120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "Base"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "IndividualValueTitleLabel",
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
               "fontSize": 22,
               "text": "IV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "EffortValueTitleLabel",
             "position": [
              120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "EV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "AttrContainer4",
           "position": [
            0,
            -30,
            0
           ],
           "children": [
            {
             "name": "SpeciesValueTitleLabel",
             "position": [
              -120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "Base"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "IndividualValueTitleLabel",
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
               "fontSize": 22,
               "text": "IV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "EffortValueTitleLabel",
             "position": [
              120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "EV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "AttrContainer5",
           "position": [
            0,
            -75,
            0
           ],
           "children": [
            {
             "name": "SpeciesValueTitleLabel",
             "position": [
              -120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "Base"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "IndividualValueTitleLabel",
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
               "fontSize": 22,
               "text": "IV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "EffortValueTitleLabel",
             "position": [
              120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "EV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "AttrContainer6",
           "position": [
            0,
            -120,
            0
           ],
           "children": [
            {
             "name": "SpeciesValueTitleLabel",
             "position": [
              -120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "Base"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "IndividualValueTitleLabel",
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
               "fontSize": 22,
               "text": "IV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
                }
               ]
              }
             ]
            },
            {
             "name": "EffortValueTitleLabel",
             "position": [
              120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "fontSize": 22,
               "text": "EV"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                60,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30,
                 "fontSize": 22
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
    },
    {
     "name": "SkillContainer",
     "position": [
      0,
      -60,
      0
     ],
     "children": [
      {
       "name": "SkillNameLabel1",
       "position": [
        -120,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 140,
         "height": 30,
         "fontSize": 20,
         "depth": 6
        }
       ],
       "children": [
        {
         "name": "AttrSprite",
         "position": [
          -90,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30,
           "depth": 5,
           "atlas": "FightAttrAtlas",
           "spriteName": ""
          }
         ]
        }
       ]
      },
      {
       "name": "SkillNameLabel2",
       "position": [
        120,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 140,
         "height": 30,
         "fontSize": 20,
         "depth": 6
        }
       ],
       "children": [
        {
         "name": "AttrSprite",
         "position": [
          -90,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30,
           "depth": 5,
           "atlas": "FightAttrAtlas",
           "spriteName": ""
          }
         ]
        }
       ]
      },
      {
       "name": "SkillNameLabel3",
       "position": [
        -120,
        -40,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 140,
         "height": 30,
         "fontSize": 20,
         "depth": 6
        }
       ],
       "children": [
        {
         "name": "AttrSprite",
         "position": [
          -90,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30,
           "depth": 5,
           "atlas": "FightAttrAtlas",
           "spriteName": ""
          }
         ]
        }
       ]
      },
      {
       "name": "SkillNameLabel4",
       "position": [
        120,
        -40,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 140,
         "height": 30,
         "fontSize": 20,
         "depth": 6
        }
       ],
       "children": [
        {
         "name": "AttrSprite",
         "position": [
          -90,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30,
           "depth": 5,
           "atlas": "FightAttrAtlas",
           "spriteName": ""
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
    0,
    -260,
    0
   ],
   "children": [
    {
     "name": "GetOutButton",
     "position": [
      -160,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 140,
       "height": 50,
       "depth": 4,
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
       "name": "EnableSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 50,
         "depth": 5,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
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
           "fontSize": 20,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "DisableSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 50,
         "depth": 5,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonGrey"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "PutInButton",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 140,
       "height": 50,
       "depth": 4,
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
       "name": "EnableSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 50,
         "depth": 5,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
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
           "fontSize": 20,
           "depth": 6
          }
         ]
        }
       ]
      },
      {
       "name": "DisableSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 140,
         "height": 50,
         "depth": 5,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonGrey"
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "ReleaseButton",
     "position": [
      160,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 140,
       "height": 50,
       "depth": 4,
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
         "fontSize": 20,
         "depth": 6
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "EggTipContainer",
   "position": [
    0,
    100,
    0
   ],
   "active": false,
   "children": [
    {
     "name": "TipLabel",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 300,
       "height": 30,
       "fontSize": 20,
       "depth": 6
      }
     ]
    }
   ]
  }
 ]
}