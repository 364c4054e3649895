{
 "name": "PetUseItemUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 55
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "children": [
    {
     "name": "BlurButton",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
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
     "name": "CloseButton",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 80,
       "height": 80,
       "depth": 1
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      420,
      300,
      0
     ]
    },
    {
     "name": "TitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 300,
       "height": 36
      }
     ],
     "position": [
      0,
      300,
      0
     ]
    }
   ]
  },
  {
   "name": "PetContainer",
   "position": [
    -200,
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
     ],
     "position": [
      -420,
      60,
      0
     ]
    },
    {
     "name": "PetBasePropertiesContainer",
     "position": [
      0,
      40,
      0
     ],
     "children": [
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
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 120,
           "height": 28
          }
         ],
         "position": [
          -80,
          84,
          0
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 28
            }
           ],
           "position": [
            110,
            0,
            0
           ]
          },
          {
           "name": "AddValue",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 28
            }
           ],
           "position": [
            190,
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
           "text": "",
           "width": 120,
           "height": 28
          }
         ],
         "position": [
          -80,
          48,
          0
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 28
            }
           ],
           "position": [
            110,
            0,
            0
           ]
          },
          {
           "name": "AddValue",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 28
            }
           ],
           "position": [
            190,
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
           "text": "",
           "width": 120,
           "height": 28
          }
         ],
         "position": [
          -80,
          12,
          0
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 28
            }
           ],
           "position": [
            110,
            0,
            0
           ]
          },
          {
           "name": "AddValue",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 28
            }
           ],
           "position": [
            190,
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
           "text": "",
           "width": 120,
           "height": 28
          }
         ],
         "position": [
          -80,
          -24,
          0
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 28
            }
           ],
           "position": [
            110,
            0,
            0
           ]
          },
          {
           "name": "AddValue",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 28
            }
           ],
           "position": [
            190,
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
           "text": "",
           "width": 120,
           "height": 28
          }
         ],
         "position": [
          -80,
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
             "width": 80,
             "height": 28
            }
           ],
           "position": [
            110,
            0,
            0
           ]
          },
          {
           "name": "AddValue",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 28
            }
           ],
           "position": [
            190,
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
           "text": "",
           "width": 120,
           "height": 28
          }
         ],
         "position": [
          -80,
          -96,
          0
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 28
            }
           ],
           "position": [
            110,
            0,
            0
           ]
          },
          {
           "name": "AddValue",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 28
            }
           ],
           "position": [
            190,
            0,
            0
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "ExpWidget",
       "position": [
        0,
        -160,
        0
       ],
       "children": [
        {
         "name": "ExpTitleLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 80,
           "height": 28
          }
         ],
         "position": [
          -160,
          0,
          0
         ]
        },
        {
         "name": "ExpProgressBar",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 240,
           "height": 24,
           "depth": 1
          },
          {
           "type": "UIProgressBar",
           "foreground": "Foreground"
          }
         ],
         "position": [
          40,
          0,
          0
         ],
         "children": [
          {
           "name": "Foreground",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 240,
             "height": 24,
             "depth": 2
            }
           ]
          },
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 24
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
      },
      {
       "name": "HpWidget",
       "position": [
        0,
        -200,
        0
       ],
       "children": [
        {
         "name": "HpTitleLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 80,
           "height": 28
          }
         ],
         "position": [
          -160,
          0,
          0
         ]
        },
        {
         "name": "HpProgressBar",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 240,
           "height": 24,
           "depth": 1
          },
          {
           "type": "UIProgressBar",
           "foreground": "Foreground"
          }
         ],
         "position": [
          40,
          0,
          0
         ],
         "children": [
          {
           "name": "Foreground",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 240,
             "height": 24,
             "depth": 2
            }
           ]
          },
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 200,
             "height": 24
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
      },
      {
       "name": "FSContainer",
       "position": [
        0,
        -240,
        0
       ],
       "children": [
        {
         "name": "HeartContainer",
         "children": [
          {
           "name": "Heart1Sprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 30,
             "height": 30,
             "depth": 1
            }
           ],
           "position": [
            -60,
            0,
            0
           ]
          },
          {
           "name": "Heart2Sprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 30,
             "height": 30,
             "depth": 1
            }
           ],
           "position": [
            -20,
            0,
            0
           ]
          },
          {
           "name": "Heart3Sprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 30,
             "height": 30,
             "depth": 1
            }
           ],
           "position": [
            20,
            0,
            0
           ]
          },
          {
           "name": "Heart4Sprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 30,
             "height": 30,
             "depth": 1
            }
           ],
           "position": [
            60,
            0,
            0
           ]
          },
          {
           "name": "Heart5Sprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 30,
             "height": 30,
             "depth": 1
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
         "name": "FriendshipLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 80,
           "height": 28
          }
         ],
         "position": [
          160,
          0,
          0
         ]
        }
       ]
      },
      {
       "name": "LevelWidget",
       "position": [
        0,
        160,
        0
       ],
       "children": [
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 120,
           "height": 28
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
  },
  {
   "name": "ItemContainer",
   "position": [
    420,
    0,
    0
   ],
   "children": [
    {
     "name": "TitleLabel",
     "components": [
      {
       "type": "UILabel",
       "text": "",
       "width": 360,
       "height": 30
      }
     ],
     "position": [
      0,
      280,
      0
     ]
    },
    {
     "name": "NewScrollView",
     "components": [
      {
       "type": "UIPanel",
       "depth": 2
      }
     ],
     "position": [
      0,
      0,
      0
     ],
     "children": [
      {
       "name": "Grid",
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Vertical",
         "maxPerLine": 0,
         "cellWidth": 400,
         "cellHeight": 115
        }
       ],
       "position": [
        0,
        220,
        0
       ]
      },
      {
       "name": "UseItem",
       "components": [
        {
         "type": "UIWidget",
         "width": 400,
         "height": 110
        }
       ],
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "ItemWidget",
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
         "position": [
          -140,
          0,
          0
         ],
         "children": [
          {
           "name": "BgSprite",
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
             "atlas": "CommonAtlas",
             "spriteName": "djk1"
            }
           ]
          },
          {
           "name": "PiecesSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 30
            }
           ],
           "position": [
            -35,
            35,
            0
           ],
           "active": false
          },
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 80,
             "height": 24,
             "fontSize": 20
            }
           ],
           "position": [
            20,
            -35,
            0
           ]
          },
          {
           "name": "NameLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 120,
             "height": 24,
             "fontSize": 20
            }
           ],
           "position": [
            0,
            -70,
            0
           ],
           "active": false
          }
         ]
        },
        {
         "name": "PlusButton",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 60,
           "height": 60,
           "depth": 1
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "position": [
          160,
          0,
          0
         ],
         "active": false
        },
        {
         "name": "ResultPreview",
         "position": [
          40,
          0,
          0
         ],
         "children": [
          {
           "name": "Lebel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 220,
             "height": 30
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
    },
    {
     "name": "PageBody",
     "position": [
      0,
      -260,
      0
     ],
     "children": [
      {
       "name": "PrevButton",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 80,
         "height": 60,
         "depth": 1
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "position": [
        -140,
        0,
        0
       ]
      },
      {
       "name": "PageLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 100,
         "height": 30
        }
       ],
       "position": [
        0,
        0,
        0
       ]
      },
      {
       "name": "NextButton",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 80,
         "height": 60,
         "depth": 1
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "position": [
        140,
        0,
        0
       ]
      }
     ]
    },
    {
     "name": "OneKeyLvUpButton",
     "components": [
      {
       "type": "UISprite",
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 200,
       "height": 60,
       "depth": 1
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
      -330,
      0
     ]
    }
   ]
  }
 ]
}
