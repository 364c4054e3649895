{
 "name": "PetComputer",
 "children": [
  {
   "name": "ComputerButton",
   "position": [
    -420,
    300,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 80,
     "height": 80,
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
   "name": "PetComputerContainer",
   "components": [
    {
     "type": "UIWidget",
     "width": 600,
     "height": 60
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
     "name": "BgSprite",
     "children": [
      {
       "name": "BgSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 900,
         "height": 640,
         "depth": 0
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
        }
       ]
      }
     ]
    },
    {
     "name": "CapacityTitleLabel",
     "position": [
      -300,
      280,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "width": 160,
       "height": 30,
       "fontSize": 20,
       "depth": 5
      }
     ],
     "children": [
      {
       "name": "NumberLabel",
       "position": [
        120,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "width": 120,
         "height": 30,
         "fontSize": 20,
         "depth": 5
        }
       ]
      }
     ]
    },
    {
     "name": "CommonPetInfoContainer",
     "position": [
      -520,
      0,
      0
     ]
    },
    {
     "name": "PetScrollView",
     "position": [
      0,
      -40,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "depth": 1,
       "clipping": "SoftClip",
       "clipSize": [
        560,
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
       "name": "WrapContent",
       "position": [
        -220,
        165,
        0
       ],
       "components": [
        {
         "type": "MultiRowWrapContent",
         "RowNum": 5,
         "itemSize": 110,
         "cullContent": true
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
         "name": "LockSprite",
         "active": false,
         "position": [
          36,
          -36,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 30,
           "height": 30,
           "depth": 6,
           "atlas": "UI1Atlas",
           "spriteName": "Lock"
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "AddButton",
     "position": [
      300,
      280,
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
     "name": "BatchReleaseButton",
     "position": [
      -200,
      -300,
      0
     ],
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
    },
    {
     "name": "OKReleaseButton",
     "position": [
      -200,
      -300,
      0
     ],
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
    },
    {
     "name": "BatchConvertButton",
     "position": [
      200,
      -300,
      0
     ],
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
    },
    {
     "name": "SelectSprite",
     "active": false,
     "components": [
      {
       "type": "UISprite",
       "width": 560,
       "height": 440,
       "depth": 7,
       "atlas": "UI1Atlas",
       "spriteName": "SelectFrame"
      }
     ]
    },
    {
     "name": "PetTeamContainer",
     "position": [
      0,
      -380,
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
          720,
          130
         ]
        },
        {
         "type": "UIScrollView",
         "movement": "Horizontal"
        }
       ],
       "children": [
        {
         "name": "Grid",
         "position": [
          -300,
          0,
          0
         ],
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Horizontal",
           "sorting": "Alphabetic",
           "cellWidth": 120,
           "cellHeight": 120
          }
         ],
         "children": [
          {
           "name": "PetButton1",
           "components": [
            {
             "type": "UIWidget",
             "width": 110,
             "height": 110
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
               "width": 110,
               "height": 110,
               "depth": 1,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_PetBg_Empty"
              }
             ]
            },
            {
             "name": "SelectedSprite",
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 116,
               "height": 116,
               "depth": 2,
               "atlas": "UI1Atlas",
               "spriteName": "Selected"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 3
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -45,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 5,
               "atlas": "UI17Atlas"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              42,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "fontSize": 18,
               "depth": 6
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -40,
              40,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 6,
               "atlas": "UI17Atlas"
              }
             ]
            },
            {
             "name": "LockSprite",
             "active": false,
             "position": [
              40,
              -40,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 24,
               "height": 28,
               "depth": 6,
               "atlas": "UI1Atlas",
               "spriteName": "Lock"
              }
             ]
            },
            {
             "name": "EggTimeLabel",
             "active": false,
             "position": [
              0,
              -30,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 100,
               "height": 24,
               "fontSize": 16,
               "depth": 6
              }
             ]
            },
            {
             "name": "RedSprite",
             "active": false,
             "position": [
              45,
              45,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 20,
               "height": 20,
               "depth": 7,
               "atlas": "UI1Atlas",
               "spriteName": "RedPoint"
              }
             ]
            }
           ]
          },
          {
           "name": "PetButton2",
           "components": [
            {
             "type": "UIWidget",
             "width": 110,
             "height": 110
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
               "width": 110,
               "height": 110,
               "depth": 1,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_PetBg_Empty"
              }
             ]
            },
            {
             "name": "SelectedSprite",
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 116,
               "height": 116,
               "depth": 2,
               "atlas": "UI1Atlas",
               "spriteName": "Selected"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 3
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -45,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 5,
               "atlas": "UI17Atlas"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              42,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "fontSize": 18,
               "depth": 6
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -40,
              40,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 6,
               "atlas": "UI17Atlas"
              }
             ]
            },
            {
             "name": "LockSprite",
             "active": false,
             "position": [
              40,
              -40,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 24,
               "height": 28,
               "depth": 6,
               "atlas": "UI1Atlas",
               "spriteName": "Lock"
              }
             ]
            },
            {
             "name": "EggTimeLabel",
             "active": false,
             "position": [
              0,
              -30,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 100,
               "height": 24,
               "fontSize": 16,
               "depth": 6
              }
             ]
            },
            {
             "name": "RedSprite",
             "active": false,
             "position": [
              45,
              45,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 20,
               "height": 20,
               "depth": 7,
               "atlas": "UI1Atlas",
               "spriteName": "RedPoint"
              }
             ]
            }
           ]
          },
          {
           "name": "PetButton3",
           "components": [
            {
             "type": "UIWidget",
             "width": 110,
             "height": 110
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
               "width": 110,
               "height": 110,
               "depth": 1,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_PetBg_Empty"
              }
             ]
            },
            {
             "name": "SelectedSprite",
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 116,
               "height": 116,
               "depth": 2,
               "atlas": "UI1Atlas",
               "spriteName": "Selected"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 3
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -45,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 5,
               "atlas": "UI17Atlas"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              42,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "fontSize": 18,
               "depth": 6
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -40,
              40,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 6,
               "atlas": "UI17Atlas"
              }
             ]
            },
            {
             "name": "LockSprite",
             "active": false,
             "position": [
              40,
              -40,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 24,
               "height": 28,
               "depth": 6,
               "atlas": "UI1Atlas",
               "spriteName": "Lock"
              }
             ]
            },
            {
             "name": "EggTimeLabel",
             "active": false,
             "position": [
              0,
              -30,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 100,
               "height": 24,
               "fontSize": 16,
               "depth": 6
              }
             ]
            },
            {
             "name": "RedSprite",
             "active": false,
             "position": [
              45,
              45,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 20,
               "height": 20,
               "depth": 7,
               "atlas": "UI1Atlas",
               "spriteName": "RedPoint"
              }
             ]
            }
           ]
          },
          {
           "name": "PetButton4",
           "components": [
            {
             "type": "UIWidget",
             "width": 110,
             "height": 110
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
               "width": 110,
               "height": 110,
               "depth": 1,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_PetBg_Empty"
              }
             ]
            },
            {
             "name": "SelectedSprite",
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 116,
               "height": 116,
               "depth": 2,
               "atlas": "UI1Atlas",
               "spriteName": "Selected"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 3
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -45,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 5,
               "atlas": "UI17Atlas"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              42,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "fontSize": 18,
               "depth": 6
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -40,
              40,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 6,
               "atlas": "UI17Atlas"
              }
             ]
            },
            {
             "name": "LockSprite",
             "active": false,
             "position": [
              40,
              -40,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 24,
               "height": 28,
               "depth": 6,
               "atlas": "UI1Atlas",
               "spriteName": "Lock"
              }
             ]
            },
            {
             "name": "EggTimeLabel",
             "active": false,
             "position": [
              0,
              -30,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 100,
               "height": 24,
               "fontSize": 16,
               "depth": 6
              }
             ]
            },
            {
             "name": "RedSprite",
             "active": false,
             "position": [
              45,
              45,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 20,
               "height": 20,
               "depth": 7,
               "atlas": "UI1Atlas",
               "spriteName": "RedPoint"
              }
             ]
            }
           ]
          },
          {
           "name": "PetButton5",
           "components": [
            {
             "type": "UIWidget",
             "width": 110,
             "height": 110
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
               "width": 110,
               "height": 110,
               "depth": 1,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_PetBg_Empty"
              }
             ]
            },
            {
             "name": "SelectedSprite",
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 116,
               "height": 116,
               "depth": 2,
               "atlas": "UI1Atlas",
               "spriteName": "Selected"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 3
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -45,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 5,
               "atlas": "UI17Atlas"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              42,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "fontSize": 18,
               "depth": 6
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -40,
              40,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 6,
               "atlas": "UI17Atlas"
              }
             ]
            },
            {
             "name": "LockSprite",
             "active": false,
             "position": [
              40,
              -40,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 24,
               "height": 28,
               "depth": 6,
               "atlas": "UI1Atlas",
               "spriteName": "Lock"
              }
             ]
            },
            {
             "name": "EggTimeLabel",
             "active": false,
             "position": [
              0,
              -30,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 100,
               "height": 24,
               "fontSize": 16,
               "depth": 6
              }
             ]
            },
            {
             "name": "RedSprite",
             "active": false,
             "position": [
              45,
              45,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 20,
               "height": 20,
               "depth": 7,
               "atlas": "UI1Atlas",
               "spriteName": "RedPoint"
              }
             ]
            }
           ]
          },
          {
           "name": "PetButton6",
           "components": [
            {
             "type": "UIWidget",
             "width": 110,
             "height": 110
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
               "width": 110,
               "height": 110,
               "depth": 1,
               "atlas": "UI2Atlas",
               "spriteName": "JLJM_PetBg_Empty"
              }
             ]
            },
            {
             "name": "SelectedSprite",
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 116,
               "height": 116,
               "depth": 2,
               "atlas": "UI1Atlas",
               "spriteName": "Selected"
              }
             ]
            },
            {
             "name": "PetSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 3
              }
             ]
            },
            {
             "name": "StarSprite",
             "position": [
              0,
              -45,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 16,
               "depth": 5,
               "atlas": "UI17Atlas"
              }
             ]
            },
            {
             "name": "LvLabel",
             "position": [
              0,
              42,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 80,
               "height": 24,
               "fontSize": 18,
               "depth": 6
              }
             ]
            },
            {
             "name": "RankSprite",
             "position": [
              -40,
              40,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 28,
               "height": 28,
               "depth": 6,
               "atlas": "UI17Atlas"
              }
             ]
            },
            {
             "name": "LockSprite",
             "active": false,
             "position": [
              40,
              -40,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 24,
               "height": 28,
               "depth": 6,
               "atlas": "UI1Atlas",
               "spriteName": "Lock"
              }
             ]
            },
            {
             "name": "EggTimeLabel",
             "active": false,
             "position": [
              0,
              -30,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 100,
               "height": 24,
               "fontSize": 16,
               "depth": 6
              }
             ]
            },
            {
             "name": "RedSprite",
             "active": false,
             "position": [
              45,
              45,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 20,
               "height": 20,
               "depth": 7,
               "atlas": "UI1Atlas",
               "spriteName": "RedPoint"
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
 ]
}
