{
 "name": "FirstChargeRewardUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 65
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal",
   "IsHasModal": true
  }
 ],
 "children": [
  {
   "name": "BlurButton",
   "position": [
    0,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 1920,
     "height": 1080,
     "atlas": "CommonAtlas",
     "spriteName": "ButtonYellow",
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
   "name": "TabContainer",
   "position": [
    -560,
    0,
    0
   ],
   "children": [
    {
     "name": "FirstTabButton",
     "position": [
      0,
      25,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 200,
       "height": 140,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "depth": 1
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
       "name": "IconSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 120,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "depth": 2
        }
       ]
      },
      {
       "name": "NameLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Tier 1",
         "width": 180,
         "height": 30,
         "fontSize": 20
        }
       ]
      }
     ]
    },
    {
     "name": "SecondTabButton",
     "position": [
      0,
      -135,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 200,
       "height": 140,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "depth": 1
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
       "name": "IconSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 120,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "depth": 2
        }
       ]
      },
      {
       "name": "NameLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Tier 2",
         "width": 180,
         "height": 30,
         "fontSize": 20
        }
       ]
      }
     ]
    },
    {
     "name": "ThirdTabButton",
     "position": [
      0,
      -295,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 200,
       "height": 140,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "depth": 1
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
       "name": "IconSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 120,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "depth": 2
        }
       ]
      },
      {
       "name": "NameLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Tier 3",
         "width": 180,
         "height": 30,
         "fontSize": 20
        }
       ]
      }
     ]
    },
    {
     "name": "FourTabButton",
     "position": [
      0,
      -455,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 200,
       "height": 140,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "depth": 1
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
       "name": "IconSprite",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 120,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "depth": 2
        }
       ]
      },
      {
       "name": "NameLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "Tier 4",
         "width": 180,
         "height": 30,
         "fontSize": 20
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "RwdContainer",
   "position": [
    120,
    0,
    0
   ],
   "children": [
    {
     "name": "FirstRwdContainer",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "RwdItemContainer",
       "position": [
        0,
        60,
        0
       ],
       "children": [
        {
         "name": "RwdItemButton1",
         "position": [
          -270,
          0,
          0
         ],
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
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100
            }
           ],
           "active": false
          },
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "QualitySprite",
           "position": [
            0,
            0,
            0
           ],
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
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "active": false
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
             "text": "",
             "width": 80,
             "height": 24,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            -70,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "RwdItemButton2",
         "position": [
          -90,
          0,
          0
         ],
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
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100
            }
           ],
           "active": false
          },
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "QualitySprite",
           "position": [
            0,
            0,
            0
           ],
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
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "active": false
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
             "text": "",
             "width": 80,
             "height": 24,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            -70,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "RwdItemButton3",
         "position": [
          90,
          0,
          0
         ],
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
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100
            }
           ],
           "active": false
          },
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "QualitySprite",
           "position": [
            0,
            0,
            0
           ],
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
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "active": false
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
             "text": "",
             "width": 80,
             "height": 24,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            -70,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "RwdItemButton4",
         "position": [
          270,
          0,
          0
         ],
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
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100
            }
           ],
           "active": false
          },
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "QualitySprite",
           "position": [
            0,
            0,
            0
           ],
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
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "active": false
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
             "text": "",
             "width": 80,
             "height": 24,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            -70,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ],
           "active": false
          }
         ]
        }
       ]
      },
      {
       "name": "GetButton",
       "position": [
        0,
        -220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 220,
         "height": 70,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "depth": 1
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
           "text": "Charge",
           "width": 200,
           "height": 30,
           "fontSize": 20
          }
         ]
        }
       ]
      }
     ],
     "active": false
    },
    {
     "name": "SecondRwdContainer",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "RwdItemContainer",
       "position": [
        0,
        60,
        0
       ],
       "children": [
        {
         "name": "RwdItemButton1",
         "position": [
          -270,
          0,
          0
         ],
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
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100
            }
           ],
           "active": false
          },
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "QualitySprite",
           "position": [
            0,
            0,
            0
           ],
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
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "active": false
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
             "text": "",
             "width": 80,
             "height": 24,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            -70,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "RwdItemButton2",
         "position": [
          -90,
          0,
          0
         ],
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
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100
            }
           ],
           "active": false
          },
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "QualitySprite",
           "position": [
            0,
            0,
            0
           ],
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
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "active": false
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
             "text": "",
             "width": 80,
             "height": 24,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            -70,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "RwdItemButton3",
         "position": [
          90,
          0,
          0
         ],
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
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100
            }
           ],
           "active": false
          },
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "QualitySprite",
           "position": [
            0,
            0,
            0
           ],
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
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "active": false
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
             "text": "",
             "width": 80,
             "height": 24,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            -70,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "RwdItemButton4",
         "position": [
          270,
          0,
          0
         ],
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
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100
            }
           ],
           "active": false
          },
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "QualitySprite",
           "position": [
            0,
            0,
            0
           ],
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
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "active": false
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
             "text": "",
             "width": 80,
             "height": 24,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            -70,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ],
           "active": false
          }
         ]
        }
       ]
      },
      {
       "name": "GetButton",
       "position": [
        0,
        -220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 220,
         "height": 70,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "depth": 1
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
           "text": "Charge",
           "width": 200,
           "height": 30,
           "fontSize": 20
          }
         ]
        }
       ]
      }
     ],
     "active": false
    },
    {
     "name": "ThirdRwdContainer",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "RwdItemContainer",
       "position": [
        0,
        60,
        0
       ],
       "children": [
        {
         "name": "RwdItemButton1",
         "position": [
          -270,
          0,
          0
         ],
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
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100
            }
           ],
           "active": false
          },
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "QualitySprite",
           "position": [
            0,
            0,
            0
           ],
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
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "active": false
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
             "text": "",
             "width": 80,
             "height": 24,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            -70,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "RwdItemButton2",
         "position": [
          -90,
          0,
          0
         ],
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
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100
            }
           ],
           "active": false
          },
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "QualitySprite",
           "position": [
            0,
            0,
            0
           ],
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
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "active": false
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
             "text": "",
             "width": 80,
             "height": 24,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            -70,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "RwdItemButton3",
         "position": [
          90,
          0,
          0
         ],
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
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100
            }
           ],
           "active": false
          },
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "QualitySprite",
           "position": [
            0,
            0,
            0
           ],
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
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "active": false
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
             "text": "",
             "width": 80,
             "height": 24,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            -70,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "RwdItemButton4",
         "position": [
          270,
          0,
          0
         ],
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
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100
            }
           ],
           "active": false
          },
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "QualitySprite",
           "position": [
            0,
            0,
            0
           ],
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
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "active": false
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
             "text": "",
             "width": 80,
             "height": 24,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            -70,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ],
           "active": false
          }
         ]
        }
       ]
      },
      {
       "name": "GetButton",
       "position": [
        0,
        -220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 220,
         "height": 70,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "depth": 1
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
           "text": "Charge",
           "width": 200,
           "height": 30,
           "fontSize": 20
          }
         ]
        }
       ]
      }
     ],
     "active": false
    },
    {
     "name": "FourRwdContainer",
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "RwdItemContainer",
       "position": [
        0,
        60,
        0
       ],
       "children": [
        {
         "name": "RwdItemButton1",
         "position": [
          -270,
          0,
          0
         ],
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
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100
            }
           ],
           "active": false
          },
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "QualitySprite",
           "position": [
            0,
            0,
            0
           ],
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
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "active": false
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
             "text": "",
             "width": 80,
             "height": 24,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            -70,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "RwdItemButton2",
         "position": [
          -90,
          0,
          0
         ],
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
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100
            }
           ],
           "active": false
          },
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "QualitySprite",
           "position": [
            0,
            0,
            0
           ],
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
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "active": false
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
             "text": "",
             "width": 80,
             "height": 24,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            -70,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "RwdItemButton3",
         "position": [
          90,
          0,
          0
         ],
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
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100
            }
           ],
           "active": false
          },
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "QualitySprite",
           "position": [
            0,
            0,
            0
           ],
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
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "active": false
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
             "text": "",
             "width": 80,
             "height": 24,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            -70,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ],
           "active": false
          }
         ]
        },
        {
         "name": "RwdItemButton4",
         "position": [
          270,
          0,
          0
         ],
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
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100
            }
           ],
           "active": false
          },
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
             "width": 90,
             "height": 90
            }
           ]
          },
          {
           "name": "QualitySprite",
           "position": [
            0,
            0,
            0
           ],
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
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "active": false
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
             "text": "",
             "width": 80,
             "height": 24,
             "fontSize": 20
            }
           ]
          },
          {
           "name": "NameLabel",
           "position": [
            0,
            -70,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 120,
             "height": 24,
             "fontSize": 18
            }
           ],
           "active": false
          }
         ]
        }
       ]
      },
      {
       "name": "GetButton",
       "position": [
        0,
        -220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 220,
         "height": 70,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "depth": 1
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
           "text": "Charge",
           "width": 200,
           "height": 30,
           "fontSize": 20
          }
         ]
        }
       ]
      }
     ],
     "active": false
    }
   ]
  }
 ]
}
