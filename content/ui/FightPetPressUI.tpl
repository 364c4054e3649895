{
 "name": "FightPetPressUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 40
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
     "name": "BgSprite",
     "components": [
      {
       "type": "UISprite",
       "width": 420,
       "height": 233,
       "atlas": "FightAtlas",
       "spriteName": "TipBg"
      }
     ]
    },
    {
     "name": "NameLabel",
     "position": [
      -100,
      90,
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
      -160,
      50,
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
      -160,
      10,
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
     "name": "Skill1",
     "position": [
      0,
      -60,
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
         "type": "UIWidget",
         "width": 10,
         "height": 10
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
      -122,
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
         "type": "UIWidget",
         "width": 10,
         "height": 10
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
      -184,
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
         "type": "UIWidget",
         "width": 10,
         "height": 10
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
      -246,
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
         "type": "UIWidget",
         "width": 10,
         "height": 10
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
}
