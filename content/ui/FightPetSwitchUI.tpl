{
 "name": "FightPetSwitchUI",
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
   "name": "Container",
   "components": [
    {
     "type": "UIWidget",
     "width": 10,
     "height": 10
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
       "name": "BgSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 520,
         "height": 485,
         "atlas": "FightAtlas",
         "spriteName": "SwitchBg"
        }
       ]
      }
     ]
    },
    {
     "name": "FightPetAttrContainer",
     "position": [
      0,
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
      -100,
      -180,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 60,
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
    },
    {
     "name": "CancelButton",
     "position": [
      100,
      -180,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 60,
       "atlas": "FightAtlas",
       "spriteName": "CancelButton"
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
 ]
}
