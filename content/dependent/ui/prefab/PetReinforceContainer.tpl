{
 "name": "PetReinforceContainer",
 "position": [
  300,
  0,
  0
 ],
 "active": false,
 "children": [
  {
   "name": "StarContainer",
   "position": [
    0,
    250,
    0
   ],
   "children": [
    {
     "name": "FromStarContainer",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "StarSprite1",
       "position": [
        -60,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "atlas": "CommonAtlas",
         "spriteName": "JLJM_Icon_star1"
        }
       ]
      },
      {
       "name": "StarSprite2",
       "position": [
        -20,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "atlas": "CommonAtlas",
         "spriteName": "JLJM_Icon_star1"
        }
       ]
      },
      {
       "name": "StarSprite3",
       "position": [
        20,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "atlas": "CommonAtlas",
         "spriteName": "JLJM_Icon_star1"
        }
       ]
      },
      {
       "name": "StarSprite4",
       "position": [
        60,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "atlas": "CommonAtlas",
         "spriteName": "JLJM_Icon_star1"
        }
       ]
      },
      {
       "name": "StarSprite5",
       "position": [
        100,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "atlas": "CommonAtlas",
         "spriteName": "JLJM_Icon_star1"
        }
       ]
      },
      {
       "name": "StarSprite6",
       "position": [
        140,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "atlas": "CommonAtlas",
         "spriteName": "JLJM_Icon_star1"
        }
       ]
      }
     ]
    },
    {
     "name": "ToStarContainer",
     "position": [
      0,
      -40,
      0
     ],
     "children": [
      {
       "name": "StarSprite1",
       "position": [
        -60,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "atlas": "CommonAtlas",
         "spriteName": "JLJM_Icon_star1"
        }
       ]
      },
      {
       "name": "StarSprite2",
       "position": [
        -20,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "atlas": "CommonAtlas",
         "spriteName": "JLJM_Icon_star1"
        }
       ]
      },
      {
       "name": "StarSprite3",
       "position": [
        20,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "atlas": "CommonAtlas",
         "spriteName": "JLJM_Icon_star1"
        }
       ]
      },
      {
       "name": "StarSprite4",
       "position": [
        60,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "atlas": "CommonAtlas",
         "spriteName": "JLJM_Icon_star1"
        }
       ]
      },
      {
       "name": "StarSprite5",
       "position": [
        100,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "atlas": "CommonAtlas",
         "spriteName": "JLJM_Icon_star1"
        }
       ]
      },
      {
       "name": "StarSprite6",
       "position": [
        140,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 30,
         "height": 30,
         "atlas": "CommonAtlas",
         "spriteName": "JLJM_Icon_star1"
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "AttrContainer",
   "position": [
    0,
    80,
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
  },
  {
   "name": "MaterialContainer",
   "position": [
    0,
    -150,
    0
   ],
   "children": [
    {
     "name": "MaterialWidget1",
     "position": [
      -240,
      0,
      0
     ],
     "children": [
      {
       "name": "PetButton",
       "components": [
        {
         "type": "UIWidget",
         "width": 100,
         "height": 100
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
           "width": 100,
           "height": 100,
           "depth": 1,
           "atlas": "UI2Atlas",
           "spriteName": "JLJM_Icon_Bg2"
          }
         ]
        },
        {
         "name": "PetSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
           "depth": 2
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          0,
          -40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 16,
           "depth": 4,
           "atlas": "UI17Atlas",
           "spriteName": "XXXG_hui1"
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          0,
          36,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 18,
           "depth": 5
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          -36,
          36,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 28,
           "depth": 5,
           "atlas": "UI17Atlas"
          }
         ]
        },
        {
         "name": "QualitySprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 1
          }
         ]
        },
        {
         "name": "MaskSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 6
          }
         ]
        },
        {
         "name": "MarkSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "depth": 7,
           "atlas": "UI1Atlas",
           "spriteName": "Mark"
          }
         ]
        },
        {
         "name": "BgStarSprite",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 49,
           "height": 48,
           "atlas": "CommonAtlas",
           "spriteName": "JLJM_Icon_star1"
          }
         ]
        },
        {
         "name": "LockSprite",
         "position": [
          30,
          30,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30,
           "atlas": "CommonAtlas",
           "spriteName": "Lock"
          }
         ]
        }
       ],
       "active": false
      },
      {
       "name": "RwdItemWidget",
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100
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
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ]
        },
        {
         "name": "ItemSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
          }
         ]
        },
        {
         "name": "QualitySprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "UI1Atlas",
           "spriteName": "djk1"
          }
         ]
        },
        {
         "name": "PiecesSprite",
         "position": [
          -35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30
          }
         ]
        },
        {
         "name": "NumberLabel",
         "position": [
          20,
          -35,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 20
          }
         ]
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "MaterialWidget2",
     "position": [
      -120,
      0,
      0
     ],
     "children": [
      {
       "name": "PetButton",
       "components": [
        {
         "type": "UIWidget",
         "width": 100,
         "height": 100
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
           "width": 100,
           "height": 100,
           "depth": 1,
           "atlas": "UI2Atlas",
           "spriteName": "JLJM_Icon_Bg2"
          }
         ]
        },
        {
         "name": "PetSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
           "depth": 2
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          0,
          -40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 16,
           "depth": 4,
           "atlas": "UI17Atlas",
           "spriteName": "XXXG_hui1"
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          0,
          36,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 18,
           "depth": 5
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          -36,
          36,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 28,
           "depth": 5,
           "atlas": "UI17Atlas"
          }
         ]
        },
        {
         "name": "QualitySprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 1
          }
         ]
        },
        {
         "name": "MaskSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 6
          }
         ]
        },
        {
         "name": "MarkSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "depth": 7,
           "atlas": "UI1Atlas",
           "spriteName": "Mark"
          }
         ]
        },
        {
         "name": "BgStarSprite",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 49,
           "height": 48,
           "atlas": "CommonAtlas",
           "spriteName": "JLJM_Icon_star1"
          }
         ]
        },
        {
         "name": "LockSprite",
         "position": [
          30,
          30,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30,
           "atlas": "CommonAtlas",
           "spriteName": "Lock"
          }
         ]
        }
       ],
       "active": false
      },
      {
       "name": "RwdItemWidget",
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100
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
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ]
        },
        {
         "name": "ItemSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
          }
         ]
        },
        {
         "name": "QualitySprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "UI1Atlas",
           "spriteName": "djk1"
          }
         ]
        },
        {
         "name": "PiecesSprite",
         "position": [
          -35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30
          }
         ]
        },
        {
         "name": "NumberLabel",
         "position": [
          20,
          -35,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 20
          }
         ]
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "MaterialWidget3",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "PetButton",
       "components": [
        {
         "type": "UIWidget",
         "width": 100,
         "height": 100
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
           "width": 100,
           "height": 100,
           "depth": 1,
           "atlas": "UI2Atlas",
           "spriteName": "JLJM_Icon_Bg2"
          }
         ]
        },
        {
         "name": "PetSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
           "depth": 2
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          0,
          -40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 16,
           "depth": 4,
           "atlas": "UI17Atlas",
           "spriteName": "XXXG_hui1"
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          0,
          36,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 18,
           "depth": 5
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          -36,
          36,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 28,
           "depth": 5,
           "atlas": "UI17Atlas"
          }
         ]
        },
        {
         "name": "QualitySprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 1
          }
         ]
        },
        {
         "name": "MaskSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 6
          }
         ]
        },
        {
         "name": "MarkSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "depth": 7,
           "atlas": "UI1Atlas",
           "spriteName": "Mark"
          }
         ]
        },
        {
         "name": "BgStarSprite",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 49,
           "height": 48,
           "atlas": "CommonAtlas",
           "spriteName": "JLJM_Icon_star1"
          }
         ]
        },
        {
         "name": "LockSprite",
         "position": [
          30,
          30,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30,
           "atlas": "CommonAtlas",
           "spriteName": "Lock"
          }
         ]
        }
       ],
       "active": false
      },
      {
       "name": "RwdItemWidget",
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100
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
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ]
        },
        {
         "name": "ItemSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
          }
         ]
        },
        {
         "name": "QualitySprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "UI1Atlas",
           "spriteName": "djk1"
          }
         ]
        },
        {
         "name": "PiecesSprite",
         "position": [
          -35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30
          }
         ]
        },
        {
         "name": "NumberLabel",
         "position": [
          20,
          -35,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 20
          }
         ]
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "MaterialWidget4",
     "position": [
      120,
      0,
      0
     ],
     "children": [
      {
       "name": "PetButton",
       "components": [
        {
         "type": "UIWidget",
         "width": 100,
         "height": 100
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
           "width": 100,
           "height": 100,
           "depth": 1,
           "atlas": "UI2Atlas",
           "spriteName": "JLJM_Icon_Bg2"
          }
         ]
        },
        {
         "name": "PetSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
           "depth": 2
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          0,
          -40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 16,
           "depth": 4,
           "atlas": "UI17Atlas",
           "spriteName": "XXXG_hui1"
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          0,
          36,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 18,
           "depth": 5
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          -36,
          36,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 28,
           "depth": 5,
           "atlas": "UI17Atlas"
          }
         ]
        },
        {
         "name": "QualitySprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 1
          }
         ]
        },
        {
         "name": "MaskSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 6
          }
         ]
        },
        {
         "name": "MarkSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "depth": 7,
           "atlas": "UI1Atlas",
           "spriteName": "Mark"
          }
         ]
        },
        {
         "name": "BgStarSprite",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 49,
           "height": 48,
           "atlas": "CommonAtlas",
           "spriteName": "JLJM_Icon_star1"
          }
         ]
        },
        {
         "name": "LockSprite",
         "position": [
          30,
          30,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30,
           "atlas": "CommonAtlas",
           "spriteName": "Lock"
          }
         ]
        }
       ],
       "active": false
      },
      {
       "name": "RwdItemWidget",
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100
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
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ]
        },
        {
         "name": "ItemSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
          }
         ]
        },
        {
         "name": "QualitySprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "UI1Atlas",
           "spriteName": "djk1"
          }
         ]
        },
        {
         "name": "PiecesSprite",
         "position": [
          -35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30
          }
         ]
        },
        {
         "name": "NumberLabel",
         "position": [
          20,
          -35,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 20
          }
         ]
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "MaterialWidget5",
     "position": [
      240,
      0,
      0
     ],
     "children": [
      {
       "name": "PetButton",
       "components": [
        {
         "type": "UIWidget",
         "width": 100,
         "height": 100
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
           "width": 100,
           "height": 100,
           "depth": 1,
           "atlas": "UI2Atlas",
           "spriteName": "JLJM_Icon_Bg2"
          }
         ]
        },
        {
         "name": "PetSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90,
           "depth": 2
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          0,
          -40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 16,
           "depth": 4,
           "atlas": "UI17Atlas",
           "spriteName": "XXXG_hui1"
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          0,
          36,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 18,
           "depth": 5
          }
         ]
        },
        {
         "name": "RankSprite",
         "position": [
          -36,
          36,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 28,
           "height": 28,
           "depth": 5,
           "atlas": "UI17Atlas"
          }
         ]
        },
        {
         "name": "QualitySprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 1
          }
         ]
        },
        {
         "name": "MaskSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "depth": 6
          }
         ]
        },
        {
         "name": "MarkSprite",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 40,
           "depth": 7,
           "atlas": "UI1Atlas",
           "spriteName": "Mark"
          }
         ]
        },
        {
         "name": "BgStarSprite",
         "position": [
          0,
          0,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 49,
           "height": 48,
           "atlas": "CommonAtlas",
           "spriteName": "JLJM_Icon_star1"
          }
         ]
        },
        {
         "name": "LockSprite",
         "position": [
          30,
          30,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30,
           "atlas": "CommonAtlas",
           "spriteName": "Lock"
          }
         ]
        }
       ],
       "active": false
      },
      {
       "name": "RwdItemWidget",
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100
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
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100
          }
         ]
        },
        {
         "name": "ItemSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 90,
           "height": 90
          }
         ]
        },
        {
         "name": "QualitySprite",
         "components": [
          {
           "type": "UISprite",
           "width": 100,
           "height": 100,
           "atlas": "UI1Atlas",
           "spriteName": "djk1"
          }
         ]
        },
        {
         "name": "PiecesSprite",
         "position": [
          -35,
          35,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30
          }
         ]
        },
        {
         "name": "NumberLabel",
         "position": [
          20,
          -35,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "width": 80,
           "height": 24,
           "fontSize": 20
          }
         ]
        }
       ],
       "active": false
      }
     ]
    },
    {
     "name": "RequirePetLabel",
     "position": [
      0,
      -80,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 400,
       "height": 30
      }
     ]
    },
    {
     "name": "RequireLevelLabel",
     "position": [
      0,
      -110,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 400,
       "height": 30
      }
     ]
    },
    {
     "name": "GoldLabel",
     "position": [
      0,
      -140,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 200,
       "height": 30
      }
     ]
    }
   ]
  },
  {
   "name": "ReinforceButton",
   "position": [
    0,
    -330,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 160,
     "height": 60,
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
       "text": "Reinforce",
       "width": 140,
       "height": 30
      }
     ]
    }
   ]
  }
 ]
}
