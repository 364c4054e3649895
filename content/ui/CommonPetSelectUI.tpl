{
 "name": "CommonPetSelectUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 40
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
     "name": "BgSprite",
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
     "name": "BackBgSperite",
     "children": [
      {
       "name": "CloseButton",
       "position": [
        340,
        300,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 60,
         "height": 60,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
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
    }
   ]
  },
  {
   "name": "LeftContainer",
   "position": [
    -200,
    0,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 600,
     "height": 600
    }
   ],
   "children": [
    {
     "name": "SortButton",
     "position": [
      280,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 50,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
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
     "name": "SortTitleLabel",
     "position": [
      60,
      0,
      0
     ],
     "children": [
      {
       "name": "SortButton",
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 50,
         "depth": 3,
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
         "name": "SortLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 20,
           "depth": 5
          }
         ]
        }
       ]
      },
      {
       "name": "Container",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 200,
         "height": 360,
         "depth": 4
        }
       ],
       "children": [
        {
         "name": "TitleButton1",
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 50,
           "depth": 3,
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow"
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
         "name": "SortButton1",
         "position": [
          0,
          -60,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 50,
           "depth": 3,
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
           "components": [
            {
             "type": "UILabel",
             "width": 140,
             "height": 30,
             "fontSize": 20,
             "depth": 5
            }
           ]
          },
          {
           "name": "ButtonSprite1",
           "active": false,
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "depth": 5,
             "atlas": "UI1Atlas",
             "spriteName": "ArrowDown"
            }
           ]
          },
          {
           "name": "ButtonSprite2",
           "active": false,
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "depth": 5,
             "atlas": "UI1Atlas",
             "spriteName": "ArrowUp"
            }
           ]
          }
         ]
        },
        {
         "name": "SortButton2",
         "position": [
          0,
          -120,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 50,
           "depth": 3,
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
           "components": [
            {
             "type": "UILabel",
             "width": 140,
             "height": 30,
             "fontSize": 20,
             "depth": 5
            }
           ]
          },
          {
           "name": "ButtonSprite1",
           "active": false,
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "depth": 5,
             "atlas": "UI1Atlas",
             "spriteName": "ArrowDown"
            }
           ]
          },
          {
           "name": "ButtonSprite2",
           "active": false,
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "depth": 5,
             "atlas": "UI1Atlas",
             "spriteName": "ArrowUp"
            }
           ]
          }
         ]
        },
        {
         "name": "SortButton3",
         "position": [
          0,
          -180,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 50,
           "depth": 3,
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
           "components": [
            {
             "type": "UILabel",
             "width": 140,
             "height": 30,
             "fontSize": 20,
             "depth": 5
            }
           ]
          },
          {
           "name": "ButtonSprite1",
           "active": false,
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "depth": 5,
             "atlas": "UI1Atlas",
             "spriteName": "ArrowDown"
            }
           ]
          },
          {
           "name": "ButtonSprite2",
           "active": false,
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "depth": 5,
             "atlas": "UI1Atlas",
             "spriteName": "ArrowUp"
            }
           ]
          }
         ]
        },
        {
         "name": "SortButton4",
         "position": [
          0,
          -240,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 50,
           "depth": 3,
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
           "components": [
            {
             "type": "UILabel",
             "width": 140,
             "height": 30,
             "fontSize": 20,
             "depth": 5
            }
           ]
          },
          {
           "name": "ButtonSprite1",
           "active": false,
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "depth": 5,
             "atlas": "UI1Atlas",
             "spriteName": "ArrowDown"
            }
           ]
          },
          {
           "name": "ButtonSprite2",
           "active": false,
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "depth": 5,
             "atlas": "UI1Atlas",
             "spriteName": "ArrowUp"
            }
           ]
          }
         ]
        },
        {
         "name": "SortButton5",
         "position": [
          0,
          -300,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 50,
           "depth": 3,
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
           "components": [
            {
             "type": "UILabel",
             "width": 140,
             "height": 30,
             "fontSize": 20,
             "depth": 5
            }
           ]
          },
          {
           "name": "ButtonSprite1",
           "active": false,
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "depth": 5,
             "atlas": "UI1Atlas",
             "spriteName": "ArrowDown"
            }
           ]
          },
          {
           "name": "ButtonSprite2",
           "active": false,
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 20,
             "height": 20,
             "depth": 5,
             "atlas": "UI1Atlas",
             "spriteName": "ArrowUp"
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
     "name": "ClassifyLabel",
     "position": [
      -160,
      0,
      0
     ],
     "children": [
      {
       "name": "SortButton",
       "components": [
        {
         "type": "UISprite",
         "width": 180,
         "height": 50,
         "depth": 3,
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
         "name": "SortLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30,
           "fontSize": 20,
           "depth": 5
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "ScrollView",
     "components": [
      {
       "type": "UIPanel",
       "depth": 1,
       "clipping": "SoftClip",
       "clipSize": [
        660,
        440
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
       "position": [
        -275,
        165,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Horizontal",
         "sorting": "Alphabetic",
         "cellWidth": 110,
         "cellHeight": 110,
         "maxPerLine": 6
        }
       ]
      },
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
         "name": "ForbidSprite",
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
        }
       ]
      }
     ]
    },
    {
     "name": "EmptyTipLabel",
     "active": false,
     "components": [
      {
       "type": "UILabel",
       "width": 300,
       "height": 30,
       "fontSize": 20,
       "depth": 8
      }
     ]
    }
   ]
  },
  {
   "name": "RightContainer",
   "position": [
    320,
    0,
    0
   ],
   "children": [
    {
     "name": "Single",
     "position": [
      420,
      0,
      0
     ],
     "children": [
      {
       "name": "BgContainer",
       "children": [
        {
         "name": "WenziLabel2",
         "components": [
          {
           "type": "UILabel",
           "width": 300,
           "height": 30,
           "fontSize": 20,
           "depth": 5
          }
         ],
         "position": [
          0,
          200,
          0
         ]
        }
       ]
      },
      {
       "name": "TopContainer",
       "position": [
        0,
        80,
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
           "name": "ForbidSprite",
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
          }
         ],
         "position": [
          0,
          0,
          0
         ]
        }
       ]
      },
      {
       "name": "DownContainer",
       "position": [
        0,
        -120,
        0
       ],
       "children": [
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "width": 300,
           "height": 30,
           "fontSize": 20,
           "depth": 5
          }
         ],
         "position": [
          0,
          40,
          0
         ]
        },
        {
         "name": "Button",
         "components": [
          {
           "type": "UISprite",
           "width": 180,
           "height": 60,
           "depth": 3,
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
         "position": [
          0,
          -30,
          0
         ],
         "children": [
          {
           "name": "Label",
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 30,
             "fontSize": 20,
             "depth": 5
            }
           ]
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
